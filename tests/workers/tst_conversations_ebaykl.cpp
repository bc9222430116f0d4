/*
 * Drives the refresh round for eBay Kleinanzeigen against a fake relay and checks the stored rows,
 * the signals the probe collects and the requests the relay saw. The helpers build a relay
 * conversation whose list entry agrees with its messages, and save an account that matches the
 * fixture. Several tests add conversations, run a round, change the relay or the clock, and run
 * another round with the same worker, so that what it remembers from the first takes part. The
 * last tests call static helpers without relay or database.
 */
#include "ConversationFixture.h"
#include "EbayKlFixture.h"

#include "workers/conversations/EbayKlConversations.h"
#include "workers/conversations/MessageRecord.h"

#include "common/TimeHelpers.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QThread>

namespace {

// Noon keeps the offsets of up to ten minutes used here on one day: 11:50 to 12:10 are all the
// fifteenth. That matters because the round announces today's messages and not those of earlier
// days.
const QDateTime kNow(QDate(2026, 12, 15), QTime(12, 0, 0));

// The time as the relay writes it: ISO with the zone's offset.
QString iso(const QDateTime &local)
{
    // Qt writes an offset into ISO text for a time with a fixed offset but none for a plain local
    // time, hence the conversion. In a zone one hour ahead of UTC, 11:59 becomes
    // 2026-12-15T11:59:00.000+01:00.
    return local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODateWithMs);
}

// The text goes into the full and the trimmed field alike, and unread is 1 for outbound messages
// too, so boundness is the one field that tells the directions apart.
QJsonObject message(const QString &boundness, const QString &text, const QDateTime &when)
{
    return QJsonObject{ { QStringLiteral("boundness"), boundness },
                        { QStringLiteral("type"), QStringLiteral("MESSAGE") },
                        { QStringLiteral("textShort"), text },
                        { QStringLiteral("textShortTrimmed"), text },
                        { QStringLiteral("receivedDate"), iso(when) },
                        { QStringLiteral("unread"), 1 },
                        { QStringLiteral("attachments"), QJsonArray() } };
}

FakeRelay::Conversation conversation(const QString &id, const QString &adId, const QJsonArray &messages,
                                     const QDateTime &when, const QString &role = QStringLiteral("seller"))
{
    FakeRelay::Conversation c;
    c.id = id;
    c.messages = messages;
    // The list entry repeats direction and text of the last message, so messages must not be
    // empty: last() needs an element. The time is not derived; callers pass the last message's
    // time as when, so that list and text agree.
    const QJsonObject last = messages.last().toObject();
    c.entry = QJsonObject{ { QStringLiteral("role"), role },
                           { QStringLiteral("buyerName"), QStringLiteral("Käufer &amp; Co") },
                           { QStringLiteral("sellerName"), QStringLiteral("Laden") },
                           { QStringLiteral("userIdBuyer"), 4711 },
                           { QStringLiteral("userIdSeller"), 99 },
                           { QStringLiteral("receivedDate"), iso(when) },
                           { QStringLiteral("boundness"), last.value(QStringLiteral("boundness")) },
                           { QStringLiteral("textShortTrimmed"), last.value(QStringLiteral("textShort")) },
                           { QStringLiteral("adId"), adId },
                           { QStringLiteral("adTitle"), QStringLiteral("Rad") },
                           { QStringLiteral("adStatus"), QStringLiteral("ACTIVE") },
                           { QStringLiteral("adImage"), QString() },
                           { QStringLiteral("email"), QStringLiteral("k@example.org") },
                           { QStringLiteral("ratingPossible"), false } };
    return c;
}

// The fixture's account as a stored row.
int ebayAccount(EbayKlFixture &f, const QString &autoresponder = QString())
{
    // The relay's time follows Clock, so a test that moves the fixed time moves the relay along
    // with it.
    f.relay.setClock(&Clock::now);
    return saveTestAccount(QStringLiteral("eBay Kleinanzeigen"), f.account.username, f.account.token, autoresponder,
                           QStringLiteral("Laden"), QStringLiteral("Geheim+1 &x"));
}

