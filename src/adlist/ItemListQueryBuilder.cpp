/*
 * Turns the state of the ad list and its controls into SELECT statements with positional
 * placeholders. The main path is build: it gathers conditions for folder, accounts, view filter,
 * search and parent ads, joins them with AND and puts the column list in front and the sort order
 * behind. Bound values must be appended in the order in which their placeholders appear in the
 * text, so the order of the condition calls matters. The folder step comes first because it can
 * also change the current folder, which the view filter and the sort read afterwards. The
 * remaining statements reload single ads or platform rows by id, or reduce a finished list
 * statement to its ids.
 */
#include "ItemListQueryBuilder.h"

#include "ItemListFilter.h"
#include "db/ItemHelpers.h"
#include "folders/AdListState.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"

#include <QStringList>

namespace {

// The folder itself leads the list, so the result is not empty and stays valid inside IN (...)
// even when no descendants lookup is set. Folder 7 with descendants 8 and 9 gives "7,8,9".
QString idList(int folder, const FolderIdLookup &folders)
{
    QStringList ids{QString::number(folder)};
    if (folders.descendants) {
        for (int id : folders.descendants(folder))
            ids << QString::number(id);
    }
    return ids.join(QLatin1Char(','));
}

const char *const kSearchColumns[] = {"title", "notes", "sku", "postalcode"};
const char *const kFreeColumns[] = {"free_01", "free_02", "free_03", "free_04", "free_05"};

// "(title LIKE ? OR ... OR itemid=? OR free_01 LIKE ? ...)" for one search part.
QString searchPart(const QString &part, bool withDescription, QVariantList &values)
{
    const QString like = QLatin1Char('%') + part + QLatin1Char('%');
    QStringList terms;
    // Each term and its value are appended in the same step, which keeps placeholders and values
    // in line. A part adds ten values, or eleven with the description, whose term comes first.
    if (withDescription) {
        terms << QStringLiteral("`desc` LIKE ?");
        values << like;
    }
    for (const char *column : kSearchColumns) {
        terms << QLatin1String(column) + QStringLiteral(" LIKE ?");
        values << like;
    }
    // The item id must match as a whole, so the bare part is bound here and not the pattern with
    // percent signs.
    terms << QStringLiteral("itemid=?");
    values << part;
    for (const char *column : kFreeColumns) {
        terms << QLatin1String(column) + QStringLiteral(" LIKE ?");
        values << like;
    }
    return QLatin1Char('(') + terms.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

} // namespace

QString ItemListQueryBuilder::itemListColumns(bool mySql, bool detailedView)
{
    QString columns = QStringLiteral(
        "sale_on, sale_datetime, sale_pay_datetime, sale_ship_datetime, sale_price, viewcount, "
        "marktdeviewcount, kalaydoviewcount, quokaviewcount, substr(`desc`,0,130) AS `desc`, "
        "kalaydoid, quokaid, currency, starttime, features, enddate, ebay_active, marktdeenddate, "
        "marktde_active, kalaydoenddate, kalaydo_active, quokaenddate, quoka_active, postalcode, "
        "title, ");
    columns += itemStatColumns();
    columns += QStringLiteral(
        ", price, pricetype, itemid, account, folder, folderactive, seourl, "
        "substr(`notes`,0,130) AS notes, id, image, marker, planning, messageunread, folderold, "
        "lasterror, questionsenddate, questionsfromac, canextend, `state`, marktdestate, "
        "account_marktde, marktdeid, quokastate, account_quoka, account_kalaydo, kalaydostate, "
        "messagecount, hasonline, hasonlinesince, externalid, quantity, sku, image_thumb, readin");
    // MySQL counts string positions from 1 and returns an empty string for substr from 0, hence
    // left(). The replacement looks for the exact text used in the column list above; a changed
    // length or spacing there must be repeated here, or MySQL keeps the substr form.
    if (mySql) {
        columns.replace(QStringLiteral("substr(`desc`,0,130)"), QStringLiteral("left(`desc`,130)"));
        columns.replace(QStringLiteral("substr(`notes`,0,130)"), QStringLiteral("left(`notes`,130)"));
    }
    // Sorting by the free fields and searching in them work without this, as ORDER BY and WHERE
    // may name columns that are not selected.
    if (detailedView)
        columns += QStringLiteral(", free_01, free_02, free_03, free_04, free_05");
    return columns;
}

QString ItemListQueryBuilder::platformColumns()
{
    // What ItemRowFiller::fillPlatform reads of a platform row.
    return QStringLiteral("ip_parentid, ip_platformtype, ip_active, ip_account, ip_state, ip_itemid, ip_viewcount");
}

// Reads from items alone, without the platform join. There is no ORDER BY, so the rows may arrive
// in another order than ids, and an id without an ad simply yields no row.
ItemListQuery ItemListQueryBuilder::adsById(const QList<qlonglong> &ids, bool mySql, bool detailedView)
{
    return { QStringLiteral("SELECT %1 FROM items WHERE items.id IN (%2)")
                 .arg(itemListColumns(mySql, detailedView), FolderSql::idList(ids)),
             {} };
}

// An ad with several platform rows yields several result rows, which the sorting keeps next to
// each other; an ad without such a row is absent from the result.
ItemListQuery ItemListQueryBuilder::platformRowsById(const QList<qlonglong> &ids)
{
    // The order of the platform index, as a reload joins them.
    return { QStringLiteral("SELECT %1 FROM ip_items_platforms WHERE ip_parentid IN (%2) ORDER BY ip_parentid, "
                            "ip_platformtype")
                 .arg(platformColumns(), FolderSql::idList(ids)),
             {} };
}

ItemListQuery ItemListQueryBuilder::idsOnly(const ItemListQuery &listQuery)
{
    // The first match is the main FROM, since the column list contains no such text. The subselect
    // on itemstofolders comes later and does not match either, because of the blank after "items".
    const int from = listQuery.sql.indexOf(QStringLiteral(" FROM items "), 0, Qt::CaseInsensitive);
    if (from < 0)
        return {};
    // All placeholders stand behind the FROM, so the values can be taken over unchanged. Join,
    // conditions, order and limit stay as well, which means an ad with several platform rows gives
    // its id several times.
    return { QStringLiteral("SELECT items.id") + listQuery.sql.mid(from), listQuery.values };
}

QString ItemListQueryBuilder::sortClause(int way, int folder, int kind)
{
    // Ways 1 and 2 sort by starttime in folders with negative numbers and in groups of kind -1,
    // but by hasonlinesince in ordinary folders and the template folder -10.
    const bool byStart = (folder < 0 && folder != -10) || kind == -1;
    QString key;
    switch (way) {
    case 1: key = byStart ? QStringLiteral("datetime(starttime) DESC") : QStringLiteral("datetime(hasonlinesince) DESC"); break;
    case 2: key = byStart ? QStringLiteral("datetime(starttime) ASC") : QStringLiteral("datetime(hasonlinesince) ASC"); break;
    case 3: key = QStringLiteral("datetime(enddate) ASC"); break;
    case 4: key = QStringLiteral("datetime(enddate) DESC"); break;
    case 41: key = QStringLiteral("datetime(sale_datetime) DESC"); break;
    case 42: key = QStringLiteral("datetime(sale_datetime) ASC"); break;
    default: {
        static const char *const pairs[] = {
            "postalcode",                                        // 5, 6
            "price",                                             // 7, 8
            "(viewcount+marktdeviewcount+quokaviewcount)",       // 9, 10
            "(watchcount+quokawatchcount)",                      // 11, 12
            "title",                                             // 13, 14
            "marker",                                            // 15, 16
            "id",                                                // 17, 18
            "messagecount",                                      // 19, 20
            "datetime(planning)",                                // 21, 22
            "free_01", "free_02", "free_03", "free_04", "free_05", // 23 .. 32
            "sku",                                               // 33, 34
            "notes",                                             // 35, 36
            "quantity",                                          // 37, 38
            "itemid",                                            // 39, 40
        };
        // Keeps the index below inside the table, which serves 5 to 40. Any other number not
        // handled above, such as 0 or 43, gives an empty clause and so an unsorted list.
        if (way < 5 || way > 40)
            return QString();
        // Two ways share an entry, the odd one descending and the even one ascending. Way 7 gives
        // (7-5)/2 = 1, "price DESC"; way 8 gives 3/2 = 1, "price ASC"; way 40 gives 35/2 = 17, the
        // last entry. New entries must go at the end, or the sort ways already stored change their
        // meaning.
        key = QLatin1String(pairs[(way - 5) / 2]) + ((way % 2) ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
    }
    }
    // The id settles the order of ads with equal keys, so they don't change places from one
    // reading to the next.
    return QStringLiteral(" ORDER BY ") + key + QStringLiteral(", items.id");
}

// The name of the option that stores the sort way, so the four groups of folders keep separate
// orders. The tests run in order of precedence: folder -21 with kind -5 counts as a search agent
// folder, not as a sale stage.
QString ItemListQueryBuilder::sortOptionName(int folder, int kind)
{
    if (ItemListFilter::isTemplateFolder(folder, kind))
        return QStringLiteral("folder10sort");
    if (ItemListFilter::isSearchAgentFolder(folder, kind))
        return QStringLiteral("folderSsort");
    if (ItemListFilter::isSaleStageFolder(folder))
        return QStringLiteral("folderVsort");
    return QStringLiteral("folderXsort");
}

// Sale stages start with way 41, the latest sale first; the other groups start with way 1, the
// latest start or online date first.
QString ItemListQueryBuilder::sortOptionDefault(int folder, int kind)
{
    return sortOptionName(folder, kind) == QLatin1String("folderVsort") ? QStringLiteral("41")
                                                                       : QStringLiteral("1");
}

// The tests go from special to general, and the first that fits decides. A value is bound just for
// kind -33; the other branches write their integer ids straight into the text.
QString ItemListQueryBuilder::folderCondition(AdListState &s, Dbfunc &db, const FolderIdLookup &folders,
                                              QVariantList &values)
{
    if (s.currentFolderKind == -33) {
        const bool all = db.getOption(QStringLiteral("AllFolders"), QStringLiteral("0")) == QLatin1String("1");
        values << s.currentFolderExternalId;
        const QString own = all ? QStringLiteral("(folder IN (") + idList(s.currentFolder, folders) + QStringLiteral("))")
                                : QStringLiteral("(folder = ") + QString::number(s.currentFolder) + QLatin1Char(')');
        // Besides the ads stored in the folder, this finds those linked to it through
        // itemstofolders by their externalid. The test folder > 0 keeps linked ads out while they
        // lie in a folder with a negative number.
        return QLatin1Char('(') + own
               + QStringLiteral(" OR (folder > 0 AND externalid IN (SELECT item_id FROM itemstofolders WHERE folder_id=?)))");
    }
    // Selects by the former folder, whatever folder the ad is in now.
    if (s.currentFolder == -5)
        return QStringLiteral("folderold=-5");
    if (s.currentFolderKind == -9 && s.currentActiveFolder != -9) {
        // Changes the caller's state: the view filter and the sort clause of the same build then
        // see folder -9 instead of the subfolder's own number.
        s.currentFolder = -9;
        return QStringLiteral("folder=-9 AND folderactive=") + QString::number(s.currentActiveFolder);
    }
    if (s.currentFolder == -9) {
        return db.getOption(QStringLiteral("AllFoldersActive"), QStringLiteral("0")) == QLatin1String("1")
                   ? QStringLiteral("folder=-9")
                   : QStringLiteral("folder=-9 AND folderactive=0");
    }
    if (s.currentFolderKind == -1) {
        QStringList ids;
        if (folders.children) {
            for (int id : folders.children(s.currentFolder))
                ids << QString::number(id);
        }
        // A group without agents lists nothing.
        if (ids.isEmpty())
            return QStringLiteral("1=0");
        return QStringLiteral("folder IN (") + ids.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    // With AllFolders set to "1" the ads of all descendants are listed too, otherwise just those
    // directly in the folder.
    if (db.getOption(QStringLiteral("AllFolders"), QStringLiteral("0")) == QLatin1String("1"))
        return QStringLiteral("folder IN (") + idList(s.currentFolder, folders) + QLatin1Char(')');
    return QStringLiteral("folder=") + QString::number(s.currentFolder);
}

// Accounts are joined with OR, so an ad passes when it is active on one of them. Ids 3 (markt.de)
// and 5 (quoka) give "((account_marktde = 3 AND marktde_active=1) OR (account_quoka = 5 AND
// quoka_active=1))". The outer brackets are needed because build adds further conditions with AND.
// No checked account gives an empty string, which build leaves out.
QString ItemListQueryBuilder::accountCondition(const ItemListFilter &s, Dbfunc &db)
{
    QStringList parts;
    for (int id : s.accountFilter) {
        const QString n = QString::number(id);
        // One query per checked account. The name is put in lower case for the comparisons below;
        // a platform not named there, or an id without an account, is treated as an eBay account.
        const QString platform =
            db.selectValue(QStringLiteral("SELECT platform FROM accounts WHERE id=?"), { id }).toLower();
        if (platform == QLatin1String("markt.de"))
            parts << QStringLiteral("(account_marktde = ") + n + QStringLiteral(" AND marktde_active=1)");
        else if (platform == QLatin1String("quoka"))
            parts << QStringLiteral("(account_quoka = ") + n + QStringLiteral(" AND quoka_active=1)");
        else if (platform == QLatin1String("kalaydo"))
            parts << QStringLiteral("(account_kalaydo = ") + n + QStringLiteral(" AND kalaydo_active=1)");
        else if (platform == QLatin1String("shpock") || platform == QLatin1String("locanto.de")
                 || platform == QLatin1String("willhaben.at"))
            parts << QStringLiteral("(ip_items_platforms.ip_account = ") + n
                         + QStringLiteral(" AND ip_items_platforms.ip_active=1)");
        else
            parts << QStringLiteral("(account = ") + n + QStringLiteral(" AND ebay_active=1)");
    }
    if (parts.isEmpty())
        return QString();
    return QLatin1Char('(') + parts.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

// An empty string means that the filter does not apply, and build then adds no condition for it.
QString ItemListQueryBuilder::viewFilterCondition(const AdListState &s, const ItemListFilter &f)
{
    const int folder = s.currentFolder;
    // Elsewhere filters -4 and -5 have no effect and the list stays complete.
    const bool onlineFilterActs = folder > 0 || folder == -10;
    switch (s.viewFilter) {
    case -1: return QString();
    case -2: return QStringLiteral("messagecount>0");
    case -3: return QStringLiteral("(watchcount+quokawatchcount)>0");
    case -4: return onlineFilterActs ? QStringLiteral("hasonline=0") : QString();
    case -5: return onlineFilterActs ? QStringLiteral("hasonline=1") : QString();
    case -6: return QStringLiteral("(quantity<=0 AND externalid IS NOT NULL AND externalid <>'')");
    case -7: return QStringLiteral("(quantity>0 AND externalid IS NOT NULL AND externalid <>'')");
    case -8: return QStringLiteral("marker=0");
    case -9:
        return QStringLiteral("(features LIKE '%TOP%' OR features LIKE '%BUMP%' OR features LIKE '%highli%' OR features LIKE '%gall%')");
    case -10:
        if (folder != -9 && folder != -7)
            return QString();
        return QStringLiteral("((state='DELETED' AND ebay_active=1) OR (marktdestate='DELETED' AND marktde_active=1) OR "
                              "(quokastate='DELETED' AND quoka_active=1) OR (ip_state='DELETED' AND ip_active=1))");
    case -11: return QStringLiteral("paypal=5");
    case -12: return QStringLiteral("(externalid IS NULL OR externalid = '')");
    case -13: return QStringLiteral("(quantity>0 AND externalid IS NOT NULL AND externalid <>'' AND hasonline=0)");
    // An id that is not a number becomes 0 and so selects the ads without a marker.
    case 99999: return QStringLiteral("marker=") + QString::number(f.markerFilterId.trimmed().toInt());
    // Any other number is itself the marker: view filter 3 gives "marker=3".
    default: return QStringLiteral("marker=") + QString::number(s.viewFilter);
    }
}

// The separator is " OR " in capitals with blanks around it, so "red or blue" is searched as one
// text. "bike OR car" gives two bracketed parts and twenty values, those of "bike" first.
QString ItemListQueryBuilder::searchCondition(const ItemListFilter &s, QVariantList &values)
{
    const QString text = s.searchText.trimmed();
    if (text.isEmpty())
        return QString();
    static const QString orWord = QStringLiteral(" OR ");
    if (!text.contains(orWord))
        return searchPart(text, s.searchInDescription, values);
    QStringList parts;
    for (const QString &part : text.split(orWord, Qt::KeepEmptyParts))
        parts << searchPart(part, false, values);
    return QLatin1Char('(') + parts.join(orWord) + QLatin1Char(')');
}

ItemListQuery ItemListQueryBuilder::build(AdListState &s, const ItemListFilter &f, Dbfunc &db,
                                          const FolderIdLookup &folders)
{
    ItemListQuery query;
    QStringList conditions;
    // Must stay ahead of the search condition, whose values follow this one's. The conditions
    // between them bind nothing.
    conditions << folderCondition(s, db, folders, query.values);

    const bool agents = s.isSearchAgentFolder();
    if (!agents) {
        const QString accounts = accountCondition(f, db);
        if (!accounts.isEmpty())
            conditions << accounts;
    }
    if (agents && f.showUnread)
        conditions << QStringLiteral("messageunread=1");
    if (!agents) {
        const QString view = viewFilterCondition(s, f);
        if (!view.isEmpty())
            conditions << view;
    } else {
        // Search agent folders use these boxes in place of the account and view filters. The boxes
        // add up, so with both availability boxes set no ad can match.
        if (f.showMarkOrQuestion)
            conditions << QStringLiteral("(questionsend=1 OR marker>0)");
        if (f.onlyAvail)
            conditions << QStringLiteral("(state<>'DELETEDAGENT')");
        if (f.onlyNotAvail)
            conditions << QStringLiteral("(state='DELETEDAGENT')");
    }
    const QString search = searchCondition(f, query.values);
    if (!search.isEmpty())
        conditions << search;

    // Entries that are not whole numbers are dropped: " 12 " and "x" give "(parentad IN (12))". If
    // none remains, the list is not narrowed.
    if (!s.parentAdFilter.isEmpty()) {
        QStringList ids;
        for (const QString &id : qAsConst(s.parentAdFilter)) {
            bool ok = false;
            const qlonglong n = id.trimmed().toLongLong(&ok);
            if (ok)
                ids << QString::number(n);
        }
        if (!ids.isEmpty()) {
            conditions << QStringLiteral("(parentad IN (") + ids.join(QLatin1Char(',')) + QStringLiteral("))");
            // Widens the search for child ads from the top level to all subfolders of folder -9.
            // It compares the whole condition, so the text must stay identical to the one
            // folderCondition returns.
            const int at = conditions.indexOf(QStringLiteral("folder=-9 AND folderactive=0"));
            if (at >= 0)
                conditions[at] = QStringLiteral("folder=-9");
        }
    }
    // The filter holds for a single build; the next one with the same state lists the folder
    // without it.
    s.parentAdFilter.clear();

    bool ok = false;
    const int way = db.getOption(sortOptionName(s.currentFolder, s.currentFolderKind),
                                 sortOptionDefault(s.currentFolder, s.currentFolderKind))
                        .trimmed()
                        .toInt(&ok);
    // A stored option that is not a number becomes 0, which leaves the list unsorted. The state
    // keeps the way that was used.
    s.sortWay = ok ? way : 0;

    // The left join keeps ads without a platform row and repeats those with several. The text "
    // FROM items " must stay as it is, because idsOnly cuts there.
    query.sql = QStringLiteral("SELECT ") + itemListColumns(db.isMySql, s.viewStyle == QLatin1String("1"))
                + QStringLiteral(", ip_items_platforms.* FROM items left join ip_items_platforms ON "
                                 "items.id = ip_items_platforms.ip_parentid WHERE ")
                + conditions.join(QStringLiteral(" AND "))
                + sortClause(s.sortWay, s.currentFolder, s.currentFolderKind);
    // The limit has to follow the ORDER BY, and it counts joined rows, so an ad with two platform
    // rows uses up two.
    if (db.isMySql && agents && f.rowLimit != 0)
        query.sql += QStringLiteral(" LIMIT ") + QString::number(f.rowLimit);
    return query;
}
