/*
 * Runs the synchronisation loop until the application goes down, and relays new history entries
 * instead while this workstation may not synchronise. A cycle refreshes the platforms, reconciles
 * the item states, counts the folders, reads the statistics and finally extends ads. That order
 * matters: each later step works on the folders and flags the earlier ones leave in items.
 * Separately, a timer forwards the entries requested through the clienttoserver table.
 */
#include "EbayKl_Ads.h"

#include "EbayKlAdRefresh.h"
#include "ShpockAdRefresh.h"
#include "WillhabenAdRefresh.h"
#include "EbayKlStatsRefresh.h"
#include "MarktDeAdRefresh.h"
#include "QuokaAdRefresh.h"
#include "ReconcileItemStates.h"
#include "SyncRound.h"
#include "SyncSql.h"

#include "common/AppFlags.h"
#include "common/Clock.h"
#include "common/WorkerLabel.h"
#include "common/WorkerWait.h"
#include "db/AccountDatabase.h"
#include "db/Dbfunc.h"
#include "platforms/ApiFactory.h"
#include "platforms/ebaykl/Api_Ebay_Kleinanzeigen.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTimer>

#include <exception>
#include <memory>

namespace {

constexpr int kRelayIntervalMs = 10000;

// A shared database on which another workstation synchronises, or a
// database transfer under way: this worker only relays.
bool mayNotSynchronise()
{
    return AppFlags::dataTransfer() || !AppFlags::runsDatabaseWide();
}

} // namespace

EbayKl_Ads::EbayKl_Ads(QObject *mainWindow)
    : QObject(nullptr)
{
    Q_UNUSED(mainWindow)
    WorkerLabel::set(this, tr("Anzeigenabgleich"));
}

EbayKl_Ads::~EbayKl_Ads() = default;

// Starts no cycle itself; it raises the flag that doWork() hands to each of its waits.
void EbayKl_Ads::DoAdsNow(bool doit)
{
    Q_UNUSED(doit)
    m_wake = true;
}

void EbayKl_Ads::doWork()
{
    auto db = std::make_unique<Dbfunc>(QStringLiteral("EbayKl_Ads"));
    // History from before the start is not relayed. An empty table yields NULL, which becomes 0,
    // so the first entry written later still counts as new.
    m_lastHistoryId = db->selectValue(QStringLiteral("SELECT MAX(id) FROM itemshistory")).toInt();
    if (AppFlags::syncStation() == AppFlags::SyncStation::Synchronising)
        armRelayTimer();

    bool down = false;
    waitSeconds(60, down, m_wake);
    for (;;) {
        down = false;
        // Tested anew in each round, so the worker changes between relaying and synchronising
        // without a restart.
        if (mayNotSynchronise()) {
            emitNewHistoryEntries(db.get());
            waitSeconds(10, down, m_wake);
            if (down)
                break;
            continue;
        }
        bool stopped = false;
        // The count alone cannot signal a shutdown, since 0 is also the result when there are no
        // active ads; hence the separate flag.
        const int active = runSyncCycle(db.get(), &stopped);
        if (stopped)
            break;
        const int hour = Clock::now().time().hour();
        const int wait = SyncRound::waitSeconds(hour, active);
        // Covers 23:00 to 07:59 and affects the log only; the length of the wait was already
        // settled from the hour and the ad count.
        if (hour >= 23 || hour <= 7)
            qInfo() << "night shift mode for ads";
        waitSeconds(wait, down, m_wake);
        if (down)
            break;
    }
    // Releases the connection before finished() is emitted; left to the unique_ptr, it would
    // outlive the signal until the function returns.
    db.reset();
    emit finished();
}

