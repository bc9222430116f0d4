#pragma once

#include "FakeHttpServer.h"

#include "db/ShopInterface.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>

// The REST interface of a plentymarkets shop on 127.0.0.1 below "/rest":
// log-in ("/rest/login", user name and password as JSON) and token refresh
// ("/rest/login/refresh", the refresh token as JSON; each refresh hands out
// a new pair and spends the old refresh token), and, for the bearer token
// last handed out only (401 with {"error":…} otherwise), the paged lists
// of item categories, items and stock entries ({"page", "totalsCount",
// "isLastPage", "entries"}, "itemsPerPage" honoured), each item's
// variations, the names of attribute values and attributes, the shop's
// clients (webstores) and its sales prices with their names. Every reply
// below "/rest" but the log-in carries the three call-limit headers the
// shop sends (callLimits decides their values per request).
class FakePlentymarkets : public QObject
{
    Q_OBJECT
public:
    explicit FakePlentymarkets(QObject *parent = nullptr);

    FakeHttpServer &server() { return m_server; }
    QString address() const { return m_server.url(); }

    QString username = QStringLiteral("rest-user");
    QString password = QStringLiteral("geheim \"1\" &x");
    // The pair handed out last; a log-in or refresh replaces it.
    QString accessToken = QStringLiteral("access-0");
    QString refreshToken = QStringLiteral("refresh-0");
    int expiresIn = 86400;
    int tokensIssued = 0;

    // Header name to value for the n-th REST request (from 1); an empty
    // value leaves the header out. Default: plenty of calls left.
    struct Limits
    {
        QString shortLeft = QStringLiteral("50");
        QString decay = QStringLiteral("5");
        QString longLeft = QStringLiteral("10000");
    };
    std::function<Limits(int)> callLimits;

    // Category: id, parent (0 at the top), names by language.
    void addCategory(qint64 id, qint64 parent, const QString &name, const QString &lang = QStringLiteral("de"));
    void addCategoryObject(const QJsonObject &category) { m_categories.append(category); }
    // An item of the item list (its "variations" as the list carries them
    // are made from the variations given) and its variations reply.
    void addItem(const QJsonObject &item, const QJsonArray &variations);
    // One stock entry of the stock list.
    void addStock(qint64 item, qint64 variation, const QJsonObject &amounts);
    void setValueNames(qint64 valueId, const QJsonArray &names);
    void setAttributeName(qint64 attributeId, const QString &name);
    // A client of the shop ("/rest/webstores": an array of stores with
    // "storeIdentifier" and "configuration" -> "name").
    void addWebstore(qint64 storeIdentifier, const QString &name);
    // A sales price: listed by "/rest/items/sales_prices" (paged, {"id"}),
    // its names ({"salesPriceId", "lang", "nameInternal", "nameExternal"})
    // by "/rest/items/sales_prices/<id>/names".
    void addSalesPrice(qint64 id, const QJsonArray &names);
    static QJsonObject salesPriceName(qint64 id, const QString &lang, const QString &name);

    // Paths ("/rest/items", "/rest/categories", "/rest/stockmanagement/stock")
    // whose pages leave out "isLastPage".
    QSet<QString> withoutLastPageMark;
    // A path and page number whose reply is replaced.
    QHash<QString, QHash<int, FakeHttpServer::Reply>> pageReplies;
    // An item id whose variations reply is replaced.
    QHash<qint64, FakeHttpServer::Reply> variationReplies;
    // A path (the name requests, "/rest/items/attribute_values/<id>/names"
    // and "/rest/items/attributes/<id>/names/de") whose reply is replaced.
    QHash<QString, FakeHttpServer::Reply> pathReplies;

    // A path whose every answer waits this many milliseconds.
    QHash<QString, int> delays;

    // The request lines ("GET /rest/items?…") in order, as sent.
    QStringList requestLines() const;
    int requestCount(const QString &path) const { return m_server.requestCount(path); }
    int restRequests() const { return m_restRequests; }

    // An interface record of this shop, to be saved.
    ShopInterface interfaceRecord(const QString &name, bool withLogin = true) const;

private:
    FakeHttpServer::Reply answer(const FakeHttpServer::Request &request);
    FakeHttpServer::Reply respond(const FakeHttpServer::Request &request);
    FakeHttpServer::Reply json(const QByteArray &body, int status = 200);
    FakeHttpServer::Reply page(const QString &path, const QJsonArray &items, const FakeHttpServer::Request &request,
                               int defaultSize);
    FakeHttpServer::Reply issueTokens();

    FakeHttpServer m_server;
    QJsonArray m_categories;
    QJsonArray m_items;
    QJsonArray m_stock;
    QHash<qint64, QJsonArray> m_variations;
    QHash<qint64, QJsonArray> m_valueNames;
    QHash<qint64, QString> m_attributeNames;
    QJsonArray m_webstores;
    QJsonArray m_salesPrices;
    QHash<qint64, QJsonArray> m_salesPriceNames;
    int m_restRequests = 0;
};
