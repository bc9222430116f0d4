#pragma once

#include "PlatformRowRefresh.h"

#include <memory>

class Api_Shpock;

// The Shpock ad refresh: every active Shpock account logs in (business
// accounts) and lists its ads through Api_Shpock; a stored ad only gets its
// empty currency filled in and its platform row set "ACTIVE". Titles,
// prices and pictures of stored ads are the user's.
class ShpockAdRefresh : public PlatformRowRefresh
{
public:
    ShpockAdRefresh(EbayKl_Ads *worker, Dbfunc *db);
    ~ShpockAdRefresh() override;

protected:
    Listing listAds(const DbRow &accountRow, const QStringList &knownIds, QList<AdItem> &ads,
                    QString &errorText) override;
    bool fetchPicture(const AdItem &ad, const QString &url, const QString &folder, const QString &fileName) override;
    void fillNewRows(const AdItem &ad, QVariantMap &item, QVariantMap &platform) override;
    bool updateStored(const DbRow &row, const AdItem &ad, int accountId, QList<NewsItem> &news) override;
    void accountDone() override;

private:
    std::unique_ptr<Api_Shpock> m_api;
};
