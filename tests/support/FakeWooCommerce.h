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
// and single variations of products.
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

private:
    bool authorised(const FakeHttpServer::Request &request) const;

    QString m_version;
};
