/*
 * Takes one Quoka account through the worker's refresh slot, step by step, with scripted replies
 * and a test database. The slot is called directly instead of through a round, and the test moves
 * the clock itself. The steps depend on their order: the maintenance call leaves the token empty,
 * the next call fills it, the third reads the list with it, the fourth repeats that, and the last
 * one fails and empties the token again. After each step the status, the rows or the recorded
 * calls are compared.
 */
#include "ConversationFixture.h"
#include "ScriptedApi.h"

#include "workers/conversations/MessageRecord.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QDateTime kNow(QDate(2026, 12, 15), QTime(12, 0, 0));

// The direct connection runs the slot in the calling thread, so its effects are complete when this
// returns. The slot name is a string that has to match the declared spelling exactly; a mismatch
// shows up at run time as a failed check, not when building.
void refresh(MarktDe_Conversations &worker, Dbfunc *db)
{
    // Reached only by name, as the round does not call it.
    QVERIFY(QMetaObject::invokeMethod(&worker, "RefreshConverationsQuoka", Qt::DirectConnection, Q_ARG(Dbfunc *, db)));
}

// Builds a message record with a single entry. The scripted getQuokaMessages replies thus already
// have the "messages" layout with boundness and textShort. The date is one hour before kNow.
QString record(const QString &boundness, const QString &text)
{
    QJsonObject entry{ { "boundness", boundness }, { "type", "MESSAGE" }, { "textShort", text },
                       { "textShortTrimmed", text }, { "receivedDate", "2026-12-15 11:00:00" }, { "cid", "q" },
                       { "unread", 0 }, { "attachments", QJsonArray() } };
    return QString::fromUtf8(QJsonDocument(QJsonObject{ { "messages", QJsonArray{ entry } } }).toJson());
}

} // namespace

class TestQuokaConversations : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { setUpConversationTests(); }
    void cleanup() { Clock::setFixed(QDateTime()); }

    // Maintenance hours read nothing; a fresh authentication is stored
    // enciphered and read in the next call; spam in another letter case is
    // filed and not announced; a repeated call changes nothing.
    void refresherSteps_data() { sqliteRowOnly(); }
    void refresherSteps()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        ScriptedApiFactory factory;
        ApiScript &script = factory.script();
        // The token is empty, which makes the first call outside the maintenance hours
        // authenticate instead of reading the list.
        const int account = saveTestAccount(QStringLiteral("Quoka"), QStringLiteral("q@example.org"), QString(),
                                            QStringLiteral("Danke"), QStringLiteral(" "));
        db->setOption(QStringLiteral("spamfilter"), QStringLiteral("gewinn"));
        ConversationWorkerProbe p;
        // The test parses the stored option into the worker itself, because it calls the slot
        // without running a round.
        p.worker.spamPhrases = MarktDe_Conversations::parseSpamPhrases(db->getOption(QStringLiteral("spamfilter")));

        // 0:30 lies inside the window from 0:00 to 2:00, so the expected result is status 3 and no
        // call at all, not even an authentication.
        Clock::setFixed(QDateTime(kNow.date(), QTime(0, 30)));
        refresh(p.worker, db.get());
        QCOMPARE(p.lastStatus(account), qMakePair(3, QStringLiteral("q@example.org - Quoka (Maintenance 0:00-2:00)")));
        QCOMPARE(script.calls().size(), 0);

        Clock::setFixed(kNow);
        script.succeed(QStringLiteral("authenticate"), QStringLiteral(R"({"Result":"OK","cusno":"1"})"));
        refresh(p.worker, db.get());
        QCOMPARE(p.lastStatus(account).first, 2);
        QCOMPARE(AccountDatabase::readToken(*db, account), QStringLiteral(R"({"Result":"OK","cusno":"1"})"));
        // Authentication and reading are separate calls: this one ends with status 2 and a stored
        // token, and the list is left for the next.
        QCOMPARE(script.count(QStringLiteral("getConversationList")), 0);

        // Here "updated" counts seconds, unlike the millisecond dates of other platforms. The
        // sender stands behind the words "Nachricht von ", which must be cut off to give the buyer
        // name "Paul".
        const QJsonArray list{ QJsonObject{ { "conversationId", "q1" }, { "adTitle", "Bank" }, { "adNo", "55" },
                                            { "fromTitle", "Nachricht von Paul" }, { "updated", double(kNow.addSecs(-60).toSecsSinceEpoch()) },
                                            { "latestMessage", "Hallo" }, { "direction", "INBOUND" } },
                               QJsonObject{ { "conversationId", "q2" }, { "adTitle", "Bank" }, { "adNo", "55" },
                                            { "fromTitle", "Nachricht von Spam" }, { "updated", double(kNow.addSecs(-30).toSecsSinceEpoch()) },
                                            { "latestMessage", "GEWINN!" }, { "direction", "INBOUND" } } };
        script.succeed(QStringLiteral("getConversationList"), QString::fromUtf8(QJsonDocument(list).toJson()));
        script.succeed(QStringLiteral("getQuokaMessages:q1"), record("INBOUND", "Hallo"));
        // The phrase is "gewinn" and the text "GEWINN!", so the match has to ignore case and
        // accept the phrase as part of a longer text. The conversation is still stored, but in
        // folder -50.
        script.succeed(QStringLiteral("getQuokaMessages:q2"), record("INBOUND", "GEWINN!"));
        p.clear();
        refresh(p.worker, db.get());
        QCOMPARE(p.lastStatus(account).first, 1);
        QCOMPARE(db->selectValue(QStringLiteral("SELECT role FROM conversationsx WHERE cidlong='q1'")), QStringLiteral("seller"));
        QCOMPARE(db->selectValue(QStringLiteral("SELECT buyername FROM conversationsx WHERE cidlong='q1'")), QStringLiteral("Paul"));
        QCOMPARE(db->selectValue(QStringLiteral("SELECT folder FROM conversationsx WHERE cidlong='q2'")).toInt(), -50);
        // Two conversations were stored, yet a single refresh signal is expected for the call.
        QCOMPARE(p.refreshes.size(), 1);
        QCOMPARE(script.count(QStringLiteral("sendMessage")), 0);   // both older than the first read

        const QString before = conversationSnapshot(*db);
        p.clear();
        refresh(p.worker, db.get());
        QCOMPARE(conversationSnapshot(*db), before);
        QCOMPARE(p.news.size(), 0);

        // A failed list empties the token and shows the account offline.
        script.fail(QStringLiteral("getConversationList"), QStringLiteral("Die Nachrichten konnten nicht abgerufen werden"));
        refresh(p.worker, db.get());
        QCOMPARE(p.lastStatus(account).first, 0);
        // With the token empty the account is back in the state from which the second step
        // authenticated. The stored conversations stay untouched.
        QCOMPARE(AccountDatabase::readToken(*db, account), QString());
        QCOMPARE(conversationSnapshot(*db), before);
    }
};

QTEST_MAIN(TestQuokaConversations)
#include "tst_conversations_quoka.moc"
