/*
 * Asks a Magento shop for JSON over HTTP and passes the bodies to MagentoReplies. All requests go
 * through apiGet(), which reports failure through lastError; the readers clear that text first, so
 * an old error cannot pass for a new one. State carries over between calls: readBaseMediaUrl()
 * stores the media address that the product readers hand on, and readProductPage() fills the
 * attribute cache that readProduct() later uses without further requests.
 */
#include "MagentoClient.h"

#include "MagentoReplies.h"

#include "shops/ShopRequest.h"

#include "common/TextBetween.h"

#include <QNetworkAccessManager>
#include <QStringList>
#include <QUrl>

MagentoClient::MagentoClient(const QString &shopUrl, const QString &accessToken)
    : m_manager(std::make_unique<QNetworkAccessManager>())
    , m_shopUrl(shopUrl.trimmed())
    , m_token(accessToken)
{
    // Request paths begin with a slash, so one left at the end of the address would be doubled.
    if (m_shopUrl.endsWith(QLatin1Char('/')))
        m_shopUrl.chop(1);
}

// Defined here because the unique_ptr needs the complete QNetworkAccessManager to delete it, and
// the header only declares that class.
MagentoClient::~MagentoClient() = default;

QString MagentoClient::apiGet(const QString &path)
{
    const QUrl url(m_shopUrl + path, QUrl::TolerantMode);
    // An address typed without a scheme parses as a bare path with no host, so it is refused here
    // before any request is made.
    if (!url.isValid() || url.host().isEmpty()
        || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))) {
        lastError = tr("Ungültige Shop-Adresse: %1").arg(ShopRequest::addressForLog(url));
        return QString();
    }
    QString refusal;
    // This check has to stay ahead of the request, since the headers below carry the token.
    if (!ApiRequest::mayCarryCredentials(url, refusal)) {
        lastError = refusal;
        return QString();
    }
    const ShopRequest::Headers headers {
        { "Authorization", QByteArray("Bearer ") + m_token.toLocal8Bit() },
        { "Content-Type", "application/json" },
        { "User-Agent", "Kalvento" },
        { "Accept", "application/json" },
    };
    const ApiReply reply = ShopRequest::get(*m_manager, url, headers, m_timeoutMs);
    lastStatus = reply.httpStatus;
    lastNetworkError = reply.error;
    if (!reply.ok) {
        lastError = reply.errorText;
        return QString();
    }
    return QString::fromUtf8(reply.rawBody);
}

bool MagentoClient::readBaseMediaUrl()
{
    lastError.clear();
    const QString body = apiGet(QStringLiteral("/rest/V1/store/storeConfigs"));
    if (!lastError.isEmpty())
        return false;
    if (body.isEmpty()) {
        lastError = tr("Der Shop hat eine leere Antwort gesendet");
        return false;
    }
    const QString url = MagentoReplies::baseMediaUrl(body, &lastError);
    if (!lastError.isEmpty())
        return false;
    // Stored only after a successful read, so a failed call keeps the address of an earlier one.
    m_mediaUrl = url;
    return true;
}

QString MagentoClient::skuPath(const QString &sku)
{
    // Bytes are encoded as UTF-8 while a slash stays as it is: "A B/ä" becomes "A%20B/%C3%A4".
    return QString::fromLatin1(QUrl::toPercentEncoding(sku, "/"));
}

QString MagentoClient::productPagePath(int page, const QString &lastRefresh, const QString &options)
{
    // Encodes values only, so that an "&" or "+" inside one cannot split or change the query.
    const auto value = [](const QString &text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); };
    QStringList query {
        QStringLiteral("searchCriteria[pageSize]=%1").arg(kPageSize),
        QStringLiteral("searchCriteria[currentPage]=%1").arg(page),
        QStringLiteral("searchCriteria[filter_groups][0][filters][0][field]=updated_at"),
        QStringLiteral("searchCriteria[filter_groups][0][filters][0][value]=") + value(lastRefresh),
        QStringLiteral("searchCriteria[filter_groups][0][filters][0][condition_type]=gteq"),
    };
    // The prefix filter gets a filter group of its own because Magento joins groups with AND: a
    // product must be changed recently and have the prefix. "SKUBEGIN[AB&]" gives the value
    // "AB%26%25"; the wildcard is added after encoding, as it would otherwise turn into "%2525".
    if (options.contains(QLatin1String("SKUBEGIN["))) {
        // The prefix and "%" (encoded), the wildcard of a like condition.
        query << QStringLiteral("searchCriteria[filter_groups][1][filters][0][field]=sku")
              << QStringLiteral("searchCriteria[filter_groups][1][filters][0][value]=")
                + value(textBetween(options, QStringLiteral("SKUBEGIN["), QStringLiteral("]"))) + QStringLiteral("%25")
              << QStringLiteral("searchCriteria[filter_groups][1][filters][0][condition_type]=like");
    }
    return QStringLiteral("/rest/V1/products?") + query.join(QLatin1Char('&'));
}

