#pragma once

#include "KnownAdIds.h"
#include "SyncSql.h"

#include "common/NewsItem.h"

#include <QCoreApplication>
#include <QList>
#include <QSet>
#include <QStringList>

#include <functional>

class EbayKl_Ads;
class IApi;

// What the ad refreshes of markt.de and Quoka share, as their base: the
// account loop, the status texts of an account's turn, the known-id set of
// the account's ads, the marking of vanished ads, the extension gate,
// activity entries and the one transaction per ad. Each platform's refresh
// keeps only its own mapping and columns.
class PlatformAdRefresh
{
    Q_DECLARE_TR_FUNCTIONS(EbayKl_Ads)

public:
    // How a platform's ads sit in table items.
    struct Columns
    {
        QString platform;        // accounts.platform (LIKE pattern)
        QString idColumn;        // the ad's id on the platform
        QString accountColumn;   // the account's id
        QString stateColumn;     // the platform's state of the ad
    };

protected:
    PlatformAdRefresh(EbayKl_Ads *worker, Dbfunc *db, const Columns &columns);

    // The account loop: clears refreshed, then for each active account of
    // the platform (query order), unless a stop is asked, sets it and runs
    // turn with the account's row, its position and the number of
    // accounts; turn returns false to end the loop. The picture folder is
    // read before the first turn. True when every account had its turn;
    // false without accounts.
    bool eachAccount(bool &refreshed, const std::function<bool(const DbRow &, int, int)> &turn);
    void announceAccount(const DbRow &account, int position, int total);
    void accountDone(const DbRow &account, int position, int total);
    void databaseFailure();

    // The ids of the account's ads in the special folders online (-9),
    // paused (-7), outbox (-2) and ended (-8); listed ads are taken out,
    // the rest has vanished.
    void loadKnownIds(int accountId);
    void takeKnown(const QString &adId) { m_known.take(adId); }
    // Marks the ads left in the known set as deleted, within the account
    // only; ads marked before keep their state, and a state that is
    // "ACTIVE" followed by more (a local count-down) is kept. Call only
    // after a complete listing.
    void markVanished(int accountId);

    // True when the ad may be extended now: the platform offers it and can
    // do it, the option "ExtendAds" is on and the row does not forbid it.
    bool mayExtend(const DbRow &row, bool offered, const IApi &api);
    // Extends the ad (platform key) when mayExtend allows it; true with the
    // new end when the platform did, a refusal is logged. A network call:
    // run it before the ad's transaction.
    bool extend(const DbRow &row, bool offered, IApi &api, const QString &key, QString &newEnd);

    // An activity entry about the item (emitted after the ad's
    // transaction). Entries of new visitors and watchers carry the item's
    // row with its totals.
    void addEntry(const QString &infotype, const QString &text, const QString &title, const QString &itemId);

    // Runs the writes of one ad in one transaction and emits its activity
    // entries after the commit; false when write() failed (its writes are
    // undone, its entries dropped) or the commit failed.
    bool inTransaction(const std::function<bool()> &write);

    EbayKl_Ads *m_worker;
    SyncSql m_sql;
    QString m_pictureFolder;

private:
    Columns m_columns;
    KnownAdIds m_known;
    QList<NewsItem> m_news;
};
