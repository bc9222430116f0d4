#include "BenchRegistry.h"
#include "WillhabenFixture.h"

#include <QElapsedTimer>

// Reading a willhaben account's ads from the fake site: the whole listing
// of known ads (50 per page), and new ads, each with its detail record.
// KV_BENCH_WILLHABEN_ADS sets the number of listed ads (default 2 500, the
// most one listing reads), KV_BENCH_WILLHABEN_NEW the new ones (default 200).
KV_BENCH("willhaben")
{
    const int count = qEnvironmentVariableIsSet("KV_BENCH_WILLHABEN_ADS")
        ? qEnvironmentVariableIntValue("KV_BENCH_WILLHABEN_ADS") : 2500;
    const int fresh = qEnvironmentVariableIsSet("KV_BENCH_WILLHABEN_NEW")
        ? qEnvironmentVariableIntValue("KV_BENCH_WILLHABEN_NEW") : 200;
    // Kept to the end of the run: no fake is destroyed with connections open.
    auto *f = new WillhabenFixture;
    QStringList known;
    for (int i = 0; i < count; ++i) {
        FakeWillhaben::Ad ad{ QString::number(500000000 + i), 50, QStringLiteral("Anzeige %1").arg(i) };
        ad.pageViews = QStringList{ QString::number(i), QStringLiteral("3") };
        f->fake.ads << ad;
        if (i >= fresh)
            known << ad.id;
    }
    auto api = f->adapter();
    QStringList all = known;
    for (int i = 0; i < fresh; ++i)
        all << QString::number(500000000 + i);

    QElapsedTimer timer;
    timer.start();
    const QList<AdItem> listed = api->getAdList(all);
    const double listMs = double(timer.nsecsElapsed()) / 1e6;
    timer.restart();
    const QList<AdItem> withDetails = api->getAdList(known);
    const double detailMs = double(timer.nsecsElapsed()) / 1e6;
    if (listed.size() != count || withDetails.size() != count || !api->lastError().isEmpty())
        BenchRegistry::report(QStringLiteral("willhaben ad list INCOMPLETE, ads read"), listed.size(), "ads");

    const int pages = (count + 49) / 50;
    BenchRegistry::report(QStringLiteral("willhaben ad list of %1 known ads, time").arg(count), listMs, "ms");
    BenchRegistry::report(QStringLiteral("willhaben ad list, per page of 50"), listMs / qMax(1, pages), "ms");
    BenchRegistry::report(QStringLiteral("willhaben ad list with %1 new ads (detail each), extra time").arg(fresh),
                          qMax(0.0, detailMs - listMs), "ms");
}
