// The writes of the bridge article import: new articles and known ones.

#include "BridgeArticleImport.h"

#include "BridgeArticle.h"

#include "shops/ShopItems.h"
#include "shops/ShopNewItem.h"
#include "shops/ShopNotice.h"
#include "shops/Shopware.h"

#include "common/Thumbnails.h"
#include "db/AdHold.h"
#include "db/AdWrites.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"

#include <QDebug>

namespace {

// The external_change every item of an interface gets from a full
// synchronisation ("syncfull").
const char kFullSyncMark[] = "2001-01-01 00:00:00";

} // namespace

QString BridgeArticleImport::fileCategories(const BridgeArticle &article, QStringList *extraFolders)
{
    const QString prefix = m_uid + QLatin1Char('_');
    for (const QString &category : article.extraCategories()) {
        FolderSql::execCounted(&m_db, QStringLiteral("INSERT INTO itemstofolders (item_id, folder_id) VALUES (?, ?)"),
                               { article.externalId(), prefix + category });
        const QString folder = folderIdOf(prefix + category);
        if (!folder.isEmpty() && extraFolders)
            *extraFolders << folder;
    }
    const QString main = article.mainCategory();
    const QString mainFolder = main.isEmpty() ? QString() : folderIdOf(prefix + main);
    return mainFolder.isEmpty() ? m_root : mainFolder;
}

QString BridgeArticleImport::refile(const BridgeArticle &article)
{
    const QList<QVariantMap> links = FolderSql::selectBound(
        &m_db, QStringLiteral("SELECT folder_id FROM itemstofolders WHERE item_id=?"), { article.externalId() });
    for (const QVariantMap &link : links) {
        const QString folder = folderIdOf(link.value(QStringLiteral("folder_id")).toString());
        if (!folder.isEmpty())
            count(folder.toInt(), -1);
    }
    FolderSql::execCounted(&m_db, QStringLiteral("DELETE FROM itemstofolders WHERE item_id=?"), { article.externalId() });
    QStringList extra;
    const QString main = fileCategories(article, &extra);
    for (const QString &folder : qAsConst(extra))
        count(folder.toInt(), 1);
    return main;
}

void BridgeArticleImport::takeNew(const BridgeArticle &article)
{
    const QJsonObject &record = article.record();
    const QString status = article.text("status");
    if (m_row.field(6).trimmed() != QLatin1String("1") && status != QLatin1String("publish")
        && status != QLatin1String("private"))
        return;
    const int rule = m_row.stockCode;
    // Under a stock rule only an article with a stock the shop has named
    // becomes a new item.
    const std::optional<int> stock = article.quantity();
    if ((rule == 1 || rule == 2) && article.manageStock() && (!stock || *stock <= 0))
        return;
    const QString externalId = article.externalId();
    // No price the import can read: no ad at price 0, the shop is told.
    if (!article.hasPrice()) {
        ShopNotice::held(m_worker, m_db,
                         ShopNotice::articleHeld(article.text("name"), article.articleId(), tr("der Shop nennt keinen Preis")));
        return;
    }
    if (article.outsidePriceRange()) {
        FolderSql::execCounted(&m_db, QStringLiteral("DELETE FROM itemstofolders WHERE item_id=?"), { externalId });
        return;
    }
    // The pictures first: no download holds the database.
    const BridgeArticle::Pictures pictures = article.pictures(m_db.adImagesPath());
    QVariantMap update;
    if (!pictures.firstPath.isEmpty())
        update.insert(QStringLiteral("image_thumb"), loadImageWithThumbnail(pictures.firstPath, m_db.thumbnailsPath()));

    // The item with its links, targets and history row is stored whole or
    // not at all.
    FolderTransaction transaction(&m_db);
    if (!transaction.isOpen())
        return;
    FolderSql::execCounted(&m_db, QStringLiteral("DELETE FROM itemstofolders WHERE item_id=?"), { externalId });
    QStringList extra;
    QString mainFolder = fileCategories(article, &extra);
    // Never folder 0, which no node shows.
    if (mainFolder.toInt() < 1)
        mainFolder = QString::number(m_worker.ensureRootFolder(m_db, QStringLiteral("individual")));
    QVariantMap columns = article.columns(false);
    columns.insert(QStringLiteral("externalid"), externalId);
    columns.insert(QStringLiteral("folder"), mainFolder.toInt());
    columns.insert(QStringLiteral("ebay_active"), 0);
    for (const auto &slot : pictures.filled)
        columns.insert(slot.first, slot.second);
    const int itemId = m_db.insertRecord(columns, QStringLiteral("items"));
    if (itemId < 1)
        return;
    ShopNewItem::applyTargets(m_db, itemId, m_row.accounts, mainFolder, update);
    const int history = m_worker.storeHistory(m_db, QStringLiteral("newindividual"),
                                              record.value(QStringLiteral("name")).toString(),
                                              tr("Der Artikel wurde neu eingelesen"), QString(), QString::number(itemId));
    if (!transaction.commit()) {
        qWarning().noquote() << "Article" << externalId << "could not be stored:" << transaction.error();
        return;
    }

    count(mainFolder.toInt(), 1);
    for (const QString &folder : qAsConst(extra))
        count(folder.toInt(), 1);
    m_worker.announceHistory(m_db, history);

    if (m_row.addNewAuto != 1)
        return;
    const QString category =
        m_db.selectValue(QStringLiteral("SELECT categoryid FROM items WHERE id=?"), { itemId });
    const int platformCategories =
        FolderSql::selectBound(&m_db,
                               QStringLiteral("SELECT ip_id FROM ip_items_platforms WHERE ip_parentid=? AND ip_active=1 "
                                              "AND (ip_platformtype='shpock' OR ip_platformtype='willhaben.at') "
                                              "AND ip_catid<>''"),
                               { itemId })
            .size();
    if (category.isEmpty() && platformCategories == 0)
        return;
    ShopNotice::queueForUpdate(m_worker, m_db, itemId, tr("Wird demnächst aktualisiert..."),
                               [this](int folder, int change) { count(folder, change); });
}

