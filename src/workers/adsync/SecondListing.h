#pragma once

#include "common/AdItem.h"

#include <QCoreApplication>
#include <QString>
#include <QVariantMap>

class EbayKl_Ads;
class SyncSql;

// A listing the synchronisation meets without a local ad of its id may be
// a second listing of an ad of the account: one whose title as the
// marketplace received it (TitleKey of the title sent) and price are those
// of an ad online on that platform or held for its publication (the ads
// the duplicate guard reads, TwinGuard::query). The seller is told with
// the listing's number, title, price and start and the other ad's title
// and number, once per listing and day (an activity entry "warning").
class SecondListing
{
    Q_DECLARE_TR_FUNCTIONS(SecondListing)

public:
    // What became of the listing: read in as a new ad, or kept out while
    // an ad held for the seller's decision may be its origin.
    enum class Fate { ReadIn, KeptOut };

    static void tell(SyncSql &sql, EbayKl_Ads *worker, const QString &platform, qint64 account, const AdItem &listed,
                     Fate fate);

private:
    // The other ad's number on the platform (empty: none stored).
    static QString platformId(const QString &platform, const QVariantMap &twin);
};
