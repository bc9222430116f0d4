/*
 * Brings the articles of a JTL-Wawi database into the items table and keeps the items already
 * there in step. A full run loads the known change marks and folders, then the stock, then reads
 * the articles page by page; each goes to insertNew or updateKnown, depending on whether an item
 * of its own exists. The refresh date moves on only when no article was skipped or held back, so
 * whatever a run leaves out is read again. The folder ids, the picture failures and the mark for
 * held changes gather over the run and are not cleared here.
 */
#include "JtlArticleImport.h"

#include "JtlArticleReader.h"
#include "JtlDatabase.h"
#include "JtlDescription.h"
#include "JtlLookups.h"
#include "JtlPictures.h"
#include "JtlStockSync.h"
#include "JtlTransaction.h"

#include "common/Clock.h"
#include "common/HttpHelpers.h"
#include "common/TextBetween.h"
#include "common/Thumbnails.h"
#include "common/WorkerWait.h"
#include "db/Dbfunc.h"
#include "db/FolderCategories.h"
#include "db/InterfaceRemoval.h"
#include "shops/ShopItems.h"
#include "shops/ShopNotice.h"
#include "shops/ShopPicture.h"
#include "shops/Shopware.h"

#include <QDebug>
#include <QSet>

namespace {

// Takes items in a folder above 0, in -3, or in -2 unless they came there from -9, -7 or -8. An
// item in -2 with folderold 12 matches, one with folderold -9 does not, nor does one standing in
// -9 itself. The outer parentheses matter, because the text is appended behind an AND and holds
// several ORs.
const char *const kOwnItem =
    "(folder > 0 OR (folder = -2 AND folderold <> -9 AND folderold <> -7 AND folderold<>-8) OR folder = -3)";

} // namespace

// The uid is copied from the worker's current interface here, so that interface must be set before
// the object is built. File names are appended directly to pictureFolder, which therefore has to
// end with a separator.
JtlArticleImport::JtlArticleImport(Shopware &worker, Dbfunc &db, JtlDatabase &jtl, QString pictureFolder,
                                   QString thumbFolder)
    : m_worker(worker)
    , m_db(db)
    , m_jtl(jtl)
    , m_pictures(std::move(pictureFolder))
    , m_thumbs(std::move(thumbFolder))
    , m_uid(worker.current.interfaceUid)
{
}

bool JtlArticleImport::run(const ShopTargetAccounts &targets)
{
    // Both options work once, as they are cleared before anything else happens. If both are set,
    // ignorejtl wins and fixjtl stays for the next run.
    if (m_db.getOption(QStringLiteral("ignorejtl")) == QLatin1String("1")) {
        m_db.setOption(QStringLiteral("ignorejtl"), QString());
        return true;
    }
    if (m_db.getOption(QStringLiteral("fixjtl")) == QLatin1String("1")) {
        m_db.setOption(QStringLiteral("fixjtl"), QString());
        JtlStockSync(m_worker, m_db, m_jtl).repairCategories();
        return true;
    }
    return fullRun(targets);
}

