/*
 * Compares the view and watcher counts the marketplace reports with those stored in items, account
 * by account, and records the differences. The requests for an account run before its first write.
 * Each ad's writes then form one transaction, and its activity entries are emitted after the
 * commit call. Watcher changes also collect in the worker's pendingNotifications, which is sent
 * and emptied once the last account is through.
 */
#include "EbayKlStatsRefresh.h"

#include "EbayKl_Ads.h"
#include "SyncRound.h"

#include "db/AccountDatabase.h"
#include "platforms/ApiFactory.h"
#include "platforms/ebaykl/Api_Ebay_Kleinanzeigen.h"

#include <QDebug>
#include <QSet>

#include <cstdlib>

EbayKlStatsRefresh::EbayKlStatsRefresh(EbayKl_Ads *worker, Dbfunc *db)
    : m_worker(worker)
    , m_sql(db)
{
}

void EbayKlStatsRefresh::run()
{
    const DbRows accounts =
        m_sql.rows(QStringLiteral("SELECT * FROM accounts WHERE platform = 'eBay Kleinanzeigen' AND active=1"));
    for (int i = 0; i < accounts.size(); ++i) {
        // A stop returns before sendNotifications(), so the pending list stays unsent until
        // runSyncCycle() clears it at the start of the next cycle.
        if (SyncRound::mustStop() || !refreshAccount(accounts.at(i), i, accounts.size()))
            return;
    }
    // Also without an account: the other platforms' news of this cycle.
    sendNotifications();
    if (!accounts.isEmpty())
        emit m_worker->getStatus(tr("Stats erfolgreich aktualisiert"), 100, 100);
}

void EbayKlStatsRefresh::sendNotifications()
{
    // Taken by reference, so clear() empties the worker's own list. Two or more messages are
    // replaced by one summary, which keeps a run to a single desktop notification.
    QStringList &pending = m_worker->pendingNotifications;
    if (pending.size() == 1)
        emit m_worker->sendNotification(pending.first());
    else if (pending.size() > 1)
        emit m_worker->sendNotification(tr("Neues im Kalvento") + QStringLiteral("§§§")
                                        + tr("Es gibt mehrere Neuigkeiten zu Deinen Anzeigen!"));
    pending.clear();
}

