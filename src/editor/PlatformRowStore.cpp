/*
 * Writes the platform rows of ads, either all values for one ad or only the differing ones for
 * many. An existing row is read, written through AdWrites and read again; describe() compares both
 * states, which yields the history texts and decides on the upload mark. The mark is a second
 * write: ads held back there are only logged, while an ad left alone by the value write fails the
 * call. No transaction is opened here, so a false result can leave earlier statements carried out
 * for the caller to roll back.
 */
#include "PlatformRowStore.h"

#include "EditorSql.h"
#include "ItemChangeLog.h"
#include "db/AdWrites.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"

#include <QCoreApplication>
#include <QDebug>

namespace {

// The context has to match the "AddItem" of the texts marked in describe(), or their translations
// are not found.
QString tr(const char *text)
{
    return QCoreApplication::translate("AddItem", text);
}

} // namespace

// The log is kept by reference and db as a plain pointer, so both must outlive the store.
PlatformRowStore::PlatformRowStore(Dbfunc *db, ItemChangeLog &log)
    : m_db(db)
    , m_log(log)
{
}

// Gives 0 when there is no row and also when the query failed, so look at ok first. Of several
// rows the one with the lowest ip_id counts, the same choice readBulkRows() makes.
qint64 PlatformRowStore::findRow(const QString &platform, qint64 itemId, bool *ok)
{
    const QList<QVariantMap> rows = EditorSql::select(
        m_db,
        QStringLiteral("SELECT ip_id FROM ip_items_platforms WHERE ip_platformtype = ? AND ip_parentid = ? "
                       "ORDER BY ip_id"),
        { platform, itemId }, ok);
    return rows.isEmpty() ? 0 : rows.first().value(QStringLiteral("ip_id")).toLongLong();
}

// A row that does not exist gives true and an empty map, which describe() takes as nothing to
// report.
bool PlatformRowStore::readRow(qint64 rowId, QVariantMap *row)
{
    bool ok = false;
    const QList<QVariantMap> rows =
        EditorSql::select(m_db, QStringLiteral("SELECT * FROM ip_items_platforms WHERE ip_id = ?"), { rowId }, &ok);
    *row = rows.isEmpty() ? QVariantMap() : rows.first();
    return ok;
}

// The history of an active row's changes; true when the row is to be
// marked for a new upload.
bool PlatformRowStore::describe(const QString &platform, const QVariantMap &before, const QVariantMap &after,
                                bool withTitle, bool contentChanged, QStringList *texts)
{
    // The state after the write counts: a row just switched off gets neither text nor mark, even
    // when contentChanged is set.
    if (before.isEmpty() || after.isEmpty() || columnText(after, QStringLiteral("ip_active")) != QLatin1String("1"))
        return false;
    struct Entry
    {
        const char *column;
        const char *text;
    };
    // Account and category text are not listed, so a change of these alone brings no history and
    // no mark.
    const Entry entries[] = {
        { "ip_active", QT_TRANSLATE_NOOP("AddItem", "Anzeige für %1 wurde aktiviert") },
        { "ip_catattr", QT_TRANSLATE_NOOP("AddItem", "Attribute für %1 wurden geändert") },
        { "ip_catid", QT_TRANSLATE_NOOP("AddItem", "Kategorie für %1 wurde geändert") },
        { "ip_title", QT_TRANSLATE_NOOP("AddItem", "Separater Titel für %1 wurde geändert") },
    };
    // The list may already hold texts of earlier calls. With two in it, one new text gives 3 > 2
    // and a mark; none gives 2 > 2 and no mark.
    const int written = texts->size();
    for (const Entry &e : entries) {
        const QString column = QLatin1String(e.column);
        // The bulk queries do not read ip_title, so there would be nothing to compare.
        if (!withTitle && column == QLatin1String("ip_title"))
            continue;
        if (columnText(before, column) != columnText(after, column))
            *texts << tr(e.text).arg(platform);
    }
    return contentChanged || texts->size() > written;
}

