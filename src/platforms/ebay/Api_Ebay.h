#pragma once

#include "EbayTokenResult.h"

#include "common/AdItem.h"

#include <QList>
#include <QNetworkRequest>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

class MyNetworkAccessManager;
class QNetworkAccessManager;

// The program's client of the eBay Trading API: one XML POST per call to
// the endpoint "ebaytradingapi" of ServiceEndpoints, each call synchronous
// for its caller (local event loop, ReplyTimeout of the "api" time-out).
// The registration ids (secrets "ebay.devid", "ebay.appid", "ebay.certid")
// and the redirect name ("ebay.runame") come from ServiceEndpoints and are
// never logged; neither are the request headers or the token.
//
// One object per caller and thread: the interface dialog (token), the import
// worker (site, page count, sold list), and one page worker per listing page
// moved into a thread of its own (getMyeBaySelling brings its own manager).
class Api_Ebay : public QObject
{
    Q_OBJECT

public:
    explicit Api_Ebay(const QString &token, bool ownManager = true, QObject *parent = nullptr);
    ~Api_Ebay() override;

    QNetworkRequest createTradingRequest(const QUrl &endpoint, const QString &callName,
                                         const QString &compatibilityLevel, const QString &siteId);

    // FetchToken for the secret id of a sign-in; success only with Ack
    // "Success".
    EbayTokenResult fetchToken(const QString &secretId, const QString &userName);
    // eBay's sign-in page for the secret id; empty when the redirect name or
    // the sign-in address is not configured.
    static QString signInUrl(const QString &secretId);
    // A new UUID, upper case, without braces.
    static QString createSecretId();
    // GetUser: the seller's site id ("77" on any failure, lastError says why).
    QString getSiteId();
    // GetUser: the user id the token belongs to; empty on failure.
    QString getUserId();
    QString lastError() const { return m_lastError; }

    void setParameters(int pageNumber, const QString &interfaceUid, const QSet<QString> &knownIds, bool onlyGermany,
                       const QString &siteId, const QString &time1, const QString &time2,
                       const QStringList &skipCategories, const QString &fixText);

    // GetItem for the item id in item (page workers, with the page's manager).
    bool getItem(AdItem &item, QNetworkAccessManager *manager);
    // Ids of listings sold in the last days with nothing left to sell;
    // unknownIds gets those whose transactions did not tell the stock left.
    // Only pages that eBay acknowledged (Success or Warning) and that were
    // read to their end count; otherwise lastError says why.
    QStringList getSoldItemIds(int days, QStringList *unknownIds = nullptr);
    // GetItem for a listing the seller list no longer showed: Gone when
    // eBay names it ended ("Ended", "Completed") or no longer knows it
    // (error 17), Active when it still runs, Unknown on any other reply
    // (lastError says why).
    enum class ListingState { Active, Gone, Unknown };
    ListingState checkListing(const QString &itemId);
    // TotalNumberOfEntries of the last page count; -1 when eBay left it out.
    int listingCount() const { return m_listingCount; }

    // Whether a new listing at this start price passes the MINPRICE and
    // MAXPRICE markers of the correction text.
    static bool passesPriceMarkers(const QString &fixText, double startPrice);
    // The price after the DISCOUNT markers (the last matching one decides);
    // price when none matches. A negative value raises the price; a result
    // below 0 stays negative (it is no price, the caller refuses it).
    static int discountedPrice(const QString &fixText, double startPrice, int price);

signals:
    void getStatus(QString text, int totalStat, int detailStat);
    void sendAdItems(QList<AdItem> items, QString interfaceUid);
    void sendQuantityOnly(QList<AdItem> items, QString interfaceUid);
    // External ids of listings a page left out on purpose (skipped
    // categories): they still exist on eBay.
    void sendSkipped(QStringList externalIds, QString interfaceUid);
    // The page was read completely and its lists were sent; its own
    // PaginationResult totals, -1 where the reply had none.
    void pageComplete(int pageNumber, int totalPages, int totalEntries);
    // A German activity text about a listing left out (not an error).
    void sendNotice(QString text);
    void finished();
    void rdone();
    void sendAnError(QString errorMessage);

public slots:
    void getMyeBaySelling();
    // 0 with lastError when the count could not be read (also a reply
    // without TotalNumberOfPages).
    int getMyeBaySellingPageCount(const QString &siteId, const QString &time1, const QString &time2);

private:
    QString exchange(QNetworkAccessManager &manager, const QString &callName, const QString &level,
                     const QString &siteId, const QString &children, bool tokenCredentials = true,
                     const QString &userName = QString());
    QString credentials(bool tokenCredentials, const QString &userName) const;
    // Why the reply of the last exchange is no data: empty for eBay's
    // Success or Warning; else the transfer's failure, eBay's own message,
    // or a German text for a refusal without one and for a page that is no
    // reply of the interface (a maintenance page, say).
    QString refusalOf(const QString &reply) const;
    void readSellerPage(QNetworkAccessManager &manager);

    QString fixText;
    QStringList skipCategories;
    QString time1;
    QString time2;
    QString siteId;
    int pageNumber = 0;
    QString interfaceUid;
    QSet<QString> knownIds;
    bool onlyGermany = false;
    QString m_lastError;
    int m_listingCount = -1;
    double m_itemPrice = 0; // CurrentPrice of the last GetItem
    MyNetworkAccessManager *m_manager = nullptr;
    QString token;
};
