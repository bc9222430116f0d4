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
// The message of a failed reply, as eBay wrote it (XML escaping undone):
// the first LongMessage, else the first ShortMessage, else the error code in
// a German sentence; empty when the reply names no error at all.
QString errorText(const QString &reply);
// Kept for the readers' callers that only want the long text: errorText.
QString longMessage(const QString &reply);

// GetSellerList page count: the last TotalNumberOfPages. found is false
// when the reply has none (an incomplete reply, not "no listings").
// entries is TotalNumberOfEntries, -1 when the reply has none.
struct PageCountReply
{
    int pages = 0;
    bool found = false;
    int entries = -1;
    QString readerError;
};
PageCountReply readPageCount(const QString &reply);

// One listing of a GetSellerList page. A value the reply left out is
// unknown: hasQuantity and hasStartPrice say whether it was read.
struct SellerListing
{
    QString itemId;
    int quantity = 0;
    int quantitySold = 0;
    bool hasQuantity = false;
    QString startTime;
    QString site;
    QString categoryId;
    double startPrice = 0;
    bool hasStartPrice = false;
    QString currency; // currencyID of StartPrice or CurrentPrice
    int durationDays = 30;
};
// The PaginationResult of a page; -1 where the reply has none.
struct PageTotals
{
    int pages = -1;
    int entries = -1;
};
// The listings of a page, in reply order; a listing cut off by a reader
// error is not returned.
QList<SellerListing> readSellerPage(const QString &reply, QString *readerError, PageTotals *totals = nullptr);
// Days of a ListingDuration text ("Days_7" 7, "GTC" 30); 0 when unreadable.
int durationDays(const QString &listingDuration);

// GetItem: fills title, description, price, category, SKU, condition, EAN,
// pictures and item specifics of item. ack and the last LongMessage are
// returned; readerError as above.
struct ItemReply
{
    QString ack = QStringLiteral("Failure");
    QString longMessage;
    QString currency;       // currencyID of CurrentPrice
    double currentPrice = 0;
    bool hasCurrentPrice = false;
    QString readerError;
    QString readerDetails; // code, position and element of a reader error
};
ItemReply readItem(const QString &reply, AdItem &item);

// GetItem asked only for a listing's state: SellingStatus/ListingStatus
// ("Active", "Ended", "Completed"; empty when the reply has none) and the
// ErrorCode of every error.
struct ListingStatusReply
{
    QString listingStatus;
    QStringList errorCodes;
    QString readerError;
};
ListingStatusReply readListingStatus(const QString &reply);

// GetMyeBaySelling sold list page: ids with nothing left to sell (once per
// transaction) and the number of pages (1 unless the reply says more). A
// transaction without both Quantity and QuantitySold (eBay's documented
// reply may carry only QuantityPurchased) leaves the listing's stock
// unknown: its id goes to unknownIds, never to soldOutIds.
struct SoldReply
{
    QStringList soldOutIds;
    QStringList unknownIds;
    int pages = 1;
    QString readerError;
};
SoldReply readSoldPage(const QString &reply);

// A description's HTML entities (named ones such as "&ouml;" and "&nbsp;",
// decimal and hexadecimal ones) as their characters, in one pass; an
// unknown name stays as written, and so do the entities of "<", ">", "&"
// and the quotes, which remain text inside the description's markup.
QString decodeHtmlEntities(const QString &text);

} // namespace EbayTradingReplies
