#pragma once

#include <QCoreApplication>
#include <QString>

// Whether the SQLite database of an unpacked backup is one this program can
// start on, looked at before the restore is recorded for the next start: a
// database the start would refuse must never take the place of the data.
class RestoredDatabaseCheck
{
    Q_DECLARE_TR_FUNCTIONS(RestoredDatabaseCheck)

public:
    // True when file is not empty, opens as an SQLite database whose pages
    // pass SQLite's quick check, has the program's own tables (items,
    // folders, accounts: what every version has had) with every column of
    // the current schema that no upgrade adds, and was not written by a
    // newer version; otherwise false with a German text in why naming
    // what is wrong or missing (for a newer version both versions).
    // Changes no row.
    static bool usable(const QString &file, QString *why);
};
