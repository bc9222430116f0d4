#include "TestDataDir.h"
#include "db/Dbfunc.h"
#include "WorkerThreads.h"

#include "common/WorkerWait.h"
#include "searchagents/EbaySearchAgent.h"
#include "shops/Ebay.h"
#include "shops/Shopware.h"
#include "workers/adsync/EbayKl_Ads.h"
#include "workers/publishing/EbayKl_Lister.h"
#include "workers/conversations/MarktDe_Conversations.h"

#include <QtTest>

#include <atomic>
#include <ctime>
#include <type_traits>

// A worker that ends like the long-lived ones: its loop runs until the
// thread is asked to stop, then it asks for deleteLater(), which its thread
// carries out while it finishes. Its clean-up takes a while (closing a
// database, a journal); every destruction is counted, and those on another
// thread than its own.
class SlowEndingWorker : public QObject
{
    Q_OBJECT

public:
    static std::atomic<int> destroyed;
    static std::atomic<int> destroyedElsewhere;
    static std::atomic<bool> looping;
    ~SlowEndingWorker() override
    {
        if (QThread::currentThread() != thread())
            ++destroyedElsewhere;
        QThread::msleep(300);
        ++destroyed;
    }

public slots:
    void doWork()
    {
        looping = true;
        while (!QThread::currentThread()->isInterruptionRequested())
            QThread::msleep(5);
        // The stop's quit() follows the interruption request: let it come,
        // so that the deletion is left to the end of the thread.
        QThread::msleep(100);
        deleteLater();
    }
};

std::atomic<int> SlowEndingWorker::destroyed{ 0 };
std::atomic<int> SlowEndingWorker::destroyedElsewhere{ 0 };
std::atomic<bool> SlowEndingWorker::looping{ false };

// The six long-lived workers run their loops on threads of their own, serve
// queued calls while they wait, and all end when the application goes down.
class TestWorkers : public QObject
{
    Q_OBJECT

private:
    template <typename W>
    W *startWorker(WorkerThreads &threads, const char *loopSlot)
    {
        W *worker = nullptr;
        if constexpr (std::is_constructible_v<W, std::nullptr_t>)
            worker = new W(nullptr);
        else
            worker = new W();
        auto *thread = new QThread;
        threads.adopt(worker, thread);
        connect(thread, SIGNAL(started()), worker, loopSlot, Qt::QueuedConnection);
        WorkerThreads::start(thread);
        return worker;
    }

    // The thread on which the worker's event processing runs, asked through
    // a queued call that only its loop's waits can deliver.
    static QThread *servingThread(QObject *worker)
    {
        QThread *seen = nullptr;
        QMetaObject::invokeMethod(worker, [&seen] { seen = QThread::currentThread(); },
                                  Qt::BlockingQueuedConnection);
        return seen;
    }

private slots:
    void init() { setAppDown(false); }
    void cleanup() { setAppDown(false); }

    // The closing names a worker as the worker names itself; one that
    // gives no name by its class.
    void workersGiveTheirLabels()
    {
        const EbayKl_Ads ads(nullptr);
        const Shopware shops(nullptr);
        const QObject plain;
        QCOMPARE(WorkerThreads::workerLabel(&ads), QStringLiteral("Anzeigenabgleich"));
        QCOMPARE(WorkerThreads::workerLabel(&shops), QStringLiteral("Einlesen der Shop-Schnittstellen"));
        QCOMPARE(WorkerThreads::workerLabel(&plain), QStringLiteral("QObject"));
    }

    void sixWorkersRunOnOwnThreadsAndEnd()
    {
        WorkerThreads threads;
        QList<QObject *> workers;
        workers << startWorker<EbayKl_Ads>(threads, SLOT(doWork()))
                << startWorker<MarktDe_Conversations>(threads, SLOT(doWork()))
                << startWorker<EbaySearchAgent>(threads, SLOT(doWork()))
                << startWorker<EbayKl_Lister>(threads, SLOT(doWork()))
                << startWorker<Shopware>(threads, SLOT(ExecuteAll()))
                << startWorker<Ebay>(threads, SLOT(ExecuteAll()));
        QTRY_COMPARE(threads.runningCount(), 6);

        QSet<QThread *> seen;
        for (QObject *w : workers) {
            QThread *t = servingThread(w);
            QVERIFY(t);
            QVERIFY(t != QThread::currentThread());
            QCOMPARE(t, w->thread());
            QCOMPARE(t->priority(), QThread::IdlePriority);
            seen.insert(t);
        }
        QCOMPARE(seen.size(), 6);

        QPointer<QObject> ads = workers.first();
        QSignalSpy adsFinished(ads.data(), SIGNAL(finished()));
        QElapsedTimer clock;
        clock.start();
        QVERIFY(threads.stopAll(5000));
        QVERIFY(clock.elapsed() < 5000);
        QCOMPARE(threads.runningCount(), 0);
        QCOMPARE(adsFinished.count(), 1);
        QVERIFY(ads.isNull()); // deleted through its finished() signal
        QVERIFY(isAppDown());
    }

