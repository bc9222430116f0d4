/*
 * Feeds the worker scripted Shpock replies and follows them into the database. An inbox entry
 * names an item, the item page holds questions and recent activities, and an activity leads to a
 * group that becomes an offer conversation. The table external_push is the ledger of handled inbox
 * entries; an entry enters it once its threads could be read, and that decides whether a later
 * round fetches the item again. The builders share ids across these replies, so an id changed in
 * one has to be changed in the others. The short tests at the end check the mapping functions
 * alone.
 */
#include "ConversationFixture.h"
#include "ScriptedApi.h"

#include "common/HttpHelpers.h"
#include "workers/conversations/MessageRecord.h"
#include "workers/conversations/ShpockStream.h"
#include "workers/conversations/ShpockThreads.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QDateTime kNow(QDate(2026, 12, 15), QTime(12, 0, 0));

QString json(const QJsonObject &o)
{
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

// Question and answer ids begin with their time in seconds, as in "<seconds>_q1", and the builders
// give them no separate date. The part before the underscore is thus the source of a comment's
// time.
QString secondsId(const QDateTime &t, const QString &suffix)
{
    return QString::number(t.toSecsSinceEpoch()) + QLatin1Char('_') + suffix;
}

// Entry e1 carries an itemId and leads to item it1; e2 is a like without an action and needs no
// thread. This difference lets e2 enter the ledger while e1 is still pending.
QString profile()
{
    const QJsonArray entries{
        QJsonObject{ { "id", "e1" }, { "date", double(kNow.addSecs(-100).toMSecsSinceEpoch()) }, { "title", "Frage" },
                     { "body", "Bob hat eine Frage gestellt" }, { "action", QJsonObject{ { "itemId", "it1" } } } },
        QJsonObject{ { "id", "e2" }, { "date", double(kNow.addSecs(-50).toMSecsSinceEpoch()) }, { "title", "Like" },
                     { "body", "Carla gefällt dein Artikel" } },
    };
    return json({ { "data", QJsonObject{ { "inbox", QJsonObject{ { "entries", entries } } } } } });
}

QString itemPage()
{
    // Bob asks 300 seconds before kNow and own-1, the account itself, answers 100 seconds later,
    // so the thread holds two messages and the last one is outbound.
    const QJsonArray questions{ QJsonObject{
        { "id", secondsId(kNow.addSecs(-300), "q1") },
        { "message", "Ist er stabil?" },
        { "user", QJsonObject{ { "id", "b1" }, { "name", "Bob" } } },
        { "answers", QJsonArray{ QJsonObject{ { "id", secondsId(kNow.addSecs(-200), "a1") },
                                              { "message", "Ja" },
                                              { "user", QJsonObject{ { "id", "own-1" } } } } } } } };
    // The first two kinds lead to the groups g1 and g2. The listing activity is the newest but
    // must not cause a request, and no reply is scripted for g3.
    const QJsonArray latest{
        QJsonObject{ { "kind", "MakeOfferActivity" }, { "activityGroupId", "g1" }, { "date", double(kNow.addSecs(-30).toMSecsSinceEpoch()) } },
        QJsonObject{ { "kind", "ChatActivity" }, { "activityGroupId", "g2" }, { "date", double(kNow.addSecs(-20).toMSecsSinceEpoch()) } },
        QJsonObject{ { "kind", "ListItemActivity" }, { "activityGroupId", "g3" }, { "date", double(kNow.toMSecsSinceEpoch()) } },
    };
    // The item belongs to own-1, which makes the account the seller. Its 3 likes differ from the
    // watcher count of 1 stored by itemWithThreads().
    const QJsonObject result{ { "id", "it1" },          { "title", "Stuhl" }, { "description", "Holz" },
                              { "price", 30 },          { "count_likes", 3 }, { "numLikes", 3 },
                              { "user", QJsonObject{ { "id", "own-1" }, { "name", "Ich" }, { "count_items_selling", 4 } } },
                              { "media", QJsonArray() }, { "questions", questions }, { "latestActivities", latest } };
    return json({ { "data", QJsonObject{ { "item", QJsonObject{ { "result", result } } } } } });
}

// An activity group of Carla holding one activity.
QString activityGroup(const QJsonObject &activity)
{
    // The interested party b2 is also the actor of the activities passed in, so those come from
    // the buyer's side.
    const QJsonObject group{ { "interestedParty", QJsonObject{ { "id", "b2" }, { "name", "Carla" } } },
                             { "activities", QJsonArray{ activity } } };
    return json({ { "data", QJsonObject{ { "activityGroup", group } } } });
}

QString offerGroup()
{
    // The message is empty and the subject is not: the record entry falls back to the subject
    // "Angebot", while the row's textshort stays empty. The test checks both.
    return activityGroup(QJsonObject{ { "id", "x1" },
                                      { "actor", QJsonObject{ { "id", "b2" } } },
                                      { "kind", "MakeOfferActivity" },
                                      { "message", "" },
                                      { "subject", "Angebot" },
                                      { "offer", 25 },
                                      { "date", double(kNow.addSecs(-30).toMSecsSinceEpoch()) } });
}

QString chatGroup()
{
    return activityGroup(QJsonObject{ { "id", "x2" },
                                      { "actor", QJsonObject{ { "id", "b2" } } },
                                      { "kind", "ChatActivity" },
                                      { "message", "Noch zu haben?" },
                                      { "date", double(kNow.addSecs(-20).toMSecsSinceEpoch()) } });
}

// A Shpock account whose inbox points to item it1 (one watcher stored),
// with the comment thread and the offer group g1 of itemPage(); the chat
// group g2 answers chat. Gives the account's id.
int itemWithThreads(Dbfunc &db, ApiScript &script, const QString &chat)
{
    const int account = saveTestAccount(QStringLiteral("shpock"), QStringLiteral("s@example.org"));
    const int item = db.insertRecord({ { "title", "Stuhl" }, { "folder", -9 } }, QStringLiteral("items"));
    // ip_itemid ties the local item to it1 of the inbox. The stored watcher count of 1 turns the 3
    // on the item page into a change worth reporting.
    db.insertRecord({ { "ip_parentid", item }, { "ip_platformtype", "shpock" }, { "ip_itemid", "it1" }, { "ip_watchcount", 1 } },
                    QStringLiteral("ip_items_platforms"));
    script.succeed(QStringLiteral("getProfileMessages"), profile());
    // This id has to equal the item's user and the author of the answer, or the account would be
    // neither seller nor sender.
    script.succeed(QStringLiteral("getSessionUser"), QStringLiteral("own-1"));
    script.succeed(QStringLiteral("getItemPage:it1"), itemPage());
    script.succeed(QStringLiteral("getActivityGroup:g1"), offerGroup());
    // The caller chooses the reply of g2, so one set of data serves both the good case and the
    // failing ones.
    script.succeed(QStringLiteral("getActivityGroup:g2"), chat);
    return account;
}

} // namespace

