#include "ExportAction.h"

#include "db/Dbfunc.h"
#include "widgets/MessageBoxes.h"

#include <QFileDialog>
#include <QSettings>

namespace {

ExportAction::FileChooser &chooserSeam()
{
    static ExportAction::FileChooser chooser;
    return chooser;
}

} // namespace

void ExportAction::setFileChooser(FileChooser chooser)
{
    chooserSeam() = std::move(chooser);
}

void ExportAction::run(QWidget *parent, Dbfunc *db, const QList<int> &ids, bool conversations)
{
    QSettings settings(QStringLiteral("Tessarok"), QStringLiteral("KalventoV2"));
    const QString proposed = settings.value(QStringLiteral("MainWindow/exportpath"), db->dataPath()).toString();
    const QString file = chooserSeam()
        ? chooserSeam()(parent, proposed)
        : QFileDialog::getSaveFileName(parent, tr("Anzeigen exportieren"), proposed,
                                       tr("CSV Datei (*.csv);;JSON Datei (*.json);;Text Datei (*.txt);;Alle Dateien (*)"));
    if (file.isEmpty())
        return;
    settings.setValue(QStringLiteral("MainWindow/exportpath"), file);
    QString message;
    const bool ok = db->exportData(1, file, ids, message, conversations);
    showMessage(parent, message, ok ? 0 : 1);
}
