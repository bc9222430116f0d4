/*
 * Drives the chat client from account check to socket frames against local fakes. The check goes
 * to FakeCommunityRelay, whose answer carries the token; with it the client opens a web socket to
 * FakeChatServer and authenticates, and frames sent from there come out as signals that record()
 * turns into log lines. The tests share process-wide state: the account properties on qApp, the
 * endpoint table and the going-down flag. A test therefore installs its relay, and sets the chat
 * address where it needs one, before the client checks an account. Trust in the test CA comes last
 * because it stays for the process.
 */
#include "AccountCheckWait.h"
#include "FakeChatServer.h"
#include "FakeCommunityRelay.h"
#include "TestTls.h"

#include "common/ReplyBody.h"
#include "common/ServiceEndpoints.h"
#include "common/WorkerWait.h"
#include "community/Community.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The chat client against the fake relay and the fake chat server.
class TestCommunity : public QObject
{
    Q_OBJECT

private:
    // Every signal of the client as one line, in the order emitted.
    static void record(Community &client, QStringList &log)
    {
        // Five of the six arguments are logged; the third is left out. Passing them to arg() in
        // one call fills the places in a single pass, so a "%2" inside a message would stay as it
        // is.
        QObject::connect(&client, &Community::newMessage,
                         [&log](QString from, QString message, QString, QString channel, QString id, QString user) {
                             log << QStringLiteral("new|%1|%2|%3|%4|%5").arg(from, message, channel, id, user);
                         });
        QObject::connect(&client, &Community::showChatPopUp, [&log](QString id, QString title, bool force) {
            log << QStringLiteral("popup|%1|%2|%3").arg(id, title, force ? QStringLiteral("1") : QStringLiteral("0"));
        });
        QObject::connect(&client, &Community::deleteMessage, [&log](QString id) { log << QStringLiteral("del|") + id; });
        QObject::connect(&client, &Community::editMessage,
                         [&log](QString id, QString text) { log << QStringLiteral("edit|%1|%2").arg(id, text); });
        QObject::connect(&client, &Community::userEdited, [&log](QString id) { log << QStringLiteral("user|") + id; });
        QObject::connect(&client, &Community::userOffline,
                         [&log](QString id) { log << QStringLiteral("offline|") + id; });
    }

    // Builds a post as the chat server would carry it. The sender id is uidX in each post, which
    // is why the expected "new" lines end in it, and an empty type marks an ordinary message.
    static QJsonObject post(const QString &id, const QString &channel, const QString &message,
                            const QString &type = QString())
    {
        return { { QStringLiteral("id"), id },          { QStringLiteral("channel_id"), channel },
                 { QStringLiteral("user_id"), QStringLiteral("uidX") }, { QStringLiteral("message"), message },
                 { QStringLiteral("type"), type },      { QStringLiteral("create_at"), 1 } };
    }

    static QString frame(const char *event, const QJsonObject &data)
    {
        const QJsonObject object{ { QStringLiteral("event"), QLatin1String(event) }, { QStringLiteral("data"), data } };
        return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
    }

    // Anna's account at the relay, her token known to the chat server, and
    // a client recording its signals.
    struct SignedIn
    {
        FakeCommunityRelay relay;
        FakeChatServer chat;
        std::unique_ptr<Community> client;
        QStringList log;

