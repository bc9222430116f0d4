/*
 * Checks how PrivateChats turns a user's start or an incoming post into a floating chat window, a
 * message box or a refusal sent to the channel. The option private_accepted decides which way it
 * goes, and the windows are counted as dock widgets of a real main window. Requests run off the
 * window's thread, so tests call answered() before they look at what the relay received or what
 * was opened. Two tests swap the fake server for a peer that accepts and stays silent, to see that
 * the window keeps working. The swap has to follow the Env, whose install() comes first.
 */
#include "AccountCheckWait.h"
#include "DbTestEngine.h"
#include "FakeCommunityRelay.h"
#include "MessageBoxRecorder.h"
#include "SilentPeer.h"

#include "community/Community.h"
#include "community/CommunityWidget.h"
#include "community/PrivateChats.h"
#include "common/PeerCall.h"

#include <QApplication>
#include <QDockWidget>
#include <QMainWindow>
#include <QtTest>

// Private chats of a window against the fake download server's scripts.
class TestPrivateChats : public QObject
{
    Q_OBJECT

private:
    // Destroyed from bottom to top: the main window goes while the client, the relay and the
    // database still exist.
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
            // A fixed place and size, since startOpensOneWindow() derives the chat window's
            // position from it.
            window.setGeometry(100, 100, 900, 600);
            chats = new PrivateChats(db.get(), &window, &client);
        }
        // Finds hidden dock widgets too, so a closed chat window still counts.
        QList<QDockWidget *> windows() const { return window.findChildren<QDockWidget *>(); }
    };
    // The requests run off the window's thread: true once every one has
    // been answered.
    static bool answered() { return QTest::qWaitFor([] { return PeerCall::running() == 0; }, 10000); }

