/*
 * Drives single rounds of the conversation worker for a willhaben account and compares the stored
 * conversation, its attachment, the account's token and the reported status with what the platform
 * answered. Most tests script each API call by name through ScriptedApiFactory, so the answers
 * must be in place before runRound(); the last one sends the same round through the real adapter
 * to a fake HTTP server. The small builders in the unnamed namespace produce the JSON replies. A
 * round asks for the list, then the messages, the attachments and the ad list, which is why one
 * conversation needs several scripted answers.
 */
#include "ConversationFixture.h"
#include "FakeWillhaben.h"
#include "ScriptedApi.h"

#include "common/ServiceEndpoints.h"

#include "common/AttachmentFiles.h"
#include "workers/conversations/MessageRecord.h"
#include "workers/conversations/WillhabenConversations.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Noon on the day the scripted conversations are dated, so the age of a message does not depend on
// the day the tests run.
const QDateTime kNow(QDate(2026, 12, 15), QTime(12, 0, 0));

// The expected time is worked out in the zone of the machine running the test, so no zone is
// written into the checks. On a machine at UTC+2, "2023-05-04T10:11:12Z" gives "2023-05-04
// 12:11:12".
QString local(const QString &iso)
{
    return QDateTime::fromString(iso, Qt::ISODate).toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// An empty array still makes a valid reply: an account without conversations, not a failed read.
QString list(const QJsonArray &conversations)
{
    return QString::fromUtf8(QJsonDocument(QJsonObject{ { "userId", "own-1" },
                                                        { "_embedded", QJsonObject{ { "conversations", conversations } } } })
                                 .toJson(QJsonDocument::Compact));
}

// Date and preview describe the newest message. The tests pass the same values to the last
// message() of the conversation, so that list and messages agree.
QJsonObject conversation(const QString &id, const QString &item, const QString &date, const QString &preview)
{
    return QJsonObject{ { "conversationId", id },  { "partnerName", "Berta" }, { "partnerId", "p-9" },
                        { "itemId", item },         { "subject", "Lampe" },     { "lastMessagePreview", preview },
                        { "lastMessageDate", date } };
}

// Messages keep the order given, and the tests put the oldest first. Inside the body the parameter
// hides the function list().
QString messages(const QJsonArray &list)
{
    return QString::fromUtf8(QJsonDocument(QJsonObject{ { "_embedded", QJsonObject{ { "messages", list } } } })
                                 .toJson(QJsonDocument::Compact));
}

// The id is made from the text ("Bild" gives "m-Bild"), so two messages of one conversation need
// different texts to have different ids.
QJsonObject message(bool outgoing, const QString &text, const QString &date, const QJsonArray &attachments = {})
{
    return QJsonObject{ { "outgoing", outgoing }, { "text", text }, { "date", date }, { "id", "m-" + text },
                        { "attachments", attachments } };
}

} // namespace

