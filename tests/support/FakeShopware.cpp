/*
 * Imitates a shop's REST interface with JSON replies built from data the tests put in. Categories
 * have a handler of their own, the article list is paged by the base class, and the fallback
 * passes the remaining paths to record(). Credentials, categories and single records are looked up
 * when a request arrives, so a test may change them between requests. The documented helpers build
 * a list entry and a matching detail record from one description.
 */
#include "FakeShopware.h"

#include <QJsonDocument>

namespace {

// The total is passed separately because a page may hold fewer entries than the whole list: the
// first 50 of 120 articles still report 120.
QByteArray envelope(const QJsonValue &data, int total)
{
    return QJsonDocument(QJsonObject { { QStringLiteral("success"), true },
                                       { QStringLiteral("total"), total },
                                       { QStringLiteral("data"), data } })
        .toJson(QJsonDocument::Compact);
}

FakeHttpServer::Reply json(int status, const QByteArray &body)
{
    FakeHttpServer::Reply reply;
    reply.status = status;
    reply.body = body;
    reply.headers << qMakePair(QByteArray("Content-Type"), QByteArray("application/json"));
    return reply;
}

} // namespace

FakeShopware::FakeShopware(QObject *parent)
    : FakePagedJson(parent)
{
    // Checks that come before every route of the shop.
    server().on(QByteArray(), QStringLiteral("/api/categories"), [this](const FakeHttpServer::Request &request) {
        // Comes first, so a stalled shop stays silent even if an error status is set or the
        // credentials are wrong.
        if (m_stalled) {
            FakeHttpServer::Reply stall;
            stall.neverFinish = true;
            return stall;
        }
        // Checked before the credentials, so a request with a wrong key also sees the set error
        // instead of a 401. A status of 0 means no error is set.
        if (m_errorStatus)
            return json(m_errorStatus, m_errorBody);
        if (!authorised(request))
            return json(401, "{\"success\":false,\"message\":\"Invalid or missing auth\"}");
        // The counter moves only while a replacement status is set, and only for requests that got
        // past the checks above. With from at 2, the first request counts 1 and gets the list, the
        // second counts 2 and gets the replacement.
        if (m_categoriesStatus && ++m_categoryRequests >= m_categoriesFrom)
            return json(m_categoriesStatus, m_categoriesBody);
        // Without the item up to 1000 categories are sent; a limit that is not a number reads as 0
        // and gives an empty list. The total ignores the limit: 12 categories with limit 1 return
        // one entry and a total of 12.
        const int limit = request.query.hasQueryItem(QStringLiteral("limit"))
            ? request.query.queryItemValue(QStringLiteral("limit")).toInt()
            : 1000;
        QJsonArray data;
        for (int i = 0; i < m_categories.size() && i < limit; ++i)
            data.append(m_categories.at(i));
        return json(200, envelope(data, m_categories.size()));
    });

    // Describes the list to the base class: "start" is an offset in entries, and "limit" sets the
    // page size, 50 being the size set here. The wrap and authorised functions give the pages the
    // same envelope and credentials check as the other paths.
    List articles;
    articles.path = QStringLiteral("/api/articles");
    articles.pageSize = 50;
    articles.paging = Paging::Offset;
    articles.offsetItem = QStringLiteral("start");
    articles.sizeItem = QStringLiteral("limit");
    articles.wrap = [](const QJsonArray &page, int total) { return envelope(page, total); };
    articles.authorised = [this](const FakeHttpServer::Request &request) { return authorised(request); };
    articles.unauthorised = json(401, "{\"success\":false,\"message\":\"Invalid or missing auth\"}");
    serve(articles);
    server().setFallback([this](const FakeHttpServer::Request &request) { return record(request); });
}

