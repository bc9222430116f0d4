#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

class Dbfunc;
class PresentAds;

// A restored backup brings back ads from before publications that may have
// happened since: an ad that waited in the outbox, was planned (due or
// not), held or being published then has no id in the restored database
// even when the marketplace has listed it meanwhile, perhaps edited or
// paused since. Before any worker runs, an ad the database the restore
// replaced knew (present, by its id) takes over its record of the ad
// (PresentLinks: linked, ended or waiting as it was there); every other
// such ad that has a platform without an id is held: with the backup's time (BackupSnapshotTime; one
// ahead of now counts as unknown), or the earlier time of a claim the
// backup brought, a restored claim in the journal in place of that claim,
// and the hold for the check (AdHold::holdRestored).
// InterruptedPublications then reads the complete listings of the account
// and of the seller's other accounts there (the ad may have moved since):
// any listing that no ad of the backup holds counts as possibly this ad,
// whatever its text or state, and holds it for the seller with the
// listings named, unless it is the one exact match (linked on its
// account); only listings without any let the check go on to publish it. An ad another workstation's outbox holds, and
// every ad when the backup's time is unknown (a backup of an older
// version), waits for the seller's release instead, its text saying it may
// already be online.
class RestoredPublications
{
    Q_DECLARE_TR_FUNCTIONS(RestoredPublications)

public:
    struct Held
    {
        int checked = 0;    // waiting for the worker's check
        int forSeller = 0;  // waiting for the seller's release
        int linked = 0;     // listed, ended or moved since, as the replaced database knew them
        bool ok = true;     // false: a claim or hold could not be written (error)
        QString error;
    };
    // Holds the ads of the restored database db (its data directory's
    // journal); snapshotTime: when the backup copied the database, invalid
    // when unknown; present: what the replaced database knew.
    static Held hold(Dbfunc *db, const QDateTime &snapshotTime, const PresentAds &present);

    // The texts the held ads carry.
    static QString checkText();
    static QString sellerText(const QString &platforms);
};