// False means that reading or storing failed, or that articles were skipped, with the text in the
// worker's lastError. A shutdown returns true, but leaves the refresh date alone.
bool JtlArticleImport::fullRun(const ShopTargetAccounts &targets)
{
    const CurrentShopInterface &c = m_worker.current;
    QVariantList mine;
    // matchesUid supplies the condition and puts its bind values into mine. The items and the
    // folders query share both, so the condition has to keep its place ahead of any further
    // placeholder.
    const QString own = InterfaceRemoval::matchesUid(QStringLiteral("externalid"), m_uid, false, &mine);
    QMap<QString, QString> stamps;
    for (const DbRow &row : m_db.selectRows(QStringLiteral("SELECT externalid, external_change, quantity, id FROM items WHERE ")
                                                + own + QStringLiteral(" AND ") + QLatin1String(kOwnItem),
                                            mine)) {
        const QString key = textBetween(row.value(QStringLiteral("externalid")).toString(), QStringLiteral("_"), QString());
        // The mark and the quantity are joined into one text, so a change of either makes a
        // different value. Several items of one article are strung together: mark "A" with
        // quantity 5 and mark "A" with quantity 3 give "A5,A3".
        const QString value = row.value(QStringLiteral("external_change")).toString()
            + QString::number(row.value(QStringLiteral("quantity")).toInt());
        stamps.insert(key, stamps.contains(key) ? stamps.value(key) + QLatin1Char(',') + value : value);
    }
    QList<int> categories;
    for (const DbRow &row : m_db.selectRows(QStringLiteral("SELECT id, externalid FROM folders WHERE ") + own, mine)) {
        const QString externalId = row.value(QStringLiteral("externalid")).toString();
        m_folderIds.insert(externalId, row.value(QStringLiteral("id")).toString());
        const QStringList parts = externalId.split(QLatin1Char('_'));
        // "X_12" adds category 12. The root folder "X_0" stays out of the category list, as does a
        // part that is no number, because toInt gives 0 for it; both remain in m_folderIds, where
        // insertNew looks for the root.
        if (parts.size() == 2 && parts.at(1).toInt() != 0)
            categories << parts.at(1).toInt();
    }

    JtlLookups lookups(m_jtl);
    QMap<int, int> stock;
    const bool skipStock = c.fixText.contains(QLatin1String("SKIPSTOCK"));
    bool stockFailed = false;
    // With SKIPSTOCK the stock is not read at all, and the map handed on to the reader and to
    // reconcile stays empty.
    const int stockTotal = skipStock ? 0 : lookups.stockCount(&stockFailed);
    if (!skipStock) {
        int last = 0;
        int counter = 0;
        int read = 0;
        // A result of 0 ends the loop normally, a negative one is a failure. The counter grows by
        // 50 for each page, full or not, and serves the display only: with a total of 120 the
        // third page reports 150.
        while (!stockFailed && (read = lookups.stockPage(last, stock)) > 0) {
            counter += 50;
            emit m_worker.getStatus(Shopware::tr("Aktualisiere JTL Lager (%1/%2)").arg(counter).arg(stockTotal), stockTotal,
                                    counter);
        }
        // Ends the run before any item is touched, since the articles and the reconciling would
        // otherwise work from a stock map that is only partly filled.
        if (stockFailed || read < 0) {
            m_worker.lastError = Shopware::tr("Der Lagerbestand konnte nicht aus JTL-Wawi gelesen werden: %1").arg(lookups.lastError);
            qWarning().noquote() << m_worker.lastError;
            return false;
        }
    }
    m_worker.lastError.clear();
    // Integer division, so 120 articles give 2 and fewer than 50 give 0. The number is for the
    // progress display; the loop below ends by state.moreRows and may count past it.
    const int pages = lookups.articleCount(categories, c.fixText) / 50;
    qInfo() << "JTL Total" << pages;

    JtlReaderSettings settings;
    settings.uid = m_uid;
    settings.priceSource = c.priceSource;
    settings.descriptionSource = c.descriptionSource;
    settings.titleField = c.titleField;
    settings.roundDown = c.roundDown;
    settings.parentsOnly = c.noVariants == 1;
    // Without a stored refresh date a fixed early date stands in, so the reader gets a usable
    // lower bound instead of an empty text.
    settings.modifiedSince = c.lastRefresh.isEmpty() ? QStringLiteral("1981-01-01") : c.lastRefresh;
    settings.options = c.fixText;
    JtlArticleReader reader(m_jtl, settings);
    // Carries the reading from page to page: whether more rows follow, whether reading failed and
    // which articles could not be read. It must therefore live outside the loop.
    JtlReadState state;
    QSet<QString> processed;
    int page = 0;
    do {
        emit m_worker.getStatus(Shopware::tr("Aktualisiere JTL (%1/%2)").arg(page).arg(pages), pages, page);
        QList<JtlArticle> articles = reader.page(categories, state, stamps, stock);
        ++page;
        emit m_worker.getStatus(Shopware::tr("Aktualisiere JTL (%1/%2)").arg(page).arg(pages), pages, page);
        for (JtlArticle &a : articles) {
            // Shutdown ends the run at the next article; the date stays, so
            // the next start reads the rest.
            if (isAppDown())
                return true;
            // An article that is delivered again, on the same or a later page, is ignored. The
            // first delivery counts, even if the second one differs.
            if (processed.contains(a.articleId))
                continue;
            processed.insert(a.articleId);
            // Only an insert that could not be stored gives false. Held or incomplete articles
            // return true, so they do not keep the rest from being read.
            if (!handle(a, targets))
                return false;
        }
        // Tested after the articles of the page, so those delivered before the error are still
        // stored. They may come again in the next run, because the date stays.
        if (state.failed) {
            m_worker.lastError = Shopware::tr("Die Artikel konnten nicht aus JTL-Wawi gelesen werden: %1").arg(state.error);
            qWarning().noquote() << m_worker.lastError;
            return false;
        }
    } while (state.moreRows);

    JtlStockSync sync(m_worker, m_db, m_jtl);
    // Has to follow the last page, so that it meets the items as the article pass left them, new
    // ones included.
    sync.reconcile(stock);
    if (isAppDown())
        return true;
    // Joins the articles the reader could not read with those whose pictures failed, each named
    // once. The message lists at most 20 of them, but a single one is enough to keep the date.
    QStringList skipped = state.failedArticles;
    for (const QString &article : qAsConst(m_pictureFailures))
        if (!skipped.contains(article))
            skipped << article;
    if (!skipped.isEmpty()) {
        // The date stays, so the next run reads these articles again.
        m_worker.lastError = Shopware::tr("Diese Artikel konnten nicht vollständig aus JTL-Wawi gelesen werden und "
                                          "wurden übersprungen: %1")
                                 .arg(skipped.mid(0, 20).join(QStringLiteral(", ")));
        qWarning().noquote() << m_worker.lastError;
        return false;
    }
    // Changes a hold kept from their items are read again next time.
    if (!m_leftAlone)
        m_db.execSql(QStringLiteral("UPDATE extapis SET extapis_lastrefresh=? WHERE extapis_uid=?"),
                     { Clock::now().toString(QStringLiteral("yyyy-MM-dd")), m_uid });
    // A run without stock closes with the category repair, the same step that fixjtl runs on its
    // own.
    if (skipStock)
        sync.repairCategories();
    else
        emit m_worker.getStatus(Shopware::tr("Fertig"), 100, 100);
    qInfo() << "JTL statements" << m_jtl.statementCount();
    return true;
}

