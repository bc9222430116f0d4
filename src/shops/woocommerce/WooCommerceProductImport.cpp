/*
 * Reads the shop's products page by page and brings each into the items table. A product that has
 * an item gets its stock refreshed and then, if the settings allow it, its contents rewritten; an
 * unknown one becomes a new item. The external id, interface uid plus "_" plus the shop's number,
 * ties items, category folders and the link table together. refreshStock() runs before rewrite(),
 * which leaves out the items whose stock action is still open. Downloads come before the database
 * transactions, and shutdown is checked after them so that a half-fetched product is not written.
 */
#include "WooCommerceProductImport.h"

#include "WooCommerceProductContent.h"

#include "shops/InterfaceFolders.h"
#include "shops/ShopItems.h"
#include "shops/ShopNewItem.h"
#include "shops/ShopNotice.h"
#include "shops/ShopJson.h"
#include "shops/ShopPaging.h"
#include "shops/ShopRequest.h"
#include "shops/Shopware.h"

#include "common/JsonNumbers.h"
#include "common/JsonOptional.h"
#include "common/ServiceEndpoints.h"
#include "common/TextBetween.h"
#include "common/TextFiles.h"
#include "common/Thumbnails.h"
#include "common/WorkerWait.h"
#include "db/AdWrites.h"
#include "db/Dbfunc.h"
#include "db/ShopInterface.h"
#include "db/FolderSql.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QStringList>

#include <exception>

namespace {

// A product page may take 120 s ("woocommerceproducts" of the time-outs).
int wooProductTimeoutMs()
{
    return ServiceEndpoints::instance().timeoutMs(QStringLiteral("woocommerceproducts"), 120000);
}

} // namespace

// Serves two cases: a body that is no JSON, where the parser's text is the answer, and JSON that
// is no array, where the parser has nothing to report.
QString WooCommerceProductImport::notAList(const ApiReply &reply, const QJsonParseError &parseError)
{
    if (parseError.error != QJsonParseError::NoError)
        return parseError.errorString();
    // A shop's error object: its message, not "no error occurred".
    const QString message = ShopJson::shopMessage(reply.rawBody);
    return message.isEmpty() ? tr("Die Rückgabe ist keine Liste") : message;
}

QString WooCommerceProductImport::heldText(const QJsonObject &product, const QString &productId, const QString &reason)
{
    return ShopNotice::articleHeld(product.value(QStringLiteral("name")).toString(), productId, reason);
}

WooCommerceProductImport::WooCommerceProductImport(Shopware &worker, Dbfunc &db)
    : m_worker(worker)
    , m_db(db)
{
}

// Turns an external id into the id of the folder's row. Empty means there is no such folder, which
// callers use to fall back to another one; converted with toInt() it would become folder 0.
QString WooCommerceProductImport::folderIdOf(const QString &externalId)
{
    const QList<QVariantMap> rows =
        FolderSql::selectBound(&m_db, QStringLiteral("SELECT id FROM folders WHERE externalid=?"), { externalId });
    return rows.isEmpty() ? QString() : rows.first().value(QStringLiteral("id")).toString();
}

