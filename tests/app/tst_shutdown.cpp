#include "WorkerThreads.h"

#include "FakeHttpServer.h"
#include "common/WorkerWait.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QtTest>

#include <atomic>

// A worker that keeps sending entries to the GUI thread through a
// blocking-queued connection, like the activity entries of the real ones.
class BlockingSender : public QObject
{
    Q_OBJECT
public:
    std::atomic<bool> inEmit{false};
public slots:
    void doWork()
    {
        while (!isAppDown()) {
            inEmit = true;
            emit entry(QStringLiteral("neu"));
            QThread::msleep(5);
        }
        emit finished();
    }
signals:
    void entry(QString text);
    void finished();
};

class Receiver : public QObject
{
    Q_OBJECT
public:
    int received = 0;
public slots:
    void take(const QString &) { ++received; }
};

// A worker in the middle of a request that never finishes, waiting in a
// local event loop as the HTTP helpers do; it does not look at "AppDown".
class HangingRequest : public QObject
{
    Q_OBJECT
public:
    QString url;
    std::atomic<bool> started{false};
public slots:
    void doWork()
    {
        auto *manager = new QNetworkAccessManager(this);
        QNetworkReply *reply = manager->get(QNetworkRequest(QUrl(url)));
        QEventLoop loop;
        connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        started = true;
        loop.exec();
    }
};

// Ignores every request to stop.
class Stubborn : public QObject
{
    Q_OBJECT
public:
    std::atomic<bool> running{false};
public slots:
    void doWork()
    {
        running = true;
        for (;;)
            QThread::msleep(10);
    }
};

class TestShutdown : public QObject
{
    Q_OBJECT

private slots:
    void init() { setAppDown(false); }
    void cleanup() { setAppDown(false); }

    void endsWhileWorkerSitsInBlockingEmit()
    {
        Receiver receiver;
        auto *worker = new BlockingSender;
        auto *thread = new QThread;
        WorkerThreads threads;
        threads.adopt(worker, thread);
        connect(thread, &QThread::started, worker, &BlockingSender::doWork, Qt::QueuedConnection);
        connect(worker, &BlockingSender::entry, &receiver, &Receiver::take, Qt::BlockingQueuedConnection);
        connect(worker, &BlockingSender::finished, worker, &QObject::deleteLater);
        WorkerThreads::start(thread);

        // The GUI thread is busy here, so the worker now waits in its emit.
        QElapsedTimer spin;
        spin.start();
        while (!worker->inEmit && spin.elapsed() < 5000)
            QThread::msleep(1);
        QVERIFY(worker->inEmit);

        QElapsedTimer clock;
        clock.start();
        QVERIFY(threads.stopAll(3000));
        QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(receiver.received >= 1);
        QCOMPARE(threads.runningCount(), 0);
    }

    void abortsRunningReplies()
    {
        FakeHttpServer server;
        FakeHttpServer::Reply stall;
        stall.neverFinish = true;
        server.on("GET", QStringLiteral("/slow"), stall);

        auto *worker = new HangingRequest;
        worker->url = server.url(QStringLiteral("/slow"));
        auto *thread = new QThread;
        WorkerThreads threads;
        threads.adopt(worker, thread);
        connect(thread, &QThread::started, worker, &HangingRequest::doWork, Qt::QueuedConnection);
        WorkerThreads::start(thread);
        QTRY_VERIFY(worker->started);
        QTRY_COMPARE(server.requestCount(QStringLiteral("/slow")), 1);

        QPointer<HangingRequest> watch(worker);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(threads.stopAll(3000));
        QVERIFY(clock.elapsed() < 3000);
        QVERIFY(watch.isNull()); // deleted after its thread ended
    }

    void threadThatIgnoresStopIsNotLeftRunning()
    {
        auto *worker = new Stubborn;
        QPointer<QThread> thread = new QThread;
        WorkerThreads threads;
        threads.adopt(worker, thread);
        connect(thread, &QThread::started, worker, &Stubborn::doWork, Qt::QueuedConnection);
        WorkerThreads::start(thread);
        QTRY_VERIFY(worker->running);

        QTest::ignoreMessage(QtWarningMsg, "Worker thread did not end in time, terminating it");
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!threads.stopAll(300));
        QVERIFY(clock.elapsed() < 3000);
        QCOMPARE(threads.runningCount(), 0);
    }
};

QTEST_MAIN(TestShutdown)
#include "tst_shutdown.moc"