bool JtlArticleImport::handle(JtlArticle &a, const ShopTargetAccounts &targets)
{
    // The description is composed before addImages runs, so it cannot count on the pictures which
    // that method adds to the article.
    const QString description = JtlDescription::compose(m_worker.current.extraText, m_worker.current.fixText, a);
    const QString externalId = m_uid + QLatin1Char('_') + a.articleId;
    // Only items matching kOwnItem decide between new and known. Items of the article in other
    // places are reached later by the external id alone.
    const DbRows rows = m_db.selectRows(QStringLiteral("SELECT * FROM items WHERE externalid=? AND ") + QLatin1String(kOwnItem),
                                        { externalId });
    // Empty when the category has no folder here. insertNew then turns to the root folder, while
    // updateKnown leaves the item where it is.
    const QString mainFolder = folderId(m_uid + QLatin1Char('_') + QString::number(a.categoryId));
    if (rows.isEmpty())
        return insertNew(a, description, externalId, mainFolder, targets);
    // Returns nothing, because what it could not apply shows in m_leftAlone and m_pictureFailures,
    // which fullRun checks at the end.
    updateKnown(a, description, externalId, mainFolder, rows);
    return true;
}

// Collects the pictures from JTL-Wawi first, then those named by ADDIMAGE entries in the
// interface's fix text. False means that the first source failed; the caller must then leave the
// article unwritten, so that it is taken again.
bool JtlArticleImport::addImages(JtlArticle &a)
{
    const int platform = m_worker.current.pictureSet == 0 ? 1 : m_worker.current.pictureSet;
    if (!JtlPictures(m_jtl, m_pictures).addPictures(a.articleId.toInt(), a, m_uid, platform,
                                                   m_worker.current.pictureSetAccount)) {
        // updateItem can come here for several items of the same article, so its id is entered
        // once only.
        if (!m_pictureFailures.contains(a.articleId))
            m_pictureFailures << a.articleId;
        return false;
    }
    QString rest = m_worker.current.fixText;
    while (rest.contains(QLatin1String("ADDIMAGE["))) {
        // An item has 19 picture columns, so no more is fetched once 19 files are listed. With 17
        // from JTL-Wawi, at most two addresses are added.
        if (a.pictureFiles.size() > 18)
            break;
        const QString address = textBetween(rest, QStringLiteral("ADDIMAGE["), QStringLiteral("]"));
        // The name depends on the address and the article only. A repeated run arrives at the same
        // file, while two articles using the same address get separate ones.
        const QString name = md5Hex(address) + a.articleId + QStringLiteral(".jpg");
        // An address that cannot be stored is passed over and does not make the article fail.
        if (ShopPicture::store(address, m_pictures, name, true))
            a.pictureFiles << name;
        // Cuts behind the 9 characters of "ADDIMAGE[", so the next search finds the following
        // entry. Without this the loop would meet the same entry again and again.
        rest = rest.mid(rest.indexOf(QLatin1String("ADDIMAGE[")) + 9);
    }
    return true;
}

