/*
 * Runs the willhaben adapter against the fake server of WillhabenFixture and checks the exact
 * requests it sends for conversations, together with the results and error texts it hands back.
 * Each test builds its own fixture first and the adapter after it, calls one or more adapter
 * methods and then inspects the recorded requests or the posted bodies. Reading calls take the
 * user's uuid from an earlier session check, whereas sending and deleting run that check
 * themselves. The clock and the service endpoints are shared by all tests and are put back after
 * each one.
 */
#include "WillhabenFixture.h"

#include "common/Clock.h"
#include "common/ServiceEndpoints.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

// The willhaben conversations: reading, answering and deleting.
class TestWillhabenMessaging : public QObject
{
    Q_OBJECT
private:
    // Hands out an adapter whose session check has already run, because the reading calls put the
    // uuid learned there into their paths. The result is null when the check fails.
    static std::unique_ptr<Api_Willhaben> loggedIn(WillhabenFixture &f)
    {
        auto api = f.adapter();
        QString reply;
        bool commercial = false;
        if (!api->checkLogin(reply, commercial))
            return nullptr;
        return api;
    }

private slots:
    void cleanup()
    {
        // Qt Test calls this after every test and every data row, even when a check ended the test
        // early. Without it, the clock fixed in readingCalls() would still stand in later tests.
        Clock::reset();
        ServiceEndpoints::instance().reload();
    }

    void readingCalls()
    {
        WillhabenFixture f;
        // The ts parameter comes from this clock, so the request lines can be compared in full.
        // Converting to local time keeps the same instant, so ts is 1700000000 in any time zone.
        Clock::setFixed(QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC).toLocalTime());
        auto api = loggedIn(f);
        QVERIFY(api);
        const QString list = api->getConversations();
        QVERIFY(list.contains(QLatin1String("\"conversationId\":\"c-1\"")));
        // The last recorded request belongs to the latest call only, so it has to be picked up
        // before the next adapter call.
        const auto listRequest = f.fake.server().requests().last();
        QVERIFY2(listRequest.raw.startsWith("GET /webapi/mcp/api/hal/4f0c-uuid-77/conversations/?ts=1700000000"
                                            "&size=12&presenceStatus=true HTTP"),
                 listRequest.raw.left(120).constData());
        QVERIFY(listRequest.header("Referer").endsWith("/iad/myprofile/chat"));
        QVERIFY(listRequest.header("X-MC-Version").startsWith("platform-type/PL001"));

        QVERIFY(api->getConversationMessages(QStringLiteral("c-1")).contains(QLatin1String("Hallo")));
        const auto messages = f.fake.server().requests().last();
        // The blank at the end of the expected text is the one before the HTTP version, which
        // proves that no further parameter follows.
        QVERIFY(messages.raw.startsWith("GET /webapi/mcp/api/hal/4f0c-uuid-77/conversations/c-1/messages?ts=1700000000&order=asc "));
        QVERIFY(messages.header("Referer").endsWith("/iad/myprofile/chat/id/c-1"));

