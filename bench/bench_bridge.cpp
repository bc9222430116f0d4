/*
 * Runs the article import of a Gambio bridge twice against a fake shop and reports time, requests
 * and memory of each run. Categories are imported first, untimed, because the second part looks up
 * a folder by its external id. The first run starts without items; after it the items are deleted
 * and rebuilt by hand to match the shop's articles, plus some the shop does not list. The second
 * run should then change nothing and remove only those extras, which the final count checks.
 */
#include "BenchRegistry.h"
#include "DbTestEngine.h"
#include "FakeBridge.h"

#include "common/ServiceEndpoints.h"
#include "shops/Shopware.h"
#include "shops/bridge/BridgeArticleImport.h"
#include "shops/bridge/BridgeCategoryImport.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>

// A bridge import through the relay's Gambio script (the bridge fake), no
// pictures: every article known already (its item stored beforehand), and
// the vanished pass removing the items of a tenth as many articles the shop
// no longer lists; then a first import making new items of a smaller shop.
// Time, requests and peak memory of each. KV_BENCH_BRIDGE_ARTICLES sets the
// size (default 500, new 200), KV_BENCH_BRIDGE_FULL=1 runs 50 000 (new
// 2 000); 500 articles a page.
KV_BENCH("bridge")
{
    int articles = qEnvironmentVariableIntValue("KV_BENCH_BRIDGE_FULL") == 1 ? 50000 : 500;
    if (qEnvironmentVariableIsSet("KV_BENCH_BRIDGE_ARTICLES"))
        articles = qMax(1, qEnvironmentVariableIntValue("KV_BENCH_BRIDGE_ARTICLES"));
    // At least one article vanishes even in a tiny shop, so the vanished pass has something to
    // remove. The default of 500 gives 50.
    const int vanished = qMax(1, articles / 10);
    // The first import is never larger than the shop itself: with 100 articles it takes 100, not
    // 200.
    const int newArticles = qMin(articles, qEnvironmentVariableIntValue("KV_BENCH_BRIDGE_FULL") == 1 ? 2000 : 200);

    auto *env = new DbTestEngine(QStringLiteral("sqlite"));
    qApp->setProperty("currentDataPath", env->dataDir());
    auto db = env->openMain();
    // The same number gives the same article each time, which lets the stored items below match
    // it. Article 7 costs 17, has quantity 4 and lies in categories 8 and 15; the shift by 7 keeps
    // the two categories different.
    auto article = [](int i) {
        return QJsonObject{ { "id", i }, { "status", "publish" }, { "name", QStringLiteral("Artikel %1").arg(i) },
                            { "price", 10 + i % 90 }, { "quantity", 1 + i % 4 }, { "manage_stock", true },
                            { "short_description", QStringLiteral("Beschreibung von Artikel %1").arg(i) },
                            { "sku", QStringLiteral("SKU-%1").arg(i) },
                            { "date_modified", "2024-05-01 10:00:00" },
                            { "categories", QJsonArray{ QJsonObject{ { "id", 1 + i % 20 } },
                                                        QJsonObject{ { "id", 1 + (i + 7) % 20 } } } } };
    };
    auto *shop = new FakeBridge;
    shop->pageSize = 500;
    ServiceEndpoints::instance().setUrl(QStringLiteral("kvapiurl"), shop->relayUrl());
    // Categories 1 to 10 are at the top and 11 to 20 each lie below the one ten lower, so 14 is
    // under 4. Parents are added before their children.
    for (int c = 1; c <= 20; ++c)
        shop->addCategory(c, c > 10 ? c - 10 : 0, QStringLiteral("Kategorie %1").arg(c));
    for (int i = 1; i <= newArticles; ++i)
        shop->addArticle(article(i));
    ShopInterface bridge = shop->interfaceRecord(QStringLiteral("Laden"), QStringLiteral("[GAMBIO]"));
    // The record has to be saved before the worker can load it, since loadActive() reads it from
    // the database.
    bridge.save(*db);

    Shopware worker;
    worker.loadInterface(ShopInterface::loadActive(*db, QStringLiteral("individual")).first());
    const BridgeAccess access{ bridge.field(1), bridge.field(2), bridge.field(3), bridge.fixText };
    BridgeCategoryImport(worker, *db, access).run();

    // Measures one import. The count divides the time and is at least 1 for both callers, as the
    // sizes above are limited from below. A failed import is reported as such, but its figures
    // still follow.
    auto run = [&](const QString &what, int count) {
        const int before = shop->server().requests().size();
        QElapsedTimer clock;
        clock.start();
        BridgeArticleImport import(worker, *db);
        const bool ok = import.run();
        const double ms = clock.nsecsElapsed() / 1e6;
        const int requests = shop->server().requests().size() - before;
        if (!ok)
            BenchRegistry::report(what + QStringLiteral(" FAILED: ") + worker.lastError, 0, QStringLiteral("runs"));
        BenchRegistry::report(what + QStringLiteral(", time"), ms, QStringLiteral("ms"));
        BenchRegistry::report(what + QStringLiteral(", requests"), requests, QStringLiteral("requests"));
        BenchRegistry::report(what + QStringLiteral(", time per article"), ms / count, QStringLiteral("ms"));
        BenchRegistry::report(what + QStringLiteral(", peak memory"), BenchRegistry::peakMemoryMb(), QStringLiteral("MB"));
    };
    run(QStringLiteral("bridge first import of %1 articles").arg(newArticles), newArticles);

    // The known shop: every article has its item, and the items of the
    // vanished ones are still there.
    db->execSql(QStringLiteral("DELETE FROM items"));
    // The folders stay, because the items built below are put into one of them.
    db->execSql(QStringLiteral("DELETE FROM itemstofolders"));
    const QString uid = bridge.uid;
    const int folder = db->selectValue(QStringLiteral("SELECT id FROM folders WHERE externalid='%1_1'").arg(uid)).toInt();
    // The shop is emptied and then filled again in the loop, so it lists exactly the articles 1 to
    // the chosen size.
    shop->articles = QJsonArray();
    db->database.transaction();
    for (int i = 1; i <= articles + vanished; ++i) {
        // Price, quantity and change date repeat the formulas of article(); if one of them is
        // altered, the other has to follow, or the import would no longer meet unchanged articles.
        db->insertRecord({ { "title", QStringLiteral("Artikel %1").arg(i) },
                           { "externalid", QStringLiteral("%1_%2").arg(uid).arg(i) }, { "folder", folder },
                           { "quantity", 1 + i % 4 }, { "price", 10 + i % 90 },
                           { "external_change", "2024-05-01 10:00:00" } },
                         QStringLiteral("items"));
        // By default 550 items are stored but only the first 500 articles reach the shop, so items
        // 501 to 550 are the vanished ones.
        if (i <= articles)
            shop->addArticle(article(i));
    }
    db->database.commit();
    run(QStringLiteral("bridge unchanged import of %1 articles with the vanished pass over %2").arg(articles).arg(vanished),
        articles);
    const QString left = db->selectValue(QStringLiteral("SELECT COUNT(*) FROM items"));
    // Too many items left means vanished ones survived; too few means the pass also removed listed
    // ones.
    if (left.toInt() != articles)
        BenchRegistry::report(QStringLiteral("bridge vanished pass FAILED: %1 items left").arg(left), 0, QStringLiteral("runs"));
}
