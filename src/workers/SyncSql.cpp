#include "SyncSql.h"

#include "db/FolderSql.h"

#include <QSqlError>

std::atomic<quint64> SyncSql::s_count { 0 };

bool SyncSql::exec(const QString &statement)
{
    ++s_count;
    m_last = statement;
    return m_db->execSql(statement);
}

DbRows SyncSql::rows(const QString &statement)
{
    ++s_count;
    m_last = statement;
    return m_db->selectRows(statement);
}

QString SyncSql::value(const QString &statement)
{
    ++s_count;
    m_last = statement;
    return m_db->selectValue(statement);
}

int SyncSql::insert(const QVariantMap &record, const QString &table)
{
    ++s_count;
    m_last = QStringLiteral("INSERT INTO ") + table;
    return m_db->insertRecord(record, table);
}

bool SyncSql::update(const QVariantMap &record, const QString &table, const QString &condition)
{
    ++s_count;
    m_last = QStringLiteral("UPDATE ") + table + QStringLiteral(" WHERE ") + condition;
    return m_db->updateRecord(record, table, condition);
}

int SyncSql::changeRows(const QString &statement, const QVariantList &values)
{
    ++s_count;
    m_last = statement;
    return FolderSql::execCounted(m_db, statement, values);
}

bool SyncSql::begin()
{
    m_open = (m_db->isMySql || m_db->database.isOpen()) && m_db->beginTransaction();
    return m_open;
}

bool SyncSql::commit()
{
    if (!m_open)
        return true;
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

QString SyncSql::quote(const QString &text)
{
    return Dbfunc::quoteSql(text);
}
