/*
 * Times three stages of the search agents against fake sites and a SQLite test database, and
 * reports each in milliseconds. The readers run on page text alone. The pass then works on the
 * filled database, its agents' addresses pointing at listings registered with the fake. The last
 * stage hands ready-made results straight to the filer, using the same database, so it has to come
 * after the pass, whose row count it would otherwise change.
 */
#include "BenchRegistry.h"
#include "JpegFixture.h"
#include "DbTestEngine.h"
#include "FakeRelay.h"
#include "FakeResultPages.h"

#include "common/Clock.h"
#include "common/WorkerWait.h"
#include "searchagents/EbayKlResultReader.h"
#include "searchagents/EbayResultReader.h"
#include "searchagents/EbaySearchAgent.h"
#include "searchagents/MarktDeResultReader.h"
#include "searchagents/QuokaResultReader.h"
#include "searchagents/SearchResultFiler.h"
#include "searchagents/ShpockResultReader.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>

// The search agents: reading a 2 MB result page of 100 blocks per reader;
// a working pass of 200 agents with 25 known results each over 100 000
// items (50 000 results) and 100 000 trash rows; and 1 000 new results with
// pictures from the fake. KV_BENCH_AGENTS_SCALE (percent, default 100)
// shrinks the data set.
namespace {

using Listing = FakeResultPages::Listing;

// The ids count up from offset: 100 listings from 1 get the ids 1 to 100. With a picture address
// given, all of them share it.
QList<Listing> listings(int count, int offset, const QString &pictureBase = QString())
{
    QList<Listing> out;
    // 18 000 spaces in each of 100 descriptions make about 1.8 million characters, which is most
    // of the page's size.
    const QString padding = QString(18000, QLatin1Char(' '));
    for (int i = 0; i < count; ++i)
        out << Listing{ QString::number(offset + i), QStringLiteral("Fahrrad %1").arg(offset + i), QStringLiteral("120 € VB"),
                        QStringLiteral("Gut erhalten") + padding, QStringLiteral("10115 Berlin"), QStringLiteral("Heute, 10:00"),
                        pictureBase.isEmpty() ? QString() : pictureBase };
    return out;
}

QByteArray jpeg()
{
    return plainJpeg(64, 48, Qt::darkGreen);
}

// Keeps the fraction: 1 500 000 ns gives 1.5, where whole milliseconds would round short runs
// down.
double msSince(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

} // namespace

KV_BENCH("searchagents")
{
    const int scale = qEnvironmentVariableIsSet("KV_BENCH_AGENTS_SCALE") ? qEnvironmentVariableIntValue("KV_BENCH_AGENTS_SCALE") : 100;
    // Waits that go through this sleeper return at once, so the figures hold work and not pauses.
    // It is set back at the end, as it outlives this function.
    setWaitSleeper([](int) {});
    auto *sites = new FakeResultPages;
    sites->install();
    auto *relay = new FakeRelay;
    relay->install();

    // Readers: a page of 100 blocks padded to about 2 MB.
    const QList<Listing> hundred = listings(100, 1);
    // Each parser is reduced to the number of results it found, so one loop can time them all.
    struct Reader { const char *name; FakeResultPages::Site site; std::function<int(const QString &)> parse; };
    const Reader readers[] = {
        { "eBay Kleinanzeigen", FakeResultPages::EbayKl, [](const QString &p) { return EbayKlResultReader::parsePage(p).size(); } },
        { "eBay", FakeResultPages::Ebay, [](const QString &p) { return EbayResultReader::parsePage(p).size(); } },
        { "markt.de", FakeResultPages::MarktDe, [](const QString &p) { return MarktDeResultReader::parsePage(p).size(); } },
        { "Quoka", FakeResultPages::Quoka, [](const QString &p) { return QuokaResultReader::parsePage(p).size(); } },
        { "Shpock", FakeResultPages::Shpock, [](const QString &p) { return ShpockResultReader::parsePage(p).size(); } },
    };
    for (const Reader &r : readers) {
        // The page is built and decoded before the clock starts.
        const QString page = QString::fromUtf8(sites->page(r.site, hundred));
        QElapsedTimer t;
        t.start();
        const int found = r.parse(page);
        BenchRegistry::report(QStringLiteral("search agents: %1 page of %2 kB, %3 results, read").arg(QLatin1String(r.name))
                                  .arg(page.toUtf8().size() / 1024).arg(found),
                              msSince(t), "ms");
    }

    // The database: 100 000 items, half of them results of 200 agents, and
    // 100 000 trash rows.
    auto *env = new DbTestEngine(QStringLiteral("sqlite"));
    auto db = env->openMain();
    // At 10 percent this gives 20 agents and 10 000 items, so each agent still has 250 stored
    // results. At least one agent remains, as the rows below are spread with i % agents.
    const int agents = qMax(1, 200 * scale / 100);
    const int perAgent = 25;
    const int items = 100000 * scale / 100;
    // One transaction around the whole filling spares SQLite a commit for each statement.
    db->database.transaction();
    for (int a = 1; a <= agents; ++a)
        db->execSql(QStringLiteral("INSERT INTO searchquery (id, title, ownurl, lastexecute, active) VALUES (%1, 'A%1', '%2', "
                                   "'2026-01-01 00:00:00', 1)")
                        .arg(a).arg(sites->url(FakeResultPages::MarktDe, QStringLiteral("/a%1").arg(a))));
    QStringList rows;
    // Writes the collected rows as one INSERT and empties the list. The list serves both tables,
    // so what is left of one has to be flushed before rows of the other are added. An empty list
    // is skipped, since VALUES without rows is a syntax error.
    auto flush = [&](const QString &head) {
        if (!rows.isEmpty())
            db->execSql(head + rows.join(QLatin1Char(',')));
        rows.clear();
    };
    for (int i = 0; i < items; ++i) {
        const bool result = i < items / 2;
        const int agent = i % agents + 1;
        // Agent a's results lie in folder a - 999: with 200 agents, row 402 belongs to agent 3 and
        // goes to folder -996. The second half of the items lies in folder -9.
        rows << (result ? QStringLiteral("('S_%1', %2, -5, 'ACTIVE', 'Treffer %1', 0)").arg(i).arg(agent - 999)
                        : QStringLiteral("('A%1', -9, 0, 'ACTIVE', 'Anzeige %1', 0)").arg(i));
        if (rows.size() == 500)
            flush(QStringLiteral("INSERT INTO items (itemid, folder, folderold, state, title, messageunread) VALUES "));
    }
    flush(QStringLiteral("INSERT INTO items (itemid, folder, folderold, state, title, messageunread) VALUES "));
    for (int i = 0; i < items; ++i) {
        // The t in the id keeps the trash rows apart from the plain numbers the pages list, so no
        // listed result has its id in the trash.
        rows << QStringLiteral("('S_t%1', %2)").arg(i).arg(i % agents + 1 - 999);
        if (rows.size() == 500)
            flush(QStringLiteral("INSERT INTO items_trash (itemid, folder) VALUES "));
    }
    flush(QStringLiteral("INSERT INTO items_trash (itemid, folder) VALUES "));
    db->database.commit();
    // Each agent's page lists 25 results it has filed already.
    for (int a = 1; a <= agents; ++a) {
        QList<Listing> known;
        for (int k = 0; k < perAgent; ++k) {
            // The inverse of i % agents + 1 above, so the page lists only rows stored for this
            // agent. For agent 3 of 200 and k = 2 it gives 402, stored as S_402 with the same
            // title.
            const int i = k * agents + (a - 1);
            known << Listing{ QString::number(i), QStringLiteral("Treffer %1").arg(i), QStringLiteral("5"), QString(), QStringLiteral("Köln"),
                              QStringLiteral("Heute"), QString() };
        }
        sites->setListings(FakeResultPages::MarktDe, QStringLiteral("/a%1").arg(a), known);
    }
    EbaySearchAgent worker;
    // The worker gets a plain pointer; db is declared before it and so outlives it.
    worker.setDatabase(db.get());
    QElapsedTimer t;
    t.start();
    worker.runPass();
    // Taken before the count below, which is not part of the pass.
    const double passMs = msSince(t);
    // The filling stored items / 2 such rows, 50 000 at full scale. Another number here means that
    // the pass added or removed results.
    const int filed = db->countRows(QStringLiteral("SELECT id FROM items WHERE folderold = -5"));
    BenchRegistry::report(QStringLiteral("search agents: pass of %1 agents x %2 known results over %3 items, %4 results after")
                              .arg(agents).arg(perAgent).arg(items).arg(filed),
                          passMs, "ms");

    // 1 000 new results with pictures from the fake.
    const int fresh = 1000 * scale / 100;
    sites->setPicture(QStringLiteral("p"), jpeg());
    SearchAgentResults results;
    for (int i = 0; i < fresh; ++i) {
        SearchAgentResult r;
        // No row stored above has an id starting with neu, so these results are new to the
        // database.
        r.adId = QStringLiteral("neu%1").arg(i);
        r.title = QStringLiteral("Neu %1").arg(i);
        r.link = QStringLiteral("/s-anzeige/x/") + r.adId;
        r.imageUrl = sites->pictureUrl(FakeResultPages::MarktDe, QStringLiteral("p"));
        r.date = Clock::now();
        r.endDate = r.date.addDays(30);
        results << r;
    }
    FilingState state;
    SearchAgentRow agent;
    agent.id = 1;
    agent.hasRead = 1;
    // Restarted here so that building the results is not counted.
    t.restart();
    SearchResultFiler(*db, state).file(results, agent);
    BenchRegistry::report(QStringLiteral("search agents: %1 new results with pictures, filed").arg(fresh), msSince(t), "ms");
    setWaitSleeper({});
}
