#pragma once

#include <QString>
#include <QStringList>

class Dbfunc;

// Creates whatever is missing of the 34 tables, their indexes and triggers
// on the connection of the given Dbfunc, in the dialect of its engine.
// Every statement only adds what does not exist yet, so the pass is safe to
// repeat at every start and on every workstation of a shared MySQL database.
// The missing-column migrations of DbUpgrade run inside this pass, each
// table's right after its creation, so that the indexes see every column.
class DbSchema
{
public:
    // The whole structural pass. Returns false only when the connection is
    // not usable; single failed statements are logged and skipped (the next
    // start retries them).
    static bool create(Dbfunc &db);

    // The CREATE TABLE IF NOT EXISTS statement of a table in the engine's
    // dialect; empty for an unknown name.
    static QString createTableStatement(const QString &table, bool mysql);

    // All table names in creation order (34 tables).
    static QStringList tableNames();
    // Names of the indexes and of the triggers of the connection's engine
    // (MySQL has no index on an expression).
    static QStringList indexNames(bool mysql);
    static QStringList triggerNames(bool mysql);
    // The CREATE TRIGGER statement of one of them; empty for another name.
    static QString triggerStatement(const QString &name, bool mysql);
    // The platform rows' columns whose change makes ip_items_platforms_afu
    // mark the row's ad for an update (a write of the ad's items row).
    static QStringList platformColumnsMarkingTheAd();
};
