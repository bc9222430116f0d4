// The WooCommerce category import of the shop import worker.

#include "shops/Shopware.h"

#include "shops/ShopJson.h"
#include "shops/ShopPaging.h"
#include "shops/ShopRequest.h"

#include "common/ServiceEndpoints.h"

#include <QNetworkAccessManager>
#include <QUrlQuery>

namespace {

// A category page may take 120 s ("woocommercecategories" of the time-outs).
int wooCategoryTimeoutMs()
{
    return ServiceEndpoints::instance().timeoutMs(QStringLiteral("woocommercecategories"), 120000);
}

} // namespace

// Trims the shop address and drops its trailing slashes, so that "shop//" and "shop" give the same
// request. The API version (apiExtra) is encoded here as one path segment, but path goes in as it
// stands: a caller that puts an id into it has to encode that part itself, as addVariation() does.
QUrl Shopware::wooCommerceUrl(const QString &path, const QList<QPair<QString, QString>> &items) const
{
    QString base = current.shopUrl.trimmed();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    QUrl url(base + QStringLiteral("/wp-json/wc/") + ApiRequest::pathSegment(current.apiExtra) + QLatin1Char('/')
             + path);
    // Key and secret as encoded query values, the query-string
    // authentication of WooCommerce.
    QUrlQuery query;
    // QUrlQuery leaves a literal "+" alone, which a server reads as a space. Encoded beforehand,
    // "a+b" travels as "a%2Bb" and arrives unchanged.
    for (const auto &item : items)
        query.addQueryItem(item.first, QString::fromLatin1(QUrl::toPercentEncoding(item.second)));
    query.addQueryItem(QStringLiteral("consumer_key"), QString::fromLatin1(QUrl::toPercentEncoding(current.apiUser)));
    query.addQueryItem(QStringLiteral("consumer_secret"),
                       QString::fromLatin1(QUrl::toPercentEncoding(current.apiSecret)));
    url.setQuery(query);
    return url;
}

ApiReply Shopware::wooCommerceGet(const QUrl &url, int timeoutMs)
{
    if (!networkManager)
        networkManager = new QNetworkAccessManager(this);
    QString refusal;
    // Checked before anything is sent, since the address itself holds key and secret. A refusal
    // goes back as a reply with just its text.
    if (!ApiRequest::mayCarryCredentials(url, refusal)) {
        ApiReply refused;
        refused.errorText = refusal;
        return refused;
    }
    return ShopRequest::get(*networkManager, url, {}, timeoutMs);
}

// Gathers the categories of the pages first and builds the folders once at the end, so a page that
// fails halfway leaves the tree as it was, apart from the root folder made at the start. A child
// category may also come on an earlier page than its parent.
bool Shopware::importWooCommerceCategories(Dbfunc &db)
{
    lastError.clear();
    ensureRootFolder(db, QStringLiteral("woocommerce"));

    QJsonArray categories;
    ShopPaging paging;
    // A guess for the progress display until a reply names its page count; it does not steer the
    // loop.
    int total = 2;
    while (paging.next()) {
        emit getStatus(tr("Lese Kategorien (%1/%2)").arg(paging.page()).arg(total), total, paging.page());
        const QUrl url = wooCommerceUrl(QStringLiteral("products/categories"),
                                        { { QStringLiteral("per_page"), QStringLiteral("100") },
                                          { QStringLiteral("orderby"), QStringLiteral("id") },
                                          { QStringLiteral("order"), QStringLiteral("asc") },
                                          { QStringLiteral("page"), QString::number(paging.page()) } });
        const ApiReply reply = wooCommerceGet(url, wooCategoryTimeoutMs());
        // A page that did not come is no empty shop: nothing is built.
        if (!reply.ok) {
            lastError = ShopRequest::failureText(reply);
            return false;
        }
        QString reason;
        const QJsonArray page = ShopJson::parseArray(reply.body, &reason);
        if (!reason.isEmpty()) {
            // A shop's error object speaks for itself.
            const QString message = ShopJson::shopMessage(reply.rawBody);
            lastError = message.isEmpty() ? reason : message;
            return false;
        }
        const int pages = ShopRequest::totalPages(reply, "X-WP-TotalPages");
        if (pages > 0)
            total = pages;
        // False ends the loop with this page left out, at the regular end as on a fault; failed()
        // below tells the two apart.
        if (!paging.accept(reply.rawBody, page.isEmpty(), pages))
            break;
        for (const QJsonValue &category : page)
            categories.append(category);
    }
    if (paging.failed()) {
        lastError = paging.error();
        return false;
    }
    emit getStatus(tr("Lese Kategorien (%1/%2)").arg(100).arg(100), 100, 100);
    buildWooFolderTree(db, categories, 0);
    return true;
}
