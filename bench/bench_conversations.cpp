/*
 * Times two runs of one MarktDe_Conversations worker against a database filled to match the
 * scripted mailbox lists. The numbering ties the two sides together: thread i of an account has
 * the same id, second and text in the JSON list and in its stored row. The lists must be queued
 * afresh before each run, one per account; round then clears the recorded calls, runs the worker
 * and reports its time and its calls.
 */
#include "BenchRegistry.h"
#include "ScriptedApi.h"
#include "TestDataDir.h"

#include "common/CredentialCipher.h"
#include "common/ServiceEndpoints.h"
#include "common/WorkerWait.h"
#include "db/AccountDatabase.h"
#include "db/Dbfunc.h"
#include "workers/conversations/MarktDe_Conversations.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>

// Conversation rounds over five markt.de accounts whose mailboxes are all
// stored and unchanged (scripted adapters answer at once, so the time is
// the worker's own and its database's): the first round of a worker that
// has just started (every listed thread looked up) and a steady round (the
// same list again: one request per account, nothing else).
// KV_BENCH_CONVERSATIONS (default 20 000) stored conversations in all; each
// account lists its newest 500 threads, as markt.de does.
namespace {

constexpr int kAccounts = 5;
constexpr int kListed = 500;

QString threadList(int account, int count)
{
    QJsonArray threads;
    for (int i = 0; i < count; ++i) {
        // The same formula as for the stored rows, where account is n + 1: thread 3 of the first
        // account is 1000003 on both sides. The ranges stay apart as long as an account has no
        // more than 1000000 threads.
        const int id = account * 1000000 + i;
        const QJsonObject thread{ { "threadId", id },
                                  { "participants", QJsonArray{ QJsonObject{ { "userId", 5 }, { "mailboxId", 6 } },
                                                                QJsonObject{ { "userId", 77 }, { "mailboxId", 9 } } } },
                                  { "advert", QJsonObject{ { "advertId", QString::number(id) }, { "subject", "Ad" } } } };
        // Mailbox 6 belongs to user 5, while the accounts' token names user 77, so the last
        // message comes from the other side. That agrees with the INBOUND and 'Hallo' of the
        // stored row. sendDate is in milliseconds, one second apart per thread.
        const QJsonObject last{ { "text", "Hallo" }, { "sendDate", 1765000000000.0 + i * 1000.0 }, { "senderMailboxId", 6 } };
        threads.append(QJsonObject{ { "threadInstance", QJsonObject{ { "thread", thread } } },
                                    { "lastMessageInstance", QJsonObject{ { "message", last } } } });
    }
    return QString::fromUtf8(QJsonDocument(QJsonObject{ { "result", QJsonObject{ { "threads", threads } } } })
                                 .toJson(QJsonDocument::Compact));
}

void round(const QString &what, MarktDe_Conversations &worker, Dbfunc &db, ApiScript &script)
{
    // The figures below are read from this record. Without clearing it, the steady round would
    // also count the calls of the first one.
    script.clearCalls();
    QElapsedTimer t;
    t.start();
    worker.runRound(&db);
    const double ms = t.nsecsElapsed() / 1e6;
    BenchRegistry::report(what + QStringLiteral(", time"), ms, "ms");
    // The cast keeps fractions: 6 list requests for 5 accounts show as 1.2, not as 1.
    BenchRegistry::report(what + QStringLiteral(", list requests per account"),
                          double(script.count(QStringLiteral("getMailboxThreads"))) / kAccounts, "requests");
    // Logins are taken out here and appear in no figure. With 5 logins, 5 lists and 2 further
    // calls the result is 2; a round that only lists gives 0.
    BenchRegistry::report(what + QStringLiteral(", other requests"),
                          double(script.calls().size() - script.count(QStringLiteral("getMailboxThreads"))
                                 - script.count(QStringLiteral("checkLogin"))),
                          "requests");
}

} // namespace

