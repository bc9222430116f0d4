#pragma once

#include "db/DbRow.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QSet>
#include <QString>
#include <QStringList>

class Dbfunc;
class Shopware;
struct ApiReply;
struct QJsonParseError;

// The products of one WooCommerce shop as items: every page of the product
// list (50 a page, through ShopPaging), and for a product without an
// interface item a new item in the folder of its first category (the
// interface's root folder when that has none), linked to its further
// category folders, with the interface's target accounts, the folder's
// category presets, a history entry and, when the interface asks, the
// outbox. A product that already has an interface item is refreshed: its
// stock always, its content when the interface overwrites changed items.
class WooCommerceProductImport
{
    Q_DECLARE_TR_FUNCTIONS(Shopware)

public:
    WooCommerceProductImport(Shopware &worker, Dbfunc &db);

    // True when the list was read to its end; false with lastError when a
    // page failed or could not be read, or the interface's row is missing.
    bool run();

private:
    void takeProduct(const QJsonObject &product);
    void createItem(const QJsonObject &product, const QString &productId);
    // A product with an interface item: its stock into every item of the
    // product (where it changed) and, by the stock rule (1 pause and
    // resume, 2 end), the stock action on every item with ads, wherever it
    // stands. Returns the items whose action is not finished.
    QSet<qint64> refreshStock(const QJsonObject &product, const QString &externalId);
    // With "overwrite all": every item of the product whose own change date
    // or price differs takes the product's texts, price, pictures and
    // folders, and its online copies are queued for update; an item whose
    // stock action is not finished (unfinished) waits until it is.
    void rewrite(const QJsonObject &product, const QString &externalId, qint64 interfaceItem,
                 const QSet<qint64> &unfinished);
    QString folderIdOf(const QString &externalId);
    // Why a product page is no list: the parser's text, or the message of
    // the shop's error object.
    static QString notAList(const ApiReply &reply, const QJsonParseError &parseError);
    // The activity text of a product the import holds back.
    static QString heldText(const QJsonObject &product, const QString &productId, const QString &reason);
    // Links the item to the folders of the product's further categories
    // (their folder ids into further) and returns the folder id of its
    // first category (empty when it has none).
    QString linkCategories(const QJsonObject &product, const QString &externalId, QStringList &further);

    Shopware &m_worker;
    Dbfunc &m_db;
    DbRow m_interface;
};