// History of an active row and its upload mark.
bool PlatformRowStore::logAndMark(qint64 itemId, qint64 rowId, const QString &platform, const QVariantMap &before,
                                  const QVariantMap &after, bool withTitle, bool contentChanged)
{
    QStringList texts;
    const bool mark = describe(platform, before, after, withTitle, contentChanged, &texts);
    // The history comes first; if one text cannot be written, the row is not marked.
    for (const QString &text : qAsConst(texts)) {
        if (!m_log.add(itemId, text))
            return false;
    }
    if (!mark)
        return true;
    // An ad held for its id or a run is sent when its hold ends.
    return stored(AdWrites(m_db).setStates(
        AdSelection::one(itemId).wherePlatformRows(QStringLiteral("ip_id = ?"), { rowId }), {},
        { { QStringLiteral("ip_do_update"), 1 } }), false);
}

bool PlatformRowStore::stored(const AdWriteResult &result, bool leftAloneFails)
{
    if (!result.ok()) {
        m_db->lastError = result.error;
        return false;
    }
    // Ads left alone do not show in ok(), so they are asked for separately.
    if (leftAloneFails && result.leftAlone() > 0) {
        // The editor shows the text as it shows a failed statement.
        m_db->lastError = result.leftAloneText();
        return false;
    }
    if (result.leftAlone() > 0)
        qInfo() << "platform rows of held ads not marked for upload:" << result.held;
    return true;
}

bool PlatformRowStore::save(const QString &platform, qint64 itemId, const Values &v, bool contentChanged)
{
    bool ok = false;
    const qint64 rowId = findRow(platform, itemId, &ok);
    // Without this check a failed query would look like a missing row and lead to a second insert.
    if (!ok)
        return false;
    // A new row has no earlier state to compare, so it gets no history here and contentChanged has
    // no effect. ip_do_update follows the active flag: 1 for an active row, 0 for an inactive one.
    if (rowId == 0) {
        return EditorSql::exec(m_db,
                               QStringLiteral("INSERT INTO ip_items_platforms (ip_active, ip_catattr, ip_catid, "
                                              "ip_cattext, ip_account, ip_title, ip_do_update, ip_parentid, "
                                              "ip_platformtype) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                               { v.active ? 1 : 0, v.attributes, v.categoryId, v.categoryText, v.account, v.title,
                                 v.active ? 1 : 0, itemId, platform });
    }
    QVariantMap before, after;
    if (!readRow(rowId, &before))
        return false;
    const AdValues values{ { QStringLiteral("ip_active"), v.active ? 1 : 0 }, { QStringLiteral("ip_catattr"), v.attributes },
                           { QStringLiteral("ip_catid"), v.categoryId },      { QStringLiteral("ip_cattext"), v.categoryText },
                           { QStringLiteral("ip_account"), v.account },       { QStringLiteral("ip_title"), v.title } };
    if (!stored(AdWrites(m_db).write(AdWrites::Gate::Texts,
                                     AdSelection::one(itemId).wherePlatformRows(QStringLiteral("ip_id = ?"), { rowId }),
                                     {}, values),
                true))
        return false;
    // Read back instead of compared with v, so both states come from the database in the same
    // form.
    if (!readRow(rowId, &after))
        return false;
    return logAndMark(itemId, rowId, platform, before, after, true, contentChanged);
}

// Runs the version for many ads with a single id, then writes the texts itself. They reach the log
// after the row has been changed and marked.
bool PlatformRowStore::saveBulk(const QString &platform, qint64 itemId, const Changes &changes, bool contentChanged)
{
    QHash<qint64, QStringList> history;
    QSet<qint64> changed;
    if (contentChanged)
        changed << itemId;
    if (!saveBulk(platform, { itemId }, changes, changed, &history))
        return false;
    for (const QString &text : history.value(itemId)) {
        if (!m_log.add(itemId, text))
            return false;
    }
    return true;
}

