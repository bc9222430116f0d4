/*
 * Runs the same Ebay worker twice against a fake Trading API and a SQLite test database, and
 * reports times, ad counts and peak memory. The seller exists on both sides, as an account of the
 * fake and as a saved shop, tied by one token. Between the runs the items table and the fake's
 * listings are replaced by matching sets, so the second run should find nothing to change, which
 * is checked afterwards.
 */
#include "BenchRegistry.h"
#include "DbTestEngine.h"
#include "FakeEbayTrading.h"

#include "db/Dbfunc.h"
#include "db/ShopInterface.h"
#include "shops/Ebay.h"

#include <QElapsedTimer>

// The eBay listing import against the Trading API fake answering after a
// network latency: a first import of listings with 5 pictures each, then an
// unchanged run over known listings, the deleted-listing search included.
// KV_BENCH_EBAY_LISTINGS and KV_BENCH_EBAY_KNOWN set the sizes (defaults
// 20 and 2 000); KV_BENCH_EBAY_FULL=1 runs 5 000 and 50 000.
// KV_BENCH_EBAY_LATENCY sets the latency in ms (default 50).
namespace {

// A size set by name wins over the full switch: with KV_BENCH_EBAY_FULL=1 and
// KV_BENCH_EBAY_KNOWN=300 the sizes are 5000 and 300. Text that is not a number yields 0, which
// the callers raise to 1.
int sizeFrom(const char *name, int quick, int full)
{
    if (qEnvironmentVariableIsSet(name))
        return qEnvironmentVariableIntValue(name);
    return qEnvironmentVariableIntValue("KV_BENCH_EBAY_FULL") == 1 ? full : quick;
}

// Everything derives from n, so the same n gives the same listing again. For n = 25 the item id is
// 100000025, the category 105 and its name "Kategorie:5".
FakeEbayTrading::Listing benchListing(FakeEbayTrading &fake, int n, int pictures)
{
    FakeEbayTrading::Listing l;
    l.itemId = QString::number(100000000 + n);
    l.title = QStringLiteral("Artikel %1").arg(n);
    l.description = QStringLiteral("<p>Beschreibung %1</p>").arg(n);
    l.categoryId = QString::number(100 + n % 20);
    l.categoryName = QStringLiteral("Kategorie:%1").arg(n % 20);
    l.quantity = 2;
    for (int p = 0; p < pictures; ++p)
        l.pictures << fake.pictureUrl(QStringLiteral("p%1_%2.jpg").arg(n).arg(p));
    return l;
}

} // namespace

KV_BENCH("ebay")
{
    const int listings = qMax(1, sizeFrom("KV_BENCH_EBAY_LISTINGS", 20, 5000));
    const int known = qMax(1, sizeFrom("KV_BENCH_EBAY_KNOWN", 2000, 50000));
    const int latency = qEnvironmentVariableIsSet("KV_BENCH_EBAY_LATENCY")
        ? qEnvironmentVariableIntValue("KV_BENCH_EBAY_LATENCY") : 50;

    // Neither env nor the fake is deleted, so both outlive the worker and the database handle at
    // the end of the benchmark.
    auto *env = new DbTestEngine(QStringLiteral("sqlite"));
    qApp->setProperty("currentDataPath", env->dataDir());
    auto db = env->openMain();
    auto *fake = new FakeEbayTrading;
    fake->install();
    fake->server.latencyMs = latency;
    FakeEbayTrading::Account seller;
    seller.userName = seller.userId = QStringLiteral("benchseller");
    seller.token = QStringLiteral("bench-token");
    fake->addAccount(seller);

    ShopInterface s;
    s.type = QStringLiteral("eBay");
    s.name = QStringLiteral("benchseller");
    s.stockCode = -8;
    s.setField(1, seller.token);
    s.save(*db);
    // Prefix for the externalid of the rows that the second run must recognise as its own.
    const QString uid = s.newUid(QDateTime());

    for (int i = 0; i < listings; ++i)
        fake->listings << benchListing(*fake, i, 5);
    Ebay worker;
    worker.useDatabase(db.get());
    QElapsedTimer clock;
    clock.start();
    worker.runCycle();
    const double firstMs = clock.nsecsElapsed() / 1e6;
    const int imported = db->selectValue(QStringLiteral("SELECT COUNT(*) FROM items")).toInt();
    // Pictures fill the columns in order, so a non-empty image5 stands for a complete set; NULL
    // fails the comparison and is not counted.
    const int pictures = db->selectValue(QStringLiteral("SELECT COUNT(*) FROM items WHERE image5 <> ''")).toInt();
    BenchRegistry::report(QStringLiteral("ebay first import of %1 listings, 5 pictures each, %2 ms latency, time")
                              .arg(listings).arg(latency),
                          firstMs, QStringLiteral("ms"));
    BenchRegistry::report(QStringLiteral("ebay ads imported"), imported, QStringLiteral("ads"));
    BenchRegistry::report(QStringLiteral("ebay ads with 5 pictures"), pictures, QStringLiteral("ads"));
    BenchRegistry::report(QStringLiteral("ebay peak memory after the first import"), BenchRegistry::peakMemoryMb(),
                          QStringLiteral("MB"));

    // Unchanged run: every listing known, none sold, none vanished.
    db->execSql(QStringLiteral("DELETE FROM items"));
    fake->listings.clear();
    db->database.transaction();
    for (int i = 0; i < known; ++i) {
        FakeEbayTrading::Listing l = benchListing(*fake, i, 0);
        fake->listings << l;
        // Title, quantity and item id must agree with the listing just added to the fake,
        // otherwise the run would not be an unchanged one.
        db->insertRecord({ { "title", l.title }, { "externalid", uid + QLatin1Char('_') + l.itemId },
                           { "quantity", 2 }, { "folder", 5 } },
                         QStringLiteral("items"));
    }
    db->database.commit();
    // Forgets the requests of the first import, so that any entry found later comes from the
    // second run.
    fake->itemsAsked.clear();
    clock.restart();
    worker.runCycle();
    const double unchangedMs = clock.nsecsElapsed() / 1e6;
    const int left = db->selectValue(QStringLiteral("SELECT COUNT(*) FROM items")).toInt();
    // The run is valid only if no ad was lost or added and no single item was requested. The time
    // below is reported either way.
    if (left != known || !fake->itemsAsked.isEmpty())
        BenchRegistry::report(QStringLiteral("ebay unchanged run CHANGED ads, ads left"), left, QStringLiteral("ads"));
    BenchRegistry::report(QStringLiteral("ebay unchanged run over %1 known listings with the deleted-listing search, "
                                         "%2 ms latency, time")
                              .arg(known).arg(latency),
                          unchangedMs, QStringLiteral("ms"));
    BenchRegistry::report(QStringLiteral("ebay peak memory after the unchanged run"), BenchRegistry::peakMemoryMb(),
                          QStringLiteral("MB"));
}
