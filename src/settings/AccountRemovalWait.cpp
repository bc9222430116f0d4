#include "AccountRemovalWait.h"

#include "common/PeerCall.h"
#include "common/WorkerWait.h"
#include "db/AccountRemoval.h"
#include "db/Dbfunc.h"
#include "widgets/PeerWait.h"

#include <QSqlDatabase>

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

// The removal as the call's thread runs it, through a connection of its
// own to the same database: "Abbrechen" cancels the call, which the
// removal asks before each batch.
ThreadAnswer removeOnThread(int accountId)
{
    ThreadAnswer answer;
    QString connection;
    {
        Dbfunc own(QStringLiteral("AccountRemoval"));
        connection = own.connectionName;
        if (!own.isOpen()) {
            answer.error = own.lastError;
        } else {
            answer.watch.proceed = [] { return !PeerCall::cancelledHere(); };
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

} // namespace

AccountRemovalWait::Outcome AccountRemovalWait::run(QWidget *parent, Dbfunc &windowDb, int accountId)
{
    auto promise = std::make_shared<std::promise<ThreadAnswer>>();
    const std::shared_future<ThreadAnswer> ended = promise->get_future().share();
    PeerWait::Awaited wait(parent);
    wait.run<bool>(tr("Das Konto wird gelöscht …"), [promise, accountId] {
        promise->set_value(removeOnThread(accountId));
        return true;
    });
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
