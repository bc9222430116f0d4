#include "SqliteSession.h"

#include "SqliteWaiters.h"

#include <QDebug>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace {

constexpr qint64 kMiB = 1024 * 1024;
// The cache is per connection (each worker has one); the map is shared
// with the system's file cache, so it may reach further.
constexpr qint64 kLeastCache = 8 * kMiB;
constexpr qint64 kMostCache = 128 * kMiB;
constexpr qint64 kMostMap = 512 * kMiB;

qint64 withRoom(qint64 fileBytes)
{
    return qMax<qint64>(fileBytes, 0) + fileBytes / 4 + 4 * kMiB;
}

} // namespace

namespace SqliteSession {

qint64 cacheKib(qint64 fileBytes)
{
    return qBound(kLeastCache, withRoom(fileBytes), kMostCache) / 1024;
}

qint64 mapBytes(qint64 fileBytes)
{
    return qMin(withRoom(fileBytes), kMostMap);
}

qint64 databaseBytes(QSqlDatabase &connection)
{
    // The engine's own size of the database: a connection through ODBC
    // names its file only inside the connection text.
    QSqlQuery query(connection);
    qint64 pages = -1;
    qint64 pageSize = -1;
    if (query.exec(QStringLiteral("PRAGMA page_count")) && query.next())
        pages = query.value(0).toLongLong();
    if (query.exec(QStringLiteral("PRAGMA page_size")) && query.next())
        pageSize = query.value(0).toLongLong();
    if (pages >= 0 && pageSize > 0)
        return pages * pageSize;
    return QFileInfo(connection.databaseName()).size();
}

bool prepare(QSqlDatabase &connection)
{
    const qint64 size = databaseBytes(connection);
    QSqlQuery query(connection);
    // A negative cache_size counts KiB, not pages.
    const QString statements[] = {
        QStringLiteral("PRAGMA cache_size = -%1").arg(cacheKib(size)),
        QStringLiteral("PRAGMA mmap_size = %1").arg(mapBytes(size)),
    };
    bool ok = true;
    for (const QString &statement : statements) {
        if (!query.exec(statement)) {
            qWarning() << "SQLite session setting refused:" << statement << query.lastError().text();
            ok = false;
        }
    }
    // A connection of the Qt driver waits for the file's locks in short,
    // counted steps (a connection through ODBC keeps its driver's own).
    if (connection.driverName() == QLatin1String("QSQLITE") && !SqliteWaiters::install(connection)) {
        qWarning() << "SQLite busy handler not installed on" << connection.connectionName();
        ok = false;
    }
    qDebug() << "SQLite page cache of" << connection.connectionName() << cacheKib(size) << "KiB for"
             << size << "bytes";
    return ok;
}

} // namespace SqliteSession
