/*
 * Runs one refresh round per platform against a local fake and checks what lands in the table
 * conversationsx. roundAgainstFake fills the fake, saves an account row that fits it and starts
 * the round while the fake is still in scope; conversationsArrive then reads the stored row.
 * failedThreadIsReadAgain sets up its own fakes and runs three rounds with one worker, counting
 * the message requests. The clock stands at kNow during a test, and the messages written here are
 * dated one minute before it.
 */
#include "ConversationFixture.h"
#include "FakeQuoka.h"
#include "FakeShpock.h"
#include "MarktDeFixture.h"
#include "FakeWillhaben.h"

#include "common/ServiceEndpoints.h"
#include "workers/conversations/MessageRecord.h"

#include <QJsonArray>
#include <QJsonObject>

#include <functional>
#include <memory>

namespace {

const QDateTime kNow(QDate(2026, 12, 15), QTime(12, 0, 0));

// One round of the refresher of a platform, through the platform's real
// adapter against its local fake, holding one buyer conversation. The
// account's id goes to account.
void roundAgainstFake(const QString &platform, Dbfunc *db, ConversationWorkerProbe &p, int &account)
{
    // The fakes are locals of their branch and end with it, so the account must be saved and the
    // round run inside the branch. There is no final else: an unknown platform name leaves account
    // as the caller set it, which conversationsArrive catches by asking for a value above 0.
    if (platform == QLatin1String("markt.de")) {
        MarktDeFixture f;
        const QJsonObject thread{ { "threadId", 31 },
                                  { "participants", QJsonArray{ QJsonObject{ { "userId", 7 }, { "displayName", "Anna" },
                                                                             { "mailboxId", 5 } } } },
                                  { "advert", QJsonObject{ { "advertId", "A1" }, { "subject", "Sofa" } } } };
        // senderMailboxId 5 is the mailboxId of the participant Anna, which ties the message to
        // her; the two numbers must change together.
        const QJsonObject message{ { "text", "Noch da?" }, { "sendDate", double(kNow.addSecs(-60).toMSecsSinceEpoch()) },
                                   { "senderMailboxId", 5 } };
        f.fake.addThread(QStringLiteral("31"),
                         QJsonObject{ { "threadInstance", QJsonObject{ { "thread", thread } } },
                                      { "lastMessageInstance", QJsonObject{ { "message", message } } } },
                         QJsonArray{ QJsonObject{ { "message", message } } });
        // In form encoding a plus stands for a space, an ampersand ends a field and %2B is an
        // escaped plus, so this password changes if a step escapes it too little or once too
        // often.
        account = saveTestAccount(platform, f.account.username, QString(), QString(), QStringLiteral("Laden"),
                                  QStringLiteral("Geheim+1 &x%2B"));
        p.worker.runRound(db);
    } else if (platform == QLatin1String("willhaben.at")) {
        // As WillhabenFixture, but in the data directory of the test database.
        FakeWillhaben fake;
        // No conversation is added to this fake: the expected c-1 with the text Hallo is one it
        // serves by itself.
        fake.install();
        fake.writeBrowserSession(QStringLiteral("eva.muster"));
        account = saveTestAccount(platform, QStringLiteral("eva.muster"));
        p.worker.runRound(db);
    } else if (platform == QLatin1String("shpock")) {
        // One notification about the account's item I1, under which a buyer
        // asked a question.
        FakeShpock fake;
        fake.install();
        // The definitions and the application property outlast the local objects, so both are
        // taken back after the round; otherwise later rows would run with them.
        FakeShpock::publishDefinitions();
        qApp->setProperty("currentDataPath", db->dataPath());
        FakeShpock::Item item;
        item.id = QStringLiteral("I1");
        item.title = QStringLiteral("Lampe");
        // The question has no date field; its time stands in the id, as the seconds before the
        // underscore.
        item.questions = QJsonArray{ QJsonObject{
            { "id", QStringLiteral("%1_q1").arg(kNow.addSecs(-60).toSecsSinceEpoch()) },
            { "message", "Noch zu haben?" },
            { "user", QJsonObject{ { "id", "b-1" }, { "name", "Bea" } } },
            { "answers", QJsonArray() } } };
        fake.items << item;
        fake.inbox << FakeShpock::InboxEntry{ QStringLiteral("n1"), kNow.addSecs(-60).toMSecsSinceEpoch(),
                                              QStringLiteral("Lampe"), QStringLiteral("Neue Frage gestellt"),
                                              QStringLiteral("I1") };
        account = saveTestAccount(platform, QStringLiteral("privat@example.com"));
        p.worker.runRound(db);
        FakeShpock::clearDefinitions();
        qApp->setProperty("currentDataPath", QVariant());
    } else if (platform == QLatin1String("Quoka")) {
        FakeQuoka fake;
        fake.install();
        FakeQuoka::Account &a = fake.addAccount(QStringLiteral("q@example.org"), QStringLiteral("Geheim+1"));
        a.conversations.append(QJsonObject{ { "conversationId", "q1" }, { "adTitle", "Bank" }, { "adno", 55 },
                                            { "created", double(kNow.addSecs(-60).toSecsSinceEpoch()) },
                                            { "fromTitle", "Nachricht von Paul" },
                                            { "latestMessage", QJsonObject{ { "message", "Noch da?" }, { "isFromMe", false } } } });
        a.messages.insert(QStringLiteral("q1"),
                          QJsonArray{ QJsonObject{ { "messageId", "m1" }, { "message", "Noch da?" }, { "isFromMe", false },
                                                   { "created", double(kNow.addSecs(-60).toSecsSinceEpoch()) } } });
        // The row gets the fake's own token for this user. The direct connection below makes the
        // refresher finish before fake goes out of scope. A QVERIFY that fails here leaves just
        // this helper, so the caller still runs its checks.
        account = saveTestAccount(platform, a.userName, fake.tokenOf(a.userName), QString(), QStringLiteral("Laden"),
                                  a.password);
        // Reached only by name, as the round does not call it.
        QVERIFY(QMetaObject::invokeMethod(&p.worker, "RefreshConverationsQuoka", Qt::DirectConnection,
                                          Q_ARG(Dbfunc *, db)));
    }
}

} // namespace

