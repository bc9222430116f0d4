#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVariantMap>

class Dbfunc;

// The first publication of an ad meets its held twins: other ads of the
// same account, title and price without a marketplace id on the platform
// that a hold keeps (online with an id that could not be stored, being
// published, being checked, check refused), in whatever folder. One of them
// may be online already, unseen, so the ad is not sent until their holds
// have ended.
class HeldTwins
{
    Q_DECLARE_TR_FUNCTIONS(EbayKl_Lister)

public:
    // Why ad itemId (its row: items.* with the platform row's columns) may
    // not go out on the platform ("eBay Kleinanzeigen", "markt.de" or a
    // platform row's type) under the account; empty when no held twin
    // stands in its way. A read that failed refuses as well.
    static QString refusal(Dbfunc *db, const QString &platform, qint64 itemId, qint64 account,
                           const QVariantMap &row);

private:
    // The held twins' count; -1 when it could not be read.
    static int count(Dbfunc *db, const QString &platform, qint64 itemId, qint64 account, const QVariantMap &row);
};
