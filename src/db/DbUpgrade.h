#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

class Dbfunc;

// Brings a database written by an older version up to date: missing columns,
// the data fixes of every start and the versioned upgrade steps.
//
// The steps run in ascending order, each inside its own transaction, and
// each one that succeeds stores its number in "DatabaseVersion" before the
// next begins. A start that stops half-way therefore resumes at the first
// step not yet done, and a failed step stops the run without advancing the
// version. Every step is safe to repeat.
class DbUpgrade
{
public:
    static constexpr int currentVersion = 39;

    // The data fixes of every start and the versioned steps; runs after
    // DbSchema::create. Returns false when a step failed (the version then
    // stays at the last step that succeeded, the user gets a notice) or the
    // stored version is no number (no step runs then).
    static bool run(Dbfunc &db);

    // The version stored by a newer program, read before the schema pass
    // touches anything; 0 when the stored version is not above
    // currentVersion, unreadable or not there (a fresh database). Such a
    // database is refused: this program would not know its tables and would
    // lower its version.
    static int newerStoredVersion(Dbfunc &db);
    // The refusal for the seller, naming both versions.
    static QString newerVersionText(int storedVersion);

    // Adds the columns the table lacks, each followed by the statement that
    // fills it where one belongs to it. DbSchema::create calls it right after
    // the table's creation statement, so the indexes see every column.
    static void addMissingColumns(Dbfunc &db, const QString &table);

    // True when the table has a column of exactly that name (case-sensitive).
    static bool hasColumn(Dbfunc &db, const QString &table, const QString &column);
    static QStringList columnsOf(Dbfunc &db, const QString &table);

    // For every table of the current schema, the columns it has that no
    // upgrade adds (case as in the schema): a database whose table lacks
    // one of them cannot be brought up to date. A missing table the
    // schema pass creates.
    static QHash<QString, QStringList> columnsUpgradesCannotAdd();

    // The numbers of the versioned steps in the order they run.
    static QList<int> stepNumbers();
};
