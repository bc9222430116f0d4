#pragma once

#include "SyncSql.h"

#include <QCoreApplication>

class EbayKl_Ads;

// Visitor and watcher counts of the online eBay Kleinanzeigen ads, and which
// of them the marketplace lets extend now. A rise in visitors and every
// change in watchers becomes an activity entry; watcher changes also a
// desktop notification, sent at the end together with the cycle's other
// pending notifications. Ids an answer leaves out are skipped (never stored
// as 0 watchers or -1 visitors); canextend is set only where no request of
// the publishing worker waits in it (values 0 and 1).
class EbayKlStatsRefresh
{
    Q_DECLARE_TR_FUNCTIONS(EbayKl_Ads)

public:
    EbayKlStatsRefresh(EbayKl_Ads *worker, Dbfunc *db);
    void run();

private:
    // False when the refresh must stop.
    bool refreshAccount(const DbRow &row, int position, int total);
    void sendNotifications();

    EbayKl_Ads *m_worker;
    SyncSql m_sql;
};
