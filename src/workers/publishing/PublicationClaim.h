#pragma once

#include "platforms/SentAdText.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

class Dbfunc;

// The journal line (kind "claim") a publication writes when it takes an ad
// from the outbox: when it started and on which platforms a first
// publication may go out, under which account, with the title, description
// and price each platform's adapter sends. The line goes when the run
// ends; one left behind tells of a run cut off (the program was ended hard
// while a marketplace was answering), which InterruptedPublications settles.
struct PublicationClaim
{
    struct Target
    {
        QString platform;   // "eBay Kleinanzeigen", "markt.de", "shpock", "willhaben.at"
        qint64 account = 0;
        // What goes out (PublicationMatch::sentText at the claim); unset in
        // a line written before the texts were kept: the ad's row then tells.
        std::optional<SentAdText> sent;
    };

    qint64 itemId = 0;
    QString at;             // local time "yyyy-MM-dd HH:mm:ss"
    QList<Target> targets;
    // Made by a restore for an ad the backup brought back without an id
    // (RestoredPublications), at the backup's time: its listing, made
    // since, may carry other texts or a paused state, so no text decides.
    // newestAd: the newest ad of the restored database; a listing whose id
    // an ad made later holds (the synchronisation's import of that very
    // listing) still counts as the restored ad's.
    bool restored = false;
    qint64 newestAd = 0;

    // A claim the seller released on another workstation (its program
    // seemed gone) before this one took the ad: that run may have sent the
    // ad, or may still send it until its time-out after the release. Its
    // time, its workstation and what it sent, as its note on the ad
    // (items.claimnote) kept them; the earliest first.
    struct Earlier
    {
        QString workstation;
        QString at;          // local time "yyyy-MM-dd HH:mm:ss"
        QString releasedAt;  // empty when unknown
        QList<Target> targets;
    };
    QList<Earlier> earlier;

    // The platforms of the ad (its items row, claimed) that have no id yet,
    // with their accounts and what their adapters send; empty when the run
    // only updates.
    static QList<Target> firstPublications(Dbfunc *db, const QVariantMap &item);
    // The same for many rows as read, by their ids, in a statement a batch;
    // the texts are read only for the held ones (no other is claimed).
    // Unset when the platform rows could not be read.
    static std::optional<QHash<qint64, QList<Target>>> firstPublications(Dbfunc *db, const QList<QVariantMap> &items);

    QJsonObject toJson() const;
    // False for a line that lacks the item, the time or a target.
    static bool fromJson(const QJsonObject &entry, PublicationClaim *claim);

    // The note the ad carries in items.claimnote for the claim's line (the
    // journal's): the line with the workstation that holds it.
    static QString noteText(const QJsonObject &line, const QString &workstation);
    // The claims a note hands to the next claim of the ad: none unless the
    // seller released the noted claim (AdHold::releasedNote); then the
    // claims it took over itself, and it.
    static QList<Earlier> takenOver(const QString &note);

    // The texts the claims of the journal (this data directory's) keep for
    // the ad on the platform under the account; unset when none does.
    static std::optional<SentAdText> journalSentText(Dbfunc *db, qint64 itemId, const QString &platform,
                                                     qint64 account);
};