class TestShpockConversations : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { setUpConversationTests(); }
    void init() { Clock::setFixed(kNow); }
    void cleanup() { Clock::setFixed(QDateTime()); }

    // New inbox entries lead to the item's comment and offer threads, its
    // watcher count and one activity entry per notification; the next round
    // finds every entry in the ledger and does nothing.
    void streamIsHandledOnce_data() { DbTestEngine::addRows(); }
    // The first round has to work through the whole chain, the second has to stop at the ledger:
    // the inbox is unchanged, so no item page is requested.
    void streamIsHandledOnce()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        ScriptedApiFactory factory;
        ApiScript &script = factory.script();
        const int account = itemWithThreads(*db, script, chatGroup());

        ConversationWorkerProbe p;
        p.worker.runRound(db.get());
        // The session user's id is stored in the account's tokenexp column.
        QCOMPARE(db->selectValue(QStringLiteral("SELECT tokenexp FROM accounts WHERE id=%1").arg(account)),
                 QStringLiteral("own-1"));
        // The key hashes buyer id, item id and account id joined together. For account 3 the input
        // would be "b1it13", so the same buyer and item give another key under another account.
        const QString commentKey = QStringLiteral("comment_") + md5Hex(QStringLiteral("b1it1") + QString::number(account));
        const DbRows comment = db->selectRows(QStringLiteral("SELECT * FROM conversationsx WHERE cidlong='%1'").arg(commentKey));
        QCOMPARE(comment.size(), 1);
        QCOMPARE(comment.first().value("role").toString(), QStringLiteral("seller"));
        QCOMPARE(comment.first().value("buyername").toString(), QStringLiteral("Bob"));
        QCOMPARE(comment.first().value("boundness").toString(), QStringLiteral("OUTBOUND"));
        QCOMPARE(MessageRecord::parse(comment.first().value("jsontextdata").toString()).size(), 2);
        const DbRows offer = db->selectRows(QStringLiteral("SELECT * FROM conversationsx WHERE cidlong='offer_g1'"));
        QCOMPARE(offer.size(), 1);
        // The offer row is told apart by its record: type "mo" and the price 25 are kept in the
        // entry itself.
        const QJsonObject entry = MessageRecord::parse(offer.first().value("jsontextdata").toString()).messages().first().toObject();
        QCOMPARE(entry.value("type").toString(), QStringLiteral("mo"));
        QCOMPARE(entry.value("offer").toInt(), 25);
        QCOMPARE(entry.value("textShort").toString(), QStringLiteral("Angebot"));
        QCOMPARE(offer.first().value("textshort").toString(), QString());
        const DbRows chat = db->selectRows(QStringLiteral("SELECT * FROM conversationsx WHERE cidlong='offer_g2'"));
        QCOMPARE(chat.size(), 1);
        QCOMPARE(chat.first().value("textshort").toString(), QStringLiteral("Noch zu haben?"));
        QCOMPARE(script.count(QStringLiteral("getActivityGroup")), 2);   // the listing activity asks nothing
        // One ledger row each for e1 and e2.
        QCOMPARE(db->countRows(QStringLiteral("SELECT id FROM external_push")), 2);
        QCOMPARE(db->selectValue(QStringLiteral("SELECT ip_watchcount FROM ip_items_platforms")).toInt(), 3);
        // Collects the kinds and sorts them, so the comparison does not depend on the order of the
        // signals.
        QStringList kinds;
        for (const QList<QVariant> &args : p.news)
            kinds << args.first().value<NewsItem>().infotype;
        kinds.sort();
        // Three newmessage entries go with the three stored threads: Bob's question, g1 and g2.
        // One watchers entry belongs to the count going from 1 to 3, the other to the like e2.
        QCOMPARE(kinds, (QStringList{ "newmessage", "newmessage", "newmessage", "watchers", "watchers" }));
        // The time in the status text comes from the fixed clock, which is why it can be compared
        // literally.
        QCOMPARE(p.lastStatus(account), qMakePair(1, QStringLiteral("Laden (zuletzt geprüft 12:00:00)")));

        const QString before = conversationSnapshot(*db);
        script.clearCalls();
        p.clear();
        p.worker.runRound(db.get());
        QCOMPARE(conversationSnapshot(*db), before);
        QCOMPARE(script.count(QStringLiteral("getItemPage")), 0);
        QCOMPARE(p.news.size(), 0);
    }

    // A thread that cannot be read stores nothing and keeps its inbox entry
    // out of the ledger: every round asks for it again, without adding
    // anything, until it answers; then the entry is handled once.
    void threadErrorIsAskedAgain_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("reply");
        // Three different failures: a JSON error object, a body that is not JSON, and valid JSON
        // whose group is null. All must be treated as not read, never as an empty thread.
        QTest::newRow("errors") << QStringLiteral("sqlite") << QStringLiteral(R"({"errors":[{"message":"kaputt"}]})");
        QTest::newRow("not json") << QStringLiteral("sqlite") << QStringLiteral("<html>502</html>");
        QTest::newRow("no group") << QStringLiteral("sqlite") << QStringLiteral(R"({"data":{"activityGroup":null}})");
    }
    void threadErrorIsAskedAgain()
    {
        KV_DB_ENGINE(env);
        QFETCH(QString, reply);
        auto db = env.openMain();
        ScriptedApiFactory factory;
        ApiScript &script = factory.script();
        // The bad reply goes to g2 alone; the comment thread and g1 stay readable, so the round
        // succeeds in part.
        itemWithThreads(*db, script, reply);
        const QString ledger = QStringLiteral("SELECT platformid FROM external_push");

        ConversationWorkerProbe p;
        p.worker.runRound(db.get());
        QCOMPARE(db->countRows(QStringLiteral("SELECT id FROM conversationsx WHERE cidlong='offer_g1'")), 1);
        QCOMPARE(db->countRows(QStringLiteral("SELECT id FROM conversationsx WHERE cidlong='offer_g2'")), 0);
        // selectValue() gives one value, so the row count after it is needed to prove that e2 is
        // the sole entry and e1 is still missing.
        QCOMPARE(db->selectValue(ledger), QStringLiteral("e2"));
        QCOMPARE(db->countRows(ledger), 1);

        const QString before = conversationSnapshot(*db);
        script.clearCalls();
        p.clear();
        p.worker.runRound(db.get());
        // The pending e1 brings the item page back, but g1 is already stored and not asked for
        // again; the one group request is for g2.
        QCOMPARE(script.count(QStringLiteral("getItemPage")), 1);
        QCOMPARE(script.count(QStringLiteral("getActivityGroup")), 1);   // only the failed one
        QCOMPARE(conversationSnapshot(*db), before);
        QCOMPARE(db->countRows(ledger), 1);
        QCOMPARE(p.news.size(), 0);

        // From here g2 answers properly. The other replies stay as they were, so whatever changes
        // comes from this thread.
        script.succeed(QStringLiteral("getActivityGroup:g2"), chatGroup());
        p.clear();
        p.worker.runRound(db.get());
        QCOMPARE(db->countRows(QStringLiteral("SELECT id FROM conversationsx WHERE cidlong='offer_g2'")), 1);
        QCOMPARE(db->countRows(ledger), 2);
        // The single news entry is for g2. The comment, g1 and the watcher count were reported in
        // the first round and must not be repeated.
        QCOMPARE(p.news.size(), 1);

        const QString after = conversationSnapshot(*db);
        script.clearCalls();
        p.clear();
        p.worker.runRound(db.get());
        // With e1 in the ledger as well, the item is no longer fetched.
        QCOMPARE(script.count(QStringLiteral("getItemPage")), 0);
        QCOMPARE(conversationSnapshot(*db), after);
        QCOMPARE(p.news.size(), 0);
    }

    // An error reply of the inbox is reported once per account until a
    // readable inbox comes again.
    void inboxErrorIsReportedOnce_data() { sqliteRowOnly(); }
    void inboxErrorIsReportedOnce()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        ScriptedApiFactory factory;
        ApiScript &script = factory.script();
        const int account = saveTestAccount(QStringLiteral("shpock"), QStringLiteral("s@example.org"));
        script.succeed(QStringLiteral("getSessionUser"), QStringLiteral("own-1"));
        script.succeed(QStringLiteral("getProfileMessages"),
                       QStringLiteral(R"({"errors":[{"message":"Unexpected server error"}]})"));
        ConversationWorkerProbe p;
        p.worker.runRound(db.get());
        // The second round meets the same error reply. The status is offline again, but the news
        // count must remain 1, or a lasting fault would be announced in each round.
        p.worker.runRound(db.get());
        QCOMPARE(p.lastStatus(account).first, 0);
        QCOMPARE(p.news.size(), 1);
        QCOMPARE(p.news.first().first().value<NewsItem>().textinfo,
                 QStringLiteral("shpock Login für Laden fehlgeschlagen, ungültige Antwort"));
        QCOMPARE(db->countRows(QStringLiteral("SELECT id FROM conversationsx")), 0);
    }

    void notificationKinds_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("kind");
        // A question gets an empty kind.
        QTest::newRow("question") << QStringLiteral("Neue Frage gestellt") << QString();
        QTest::newRow("like") << QStringLiteral("Anna gefällt das") << QStringLiteral("watchers");
        // The body contains both a like and an offer, and the offer has to win; testing for the
        // like first would give "watchers".
        QTest::newRow("offer wins") << QStringLiteral("gefällt, ein Angebot") << QStringLiteral("sale");
        // A text without any known word falls back to the platform name.
        QTest::newRow("other") << QStringLiteral("Hallo") << QStringLiteral("shpock");
    }
    void notificationKinds()
    {
        QFETCH(QString, body);
        QFETCH(QString, kind);
        QCOMPARE(ShpockStream::notificationKind(body), kind);
    }

    void entryTypes()
    {
        QCOMPARE(ShpockThreads::entryType(QStringLiteral("MakeOfferActivity")), QStringLiteral("mo"));
        QCOMPARE(ShpockThreads::entryType(QStringLiteral("CancelDCActivity")), QStringLiteral("ca_dc"));
        // A chat activity has no short code of its own and is stored as an ordinary MESSAGE.
        QCOMPARE(ShpockThreads::entryType(QStringLiteral("ChatActivity")), QStringLiteral("MESSAGE"));
        QVERIFY(!ShpockThreads::leadsToThread(QStringLiteral("ListItemActivity")));
        // "abc" is not a number, so the seconds become 0 and the date the start of the epoch. The
        // expected text is formatted from the same moment in local time, so the check holds in any
        // time zone.
        QCOMPARE(ShpockThreads::dateFromId(QStringLiteral("abc_1")), QDateTime::fromSecsSinceEpoch(0).toString("yyyy-MM-dd HH:mm:ss"));
    }
};

QTEST_MAIN(TestShpockConversations)
#include "tst_conversations_shpock.moc"
