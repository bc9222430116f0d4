/*
 * Serves a small shop catalogue over HTTPS, kept in memory as the JSON objects the replies are
 * made of. The setup methods fill products, stock, galleries, attributes, categories and pictures;
 * answer() then takes every request, logs its path and picks the reply by path. Pictures need no
 * token, while everything below the REST prefix does, scripted replies included. Product lists go
 * on to productList(), which filters, pages and can misreport on demand. m_index holds positions
 * in m_products, so the two must change together.
 */
#include "FakeMagento.h"

#include <QJsonDocument>
#include <QUrl>

namespace {

const QString kRest = QStringLiteral("/rest/V1/");

// Magento's own "like": "%" any run of characters (here: only at the end).
bool magentoLike(const QString &text, const QString &pattern)
{
    // "AB%" fits "AB" and "ABC", and "%" alone fits everything. A "%" elsewhere in the pattern is
    // compared literally, and case matters.
    if (pattern.endsWith(QLatin1Char('%')))
        return text.startsWith(pattern.left(pattern.size() - 1));
    return text == pattern;
}

} // namespace

FakeMagento::FakeMagento(QObject *parent)
    : QObject(parent)
{
    // Comes before any address is handed out, since the scheme of url() depends on it.
    m_server.enableTls();
    m_server.setFallback([this](const FakeHttpServer::Request &request) { return answer(request); });
    m_categories = category(1, 0, QStringLiteral("Root Catalog"));
}

ShopInterface FakeMagento::interfaceRecord(const QString &name) const
{
    ShopInterface shop;
    shop.type = QStringLiteral("magento");
    shop.name = name;
    shop.setField(1, address());
    // The token is read at this call, whereas answer() compares with the one set when a request
    // arrives. Changing token in between therefore makes requests with the old one fail with 401.
    shop.setField(3, token);
    return shop;
}

QJsonObject FakeMagento::attribute(const QString &code, const QJsonValue &value)
{
    return QJsonObject { { QStringLiteral("attribute_code"), code }, { QStringLiteral("value"), value } };
}

QJsonObject FakeMagento::category(qint64 id, qint64 parent, const QJsonValue &name, const QJsonArray &children)
{
    // JSON numbers are doubles here, exact for ids up to 2^53. The name is a QJsonValue, so a test
    // can also pass something other than a string.
    return QJsonObject { { QStringLiteral("id"), double(id) },
                         { QStringLiteral("parent_id"), double(parent) },
                         { QStringLiteral("name"), name },
                         { QStringLiteral("is_active"), true },
                         { QStringLiteral("children_data"), children } };
}

void FakeMagento::addProduct(qint64 id, const QString &sku, const QString &name, double price, int status,
                             const QJsonArray &customAttributes, const QString &updatedAt)
{
    // Taken before the append, when the size is the position the new product will get: 0 for the
    // first. Adding a SKU twice leaves both in the list, while lookups by SKU find the later one.
    m_index.insert(sku, m_products.size());
    m_products << QJsonObject { { QStringLiteral("id"), double(id) },
                                { QStringLiteral("sku"), sku },
                                { QStringLiteral("name"), name },
                                { QStringLiteral("price"), price },
                                { QStringLiteral("status"), status },
                                { QStringLiteral("type_id"), QStringLiteral("simple") },
                                { QStringLiteral("updated_at"), updatedAt },
                                { QStringLiteral("custom_attributes"), customAttributes } };
}

// Gives the stored object itself, so tests can change fields in place; a changed "sku" does not
// move the entry in m_index. For an unknown SKU it is a shared scratch object, emptied on each
// such call, and writes to it reach no reply.
QJsonObject &FakeMagento::product(const QString &sku)
{
    const auto at = m_index.constFind(sku);
    if (at != m_index.constEnd())
        return m_products[at.value()];
    static QJsonObject none;
    none = QJsonObject();
    return none;
}

void FakeMagento::setStock(const QString &sku, double qty, bool inStock, bool manageStock)
{
    // Replaces earlier stock of the SKU. The product need not exist: the stock path answers from
    // this entry alone.
    m_stock.insert(sku, QJsonObject { { QStringLiteral("item_id"), 1 },
                                      { QStringLiteral("qty"), qty },
                                      { QStringLiteral("is_in_stock"), inStock },
                                      { QStringLiteral("manage_stock"), manageStock } });
}

void FakeMagento::setGallery(const QString &sku, const QStringList &files)
{
    QJsonArray gallery;
    // The braces are evaluated left to right, so "id" and "position" get the same number before it
    // is raised: three files are numbered 1, 2 and 3.
    int position = 1;
    for (const QString &file : files)
        gallery.append(QJsonObject { { QStringLiteral("id"), position }, { QStringLiteral("media_type"), "image" },
                                     { QStringLiteral("position"), position++ }, { QStringLiteral("file"), file } });
    m_gallery.insert(sku, gallery);
}

