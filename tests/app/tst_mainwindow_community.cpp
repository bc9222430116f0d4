#include "MainWindow.h"
#include "ProgramHome.h"

#include "ClosedPort.h"
#include "FakeCommunityRelay.h"
#include "FakeHttpServer.h"
#include "common/PeerCall.h"
#include "common/ServiceEndpoints.h"
#include "db/Dbfunc.h"
#include "settings/Setup.h"
#include "tools/UpdateCheck.h"
#include "widgets/MessageBoxes.h"

#include <QApplication>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QMenu>
#include <QTimer>
#include <QTreeView>
#include <QWindow>
#include <QRegularExpression>
#include <QSettings>
#include <QTcpServer>
#include <QStandardItemModel>
#include <QtTest>

#include <cstdio>

// The community parts of the main window: the start-up makes a new
// community account against the fake relay and stores it, the list shows
// the users the worker reports, a silent relay holds nothing up, and the
// list's menu and the dock's action work.
class TestMainWindowCommunity : public QObject
{
    Q_OBJECT

private:
    ProgramHome m_home;

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.use());
        const QString dataDir = m_home.dataDir();
        m_home.accepted();
        setMessageBoxHandler([](const MessageBoxRequest &) { return true; });
    }
    void cleanupTestCase() { setMessageBoxHandler({}); }

    void startUpMakesAnAccountAndFillsTheList()
    {
        FakeCommunityRelay relay;
        ServiceEndpoints::instance().setUrl(QStringLiteral("kvapiurl"), relay.relayBase());
        ServiceEndpoints::instance().setUrl(QStringLiteral("makerweb"), relay.downloadBase());
        ServiceEndpoints::instance().setUrl(QStringLiteral("chatserver"), QStringLiteral("ws://127.0.0.1:9/ws"));
        relay.userList = { QJsonObject{ { "n", "Zora - osx" }, { "id", "u7" } },
                           QJsonObject{ { "n", "anna - windows" }, { "id", "u8" } } };
        MainWindow w;
        QVERIFY(!w.startupFailed());
        QTRY_VERIFY(w.communityWorker());
        const QString name = w.db->getOption(QStringLiteral("CommunityName"), QString());
        QVERIFY2(QRegularExpression(QStringLiteral("^zDemo\\d{13}$")).match(name).hasMatch(), qPrintable(name));
        const auto *account = relay.accountByName(name);
        QVERIFY(account);
        QRegularExpression hex(QStringLiteral("^[0-9a-f]{32}$"));
        QVERIFY(hex.match(account->password).hasMatch());
        // Stored enciphered, not as typed.
        QVERIFY(w.db->getOption(QStringLiteral("CommunityPassword"), QString()) != account->password);

        QTRY_COMPARE(w.communityListModel->rowCount(), 2);
        // Sorted as Qt compares texts: capitals first.
        QCOMPARE(w.communityListModel->item(0)->text(), QStringLiteral("Zora"));
        QCOMPARE(w.communityListModel->item(1)->text(), QStringLiteral("anna"));
        QCOMPARE(w.communityListModel->item(1)->data(Qt::UserRole + 100).toString(), QStringLiteral("u8"));
        QCOMPARE(w.communityListModel->headerData(0, Qt::Horizontal).toString(), QStringLiteral("2 User momentan Online"));

        w.addCommunityItem(QStringLiteral("ohneId"), QString());
        QCOMPARE(w.communityListModel->item(2)->data(Qt::UserRole + 100).toString(), QStringLiteral("ohneId"));
        w.removeCommunityItem(QStringLiteral("anna"));
        w.removeCommunityItem(QStringLiteral("niemand"));
        QCOMPARE(w.communityListModel->rowCount(), 2);
        QCOMPARE(w.communityListModel->item(1)->text(), QStringLiteral("ohneId"));
        QVERIFY(w.close());
    }

    // A relay that never answers the account check: the window comes up at
    // once and serves events while the check waits, which gives up after
    // its time-out.
    void silentRelayLeavesTheWindowUsable()
    {
        FakeHttpServer silent;
        FakeHttpServer::Reply never;
        never.neverFinish = true;
        silent.on("POST", QStringLiteral("/v2/community/v2_checkaccount.php"), never);
        ServiceEndpoints::instance().setUrl(QStringLiteral("kvapiurl"), silent.url(QStringLiteral("/v2/")));
        ServiceEndpoints::instance().setUrl(QStringLiteral("chatserver"), QStringLiteral("ws://127.0.0.1:9/ws"));
        ServiceEndpoints::instance().setTimeoutMs(QStringLiteral("community"), 2000);

        // The first start without accounts offers the settings dialog.
        QTimer closeSetup;
        connect(&closeSetup, &QTimer::timeout, this, [] {
            if (auto *setup = qobject_cast<Setup *>(QApplication::activeModalWidget()))
                setup->reject();
        });
        closeSetup.start(20);
        QElapsedTimer clock;
        clock.start();
        MainWindow w;
        QVERIFY(!w.startupFailed());
        const qint64 built = clock.elapsed();

        // While the check waits: timers fire, the window is exposed and an
        // action works.
        int ticks = 0;
        qint64 firstTick = -1;
        qint64 shown = -1;
        QTimer tick;
        connect(&tick, &QTimer::timeout, this, [&] {
            if (firstTick < 0)
                firstTick = clock.elapsed();
            if (shown < 0 && w.windowHandle() && w.windowHandle()->isExposed())
                shown = clock.elapsed();
            ++ticks;
        });
        tick.start(20);
        QAction *chat = w.findChild<QAction *>(QStringLiteral("actionCommunitychat_anzeigen"));
        bool toggled = false;
        QTimer::singleShot(300, this, [&] {
            const bool before = chat->isChecked();
            chat->trigger();
            toggled = chat->isChecked() != before;
            chat->trigger();
        });
        w.show();
        QTRY_VERIFY_WITH_TIMEOUT(w.communityWorker(), 10000);
        const qint64 checked = clock.elapsed();
        QTRY_VERIFY(silent.requestCount(QStringLiteral("/v2/community/v2_checkaccount.php")) >= 1);
        // The window's log handler takes qInfo: the figures go to stderr.
        std::fprintf(stderr,
                     "window built after %lld ms, exposed after %lld ms, first event served after %lld ms, "
                     "account check gave up after %lld ms, %d timer events meanwhile\n",
                     qint64(built), qint64(shown), qint64(firstTick), qint64(checked), ticks);
        QVERIFY(toggled);
        QVERIFY(shown >= 0 && shown - built < 1000);
        QVERIFY(firstTick >= 0 && firstTick - built < 1000);
        QVERIFY(ticks > 20);
        // The time-out bounds the wait.
        QVERIFY(checked < 8000);
        ServiceEndpoints::instance().reload();
        QVERIFY(w.close());
    }

    // Every peer silent (a listener that takes the connection and never
    // answers) or every peer refusing: with an account, so that the start
    // runs to its end ("Los geht's...", the workers, the update check). The
    // window is up as fast either way, the line under the folder tree says
    // "nicht erreichbar" once the chat's time-out passed, and the quit does
    // not wait for the requests still out.
    void silentPeersHoldUpNothing_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::newRow("refused") << false;
        QTest::newRow("silent") << true;
    }
    void silentPeersHoldUpNothing()
    {
        QFETCH(bool, silent);
        constexpr int chatTimeoutMs = 3000;
        // Connections the kernel takes into the backlog: accepted, never
        // answered.
        QTcpServer listener;
        QVERIFY(listener.listen(QHostAddress::LocalHost, 0));
        const quint16 port = silent ? listener.serverPort() : closedPort();
        const QString peer = QStringLiteral("127.0.0.1:%1").arg(port);
        QSettings loopback(qEnvironmentVariable("KALVENTO_ENDPOINTS"), QSettings::IniFormat);
        loopback.beginGroup(QStringLiteral("endpoints"));
        const QStringList names = loopback.childKeys();
        QVERIFY(names.contains(QStringLiteral("kvapiurl")));
        for (const QString &name : names)
            ServiceEndpoints::instance().setUrl(
                name, loopback.value(name).toString().replace(QStringLiteral("127.0.0.1:9"), peer));
        ServiceEndpoints::instance().setUrl(QStringLiteral("makerweb"), QStringLiteral("http://%1/maker/").arg(peer));
        ServiceEndpoints::instance().setTimeoutMs(QStringLiteral("community"), chatTimeoutMs);
        UpdateCheck::Intervals &intervals = UpdateCheck::defaultIntervals();
        const UpdateCheck::Intervals kept = intervals;
        intervals.firstMs = 100;   // the update feed is asked while the window is up
        Dbfunc::removeAllConnections();
        {
            Dbfunc db(m_home.dataDir(), nullptr);
            QVERIFY(db.execSql(QStringLiteral("INSERT INTO accounts DEFAULT VALUES")));
        }
        Dbfunc::removeAllConnections();

        QElapsedTimer clock;
        clock.start();
        {
            MainWindow w;
            QVERIFY(!w.startupFailed());
            const qint64 built = clock.elapsed();
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            const qint64 shown = clock.elapsed();
            std::fprintf(stderr, "%s peers: window built after %lld ms, exposed after %lld ms\n",
                         silent ? "silent" : "refusing", qint64(built), qint64(shown));
            // Far below the chat's time-out: nothing waited for a peer.
            QVERIFY2(shown < chatTimeoutMs - 1000, qPrintable(QString::number(shown)));

            const auto header = [&w] {
                return w.communityListModel->headerData(0, Qt::Horizontal).toString();
            };
            QTRY_VERIFY_WITH_TIMEOUT(header().contains(QLatin1String("nicht erreichbar")), chatTimeoutMs + 1500);
            const qint64 told = clock.elapsed();
            std::fprintf(stderr, "the chat line said \"%s\" after %lld ms\n", qPrintable(header()), qint64(told));
            if (silent)
                QVERIFY(told >= chatTimeoutMs - 200);   // not before the time-out passed

            // The update check and the user list are still out to the silent
            // peer: the quit aborts them.
            QElapsedTimer closing;
            closing.start();
            QVERIFY(w.close());
            QVERIFY2(closing.elapsed() < 2500, qPrintable(QString::number(closing.elapsed())));
            QCOMPARE(PeerCall::running(), 0);
            // Not only dropped: their threads have ended.
            QCOMPARE(PeerCall::liveThreads(), 0);
        }
        intervals = kept;
        ServiceEndpoints::instance().reload();
        Dbfunc::removeAllConnections();
        {
            Dbfunc db(m_home.dataDir(), nullptr);
            QVERIFY(db.execSql(QStringLiteral("DELETE FROM accounts")));
        }
        Dbfunc::removeAllConnections();
    }

    // The list's context menu offers the private chat, enabled only on a
    // row; the "Chat" action shows and hides the dock and stores the choice.
    void contextMenuAndDockAction()
    {
        QTimer closeSetup;
        connect(&closeSetup, &QTimer::timeout, this, [] {
            if (auto *setup = qobject_cast<Setup *>(QApplication::activeModalWidget()))
                setup->reject();
        });
        closeSetup.start(20);
        MainWindow w;
        QVERIFY(!w.startupFailed());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_VERIFY(w.communityWorker());
        w.addCommunityItem(QStringLiteral("anna|||u8"), QString());
        auto *view = w.findChild<QTreeView *>(QStringLiteral("CommunityView"));
        QAction *privateChat = w.findChild<QAction *>(QStringLiteral("actionPrivate_Nachricht_senden"));
        const QRect row = view->visualRect(w.communityListModel->index(0, 0));
        QVERIFY(row.isValid());
        QMetaObject::invokeMethod(&w, "on_CommunityView_customContextMenuRequested", Q_ARG(QPoint, row.center()));
        QMenu *menu = nullptr;
        for (QMenu *m : w.findChildren<QMenu *>()) {
            if (m->actions().contains(privateChat) && m->isVisible())
                menu = m;
        }
        QVERIFY(menu);
        QVERIFY(privateChat->isEnabled());
        menu->hide();
        QMetaObject::invokeMethod(&w, "on_CommunityView_customContextMenuRequested",
                                  Q_ARG(QPoint, QPoint(2, view->viewport()->height() - 2)));
        QVERIFY(!privateChat->isEnabled());
        menu->hide();

        QAction *chat = w.findChild<QAction *>(QStringLiteral("actionCommunitychat_anzeigen"));
        auto *dock = w.findChild<QDockWidget *>(QStringLiteral("communityDock"));
        const bool before = !dock->isHidden();
        chat->trigger();
        QCOMPARE(dock->isHidden(), before);
        QCOMPARE(chat->isChecked(), !before);
        QCOMPARE(w.db->getOption(QStringLiteral("ComIsVisibleY"), QString()), before ? QStringLiteral("0") : QStringLiteral("1"));
        chat->trigger();
        QCOMPARE(dock->isHidden(), !before);
        QCOMPARE(w.db->getOption(QStringLiteral("ComIsVisibleY"), QString()), before ? QStringLiteral("1") : QStringLiteral("0"));
        // The dock's own visibility only moves the check mark.
        const QString stored = w.db->getOption(QStringLiteral("ComIsVisibleY"), QString());
        dock->setVisible(!dock->isVisible());
        QCOMPARE(chat->isChecked(), dock->isVisible());
        QCOMPARE(w.db->getOption(QStringLiteral("ComIsVisibleY"), QString()), stored);
        QVERIFY(w.close());
    }
};

QTEST_MAIN(TestMainWindowCommunity)
#include "tst_mainwindow_community.moc"
