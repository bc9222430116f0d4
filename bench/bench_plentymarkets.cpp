/*
 * Sets up a shop in the fake service, stores an interface record for it in a new SQLite database
 * and times one import of its articles. The order matters: the shop is filled and the record saved
 * first, then the record is read back and given to the worker, then the categories are imported,
 * and only the article import runs under the clock. Requests are counted as the difference of the
 * fake's counter around that call, and the row count of items decides whether the run passed.
 */
#include "BenchRegistry.h"
#include "DbTestEngine.h"
#include "FakePlentymarkets.h"

#include "common/WorkerWait.h"
#include "shops/Shopware.h"
#include "shops/plentymarkets/PlentymarketsImporter.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkAccessManager>

// A first plentymarkets import against the plentymarkets fake: every
// article has three active variations with a colour attribute, and every
// reply says few short-period calls are left, so the import pauses after
// each request (the pauses injected as zero). Requests and time per
// article; the attribute names are asked once per run.
// KV_BENCH_PLENTY_ARTICLES sets the size (default 100); KV_BENCH_PLENTY_FULL=1
// runs 5 000 articles.
KV_BENCH("plentymarkets")
{
    // An explicit size wins over the full run. Zero, a negative number or text that is no number
    // ends up as 1, because the count is a divisor in the figures below.
    const int articles = qMax(1, qEnvironmentVariableIsSet("KV_BENCH_PLENTY_ARTICLES")
                                     ? qEnvironmentVariableIntValue("KV_BENCH_PLENTY_ARTICLES")
                                     : qEnvironmentVariableIntValue("KV_BENCH_PLENTY_FULL") == 1 ? 5000 : 100);

    auto *env = new DbTestEngine(QStringLiteral("sqlite"));
    qApp->setProperty("currentDataPath", env->dataDir());
    auto db = env->openMain();
    auto *shop = new FakePlentymarkets;
    shop->callLimits = [](int) { return FakePlentymarkets::Limits{ QStringLiteral("5"), QStringLiteral("2"), QStringLiteral("9000") }; };
    shop->addCategory(7, 0, QStringLiteral("Möbel"));
    shop->setAttributeName(3, QStringLiteral("Farbe"));
    const char *const colours[] = { "Rot", "Grün", "Blau" };
    // Value ids 30, 31 and 32 match the valueId of 30 + v given to the variations below, so
    // variation 0 is "Rot" and variation 2 is "Blau".
    for (int c = 0; c < 3; ++c)
        shop->setValueNames(30 + c, QJsonArray{ QJsonObject{ { "lang", "de" }, { "name", colours[c] } } });
    for (int i = 1; i <= articles; ++i) {
        QJsonArray variations;
        // With v below 3, i * 10 + v stays unique: article 12 gets the ids 120, 121 and 122, and
        // 120 is its main variation.
        for (int v = 0; v < 3; ++v)
            variations.append(QJsonObject{
                { "id", i * 10 + v }, { "isMain", v == 0 }, { "isActive", true },
                { "number", QStringLiteral("A-%1-%2").arg(i).arg(v) },
                { "variationSalesPrices", QJsonArray{ QJsonObject{ { "salesPriceId", 1 }, { "price", 10 + v } } } },
                { "variationCategories", QJsonArray{ QJsonObject{ { "categoryId", 7 } } } },
                { "variationAttributeValues", QJsonArray{ QJsonObject{ { "attributeId", 3 }, { "valueId", 30 + v } } } },
                { "stock", QJsonArray{ QJsonObject{ { "netStock", 2 } } } } });
        shop->addItem(QJsonObject{ { "id", i },
                                   { "texts", QJsonArray{ QJsonObject{ { "lang", "de" },
                                                                       { "name1", QStringLiteral("Sofa %1").arg(i) },
                                                                       { "description", "<p>Gut <b>erhalten</b></p>" } } } } },
                      variations);
    }
    ShopInterface record = shop->interfaceRecord(QStringLiteral("Plenty"), false);
    record.setField(7, QStringLiteral("Eigenschaften"));
    record.save(*db);

    // The sleeper is replaced before the first request, so the category import does not wait
    // either.
    setWaitSleeper([](int) {});
    Shopware worker;
    QNetworkAccessManager manager;
    worker.networkManager = &manager;
    // The import works with the record as the database returns it, not with the object filled
    // above. first() needs a non-empty list, so the saved record must load as active.
    const ShopInterface stored = ShopInterface::loadActive(*db, QStringLiteral("plentymarkets")).first();
    worker.loadInterface(stored);
    PlentymarketsImporter importer;
    // Kept before the counter and the clock are read, so that category requests do not enter the
    // figures per article.
    importer.importCategories(worker, *db);

    const int before = shop->restRequests();
    QElapsedTimer clock;
    clock.start();
    const bool ok = importer.importArticles(worker, *db, stored.accounts);
    const double ms = clock.nsecsElapsed() / 1e6;
    // Takes the no-op sleeper out again, so that it does not stay set for benchmarks that run
    // afterwards.
    setWaitSleeper({});
    const int requests = shop->restRequests() - before;
    const int names = shop->requestCount(QStringLiteral("/rest/items/attributes/3/names/de"));
    const QString what = QStringLiteral("plentymarkets first import of %1 articles (3 variations each, call-limit pauses)")
                             .arg(articles);
    // Each variation is expected as its own row: 100 articles must give 300 rows in items. The
    // figures are still reported after a failed run.
    if (!ok || db->selectValue(QStringLiteral("SELECT COUNT(*) FROM items")).toInt() != 3 * articles)
        BenchRegistry::report(what + QStringLiteral(" FAILED ") + worker.lastError, 0, QStringLiteral("runs"));
    BenchRegistry::report(what + QStringLiteral(", time"), ms, QStringLiteral("ms"));
    BenchRegistry::report(QStringLiteral("plentymarkets requests per article"), double(requests) / articles,
                          QStringLiteral("requests"));
    BenchRegistry::report(QStringLiteral("plentymarkets attribute name requests per run (each sent again after its pause)"), names,
                          QStringLiteral("requests"));
    BenchRegistry::report(QStringLiteral("plentymarkets time per article"), ms / articles, QStringLiteral("ms"));
}
