#pragma once

#include "common/NewsItem.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

class Dbfunc;

// Keeps the user's ads in step with the marketplaces: reads them back,
// reconciles states and folders, refreshes statistics and extends ads.
// Runs on a thread of its own; reports only through signals. On a
// workstation that shares a MySQL database without synchronising it only
// relays the activity entries of the others.
class EbayKl_Ads : public QObject
{
    Q_OBJECT

public:
    explicit EbayKl_Ads(QObject *mainWindow = nullptr);
    ~EbayKl_Ads() override;

    // One synchronising cycle (without the wait); returns the active count.
    // False as second value when "AppDown" ended it after the refreshes.
    int runSyncCycle(Dbfunc *db, bool *stopped = nullptr);
    // The extension pass over the ads the statistics marked extendable.
    void extendAds(Dbfunc *db);
    // Shows every history entry written since the last look (relay cycles).
    void emitNewHistoryEntries(Dbfunc *db);
    // The largest history id already shown (or present at start).
    qint32 lastSeenHistoryId() const { return m_lastHistoryId; }
    void setLastSeenHistoryId(qint32 id) { m_lastHistoryId = id; }

    // Shared by the refreshes of one cycle.
    QStringList pendingNotifications;
    bool ebayKlRefreshed = false;
    bool thirdRefreshed = false;
    bool marktDeRefreshed = false;
    bool quokaRefreshed = false;
    bool shpockRefreshed = false;
    bool willhabenRefreshed = false;
    // By platform code (Shpock, willhaben): the accounts whose ad list was
    // read completely by the platform's last refresh. Only their platform
    // rows count a grace mark ("ACTIVE_3") down; thirdRefreshed is set when
    // there is one.
    QHash<QString, QSet<int>> platformRowsListed;

public slots:
    void RefreshAds(Dbfunc *_db);
    void RefreshAdsMarktDe(Dbfunc *_db);
    void RefreshAdsQuoka(Dbfunc *_db);
    void RefreshAdsShpock(Dbfunc *_db);
    void RefreshAdsWillhaben(Dbfunc *_db);
    void RefreshStats(Dbfunc *_db);
    void doCheckNewsForNetwerkServer();
    void doWork();
    void DoAdsNow(bool doit);

signals:
    void getStatus(QString text, int totalStat, int detailStat);
    void sendaddNewsItem(NewsItem data);
    void MessageRefresh(QString id);
    void sendNotification(QString what);
    void syncComplete(int active, int pause, int deleted, int outgoing);
    void SendFolderUpdate(int folder, int count);
    void SendAccountStatus(int account, int stat, QString message);
    void finished();
    void syncStatus(bool state);
    void showEbayLoginPopUp(QString username, QString password);

private:
    void armRelayTimer();

    bool m_wake = false;
    qint32 m_lastHistoryId = 0;
};
