/*
 * Measures operations on many ads at once: pausing against scripted adapters, deleting, search and
 * replace, and queueing for publishing. Each benchmark fills a temporary database and a list,
 * points an action or dialog at them, runs it on this thread and reports the time. Deleting and
 * replacing run beside a second thread that keeps making small writes, whose waits and refusals
 * are reported too. After the timing the results are compared with the expected counts, and an
 * UNEXPECTED line appears only when they differ.
 */
#include "BenchRegistry.h"
#include "ScriptedApi.h"
#include "TestDataDir.h"

#include "adlist/ItemListRole.h"
#include "adlist/ItemListWidget.h"
#include "adops/AdActionHost.h"
#include "adops/DeleteAction.h"
#include "adops/PauseAction.h"
#include "adops/SearchAndReplace.h"
#include "adops/UploadAction.h"
#include "db/Dbfunc.h"
#include "folders/AdListState.h"
#include "widgets/MessageBoxes.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QSettings>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QTimer>

#include <atomic>

// Pausing ads on two platforms against adapters that answer after 50 ms,
// as a marketplace would: the program's own cost per call beside that wait,
// and how long the event loop went unserved meanwhile (a 10 ms timer stands
// for the window's repaints). KV_BENCH_ADOPS_ADS sets the number of ads
// (default 40; the full figure is 500).
KV_BENCH("adops")
{
    const int adCount = qEnvironmentVariableIsSet("KV_BENCH_ADOPS_ADS") ? qEnvironmentVariableIntValue("KV_BENCH_ADOPS_ADS")
                                                                          : 40;
    // The delay given to each scripted pauseAd answer; KV_BENCH_ADOPS_LATENCY replaces the 50 ms.
    const int latencyMs = qEnvironmentVariableIsSet("KV_BENCH_ADOPS_LATENCY") ? qEnvironmentVariableIntValue("KV_BENCH_ADOPS_LATENCY") : 50;
    TestDataDir dir;
    qApp->setProperty("datadir", dir.path());
    Dbfunc db(dir.path(), nullptr);
    // The returned ids go into the account columns of the ads below, so both platforms of an ad
    // have an account to belong to.
    const int markt = db.insertRecord({ { "platform", "markt.de" }, { "username", "a" } }, QStringLiteral("accounts"));
    const int willhaben = db.insertRecord({ { "platform", "willhaben.at" }, { "username", "b" } }, QStringLiteral("accounts"));
    db.database.transaction();
    for (int i = 0; i < adCount; ++i) {
        // markt.de is active in the ad's own row and willhaben.at in the platform row below, while
        // ebay_active is 0. That makes the two platforms per ad that the report names.
        const int id = db.insertRecord({ { "title", QStringLiteral("Anzeige %1").arg(i) }, { "folder", -9 },
                                         { "folderactive", 0 }, { "ebay_active", 0 }, { "account_marktde", markt },
                                         { "marktde_active", 1 }, { "marktdeid", QString::number(100000 + i) } },
                                       QStringLiteral("items"));
        db.insertRecord({ { "ip_parentid", id }, { "ip_platformtype", "willhaben.at" }, { "ip_account", willhaben },
                          { "ip_active", 1 }, { "ip_itemid", QString::number(900000 + i) } },
                        QStringLiteral("ip_items_platforms"));
    }
    db.database.commit();

    AdListState state;
    ItemListWidget list;
    list.setDatabase(&db);
    list.setState(&state);
    list.resize(900, 700);
    list.reloadData();
    list.selectAll();

    ScriptedApiFactory apis;
    ApiScript::Outcome slow;
    slow.delayMs = latencyMs;
    apis.script().setOutcome(QStringLiteral("pauseAd"), slow);

    // host holds pointers to running, db, list and state, so these locals must live until the
    // action is done.
    bool running = false;
    AdActionHost host;
    host.db = &db;
    host.list = &list;
    host.state = &state;
    host.running = &running;
    int news = 0;
    // Counts the news entries; the check at the end expects one for each pauseAd call.
    host.addNews = [&news](const QString &, const QString &, const QString &, const QString &) { ++news; };
    host.freezeItemList = [&list](bool freeze) {
        list.setUpdatesEnabled(!freeze);
        list.blockSignals(freeze);
    };

    // What one scripted reply really waits (timer granularity included).
    QElapsedTimer w;
    // The mean of ten waits of the same length, each in an event loop of its own. Using it instead
    // of latencyMs keeps the timer's lateness out of the overhead figure.
    w.start();
    for (int i = 0; i < 10; ++i) {
        QEventLoop wait;
        QTimer::singleShot(latencyMs, &wait, &QEventLoop::quit);
        wait.exec();
    }
    const double realLatency = w.nsecsElapsed() / 1e6 / 10;

    QElapsedTimer sinceTick;
    qint64 longestGap = 0;
    QTimer ticker;
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        // restart() returns the milliseconds since the last tick, so the largest value is the
        // longest time between two turns of this timer. In a smooth run it stays near the interval
        // of 10.
        longestGap = qMax(longestGap, sinceTick.restart());
    });
    // Started before the ticker, so that the first tick has a time to measure from.
    sinceTick.start();
    ticker.start();

    QElapsedTimer t;
    t.start();
    // The ticker gets its turns only from event loops that run inside this call; a stretch of work
    // without one shows up as a gap.
    PauseAction(host).run();
    const double total = t.nsecsElapsed() / 1e6;
    ticker.stop();

    const int calls = apis.script().count(QStringLiteral("pauseAd"));
    BenchRegistry::report(QStringLiteral("adops pause %1 ads on 2 platforms, %2 ms latency (%3 calls)")
                              .arg(adCount)
                              .arg(latencyMs)
                              .arg(calls),
                          total, QStringLiteral("ms"));
    BenchRegistry::report(QStringLiteral("adops fake reply wait per call"), realLatency, QStringLiteral("ms"));
    // For example, 80 calls at 50.5 ms within 4400 ms leave 360 ms, or 4.5 ms a call. qMax()
    // avoids a division by 0 when no call was made.
    BenchRegistry::report(QStringLiteral("adops overhead per call beside the latency"),
                          (total - double(calls) * realLatency) / qMax(1, calls), QStringLiteral("ms"));
    BenchRegistry::report(QStringLiteral("adops longest event-loop gap during the run"), double(longestGap),
                          QStringLiteral("ms"));
    // Paused ads are expected to leave the list, so a remaining row or a differing news count
    // shows that the time above is not that of a complete run.
    if (list.topLevelItemCount() != 0 || news != calls)
        BenchRegistry::report(QStringLiteral("adops UNEXPECTED rows left"), list.topLevelItemCount(), QStringLiteral("rows"));
}