// Turns file names into the columns image_thumb, image and image2 to image19. The list must not be
// empty, since its first entry supplies both the main picture and the thumbnail; the callers test
// this beforehand.
AdValues JtlArticleImport::pictureColumns(const QStringList &files, bool fillUp)
{
    QStringList list = files.mid(0, 19);
    // Filling up clears the columns an earlier, longer list had used: with two files, image3 to
    // image19 are set to empty. A fresh row does not need it and gets only the columns it has
    // files for.
    while (fillUp && list.size() < 19)
        list << QString();
    const QString thumb = loadImageWithThumbnail(m_pictures + list.first(), m_thumbs);
    AdValues set{ { QStringLiteral("image_thumb"), thumb }, { QStringLiteral("image"), list.first() } };
    for (int n = 2; n <= list.size(); ++n)
        set.append({ QStringLiteral("image") + QString::number(n), list.at(n - 1) });
    return set;
}

// Replaces the extra category links of an article. Both sides of a link are external ids, not row
// ids, and a link is stored even when its category has no folder yet. Only folders that exist are
// returned, for the counters: with categories 4 and 9 and a folder for 4 alone, two links are
// written and one number comes back.
QList<int> JtlArticleImport::replaceLinks(const QString &externalId, const QList<int> &categories)
{
    QList<int> found;
    m_db.execSql(QStringLiteral("DELETE FROM itemstofolders WHERE item_id=?"), { externalId });
    for (const int c : categories) {
        const QString folderExternal = m_uid + QLatin1Char('_') + QString::number(c);
        m_db.execSql(QStringLiteral("INSERT INTO itemstofolders (folder_id,item_id) VALUES (?,?)"),
                     { folderExternal, externalId });
        const QString folder = folderId(folderExternal);
        if (!folder.isEmpty())
            found << folder.toInt();
    }
    return found;
}

