/*
 * Runs the conversation worker against scripted markt.de replies and a test database, then
 * compares stored rows, recorded calls and emitted signals. The JSON builders nest: participants
 * and advert go into a thread element, elements into a list reply, and messages into a thread
 * reply. A worker test saves an account, scripts the replies, runs a round and checks the result;
 * later rounds in the same test build on the rows and options left by earlier ones. The clock is
 * fixed before each test, so all send dates are offsets from one known moment. The last two tests
 * call the parsing functions directly, without a worker.
 */
#include "ConversationFixture.h"
#include "ScriptedApi.h"

#include "workers/conversations/MarktDeConversations.h"
#include "workers/conversations/MessageRecord.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Send dates are given relative to this moment, which decides whether a message lies before or
// after the account's first read.
const QDateTime kNow(QDate(2026, 12, 15), QTime(12, 0, 0));
// The userId 77 matches the participant "Ich" in threadElement(), which is how mailbox 9 is found
// to be the account's own.
const QString kToken = QStringLiteral(R"({"result":{"userId":77,"isCommercial":false}})");

// The scripted markt.de replies carry their dates in milliseconds since the epoch, so a test date
// has to pass through here.
qint64 ms(const QDateTime &t)
{
    return t.toMSecsSinceEpoch();
}

QJsonObject participant(qint64 user, const QString &name, qint64 mailbox)
{
    return QJsonObject{ { "userId", user }, { "displayName", name }, { "mailboxId", mailbox } };
}

// Both participants are fixed: user 7 with mailbox 5 is the other side, user 77 with mailbox 9 the
// account. A sender of 5 is therefore inbound and 9 outbound. The subject holds an HTML entity so
// that the tests can see it decoded to "Sofa & Tisch".
QJsonObject threadElement(int id, const QString &adId, const QDateTime &last, qint64 sender, const QString &text)
{
    const QJsonObject thread{ { "threadId", id },
                              { "participants", QJsonArray{ participant(7, "Anna", 5), participant(77, "Ich", 9) } },
                              { "advert", QJsonObject{ { "advertId", adId }, { "subject", "Sofa &amp; Tisch" } } } };
    const QJsonObject message{ { "text", text }, { "sendDate", ms(last) }, { "senderMailboxId", sender } };
    return QJsonObject{ { "threadInstance", QJsonObject{ { "thread", thread } } },
                        { "lastMessageInstance", QJsonObject{ { "message", message } } } };
}

QString threads(const QJsonArray &elements)
{
    return QString::fromUtf8(QJsonDocument(QJsonObject{ { "result", QJsonObject{ { "threads", elements } } } })
                                 .toJson(QJsonDocument::Compact));
}

// Wraps each message in its own "message" object below "messageInstances"; convertMessages()
// rejects a result that lacks this list.
QString messages(const QJsonArray &list)
{
    QJsonArray instances;
    for (const QJsonValue &m : list)
        instances.append(QJsonObject{ { "message", m } });
    return QString::fromUtf8(QJsonDocument(QJsonObject{ { "result", QJsonObject{ { "messageInstances", instances } } } })
                                 .toJson(QJsonDocument::Compact));
}

// The threadId is the constant "t" and matches no listed thread, so a row stored under cid 11
// cannot have taken its id from the message.
QJsonObject msg(const QString &text, qint64 sender, const QDateTime &when)
{
    return QJsonObject{ { "text", text }, { "senderMailboxId", sender }, { "sendDate", ms(when) }, { "threadId", "t" } };
}

} // namespace

