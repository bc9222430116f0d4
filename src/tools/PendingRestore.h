#pragma once

#include <QString>

class Dbfunc;

// The restore folder that waits to be put in place at the next start. With
// SQLite it is the option "RESTOREMODE"; with MySQL, whose options every
// workstation shares, the option carries this workstation's name
// ("RESTOREMODE_<workstation>"), so that no other workstation performs or
// clears it.
class PendingRestore
{
public:
    static QString optionName(Dbfunc &db);
    static QString folder(Dbfunc &db);
    // The same, with *ok false when the option could not be read: then no
    // one knows which folder waits.
    static QString folder(Dbfunc &db, bool *ok);
    // False when the option could not be written (Dbfunc::lastError says why).
    static bool record(Dbfunc &db, const QString &folder);
    static bool clear(Dbfunc &db);
};
