#include "BenchRegistry.h"
#include "EbayKlFixture.h"

#include "common/MyNetworkAccessManager.h"
#include "platforms/ApiRequest.h"

#include <QElapsedTimer>

// The statistics pass of an account with many ads against the fake relay:
// views, watchers and extendability, 31 ids per request. The floor is the
// same number of bare requests to a fixed reply on the same fake server.
// KV_BENCH_EBAYKL_ADS sets the number of ads (default 10 000).
KV_BENCH("ebaykl")
{
    const int ads = qEnvironmentVariableIsSet("KV_BENCH_EBAYKL_ADS")
        ? qEnvironmentVariableIntValue("KV_BENCH_EBAYKL_ADS") : 10000;
    // Kept to the end of the run: no fake is destroyed with connections open.
    auto *fixture = new EbayKlFixture;
    QStringList ids;
    for (int i = 1; i <= ads; ++i) {
        FakeRelay::Ad ad{ QString::number(100000000 + i), QString() };
        ad.views = i;
        ad.watchers = i % 7;
        ad.extendable = i % 3 == 0;
        fixture->relay.addAd(ad);
        ids << ad.id;
    }
    fixture->relay.server().on("POST", "/floor", 200, "{\"counters\":[]}");

    auto api = fixture->adapter();
    QElapsedTimer timer;
    timer.start();
    const auto views = api->GetStats(ids, Api_Ebay_Kleinanzeigen::StatsViews);
    const auto watchers = api->GetStats(ids, Api_Ebay_Kleinanzeigen::StatsWatchers);
    const auto extendable = api->GetStats(ids, Api_Ebay_Kleinanzeigen::StatsExtendable);
    const double passMs = double(timer.nsecsElapsed()) / 1e6;
    const int requests = fixture->relay.server().requests().size();
    if (views.size() != ads || watchers.size() != ads || extendable.size() != ads / 3)
        BenchRegistry::report(QStringLiteral("statistics refresh INCOMPLETE, ads answered"), views.size(), "ads");

    MyNetworkAccessManager manager;
    QNetworkRequest floorRequest(QUrl(fixture->relay.server().url("/floor")));
    floorRequest.setRawHeader("Content-Type", "application/x-www-form-urlencoded");
    const QByteArray body = "ids=1";
    timer.restart();
    for (int i = 0; i < requests; ++i)
        ApiRequest::post(manager, floorRequest, body, 30000);
    const double floorMs = double(timer.nsecsElapsed()) / 1e6;

    const QString what = QStringLiteral("statistics refresh of %1 ads (3 kinds)").arg(ads);
    BenchRegistry::report(what + ", requests", requests, "requests");
    BenchRegistry::report(what + ", time", passMs, "ms");
    BenchRegistry::report(what + ", per request", passMs / qMax(1, requests), "ms");
    BenchRegistry::report(QStringLiteral("fake relay floor (fixed reply), per request"), floorMs / qMax(1, requests), "ms");
}
