#pragma once

#include "PublishRun.h"

#include <QCoreApplication>
#include <QString>
#include <QVariantMap>

class Dbfunc;
class EbayKl_Lister;

// The platform block of willhaben, Shpock or markt.de in a publication:
// reads the ad's row for the platform, refuses a first publication that
// duplicates an online ad of the same account or one still held
// (TwinGuard), publishes or updates the ad through the platform's adapter
// (IApi::postAd) and writes the platform's state, id and dates. Its outcome goes into the run for the common end.
class PlatformPublisher
{
    Q_DECLARE_TR_FUNCTIONS(EbayKl_Lister)

public:
    enum Kind { Willhaben, Shpock, MarktDe };

    PlatformPublisher(EbayKl_Lister &lister, Dbfunc *db, Kind kind);

    void run(PublishRun &run);

    // The publishing step: skips an unchanged ad, requires a category, calls
    // the adapter. adId receives the platform's id after success; on failure
    // the lister's errorText holds the reason.
    bool publish(const QVariantMap &row, QString &adId);

private:
    struct Columns;
    const Columns &columns() const;
    // The marketplace's listing has ended and the ad is queued as an
    // update: nothing goes out there (ListerSql::endedListing).
    bool hasEnded(const QVariantMap &row) const;
    QVariantMap readRow(const QString &itemId);
    // A first publication with a twin online or held (TwinGuard) is refused, told.
    bool twinRefuses(PublishRun &run, qint64 account, const QVariantMap &row);
    void storeFirstPublication(PublishRun &run, const QVariantMap &row, const QString &adId);
    // After a first publication's id is stored: the counter call and the
    // ad's log line.
    void announceFirstPublication(const QVariantMap &row, const QString &adId);
    // The platform's code in claims and the journal.
    QString platformName() const;
    QString prefixed(const QString &text) const;
    PlatformOutcome &outcome(PublishRun &run) const;

    EbayKl_Lister &lister;
    Dbfunc *db;
    Kind kind;
    // The last publish() failed in a way that may have put the ad online.
    bool maybePublished = false;
    // The id the platform gave the ad before the answer that was lost.
    QString madeId;
};