namespace {

// Ads for the bulk operations: count rows of folder, written in one
// transaction, and a bare list row for each, all selected.
struct BulkAds
{
    // Declared before db: members are built in this order and destroyed in reverse, so the
    // directory is there when the database opens and outlives it at the end.
    TestDataDir dir;
    Dbfunc db{ dir.path(), nullptr };
    AdListState state;
    ItemListWidget list;
    bool running = false;
    AdActionHost host;
    QList<int> ids;

    // The caller's columns go in first, and title, folder and folderactive are set over them, so a
    // value for those three in columns has no effect.
    BulkAds(int count, int folder, const QVariantMap &columns)
    {
        qApp->setProperty("datadir", dir.path());
        db.database.transaction();
        for (int i = 0; i < count; ++i) {
            QVariantMap values = columns;
            // searchAndReplaceIn() searches for the first word of this title, so the two must
            // change together.
            values.insert(QStringLiteral("title"), QStringLiteral("Rotes Fahrrad Nummer %1").arg(i));
            values.insert(QStringLiteral("folder"), folder);
            values.insert(QStringLiteral("folderactive"), 0);
            ids << db.insertRecord(values, QStringLiteral("items"));
        }
        db.database.commit();
        state.currentFolder = folder;
        state.currentFolderKind = folder == -10 ? -10 : -100;
        list.setDatabase(&db);
        list.setState(&state);
        for (int id : qAsConst(ids)) {
            // Rows made by hand hold the id as text and two roles; code that reads other columns
            // or roles from this list finds them empty.
            auto *row = new QTreeWidgetItem(QStringList{ QString::number(id) });
            row->setData(0, IdRole, QString::number(id));
            row->setData(0, FolderRole, QString::number(folder));
            list.addTopLevelItem(row);
        }
        list.selectAll();
        host.db = &db;
        host.list = &list;
        host.state = &state;
        host.running = &running;
        // The lambda captures this, and host points into the object as well, so a BulkAds must
        // stay where it was built.
        host.freezeItemList = [this](bool freeze) {
            list.setUpdatesEnabled(!freeze);
            list.blockSignals(freeze);
        };
    }
};

// A worker-like writer meanwhile: its own connection on its own thread
// (the workers' busy wait of a second), one small update every 20 ms as a
// publishing or synchronisation worker writes. Counts the writes that
// failed ("database is locked") and the longest wait of one write.
class BackgroundWriter
{
public:
    BackgroundWriter()
    {
        // Created in the constructor's body, when the atomics declared after m_thread are already
        // initialised; the thread uses them at once.
        m_thread.reset(QThread::create([this] { run(); }));
        m_thread->start();
        // Waits until run() has its connection and its row, so that neither step falls into the
        // measured time.
        while (!m_ready.load())
            QThread::msleep(5);
    }
    ~BackgroundWriter() { stop(); }

