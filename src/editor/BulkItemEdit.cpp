#include "BulkItemEdit.h"

#include "EditorSql.h"
#include "ItemChangeLog.h"
#include "db/Dbfunc.h"
#include "folders/FolderSql.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

QVariantMap readRow(QSqlQuery &query)
{
    QVariantMap row;
    if (!query.next())
        return row;
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i)
        row.insert(record.fieldName(i), query.value(i));
    return row;
}

bool execPrepared(Dbfunc *db, QSqlQuery &query, const QVariantList &values)
{
    const QVariantList bound = EditorSql::notNull(values);
    for (int i = 0; i < bound.size(); ++i)
        query.bindValue(i, bound.at(i));
    if (query.exec())
        return true;
    db->lastError = query.lastError().text();
    qWarning() << "SQL Error: " << db->lastError << " from query: " << query.lastQuery();
    return false;
}

} // namespace

BulkItemEdit::BulkItemEdit(Dbfunc *db)
    : m_db(db)
{
}

void BulkItemEdit::setPrice(const QString &column, const PriceFormula &formula)
{
    m_priceColumn = column;
    m_price = formula;
}

void BulkItemEdit::setPlatformChanges(const PlatformRowStore::Changes &shpock,
                                      const PlatformRowStore::Changes &willhaben)
{
    m_shpock = shpock;
    m_willhaben = willhaben;
}

BulkItemEdit::Result BulkItemEdit::run(const QList<qint64> &ids)
{
    Result result;
    if (!m_db)
        return result;

    QStringList sets;
    QVariantList values;
    for (const Assignment &a : qAsConst(m_assignments)) {
        sets << QStringLiteral("`%1` = ?").arg(a.first);
        values << a.second;
    }
    if (!m_priceColumn.isEmpty()) {
        if (!m_price.isValid()) {
            result.error = QCoreApplication::translate("AddItem", "Der Preis ist kein voller Betrag");
            return result;
        }
        sets << QStringLiteral("%1 = %2").arg(m_priceColumn, m_price.assignment(m_priceColumn, m_db->isMySql, values));
    }

    FolderTransaction transaction(m_db);
    QSqlQuery select(m_db->database);
    QSqlQuery update(m_db->database);
    select.setForwardOnly(true);
    if (!select.prepare(QStringLiteral("SELECT * FROM items WHERE id = ?"))
        || (!sets.isEmpty()
            && !update.prepare(QStringLiteral("UPDATE items SET %1 WHERE id = ?").arg(sets.join(QStringLiteral(", ")))))) {
        result.error = select.lastError().isValid() ? select.lastError().text() : update.lastError().text();
        qWarning() << "SQL Error: " << result.error << " from query: bulk edit";
        return result;
    }

    ItemChangeLog log(m_db);
    PlatformRowStore platforms(m_db, log);
    for (int i = 0; i < ids.size(); ++i) {
        const qint64 id = ids.at(i);
        bool vanished = false;
        if (!editOne(id, log, platforms, select, update, values, &vanished)) {
            select.finish();
            update.finish();
            transaction.rollback();
            result.failedId = id;
            result.error = m_db->lastError;
            const QList<QVariantMap> rows =
                EditorSql::select(m_db, QStringLiteral("SELECT title FROM items WHERE id = ?"), { id });
            if (!rows.isEmpty())
                result.failedTitle = rows.first().value(QStringLiteral("title")).toString();
            return result;
        }
        if (vanished)
            result.vanished << id;
        if (m_progress && !m_progress(i + 1, ids.size())) {
            update.finish();
            transaction.rollback();
            result.cancelled = true;
            result.vanished.clear();
            return result;
        }
    }
    update.finish();
    if (!transaction.commit()) {
        result.error = m_db->database.lastError().text();
        result.vanished.clear();
        return result;
    }
    result.saved = true;
    return result;
}

bool BulkItemEdit::editOne(qint64 id, ItemChangeLog &log, PlatformRowStore &platforms, QSqlQuery &select,
                           QSqlQuery &update, const QVariantList &values, bool *vanished)
{
    if (!execPrepared(m_db, select, { id }))
        return false;
    const QVariantMap before = readRow(select);
    select.finish();
    if (before.isEmpty()) {
        *vanished = true;
        return true;
    }
    if (!update.lastQuery().isEmpty()) {
        if (!execPrepared(m_db, update, QVariantList(values) << id))
            return false;
    }
    if (!execPrepared(m_db, select, { id }))
        return false;
    const QVariantMap after = readRow(select);
    select.finish();

    bool generalChanged = false;
    if (!log.logItemUpdate(id, before, after, true, m_pictures, true, &generalChanged))
        return false;
    if (!log.add(id, QCoreApplication::translate("AddItem", "wurde gebündelt geändert")))
        return false;
    return platforms.saveBulk(QStringLiteral("shpock"), id, m_shpock, generalChanged)
        && platforms.saveBulk(QStringLiteral("willhaben.at"), id, m_willhaben, generalChanged);
}
