/*
 * Small helpers that turn id texts into numbers and read item rows by id, one at a time or in
 * blocks.
 */
#include "AdSql.h"

#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "db/ItemHelpers.h"

namespace AdSql {

QList<qlonglong> numericIds(const QStringList &ids)
{
    QList<qlonglong> numbers;
    for (const QString &id : ids) {
        bool ok = false;
        // Spaces around the number are accepted: " 12 " gives 12, while "S_12" is dropped. The
        // result can thus be shorter than the input, and positions need not match.
        const qlonglong value = id.trimmed().toLongLong(&ok);
        if (ok)
            numbers << value;
    }
    return numbers;
}

QVariantMap itemRow(Dbfunc *db, qlonglong id)
{
    const DbRows rows = db->selectRows(QStringLiteral("SELECT *, ") + itemStatColumns()
                                       + QStringLiteral(" FROM items WHERE items.id = ?"), { id });
    return rows.isEmpty() ? QVariantMap() : rows.first().toMap();
}

QHash<qlonglong, QVariantMap> itemRows(Dbfunc *db, const QList<qlonglong> &ids, const QStringList &columns)
{
    QHash<qlonglong, QVariantMap> rows;
    // 500 ids per statement keep each id list bounded: 1200 ids take three reads of 500, 500 and
    // 200.
    for (int start = 0; start < ids.size(); start += 500) {
        for (const DbRow &row : db->selectRows(QStringLiteral("SELECT `%1` FROM items WHERE items.id IN (%2)")
                                                   .arg(columns.join(QStringLiteral("`, `")), FolderSql::idList(ids.mid(start, 500)))))
            rows.insert(row.value(QStringLiteral("id")).toLongLong(), row.toMap());
    }
    return rows;
}

} // namespace AdSql
