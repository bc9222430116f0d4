/*
 * Measures a WooCommerce import that finds its items already in place. The set-up order matters:
 * the shop record is saved first because its uid prefixes the external ids, then the categories
 * are imported because that creates the folder the items go into, and then items and shop products
 * are made in pairs from the same numbers. Only the product import is timed, and the requests of
 * the set-up are subtracted from the count.
 */
#include "BenchRegistry.h"
#include "DbTestEngine.h"
#include "FakeWooCommerce.h"

#include "shops/Shopware.h"
#include "shops/woocommerce/WooCommerceProductImport.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>

// An unchanged WooCommerce import against the WooCommerce fake: every
// product has its item already and two variations that manage their stock,
// on a data directory with many more ads. Requests and time per product.
// KV_BENCH_WOOCOMMERCE_PRODUCTS / _ADS set the sizes (default 200 products,
// 500 ads); KV_BENCH_WOOCOMMERCE_FULL=1 runs 20 000 products on 50 000 ads.
namespace {

// A size set by name wins even in full mode: 50 products set that way with
// KV_BENCH_WOOCOMMERCE_FULL=1 run on 50 000 ads.
int wooSize(const char *name, int quick, int full)
{
    if (qEnvironmentVariableIsSet(name))
        return qEnvironmentVariableIntValue(name);
    return qEnvironmentVariableIntValue("KV_BENCH_WOOCOMMERCE_FULL") == 1 ? full : quick;
}

} // namespace

KV_BENCH("woocommerce")
{
    // At least one, because the figures at the end are divided by it.
    const int products = qMax(1, wooSize("KV_BENCH_WOOCOMMERCE_PRODUCTS", 200, 20000));
    // The first ads of the loop below are the shop's own, so there must be no fewer ads than
    // products: 1000 products with the default 500 ads give 1000 ads.
    const int ads = qMax(products, wooSize("KV_BENCH_WOOCOMMERCE_ADS", 500, 50000));

    auto *env = new DbTestEngine(QStringLiteral("sqlite"));
    qApp->setProperty("currentDataPath", env->dataDir());
    auto db = env->openMain();
    auto *shop = new FakeWooCommerce;
    shop->addCategory(7, 0, QStringLiteral("Möbel"));
    // Every variation manages its stock: one answer for all of them.
    shop->server().setFallback([](const FakeHttpServer::Request &request) {
        FakeHttpServer::Reply reply;
        // Only variation requests get the stock answer; another path that reaches this fallback is
        // a 404.
        if (!request.path.contains(QLatin1String("/variations/"))) {
            reply.status = 404;
            return reply;
        }
        reply.body = "{\"manage_stock\":true,\"stock_quantity\":1}";
        return reply;
    });
    ShopInterface woo = shop->interfaceRecord(QStringLiteral("Laden"));
    woo.save(*db);
    const QString uid = db->selectValue(QStringLiteral("SELECT extapis_uid FROM extapis"));

    Shopware worker;
    worker.loadInterface(ShopInterface::loadActive(*db, QStringLiteral("woocommerce")).first());
    worker.importWooCommerceCategories(*db);
    // Category 7 is looked up by its external id, the uid followed by _7; without such a folder
    // toInt() would give 0.
    const int folder = db->selectValue(QStringLiteral("SELECT id FROM folders WHERE externalid='%1_7'").arg(uid)).toInt();

    db->database.transaction();
    for (int i = 1; i <= ads; ++i) {
        const bool own = i <= products;
        // Price and change date equal the product's below, and quantity 2 is the sum of its two
        // variations at stock 1.
        db->insertRecord({ { "title", QStringLiteral("Sofa %1").arg(i) },
                           { "externalid", own ? QStringLiteral("%1_%2").arg(uid).arg(i) : QString() },
                           { "folder", own ? folder : -9 }, { "quantity", 2 }, { "price", 100 },
                           { "external_change", "2024-05-01T10:00:00" } },
                         QStringLiteral("items"));
        if (!own)
            continue;
        // Variation ids come from the product number, 31 and 32 for product 3, so no two products
        // share one.
        shop->addProduct(QJsonObject { { "id", i }, { "name", QStringLiteral("Sofa %1").arg(i) },
                                       { "price", "100" }, { "status", "publish" },
                                       { "date_modified", "2024-05-01T10:00:00" },
                                       { "categories", QJsonArray { QJsonObject { { "id", 7 } } } },
                                       { "variations", QJsonArray { 10 * i + 1, 10 * i + 2 } } });
    }
    db->database.commit();

    const int before = shop->server().requests().size();
    QElapsedTimer clock;
    clock.start();
    const bool ok = WooCommerceProductImport(worker, *db).run();
    const double ms = clock.nsecsElapsed() / 1e6;
    const int requests = shop->server().requests().size() - before;
    const QString what = QStringLiteral("woocommerce unchanged import of %1 products (2 variations) on %2 ads")
                             .arg(products)
                             .arg(ads);
    if (!ok)
        BenchRegistry::report(what + QStringLiteral(" FAILED"), 0, QStringLiteral("runs"));
    BenchRegistry::report(what + QStringLiteral(", time"), ms, QStringLiteral("ms"));
    BenchRegistry::report(QStringLiteral("woocommerce requests per product"), double(requests) / products,
                          QStringLiteral("requests"));
    BenchRegistry::report(QStringLiteral("woocommerce time per product"), ms / products, QStringLiteral("ms"));
}
