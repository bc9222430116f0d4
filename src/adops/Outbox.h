#pragma once

#include "db/AdSelection.h"
#include "db/AdWriteResult.h"
#include "db/AdWrites.h"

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
        CheckRefused, // as Checking, but the marketplace refuses the check: released on a question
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
    // The same for the ads as the caller saw them (a retry: in the outbox):
    // what was queued and what was left alone, and why (held, moved
    // meanwhile, gone).
    static AdWriteResult queue(Dbfunc *db, AdSelection ads, Kind kind, int folderOld);
    // A retry of an ad held with Hold::CheckRefused, after the seller said
    // yes to refusedQuestion: queued again as a retry is.
    static bool releaseRefused(Dbfunc *db, qlonglong id);

    // The condition, on items, that a publishing run has claimed the ad and
    // not yet ended (AdHold::kPublishing), whatever error text it left.
    static QString heldCondition();
    // The condition, on items, that the ad is online on a marketplace whose
    // id could not be stored (ListerSql::kIdNotStored): taking it again would
    // publish it twice; only the seller settles it.
    static QString unstoredIdCondition();
    // The condition, on items, that a publication of the ad was cut off and
    // the worker checks whether it reached the marketplace
    // (ListerSql::kBeingChecked).
    static QString checkingCondition();
    // The condition that the check is refused for good (AdHold::kCheckRefused).
    static QString refusedCondition();
    // Any hold (AdHold::heldCondition).
    static QString blockedCondition();
    // Which hold keeps the ad (None also when it is gone).
    static Hold holdOf(Dbfunc *db, qlonglong id);

    // One line per ad: its title and the worker's text, which names the
    // marketplace id it was taken under.
    static QString unstoredIdLines(Dbfunc *db, const QList<qlonglong> &ids);

    // The seller's message for ads held with Hold::Checking (count of them).
    static QString checkingMessage(int count);
    // The question before ads held with Hold::CheckRefused are released: one
    // line per ad with the reason, which names the platform.
    static QString refusedQuestion(Dbfunc *db, const QList<qlonglong> &ids);
};
