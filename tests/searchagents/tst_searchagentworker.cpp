/*
 * Checks the search agent worker from choosing due agents up to the full loop on a thread. Most
 * tests hand the worker a database and call one step on the test's own thread, with fake sites and
 * a fake relay answering and signal spies recording what is reported. The last tests run doWork on
 * a second thread: there the database is published beforehand, the test thread keeps its event
 * loop going so that the fakes can answer, and the application's shutdown flag ends the loop. The
 * page pass for the relay is tested by itself as well.
 */
#include "AgentFixture.h"

#include "common/AppFlags.h"
#include "searchagents/EbaySearchAgent.h"
#include "searchagents/RelayPagePass.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <memory>

namespace {

using Listing = FakeResultPages::Listing;

// The format is the one in which searchquery keeps lastexecute. It stops at whole seconds, so
// times can be compared as text.
QString stamp(const QDateTime &t)
{
    return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace

// The worker loop, running one agent, the page-fetch pass and the slots.
class TestSearchAgentWorker : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this before each test function. A signal spy stores arguments as QVariant, which
    // for NewsItem works only once the type is registered.
    void init() { qRegisterMetaType<NewsItem>(); }

    void dueAgents_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("lastExecute");
        QTest::addColumn<int>("syncSteps");
        QTest::addColumn<int>("active");
        QTest::addColumn<bool>("due");
        // The rows are counted from this fixed moment, so the results hold only while the
        // program's clock shows the same time.
        const QDateTime now(QDate(2026, 12, 16), QTime(12, 0, 0));
        for (const QString engine : { "sqlite", "mysql" }) {
            // The engine is already streamed as the first column, so a row goes on with
            // lastExecute, syncSteps, active and due, in this order.
            auto row = [&](const char *name) -> QTestData & { return QTest::newRow(qPrintable(engine + ": " + name)) << engine; };
            row("never ran") << "2001-01-01 00:00:00" << 600 << 1 << true;
            // An empty or unreadable time makes the agent not due, even with a pause of 0. An
            // agent that never ran therefore needs a real time far in the past.
            row("empty") << "" << 0 << 1 << false;
            row("unreadable") << "gestern" << 0 << 1 << false;
            row("no pause") << stamp(now) << 0 << 1 << true;
            // syncsteps counts minutes and the limit itself belongs to the due side: with 5 steps,
            // 299 seconds are too few and 300 are enough.
            row("4:59 of 5") << stamp(now.addSecs(-299)) << 5 << 1 << false;
            row("5:00 of 5") << stamp(now.addSecs(-300)) << 5 << 1 << true;
            row("inactive") << "2001-01-01 00:00:00" << 0 << 0 << false;
        }
    }
    void dueAgents()
    {
        KV_DB_ENGINE(env);
        AgentFixture f(env);
        QFETCH(QString, lastExecute);
        QFETCH(int, syncSteps);
        QFETCH(int, active);
        QVERIFY(f.db->insertRecord({ { "title", "a" }, { "lastexecute", lastExecute }, { "syncsteps", syncSteps }, { "active", active } },
                                   "searchquery") > 0);
        // The table holds just the row inserted above, so a list of size 1 means that this agent
        // is due.
        QTEST(EbaySearchAgent::dueAgents(*f.db).size() == 1, "due");
    }

