#pragma once

#include "PublicationClaim.h"

#include "common/AdItem.h"

#include "db/DbRow.h"
#include "workers/OwnAdsReader.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>
#include <QVariantMap>

#include <map>

class Dbfunc;
class EbayKl_Lister;
class PublicationJournal;

// Settles the publications a hard end of the program cut off, or whose
// answer was lost: a claim left in the journal whose ad is still held
// (ListerSql::kPublishing, kBeingChecked or kCheckRefused, whatever error an
// earlier platform left, in whatever folder the ad lies now; no id stored
// there) may have reached the marketplace. Before the ad is sent again, the
// account's own ads are read (OwnAdsReader); a listing created since the
// claim that matches the ad (PublicationMatch) is taken as its publication:
// its id is stored as a successful publication stores it, and no second one
// goes out. The ad counts as not made only after two complete listings
// without a match, the first at least kFirstMissSeconds after the answer
// was lost and the second kSecondMissSeconds after the first and at least
// kDecidingMissSeconds after the lost answer: marketplaces show a new ad
// only after a while. A listing that could not be read
// decides nothing: the ad is held (items.is_edit ListerSql::kBeingChecked,
// PublicationMatch::checkingText() and the reason for the seller) and
// checked again later; once the claim is kCheckBoundSeconds old the hold
// becomes refused (kCheckRefused) with the last reason, for the seller to
// release after the question. A claim a restore made (PublicationClaim::
// restored) is decided by no text alone: any listing of the account, or of
// the seller's other accounts there, that no ad of the backup holds may be
// it, whatever its start (the backup's time is a workstation's), and holds
// it for the seller (kCheckRefused) with those listings named, unless
// exactly one of them matches it as sent and no other ad (sentMatches,
// oneToOne): that one is linked, on its account. Only complete listings
// without any such listing let it be published. A claim that took the ad
// over from a claim the seller released on another workstation
// (PublicationClaim::earlier) is checked back to that claim
// (takenOverDecision).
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
        // When the answer was lost (at the latest): the run's time-out, or
        // when this worker first met the claim.
        QDateTime lostAt;
        // The first complete listing without a match that counts.
        QDateTime firstMiss;
    };
    using BackOffs = QHash<qint64, BackOff>;
    static int backOffSeconds(int attempts);
    // A new ad shows in the account's listing within a few minutes, after
    // a review later: the first listing without it counts from
    // kFirstMissSeconds after the lost answer, and the deciding second one
    // comes kSecondMissSeconds after the first and no earlier than
    // kDecidingMissSeconds after the lost answer.
    static constexpr int kFirstMissSeconds = 5 * 60;
    static constexpr int kSecondMissSeconds = 10 * 60;
    static constexpr int kDecidingMissSeconds = 30 * 60;
    // A check that cannot decide ends this long after the claim.
    static constexpr int kCheckBoundSeconds = 24 * 3600;

    InterruptedPublications(EbayKl_Lister &lister, Dbfunc *db, PublicationJournal &journal, BackOffs &backOffs);

    // Settles every claim of the journal whose check is due; returns the ads
    // still held for a check (left out of the plain recovery).
    QSet<qint64> settle();

