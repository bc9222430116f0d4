#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantMap>

class Dbfunc;

// The journal line (kind "claim") a publication writes when it takes an ad
// from the outbox: when it started and on which platforms a first
// publication may go out, under which account. The line goes when the run
// ends; one left behind tells of a run cut off (the program was ended hard
// while a marketplace was answering), which InterruptedPublications settles.
struct PublicationClaim
{
    struct Target
    {
        QString platform;   // "eBay Kleinanzeigen", "markt.de", "shpock", "willhaben.at"
        qint64 account = 0;
    };

    qint64 itemId = 0;
    QString at;             // local time "yyyy-MM-dd HH:mm:ss"
    QList<Target> targets;

    // The platforms of the ad (its items row) that have no id yet, with
    // their accounts; empty when the run only updates.
    static QList<Target> firstPublications(Dbfunc *db, const QVariantMap &item);

    QJsonObject toJson() const;
    // False for a line that lacks the item, the time or a target.
    static bool fromJson(const QJsonObject &entry, PublicationClaim *claim);
};
