#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class Dbfunc;

// Whether the tables of the shared MySQL database may be replaced as a
// whole (a restore of a backup, a data transfer): another workstation that
// runs would go on publishing from rows that are no longer there, and so
// would a publishing run of this workstation that holds a claim. On SQLite
// nothing stands in the way.
class TableReplaceGuard
{
    Q_DECLARE_TR_FUNCTIONS(TableReplaceGuard)

public:
    struct State
    {
        // False when the heartbeats (or the claims) could not be read;
        // error then holds the driver's text.
        bool known = true;
        QString error;
        // The other running workstations, by name.
        QStringList others;
        // Ads a publishing run of this workstation has claimed.
        int ownClaims = 0;
    };

    static State read(Dbfunc &db);
    // For a transfer: empty when it may run, else the German refusal (the
    // driver's words after it when the state could not be read).
    static QString transferRefusal(const State &state);
};
