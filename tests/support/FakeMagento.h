#pragma once

#include "FakeHttpServer.h"

#include "db/ShopInterface.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>

// The REST interface of a Magento 2 shop on 127.0.0.1 over TLS (test CA),
// paths below "/rest/V1/": the store configurations, the product list
// ("searchCriteria" items with their brackets raw or percent-encoded; the
// "updated_at" gteq filter, a "sku" like filter with "%" as wildcard, page
// size and current page; "total_count"), single products by SKU with their
// stock item and gallery, attribute definitions, stock items and the
// category tree. Every request must carry "Authorization: Bearer <token>";
// any other gets 401 with Magento's error object. Pictures are served below
// "/media/catalog/product/".
class FakeMagento : public QObject
{
    Q_OBJECT
public:
    // After the last page Magento answers the last page again; EmptyPage
    // answers a page without items.
    enum class AfterLast { RepeatLast, EmptyPage };

    explicit FakeMagento(QObject *parent = nullptr);

    QString token = QStringLiteral("mag-token-7f3e");
    AfterLast afterLast = AfterLast::RepeatLast;
    // When set (>= 0), "total_count" names this instead of the real total.
    int reportedTotal = -1;
    // Leaves out "total_count".
    bool withoutTotal = false;

    FakeHttpServer &server() { return m_server; }
    QString address() const { return m_server.url(); }
    // The interface record of this shop (address and token), to be saved.
    ShopInterface interfaceRecord(const QString &name) const;

    // A product as the list gives it (id, sku, name, price, status,
    // updated_at, custom_attributes). updatedAt "yyyy-MM-dd HH:mm:ss".
    void addProduct(qint64 id, const QString &sku, const QString &name, double price, int status = 1,
                    const QJsonArray &customAttributes = {}, const QString &updatedAt = QStringLiteral("2026-12-16 08:00:00"));
    QJsonObject &product(const QString &sku);
    // The product's stock item (in its details and "stockItems/<sku>");
    // without one, "stockItems/<sku>" answers 404.
    void setStock(const QString &sku, double qty, bool inStock, bool manageStock = true);
    // A stock item of any shape (its members as a shop may send them).
    void setStockItem(const QString &sku, const QJsonObject &item) { m_stock.insert(sku, item); }
    void setGallery(const QString &sku, const QStringList &files);
    // Attribute definition with its label and options (value -> label).
    void addAttribute(const QString &code, const QString &label, const QList<QPair<QString, QString>> &options = {});
    void setCategories(const QJsonObject &tree);
    // A picture below "/media/catalog/product" + path.
    void addPicture(const QString &path, const QByteArray &bytes);

    // Replies that take the place of one list page / one path (decoded).
    QHash<int, FakeHttpServer::Reply> pageReplies;
    QHash<QString, FakeHttpServer::Reply> pathReplies;

    // The list pages asked for, in order; the requests of a path (decoded).
    QList<int> pagesAsked() const { return m_pages; }
    int requestsTo(const QString &pathStart) const;
    // The raw request lines ("GET /rest/... HTTP/1.1") received.
    QStringList requestLines() const;

    static QJsonObject attribute(const QString &code, const QJsonValue &value);
    static QJsonObject category(qint64 id, qint64 parent, const QJsonValue &name, const QJsonArray &children = {});

private:
    FakeHttpServer::Reply answer(const FakeHttpServer::Request &request);
    FakeHttpServer::Reply productList(const QList<QPair<QString, QString>> &query);
    static FakeHttpServer::Reply json(const QJsonValue &value, int status = 200);
    static FakeHttpServer::Reply error(int status, const QString &message);

    FakeHttpServer m_server;
    QList<QJsonObject> m_products;
    QHash<QString, int> m_index; // sku -> position in m_products
    QHash<QString, QJsonObject> m_stock;
    QHash<QString, QJsonArray> m_gallery;
    QHash<QString, QJsonObject> m_attributes;
    QHash<QString, QByteArray> m_pictures;
    QJsonObject m_categories;
    QList<int> m_pages;
    QStringList m_paths;
};