    // The message is one string of title, text and sound path, split by "§§§". %1 stands for the
    // data folder, known only once the fixture exists. One result is named with its price; two are
    // summed up in a general sentence.
    void notification_data()
    {
        QTest::addColumn<int>("results");
        QTest::addColumn<QString>("want");
        QTest::addColumn<bool>("urlKept");
        QTest::newRow("one") << 1 << "Neues Suchergebnis§§§Rad 0 für 10 €§§§%1ding.wav" << true;
        QTest::newRow("two") << 2 << "Neues Suchergebnis§§§Es wurden mehrere neue Suchergebnisse gefunden§§§%1ding.wav" << false;
    }
    // Runs a whole pass on this thread for one agent on one site. Filing writes
    // lastsearchagenturl; with one result the pass leaves it, with several it is emptied, since a
    // single link would not fit the general message.
    void notification()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        AgentFixture f(env);
        QFETCH(int, results);
        QList<Listing> listings;
        for (int i = 0; i < results; ++i)
            listings << Listing{ QString::number(i), QStringLiteral("Rad %1").arg(i), "10", "", "1 km", "", "" };
        f.sites.setListings(FakeResultPages::Shpock, "/r", listings);
        const int id = f.addAgent(f.sites.url(FakeResultPages::Shpock, "/r"));
        // The table holds a bare file name, while the notification must carry the full path in the
        // data folder.
        QVERIFY(f.db->execSql(QStringLiteral("UPDATE searchquery SET soundfile = 'ding.wav' WHERE id = %1").arg(id)));
        QFile sound(f.db->dataPath() + "ding.wav");
        QVERIFY(sound.open(QIODevice::WriteOnly));
        sound.close();
        EbaySearchAgent worker;
        worker.setDatabase(f.db.get());
        QSignalSpy notes(&worker, &EbaySearchAgent::sendNotification);
        worker.runPass();
        QCOMPARE(notes.size(), 1);
        QFETCH(QString, want);
        QCOMPARE(notes.first().first().toString(), want.arg(f.db->dataPath()));
        QFETCH(bool, urlKept);
        QCOMPARE(f.db->getOption("lastsearchagenturl").isEmpty(), !urlKept);

