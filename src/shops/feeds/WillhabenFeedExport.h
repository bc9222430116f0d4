#pragma once

#include "db/DbRow.h"

#include <QHash>
#include <QSet>
#include <QString>

class Dbfunc;
class Shopware;

// The willhaben feeds of the willhaben marketplace-shop accounts (active,
// with a feed name in "extradata"), rebuilt and uploaded at the end of every
// cycle: an account's active willhaben ads, shop ads only with stock, never
// the ended ones (-8), an external id once (the ad in the highest folder).
// The file is named by the feed key in the data directory. On "AppDown"
// the run stops at the next ad and uploads nothing of the feed it was
// writing.
class WillhabenFeedExport
{
public:
    WillhabenFeedExport(Shopware &worker, Dbfunc &db);

    void run();
    // One account's feed; false when nothing was published.
    bool writeFeed(const DbRow &account, const QString &categoryFile);

    // Category path requests of the run (every feed's own cache).
    int pathRequests() const { return m_pathRequests; }

private:
    Shopware &m_worker;
    Dbfunc &m_db;
    QHash<QString, QSet<QString>> m_confirmed; // pictures the server has, per feed key
    int m_pathRequests = 0;
};
