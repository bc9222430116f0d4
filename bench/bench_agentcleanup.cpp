/*
 * Fills a database with search agents and their results, then measures how long AgentResultRemoval
 * takes to clear them in two ways. run() does this for one engine: fill, empty agent by agent,
 * reset the tables, fill again, then remove all old results in one call. A GapMeter lives beside
 * each measurement and watches how long the event loop stands still. The order matters, because
 * the second filling reuses the agent ids and relies on the first phase having cleared the
 * results.
 */
#include "BenchRegistry.h"
#include "DbTestEngine.h"
#include "MariaDbFixture.h"

#include "AgentResultRemoval.h"

#include "common/Clock.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "db/SearchAgentIds.h"

#include <QElapsedTimer>
#include <QTimer>

// Removing search-agent results as "Alle Suchagenten leeren" does (agent by
// agent) and as the start-up clean-up does (all old results at once), on
// SQLite and, when the test server runs, on MariaDB. Besides the time, the
// longest pause between two turns of the event loop (the window repaints
// only then). Default: 20 agents with 2 000 results;
// KV_BENCH_AGENTCLEANUP_FULL=1 runs 200 agents with 50 000 results.
namespace {

struct Sizes
{
    int agents;
    int results;
};

Sizes sizes()
{
    if (qEnvironmentVariableIntValue("KV_BENCH_AGENTCLEANUP_FULL") == 1)
        return { 200, 50000 };
    return { 20, 2000 };
}

// Agents get the fixed ids 1 to s.agents, so the folder computed for a result belongs to an
// existing agent. All rows go in with one transaction, which keeps the filling short; it is not
// part of any measured time.
void fill(Dbfunc &db, const Sizes &s, const QString &readIn)
{
    FolderTransaction transaction(&db, FolderTransaction::Lock::Immediate);
    for (int a = 1; a <= s.agents; ++a)
        FolderSql::execCounted(&db, QStringLiteral("INSERT INTO searchquery (id, title, ownurl, lastexecute) VALUES (?, ?, ?, ?)"),
                               { a, QStringLiteral("Agent %1").arg(a), QStringLiteral("https://x/%1").arg(a),
                                 QStringLiteral("2001-01-01 00:00:00") });
    for (int i = 0; i < s.results; ++i) {
        // Deals the results out in turn: with 20 agents, result 0 goes to agent 1, result 19 to
        // agent 20 and result 20 to agent 1 again. The default sizes give 100 results for each
        // agent.
        const int agent = 1 + i % s.agents;
        FolderSql::execCounted(&db,
                               QStringLiteral("INSERT INTO items (title, itemid, folder, folderold, readin, image, "
                                              "messageunread) VALUES (?, ?, ?, -5, ?, ?, 1)"),
                               { QStringLiteral("Ergebnis %1").arg(i), QStringLiteral("S_%1").arg(100000 + i),
                                 SearchAgentIds::folderOf(agent), readIn,
                                 QStringLiteral("S_%1_%2.jpg").arg(agent).arg(100000 + i) });
    }
    transaction.commit();
}

// The longest gap between two timer shots while the removal runs.
struct GapMeter
{
    GapMeter()
    {
        since.start();
        // The timer can fire only when the event loop gets a turn, so the time since the last shot
        // is the length of the block. The lambda holds this, so a GapMeter must not be copied or
        // moved.
        QObject::connect(&timer, &QTimer::timeout, [this] {
            longest = qMax(longest, since.elapsed());
            since.restart();
        });
        // Because of this interval, even a loop that is never blocked shows gaps of about 10 ms.
        timer.start(10);
    }
    // The pause still running counts too.
    qint64 result() const { return qMax(longest, since.elapsed()); }
    QTimer timer;
    QElapsedTimer since;
    qint64 longest = 0;
};

void run(const QString &engine)
{
    const Sizes s = sizes();
    DbTestEngine env(engine);
    // An engine that cannot be set up ends the run without any report.
    if (!env.isValid())
        return;
    qApp->setProperty("currentDataPath", env.dataDir());
    auto db = env.openMain();
    const QString label = engine == QLatin1String("mysql") ? QStringLiteral("MariaDB") : QStringLiteral("SQLite");

    fill(*db, s, QStringLiteral("2026-01-01 10:00:00"));
    {
        GapMeter gaps;
        QElapsedTimer t;
        t.start();
        AgentResultRemoval removal(db.get());
        int removed = 0;
        const DbRows agents = db->selectRows(QStringLiteral("SELECT id, title FROM searchquery"));
        for (const DbRow &agent : agents) {
            const QList<QVariantMap> rows = FolderSql::selectBound(
                db.get(), QStringLiteral("SELECT ") + AgentResultRemoval::columns() + QStringLiteral(" FROM items WHERE folder = ?"),
                { SearchAgentIds::folderOf(agent.value(QStringLiteral("id")).toInt()) });
            removed += removal.remove(rows);
            // Without this turn the timer could not fire between agents, and the pause would grow
            // to cover several of them.
            QCoreApplication::processEvents();   // as the window does between agents
        }
        BenchRegistry::report(QStringLiteral("agent cleanup %1: emptying %2 agents, %3 results").arg(label).arg(s.agents).arg(removed),
                              t.elapsed(), QStringLiteral("ms"));
        BenchRegistry::report(QStringLiteral("agent cleanup %1: longest pause of the event loop while emptying").arg(label),
                              gaps.result(), QStringLiteral("ms"));
    }
    // Agents and trash are emptied outside the measured time, so the second phase starts from the
    // same state and fill() can insert the same agent ids again.
    db->execSql(QStringLiteral("DELETE FROM items_trash"));
    db->execSql(QStringLiteral("DELETE FROM searchquery"));
    fill(*db, s, QStringLiteral("2026-01-01 10:00:00"));
    {
        // With the clock fixed, results read in on 1 January 2026 are 349 days old whatever day
        // the benchmark runs. It is reset right after the removal, so later code sees the real
        // time again.
        Clock::setFixed(QDateTime(QDate(2026, 12, 16), QTime(12, 0)));
        GapMeter gaps;
        QElapsedTimer t;
        t.start();
        AgentResultRemoval removal(db.get());
        // Finding the old results counts towards the time as well. No event loop turn is made
        // here, so unless the removal makes its own, the reported pause is the whole run.
        const int removed = removal.remove(removal.oldResults());
        Clock::reset();
        BenchRegistry::report(QStringLiteral("agent cleanup %1: start-up clean-up of %2 old results").arg(label).arg(removed),
                              t.elapsed(), QStringLiteral("ms"));
        BenchRegistry::report(QStringLiteral("agent cleanup %1: longest pause of the event loop in the clean-up").arg(label),
                              gaps.result(), QStringLiteral("ms"));
    }
}

} // namespace

KV_BENCH("agentcleanup")
{
    run(QStringLiteral("sqlite"));
    if (MariaDbFixture::fromEnvironment().available())
        run(QStringLiteral("mysql"));
    else
        BenchRegistry::report(QStringLiteral("agent cleanup MariaDB: skipped, no test server"), 0, QString());
}
