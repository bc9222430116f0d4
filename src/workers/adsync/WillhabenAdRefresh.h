#pragma once

#include "PlatformRowRefresh.h"

#include <memory>

class IApi;

// The willhaben ad refresh: every active willhaben account that is no feed
// account (empty "extradata") lists its ads through the adapter's
// IApi::getAdList; a stored ad takes over a changed price (unless it is also
// online on eBay Kleinanzeigen), its view count and its state, and new
// visitors become activity entries.
class WillhabenAdRefresh : public PlatformRowRefresh
{
public:
    WillhabenAdRefresh(EbayKl_Ads *worker, Dbfunc *db);
    ~WillhabenAdRefresh() override;

    // The platform row state of a marketplace folder (-9, -7, -8).
    static QString stateOf(int folder);

protected:
    Listing listAds(const DbRow &accountRow, const QStringList &knownIds, QList<AdItem> &ads,
                    QString &errorText) override;
    bool fetchPicture(const AdItem &ad, const QString &url, const QString &folder, const QString &fileName) override;
    void fillNewRows(const AdItem &ad, QVariantMap &item, QVariantMap &platform) override;
    bool updateStored(const DbRow &row, const AdItem &ad, int accountId, QList<NewsItem> &news) override;
    void accountDone() override;

private:
    std::unique_ptr<IApi> m_api;
};
