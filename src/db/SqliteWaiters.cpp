/*
 * Makes a connection wait for a locked SQLite file in short sleeps and counts the sleeping
 * handlers in one atomic shared by all connections. install() reads the timeout from the connect
 * options and passes it to the handler as its context, and waiting() reads the count.
 */
#include "SqliteWaiters.h"

#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

#include <atomic>
#include <cstdint>

namespace {

constexpr int kStepMs = 4;
constexpr int kQtDefaultTimeoutMs = 5000;

std::atomic<int> g_waiting{ 0 };

// The timeout rides in the handler's context, as milliseconds.
int onBusy(void *context, int count)
{
    const auto timeoutMs = static_cast<int>(reinterpret_cast<std::intptr_t>(context));
    // SQLite passes the number of earlier calls for the same lock, so count times the step is the
    // time slept so far. With 5000 ms the call with count 1250 returns 0, and SQLite gives up
    // waiting.
    if (qint64(count) * kStepMs >= timeoutMs)
        return 0;
    ++g_waiting;
    sqlite3_sleep(kStepMs);
    --g_waiting;
    return 1;
}

int busyTimeout(const QString &options)
{
    for (const QString &option : options.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString trimmed = option.trimmed();
        if (!trimmed.startsWith(QLatin1String("QSQLITE_BUSY_TIMEOUT")))
            continue;
        bool ok = false;
        const int ms = trimmed.section(QLatin1Char('='), 1).trimmed().toInt(&ok);
        if (ok)
            return ms;
    }
    return kQtDefaultTimeoutMs;
}

} // namespace

namespace SqliteWaiters {

bool install(QSqlDatabase &connection)
{
    if (connection.driverName() != QLatin1String("QSQLITE") || !connection.isOpen())
        return false;
    const QVariant handle = connection.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return false;
    // The variant holds the pointer itself, so data() is the address of a sqlite3 pointer and
    // needs one more dereference.
    auto *db = *static_cast<sqlite3 *const *>(handle.data());
    if (!db)
        return false;
    const int timeoutMs = busyTimeout(connection.connectOptions());
    return sqlite3_busy_handler(db, onBusy, reinterpret_cast<void *>(std::intptr_t(timeoutMs))) == SQLITE_OK;
}

int waiting()
{
    return g_waiting.load();
}

} // namespace SqliteWaiters
