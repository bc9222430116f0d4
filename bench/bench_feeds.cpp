/*
 * Times the worker's two feed exports against fakes that run in the same process. A fresh SQLite
 * database is filled with plain items and with willhaben ads, and the service endpoints are
 * pointed at the fakes before any export starts. The willhaben export runs twice on the same fake,
 * so the second run meets the pictures the first one left there; the order of the measured runs
 * therefore matters. One request counter is shared by the status handler and measure, and both
 * empty the fakes' logs after counting. A closing check reports only when the upload counts do not
 * fit.
 */
#include "BenchRegistry.h"
#include "DbTestEngine.h"
#include "FakeFeedServer.h"
#include "FakeWillhabenCategoryTree.h"

#include "common/ServiceEndpoints.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "shops/Shopware.h"

#include <QElapsedTimer>
#include <QFile>

// The feeds at the end of a cycle against the fake feed server: a data feed
// of the active ads (no pictures) and a willhaben feed whose ads have 12
// pictures each, first with every picture uploaded, then again with every
// picture on the server (one check each). Time, requests and the peak
// memory of the process (fakes included). KV_BENCH_FEEDS_ITEMS /
// KV_BENCH_FEEDS_ADS set the sizes (default 1 000 items, 50 ads);
// KV_BENCH_FEEDS_FULL=1 runs 50 000 items and 5 000 ads.
namespace {

// A size variable that is set wins over KV_BENCH_FEEDS_FULL: with FULL=1 and
// KV_BENCH_FEEDS_ITEMS=200 the run has 200 items but still 5 000 ads. Text that is not a number
// reads as 0.
int feedSize(const char *name, int quick, int full)
{
    if (qEnvironmentVariableIsSet(name))
        return qEnvironmentVariableIntValue(name);
    return qEnvironmentVariableIntValue("KV_BENCH_FEEDS_FULL") == 1 ? full : quick;
}

} // namespace

