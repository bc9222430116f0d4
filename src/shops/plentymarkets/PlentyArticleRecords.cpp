/*
 * Stores one composed variation in the items table. write() looks for rows with its external id:
 * existing ones go to refresh(), which settles the stock action first, then contents, then folder
 * and category links; otherwise create() makes a new item with pictures and targets. Folder counts
 * are not recomputed but reported as changes through count(), so each report has to match a
 * database write. Changes that could not be taken over are remembered in m_leftAlone, which the
 * import reads to decide whether its date may move.
 */
#include "PlentyArticleRecords.h"

#include "shops/ShopItems.h"
#include "shops/ShopJson.h"
#include "shops/ShopNewItem.h"
#include "shops/ShopNotice.h"
#include "shops/ShopOutbox.h"
#include "shops/ShopPicture.h"
#include "shops/ShopRequest.h"
#include "shops/Shopware.h"

#include "common/HttpHelpers.h"
#include "common/TextBetween.h"
#include "common/Thumbnails.h"
#include "common/WorkerWait.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QUrl>

namespace {

// Limits shop pictures and ADDIMAGE pictures together, and with them the columns create() fills,
// which end at image20.
constexpr int kMaxPlentyPictures = 20;

// The first column has no number: 1 gives image, 2 gives image2.
QString pictureColumn(int n)
{
    return n == 1 ? QStringLiteral("image") : QStringLiteral("image%1").arg(n);
}

} // namespace

PlentyArticleRecords::PlentyArticleRecords(Shopware &worker, Dbfunc &db, const ShopTargetAccounts &targets)
    : m_worker(worker)
    , m_db(db)
    , m_targets(targets)
{
}

// Reports a difference, not a total. A move therefore needs two calls, -1 for the old folder and
// +1 for the new one.
void PlentyArticleRecords::count(int folder, int change)
{
    emit m_worker.ChangeFolderCount(folder, change, false);
}

// Returns an empty string when no folder has this external id. Callers test for that before
// toInt(), which would otherwise turn it into folder 0.
QString PlentyArticleRecords::folderIdOf(const QString &externalId)
{
    const QList<QVariantMap> rows =
        FolderSql::selectBound(&m_db, QStringLiteral("SELECT id FROM folders WHERE externalid=?"), { externalId });
    return rows.isEmpty() ? QString() : rows.first().value(QStringLiteral("id")).toString();
}

// Category 15 of interface 7 becomes 7_15. This form is used both in folders.externalid and in
// itemstofolders.folder_id, and the prefix keeps equal category numbers of two interfaces apart.
QString PlentyArticleRecords::categoryExternalId(const QString &category) const
{
    return m_worker.current.interfaceUid + QLatin1Char('_') + category;
}

bool PlentyArticleRecords::write(const PlentyVariationContent::Result &v, const QJsonObject &variation,
                                 const QJsonObject &article)
{
    // Ordered by id so that the first row, whose quantity followStock() compares, is the same one
    // on each run. desc is quoted because it is an SQL keyword.
    const QList<QVariantMap> rows = FolderSql::selectBound(
        &m_db,
        QStringLiteral("SELECT id, price, title, `desc`, folder, folderactive, quantity FROM items "
                       "WHERE externalid=? ORDER BY id"),
        { v.externalId });
    // Existing items are handled before the stock and price checks below, so a variation that has
    // sold out still reaches refresh() and its stock action.
    if (!rows.isEmpty()) {
        refresh(v, rows);
        return true;
    }
    const int rule = m_worker.current.stockAction;
    // A quantity the shop did not name counts like 0 here. Under any other stockAction the item is
    // created regardless of stock.
    if ((!v.quantity || *v.quantity <= 0) && (rule == -9 || rule == -8))
        return true; // no item for a variation without (named) stock while stock matters
    if (!v.priceKnown) {
        // No item at a price the shop did not tell: held with an entry.
        ShopNotice::held(m_worker, m_db, ShopNotice::articleHeld(v.title, v.key, tr("der Shop nennt keinen Preis")));
        return true;
    }
    return create(v, variation, article);
}

