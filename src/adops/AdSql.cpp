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

QVariantMap itemRow(Dbfunc *db, qlonglong id)
{
    const DbRows rows = db->selectRows(QStringLiteral("SELECT *, ") + itemStatColumns()
                                       + QStringLiteral(" FROM items WHERE items.id = ") + QString::number(id));
    return rows.isEmpty() ? QVariantMap() : rows.first().toMap();
}

} // namespace AdSql