// True also covers articles deliberately not created: no stock, no readable price, or pictures
// that failed. Only a failed transaction gives false and thereby stops the run.
bool JtlArticleImport::insertNew(JtlArticle &a, const QString &description, const QString &externalId,
                                 const QString &mainFolder, const ShopTargetAccounts &targets)
{
    const int rule = m_worker.current.stockAction;
    // Under the stock rules -9 and -8 an article without stock is not created at all. Under any
    // other rule it comes in with its quantity of 0 or less.
    if (a.quantity <= 0 && (rule == -9 || rule == -8))
        return true;
    // No item at a price the database does not hold: held with an entry.
    if (!a.priceKnown) {
        ShopNotice::held(m_worker, m_db,
                         ShopNotice::articleHeld(a.title, a.articleId, Shopware::tr("der Shop nennt keinen Preis")));
        return true;
    }
    // An article whose category has no folder (yet) is filed under the
    // interface's root folder instead of failing every later article.
    QString folder = mainFolder;
    if (folder.isEmpty())
        folder = folderId(m_uid + QStringLiteral("_0"));
    const int folderNumber = folder.toInt();
    int id = 0;
    int history = 0;
    QString itemId;
    QList<int> linked;
    // Pictures come from the JTL-Wawi database and the network: fetched
    // before the transaction, which holds only this database's writes. An
    // article whose pictures could not be read waits for the next run
    // rather than going out without them.
    if (!addImages(a))
        return true;
    // The lambda hands its results out through id, history, itemId and linked. The signals wait
    // until it has succeeded, so no folder count or news entry speaks of an item that was not
    // stored.
    const bool stored = inItemTransaction(m_db, [&] {
        // The row has to come first, as the pictures, states, platform rows and history below all
        // need its id. The backticks are there because desc is an SQL keyword.
        id = m_db.execInsert(QStringLiteral("INSERT INTO items (external_change,title,quantity,sku,`desc`,externalid,folder,"
                                            "price,pricetype,ebay_active) VALUES (?,?,?,?,?,?,?,?,0,0)"),
                             { a.changeStamp, a.title, a.quantity, a.sku, description, externalId, folderNumber, a.price });
        if (id < 1)
            return false;
        linked = replaceLinks(externalId, a.extraCategoryIds);
        AdWrites writes(&m_db);
        if (!a.pictureFiles.isEmpty() && !writes.writeTexts(AdSelection::one(id), pictureColumns(a.pictureFiles, false)).ok())
            return false;
        AdValues set;
        // A target below 1 means that no account is chosen: only the active flag is written, as 0.
        // An eBay target of 7 sets account to 7 and ebay_active to 1, a target of 0 sets just
        // ebay_active to 0.
        const auto account = [&set](int value, const char *column, const char *active) {
            if (value >= 1)
                set << qMakePair(QString::fromLatin1(column), QVariant(value)) << qMakePair(QString::fromLatin1(active), QVariant(1));
            else
                set << qMakePair(QString::fromLatin1(active), QVariant(0));
        };
        account(targets.ebay, "account", "ebay_active");
        account(targets.marktde, "account_marktde", "marktde_active");
        account(targets.quoka, "account_quoka", "quoka_active");
        account(targets.kalaydo, "account_kalaydo", "kalaydo_active");
        if (!writes.setStates(AdSelection::one(id), set).ok())
            return false;
        // These two platforms keep their account in a table of their own instead of columns of the
        // item. Without a target there is simply no row.
        const auto platformRow = [&](int value, const char *type) {
            if (value >= 1)
                m_db.insertRecord({ { QStringLiteral("ip_platformtype"), QLatin1String(type) },
                                    { QStringLiteral("ip_parentid"), id },
                                    { QStringLiteral("ip_account"), value },
                                    { QStringLiteral("ip_active"), 1 } },
                                  QStringLiteral("ip_items_platforms"));
        };
        platformRow(targets.shpock, "shpock");
        platformRow(targets.willhaben, "willhaben.at");
        itemId = QString::number(id);
        static const char *const kPresets[][2] = { { "cat_ebay", "attr_ebay" },         { "cat_markt", "attr_markt" },
                                                   { "cat_quoka", "attr_quoka" },       { "cat_kalaydo", "attr_kalaydo" },
                                                   { "cat_shpock", "attr_shpock" },     { "cat_willhaben", "attr_willhaben" } };
        // Applies the category and attribute presets of the folder the item was really filed
        // under, which may be the root folder rather than that of its category.
        for (const auto &preset : kPresets)
            applyFolderCategories(QLatin1String(preset[0]), QLatin1String(preset[1]), folder, &m_db, itemId);
        history = m_db.insertRecord({ { QStringLiteral("price"), a.price },
                                                { QStringLiteral("pricetype"), 0 },
                                                { QStringLiteral("indate"), Clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) },
                                                { QStringLiteral("textinfo"), Shopware::tr("Der Artikel wurde neu eingelesen") },
                                                { QStringLiteral("title"), a.title },
                                                { QStringLiteral("platform"), QString() },
                                                { QStringLiteral("infotype"), QStringLiteral("newjtl") },
                                                { QStringLiteral("itemid"), itemId } },
                                              QStringLiteral("itemshistory"));
        return true;
    });
    if (!stored) {
        m_worker.lastError = QStringLiteral("GetArticlesFromJtl fails with: ") + m_db.lastError;
        qWarning().noquote() << m_worker.lastError;
        return false;
    }
    // One article can raise several counters, that of its main folder and one for each linked
    // folder that exists here.
    for (const int f : linked)
        emit m_worker.ChangeFolderCount(f, 1, false);
    emit m_worker.ChangeFolderCount(folderNumber, 1, false);
    if (history > 0) {
        // The entry is read back from the database, so the display shows what was stored. Without
        // a history id the item stays and only the news is left out.
        const QList<NewsItem> news = m_db.loadItemHistory(QStringLiteral("id=?"), { history });
        if (!news.isEmpty())
            emit m_worker.sendaddNewsItem(news.first());
    }
    // Only an item with a category is queued automatically; one without stays in its folder.
    if (m_worker.current.addNewAuto
        && !m_db.selectValue(QStringLiteral("SELECT categoryid FROM items WHERE id=?"), { itemId.toLongLong() }).isEmpty()) {
        // Through the outbox's door: a hold leaves it alone, and the seller
        // reads why.
        if (!ShopNotice::queueForUpdate(m_worker, m_db, itemId.toLongLong(), Shopware::tr("Wird demnächst aktualisiert..."),
                                        [this](int f, int change) { emit m_worker.ChangeFolderCount(f, change, false); }))
            m_leftAlone = true;
    }
    return true;
}

