#pragma once

#include "db/DbRow.h"

#include <QList>

class Dbfunc;
class EbayKl_Lister;

// The steps of one pass of the publishing loop around the ad itself: the
// planned ads that are due, the queued requests, the outbox pick, the folder
// counts and the wait after an ad.
class ListerRound
{
public:
    ListerRound(EbayKl_Lister &lister, Dbfunc *db);

    // The synchronising workstation ("mysqlsyncworkstation" not set, or true)
    // moves planned ads and serves the requests for all.
    static bool runsWorkstationWide();
    // A database transfer is under way ("datatransfer" present): nothing is written.
    static bool transferRunning();

    // Moves the planned ads whose start has come into this workstation's
    // outbox; returns how many moved.
    int movePlannedAds();
    // Serves every pause, resume and end request of an online or paused ad.
    void serveRequests();
    // At most two waiting outbox ads of this workstation, in publishing
    // order, leaving out the ads held back and those whose ids the journal
    // still holds (EbayKl_Lister::excludedFromPick).
    DbRows pickOutbox();
    // Sets the counts of the folders -9 (not filed in a user folder), -8, -7, -2.
    void emitFolderCounts();
    // Seconds to wait after the first ad of the pick was published.
    static int waitAfterAd(const DbRows &pick);

private:
    EbayKl_Lister &lister;
    Dbfunc *db;
};
