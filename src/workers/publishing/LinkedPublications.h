#pragma once

#include <QString>
#include <QStringList>

class Dbfunc;
class PublicationJournal;

// First publications that the recovery of a cut-off run found online and
// linked to their ads (InterruptedPublications): one journal line of kind
// "linked" each (item, platform, the marketplace's id). The run that then
// takes the ad out of the outbox reports them as published, as if it had
// sent them itself, and drops the lines.
class LinkedPublications
{
public:
    explicit LinkedPublications(PublicationJournal &journal);

    // False (logged by the journal) when the line could not be written.
    bool note(qint64 itemId, const QString &platform, const QString &adId);
    // The same for an id the cut-off run stored itself before it ended
    // (its report was lost with it); nothing when the ad has no id there.
    bool noteStored(Dbfunc *db, qint64 itemId, const QString &platform);
    // The platforms the recovery linked for the ad whose row still holds
    // the linked id ("eBay Kleinanzeigen", "markt.de", "shpock", "willhaben.at").
    QStringList platforms(Dbfunc *db, qint64 itemId) const;
    // Drops the ad's lines.
    void drop(qint64 itemId);
    // Drops the lines of ads no longer waiting in the outbox (cancelled,
    // deleted) and no longer held: no run or check of theirs will report them.
    void dropLeftOver(Dbfunc *db);

private:
    PublicationJournal &journal;
};
