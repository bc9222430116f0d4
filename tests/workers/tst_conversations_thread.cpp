/*
 * Runs the conversation worker on a real thread against a faked relay holding one conversation
 * with one incoming message. The test waits until a round has stored that conversation, then
 * raises the shutdown flag and waits for the thread to end. The main thread reads the result
 * through its own database handle, so the two sides meet only in the database, the flag and the
 * signals.
 */
#include "ConversationFixture.h"
#include "EbayKlFixture.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QThread>

// The worker as the program runs it: on a thread of its own, started by the
// thread's start, rounds until the program goes down.
class TestConversationThread : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        setUpConversationTests();
        // Whatever length of wait is asked for, it takes 2 ms, so rounds follow each other quickly
        // enough for the time limits below.
        setWaitSleeper([](int) { QThread::msleep(2); });
    }

    void roundsOnItsThreadStoreConversations_data() { sqliteRowOnly(); }
    void roundsOnItsThreadStoreConversations()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        EbayKlFixture f;
        const int account = saveTestAccount(QStringLiteral("eBay Kleinanzeigen"), f.account.username, f.account.token,
                                            QString(), QStringLiteral("Laden"), QStringLiteral("Geheim+1 &x"));
        QVERIFY(account > 0);
        FakeRelay::Conversation c;
        c.id = QStringLiteral("t1");
        const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
        c.messages = QJsonArray{ QJsonObject{ { "boundness", "INBOUND" }, { "type", "MESSAGE" }, { "textShort", "Hallo" },
                                              { "receivedDate", now }, { "attachments", QJsonArray() } } };
        c.entry = QJsonObject{ { "role", "seller" },      { "buyerName", "Anna" }, { "sellerName", "Laden" },
                               { "userIdBuyer", 1 },      { "userIdSeller", 2 },   { "receivedDate", now },
                               { "boundness", "INBOUND" }, { "textShortTrimmed", "Hallo" }, { "adId", "9" },
                               { "adTitle", "Tisch" } };
        f.relay.addConversation(c);

        auto *thread = new QThread;
        auto *worker = new MarktDe_Conversations;
        worker->moveToThread(thread);
        QSignalSpy statuses(worker, &MarktDe_Conversations::SendAccountStatus);
        QSignalSpy finished(worker, &MarktDe_Conversations::finished);
        // The worker was moved to the thread, so the queued call runs doWork there once its event
        // loop is up.
        connect(thread, &QThread::started, worker, &MarktDe_Conversations::doWork, Qt::QueuedConnection);
        connect(worker, &MarktDe_Conversations::finished, worker, &QObject::deleteLater);
        connect(worker, &MarktDe_Conversations::finished, thread, &QThread::quit);
        thread->start(QThread::IdlePriority);

        QTRY_VERIFY_WITH_TIMEOUT(db->countRows(QStringLiteral("SELECT id FROM conversationsx WHERE cid='t1'")) == 1, 30000);
        // The flag has to be raised before waiting for the thread, and lowered again only after
        // the thread has ended, or the worker could miss it.
        setAppDown(true);
        QTRY_VERIFY_WITH_TIMEOUT(thread->isFinished(), 15000);
        delete thread;
        setAppDown(false);
        QCOMPARE(finished.count(), 1);
        QVERIFY(!statuses.isEmpty());
        // Further rounds may have run before the shutdown; the conversation must still have a
        // single row.
        QCOMPARE(db->countRows(QStringLiteral("SELECT id FROM conversationsx")), 1);
    }
};

QTEST_MAIN(TestConversationThread)
#include "tst_conversations_thread.moc"
