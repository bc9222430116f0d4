/*
 * Creates the local item for one Afterbuy product. create() writes the links to further catalogs,
 * inserts the item row, downloads the pictures and passes their columns to
 * ShopNewItem::applyTargets() with the target accounts; folder counts and the history entry come
 * last. The row comes before the pictures because the later steps need its id, and a failed insert
 * ends the work there. The other methods choose the description, price, picture name and folder
 * from the product and the interface's settings.
 */
#include "AfterbuyNewItem.h"

#include "AfterbuyCatalogImport.h"

#include "shops/InterfaceFolders.h"
#include "shops/ShopNewItem.h"
#include "shops/ShopPicture.h"
#include "shops/Shopware.h"

#include "common/HtmlPlainText.h"
#include "common/HttpHelpers.h"
#include "common/LogFile.h"
#include "common/PriceHelpers.h"
#include "common/Thumbnails.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "db/ShopInterface.h"

#include <QDebug>

namespace {

// Counted in QString characters (UTF-16 units), not in bytes.
const int kMaxDescription = 65000;

} // namespace

AfterbuyNewItem::AfterbuyNewItem(Shopware &worker, Dbfunc &db)
    : m_worker(worker)
    , m_db(db)
{
}

// Only the source code -9 takes the long description; any other value takes the short one, which
// is cut but not converted. The long text is cut after the HTML conversion, so that markup does
// not use up the limit.
QString AfterbuyNewItem::descriptionOf(const AfterbuyProduct &product, int descriptionSource)
{
    if (descriptionSource != -9)
        return product.shortDescription.left(kMaxDescription);
    QString text = product.description;
    if (AfterbuyReplies::looksLikeHtml(text)) {
        text = HtmlPlainText::of(text);
    }
    return text.left(kMaxDescription);
}

// Source 1 is the dealer price, 2 the buyer price, and any other value the selling price. A chosen
// price that is empty or 0 falls back to the selling price: with source 1, a dealer price read as
// "0" and a selling price read as "1999", the result is "1999". The result is empty when the
// selling price is unknown as well.
QString AfterbuyNewItem::priceOf(const AfterbuyProduct &product, int priceSource)
{
    // A selling price not sent or not readable is unknown (empty), not 0.
    const QString selling = product.sellingPrice.isEmpty() ? QString() : parsePriceText(product.sellingPrice);
    QString chosen;
    if (priceSource == 1)
        chosen = parsePriceText(product.dealerPrice);
    else if (priceSource == 2)
        chosen = parsePriceText(product.buyerPrice);
    return chosen.isEmpty() || chosen.toLongLong() == 0 ? selling : chosen;
}

// The extension is what follows the last dot, without a query: "a.jpg?v=2" gives "jpg". The hash
// covers the whole address, so the pictures of one product get different names, while the same
// address gives the same name again.
QString AfterbuyNewItem::pictureName(const QString &uid, const QString &productId, const QString &address)
{
    QString extension = address.mid(address.lastIndexOf(QLatin1Char('.')) + 1);
    const int query = extension.indexOf(QLatin1Char('?'));
    if (query >= 0)
        extension.truncate(query);
    return ShopPicture::fileName({ uid, productId, md5Hex(address) }, extension);
}

// An empty result means that no folder has this external id; mainFolder() and create() rely on
// that.
QString AfterbuyNewItem::folderIdOf(const QString &externalId)
{
    const QList<QVariantMap> rows =
        FolderSql::selectBound(&m_db, QStringLiteral("SELECT id FROM folders WHERE externalid=?"), { externalId });
    return rows.isEmpty() ? QString() : rows.first().value(QStringLiteral("id")).toString();
}

// Tries the product's first catalog, then the folder for products without a catalog, then the root
// folder, and has the root folder made if even that is absent. A product whose catalog has no
// folder yet is therefore still filed.
QString AfterbuyNewItem::mainFolder(const AfterbuyProduct &product)
{
    const QString uid = m_worker.current.interfaceUid;
    QString folder;
    if (!product.catalogs.isEmpty())
        folder = folderIdOf(uid + QLatin1Char('_') + product.catalogs.first());
    if (folder.isEmpty())
        folder = folderIdOf(AfterbuyCatalogImport::noCatalogExternalId(uid));
    if (folder.isEmpty())
        folder = folderIdOf(InterfaceFolders::rootExternalId(uid));
    if (folder.isEmpty())
        folder = QString::number(m_worker.ensureRootFolder(m_db, QStringLiteral("afterbuy")));
    return folder;
}