void FakeMagento::addAttribute(const QString &code, const QString &label, const QList<QPair<QString, QString>> &options)
{
    QJsonArray list;
    // Each pair holds the option's value first and its label second.
    for (const auto &option : options)
        list.append(QJsonObject { { QStringLiteral("label"), option.second }, { QStringLiteral("value"), option.first } });
    m_attributes.insert(code, QJsonObject { { QStringLiteral("attribute_code"), code },
                                            { QStringLiteral("default_frontend_label"), label },
                                            { QStringLiteral("options"), list } });
}

void FakeMagento::setCategories(const QJsonObject &tree)
{
    m_categories = tree;
}

void FakeMagento::addPicture(const QString &path, const QByteArray &bytes)
{
    // Keyed by the whole decoded path, so path must start with "/": "/a/b/x.jpg" is served at
    // "/media/catalog/product/a/b/x.jpg".
    m_pictures.insert(QStringLiteral("/media/catalog/product") + path, bytes);
}

int FakeMagento::requestsTo(const QString &pathStart) const
{
    int n = 0;
    // Compares with paths that are percent-decoded and have no query, so pathStart must be written
    // that way too.
    for (const QString &path : m_paths)
        n += path.startsWith(pathStart) ? 1 : 0;
    return n;
}

QStringList FakeMagento::requestLines() const
{
    QStringList lines;
    // Unlike the logged paths, these lines keep the percent-encoding and the query as sent, for
    // tests of the encoding itself.
    for (const FakeHttpServer::Request &request : m_server.requests())
        lines << QString::fromLatin1(request.raw.left(request.raw.indexOf("\r\n")));
    return lines;
}

FakeHttpServer::Reply FakeMagento::json(const QJsonValue &value, int status)
{
    FakeHttpServer::Reply reply;
    reply.status = status;
    // Whatever is not an array is written as an object, so a plain string or number would come out
    // as "{}".
    reply.body = value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                                 : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    reply.headers << qMakePair(QByteArray("Content-Type"), QByteArray("application/json; charset=utf-8"));
    return reply;
}

FakeHttpServer::Reply FakeMagento::error(int status, const QString &message)
{
    return json(QJsonObject { { QStringLiteral("message"), message } }, status);
}

FakeHttpServer::Reply FakeMagento::answer(const FakeHttpServer::Request &request)
{
    // The path as the shop reads it: percent-encoding undone.
    const QByteArray line = request.raw.left(request.raw.indexOf("\r\n"));
    const QByteArray target = line.split(' ').value(1);
    // The query is cut off before decoding, so an encoded "?" in a SKU stays in the path:
    // "products/A%3FB?x=1" gives the SKU "A?B".
    const int mark = target.indexOf('?');
    const QString path = QUrl::fromPercentEncoding(mark < 0 ? target : target.left(mark));
    // Logged before any check, so requests refused with 401 or 404 count in requestsTo() as well.
    m_paths << path;

    if (path.startsWith(QLatin1String("/media/catalog/product/"))) {
        FakeHttpServer::Reply reply;
        const auto picture = m_pictures.constFind(path);
        if (picture == m_pictures.constEnd()) {
            reply.status = 404;
            return reply;
        }
        reply.body = picture.value();
        reply.headers << qMakePair(QByteArray("Content-Type"), QByteArray("image/jpeg"));
        return reply;
    }
    if (!path.startsWith(kRest))
        return error(404, QStringLiteral("Request does not match any route."));
    if (request.header("Authorization") != QByteArray("Bearer ") + token.toUtf8())
        return error(401, QStringLiteral("The consumer isn't authorized to access %resources."));
    // Looked up by the path without its query, so an entry for the product list answers every page
    // of it, and m_pages does not grow.
    if (pathReplies.contains(path))
        return pathReplies.value(path);

    const QString tail = path.mid(kRest.size());
    if (tail == QLatin1String("store/storeConfigs")) {
        // Points back at this server with its current port, so picture addresses built on it reach
        // the branch above.
        const QString media = m_server.url(QStringLiteral("/media/"));
        return json(QJsonArray { QJsonObject { { QStringLiteral("id"), 1 },
                                               { QStringLiteral("code"), QStringLiteral("default") },
                                               { QStringLiteral("base_media_url"), media } } });
    }
    if (tail == QLatin1String("products")) {
        QList<QPair<QString, QString>> query;
        const QByteArray rawQuery = mark < 0 ? QByteArray() : target.mid(mark + 1);
        for (const QByteArray &pair : rawQuery.split('&')) {
            const int eq = pair.indexOf('=');
            query << qMakePair(QUrl::fromPercentEncoding(eq < 0 ? pair : pair.left(eq)),
                               eq < 0 ? QString() : QUrl::fromPercentEncoding(pair.mid(eq + 1)));
        }
        return productList(query);
    }
    if (tail == QLatin1String("categories"))
        return json(m_categories);
    // Must come before the plain "products/" branch, which would otherwise take "attributes/color"
    // for a SKU.
    if (tail.startsWith(QLatin1String("products/attributes/"))) {
        const QString code = tail.mid(int(qstrlen("products/attributes/")));
        if (!m_attributes.contains(code))
            return error(404, QStringLiteral("The attribute with a \"%1\" attributeCode doesn't exist.").arg(code));
        return json(m_attributes.value(code));
    }
    if (tail.startsWith(QLatin1String("stockItems/"))) {
        const QString sku = tail.mid(int(qstrlen("stockItems/")));
        if (!m_stock.contains(sku))
            return error(404, QStringLiteral("The Product with the \"%1\" SKU doesn't exist.").arg(sku));
        return json(m_stock.value(sku));
    }
    if (tail.startsWith(QLatin1String("products/"))) {
        const QString sku = tail.mid(int(qstrlen("products/")));
        const auto at = m_index.constFind(sku);
        if (at != m_index.constEnd()) {
            // A copy, so the stock and gallery added here appear only in the single-product reply
            // and not in the lists.
            QJsonObject details = m_products.at(at.value());
            if (m_stock.contains(sku))
                details.insert(QStringLiteral("extension_attributes"),
                               QJsonObject { { QStringLiteral("stock_item"), m_stock.value(sku) } });
            details.insert(QStringLiteral("media_gallery_entries"), m_gallery.value(sku));
            return json(details);
        }
        return error(404, QStringLiteral("The product that was requested doesn't exist. Verify the product and try again."));
    }
    return error(404, QStringLiteral("Request does not match any route."));
}