// Treats every row with this external id, since one variation may have several items. Contents,
// folder and links are separate steps: an item that keeps its old texts can still follow its
// category.
void PlentyArticleRecords::refresh(const PlentyVariationContent::Result &v, const QList<QVariantMap> &rows)
{
    const CurrentShopInterface &c = m_worker.current;
    QStringList categoryIds;
    for (const QString &category : v.categories)
        categoryIds << categoryExternalId(category);
    auto counter = [this](int folder, int change) { count(folder, change); };
    QHash<qint64, int> folders;
    // Has to come before anything else, because the stock action may move an item and the steps
    // below depend on its folder.
    const QSet<qint64> unfinished = followStock(v, rows, folders);
    for (const QVariantMap &row : rows) {
        const qint64 id = row.value(QStringLiteral("id")).toLongLong();
        // followStock() leaves the map empty when there is no quantity or no rule; the folder read
        // with the row then still holds.
        int folder = folders.value(id, row.value(QStringLiteral("folder")).toInt());
        // An item whose stock action is not finished keeps its contents
        // (and the run its date, so that the next one reads it again).
        if (unfinished.contains(id)) {
            m_leftAlone = true;
        } else if (c.overwriteAll == 1 && v.priceKnown) {
            // A price that cannot be read keeps the stored price, and the
            // texts that name it.
            const bool changed = row.value(QStringLiteral("price")).toString().toLongLong() != v.price
                || row.value(QStringLiteral("title")).toString().left(65) != v.title.left(65)
                || row.value(QStringLiteral("desc")).toString() != v.description;
            // Titles are compared by their first 65 characters, so a difference at position 70
            // alone causes no write. If something else has changed, the full title is written
            // along with it.
            if (changed) {
                const QVariantMap columns{ { QStringLiteral("price"), v.price },
                                           { QStringLiteral("title"), v.title },
                                           { QStringLiteral("desc"), v.description } };
                // A held item keeps its texts (with an entry); the run keeps
                // its date, so the next one reads the variation again.
                if (folder == -9 || folder == -7) {
                    // Items in folders -9 and -7 are queued for an update together with their new
                    // columns; items elsewhere are written directly below. The counter lets the
                    // call report folder changes in the same way as this class does.
                    if (!ShopNotice::queueForUpdate(m_worker, m_db, id, tr("Wird demnächst inseriert/aktualisiert..."),
                                                    counter, columns))
                        m_leftAlone = true;
                } else if (ShopNotice::writeContents(m_worker, m_db, columns, QStringLiteral("id=?"), { id }) != 0) {
                    m_leftAlone = true;
                }
            }
        }
        // Only rows in an interface folder follow the shop's categories.
        if (folder < 1)
            continue;
        // A folder number from 1 up may also belong to a folder without an external id. Items
        // there, and items whose folder no longer exists, keep their place and their links.
        const QList<QVariantMap> own = FolderSql::selectBound(
            &m_db, QStringLiteral("SELECT externalid FROM folders WHERE id=?"), { folder });
        if (own.isEmpty() || own.first().value(QStringLiteral("externalid")).toString().isEmpty())
            continue;
        if (!v.categories.isEmpty()) {
            // categoryIds is built one to one from v.categories, so first() is valid here. If the
            // category has no folder, the item stays where it is.
            const QString first = categoryIds.first();
            const QString found = folderIdOf(first);
            if (found.isEmpty()) {
                qWarning().noquote() << "plenty" << first << "not found";
            } else if (found.toInt() != folder
                       && ShopNotice::leftAlone(m_worker, m_db, AdWrites(&m_db).moveToFolder(AdSelection::one(id), found.toInt()))
                              .changed.contains(id)) {
                // Reached only if the move is reported as done for this very item; a move that was
                // held back must not shift the counts. folder is updated to the new place.
                count(folder, -1);
                count(found.toInt(), 1);
                folder = found.toInt();
            }
        }
        // The link table holds external ids on both sides, not row numbers. The links thus belong
        // to the variation: with two items the first pass brings them in step, and the second
        // finds nothing to change and counts nothing twice.
        const QString itemExternal = v.externalId;
        const QList<QVariantMap> links = FolderSql::selectBound(
            &m_db, QStringLiteral("SELECT folder_id FROM itemstofolders WHERE item_id=?"), { itemExternal });
        QStringList kept;
        for (const QVariantMap &link : links) {
            const QString target = link.value(QStringLiteral("folder_id")).toString();
            // With links 7_3 and 7_4 and categories 7_2, 7_4 and 7_9, the link to 7_3 is deleted,
            // 7_4 is kept and 7_9 is added below.
            if (categoryIds.contains(target)) {
                kept << target;
                continue;
            }
            FolderSql::execCounted(&m_db, QStringLiteral("DELETE FROM itemstofolders WHERE item_id=? AND folder_id=?"),
                                   { itemExternal, target });
            const QString linked = folderIdOf(target);
            if (!linked.isEmpty())
                count(linked.toInt(), -1);
        }
        QList<int> added;
        // Starts at 1 because the first category is the item's own folder and needs no link.
        // Adding each new link to kept also means that a category named twice is inserted once.
        for (int i = 1; i < categoryIds.size(); ++i) {
            if (kept.contains(categoryIds.at(i)))
                continue;
            FolderSql::execCounted(&m_db, QStringLiteral("INSERT INTO itemstofolders (item_id, folder_id) VALUES (?, ?)"),
                                   { itemExternal, categoryIds.at(i) });
            kept << categoryIds.at(i);
            const QString linked = folderIdOf(categoryIds.at(i));
            if (!linked.isEmpty())
                added << linked.toInt();
        }
        for (int f : qAsConst(added))
            count(f, 1);
    }
}

