#include "AccountRemovalWait.h"

#include "common/PeerCall.h"
#include "common/WorkerWait.h"
#include "db/AccountRemoval.h"
#include "db/Dbfunc.h"
#include "widgets/PeerWait.h"

#include <QProgressDialog>
#include <QSqlDatabase>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <future>

namespace {

struct ThreadAnswer
{
    bool removed = false;
    AccountRemoval::Watch watch;
    QString platform;
    QString userName;
    QString error;
    AdWriteResult detached;
};

// How far the removal is, as its thread last told.
struct Progress
{
    std::atomic_int written{ 0 };
    std::atomic_int total{ 0 };
};

// How often the busy dialog shows the progress.
constexpr int kProgressMs = 100;

// The removal as the call's thread runs it, through a connection of its
// own to the same database: "Abbrechen" cancels the call, which the
// removal asks before each batch.
ThreadAnswer removeOnThread(int accountId, const std::shared_ptr<Progress> &progress)
{
    ThreadAnswer answer;
    QString connection;
    {
        Dbfunc own(QStringLiteral("AccountRemoval"));
        connection = own.connectionName;
        if (!own.isOpen()) {
            answer.error = own.lastError;
        } else {
            answer.watch.proceed = [progress](int written, int total) {
                progress->written = written;
                progress->total = total;
                return !PeerCall::cancelledHere();
            };
            answer.removed = AccountRemoval::remove(own, accountId, &answer.platform, &answer.userName,
                                                    &answer.error, &answer.detached, &answer.watch);
            answer.watch.proceed = nullptr;
        }
    }
    // A later thread of the same id must not meet this one's connection.
    QSqlDatabase::removeDatabase(connection);
    return answer;
}

bool isReady(const std::shared_future<ThreadAnswer> &answer)
{
    return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// The busy dialog that names text shows the ads written of all.
void showProgress(QWidget *parent, const QString &text, const Progress &progress)
{
    const int total = progress.total;
    if (total <= 0)
        return;
    for (QProgressDialog *busy : parent->findChildren<QProgressDialog *>(QStringLiteral("peerWait"))) {
        if (busy->isVisible() && busy->labelText() == text) {
            busy->setMaximum(total);
            busy->setValue(qMin(int(progress.written), total));
        }
    }
}

} // namespace

AccountRemovalWait::Outcome AccountRemovalWait::run(QWidget *parent, Dbfunc &windowDb, int accountId)
{
    auto promise = std::make_shared<std::promise<ThreadAnswer>>();
    const std::shared_future<ThreadAnswer> ended = promise->get_future().share();
    const auto progress = std::make_shared<Progress>();
    const QString text = tr("Das Konto wird gelöscht …");
    QTimer shown;
    QObject::connect(&shown, &QTimer::timeout, [parent, text, progress] { showProgress(parent, text, *progress); });
    shown.start(kProgressMs);
    PeerWait::Awaited wait(parent);
    wait.run<bool>(text, [promise, accountId, progress] {
        promise->set_value(removeOnThread(accountId, progress));
        return true;
    });
    shown.stop();
    // After "Abbrechen" the removal rolls back (or commits what it had
    // already sent) on its thread: its end is waited for.
    while (!isReady(ended)) {
        if (isAppDown())
            return Outcome{ Ending::Unknown, {}, {}, tr("Das Programm wird beendet"), {} };
        wait.run<bool>(tr("Das Löschen wird abgebrochen …"), [ended] {
            ended.wait();
            return true;
        });
    }

    const ThreadAnswer answer = ended.get();
    Outcome outcome{ Ending::Removed, answer.platform, answer.userName, answer.error, answer.detached };
    if (answer.removed)
        return outcome;
    if (answer.watch.stopped) {
        outcome.ending = Ending::Stopped;
        return outcome;
    }
    if (!answer.watch.commitSent) {
        outcome.ending = Ending::NotRemoved;
        return outcome;
    }
    // The commit went out and its answer was a failure: the account tells.
    const int left = windowDb.countRows(QStringLiteral("SELECT id FROM accounts WHERE id=?"), { accountId });
    outcome.ending = left < 0 ? Ending::Unknown : left > 0 ? Ending::NotRemoved : Ending::Removed;
    return outcome;
}
