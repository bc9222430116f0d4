/*
 * Builds a fake shop and a separate picture server in memory, saves the shop as an interface
 * record and lets one worker cycle import it. Time, peak memory and heap use are read around that
 * cycle, with the heap read again after the pending deletes have run. The importer is registered
 * for its shop type only for the cycle and taken out again afterwards. The imported items are then
 * counted in the database, and a shortfall or a logged failure marks the run as incomplete beside
 * its figures.
 */
#include "BenchRegistry.h"
#include "DbTestEngine.h"
#include "FakeShopware.h"
#include "JpegFixture.h"

#include "db/Dbfunc.h"
#include "db/ShopInterface.h"
#include "shops/Shopware.h"
#include "shops/shopware/ShopwareImporter.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>

// The first import of a Shopware shop through the worker's cycle against
// the Shopware fake: every article is new and has three pictures, which a
// second local server hands out. Time, requests and peak memory (of the
// whole process, the fake's records included). KV_BENCH_SHOPWARE_ARTICLES
// sets the size (default 100); KV_BENCH_SHOPWARE_FULL=1 runs 5 000;
// KV_BENCH_SHOPWARE_PICTURES the pictures per article (default 3).
// KV_BENCH_SHOPWARE_LATENCY adds a latency to every answer (default 0 ms).
KV_BENCH("shopware")
{
    const bool full = qEnvironmentVariableIntValue("KV_BENCH_SHOPWARE_FULL") == 1;
    const int articles = qMax(1, qEnvironmentVariableIsSet("KV_BENCH_SHOPWARE_ARTICLES")
                                     ? qEnvironmentVariableIntValue("KV_BENCH_SHOPWARE_ARTICLES")
                                     : (full ? 5000 : 100));
    const int latency = qEnvironmentVariableIntValue("KV_BENCH_SHOPWARE_LATENCY");
    // At most nine pictures, because the media ids below keep only one digit for the picture
    // number.
    const int perArticle = qEnvironmentVariableIsSet("KV_BENCH_SHOPWARE_PICTURES")
        ? qBound(0, qEnvironmentVariableIntValue("KV_BENCH_SHOPWARE_PICTURES"), 9)
        : 3;
    // The categories get the ids 2 to 21, since 1 is the root.
    const int categories = 20;

    auto *env = new DbTestEngine(QStringLiteral("sqlite"));
    qApp->setProperty("currentDataPath", env->dataDir());
    auto db = env->openMain();
    auto *shop = new FakeShopware;
    shop->server().latencyMs = latency;
    // A server of its own keeps the picture downloads apart from the shop's requests, so that both
    // can be reported per article.
    auto *pictures = new FakeHttpServer;
    pictures->latencyMs = latency;
    const QByteArray jpeg = plainJpeg(640, 480, Qt::darkCyan);
    // The same JPEG answers whatever path is asked for, so the addresses made below need no files
    // behind them.
    pictures->setFallback([jpeg](const FakeHttpServer::Request &) {
        FakeHttpServer::Reply reply;
        reply.body = jpeg;
        reply.headers << qMakePair(QByteArray("Content-Type"), QByteArray("image/jpeg"));
        return reply;
    });

    shop->addCategory(1, -1, QStringLiteral("Root"));
    for (int c = 2; c <= categories + 1; ++c)
        shop->addCategory(c, 1, QStringLiteral("Kategorie %1").arg(c));
    // The id matches the supplierId that every article's details carry.
    shop->manufacturers = QJsonArray { QJsonObject { { "id", 9 }, { "name", "Hersteller" } } };
    for (int a = 1; a <= articles; ++a) {
        shop->addArticle(QJsonObject { { "id", a }, { "active", true }, { "changed", "2024-05-01T10:00:00+0200" },
                                       { "mainDetail", QJsonObject { { "inStock", 3 } } } });
        QJsonArray images;
        for (int n = 1; n <= perArticle; ++n) {
            // Article 12 with picture 3 gets 123. With picture numbers from 1 to 9 no two articles
            // share an id; an 11th picture of article 1 would collide with the first of article 2,
            // both 21.
            const int media = a * 10 + n;
            // The article's image entry names the picture only by its media id and a bare path;
            // the full address is stored under that id.
            shop->setMedia(media, pictures->url(QStringLiteral("/media/%1.jpg").arg(media)));
            images.append(QJsonObject { { "mediaId", media }, { "path", QStringLiteral("bild-%1").arg(media) },
                                        { "extension", "jpg" }, { "main", n == 1 ? 1 : 2 } });
        }
        // Article 1 goes into category 3 and, through the offset of 7 below, also into 10; article
        // 20 wraps round to 2 and 9. The two always differ, as 7 is no multiple of 20.
        const int category = 2 + a % categories;
        shop->setDetails(
            a, QJsonObject {
                   { "name", QStringLiteral("Artikel %1").arg(a) },
                   { "descriptionLong", QStringLiteral("<p>Ein <b>gutes</b> Stück, Nummer [sku].</p>") },
                   { "supplierId", 9 },
                   { "tax", QJsonObject { { "tax", "19.00" } } },
                   { "categories", QJsonArray { QJsonObject { { "id", category } },
                                                QJsonObject { { "id", 2 + (a + 7) % categories } } } },
                   { "images", images },
                   { "mainDetail", QJsonObject { { "number", QStringLiteral("SW-%1").arg(a) }, { "inStock", 3 },
                                                 { "prices", QJsonArray { QJsonObject { { "price", 84.03 },
                                                                                        { "customerGroupKey", "EK" } } } } } },
               });
    }

    ShopInterface record = shop->interfaceRecord(QStringLiteral("Bench-Shop"));
    QString error;
    // A failure here returns before the importer is registered, so there is nothing to take back.
    if (!record.save(*db, &error)) {
        BenchRegistry::report(QStringLiteral("shopware FAILED to save the interface: ") + error, 0, QString());
        return;
    }
    ShopwareImporter::install();

    Shopware worker;
    // Read after the fakes are filled, so the growth leaves out their articles but includes the
    // requests they record during the cycle.
    const double heapBefore = BenchRegistry::heapInUseMb();
    QElapsedTimer clock;
    clock.start();
    worker.runCycle(*db);
    const double ms = clock.nsecsElapsed() / 1e6;
    // A peak cannot be reset by reading it: it also covers the setup above and whatever ran
    // earlier in this process.
    const double peak = BenchRegistry::peakMemoryMb();
    const double heapAfter = BenchRegistry::heapInUseMb();
    // The registration holds for the whole process, so it is cleared for whatever runs after this
    // bench.
    ShopImporter::setCreator(QStringLiteral("shopware"), {});
    // No event loop runs here to carry out deleteLater(), so the waiting objects are deleted by
    // hand. The reading before it still includes them; the one after shows what really stays.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const double heapSettled = BenchRegistry::heapInUseMb();

    const int shopRequests = shop->server().requests().size();
    const int pictureRequests = pictures->requests().size();
    // Checks the column of the last picture: image3 for three pictures, plain image for one.
    // Without pictures there is no condition and all items count.
    const QString pictured = perArticle > 0 ? QStringLiteral(" WHERE image%1<>''").arg(perArticle > 1 ? QString::number(perArticle) : QString()) : QString();
    const int imported = db->selectValue(QStringLiteral("SELECT COUNT(*) FROM items") + pictured).toInt();
    const QString what = QStringLiteral("shopware first import of %1 articles (%2 pictures each)").arg(articles).arg(perArticle);
    // One xfail entry is enough to report the run as incomplete, even when the item count given
    // with it is the full one.
    if (imported != articles || db->selectValue(QStringLiteral("SELECT COUNT(*) FROM itemshistory WHERE infotype='xfail'")) != QLatin1String("0"))
        BenchRegistry::report(what + QStringLiteral(" INCOMPLETE, items with all pictures"), imported, QStringLiteral("items"));
    BenchRegistry::report(what + QStringLiteral(", time"), ms, QStringLiteral("ms"));
    BenchRegistry::report(QStringLiteral("shopware first import time per article"), ms / articles, QStringLiteral("ms"));
    // The cast keeps the fraction: 250 requests for 100 articles give 2.5, not 2.
    BenchRegistry::report(QStringLiteral("shopware first import shop requests per article"), double(shopRequests) / articles,
                          QStringLiteral("requests"));
    BenchRegistry::report(QStringLiteral("shopware first import picture downloads per article"),
                          double(pictureRequests) / articles, QStringLiteral("requests"));
    BenchRegistry::report(QStringLiteral("shopware first import peak memory of the process"), peak, QStringLiteral("MB"));
    BenchRegistry::report(QStringLiteral("shopware first import heap growth"), heapAfter - heapBefore, QStringLiteral("MB"));
    BenchRegistry::report(QStringLiteral("shopware first import heap growth once deferred deletes ran"),
                          heapSettled - heapBefore, QStringLiteral("MB"));
}