bool EbayKlStatsRefresh::refreshAccount(const DbRow &row, int position, int total)
{
    const AccountItem account = AccountDatabase::fromRow(row);
    // A skipped account returns true, because false would end the whole run for the accounts after
    // it as well.
    if (!account.token.contains(QLatin1String("accountType")))
        return true;
    emit m_worker->getStatus(tr("Aktualisiere Statistik von %1").arg(account.accountname), total, position);
    QString error;
    auto api = ApiFactory::createAs<Api_Ebay_Kleinanzeigen>(account, m_sql.db(), &error);
    if (!api) {
        qInfo() << error;
        return true;
    }
    // The counts read here are the old values for the comparison below.
    const DbRows ads = m_sql.rows(
        QStringLiteral("SELECT id, itemid, viewcount, watchcount, title FROM items WHERE ebay_active = 1 AND itemid <> '' "
                       "AND (state = 'ACTIVE' OR state = 'PAUSED' OR state = 'DELAYED') AND (folder = -9 OR folder = -7) "
                       "AND account = ?"),
        { account.id });
    QStringList ids;
    QHash<QString, DbRow> byAdId;
    for (const DbRow &ad : ads) {
        const QString id = ad.value(QStringLiteral("itemid")).toString();
        // Local copies share an itemid: the id is requested once, while insert() replaces the
        // earlier row. The old counts, the title and the row id used for the entries therefore
        // come from the last copy read.
        if (!byAdId.contains(id))
            ids << id;
        byAdId.insert(id, ad);
    }
    if (ids.isEmpty())
        return true;
    QStringList missingViews;
    QStringList missingWatchers;
    const QMap<QString, int> views = api->GetStats(ids, Api_Ebay_Kleinanzeigen::StatsViews, &missingViews);
    const QMap<QString, int> watchers = api->GetStats(ids, Api_Ebay_Kleinanzeigen::StatsWatchers, &missingWatchers);
    const QMap<QString, int> extendable = api->GetStats(ids, Api_Ebay_Kleinanzeigen::StatsExtendable);

    for (const QString &adId : qAsConst(ids)) {
        if (SyncRound::mustStop())
            return false;
        const bool canExtend = extendable.contains(adId);
        // Both numbers are needed because they are stored together. With 12 views but no watcher
        // answer, value() would give 0 watchers and report a loss that never happened.
        const bool counted = views.contains(adId) && watchers.contains(adId);
        if (!counted && !canExtend)
            continue;
        const DbRow &ad = byAdId[adId];
        QList<NewsItem> news;
        m_sql.begin();
        // The rows of the ad on this account (an ad copied locally shares
        // its id), read once when a write needs them.
        QList<qlonglong> rows;
        // A flag of its own rather than a test for an empty list, so that a query without hits is
        // not repeated either. An ad with nothing to write costs no query at all.
        bool rowsRead = false;
        auto adRows = [&]() {
            if (!rowsRead)
                rows = m_sql.itemIds(QStringLiteral("itemid=? AND account=?"), { adId, account.id });
            rowsRead = true;
            return AdSelection::of(rows);
        };
        // runSyncCycle() has set the old 1s back to 0, so a 1 written here stems from this cycle's
        // answer. Other values mean a waiting request and fail the condition.
        if (canExtend)
            m_sql.setStates(adRows().where(QStringLiteral("canextend=0")), { { QStringLiteral("canextend"), 1 } });
        if (counted) {
            const int oldViews = ad.value(QStringLiteral("viewcount")).toInt();
            const int oldWatchers = ad.value(QStringLiteral("watchcount")).toInt();
            const int newViews = views.value(adId);
            const int newWatchers = watchers.value(adId);
            // Views count only when they rise, watchers in both directions. Stored 40 views and 3
            // watchers against an answer of 38 and 3 writes nothing. With 38 and 4, items_stats
            // gets both numbers, but the item row gets just the 4 watchers.
            const bool moreViews = oldViews < newViews;
            const bool otherWatchers = oldWatchers != newWatchers;
            if (moreViews || otherWatchers) {
                m_sql.update({ { QStringLiteral("viewcount"), newViews }, { QStringLiteral("watchcount"), newWatchers } },
                             QStringLiteral("conversationsx"), QStringLiteral("adid=?"), { adId });
                m_sql.insert({ { QStringLiteral("indate"), SyncRound::nowText() },
                               { QStringLiteral("itemid"), adId },
                               { QStringLiteral("viewcount"), newViews },
                               { QStringLiteral("watchcount"), newWatchers } },
                             QStringLiteral("items_stats"));
                AdValues changes;
                if (moreViews)
                    changes << qMakePair(QStringLiteral("viewcount"), QVariant(newViews));
                if (otherWatchers)
                    changes << qMakePair(QStringLiteral("watchcount"), QVariant(newWatchers));
                m_sql.writeCounters(adRows(), changes);

                const QString dbId = ad.value(QStringLiteral("id")).toString();
                const QString title = ad.value(QStringLiteral("title")).toString();
                bool shown = false;
                if (moreViews) {
                    const NewsItem item = SyncRound::writeEntry(
                        m_sql, QStringLiteral("visitors"),
                        tr("Die Anzeige hat %n neue(n) Besucher auf eBay Kleinanzeigen", nullptr, newViews - oldViews),
                        title, dbId, &shown);
                    if (shown)
                        news << item;
                }
                if (otherWatchers) {
                    // The plural form needs a positive count, so the direction is in the sentence.
                    // The suffix belongs to the second branch alone: a change from 5 to 3 gives "2
                    // Beobachter weniger" plus WATCHNEG.
                    const int diff = std::abs(newWatchers - oldWatchers);
                    const QString text = newWatchers > oldWatchers
                        ? tr("Die Anzeige hat %n neue(n) Beobachter auf eBay Kleinanzeigen", nullptr, diff)
                        : tr("Die Anzeige hat %n Beobachter weniger auf eBay Kleinanzeigen", nullptr, diff)
                            + QStringLiteral("WATCHNEG");
                    const NewsItem item = SyncRound::writeEntry(m_sql, QStringLiteral("watchers"), text, title, dbId, &shown);
                    if (shown)
                        news << item;
                    m_worker->pendingNotifications << SyncRound::notification(title, text);
                }
                // Fetched after the counters were written and inside the same transaction, so the
                // row sent along carries the new numbers.
                for (NewsItem &item : news)
                    item.extra = SyncRound::itemRow(m_sql, item.itemid);
            }
        }
        m_sql.commit();
        for (const NewsItem &item : qAsConst(news))
            emit m_worker->sendaddNewsItem(item);
    }
    return true;
}