// Products are written as their page arrives, so those of earlier pages stay when a later page
// fails. True means the pages were read to their end, not that each product was taken: one that
// was held, skipped or threw an exception does not change the result.
bool WooCommerceProductImport::run()
{
    const QList<QVariantMap> rows = FolderSql::selectBound(
        &m_db, QStringLiteral("SELECT * FROM extapis WHERE extapis_uid=?"), { m_worker.current.interfaceUid });
    if (rows.isEmpty())
        return false;
    // Has to be set before the first product, since createItem() takes the status setting and the
    // target accounts from this row.
    m_interface = rows.first();

    // Asks for drafts and private products as well. createItem() sorts them out by the interface's
    // setting, while a product that already has an item is updated whatever its status.
    QList<QPair<QString, QString>> query { { QStringLiteral("status"), QStringLiteral("any") } };
    const QString &rules = m_worker.current.fixText;
    if (rules.contains(QLatin1String("CATEGORY[")))
        query << qMakePair(QStringLiteral("category"), textBetween(rules, QStringLiteral("CATEGORY["), QStringLiteral("]")));
    query << qMakePair(QStringLiteral("lang"), QStringLiteral("de"))
          << qMakePair(QStringLiteral("per_page"), QStringLiteral("50"));

    ShopPaging paging;
    int total = 2;
    while (paging.next()) {
        QList<QPair<QString, QString>> items = query;
        items << qMakePair(QStringLiteral("page"), QString::number(paging.page()));
        const ApiReply reply = m_worker.wooCommerceGet(m_worker.wooCommerceUrl(QStringLiteral("products"), items),
                                                       wooProductTimeoutMs());
        const QString logs = m_db.logsPath();
        // Written before the reply is checked, so a page that failed or cannot be parsed can be
        // looked at too.
        if (!logs.isEmpty())
            writeTextFile(logs + QStringLiteral("woocommerce_products_%1.log").arg(paging.page()),
                          QString::fromUtf8(reply.rawBody));
        if (!reply.ok) {
            m_worker.lastError = tr("Artikel können nicht eingelesen werden: %1").arg(ShopRequest::failureText(reply));
            return false;
        }
        const int pages = ShopRequest::totalPages(reply, "X-WP-TotalPages");
        if (pages > 0)
            total = pages;
        emit m_worker.getStatus(tr("Lese Artikel (%1/%2)").arg(paging.page()).arg(total), total, paging.page());
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(reply.rawBody, &parseError);
        // Both tests are needed: a shop's error object is valid JSON and passes the first one, but
        // it is no list of products.
        if (parseError.error != QJsonParseError::NoError || !document.isArray()) {
            m_worker.lastError = tr("Artikel können nicht eingelesen werden: %1").arg(notAList(reply, parseError));
            return false;
        }
        const QJsonArray products = document.array();
        if (!paging.accept(reply.rawBody, products.isEmpty(), pages))
            break;
        for (const QJsonValue &product : products) {
            if (isAppDown())
                break;
            takeProduct(product.toObject());
        }
        // The break above leaves just the inner loop. Without this second check the next page
        // would be requested and the cut-off import could end as a success.
        if (isAppDown()) {
            m_worker.lastError = tr("Das Einlesen wurde beim Beenden des Programms abgebrochen");
            return false;
        }
    }
    if (paging.failed()) {
        m_worker.lastError = paging.error();
        return false;
    }
    return true;
}

// Decides between updating and creating. Exceptions are caught here for each product, so one that
// fails is logged and the import goes on with the next.
void WooCommerceProductImport::takeProduct(const QJsonObject &product)
{
    WooCommerceProductContent content(m_worker, product);
    const QString productId = content.productId();
    // Without a number the external id would be the bare prefix, the same for any such product,
    // and they would overwrite each other.
    if (productId.isEmpty())
        return;
    const QString externalId = m_worker.current.interfaceUid + QLatin1Char('_') + productId;
    // Decides whether the product is already known: an item in a folder above 0, in -3, or in -2
    // unless it came there from -9 or -7. Items lying in -9 or -7 themselves, the online copies in
    // rewrite(), do not count here, though refreshStock() and rewrite() reach them through the
    // same external id.
    const QList<QVariantMap> own = FolderSql::selectBound(
        &m_db,
        QStringLiteral("SELECT id FROM items WHERE externalid=? AND (folder>0 OR folder=-3 OR "
                       "(folder=-2 AND folderold<>-9 AND folderold<>-7))"),
        { externalId });
    if (!own.isEmpty()) {
        try {
            const QSet<qint64> unfinished = refreshStock(product, externalId);
            rewrite(product, externalId, own.first().value(QStringLiteral("id")).toLongLong(), unfinished);
        } catch (const std::exception &e) {
            qWarning().noquote() << "Exception Update by id" << productId << e.what();
        }
        return;
    }
    try {
        createItem(product, productId);
    } catch (const std::exception &e) {
        qWarning().noquote() << "Exception by id" << productId << e.what();
    }
}

