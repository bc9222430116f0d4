#pragma once

#include "PublishRun.h"

#include <QCoreApplication>
#include <QString>

class Dbfunc;
class EbayKl_Lister;

// Publishes one outbox ad: claims it, runs the platform blocks in the fixed
// order willhaben, Shpock, markt.de, eBay Kleinanzeigen, and in the common
// end moves the ad out of the outbox (splitting a template from its
// published copy) and writes one activity entry per platform.
//
// The split runs in one transaction: when the copy cannot be made the ad
// stays in the outbox with every platform id it holds and an error, so the
// next run updates instead of publishing it a second time.
class PublishOneAd
{
    Q_DECLARE_TR_FUNCTIONS(EbayKl_Lister)

public:
    PublishOneAd(EbayKl_Lister &lister, Dbfunc *db);

    void run(const QString &itemId);

private:
    // True when the program is closing or a transfer started: the ad goes
    // back into the queue untouched by the remaining blocks.
    bool mustStop(const PublishRun &run);
    // True while the ad is still this run's: in the outbox, claimed, under
    // this workstation's name. Checked before each platform.
    bool stillClaimed(const PublishRun &run);
    void commonEnd(PublishRun &run);
    // Leaves the outbox for folderold -9, -7 and -8.
    void returnOnline(PublishRun &run, int folder);
    // A template and its published copy; false (reported) when the copy failed.
    bool splitTemplate(PublishRun &run, bool keepTemplate, int &copyId);
    bool splitAfterPartialSuccess(PublishRun &run);
    int copyAd(const QString &itemId);
    void clearPublication(qint64 itemId, bool withComments);
    // The platforms whose first publication the recovery found online.
    void markLinked(PublishRun &run);
    void writeHistory(const PublishRun &run, const QString &adIds);
    bool keepsTemplate(const PublishRun &run);
    void markParentOnline(const PublishRun &run);

    EbayKl_Lister &lister;
    Dbfunc *db;
};