// Returns the ids whose action is still open and fills folders with the place each item ends up
// in. Without a quantity or a rule both stay empty, and refresh() treats the items as settled.
QSet<qint64> PlentyArticleRecords::followStock(const PlentyVariationContent::Result &v, const QList<QVariantMap> &rows,
                                               QHash<qint64, int> &folders)
{
    // The quantity, decided by the first row; one the shop did not name
    // writes nothing and acts on nothing.
    if (!v.quantity)
        return {};
    const int quantity = *v.quantity;
    const QVariantMap &first = rows.first();
    const QVariant stored = first.value(QStringLiteral("quantity"));
    // The null test is needed because a null quantity converts to 0 and would look equal to a real
    // 0, which would then never be stored. The write goes by external id, not by row.
    if (stored.isNull() || stored.toInt() != quantity)
        ShopItems::writeQuantity(m_db, v.externalId, quantity);
    // The action the stock owes, on every item of the variation wherever
    // it stands (one queued for its update as well), before any update.
    QSet<qint64> unfinished;
    const StockAction::Rule rule = StockAction::ruleOf(m_worker.current.stockAction, -9, -8);
    if (rule == StockAction::Rule::None)
        return unfinished;
    for (const QVariantMap &row : rows) {
        const qint64 id = row.value(QStringLiteral("id")).toLongLong();
        // Called for each item even if the quantity is unchanged, so an action left open by an
        // earlier run gets another try.
        const StockAction::Progress progress = m_worker.finishStock(m_db, rule, quantity, QString::number(id));
        folders.insert(id, progress.folder);
        if (!progress.finished)
            unfinished.insert(id);
    }
    return unfinished;
}

// Returns the stored file names in display order and leaves the full path of the first in
// m_firstPicture, which create() needs for the thumbnail.
QStringList PlentyArticleRecords::pictures(const QString &key, const QJsonObject &variation, const QJsonObject &article)
{
    const CurrentShopInterface &c = m_worker.current;
    const QString folder = m_db.adImagesPath();
    // One object writes several variations in turn, so the path of the previous one must not reach
    // an item without pictures.
    m_firstPicture.clear();
    QStringList names;
    // Called only after a successful store: if the first download fails, the next picture that
    // works becomes the main one, and the image columns get no gap.
    auto keep = [&](const QString &name) {
        if (names.isEmpty())
            m_firstPicture = QDir(folder).filePath(name);
        names << name;
    };
    // The article's pictures are used only if the variation has none of its own; the two lists are
    // not mixed.
    QJsonArray source = variation.value(QStringLiteral("images")).toArray();
    if (source.isEmpty())
        source = article.value(QStringLiteral("itemImages")).toArray();
    // Sorted before the option is applied, so that the picture left out is the first by position
    // and not the first in the reply.
    ShopJson::sortByPosition(source);
    const bool skipFirst = m_db.getOption(QStringLiteral("plentypic1")) == QLatin1String("ignore");
    for (int i = skipFirst ? 1 : 0; i < source.size(); ++i) {
        // On shutdown the loop ends with the pictures stored so far.
        if (isAppDown() || names.size() >= kMaxPlentyPictures)
            break;
        const QJsonObject picture = source.at(i).toObject();
        const QString url = picture.value(QStringLiteral("url")).toString();
        const QFileInfo clean(picture.value(QStringLiteral("cleanImageName")).toString());
        // The interface id and the key are part of the name, so equally named pictures of
        // different variations do not overwrite each other. The extension comes from the clean
        // name, or from the address if that has none.
        const QString name = ShopPicture::fileName({ c.interfaceUid, key, clean.completeBaseName() },
                                                   clean.suffix().isEmpty() ? ShopPicture::extensionOfUrl(url)
                                                                            : clean.suffix());
        if (ShopPicture::store(url, folder, name, true))
            keep(name);
        else
            qWarning().noquote() << "Can't download" << ShopRequest::addressForLog(QUrl(url)) << "to" << name;
    }
    QString rules = c.fixText;
    while (rules.contains(QLatin1String("ADDIMAGE[")) && names.size() < kMaxPlentyPictures) {
        const QString url = textBetween(rules, QStringLiteral("ADDIMAGE["), QStringLiteral("]"));
        // The key goes into the hash with the address, so each variation gets its own file
        // although the rule names the same picture for all of them.
        const QString name = ShopPicture::fileName({ md5Hex(url + key) }, QStringLiteral("jpg"));
        if (ShopPicture::store(url, folder, name, true))
            keep(name);
        else
            qWarning().noquote() << "Can't download" << ShopRequest::addressForLog(QUrl(url)) << "to" << name;
        // Cuts off everything up to and including the marker just handled, 9 being the length of
        // "ADDIMAGE[". The text gets shorter each time, so the loop ends even if a closing bracket
        // is absent.
        rules = rules.mid(rules.indexOf(QLatin1String("ADDIMAGE[")) + 9);
    }
    return names;
}

