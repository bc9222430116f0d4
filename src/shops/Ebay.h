#pragma once

#include "common/AdItem.h"
#include "common/NewsItem.h"

#include <QEventLoop>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

class Api_Ebay;
class Dbfunc;
class ShopInterface;
class StockAction;

// Imports the sellers' eBay listings as ads, one active "eBay" interface
// after the other, about every three hours or when woken: the sold pass,
// the listing pages (one Api_Ebay page worker per page, at most eight at a
// time, each in a thread of its own), then the search for listings that
// vanished. Runs on a thread of its own; reports only through its signals;
// no finished() signal.
//
// Nothing is ended, detached or deleted on incomplete data: the vanished
// search runs only when the page count was read, every page arrived
// complete and well-formed with its own PaginationResult totals equal to
// those the run started with (a listing added or ended during the run
// shifts the pages), no call failed and no shutdown came; even then a
// listing no page showed is ended only when GetItem names it ended or
// unknown to eBay (one that ends or renews meanwhile shifts its neighbours
// across a page edge with the totals unchanged). A sold listing whose stock
// the sold list does not tell is left as it is.
//
// Entries are titled with the interface's name; the notices about a
// listing left out (foreign currency, discount) come once a day.
class Ebay : public QObject
{
    Q_OBJECT

public:
    explicit Ebay(QObject *mainWindow = nullptr);
    ~Ebay() override;

    // Tests and benchmarks: run on this helper instead of opening "ebayDB"
    // (not owned).
    void useDatabase(Dbfunc *db) { m_db = db; }
    // One cycle over the active eBay interfaces.
    void runCycle();
    // One import run of one interface; false when the sold list or the page
    // count failed.
    bool importInterface(const QString &token, const QString &uid, bool useCategoryFolders, bool onlyGermany,
                         bool stopSoldAds, const QStringList &skipCategories, const QString &fixText);
    // Carries a stock action (1 pause, 2 resume, 3 end) out on every
    // marketplace the ad is online on; false when there is no such ad.
    bool applyStockAction(Dbfunc *db, int action, const QString &itemId);
    void addHistoryNews(Dbfunc *db, const QString &kind, const QString &title, const QString &text,
                        const QString &platformText);

    // The most page workers that run at once.
    static constexpr int kMaxPages = 8;

public slots:
    void ExecuteAll();
    void DoEbayNow();
    void getStatusFromApi(QString status, int totalStat, int detailStat);
    void getAdItems(QList<AdItem> articles, QString externalid);
    void getQuantityOnly(QList<AdItem> articles, QString externalid);
    void getSkipped(QStringList externalIds, QString externalid);
    void pageComplete(int pageNumber, int totalPages, int totalEntries);
    void getNotice(QString text);
    void RedThCount();
    void sendAnError(QString info);

signals:
    void getStatus(QString text, int total, int done);
    void ChangeFolderCount(int folder, int change, bool setCount);
    void sendaddNewsItem(NewsItem item);
    void CheckAndAddInterfaceFolder();
    void CheckAndAddInterfaceApi(int id, QString externalId, QString name, QString type);
    void CheckAndAddInterfaceFolderItem(int id, QString externalId, QString parentExternalId, QString name);

private:
    void importOne(const ShopInterface &interface);
    bool soldPass(Api_Ebay &api, const QString &uid, bool stopSoldAds);
    void vanishedSearch(Api_Ebay &api, const QString &uid);
    bool listingGone(Api_Ebay &api, const QString &itemId);
    void writeErrorEntry(const QString &text);
    QString entryTitle() const;
    void waitForPages(int atMost);
    int categoryFolder(const QString &uid, const QString &categoryId, const QString &categoryName);
    QString buildDescription(const AdItem &item, const QString &templateText, const QString &fixText) const;
    void completeAd(const AdItem &item, const QString &adId, int folderId, const QVariantMap &interface);
    QString rootFolderId(const QString &uid);

    QString interfaceName; // of the interface being imported
    bool errorReported = false;
    QString errorText;
    QSet<QString> knownIds;
    QSet<QString> seenIds;
    int runningPages = 0;
    int completePages = 0;
    int startPages = 0;      // page count the run started with
    int startEntries = -1;   // listing count the run started with, -1 unknown
    bool totalsAgree = true; // every page's own totals equal the start's
    bool useCategoryFolders = true;
    Dbfunc *m_db = nullptr;
    std::unique_ptr<Dbfunc> m_ownDb;
    bool runNow = false;
    QEventLoop *m_pageWait = nullptr;
    std::unique_ptr<StockAction> m_stock;
};