// The single records: "articles/<id>", "media/<id>", "manufacturers/",
// "propertyGroups/"; anything else is not found.
FakeHttpServer::Reply FakeShopware::record(const FakeHttpServer::Request &request)
{
    if (m_errorStatus)
        return json(m_errorStatus, m_errorBody);
    if (!authorised(request))
        return json(401, "{\"success\":false,\"message\":\"Invalid or missing auth\"}");
    const QString path = request.path;
    const QByteArray notFound = "{\"success\":false,\"message\":\"Resource not found\"}";
    // Both spellings are accepted, with and without the trailing slash.
    if (path == QLatin1String("/api/manufacturers/") || path == QLatin1String("/api/manufacturers"))
        return json(200, envelope(manufacturers, manufacturers.size()));
    if (path == QLatin1String("/api/propertyGroups/") || path == QLatin1String("/api/propertyGroups"))
        return json(200, envelope(propertyGroups, propertyGroups.size()));
    // The rest of the path after the prefix must be a number as a whole: "/api/articles/12" gives
    // 12, while "/api/articles/12/x" leaves the loop and ends in the 404. An id that was never set
    // ends there too.
    for (const QString &prefix : { QStringLiteral("/api/articles/"), QStringLiteral("/api/media/") }) {
        if (!path.startsWith(prefix))
            continue;
        bool ok = false;
        const qint64 id = path.mid(prefix.size()).toLongLong(&ok);
        if (!ok)
            break;
        // A single record has no "total", so it is built here and not with envelope().
        if (prefix.endsWith(QLatin1String("articles/")) && m_details.contains(id))
            return json(200, QJsonDocument(QJsonObject { { QStringLiteral("success"), true },
                                                         { QStringLiteral("data"), m_details.value(id) } })
                                 .toJson(QJsonDocument::Compact));
        // JSON numbers are doubles, hence the cast; ids up to 2^53 stay exact.
        if (prefix.endsWith(QLatin1String("media/")) && m_media.contains(id))
            return json(200, QJsonDocument(QJsonObject {
                                               { QStringLiteral("success"), true },
                                               { QStringLiteral("data"),
                                                 QJsonObject { { QStringLiteral("id"), double(id) },
                                                               { QStringLiteral("path"), m_media.value(id) } } } })
                                 .toJson(QJsonDocument::Compact));
    }
    return json(404, notFound);
}

void FakeShopware::setDetails(qint64 id, const QJsonObject &details)
{
    m_details.insert(id, details);
}

void FakeShopware::setMedia(qint64 id, const QString &address)
{
    m_media.insert(id, address);
}

// Only a negative parentId becomes null. A parentId of 0 is written as the number 0.
void FakeShopware::addCategory(qint64 id, qint64 parentId, const QString &name)
{
    QJsonObject category { { QStringLiteral("id"), double(id) }, { QStringLiteral("name"), name } };
    category.insert(QStringLiteral("parentId"), parentId < 0 ? QJsonValue(QJsonValue::Null) : QJsonValue(double(parentId)));
    m_categories.append(category);
}

// Replaces the whole list, including what addCategory() has added so far.
void FakeShopware::setCategories(const QJsonArray &categories)
{
    m_categories = categories;
}

// The path must be the one given to serve() in the constructor. This adds the list entry only; the
// article's own address stays a 404 until setDetails() is called.
void FakeShopware::addArticle(const QJsonObject &article)
{
    list(QStringLiteral("/api/articles")).items.append(article);
}

// Stays in force until the next call; a status of 0 brings back the normal replies.
void FakeShopware::broken(int status, const QByteArray &body)
{
    m_errorStatus = status;
    m_errorBody = body;
}

void FakeShopware::stalled()
{
    m_stalled = true;
}

// Resets the counter, so from counts the requests after this call and not those since the start. A
// status of 0 switches the replacement off.
void FakeShopware::setCategoriesReply(int status, const QByteArray &body, int from)
{
    m_categoriesStatus = status;
    m_categoriesBody = body;
    m_categoriesFrom = from;
    m_categoryRequests = 0;
}

// One value per request in the order the server keeps them, including requests that were refused.
// The cast is needed because this method is const while server() is called on a non-const object.
QList<QByteArray> FakeShopware::authorizations() const
{
    QList<QByteArray> out;
    for (const auto &request : const_cast<FakeShopware *>(this)->server().requests())
        out << request.header("Authorization");
    return out;
}

