/*
 * Times importArticles for products whose items are already stored with another price. The setup
 * writes each product twice, as an item in the program's database and as a product in the fake,
 * tied together by an external id made of the interface uid and the product number. Categories are
 * imported before the clock starts, so the figures cover the article run alone. The stored prices
 * show at the end whether each item was updated.
 */
#include "BenchRegistry.h"
#include "DbTestEngine.h"
#include "FakeMagento.h"

#include "db/ShopInterface.h"
#include "shops/Shopware.h"
#include "shops/magento/MagentoImporter.h"

#include <QElapsedTimer>
#include <QJsonArray>

// A Magento run over changed products without pictures against the Magento
// fake (TLS): every product has its item already and a new price, so each
// one costs its product request and a price update. Time and requests per
// product. KV_BENCH_MAGENTO_PRODUCTS sets the size (default 200);
// KV_BENCH_MAGENTO_FULL=1 runs 10 000 products.
namespace {

// The products variable wins over KV_BENCH_MAGENTO_FULL and is raised to at least 1, since the
// results are divided by it.
int magentoSize()
{
    if (qEnvironmentVariableIsSet("KV_BENCH_MAGENTO_PRODUCTS"))
        return qMax(1, qEnvironmentVariableIntValue("KV_BENCH_MAGENTO_PRODUCTS"));
    return qEnvironmentVariableIntValue("KV_BENCH_MAGENTO_FULL") == 1 ? 10000 : 200;
}

} // namespace

KV_BENCH("magento")
{
    const int products = magentoSize();
    auto *env = new DbTestEngine(QStringLiteral("sqlite"));
    qApp->setProperty("currentDataPath", env->dataDir());
    auto db = env->openMain();
    auto *shop = new FakeMagento;
    // Category 12 is the one that every product names in category_ids.
    shop->setCategories(FakeMagento::category(
        1, 0, "Root Catalog", { FakeMagento::category(2, 1, "Default Category", { FakeMagento::category(12, 2, "Sofas") }) }));
    ShopInterface record = shop->interfaceRecord(QStringLiteral("Laden"));
    record.save(*db);
    const QString uid = record.uid;

    db->database.transaction();
    for (int i = 1; i <= products; ++i) {
        // The stored 100 differs from the 118 that the check expects for a shop price of 99.0, so
        // an item the run passed over is noticed.
        db->insertRecord({ { "title", QStringLiteral("Sofa %1").arg(i) },
                           { "externalid", QStringLiteral("%1_%2").arg(uid).arg(i) },
                           { "folder", -9 }, { "quantity", 1 }, { "price", 100 } },
                         QStringLiteral("items"));
        shop->addProduct(i, QStringLiteral("SOFA-%1").arg(i), QStringLiteral("Sofa %1").arg(i), 99.0, 1,
                         { FakeMagento::attribute(QStringLiteral("category_ids"), QJsonArray { "12" }),
                           FakeMagento::attribute(QStringLiteral("color"), QStringLiteral("49")) });
    }
    db->database.commit();
    // Gives the label for option 49, which the products carry as their color.
    shop->addAttribute(QStringLiteral("color"), QStringLiteral("Farbe"), { { "49", "Blau" } });

    Shopware worker;
    // Read back from the database, so the run works with the record as it was saved; first needs
    // at least one active interface.
    const ShopInterface loaded = ShopInterface::loadActive(*db, QStringLiteral("magento")).first();
    worker.loadInterface(loaded);
    MagentoImporter importer;
    importer.importCategories(worker, *db);

    // The category import has already made requests, so only the difference belongs to the article
    // run.
    const int before = shop->server().requests().size();
    QElapsedTimer clock;
    clock.start();
    const bool ok = importer.importArticles(worker, *db, loaded.accounts);
    const double ms = clock.nsecsElapsed() / 1e6;
    const int requests = shop->server().requests().size() - before;
    const QString what = QStringLiteral("magento run of %1 changed products without pictures").arg(products);
    // Every product has to end at the new price: with 200 products, 199 matching rows already
    // count as a failed run. The time lines are still reported after it.
    if (!ok || db->selectValue(QStringLiteral("SELECT COUNT(*) FROM items WHERE price=118")).toInt() != products)
        BenchRegistry::report(what + QStringLiteral(" FAILED"), 0, QStringLiteral("runs"));
    BenchRegistry::report(what + QStringLiteral(", time"), ms, QStringLiteral("ms"));
    BenchRegistry::report(QStringLiteral("magento requests per product"), double(requests) / products,
                          QStringLiteral("requests"));
    BenchRegistry::report(QStringLiteral("magento time per product"), ms / products, QStringLiteral("ms"));
}
