#include "ClosingSteps.h"
#include "WorkerThreads.h"

#include "FakeHttpServer.h"
#include "common/HttpHelpers.h"
#include "common/WorkerWait.h"
#include "platforms/ApiRequest.h"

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

// A worker in a long request of the HTTP helpers or of an adapter (their
// network managers are not the worker's children).
class LongRequest : public QObject
{
    Q_OBJECT
public:
    QString url;
    bool adapter = false;
    std::atomic<bool> returned{false};
public slots:
    void doWork()
    {
        if (adapter) {
            QNetworkAccessManager manager;
            ApiRequest::get(manager, QNetworkRequest(QUrl(url)), 60000);
        } else {
            httpRequest(url, 60, false);
        }
        returned = true;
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

// "/slow" is asked for and never answered.
static void answerSlowPathNever(FakeHttpServer &server)
{
    FakeHttpServer::Reply stall;
    stall.neverFinish = true;
    server.on("GET", QStringLiteral("/slow"), stall);
}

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
        answerSlowPathNever(server);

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

    // The closing does not wait for the time-out of a request a worker sits
    // in: the request is aborted, the worker returns and its thread ends.
    void longRequestsAreAborted_data()
    {
        QTest::addColumn<bool>("adapter");
        QTest::newRow("HTTP helper") << false;
        QTest::newRow("adapter request") << true;
    }
    void longRequestsAreAborted()
    {
        QFETCH(bool, adapter);
        FakeHttpServer server;
        answerSlowPathNever(server);
        auto *worker = new LongRequest;
        worker->url = server.url(QStringLiteral("/slow"));
        worker->adapter = adapter;
        auto *thread = new QThread;
        WorkerThreads threads;
        threads.adopt(worker, thread);
        connect(thread, &QThread::started, worker, &LongRequest::doWork, Qt::QueuedConnection);
        QPointer<LongRequest> watch(worker);
        WorkerThreads::start(thread);
        QTRY_COMPARE(server.requestCount(QStringLiteral("/slow")), 1);

        QElapsedTimer clock;
        clock.start();
        QVERIFY(threads.stopAll(10000));
        QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(watch.isNull());
    }

    // Each step of the closing is timed; the longest is named at the end.
    void closingNamesItsLongestStep()
    {
        QStringList lines;
        static QStringList *sink = nullptr;
        sink = &lines;
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &text) { sink->append(text); });
        {
            ClosingSteps steps(1000);
            steps.begin("jobs");
            steps.begin("workers");
            QThread::msleep(60);
            QVERIFY(steps.remainingMs() <= 1000 - 60);
            QCOMPARE(steps.remainingMs(5000), 5000);
            steps.begin("window");
            steps.finish();
            QCOMPARE(steps.longestStep(), QStringLiteral("workers"));
        }
        qInstallMessageHandler(previous);
        QCOMPARE(lines.size(), 4);
        QVERIFY2(lines.at(1).startsWith(QStringLiteral("Closing: workers took ")), qPrintable(lines.at(1)));
        QVERIFY2(lines.last().startsWith(QStringLiteral("Closing took ")), qPrintable(lines.last()));
        QVERIFY2(lines.last().contains(QStringLiteral("the longest step: workers with")), qPrintable(lines.last()));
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

        QTest::ignoreMessage(QtWarningMsg, "Worker thread did not end in time, terminating it (Stubborn)");
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!threads.stopAll(300));
        QVERIFY(clock.elapsed() < 3000);
        QCOMPARE(threads.runningCount(), 0);
    }
};

QTEST_MAIN(TestShutdown)
#include "tst_shutdown.moc"
