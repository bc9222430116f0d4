#pragma once

#include "KnownAdIds.h"
#include "SyncSql.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QStringList>

#include <functional>

class Api_Ebay_Kleinanzeigen;
class EbayKl_Ads;
struct EbayKlAdRecord;
struct NewsItem;

// The eBay Kleinanzeigen ad refresh of one cycle: every active account's
// ads, page by page from the relay; new ads are inserted with their
// pictures, known ones take over the marketplace's changes and state, and
// the account's ads the marketplace no longer lists are marked deleted -
// only after a complete, well-formed listing. Existing items keep their
// folder (the reconciliation moves them). Each ad's writes form one
// transaction; a stop ("AppDown", "datatransfer") falls between two ads.
class EbayKlAdRefresh
{
    Q_DECLARE_TR_FUNCTIONS(EbayKl_Ads)

public:
    EbayKlAdRefresh(EbayKl_Ads *worker, Dbfunc *db);
    void run();

    // More pages than this end the account as incomplete (nothing marked).
    static constexpr int kMaxPages = 2000;
    // Tests lower the cap (0 or less: back to kMaxPages).
    static void setMaxPages(int pages);

private:
    enum class Outcome { Done, Failed, DbFailure, Stopped };

    Outcome refreshAccount(const DbRow &row, int position, int total);
    // One listed ad (json: its entry in the list, for what the record
    // leaves out).
    Outcome handleAd(int accountId, const EbayKlAdRecord &ad, const QJsonObject &json);
    // Update path of one local row; false on a failed state write.
    bool updateRow(const DbRow &row, const EbayKlAdRecord &ad, const QVariantMap &pictures, QList<NewsItem> &news);
    // pictures: the picture columns and "image_thumb" of fetchNewAdPictures.
    bool insertAd(int accountId, const EbayKlAdRecord &ad, const QVariantMap &pictures, QList<NewsItem> &news);
    // Fetches a new ad's pictures and teaser (before its transaction).
    QVariantMap fetchNewAdPictures(const EbayKlAdRecord &ad);
    // The picture columns of a local row that had to be fetched again.
    QVariantMap fetchMissingPictures(const DbRow &row, const EbayKlAdRecord &ad);
    // Calls fn(column, position, url) for each usable picture of the ad in
    // order, as long as there are picture columns left.
    static void forEachPictureSlot(const EbayKlAdRecord &ad,
                                   const std::function<void(const QString &, int, const QString &)> &fn);
    void markVanished(int accountId);
    void exportCurrentAds();
    void databaseFailure();

    EbayKl_Ads *m_worker;
    SyncSql m_sql;
    QString m_pictureFolder;
    // Per account.
    KnownAdIds m_known;
    int m_announced = 0;
    int m_counter = 0;
};