        // The order counts: the relay is in place, and the chat server knows Anna's token and has
        // its address registered, before the client exists. Recording starts before the first
        // check, so no signal of the sign-in is missed.
        SignedIn()
        {
            relay.install();
            chat.acceptToken(relay.addAccount(QStringLiteral("anna"), QStringLiteral("pw")).token);
            ServiceEndpoints::instance().setUrl(QStringLiteral("chatserver"), chat.url());
            client = std::make_unique<Community>();
            record(*client, log);
        }
        // Checks the account and waits until the socket is authenticated.
        bool signIn()
        {
            // A confirmed check means only that the relay has answered; the socket authenticates
            // afterwards, so a second wait of up to 5 s follows. Frames sent before that could
            // reach no authenticated client.
            return checkAccountAndWait(*client, QStringLiteral("anna"), QStringLiteral("pw"), QStringLiteral("windows"))
                && QTest::qWaitFor([this] { return chat.authenticatedCount() == 1; }, 5000);
        }
    };

private slots:
    // Qt Test calls this before each test function and each data row. It undoes what an earlier
    // one may have left behind: the going-down flag that keepAliveReconnects() sets, and the
    // account properties that a good check stores.
    void init()
    {
        setAppDown(false);
        qApp->setProperty("socketUserid", QVariant());
        qApp->setProperty("communityToken", QVariant());
    }

