#pragma once

#include "PublicationClaim.h"

#include "db/DbRow.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>
#include <QVariantMap>

class Dbfunc;
class EbayKl_Lister;
class PublicationJournal;

// Settles the publications a hard end of the program cut off: a claim left
// in the journal whose ad is still claimed (ListerSql::kPublishing, whatever
// error an earlier platform left; no id stored there) may have
// reached the marketplace. Before the ad is sent again, the account's own
// ads are read (OwnAdsReader); a listing created since the claim that
// matches the ad (PublicationMatch) is taken as its publication: its id is
// stored as a successful publication stores it, and no second one goes out.
// Only a complete listing without a match queues the ad again as new; a
// listing that could not be read decides nothing: the ad is held
// (items.is_edit ListerSql::kBeingChecked, PublicationMatch::checkingText()
// for the seller) and checked again later.
class InterruptedPublications
{
    Q_DECLARE_TR_FUNCTIONS(EbayKl_Lister)

public:
    // When a held claim is checked next: after 1, 5, 15, 30 and then every
    // 60 minutes, counted per ad (the worker keeps these between passes).
    struct BackOff
    {
        QDateTime next;
        int attempts = 0;
    };
    using BackOffs = QHash<qint64, BackOff>;
    static int backOffSeconds(int attempts);

    InterruptedPublications(EbayKl_Lister &lister, Dbfunc *db, PublicationJournal &journal, BackOffs &backOffs);

    // Settles every claim of the journal whose check is due; returns the ads
    // still held for a check (left out of the plain recovery).
    QSet<qint64> settle();

private:
    // Unstored: a listing was found but its id could not be stored; Keep:
    // the claim stays for another workstation.
    enum class Decision { Queue, Hold, Done, Unstored, Keep };
    Decision settleClaim(const PublicationClaim &claim);
    // One platform: Done when its id is stored (found or before), Queue when
    // the complete listing holds no match, Hold when it cannot be told
    // (*refusal: why, when the marketplace refuses the account for good).
    Decision findPublication(const PublicationClaim &claim, const PublicationClaim::Target &target,
                             QString *refusal);
    QStringList storedIds(const PublicationClaim::Target &target);
    void hold(qint64 itemId, const QString &title);
    // Held for a check the marketplace refuses: the reason, naming the
    // platform, into the hold text and the activity list (once per reason).
    void holdRefused(const DbRow &row, const QString &platform, const QString &reason);

    EbayKl_Lister &lister;
    Dbfunc *db;
    PublicationJournal &journal;
    BackOffs &backOffs;
};
