/*
 * Checks the parts of a conversation round that work without any platform reply: splitting spam
 * phrases, the pause by hour, the notification text, message counts and the message record. The
 * functions are called directly, with no worker and no scripted replies. Those that read options
 * or tables get a test database filled with a few rows, while the others work on plain values. The
 * expected numbers follow from the inserted rows, so a changed row usually means a changed count.
 */
#include "ConversationFixture.h"

#include "workers/conversations/ConversationRound.h"
#include "workers/conversations/MessageRecord.h"

#include <QFile>

// The steps of a round that belong to no platform.
class TestConversationRound : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { setUpConversationTests(); }

    void spamPhrases()
    {
        QCOMPARE(MarktDe_Conversations::parseSpamPhrases(QString()), QStringList());
        // The input splits into four lines; " b " loses its spaces and the blank line is dropped,
        // which leaves three phrases. An empty phrase would be contained in any text.
        QCOMPARE(MarktDe_Conversations::parseSpamPhrases(QStringLiteral("a\r\n b \r\n\r\nc")),
                 (QStringList{ "a", "b", "c" }));
    }

    void waitByHour_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("seconds");
        // The rows sit on both sides of each change: 8 to 22 inclusive waits 60 seconds, 23 to 7
        // waits 300.
        QTest::newRow("07") << 7 << 300;
        QTest::newRow("08") << 8 << 60;
        QTest::newRow("22") << 22 << 60;
        QTest::newRow("23") << 23 << 300;
        QTest::newRow("00") << 0 << 300;
    }
    void waitByHour()
    {
        QFETCH(int, hour);
        QFETCH(int, seconds);
        QCOMPARE(MarktDe_Conversations::waitAfterRound(hour), seconds);
    }

    // One message is announced as it is, several by a summary; the sound
    // only when its file is in the data directory.
    void notification_data() { sqliteRowOnly(); }
    void notification()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        QCOMPARE(ConversationRound::notification(db.get(), {}), QString());
        // "§§§" separates the title from the text and, when there is one, the text from the sound
        // file.
        const QString one = QStringLiteral("Neue Nachricht von A§§§Hallo");
        QCOMPARE(ConversationRound::notification(db.get(), { one }), one);
        // The same text twice still counts as two messages and gives the summary.
        QCOMPARE(ConversationRound::notification(db.get(), { one, one }),
                 QStringLiteral("Neues Interessenten§§§Mehrere Interessenten haben Dir zu Anzeigen geschrieben!"));
        db->setOption(QStringLiteral("MessageSound"), QStringLiteral("ping.wav"));
        // The option alone is not enough: ping.wav does not exist yet, so no third part is added.
        QCOMPARE(ConversationRound::notification(db.get(), { one }), one);
        // The name is joined to dataPath() without a separator, so the path has to end in one. An
        // empty file is sufficient, since its existence is what counts.
        QFile sound(db->dataPath() + QStringLiteral("ping.wav"));
        QVERIFY(sound.open(QIODevice::WriteOnly));
        sound.close();
        QCOMPARE(ConversationRound::notification(db.get(), { one }), one + QStringLiteral("§§§") + sound.fileName());
        // A name that leads out of the data directory adds no sound, even though ping.wav still
        // exists inside it.
        db->setOption(QStringLiteral("MessageSound"), QStringLiteral("../ping.wav"));
        QCOMPARE(ConversationRound::notification(db.get(), { one }), one);
    }

    // Counts of the round's ads: own active or paused ads by their platform
    // columns, any ad by its platform row; the inbox counts only unread
    // conversations of existing accounts.
    void countsAndInbox_data() { sqliteRowOnly(); }
    void countsAndInbox()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        const int account = saveTestAccount(QStringLiteral("markt.de"), QStringLiteral("m@example.org"));
        // Folder -9 makes this ad countable through its marktdeid; the two conversations for m1
        // give it a count of 2.
        const int active = db->insertRecord({ { "title", "A" }, { "marktdeid", "m1" }, { "folder", -9 } }, "items");
        const int ended = db->insertRecord({ { "title", "B" }, { "marktdeid", "m2" }, { "folder", -8 } }, "items");
        // Gives the ended ad a second id. Passing s2 finds the ad through this row, and its count
        // then takes in the conversations of both s2 and m2, one each.
        db->insertRecord({ { "ip_parentid", ended }, { "ip_platformtype", "shpock" }, { "ip_itemid", "s2" } },
                         "ip_items_platforms");
        for (const char *ad : { "m1", "m1", "m2", "s2" })
            db->insertRecord({ { "account", account }, { "adid", ad }, { "unread", 1 } }, "conversationsx");
        // No account has this id, so the unread conversation must stay out of the inbox count: 4
        // of the 5 rows remain.
        db->insertRecord({ { "account", account + 100 }, { "adid", "x" }, { "unread", 1 } }, "conversationsx");
        // m1 is passed twice on purpose; the count is set from the rows, not added up, and stays
        // 2.
        ConversationRound::updateMessageCounts(db.get(), { "m1", "m2", "s2", "m1" });
        QCOMPARE(db->selectValue(QStringLiteral("SELECT messagecount FROM items WHERE id=%1").arg(active)).toInt(), 2);
        // The ended ad is reached through its platform row only: s2 and m2.
        QCOMPARE(db->selectValue(QStringLiteral("SELECT messagecount FROM items WHERE id=%1").arg(ended)).toInt(), 2);
        QCOMPARE(ConversationRound::inboxUnread(db.get()), 4);
    }

    void messageRecord()
    {
        // The word OUTBOUND stands in the text, not in the boundness field, so a plain search
        // through the JSON would wrongly report an own message. The key "x" is unknown to the
        // record and has to survive until toJson().
        MessageRecord r = MessageRecord::parse(QStringLiteral(R"({"messages":[{"boundness":"INBOUND","textShort":"OUTBOUND?"}],"x":1})"));
        QVERIFY(!r.hasOutbound());
        QCOMPARE(r.lastBoundness(), QStringLiteral("INBOUND"));
        QCOMPARE(r.inboundTexts(), QStringList{ "OUTBOUND?" });
        r.append(MessageRecord::entry("OUTBOUND", "MESSAGE", "Ja", "2026-12-15 10:00:00", "c"));
        QVERIFY(r.hasOutbound());
        QCOMPARE(r.lastBoundness(), QStringLiteral("OUTBOUND"));
        // The space after the colon belongs to Qt's indented JSON format; compact output would
        // fail this check.
        QVERIFY(r.toJson().contains(QStringLiteral("\"x\": 1")));
        QCOMPARE(MessageRecord::collapseBlankLines(QStringLiteral("a\r\n\r\n\r\n\r\nb")), QStringLiteral("a\r\n\r\nb"));
        bool ok = true;
        // An array is valid JSON but not a record. ok starts as true, so parse() has to write
        // false itself.
        MessageRecord::parse(QStringLiteral("[1]"), &ok);
        QVERIFY(!ok);
    }
};

QTEST_MAIN(TestConversationRound)
#include "tst_conversations_round.moc"
