#include "common/ReplyWait.h"

#include <QNetworkReply>
#include <QSemaphore>
#include <QThread>
#include <QtTest>

#include <memory>

namespace {

// A reply that runs until it is aborted; no network involved.
class OpenReply : public QNetworkReply
{
public:
    OpenReply()
    {
        setOpenMode(QIODevice::ReadOnly);
        setFinished(false);
    }
    void abort() override { setFinished(true); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
};

} // namespace

// The waits the program's end aborts, of threads other than the window's.
class TestReplyWait : public QObject
{
    Q_OBJECT

private slots:
    void replyDeletedDuringTheWaitLeavesTheQuitList_data();
    void replyDeletedDuringTheWaitLeavesTheQuitList();
};

void TestReplyWait::replyDeletedDuringTheWaitLeavesTheQuitList_data()
{
    QTest::addColumn<bool>("deleted");
    QTest::newRow("reply deleted during the wait") << true;
    QTest::newRow("reply alive") << false;
}

// A reply that goes while it is waited for (its manager deleted, a slot
// deleting it) is no longer aborted at the quit, during the wait or after
// it: the quit would reach freed memory, or a later wait at the same place.
void TestReplyWait::replyDeletedDuringTheWaitLeavesTheQuitList()
{
    QFETCH(bool, deleted);
    QCOMPARE(ReplyWait::abortAllAtQuit(), 0);
    QSemaphore waiting;
    QSemaphore checked;
    QSemaphore ended;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        auto *reply = new OpenReply;
        {
            ReplyWait wait(reply);
            if (deleted) {
                delete reply;
                reply = nullptr;
            }
            waiting.release();
            checked.acquire();
        }
        delete reply;
        ended.release();
        checked.acquire();
    }));
    thread->start();
    QVERIFY(waiting.tryAcquire(1, 5000));
    QCOMPARE(ReplyWait::abortAllAtQuit(), deleted ? 0 : 1);
    checked.release();
    QVERIFY(ended.tryAcquire(1, 5000));
    QCOMPARE(ReplyWait::abortAllAtQuit(), 0);
    checked.release();
    QVERIFY(thread->wait(5000));
}

QTEST_GUILESS_MAIN(TestReplyWait)
#include "tst_replywait.moc"
