/*
 * Plays a WooCommerce shop for tests on top of the paged lists of FakePagedJson. The constructor
 * registers one list for categories and one for products, and addCategory and addProduct append
 * JSON objects to them. Variations do not go through a list: addVariation installs a GET handler
 * of its own for each. The static builders only make JSON objects, so a product joins the shop
 * once it is passed to addProduct. Key and secret are public members that are read when a request
 * is checked or a record is made, so a test may change them after construction.
 */
#include "FakeWooCommerce.h"

#include <QJsonDocument>
#include <QJsonObject>

FakeWooCommerce::FakeWooCommerce(const QString &version, QObject *parent)
    : FakePagedJson(parent)
    , m_version(version)
{
    List categories;
    // path() puts m_version into the path, so with the default version this is
    // "/wp-json/wc/v3/products/categories". categories() and products() find their lists by these
    // same paths, so both places must change together.
    categories.path = path(QStringLiteral("products/categories"));
    categories.pageSize = 10;
    categories.sizeItem = QStringLiteral("per_page");
    categories.totalPagesHeader = "X-WP-TotalPages";
    categories.totalHeader = "X-WP-Total";
    // The lambda captures this instead of the two strings, so a key changed later by the test
    // counts from the next check on.
    categories.authorised = [this](const FakeHttpServer::Request &request) { return authorised(request); };
    categories.unauthorised.status = 401;
    categories.unauthorised.body = "{\"code\":\"woocommerce_rest_authentication_error\",\"message\":\"Ungültige "
                                   "Signatur\",\"data\":{\"status\":401}}";
    categories.unauthorised.headers << qMakePair(QByteArray("Content-Type"), QByteArray("application/json"));
    serve(categories);

    // The copy takes over the header names, the size item, the credential check and the 401 reply,
    // so it has to come after all of them are set. Only path and page size differ.
    List products = categories;
    products.path = path(QStringLiteral("products"));
    products.pageSize = 50;
    serve(products);

    // This handler does not look at the credentials: a request that ends here gets 404 whatever
    // key it carries.
    server().setFallback([](const FakeHttpServer::Request &) {
        return errorReply(404, QStringLiteral("rest_no_route"),
                          QStringLiteral("Es wurde keine Route gefunden, die mit der URL und der Request-Methode "
                                         "identisch ist."));
    });
}

void FakeWooCommerce::documentedHeaders()
{
    // Pointers to the registered lists are used so that the lists themselves change; a loop over
    // List values would alter copies only.
    for (List *list : { &categories(), &products() }) {
        list->totalPagesHeader = "x-wp-totalpages";
        list->totalHeader = "x-wp-total";
        list->linkHeader = true;
    }
}

namespace {

QJsonArray categoryRefs(const QList<qint64> &categories)
{
    QJsonArray out;
    // JSON numbers are doubles, which hold ids exactly up to 2^53. Id 7 gives the name "Kategorie
    // 7" and the slug "kategorie-7".
    for (const qint64 id : categories)
        out.append(QJsonObject { { QStringLiteral("id"), double(id) },
                                 { QStringLiteral("name"), QStringLiteral("Kategorie %1").arg(id) },
                                 { QStringLiteral("slug"), QStringLiteral("kategorie-%1").arg(id) } });
    return out;
}

} // namespace

QJsonObject FakeWooCommerce::v3Product(qint64 id, const QString &name, const QString &price,
                                       const QList<qint64> &categories)
{
    // Id 5 gets the sku "WC-5". The slug is the name in lower case and nothing more, so spaces
    // stay in it. The price fills "price" and "regular_price" alike, as there is no sale price.
    return QJsonObject {
        { "id", double(id) }, { "name", name }, { "slug", name.toLower() },
        { "permalink", QStringLiteral("https://example.com/product/%1/").arg(id) },
        { "date_modified", "2017-03-23T17:01:14" }, { "type", "simple" }, { "status", "publish" },
        { "description", QStringLiteral("<p>%1</p>").arg(name) }, { "short_description", QStringLiteral("<p>%1</p>").arg(name) },
        { "sku", QStringLiteral("WC-%1").arg(id) }, { "price", price }, { "regular_price", price }, { "sale_price", "" },
        { "manage_stock", false }, { "stock_quantity", QJsonValue::Null }, { "stock_status", "instock" },
        { "weight", "" }, { "dimensions", QJsonObject { { "length", "" }, { "width", "" }, { "height", "" } } },
        { "categories", categoryRefs(categories) }, { "images", QJsonArray() }, { "attributes", QJsonArray() },
        { "variations", QJsonArray() },
    };
}

QJsonObject FakeWooCommerce::v3VariableProduct(qint64 id, const QString &name, const QList<qint64> &categories)
{
    // The null price becomes an empty JSON string, not a JSON null. The inserts below replace the
    // values under keys that v3Product has already set.
    QJsonObject product = v3Product(id, name, QString(), categories);
    product.insert("type", "variable");
    product.insert("regular_price", "");
    return product;
}

QJsonObject FakeWooCommerce::v1Variation(qint64 id, const QString &price, const QJsonValue &stockQuantity,
                                         bool manageStock)
{
    // The flag is written under both "managing_stock" and "manage_stock", so a reader of either
    // key sees the same value. "in_stock" stays true even for a quantity of 0.
    return QJsonObject { { "id", double(id) }, { "sku", QStringLiteral("V-%1").arg(id) }, { "price", price },
                         { "regular_price", price }, { "managing_stock", manageStock }, { "manage_stock", manageStock },
                         { "stock_quantity", stockQuantity }, { "in_stock", true }, { "attributes", QJsonArray() } };
}

QJsonObject FakeWooCommerce::v1Product(qint64 id, const QString &name, const QString &price,
                                       const QJsonArray &variations, const QList<qint64> &categories)
{
    QJsonObject product = v3Product(id, name, price, categories);
    product.remove("stock_status");
    product.insert("in_stock", true);
    // The type follows from the variations: an empty array makes a "simple" product, a single
    // object already a "variable" one.
    product.insert("type", variations.isEmpty() ? "simple" : "variable");
    product.insert("variations", variations);
    return product;
}

FakeHttpServer::Reply FakeWooCommerce::errorReply(int status, const QString &code, const QString &message)
{
    FakeHttpServer::Reply reply;
    reply.status = status;
    // The status appears twice, as the HTTP status of the reply and inside the body under "data",
    // so a client may read either.
    reply.body = QJsonDocument(QJsonObject { { "code", code }, { "message", message },
                                             { "data", QJsonObject { { "status", status } } } })
                     .toJson(QJsonDocument::Compact);
    reply.headers << qMakePair(QByteArray("Content-Type"), QByteArray("application/json; charset=UTF-8"));
    return reply;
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
    // FullyDecoded turns percent-encoded characters back before comparing. A missing item yields a
    // null string and so does not match the default keys.
    return request.query.queryItemValue(QStringLiteral("consumer_key"), QUrl::FullyDecoded) == consumerKey
        && request.query.queryItemValue(QStringLiteral("consumer_secret"), QUrl::FullyDecoded) == consumerSecret;
}

void FakeWooCommerce::addVariation(qint64 product, qint64 variation, const QByteArray &body, int status)
{
    const QString variationPath = path(QStringLiteral("products/%1/variations/%2").arg(product).arg(variation));
    // Body and status are captured by value because the handler runs long after addVariation has
    // returned.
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
    // The version given to the constructor is stored, so a client working from this record asks
    // for the paths that are served here.
    woo.setField(4, m_version);
    return woo;
}