    void stop()
    {
        // The thread sees the flag at its next turn, after its present write and a sleep of about
        // 20 ms. A second call, as from the destructor, finds the thread finished and doesn't
        // wait.
        m_stop = true;
        if (m_thread)
            m_thread->wait();
    }
    // Meant for after stop(), when the counts no longer change.
    void report(const QString &name) const
    {
        BenchRegistry::report(name + QStringLiteral(" worker writes meanwhile"), m_writes.load(), QStringLiteral("writes"));
        BenchRegistry::report(name + QStringLiteral(" worker writes refused (database is locked)"), m_refused.load(),
                              QStringLiteral("writes"));
        BenchRegistry::report(name + QStringLiteral(" worker longest wait of one write"), m_longestMs.load(),
                              QStringLiteral("ms"));
    }

private:
    void run()
    {
        // Kept outside the block because the name is still needed once db is gone.
        QString connection;
        {
            // Opened inside run() because a Qt database connection may be used only by the thread
            // that created it.
            Dbfunc db(QStringLiteral("benchworker"));
            connection = db.database.connectionName();
            // A row of its own that is not among the ids of the bulk ads, so the two sides compete
            // for the database and not for the same rows.
            const int own = db.insertRecord({ { "title", QStringLiteral("Arbeiter") }, { "folder", -10 },
                                              { "folderactive", 0 } },
                                            QStringLiteral("items"));
            m_ready = true;
            int i = 0;
            while (!m_stop.load()) {
                QElapsedTimer t;
                t.start();
                QSqlQuery query(db.database);
                query.prepare(QStringLiteral("UPDATE items SET marker = ? WHERE id = ?"));
                // Gives 1, 2, 3, 4, 0 in turn, so each write brings a value other than the one
                // before.
                query.addBindValue(++i % 5);
                query.addBindValue(own);
                // A failure for a reason other than a lock counts in neither figure.
                if (query.exec())
                    ++m_writes;
                else if (query.lastError().text().contains(QLatin1String("locked"), Qt::CaseInsensitive))
                    ++m_refused;
                // Load and store are two separate steps, which is enough because this thread is
                // the only one that writes the value. The wait of a refused write counts too.
                m_longestMs = qMax<qint64>(m_longestMs.load(), t.elapsed());
                QThread::msleep(20);
            }
        }
        // Qt wants no query or database object left on a connection when it is removed; the end of
        // the block above has destroyed both.
        QSqlDatabase::removeDatabase(connection);
    }

    std::unique_ptr<QThread> m_thread;
    std::atomic<bool> m_ready{ false };
    std::atomic<bool> m_stop{ false };
    std::atomic<int> m_writes{ 0 };
    std::atomic<int> m_refused{ 0 };
    std::atomic<qint64> m_longestMs{ 0 };
};

// For example, 50000 becomes 5000 in a short run. The reports print the size used, so figures of
// the two kinds can be told apart.
int bulkSize(int full)
{
    // KV_BENCH_ADOPS_FULL=1: the full figures; otherwise a tenth.
    return qEnvironmentVariableIntValue("KV_BENCH_ADOPS_FULL") == 1 ? full : full / 10;
}

} // namespace

// Deleting ended ads for good (chunks of a few hundred ads, rows taken out
// together), while a worker-like connection writes.
KV_BENCH("adops-delete")
{
    const int count = bulkSize(50000);
    BulkAds bulk(count, -8, { { "itemid", "" }, { "image", "" } });
    int messages = 0;
    // Answers true to each message, so nothing waits for a user. The handler refers to the local
    // counter and therefore has to be taken off before this function returns.
    setMessageBoxHandler([&messages](const MessageBoxRequest &) {
        ++messages;
        return true;
    });
    // Made after bulk has filled the database, so it doesn't compete with the filling, and
    // destroyed before bulk and its directory.
    BackgroundWriter worker;
    QElapsedTimer t;
    t.start();
    DeleteAction(bulk.host).run();
    // Read before stop(), whose wait for the thread would otherwise be counted.
    const double ms = t.nsecsElapsed() / 1e6;
    worker.stop();
    BenchRegistry::report(QStringLiteral("adops delete %1 ended ads").arg(count), ms, QStringLiteral("ms"));
    worker.report(QStringLiteral("adops delete"));
    setMessageBoxHandler({});
    // One message is expected for the whole run, however many ads there are.
    if (messages != 1)
        BenchRegistry::report(QStringLiteral("adops-delete UNEXPECTED messages"), messages, QStringLiteral("messages"));
    // The table is checked along with the list, since a row could leave one and stay in the other.
    if (bulk.list.topLevelItemCount() != 0 || bulk.db.countRows(QStringLiteral("SELECT id FROM items WHERE folder = -8")) != 0)
        BenchRegistry::report(QStringLiteral("adops-delete UNEXPECTED rows left"), bulk.list.topLevelItemCount(),
                              QStringLiteral("rows"));
}

