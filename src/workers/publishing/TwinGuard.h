#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

class Dbfunc;

// The one duplicate guard of every first publication: other ads of the
// same account, title (letter case ignored) and price on the platform that
//  - are online there: a stored id and an active or paused state, in
//    whatever folder (also the outbox, where an update waits or failed),
//    or an active or paused state in the online folders; or
//  - a hold keeps without an id there (online with an id that could not
//    be stored, being published, being checked, check refused), in
//    whatever folder: one of them may be online already, unseen.
// The ad is not sent while such a twin stands. The look-up reads only the
// ads of that title and price (items_twinidx), never the account's whole
// list.
class TwinGuard
{
    Q_DECLARE_TR_FUNCTIONS(EbayKl_Lister)

public:
    // Why ad itemId (its row: items.* with the platform row's columns) may
    // not go out on the platform ("eBay Kleinanzeigen", "markt.de" or a
    // platform row's type) under the account; empty when no twin stands in
    // its way. A read that failed refuses as well.
    static QString refusal(Dbfunc *db, const QString &platform, qint64 itemId, qint64 account,
                           const QVariantMap &row);

    // The look-up: each twin's id and whether it is online ("live" 1) or
    // held (0).
    struct Query
    {
        QString statement;
        QVariantList values;
    };
    static Query query(bool mysql, const QString &platform, qint64 itemId, qint64 account, const QString &title,
                       int price);

    static QString onlineText();
};