class TestMarktDeConversations : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { setUpConversationTests(); }
    void init() { Clock::setFixed(kNow); }
    // QtTest calls this after a failed test as well, so the fixed time of one test does not stay
    // set for the next.
    void cleanup() { Clock::setFixed(QDateTime()); }

    // The own participant is the one with the token's numeric user id (not
    // one whose id merely occurs in the token); its mailbox tells the
    // account's own messages. An unchanged list costs one request.
    void threadsAreStoredOnce_data() { DbTestEngine::addRows(); }
    // Three rounds over the same replies: the first stores the thread, the second repeats with the
    // same worker, the third with a new one. The last two must leave the snapshot as it was.
    void threadsAreStoredOnce()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        ScriptedApiFactory factory;
        ApiScript &script = factory.script();
        // An automatic reply text is set although nothing may be sent: both messages are dated
        // before the first read, so the sendMessage count further down stays 0.
        const int account = saveTestAccount(QStringLiteral("markt.de"), QStringLiteral("m@example.org"), kToken,
                                            QStringLiteral("Danke"));
        // The marktdeid equals the advertId of the thread. This link is what brings the price 120
        // into the conversation row, as the reply itself carries no price.
        db->insertRecord({ { "title", "Sofa" }, { "marktdeid", "A1" }, { "folder", -9 }, { "price", 120 } },
                         QStringLiteral("items"));
        // The list gives the last text with a line break, the thread gives it with a space; the
        // row's textshort must show the form with a space.
        script.succeed(QStringLiteral("getMailboxThreads"),
                       threads({ threadElement(11, "A1", kNow.addSecs(-60), 5, "Noch\r\nda?") }));
        script.succeed(QStringLiteral("getMailboxThreadMessages:11"),
                       messages({ msg("Ja\r\n\r\n\r\n\r\ngern", 9, kNow.addSecs(-120)), msg("Noch da?", 5, kNow.addSecs(-60)) }));

        ConversationWorkerProbe p;
        p.worker.runRound(db.get());
        const DbRows rows = db->selectRows(QStringLiteral("SELECT * FROM conversationsx"));
        QCOMPARE(rows.size(), 1);
        const DbRow row = rows.first();
        QCOMPARE(row.value("cid").toString(), QStringLiteral("11"));
        QCOMPARE(row.value("role").toString(), QStringLiteral("buyer"));
        QCOMPARE(row.value("boundness").toString(), QStringLiteral("INBOUND"));
        QCOMPARE(row.value("textshort").toString(), QStringLiteral("Noch da?"));
        QCOMPARE(row.value("adtitle").toString(), QStringLiteral("Sofa & Tisch"));
        QCOMPARE(row.value("price").toInt(), 120);
        // The mailbox of participant 77 is kept as an option whose name ends in the account id, so
        // accounts do not share it.
        QCOMPARE(db->getOption(QStringLiteral("mailboxId_%1").arg(account)), QStringLiteral("9"));
        const MessageRecord record = MessageRecord::parse(row.value("jsontextdata").toString());
        QCOMPARE(record.size(), 2);
        // The record has the newest message first, although the reply lists it last: "Noch da?" is
        // 60 seconds old, "Ja" 120.
        QCOMPARE(record.messages().first().toObject().value("textShort").toString(), QStringLiteral("Noch da?"));
        QCOMPARE(record.messages().last().toObject().value("boundness").toString(), QStringLiteral("OUTBOUND"));
        // Four line breaks in a row shrink to two, which keeps a single blank line between the
        // paragraphs.
        QCOMPARE(record.messages().last().toObject().value("textShort").toString(), QStringLiteral("Ja\r\n\r\ngern"));
        QCOMPARE(script.count(QStringLiteral("sendMessage")), 0);   // from before the first read
        QCOMPARE(p.notifications.size(), 1);
        QCOMPARE(p.lastStatus(account).first, 1);

        const QString before = conversationSnapshot(*db);
        script.clearCalls();
        p.clear();
        p.worker.runRound(db.get());
        // The count is asked by the bare operation name and so covers a request for any thread id.
        QCOMPARE(script.count(QStringLiteral("getMailboxThreadMessages")), 0);
        QCOMPARE(conversationSnapshot(*db), before);
        QCOMPARE(p.notifications.size(), 0);

        // A fresh worker reads the list again, finds nothing changed.
        ConversationWorkerProbe fresh;
        // This worker object shares no memory with p, so it can recognise the thread as known only
        // from the database.
        fresh.worker.runRound(db.get());
        QCOMPARE(conversationSnapshot(*db), before);
        QCOMPARE(fresh.news.size(), 0);
    }

    // A new thread after the first read is answered once; a failed list
    // turns the account offline and changes no stored thread.
    void autoresponderAndFailedList_data() { sqliteRowOnly(); }
    // The order of rounds matters: the first one, with an empty list, marks the account as read at
    // kNow. The message at kNow + 300 s is newer than that, so the round at kNow + 600 s answers
    // it.
    void autoresponderAndFailedList()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        ScriptedApiFactory factory;
        ApiScript &script = factory.script();
        const int account = saveTestAccount(QStringLiteral("markt.de"), QStringLiteral("m@example.org"), kToken,
                                            QStringLiteral("Danke für $adtitle$"));
        script.succeed(QStringLiteral("getMailboxThreads"), threads({}));
        ConversationWorkerProbe p;
        p.worker.runRound(db.get());

        Clock::setFixed(kNow.addSecs(600));
        script.succeed(QStringLiteral("getMailboxThreads"),
                       threads({ threadElement(12, "B2", kNow.addSecs(300), 5, "Preis?") }));
        script.succeed(QStringLiteral("getMailboxThreadMessages:12"), messages({ msg("Preis?", 5, kNow.addSecs(300)) }));
        p.worker.runRound(db.get());
        const QList<ScriptedCall> calls = script.calls();
        QStringList sent;
        // Keeps argument 0, the thread id, and argument 2, the text; argument 1 is not compared.
        // Comparing the whole list also proves that exactly one message went out.
        for (const ScriptedCall &c : calls)
            if (c.operation == QLatin1String("sendMessage"))
                sent << c.args.at(0) + QLatin1Char('|') + c.args.at(2);
        // $adtitle$ is filled with the decoded subject, not with "&amp;". The closing "Gruß" is
        // not part of the template passed above but is expected in the sent text.
        QCOMPARE(sent, QStringList{ QStringLiteral("12|Danke für Sofa & Tisch Gruß") });

        const QString before = conversationSnapshot(*db);
        script.fail(QStringLiteral("getMailboxThreads"), QStringLiteral("Keine Verbindung"));
        p.clear();
        p.worker.runRound(db.get());
        QCOMPARE(p.lastStatus(account), qMakePair(0, QStringLiteral("Laden - markt.de (Offline)")));
        QCOMPARE(conversationSnapshot(*db), before);

        // A reply of another shape is no list either.
        script.succeed(QStringLiteral("getMailboxThreads"), QStringLiteral(R"({"fault":{"systemMessage":"x"}})"));
        // The reply is well-formed JSON without a thread list. Taking it for an empty list would
        // show the account as online, so it has to end in status 0 like a failed request.
        p.clear();
        p.worker.runRound(db.get());
        QCOMPARE(p.lastStatus(account).first, 0);
        QCOMPARE(conversationSnapshot(*db), before);
    }

    void ownUserId_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<qint64>("id");
        QTest::newRow("result") << kToken << qint64(77);
        // The id may stand outside "result" and be a string: "12" is read as the number 12.
        QTest::newRow("top level") << QStringLiteral(R"({"userId":"12"})") << qint64(12);
        // The text contains 77 but is not JSON, so the result is 0, the value for no known id.
        QTest::newRow("none") << QStringLiteral("userId 77") << qint64(0);
    }
    void ownUserId()
    {
        QFETCH(QString, token);
        QFETCH(qint64, id);
        QCOMPARE(MarktDeConversations::ownUserId(token), id);
    }

    // Without a known own mailbox no message counts as the account's.
    void unknownMailboxIsNeverOwn()
    {
        MessageRecord record;
        // The message has no senderMailboxId, and a missing number reads as 0 in Qt's JSON
        // classes. A plain comparison with the unknown mailbox 0 would match and turn the message
        // into an own one, hence the expected INBOUND.
        QVERIFY(MarktDeConversations::convertMessages(messages({ QJsonObject{ { "text", "Hallo" } } }), 0, record));
        QCOMPARE(record.lastBoundness(), QStringLiteral("INBOUND"));
        QVERIFY(!MarktDeConversations::convertMessages(QStringLiteral("{\"result\":{}}"), 0, record));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included after
// the definition.
QTEST_MAIN(TestMarktDeConversations)
#include "tst_conversations_marktde.moc"