// Compares the complete header value, so "Basic" must be written in exactly this case. The
// expected value is built anew from user and key each time, which lets a test change them midway
// and provoke a 401.
bool FakeShopware::authorised(const FakeHttpServer::Request &request) const
{
    const QByteArray expected = "Basic " + (user + QLatin1Char(':') + key).toLocal8Bit().toBase64();
    return request.header("Authorization") == expected;
}

// Copies the current user and key. If either is changed later, a record made earlier no longer
// matches what authorised() expects.
ShopInterface FakeShopware::interfaceRecord(const QString &name) const
{
    ShopInterface shop;
    shop.type = QStringLiteral("shopware");
    shop.name = name;
    shop.setField(1, address());
    shop.setField(2, user);
    shop.setField(3, key);
    shop.setField(6, QStringLiteral("5"));
    return shop;
}

// The main detail's id is derived as ten times the article's id, so article 7 has 70 here and in
// documentedDetails(); the two must stay in step.
QJsonObject FakeShopware::documentedEntry(const DocumentedArticle &article)
{
    return QJsonObject { { "id", double(article.id) }, { "mainDetailId", double(article.id * 10) },
                         { "supplierId", 1 }, { "taxId", 1 }, { "name", article.name },
                         { "description", "" }, { "active", article.active }, { "pseudoSales", 0 },
                         { "highlight", false }, { "changed", article.changed },
                         { "added", "2012-08-20T00:00:00+0200" } };
}

QJsonObject FakeShopware::documentedDetails(const DocumentedArticle &article)
{
    QJsonObject mainDetail { { "id", double(article.id * 10) }, { "articleId", double(article.id) },
                             { "number", article.number }, { "active", 1 }, { "kind", 1 },
                             { "prices", QJsonArray { QJsonObject { { "id", 1 }, { "customerGroupKey", "EK" },
                                                                    { "from", 1 }, { "to", "beliebig" },
                                                                    { "price", article.netPrice },
                                                                    { "pseudoPrice", 0 }, { "percent", 0 } } } } };
    // An undefined value leaves the key out, while a null value would be written as null, so both
    // cases can be tested.
    if (!article.inStock.isUndefined())
        mainDetail.insert("inStock", article.inStock);
    if (!article.attribute.isEmpty())
        mainDetail.insert("attribute", article.attribute);
    // Keyed by id, so a category listed twice appears once.
    QJsonObject categories;
    for (const qint64 id : article.categories)
        categories.insert(QString::number(id), QJsonObject { { "id", double(id) }, { "name", QStringLiteral("Kategorie %1").arg(id) } });
    QJsonArray images;
    // The image's own id is set apart from the media id by adding 1000: media 5 becomes image
    // 1005. The file itself is looked up through "mediaId".
    for (const Image &image : article.images)
        images.append(QJsonObject { { "id", double(image.mediaId + 1000) }, { "articleId", double(article.id) },
                                    { "mediaId", double(image.mediaId) }, { "path", image.path },
                                    { "extension", image.extension }, { "main", image.main }, { "position", 1 } });
    // The rate comes from the article but the tax name is fixed, so another rate still carries the
    // name "19%".
    QJsonObject details { { "id", double(article.id) }, { "name", article.name }, { "active", article.active },
                          { "changed", article.changed }, { "descriptionLong", article.descriptionLong },
                          { "description", "" }, { "supplierId", 1 },
                          { "tax", QJsonObject { { "id", 1 }, { "tax", article.tax }, { "name", "19%" } } },
                          { "mainDetail", mainDetail }, { "categories", categories }, { "images", images },
                          { "propertyValues", article.propertyValues } };
    if (!article.propertyGroup.isEmpty())
        details.insert("propertyGroup", article.propertyGroup);
    return details;
}

// Fills both places from one description, so list entry and record agree on id, name and change
// date. The pictures' media records are not included: each mediaId needs its own setMedia() call,
// or its address answers 404.
void FakeShopware::addDocumented(const DocumentedArticle &article)
{
    addArticle(documentedEntry(article));
    setDetails(article.id, documentedDetails(article));
}