// Returns the number of ads in folder -9 that have folderactive 0, from which doWork() derives the
// next wait. An exception ends this cycle but not the loop: it is logged and the closing status
// signals still go out.
int EbayKl_Ads::runSyncCycle(Dbfunc *db, bool *stopped)
{
    if (stopped)
        *stopped = false;
    SyncSql sql(db);
    emit syncStatus(true);
    int active = 0, paused = 0, deleted = 0, outgoing = 0;
    try {
        pendingNotifications.clear();
        if (db->getOption(QStringLiteral("auto_sync"), QStringLiteral("1")) != QLatin1String("1"))
            qInfo() << "auto_sync is off; the ads are synchronised all the same";
        // Clears last cycle's permissions, so that an ad the marketplace no longer lets extend
        // loses its flag; RefreshStats() sets it again where it still applies. The condition is
        // repeated for the write because a row may have changed since its id was read.
        sql.setStates(AdSelection::of(sql.itemIds(QStringLiteral("(folder=-7 OR folder=-9) AND canextend = 1")))
                          .where(QStringLiteral("(folder=-7 OR folder=-9) AND canextend = 1")),
                      { { QStringLiteral("canextend"), 0 } });
        RefreshAdsWillhaben(db);
        RefreshAdsShpock(db);
        RefreshAdsMarktDe(db);
        RefreshAds(db);
        if (isAppDown()) {
            if (stopped)
                *stopped = true;
            return 0;
        }
        // A stop that is not a shutdown, such as a database transfer, skips the rest but leaves
        // stopped false, so doWork() carries on with its loop.
        if (!SyncRound::mustStop()) {
            // Merges the platforms' account sets without duplicates: {3, 4} and {4, 7} become {3,
            // 4, 7}. If all are empty, thirdRefreshed is false.
            QSet<int> listed;
            for (const QSet<int> &accounts : qAsConst(platformRowsListed))
                listed.unite(accounts);
            thirdRefreshed = !listed.isEmpty();
            reconcileItemStates(db, ebayKlRefreshed, marktDeRefreshed, thirdRefreshed, quokaRefreshed, &listed);
            // Counted after the reconciliation, which moves items between folders. A folder
            // without rows is missing from the result and keeps its 0. Of 12 ads in folder -9, 5
            // of them with folderactive 3, active becomes 7 and the next query reports the 5 for
            // folder 3.
            const DbRows counts = sql.rows(QStringLiteral(
                "SELECT folder,count(id) AS M FROM items WHERE (folder=-9 AND folderactive=0) OR folder=-8 OR folder=-7 "
                "OR folder=-2 GROUP BY folder"));
            for (const DbRow &row : counts) {
                const int m = row.value(QStringLiteral("M")).toInt();
                switch (row.value(QStringLiteral("folder")).toInt()) {
                case -9: active = m; break;
                case -8: deleted = m; break;
                case -7: paused = m; break;
                case -2: outgoing = m; break;
                default: break;
                }
            }
            for (const DbRow &row : sql.rows(QStringLiteral("SELECT folderactive,count(id) AS M FROM items WHERE "
                                                            "(folder=-9 AND folderactive>0) GROUP BY folderactive")))
                emit SendFolderUpdate(row.value(QStringLiteral("folderactive")).toInt(),
                                      row.value(QStringLiteral("M")).toInt());
            // Must come before extendAds(), which picks its candidates by the canextend flag set
            // here.
            RefreshStats(db);
            extendAds(db);
            emit syncComplete(active, paused, deleted, outgoing);
        }
    } catch (const std::exception &e) {
        qCritical("ebaykl_ads: %s", e.what());
    } catch (...) {
        qCritical("ebaykl_ads: unknown fatal error");
    }
    emit syncStatus(false);
    emit getStatus(QString(), 100, 100);
    return active;
}

void EbayKl_Ads::RefreshAds(Dbfunc *_db)
{
    EbayKlAdRefresh(this, _db).run();
}

void EbayKl_Ads::RefreshStats(Dbfunc *_db)
{
    EbayKlStatsRefresh(this, _db).run();
}

void EbayKl_Ads::RefreshAdsMarktDe(Dbfunc *_db)
{
    MarktDeAdRefresh(this, _db).run();
}

void EbayKl_Ads::RefreshAdsQuoka(Dbfunc *_db)
{
    QuokaAdRefresh(this, _db).run();
}

void EbayKl_Ads::RefreshAdsShpock(Dbfunc *_db)
{
    ShpockAdRefresh(this, _db).run();
}

void EbayKl_Ads::RefreshAdsWillhaben(Dbfunc *_db)
{
    WillhabenAdRefresh(this, _db).run();
}

