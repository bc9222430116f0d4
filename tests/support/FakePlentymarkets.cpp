/*
 * Plays a REST shop service from data held in memory, with a token login in front of it. The add
 * and set methods fill the lists, and respond() picks the reply by path while answer() adds the
 * delay set for that path. A client logs in or refreshes to get a token pair from issueTokens(),
 * then sends the access token with each GET. Lists go out through page(), and replies can be
 * replaced per path, per page or per item. Requests that get past the login branch are counted,
 * and the count decides the call limit headers.
 */
#include "FakePlentymarkets.h"

#include <QJsonDocument>
#include <QRegularExpression>

FakePlentymarkets::FakePlentymarkets(QObject *parent)
    : QObject(parent)
{
    m_server.enableTls();
    // One handler takes the requests, as several paths contain an id and are matched by pattern in
    // respond().
    m_server.setFallback([this](const FakeHttpServer::Request &request) { return answer(request); });
}

void FakePlentymarkets::addCategory(qint64 id, qint64 parent, const QString &name, const QString &lang)
{
    QJsonObject detail{ { QStringLiteral("lang"), lang }, { QStringLiteral("name"), name } };
    // A parent of 0 or less is sent as JSON null, which marks a top-level category. Each call
    // appends an entry with a single language, so a second call with the same id does not merge
    // the names.
    m_categories.append(QJsonObject{ { QStringLiteral("id"), double(id) },
                                     { QStringLiteral("parentCategoryId"), parent > 0 ? QJsonValue(double(parent)) : QJsonValue() },
                                     { QStringLiteral("type"), QStringLiteral("item") },
                                     { QStringLiteral("details"), QJsonArray{ detail } } });
}

void FakePlentymarkets::addItem(const QJsonObject &item, const QJsonArray &variations)
{
    // The item list carries a short form of the variations (id, isActive, isMain), while the full
    // objects go out under "/rest/items/variations". An item that brings its own "variations"
    // keeps them unchanged, which lets a test make the two differ.
    QJsonObject listed = item;
    if (!listed.contains(QStringLiteral("variations"))) {
        QJsonArray brief;
        for (const QJsonValue &v : variations)
            brief.append(QJsonObject{ { QStringLiteral("id"), v.toObject().value(QStringLiteral("id")) },
                                      { QStringLiteral("isActive"), v.toObject().value(QStringLiteral("isActive")) },
                                      { QStringLiteral("isMain"), v.toObject().value(QStringLiteral("isMain")) } });
        listed.insert(QStringLiteral("variations"), brief);
    }
    m_items.append(listed);
    // The key is the item's "id", the same number the variations request passes as itemId. Adding
    // an id twice lists the item twice but keeps the later variations.
    m_variations.insert(qint64(item.value(QStringLiteral("id")).toDouble()), variations);
}

void FakePlentymarkets::addStock(qint64 item, qint64 variation, const QJsonObject &amounts)
{
    // The ids are inserted after the amounts are copied, so they win over keys of the same name in
    // amounts.
    QJsonObject entry = amounts;
    entry.insert(QStringLiteral("itemId"), double(item));
    entry.insert(QStringLiteral("variationId"), double(variation));
    entry.insert(QStringLiteral("warehouseId"), 1);
    m_stock.append(entry);
}

void FakePlentymarkets::setValueNames(qint64 valueId, const QJsonArray &names)
{
    m_valueNames.insert(valueId, names);
}

void FakePlentymarkets::setAttributeName(qint64 attributeId, const QString &name)
{
    m_attributeNames.insert(attributeId, name);
}

void FakePlentymarkets::addWebstore(qint64 storeIdentifier, const QString &name)
{
    // The id is the position in the list, starting at 1, and is separate from storeIdentifier: a
    // store added second has id 2 whatever its identifier.
    m_webstores.append(QJsonObject{ { QStringLiteral("id"), double(m_webstores.size() + 1) },
                                    { QStringLiteral("type"), QStringLiteral("plentymarkets") },
                                    { QStringLiteral("storeIdentifier"), double(storeIdentifier) },
                                    { QStringLiteral("name"), name },
                                    { QStringLiteral("configuration"), QJsonObject{ { QStringLiteral("name"), name } } } });
}

void FakePlentymarkets::addSalesPrice(qint64 id, const QJsonArray &names)
{
    // The list entry holds no names; they are kept by id and fetched with a request of their own.
    m_salesPrices.append(QJsonObject{ { QStringLiteral("id"), double(id) }, { QStringLiteral("position"), 0 },
                                      { QStringLiteral("type"), QStringLiteral("default") } });
    m_salesPriceNames.insert(id, names);
}

QJsonObject FakePlentymarkets::salesPriceName(qint64 id, const QString &lang, const QString &name)
{
    return QJsonObject{ { QStringLiteral("salesPriceId"), double(id) }, { QStringLiteral("lang"), lang },
                        { QStringLiteral("nameInternal"), name + QStringLiteral(" intern") },
                        { QStringLiteral("nameExternal"), name } };
}

