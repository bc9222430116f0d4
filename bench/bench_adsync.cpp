/*
 * Times one complete runSyncCycle() of the ad worker against a fake HTTP server in the same
 * process, first with every listed ad already stored, then with none stored. Each scenario sets up
 * its own data directory, database, accounts and relay, and round() then runs the worker and
 * reports the figures. Relay and database have to agree on three things: the number inside the
 * user name, the ad id built by adId(), and the start time kStart. install() has to come before
 * round(), because it enters the relay's address in the service endpoints.
 */
#include "BenchRegistry.h"
#include "EbayKlFixture.h"
#include "TestDataDir.h"

#include "common/WorkerWait.h"
#include "db/AccountDatabase.h"
#include "db/Dbfunc.h"
#include "workers/adsync/EbayKl_Ads.h"
#include "workers/SyncSql.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>

// Synchronisation rounds of the ad worker against an instant relay (no
// credential checks, answers computed in memory): a full round over five
// accounts whose ads are all known and unchanged, and a first round that
// meets unknown ads with ten pictures each.
// KV_BENCH_ADSYNC_KNOWN (default 2 000, full 50 000) known ads in all,
// KV_BENCH_ADSYNC_NEW (default 30, full 5 000) unknown ads.
namespace {

const QString kStart = QStringLiteral("2026-12-01T10:00:00.000+0100");
constexpr int kAccounts = 5;
// The relay cuts its pages by this number whatever size a request asks for, since page() reads
// only the page parameter.
constexpr int kPageSize = 100;

// Wraps a value the way the ad answers nest it: value("ACTIVE") gives {"value":"ACTIVE"}. page()
// uses it for single fields and for the whole list object alike.
QJsonObject value(const QJsonValue &v)
{
    return QJsonObject{ { QStringLiteral("value"), v } };
}

// The request handler captures this, so an installed relay has to stay at its address for as long
// as its server can be asked. The counts and the prefix are read at each request, not at
// install().
struct InstantRelay
{
    FakeHttpServer server;
    int adsPerAccount = 0;
    int picturesPerAd = 0;
    QString idPrefix;

    void install()
    {
        // The endpoints are shared by the whole process, so the second scenario's install() points
        // the same names at its own relay.
        ServiceEndpoints::instance().setUrl(QStringLiteral("kvapiurl"), server.url(QStringLiteral("/v2/")));
        ServiceEndpoints::instance().setSecret(QStringLiteral("ebaykl.challengeword"), QStringLiteral("kq"));
        server.on("GET", QStringLiteral("/v2/ads.php"), [this](const FakeHttpServer::Request &r) { return page(r); });
        server.on("GET", QStringLiteral("/pic.jpg"), 200, QByteArray(2048, 'x'), "image/jpeg");
        // These answers are fixed and empty: the requests are still made and counted, but they
        // bring no counters or list entries.
        for (const char *script : { "/v2/ad_vip.php", "/v2/ad_watchlist.php" })
            server.on("POST", QLatin1String(script), 200, "{\"counters\":[]}", "application/json");
        server.on("POST", QStringLiteral("/v2/ad_extendlist.php"), 200, "[]", "application/json");
    }

    FakeHttpServer::Reply page(const FakeHttpServer::Request &r)
    {
        const int account = QString::fromLatin1(r.header("USERNAME")).section(QLatin1Char('@'), 0, 0).mid(6).toInt();
        const int p = r.query.queryItemValue(QStringLiteral("page")).toInt();
        QJsonArray ads;
        // Pages count from 0, and a missing page parameter also reads as 0. With 400 ads, page 3
        // holds ads 300 to 399; a page past the end gives an empty list.
        for (int i = p * kPageSize; i < adsPerAccount && i < (p + 1) * kPageSize; ++i) {
            QJsonArray pictures;
            for (int k = 0; k < picturesPerAd; ++k)
                pictures.append(QJsonObject{ { QStringLiteral("link"),
                                               QJsonArray{ QJsonObject{ { QStringLiteral("rel"), QStringLiteral("XXL") },
                                                                        { QStringLiteral("href"), server.url(QStringLiteral("/pic.jpg?n=%1").arg(k)) } } } } });
            ads.append(QJsonObject{ { QStringLiteral("id"), adId(account, i) },
                                    { QStringLiteral("title"), value(QStringLiteral("Anzeige %1").arg(i)) },
                                    { QStringLiteral("ad-status"), value(QStringLiteral("ACTIVE")) },
                                    { QStringLiteral("start-date-time"), value(kStart) },
                                    { QStringLiteral("pictures"), QJsonObject{ { QStringLiteral("picture"), pictures } } } });
        }
        QJsonObject paging{ { QStringLiteral("numFound"), adsPerAccount } };
        // Only a page with more ads behind it names a next one. With 400 ads, page 2 links to page
        // 3 (300 < 400), while page 3 has no link (400 < 400 is false).
        if ((p + 1) * kPageSize < adsPerAccount)
            paging.insert(QStringLiteral("link"), QStringLiteral("https://api.example/ads.json?page=%1").arg(p + 1));
        const QByteArray body = QJsonDocument(QJsonObject{ { QStringLiteral("ads"),
                                                             value(QJsonObject{ { QStringLiteral("ad"), ads },
                                                                                { QStringLiteral("paging"), paging } }) } })
                                    .toJson(QJsonDocument::Compact);
        FakeHttpServer::Reply reply;
        reply.body = body;
        return reply;
    }

