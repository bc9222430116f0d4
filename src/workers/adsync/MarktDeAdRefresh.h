#pragma once

#include "MarktDeAdRecord.h"
#include "PlatformAdRefresh.h"

#include <QCoreApplication>

// The markt.de ad refresh: for every active markt.de account the log-in
// check (its reply renews the stored token), then the account's ads page by
// page. New ads are inserted with their details and pictures; known ones
// take over state, end date and views (rising views become activity
// entries, an ad markt.de offers to extend is extended); the account's ads
// markt.de no longer lists are marked deleted - only after a complete,
// well-formed listing. An ad in the outbox is left alone. Each ad's writes
// form one transaction; a stop ("AppDown", "datatransfer") falls between
// two ads; a failed insert or state write ends the whole refresh.
class MarktDeAdRefresh : private PlatformAdRefresh
{
    Q_DECLARE_TR_FUNCTIONS(EbayKl_Ads)

public:
    MarktDeAdRefresh(EbayKl_Ads *worker, Dbfunc *db);
    void run();

    // Pages of 200 ads; more than this many pages leave the listing
    // incomplete (nothing is marked).
    static constexpr int kPageSize = 200;
    static constexpr int kMaxPages = 500;
    // The pause after each new ad.
    static constexpr int kNewAdPauseMs = 50;

private:
    enum class Outcome { Done, Incomplete, Stopped, DbFailure };
    Outcome refreshAccount(const DbRow &account, IApi &api);
    Outcome handleAd(int accountId, const QJsonObject &entry, IApi &api);
    Outcome insertAd(int accountId, const MarktDeAdRecord &ad, IApi &api);
    // extended: the ad was just extended (before the transaction) to newEnd.
    bool updateRow(const DbRow &row, const MarktDeAdRecord &ad, bool extended, const QString &newEnd);

    int m_announced = 0;
    int m_counter = 0;
};
