#pragma once

#include "common/AdItem.h"
#include "shops/InterfaceFolders.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QString>

#include <memory>

class QNetworkAccessManager;

// The synchronous client of a Magento 2 shop's REST interface ("/rest/V1/"),
// with the access token of a Magento integration as bearer token. The
// token travels only over https or to this machine and never reaches a log
// line. Every request blocks the caller's thread in a local event loop
// (ShopRequest: 30 s time-out, no redirects). The replies are read by
// MagentoReplies.
//
// Order of use: readBaseMediaUrl first (the picture addresses need it),
// then readProductPage for pages 1, 2, ... while it returns true and sets
// more, with the same count throughout; readProduct and readStock for
// single products; readCategories on its own. Each operation clears
// lastError first; a failure leaves a German reason there.
class MagentoClient
{
    Q_DECLARE_TR_FUNCTIONS(Shopware)

public:
    static constexpr int kPageSize = 50;

    MagentoClient(const QString &shopUrl, const QString &accessToken);
    ~MagentoClient();
    MagentoClient(const MagentoClient &) = delete;
    MagentoClient &operator=(const MagentoClient &) = delete;

    QString lastError;
    // The last reply's HTTP status (0 without one) and its
    // QNetworkReply::NetworkError, for the setup test's message.
    int lastStatus = 0;
    int lastNetworkError = 0;

    // The time-out of each request in ms; 0 (the start) takes ShopRequest's.
    void setTimeoutMs(int ms) { m_timeoutMs = ms; }

    bool readBaseMediaUrl();
    QString baseMediaUrl() const { return m_mediaUrl; }

    // One page (from 1) of the products changed at or after lastRefresh,
    // appended to items; count adds the products read, total is the shop's
    // total and more says whether it is not reached yet. options: "SKUBEGIN["
    // prefix "]" limits the list to SKUs beginning with it, "NOVAT[]" keeps
    // the net prices.
    bool readProductPage(QList<AdItem> &items, bool &more, int page, int &total, int &count,
                         const QString &lastRefresh, const QString &options);
    // Completes one product by its SKU (stock, gallery, further attributes).
    bool readProduct(AdItem &item);
    // The quantity of one SKU's stock item.
    bool readStock(const QString &sku, int &quantity);
    // The category tree, flat, each category before its children.
    bool readCategories(QList<ShopCategory> &categories);

    // A SKU as path part: everything but the unreserved characters and "/"
    // percent-encoded (upper-case digits).
    static QString skuPath(const QString &sku);
    // The product list path of one page (query values encoded).
    static QString productPagePath(int page, const QString &lastRefresh, const QString &options);

private:
    // One GET of a path below the shop address; the body, or empty with
    // lastError set after a failure.
    QString apiGet(const QString &path);
    QString definition(const QString &code);

    std::unique_ptr<QNetworkAccessManager> m_manager;
    QString m_shopUrl;
    QString m_token;
    QString m_mediaUrl;
    QHash<QString, QString> m_definitions;
    int m_timeoutMs = 0;
};
