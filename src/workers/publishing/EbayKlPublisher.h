#pragma once

#include "PublishRun.h"

#include "platforms/IApi.h"

#include <QCoreApplication>
#include <QString>
#include <QVariantMap>

class Dbfunc;
class EbayKl_Lister;

// The eBay Kleinanzeigen block of a publication: checks the account, the
// legal notice of a commercial account and the category (with the folder's
// preset), refuses a first publication that duplicates an online ad or
// one still held (TwinGuard),
// resolves the place id of the postal code (cache "ziplist", refreshed once
// when the marketplace does not know the place) and publishes or updates
// the ad. A refusal because the account's free ads are used up holds back
// every new outbox ad of that account.
class EbayKlPublisher
{
    Q_DECLARE_TR_FUNCTIONS(EbayKl_Lister)

public:
    EbayKlPublisher(EbayKl_Lister &lister, Dbfunc *db);

    void run(PublishRun &run);

    // The marketplace's places of a postal code into "ziplist" (new places
    // inserted, known ones updated).
    static void loadZipLocations(Dbfunc *db, const QString &postalCode);
    // The place id cached for the postal code, other than refused; empty when none.
    static QString cachedLocation(Dbfunc *db, const QString &postalCode, const QString &refused = QString());

private:
    // The marketplace's listing has ended and the ad is queued as an
    // update: nothing goes out there (ListerSql::endedListing).
    static bool hasEnded(const QVariantMap &row);
    QVariantMap readRow(const QString &itemId);
    // A first publication with a twin online or held (TwinGuard) is refused, told.
    bool twinRefuses(PublishRun &run, const QVariantMap &row);
    // postAd with the place id, and once more after an unknown place.
    bool post(IApi &api, const QVariantMap &row, QString &adId);
    QString failureMessage(const IApi &api, const QString &defaultText) const;
    void holdBackNewAdsOfAccount(const QVariantMap &row, const QString &reason);
    void stop(PublishRun &run, const QString &message);

    EbayKl_Lister &lister;
    Dbfunc *db;
};
