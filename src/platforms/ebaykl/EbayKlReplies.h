#pragma once

#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QString>

class CategoryMatchItem;

// The readers of what the relay service and the marketplace's web pages send
// back to the eBay Kleinanzeigen adapter, apart from the network calls so
// each can be checked on any text. None of them trusts its input: a reply
// they cannot read gives failure (with a German text where the caller shows
// one), never a half-read result.
class EbayKlReplies
{
    Q_DECLARE_TR_FUNCTIONS(EbayKlReplies)

public:
    // One statistics batch: for kinds 0 and 1 an object whose "counters"
    // array holds {"adId", "value"}; for kind 2 an array of {"adId",
    // "extendAdStatus"} (value 1 for "CAN_BE_EXTENDED"). True when the reply
    // had that shape; found gets the entries with an id and a whole count
    // (left empty otherwise).
    static bool readStats(const QString &body, int kind, QMap<QString, int> *found);

    // The reply of a state change: true only for the exact body "OK";
    // otherwise false with a text in *error.
    static bool readStateChange(const QString &body, QString *error);

    // The account check's reply: true when it holds "accountType" and no
    // "<message>"; commercial when it says "COMMERCIAL". False always comes
    // with a text in *error.
    static bool readValidation(const QString &body, bool *commercial, QString *error);

    // The relay's own error document (XML whose "message" element, with
    // or without a namespace, holds a text; its "code" follows in
    // parentheses when named): that text; empty for any other reply.
    static QString relayError(const QString &body);

    // Category suggestions: a JSON array of {"categoryId", "subtitle",
    // "attributes"}; anything else gives no items. The caller owns them.
    static QList<CategoryMatchItem *> readCategoryMatches(const QString &body);

    // The markers of a public seller page and of a public ad page; what a
    // page does not show stays empty.
    static void readSellerPage(const QString &page, QString &activeSince, QString &rowText, QString &sellerType,
                               QString &rating, QString &replyTime, QString &followers);
    static void readAdPage(const QString &page, QString &activeSince, QString &sellerName, QString &sellerType,
                           QString &description, QString &rating, QString &replyTime);
};
