#include "FakeWooCommerce.h"

#include <QJsonObject>

FakeWooCommerce::FakeWooCommerce(const QString &version, QObject *parent)
    : FakePagedJson(parent)
    , m_version(version)
{
    List categories;
    categories.path = path(QStringLiteral("products/categories"));
    categories.pageSize = 10;
    categories.sizeItem = QStringLiteral("per_page");
    categories.totalPagesHeader = "X-WP-TotalPages";
    categories.totalHeader = "X-WP-Total";
    categories.authorised = [this](const FakeHttpServer::Request &request) { return authorised(request); };
    categories.unauthorised.status = 401;
    categories.unauthorised.body = "{\"code\":\"woocommerce_rest_authentication_error\",\"message\":\"Ungültige "
                                   "Signatur\",\"data\":{\"status\":401}}";
    categories.unauthorised.headers << qMakePair(QByteArray("Content-Type"), QByteArray("application/json"));
    serve(categories);

    List products = categories;
    products.path = path(QStringLiteral("products"));
    products.pageSize = 50;
    serve(products);
}

void FakeWooCommerce::addProduct(const QJsonObject &product)
{
    products().items.append(product);
}

void FakeWooCommerce::addCategory(qint64 id, qint64 parent, const QString &name)
{
    categories().items.append(QJsonObject { { QStringLiteral("id"), double(id) },
                                            { QStringLiteral("parent"), double(parent) },
                                            { QStringLiteral("name"), name } });
}

bool FakeWooCommerce::authorised(const FakeHttpServer::Request &request) const
{
    return request.query.queryItemValue(QStringLiteral("consumer_key"), QUrl::FullyDecoded) == consumerKey
        && request.query.queryItemValue(QStringLiteral("consumer_secret"), QUrl::FullyDecoded) == consumerSecret;
}

void FakeWooCommerce::addVariation(qint64 product, qint64 variation, const QByteArray &body, int status)
{
    const QString variationPath = path(QStringLiteral("products/%1/variations/%2").arg(product).arg(variation));
    server().on("GET", variationPath, [this, body, status](const FakeHttpServer::Request &request) {
        if (!authorised(request))
            return list(path(QStringLiteral("products/categories"))).unauthorised;
        FakeHttpServer::Reply reply;
        reply.status = status;
        reply.body = body;
        reply.headers << qMakePair(QByteArray("Content-Type"), QByteArray("application/json"));
        return reply;
    });
}

ShopInterface FakeWooCommerce::interfaceRecord(const QString &name) const
{
    ShopInterface woo;
    woo.type = QStringLiteral("woocommerce");
    woo.name = name;
    woo.setField(1, address());
    woo.setField(2, consumerKey);
    woo.setField(3, consumerSecret);
    woo.setField(4, m_version);
    return woo;
}
