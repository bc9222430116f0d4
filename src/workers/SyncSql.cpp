/*
 * Passes the synchronisation's reads and writes on to one Dbfunc, and on the way counts them and
 * remembers the last statement for error messages. Plain statements go to Dbfunc or FolderSql
 * directly, while writes of ads share counted(), which opens an AdWrites for the call. The counter
 * is shared by all instances; the last statement and the transaction flag belong to one instance.
 * commit() and rollback() rely on the flag set by begin().
 */
#include "SyncSql.h"

#include "db/FolderSql.h"

#include <QSqlError>

// Atomic, so that instances working in different threads can count together.
std::atomic<quint64> SyncSql::s_count { 0 };

bool SyncSql::exec(const QString &statement, const QVariantList &values)
{
    ++s_count;
    m_last = statement;
    if (values.isEmpty())
        return m_db->execSql(statement);
    // A text the marketplace left out is the empty text, never NULL.
    QVariantList texts = values;
    // A null QString would be bound as NULL. The change is made on a copy, and a QVariant without
    // a type is left alone, so a caller can still bind NULL on purpose.
    for (QVariant &value : texts) {
        if (value.type() == QVariant::String && value.isNull())
            value = QStringLiteral("");
    }
    return m_db->execSql(statement, texts);
}

DbRows SyncSql::rows(const QString &statement, const QVariantList &values)
{
    ++s_count;
    m_last = statement;
    return values.isEmpty() ? m_db->selectRows(statement) : m_db->selectRows(statement, values);
}

QString SyncSql::value(const QString &statement, const QVariantList &values)
{
    ++s_count;
    m_last = statement;
    return values.isEmpty() ? m_db->selectValue(statement) : m_db->selectValue(statement, values);
}

int SyncSql::insert(const QVariantMap &record, const QString &table)
{
    ++s_count;
    m_last = QStringLiteral("INSERT INTO ") + table;
    return m_db->insertRecord(record, table);
}

bool SyncSql::update(const QVariantMap &record, const QString &table, const QString &condition,
                     const QVariantList &conditionValues)
{
    ++s_count;
    // A shortened form for error messages: table and condition, without the columns or the bound
    // values.
    m_last = QStringLiteral("UPDATE ") + table + QStringLiteral(" WHERE ") + condition;
    return m_db->updateRecord(record, table, condition, conditionValues);
}

int SyncSql::changeRows(const QString &statement, const QVariantList &values)
{
    ++s_count;
    m_last = statement;
    return FolderSql::execCounted(m_db, statement, values);
}

AdWriteResult SyncSql::counted(const AdSelection &ads, const AdValues &items,
                               const std::function<AdWriteResult(AdWrites &)> &write)
{
    // Division rounded up: with a batch size of 100, 101 ids would count as (101 + 99) / 100 = 2
    // statements, and no ids as 0.
    s_count += quint64((ads.ids.size() + AdWrites::kBatch - 1) / AdWrites::kBatch);
    QStringList columns;
    for (const auto &value : items)
        columns << value.first;
    m_last = QStringLiteral("AdWrites ") + columns.join(QLatin1Char(','));
    AdWrites door(m_db);
    const AdWriteResult result = write(door);
    // Fills in the text of AdWrites only where the connection has none of its own, so a database
    // message already there is not overwritten.
    if (!result.ok() && m_db->lastError.isEmpty())
        m_db->lastError = result.error;
    return result;
}

AdWriteResult SyncSql::setStates(const AdSelection &ads, const AdValues &items, const AdValues &platformRows)
{
    // Capturing by reference is possible because counted() runs the function before it returns.
    return counted(ads, items, [&](AdWrites &door) { return door.setStates(ads, items, platformRows); });
}

AdWriteResult SyncSql::moveToFolder(const AdSelection &ads, int folder)
{
    // The column list given here serves the remembered statement; the folder itself is written by
    // the call in the function.
    return counted(ads, { { QStringLiteral("folder"), folder } },
                   [&](AdWrites &door) { return door.moveToFolder(ads, folder); });
}

AdWriteResult SyncSql::writeTexts(const AdSelection &ads, const AdValues &items)
{
    return counted(ads, items, [&](AdWrites &door) { return door.writeTexts(ads, items); });
}

AdWriteResult SyncSql::writeCounters(const AdSelection &ads, const AdValues &items)
{
    return counted(ads, items, [&](AdWrites &door) { return door.writeCounters(ads, items); });
}

QList<qlonglong> SyncSql::itemIds(const QString &condition, const QVariantList &values)
{
    QList<qlonglong> ids;
    // The condition is appended as it stands, so it must not be empty, and its values belong in
    // the bound list.
    for (const DbRow &row : rows(QStringLiteral("SELECT id FROM items WHERE ") + condition, values))
        ids << row.value(QStringLiteral("id")).toLongLong();
    return ids;
}

QList<qlonglong> SyncSql::itemIdsOf(const QString &column, const QStringList &keys, const QString &condition,
                                    const QVariantList &values)
{
    QList<qlonglong> ids;
    // Without keys the loop does not run and the result is empty, with no read at all.
    for (int start = 0; start < keys.size(); start += AdWrites::kBatch) {
        const QStringList batch = keys.mid(start, AdWrites::kBatch);
        QVariantList bound;
        for (const QString &key : batch)
            bound << key;
        // The marks of the IN list come first in the statement, so the keys are bound before the
        // caller's values. A condition with OR at its top level needs its own brackets, as it
        // follows an AND.
        ids += itemIds(column + QStringLiteral(" IN (") + FolderSql::bindMarks(batch.size()) + QStringLiteral(") AND ")
                           + condition,
                       bound + values);
    }
    return ids;
}

AdValues SyncSql::values(const QVariantMap &record)
{
    AdValues out;
    // A QVariantMap is sorted by key, so the columns come out in alphabetical order, not in the
    // order of insertion.
    for (auto it = record.constBegin(); it != record.constEnd(); ++it)
        out << qMakePair(it.key(), it.value());
    return out;
}

bool SyncSql::begin()
{
    m_open = (m_db->isMySql || m_db->database.isOpen()) && m_db->beginTransaction();
    return m_open;
}

bool SyncSql::commit()
{
    // Without a transaction the writes have already taken effect one by one, so there is nothing
    // left that could fail.
    if (!m_open)
        return true;
    // Cleared before the attempt, so that a rollback() after a refused commit does nothing.
    m_open = false;
    // Refused (and rolled back) when the session was lost on the way.
    return m_db->commitTransaction();
}

void SyncSql::rollback()
{
    if (m_open)
        m_db->rollbackTransaction();
    m_open = false;
}
