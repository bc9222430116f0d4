#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class Dbfunc;
class QSqlDatabase;

// What a failure of the SQLite store means for the seller. SQLite names its
// failures in fixed English words (the driver's text carries them); each
// kind gets a German text saying what is wrong and what to do, with the
// driver's own words after it.
class StoreProblem
{
    Q_DECLARE_TR_FUNCTIONS(StoreProblem)

public:
    enum class Kind { None, DiskFull, ReadOnly, NotADatabase, Damaged, CannotOpen, Other };

    static Kind classify(const QString &driverText);

    // The text for a window: the kind's explanation for the database file,
    // then the driver's text. Other gives the plain connection failure.
    static QString describe(const QString &databaseFile, const QString &driverText);

    // The damaged-database text with the support address (no driver text).
    static QString damagedText();

    // The findings of SQLite's quick check of every page (at most a few),
    // empty when the file is sound. A check that cannot run is a finding
    // too (the driver's text). Nothing on MySQL.
    static QStringList quickCheck(Dbfunc &db);
    // The same for an SQLite connection of its own (a file not yet in use).
    static QStringList quickCheck(QSqlDatabase &database);
};
