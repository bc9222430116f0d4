#include "ClosingSteps.h"
#include "WorkerThreads.h"

#include "DbTestEngine.h"
#include "EbayKlFixture.h"
#include "FakeHttpServer.h"
#include "StoredAccount.h"
#include "common/HttpHelpers.h"
#include "common/ServiceEndpoints.h"
#include "common/WorkerWait.h"
#include "platforms/ApiRequest.h"
#include "platforms/marktde/MarktDeServerTime.h"
#include "workers/adsync/EbayKl_Ads.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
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

// A worker whose wait between two rounds serves its events (and with them
// the stop's abort, when there is no request yet to abort), and whose next
// step sends one request more without looking at "AppDown" first.
class RequestAfterWait : public QObject
{
    Q_OBJECT
public:
    QString url;
    std::atomic<bool> waiting{false};
    std::atomic<int> *outcome = nullptr;   // 1: aborted, unknown; 2: anything else
public slots:
    void doWork()
    {
        bool down = false;
        bool wake = false;
        waiting = true;
        waitSeconds(60, down, wake);
        QNetworkAccessManager manager;
        const ApiReply reply = ApiRequest::get(manager, QNetworkRequest(QUrl(url)), 60000);
        *outcome = reply.error == QNetworkReply::OperationCanceledError && ApiRequest::outcomeUnknown(reply) ? 1 : 2;
    }
};

// A worker that asks for markt.de's server time: the request runs on a
// thread of the pool while the worker blocks for it, serving no events.
class ServerTimeReader : public QObject
{
    Q_OBJECT
public:
    std::atomic<bool> asking{false};
    std::atomic<bool> answered{false};
public slots:
    void doWork()
    {
        asking = true;
        answered = MarktDeServerTime::current() != QLatin1String("0");
    }
};

