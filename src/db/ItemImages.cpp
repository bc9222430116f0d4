#include "ItemImages.h"

#include "Dbfunc.h"
#include "FolderSql.h"
#include "ItemHelpers.h"

#include <QFile>
#include <QSqlRecord>

namespace {

// Whether any other item of the same kind (ad or search-agent result) names
// the file in one of its picture columns. Unknown (query failed) counts as
// "still used", so the file is kept.
bool stillReferenced(Dbfunc *db, const QStringList &columns, const QString &fileName,
                     const QString &itemId, bool agentItem)
{
    // "ends with /name" (or "\name"), the wildcards of the name taken literally.
    QStringList matches;
    QVariantList values;
    const QString slash = QStringLiteral("%/") + FolderSql::likeEscaped(fileName);
    const QString backslash = QStringLiteral("%\\") + FolderSql::likeEscaped(fileName);
    for (const QString &column : columns) {
        matches << QStringLiteral("%1 = ? OR %1 LIKE ? ESCAPE '!' OR %1 LIKE ? ESCAPE '!'").arg(column);
        values << fileName << slash << backslash;
    }
    QString statement = QStringLiteral("SELECT COUNT(*) FROM items WHERE (") + matches.join(QStringLiteral(" OR "))
        + QStringLiteral(") AND ");
    statement += agentItem ? QStringLiteral("itemid LIKE '%S!_%' ESCAPE '!'")
                           : QStringLiteral("(itemid IS NULL OR itemid NOT LIKE '%S!_%' ESCAPE '!')");
    bool numeric = false;
    const qlonglong id = itemId.toLongLong(&numeric);
    if (numeric) {
        statement += QStringLiteral(" AND id <> ?");
        values << id;
    }

    const QString count = db->selectValue(statement, values);
    if (count.isNull())
        return true;
    return count.toInt() > 0;
}

} // namespace

QStringList itemPictureColumns()
{
    QStringList columns{ QStringLiteral("image") };
    for (int i = 2; i <= 40; ++i)
        columns << QStringLiteral("image%1").arg(i);
    columns << QStringLiteral("image_thumb");
    return columns;
}

void deleteItemImages(const QVariantMap &item, Dbfunc *db)
{
    if (!db)
        return;
    const bool agentItem = item.value(QStringLiteral("itemid")).toString().contains(QLatin1String("S_"));
    const QString itemId = item.value(QStringLiteral("id")).toString();

    // Only the picture columns the table really has enter the check; read
    // once, and only when a file is there to check (a long clean-up of
    // results whose pictures are gone asks the schema not once per row).
    QStringList tableColumns;
    bool columnsRead = false;

    for (const QString &column : itemPictureColumns()) {
        const QString stored = item.value(column).toString();
        if (stored.trimmed().isEmpty())
            continue;
        QString path = stored;
        resolveImagePath(path, db, false, agentItem);
        if (path.isEmpty() || !QFile::exists(path))
            continue;
        QString fileName = stored;
        fileName.replace(QLatin1Char('\\'), QLatin1Char('/'));
        fileName = fileName.section(QLatin1Char('/'), -1);
        if (!columnsRead) {
            const QSqlRecord record = db->database.record(QStringLiteral("items"));
            for (const QString &name : itemPictureColumns()) {
                if (record.isEmpty() || record.indexOf(name) >= 0)
                    tableColumns << name;
            }
            columnsRead = true;
        }
        if (stillReferenced(db, tableColumns, fileName, itemId, agentItem))
            continue;
        if (!QFile::remove(path))
            qWarning() << "Can't remove image " << path;
    }
}