KV_BENCH("conversations")
{
    const int stored = qEnvironmentVariableIsSet("KV_BENCH_CONVERSATIONS")
        ? qEnvironmentVariableIntValue("KV_BENCH_CONVERSATIONS")
        : 20000;
    // A sleeper that returns at once keeps the worker's waits out of the measured time.
    setWaitSleeper([](int) {});
    // Fills in only the secrets that are empty and keeps those already set. This comes before
    // encipherToken is used for the account rows.
    for (auto kind : { CredentialCipher::Kind::Accounts, CredentialCipher::Kind::Shops, CredentialCipher::Kind::Settings })
        if (ServiceEndpoints::instance().secret(CredentialCipher::secretName(kind)).isEmpty())
            ServiceEndpoints::instance().setSecret(CredentialCipher::secretName(kind), QStringLiteral("1234567"));
    TestDataDir dir;
    qApp->setProperty("datadir", dir.path());
    Dbfunc main(dir.path(), nullptr);
    ScriptedApiFactory factory;
    // A reference into factory, which is declared before the worker and so outlives it.
    ApiScript &script = factory.script();
    QList<int> ids;
    for (int n = 0; n < kAccounts; ++n) {
        AccountItem a;
        a.platform = QStringLiteral("markt.de");
        a.username = QStringLiteral("bench%1@example.org").arg(n);
        a.token = QStringLiteral(R"({"result":{"userId":77}})");
        a.active = true;
        a.accountname = QStringLiteral("Konto %1").arg(n);
        main.insertRecord({ { "platform", a.platform }, { "username", a.username }, { "active", 1 },
                            { "accountname", a.accountname }, { "token", AccountDatabase::encipherToken(a.token) } },
                          QStringLiteral("accounts"));
        // The row just inserted has the highest id. The ids are kept in the order of n, which the
        // conversation rows below use to find their account.
        ids << main.selectValue(QStringLiteral("SELECT MAX(id) FROM accounts")).toInt();
    }
    // Whole division drops the remainder: 20000 gives 4000 each, but 12 gives 2 each and 10 rows
    // in all. The last figure therefore counts the rows, while the labels show the number asked
    // for.
    const int perAccount = stored / kAccounts;
    // One transaction around all inserts, so that the rows are not committed one by one.
    main.database.transaction();
    QSqlQuery q(main.database);
    q.prepare(QStringLiteral("INSERT INTO conversationsx (platform, account, cid, adid, receiveddate, jsontextdata, "
                             "boundness, textshort) VALUES ('markt.de', ?, ?, ?, ?, '{\"messages\":[]}', 'INBOUND', 'Hallo')"));
    for (int n = 0; n < kAccounts; ++n) {
        for (int i = 0; i < perAccount; ++i) {
            const int id = (n + 1) * 1000000 + i;
            q.addBindValue(ids.at(n));
            // Bound twice because cid and adid hold the same number, as threadId and advertId do
            // in the list. The order of the binds must follow the question marks.
            q.addBindValue(QString::number(id));
            q.addBindValue(QString::number(id));
            // The same second as the thread's sendDate, written as local time: i = 3 gives
            // 1765000003 here and 1765000003000 there.
            q.addBindValue(QDateTime::fromSecsSinceEpoch(1765000000LL + i).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
            q.exec();
        }
    }
    main.database.commit();
    // Each account answers with its own list: the script keys by platform,
    // so the lists are queued per round in account order.
    auto queueLists = [&] {
        for (int n = 0; n < kAccounts; ++n) {
            ApiScript::Outcome o;
            // Capped at the number of stored rows, so that each listed thread has one. With 1000
            // stored conversations an account has 200 and lists 200, not 500.
            o.out = threadList(n + 1, qMin(kListed, perAccount));
            script.queueOutcome(QStringLiteral("getMailboxThreads"), o);
        }
    };
    // One worker serves both rounds. A new one for the second would measure another first round,
    // not a steady one.
    MarktDe_Conversations worker;
    queueLists();
    round(QStringLiteral("first round after start, %1 accounts, %2 stored unchanged conversations").arg(kAccounts).arg(stored),
          worker, main, script);
    queueLists();
    round(QStringLiteral("steady round, %1 accounts, %2 stored unchanged conversations").arg(kAccounts).arg(stored),
          worker, main, script);
    BenchRegistry::report(QStringLiteral("conversations stored"),
                          main.selectValue(QStringLiteral("SELECT count(*) FROM conversationsx")).toInt(), "rows");
}