// Ignores every request to stop, as a worker in a long write would, until
// it is let go.
class Stubborn : public QObject
{
    Q_OBJECT
public:
    std::atomic<bool> running{false};
    std::atomic<bool> release{false};
public slots:
    void doWork()
    {
        running = true;
        while (!release)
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

// The worker on a thread of its own, its loop slot run when it starts.
template <typename W>
W *startOnThread(WorkerThreads &threads, W *worker, void (W::*loop)())
{
    auto *thread = new QThread;
    threads.adopt(worker, thread);
    QObject::connect(thread, &QThread::started, worker, loop, Qt::QueuedConnection);
    WorkerThreads::start(thread);
    return worker;
}

// One closing's wait for the workers, timed, with what it showed the seller.
struct StopRun
{
    bool inTime = false;
    qint64 ms = 0;
    QStringList shown;
};

StopRun stopWithin(WorkerThreads &threads, int boundMs)
{
    StopRun run;
    WorkerThreads::setStopNotice([&run](const QStringList &workers) { run.shown << workers; });
    QElapsedTimer clock;
    clock.start();
    run.inTime = threads.stopAll(boundMs);
    run.ms = clock.elapsed();
    WorkerThreads::setStopNotice({});
    return run;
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

    // A request that begins after the stop's abort went by ends at once, its
    // outcome unknown: the quit does not wait for its time-out.
    void requestBegunAfterTheStopEndsAtOnce()
    {
        QTcpServer silent;   // connections wait in the backlog, unanswered
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        setWaitSleeper([](int) { QThread::msleep(10); });
        auto *worker = new RequestAfterWait;
        worker->url = QStringLiteral("http://127.0.0.1:%1/later").arg(silent.serverPort());
        std::atomic<int> outcome{ 0 };
        worker->outcome = &outcome;
        WorkerThreads threads;
        startOnThread(threads, worker, &RequestAfterWait::doWork);
        QTRY_VERIFY(worker->waiting);

        const StopRun run = stopWithin(threads, 3000);
        setWaitSleeper({});
        QVERIFY(run.inTime);
        QVERIFY2(run.ms < 2000, qPrintable(QString::number(run.ms)));
        QVERIFY(run.shown.isEmpty());
        QCOMPARE(outcome.load(), 1);
    }

    // A request on another thread than the worker's, which the worker waits
    // for without serving events, ends at the quit too.
    void requestOfThePoolEndsAtQuit()
    {
        QTcpServer silent;   // connections wait in the backlog, unanswered
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        ServiceEndpoints::instance().setUrl(QStringLiteral("makerweb"),
                                            QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort()));
        MarktDeServerTime::reset();
        WorkerThreads threads;
        ServerTimeReader *worker = startOnThread(threads, new ServerTimeReader, &ServerTimeReader::doWork);
        QTRY_VERIFY(worker->asking);
        QTRY_VERIFY(silent.hasPendingConnections() || silent.waitForNewConnection(50));

        const StopRun run = stopWithin(threads, 3000);
        ServiceEndpoints::instance().reload();
        MarktDeServerTime::reset();
        QVERIFY(run.inTime);
        QVERIFY2(run.ms < 2000, qPrintable(QString::number(run.ms)));
        QVERIFY(run.shown.isEmpty());
    }

    // The ad synchronisation waits in a relay call that a silent relay (a
    // listener that takes the connection and never answers) leaves open:
    // the quit ends the call, the worker leaves its loop and its thread ends
    // well within the closing's bound, none waited for past it.
    void adSyncInASilentRelayCallEndsAtQuit()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        env.publish();   // for the worker's own connection
        EbayKlFixture f;
        QVERIFY(storeActiveAccount(f.account, QStringLiteral("Laden")) > 0);
        QTcpServer silent;   // connections wait in the backlog, unanswered
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        ServiceEndpoints::instance().setUrl(QStringLiteral("kvapiurl"),
                                            QStringLiteral("http://127.0.0.1:%1/v2").arg(silent.serverPort()));
        ServiceEndpoints::instance().setTimeoutMs(QStringLiteral("ebaykl.relay"), 60000);
        setWaitSleeper([](int) { QThread::msleep(1); });

        auto *worker = new EbayKl_Ads(nullptr);
        connect(worker, &EbayKl_Ads::finished, worker, &QObject::deleteLater);
        QPointer<EbayKl_Ads> watch(worker);
        WorkerThreads threads;
        startOnThread(threads, worker, &EbayKl_Ads::doWork);
        // The worker is in its first relay call.
        QTRY_VERIFY_WITH_TIMEOUT(silent.hasPendingConnections() || silent.waitForNewConnection(50), 20000);

        const StopRun run = stopWithin(threads, WorkerThreads::defaultTimeoutMs());
        setWaitSleeper({});
        ServiceEndpoints::instance().reload();
        QVERIFY(run.inTime);
        QVERIFY2(run.ms < 2000, qPrintable(QString::number(run.ms)));
        QVERIFY(run.shown.isEmpty());
        QVERIFY(watch.isNull());   // left its loop and was deleted by its finished()
        QCOMPARE(threads.runningCount(), 0);
    }

    // A worker that does not end within the bound is waited for, never
    // terminated: the seller is told which work the closing waits for, and
    // the closing ends once the worker has.
    void workerPastTheBoundIsWaitedForAndShown()
    {
        auto *worker = new Stubborn;
        QPointer<QThread> thread = new QThread;
        WorkerThreads threads;
        threads.adopt(worker, thread);
        connect(thread, &QThread::started, worker, &Stubborn::doWork, Qt::QueuedConnection);
        WorkerThreads::start(thread);
        QTRY_VERIFY(worker->running);

        QList<QStringList> shown;
        QElapsedTimer clock;
        clock.start();
        qint64 shownAfter = -1;
        WorkerThreads::setStopNotice([&](const QStringList &workers) {
            shown << workers;
            if (!workers.isEmpty()) {
                shownAfter = clock.elapsed();
                // Let it finish its work a moment later.
                QTimer::singleShot(300, [worker] { worker->release = true; });
            }
        });
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Shutdown: still waiting for Stubborn")));
        QVERIFY(!threads.stopAll(300));
        WorkerThreads::setStopNotice({});
        QVERIFY2(shownAfter >= 300 && shownAfter < 1500, qPrintable(QString::number(shownAfter)));
        QVERIFY(clock.elapsed() >= 600);
        QCOMPARE(shown, (QList<QStringList>{ { QStringLiteral("Stubborn") }, {} }));
        QCOMPARE(threads.runningCount(), 0);
        QVERIFY(thread.isNull());   // ended on its own and deleted
    }
};

QTEST_MAIN(TestShutdown)
#include "tst_shutdown.moc"