    QString adId(int account, int i) const { return idPrefix + QStringLiteral("%1-%2").arg(account).arg(i); }
};

void addAccounts(Dbfunc &db)
{
    // The digit in the user name is what page() and the filling of the known ads read back, so the
    // form "seller" plus number must stay the same in all three places.
    for (int a = 0; a < kAccounts; ++a) {
        AccountItem account;
        account.platform = QStringLiteral("eBay Kleinanzeigen");
        account.active = true;
        account.username = QStringLiteral("seller%1@example.org").arg(a);
        account.password = EbayKlFixture::encipher(QStringLiteral("pw"));
        account.token = QStringLiteral("{\n  \"userIdToken\" : \"u%1\",\n  \"accountType\" : \"PRIVATE\"\n}").arg(a);
        AccountDatabase(QStringLiteral("bench")).saveAccount(account);
    }
    Q_UNUSED(db)
}

void round(const QString &what, Dbfunc &db, InstantRelay &relay)
{
    EbayKl_Ads worker;
    // The statement counter and the request log keep growing over the process or the relay's life,
    // so their values before the run are subtracted afterwards.
    const quint64 statements = SyncSql::statementCount();
    const int requests = relay.server.requests().size();
    QElapsedTimer t;
    t.start();
    worker.runSyncCycle(&db);
    // The time is taken before any reporting, so neither the reports nor the count query below are
    // part of it.
    const double ms = double(t.nsecsElapsed()) / 1e6;
    BenchRegistry::report(what + QStringLiteral(", time"), ms, "ms");
    BenchRegistry::report(what + QStringLiteral(", statements"), double(SyncSql::statementCount() - statements), "statements");
    BenchRegistry::report(what + QStringLiteral(", requests"), relay.server.requests().size() - requests, "requests");
    // This is the total in the table, not a difference. In the first-round scenario the benchmark
    // inserts no items itself, so the number shows what the round stored.
    BenchRegistry::report(what + QStringLiteral(", items"), db.selectValue(QStringLiteral("SELECT count(*) FROM items")).toInt(), "rows");
}

} // namespace

KV_BENCH("adsync")
{
    const int known = qEnvironmentVariableIsSet("KV_BENCH_ADSYNC_KNOWN") ? qEnvironmentVariableIntValue("KV_BENCH_ADSYNC_KNOWN") : 2000;
    const int fresh = qEnvironmentVariableIsSet("KV_BENCH_ADSYNC_NEW") ? qEnvironmentVariableIntValue("KV_BENCH_ADSYNC_NEW") : 30;
    // Waits that go through this sleeper return at once, so the figures show work and not pauses.
    setWaitSleeper([](int) {});
    {
        TestDataDir dir;
        qApp->setProperty("datadir", dir.path());
        Dbfunc main(dir.path(), nullptr);
        addAccounts(main);
        auto *relay = new InstantRelay;   // kept: no fake ends with connections open
        // By default 2000 / 5 = 400 ads for each account, which makes four full pages.
        relay->adsPerAccount = known / kAccounts;
        relay->install();
        // The known ads, as an earlier round stored them.
        main.database.transaction();
        QSqlQuery q(main.database);
        q.prepare(QStringLiteral("INSERT INTO items (account, itemid, title, folder, state, ebay_active, starttime, enddate) "
                                 "VALUES (?, ?, ?, -9, 'ACTIVE', 1, ?, ?)"));
        const DbRows accounts = main.selectRows(QStringLiteral("SELECT id, username FROM accounts ORDER BY id"));
        for (const DbRow &a : accounts) {
            // The ad id needs the number from the user name, not the row id of the account. With
            // any other number the stored ids would differ from the relay's, and the round would
            // meet unknown ads.
            const int n = a.value("username").toString().section(QLatin1Char('@'), 0, 0).mid(6).toInt();
            for (int i = 0; i < relay->adsPerAccount; ++i) {
                q.addBindValue(a.value("id").toInt());
                q.addBindValue(relay->adId(n, i));
                q.addBindValue(QStringLiteral("Anzeige %1").arg(i));
                // Both dates come from the same kStart that the relay sends, and the title matches
                // too, so the round finds nothing changed.
                q.addBindValue(Dbfunc::fixDateTime(kStart));
                q.addBindValue(Dbfunc::calcEbayEndTime(kStart));
                q.exec();
            }
        }
        // The commit has to precede the round, which would otherwise run inside this open
        // transaction.
        main.database.commit();
        round(QStringLiteral("sync round, %1 accounts, %2 known unchanged ads").arg(kAccounts).arg(known), main, *relay);
    }
    {
        TestDataDir dir;
        qApp->setProperty("datadir", dir.path());
        Dbfunc main(dir.path(), nullptr);
        addAccounts(main);
        auto *relay = new InstantRelay;
        relay->adsPerAccount = fresh / kAccounts;
        // By default 30 / 5 = 6 ads for each account, so the five accounts list 300 picture links
        // in all.
        relay->picturesPerAd = 10;
        relay->idPrefix = QStringLiteral("n");
        relay->install();
        round(QStringLiteral("first sync round, %1 unknown ads with 10 pictures").arg(fresh), main, *relay);
    }
}
