#pragma once

#include <QCoreApplication>
#include <QString>

class Dbfunc;

// A restored backup brings back ads from before publications that may have
// happened since: an ad that waited in the outbox, was planned, held or
// being published then has no id in the restored database even when the
// marketplace has listed it meanwhile. Before any worker runs, every such ad
// that has a platform without an id is treated as a publication whose
// answer was lost: a claim in the journal, dated at the backup (the newest
// activity entry of the restored database: nothing the program published
// before the backup is younger), and the hold for the check
// (AdHold::holdRestored), so that InterruptedPublications stores the id of
// a listing it finds and publishes only after complete listings miss it.
// An ad another workstation's outbox holds, and every ad when the backup's
// time cannot be told, waits for the seller's release instead, its text
// saying it may already be online.
class RestoredPublications
{
    Q_DECLARE_TR_FUNCTIONS(RestoredPublications)

public:
    struct Held
    {
        int checked = 0;    // waiting for the worker's check
        int forSeller = 0;  // waiting for the seller's release
        bool ok = true;     // false: a claim or hold could not be written (error)
        QString error;
    };
    // Holds the ads of the restored database db (its data directory's journal).
    static Held hold(Dbfunc *db);

    // The texts the held ads carry.
    static QString checkText();
    static QString sellerText(const QString &platforms);
};