KV_BENCH("feeds")
{
    // At least 1, because measure divides the time by this count.
    const int items = qMax(1, feedSize("KV_BENCH_FEEDS_ITEMS", 1000, 50000));
    const int ads = qMax(1, feedSize("KV_BENCH_FEEDS_ADS", 50, 5000));

    // Kept to the end of the run: no fake is destroyed with connections open.
    auto *env = new DbTestEngine(QStringLiteral("sqlite"));
    qApp->setProperty("currentDataPath", env->dataDir());
    auto db = env->openMain();
    auto *feeds = new FakeFeedServer;
    feeds->keepBodies = false;
    auto *tree = new FakeWillhabenCategoryTree;
    // Tree 31 and value 22 match ip_catid and Zustand=22 of the ads below, so change them
    // together.
    tree->setPath(QStringLiteral("31"), R"([{"treeId": 31, "treeAttributes": [{"name": "Zustand", "possibleValues": [
                                          {"treeId": 22, "code": "used", "label": "Gebraucht"}]}]}])");
    ServiceEndpoints::instance().setUrl(QStringLiteral("feedserver"), feeds->address());
    ServiceEndpoints::instance().setUrl(QStringLiteral("willhabenweb"), tree->address());
    db->setOption(QStringLiteral("createfeed"), QStringLiteral("1"));

    const QString description = QStringLiteral("Ein gut erhaltenes Sofa.\r\nAbholung in Wien. ").repeated(8);
    const int account = db->insertRecord({ { "platform", "willhaben.at" }, { "username", "shop@example.at" },
                                           { "active", 1 }, { "extradata", "bench-shop" }, { "myname", "Laden" } },
                                         QStringLiteral("accounts"));
    const QString images = db->adImagesPath();
    const QByteArray pictureBytes(1024, 'p');
    {
        // One transaction for all rows, since SQLite would otherwise commit every insert on its
        // own. It is committed and gone before the first export reads the tables.
        FolderTransaction transaction(db.get());
        for (int i = 1; i <= items; ++i)
            db->insertRecord({ { "title", QStringLiteral("Sofa %1").arg(i) }, { "folder", -9 }, { "price", 100 + i },
                               { "desc", description }, { "sku", QStringLiteral("S-%1").arg(i) },
                               { "postalcode", "1010 [Wien]" } },
                             QStringLiteral("items"));
        for (int a = 1; a <= ads; ++a) {
            QVariantMap ad{ { "title", QStringLiteral("Anzeige %1").arg(a) }, { "folder", 5 }, { "price", 50 },
                            { "desc", description } };
            for (int p = 1; p <= 12; ++p) {
                const QString name = QStringLiteral("wh_%1_%2.jpg").arg(a).arg(p);
                // The name is appended without a separator, so adImagesPath has to end with one.
                QFile file(images + name);
                file.open(QIODevice::WriteOnly);
                file.write(pictureBytes);
                // The first picture goes into the field image and the others into image2 to
                // image12; there is no image1.
                ad.insert(p == 1 ? QStringLiteral("image") : QStringLiteral("image%1").arg(p), name);
            }
            const int item = db->insertRecord(ad, QStringLiteral("items"));
            // The item is inserted first because this row refers to it by its id.
            db->insertRecord({ { "ip_parentid", item }, { "ip_platformtype", "willhaben.at" }, { "ip_account", account },
                               { "ip_active", 1 }, { "ip_catid", "31" }, { "ip_catattr", "Zustand=22|2537=1" } },
                             QStringLiteral("ip_items_platforms"));
        }
        transaction.commit();
    }

    Shopware worker;
    // The fake logs every request raw; the benchmark keeps only the count.
    int requests = 0;
    // Runs at each status signal during an export. Counting and clearing go together, so no
    // request is counted twice and the raw logs do not pile up into the peak memory figure.
    QObject::connect(&worker, &Shopware::getStatus, [&](const QString &, int, int) {
        requests += feeds->server().requests().size() + tree->server().requests().size();
        feeds->server().clearRequests();
        tree->server().clearRequests();
    });
    // The count is only the divisor for the time: 500 ms for 50 ads is reported as 10 ms per ad.
    // The peak memory is not reset between runs, so a later figure also covers the runs before it.
    auto measure = [&](const QString &what, const std::function<void()> &run, int count, const char *unit) {
        requests = 0;
        QElapsedTimer clock;
        clock.start();
        run();
        const double ms = clock.nsecsElapsed() / 1e6;
        // Picks up the requests logged since the last status signal and leaves empty logs for the
        // next run.
        requests += feeds->server().requests().size() + tree->server().requests().size();
        feeds->server().clearRequests();
        tree->server().clearRequests();
        BenchRegistry::report(what + QStringLiteral(", time"), ms, QStringLiteral("ms"));
        BenchRegistry::report(what + QStringLiteral(", time per ") + QLatin1String(unit), ms / count,
                              QStringLiteral("ms"));
        BenchRegistry::report(what + QStringLiteral(", requests"), requests, QStringLiteral("requests"));
        BenchRegistry::report(what + QStringLiteral(", peak memory"), BenchRegistry::peakMemoryMb(),
                              QStringLiteral("MB"));
    };

    measure(QStringLiteral("data feed of %1 items").arg(items), [&] { worker.exportDataFeeds(*db); }, items, "item");
    // Taken after the data feed, so that the check below counts only the pictures of the two
    // willhaben runs.
    const int firstUploads = feeds->pictureUploads;
    measure(QStringLiteral("willhaben feed of %1 ads with 12 pictures, first run").arg(ads),
            [&] { worker.exportWillhabenFeeds(*db); }, ads, "ad");
    measure(QStringLiteral("willhaben feed of %1 ads with 12 pictures, pictures on the server").arg(ads),
            [&] { worker.exportWillhabenFeeds(*db); }, ads, "ad");
    // Expects one feed upload for each of the three measured exports, and each picture uploaded
    // once over both willhaben runs. With 50 ads that is 600 pictures; 1 200 would mean that the
    // second run sent them all again.
    if (feeds->feedUploads != 3 || feeds->pictureUploads - firstUploads != ads * 12)
        BenchRegistry::report(QStringLiteral("feeds INCOMPLETE, feed uploads"), feeds->feedUploads,
                              QStringLiteral("uploads"));
}
