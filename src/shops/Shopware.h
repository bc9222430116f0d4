#pragma once

#include "CurrentShopInterface.h"

#include "common/NewsItem.h"
#include "db/ShopInterface.h"
#include "platforms/ApiRequest.h"
#include "shops/InterfaceFolders.h"
#include "shops/StockAction.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QVariant>
#include <QString>
#include <QUrl>

#include <memory>

class Dbfunc;
class QNetworkAccessManager;

// The shop import worker. On its own thread for the whole run of the
// program it imports every active shop interface on a fixed cycle: kind by
// kind it loads each interface into `current`, lets the kind's importer
// (ShopImporter) read categories and articles, and records failures in the
// activity list. It reaches the windows only through its signals; the
// main window connects the folder and activity signals blocking queued, so
// the GUI thread must never wait for this worker (shutdown goes through
// WorkerThreads::stopAll, which serves posted events while it waits).
//
// Every user text of the cycle and of all importers is translated in the
// context "Shopware" (Shopware::tr).
class Shopware : public QObject
{
    Q_OBJECT

public:
    explicit Shopware(QObject *mainWindow = nullptr);
    ~Shopware() override;

    // The text of the last failure of a worker operation.
    QString lastError;
    // Wake-up flag, set by DoShopwareNow and cleared by the waits.
    bool runNow = false;
    // The network access manager of the REST importers; made by the cycle.
    QNetworkAccessManager *networkManager = nullptr;
    // The time-out of each Shopware request in ms; 0 takes ShopRequest's.
    int requestTimeoutMs = 0;
    // The last Shopware reply, for the setup test's message: its HTTP status
    // (0 without one), its QNetworkReply::NetworkError, and whether a 2xx
    // answer was the shop's own (JSON with its success mark).
    int lastStatus = 0;
    int lastNetworkError = 0;
    bool lastShopAnswer = false;
    // The interface being imported.
    CurrentShopInterface current;

    // An interface error entry ("xfail") of the current interface.
    void logInterfaceError(const QString &text, Dbfunc &db);
    // One history row, announced to the activity list.
    void addHistoryNews(Dbfunc &db, const QString &kind, const QString &title, const QString &text,
                        const QString &platform);
    // A history row in two halves: the row (its id, 0 when none) and,
    // once the caller's writes are stored, its announcement.
    int storeHistory(Dbfunc &db, const QString &kind, const QString &title, const QString &text,
                     const QString &platform, const QString &itemId,
                     const QVariant &price = 0);
    void announceHistory(Dbfunc &db, int rowId);
    // Pauses (1), resumes (2) or ends (3) the item's ads on every
    // marketplace; false only when the item does not exist.
    bool applyStockAction(Dbfunc &db, int action, const QString &itemId);
    // The cycle's stock action on this connection.
    StockAction &stockAction(Dbfunc &db);
    // Carries out what the rule owes the item's ads at this stock
    // (StockAction::owed); the action, 0 when none was owed.
    int followStock(Dbfunc &db, StockAction::Rule rule, int stock, const QString &itemId);
    // The same, and where it has left the item: an item whose action is not
    // finished (a marketplace refused) takes no update of its contents
    // until it is, so that no update puts a paused or ended ad online.
    StockAction::Progress finishStock(Dbfunc &db, StockAction::Rule rule, int stock, const QString &itemId);
    // The same for every item of the current interface online, queued for
    // its update or ended, at its stored stock (one that is no number is
    // unknown: nothing), except those of the shop records (external ids) in
    // done: for a shop whose list leaves out unchanged articles, so that an
    // action a marketplace refused is asked again (and an ad the stock ended
    // is listed anew when it is back).
    void followStoredStock(Dbfunc &db, StockAction::Rule rule, const QSet<QString> &done = {});

    // The interface's root folder (shown with its row id) and its category
    // folders; see InterfaceFolders.
    int ensureRootFolder(Dbfunc &db, const QString &platform);
    bool buildWooFolderTree(Dbfunc &db, const QJsonArray &categories, qint64 parentId);
    void buildPlentyFolderTree(const QList<ShopCategory> &categories, qint64 parentId, Dbfunc &db);

    // The Shopware REST client. connectShopware takes over the non-empty
    // arguments (the address through shopwareAddress) and tests the
    // connection with "categories"; shopwareGet fetches a path below the
    // Shopware address with Basic authentication (only over https or to
    // this machine), the body or empty with lastError set (never cleared
    // here). The parsers set lastError on failure and clear it otherwise
    // (see ShopJson).
    bool connectShopware(const QString &address, const QString &user, const QString &key, const QString &version);
    QString shopwareGet(const QString &path);
    QJsonObject parseJsonObject(const QString &reply);
    QJsonArray parseJsonArray(const QString &reply);
    // The Shopware categories as the interface's folders: the root category
    // as the root folder (uid + "_" + its id), every other below its
    // parent's; folders are inserted and renamed, never moved or deleted.
    // Throws std::invalid_argument when a category comes before any root.
    bool importShopwareCategories(Dbfunc &db);

    // WooCommerce: the address of a REST path with its query items and
    // the consumer key and secret as encoded query values.
    QUrl wooCommerceUrl(const QString &path, const QList<QPair<QString, QString>> &items) const;
    // One GET of a WooCommerce address (refused unless https or this
    // machine: the query carries the secret).
    ApiReply wooCommerceGet(const QUrl &url, int timeoutMs);
    // The product categories, every page, as the interface's folders; a
    // page that fails or cannot be read is a failure (nothing is built).
    bool importWooCommerceCategories(Dbfunc &db);

    // The pause between two cycles in minutes: "ExtSyncMin", at least 15.
    static int cycleMinutes(const QString &option);
    // The Shopware address in the form its version's interface takes.
    static QString shopwareAddress(QString address, const QString &version);
    // Loads the interface into `current` as its kind asks.
    void loadInterface(const ShopInterface &shop);
    // One import cycle over every kind, with the cycle's connection; the
    // loop of ExecuteAll runs it between its waits (tests call it alone).
    void runCycle(Dbfunc &db);
    // The feeds at the end of every cycle (shops/feeds): the willhaben
    // feeds always, the XML data feeds when "createfeed" is "1".
    void exportWillhabenFeeds(Dbfunc &db);
    void exportDataFeeds(Dbfunc &db);

public slots:
    void ExecuteAll();
    // Marks every item of the interface the external id names (its uid is
    // the part before the first "_") for reading again and starts the next
    // cycle at once; nothing when no interface has that uid.
    void RefreshArticles(QString extid);
    void DoShopwareNow();

signals:
    void getStatus(QString text, int totalStat, int detailStat);
    void ChangeFolderCount(int folder, int changevalue, bool setcount);
    void sendaddNewsItem(NewsItem item);
    void CheckAndAddInterfaceFolder();
    void CheckAndAddInterfaceApi(int id, QString externalId, QString name, QString type);
    void CheckAndAddInterfaceFolderItem(int id, QString externalId, QString parentExternalId, QString name);
    void removeFolderWithExternalId(QString extId);
    void setIsInSyncState(bool running);

private:
    // True when the interface was reached: opened, and its categories and
    // articles read to their end.
    bool importInterface(Dbfunc &db, const ShopInterface &shop);
    // Marks every item of the interface with this uid as changed at the
    // shop, so that its importer takes every article over again.
    static void markAllChanged(Dbfunc &db, const QString &uid);
    void writeHistory(Dbfunc &db, const QString &kind, const QString &title, const QString &text,
                      const QString &platform, const QString &itemId);


    std::unique_ptr<StockAction> m_stock;
    Dbfunc *m_stockDb = nullptr;
};
