/*
 * Runs reading SQL statements against a JTL-Wawi database and hands back their rows, or an error
 * text, as a JtlResult. select() is the gate: it refuses statements that write, passes the others
 * to run() and repeats one after a broken link. run() makes a single attempt, from dialect form
 * through binding to copied rows. It counts attempts, while select() counts and logs failures, so
 * a link failure healed by the second attempt adds two statements and no failure.
 */
#include "JtlSqlDatabase.h"

#include "JtlDialect.h"

#include <QDebug>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

JtlSqlDatabase::JtlSqlDatabase(QSqlDatabase connection, Dialect dialect)
    : m_connection(std::move(connection))
    , m_dialect(dialect)
{
}

JtlSqlDatabase::Dialect JtlSqlDatabase::dialectOf(const QSqlDatabase &connection)
{
    // The driver name is known before the connection opens, so this test comes ahead of the one
    // for an open connection.
    if (connection.driverName() == QLatin1String("QSQLITE"))
        return Dialect::Sqlite;
    const QSqlDriver *driver = connection.driver();
    if (!driver || !connection.isOpen())
        return Dialect::SqlServer;
    switch (driver->dbmsType()) {
    case QSqlDriver::SQLite:
        return Dialect::Sqlite;
    case QSqlDriver::MSSqlServer:
    case QSqlDriver::Sybase:
        return Dialect::SqlServer;
    default:
        break;
    }
    // Qt's ODBC driver names SQL Server by the DBMS the ODBC driver reports,
    // but not SQLite: a function only SQLite knows tells it.
    QSqlQuery probe(connection);
    // A server without this function rejects the statement, so exec() returns false and the SQL
    // Server default below applies.
    if (probe.exec(QStringLiteral("SELECT sqlite_version()")) && probe.next())
        return Dialect::Sqlite;
    return Dialect::SqlServer;
}

bool JtlSqlDatabase::isLinkFailure(const QString &error)
{
    return error.contains(QLatin1String("Kommunikationsverbindungsfehler"))
        || error.contains(QLatin1String("Communication link failure"), Qt::CaseInsensitive)
        || error.contains(QLatin1String("08S01"));
}

JtlResult JtlSqlDatabase::select(const QString &statement, const QVariantList &values)
{
    if (!JtlDialect::isReadOnly(statement)) {
        JtlResult refused;
        refused.error = QStringLiteral("only reading statements are allowed on a JTL-Wawi database");
        m_lastError = refused.error;
        ++m_failed;
        qWarning().noquote() << "SQL Error: " << refused.error << " from query: " << statement;
        return refused;
    }
    JtlResult result = run(statement, values);
    // If reopening fails, the first attempt's error stays in result and is the one reported.
    if (!result.ok && isLinkFailure(result.error)) {
        m_connection.close();
        if (m_connection.open())
            result = run(statement, values);
    }
    if (!result.ok) {
        m_lastError = result.error;
        ++m_failed;
        qWarning().noquote() << "SQL Error: " << result.error << " from query: " << statement;
    }
    return result;
}

JtlResult JtlSqlDatabase::run(const QString &statement, const QVariantList &values)
{
    ++m_statements;
    JtlResult result;
    // This text matches no link failure, so select() does not try to reopen a connection that was
    // already closed.
    if (!m_connection.isOpen()) {
        result.error = QStringLiteral("JTL-Wawi connection is not open");
        return result;
    }
    QSqlQuery query(m_connection);
    // Rows are read once from first to last, so the driver need not cache them; the mode has to be
    // set before exec().
    query.setForwardOnly(true);
    const QString text = m_dialect == Dialect::Sqlite ? JtlDialect::sqliteForm(statement) : statement;
    if (!query.prepare(text)) {
        result.error = query.lastError().text();
        return result;
    }
    for (const QVariant &v : values)
        query.addBindValue(v);
    if (!query.exec()) {
        result.error = query.lastError().text();
        return result;
    }
    const QSqlRecord record = query.record();
    const int columns = record.count();
    while (query.next()) {
        QVariantMap row;
        // Rows are keyed by column name: of two columns with the same name the later one replaces
        // the earlier, so joined columns need aliases.
        for (int i = 0; i < columns; ++i)
            row.insert(record.fieldName(i), query.value(i));
        result.rows.append(DbRow(row));
    }
    // next() returns false at the end of the rows and on a read error alike. Only lastError()
    // tells them apart, and the rows read so far are dropped so that no caller takes a partial
    // list for a full one.
    if (query.lastError().isValid()) {
        result.error = query.lastError().text();
        result.rows.clear();
        return result;
    }
    result.ok = true;
    return result;
}
