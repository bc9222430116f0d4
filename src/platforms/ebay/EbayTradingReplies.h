#pragma once

#include "common/AdItem.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// Readers of the eBay Trading API's XML replies. Pure functions on the reply
// text: no network, no state, safe for any input (fuzzed). Elements are
// matched by their local name, so a reply with or without the eBay
// namespace prefix reads the same. A reader error (truncated or garbled
// XML) is reported in readerError; what was read before it stays.
namespace EbayTradingReplies {

// FetchToken: Ack (taken as "Failure" until read), the token, the last
// LongMessage and HardExpirationTime (null when missing; an unreadable time
// gives fallbackExpiration).
struct TokenReply
{
    QString ack = QStringLiteral("Failure");
    QString token;
    QString longMessage;
    QDateTime expiration;
    QString readerError;
};
TokenReply readToken(const QString &reply, const QDateTime &fallbackExpiration);

// GetUser: the user id, the Site text and the last LongMessage.
struct UserReply
{
    QString ack = QStringLiteral("Failure");
    QString userId;
    QString site;
    QString longMessage;
    QString readerError;
};
UserReply readUser(const QString &reply);
// The site id of a Site text ("Germany", empty and unknown sites: "77").
QString siteIdFor(const QString &site);

// "<Ack>Succ" or "<Ack>Warning" in the text (with or without a prefix).
bool ackSuccessOrWarning(const QString &reply);
// "<Ack>Failure</Ack>" in the text (with or without a prefix).
bool ackFailure(const QString &reply);
// The text between the first LongMessage markers; empty when there is none.
QString longMessage(const QString &reply);

// GetSellerList page count: the last TotalNumberOfPages. found is false
// when the reply has none (an incomplete reply, not "no listings").
struct PageCountReply
{
    int pages = 0;
    bool found = false;
    QString readerError;
};
PageCountReply readPageCount(const QString &reply);

// One listing of a GetSellerList page.
struct SellerListing
{
    QString itemId;
    int quantity = 0;
    int quantitySold = 0;
    QString startTime;
    QString site;
    QString categoryId;
    double startPrice = 0;
    int durationDays = 30;
};
// The listings of a page, in reply order; a listing cut off by a reader
// error is not returned.
QList<SellerListing> readSellerPage(const QString &reply, QString *readerError);
// Days of a ListingDuration text ("Days_7" 7, "GTC" 30); 0 when unreadable.
int durationDays(const QString &listingDuration);

// GetItem: fills title, description, price, category, SKU, condition, EAN,
// pictures and item specifics of item. ack and the last LongMessage are
// returned; readerError as above.
struct ItemReply
{
    QString ack = QStringLiteral("Failure");
    QString longMessage;
    QString readerError;
    QString readerDetails; // code, position and element of a reader error
};
ItemReply readItem(const QString &reply, AdItem &item);

// GetMyeBaySelling sold list page: ids with nothing left to sell (once per
// transaction) and the number of pages (1 unless the reply says more).
struct SoldReply
{
    QStringList soldOutIds;
    int pages = 1;
    QString readerError;
};
SoldReply readSoldPage(const QString &reply);

} // namespace EbayTradingReplies
