#pragma once

#include <QJsonObject>
#include <QString>
#include <QVariantMap>

struct PublicationClaim;

// What one platform block of a publication hands to the common end.
struct PlatformOutcome
{
    bool inserted = false;    // a first publication succeeded
    bool updated = false;     // an existing ad was updated, or found unchanged
    bool unchanged = false;   // the update needed no upload
    bool linked = false;      // the recovery found the first publication online
};

// The state of one run of EbayKl_Lister::publishAd over the platform blocks.
struct PublishRun
{
    QString itemId;
    QVariantMap item;          // the ad's items row as it was before any block ran
    QString expandedTitle;     // the title with its placeholders filled in
    bool success = true;       // every block that ran succeeded or had nothing to do
    bool stopped = false;      // a block ended the run: no common end
    bool idUnstored = false;   // a marketplace's id could not be stored: the ad stays whole and held
    // The run's claim and its line in the journal (no targets, no line: the
    // run only updates); a first publication records what it sends in it
    // right before its request (EbayKl_Lister::recordSent).
    PublicationClaim *claim = nullptr;
    QJsonObject *claimLine = nullptr;
    bool claimNoted = false;   // the run's claim is in the journal
    // A marketplace may have made the ad although its answer failed: the
    // ad and its claim are left to the check of the account's listing.
    bool keepClaim = false;
    PlatformOutcome willhaben;
    PlatformOutcome shpock;
    PlatformOutcome marktDe;
    PlatformOutcome ebayKl;

    bool anyInserted() const { return willhaben.inserted || shpock.inserted || marktDe.inserted || ebayKl.inserted; }
    int folderOld() const { return item.value(QStringLiteral("folderold")).toInt(); }
};
