#pragma once

#include <QCoreApplication>
#include <QList>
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

    // Why an outbox ad may not be taken again.
    enum class Hold {
        None,
        Worker,       // the publishing worker works on it right now
        UnstoredId,   // online on a marketplace whose id could not be stored
        Checking,     // its cut-off publication is being checked against the marketplace
    };

    // "WILLSEND" followed by the waiting text of the kind.
    static QString waitingState(Kind kind);

    // Writes the outbox state of one ad. folderOld is where the worker files
    // the ad afterwards (not used by a retry). The ad's own folder decides
    // what is allowed: an update only of an ad in -9 or -7, a new listing
    // never of an ad in -9, -7 or -2 (its marketplace ids would be lost and
    // it would be listed twice). A retry is refused while the ad is held
    // (*hold says why). True when every statement succeeded and the ad was
    // there.
    static bool queue(Dbfunc *db, const QString &itemId, Kind kind, int folderOld, Hold *hold = nullptr);

    // The condition, on items, that the publishing worker works on the ad
    // right now: it has taken it (is_edit 1) and not yet left an error text.
    static QString heldCondition();
    // The condition, on items, that the ad is online on a marketplace whose
    // id could not be stored (ListerSql::kIdNotStored): taking it again would
    // publish it twice; only the seller settles it.
    static QString unstoredIdCondition();
    // The condition, on items, that a publication of the ad was cut off and
    // the worker checks whether it reached the marketplace
    // (ListerSql::kBeingChecked).
    static QString checkingCondition();
    // Any of the three.
    static QString blockedCondition();
    // Which hold keeps the ad (None also when it is gone).
    static Hold holdOf(Dbfunc *db, qlonglong id);

    // One line per ad: its title and the worker's text, which names the
    // marketplace id it was taken under.
    static QString unstoredIdLines(Dbfunc *db, const QList<qlonglong> &ids);

    // The seller's message for ads held with Hold::Checking (count of them).
    static QString checkingMessage(int count);
};