        api->getMessagingAdList(QStringLiteral("123,124"));
        QVERIFY(f.fake.server().requests().last().raw.startsWith(
            "GET /webapi/atdetail/v1/messaging/ad_list/4f0c-uuid-77?ids=123,124 "));
        api->getAttachmentUrl(QStringLiteral("chat/a b&c.jpg"), QStringLiteral("c-1"));
        // In the object path the slash stays, while the blank becomes %20 and the ampersand %26. A
        // bare ampersand would cut the path off and start a new parameter.
        QVERIFY(f.fake.server().requests().last().raw.startsWith(
            "GET /webapi/mcp/api/hal/4f0c-uuid-77/attachments/access/url?objectPath=chat/a%20b%26c.jpg "));
    }

    void withoutSessionCheckTheUuidSegmentIsEmpty()
    {
        WillhabenFixture f;
        auto api = f.adapter();
        api->getConversationMessages(QStringLiteral("c-1"));
        // Reading never triggers the session check, so the uuid is still empty and its place in
        // the path collapses to a double slash.
        QVERIFY(f.fake.server().requests().last().raw.startsWith("GET /webapi/mcp/api/hal//conversations/c-1/messages?"));
        QCOMPARE(f.fake.requests(QStringLiteral("/webapi/iad/user/me")).size(), 0);
    }

    void readingFailureLeavesTheNetworkText()
    {
        WillhabenFixture f;
        auto api = loggedIn(f);
        // The session expires only after the check has passed, so the failure hits the reading
        // call and not the login.
        f.fake.session = QStringLiteral("expired");
        QCOMPARE(api->getConversations(), QString());
        QVERIFY(api->lastError().startsWith(QLatin1String("willhaben network fail ")));
        QCOMPARE(api->httpStatus(), 404);
    }

    void conversationIdStaysOneSegment()
    {
        WillhabenFixture f;
        auto api = loggedIn(f);
        // Slashes, question mark and equals sign inside the id are escaped. The dots therefore
        // cannot climb to another path, and the id cannot add a query.
        api->getConversationMessages(QStringLiteral("../../iad/admin?x=1"));
        QVERIFY(f.fake.server().requests().last().raw.startsWith(
            "GET /webapi/mcp/api/hal/4f0c-uuid-77/conversations/..%2F..%2Fiad%2Fadmin%3Fx%3D1/messages?"));
    }

    void sendMessageBody_data()
    {
        QTest::addColumn<QString>("clientId");
        QTest::addColumn<QStringList>("keys");
        // QJsonObject returns its keys sorted, so the expected lists are alphabetical. An empty
        // client id drops its key altogether, while attachments is sent even when the list is
        // empty.
        QTest::newRow("with client id") << "cm-1" << QStringList({ "attachments", "clientMessageId", "text", "type" });
        QTest::newRow("without client id") << "" << QStringList({ "attachments", "text", "type" });
    }

    void sendMessageBody()
    {
        QFETCH(QString, clientId);
        QFETCH(QStringList, keys);
        WillhabenFixture f;
        auto api = f.adapter();
        // No session check was made here beforehand. The uuid in the path below shows that
        // sendMessage() does it on its own.
        QVERIFY2(api->sendMessage(clientId, QStringLiteral("c-1"), QStringLiteral("Gerne, \"morgen\"?"), {}),
                 qPrintable(api->lastError()));
        const QString path = QStringLiteral("/webapi/mcp/api/hal/4f0c-uuid-77/conversations/c-1/messages");
        const QByteArray body = f.fake.posted.value(path);
        const QJsonObject object = QJsonDocument::fromJson(body).object();
        QCOMPARE(object.keys(), keys);
        QCOMPARE(object.value(QStringLiteral("text")).toString(), QStringLiteral("Gerne, \"morgen\"?"));
        QCOMPARE(object.value(QStringLiteral("type")).toString(), QStringLiteral("ApiTextMessage"));
        QVERIFY(body.contains("\n    "));   // indented
        QVERIFY(f.fake.requests(path).first().header("Referer").endsWith("/iad/myprofile/chat/id/c-1"));
    }

    void attachmentsAreRefusedAfterTheLogIn()
    {
        WillhabenFixture f;
        auto api = f.adapter();
        QVERIFY(!api->sendMessage(QString(), QStringLiteral("c-1"), QStringLiteral("Bild"), { QStringLiteral("/tmp/a.jpg") }));
        QCOMPARE(api->lastError(), QStringLiteral("Anhänge werden derzeit noch nicht unterstützt"));
        // One request for the user shows that the session check comes first. The refusal follows
        // before anything is posted, so the picture need not exist.
        QCOMPARE(f.fake.requests(QStringLiteral("/webapi/iad/user/me")).size(), 1);
        QVERIFY(f.fake.posted.isEmpty());
    }

    void sendAndDeleteJudgeTheStatus_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("ok");
        QTest::newRow("200") << 200 << QByteArray("{}") << true;
        QTest::newRow("201") << 201 << QByteArray("{}") << true;
        QTest::newRow("204") << 204 << QByteArray() << true;
        // 202 lies in the 2xx range but still counts as a failure; of the codes tried here, only
        // 200, 201 and 204 are accepted.
        QTest::newRow("202") << 202 << QByteArray("{\"queued\":true}") << false;
        QTest::newRow("400") << 400 << QByteArray("{\"error\":\"bad\"}") << false;
        QTest::newRow("401") << 401 << QByteArray() << false;
        QTest::newRow("500") << 500 << QByteArray("oops") << false;
    }

    void sendAndDeleteJudgeTheStatus()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, ok);
        WillhabenFixture f;
        const QString hal = QStringLiteral("/webapi/mcp/api/hal/4f0c-uuid-77/conversations/c-1/messages");
        // Both routes get the same answer, so one row judges sending and deleting alike.
        f.fake.server().on("POST", hal, status, body, "application/json");
        f.fake.server().on("DELETE", QStringLiteral("/msg/messaging-proxy/v1//api/hal/4f0c-uuid-77/conversations/c-1"),
                           status, body, "application/json");
        auto api = f.adapter();
        QCOMPARE(api->sendMessage(QString(), QStringLiteral("c-1"), QStringLiteral("Hallo"), {}), ok);
        if (!ok)
            QCOMPARE(api->lastError(), QStringLiteral("Die Nachricht kann im Moment nicht gesendet werden"));
        QCOMPARE(api->deleteConversation(QStringLiteral("c-1")), ok);
        QCOMPARE(api->lastError().isEmpty(), ok);
        // Only the 202 row gets here: its body {"queued":true} becomes the error text of the
        // delete. For codes from 400 on, the check above merely asks for some text.
        if (!ok && status < 400)
            QCOMPARE(api->lastError(), QString::fromUtf8(body));
    }

    void deleteGoesToTheMessagingApi()
    {
        WillhabenFixture f;
        auto api = f.adapter();
        QVERIFY2(api->deleteConversation(QStringLiteral("c-1")), qPrintable(api->lastError()));
        const auto r = f.fake.server().requests().last();
        // The double slash after v1 is part of the expected address, and the fake route for
        // deleting above is registered with it too.
        QVERIFY(r.raw.startsWith("DELETE /msg/messaging-proxy/v1//api/hal/4f0c-uuid-77/conversations/c-1 "));
        QVERIFY(r.header("Referer").endsWith("/iad/myprofile/chat/id/c-1"));
    }
};

// Creates a main() with a QCoreApplication, so no display is needed. The moc include below is
// required because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestWillhabenMessaging)
#include "tst_willhaben_messaging.moc"
