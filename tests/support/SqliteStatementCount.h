#pragma once

// Counts the statements SQLite runs on one connection while it lives (each
// run of a statement once, the programs of triggers not), for the tests
// that a bulk action costs a few statements, not some per ad. On another
// engine nothing is counted and counting() is false.

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

class SqliteStatementCount
{
public:
    explicit SqliteStatementCount(const QSqlDatabase &connection)
    {
        const QVariant handle = connection.driver()->handle();
        if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
            m_connection = *static_cast<sqlite3 *const *>(handle.constData());
        if (m_connection)
            sqlite3_trace_v2(m_connection, SQLITE_TRACE_STMT, &SqliteStatementCount::ran, this);
    }
    ~SqliteStatementCount()
    {
        if (m_connection)
            sqlite3_trace_v2(m_connection, 0, nullptr, nullptr);
    }
    SqliteStatementCount(const SqliteStatementCount &) = delete;
    SqliteStatementCount &operator=(const SqliteStatementCount &) = delete;

    bool counting() const { return m_connection != nullptr; }
    int count() const { return m_count; }

private:
    static int ran(unsigned, void *self, void *, void *text)
    {
        // A trigger's program starts with its name as "-- name".
        const char *sql = static_cast<const char *>(text);
        if (!sql || qstrncmp(sql, "--", 2) != 0)
            ++static_cast<SqliteStatementCount *>(self)->m_count;
        return 0;
    }

    sqlite3 *m_connection = nullptr;
    int m_count = 0;
};