namespace {

// The assignments a bulk change makes in a row: only what differs.
void bulkAssignments(const QVariantMap &row, const PlatformRowStore::Changes &c, QStringList *sets,
                     QVariantList *values)
{
    // Each entry in sets has its value at the same position in values; the caller pairs them by
    // index. An empty attribute text means unchanged, so a bulk edit cannot clear attributes.
    if (!c.attributes.isEmpty() && c.attributes != columnText(row, QStringLiteral("ip_catattr"))) {
        *sets << QStringLiteral("ip_catattr = ?");
        *values << c.attributes;
    }
    // Here "NONE" means unchanged, so an empty category is a real value. The category text goes
    // along with the id; a different text alone is not written.
    if (c.categoryId != QLatin1String("NONE") && c.categoryId != columnText(row, QStringLiteral("ip_catid"))) {
        *sets << QStringLiteral("ip_catid = ?") << QStringLiteral("ip_cattext = ?");
        *values << c.categoryId << c.categoryText;
    }
    if (c.active) {
        const QString wanted = *c.active ? QStringLiteral("1") : QStringLiteral("0");
        if (columnText(row, QStringLiteral("ip_active")) != wanted) {
            *sets << QStringLiteral("ip_active = ?");
            *values << (*c.active ? 1 : 0);
        }
    }
    // A set account of 0 is a real value, unlike an unset one.
    if (c.account && QString::number(*c.account) != columnText(row, QStringLiteral("ip_account"))) {
        *sets << QStringLiteral("ip_account = ?");
        *values << *c.account;
    }
}

// Whether a bulk change can assign anything in a row.
bool changesAnything(const PlatformRowStore::Changes &c)
{
    // The category text is not asked for, since it is written only together with the category.
    return !c.attributes.isEmpty() || c.categoryId != QLatin1String("NONE") || c.account || c.active;
}

// A row as saveBulk() makes it, without its id.
QVariantMap madeRow(qint64 itemId)
{
    // rowId() gives 0 for such a row. It is used when nothing is to be assigned, so the final loop
    // compares it with itself, and ip_active 0 keeps it unmarked.
    return { { QStringLiteral("ip_parentid"), itemId }, { QStringLiteral("ip_active"), 0 } };
}

// The columns bulkAssignments() and describe() compare, plus the ids. The space at the end is
// needed, as WHERE is appended directly.
const char kBulkColumns[] = "SELECT ip_id, ip_parentid, ip_active, ip_catattr, ip_catid, ip_account "
                            "FROM ip_items_platforms ";

qint64 rowId(const QVariantMap &row)
{
    return row.value(QStringLiteral("ip_id")).toLongLong();
}

} // namespace

// The first row of each ad, by ad.
bool PlatformRowStore::readBulkRows(const QString &platform, const QVariantList &itemIds,
                                    QHash<qint64, QVariantMap> *rows)
{
    bool ok = false;
    const QList<QVariantMap> found = EditorSql::selectRows(
        m_db,
        QLatin1String(kBulkColumns)
            + QStringLiteral("WHERE ip_platformtype = ? AND ip_parentid IN (%1) ORDER BY ip_id"),
        { platform }, QStringLiteral("?"), itemIds, &ok);
    for (const QVariantMap &row : found) {
        const qint64 parent = row.value(QStringLiteral("ip_parentid")).toLongLong();
        // Rows come ordered by ip_id, so the lowest one stays. Entries already in the hash are
        // kept too, which lets saveBulk() add the new rows to the same hash.
        if (!rows->contains(parent))
            rows->insert(parent, row);
    }
    return ok;
}