// Returns the new item's id, or 0 with lastError set when the insert fails. It does not look for
// an item that already has this external id, so the caller has to know that the product is new.
int AfterbuyNewItem::create(const AfterbuyProduct &product, const ShopTargetAccounts &targets)
{
    const CurrentShopInterface &c = m_worker.current;
    const QString externalId = c.interfaceUid + QLatin1Char('_') + product.productId;

    // Further catalogs: links by external id; the counts of the folders
    // that exist.
    FolderSql::execCounted(&m_db, QStringLiteral("DELETE FROM itemstofolders WHERE item_id=?"), { externalId });
    QStringList further;
    // Starts at 1 because the first catalog is the item's own folder. A link is stored even if its
    // catalog has no folder; only the count needs one. With catalogs 12, 15 and 18 and no folder
    // for 18, links are written for 15 and 18, but only 15 joins further.
    for (int i = 1; i < product.catalogs.size(); ++i) {
        const QString catalogExternal = c.interfaceUid + QLatin1Char('_') + product.catalogs.at(i);
        FolderSql::execCounted(&m_db, QStringLiteral("INSERT INTO itemstofolders (item_id, folder_id) VALUES (?, ?)"),
                               { externalId, catalogExternal });
        const QString folder = folderIdOf(catalogExternal);
        if (!folder.isEmpty())
            further << folder;
    }

    const QString folder = mainFolder(product);
    const QString price = priceOf(product, c.priceSource);
    QVariantMap record;
    record.insert(QStringLiteral("title"), product.name);
    // No stock figure chosen, none sent or none that reads as a whole
    // number: the quantity stays empty.
    bool stockKnown = false;
    // The flag keeps a stock of "0", which is stored as 0, apart from an unreadable one, for which
    // toInt() returns 0 as well.
    const int stock = product.stock.toInt(&stockKnown);
    if (stockKnown)
        record.insert(QStringLiteral("quantity"), stock);
    record.insert(QStringLiteral("sku"), product.articleNumber);
    record.insert(QStringLiteral("external_change"), product.modified);
    record.insert(QStringLiteral("desc"), descriptionOf(product, c.descriptionSource));
    record.insert(QStringLiteral("externalid"), externalId);
    record.insert(QStringLiteral("folder"), folder.toInt());
    record.insert(QStringLiteral("price"), price);
    record.insert(QStringLiteral("pricetype"), 0);
    record.insert(QStringLiteral("ebay_active"), 0);
    const int itemId = m_db.insertRecord(record, QStringLiteral("items"));
    // Leaves before any download, count change or history entry, since all of these belong to an
    // existing item.
    if (itemId < 1) {
        m_worker.lastError = tr("Afterbuy-Abgleich - Datenbankfehler: %1").arg(m_db.lastError);
        qWarning().noquote() << m_worker.lastError;
        return 0;
    }

    // Pictures: an address without a dot is taken as a JPEG.
    QVariantMap update;
    QString thumbSource;
    int stored = 0;
    const QString pictureFolder = m_db.adImagesPath();
    // The address is taken by value because the loop may append to it.
    for (QString address : product.pictures) {
        if (!address.contains(QLatin1Char('.')))
            address += QStringLiteral(".jpg");
        const QString fileName = pictureName(c.interfaceUid, product.productId, address);
        QString error;
        if (!ShopPicture::store(address, pictureFolder, fileName, false, &error)) {
            qWarning().noquote() << "Can't download" << urlForLog(address) << "to" << fileName << error;
            continue;
        }
        // The column number follows the pictures stored, not the addresses, so a failed download
        // leaves no gap: if the second of three fails, the third goes to "image2". The first one
        // stored also supplies the thumbnail.
        update.insert(stored == 0 ? QStringLiteral("image") : QStringLiteral("image%1").arg(stored + 1), fileName);
        if (stored == 0)
            thumbSource = pictureFolder + fileName;
        ++stored;
    }
    if (!thumbSource.isEmpty())
        update.insert(QStringLiteral("image_thumb"), loadImageWithThumbnail(thumbSource, m_db.thumbnailsPath()));

    // Afterbuy interfaces name no willhaben or gebraucht.de account.
    ShopTargetAccounts accounts = targets;
    accounts.willhaben = 0;
    accounts.gebrauchtde = 0;
    ShopNewItem::applyTargets(m_db, itemId, accounts, folder, update);

    // The item counts once in its own folder and once in each further catalog's folder that was
    // found above.
    emit m_worker.ChangeFolderCount(folder.toInt(), 1, false);
    for (const QString &other : qAsConst(further))
        emit m_worker.ChangeFolderCount(other.toInt(), 1, false);

    // The entry carries the product's selling price, whichever price the item itself was given. It
    // is stored first because announceHistory() needs the id of the row.
    const int history = m_worker.storeHistory(m_db, QStringLiteral("newafterbuy"), product.name,
                                              tr("Der Artikel wurde neu eingelesen"), QString(),
                                              QString::number(itemId), parsePriceText(product.sellingPrice));
    m_worker.announceHistory(m_db, history);
    return itemId;
}
