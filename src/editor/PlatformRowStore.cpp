#include "PlatformRowStore.h"

#include "EditorSql.h"
#include "ItemChangeLog.h"
#include "db/Dbfunc.h"

#include <QCoreApplication>
#include <QDebug>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("AddItem", text);
}

} // namespace

PlatformRowStore::PlatformRowStore(Dbfunc *db, ItemChangeLog &log)
    : m_db(db)
    , m_log(log)
{
}

qint64 PlatformRowStore::findRow(const QString &platform, qint64 itemId, bool *ok)
{
    const QList<QVariantMap> rows = EditorSql::select(
        m_db,
        QStringLiteral("SELECT ip_id FROM ip_items_platforms WHERE ip_platformtype = ? AND ip_parentid = ? "
                       "ORDER BY ip_id"),
        { platform, itemId }, ok);
    return rows.isEmpty() ? 0 : rows.first().value(QStringLiteral("ip_id")).toLongLong();
}

bool PlatformRowStore::readRow(qint64 rowId, QVariantMap *row)
{
    bool ok = false;
    const QList<QVariantMap> rows =
        EditorSql::select(m_db, QStringLiteral("SELECT * FROM ip_items_platforms WHERE ip_id = ?"), { rowId }, &ok);
    *row = rows.isEmpty() ? QVariantMap() : rows.first();
    return ok;
}

// History of an active row and its upload mark.
bool PlatformRowStore::logAndMark(qint64 itemId, qint64 rowId, const QString &platform, const QVariantMap &before,
                                  const QVariantMap &after, bool withTitle, bool contentChanged)
{
    if (before.isEmpty() || after.isEmpty() || columnText(after, QStringLiteral("ip_active")) != QLatin1String("1"))
        return true;
    struct Entry
    {
        const char *column;
        const char *text;
    };
    const Entry entries[] = {
        { "ip_active", QT_TRANSLATE_NOOP("AddItem", "Anzeige für %1 wurde aktiviert") },
        { "ip_catattr", QT_TRANSLATE_NOOP("AddItem", "Attribute für %1 wurden geändert") },
        { "ip_catid", QT_TRANSLATE_NOOP("AddItem", "Kategorie für %1 wurde geändert") },
        { "ip_title", QT_TRANSLATE_NOOP("AddItem", "Separater Titel für %1 wurde geändert") },
    };
    int written = 0;
    for (const Entry &e : entries) {
        const QString column = QLatin1String(e.column);
        if (!withTitle && column == QLatin1String("ip_title"))
            continue;
        if (columnText(before, column) == columnText(after, column))
            continue;
        if (!m_log.add(itemId, tr(e.text).arg(platform)))
            return false;
        ++written;
    }
    if (!contentChanged && written == 0)
        return true;
    return EditorSql::exec(m_db, QStringLiteral("UPDATE ip_items_platforms SET ip_do_update = 1 WHERE ip_id = ?"),
                           { rowId });
}

bool PlatformRowStore::save(const QString &platform, qint64 itemId, const Values &v, bool contentChanged)
{
    bool ok = false;
    const qint64 rowId = findRow(platform, itemId, &ok);
    if (!ok)
        return false;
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
    if (!EditorSql::exec(m_db,
                         QStringLiteral("UPDATE ip_items_platforms SET ip_active = ?, ip_catattr = ?, ip_catid = ?, "
                                        "ip_cattext = ?, ip_account = ?, ip_title = ? WHERE ip_id = ?"),
                         { v.active ? 1 : 0, v.attributes, v.categoryId, v.categoryText, v.account, v.title, rowId }))
        return false;
    if (!readRow(rowId, &after))
        return false;
    return logAndMark(itemId, rowId, platform, before, after, true, contentChanged);
}

bool PlatformRowStore::saveBulk(const QString &platform, qint64 itemId, const Changes &c, bool contentChanged)
{
    bool ok = false;
    qint64 rowId = findRow(platform, itemId, &ok);
    if (!ok)
        return false;
    if (rowId == 0) {
        if (!EditorSql::exec(m_db,
                             QStringLiteral("INSERT INTO ip_items_platforms (ip_do_update, ip_active, "
                                            "ip_platformtype, ip_parentid) VALUES (1, 0, ?, ?)"),
                             { platform, itemId }))
            return false;
        rowId = findRow(platform, itemId, &ok);
        if (!ok || rowId == 0)
            return false;
    }
    QVariantMap before;
    if (!readRow(rowId, &before) || before.isEmpty())
        return false;

    QStringList sets;
    QVariantList values;
    if (!c.attributes.isEmpty() && c.attributes != columnText(before, QStringLiteral("ip_catattr"))) {
        sets << QStringLiteral("ip_catattr = ?");
        values << c.attributes;
    }
    if (c.categoryId != QLatin1String("NONE") && c.categoryId != columnText(before, QStringLiteral("ip_catid"))) {
        sets << QStringLiteral("ip_catid = ?") << QStringLiteral("ip_cattext = ?");
        values << c.categoryId << c.categoryText;
    }
    if (c.active) {
        const QString wanted = *c.active ? QStringLiteral("1") : QStringLiteral("0");
        if (columnText(before, QStringLiteral("ip_active")) != wanted) {
            sets << QStringLiteral("ip_active = ?");
            values << (*c.active ? 1 : 0);
        }
    }
    if (c.account && QString::number(*c.account) != columnText(before, QStringLiteral("ip_account"))) {
        sets << QStringLiteral("ip_account = ?");
        values << *c.account;
    }
    if (!sets.isEmpty()) {
        values << rowId;
        if (!EditorSql::exec(m_db,
                             QStringLiteral("UPDATE ip_items_platforms SET %1 WHERE ip_id = ?")
                                 .arg(sets.join(QStringLiteral(", "))),
                             values))
            return false;
    }
    QVariantMap after = before;
    if (!sets.isEmpty() && !readRow(rowId, &after))
        return false;
    return logAndMark(itemId, rowId, platform, before, after, false, contentChanged);
}