// The first category gives the main folder, the others become link rows. With the categories 5, 8
// and 9 the folder of 5 is returned, and 8 and 9 are linked. A link is written even if its folder
// does not exist yet, but further lists just the folders found, since the callers change the
// counts of those. Nothing here removes old links: the callers delete them first, or they would be
// there twice.
QString WooCommerceProductImport::linkCategories(const QJsonObject &product, const QString &externalId,
                                                QStringList &further)
{
    const QString prefix = m_worker.current.interfaceUid + QLatin1Char('_');
    const QJsonArray categories = product.value(QStringLiteral("categories")).toArray();
    QString mainFolder;
    for (int i = 0; i < categories.size(); ++i) {
        const QString categoryExternal =
            prefix + JsonNumbers::idText(categories.at(i).toObject().value(QStringLiteral("id")));
        if (i == 0) {
            mainFolder = folderIdOf(categoryExternal);
            continue;
        }
        // Both columns hold external ids despite their names, so reading a link back needs
        // folderIdOf() to reach the folder.
        FolderSql::execCounted(&m_db, QStringLiteral("INSERT INTO itemstofolders (item_id, folder_id) VALUES (?, ?)"),
                               { externalId, categoryExternal });
        const QString folder = folderIdOf(categoryExternal);
        if (!folder.isEmpty())
            further << folder;
    }
    return mainFolder;
}

// Two stocks are at work: the quantity written comes from stock(), which may be a sum of
// variations, while the stock action goes by the product's own managed quantity. The result holds
// the ids of the items whose action did not finish. An empty set lets rewrite() handle the whole
// product, also when the stock is unknown or no action is set.
QSet<qint64> WooCommerceProductImport::refreshStock(const QJsonObject &product, const QString &externalId)
{
    WooCommerceProductContent content(m_worker, product);
    const std::optional<int> stock = content.stock();
    if (!content.variationProblem().isEmpty() && !isAppDown())
        ShopNotice::held(m_worker, m_db, heldText(product, content.productId(), content.variationProblem()));
    if (!stock)
        return {}; // unknown: no quantity, no stock action on a guess
    // Only items whose quantity differs are written.
    ShopItems::writeQuantity(m_db, externalId, *stock);
    bool managed = false;
    const std::optional<int> quantity = content.managedQuantity(&managed);
    if (!managed || !quantity)
        return {};
    const StockAction::Rule rule = StockAction::ruleOf(m_worker.current.stockAction, 1, 2);
    if (rule == StockAction::Rule::None)
        return {};
    // Every item of the product: one queued for its update owes the action
    // as much as one online.
    QSet<qint64> unfinished;
    const QList<QVariantMap> items = FolderSql::selectBound(
        &m_db, QStringLiteral("SELECT id FROM items WHERE externalid=? ORDER BY id"), { externalId });
    for (const QVariantMap &item : items) {
        const QString id = item.value(QStringLiteral("id")).toString();
        // Remembered so that rewrite() leaves the item's change mark alone; the item then still
        // counts as changed on the next run.
        if (!m_worker.finishStock(m_db, rule, *quantity, id).finished)
            unfinished.insert(id.toLongLong());
    }
    return unfinished;
}