void BridgeArticleImport::takeKnown(const BridgeArticle &article)
{
    const QString externalId = article.externalId();
    // A stock that cannot be read writes nothing and acts on nothing.
    const std::optional<int> stock = article.quantity();
    const int quantity = stock.value_or(0);
    if (stock)
        ShopItems::writeQuantity(m_db, externalId, quantity);

    // The stock rule on every item with ads, wherever it stands (online, in
    // the outbox for its update, held), before any update.
    QSet<qint64> unfinished;
    const StockAction::Rule rule = StockAction::ruleOf(m_row.stockCode, 1, 2);
    if (article.manageStock() && stock && rule != StockAction::Rule::None) {
        const QList<QVariantMap> items = FolderSql::selectBound(
            &m_db, QStringLiteral("SELECT id FROM items WHERE externalid=? ORDER BY id"), { externalId });
        for (const QVariantMap &item : items) {
            const QString id = item.value(QStringLiteral("id")).toString();
            if (!m_worker.finishStock(m_db, rule, quantity, id).finished)
                unfinished.insert(id.toLongLong());
        }
    }

    if (m_catReset)
        refile(article);
    if (m_row.overwriteAll != 1)
        return;

    // Each item by its own change mark and price: a copy a hold kept from
    // the change takes it after the hold, though its template has it. A
    // shop that sends no change mark is compared by price alone (and after
    // a full synchronisation once more). An item whose stock action is not
    // finished keeps its contents and mark until it is.
    const QString modified = article.dateModified();
    const QString price = article.price();
    QStringList stale;
    for (const QVariantMap &item : FolderSql::selectBound(
             &m_db, QStringLiteral("SELECT id, price, external_change FROM items WHERE externalid=? ORDER BY id"),
             { externalId })) {
        const qint64 id = item.value(QStringLiteral("id")).toLongLong();
        const QString stored = item.value(QStringLiteral("external_change")).toString();
        const bool dateChanged = modified.isEmpty() ? stored == QLatin1String(kFullSyncMark) : stored != modified;
        const bool priceChanged =
            article.hasPrice() && price.toLongLong() != item.value(QStringLiteral("price")).toString().toLongLong();
        if ((dateChanged || priceChanged) && !unfinished.contains(id))
            stale << QString::number(id);
    }
    if (stale.isEmpty())
        return;
    const QString staleItems = QStringLiteral("externalid=? AND id IN (") + stale.join(QLatin1Char(',')) + QLatin1Char(')');

    const QString mainFolder = refile(article);
    QVariantMap columns = article.columns(true);
    const BridgeArticle::Pictures pictures = article.pictures(m_db.adImagesPath());
    for (const auto &slot : pictures.filled)
        columns.insert(slot.first, slot.second);
    if (!pictures.firstPath.isEmpty())
        columns.insert(QStringLiteral("image_thumb"), loadImageWithThumbnail(pictures.firstPath, m_db.thumbnailsPath()));

    {
        // Counts follow every item that changes its folder.
        const QList<QVariantMap> filed = FolderSql::selectBound(
            &m_db, QStringLiteral("SELECT folder FROM items WHERE externalid=? AND (folder>0 OR folder=-3) AND folder<>?"),
            { externalId, mainFolder.toInt() });
        FolderTransaction transaction(&m_db);
        if (!transaction.isOpen())
            return;
        // An item held for the publishing worker keeps its texts and its
        // change mark (the seller is told).
        if (ShopNotice::writeContents(m_worker, m_db, columns, staleItems, { externalId }) < 0)
            return;
        ShopNotice::leftAlone(
            m_worker, m_db,
            AdWrites(&m_db).moveToFolder(
                AdSelection::of(ShopItems::of(m_db, externalId, QStringLiteral("folder>0 OR folder=-3")))
                    .where(QStringLiteral("folder>0 OR folder=-3")),
                mainFolder.toInt()));
        if (!transaction.commit()) {
            qWarning().noquote() << "Items of" << externalId << "could not be rewritten:" << transaction.error();
            return;
        }
        for (const QVariantMap &item : filed) {
            count(item.value(QStringLiteral("folder")).toInt(), -1);
            count(mainFolder.toInt(), 1);
        }
    }

    // Ads online and in the outbox are sent again with the new content.
    const QList<QVariantMap> ads = FolderSql::selectBound(
        &m_db,
        QStringLiteral("SELECT id, title FROM items WHERE ") + staleItems
            + QStringLiteral(" AND (folder=-9 OR folder=-7 OR folder=-2) AND ") + AdHold::freeCondition(QString(), AdHold::Change::Texts)
            + QStringLiteral(" ORDER BY id"),
        { externalId });
    for (const QVariantMap &ad : ads)
        ShopNotice::queueForUpdate(m_worker, m_db, ad.value(QStringLiteral("id")).toLongLong(),
                                   tr("Wird demnächst inseriert/aktualisiert..."),
                                   [this](int folder, int change) { count(folder, change); });
}
