#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// Triggers that were set aside (TriggersAside) and could not be made again
// where they were dropped, because that connection was lost on the way:
// without them a shared database would lose its bookkeeping for every
// workstation until the next start. They are kept here, in the process,
// and made on the next MySQL connection to the same server and database
// that opens or reopens (Dbfunc's session set-up runs rebuildOn). A start
// makes whatever trigger of the schema is still missing (DbSchema).
class PendingTriggers
{
public:
    // Keeps the CREATE TRIGGER statements for the connection's database.
    static void add(const QSqlDatabase &connection, const QStringList &statements);
    // Makes the statements kept for this connection's database; those that
    // fail because the connection broke stay for the next one. Returns how
    // many stay.
    static int rebuildOn(QSqlDatabase connection);
    // How many statements wait for the connection's database.
    static int count(const QSqlDatabase &connection);
};
