#pragma once

#include "common/AdItem.h"
#include "shops/StockAction.h"

#include <QCoreApplication>
#include <QSet>
#include <QString>
#include <QVariantMap>

class Dbfunc;
class MagentoClient;
class Shopware;
struct ShopTargetAccounts;

// The products of one Magento interface changed since its last refresh,
// 50 a page: a product without an item becomes a new item (MagentoNewItem,
// only when enabled), a known product brings price, pictures and quantity
// of its items up to date and, by the stock rule (-9 pause and resume, -8
// end), the stock action on its ads; after a complete list the online
// items it left out follow their stored stock.
//
// The last refresh moves only after a complete run: the date (UTC, the
// shop's time reference) is taken when the run starts and written after
// the last page. A failed page, a product that could not be stored or a
// shutdown leaves it, so the next run lists those products again.
class MagentoArticleImport
{
    Q_DECLARE_TR_FUNCTIONS(Shopware)

public:
    // At most this many pages are read in one run (with pages still left
    // the run is not complete).
    static constexpr int kMaxPages = 4000;

    MagentoArticleImport(Shopware &worker, Dbfunc &db, const ShopTargetAccounts &targets);

    // False with worker.lastError when the shop could not be reached, a
    // page failed or a new item could not be stored.
    bool run();

private:
    void takeProduct(MagentoClient &client, AdItem &product, int total);
    void refreshKnown(MagentoClient &client, AdItem &product, const QString &externalId, const QVariantMap &item);
    // Each online item of the product follows the stock rule (-9 pause and
    // resume, -8 end) through Shopware::followStock.
    void applyStockRule(const QString &externalId, int quantity);
    StockAction::Rule stockRule() const;

    Shopware &m_worker;
    Dbfunc &m_db;
    const ShopTargetAccounts &m_targets;
    int m_counter = 0;
    bool m_stored = true;
    // The known products the list named in this run.
    QSet<QString> m_listed;
    bool m_leftAlone = false;   // a held item kept the product's old contents
};