    // At shutdown the application has usually been told to quit, so a
    // nested event loop returns at once: the wait must still serve a worker
    // that sits in a blocking-queued call towards the GUI thread, end soon
    // after it, and neither spin nor pile up timers meanwhile.
    void stopAfterQuitServesBlockingCalls()
    {
        QObject gui;
        bool served = false;
        auto *worker = new QObject;
        QThread *thread = QThread::create([&gui, &served] {
            QThread::msleep(100);
            QMetaObject::invokeMethod(&gui, [&served] { served = true; }, Qt::BlockingQueuedConnection);
        });
        WorkerThreads threads;
        threads.adopt(worker, thread);
        WorkerThreads::start(thread);
        QTRY_COMPARE(threads.runningCount(), 1);

        QCoreApplication::exit(0);
        QElapsedTimer clock;
        clock.start();
        const std::clock_t cpu = std::clock();
        const bool ended = threads.stopAll(5000);
        const double cpuMs = 1000.0 * double(std::clock() - cpu) / CLOCKS_PER_SEC;
        const qint64 wallMs = clock.elapsed();
        // An event loop of the application's own lets the next tests' loops run again.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();

        QVERIFY(ended);
        QVERIFY(served);
        QVERIFY2(wallMs < 2000, qPrintable(QString::number(wallMs)));
        QVERIFY2(cpuMs < 0.5 * double(wallMs) + 20, qPrintable(QStringLiteral("%1 ms of CPU in %2 ms").arg(cpuMs).arg(wallMs)));
        QElapsedTimer after;
        after.start();
        QCoreApplication::processEvents();
        QVERIFY(after.elapsed() < 200);
    }

    // A thread that is finishing still deletes its worker: stopAll waits for
    // that instead of deleting the worker from the GUI thread meanwhile.
    void stopWaitsForTheWorkerDeletedAtThreadEnd()
    {
        SlowEndingWorker::destroyed = 0;
        SlowEndingWorker::destroyedElsewhere = 0;
        SlowEndingWorker::looping = false;
        auto *worker = new SlowEndingWorker;
        QPointer<QObject> alive(worker);
        auto *thread = new QThread;
        WorkerThreads threads;
        threads.adopt(worker, thread);
        connect(thread, &QThread::started, worker, &SlowEndingWorker::doWork, Qt::QueuedConnection);
        WorkerThreads::start(thread);
        QTRY_VERIFY(SlowEndingWorker::looping);

        QVERIFY(threads.stopAll(5000));
        QCOMPARE(SlowEndingWorker::destroyed.load(), 1);
        QCOMPARE(SlowEndingWorker::destroyedElsewhere.load(), 0);
        QVERIFY(alive.isNull());
        QTest::qWait(400);
        QCOMPARE(SlowEndingWorker::destroyed.load(), 1);
    }

    // Result pictures are queued and deleted by the next working pass;
    // files outside the result picture folders are never queued.
    void searchAgentQueuesFilesForDeletion()
    {
        TestDataDir dir;
        qApp->setProperty("datadir", dir.path());
        Dbfunc db(QStringLiteral("agentfiles"));
        const QString file = db.agentImagesPath() + QStringLiteral("agentimg_1.jpg");
        QTemporaryDir other;
        const QString outside = other.filePath(QStringLiteral("agentimg_2.jpg"));
        for (const QString &path : { file, outside }) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }

        EbaySearchAgent agent;
        agent.setDatabase(&db);
        agent.addFileToDelete(file);
        agent.addFileToDelete(file);
        agent.addFileToDelete(outside);
        QVERIFY(QFile::exists(file));
        agent.deleteQueuedFiles();
        QVERIFY(!QFile::exists(file));
        QVERIFY(QFile::exists(outside));
    }
};

QTEST_MAIN(TestWorkers)
#include "tst_workers.moc"
