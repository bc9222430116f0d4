#pragma once

#include "KnownAdIds.h"
#include "SyncSql.h"

#include "common/AccountItem.h"
#include "common/AdItem.h"
#include "common/NewsItem.h"

#include <QCoreApplication>
#include <QList>
#include <QSet>
#include <QStringList>

class EbayKl_Ads;

// The ad refresh of the platforms whose data of an item live in one
// ip_items_platforms row (Shpock, willhaben): per active account the adapter
// lists the ads; ads not stored yet are inserted with their pictures (item
// row and platform row), stored ones go through the platform's update path,
// and the account's ads the list no longer names get ip_state "DELETED" -
// only after a complete list (the adapter left no error text), within the
// account, sparing "ACTIVE_<n>" states of a first publication. Such an
// account is noted in EbayKl_Ads::platformRowsListed, so that the
// reconciliation counts its grace marks down.
//
// Each ad's writes form one transaction; "AppDown" and "datatransfer" stop
// the refresh between two ads. Pictures are fetched before the transaction
// and named from the ad id (AdPictures::pictureFileName); an ad with a
// picture that could not be fetched is left for the next cycle.
class PlatformRowRefresh
{
    Q_DECLARE_TR_FUNCTIONS(EbayKl_Ads)

public:
    // Who the refresh serves.
    struct Platform
    {
        QString code;                    // ip_platformtype of the platform
        QString accountQuery;            // its active accounts
        bool EbayKl_Ads::*refreshed;     // the worker's refreshed flag of it
    };

    PlatformRowRefresh(EbayKl_Ads *worker, Dbfunc *db, const Platform &platform);
    virtual ~PlatformRowRefresh();
    void run();

    // The pause after each new ad (milliseconds, both bounds included);
    // tests and benchmarks shorten it.
    static void setPauseRange(int minMs, int maxMs);

protected:
    enum class Outcome { Done, DbFailure, Stopped };
    enum class Listing { Complete, Skip, Failed };

    const QString &platformCode() const { return m_platform.code; }
    // Reads the account's ads. Skip: nothing happens for this account (log
    // line written); Failed: errorText is shown; neither marks anything.
    virtual Listing listAds(const DbRow &accountRow, const QStringList &knownIds, QList<AdItem> &ads,
                            QString &errorText) = 0;
    // Fetches one picture into folder/fileName (replaced only after a good
    // download).
    virtual bool fetchPicture(const AdItem &ad, const QString &url, const QString &folder, const QString &fileName) = 0;
    // The platform's own values of a new ad's rows.
    virtual void fillNewRows(const AdItem &ad, QVariantMap &item, QVariantMap &platform) = 0;
    // The update path of a stored ad (first row of the lookup, not in the
    // outbox); false on a failed platform row write. Entries to show go to
    // news (emitted after the commit).
    virtual bool updateStored(const DbRow &row, const AdItem &ad, int accountId, QList<NewsItem> &news) = 0;
    // The adapter of the account is no longer needed.
    virtual void accountDone() {}

    // Sets ip_state (and ip_active 1, plus the extra columns) of the ad's
    // platform row, through the door (a held ad is left alone); false with
    // the "Datenbankfehler" status on failure.
    bool setPlatformState(qlonglong itemId, const AdItem &ad, int accountId, const QString &state,
                          const QVariantMap &extra = {});
    // One activity entry, added to news when it could be read back.
    void addEntry(const QString &infotype, const QString &text, const QString &title, const QString &itemId,
                  QList<NewsItem> &news);
    static void pause(int minMs, int maxMs);

    EbayKl_Ads *m_worker;
    SyncSql m_sql;

private:
    Outcome refreshAccount(const DbRow &row, int position, int total);
    Outcome handleAd(int accountId, const AdItem &ad, int position, int total);
    Outcome insertAd(int accountId, const AdItem &ad, int position, int total);
    // False when the marks could not be written.
    bool markVanished(int accountId);
    void databaseStatus(bool withStatement);

    Platform m_platform;
    QString m_pictureFolder;
    KnownAdIds m_known;
};