private:
    // Unstored: a listing was found but its id could not be stored; Keep:
    // the claim stays for another workstation.
    // Seller: a restored claim meets listings it may be (the seller decides).
    enum class Decision { Queue, Hold, Done, Unstored, Keep, Seller };
    Decision settleClaim(const PublicationClaim &claim, BackOff &backOff);
    // One platform: Done when its id is stored (found or before), Queue when
    // the complete listing holds no match, Hold when it cannot be told
    // (*refusal: why, when the marketplace refuses the account for good;
    // else *undecided: why the check could not decide).
    // A restored claim: Seller (*forSeller: the hold's text) when the
    // listing holds any listing started since the backup that is not one
    // of known.
    Decision findPublication(const PublicationClaim &claim, const PublicationClaim::Target &target,
                             QString *refusal, QString *undecided, QString *forSeller);
    // Whether the listing of the ad's stored id started before the claim's
    // earliest start (since): another publication's, not the claim's own.
    // A listing not found or without a start tells nothing (false).
    static bool storedBefore(const OwnAdsListing &listing, const QString &storedId, const QDateTime &since);
    // The ids a taken-over claim's check knows: those of the account's
    // other ads, and the one the ad holds there by now (empty: none).
    struct StoredIds
    {
        QStringList ofTheAccount;
        QString ofTheAd;
    };
    // A claim that took the ad over from a claim the seller released on
    // another workstation (PublicationClaim::earlier): listings since the
    // earliest of the claims that match what any of them sent, and the id
    // the ad holds, are each the ad's. Exactly one, and no other claimed ad
    // matching it: linked (or the stored one kept). More than one, or any
    // while the other run may still send (othersSendUntil): held for the
    // seller with each of them named (*forSeller). None: Queue once the
    // other run can send no more, Hold before.
    Decision takenOverDecision(const PublicationClaim &claim, const PublicationClaim::Target &target,
                               const QVariantMap &item, const DbRow &account, const OwnAdsListing &listing,
                               const StoredIds &stored, QString *undecided, QString *forSeller);
    // Until when a run of the claim's earlier claims may still list the ad
    // on the platform: its release and the platform's publishing time-out.
    static QDateTime othersSendUntil(const PublicationClaim &claim, const QString &platform);
    // A restored claim: the listings no ad of the backup holds on the ad's
    // account and on every other account of the seller on the platform
    // (each read complete, else Hold with *undecided). The one listing
    // among them all that matches what was sent and no other ad is linked,
    // on its account (the ad's account becomes that one); any other
    // listing holds the ad for the seller (Seller, *forSeller naming them);
    // none lets it go on (Queue).
    Decision restoredDecision(const PublicationClaim &claim, const PublicationClaim::Target &target,
                              const QVariantMap &item, const DbRow &account, const OwnAdsListing &listing,
                              const QStringList &known, QString *undecided, QString *forSeller);
    // One account's listings that may be a restored ad.
    struct AccountListings
    {
        DbRow account;
        QList<const AdItem *> candidates;
    };
    static QList<const AdItem *> unheldListings(const OwnAdsListing &listing, const QStringList &known);
    // The seller's other active accounts on the target's platform, each
    // listing read (once a pass, kept in otherListings) and its candidates
    // into accounts; false (*undecided: why) when one could not be read
    // complete.
    bool readOtherAccounts(const PublicationClaim &claim, const PublicationClaim::Target &target,
                           QList<AccountListings> *accounts, QString *undecided);
    // Of a restored claim's candidates, those that match what the
    // marketplace received for the ad (title as sent, price, description,
    // a start not before the claim where both are known).
    QList<const AdItem *> sentMatches(const PublicationClaim &claim, const PublicationClaim::Target &target,
                                      const QVariantMap &item, const QList<const AdItem *> &candidates);
    // The listing (on account listedOn) is the ad's one to one: no other
    // held ad of that account matches it, nor does another ad without a
    // listing share its title there or on the ad's own account.
    bool oneToOne(const PublicationClaim &claim, const PublicationClaim::Target &target, qint64 listedOn,
                  const AdItem &listed);
    bool anotherAdOfTheTitle(const PublicationClaim::Target &target, qint64 itemId, const AdItem &listed);
    // The listing is the claim's publication on the target: its id is
    // stored and noted for the run's report (Done), or Unstored when it
    // could not be stored.
    Decision linkListing(const PublicationClaim &claim, const PublicationClaim::Target &target,
                         const QVariantMap &item, const DbRow &account, const AdItem &listed);
    // The listings by number, title, price and start, for a hold's text.
    static QString listingLines(const QList<const AdItem *> &listings);
    static QString restoredText(const QString &platform, const QString &since, const QString &named);
    // The ids stored for the target's account on its platform; upToAd > 0:
    // only those of ads up to that id and of the copies their publications
    // made.
    QStringList storedIds(const PublicationClaim::Target &target, qint64 upToAd = 0);
    // True when this complete listing without a match is the second that
    // counts (the first is noted in backOff).
    static bool secondMiss(BackOff &backOff);
    // When a claim still held is checked next: after its back-off, but not
    // later than the deciding look once a first miss is noted.
    static QDateTime nextCheck(BackOff &backOff);
    static QDateTime decidingLook(const BackOff &backOff);
    // The claim is older than the bound of its check.
    static bool beyondBound(const PublicationClaim &claim, const BackOff &backOff);
    // Held for the check that could not decide yet (a claimed ad, or one
    // held with another reason): the reason, naming the platform, into the
    // hold text; the activity list hears of a claimed ad held.
    void holdUndecided(const DbRow &row, const QString &platform, const QString &reason);
    // Held for a check the marketplace refuses, or one that could not
    // decide within its bound: the text (naming the platform and the
    // reason) into the hold and the activity list (once per text). False
    // when the hold could not be written (told, the claim stays).
    bool holdRefused(const DbRow &row, const QString &text);
    static QString refusedText(const QString &platform, const QString &reason);
    static QString boundText(const QString &platform, const PublicationClaim &claim, const QString &reason);
    // The check decided: the hold ends (queued in the outbox, told elsewhere).
    void settleHold(const DbRow &row);

    EbayKl_Lister &lister;
    Dbfunc *db;
    PublicationJournal &journal;
    BackOffs &backOffs;
    // The listings of the seller's other accounts read in this pass, by
    // account (a restored claim's check).
    std::map<qint64, OwnAdsListing> otherListings;
};
