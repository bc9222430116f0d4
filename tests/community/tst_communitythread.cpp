/*
 * Runs the user-list worker in a real thread against the fake relay and checks the signals it
 * sends. Run ties both together: the start of the thread calls doWork(), which polls the relay
 * until the application goes down, and each connected signal becomes a line in log. The tests
 * change the relay's answer in between and wait for the lines that must follow. The token on qApp,
 * the going-down flag and the wait sleeper belong to the whole process, so init() and the Run
 * constructor set them anew.
 */
#include "FakeCommunityRelay.h"

#include "common/WorkerWait.h"
#include "community/Community.h"
#include "community/CommunityThread.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QThread>
#include <QtTest>

// The user-list worker on its own thread, polling the fake relay.
class TestCommunityThread : public QObject
{
    Q_OBJECT

private:
    struct Run
    {
        FakeCommunityRelay relay;
        CommunityThread *worker = nullptr;
        QThread thread;
        QStringList log;
        // The receiver of the worker's signals: replies still queued when a
        // run ends die with it instead of reaching the next test's log.
        QObject sink;
        // The worker has no parent, as moveToThread() requires, and is moved before the thread
        // starts, so doWork() runs there. sink stays in the test's thread: the signals arrive
        // there queued, and the handlers write to log from that one thread.
        Run()
        {
            relay.install();
            qApp->setProperty("communityToken", relay.addAccount(QStringLiteral("me"), QStringLiteral("pw")).token);
            worker = new CommunityThread(QStringLiteral("me"));
            worker->setPollSeconds(0);
            worker->moveToThread(&thread);
            QObject::connect(&thread, &QThread::started, worker, &CommunityThread::doWork);
            QObject::connect(worker, &CommunityThread::addCommunityItem, &sink,
                             [this](QString item, QString icon) { log << QStringLiteral("add|%1|%2").arg(item, icon); });
            QObject::connect(worker, &CommunityThread::removeCommunityItem, &sink,
                             [this](QString name) { log << QStringLiteral("remove|") + name; });
            QObject::connect(worker, &CommunityThread::setNewHeader, &sink,
                             [this](QString header) { log << QStringLiteral("header|") + header; });
            QObject::connect(worker, &CommunityThread::mainAlert, &sink,
                             [this](QString id, QString text) { log << QStringLiteral("alert|%1|%2").arg(id, text); });
        }
        // The flag comes first: as long as doWork() loops, quit() has nothing to end, since the
        // thread's own event loop gets control back only when the slot returns.
        ~Run()
        {
            setAppDown(true);
            thread.quit();
            thread.wait(5000);
            delete worker;
        }
        int polls() { return relay.server().requestCount(QStringLiteral("/v2/community/v2_getuserlist.php")); }
        // Waits for n more polls to have been answered and handled.
        void waitPolls(int more)
        {
            const int target = polls() + more;
            QTRY_VERIFY_WITH_TIMEOUT(polls() >= target, 5000);
            // The count goes up when a request arrives, so the extra 30 ms are for the last reply
            // to be handled and its signals to be delivered.
            QTest::qWait(30);
        }
    };

    static QJsonObject user(const QString &n, const QString &id)
    {
        return { { QStringLiteral("n"), n }, { QStringLiteral("id"), id } };
    }

private slots:
    void init()
    {
        setAppDown(false);
        // The sleeper ignores the length it is given and sleeps 10 ms, so the polls follow each
        // other quickly.
        setWaitSleeper([](int) { QThread::msleep(10); });
    }
    void cleanup() { setWaitSleeper({}); }

