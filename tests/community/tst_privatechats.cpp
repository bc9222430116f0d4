#include "AccountCheckWait.h"
#include "DbTestEngine.h"
#include "FakeCommunityRelay.h"
#include "MessageBoxRecorder.h"

#include "community/Community.h"
#include "community/CommunityWidget.h"
#include "community/PrivateChats.h"

#include <QApplication>
#include <QDockWidget>
#include <QMainWindow>
#include <QtTest>

// Private chats of a window against the fake download server's scripts.
class TestPrivateChats : public QObject
{
    Q_OBJECT

private:
    struct Env
    {
        DbTestEngine engine{ QStringLiteral("sqlite") };
        std::unique_ptr<Dbfunc> db = engine.openMain();
        FakeCommunityRelay relay;
        Community client;
        QMainWindow window;
        PrivateChats *chats = nullptr;
        Env()
        {
            relay.install();
            ServiceEndpoints::instance().setUrl(QStringLiteral("chatserver"), QStringLiteral("ws://127.0.0.1:9/ws"));
            relay.addAccount(QStringLiteral("me"), QStringLiteral("pw"));
            checkAccountAndWait(client, QStringLiteral("me"), QStringLiteral("pw"), QStringLiteral("windows"));
            window.setGeometry(100, 100, 900, 600);
            chats = new PrivateChats(db.get(), &window, &client);
        }
        QList<QDockWidget *> windows() const { return window.findChildren<QDockWidget *>(); }
    };

private slots:
    void init() { qApp->setProperty("windowIsOpen", 0); }

    void startNeedsAcceptance()
    {
        Env env;
        MessageBoxRecorder boxes;
        env.chats->startChatWith(QStringLiteral("uid9"));
        QCOMPARE(boxes.count(), 1);
        QVERIFY(boxes.last().text.startsWith(QLatin1String("Um private Nachrichten zu senden")));
        QCOMPARE(env.relay.channelRequests.size(), 0);
    }

    // The channel request names both users; the window opens beside the
    // main window's right edge; a second start reuses it.
    void startOpensOneWindow()
    {
        Env env;
        env.db->setOption(QStringLiteral("private_accepted"), QStringLiteral("2"));
        env.chats->startChatWith(QStringLiteral("uid9"));
        QCOMPARE(env.relay.channelRequests.size(), 1);
        QCOMPARE(env.relay.channelRequests.first().value(QStringLiteral("id1")), QStringLiteral("uid1"));
        QCOMPARE(env.relay.channelRequests.first().value(QStringLiteral("id2")), QStringLiteral("uid9"));
        QCOMPARE(env.windows().size(), 1);
        QDockWidget *chat = env.windows().first();
        QCOMPARE(chat->windowTitle(), QStringLiteral("Privater Chat"));
        QVERIFY(chat->isFloating());
        QCOMPARE(chat->allowedAreas(), Qt::NoDockWidgetArea);
        const QRect main = env.window.geometry();
        QCOMPARE(chat->geometry().right(), main.right() - 10);
        QCOMPARE(chat->geometry().top(), main.top() + 30);
        QCOMPARE(chat->geometry().height(), 350);
        QCOMPARE(env.chats->views().first()->channelId(), QStringLiteral("dmuid1uid9"));

        chat->close();
        env.chats->startChatWith(QStringLiteral("uid9"));
        QCOMPARE(env.windows().size(), 1);
        QVERIFY(chat->isVisible());
    }

    void refusedChannelWarns_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("refused") << QByteArray(R"({"Ack":"Error"})");
        QTest::newRow("success without channel") << QByteArray(R"({"Ack":"Success"})");
        QTest::newRow("empty") << QByteArray();
    }
    void refusedChannelWarns()
    {
        QFETCH(QByteArray, reply);
        Env env;
        env.db->setOption(QStringLiteral("private_accepted"), QStringLiteral("1"));
        env.relay.server().on("POST", QStringLiteral("/maker/kalvento_v2/v2_getdirectmessagechannel.php"), 200, reply);
        MessageBoxRecorder boxes;
        env.chats->startChatWith(QStringLiteral("uid9"));
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().text, QStringLiteral("An diesen Benutzer können keine Nachrichten gesendet werden"));
        QCOMPARE(env.windows().size(), 0);
    }

    void incomingPosts_data()
    {
        QTest::addColumn<QString>("accepted");
        QTest::addColumn<int>("windows");
        QTest::addColumn<int>("refusals");
        QTest::newRow("accepted") << "1" << 1 << 0;
        QTest::newRow("not accepted") << "0" << 0 << 2;
        QTest::newRow("other value") << "2" << 0 << 2;
    }
    // Two posts in the same channel: one window, or one refusal per post.
    void incomingPosts()
    {
        QFETCH(QString, accepted);
        QFETCH(int, windows);
        QFETCH(int, refusals);
        Env env;
        env.db->setOption(QStringLiteral("private_accepted"), accepted);
        env.chats->showChatPopUp(QStringLiteral("dm5"), QStringLiteral("Privatchat"), true);
        env.chats->showChatPopUp(QStringLiteral("dm5"), QStringLiteral("Privatchat"), true);
        QCOMPARE(env.windows().size(), windows);
        QCOMPARE(env.relay.refusalSends.size(), refusals);
        for (const auto &post : env.relay.refusalSends) {
            QCOMPARE(post.cid, QStringLiteral("dm5"));
            QCOMPARE(post.message, QStringLiteral("[DC-N] Dieser Nutzer akzeptiert keine Direktnachrichten"));
        }
    }

    void modalWindowDefersOpening()
    {
        Env env;
        env.db->setOption(QStringLiteral("private_accepted"), QStringLiteral("1"));
        qApp->setProperty("windowIsOpen", 1);
        env.chats->showChatPopUp(QStringLiteral("dm5"), QStringLiteral("Privatchat"), true);
        QCOMPARE(env.windows().size(), 0);
        qApp->setProperty("windowIsOpen", 0);
        env.chats->showChatPopUp(QStringLiteral("dm5"), QStringLiteral("Privatchat"), true);
        QCOMPARE(env.windows().size(), 1);
    }
};

QTEST_MAIN(TestPrivateChats)
#include "tst_privatechats.moc"