QStringList FakePlentymarkets::requestLines() const
{
    QStringList lines;
    // Keeps the method and the target with its query: "GET /rest/items?page=2 HTTP/1.1" becomes
    // "GET /rest/items?page=2".
    for (const FakeHttpServer::Request &r : m_server.requests())
        lines << QString::fromLatin1(r.raw.left(r.raw.indexOf("\r\n"))).section(QLatin1Char(' '), 0, 1);
    return lines;
}

ShopInterface FakePlentymarkets::interfaceRecord(const QString &name, bool withLogin) const
{
    ShopInterface shop;
    shop.type = QStringLiteral("plentymarkets");
    shop.name = name;
    shop.setField(1, address());
    // User name and password share field 3, joined by "|||". Without the login the record has just
    // the tokens to work with. The tokens are those valid at this moment, so a record made before
    // the next issueTokens() holds outdated ones.
    if (withLogin)
        shop.setField(3, username + QStringLiteral("|||") + password);
    shop.setField(4, accessToken);
    shop.setField(5, refreshToken);
    return shop;
}

FakeHttpServer::Reply FakePlentymarkets::json(const QByteArray &body, int status)
{
    FakeHttpServer::Reply reply;
    reply.status = status;
    reply.body = body;
    reply.headers << qMakePair(QByteArray("Content-Type"), QByteArray("application/json"));
    return reply;
}

FakeHttpServer::Reply FakePlentymarkets::issueTokens()
{
    // Overwriting both tokens ends the old pair, because respond() compares with the current
    // values alone. With tokensIssued at 2, the next pair is access-3 and refresh-3.
    ++tokensIssued;
    accessToken = QStringLiteral("access-%1").arg(tokensIssued);
    refreshToken = QStringLiteral("refresh-%1").arg(tokensIssued);
    const QJsonObject body{ { QStringLiteral("tokenType"), QStringLiteral("Bearer") },
                            { QStringLiteral("expiresIn"), expiresIn },
                            { QStringLiteral("accessToken"), accessToken },
                            { QStringLiteral("refreshToken"), refreshToken } };
    return json(QJsonDocument(body).toJson(QJsonDocument::Compact));
}

FakeHttpServer::Reply FakePlentymarkets::page(const QString &path, const QJsonArray &items,
                                              const FakeHttpServer::Request &request, int defaultSize)
{
    // A page that is absent, 0 or not a number counts as page 1. A missing or non-positive
    // itemsPerPage falls back to defaultSize.
    const int number = qMax(1, request.query.queryItemValue(QStringLiteral("page")).toInt());
    const int asked = request.query.queryItemValue(QStringLiteral("itemsPerPage")).toInt();
    const int size = asked > 0 ? asked : defaultSize;
    // A replacement is returned as it stands, without the paging fields added below.
    if (pageReplies.value(path).contains(number))
        return pageReplies.value(path).value(number);
    QJsonArray entries;
    // Page 2 with size 50 covers the indexes 50 to 99. Past the end the entries stay empty and the
    // status is still 200.
    for (int i = (number - 1) * size; i < items.size() && i < number * size; ++i)
        entries.append(items.at(i));
    // Rounds up, so 51 entries at 50 a page give 2. The minimum of 1 makes an empty list page 1 of
    // 1, with isLastPage true.
    const int lastPage = qMax(1, (items.size() + size - 1) / size);
    QJsonObject body{ { QStringLiteral("page"), number },
                      { QStringLiteral("totalsCount"), items.size() },
                      { QStringLiteral("lastPageNumber"), lastPage },
                      { QStringLiteral("itemsPerPage"), size },
                      { QStringLiteral("entries"), entries } };
    // For the paths named here the mark is left out, and a client has to find the end from
    // lastPageNumber, totalsCount or the entries.
    if (!withoutLastPageMark.contains(path))
        body.insert(QStringLiteral("isLastPage"), number >= lastPage);
    return json(QJsonDocument(body).toJson(QJsonDocument::Compact));
}

FakeHttpServer::Reply FakePlentymarkets::answer(const FakeHttpServer::Request &request)
{
    FakeHttpServer::Reply reply = respond(request);
    // The longer of the two delays applies, so a delay set for the path does not shorten one that
    // the reply brings along.
    reply.delayMs = qMax(reply.delayMs, delays.value(request.path));
    return reply;
}

