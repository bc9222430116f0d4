#include "common/PeerCall.h"
#include "widgets/PeerWait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <memory>

// A wait for a call whose work knows no abort: a cancel does not end it, so
// the thread runs on for a while after the wait was cancelled.
class TestPeerWait : public QObject
{
    Q_OBJECT

private slots:
    void cancelReturnsAtOnce();
    void cancelAwaitsTheThread();
    // Last: the quit of every event loop holds for the rest of the run.
    void quitDoesNotEndTheThreadWait();

private:
    static constexpr int kWorkMs = 400;
    PeerCall *startDeafWork(QObject *receiver, std::shared_ptr<std::atomic_bool> ended);
};

PeerCall *TestPeerWait::startDeafWork(QObject *receiver, std::shared_ptr<std::atomic_bool> ended)
{
    return PeerCall::start<bool>(
        receiver,
        [ended] {
            QThread::msleep(kWorkMs);
            *ended = true;
            return true;
        },
        [](bool) {});
}

void TestPeerWait::cancelReturnsAtOnce()
{
    QObject receiver;
    auto ended = std::make_shared<std::atomic_bool>(false);
    PeerCall *call = startDeafWork(&receiver, ended);
    const QPointer<PeerCall> running(call);
    PeerWait::serveUntilEnded(call, [] { return true; });
    QVERIFY(!*ended);
    QVERIFY(running && running->isCancelled());
    QTRY_VERIFY(!running);
    QVERIFY(*ended);
}

void TestPeerWait::cancelAwaitsTheThread()
{
    QObject receiver;
    auto ended = std::make_shared<std::atomic_bool>(false);
    PeerCall *call = startDeafWork(&receiver, ended);
    const QPointer<PeerCall> running(call);
    int ticks = 0;
    QTimer tick;
    connect(&tick, &QTimer::timeout, [&ticks] { ++ticks; });
    tick.start(20);
    QElapsedTimer clock;
    clock.start();
    PeerWait::serveUntilEnded(call, [] { return true; }, PeerWait::AfterCancel::AwaitThread);
    QVERIFY(*ended);
    QVERIFY(!running);
    QVERIFY(clock.elapsed() >= kWorkMs - 50);
    // The window's thread served its events meanwhile.
    QVERIFY(ticks >= 5);
}

void TestPeerWait::quitDoesNotEndTheThreadWait()
{
    QObject receiver;
    auto ended = std::make_shared<std::atomic_bool>(false);
    PeerCall *call = startDeafWork(&receiver, ended);
    const QPointer<PeerCall> running(call);
    QTimer::singleShot(50, [call] {
        call->cancel();
        QCoreApplication::exit(0);
    });
    PeerWait::serveUntilEnded(call, {}, PeerWait::AfterCancel::AwaitThread);
    QVERIFY(*ended);
    QVERIFY(!running);
}

QTEST_MAIN(TestPeerWait)
#include "tst_peerwait.moc"
