#pragma once

#include "FakeHttpServer.h"

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

// The eBay Trading API on 127.0.0.1: POSTs to "/ws/api.dll", dispatched on
// the header "X-EBAY-API-CALL-NAME" (FetchToken, GetUser, GetSellerList for
// the page count and for pages of 50, GetItem, GetMyeBaySelling), answering
// with an unprefixed <Ack> of Success, Warning or Failure (with a
// LongMessage). Scenario switches give failed calls, a count without
// TotalNumberOfPages, truncated or garbled pages and stalls. Beside these,
// the shapes of eBay's documented replies: PaginationResult only when an
// OutputSelector names it (or never, pagesWithoutTotals), a listing priced
// only by SellingStatus/CurrentPrice in another currency, sold-list
// transactions that carry QuantityPurchased alone, Failures whose Errors
// hold escaped markup, only a ShortMessage or only an ErrorCode, a
// NameValueList with several Values, GetItem of an ended listing (Ack
// Success, ListingStatus "Ended" or "Completed") and of an id eBay no
// longer knows (Failure, ErrorCode 17). Pictures are
// served below "/pics/". install() points "ebaytradingapi" and "ebaysignin"
// of ServiceEndpoints here and sets dummy registration secrets.
class FakeEbayTrading : public QObject
{
    Q_OBJECT

public:
    struct Listing
    {
        QString itemId;
        QString title;
        QString description;
        QString price = QStringLiteral("10.00");     // CurrentPrice of GetItem
        QString startPrice = QStringLiteral("10.00"); // StartPrice of GetSellerList; empty: none
        QString currency = QStringLiteral("EUR");     // currencyID of both prices
        bool currentPriceOnPage = false;              // SellingStatus/CurrentPrice on the page too
        int quantity = 1;
        int quantitySold = 0;
        QString site = QStringLiteral("Germany");
        QString categoryId = QStringLiteral("100");
        QString categoryName = QStringLiteral("Möbel:Sofas");
        QString sku;
        QString condition;
        QString ean;
        QString duration = QStringLiteral("GTC");
        QString startTime = QStringLiteral("2024-05-01T10:00:00.000Z");
        QStringList pictures;                       // full addresses
        QList<QPair<QString, QString>> specifics;
        QList<QPair<QString, QStringList>> multiSpecifics; // one NameValueList, several Values
    };
    struct Sale
    {
        QString itemId;
        int quantity = 1;
        int quantitySold = 1;
        bool purchasedOnly = false; // QuantityPurchased only, no Quantity or SellingStatus
    };
    struct Account
    {
        QString userName;
        QString userId;
        QString token;
        QString site = QStringLiteral("Germany");
        QString expiration = QStringLiteral("2026-01-31T10:00:00.000Z");
    };

    explicit FakeEbayTrading(QObject *parent = nullptr);

    void install();
    QString pictureUrl(const QString &name) const { return server.url(QStringLiteral("/pics/") + name); }

    // A seller: FetchToken with the user name gives the token (for any
    // secret id that was signed in, see signIn), GetUser with the token
    // gives the user id and site.
    void addAccount(const Account &account) { accounts << account; }
    void signIn(const QString &secretId) { signedIn.insert(secretId); }

    QList<Listing> listings;
    QList<Sale> sales;
    int soldPageSize = 200;

    // Scenarios. A call name in failing answers Ack Failure with the text
    // (escaped as XML, so markup arrives as "&lt;…&gt;"); in failingShort
    // with a ShortMessage and no LongMessage; in failingCodeOnly with an
    // ErrorCode alone.
    QMap<QString, QString> failing;
    QMap<QString, QString> failingShort;
    QSet<QString> failingCodeOnly;
    QSet<QString> failingBare;       // Ack Failure and no Errors at all
    QSet<QString> htmlPages;         // a maintenance page in HTML, status 200
    bool truncatedSold = false;      // the sold list is cut off mid-transaction
    // Ended listings: on no page, GetItem tells the ListingStatus
    // ("Ended", "Completed").
    QMap<QString, QString> endedListings;
    // Listings no page shows while the totals still count them: shifted
    // across a page edge by a listing that ended or renewed meanwhile.
    QSet<QString> shiftedOffPages;
    bool pagesWithoutTotals = false; // pages carry no PaginationResult at all
    // Listed by the seller right after the page count was answered: they
    // come first on the pages read afterwards.
    QList<Listing> addedAfterCount;
    QSet<QString> failingItems;      // GetItem of these ids fails
    QSet<int> truncatedPages;        // GetSellerList pages cut off mid-listing
    QSet<int> failingPages;          // GetSellerList pages with Ack Failure
    bool countWithoutTotal = false;  // page count reply lacks TotalNumberOfPages
    bool tokenAckWarning = false;    // FetchToken answers Warning with a token
    QString stallCall;               // this call never finishes
    int pageDelayMs = 0;             // pages answer after this long

    // Calls received, by name; GetItem ids asked for; the last request of a call.
    int calls(const QString &name) const { return m_calls.value(name); }
    QStringList itemsAsked;
    QMap<QString, FakeHttpServer::Request> lastRequest;

    FakeHttpServer server;

private:
    FakeHttpServer::Reply answer(const FakeHttpServer::Request &request);
    QByteArray sellerList(const QByteArray &body, bool countOnly, int *delay);
    QByteArray item(const QByteArray &body);
    QByteArray soldList(const QByteArray &body);
    QByteArray user(const QByteArray &body);
    QByteArray token(const QByteArray &body);

    QList<Account> accounts;
    QSet<QString> signedIn;
    QMap<QString, int> m_calls;
};
