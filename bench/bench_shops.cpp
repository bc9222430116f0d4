#include "BenchRegistry.h"
#include "DbTestEngine.h"
#include "EbayKlFixture.h"
#include "MarktDeFixture.h"

#include "db/AccountDatabase.h"
#include "shops/Shopware.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

// The shop import worker against the fakes of eBay Kleinanzeigen and
// markt.de, each answering after a network latency: the stock action
// (pause) on items online on both marketplaces, through the real adapters
// (requests per item, the program's own time per item beside the latency),
// and an idle import cycle over 20 interfaces whose shops bring nothing new.
// KV_BENCH_SHOPS_ITEMS sets the number of items (default 50);
// KV_BENCH_SHOPS_FULL=1 runs 2 000. KV_BENCH_SHOPS_LATENCY sets the latency
// in ms (default 20).
namespace {

int sizeFrom(const char *name, int quick, int full)
{
    if (qEnvironmentVariableIsSet(name))
        return qEnvironmentVariableIntValue(name);
    return qEnvironmentVariableIntValue("KV_BENCH_SHOPS_FULL") == 1 ? full : quick;
}

// What one reply delayed by ms really waits (timer granularity included).
double measuredWait(int ms)
{
    QElapsedTimer w;
    w.start();
    for (int i = 0; i < 10; ++i) {
        QEventLoop wait;
        QTimer::singleShot(ms, &wait, &QEventLoop::quit);
        wait.exec();
    }
    return w.nsecsElapsed() / 1e6 / 10;
}

} // namespace

KV_BENCH("shops")
{
    const int items = qMax(1, sizeFrom("KV_BENCH_SHOPS_ITEMS", 50, 2000));
    const int latency = qEnvironmentVariableIsSet("KV_BENCH_SHOPS_LATENCY")
        ? qEnvironmentVariableIntValue("KV_BENCH_SHOPS_LATENCY") : 20;

    // Kept to the end of the run: no fake is destroyed with connections open.
    auto *env = new DbTestEngine(QStringLiteral("sqlite"));
    qApp->setProperty("currentDataPath", env->dataDir());
    auto db = env->openMain();
    auto *relay = new EbayKlFixture;
    auto *markt = new MarktDeFixture;
    relay->relay.server().latencyMs = latency;
    markt->fake.server().latencyMs = latency;
    const int eb = db->insertRecord({ { "platform", "eBay Kleinanzeigen" }, { "username", relay->account.username },
                                      { "password", relay->account.password }, { "active", 1 } },
                                    QStringLiteral("accounts"));
    AccountDatabase::storeToken(*db, eb, relay->account.token);
    const int mk = db->insertRecord({ { "platform", "markt.de" }, { "username", markt->account.username },
                                      { "password", markt->account.password }, { "active", 1 } },
                                    QStringLiteral("accounts"));
    QList<int> ids;
    db->database.transaction();
    for (int i = 0; i < items; ++i) {
        const QString ebId = QString::number(100000 + i);
        const QString mkId = QString::number(500000 + i);
        relay->relay.addAd({ ebId, QStringLiteral("Anzeige %1").arg(i) });
        FakeMarktDe::Ad ad;
        ad.id = mkId;
        ad.subject = QStringLiteral("Anzeige %1").arg(i);
        markt->fake.addAd(ad);
        ids << db->insertRecord({ { "title", QStringLiteral("Anzeige %1").arg(i) }, { "folder", -9 },
                                  { "account", eb }, { "ebay_active", 1 }, { "itemid", ebId }, { "state", "ACTIVE" },
                                  { "account_marktde", mk }, { "marktde_active", 1 }, { "marktdeid", mkId },
                                  { "marktdestate", "ACTIVE" } },
                                QStringLiteral("items"));
    }
    db->database.commit();

    const double realLatency = measuredWait(latency);
    Shopware worker;
    const int before = relay->relay.server().requests().size() + markt->fake.server().requests().size();
    QElapsedTimer clock;
    clock.start();
    for (int id : ids)
        worker.applyStockAction(*db, 1, QString::number(id));
    const double ms = clock.nsecsElapsed() / 1e6;
    const int requests = relay->relay.server().requests().size() + markt->fake.server().requests().size() - before;

    int paused = 0;
    for (int i = 0; i < items; ++i) {
        if (relay->relay.ad(QString::number(100000 + i)).state == QLatin1String("PAUSED"))
            ++paused;
        if (markt->fake.ad(QString::number(500000 + i)).status == QLatin1String("PAUSED"))
            ++paused;
    }
    if (paused != 2 * items)
        BenchRegistry::report(QStringLiteral("shops stock pause INCOMPLETE, ads paused"), paused, QStringLiteral("ads"));
    const QString what = QStringLiteral("shops stock pause of %1 items on 2 platforms, %2 ms latency").arg(items).arg(latency);
    BenchRegistry::report(what + QStringLiteral(", time"), ms, QStringLiteral("ms"));
    BenchRegistry::report(QStringLiteral("shops requests per item"), double(requests) / items, QStringLiteral("requests"));
    BenchRegistry::report(QStringLiteral("shops time per item"), ms / items, QStringLiteral("ms"));
    BenchRegistry::report(QStringLiteral("shops fake reply wait per request"), realLatency, QStringLiteral("ms"));
    BenchRegistry::report(QStringLiteral("shops program time per item beside the latency"),
                          (ms - double(requests) * realLatency) / items, QStringLiteral("ms"));

    // An idle cycle: 20 interfaces of the kinds without a database of their
    // own, whose importers find nothing new. The first cycle makes their
    // root folders; the second is the one measured.
    const char *const kinds[] = { "plentymarkets", "individual", "woocommerce", "magento", "shopware" };
    for (int i = 0; i < 20; ++i)
        db->insertRecord({ { "extapis_type", kinds[i % 5] }, { "extapis_name", QStringLiteral("Shop %1").arg(i) },
                           { "extapis_uid", QStringLiteral("benchuid%1").arg(i) }, { "extapis_active", 1 } },
                         QStringLiteral("extapis"));
    worker.runCycle(*db);
    clock.restart();
    worker.runCycle(*db);
    BenchRegistry::report(QStringLiteral("shops idle cycle over 20 interfaces"), clock.nsecsElapsed() / 1e6,
                          QStringLiteral("ms"));
}
