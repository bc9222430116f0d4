#include "BenchRegistry.h"
#include "MarktDeFixture.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// The markt.de reads of the ad synchronisation against the fake web
// service: a refresh of all known ads of one account (pages of 200 read
// and parsed), and a first read of unknown ads (the pages, then each ad
// by its id). KV_BENCH_MARKTDE_ADS / KV_BENCH_MARKTDE_NEW set the sizes
// (default 10 000 and 1 000); KV_BENCH_MARKTDE_FULL=1 runs 50 000 and 5 000.
namespace {

int sizeFrom(const char *name, int quick, int full)
{
    if (qEnvironmentVariableIsSet(name))
        return qEnvironmentVariableIntValue(name);
    return qEnvironmentVariableIntValue("KV_BENCH_MARKTDE_FULL") == 1 ? full : quick;
}

// Pages through the list as the synchronisation does; the ids read.
QStringList readList(Api_MarktDe &api, int *pages)
{
    QStringList ids;
    *pages = 0;
    for (int page = 1;; ++page) {
        const QString body = api.getMyAdverts(page);
        ++*pages;
        const QJsonObject result = QJsonDocument::fromJson(body.toUtf8()).object().value(QStringLiteral("result")).toObject();
        for (const QJsonValue &ad : result.value(QStringLiteral("myAdverts")).toArray())
            ids << ad.toObject().value(QStringLiteral("advertId")).toString();
        if (body.isEmpty() || page * 200 >= result.value(QStringLiteral("totalResultsCount")).toInt())
            break;
    }
    return ids;
}

} // namespace

KV_BENCH("marktde")
{
    const int known = sizeFrom("KV_BENCH_MARKTDE_ADS", 10000, 50000);
    const int unknown = sizeFrom("KV_BENCH_MARKTDE_NEW", 1000, 5000);

    // Kept to the end of the run: no fake is destroyed with connections open.
    auto *fixture = new MarktDeFixture;
    fixture->fake.addAds(known);
    auto api = fixture->marktDe();

    QElapsedTimer timer;
    timer.start();
    int pages = 0;
    const QStringList ids = readList(*api, &pages);
    const double refreshMs = double(timer.nsecsElapsed()) / 1e6;
    if (ids.size() != known)
        BenchRegistry::report(QStringLiteral("markt.de refresh INCOMPLETE, ads read"), ids.size(), "ads");
    const QString what = QStringLiteral("markt.de refresh of %1 known ads").arg(known);
    BenchRegistry::report(what + ", pages", pages, "requests");
    BenchRegistry::report(what + ", time", refreshMs, "ms");
    BenchRegistry::report(what + ", per page", refreshMs / qMax(1, pages), "ms");

    auto *second = new MarktDeFixture;
    second->fake.addAds(unknown, 2000000);
    auto reader = second->marktDe();
    timer.restart();
    const QStringList newIds = readList(*reader, &pages);
    int details = 0;
    for (const QString &id : newIds) {
        const QString body = reader->getAdvert(id);
        if (!body.isEmpty() && reader->lastError().isEmpty())
            ++details;
    }
    const double firstMs = double(timer.nsecsElapsed()) / 1e6;
    if (details != unknown)
        BenchRegistry::report(QStringLiteral("markt.de first read INCOMPLETE, ads read"), details, "ads");
    const QString first = QStringLiteral("markt.de first read of %1 unknown ads").arg(unknown);
    BenchRegistry::report(first + ", requests", pages + newIds.size(), "requests");
    BenchRegistry::report(first + ", time", firstMs, "ms");
    BenchRegistry::report(first + ", per ad", firstMs / qMax(1, details), "ms");
}