    void platformIcons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("icon");
        QTest::newRow("windows") << "anna - windows" << ":/smallimages/images/windows.png";
        // The platform is the exact ending of the name: "unknown" gets the Windows icon, while a
        // name without a suffix or with a capital L in "Linux" gets the portrait.
        QTest::newRow("unknown") << "anna - unknown" << ":/smallimages/images/windows.png";
        QTest::newRow("osx") << "anna - osx" << ":/smallimages/images/apple.png";
        QTest::newRow("ios") << "anna - ios" << ":/smallimages/images/Iphone.png";
        QTest::newRow("android") << "anna - android" << ":/smallimages/images/Mobile.png";
        QTest::newRow("linux") << "anna - linux" << ":/smallimages/images/icon-linux.png";
        QTest::newRow("no suffix") << "anna" << ":/smallimages/images/Portrait.png";
        QTest::newRow("suffix in other case") << "anna - Linux" << ":/smallimages/images/Portrait.png";
    }
    void platformIcons()
    {
        QFETCH(QString, name);
        QFETCH(QString, icon);
        QCOMPARE(CommunityThread::platformIcon(name), icon);
    }

    // Users come and go between polls; an unchanged reply reports nothing,
    // not even the header.
    void pollsReportChanges()
    {
        Run run;
        // Four entries but three users: anna comes twice with the same id and is counted and added
        // once. The platform ending picks the icon and is cut from the name, so "Zora - osx" is
        // reported as "Zora|||u1".
        run.relay.userList = { user(QStringLiteral("Zora - osx"), QStringLiteral("u1")),
                               user(QStringLiteral("anna"), QStringLiteral("u2")),
                               user(QStringLiteral("anna"), QStringLiteral("u2")),
                               user(QStringLiteral("bert - linux"), QStringLiteral("u3")) };
        run.thread.start();
        QTRY_VERIFY(run.log.contains(QStringLiteral("header|3 User momentan Online")));
        QCOMPARE(run.log, (QStringList{ QStringLiteral("add|Zora|||u1|:/smallimages/images/apple.png"),
                                        QStringLiteral("add|anna|||u2|:/smallimages/images/Portrait.png"),
                                        QStringLiteral("add|bert|||u3|:/smallimages/images/icon-linux.png"),
                                        QStringLiteral("header|3 User momentan Online") }));
        run.waitPolls(3);
        QCOMPARE(run.log.size(), 4);

        // The first shown user goes offline, a new one comes.
        run.log.clear();
        // New users are reported before the missing ones, and the header follows although the
        // number stays 3: one came and one went.
        run.relay.userList = { user(QStringLiteral("anna"), QStringLiteral("u2")),
                               user(QStringLiteral("bert - linux"), QStringLiteral("u3")),
                               user(QStringLiteral("carl - windows"), QStringLiteral("u4")) };
        QTRY_VERIFY(!run.log.isEmpty() && run.log.last().startsWith(QLatin1String("header|")));
        QCOMPARE(run.log, (QStringList{ QStringLiteral("add|carl|||u4|:/smallimages/images/windows.png"),
                                        QStringLiteral("remove|Zora"),
                                        QStringLiteral("header|3 User momentan Online") }));
    }

    // A relay that fails keeps the list; a reply without a list empties it;
    // the announcement travels with its id.
    void badRepliesAndAnnouncements()
    {
        Run run;
        run.relay.userList = { user(QStringLiteral("anna"), QStringLiteral("u2")) };
        run.relay.announcement = { { QStringLiteral("systemmessageid"), QStringLiteral("7") },
                                   { QStringLiteral("systemmessage"), QStringLiteral("Wartung heute") } };
        run.thread.start();
        QTRY_VERIFY(run.log.contains(QStringLiteral("header|1 User momentan Online")));
        QVERIFY(run.log.contains(QStringLiteral("alert|7|Wartung heute")));

        run.log.clear();
        // An answer that is no JSON counts as a failure of the relay: the header changes but anna
        // is not removed, which the next step depends on.
        run.relay.server().on("POST", QStringLiteral("/v2/community/v2_getuserlist.php"), 200, "kaputt");
        QTRY_VERIFY(!run.log.isEmpty());
        QCOMPARE(run.log, QStringList{ QStringLiteral("header|") + Community::unreachableHeader() });

        run.log.clear();
        run.relay.server().clearRoutes();
        // Valid JSON without a user list counts as nobody online, so anna is removed now and the
        // header says 0.
        run.relay.server().on("POST", QStringLiteral("/v2/community/v2_getuserlist.php"), 200, "{\"Ack\":\"Error\"}");
        QTRY_VERIFY(run.log.size() >= 2);
        QCOMPARE(run.log, (QStringList{ QStringLiteral("remove|anna"), QStringLiteral("header|0 User momentan Online") }));
    }

    // A relay that cannot be reached from the start: the header does not
    // stay at "Aktualisiere..." but says that the chat cannot be reached.
    void unreachableRelayIsTold()
    {
        Run run;
        run.relay.server().on("POST", QStringLiteral("/v2/community/v2_getuserlist.php"), 503, "");
        run.thread.start();
        QTRY_VERIFY(!run.log.isEmpty());
        QCOMPARE(run.log, QStringList{ QStringLiteral("header|") + Community::unreachableHeader() });
    }

    // The worker leaves its loop at shutdown, and a new name wakes it.
    void renameWakesAndShutdownEnds()
    {
        Run run;
        // If the sleeper is called once per second of waiting, 3600 calls of 5 ms take 18 s,
        // longer than the 5 s QTRY_COMPARE allows. So the second poll has to come from the new
        // name.
        run.worker->setPollSeconds(3600);
        setWaitSleeper([](int) { QThread::msleep(5); });
        run.thread.start();
        QTRY_COMPARE(run.polls(), 1);
        // Queued, so the slot runs in the worker's thread; it gets its turn there because the
        // worker serves events while it waits.
        QMetaObject::invokeMethod(run.worker, "updateUsername", Qt::QueuedConnection, Q_ARG(QString, QStringLiteral("neu")));
        QTRY_COMPARE(run.polls(), 2);
        QCOMPARE(run.worker->nickname(), QStringLiteral("neu"));
        QSignalSpy finished(run.worker, &CommunityThread::finished);
        setAppDown(true);
        QTRY_COMPARE(finished.count(), 1);
    }
};

QTEST_MAIN(TestCommunityThread)
#include "tst_communitythread.moc"
