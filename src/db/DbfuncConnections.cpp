/*
 * Runs statements on a QSqlDatabase handed in by the caller, and opens and closes the ODBC link
 * kept in odbcDatabase. Plain statements and reads go through runWithRecovery, steered by a
 * Recovery object, while the read path adds one reopen and repeat of its own. The error text ends
 * up in lastError for those two, and in odbcError when the ODBC link cannot be opened.
 */
#include "Dbfunc.h"

#include <QDebug>
#include <QSqlError>
#include <QThread>

bool Dbfunc::execSqlOn(const QString &statement, QSqlDatabase connection)
{
    Recovery recovery = Recovery::forChange();
    recovery.logLockWait = false;
    QSqlQuery query;
    const bool ok = runWithRecovery(
        connection, recovery, [&](QSqlQuery &q) { return q.exec(statement); }, query,
        [&]() { qWarning() << "SQL Error: " << lastError << " from query: " << loggableStatement(statement); });
    if (!ok) {
        qWarning() << "SQL Error: " << lastError << " from query: " << loggableStatement(statement);
        return false;
    }
    query.finish();
    return true;
}

int Dbfunc::insertRecordOn(const QVariantMap &record, const QString &table, QSqlDatabase connection)
{
    return insertRecordInto(connection, record, table, false);
}

// An empty result stands for a read without rows as well as for a failed one.
DbRows Dbfunc::selectRowsOn(const QString &statement, QSqlDatabase connection)
{
    lastError.clear();
    Recovery recovery;
    recovery.reconnectGone = false;
    recovery.reconnectLost = false;
    QSqlQuery query;
    auto run = [&](QSqlQuery &q) {
        // Has to be set before exec to take effect; the rows can then be read only once, front to
        // back.
        q.setForwardOnly(true);
        return q.exec(statement);
    };
    if (runWithRecovery(connection, recovery, run, query)) {
        DbRows rows = readRows(query);
        query.finish();
        return rows;
    }
    // The SQL Server ODBC driver reports a dropped link in German; reopen
    // once and try a second time.
    if (lastError.contains(QLatin1String("Kommunikationsverbindungsfehler"))) {
        // Kept because the second attempt overwrites lastError: the log then names the first
        // error, lastError the second.
        const QString firstError = lastError;
        if (!reopen(connection))
            return {};
        QSqlQuery again(connection);
        if (!run(again)) {
            lastError = again.lastError().text();
            qDebug() << "SQL Error: " << firstError << " from query: " << loggableStatement(statement);
            return {};
        }
        DbRows rows = readRows(again);
        again.finish();
        return rows;
    }
    qDebug() << "SQL Error: " << lastError << " from query: " << loggableStatement(statement);
    return {};
}

bool Dbfunc::openOdbc(const QString &connectionString, const QString &name, const QString &options)
{
    odbcError.clear();
    const QString connection = name.isEmpty() ? QStringLiteral("DefaultConnection") : name;
    if (odbcDatabase.isOpen())
        odbcDatabase.close();
    // The member must let go of the connection before removeDatabase, which expects no handle to
    // be still in use.
    odbcDatabase = QSqlDatabase();
    if (QSqlDatabase::contains(connection))
        QSqlDatabase::removeDatabase(connection);
    odbcDatabase = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), connection);
    odbcDatabase.setDatabaseName(connectionString);
    if (!options.isEmpty())
        odbcDatabase.setConnectOptions(options);
    if (!odbcDatabase.open()) {
        odbcError = odbcDatabase.lastError().text();
        return false;
    }
    return true;
}

void Dbfunc::closeOdbc()
{
    if (!odbcDatabase.isValid())
        return;
    // Taken first, since the empty handle assigned below no longer knows the name.
    const QString connection = odbcDatabase.connectionName();
    odbcDatabase.close();
    odbcDatabase = QSqlDatabase();
    QSqlDatabase::removeDatabase(connection);
}