namespace {

// Search and replace over the titles of count ads in folder (every new value
// checked first, then written in chunks with one history line per changed
// ad; in "Aktiv" each changed ad goes to the outbox in its chunk), while a
// worker-like connection writes.
void searchAndReplaceIn(int folder, const QString &name, int count)
{
    BulkAds bulk(count, folder, {});
    QStringList ids;
    for (int id : qAsConst(bulk.ids))
        ids << QString::number(id);
    setMessageBoxHandler([](const MessageBoxRequest &) { return true; });
    QSettings().setValue(QStringLiteral("SearchAndReplace/lastsel"), QStringList{ QStringLiteral("Titel") });
    SearchAndReplace dialog(ids, &bulk.db);
    // Queueing is switched on for -9 only, and the number of ads in folder -2 is checked to match
    // at the end: count for -9, none for another folder.
    dialog.setQueueOnlineAds(folder == -9);
    // The fields are reached by type and object name. findChild() gives a null pointer when
    // nothing matches, so a rename in the dialog has to be followed here.
    dialog.findChild<QPlainTextEdit *>(QStringLiteral("SearchTextField"))->setPlainText(QStringLiteral("Rotes"));
    dialog.findChild<QPlainTextEdit *>(QStringLiteral("ReplaceTextField"))->setPlainText(QStringLiteral("Blaues"));
    dialog.findChild<QCheckBox *>(QStringLiteral("IgnoreCaseCheckBox"))->setChecked(false);
    BackgroundWriter worker;
    QElapsedTimer t;
    t.start();
    // Called directly, without showing the dialog, so the time is that of the work behind this one
    // call.
    dialog.accept();
    const double ms = t.nsecsElapsed() / 1e6;
    worker.stop();
    BenchRegistry::report(QStringLiteral("%1 over %2 titles").arg(name).arg(count), ms, QStringLiteral("ms"));
    worker.report(name);
    setMessageBoxHandler({});
    // Each title holds the search word once, so the number of changed ads must equal count.
    if (dialog.changedIds().size() != count)
        BenchRegistry::report(name + QStringLiteral(" UNEXPECTED changed ads"), dialog.changedIds().size(),
                              QStringLiteral("ads"));
    const int queued = bulk.db.countRows(QStringLiteral("SELECT id FROM items WHERE folder = -2"));
    if (queued != (folder == -9 ? count : 0))
        BenchRegistry::report(name + QStringLiteral(" UNEXPECTED queued ads"), queued, QStringLiteral("ads"));
}

} // namespace

KV_BENCH("adops-searchreplace")
{
    // With -10 nothing is queued, so the difference from the next benchmark shows what queueing
    // adds.
    searchAndReplaceIn(-10, QStringLiteral("adops search and replace"), bulkSize(50000));
}

// The same in "Aktiv": the changed ads are queued for their update.
KV_BENCH("adops-searchreplace-active")
{
    searchAndReplaceIn(-9, QStringLiteral("adops search and replace in Aktiv"), bulkSize(50000));
}

// Queueing templates for publishing as new listings.
KV_BENCH("adops-queue")
{
    const int count = bulkSize(10000);
    BulkAds bulk(count, -10, { { "ebay_active", 1 } });
    QElapsedTimer t;
    t.start();
    // No second writer runs here, so unlike the delete and replace figures this one has no
    // competing connection in it.
    UploadAction(bulk.host).run();
    BenchRegistry::report(QStringLiteral("adops queue %1 ads for publishing").arg(count), t.nsecsElapsed() / 1e6,
                          QStringLiteral("ms"));
    // Queued ads are expected in folder -2. The figure printed on a mismatch is the number of rows
    // in the list, not the number of ads missing from that folder.
    if (bulk.db.countRows(QStringLiteral("SELECT id FROM items WHERE folder = -2")) != count)
        BenchRegistry::report(QStringLiteral("adops-queue UNEXPECTED ads not queued"), bulk.list.topLevelItemCount(),
                              QStringLiteral("ads"));
}
