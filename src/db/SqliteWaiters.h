#pragma once

#include <QSqlDatabase>

// The program's own writers waiting for the SQLite file. Every SQLite
// connection the program opens waits for a lock through this busy handler:
// in steps of a few milliseconds, as long as the connection's busy timeout
// allows, and counted while it waits. A long write on the window's thread
// that commits in chunks asks between them whether a worker waits, and lets
// it in before it goes on.
namespace SqliteWaiters {

// Installs the handler on the open QSQLITE connection, with the busy
// timeout of its connect options (QSQLITE_BUSY_TIMEOUT, else Qt's 5 s);
// false for any other driver.
bool install(QSqlDatabase &connection);

// Connections of this process waiting for a lock right now.
int waiting();

} // namespace SqliteWaiters