// Finds the items that lag behind the shop, downloads the pictures, links the categories anew,
// writes the contents and queues the online copies. interfaceItem supplies the old folder for the
// counts; the contents go to the stale items of the external id, which can be several.
void WooCommerceProductImport::rewrite(const QJsonObject &product, const QString &externalId, qint64 interfaceItem,
                                       const QSet<qint64> &unfinished)
{
    const CurrentShopInterface &c = m_worker.current;
    // The setting covers contents alone; the quantity and the stock action have already been dealt
    // with in refreshStock().
    if (c.overwriteAll != 1)
        return;
    const QList<QVariantMap> rows = FolderSql::selectBound(
        &m_db, QStringLiteral("SELECT price, external_change, folder FROM items WHERE id=?"), { interfaceItem });
    if (rows.isEmpty())
        return;
    const QVariantMap &item = rows.first();
    WooCommerceProductContent content(m_worker, product);
    // No price named: the items keep theirs rather than 0.
    if (!content.hasPrice()) {
        ShopNotice::held(m_worker, m_db, heldText(product, content.productId(), tr("der Shop nennt keinen Preis")));
        return;
    }
    const QString price = content.price();
    const QString modified = product.value(QStringLiteral("date_modified")).toString();
    // Every item that has not taken the change yet: one a hold kept from an
    // earlier change takes it now. One whose stock action is not finished
    // keeps its contents and change mark until it is.
    QStringList stale;
    // An item is stale when its change mark or its price differs. With an equal date but 20 stored
    // and 25 in the shop it is rewritten too, so a new price gets through even if the shop's date
    // stands still. Prices are compared as whole numbers, not as text.
    for (const QVariantMap &row : FolderSql::selectBound(
             &m_db, QStringLiteral("SELECT id, price, external_change FROM items WHERE externalid=? ORDER BY id"),
             { externalId })) {
        const qint64 id = row.value(QStringLiteral("id")).toLongLong();
        if (unfinished.contains(id))
            continue;
        if (row.value(QStringLiteral("external_change")).toString() != modified
            || row.value(QStringLiteral("price")).toString().toLongLong() != price.toLongLong())
            stale << QString::number(id);
    }
    // Leaves before the downloads, so an unchanged product costs no picture requests.
    if (stale.isEmpty())
        return;

    const QJsonArray images = product.value(QStringLiteral("images")).toArray();
    const WooCommerceProductContent::Pictures pictures = content.pictures(m_db.adImagesPath());
    // A shutdown cuts the picture downloads off: nothing is rewritten, the
    // next run finds the product changed again.
    if (isAppDown())
        return;

    auto count = [this](int folder, int change) { emit m_worker.ChangeFolderCount(folder, change, false); };
    // The further category folders, linked anew.
    const QList<QVariantMap> links = FolderSql::selectBound(
        &m_db, QStringLiteral("SELECT folder_id FROM itemstofolders WHERE item_id=?"), { externalId });
    // The old folders are counted down while their links can still be read; the DELETE below
    // removes the only record of them.
    for (const QVariantMap &link : links) {
        const QString folder = folderIdOf(link.value(QStringLiteral("folder_id")).toString());
        if (!folder.isEmpty())
            count(folder.toInt(), -1);
    }
    FolderSql::execCounted(&m_db, QStringLiteral("DELETE FROM itemstofolders WHERE item_id=?"), { externalId });
    QStringList further;
    QString mainFolder = linkCategories(product, externalId, further);
    for (const QString &folder : qAsConst(further))
        count(folder.toInt(), 1);
    if (mainFolder.isEmpty())
        mainFolder = folderIdOf(InterfaceFolders::rootExternalId(c.interfaceUid));
    const int oldFolder = item.value(QStringLiteral("folder")).toInt();
    // Counted just for an item that lies in a folder above 0 and really changes it. The move
    // further down has the same limit, so items in the negative folders stay where they are.
    if (!mainFolder.isEmpty() && mainFolder.toInt() != oldFolder && oldFolder > 0) {
        count(oldFolder, -1);
        count(mainFolder.toInt(), 1);
    }

    QVariantMap columns;
    // Fewer pictures empty the columns beyond them (the old names would be
    // uploaded again); when none of the shop's pictures came, the old ones
    // stay.
    if (!pictures.columns.isEmpty() || images.isEmpty()) {
        // If two of three pictures came, "image" and "image2" are filled and the columns up to
        // "image20" emptied. insert() replaces an existing key, so the empty names have to go in
        // before the new ones.
        for (int n = 1; n <= 20; ++n)
            columns.insert(n == 1 ? QStringLiteral("image") : QStringLiteral("image%1").arg(n), QString());
        for (const auto &column : pictures.columns)
            columns.insert(column.first, column.second);
        if (!pictures.firstPath.isEmpty())
            columns.insert(QStringLiteral("image_thumb"),
                           loadImageWithThumbnail(pictures.firstPath, m_db.thumbnailsPath()));
    }
    columns.insert(QStringLiteral("title"), content.title());
    columns.insert(QStringLiteral("desc"), content.description());
    columns.insert(QStringLiteral("sku"), product.value(QStringLiteral("sku")).toString());
    columns.insert(QStringLiteral("free_01"), product.value(QStringLiteral("permalink")).toString());
    columns.insert(QStringLiteral("price"), price);
    columns.insert(QStringLiteral("currency"), QStringLiteral("EUR"));
    columns.insert(QStringLiteral("external_change"), modified);
    // The ids come from whole numbers, so they can be joined into the statement; the external id
    // stays a placeholder and has to be bound wherever this condition is used.
    const QString staleItems =
        QStringLiteral("externalid=? AND id IN (") + stale.join(QLatin1Char(',')) + QLatin1Char(')');
    {
        // Folder move and contents belong together, so they share one transaction.
        FolderTransaction transaction(&m_db);
        ShopNotice::leftAlone(m_worker, m_db,
                              AdWrites(&m_db).moveToFolder(
                                  AdSelection::of(ShopItems::of(m_db, externalId, QStringLiteral("folder>0")))
                                      .where(QStringLiteral("folder>0")),
                                  mainFolder.toInt()));
        // An item held for the publishing worker keeps its texts and its
        // change mark (told by the gate).
        ShopNotice::writeContents(m_worker, m_db, columns, staleItems, { externalId });
        if (transaction.isOpen())
            transaction.commit();
    }
    // The online copies go back to the outbox for their update.
    const QList<QVariantMap> online = FolderSql::selectBound(
        &m_db, QStringLiteral("SELECT id FROM items WHERE ") + staleItems + QStringLiteral(" AND (folder=-9 OR folder=-7) ORDER BY id"),
        { externalId });
    // Chosen by the same stale ids, so an online copy that already had the shop's state is not
    // queued again. This runs after the contents were written, so the update finds the new ones.
    for (const QVariantMap &copy : online)
        ShopNotice::queueForUpdate(m_worker, m_db, copy.value(QStringLiteral("id")).toLongLong(),
                                   tr("Wird demnächst inseriert/aktualisiert..."), count);
}

