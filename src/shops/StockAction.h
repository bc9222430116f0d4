#pragma once

#include "db/DbRow.h"
#include "platforms/IApi.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class Dbfunc;

// Pauses, resumes or ends one item's ads on every marketplace where it is
// online and switched on, and keeps the item's per-platform states, its
// special folder, the folder counts and the histories in step. Both import
// workers use it; what differs between them (translation context, the
// folder an end takes its count from, whether kalaydo is reached) are the
// options.
//
// Rules that keep stock sync from losing or double-counting:
// - an operation the adapter does not carry out (IApi::supports() false)
//   is no success: the target keeps its state, id and folder, nothing is
//   counted, and the item's history gets a failure entry naming the
//   platform (once);
// - states, ids and the folder change only after a confirmed success;
//   a pause or an end moves the item to the action's folder only when every
//   target it should reach has it (a failed, refused or unreachable target
//   keeps it among the active ones, where the importers act on it again,
//   and the next cycle tries what is left; targets that already have it
//   are not asked again); a resume moves it back to the active ones as soon
//   as one ad is online again, so that no ad sells on from the paused
//   folder, where nothing pauses it;
//   one item's writes go into one transaction once its requests are made;
// - an item waiting in the outbox for its update stays there: a pause or a
//   resume that every target has sets the folder its update goes out from
//   (folderold), so the update keeps the ads as the action left them;
// - an end clears each marketplace's id and keeps its "on" mark, as the
//   seller's own end does: the marketplace stays the ad's, and the
//   publishing worker takes an ended listing (state "DELETED", no id) in
//   an update for no first publication. With stock again under the end
//   rule, the ads the stock ended are listed anew there (Relist), through
//   the outbox; a marketplace the program cannot list on is named. Which
//   ads the stock ended is decided per marketplace: the item's "end"
//   entry naming that marketplace, not older than its end date (a
//   marketplace the seller ended by hand stays ended, whatever the stock
//   ended elsewhere). Out of stock again before a relisting went out, the
//   end takes it back: the ad is an ended listing again, nothing is sent
//   at stock 0, and stock again lists it anew;
// - a platform none of the actions reaches is owed nothing and named once;
//   a marketplace that cannot carry an action out is named once in each
//   stock-out, with a line that the shop's changes wait (the importers
//   hold them back while the action is owed), until the ad is stopped by
//   hand or the stock is back (stockBack closes the stock-out);
// - a move changes each folder count once (-1 where the item was counted,
//   +1 where it is counted now), and an item already in the action's folder
//   is not moved again.
//
// One object serves one cycle of a worker: it keeps the adapter of each
// account it has used (a fresh one costs markt.de a time fetch and Shpock
// a log-in), on the worker's thread, until it is destroyed.
class StockAction
{
public:
    enum Action { Pause = 1, Resume = 2, End = 3, Relist = 4 };
    // What a shop interface's stock rule does with ads when the stock runs
    // out: pause them (and resume them with stock again), end them, or
    // nothing. Each shop kind stores its own codes (ruleOf).
    enum class Rule { None, Pause, End };
    // Where an end takes its count from when the item stands in -9:
    // the item's active user folder (folderactive) when it has one, or -9.
    enum class EndCount { ActiveFolderFirst, OwnFolder };

    // Where a stock action has left an item: the action carried out (0 for
    // none owed), whether nothing is owed any more, and the item's folder.
    struct Progress
    {
        int action = 0;
        bool finished = true;
        int folder = 0;
    };

    struct Options
    {
        const char *trContext = "Shopware";
        EndCount endCount = EndCount::ActiveFolderFirst;
        bool reachKalaydo = true;
    };

    struct Hooks
    {
        // One history row (kind, title, text, platform field) for the
        // activity list.
        std::function<void(const QString &, const QString &, const QString &, const QString &)> history;
        // The same split in two, so the rows join the item's transaction:
        // store one row (its id, 0 when none) and, after the commit,
        // announce it. Used instead of history when both are set.
        std::function<int(const QString &, const QString &, const QString &, const QString &)> storeHistory;
        std::function<void(int)> announce;
        // A folder count change (folder, change).
        std::function<void(int, int)> changeFolderCount;
        // The item does not exist (its text).
        std::function<void(const QString &)> itemMissing;
    };

    StockAction(Dbfunc &db, Options options, Hooks hooks);
    ~StockAction();
    StockAction(const StockAction &) = delete;
    StockAction &operator=(const StockAction &) = delete;