// An unknown cid gives an empty map, and a value read from it turns into 0 or empty text rather
// than an error.
QVariantMap row(Dbfunc &db, const QString &cid)
{
    const DbRows rows = db.selectRows(QStringLiteral("SELECT * FROM conversationsx WHERE cid='%1'").arg(cid));
    return rows.isEmpty() ? QVariantMap() : QVariantMap(rows.first());
}

} // namespace

class TestEbayKlConversations : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { setUpConversationTests(); }
    void init() { Clock::setFixed(kNow); }
    void cleanup() { Clock::setFixed(QDateTime()); }

    // A round stores the account's conversations with their records and
    // announces today's inbound one; a second round adds nothing and asks
    // the relay only for the newest conversation.
    // A conversation whose text failed to load is asked for again in the
    // next round, though the list's newest date did not move.
    void failedTextIsReadAgain()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        EbayKlFixture f;
        ebayAccount(f);
        f.relay.addConversation(conversation(QStringLiteral("c1"), QStringLiteral("500"),
                                             { message("INBOUND", "Noch da?", kNow.addSecs(-60)) }, kNow.addSecs(-60)));
        // The failure is limited to the text script. The list still answers with the same date, so
        // the second round would see nothing new if the failed conversation had been noted as
        // read.
        FakeHttpServer::Reply broken;
        broken.status = 500;
        f.relay.overrideScript(QStringLiteral("/conversation_text.php"), broken);
        ConversationWorkerProbe p;
        p.worker.runRound(db.get());
        QVERIFY(row(*db, QStringLiteral("c1")).isEmpty());

        f.relay.clearOverrides();
        p.worker.runRound(db.get());
        QCOMPARE(MessageRecord::parse(row(*db, QStringLiteral("c1")).value("jsontextdata").toString()).size(), 1);
        // Once stored, an unchanged list is left alone again.
        const int texts = f.relay.requests(QStringLiteral("/conversation_text.php")).size();
        p.worker.runRound(db.get());
        QCOMPARE(f.relay.requests(QStringLiteral("/conversation_text.php")).size(), texts);
    }

    // The quit ends the account check of a silent relay: nothing is known
    // of the account then, so its stored token stays as it was.
    void quitDuringTheAccountCheckKeepsTheToken()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        env.publish();   // for the worker's own connection
        EbayKlFixture f;
        // Must stand before ebayAccount, which writes the token into the account row.
        f.account.token = QStringLiteral("{\"userIdToken\" : \"uit-1\"}");   // checked before the round
        const int id = ebayAccount(f);
        const QString stored = QStringLiteral("SELECT token FROM accounts WHERE id = ") + QString::number(id);
        const QString before = db->selectValue(stored);
        QVERIFY(!before.isEmpty());
        FakeHttpServer::Reply stall;
        stall.neverFinish = true;
        f.relay.overrideScript(QStringLiteral("/validate_account.php"), stall);
        // The round needs its own thread because it waits on the silent relay while this one sets
        // the quit flag, and its own Dbfunc because a Qt database connection belongs to the thread
        // that created it.
        std::unique_ptr<QThread> thread(QThread::create([] {
            Dbfunc own(QStringLiteral("conversationsquit"));
            MarktDe_Conversations worker;
            worker.runRound(&own);
        }));
        thread->start();
        // Waits until the account check has really reached the relay; a quit set earlier could end
        // the round before it.
        QTRY_COMPARE_WITH_TIMEOUT(f.relay.requests(QStringLiteral("/validate_account.php")).size(), 1, 10000);
        setAppDown(true);
        // The result is kept and checked after the flag is reset: a failing QVERIFY at this point
        // would leave the test with setAppDown(true) still in force for the following ones.
        const bool ended = thread->wait(5000);
        setAppDown(false);
        QVERIFY(ended);
        QCOMPARE(db->selectValue(stored), before);
    }

    void roundStoresAndRepeatsQuietly_data() { DbTestEngine::addRows(); }
    void roundStoresAndRepeatsQuietly()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        EbayKlFixture f;
        const int account = ebayAccount(f);
        QVERIFY(account > 0);
        // The item's number 500 is the adId of c1, which is how c1 comes to price 80 and price
        // type 1, and the item to its message count of 1. c2 belongs to 501, for which no item is
        // stored.
        const int item = db->insertRecord({ { "title", "Rad" }, { "itemid", "500" }, { "folder", -9 }, { "price", 80 },
                                            { "pricetype", 1 } },
                                          QStringLiteral("items"));

        // The last text contains the word OUTBOUND although the message is inbound; the direction
        // must come from the field boundness and not from a search in the text.
        f.relay.addConversation(conversation(QStringLiteral("c1"), QStringLiteral("500"),
                                             { message("INBOUND", "Noch da?", kNow.addSecs(-600)),
                                               message("OUTBOUND", "Ja", kNow.addSecs(-300)),
                                               message("INBOUND", "Ich schreibe OUTBOUND", kNow.addSecs(-60)) },
                                             kNow.addSecs(-60)));
        f.relay.addConversation(conversation(QStringLiteral("c2"), QStringLiteral("501"),
                                             { message("INBOUND", "Hallo", kNow.addDays(-3)),
                                               message("OUTBOUND", "Gern", kNow.addDays(-2)) },
                                             kNow.addDays(-2)));

        ConversationWorkerProbe p;
        p.worker.runRound(db.get());
        QVariantMap c1 = row(*db, QStringLiteral("c1"));
        QCOMPARE(c1.value("boundness").toString(), QStringLiteral("INBOUND"));
        QCOMPARE(c1.value("buyername").toString(), QStringLiteral("Käufer & Co"));
        // The expected time is converted by isoToSqlTime and not written out, so the check does
        // not depend on the zone of the machine.
        QCOMPARE(c1.value("receiveddate").toString(),
                 isoToSqlTime(iso(kNow.addSecs(-60)), QDateTime()).toString("yyyy-MM-dd HH:mm:ss"));
        QCOMPARE(c1.value("price").toInt(), 80);
        QCOMPARE(c1.value("pricetype").toInt(), 1);
        QCOMPARE(MessageRecord::parse(c1.value("jsontextdata").toString()).size(), 3);
        QCOMPARE(row(*db, QStringLiteral("c2")).value("boundness").toString(), QStringLiteral("OUTBOUND"));
        QCOMPARE(p.notifications.size(), 1);
        QCOMPARE(p.notifications.first().first().toString(),
                 QStringLiteral("Neue Nachricht von Käufer &amp; Co§§§Ich schreibe OUTBOUND"));
        QCOMPARE(p.news.size(), 2);       // the announcement and the old conversation's entry
        QCOMPARE(p.refreshes.size(), 1);
        QCOMPARE(db->selectValue(QStringLiteral("SELECT messagecount FROM items WHERE id=%1").arg(item)).toInt(), 1);
        QCOMPARE(p.folders.last().at(0).toInt(), -4);
        QCOMPARE(p.lastStatus(account).first, 1);

        // Taken before the second round because the requests add up. One more list request and no
        // more text requests mean that the worker looked at the list, found nothing newer and
        // stopped there.
        const QString before = conversationSnapshot(*db);
        const int lists = f.relay.requests(QStringLiteral("/conversations.php")).size();
        const int texts = f.relay.requests(QStringLiteral("/conversation_text.php")).size();
        p.clear();
        p.worker.runRound(db.get());
        QCOMPARE(conversationSnapshot(*db), before);
        QCOMPARE(f.relay.requests(QStringLiteral("/conversations.php")).size(), lists + 1);
        QCOMPARE(f.relay.requests(QStringLiteral("/conversation_text.php")).size(), texts);
        QCOMPARE(p.notifications.size(), 0);
        QCOMPARE(p.news.size(), 0);

        // A worker started afresh reads everything again and still adds nothing.
        ConversationWorkerProbe fresh;
        // This worker has no remembered dates, so it goes through the list in full; that nothing
        // changes must come from comparing with the stored rows.
        fresh.worker.runRound(db.get());
        QCOMPARE(conversationSnapshot(*db), before);
        QCOMPARE(fresh.news.size(), 0);
    }

    // The autoresponder answers only inbound conversations newer than the
    // account's first read, never one the account already answered, and
    // never spam, which is filed first.
    void autoresponderAndSpam_data() { sqliteRowOnly(); }
    void autoresponderAndSpam()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        EbayKlFixture f;
        // The placeholder becomes the buyer's name with its ampersand unescaped, as the check of
        // the answer's body shows. The closing Gruß expected there is not part of this template.
        const int account = ebayAccount(f, QStringLiteral("Danke $buyername$!"));
        // One phrase per line, with blanks, mixed line ends and an empty line in between. The
        // first phrase matches "Ihr GEWINNSPIEL wartet" only if blanks are cut off and case is
        // ignored. The empty line must be dropped: an empty phrase is contained in any text and
        // would turn the other conversations into spam as well.
        db->setOption(QStringLiteral("spamfilter"), QStringLiteral("  gewinnspiel \r\n\r\nwestern union"));

        f.relay.addConversation(conversation(QStringLiteral("old"), QStringLiteral("1"),
                                             { message("INBOUND", "Alt", kNow.addSecs(-60)) }, kNow.addSecs(-60)));
        ConversationWorkerProbe p;
        p.worker.runRound(db.get());
        QCOMPARE(f.relay.requests(QStringLiteral("/respond.php")).size(), 0);   // older than the first read

        // The first round ran at 12:00, which is the account's first read. The clock now shows
        // 12:10 and the new inbound messages are dated 12:05, so they are newer than that read and
        // still not in the future.
        Clock::setFixed(kNow.addSecs(600));
        const QDateTime later = kNow.addSecs(300);
        f.relay.addConversation(conversation(QStringLiteral("new"), QStringLiteral("2"),
                                             { message("INBOUND", "Ist das OUTBOUND?", later) }, later));
        // The outbound message ten seconds before the inbound one shows that the account already
        // takes part, so no automatic answer may follow.
        f.relay.addConversation(conversation(QStringLiteral("own"), QStringLiteral("3"),
                                             { message("OUTBOUND", "Ich frage", later.addSecs(-10)),
                                               message("INBOUND", "Antwort", later) }, later));
        f.relay.addConversation(conversation(QStringLiteral("spam"), QStringLiteral("4"),
                                             { message("INBOUND", "Ihr GEWINNSPIEL wartet", later) }, later));
        p.clear();
        p.worker.runRound(db.get());
        const QList<FakeHttpServer::Request> answers = f.relay.requests(QStringLiteral("/respond.php"));
        QCOMPARE(answers.size(), 1);
        QVERIFY(answers.first().body.contains("\"cid\": \"new\""));
        QVERIFY(answers.first().body.contains("Danke K\xc3\xa4ufer & Co! Gru\xc3\x9f"));
        const QVariantMap spam = row(*db, QStringLiteral("spam"));
        QCOMPARE(spam.value("folder").toInt(), -50);
        QCOMPARE(spam.value("unread").toInt(), 1);
        bool spamCounted = false;
        for (const QList<QVariant> &args : p.folders)
            spamCounted = spamCounted || (args.at(0).toInt() == -50 && args.at(1).toInt() == 1);
        QVERIFY(spamCounted);
        // One notification covers the round and has a general title; in
        // roundStoresAndRepeatsQuietly, where a single conversation is announced, the title names
        // the buyer.
        QCOMPARE(p.notifications.size(), 1);
        QVERIFY(p.notifications.first().first().toString().startsWith(QStringLiteral("Neues Interessenten§§§")));
    }

    // A list that cannot be read shows the account with status 0, leaves
    // every stored conversation as it was and does not count as read.
    void failedListChangesNothing_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("shown");
        const QString offline = QStringLiteral(" (Offline)");
        // The rows fall into two groups. Replies that fail, are not JSON or have the wrong shape
        // end in Offline; a refusal, which comes with status 200 and as XML or JSON, ends in
        // Zugang ungültig.
        QTest::newRow("empty 500") << QStringLiteral("sqlite") << 500 << QByteArray() << offline;
        QTest::newRow("broken json") << QStringLiteral("sqlite") << 200 << QByteArray("{kein json") << offline;
        QTest::newRow("array") << QStringLiteral("sqlite") << 200 << QByteArray("[{\"id\":\"c1\"}]") << offline;
        // A well-formed reply without the key conversations must not pass for an empty list, or
        // the account would count as read.
        QTest::newRow("no list") << QStringLiteral("sqlite") << 200 << QByteArray("{\"_meta\":{\"pageNum\":0}}") << offline;
        QTest::newRow("list not an array")
            << QStringLiteral("sqlite") << 200 << QByteArray("{\"conversations\":{\"id\":\"c1\"}}") << offline;
        QTest::newRow("refusal") << QStringLiteral("sqlite") << 200
                                 << QByteArray("<api-base-error><message>Unknown user</message></api-base-error>")
                                 << QStringLiteral(" (Zugang ungültig)");
        QTest::newRow("json refusal") << QStringLiteral("sqlite") << 200
                                      << QByteArray("{\"error\":\"Unknown user\"}") << QStringLiteral(" (Zugang ungültig)");
    }
    void failedListChangesNothing()
    {
        KV_DB_ENGINE(env);
        QFETCH(int, code);
        QFETCH(QByteArray, reply);
        QFETCH(QString, shown);
        auto db = env.openMain();
        EbayKlFixture f;
        const int account = ebayAccount(f);
        f.relay.addConversation(conversation(QStringLiteral("c1"), QStringLiteral("1"),
                                             { message("INBOUND", "Hallo", kNow.addSecs(-60)) }, kNow.addSecs(-60)));
        ConversationWorkerProbe p;
        p.worker.runRound(db.get());
        const QString before = conversationSnapshot(*db);
        const QString firstRead = QStringLiteral("conversationsFirstRead_%1").arg(account);
        // Emptied after the good round, so that a value found at the end could only come from the
        // failed one.
        db->setOption(firstRead, QString());

        FakeHttpServer::Reply broken;
        broken.status = code;
        broken.body = reply;
        f.relay.overrideScript(QStringLiteral("/conversations.php"), broken);
        p.clear();
        // Takes away the dates remembered from the good round, so the failed one cannot be passed
        // over as unchanged.
        p.worker.newestReceivedDates.clear();
        p.worker.runRound(db.get());
        QCOMPARE(p.lastStatus(account).first, 0);
        QVERIFY2(p.lastStatus(account).second.endsWith(shown), qPrintable(p.lastStatus(account).second));
        QCOMPARE(conversationSnapshot(*db), before);
        QCOMPARE(db->getOption(firstRead), QString());
    }

    // Words of the refusal inside a message are a message: the account
    // stays valid and the conversation is stored.
    void unknownUserInMessageIsNoRefusal_data() { sqliteRowOnly(); }
    void unknownUserInMessageIsNoRefusal()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        EbayKlFixture f;
        const int account = ebayAccount(f);
        // The text begins with the words that make up the refusal in failedListChangesNothing.
        // Here they stand inside a valid list, so a plain search through the raw reply would mark
        // the account as invalid.
        f.relay.addConversation(conversation(QStringLiteral("c1"), QStringLiteral("1"),
                                             { message("INBOUND", "Unknown user? Ich bin neu hier", kNow.addSecs(-60)) },
                                             kNow.addSecs(-60)));
        ConversationWorkerProbe p;
        p.worker.runRound(db.get());
        QCOMPARE(p.lastStatus(account).first, 1);
        QCOMPARE(row(*db, QStringLiteral("c1")).value("textshort").toString(), QStringLiteral("Unknown user? Ich bin neu hier"));
    }

    // An inbound message brings a conversation back from a message folder;
    // one among the spam stays there.
    void inboundMessageLeavesFolder_data() { sqliteRowOnly(); }
    void inboundMessageLeavesFolder()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        EbayKlFixture f;
        const int account = ebayAccount(f);
        f.relay.addConversation(conversation(QStringLiteral("a"), QStringLiteral("1"),
                                             { message("INBOUND", "Hallo", kNow.addSecs(-600)) }, kNow.addSecs(-600)));
        f.relay.addConversation(conversation(QStringLiteral("b"), QStringLiteral("2"),
                                             { message("INBOUND", "Hallo", kNow.addSecs(-600)) }, kNow.addSecs(-600)));
        ConversationWorkerProbe p;
        p.worker.runRound(db.get());
        db->execSql(QStringLiteral("UPDATE conversationsx SET folder=12, archiv=1 WHERE cid='a'"));
        db->execSql(QStringLiteral("UPDATE conversationsx SET folder=-50 WHERE cid='b'"));

        for (const char *id : { "a", "b" }) {
            FakeRelay::Conversation c = f.relay.conversation(QLatin1String(id));
            // The id and the ad id stay, a second inbound message is added and the list's date
            // moves from 11:50:00 to 11:59:30. Without a later date the worker would leave the
            // list alone as unchanged.
            FakeRelay::Conversation changed = conversation(c.id, c.entry.value("adId").toString(),
                                                           { message("INBOUND", "Hallo", kNow.addSecs(-600)),
                                                             message("INBOUND", "Noch da?", kNow.addSecs(-30)) },
                                                           kNow.addSecs(-30));
            f.relay.addConversation(changed);
        }
        p.clear();
        p.worker.runRound(db.get());
        QCOMPARE(row(*db, QStringLiteral("a")).value("folder").toInt(), 0);
        QCOMPARE(row(*db, QStringLiteral("a")).value("archiv").toInt(), 0);
        QCOMPARE(row(*db, QStringLiteral("b")).value("folder").toInt(), -50);
        // A folder signal carries the folder, the change of its count and a flag; signals with the
        // flag set are left out here. When a leaves folder 12, the signals give -4 one more and
        // then 12 one less, although the row itself holds folder 0. b stays where it is and adds
        // no move.
        QList<QPair<int, int>> moves;
        for (const QList<QVariant> &args : p.folders)
            if (!args.at(2).toBool())
                moves << qMakePair(args.at(0).toInt(), args.at(1).toInt());
        QCOMPARE(moves, (QList<QPair<int, int>>{ { -4, 1 }, { 12, -1 } }));
        QCOMPARE(p.refreshes.size(), 1);   // only the one that left the folder
    }

    void cleanPreview_data()
    {
        QTest::addColumn<QString>("preview");
        QTest::addColumn<QString>("expected");
        // The notice is cut from its first words to the end of the text, together with the line
        // break before it, which leaves "Geht das?".
        QTest::newRow("sold notice") << QStringLiteral("Geht das?\nArtikel bereits verkauft? Löschen Sie hier") << QStringLiteral("Geht das?");
        QTest::newRow("sender") << QStringLiteral("Nachricht von:  Anna  ") << QStringLiteral("Anna");
        QTest::newRow("line ends") << QStringLiteral("Hallo\n\n") << QStringLiteral("Hallo");
        QTest::newRow("plain") << QStringLiteral("Hallo") << QStringLiteral("Hallo");
    }
    void cleanPreview()
    {
        QFETCH(QString, preview);
        QFETCH(QString, expected);
        QCOMPARE(EbayKlConversations::cleanPreview(preview), expected);
    }

    void firstReceivedDate_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("expected");
        // The word none, not an empty string, stands for a list without a usable date.
        const QString none = QStringLiteral("none");
        QTest::newRow("first") << QStringLiteral(R"({"conversations":[{"receivedDate":"d1"},{"receivedDate":"d2"}]})")
                               << QStringLiteral("d1");
        QTest::newRow("empty") << QStringLiteral(R"({"conversations":[]})") << none;
        // The first conversation alone counts: with no date there the result is none, and d2
        // further down is not taken instead.
        QTest::newRow("first without date") << QStringLiteral(R"({"conversations":[{},{"receivedDate":"d2"}]})") << none;
        QTest::newRow("not json") << QStringLiteral("<html>") << none;
    }
    void firstReceivedDate()
    {
        QFETCH(QString, reply);
        QFETCH(QString, expected);
        QCOMPARE(MarktDe_Conversations::firstReceivedDate(reply), expected);
    }

    void priceTypes()
    {
        // The numbers are written out, so a renumbering in priceTypeCode fails here.
        QCOMPARE(EbayKlConversations::priceTypeCode(QStringLiteral("PLEASE_CONTACT")), 1);
        QCOMPARE(EbayKlConversations::priceTypeCode(QStringLiteral("FREE")), 2);
        QCOMPARE(EbayKlConversations::priceTypeCode(QStringLiteral("NEGOTIABLE")), 0);
    }
};

QTEST_MAIN(TestEbayKlConversations)
#include "tst_conversations_ebaykl.moc"