QString MagentoClient::definition(const QString &code)
{
    // Looked up with constFind() rather than value(), because a stored empty body also counts as
    // an answer and must not cause another request.
    const auto known = m_definitions.constFind(code);
    if (known != m_definitions.constEnd())
        return known.value();
    // A failed request is kept as empty too: each code is asked once.
    const QString saved = lastError;
    const QString body =
        apiGet(QStringLiteral("/rest/V1/products/attributes/") + QString::fromLatin1(QUrl::toPercentEncoding(code)));
    // Puts back the error text from before the request, so an unreadable attribute does not show
    // up as an error of the page being read.
    lastError = saved;
    m_definitions.insert(code, body);
    return body;
}

bool MagentoClient::readProductPage(QList<AdItem> &items, bool &more, int page, int &total, int &count,
                                    const QString &lastRefresh, const QString &options)
{
    // Set before anything can fail, so a caller looping on more stops after an error and also when
    // the reply names no total.
    more = false;
    lastError.clear();
    const QString body = apiGet(productPagePath(page, lastRefresh, options));
    if (!lastError.isEmpty())
        return false;
    if (body.isEmpty()) {
        lastError = tr("Der Shop hat eine leere Antwort gesendet");
        return false;
    }
    const MagentoReplies::Page read = MagentoReplies::productPage(
        body, m_mediaUrl, options, [this](const QString &code) { return definition(code); });
    if (!read.ok) {
        lastError = read.error;
        return false;
    }
    // count runs across pages and must start at 0. With a total of 120 and full pages of 50 it
    // reaches 50 and 100, where more is true, then 120 with the third page, where more turns
    // false.
    count += read.items.size();
    items += read.items;
    if (read.hasTotal) {
        total = read.total;
        more = total > count;
    }
    return true;
}

bool MagentoClient::readProduct(AdItem &item)
{
    lastError.clear();
    const QString body = apiGet(QStringLiteral("/rest/V1/products/") + skuPath(item.sku));
    // An empty body returns false with lastError still empty, so callers must go by the return
    // value and not by the text.
    if (!lastError.isEmpty() || body.isEmpty())
        return false;
    // Looks only into the cache: an attribute code not asked for during the page reads yields an
    // empty definition instead of a request.
    return MagentoReplies::completeProduct(
        body, m_mediaUrl, [this](const QString &code) { return m_definitions.value(code); }, item, &lastError);
}

bool MagentoClient::readStock(const QString &sku, int &quantity)
{
    lastError.clear();
    const QString body = apiGet(QStringLiteral("/rest/V1/stockItems/") + skuPath(sku));
    // On this return quantity is untouched, so the caller's starting value must not be taken for
    // the stock.
    if (!lastError.isEmpty() || body.isEmpty())
        return false;
    return MagentoReplies::stockQuantity(body, &quantity, &lastError);
}

bool MagentoClient::readCategories(QList<ShopCategory> &categories)
{
    lastError.clear();
    const QString body = apiGet(QStringLiteral("/rest/V1/categories"));
    if (!lastError.isEmpty())
        return false;
    if (body.isEmpty()) {
        lastError = tr("Der Shop hat eine leere Antwort gesendet");
        return false;
    }
    // The categories are added to what the list already holds, so a caller that wants only this
    // shop's tree passes an empty list.
    categories += MagentoReplies::categories(body, &lastError);
    return lastError.isEmpty();
}
