#pragma once

// The plan an engine chooses for a statement, as lines of text.
//
// SQLite: EXPLAIN QUERY PLAN's details ("SEARCH c USING INDEX
// items_parentadidx (parentad=?)"), with the plans of the triggers the
// statement fires, each after a line "-- TRIGGER <name>". SQLite shows those
// only when the connection asks for them (SQLITE_DBCONFIG_TRIGGER_EQP), a
// setting of its C interface: it is reached in the library the Qt driver
// loaded, so the tests need no SQLite headers.

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

#include <dlfcn.h>

namespace QueryPlan {

struct sqlite3;

// Asks the SQLite connection to show its triggers' plans; false when the
// library or the handle could not be reached.
inline bool showSqliteTriggerPlans(const QSqlDatabase &db)
{
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return false;
    sqlite3 *connection = *static_cast<sqlite3 *const *>(handle.constData());
    void *library = dlopen("libsqlite3.so.0", RTLD_LAZY | RTLD_NOLOAD);
    if (!library || !connection)
        return false;
    using Config = int (*)(sqlite3 *, int, ...);
    const auto config = reinterpret_cast<Config>(dlsym(library, "sqlite3_db_config"));
    constexpr int kTriggerEqp = 1008; // SQLITE_DBCONFIG_TRIGGER_EQP
    int now = 0;
    const bool ok = config && config(connection, kTriggerEqp, 1, &now) == 0 && now == 1;
    dlclose(library);
    return ok;
}

// SQLite's plan of the statement, its triggers' included; empty with the
// engine's text in error when the statement was refused.
inline QStringList sqlite(const QSqlDatabase &db, const QString &statement, QString *error = nullptr)
{
    QStringList lines;
    if (!showSqliteTriggerPlans(db)) {
        if (error)
            *error = QStringLiteral("trigger plans not available");
        return lines;
    }
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("EXPLAIN QUERY PLAN ") + statement)) {
        if (error)
            *error = query.lastError().text();
        return lines;
    }
    const int detail = query.record().indexOf(QStringLiteral("detail"));
    while (query.next())
        lines << query.value(detail).toString();
    return lines;
}

// The lines of one trigger's plan (those after "-- TRIGGER <name>" up to the
// next trigger).
inline QStringList triggerPart(const QStringList &plan, const QString &trigger)
{
    QStringList part;
    bool inside = false;
    for (const QString &line : plan) {
        if (line.startsWith(QLatin1String("-- TRIGGER "))) {
            inside = line == QLatin1String("-- TRIGGER ") + trigger;
            continue;
        }
        if (inside)
            part << line;
    }
    return part;
}

} // namespace QueryPlan
