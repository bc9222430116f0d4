#include "MagentoArticleImport.h"

#include "MagentoClient.h"
#include "MagentoNewItem.h"
#include "MagentoPictures.h"

#include "shops/ShopItems.h"
#include "shops/ShopNotice.h"
#include "shops/Shopware.h"

#include "common/Clock.h"
#include "common/WorkerWait.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"

#include <QDebug>
#include <QStringList>

MagentoArticleImport::MagentoArticleImport(Shopware &worker, Dbfunc &db, const ShopTargetAccounts &targets)
    : m_worker(worker)
    , m_db(db)
    , m_targets(targets)
{
}

bool MagentoArticleImport::run()
{
    const CurrentShopInterface &c = m_worker.current;
    // Magento compares "updated_at" in UTC; the date of the run's start, so
    // products changed while the run reads are listed again next time.
    const QString runDate = Clock::currentUtc().date().toString(QStringLiteral("yyyy-MM-dd"));
    MagentoClient client(c.shopUrl, c.apiKey);
    if (!client.readBaseMediaUrl()) {
        m_worker.lastError = client.lastError;
        qWarning().noquote() << "Can't auth magento" << client.lastError;
        return false;
    }
    m_worker.lastError.clear();
    m_counter = 0;
    m_stored = true;
    m_listed.clear();
    m_leftAlone = false;
    bool more = true;
    bool complete = false;
    int total = 0;
    int count = 0;
    QStringList previousIds;
    for (int page = 1; more; ++page) {
        if (isAppDown())
            break;
        if (page > kMaxPages) {
            qWarning() << "Magento product list has more than" << kMaxPages << "pages; the run is not complete";
            m_worker.lastError = tr("Die Artikelliste des Shops endet nicht (mehr als %n Seiten)", nullptr, kMaxPages);
            return false;
        }
        QList<AdItem> products;
        if (!client.readProductPage(products, more, page, total, count, c.lastRefresh, c.fixText)) {
            m_worker.lastError = client.lastError;
            qWarning().noquote() << "Magento product page" << page << "failed:" << client.lastError;
            return false;
        }
        QStringList ids;
        for (const AdItem &product : qAsConst(products))
            ids << product.adid;
        // A page without products, or the page before once more, ends the
        // list even when the shop's total is not reached.
        if (products.isEmpty() || (page > 1 && ids == previousIds)) {
            complete = true;
            break;
        }
        previousIds = ids;
        for (AdItem &product : products) {
            if (isAppDown())
                break;
            takeProduct(client, product, total);
        }
        if (!more && !isAppDown())
            complete = true;
    }
    // The list names only products changed since the last run: the online
    // items it left out follow their stored stock, so that a pause or end a
    // marketplace refused is asked again.
    if (complete && !isAppDown())
        m_worker.followStoredStock(m_db, stockRule(), m_listed);
    if (!m_stored)
        return false;
    if (!complete || m_leftAlone)
        return true; // shutdown or a held item: the next run starts from the same date
    FolderSql::execCounted(&m_db, QStringLiteral("UPDATE extapis SET extapis_lastrefresh=? WHERE extapis_uid=?"),
                           { runDate, c.interfaceUid });
    return true;
}

void MagentoArticleImport::takeProduct(MagentoClient &client, AdItem &product, int total)
{
    if (product.adid.isEmpty()) {
        qWarning().noquote() << "Magento product without id skipped:" << product.sku;
        return;
    }
    ++m_counter;
    emit m_worker.getStatus(tr("Aktualisiere Magento Artikel (%1/%2)").arg(m_counter).arg(total), total, m_counter);
    const QString externalId = m_worker.current.interfaceUid + QLatin1Char('_') + product.adid;
    const QList<QVariantMap> items = FolderSql::selectBound(
        &m_db, QStringLiteral("SELECT folder, id, quantity, price FROM items WHERE externalid=? ORDER BY id"),
        { externalId });
    if (!items.isEmpty()) {
        m_listed.insert(externalId);
        refreshKnown(client, product, externalId, items.first());
        return;
    }
    if (product.quantity == 0)
        return; // not enabled in the shop
    MagentoNewItem step(m_worker, m_db, client, m_targets);
    if (step.create(product, externalId) == MagentoNewItem::Result::Failed)
        m_stored = false;
}

void MagentoArticleImport::refreshKnown(MagentoClient &client, AdItem &product, const QString &externalId,
                                        const QVariantMap &item)
{
    const int rule = m_worker.current.stockAction;
    bool stockKnown = true;
    if (rule == -9 || rule == -8) {
        int quantity = 0;
        stockKnown = client.readStock(product.sku, quantity);
        if (stockKnown)
            product.quantity = quantity;
    }
    // A price the shop's reply does not tell leaves the stored one alone.
    QVariantMap contents;
    if (product.priceKnown) {
        for (const QVariantMap &row : FolderSql::selectBound(
                 &m_db, QStringLiteral("SELECT price FROM items WHERE externalid=?"), { externalId })) {
            if (row.value(QStringLiteral("price")).isNull() || row.value(QStringLiteral("price")).toDouble() != product.price)
                contents.insert(QStringLiteral("price"), product.price);
        }
    }
    client.readProduct(product);
    // An item held for the publishing worker keeps its price and pictures
    // (with an entry), and the run keeps its date, so the next one reads the
    // product again.
    MagentoPictures::store(m_db, m_worker.current.interfaceUid, product.pictures, MagentoPictures::Mode::KnownItem,
                           QStringLiteral("externalid=?"), externalId);
    if (ShopNotice::writeContents(m_worker, m_db, contents, QStringLiteral("externalid=?"), { externalId }) != 0)
        m_leftAlone = true;
    if (!stockKnown)
        return;
    // Every item of the product takes the quantity where it differs, and
    // each online item follows the stock rule by its own ads (an item in
    // a user folder found first must not keep its online copy from pausing).
    const int q = product.quantity;
    ShopItems::writeQuantity(m_db, externalId, q);
    applyStockRule(externalId, q);
}

StockAction::Rule MagentoArticleImport::stockRule() const
{
    return StockAction::ruleOf(m_worker.current.stockAction, -9, -8);
}

void MagentoArticleImport::applyStockRule(const QString &externalId, int quantity)
{
    const QList<QVariantMap> online = FolderSql::selectBound(
        &m_db, QStringLiteral("SELECT id FROM items WHERE externalid=? AND (folder=-9 OR folder=-7) ORDER BY id"),
        { externalId });
    for (const QVariantMap &row : online)
        m_worker.followStock(m_db, stockRule(), quantity, row.value(QStringLiteral("id")).toString());
}
