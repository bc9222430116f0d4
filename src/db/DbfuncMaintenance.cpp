/*
 * Keeps the database tidy and offers helpers for copying rows, deleting folder trees, the
 * blacklist, the item history and date texts. Methods that run several statements look at
 * lastError between steps, because a failed read would otherwise pass for an empty result. SQLite
 * and MySQL take separate paths where their schema queries, quoting or comparisons differ. Dates
 * travel as text in the one format defined below, which fixDateTime produces from ISO-like input
 * and calcEbayEndTime builds on.
 */
#include "Dbfunc.h"

#include "AdWrites.h"

#include "common/Clock.h"
#include "common/NewsItem.h"

#include <QDebug>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace {

const QString kDateTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

} // namespace

// Each step divides by 1024 and drops the remainder, so 1536 gives "1.0 kB" and 5000000 goes to
// 4882, then 4, and gives "4.0 MB". The step limit matches the last unit, so larger sizes stay in
// GB.
QString Dbfunc::formatFileSize(qint64 bytes)
{
    static const char *const units[] = { " Bytes", " kB", " MB", " GB" };
    int step = 0;
    while (bytes > 1023 && step < 3) {
        bytes >>= 10;
        ++step;
    }
    return QString::number(double(bytes), 'f', 1) + QLatin1String(units[step]);
}

// Works in three stages: category links whose folder is gone are deleted, conversations without an
// account are reattached by mail address, and an SQLite file is compacted. The first two stages
// also run on MySQL.
void Dbfunc::cleanUpDatabase()
{
    // Every read is checked: a failed read must not look like an empty table,
    // or every category link would be deleted.
    const DbRows folders = selectRows(QStringLiteral("SELECT externalid FROM folders"));
    if (!lastError.isEmpty()) {
        postMessage(1, tr("Die Datenbank konnte nicht aufgeräumt werden"));
        return;
    }
    QSet<QString> known;
    for (const DbRow &row : folders) {
        const QString id = row.value(QStringLiteral("externalid")).toString();
        if (!id.isEmpty())
            known.insert(id);
    }

    const DbRows links = selectRows(QStringLiteral("SELECT folder_id FROM itemstofolders"));
    if (!lastError.isEmpty()) {
        postMessage(1, tr("Die Datenbank konnte nicht aufgeräumt werden"));
        return;
    }
    int removed = 0;
    QSet<QString> done;
    for (const DbRow &row : links) {
        const QString folderId = row.value(QStringLiteral("folder_id")).toString();
        if (known.contains(folderId))
            continue;
        // Counts link rows, whereas the DELETE runs once per folder id: five links to two unknown
        // folders count as 5 but need two statements.
        ++removed;
        if (done.contains(folderId))
            continue;
        done.insert(folderId);
        // The comparison is exact; MySQL's default collation would also
        // match other letter cases.
        execSql(isMySql ? QStringLiteral("DELETE FROM itemstofolders WHERE BINARY folder_id = BINARY ?")
                        : QStringLiteral("DELETE FROM itemstofolders WHERE folder_id=?"),
                { folderId });
    }
    if (removed > 0)
        qInfo() << "Gelöschte falsche Kategorien:" << removed;

    const DbRows accounts = selectRows(QStringLiteral("SELECT id, username FROM accounts"));
    if (lastError.isEmpty()) {
        QHash<QString, QString> byUser;
        // Names are lowered here and the mail address below, so the match ignores case. If two
        // accounts share a name, the one read last wins.
        for (const DbRow &row : accounts)
            byUser.insert(row.value(QStringLiteral("username")).toString().toLower(),
                          row.value(QStringLiteral("id")).toString());
        const DbRows orphans = selectRows(QStringLiteral(
            "SELECT id, email FROM conversationsx WHERE account NOT IN (SELECT id FROM accounts) "
            "AND email IS NOT NULL AND email <> ''"));
        for (const DbRow &row : orphans) {
            const QString mail = row.value(QStringLiteral("email")).toString().toLower();
            const auto it = byUser.constFind(mail);
            // A conversation whose address belongs to no account stays as it is.
            if (it == byUser.constEnd())
                continue;
            execSql(QStringLiteral("UPDATE conversationsx SET account=? WHERE id=?"),
                    { it.value().toLongLong(), row.value(QStringLiteral("id")).toLongLong() });
        }
    }

    if (isMySql) {
        postMessage(0, tr("Der Vorgang wurde erfolgreich abgeschlossen"));
        return;
    }
    const QString file = dataPath() + databaseFileName();
    // Measured before VACUUM rewrites the file, as the old size cannot be found out afterwards.
    const QString before = formatFileSize(QFileInfo(file).size());
    if (execSql(QStringLiteral("VACUUM"))) {
        const QString after = formatFileSize(QFileInfo(file).size());
        postMessage(0, tr("Die Datenbank wurde erfolgreich aufgeräumt, vorherige Größe: %1, danach %2")
                           .arg(before, after));
    } else {
        postMessage(1, tr("Die Datenbank konnte nicht aufgeräumt werden"));
    }
}

