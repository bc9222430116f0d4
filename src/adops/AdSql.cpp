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
        const qlonglong value = id.trimmed().toLongLong(&ok);
        if (ok)
            numbers << value;
    }
    return numbers;
}

QString idList(const QList<qlonglong> &ids)
{
    QStringList parts;
    parts.reserve(ids.size());
    for (qlonglong id : ids)
        parts << QString::number(id);
    return parts.join(QStringLiteral(", "));
}

bool updateItem(Dbfunc *db, qlonglong id, const QString &statement, const QVariantList &values,
                const QString &condition)
{
    const int changed = FolderSql::execCounted(db, statement, values);
    if (changed != 0)
        return changed > 0;
    QString check = QStringLiteral("SELECT id FROM items WHERE id = ") + QString::number(id);
    if (!condition.isEmpty())
        check += QStringLiteral(" AND ") + condition;
    return db->countRows(check) > 0;
}

QVariantMap itemRow(Dbfunc *db, qlonglong id)
{
    const DbRows rows = db->selectRows(QStringLiteral("SELECT *, ") + itemStatColumns()
                                       + QStringLiteral(" FROM items WHERE items.id = ") + QString::number(id));
    return rows.isEmpty() ? QVariantMap() : rows.first().toMap();
}

} // namespace AdSql