// Works in a fixed order: the quantity, the action the stock calls for, the links and the main
// folder, and last the contents. The quantity and the stock action do not depend on overwriteAll.
void JtlArticleImport::updateKnown(JtlArticle &a, const QString &description, const QString &externalId,
                                   const QString &mainFolder, const DbRows &rows)
{
    ShopItems::writeQuantity(m_db, externalId, a.quantity);
    // The action the stock owes, on every item of the article wherever it
    // stands (queued for its update as well), before any update of it.
    QSet<int> unfinished;
    const StockAction::Rule rule = JtlStockSync::stockRule(m_worker.current.stockAction);
    if (rule != StockAction::Rule::None) {
        for (const DbRow &item : m_db.selectRows(QStringLiteral("SELECT id FROM items WHERE externalid=?"), { externalId })) {
            const QString id = QString::number(item.value(QStringLiteral("id")).toInt());
            if (!m_worker.finishStock(m_db, rule, a.quantity, id).finished)
                unfinished.insert(id.toInt());
        }
    }
    for (const DbRow &row : rows) {
        // The old links are counted down before replaceLinks deletes them, as they could not be
        // found afterwards. A folder linked before and after gets -1 and then +1, so its count
        // stays the same.
        for (const DbRow &link :
             m_db.selectRows(QStringLiteral("SELECT folder_id FROM itemstofolders WHERE item_id=?"), { externalId })) {
            const QString folder = folderId(link.value(QStringLiteral("folder_id")).toString());
            if (!folder.isEmpty())
                emit m_worker.ChangeFolderCount(folder.toInt(), -1, false);
        }
        for (const int f : replaceLinks(externalId, a.extraCategoryIds))
            emit m_worker.ChangeFolderCount(f, 1, false);
        const int folder = row.value(QStringLiteral("folder")).toInt();
        if (!mainFolder.isEmpty() && folder != mainFolder.toInt()) {
            const qlonglong itemId = row.value(QStringLiteral("id")).toLongLong();
            // The counters move only if the item is among those really changed. A held item stays
            // in its folder, and so do both counts.
            if (ShopNotice::leftAlone(m_worker, m_db,
                                      AdWrites(&m_db).moveToFolder(AdSelection::one(itemId), mainFolder.toInt()))
                    .changed.contains(itemId)) {
                emit m_worker.ChangeFolderCount(folder, -1, false);
                emit m_worker.ChangeFolderCount(mainFolder.toInt(), 1, false);
                qInfo() << "Hauptordner korrigiert";
            }
        }
        // Without overwriteAll the texts, prices and pictures of known items stay untouched. The
        // query takes every item with the external id, also those in -9 or -7, which updateItem
        // sends through the queue. One unfinished stock action holds back the contents of all of
        // them.
        if (m_worker.current.overwriteAll == 1)
            for (const DbRow &item : m_db.selectRows(QStringLiteral("SELECT * FROM items WHERE externalid=?"), { externalId })) {
                // The article's contents and change marks wait for the
                // action (the next run knows a changed article by its own
                // items' marks), and the run keeps its date.
                if (unfinished.isEmpty())
                    updateItem(a, description, item);
                else
                    m_leftAlone = true;
            }
    }
}