// The order of the checks matters. Login and refresh come before the Bearer check, since a client
// there may have no valid token. Replaced replies come after it, so they do not hide a 401.
FakeHttpServer::Reply FakePlentymarkets::respond(const FakeHttpServer::Request &request)
{
    const QString path = request.path;
    if (!path.startsWith(QLatin1String("/rest/")))
        return json("{\"error\":\"not found\"}", 404);
    // A body that is not a JSON object gives an empty object, whose missing fields read as empty
    // strings in the comparisons below.
    const QJsonObject sent = QJsonDocument::fromJson(request.body).object();
    if (request.method == "POST" && path == QLatin1String("/rest/login")) {
        if (sent.value(QStringLiteral("username")).toString() != username
            || sent.value(QStringLiteral("password")).toString() != password)
            return json("{\"error\":\"invalid_credentials\",\"message\":\"The user credentials were incorrect.\"}", 401);
        // Both login outcomes return here, so they are neither counted nor given limit headers. A
        // refresh runs on to the end and gets both.
        return issueTokens();
    }

    FakeHttpServer::Reply reply;
    if (request.method == "POST" && path == QLatin1String("/rest/login/refresh")) {
        // A refresh token works once: success replaces it, and sending the old one again gives
        // 401. A failed refresh leaves the current pair valid.
        if (sent.value(QStringLiteral("refresh_token")).toString() != refreshToken)
            reply = json("{\"error\":\"invalid_request\",\"message\":\"The refresh token is invalid.\"}", 401);
        else
            reply = issueTokens();
    } else if (request.header("Authorization") != ("Bearer " + accessToken).toUtf8()) {
        reply = json("{\"error\":\"Unauthenticated.\"}", 401);
    } else if (request.method != "GET") {
        reply = json("{\"error\":\"method\"}", 405);
    } else if (pathReplies.contains(path)) {
        // Takes the place of the whole list at this path, so paging and pageReplies have no effect
        // while it is set.
        reply = pathReplies.value(path);
    } else if (path == QLatin1String("/rest/categories")) {
        reply = page(path, m_categories, request, 50);
    } else if (path == QLatin1String("/rest/webstores")) {
        reply = json(QJsonDocument(m_webstores).toJson(QJsonDocument::Compact));
    } else if (path == QLatin1String("/rest/items/sales_prices")) {
        reply = page(path, m_salesPrices, request, 50);
    } else if (path == QLatin1String("/rest/items")) {
        reply = page(path, m_items, request, 50);
    } else if (path == QLatin1String("/rest/stockmanagement/stock")) {
        reply = page(path, m_stock, request, 50);
    } else if (path == QLatin1String("/rest/items/variations")) {
        const qint64 item = request.query.queryItemValue(QStringLiteral("itemId")).toLongLong();
        if (variationReplies.contains(item)) {
            reply = variationReplies.value(item);
        } else {
            // The variations go out together on one page, whatever page the request names. An
            // unknown item gives empty entries, not an error.
            const QJsonArray entries = m_variations.value(item);
            const QJsonObject body{ { QStringLiteral("page"), 1 },
                                    { QStringLiteral("totalsCount"), entries.size() },
                                    { QStringLiteral("isLastPage"), true },
                                    { QStringLiteral("entries"), entries } };
            reply = json(QJsonDocument(body).toJson(QJsonDocument::Compact));
        }
    } else {
        // The patterns are anchored at both ends and static, so they are built once. They can not
        // clash with the fixed paths, which were compared earlier.
        static const QRegularExpression valueNames(QStringLiteral("^/rest/items/attribute_values/(\\d+)/names$"));
        static const QRegularExpression attributeName(QStringLiteral("^/rest/items/attributes/(\\d+)/names/de$"));
        static const QRegularExpression priceNames(QStringLiteral("^/rest/items/sales_prices/(\\d+)/names$"));
        const QRegularExpressionMatch price = priceNames.match(path);
        const QRegularExpressionMatch value = valueNames.match(path);
        const QRegularExpressionMatch attribute = attributeName.match(path);
        if (price.hasMatch() && m_salesPriceNames.contains(price.captured(1).toLongLong())) {
            reply = json(QJsonDocument(m_salesPriceNames.value(price.captured(1).toLongLong())).toJson(QJsonDocument::Compact));
        } else if (value.hasMatch()) {
            // A value id without names gets an empty array with status 200, whereas unknown prices
            // and attributes end in the 404 below.
            reply = json(QJsonDocument(m_valueNames.value(value.captured(1).toLongLong())).toJson(QJsonDocument::Compact));
        } else if (attribute.hasMatch() && m_attributeNames.contains(attribute.captured(1).toLongLong())) {
            const qint64 id = attribute.captured(1).toLongLong();
            const QJsonObject body{ { QStringLiteral("attributeId"), double(id) },
                                    { QStringLiteral("lang"), QStringLiteral("de") },
                                    { QStringLiteral("name"), m_attributeNames.value(id) } };
            reply = json(QJsonDocument(body).toJson(QJsonDocument::Compact));
        } else {
            reply = json("{\"error\":\"not found\"}", 404);
        }
    }
    // Counted once the reply is chosen, so 401, 404 and 405 replies count too. callLimits receives
    // the count including this request and can, for example, let the calls left fall from one
    // request to the next.
    ++m_restRequests;
    const Limits limits = callLimits ? callLimits(m_restRequests) : Limits();
    // An empty value leaves its header out, so a test can send some of the three without the
    // others. The headers go on a copy, so stored replacement replies do not collect them.
    auto add = [&reply](const char *name, const QString &value) {
        if (!value.isEmpty())
            reply.headers << qMakePair(QByteArray(name), value.toUtf8());
    };
    add("X-Plenty-Global-Short-Period-Calls-Left", limits.shortLeft);
    add("X-Plenty-Global-Short-Period-Decay", limits.decay);
    add("X-Plenty-Global-Long-Period-Calls-Left", limits.longLeft);
    return reply;
}
