#include "TestDataDir.h"

#include "common/Clock.h"
#include "common/LogFile.h"
#include "common/TextFiles.h"
#include "common/WorkerWait.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <atomic>

namespace {

QString readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

class TestLog : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        Clock::reset();
        setWaitSleeper({});
        setAppDown(false);
    }

    void logFileLines()
    {
        TestDataDir dir;
        Clock::setFixed(QDateTime(QDate(2024, 3, 9), QTime(23, 59, 58)));
        const QString path = dir.filePath(logFileName(Clock::today()));
        QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("Kalvento_2024_03_09.log"));

        QVERIFY(installLogFile(path));
        qInfo() << "erste Zeile";
        qWarning("Failed to set thread priority for thread X");
        qDebug() << "noch eine";
        // A second start on the same day appends to the same file.
        QVERIFY(installLogFile(path));
        qCritical() << "kritisch";
        qInstallMessageHandler(nullptr);

        const QStringList lines = readAll(path).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(0), QStringLiteral("2024.03.09 23:59:58[Info] erste Zeile"));
        QCOMPARE(lines.at(1), QStringLiteral("2024.03.09 23:59:58[Debug] noch eine"));
        QCOMPARE(lines.at(2), QStringLiteral("2024.03.09 23:59:58[Critical] kritisch"));
    }

    void linesFromManyThreadsStayWhole()
    {
        TestDataDir dir;
        const QString path = dir.filePath("threads.log");
        QVERIFY(installLogFile(path));
        QList<QThread *> threads;
        for (int t = 0; t < 4; ++t) {
            threads << QThread::create([t] {
                for (int i = 0; i < 200; ++i)
                    qInfo() << "thread" << t << "line" << i;
            });
            threads.last()->start();
        }
        for (QThread *t : threads) {
            QVERIFY(t->wait(10000));
            delete t;
        }
        qInstallMessageHandler(nullptr);
        const QStringList lines = readAll(path).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 800);
        const QRegularExpression shape("^\\d{4}\\.\\d\\d\\.\\d\\d \\d\\d:\\d\\d:\\d\\d\\[Info\\] thread \\d line \\d+$");
        for (const QString &line : lines)
            QVERIFY2(shape.match(line).hasMatch(), qPrintable(line));
    }

    void unopenableLogKeepsDefaultOutput()
    {
        QVERIFY(!installLogFile("/nonexistent-dir/x/Kalvento.log"));
    }

    void urlsInTheLogCarryNoSecrets_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("logged");
        QTest::newRow("query") << "https://api.test/login?user=a&password=geheim" << "https://api.test/login";
        QTest::newRow("user info") << "https://nutzer:pass@api.test/x#frag" << "https://api.test/x";
        QTest::newRow("no url") << "kein link?token=1" << "kein link";
    }
    void urlsInTheLogCarryNoSecrets()
    {
        QFETCH(QString, url);
        QFETCH(QString, logged);
        QCOMPARE(urlForLog(url), logged);
    }

    void textFileReplacesContent()
    {
        TestDataDir dir;
        const QString path = dir.filePath("t.txt");
        QVERIFY(writeTextFile(path, "eine lange alte Zeile mit viel Text"));
        QVERIFY(writeTextFile(path, "neu äöü"));
        QCOMPARE(readAll(path), QStringLiteral("neu äöü"));
        QVERIFY(!writeTextFile(dir.filePath("fehlt/t.txt"), "x"));
    }

    void waitSteps_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<bool>("appDown");
        QTest::addColumn<bool>("wakeOnEntry");
        QTest::addColumn<int>("expectedSleeps");
        QTest::addColumn<bool>("expectedShutdown");
        QTest::addColumn<bool>("expectedWake");
        QTest::newRow("0 s") << 0 << false << false << 1 << false << false;
        QTest::newRow("900 s") << 900 << false << false << 901 << false << false;
        QTest::newRow("app down first") << 10 << true << true << 0 << true << true;
        QTest::newRow("wake on entry") << 10 << false << true << 0 << false << false;
    }
    void waitSteps()
    {
        QFETCH(int, seconds);
        QFETCH(bool, appDown);
        QFETCH(bool, wakeOnEntry);
        int sleeps = 0;
        setWaitSleeper([&](int ms) {
            QCOMPARE(ms, 1000);
            ++sleeps;
        });
        setAppDown(appDown);
        bool shutdown = false;
        bool wake = wakeOnEntry;
        waitSeconds(seconds, shutdown, wake);
        QTEST(sleeps, "expectedSleeps");
        QTEST(shutdown, "expectedShutdown");
        QTEST(wake, "expectedWake");
    }

    // The worker's wake-up slot runs inside the wait and ends it.
    void queuedWakeEndsTheWait()
    {
        int sleeps = 0;
        setWaitSleeper([&](int) { ++sleeps; });
        bool shutdown = false;
        bool wake = false;
        QTimer::singleShot(0, this, [&] { wake = true; });
        waitSeconds(600, shutdown, wake);
        QCOMPARE(sleeps, 1);
        QVERIFY(!wake);
        QVERIFY(!shutdown);
    }

    // A call queued for the worker before its loop slot began (both waiting
    // when the thread starts) is still served by the loop's waits.
    void callQueuedBeforeTheLoopIsServed()
    {
        setWaitSleeper([](int) { QThread::msleep(5); });
        QThread thread;
        QObject worker;
        worker.moveToThread(&thread);
        bool shutdown = false;
        bool wake = false;
        std::atomic<bool> served{false};
        QMetaObject::invokeMethod(&worker, [&] { waitSeconds(2000, shutdown, wake); }, Qt::QueuedConnection);
        QMetaObject::invokeMethod(&worker, [&] { served = true; wake = true; }, Qt::QueuedConnection);
        thread.start();
        QTRY_VERIFY_WITH_TIMEOUT(served.load(), 3000);
        thread.quit();
        QVERIFY(thread.wait(5000));
        QVERIFY(!shutdown);
    }

    void appDownSeenFromWorkerThread()
    {
        setWaitSleeper([](int) { QThread::msleep(5); });
        bool shutdown = false;
        bool wake = false;
        std::unique_ptr<QThread> worker(QThread::create([&] { waitSeconds(100000, shutdown, wake); }));
        worker->start();
        QThread::msleep(50);
        setAppDown(true);
        QVERIFY(worker->wait(5000));
        QVERIFY(shutdown);
        QCOMPARE(qApp->property("AppDown").toInt(), 1);
    }
};

QTEST_GUILESS_MAIN(TestLog)
#include "tst_log.moc"
