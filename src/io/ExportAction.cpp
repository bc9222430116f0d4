#include "ExportAction.h"

#include "db/Dbfunc.h"
#include "widgets/MessageBoxes.h"

#include <QEventLoop>
#include <QFileDialog>
#include <QFutureWatcher>
#include <QProgressDialog>
#include <QSettings>
#include <QTimer>
#include <QtConcurrent>

#include <atomic>

namespace {

ExportAction::FileChooser &chooserSeam()
{
    static ExportAction::FileChooser chooser;
    return chooser;
}

struct ExportOutcome
{
    bool ok = false;
    QString message;
};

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

    // The export reads and writes on a thread of its own, with a connection
    // of its own; the window shows its progress and may cancel it.
    QProgressDialog progress(tr("Export läuft..."), tr("Abbrechen"), 0, qMax(1, ids.size()), parent);
    progress.setWindowTitle(tr("Anzeigen exportieren"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    std::atomic<int> done{ 0 };
    std::atomic<bool> cancelled{ false };
    QObject::connect(&progress, &QProgressDialog::canceled, [&cancelled] { cancelled = true; });
    progress.setValue(0);
    QFutureWatcher<ExportOutcome> watcher;
    const int connectionUser = Dbfunc::addConnectionUser([&] {
        cancelled = true;
        watcher.waitForFinished();
    });
    QEventLoop loop;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(QtConcurrent::run([&, file, ids, conversations]() {
        ExportOutcome outcome;
        Dbfunc threadDb(QStringLiteral("Export"));
        outcome.ok = threadDb.exportData(1, file, ids, outcome.message, conversations, [&](int count, int) {
            done = count;
            return !cancelled;
        });
        return outcome;
    }));
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &progress, [&] {
        if (progress.wasCanceled())
            cancelled = true;
        else
            progress.setValue(qMin(done.load(), progress.maximum()));
    });
    poll.start(100);
    if (!watcher.isFinished())
        loop.exec();
    poll.stop();
    Dbfunc::removeConnectionUser(connectionUser);
    progress.close();
    const ExportOutcome outcome = watcher.result();
    showMessage(parent, outcome.message, outcome.ok ? 0 : 1);
}
