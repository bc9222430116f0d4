#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

class Dbfunc;

// The one duplicate guard of every first publication: other ads of the
// same account and price on the platform whose title the marketplace
// receives as this ad's (text shortcuts expanded, cut to the platform's
// length, then compared by TitleKey: trimmed, inner blanks folded, letter
// case folded by Unicode's rules; the same on both engines), on eBay
// Kleinanzeigen at the same postal code (the ad's, else the account's;
// the location id in brackets aside), that
//  - are online there: a stored id and an active or paused state, in
//    whatever folder (also the outbox, where an update waits or failed),
//    or an active or paused state in the online folders; or
//  - a hold keeps without an id there (online with an id that could not
//    be stored, being published, being checked, check refused), in
//    whatever folder: one of them may be online already, unseen.
// The ad is not sent while such a twin stands. The look-up reads only the
// ads of the stored title key and price (items_titlekeyidx), never the
// account's whole list; ads not keyed yet get their keys first.
class TwinGuard
{
    Q_DECLARE_TR_FUNCTIONS(EbayKl_Lister)

public:
    // Why ad itemId (its row: items.* with the platform row's columns and
    // the account's "accountpostalcode" and "footer") may not go out on the
    // platform ("eBay Kleinanzeigen", "markt.de" or a platform row's type)
    // under the account; empty when no twin stands in its way. A read that
    // failed refuses as well.
    static QString refusal(Dbfunc *db, const QString &platform, qint64 itemId, qint64 account,
                           const QVariantMap &row);

    // The look-up of the candidates: each one's row (as refusal() takes
    // it) and whether it is online ("live" 1) or held (0); titleKey: the
    // stored key (TitleKey::stored) of the title as the ad sends it, or
    // the key of every title with a placeholder.
    struct Query
    {
        QString statement;
        QVariantList values;
    };
    static Query query(const QString &platform, qint64 itemId, qint64 account, const QString &titleKey, int price);

    static QString onlineText();
};
