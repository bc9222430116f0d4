#include "ExportAction.h"

#include "common/PeerCall.h"
#include "db/Dbfunc.h"
#include "widgets/MessageBoxes.h"
#include "widgets/PeerWait.h"

#include <QFileDialog>
#include <QMutex>
#include <QPointer>
#include <QProgressDialog>
#include <QSettings>
#include <QSqlDatabase>
#include <QTimer>

#include <atomic>
#include <memory>

namespace {

ExportAction::FileChooser &chooserSeam()
{
    static ExportAction::FileChooser chooser;
    return chooser;
}

// Shared with the export's thread, which may outlive the dialog's wait.
struct ExportState
{
    std::atomic<int> done{ 0 };
    std::atomic<bool> cancelled{ false };
    std::atomic<bool> returned{ false };   // the export is over (set last)
    // Held by the thread while it works; written under it.
    QMutex running;
    bool ran = false;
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

    // The export reads, writes and posts on a thread of its own (PeerCall),
    // with a connection of its own; the window shows its progress and
    // serves its events meanwhile. "Abbrechen" stops it at the next block
    // and aborts a post on its way at once; the export's own outcome is
    // told then (a post whose answer was cut off may have arrived).
    QProgressDialog progress(tr("Export läuft..."), tr("Abbrechen"), 0, qMax(1, ids.size()), parent);
    progress.setWindowTitle(tr("Anzeigen exportieren"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setValue(0);
    const auto state = std::make_shared<ExportState>();
    QPointer<PeerCall> call = PeerCall::start<bool>(
        &progress,
        [state, file, ids, conversations] {
            const QMutexLocker working(&state->running);
            if (state->cancelled) {
                state->returned = true;
                return false;
            }
            state->ran = true;
            QString connection;
            {
                Dbfunc threadDb(QStringLiteral("Export"));
                connection = threadDb.connectionName;
                state->ok = threadDb.exportData(1, file, ids, state->message, conversations, [&state](int count, int) {
                    state->done = count;
                    return !state->cancelled;
                });
            }
            // The thread ends here: its connection goes with it.
            QSqlDatabase::removeDatabase(connection);
            state->returned = true;
            return true;
        },
        [](bool) {});
    const auto cancel = [state, &call, &progress] {
        state->cancelled = true;
        if (call)
            call->cancel();
        progress.hide();
    };
    const int connectionUser = Dbfunc::addConnectionUser([&] {
        cancel();
        // The connection goes only once the thread is done with it.
        const QMutexLocker done(&state->running);
    });
    QObject::connect(&progress, &QProgressDialog::canceled, &progress, cancel);
    QObject::connect(&progress, &QDialog::rejected, &progress, cancel);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &progress, [&] {
        if (state->returned)
            return;
        if (progress.wasCanceled())
            cancel();
        else
            progress.setValue(qMin(state->done.load(), progress.maximum()));
    });
    poll.start(100);
    // Served until the call's thread has ended, cancelled or not; its work
    // having returned ends the wait too, should the call's end come late.
    if (call)
        PeerWait::serveUntilEnded(call, [&state] { return state->returned.load(); }, PeerWait::AfterCancel::AwaitThread);
    poll.stop();
    Dbfunc::removeConnectionUser(connectionUser);
    progress.close();
    const QMutexLocker done(&state->running);
    if (!state->ran) {
        // Never began: the program is going down.
        showMessage(parent, tr("Der Export wurde abgebrochen"), 1);
        return;
    }
    showMessage(parent, state->message, state->ok ? 0 : 1);
}