// Extends the ads flagged in this cycle unless the option is switched off; a missing option counts
// as on. A failure concerns one ad, and the loop goes on with the next.
void EbayKl_Ads::extendAds(Dbfunc *db)
{
    if (db->getOption(QStringLiteral("ExtendAds"), QStringLiteral("1")) != QLatin1String("1"))
        return;
    SyncSql sql(db);
    const DbRows candidates = sql.rows(QStringLiteral(
        "SELECT * FROM items WHERE (folder = -9 OR folder = -7) AND canextend=1 AND (ebay_active=1) AND disableextend=0"));
    for (const DbRow &item : candidates) {
        if (SyncRound::mustStop())
            return;
        // A NULL account turns into 0 here and is skipped below.
        const int accountId = item.value(QStringLiteral("account")).toInt();
        if (item.value(QStringLiteral("ebay_active")).toInt() != 1 || accountId <= 0)
            continue;
        const DbRows accounts = sql.rows(QStringLiteral("SELECT * FROM accounts WHERE id=?"), { accountId });
        if (accounts.isEmpty())
            continue;
        const AccountItem account = AccountDatabase::fromRow(accounts.first());
        QString error;
        auto api = ApiFactory::createAs<Api_Ebay_Kleinanzeigen>(account, db, &error);
        const QString adId = item.value(QStringLiteral("itemid")).toString();
        const QString title = item.value(QStringLiteral("title")).toString();
        QString newEnd;
        // Without an API object the call is not attempted, and the log takes the factory's error
        // text instead. The flag stays at 1 until the next cycle resets it.
        if (!api || !api->extendAd(adId, newEnd)) {
            qInfo() << "eBay Kleinanzeigen Anzeige " << adId << title << "konnte nicht verlängert werden"
                    << (api ? api->lastError() : error);
            continue;
        }
        const QString itemId = item.value(QStringLiteral("id")).toString();
        // Opened after the marketplace has answered, so no transaction is held during the request.
        // A rollback undoes the local writes only; the ad itself stays extended.
        sql.begin();
        // A row whose request changed meanwhile (a pause or end asked for)
        // is left alone, and so is the entry.
        const AdWriteResult written =
            sql.setStates(AdSelection::one(itemId.toLongLong()).where(QStringLiteral("canextend = 1")),
                          { { QStringLiteral("enddate"), newEnd }, { QStringLiteral("canextend"), 0 } });
        // No changed row means that canextend was no longer 1 at the time of the write.
        if (written.changed.size() != 1) {
            sql.rollback();
            qInfo() << "eBay Kleinanzeigen Anzeige " << adId << title << "verlängert, die Zeile hat sich aber geändert";
            continue;
        }
        bool shown = false;
        const NewsItem entry = SyncRound::writeEntry(
            sql, QStringLiteral("extend"), tr("Die Anzeige wurde auf %1 verlängert").arg(account.platform), title, itemId,
            &shown);
        // After a failed commit the entry is not stored, so it must not be announced either.
        if (!sql.commit())
            continue;
        if (shown)
            emit sendaddNewsItem(entry);
    }
}

void EbayKl_Ads::emitNewHistoryEntries(Dbfunc *db)
{
    SyncSql sql(db);
    const qint32 newest = sql.value(QStringLiteral("SELECT MAX(id) FROM itemshistory")).toInt();
    if (newest <= m_lastHistoryId)
        return;
    // The upper bound keeps entries that arrive between the two queries for the next call. With 40
    // as the last id and 43 as the newest, 41 to 43 are sent; a 44 added meanwhile is neither lost
    // nor sent twice.
    const QList<NewsItem> entries =
        db->loadItemHistory(QStringLiteral("id > ? AND id <= ? ORDER BY id"), { m_lastHistoryId, newest });
    m_lastHistoryId = newest;
    for (const NewsItem &entry : entries)
        emit sendaddNewsItem(entry);
}

// Single-shot, so the interval of ten seconds starts after a pass has finished and passes cannot
// pile up.
void EbayKl_Ads::armRelayTimer()
{
    QTimer::singleShot(kRelayIntervalMs, this, &EbayKl_Ads::doCheckNewsForNetwerkServer);
}

void EbayKl_Ads::doCheckNewsForNetwerkServer()
{
    // Returning without arming the timer again ends the chain of passes.
    if (isAppDown())
        return;
    {
        // A connection of its own, since the one in doWork() is local to that function. The block
        // closes it before the timer is armed.
        Dbfunc db(QStringLiteral("doCheckNewsForNetwerkServer"));
        SyncSql sql(&db);
        for (const DbRow &row : sql.rows(QStringLiteral("SELECT * FROM clienttoserver"))) {
            const qlonglong newsId = row.value(QStringLiteral("newsid")).toLongLong();
            // The request is removed before its entry is looked up, so one whose history entry no
            // longer exists is dropped instead of returning in each pass.
            sql.exec(QStringLiteral("DELETE FROM clienttoserver WHERE newsid=?"), { newsId });
            const QList<NewsItem> entries = db.loadItemHistory(QStringLiteral("id=?"), { newsId });
            if (!entries.isEmpty())
                emit sendaddNewsItem(entries.first());
        }
    }
    armRelayTimer();
}