    // A check whose answer is no confirmation returns false and keeps what
    // an earlier check stored.
    void checkAccountFails_data()
    {
        QTest::addColumn<QByteArray>("reply");   // null: relay down
        QTest::addColumn<QString>("error");
        // An expected text that ends in ": " is only the beginning of the message, since a detail
        // of open wording follows; the other rows give the whole text.
        const QString generic = QStringLiteral("Account kann nicht geprüft werden, der Service scheint ein Problem zu haben");
        QTest::newRow("relay down") << QByteArray() << generic + QStringLiteral(": ");
        QTest::newRow("not json") << QByteArray("<html>Wartung</html>") << generic + QStringLiteral(": ");
        QTest::newRow("refused with message")
            << QByteArray(R"({"Ack":"Error","Message":"Name vergeben"})") << QStringLiteral("Name vergeben");
        QTest::newRow("refused without message") << QByteArray(R"({"Ack":"Failure"})") << generic;
        QTest::newRow("no ack") << QByteArray(R"({"Token":"t"})") << generic;
        // Ack is compared with its exact case: "success" is refused although a token comes with
        // it.
        QTest::newRow("ack in other case") << QByteArray(R"({"Ack":"success","Token":"t"})") << generic;
    }
    void checkAccountFails()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, error);
        FakeCommunityRelay relay;
        relay.install();
        if (reply.isNull())
            qApp->setProperty("kvapiurl", QStringLiteral("http://127.0.0.1:9/v2/"));
        else
            relay.checkAccountOverride = reply;
        // Values as from an earlier check are put in place first, so that the comparisons at the
        // end show that a failed check neither clears nor replaces them.
        qApp->setProperty("socketUserid", QStringLiteral("before"));
        qApp->setProperty("communityToken", QStringLiteral("tokenBefore"));
        Community client;
        QVERIFY(!checkAccountAndWait(client, QStringLiteral("anna"), QStringLiteral("pw"), QStringLiteral("windows")));
        if (error.endsWith(QLatin1String(": ")))
            QVERIFY2(client.errorText().startsWith(error) && client.errorText().size() > error.size(),
                     qPrintable(client.errorText()));
        else
            QCOMPARE(client.errorText(), error);
        QCOMPARE(qApp->property("socketUserid").toString(), QStringLiteral("before"));
        QCOMPARE(qApp->property("communityToken").toString(), QStringLiteral("tokenBefore"));
        QCOMPARE(client.socketState(), QAbstractSocket::UnconnectedState);
    }

    // The form carries the fields as typed, also characters that forms
    // encode specially.
    void checkAccountSendsFieldsAsTyped()
    {
        FakeCommunityRelay relay;
        relay.install();
        Community client;
        // No account is registered here, yet the fake relay has to confirm the check. The values
        // would break if sent raw: "+" would be read as a blank, "%2B" as "+", and "&" would end
        // the password after "p+?".
        QVERIFY(checkAccountAndWait(client, QStringLiteral("a+b c"), QStringLiteral("p%2B?&=x"), QStringLiteral("windows")));
        const auto fields = FakeCommunityRelay::formFields(relay.server().requests().last().body);
        QCOMPARE(fields.value(QStringLiteral("username")), QStringLiteral("a+b c"));
        QCOMPARE(fields.value(QStringLiteral("password")), QStringLiteral("p%2B?&=x"));
        QCOMPARE(fields.value(QStringLiteral("os")), QStringLiteral("windows"));
        QCOMPARE(relay.server().requests().last().body.left(9), QByteArray("username="));
    }

    void successAuthenticatesTheSocket()
    {
        FakeCommunityRelay relay;
        relay.install();
        const auto &account = relay.addAccount(QStringLiteral("anna"), QStringLiteral("pw"));
        FakeChatServer chat;
        chat.acceptToken(account.token);
        ServiceEndpoints::instance().setUrl(QStringLiteral("chatserver"), chat.url());
        Community client;
        QSignalSpy online(&client, &Community::weAreOnlineNow);
        QVERIFY(checkAccountAndWait(client, QStringLiteral("anna"), QStringLiteral("pw"), QStringLiteral("windows")));
        QVERIFY(client.errorText().isEmpty());
        QCOMPARE(qApp->property("socketUserid").toString(), account.userId);
        QCOMPARE(qApp->property("communityToken").toString(), account.token);
        QCOMPARE(client.mainChannelId(), relay.mainChannelId());
        QTRY_COMPARE(chat.authenticatedCount(), 1);
        // The first frame is compared as text, so the order of the keys and the sequence number 1
        // count as well as the token.
        QCOMPARE(chat.received.first(),
                 QString::fromUtf8(R"({"seq":1,"action":"authentication_challenge","data":{"token":"%1"}})")
                     .arg(account.token));
        QCOMPARE(online.count(), 1);

        // A second good check replaces the connection with a normal close.
        QVERIFY(checkAccountAndWait(client, QStringLiteral("anna"), QStringLiteral("pw"), QStringLiteral("windows")));
        // The second sign-in gives the second online signal. The old socket must close with the
        // normal code, and the count of authenticated connections comes back to 1, so it tells the
        // open ones and not the total.
        QTRY_COMPARE(online.count(), 2);
        QTRY_COMPARE(chat.closeCodes.size(), 1);
        QCOMPARE(chat.closeCodes.first(), quint16(QWebSocketProtocol::CloseCodeNormal));
        QTRY_COMPARE(chat.authenticatedCount(), 1);
    }

    void frames_data()
    {
        QTest::addColumn<QString>("frame");   // "posted:<sender>:<channel>:<message>[:type]" or raw JSON
        QTest::addColumn<QStringList>("expected");
        // Must equal the main channel id the fake relay gives out. Posts there come with an empty
        // channel in the signal and without a popup; for another channel, such as dm7, the id is
        // passed on and a popup titled Privatchat is forced.
        const QString main = QStringLiteral("mainchan1");
        QTest::newRow("main channel") << QStringLiteral("posted|anna|") + main + QStringLiteral("|Hallo")
                                      << QStringList{ QStringLiteral("new|anna|Hallo||p1|uidX") };
        QTest::newRow("private channel")
            << QStringLiteral("posted|anna|dm7|Hi")
            << QStringList{ QStringLiteral("new|anna|Hi|dm7|p1|uidX"), QStringLiteral("popup|dm7|Privatchat|1") };
        // Only the exact name "service" is shown as #Support; the next row shows that "Service"
        // stays.
        QTest::newRow("service sender") << QStringLiteral("posted|service|") + main + QStringLiteral("|x")
                                        << QStringList{ QStringLiteral("new|#Support|x||p1|uidX") };
        QTest::newRow("Service sender unchanged") << QStringLiteral("posted|Service|") + main + QStringLiteral("|x")
                                                  << QStringList{ QStringLiteral("new|Service|x||p1|uidX") };
        QTest::newRow("typed post") << QStringLiteral("posted|anna|") + main + QStringLiteral("|joined|system_join")
                                    << QStringList();
        QTest::newRow("refusal marker inside") << QStringLiteral("posted|anna|dm7|ok [DC-N] no") << QStringList();
        // The post is itself JSON text held in a string, so the client has to parse twice. Single
        // quotes are swapped for double ones to keep the literal free of escapes.
        QTest::newRow("deleted") << frame("post_deleted", { { QStringLiteral("post"), QStringLiteral("{'id':'p9'}").replace(QLatin1Char('\''), QLatin1Char('"')) } })
                                 << QStringList{ QStringLiteral("del|p9") };
        // A post that cannot be parsed still gives deleteMessage, with an empty id.
        QTest::newRow("deleted, post no json")
            << QString::fromUtf8(R"({"event":"post_deleted","data":{"post":"kaputt"}})") << QStringList{ QStringLiteral("del|") };
        QTest::newRow("edited")
            << frame("post_edited", { { QStringLiteral("post"), QStringLiteral("{'id':'p9','message':'neu'}").replace(QLatin1Char('\''), QLatin1Char('"')) } })
            << QStringList{ QStringLiteral("edit|p9|neu") };
        QTest::newRow("user updated") << QString::fromUtf8(R"({"event":"user_updated","data":{"user":{"id":"u5"}}})")
                                      << QStringList{ QStringLiteral("user|u5") };
        QTest::newRow("offline")
            << QString::fromUtf8(R"({"event":"status_change","data":{"status":"offline","user_id":"u5"}})")
            << QStringList{ QStringLiteral("offline|u5") };
        QTest::newRow("away") << QString::fromUtf8(R"({"event":"status_change","data":{"status":"away","user_id":"u5"}})")
                              << QStringList();
        QTest::newRow("posted without post") << QString::fromUtf8(R"({"event":"posted","data":{}})") << QStringList();
        QTest::newRow("no object") << QStringLiteral("[1,2]") << QStringList();
        QTest::newRow("no json") << QStringLiteral("hello") << QStringList();
    }
    void frames()
    {
        QFETCH(QString, frame);
        QFETCH(QStringList, expected);
        SignedIn session;
        FakeChatServer &chat = session.chat;
        QStringList &log = session.log;
        QVERIFY(session.signIn());
        if (frame.startsWith(QLatin1String("posted|"))) {
            // The row is cut at each "|", so no field may hold one. value(4) gives an empty string
            // where the row names no type, while at() needs the first four parts to be there.
            const QStringList parts = frame.split(QLatin1Char('|'));
            chat.sendPosted(parts.at(1), post(QStringLiteral("p1"), parts.at(2), parts.at(3), parts.value(4)));
        } else {
            chat.sendRaw(frame);
        }
        // A marker frame after it shows that everything before was handled.
        chat.sendStatusChange(QStringLiteral("end"), QStringLiteral("offline"));
        // The marker gives its own log line, so a row that expects nothing ends with exactly one
        // line. A frame that wrongly gave a signal would make it two, and the comparison of sizes
        // would time out.
        expected << QStringLiteral("offline|end");
        QTRY_COMPARE(log.size(), expected.size());
        QCOMPARE(log, expected);
    }

    // A post past the reply limit is never taken in: the client closes the
    // connection for too much data and shows nothing.
    void oversizedFrameClosesTheConnection()
    {
        SignedIn session;
        FakeChatServer &chat = session.chat;
        QStringList &log = session.log;
        QVERIFY(session.signIn());
        // The message alone is as long as the limit; the JSON around it takes the frame past it.
        chat.sendPosted(QStringLiteral("anna"), post(QStringLiteral("p1"), QStringLiteral("mainchan1"),
                                                     QString(int(kMaxReplyBytes), QLatin1Char('x'))));
        QTRY_COMPARE_WITH_TIMEOUT(chat.closeCodes.size(), 1, 20000);
        QCOMPARE(chat.closeCodes.first(), quint16(QWebSocketProtocol::CloseCodeTooMuchData));
        QCOMPARE(log, QStringList());
    }

    // A dropped connection is taken up again by the keep-alive chain; once
    // the application goes down the chain ends at its next ping.
    void keepAliveReconnects()
    {
        FakeCommunityRelay relay;
        relay.install();
        const auto &account = relay.addAccount(QStringLiteral("anna"), QStringLiteral("pw"));
        FakeChatServer chat;
        chat.acceptToken(account.token);
        ServiceEndpoints::instance().setUrl(QStringLiteral("chatserver"), chat.url());
        Community client;
        client.setKeepAliveIntervals(50, 100);
        QSignalSpy online(&client, &Community::weAreOnlineNow);
        QVERIFY(checkAccountAndWait(client, QStringLiteral("anna"), QStringLiteral("pw"), QStringLiteral("windows")));
        QTRY_COMPARE(online.count(), 1);
        // Counted before the drop, so that the rise afterwards shows that the chain reconnects by
        // checking the account anew and not just by opening the socket.
        const int checks = relay.server().requestCount(QStringLiteral("/v2/community/v2_checkaccount.php"));
        chat.dropConnections();
        QTRY_COMPARE_WITH_TIMEOUT(online.count(), 2, 3000);
        QVERIFY(relay.server().requestCount(QStringLiteral("/v2/community/v2_checkaccount.php")) > checks);

        setAppDown(true);
        QTest::qWait(150);   // the chain pings once more and ends
        chat.dropConnections();
        QTest::qWait(400);
        QCOMPARE(online.count(), 2);
        QCOMPARE(client.socketState(), QAbstractSocket::UnconnectedState);
    }

    // Without a stored account the chain never checks and never connects.
    void keepAliveWaitsForAnAccount()
    {
        FakeCommunityRelay relay;
        relay.install();
        Community client;
        client.setKeepAliveIntervals(20, 20);
        // Ten times the interval of 20, so a chain that ignored the missing account would have
        // sent a request by now.
        QTest::qWait(200);
        QCOMPARE(relay.server().requests().size(), 0);
    }

    // Runs before the test CA is trusted in this process: a chat server
    // whose certificate cannot be verified is not connected.
    void wssRefusesUnverifiedCertificate()
    {
        FakeCommunityRelay relay;
        relay.install();
        const auto &account = relay.addAccount(QStringLiteral("anna"), QStringLiteral("pw"));
        // The argument true makes the server speak TLS, with a certificate that this process does
        // not trust yet.
        FakeChatServer chat(true);
        chat.acceptToken(account.token);
        ServiceEndpoints::instance().setUrl(QStringLiteral("chatserver"), chat.url());
        Community client;
        QSignalSpy online(&client, &Community::weAreOnlineNow);
        QVERIFY(checkAccountAndWait(client, QStringLiteral("anna"), QStringLiteral("pw"), QStringLiteral("windows")));
        // The account check succeeds because the relay is a separate connection; only the chat
        // socket is refused. Something that must not happen cannot be waited for, so the test
        // gives it a fixed second.
        QTest::qWait(1000);
        QCOMPARE(online.count(), 0);
        QCOMPARE(chat.authenticatedCount(), 0);
    }

    void wssConnectsWithVerifiedCertificate()
    {
        // Qt Test runs the slots in the order of declaration. This one must stay behind
        // wssRefusesUnverifiedCertificate(), which would connect once the CA is trusted.
        TestTls::trustTestCa();
        FakeCommunityRelay relay;
        relay.install();
        const auto &account = relay.addAccount(QStringLiteral("anna"), QStringLiteral("pw"));
        FakeChatServer chat(true);
        chat.acceptToken(account.token);
        ServiceEndpoints::instance().setUrl(QStringLiteral("chatserver"), chat.url());
        QVERIFY(chat.url().startsWith(QLatin1String("wss://")));
        Community client;
        QSignalSpy online(&client, &Community::weAreOnlineNow);
        QVERIFY(checkAccountAndWait(client, QStringLiteral("anna"), QStringLiteral("pw"), QStringLiteral("windows")));
        QTRY_COMPARE(chat.authenticatedCount(), 1);
        QCOMPARE(online.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TestCommunity)
#include "tst_community.moc"