// Finds the folder before it downloads pictures, and inserts the item before it applies targets,
// which need the new id. False is returned only for a failed insert.
bool PlentyArticleRecords::create(const PlentyVariationContent::Result &v, const QJsonObject &variation,
                                  const QJsonObject &article)
{
    const CurrentShopInterface &c = m_worker.current;
    // Links hang on the external id and can outlast an item that is gone. They are cleared so that
    // the inserts below create no duplicates.
    FolderSql::execCounted(&m_db, QStringLiteral("DELETE FROM itemstofolders WHERE item_id=?"), { v.externalId });
    // The folders are collected here and counted only after the item is stored, so a failed insert
    // changes no count.
    QList<int> further;
    for (int i = 1; i < v.categories.size(); ++i) {
        const QString external = categoryExternalId(v.categories.at(i));
        FolderSql::execCounted(&m_db, QStringLiteral("INSERT INTO itemstofolders (item_id, folder_id) VALUES (?, ?)"),
                               { v.externalId, external });
        const QString linked = folderIdOf(external);
        if (!linked.isEmpty())
            further << linked.toInt();
    }
    const QString mainCategory = v.categories.value(0);
    const QString folder = mainCategory.isEmpty() ? QString() : folderIdOf(categoryExternalId(mainCategory));
    // No item is made without a folder for its main category. The result is still true, so this
    // does not hold up the run's date.
    if (folder.isEmpty()) {
        qWarning().noquote() << "Kategorie konnte nicht gefunden werden:" << mainCategory;
        return true;
    }
    const QStringList names = pictures(v.key, variation, article);

    QVariantMap record;
    // An unnamed quantity leaves the column out instead of claiming a stock of 0.
    if (v.quantity)
        record.insert(QStringLiteral("quantity"), *v.quantity);
    record.insert(QStringLiteral("title"), v.title);
    record.insert(QStringLiteral("sku"), v.articleNumber);
    record.insert(QStringLiteral("desc"), v.description);
    record.insert(QStringLiteral("externalid"), v.externalId);
    record.insert(QStringLiteral("folder"), folder.toInt());
    record.insert(QStringLiteral("price"), v.price);
    record.insert(QStringLiteral("pricetype"), c.priceNegotiable ? 1 : 0);
    record.insert(QStringLiteral("ebay_active"), 0);
    // Columns count from 1 and the list from 0: the first name goes to image, the second to
    // image2.
    for (int n = 1; n <= names.size(); ++n)
        record.insert(pictureColumn(n), names.at(n - 1));
    const int itemId = m_db.insertRecord(record, QStringLiteral("items"));
    // The import takes this message into m_failure, so the run keeps its old date and the
    // variation is read again.
    if (itemId < 1) {
        m_worker.lastError = tr("Plenty-Abgleich - Datenbankfehler: %1").arg(m_db.lastError);
        qWarning().noquote() << m_worker.lastError;
        return false;
    }
    QVariantMap update;
    if (!m_firstPicture.isEmpty())
        update.insert(QStringLiteral("image_thumb"), loadImageWithThumbnail(m_firstPicture, m_db.thumbnailsPath()));
    // Receives the thumbnail in update, so picture and target settings are handed over together
    // for the new row.
    ShopNewItem::applyTargets(m_db, itemId, m_targets, folder, update);
    count(folder.toInt(), 1);
    for (int f : qAsConst(further))
        count(f, 1);

    // Comes last, so the activity entry can name the id of an item that really exists.
    m_worker.announceHistory(m_db, m_worker.storeHistory(m_db, QStringLiteral("newplentymarkets"), v.title,
                                                         tr("Der Artikel wurde neu eingelesen"), QString(),
                                                         QString::number(itemId), v.price));
    return true;
}
