#pragma once

#include <QSqlDatabase>

// The page cache of a SQLite connection, sized for the data file: SQLite's
// default of 2 MB beside a file of 30 MB and more reads the same pages from
// the disk again and again. Every SQLite connection on a file of that size
// (the data file, a restored one being checked, a JTL-Wawi database) runs
// prepare() right after it opened; a database in memory needs none.
namespace SqliteSession {

// Cache and memory map for a file of that many bytes, in KiB and bytes:
// the whole file and some room to grow, within fixed bounds.
qint64 cacheKib(qint64 fileBytes);
qint64 mapBytes(qint64 fileBytes);

// The size of the open connection's database as the engine counts it (its
// pages), or of the file it names.
qint64 databaseBytes(QSqlDatabase &connection);

// Sets both on the open connection (PRAGMA cache_size, mmap_size), QSQLITE
// or ODBC on a SQLite file, and on a QSQLITE connection the program's busy
// handler (SqliteWaiters); false when the engine refused.
bool prepare(QSqlDatabase &connection);

} // namespace SqliteSession
