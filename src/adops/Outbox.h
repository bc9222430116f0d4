#pragma once

#include <QCoreApplication>
#include <QString>

class Dbfunc;

// The outbox (folder -2) of this workstation: the state the publishing
// worker takes an ad in, written for one ad.
class Outbox
{
    Q_DECLARE_TR_FUNCTIONS(Outbox)

public:
    enum class Kind {
        NewListing,   // not online: ids, states and counters start afresh
        Update,       // online or paused: the published versions are changed
        Retry,        // already in the outbox: taken again
    };

    // "WILLSEND" followed by the waiting text of the kind.
    static QString waitingState(Kind kind);

    // Writes the outbox state of one ad. folderOld is where the worker files
    // the ad afterwards (not used by a retry). A retry is refused (false,
    // *held true) while the publishing worker works on the ad. True when
    // every statement succeeded and the ad was there.
    static bool queue(Dbfunc *db, const QString &itemId, Kind kind, int folderOld, bool *held = nullptr);

    // The condition, on items, that the publishing worker holds the ad: it
    // has taken it (is_edit 1) and not yet left an error text, or it is
    // online on a marketplace whose id could not be stored
    // (ListerSql::kIdNotStored), so taking it again would publish it twice.
    static QString heldCondition();
};