// Duplicates a row inside the database with INSERT ... SELECT and returns the new id, or 0 if no
// columns remain to copy. The key column is left out so that the database assigns a new one. With
// columns id, a, b, key id and override b, the statement reads "INSERT INTO t (a, b) SELECT a, ?
// AS b FROM t WHERE id = ?".
int Dbfunc::copyRow(const QString &table, const QString &keyColumn, const QString &keyValue,
                    const QString &overrideColumn, const QString &overrideValue)
{
    QStringList columns;
    // The column list comes from the live schema, so columns added to the table later are copied
    // too.
    if (isMySql) {
        const QString schema = selectValue(QStringLiteral("SELECT DATABASE()"));
        const DbRows rows = selectRows(QStringLiteral("SELECT COLUMN_NAME AS name FROM INFORMATION_SCHEMA.COLUMNS WHERE "
                                                      "TABLE_NAME=? AND TABLE_SCHEMA LIKE ? ORDER BY ORDINAL_POSITION"),
                                       { table, schema });
        for (const DbRow &row : rows)
            columns << row.value(QStringLiteral("name")).toString();
    } else {
        for (const DbRow &row : selectRows(QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"), { table }))
            columns << row.value(QStringLiteral("name")).toString();
    }
    QStringList kept;
    for (const QString &column : qAsConst(columns)) {
        if (column == keyColumn || (!overrideColumn.isEmpty() && column == overrideColumn))
            continue;
        kept << (isMySql ? QLatin1Char('`') + column + QLatin1Char('`') : column);
    }
    if (kept.isEmpty())
        return 0;
    QString target = kept.join(QLatin1String(", "));
    QString source = target;
    QVariantList values;
    if (!overrideColumn.isEmpty()) {
        // Appended last to both lists, because INSERT ... SELECT pairs columns by position, not by
        // name.
        target += QLatin1String(", ") + overrideColumn;
        source += QLatin1String(", ? AS ") + overrideColumn;
        // Bound before the key value, since its placeholder comes first in the statement. A null
        // override is stored as empty text rather than NULL.
        values << (overrideValue.isNull() ? QStringLiteral("") : overrideValue);
    }
    values << keyValue;
    const int newId = execInsert(QLatin1String("INSERT INTO ") + table + QLatin1String(" (") + target
                                     + QLatin1String(") SELECT ") + source + QLatin1String(" FROM ") + table
                                     + QLatin1String(" WHERE ") + keyColumn + QLatin1String(" = ?"),
                                 values);
    // A copied ad takes its platform rows along, each pointing to the new ad through ip_parentid.
    // The nested call is for another table, so it goes no deeper.
    if (newId != 0 && table == QLatin1String("items")) {
        const DbRows platforms =
            selectRows(QStringLiteral("SELECT ip_id FROM ip_items_platforms WHERE ip_parentid=?"), { keyValue });
        for (const DbRow &row : platforms)
            copyRow(QStringLiteral("ip_items_platforms"), QStringLiteral("ip_id"),
                    row.value(QStringLiteral("ip_id")).toString(), QStringLiteral("ip_parentid"),
                    QString::number(newId));
    }
    return newId;
}

// Deletes the subfolders first, then the folder, its ads and its category links. The first failure
// stops the whole descent and leaves its reason in lastError; undoing what was already deleted is
// up to deleteFolderTree.
bool Dbfunc::deleteFolderTreeRec(const QString &folderId, QStringList &visited)
{
    // A parent cycle in damaged data would otherwise recurse forever.
    if (visited.contains(folderId))
        return true;
    visited << folderId;
    const QVariantList id { folderId };
    // Read before the folder row is deleted; the category links at the end are found by this id,
    // not by the row id.
    const QString externalId = selectValue(QStringLiteral("SELECT externalid FROM folders WHERE id=?"), id);
    const DbRows children = selectRows(QStringLiteral("SELECT id FROM folders WHERE folderparentid=?"), id);
    if (!lastError.isEmpty())
        return false;
    for (const DbRow &row : children) {
        if (!deleteFolderTreeRec(row.value(QStringLiteral("id")).toString(), visited))
            return false;
    }
    if (!execSql(QStringLiteral("DELETE FROM folders WHERE id=?"), id))
        return false;
    // The folder's ads go with it; one a publishing run holds keeps the
    // whole tree (the seller is told why).
    QList<qlonglong> ads;
    for (const DbRow &row : selectRows(QStringLiteral("SELECT id FROM items WHERE folder=?"), id))
        ads << row.value(QStringLiteral("id")).toLongLong();
    if (!lastError.isEmpty())
        return false;
    const AdWriteResult removed = AdWrites(this).remove(AdSelection::seenIn(ads, folderId.toInt()));
    if (!removed.ok()) {
        lastError = removed.error;
        return false;
    }
    // Ads left in place count as a failure even though the removal itself reported no error, so
    // that the caller rolls the tree back.
    if (removed.leftAlone() > 0) {
        lastError = removed.leftAloneText();
        return false;
    }
    if (!externalId.isEmpty()
        && !execSql(QStringLiteral("DELETE FROM itemstofolders WHERE folder_id=?"), { externalId }))
        return false;
    return true;
}

// Wraps the recursion in a transaction so that a tree disappears completely or not at all. A
// failed commit is rolled back and reported as false, like a failed delete. When beginTransaction
// returns false, nothing is committed or rolled back here and the result is passed on as it is.
bool Dbfunc::deleteFolderTree(const QString &folderId)
{
    const bool transaction = beginTransaction();
    QStringList visited;
    const bool ok = deleteFolderTreeRec(folderId, visited);
    if (transaction) {
        if (ok && commitTransaction())
            return true;
        rollbackTransaction();
        return false;
    }
    return ok;
}

void Dbfunc::logWorkAction(const QString &accountId, const QString &adId, const QString &action,
                           const QString &timestamp)
{
    insertRecord({ { QStringLiteral("account"), accountId.toLongLong() }, { QStringLiteral("indate"), timestamp },
                   { QStringLiteral("itemid"), adId }, { QStringLiteral("theaction"), action } },
                 QStringLiteral("items_work"));
}

bool Dbfunc::isBlacklisted(const QString &userId, const QString &platform)
{
    return !selectRows(QStringLiteral("SELECT id FROM blacklist_conversation WHERE blacklist_userid LIKE ? "
                                      "AND blacklist_platform LIKE ?"),
                       { userId, platform })
                .isEmpty();
}

void Dbfunc::addBlacklistEntry(const QString &userId, const QString &platform, const QString &userName)
{
    // One entry per user and platform: a repeated call writes nothing, so the name and time of the
    // first entry stay.
    if (isBlacklisted(userId, platform))
        return;
    QVariantMap record;
    record.insert(QStringLiteral("blacklist_userid"), userId);
    record.insert(QStringLiteral("blacklist_username"), userName);
    record.insert(QStringLiteral("blacklist_platform"), platform);
    record.insert(QStringLiteral("blacklist_datetime"), Clock::now().toString(kDateTimeFormat));
    insertRecord(record, QStringLiteral("blacklist_conversation"));
}

// The condition is either the body of a WHERE clause, such as "itemid=?", or a text starting with
// "ORDER ", which is attached without WHERE. An empty one loads the whole table. The values must
// match the placeholders in number and order.
QList<NewsItem> Dbfunc::loadItemHistory(const QString &condition, const QVariantList &values)
{
    QString statement = QStringLiteral("SELECT * FROM itemshistory");
    if (condition.startsWith(QLatin1String("ORDER ")))
        statement += QLatin1Char(' ') + condition;
    else if (!condition.isEmpty())
        statement += QLatin1String(" WHERE ") + condition;
    if (isMySql)
        statement = rewriteDatetime(statement, {}, true);

    QList<NewsItem> items;
    for (const DbRow &row : values.isEmpty() ? selectRows(statement) : selectRows(statement, values)) {
        NewsItem item;
        item.id = row.value(QStringLiteral("id")).toInt();
        // Text in another format gives an invalid QDateTime; the item is still listed.
        item.indate = QDateTime::fromString(row.value(QStringLiteral("indate")).toString(), kDateTimeFormat);
        item.infotype = row.value(QStringLiteral("infotype")).toString();
        item.itemid = row.value(QStringLiteral("itemid")).toString();
        item.platform = row.value(QStringLiteral("platform")).toString();
        item.price = row.value(QStringLiteral("price")).toInt();
        item.pricetype = row.value(QStringLiteral("pricetype")).toInt();
        item.textinfo = row.value(QStringLiteral("textinfo")).toString();
        item.title = row.value(QStringLiteral("title")).toString();
        item.currency = row.value(QStringLiteral("currency")).toString();
        items.append(item);
    }
    return items;
}

// Text with neither "T" nor "+" is returned unchanged and unchecked. Otherwise the first 23
// characters must hold date, time and milliseconds: "2021-03-04T10:15:30.123Z" becomes "2021-03-04
// 10:15:30". What does not parse is replaced by the current time, with a warning.
QString Dbfunc::fixDateTime(const QString &dateTime)
{
    if (!dateTime.contains(QLatin1Char('T')) && !dateTime.contains(QLatin1Char('+')))
        return dateTime;
    // 23 characters reach exactly to the last millisecond digit; a zone suffix behind them is cut
    // off, not converted.
    QString text = dateTime.left(23);
    text.replace(QLatin1Char('T'), QLatin1Char(' '));
    const QDateTime parsed = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    if (parsed.isValid())
        return parsed.toString(kDateTimeFormat);
    qWarning() << "fixDateTime throws an exception with format " << dateTime << ", return today";
    return Clock::now().toString(kDateTimeFormat);
}

QString Dbfunc::calcEbayEndTime(const QString &start)
{
    const QString fixed = fixDateTime(start);
    QDateTime time = QDateTime::fromString(fixed, kDateTimeFormat);
    if (time.isNull() || !time.isValid()) {
        time = Clock::now();
        qWarning() << "calcEbayEndTime throws an exception " << start << " fixdate " << fixed;
    }
    // Moves on in whole periods of 60 days until the end is no longer past. A start on 1 January,
    // seen on 15 March of a non-leap year, goes to 2 March and then to 1 May. A start in the
    // future is kept.
    while (time < Clock::now())
        time = time.addDays(60);
    return time.toString(kDateTimeFormat);
}