// The refreshers beyond eBay through their real adapters: what the fakes
// serve arrives as conversations.
class TestConversationAdapters : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { setUpConversationTests(); }
    void init() { Clock::setFixed(kNow); }
    // Runs after each row, a failed one included, when the fakes of that row are already
    // destroyed. Clock and endpoints are shared by the whole process, so a value left here would
    // reach the next row.
    void cleanup()
    {
        Clock::setFixed(QDateTime());
        ServiceEndpoints::instance().reload();
    }

    // A thread whose messages failed to load is read again in the next
    // round, though the list reply is the same; then the list is skipped.
    void failedThreadIsReadAgain_data()
    {
        // The test treats any platform other than markt.de as willhaben.at, so a further row here
        // needs a branch of its own there.
        QTest::addColumn<QString>("platform");
        QTest::newRow("markt.de") << QStringLiteral("markt.de");
        QTest::newRow("willhaben") << QStringLiteral("willhaben.at");
    }
    void failedThreadIsReadAgain()
    {
        QFETCH(QString, platform);
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        ConversationWorkerProbe p;
        // Declared outside the branches because the rounds further down need the fake alive and
        // the lambdas refer to these pointers. One of the two stays null, depending on the
        // platform.
        std::unique_ptr<MarktDeFixture> marktDe;
        std::unique_ptr<FakeWillhaben> willhaben;
        std::function<void(bool)> breakMessages;
        std::function<int()> messageReads;
        if (platform == QLatin1String("markt.de")) {
            marktDe = std::make_unique<MarktDeFixture>();
            const QJsonObject message{ { "text", "Noch da?" }, { "sendDate", double(kNow.addSecs(-60).toMSecsSinceEpoch()) },
                                       { "senderMailboxId", 5 } };
            const QJsonObject thread{ { "threadId", 31 }, { "advert", QJsonObject{ { "advertId", "A1" } } } };
            marktDe->fake.addThread(QStringLiteral("31"),
                                    QJsonObject{ { "threadInstance", QJsonObject{ { "thread", thread } } },
                                                 { "lastMessageInstance", QJsonObject{ { "message", message } } } },
                                    QJsonArray{ QJsonObject{ { "message", message } } });
            saveTestAccount(platform, marktDe->account.username, QString(), QString(), QStringLiteral("Laden"),
                            QStringLiteral("Geheim+1 &x%2B"));
            // Just the action that reads the messages gets the fault; the thread list keeps
            // answering, so the round gets as far as asking for the thread.
            breakMessages = [&marktDe](bool broken) {
                if (broken)
                    marktDe->fake.overrideAction(QStringLiteral("getMailboxThreadMessages"), FakeMarktDe::fault("Fehler"));
                else
                    marktDe->fake.clearOverrides();
            };
            messageReads = [&marktDe] { return marktDe->fake.actionCount(QStringLiteral("getMailboxThreadMessages")); };
        } else {
            willhaben = std::make_unique<FakeWillhaben>();
            willhaben->install();
            willhaben->writeBrowserSession(QStringLiteral("eva.muster"));
            saveTestAccount(platform, QStringLiteral("eva.muster"));
            const QString path = QStringLiteral("/webapi/mcp/api/hal/%1/conversations/c-1/messages").arg(willhaben->uuid);
            // path is captured by value because it is local to this branch, while breakMessages is
            // called after the branch has ended.
            breakMessages = [&willhaben, path](bool broken) {
                if (broken)
                    willhaben->server().on("GET", path, 500, QByteArray("{}"), "application/json");
                else
                    willhaben->server().clearRoutes();
            };
            messageReads = [&willhaben, path] { return willhaben->server().requestCount(path); };
        }
        // The counter adds up over the rounds and includes failed reads: 1 after the failure, 2
        // after the repeat, and still 2 once the conversation is stored.
        breakMessages(true);
        p.worker.runRound(db.get());
        QCOMPARE(messageReads(), 1);
        QCOMPARE(db->selectValue(QStringLiteral("SELECT count(*) FROM conversationsx")), QStringLiteral("0"));

        breakMessages(false);
        p.worker.runRound(db.get());
        QCOMPARE(messageReads(), 2);
        QCOMPARE(db->selectValue(QStringLiteral("SELECT count(*) FROM conversationsx")), QStringLiteral("1"));

        p.worker.runRound(db.get());
        QCOMPARE(messageReads(), 2);
    }

    void conversationsArrive_data()
    {
        // column names the field of conversationsx in which the id is looked up. For shpock that
        // is adid with the item's I1, not the id of the question or the notification. The ids and
        // texts must match what the fakes serve.
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("text");
        QTest::newRow("markt.de") << QStringLiteral("markt.de") << QStringLiteral("cid") << QStringLiteral("31")
                                  << QStringLiteral("Noch da?");
        QTest::newRow("willhaben") << QStringLiteral("willhaben.at") << QStringLiteral("cidlong") << QStringLiteral("c-1")
                                   << QStringLiteral("Hallo");
        QTest::newRow("shpock") << QStringLiteral("shpock") << QStringLiteral("adid") << QStringLiteral("I1")
                                << QStringLiteral("Noch zu haben?");
        QTest::newRow("quoka") << QStringLiteral("Quoka") << QStringLiteral("cidlong") << QStringLiteral("q1")
                               << QStringLiteral("Noch da?");
    }
    void conversationsArrive()
    {
        QFETCH(QString, platform);
        QFETCH(QString, column);
        QFETCH(QString, id);
        QFETCH(QString, text);
        DbTestEngine env(QStringLiteral("sqlite"));
        QVERIFY(env.isValid());
        auto db = env.openMain();
        ConversationWorkerProbe p;
        int account = 0;
        roundAgainstFake(platform, db.get(), p, account);
        QVERIFY(account > 0);
        QCOMPARE(p.lastStatus(account).first, 1);
        const DbRows rows = db->selectRows(QStringLiteral("SELECT * FROM conversationsx"));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().value(column).toString(), id);
        QCOMPARE(rows.first().value("account").toInt(), account);
        // The platforms name the text differently, text at markt.de and message at Quoka and
        // shpock; in the stored record it is expected under textShort for each of them.
        const MessageRecord record = MessageRecord::parse(rows.first().value("jsontextdata").toString());
        QCOMPARE(record.size(), 1);
        QCOMPARE(record.messages().first().toObject().value("textShort").toString(), text);
    }
};

QTEST_MAIN(TestConversationAdapters)
#include "tst_conversations_adapters.moc"
