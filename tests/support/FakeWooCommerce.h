#pragma once

#include "FakePagedJson.h"

#include "db/ShopInterface.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// The REST interface of a WooCommerce shop on 127.0.0.1 below
// "/wp-json/wc/<version>/": consumer key and secret checked as query
// values on every request (401 with WooCommerce's error object otherwise),
// product categories 100 a page with "X-WP-TotalPages" and "X-WP-Total",
// "[]" after the last page (or the last page again, see categories()),
// and single variations of products. Every other path below "/wp-json"
// answers 404 with WooCommerce's "rest_no_route" error object (a v1 shop
// has no resource for a single variation).
//
// Shapes as the WooCommerce REST API documentation shows them, served
// beside the plain ones: v3 products (a variable product with
// "variations": [] and "price": "", "manage_stock" false with
// "stock_quantity" null), v1 products (whole variation objects in
// "variations", "in_stock" instead of "stock_status"), page totals in
// lower-case headers and a "Link" header (documentedHeaders()).
class FakeWooCommerce : public FakePagedJson
{
    Q_OBJECT
public:
    explicit FakeWooCommerce(const QString &version = QStringLiteral("v3"), QObject *parent = nullptr);

    QString consumerKey = QStringLiteral("ck_test");
    QString consumerSecret = QStringLiteral("cs_test");

    QString address() const { return url(); }
    QString path(const QString &tail) const { return QStringLiteral("/wp-json/wc/") + m_version + QLatin1Char('/') + tail; }

    // An interface record of this shop (API version "v3"), to be saved.
    ShopInterface interfaceRecord(const QString &name) const;

    void addCategory(qint64 id, qint64 parent, const QString &name);
    // The reply to one variation of a product (credentials checked).
    void addVariation(qint64 product, qint64 variation, const QByteArray &body, int status = 200);
    // The category list (its paging, replies of single pages, gzip).
    List &categories() { return list(path(QStringLiteral("products/categories"))); }
    // Products 50 a page (per_page honoured), the same headers and end.
    void addProduct(const QJsonObject &product);
    List &products() { return list(path(QStringLiteral("products"))); }

    // The page headers as a WordPress server may send them: "x-wp-total"
    // and "x-wp-totalpages" in lower case, and a "Link" header.
    void documentedHeaders();

    // A v3 product as the documentation lists it: type "simple", the
    // price as text, "manage_stock" false and "stock_quantity" null,
    // "stock_status" "instock", its categories, "variations": [].
    static QJsonObject v3Product(qint64 id, const QString &name, const QString &price,
                                 const QList<qint64> &categories = {});
    // A v3 variable product whose variations the shop does not publish:
    // "type" "variable", "price" "", "variations" [].
    static QJsonObject v3VariableProduct(qint64 id, const QString &name, const QList<qint64> &categories = {});
    // A v1 variation object (embedded whole in its product).
    static QJsonObject v1Variation(qint64 id, const QString &price, const QJsonValue &stockQuantity,
                                   bool manageStock = true);
    // A v1 product: "in_stock" in place of "stock_status", the variations
    // given as whole objects.
    static QJsonObject v1Product(qint64 id, const QString &name, const QString &price, const QJsonArray &variations,
                                 const QList<qint64> &categories = {});
    // WooCommerce's error object {"code":…,"message":…,"data":{"status":…}}.
    static FakeHttpServer::Reply errorReply(int status, const QString &code, const QString &message);

private:
    bool authorised(const FakeHttpServer::Request &request) const;

    QString m_version;
};