    // False only when the item does not exist.
    bool apply(int action, const QString &itemId);

    // The rule a kind's stored code stands for.
    static Rule ruleOf(int code, int pauseCode, int endCode);

    // The action (Pause, Resume, End; 0 for none) the rule owes the item's
    // ads at this stock, decided from each ad's own state and not from the
    // folder the ad sync filed the item in: at no stock a pause while any
    // ad is not paused yet, an end while any has not ended; with stock a
    // resume while any is paused. So an action one marketplace refused is
    // owed again until every marketplace has it, wherever the item stands
    // (among the online ones, in the outbox for its update, held for the
    // publishing worker); one that cannot be read is owed nothing.
    // Under the end rule with stock, Relist while an ad the stock ended
    // waits to be listed again; at no stock, End also while a relisting
    // is still queued. A platform no action reaches (or, for
    // Relist, none the program lists on) owes nothing; unknown, when
    // given, receives its name.
    static int owed(Dbfunc &db, Rule rule, int stock, const QString &itemId, QStringList *unknown = nullptr);

    // Names once each platform of the item that no action reaches (for
    // Relist: that the program cannot list the ad on again).
    void noteUnknown(const QString &itemId, int action, const QStringList &platforms);
    // The shop has stock for the item again: a stock-out that named a
    // marketplace it could not stop is over (an entry says so), and the
    // next one names it again.
    void stockBack(const QString &itemId);

    // True while the item has an ad on any marketplace, in its own columns
    // (eBay Kleinanzeigen, markt.de, kalaydo, Quoka) or its platform rows
    // (Shpock, willhaben): switched on, with an id, not ended; also when
    // the item cannot be read. An item is let go of its shop only when
    // this is false.
    static bool onlineSomewhere(Dbfunc &db, const QString &itemId);

    // The look-up of an entry already written (platform field, kind, text),
    // which the history's index on platform and kind serves.
    static QString notedStatement();

    // Requests made through the adapters of this object (benchmarks).
    int operationsRun() const { return m_operations; }

private:
    struct Columns;
    // An ad the stock action ended (state "DELETED", no id, "on"), or one
    // it queued to be listed anew (no state yet).
    struct EndedAd
    {
        QString platform;       // its account's platform
        qlonglong platformRow = 0; // its ip_items_platforms row, 0 for the items columns
        QString stateColumn;
    };
    enum class StockAdKind { Ended, Relisting };
    // The item's ads of that kind, each decided by the entries that name
    // its own marketplace.
    static QList<EndedAd> stockAds(Dbfunc &db, const QList<QVariantMap> &rows, StockAdKind kind);
    bool relist(const DbRows &rows, qlonglong id);
    // The id of the item's last "stock back" entry, 0 when none.
    qint64 lastStockBack(const QString &itemText);
    // What one item's action writes, in order, once its requests are made.
    struct Pending
    {
        struct Step
        {
            std::function<void()> write;   // a statement, or else a history row
            QStringList entry;             // kind, title, text, platform
        };
        std::vector<Step> steps;
        void write(std::function<void()> step);
        void history(const QString &kind, const QString &title, const QString &text, const QString &platform);
    };
    void store(const Pending &pending);
    // Out of stock again: the relistings still queued go back to ended
    // listings (state "DELETED", no id), which no update lists. True when
    // there was one.
    bool withdrawRelistings(Pending &pending, const DbRows &rows, qlonglong id);
    // The template the copy was published from has none online any more.
    void noCopyOnline(int parent);
    IApi *adapterFor(int accountId, const QString &platform, const DbRow &account);
    QString text(const char *source, const QString &platform) const;
    // True when the history already holds this entry (the platform field
    // is the item id, or the ad id for an "xfail" entry), written after
    // the entry with id after when that is above 0.
    bool alreadyNoted(const QString &kind, const QString &text, const QString &platformField, qint64 after = 0);
    void noteOnce(Pending &pending, const QString &kind, const QString &title, const QString &text, const QString &itemText);
    // The entry of an operation the marketplace refused or could not be
    // asked for, unless it was written today already.
    void refused(Pending &pending, const QString &kind, const QString &title, const QString &text,
                 const QString &itemText);

    Dbfunc &m_db;
    Options m_options;
    Hooks m_hooks;
    std::map<int, std::unique_ptr<IApi>> m_adapters;
    int m_operations = 0;
};
