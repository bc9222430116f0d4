#include "BenchRegistry.h"
#include "EbayKlFixture.h"
#include "TestDataDir.h"

#include "common/ServiceEndpoints.h"
#include "db/Dbfunc.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>

// Publishing ads with ten 4000 x 3000 JPEG pictures each against the fake
// relay: pictures prepared (turned, scaled, re-encoded) and uploaded per
// second, and the peak memory of the run. KV_BENCH_EBAYKL_PUBLISH_ADS sets
// the number of ads (default 5; the full run is 100).
KV_BENCH("ebaykl_publish")
{
    const int ads = qEnvironmentVariableIsSet("KV_BENCH_EBAYKL_PUBLISH_ADS")
        ? qEnvironmentVariableIntValue("KV_BENCH_EBAYKL_PUBLISH_ADS") : 5;
    auto *dir = new TestDataDir;   // kept to the end, like the fake
    qApp->setProperty("datadir", dir->path());
    auto *db = new Dbfunc(dir->path(), nullptr);
    auto *fixture = new EbayKlFixture;

    QImage photo(4000, 3000, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x)
            line[x] = qRgb(x % 256, y % 256, (x * y) % 256);
    }
    QVariantMap item{ { "title", "Sofa" }, { "desc", "Gut erhalten" }, { "categoryid", "88" }, { "price", 50 } };
    for (int n = 0; n < 10; ++n) {
        const QString name = QStringLiteral("bench%1.jpg").arg(n);
        photo.save(db->adImagesPath() + name, "JPEG", 90);
        item.insert(n == 0 ? QStringLiteral("image") : QStringLiteral("image%1").arg(n + 1), name);
    }
    photo = QImage();

    // Peak memory of this run only (Linux: "5" resets the high-water mark).
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
    clear.close();

    auto api = ApiFactory::createAs<Api_Ebay_Kleinanzeigen>(fixture->account, db);
    QElapsedTimer timer;
    timer.start();
    int published = 0;
    for (int i = 0; i < ads; ++i) {
        QString id;
        if (api->postAd(item, id, QStringLiteral("3331")))
            ++published;
    }
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    const int pictures = fixture->relay.pictures().size();
    const QString what = QStringLiteral("publishing %1 ads with 10 pictures 4000x3000").arg(ads);
    if (published != ads)
        BenchRegistry::report(what + " INCOMPLETE, published", published, "ads");
    BenchRegistry::report(what + ", pictures per second", pictures / qMax(seconds, 1e-9), "pictures/s");
    BenchRegistry::report(what + ", per ad", seconds * 1000.0 / qMax(1, ads), "ms");
    BenchRegistry::report(what + ", peak memory", BenchRegistry::peakMemoryMb(), "MB");
}
