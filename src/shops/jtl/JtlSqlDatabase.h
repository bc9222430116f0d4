#pragma once

#include "JtlDatabase.h"

#include <QSqlDatabase>

// A JTL-Wawi database behind a Qt SQL connection: the QODBC connection the
// import cycle opens (SQL Server, or through an SQLite ODBC driver a copy in
// SQLite), or a QSQLITE connection. Statements pass unchanged to SQL Server
// and in their SQLite form otherwise.
//
// A statement that fails because the link to the server broke (the driver's
// "Kommunikationsverbindungsfehler", "Communication link failure" or SQLSTATE
// 08S01) reopens the connection and runs once more; every other failure is
// logged as "SQL Error: <text> from query: <statement>" and returned.
class JtlSqlDatabase : public JtlDatabase
{
public:
    enum class Dialect { SqlServer, Sqlite };
    JtlSqlDatabase(QSqlDatabase connection, Dialect dialect);
    // The dialect an open connection speaks, as its driver tells: SQLite for
    // QSQLITE and for an ODBC connection whose database is SQLite (whatever
    // its connection text says), else SQL Server (also before it is open).
    static Dialect dialectOf(const QSqlDatabase &connection);
    static bool isLinkFailure(const QString &error);

    JtlResult select(const QString &statement, const QVariantList &values = {}) override;

private:
    JtlResult run(const QString &statement, const QVariantList &values);

    QSqlDatabase m_connection;
    Dialect m_dialect;
};