class TestWillhabenConversations : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { setUpConversationTests(); }
    void init() { Clock::setFixed(kNow); }
    void cleanup() { Clock::setFixed(QDateTime()); }

    void localTime_data()
    {
        QTest::addColumn<QString>("iso");
        // This is 22:30 UTC, so at UTC+2 the local time is 00:30 on 5 May: the date has to move
        // along with the hour.
        QTest::newRow("offset") << QStringLiteral("2023-05-04T23:30:00+01:00");
        QTest::newRow("utc") << QStringLiteral("2023-05-04T10:11:12Z");
        // The fraction must be accepted and dropped: 10:11:12.345 at +02:00 is 08:11:12 UTC.
        QTest::newRow("fraction") << QStringLiteral("2023-05-04T10:11:12.345+02:00");
    }
    // Offsets are honoured: the time is converted to local time.
    void localTime()
    {
        QFETCH(QString, iso);
        QCOMPARE(WillhabenConversations::localTime(iso), local(iso));
        // Text that is no date gives an empty string, not a made-up time.
        QVERIFY(WillhabenConversations::localTime(QStringLiteral("gestern")).isEmpty());
    }

    // A new conversation: its ad id is the platform's ad id from the ad list
    // (the id its platform row holds), linked to the ad for price and role;
    // its attachment lands in the messages picture folder under a hashed
    // name; a second round asks for nothing but the list.
    void conversationIsStoredOnce_data() { DbTestEngine::addRows(); }
    void conversationIsStoredOnce()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        ScriptedApiFactory factory;
        ApiScript &script = factory.script();
        const int account = saveTestAccount(QStringLiteral("willhaben.at"), QStringLiteral("w@example.org"));
        const int item = db->insertRecord({ { "title", "Lampe" }, { "folder", -9 }, { "price", 45 }, { "pricetype", 0 } },
                                          QStringLiteral("items"));
        // The link between conversation and ad runs over this 900. The conversation itself names
        // only "it-1"; the ad list scripted below for "it-1" leads to adId=900, and this row leads
        // from there to the item.
        db->insertRecord({ { "ip_parentid", item }, { "ip_platformtype", "willhaben.at" }, { "ip_itemid", "900" } },
                         QStringLiteral("ip_items_platforms"));
        const QString date = QStringLiteral("2026-12-15T11:30:00+01:00");
        script.succeed(QStringLiteral("checkLogin"), QStringLiteral("uuid-1"));
        script.succeed(QStringLiteral("getConversations"), list({ conversation("c1", "it-1", date, "Noch\nda?") }));
        // The attachment hangs on the older message, so it is fetched although the list's preview
        // shows only the newer one.
        script.succeed(QStringLiteral("getConversationMessages:c1"),
                       messages({ message(false, "Bild", "2026-12-15T11:00:00+01:00",
                                          { QJsonObject{ { "path", "obj/1.jpg" } } }),
                                  message(false, "Noch\nda?", date) }));
        script.succeed(QStringLiteral("getAttachmentUrl:obj/1.jpg"),
                       QStringLiteral("{\"url\":\"https://127.0.0.1:9/a/1.jpg?sig=1\"}"));
        // The download is scripted as well, so the file gets its content without a connection to
        // the address above.
        script.succeed(QStringLiteral("downloadFile"), QStringLiteral("JPEG"));
        script.succeed(QStringLiteral("getMessagingAdList:it-1"),
                       QStringLiteral("{\"x\":\"/iad/object?adId=900\", \"price\" : \"1.250 €\"}"));

        ConversationWorkerProbe p;
        p.worker.runRound(db.get());
        const DbRows rows = db->selectRows(QStringLiteral("SELECT * FROM conversationsx"));
        QCOMPARE(rows.size(), 1);
        const DbRow row = rows.first();
        QCOMPARE(row.value("cidlong").toString(), QStringLiteral("c1"));
        QCOMPARE(row.value("adid").toString(), QStringLiteral("900"));
        QCOMPARE(row.value("role").toString(), QStringLiteral("seller"));
        // The ad list says 1.250 €, the linked ad 45: the price of the seller's own ad is the one
        // stored.
        QCOMPARE(row.value("price").toInt(), 45);
        QCOMPARE(row.value("receiveddate").toString(), local(date));
        // The line break of the preview becomes a blank in the short text.
        QCOMPARE(row.value("textshort").toString(), QStringLiteral("Noch da?"));
        QCOMPARE(row.value("sellername").toString(), QStringLiteral("Berta"));
        // The name is derived from both the access address and the object path, so the test has to
        // pass the same pair the worker saw.
        const QString file = AttachmentFiles::storedName(QStringLiteral("https://127.0.0.1:9/a/1.jpg?sig=1"),
                                                         QStringLiteral("obj/1.jpg"));
        QVERIFY(QFileInfo::exists(db->messagesImagesPath() + file));
        const MessageRecord record = MessageRecord::parse(row.value("jsontextdata").toString());
        QCOMPARE(record.messages().first().toObject().value("attachments").toArray().first().toObject().value("url").toString(),
                 file);
        QVERIFY(!row.value("jsontextdata").toString().contains(QStringLiteral("obj/1.jpg")));
        QCOMPARE(p.notifications.size(), 1);
        QCOMPARE(p.lastStatus(account).first, 1);
        // readToken() gives back the plain session id from the login check, while the column
        // itself must hold it enciphered.
        QCOMPARE(AccountDatabase::readToken(*db, account), QStringLiteral("uuid-1"));
        QVERIFY(AccountDatabase::isEnciphered(db->selectValue(QStringLiteral("SELECT token FROM accounts WHERE id=%1").arg(account))));

        const QString before = conversationSnapshot(*db);
        script.clearCalls();
        // A second worker object has none of the first one's members to rely on; that the
        // conversation is already known must come from the database. The calls were cleared above,
        // so the counts below are those of this round alone.
        ConversationWorkerProbe fresh;
        fresh.worker.runRound(db.get());
        QCOMPARE(conversationSnapshot(*db), before);
        QCOMPARE(script.count(QStringLiteral("getConversationMessages")), 0);
        QCOMPARE(fresh.news.size(), 0);
    }

    // The ad list and the attachment access reply are read as JSON, whatever
    // their spacing or nesting; a reply that is not JSON gives nothing.
    void adListAndAttachmentAreJson_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("adList");
        QTest::addColumn<QString>("access");
        QTest::addColumn<QString>("adId");
        QTest::addColumn<int>("price");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("attachment");
        const QString picture = QStringLiteral("https://127.0.0.1:9/p.jpg");
        const QString file = QStringLiteral("https://127.0.0.1:9/a/1.jpg?sig=1");
        // The dot in "1.250 €" separates thousands, so the expected price is 1250.
        QTest::newRow("spaced") << QStringLiteral("sqlite")
                                << QStringLiteral("{\"x\":\"/iad/object?adId=900\", \"image\" : \"%1\", "
                                                  "\"price\" : \"1.250 \u20ac\"}").arg(picture)
                                << QStringLiteral("{\"url\":\"%1\"}").arg(file) << QStringLiteral("900") << 1250
                                << picture << file;
        // The same values one level down, in an array: the ad id sits in the query of a full
        // address, and the currency sign stands before the amount.
        QTest::newRow("compact, nested")
            << QStringLiteral("sqlite")
            << QStringLiteral("{\"ads\":[{\"link\":{\"href\":\"https://www.willhaben.at/iad/object?adId=901\"},"
                              "\"image\":\"%1\",\"price\":\"\u20ac 80\"}]}").arg(picture)
            << QStringLiteral("{ \"url\" : \"%1\" }").arg(file) << QStringLiteral("901") << 80 << picture << file;
        // Each value could be found here by a plain text search (902, 7, the picture), but none
        // may be taken. The ad id stays the conversation's own "it-1", the price 0, and without an
        // access address nothing is downloaded.
        QTest::newRow("not json") << QStringLiteral("sqlite")
                                  << QStringLiteral("\"image\" : \"%1\" adId=902\" \"price\" : \"7\"").arg(picture)
                                  << QStringLiteral("\"url\":\"%1\"").arg(file) << QStringLiteral("it-1") << 0
                                  << QString() << QString();
    }
    void adListAndAttachmentAreJson()
    {
        KV_DB_ENGINE(env);
        QFETCH(QString, adList);
        QFETCH(QString, access);
        QFETCH(QString, adId);
        QFETCH(int, price);
        QFETCH(QString, picture);
        QFETCH(QString, attachment);
        auto db = env.openMain();
        ScriptedApiFactory factory;
        ApiScript &script = factory.script();
        // No ad is stored in this test, so the price can come only from the ad list, unlike in
        // conversationIsStoredOnce().
        saveTestAccount(QStringLiteral("willhaben.at"), QStringLiteral("w@example.org"));
        const QString date = QStringLiteral("2026-12-15T11:30:00+01:00");
        script.succeed(QStringLiteral("checkLogin"), QStringLiteral("uuid-1"));
        script.succeed(QStringLiteral("getConversations"), list({ conversation("c1", "it-1", date, "Foto") }));
        script.succeed(QStringLiteral("getConversationMessages:c1"),
                       messages({ message(false, "Foto", date, { QJsonObject{ { "path", "obj/1.jpg" } } }) }));
        script.succeed(QStringLiteral("getAttachmentUrl:obj/1.jpg"), access);
        script.succeed(QStringLiteral("downloadFile"), QStringLiteral("JPEG"));
        script.succeed(QStringLiteral("getMessagingAdList:it-1"), adList);

        ConversationWorkerProbe p;
        p.worker.runRound(db.get());
        const DbRows rows = db->selectRows(QStringLiteral("SELECT * FROM conversationsx"));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().value("adid").toString(), adId);
        QCOMPARE(rows.first().value("price").toInt(), price);
        // The picture cannot be fetched from the closed port: the address stays.
        QCOMPARE(rows.first().value("adimage").toString(), picture);
        // Without an access address the attachment's stored url is expected to be empty.
        const QString name = attachment.isEmpty() ? QString()
                                                  : AttachmentFiles::storedName(attachment, QStringLiteral("obj/1.jpg"));
        const MessageRecord record = MessageRecord::parse(rows.first().value("jsontextdata").toString());
        QCOMPARE(record.messages().first().toObject().value("attachments").toArray().first().toObject().value("url").toString(),
                 name);
        QCOMPARE(script.count(QStringLiteral("downloadFile")), attachment.isEmpty() ? 0 : 1);
    }

    // An expired session is renewed once; a list that stays unreadable
    // shows the account offline and changes nothing.
    void reloginAndFailedList_data() { sqliteRowOnly(); }
    void reloginAndFailedList()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        ScriptedApiFactory factory;
        ApiScript &script = factory.script();
        const int account = saveTestAccount(QStringLiteral("willhaben.at"), QStringLiteral("w@example.org"));
        ApiScript::Outcome expired;
        expired.ok = false;
        expired.error = QStringLiteral("willhaben network fail Host requires authentication");
        expired.authRefused = true;
        // The queued outcome answers the first request for the list; the lasting answer set next
        // serves the request after the new login.
        script.queueOutcome(QStringLiteral("getConversations"), expired);
        script.succeed(QStringLiteral("getConversations"), list({}));
        ConversationWorkerProbe p;
        p.worker.runRound(db.get());
        QCOMPARE(script.count(QStringLiteral("login")), 1);
        QCOMPARE(p.lastStatus(account).first, 1);

        // This failure is not marked as a refused login. The probe is cleared before the round, so
        // the status checked below cannot be the online status of the round before.
        script.fail(QStringLiteral("getConversations"), QStringLiteral("willhaben network fail timeout"));
        const QString before = conversationSnapshot(*db);
        p.clear();
        p.worker.runRound(db.get());
        QCOMPARE(p.lastStatus(account).first, 0);
        QCOMPARE(conversationSnapshot(*db), before);
    }

    // Through the real adapter: the messaging list refused with 401 is told
    // by the adapter's status, not its wording; the worker logs in again once
    // and the list of the renewed session arrives.
    void refusedSessionRenewedThroughTheAdapter()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        QVERIFY(env.isValid());
        auto db = env.openMain();
        FakeWillhaben fake;
        fake.install();
        fake.writeBrowserSession(QStringLiteral("eva.muster"));
        const QString listPath = QStringLiteral("/webapi/mcp/api/hal/") + fake.uuid + QStringLiteral("/conversations/");
        FakeHttpServer::Reply refused;
        refused.status = 401;
        refused.body = "{\"error\":\"unauthorized\"}";
        refused.headers << qMakePair(QByteArray("Content-Type"), QByteArray("application/json"));
        // The refusal is served once; the second request for the list gets the fake's regular
        // answer.
        refused.times = 1;
        fake.server().on("GET", listPath, refused);
        const int account = saveTestAccount(QStringLiteral("willhaben.at"), QStringLiteral("eva.muster"));
        ConversationWorkerProbe p;
        p.worker.runRound(db.get());
        // Done before the checks, because a failing QCOMPARE leaves the function at once and would
        // skip it.
        ServiceEndpoints::instance().reload();
        // One refused request and one after the new login; a third would mean the worker kept
        // trying.
        QCOMPARE(fake.requests(listPath).size(), 2);
        QVERIFY(fake.requests(QStringLiteral("/webapi/iad/user/me")).size() >= 2);
        QCOMPARE(p.lastStatus(account).first, 1);
        const DbRows rows = db->selectRows(QStringLiteral("SELECT cidlong FROM conversationsx"));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().value("cidlong").toString(), QStringLiteral("c-1"));
    }
};

QTEST_MAIN(TestWillhabenConversations)
#include "tst_conversations_willhaben.moc"