private slots:
    // A value other than 0 keeps chat windows from opening, see modalWindowDefersOpening().
    void init() { qApp->setProperty("windowIsOpen", 0); }

    void startNeedsAcceptance()
    {
        Env env;
        MessageBoxRecorder boxes;
        // private_accepted is not set in this Env, so the start ends in the message box before a
        // channel is requested.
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
        // The value 2 is enough to start a chat oneself, but incomingPosts() shows that it does
        // not accept posts from others.
        env.db->setOption(QStringLiteral("private_accepted"), QStringLiteral("2"));
        env.chats->startChatWith(QStringLiteral("uid9"));
        QVERIFY(answered());
        QCOMPARE(env.relay.channelRequests.size(), 1);
        // id1 is the own user, id2 the partner.
        QCOMPARE(env.relay.channelRequests.first().value(QStringLiteral("id1")), QStringLiteral("uid1"));
        QCOMPARE(env.relay.channelRequests.first().value(QStringLiteral("id2")), QStringLiteral("uid9"));
        QCOMPARE(env.windows().size(), 1);
        QDockWidget *chat = env.windows().first();
        QCOMPARE(chat->windowTitle(), QStringLiteral("Privater Chat"));
        QVERIFY(chat->isFloating());
        QCOMPARE(chat->allowedAreas(), Qt::NoDockWidgetArea);
        const QRect main = env.window.geometry();
        // QRect::right() is left + width - 1, here 100 + 900 - 1 = 999, so the chat window has to
        // end at 989. Its top lies at 100 + 30 = 130.
        QCOMPARE(chat->geometry().right(), main.right() - 10);
        QCOMPARE(chat->geometry().top(), main.top() + 30);
        QCOMPARE(chat->geometry().height(), 350);
        QCOMPARE(env.chats->views().first()->channelId(), QStringLiteral("dmuid1uid9"));

        // Closing hides the window without removing it from the main window. The second start has
        // to show this one again, so the count stays at 1.
        chat->close();
        env.chats->startChatWith(QStringLiteral("uid9"));
        QVERIFY(answered());
        QCOMPARE(env.windows().size(), 1);
        QVERIFY(chat->isVisible());
    }

    // A "Success" without a channel is as useless as a refusal, and an empty body cannot be read
    // at all; the user gets the same text for the three.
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
        // Set after the Env, so that it replaces the answer the fake relay gives by itself.
        env.relay.server().on("POST", QStringLiteral("/maker/kalvento_v2/v2_getdirectmessagechannel.php"), 200, reply);
        MessageBoxRecorder boxes;
        env.chats->startChatWith(QStringLiteral("uid9"));
        QVERIFY(answered());
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().text, QStringLiteral("An diesen Benutzer können keine Nachrichten gesendet werden"));
        QCOMPARE(env.windows().size(), 0);
    }

    // Only the value 1 lets posts of others open a window. The two posts of the test share one
    // window when accepted, but cause two refusals when not.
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
        // The refusals are sent in the background and have to be through before they are counted.
        QVERIFY(answered());
        QCOMPARE(env.windows().size(), windows);
        QCOMPARE(env.relay.refusalSends.size(), refusals);
        // Runs zero times in the accepted row, where the count above is already 0.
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
        // While the property is set the post opens nothing. Clearing it does not open the window
        // by itself either; here the next post does.
        env.chats->showChatPopUp(QStringLiteral("dm5"), QStringLiteral("Privatchat"), true);
        QCOMPARE(env.windows().size(), 0);
        qApp->setProperty("windowIsOpen", 0);
        env.chats->showChatPopUp(QStringLiteral("dm5"), QStringLiteral("Privatchat"), true);
        QCOMPARE(env.windows().size(), 1);
    }

    // The maker's server takes the channel request and never answers: the
    // window keeps serving its events, "Abbrechen" ends the wait at once
    // and opens nothing.
    void silentChannelCancelled()
    {
        Env env;
        env.db->setOption(QStringLiteral("private_accepted"), QStringLiteral("1"));
        SilentPeer silent;
        QVERIFY(silent.isListening());
        // Has to come after the Env, so that the channel request goes to the silent peer and not
        // to the fake relay.
        ServiceEndpoints::instance().setUrl(QStringLiteral("makerweb"), silent.url(QStringLiteral("/maker/")));
        env.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&env.window));
        MessageBoxRecorder boxes;
        // The start runs inside cancelWhenAsked(), which also reports what happened during the
        // wait.
        const SilentPeer::Seen seen
            = silent.cancelWhenAsked(&env.window, [&] { env.chats->startChatWith(QStringLiteral("uid9")); });
        KV_VERIFY_CANCELLED_AT_ONCE(seen);
        // Waits for the worker threads themselves to end, not just for the request to be given up.
        QTRY_COMPARE(PeerCall::liveThreads(), 0);
        // Cancelling is the user's own choice, so no warning about an unreachable partner may
        // follow.
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(env.windows().size(), 0);
    }

    // A private post while private chats are refused, and the maker's
    // server never answers the refusal: it goes out in the background, with
    // no busy dialog, and the window keeps serving its events.
    void silentRefusalInBackground()
    {
        {
            // The inner block ends the Env with the request still unanswered. Nothing is set for
            // private_accepted, so the post is refused.
            Env env;
            SilentPeer silent;
            QVERIFY(silent.isListening());
            ServiceEndpoints::instance().setUrl(QStringLiteral("makerweb"), silent.url(QStringLiteral("/maker/")));
            QElapsedTimer clock;
            clock.start();
            env.chats->showChatPopUp(QStringLiteral("dm5"), QStringLiteral("Privatchat"), true);
            QVERIFY2(clock.elapsed() < BusyWait::kAnswersWithinMs, qPrintable(QString::number(clock.elapsed())));
            // Proves that the refusal really went out; without a connection the checks below would
            // say nothing.
            QTRY_COMPARE(silent.connections(), 1);
            // Keeps the event loop running for 300 ms and measures its longest pause, which would
            // show a wait on the window's thread.
            const qint64 gap = BusyWait::longestGapWithin(300);
            QVERIFY2(gap < BusyWait::kAnswersWithinMs, qPrintable(QString::number(gap)));
            QVERIFY(!BusyWait::dialogOver(&env.window));
            QCOMPARE(env.windows().size(), 0);
        }
        // The window gone, the request ends with it.
        QTRY_COMPARE(PeerCall::liveThreads(), 0);
    }

    // A refusal the maker's server does not take is logged, and told to
    // nobody.
    void refusalNotTakenIsLogged()
    {
        Env env;
        env.relay.server().on("POST", QStringLiteral("/maker/kalvento_v2/v2_send.php"), 200,
                              QByteArray(R"({"Ack":"Error"})"));
        MessageBoxRecorder boxes;
        // Has to be announced before the call. Qt Test fails the test if the warning does not
        // appear, so this line is the actual check of the logging.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refusal of a private chat.*dm5")));
        env.chats->showChatPopUp(QStringLiteral("dm5"), QStringLiteral("Privatchat"), true);
        QVERIFY(answered());
        // The user did not ask for the refusal to be sent, so its failure must not open a message
        // box.
        QCOMPARE(boxes.count(), 0);
    }
};

QTEST_MAIN(TestPrivateChats)
#include "tst_privatechats.moc"