        // Agents that do not announce results send nothing, even with a sound.
        QVERIFY(f.db->execSql("UPDATE searchquery SET hasread = 0, lastexecute = '2001-01-01 00:00:00'"));
        QVERIFY(f.db->execSql("DELETE FROM items"));
        notes.clear();
        worker.runPass();
        QCOMPARE(notes.size(), 0);
    }

    // An agent's address field can hold several lines. This one mixes both kinds of line break, a
    // blank line, an upper-case scheme and a site the program does not know.
    void runAgentAddressesAndIcons()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        AgentFixture f(env);
        f.sites.setListings(FakeResultPages::MarktDe, "/a", { Listing{ "m1", "Tisch", "5", "", "", "Heute", "" } });
        // A page without content counts as blocked, which the icon has to show.
        f.sites.setPage(FakeResultPages::Shpock, "/leer", QByteArray());
        const QString lines = f.sites.url(FakeResultPages::Shpock, "/leer") + "\r\n\r\n" + f.sites.url(FakeResultPages::MarktDe, "/a").replace("https://", "HTTPS://")
            + "\nhttps://example.invalid/unbekannt";
        const int id = f.addAgent(lines);
        EbaySearchAgent worker;
        worker.setDatabase(f.db.get());
        QSignalSpy icons(&worker, &EbaySearchAgent::SetSearchAgentBlockMode);
        worker.runAgent(SearchAgentRow::fromRecord(f.db->selectRows("SELECT * FROM searchquery").first()));
        QList<int> states;
        for (const auto &call : icons) {
            QCOMPARE(call.at(0).toInt(), id - 999);
            states << call.at(1).toInt();
        }
        // Blocked Shpock, markt.de (upper-case host) read, unknown site idle.
        QCOMPARE(states, (QList<int>{ 2, 1, 2, 0, 2, 0 }));
        QCOMPARE(f.db->countRows("SELECT id FROM items WHERE itemid = 'S_m1'"), 1);
        // The run time is stored even though one of the sources gave nothing.
        QCOMPARE(f.db->selectValue("SELECT lastexecute FROM searchquery"), stamp(Clock::now()));
    }

    // An address whose site gives no result page (here a 503 error page)
    // leaves one activity entry per outage: when it starts failing, none
    // while it keeps failing (also after the program started again), a new
    // one when it fails again after a good read.
    void unreachableSourceOncePerOutage_data()
    {
        QTest::addColumn<int>("site");
        QTest::addColumn<bool>("relay");
        QTest::newRow("markt.de") << int(FakeResultPages::MarktDe) << false;
        QTest::newRow("Shpock") << int(FakeResultPages::Shpock) << false;
        QTest::newRow("eBay Kleinanzeigen page") << int(FakeResultPages::EbayKl) << false;
        QTest::newRow("eBay Kleinanzeigen through the relay") << int(FakeResultPages::EbayKl) << true;
    }
    // Plays six runs of one agent against a site that can be switched off. The outage must be
    // remembered in the database, because some runs begin with a new worker that knows nothing of
    // the earlier ones.
    void unreachableSourceOncePerOutage()
    {
        QFETCH(int, site);
        QFETCH(bool, relay);
        DbTestEngine env(QStringLiteral("sqlite"));
        AgentFixture f(env);
        const auto where = FakeResultPages::Site(site);
        const QString address = f.sites.url(where, "/suche");
        const QByteArray good = f.sites.page(where, { Listing{ "7", "Tisch", "5 €", "", "10115 Berlin", "Heute, 10:00", "" } });
        bool down = true;
        // The handler holds a reference to down, so changing the variable switches the next
        // answer; the good page is copied into it.
        f.sites.server(where).on("GET", "/suche", [&down, good](const FakeHttpServer::Request &) {
            FakeHttpServer::Reply r;
            r.status = down ? 503 : 200;
            r.body = down ? QByteArray("<html><h1>Wartung</h1></html>") : good;
            return r;
        });
        f.relay.setAgentPage(address, good);
        // A later run reads eBay Kleinanzeigen through the relay.
        const int id = f.addAgent(address, 1, relay ? "2026-12-16 11:00:00" : "2001-01-01 00:00:00");
        // Read once and used for all runs. The last run time in it stays as it was at the start,
        // so each run takes the same route, directly or through the relay.
        const SearchAgentRow agent = SearchAgentRow::fromRecord(f.db->selectRows("SELECT * FROM searchquery").first());
        auto worker = std::make_unique<EbaySearchAgent>();
        QList<int> entries;
        // Each run: whether the site fails, and whether the program started
        // anew (a new worker) before it.
        const QList<QPair<bool, bool>> runs = { { true, false }, { true, false }, { true, true }, { false, true },
                                                { true, false }, { true, true } };
        for (const auto &run : runs) {
            const bool failing = run.first;
            if (run.second)
                worker = std::make_unique<EbaySearchAgent>();
            worker->setDatabase(f.db.get());
            // The spy belongs to the worker of this run, so it is made after a possible
            // replacement and goes away at the end of the round.
            QSignalSpy news(worker.get(), &EbaySearchAgent::sendaddNewsItem);
            // Both routes are switched together, so the loop need not know which one this data row
            // uses.
            down = failing;
            f.relay.setAgentPageDown(address, failing);
            worker->runAgent(agent);
            int failures = 0;
            for (const QList<QVariant> &call : qAsConst(news)) {
                const NewsItem entry = call.at(0).value<NewsItem>();
                // The good run also reports the newly found result; only the failure entries are
                // counted here.
                if (entry.infotype != QLatin1String("xfail"))
                    continue;
                ++failures;
                QCOMPARE(entry.title, QStringLiteral("Fahrräder"));
                QVERIFY2(entry.textinfo.contains(QUrl(address).host()), qPrintable(entry.textinfo));
                QCOMPARE(call.at(1).toString(), QString::number(id - 999));
            }
            entries << failures;
        }
        QCOMPARE(entries, (QList<int>{ 1, 0, 0, 0, 1, 0 }));
        // Two outages leave two history rows, and the single good run files one item, whichever
        // route was taken.
        QCOMPARE(f.db->countRows("SELECT id FROM itemshistory WHERE infotype = 'xfail'"), 2);
        QCOMPARE(f.db->countRows(QStringLiteral("SELECT id FROM items WHERE folder = %1").arg(id - 999)), 1);
    }

    // A pass stores the run time of every agent it ran, and only of those.
    void passStoresTheRunTimes()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        AgentFixture f(env);
        f.sites.setListings(FakeResultPages::MarktDe, "/a", { Listing{ "m1", "Tisch", "5", "", "", "Heute", "" } });
        const QString address = f.sites.url(FakeResultPages::MarktDe, "/a");
        const int first = f.addAgent(address);
        // The same address twice: the second reading finds the result already filed and only
        // refreshes it.
        const int second = f.addAgent(address + "\n" + address);
        const QString recent = stamp(Clock::now().addSecs(-60));
        const int notDue = f.addAgent(address, 1, recent);
        EbaySearchAgent worker;
        worker.setDatabase(f.db.get());
        worker.runPass();
        auto runTime = [&](int id) { return f.db->selectValue(QStringLiteral("SELECT lastexecute FROM searchquery WHERE id = %1").arg(id)); };
        QCOMPARE(runTime(first), stamp(Clock::now()));
        QCOMPARE(runTime(second), stamp(Clock::now()));
        QCOMPARE(runTime(notDue), recent);
        // One copy for each of the two agents that ran. The doubled address adds none, and neither
        // does the agent that was not due.
        QCOMPARE(f.db->countRows("SELECT id FROM items WHERE itemid = 'S_m1'"), 2);
        // A single agent run outside a pass stores its time at once.
        QVERIFY(f.db->execSql("UPDATE searchquery SET lastexecute = '2001-01-01 00:00:00'"));
        // Outside a pass nobody comes later to write the time, so runAgent has to do it itself,
        // and for this agent alone.
        worker.runAgent(SearchAgentRow::fromRecord(f.db->selectRows(QStringLiteral("SELECT * FROM searchquery WHERE id = %1").arg(first)).first()));
        QCOMPARE(runTime(first), stamp(Clock::now()));
        QCOMPARE(runTime(second), QStringLiteral("2001-01-01 00:00:00"));
    }

    // The folder count may fall only when a row really changes from unread to read; otherwise
    // repeated calls would drive it below the true number.
    void setReadedLowersOnlyUnread()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        AgentFixture f(env);
        const int item = f.db->insertRecord({ { "title", "x" }, { "folder", -994 }, { "messageunread", 1 } }, "items");
        EbaySearchAgent worker;
        worker.setDatabase(f.db.get());
        QSignalSpy counts(&worker, &EbaySearchAgent::ChangeFolderCount);
        // The first call changes the row, the second finds it already read, and the third passes
        // text that is not a plain number and must not reach any row. That leaves one signal.
        worker.doSetReaded(QString::number(item), -994);
        worker.doSetReaded(QString::number(item), -994);
        worker.doSetReaded(QStringLiteral("1 OR 1=1"), -994);
        QCOMPARE(counts.size(), 1);
        // With false as the last argument the value is a step, here -1. The filer's own report
        // uses true, which makes the value the new total.
        QCOMPARE(counts.first(), (QVariantList{ -994, -1, false }));
        QCOMPARE(f.db->selectValue(QStringLiteral("SELECT messageunread FROM items WHERE id = %1").arg(item)), QStringLiteral("0"));
    }

    // The queue takes bare names as well as full paths, and a name may be queued twice. Whatever
    // resolves to a place outside the picture and thumbnail folders has to be left on disk.
    void queuedPicturesStayInTheirFolders()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        AgentFixture f(env);
        auto touch = [](const QString &path) {
            QFile file(path);
            return file.open(QIODevice::WriteOnly);
        };
        const QString inside = f.db->agentImagesPath() + "S_1_a.jpg";
        const QString thumb = f.db->thumbnailsPath() + "thumb_S_1_a.jpg";
        const QString outside = f.db->dataPath() + "kalventov2.keep";
        QVERIFY(touch(inside) && touch(thumb) && touch(outside));
        EbaySearchAgent worker;
        worker.setDatabase(f.db.get());
        worker.addFileToDelete("S_1_a.jpg");
        worker.addFileToDelete("S_1_a.jpg");
        worker.addFileToDelete(thumb);
        // The path begins with the picture folder but climbs out of it again, so comparing the
        // beginning of the text would not be enough.
        worker.addFileToDelete(f.db->agentImagesPath() + "../kalventov2.keep");
        worker.addFileToDelete(outside);
        worker.deleteQueuedFiles();
        QVERIFY(!QFileInfo::exists(inside));
        QVERIFY(!QFileInfo::exists(thumb));
        QVERIFY(QFileInfo::exists(outside));
    }

    // The relay names the pages to fetch, so host, scheme and size are checked before anything is
    // sent back. Refused orders do not use up the limit of the pass.
    void relayPagesOnlyFromMarketplaces()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        AgentFixture f(env);
        FakeHttpServer other;
        // With TLS on, the address differs from an accepted one only in its host, so the refusal
        // must come from the host check.
        other.enableTls();
        other.on("GET", "/intern", 200, "geheim");
        f.sites.setPage(FakeResultPages::EbayKl, "/s-rad/k0", "<html>Seite+1</html>");
        f.sites.setPage(FakeResultPages::Quoka, "/gross", QByteArray(RelayPagePass::kMaxPageBytes + 10, 'x'));
        // Small on the wire, too large once inflated.
        FakeHttpServer::Reply packed;
        packed.body = QByteArray(RelayPagePass::kMaxPageBytes + 10, 'x');
        packed.gzip = true;
        f.sites.server(FakeResultPages::Quoka).on("GET", QStringLiteral("/gepackt"), packed);
        QList<FakeRelay::PageOrder> orders{
            { f.sites.url(FakeResultPages::EbayKl, "/s-rad/k0"), "h+1" },
            { other.url("/intern"), "h2" },
            { f.sites.url(FakeResultPages::EbayKl, "/s-rad/k0").replace("https:", "http:"), "h3" },
            { "file:///etc/passwd", "h4" },
            { f.sites.url(FakeResultPages::Quoka, "/gross"), "h5" },
            { f.sites.url(FakeResultPages::MarktDe, "/fehlt"), "h6" },
            { f.sites.url(FakeResultPages::Quoka, "/gepackt"), "h7" },
        };
        // More orders than one pass may handle, placed last, so that the limit is reached among
        // them.
        for (int i = 0; i < RelayPagePass::kMaxPages + 5; ++i)
            orders << FakeRelay::PageOrder{ f.sites.url(FakeResultPages::Shpock, QStringLiteral("/p%1").arg(i)), QStringLiteral("s%1").arg(i) };
        f.relay.setPageOrders(orders);
        // The pass counts h+1, the missing page h6 and kMaxPages - 2 pages of Shpock. The other
        // five orders are refused and not counted.
        QCOMPARE(RelayPagePass::run(), RelayPagePass::kMaxPages);
        QCOMPARE(f.relay.returnedPages().value("h+1"), QByteArray("<html>Seite+1</html>"));
        QVERIFY(!f.relay.returnedPages().contains("h2"));
        QVERIFY(!f.relay.returnedPages().contains("h3"));
        QVERIFY(!f.relay.returnedPages().contains("h4"));
        QVERIFY(!f.relay.returnedPages().contains("h5"));
        // A missing page is returned empty. An absent key gives an empty array as well, so it is
        // the request count at the end that shows h6 took a place.
        QCOMPARE(f.relay.returnedPages().value("h6"), QByteArray());
        QVERIFY(!f.relay.returnedPages().contains("h7"));
        QCOMPARE(other.requests().size(), 0);
        QCOMPARE(f.sites.server(FakeResultPages::Shpock).requests().size(), RelayPagePass::kMaxPages - 2);
    }

    // A page small on the wire that would inflate to gigabytes is inflated
    // only up to its cap and then refused; the pass goes on.
    void relayPageInflatesOnlyToItsCap()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        AgentFixture f(env);
        FakeHttpServer::Reply bomb;
        bomb.body = FakeHttpServer::gzipOfZeros(3 * 1024);
        // The packed body must lie below the limit, or the page would be refused for its size on
        // the wire and inflating would not be tested.
        QVERIFY(bomb.body.size() < RelayPagePass::kMaxPageBytes);
        // The body is already packed, so the header is set by hand and the server's own gzip
        // switch stays off.
        bomb.headers << qMakePair(QByteArray("Content-Encoding"), QByteArray("gzip"));
        f.sites.server(FakeResultPages::Quoka).on("GET", QStringLiteral("/bombe"), bomb);
        f.sites.setPage(FakeResultPages::EbayKl, "/s-rad/k0", "<html>Seite</html>");
        f.relay.setPageOrders({ { f.sites.url(FakeResultPages::Quoka, "/bombe"), "h1" },
                                { f.sites.url(FakeResultPages::EbayKl, "/s-rad/k0"), "h2" } });
        QCOMPARE(RelayPagePass::run(), 1);
        QVERIFY(!f.relay.returnedPages().contains("h1"));
        QCOMPARE(f.relay.returnedPages().value("h2"), QByteArray("<html>Seite</html>"));
    }

    // A page that keeps coming is given up once it is too large, while it
    // is still arriving: the pass goes on without waiting for its end.
    void relayPageStopsWhileArriving()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        AgentFixture f(env);
        FakeHttpServer::Reply endless;
        endless.body = QByteArray(RelayPagePass::kMaxPageBytes + 10, 'x');
        // The server sends more than the limit and then keeps the reply open. Code that waits for
        // the end before checking the size would hang until a timeout.
        endless.neverFinish = true;
        f.sites.server(FakeResultPages::Quoka).on("GET", QStringLiteral("/endlos"), endless);
        f.sites.setPage(FakeResultPages::EbayKl, "/s-rad/k0", "<html>Seite</html>");
        f.relay.setPageOrders({ { f.sites.url(FakeResultPages::Quoka, "/endlos"), "h1" },
                                { f.sites.url(FakeResultPages::EbayKl, "/s-rad/k0"), "h2" } });
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(RelayPagePass::run(), 1);
        QVERIFY2(clock.elapsed() < 15000, "waited for the whole page");
        QVERIFY(!f.relay.returnedPages().contains("h1"));
        QCOMPARE(f.relay.returnedPages().value("h2"), QByteArray("<html>Seite</html>"));
    }

    // An agent with addresses on three sites, run by the loop on its thread.
    void endToEnd_data() { DbTestEngine::addRows(); }
    // Runs the real loop twice with new workers on the same database: first everything is new,
    // then the same advertisements come again and must stay silent.
    void endToEnd()
    {
        KV_DB_ENGINE(env);
        AgentFixture f(env);
        f.sites.setPicture("kl", AgentFixture::jpeg());
        f.sites.setListings(FakeResultPages::EbayKl, "/s-rad/k0",
                            { Listing{ "100", "Stadtrad", "120 € VB", "Gut", "10115 Berlin", "Heute, 10:00",
                                       f.sites.pictureUrl(FakeResultPages::EbayKl, "kl") } });
        f.sites.setListings(FakeResultPages::MarktDe, "/rad", { Listing{ "m7", "Kinderrad", "40&nbsp;&euro;", "", "Köln", "Heute", "" },
                                                                Listing{ "m8", "Laufrad", "15", "", "Bonn", "Gestern", "" } });
        f.sites.setListings(FakeResultPages::Shpock, "/rad", { Listing{ "s9", "Rennrad", "300", "", "2 km", "", "" } });
        const QString urls = f.sites.url(FakeResultPages::EbayKl, "/s-rad/k0") + "\n" + f.sites.url(FakeResultPages::MarktDe, "/rad")
            + "\n" + f.sites.url(FakeResultPages::Shpock, "/rad");
        const int id = f.addAgent(urls);
        QVERIFY(f.db->execSql(QStringLiteral("UPDATE searchquery SET soundfile = 'agent.wav' WHERE id = %1").arg(id)));
        QFile sound(f.db->dataPath() + "agent.wav");
        QVERIFY(sound.open(QIODevice::WriteOnly));
        sound.close();
        // Has to come before the thread starts: no setDatabase is called here, so the worker must
        // find the test database by itself.
        env.publish();
        // On a shared database this is the synchronising workstation.
        if (env.isMySql())
            AppFlags::setSyncWorkstation(true);

        // Runs the loop until it has waited often enough. The replaced sleeper counts the waits
        // instead of sleeping and asks for shutdown at the 101st, which leaves the worker room for
        // its pass. The flag is taken back afterwards, or the next run would end at once.
        auto runOnce = [&](EbaySearchAgent &worker) {
            int ticks = 0;
            setWaitSleeper([&ticks](int) {
                if (++ticks > 100)
                    setAppDown(true);
            });
            std::unique_ptr<QThread> thread(QThread::create([&worker] { worker.doWork(); }));
            thread->start();
            // The fakes live on this thread: keep serving them meanwhile.
            QTRY_VERIFY_WITH_TIMEOUT(thread->isFinished(), 60000);
            setAppDown(false);
        };
        {
            EbaySearchAgent worker;
            QSignalSpy news(&worker, &EbaySearchAgent::sendaddNewsItem);
            QSignalSpy notes(&worker, &EbaySearchAgent::sendNotification);
            QSignalSpy counts(&worker, &EbaySearchAgent::ChangeFolderCount);
            runOnce(worker);
            // One result from the first site, two from the second and one from the third. The
            // spies are read only after the thread has finished, so nothing is still being added.
            QCOMPARE(news.size(), 4);
            QCOMPARE(notes.size(), 1);
            QCOMPARE(notes.first().first().toString(),
                     "Neues Suchergebnis§§§Es wurden mehrere neue Suchergebnisse gefunden§§§" + f.db->dataPath() + "agent.wav");
            // Three reports, as many as there are addresses; the last carries the final total of
            // 4.
            QCOMPARE(counts.size(), 3);
            QCOMPARE(counts.last(), (QVariantList{ id - 999, 4, true }));
        }
        QCOMPARE(f.db->countRows(QStringLiteral("SELECT id FROM items WHERE folder = %1").arg(id - 999)), 4);
        QCOMPARE(f.db->selectValue("SELECT image FROM items WHERE itemid = 'S_100'"), QStringLiteral("S_%1_100.jpg").arg(id));
        // The agent had never run, so the eBay Kleinanzeigen page was read directly.
        QCOMPARE(f.relay.requests("/agents.php").size(), 0);

        // The next pass reads the same pages (eBay Kleinanzeigen now through
        // the relay) and files nothing new.
        f.relay.setAgentPage(f.sites.url(FakeResultPages::EbayKl, "/s-rad/k0"), f.sites.page(FakeResultPages::EbayKl, {
            Listing{ "100", "Stadtrad", "110 € VB", "Gut", "10115 Berlin", "Heute, 10:00", "" } }));
        // The agent ran a moment ago; a pause of 0 makes it due again without touching its run
        // time.
        QVERIFY(f.db->execSql("UPDATE searchquery SET syncsteps = 0"));
        {
            EbaySearchAgent worker;
            QSignalSpy news(&worker, &EbaySearchAgent::sendaddNewsItem);
            QSignalSpy notes(&worker, &EbaySearchAgent::sendNotification);
            runOnce(worker);
            QCOMPARE(news.size(), 0);
            QCOMPARE(notes.size(), 0);
        }
        QCOMPARE(f.db->countRows(QStringLiteral("SELECT id FROM items WHERE folder = %1").arg(id - 999)), 4);
        QVERIFY(f.relay.requests("/agents.php").size() >= 1);
        // An empty QVariant takes the setting back, so later tests do not inherit it.
        AppFlags::setSyncWorkstation(QVariant());
    }

    // A shutdown in the middle of a pass must end the thread soon and leave no half-done run:
    // nothing is filed and the old run time stays, so the agent is due again at the next start.
    void shutdownDuringAPass()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        AgentFixture f(env);
        FakeHttpServer::Reply slow;
        slow.body = f.sites.page(FakeResultPages::MarktDe, { Listing{ "1", "A", "1", "", "", "Heute", "" } });
        // The delay keeps the first page on its way while the flag is set. The second address
        // gives the worker further work that it must not begin.
        slow.delayMs = 1500;
        f.sites.server(FakeResultPages::MarktDe).on("GET", "/langsam", slow);
        f.addAgent(f.sites.url(FakeResultPages::MarktDe, "/langsam") + "\n" + f.sites.url(FakeResultPages::MarktDe, "/langsam"));
        env.publish();
        EbaySearchAgent worker;
        std::unique_ptr<QThread> thread(QThread::create([&worker] { worker.doWork(); }));
        thread->start();
        QElapsedTimer clock;
        clock.start();
        // Waiting for the request makes sure that the pass is under way; a flag set earlier would
        // only test a loop that never started.
        QTRY_VERIFY_WITH_TIMEOUT(f.sites.server(FakeResultPages::MarktDe).requestCount("/langsam") == 1, 10000);
        setAppDown(true);
        QTRY_VERIFY_WITH_TIMEOUT(thread->isFinished(), 10000);
        QVERIFY(clock.elapsed() < 10000);
        QCOMPARE(f.db->countRows("SELECT id FROM items"), 0);
        QCOMPARE(f.db->selectValue("SELECT lastexecute FROM searchquery"), QStringLiteral("2001-01-01 00:00:00"));
    }

    // A workstation of a shared database that does not synchronise runs no
    // agents; the pages of the relay are fetched all the same.
    void otherWorkstationRunsNoAgents()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        AgentFixture f(env);
        f.sites.setListings(FakeResultPages::Shpock, "/r", { Listing{ "1", "A", "1", "", "", "", "" } });
        f.addAgent(f.sites.url(FakeResultPages::Shpock, "/r"));
        f.relay.setPageOrders({ { f.sites.url(FakeResultPages::Shpock, "/r"), "x" } });
        env.publish();
        AppFlags::setSyncWorkstation(false);
        EbaySearchAgent worker;
        int ticks = 0;
        setWaitSleeper([&ticks](int) {
            // The fourth wait ends the loop, which gives it several rounds to fetch the relay's
            // page.
            if (++ticks > 3)
                setAppDown(true);
        });
        std::unique_ptr<QThread> thread(QThread::create([&worker] { worker.doWork(); }));
        thread->start();
        QTRY_VERIFY_WITH_TIMEOUT(thread->isFinished(), 20000);
        AppFlags::setSyncWorkstation(QVariant());
        QCOMPARE(f.db->countRows("SELECT id FROM items"), 0);
        // Without this check the empty item table could also mean that the loop did nothing at
        // all.
        QVERIFY(f.relay.returnedPages().contains("x"));
    }
};

// As the class is declared in this .cpp file, its moc output has to be included below it.
QTEST_MAIN(TestSearchAgentWorker)
#include "tst_searchagentworker.moc"
