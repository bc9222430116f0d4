#pragma once

#include "db/DbRow.h"

#include <QList>
#include <QString>

class Dbfunc;
class PresentAds;

// Restored ads that the database the restore replaced knew (PresentAds, by
// the ad's own id) take over what it knew of their publications: where the
// ad lies and, for every platform, its id, account, state, dates and who
// ended it. An ad listed since the backup is thus linked to its listing,
// one moved to the seller's other account since to that account's, one
// ended or sold since stays ended; none of them is sent again. A platform
// the present never listed it on is one it is not online on: an ad still
// waiting in the outbox there goes out as the present's would have.
// A template the present deleted once its copy was made (the option to
// delete templates after publishing) is listed by that copy: it goes back
// to its template folder as a kept template would, its ids with the copy.
// An ad the present held for a check of its own (a run cut off, a check
// refused) is no exact record: it is left to the restore's hold.
class PresentLinks
{
public:
    struct Outcome
    {
        QList<qint64> linked;   // the ads that took over the present's columns
        // Of them, those the present had listed, ended or moved out of the
        // outbox and plan since (the rest wait as they did there).
        int published = 0;
        bool ok = true;
        QString error;
    };

    // Of rows (restored ads a worker might send: items rows with id, is_edit,
    // pcname), those the present knows and held nothing for; all of them or
    // none (one transaction).
    static Outcome carry(Dbfunc *db, const DbRows &rows, const PresentAds &present);
};
