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
    // True when file is not empty, opens as an SQLite database with the
    // program's own tables (items with its oldest columns, folders,
    // accounts: what every version has had), and was not written by a
    // newer version; otherwise false with a German
    // text in why (for a newer version naming both versions). Changes no
    // row.
    static bool usable(const QString &file, QString *why);
};