void JtlArticleImport::updateItem(JtlArticle &a, const QString &description, const DbRow &item)
{
    const QString id = QString::number(item.value(QStringLiteral("id")).toInt());
    const QString stored = item.value(QStringLiteral("external_change")).toString();
    // A price that cannot be read leaves the item as it is (its texts name
    // the price); its change mark stays, so a later run takes it again.
    if (!a.priceKnown)
        return;
    // An empty stored mark is no change by itself: with the same price and title, such an item
    // merely receives its mark. A different mark, price or title each suffices to rewrite all the
    // contents. Prices are compared in whole units.
    const bool changed = (!stored.isEmpty() && stored != a.changeStamp) || item.value(QStringLiteral("price")).toInt() != a.price
        || item.value(QStringLiteral("title")).toString() != a.title;
    // Starts with the mark alone, which is all that an unchanged item gets. The quantity is not
    // among the columns, as updateKnown has already written it.
    QVariantMap columns{ { QStringLiteral("external_change"), a.changeStamp } };
    if (changed) {
        columns.insert(QStringLiteral("title"), a.title);
        columns.insert(QStringLiteral("desc"), description);
        columns.insert(QStringLiteral("sku"), a.sku);
        columns.insert(QStringLiteral("price"), a.price);
        // Its change mark stays, so the next run takes the article again.
        if (!addImages(a))
            return;
        // A held item keeps its pictures as its texts (below).
        if (!a.pictureFiles.isEmpty())
            ShopNotice::leftAlone(m_worker, m_db,
                                  AdWrites(&m_db).writeTexts(AdSelection::one(id.toLongLong()),
                                                             pictureColumns(a.pictureFiles, true)));
        // Where the stock action (updateKnown) has left it.
        const int folder = m_db.selectValue(QStringLiteral("SELECT folder FROM items WHERE id=?"), { id.toLongLong() }).toInt();
        // The folder is read afresh, because the row passed in may be older than a move made
        // since.
        if (folder == -9 || folder == -7) {
            // Online: the changes go out with the update of its ads.
            if (!ShopNotice::queueForUpdate(m_worker, m_db, id.toLongLong(),
                                            Shopware::tr("Wird demnächst inseriert/aktualisiert..."),
                                            [this](int f, int change) { emit m_worker.ChangeFolderCount(f, change, false); },
                                            columns))
                m_leftAlone = true;
            // The new contents were handed to the queue call, so the direct write below must not
            // follow.
            return;
        }
    }
    // Only the change mark when nothing else changed; else a held item
    // keeps its texts and its mark, and the run after the hold takes them.
    if (changed) {
        // Any result other than 0 keeps the refresh date, so the article is read again in the next
        // run.
        if (ShopNotice::writeContents(m_worker, m_db, columns, QStringLiteral("id=?"), { id.toLongLong() }) != 0)
            m_leftAlone = true;
    } else {
        // Only the mark is in the columns here, so the item's description and sku stay as they
        // are, even where they differ from the article's.
        ShopNotice::leftAlone(m_worker, m_db,
                              AdWrites(&m_db).writeTexts(AdSelection::one(id.toLongLong()), ShopItems::valuesOf(columns)));
    }
}