// The checks, requests and downloads come first, and a product that drops out there leaves no item
// behind. Then the item is written in one transaction, and only after its commit are the folder
// counts, the history and the outbox told of it.
void WooCommerceProductImport::createItem(const QJsonObject &product, const QString &productId)
{
    const CurrentShopInterface &c = m_worker.current;
    const QString status = product.value(QStringLiteral("status")).toString();
    const QString takeAll = m_interface.value(QStringLiteral("extapis_field6")).toString();
    // With the setting at "1" the status does not matter. Otherwise "draft" is skipped and
    // "publish" taken, and so is a product whose reply has no status member at all.
    if (takeAll != QLatin1String("1") && product.contains(QStringLiteral("status")) && status != QLatin1String("publish"))
        return;

    const QString prefix = c.interfaceUid + QLatin1Char('_');
    const QString externalId = prefix + productId;

    WooCommerceProductContent content(m_worker, product);
    // Never an ad at 0: a product without a price (a variable product whose
    // variations the shop does not publish) or whose variations did not
    // come waits, with an entry naming it.
    if (!content.hasPrice()) {
        ShopNotice::held(m_worker, m_db, heldText(product, productId, tr("der Shop nennt keinen Preis")));
        return;
    }
    // A stock that could not be read is not written.
    const std::optional<int> stock = content.stock();
    // A request the shutdown cut off is no fault of the shop.
    if (isAppDown())
        return;
    if (!content.variationProblem().isEmpty()) {
        ShopNotice::held(m_worker, m_db, heldText(product, productId, content.variationProblem()));
        return;
    }
    const QString description = content.description();
    const QString pictureFolder = m_db.adImagesPath();
    // Fetched before the transaction opens, so the database is not held while the shop sends its
    // pictures.
    const WooCommerceProductContent::Pictures pictures = content.pictures(pictureFolder);
    // A shutdown cuts the variation and picture requests off: the product
    // waits for the next run, with nothing of it written.
    if (isAppDown())
        return;

    // Never folder 0, which no node shows: the interface's root folder
    // (made before the item's transaction, the folder tree hears of it).
    const QJsonArray categories = product.value(QStringLiteral("categories")).toArray();
    QString mainFolder = categories.isEmpty()
        ? QString()
        : folderIdOf(prefix + JsonNumbers::idText(categories.first().toObject().value(QStringLiteral("id"))));
    // The fallbacks in order: the folder of the first category, the interface's existing root
    // folder, then a root folder made now.
    if (mainFolder.isEmpty())
        mainFolder = folderIdOf(InterfaceFolders::rootExternalId(c.interfaceUid));
    if (mainFolder.isEmpty())
        mainFolder = QString::number(m_worker.ensureRootFolder(m_db, QStringLiteral("woocommerce")));

    // The item with its links, targets, presets and history in one
    // transaction: all of it or nothing.
    FolderTransaction transaction(&m_db);
    // Links left over from an earlier item with the same external id would otherwise stand beside
    // the new ones.
    FolderSql::execCounted(&m_db, QStringLiteral("DELETE FROM itemstofolders WHERE item_id=?"), { externalId });
    QStringList further;
    // The returned main folder is not needed: mainFolder was settled above, including the root
    // folder that linkCategories() does not know.
    linkCategories(product, externalId, further);

    QVariantMap record;
    record.insert(QStringLiteral("title"), content.title());
    record.insert(QStringLiteral("desc"), description);
    record.insert(QStringLiteral("free_01"), product.value(QStringLiteral("permalink")).toString());
    record.insert(QStringLiteral("sku"), product.value(QStringLiteral("sku")).toString());
    record.insert(QStringLiteral("externalid"), externalId);
    record.insert(QStringLiteral("folder"), mainFolder.toInt());
    record.insert(QStringLiteral("ebay_active"), 0);
    record.insert(QStringLiteral("pricetype"), 0);
    // Empty here means the product manages its stock but the quantity could not be read, as a
    // variation problem has already returned above. The item is created then, just without a
    // quantity.
    if (stock)
        record.insert(QStringLiteral("quantity"), *stock);
    record.insert(QStringLiteral("price"), content.price());
    record.insert(QStringLiteral("currency"), QStringLiteral("EUR"));
    record.insert(QStringLiteral("external_change"), product.value(QStringLiteral("date_modified")).toString());
    for (const auto &column : pictures.columns)
        record.insert(column.first, column.second);
    const int itemId = m_db.insertRecord(record, QStringLiteral("items"));
    if (itemId < 1)
        return;
    const QString itemText = QString::number(itemId);

    QVariantMap update;
    if (!pictures.firstPath.isEmpty())
        update.insert(QStringLiteral("image_thumb"), loadImageWithThumbnail(pictures.firstPath, m_db.thumbnailsPath()));
    ShopNewItem::applyTargets(m_db, itemId, ShopInterface::fromRow(m_interface).accounts, mainFolder, update);
    // Stored inside the transaction but announced after the commit, so no one hears of an entry
    // that was not kept. The folder counts wait for the same reason.
    const int history = m_worker.storeHistory(m_db, QStringLiteral("newwoocommerce"),
                                              product.value(QStringLiteral("name")).toString(),
                                              tr("Der Artikel wurde neu eingelesen"), QString(), itemText);
    if (transaction.isOpen() && !transaction.commit()) {
        qWarning().noquote() << "WooCommerce product" << productId << transaction.error();
        return;
    }

    emit m_worker.ChangeFolderCount(mainFolder.toInt(), 1, false);
    for (const QString &folder : qAsConst(further))
        emit m_worker.ChangeFolderCount(folder.toInt(), 1, false);
    m_worker.announceHistory(m_db, history);

    // Held back from the outbox by the stock rule also when the product's
    // own stock could not be read.
    bool managed = false;
    const std::optional<int> quantity = content.managedQuantity(&managed);
    // With stock action 1 or 2, a managed quantity of 0 holds the item back and one of 3 does not.
    // A product that does not manage its own stock is never held here, whatever its variations add
    // up to.
    const bool heldBack = (c.stockAction == 1 || c.stockAction == 2) && managed && (!quantity || *quantity <= 0);
    if (heldBack || !c.addNewAuto)
        return;
    // The record above sets no category, so the row is read back to see whether it has one after
    // applyTargets(). An item without a category stays in its folder and is not queued.
    const QList<QVariantMap> category =
        FolderSql::selectBound(&m_db, QStringLiteral("SELECT categoryid FROM items WHERE id=?"), { itemId });
    if (category.isEmpty() || category.first().value(QStringLiteral("categoryid")).toString().isEmpty())
        return;
    ShopNotice::queueForUpdate(m_worker, m_db, itemId, tr("Wird demnächst aktualisiert..."),
                               [this](int folder, int change) { emit m_worker.ChangeFolderCount(folder, change, false); });
}