bool PlatformRowStore::saveBulk(const QString &platform, const QList<qint64> &itemIds, const Changes &c,
                                const QSet<qint64> &contentChanged, QHash<qint64, QStringList> *history)
{
    QVariantList ids;
    for (qint64 id : itemIds)
        ids << id;
    QHash<qint64, QVariantMap> before;
    if (!readBulkRows(platform, ids, &before))
        return false;
    QVariantList missing;
    for (qint64 id : itemIds) {
        if (!before.contains(id))
            missing << id;
    }
    // Made inactive and without an account, the new rows meet no insert
    // trigger's condition: MySQL refuses a trigger that writes items in a
    // statement that reads items (error 1442).
    if (!missing.isEmpty()
        && !EditorSql::execRows(m_db,
                                QStringLiteral("INSERT INTO ip_items_platforms (ip_do_update, ip_active, "
                                               "ip_platformtype, ip_parentid) SELECT 1, 0, ?, id FROM items "
                                               "WHERE id IN (%1) ORDER BY id"),
                                { platform }, QStringLiteral("?"), missing))
        return false;
    if (!missing.isEmpty() && !changesAnything(c)) {
        // Nothing to assign: a new row stays as it was made, inactive and
        // without a history, and is not read back.
        for (const QVariant &id : qAsConst(missing))
            before.insert(id.toLongLong(), madeRow(id.toLongLong()));
    } else if (!missing.isEmpty() && !readBulkRows(platform, missing, &before)) {
        return false;
    }

    // Rows that take the same assignments are updated together.
    struct Group
    {
        AdValues values;
        QList<qlonglong> ads;
        QVariantList rows;
    };
    // The key is the joined list of assignments. All values come from the same c, so equal columns
    // mean equal values. If ads 1 and 2 differ in the attributes and ad 3 also in the active flag,
    // there are two groups: ads 1 and 2, and ad 3. Four independent changes allow at most 15
    // groups, however many ads there are.
    QMap<QString, Group> groups;
    for (qint64 id : itemIds) {
        const QVariantMap row = before.value(id);
        // The insert takes its ids from items, so an id unknown there still has no row; the whole
        // call then fails.
        if (row.isEmpty())
            return false;
        QStringList sets;
        QVariantList values;
        bulkAssignments(row, c, &sets, &values);
        if (sets.isEmpty())
            continue;
        Group &group = groups[sets.join(QStringLiteral(", "))];
        // Filled again for each row of the group with the same pairs; without clearing they would
        // pile up.
        group.values.clear();
        // The column name is the part before the first space: "ip_catid = ?" gives "ip_catid".
        for (int k = 0; k < sets.size() && k < values.size(); ++k)
            group.values << qMakePair(sets.at(k).section(QLatin1Char(' '), 0, 0), values.at(k));
        // Ads and rows grow in step, as writeRows() relies on equal positions.
        group.ads << id;
        group.rows << rowId(row);
    }
    QVariantList updated;
    for (auto g = groups.cbegin(); g != groups.cend(); ++g) {
        if (!writeRows(g->ads, g->rows, AdWrites::Gate::Texts, g->values, true))
            return false;
        updated << g->rows;
    }
    QHash<qint64, QVariantMap> after;
    bool ok = true;
    for (const QVariantMap &row : EditorSql::selectRows(m_db, QLatin1String(kBulkColumns) + QStringLiteral("WHERE ip_id IN (%1)"),
                                                        {}, QStringLiteral("?"), updated, &ok))
        after.insert(rowId(row), row);
    if (!ok)
        return false;

    QList<qlonglong> marked;
    QVariantList marks;
    for (qint64 id : itemIds) {
        const QVariantMap &row = before[id];
        // A row that was not updated is compared with itself, so only contentChanged can mark it.
        const QVariantMap now = after.value(rowId(row), row);
        // The access by [id] creates an entry in history for each ad that gets here, with an empty
        // list when there is nothing to tell.
        if (describe(platform, row, now, false, contentChanged.contains(id), &(*history)[id])) {
            marked << id;
            marks << rowId(row);
        }
    }
    // With nothing to mark, the lists are empty and writeRows() returns true without a statement.
    return writeRows(marked, marks, AdWrites::Gate::Queue, { { QStringLiteral("ip_do_update"), 1 } }, false);
}

// Writes in slices of kBatch ads. When a later slice fails, the earlier ones are already written.
bool PlatformRowStore::writeRows(const QList<qlonglong> &ads, const QVariantList &rows, AdWrites::Gate gate,
                                 const AdValues &values, bool leftAloneFails)
{
    // Row i belongs to ad i; the rows' ids are the database's own
    // integers and go into the condition as digits.
    for (int start = 0; start < ads.size(); start += AdWrites::kBatch) {
        QList<qlonglong> part;
        for (const QVariant &row : rows.mid(start, AdWrites::kBatch)) {
            // These ids become part of the statement's text and are not bound, so a value that is
            // no integer ends the call before its slice is written.
            bool number = false;
            part << row.toLongLong(&number);
            if (!number)
                return false;
        }
        // Both lists are cut at the same start and length, which keeps each row in the same
        // statement as its ad.
        const AdSelection selection =
            AdSelection::of(ads.mid(start, AdWrites::kBatch))
                .wherePlatformRows(QStringLiteral("ip_id IN (") + FolderSql::idList(part) + QLatin1Char(')'));
        if (!stored(AdWrites(m_db).write(gate, selection, {}, values), leftAloneFails))
            return false;
    }
    return true;
}