FakeHttpServer::Reply FakeMagento::productList(const QList<QPair<QString, QString>> &query)
{
    QHash<QString, QString> items;
    for (const auto &pair : query)
        items.insert(pair.first, pair.second);
    // Without the item a page holds 20 products. Zero, negative or unreadable values become 1,
    // which also keeps the division below from dividing by zero.
    const int pageSize = qMax(1, items.value(QStringLiteral("searchCriteria[pageSize]"), QStringLiteral("20")).toInt());
    const int page = qMax(1, items.value(QStringLiteral("searchCriteria[currentPage]"), QStringLiteral("1")).toInt());
    // The clamped page is noted before a scripted reply is looked up, so scripted pages are logged
    // too.
    m_pages << page;
    if (pageReplies.contains(page))
        return pageReplies.value(page);

    QList<QJsonObject> matching = m_products;
    // Reads groups 0 to 3 and the first filter of each. Every group narrows what the one before
    // left, so they combine as "and"; a missing group is skipped and does not end the search.
    for (int group = 0; group < 4; ++group) {
        const QString base = QStringLiteral("searchCriteria[filter_groups][%1][filters][0][").arg(group);
        if (!items.contains(base + QStringLiteral("field]")))
            continue;
        const QString field = items.value(base + QStringLiteral("field]"));
        const QString value = items.value(base + QStringLiteral("value]"));
        const QString condition = items.value(base + QStringLiteral("condition_type]"), QStringLiteral("eq"));
        QList<QJsonObject> kept;
        for (const QJsonObject &p : qAsConst(matching)) {
            // Only string fields compare by content; a number such as "id" or "price" reads as an
            // empty string. "gteq" compares text, which orders times correctly as long as they
            // share one fixed-width format. An unknown condition keeps nothing.
            const QString own = p.value(field).toString();
            bool ok = false;
            if (condition == QLatin1String("gteq"))
                ok = own >= value;
            else if (condition == QLatin1String("like"))
                ok = magentoLike(own, value);
            else if (condition == QLatin1String("eq"))
                ok = own == value;
            if (ok)
                kept << p;
        }
        matching = kept;
    }
    const int total = matching.size();
    int first = (page - 1) * pageSize;
    // With 45 matches and pages of 20, page 4 would start at 60; RepeatLast moves it back to 40
    // and sends the five products of page 3 again. Otherwise such a page is empty. "current_page"
    // names the requested page either way.
    if (first >= total && afterLast == AfterLast::RepeatLast && total > 0)
        first = ((total - 1) / pageSize) * pageSize;
    QJsonArray pageItems;
    for (int i = first; i < qMin(total, first + pageSize); ++i)
        pageItems.append(matching.at(i));
    QJsonObject body { { QStringLiteral("items"), pageItems },
                       { QStringLiteral("search_criteria"), QJsonObject { { QStringLiteral("page_size"), pageSize },
                                                                         { QStringLiteral("current_page"), page } } } };
    // A reportedTotal of 0 or more replaces the true count, so 0 can be claimed too; a negative
    // one means the number of matches after filtering.
    if (!withoutTotal)
        body.insert(QStringLiteral("total_count"), reportedTotal >= 0 ? reportedTotal : total);
    return json(body);
}
