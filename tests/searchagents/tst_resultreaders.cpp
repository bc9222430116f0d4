/*
 * Runs the marketplace readers on small pages served by local fake servers and compares the
 * listings they extract. In the usual path a test registers a page, builds a reader on the shared
 * context and calls read() with an address, a limit and a blocked flag; the listings come back as
 * the result, while a next-page address or an unreachable site is reported through the context.
 * Relative dates are resolved against a pinned clock, and the waits do not sleep. Page parsing and
 * text helpers that need no fetch are called directly. init() must run before a reader is built,
 * and cleanup() undoes the global changes.
 */
#include "FakeRelay.h"
#include "FakeResultPages.h"
#include "FakeWillhaben.h"
#include "TestDataDir.h"

#include "common/Clock.h"
#include "common/ServiceEndpoints.h"
#include "common/WorkerWait.h"
#include "searchagents/EbayKlResultReader.h"
#include "searchagents/EbayResultReader.h"
#include "searchagents/MarktDeResultReader.h"
#include "searchagents/QuokaResultReader.h"
#include "searchagents/ResultText.h"
#include "searchagents/ShpockResultReader.h"
#include "searchagents/WillhabenResultReader.h"

#include <QtTest>

#include <algorithm>

namespace {

using Listing = FakeResultPages::Listing;

// Expected values for "Heute", "Gestern" and the end dates are worked out from this moment, so it
// has to be the one the clock is set to.
const QDateTime kNow(QDate(2026, 12, 16), QTime(12, 0, 0));

// Keeps the order of the results, so comparing the list checks the sequence as well as which items
// were left out.
QStringList ids(const SearchAgentResults &results)
{
    QStringList out;
    for (const auto &r : results)
        out << r.adId;
    return out;
}

QByteArray page(const QByteArray &body)
{
    return "<html><body>" + body + "</body></html>";
}

} // namespace

// Each reader through its page fetch against the fake sites, on small
// hand-made pages with the markers the sites carry.
class TestResultReaders : public QObject
{
    Q_OBJECT

    TestDataDir m_dir;
    bool m_wake = false;
    // Readers report hasNextPage, nextPageUrl and unreachable here and the tests look at them
    // afterwards. init() replaces it so that a value from an earlier test or data row cannot
    // satisfy a check.
    ReaderContext m_context;

private slots:
    void init()
    {
        setWaitSleeper([](int) {});
        Clock::setFixed(kNow);
        qApp->setProperty("datadir", m_dir.path());
        qApp->setProperty("currentDataPath", m_dir.path());
        m_context = ReaderContext();
        // The context holds a pointer to the flag, which is why the flag is a member and not a
        // local of this function.
        m_context.wake = &m_wake;
    }
    // Qt Test also calls this after a failed check, so a test may change the sleeper, the clock or
    // the shutdown flag without restoring it itself.
    void cleanup()
    {
        setWaitSleeper({});
        setAppDown(false);
        Clock::reset();
        ServiceEndpoints::instance().reload();
    }

    void ebayKlFieldsAndSkippedItems_data()
    {
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("wantPrice");
        QTest::addColumn<int>("wantType");
        QTest::addColumn<QDateTime>("wantDate");
        // "Heute" takes the day from the pinned clock and the time from the text, giving 14:05 on
        // 16 December 2026.
        QTest::newRow("fixed") << "45 €" << "Heute, 14:05" << 45 << 0 << QDateTime(kNow.date(), QTime(14, 5));
        // The dot separates thousands, so the price is 1250 and not 1. "VB" after the amount gives
        // price type 1, and "Gestern" is the pinned day minus one.
        QTest::newRow("negotiable thousands") << "1.250 € VB" << "Gestern, 09:30" << 1250 << 1
                                              << QDateTime(kNow.date().addDays(-1), QTime(9, 30));
        QTest::newRow("VB only") << "VB" << "12.03.2024" << 0 << 1 << QDateTime(QDate(2024, 3, 12), QTime(0, 0));
        // Without an amount the price is 0 in this row and the one before; the type tells them
        // apart, 1 for "VB" and 2 for a give-away.
        QTest::newRow("give-away") << "Zu verschenken" << "12.03.2024" << 0 << 2 << QDateTime(QDate(2024, 3, 12), QTime(0, 0));
        // 25:99 is no time of day, so no date can be formed and the whole item has to be dropped.
        // The invalid wantDate signals this to the test, which then ignores the wanted price and
        // type.
        QTest::newRow("bad time, bad day") << "5 €" << "Heute, 25:99" << 0 << 0 << QDateTime();
    }
    void ebayKlFieldsAndSkippedItems()
    {
        QFETCH(QString, price);
        QFETCH(QString, date);
        FakeResultPages sites;
        sites.install();
        // The raw fields hold what the reader must clean: an entity in the title, tags in the
        // description, and after the town a zero-width space written as an entity without its
        // semicolon.
        const Listing listing{ "2345678901", "Fahrrad &amp; Helm", price, "<p>Gut erhalten</p>", "10115 Berlin&#8203", date,
                               "https://img.example/a.jpg" };
        QByteArray top = FakeResultPages::ebayKlItem(Listing{ "111", "Top", "9 €", "x", "y", "Heute, 10:00", "" });
        // Turns an otherwise ordinary item into a top ad, so its absence from the results is due
        // to this class alone.
        top.replace("ad-listitem", "ad-listitem is-topad");
        // Four items are served and one is expected. The top ad and the one with an unfilled
        // template title are skipped, and what follows the heading for alternative ads does not
        // belong to the search.
        sites.setPage(FakeResultPages::EbayKl, QStringLiteral("/s-fahrrad/k0"),
                      page(top + FakeResultPages::ebayKlItem(listing)
                           + FakeResultPages::ebayKlItem(Listing{ "222", "{{name}}", "1 €", "", "", "Heute, 10:00", "" })
                           + "<h2>Alternative Anzeigen in der Umgebung</h2>"
                           + FakeResultPages::ebayKlItem(Listing{ "333", "Nah", "1 €", "", "", "Heute, 10:00", "" })));
        bool blocked = false;
        // The last argument marks the agent's first run, for which the page is fetched from the
        // site itself; the relay test below passes false.
        EbayKlResultReader reader(m_context, 15, true);
        const SearchAgentResults results = reader.read(sites.url(FakeResultPages::EbayKl, "/s-fahrrad/k0"), 2, blocked);
        QFETCH(QDateTime, wantDate);
        // The row with the unusable date ends here: no item is left to compare.
        if (!wantDate.isValid()) {
            QVERIFY(results.isEmpty());
            return;
        }
        QCOMPARE(ids(results), QStringList{ "2345678901" });
        const SearchAgentResult &r = results.first();
        QCOMPARE(r.title, QStringLiteral("Fahrrad & Helm"));
        QTEST(r.price, "wantPrice");
        QTEST(r.priceType, "wantType");
        QCOMPARE(r.date, wantDate);
        // Only the direction is fixed: the end date lies after the pinned time, however long the
        // reader lets an ad run.
        QVERIFY(r.endDate > kNow);
        QCOMPARE(r.location, QStringLiteral("10115 Berlin"));
        QCOMPARE(r.description, QStringLiteral("Gut erhalten"));
        QCOMPARE(r.link, QStringLiteral("/s-anzeige/angebot/2345678901-88-3331"));
        QCOMPARE(r.imageUrl, QStringLiteral("https://img.example/a.jpg"));
        QVERIFY(!blocked);
    }

    // After the first run the page comes from the relay service, which gets
    // the address, its MD5 and the pause; a "+" in the address survives.
    void ebayKlLaterRunsAskTheRelay()
    {
        FakeResultPages sites;
        sites.install();
        FakeRelay relay;
        relay.install();
        const QString address = sites.url(FakeResultPages::EbayKl, "/s-sofa+tisch/k0");
        relay.setAgentPage(address, page(FakeResultPages::ebayKlItem(Listing{ "77", "Sofa", "20 €", "", "", "Heute, 10:00", "" })));
        bool blocked = false;
        EbayKlResultReader reader(m_context, 30, false);
        QCOMPARE(ids(reader.read(address, 2, blocked)), QStringList{ "77" });
        QCOMPARE(relay.requests("/agents.php").size(), 1);
        // The listing alone would not show where the page came from; the empty request log of the
        // site proves that it was not asked.
        QCOMPARE(sites.server(FakeResultPages::EbayKl).requests().size(), 0);
        // The 30 is the pause given to the reader's constructor above, passed on in the request
        // body.
        QVERIFY(relay.requests("/agents.php").first().body.contains("agents_interval=30"));
    }

    void ebayKlNextPageIsNotFetchedWithTheRunnersLimit()
    {
        FakeResultPages sites;
        sites.install();
        sites.setPage(FakeResultPages::EbayKl, "/p1",
                      page(FakeResultPages::ebayKlItem(Listing{ "1", "Eins", "1 €", "", "", "Heute, 10:00", "" })
                           + "<a class=\"pagination-next\" href=\"/p2\">weiter</a>"));
        bool blocked = false;
        EbayKlResultReader reader(m_context, 0, true);
        QCOMPARE(reader.read(sites.url(FakeResultPages::EbayKl, "/p1"), 2, blocked).size(), 1);
        QVERIFY(m_context.hasNextPage);
        // The link on the page is relative. The reader completes it with the address of the site
        // before it hands it to the caller.
        QCOMPARE(m_context.nextPageUrl, sites.url(FakeResultPages::EbayKl, "/p2"));
        // With a limit of 2 the following page is left to the caller: its address is in the
        // context, but no request for it was made.
        QCOMPARE(sites.server(FakeResultPages::EbayKl).requestCount("/p2"), 0);
    }

    void ebayPrices_data()
    {
        QTest::addColumn<QString>("price");
        QTest::addColumn<int>("want");
        // A half is rounded up here: 12,50 becomes 13 and 1.234,56 becomes 1235. The readers for
        // markt.de and Quoka cut the cents off instead, so the expectations cannot be shared.
        QTest::newRow("cents round up") << "EUR 12,50" << 13;
        QTest::newRow("no cents") << "EUR 12,00" << 12;
        QTest::newRow("thousands") << "EUR 1.234,56" << 1235;
    }
    void ebayPrices()
    {
        QFETCH(QString, price);
        FakeResultPages sites;
        sites.install();
        const QString picture = ServiceEndpoints::instance().url("ebaypictures") + "thumbs/images/g/x/s-l225.jpg";
        // "Neues Angebot" sticks to the title without a blank and must be removed, leaving
        // "Kamera". The item after "weniger Suchbegriffe" matches fewer of the search words and
        // must not be returned.
        sites.setPage(FakeResultPages::Ebay, "/sch",
                      page(sites.ebayItem(Listing{ "4711", "Neues AngebotKamera", price, "Neu", "Kostenloser Versand", "", picture })
                           + "<li>" + "weniger Suchbegriffe" + "</li>"
                           + sites.ebayItem(Listing{ "4712", "Weiter weg", "EUR 1,00", "", "", "", "" })));
        bool blocked = false;
        EbayResultReader reader(m_context);
        const SearchAgentResults results = reader.read(sites.url(FakeResultPages::Ebay, "/sch"), 2, blocked);
        QCOMPARE(results.size(), 1);
        QTEST(results.first().price, "want");
        QCOMPARE(results.first().title, QStringLiteral("Kamera"));
        // Condition and shipping text are joined with a comma to form the description.
        QCOMPARE(results.first().description, QStringLiteral("Neu, Kostenloser Versand"));
        QCOMPARE(results.first().link, sites.url(FakeResultPages::Ebay, "/itm/4711") + "||e||#ff0000");
        // The id is not the item number 4711 but a text of 32 characters; the test fixes its
        // length and not its value.
        QCOMPARE(results.first().adId.size(), 32);
        QCOMPARE(results.first().imageUrl, picture);
        QCOMPARE(results.first().endDate, kNow.addDays(30));
    }

    void ebayMarkersAndPageLimit()
    {
        FakeResultPages sites;
        sites.install();
        const QString item = sites.url(FakeResultPages::Ebay, "/itm/9");
        sites.setPage(FakeResultPages::Ebay, "/old",
                      page(("<ul><li class=\"lvresult\"><h3 class=\"lvtitle\"><a href=\"" + item + "?x\">Alt</a></h3>"
                            "<li class=\"lvprice\"><span>EUR 5,00</span></li></ul>").toUtf8()));
        bool blocked = false;
        EbayResultReader reader(m_context);
        // Without "data-viewport=" and "s-item" blocks run from "lvresult" to "</ul>".
        const SearchAgentResults results = reader.read(sites.url(FakeResultPages::Ebay, "/old"), 2, blocked);
        QCOMPARE(results.size(), 0); // no title marker: skipped
        // A limit of 1 leads to no fetch at all, so the request count stays at the 1 from the call
        // before. The other tests pass 2 to get exactly one page.
        QCOMPARE(reader.read(sites.url(FakeResultPages::Ebay, "/old"), 1, blocked).size(), 0);
        QCOMPARE(sites.server(FakeResultPages::Ebay).requestCount("/old"), 1);
        // Calls the parser without a fetch. The item has a title but neither price nor picture; it
        // is still returned, with a picture address that has an empty name before ".jpg".
        const SearchAgentResults blank = EbayResultReader::parsePage(
            ("<li data-viewport=\"{}\"><a href=\"" + item + "?x\"></a><div role=heading><span>Ohne Bild</span></div></li>").toUtf8());
        QCOMPARE(blank.size(), 1);
        QCOMPARE(blank.first().imageUrl, ServiceEndpoints::instance().url("ebaypictures") + "thumbs/.jpg");
    }

    void marktDeBlocks_data()
    {
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("wantPrice");
        QTest::addColumn<int>("wantType");
        QTest::addColumn<QDateTime>("wantDate");
        // Day comes before month and the two-digit year falls into this century: 03.04.21 is 3
        // April 2021.
        QTest::newRow("two-digit year") << "1.250&nbsp;&euro;" << "03.04.21" << 1250 << 0 << QDateTime(QDate(2021, 4, 3), QTime(0, 0));
        // "Heute" has no time on this site, so the full pinned time is expected, 12:00 and not
        // midnight.
        QTest::newRow("VB, today") << "35&nbsp;&euro; <span>VB</span>" << "Heute" << 35 << 1 << kNow;
        // Cents are cut off and not rounded: 35,90 gives 35.
        QTest::newRow("yesterday") << "35,90" << "Gestern" << 35 << 0 << kNow.addDays(-1);
        // The blanks around the date keep it from being recognised, and an unrecognised date
        // becomes the current time. The item is kept, unlike an eBay Kleinanzeigen ad with a bad
        // time.
        QTest::newRow("padded date read now") << "1" << " 03.04.21 " << 1 << 0 << kNow;
    }
    void marktDeBlocks()
    {
        QFETCH(QString, price);
        QFETCH(QString, date);
        FakeResultPages sites;
        sites.install();
        // Long enough to exceed the 150 characters a description may have. Cleaned, the text
        // starts with the nine characters of "Sehr gut ", which leaves room for 141 of the 200.
        const QString longText = QString(200, QLatin1Char('x'));
        // The second item is skipped for its empty title, and the third because it stands after
        // the heading for ads from further away.
        sites.setPage(FakeResultPages::MarktDe, "/suche",
                      page(FakeResultPages::marktDeItem(Listing{ "a1b2", "Stuhl", price, "Sehr   <em>gut</em> " + longText,
                                                                 "12345&nbsp;<span>Köln</span>", date, "https://img.example/s.jpg" })
                           + FakeResultPages::marktDeItem(Listing{ "c3", "", "1", "", "", "Heute", "" })
                           + "Passende Anzeigen in weiterer Entfernung"
                           + FakeResultPages::marktDeItem(Listing{ "d4", "Weit", "1", "", "", "Heute", "" })));
        bool blocked = false;
        MarktDeResultReader reader(m_context);
        const SearchAgentResults results = reader.read(sites.url(FakeResultPages::MarktDe, "/suche"), 2, blocked);
        QCOMPARE(ids(results), QStringList{ "a1b2" });
        const SearchAgentResult &r = results.first();
        QTEST(r.price, "wantPrice");
        QTEST(r.priceType, "wantType");
        QTEST(r.date, "wantDate");
        QCOMPARE(r.description.size(), 150);
        QVERIFY(r.description.startsWith("Sehr gut x"));
        QCOMPARE(r.location, QStringLiteral("12345 Köln"));
        QVERIFY(r.link.endsWith("||m||#ffce8e"));
    }

    void marktDeFollowsLinksUpToTheLimit()
    {
        FakeResultPages sites;
        sites.install();
        const QString next = sites.url(FakeResultPages::MarktDe, "/s2");
        sites.setPage(FakeResultPages::MarktDe, "/s1",
                      page(FakeResultPages::marktDeItem(Listing{ "p1", "Eins", "1", "", "", "Heute", "" })
                           + "<li class=\"markt_pagination_pageLinkNext\"><a href=\"" + next.toUtf8() + "\">&gt;</a></li>"));
        // The second page says that nothing was found, so following the link adds a request but no
        // listing. That makes the request count the thing to look at.
        sites.setPage(FakeResultPages::MarktDe, "/s2", page("Leider wurden keine Anzeigen gefunden"));
        bool blocked = false;
        MarktDeResultReader reader(m_context);
        QCOMPARE(ids(reader.read(sites.url(FakeResultPages::MarktDe, "/s1"), 2, blocked)), QStringList{ "p1" });
        // A limit of 2 stops after the first page although it carries a next link; with 5 the same
        // reader follows the link and asks for the second page once.
        QCOMPARE(sites.server(FakeResultPages::MarktDe).requestCount("/s2"), 0);
        QCOMPARE(ids(reader.read(sites.url(FakeResultPages::MarktDe, "/s1"), 5, blocked)), QStringList{ "p1" });
        QCOMPARE(sites.server(FakeResultPages::MarktDe).requestCount("/s2"), 1);
    }

    void quokaBlocks_data()
    {
        QTest::addColumn<QString>("price");
        QTest::addColumn<int>("want");
        // The price is cut at the comma, so 12,50 gives 12 and "1.250,-" gives 1250. A text
        // without digits gives 0 and the item stays in the results.
        QTest::newRow("decimal comma") << "12,50 €" << 12;
        QTest::newRow("thousands dash") << "1.250,- €" << 1250;
        QTest::newRow("no digits") << "VB" << 0;
    }
    void quokaBlocks()
    {
        QFETCH(QString, price);
        FakeResultPages sites;
        sites.install();
        // The separator in the item number is taken out of the id, giving "9876", but it stays in
        // the link, which would otherwise point to another address.
        sites.setPage(FakeResultPages::Quoka, "/q",
                      page(FakeResultPages::quokaItem(Listing{ "98|76", "Lampe", price, "Messing", "10115", "Heute, 14:05 Uhr", "" })
                           + "<li class=\"arr-rgt active\"><a href=\"/seite2.html\">2</a></li>"));
        bool blocked = false;
        QuokaResultReader reader(m_context);
        const SearchAgentResults results = reader.read(sites.url(FakeResultPages::Quoka, "/q"), 2, blocked);
        QCOMPARE(ids(results), QStringList{ "9876" });
        QTEST(results.first().price, "want");
        // Expected in all rows, also for those with an amount: the type does not depend on the
        // price text here.
        QCOMPARE(results.first().priceType, 1);
        QCOMPARE(results.first().date, QDateTime(kNow.date(), QTime(14, 5)));
        QCOMPARE(results.first().location, QStringLiteral("10115 Berlin"));
        QCOMPARE(results.first().link, sites.url(FakeResultPages::Quoka, "/kleinanzeigen/98|76.html") + "||Q||#7cabdd");
        // The page does contain a next link, but read() does not announce it in the context.
        // parsePage() still hands the address out through its second argument, checked below on a
        // page without items.
        QVERIFY(!m_context.hasNextPage);
        QString next;
        QuokaResultReader::parsePage(QString::fromUtf8(page("<li class=\"arr-rgt active\"><a href=\"/seite2.html\">2</a></li>")), &next);
        QCOMPARE(next, sites.url(FakeResultPages::Quoka, "/seite2.html"));
    }

    void blanksAndLineBreaks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("collapsed");
        QTest::addColumn<QString>("oneLine");
        QTest::newRow("empty") << "" << "" << "";
        QTest::newRow("runs") << "  a   b " << " a b " << " a b ";
        // collapseSpaces() leaves line breaks alone, while oneLine() turns a run of them, together
        // with the blanks around it, into one blank.
        QTest::newRow("breaks") << "a\r\n\r\nb\rc\n d" << "a\r\n\r\nb\rc\n d" << "a b c d";
        QTest::newRow("blank around break") << "a \r\n  b" << "a \r\n b" << "a b";
        // Only blanks are collapsed. Tabs remain in both forms, even next to a blank.
        QTest::newRow("tabs stay") << "a\t\t b" << "a\t\t b" << "a\t\t b";
    }
    void blanksAndLineBreaks()
    {
        QFETCH(QString, text);
        QTEST(ResultText::collapseSpaces(text), "collapsed");
        QTEST(ResultText::oneLine(text), "oneLine");
        // oneLine() must give the same text as joining the lines first and collapsing the blanks
        // afterwards, so a change to one of the helpers has to keep this equal.
        QCOMPARE(ResultText::oneLine(text), ResultText::collapseSpaces(ResultText::joinLines(text)));
        // QCOMPARE treats a null and an empty QString as equal, so the row with the empty text
        // needs this separate check.
        QVERIFY(!ResultText::oneLine(text).isNull());
    }

    void shpockJson()
    {
        FakeResultPages sites;
        sites.install();
        // The listings are given as b, a, c to make the change of order visible. The last one has
        // an unfilled template title and must be dropped.
        QList<Listing> listings{ Listing{ "b", "Zwei", "15", "Zeile\r\neins  und\nzwei", "3 km", "", "p-1" },
                                 Listing{ "a", "Eins", "7", "", "", "", "" },
                                 Listing{ "c", "{{name}}", "1", "", "1 km", "", "" } };
        sites.setPage(FakeResultPages::Shpock, "/de-de/results", FakeResultPages::shpockPage(listings));
        bool blocked = false;
        ShpockResultReader reader(m_context);
        const SearchAgentResults results = reader.read(sites.url(FakeResultPages::Shpock, "/de-de/results"), 2, blocked);
        // In the key order of the page data, not as shown.
        QCOMPARE(ids(results), (QStringList{ "a", "b" }));
        // The CR LF, the double blank and the single LF each end up as one blank.
        QCOMPARE(results.at(1).description, QStringLiteral("Zeile eins und zwei"));
        // The page data holds just the picture's name; the reader puts the image service and a
        // size folder in front of it.
        QCOMPARE(results.at(1).imageUrl, ServiceEndpoints::instance().url("shpockimages") + "w-i-m/p-1");
        QCOMPARE(results.at(1).price, 15);
        QCOMPARE(results.at(1).endDate, kNow.addDays(45));
        QVERIFY(!blocked);
    }

    void shpockEmptyPageIsBlocked()
    {
        FakeResultPages sites;
        sites.install();
        sites.setPage(FakeResultPages::Shpock, "/empty", QByteArray());
        bool blocked = false;
        ShpockResultReader reader(m_context);
        QVERIFY(reader.read(sites.url(FakeResultPages::Shpock, "/empty"), 2, blocked).isEmpty());
        QVERIFY(blocked);
        // The first read left the flag set. It is cleared so that the check after the second read
        // shows what that read did.
        blocked = false;
        // Page data that cannot be parsed yields no listings but does not count as blocked, in
        // contrast to a body that is empty.
        sites.setPage(FakeResultPages::Shpock, "/broken", "<script id=\"__NEXT_DATA__\" type=\"application/json\">{nope</script>");
        QVERIFY(reader.read(sites.url(FakeResultPages::Shpock, "/broken"), 2, blocked).isEmpty());
        QVERIFY(!blocked);
    }

    void willhabenRowCount_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("want");
        // Without a query the row count is added with "?", after an existing query with "&". An
        // address that already names its rows is left unchanged, so 90 is not replaced by 25.
        QTest::newRow("plain") << "https://w/iad/kaufen-und-verkaufen/marktplatz" << "https://w/iad/kaufen-und-verkaufen/marktplatz?rows=25";
        QTest::newRow("query") << "https://w/iad?keyword=tisch" << "https://w/iad?keyword=tisch&rows=25";
        QTest::newRow("rows") << "https://w/iad?rows=90" << "https://w/iad?rows=90";
    }
    void willhabenRowCount()
    {
        QFETCH(QString, address);
        QTEST(WillhabenResultReader::withRowCount(address), "want");
    }

    void willhabenJson()
    {
        FakeWillhaben fake;
        fake.install();
        // The first ad fills the attributes the reader uses; the second has just a title and a
        // body text, to show what happens when the others are absent.
        const QByteArray json = R"({"props":{"pageProps":{"searchResult":{"advertSummaryList":{"advertSummary":[)"
            R"({"id":"501","description":"Golf &amp; Kombi","attributes":{"attribute":[)"
            R"({"name":"YEAR_MODEL","values":["2015"]},{"name":"MILEAGE","values":["120000"]},)"
            R"({"name":"BODY_DYN","values":["Kombi"]},{"name":"PRICE/AMOUNT","values":["8900"]},)"
            R"({"name":"POSTCODE","values":["1010"]},{"name":"LOCATION","values":["Wien"]},)"
            R"({"name":"PUBLISHED_String","values":["2021-04-03T10:15:30.000Z"]},)"
            R"({"name":"SEO_URL","values":["d/golf-501"]}]},)"
            R"("advertImageList":{"advertImage":[{"thumbnailImageUrl":"https://img/1.jpg"},{"thumbnailImageUrl":"https://img/2.jpg"}]}},)"
            R"({"id":"502","description":"Tisch","attributes":{"attribute":[{"name":"BODY_DYN","values":["Tisch"]}]}}]}}}}})";
        fake.server().on("GET", "/iad/kaufen-und-verkaufen/marktplatz", 200,
                         "<html><script id=\"__NEXT_DATA__\" type=\"application/json\">" + json + "</script></html>");
        bool blocked = false;
        WillhabenResultReader reader(m_context);
        const SearchAgentResults results =
            reader.read(fake.server().url("/iad/kaufen-und-verkaufen/marktplatz"), 2, blocked);
        QCOMPARE(ids(results), (QStringList{ "501", "502" }));
        const SearchAgentResult &car = results.first();
        QCOMPARE(car.title, QStringLiteral("Golf & Kombi"));
        // Built from three attributes: year and mileage form a prefix with labels, and the body
        // text follows after a blank.
        QCOMPARE(car.description, QStringLiteral("EZ: 2015, km: 120000 Kombi"));
        QCOMPARE(car.price, 8900);
        QCOMPARE(car.location, QStringLiteral("1010 Wien"));
        // Of the two pictures listed, the second is taken.
        QCOMPARE(car.imageUrl, QStringLiteral("https://img/2.jpg"));
        // A "Z" time is UTC, stored in local time.
        QCOMPARE(car.date, QDateTime(QDate(2021, 4, 3), QTime(10, 15, 30), Qt::UTC).toLocalTime());
        QCOMPARE(car.link, fake.server().url("/iad/d/golf-501") + "||w||#00a4e8||501");
        // Without year and mileage the prefix is empty, but the blank that separates it from the
        // body text remains at the front.
        QCOMPARE(results.at(1).description, QStringLiteral(" Tisch"));
        QVERIFY(!blocked);
        // The search carries the site's csrf cookie of the entry page as header.
        const auto &requests = fake.server().requests();
        // The log holds other requests too, such as the one for the entry page, so the search is
        // looked up and not expected at a fixed position. The address given to read() had no row
        // count; the 25 was added on the way.
        QVERIFY(std::any_of(requests.begin(), requests.end(), [&fake](const FakeHttpServer::Request &r) {
            return r.path == "/iad/kaufen-und-verkaufen/marktplatz" && r.query.queryItemValue("rows") == "25"
                && r.header("x-bbx-csrf-token") == fake.csrf.toUtf8();
        }));
    }

    void willhabenList()
    {
        FakeWillhaben fake;
        fake.install();
        // In the first regular ad the price is not in the visible markup but is a Base64 argument
        // of a script call. It has to be decoded, freed from its tags and then read as 1250.
        const QByteArray price = QByteArray("<span>€ 1.250,-</span>").toBase64();
        // The ads differ in form on purpose. The top ad is skipped; the first regular ad has its
        // title in a span and its price in the script, the second its title in a heading and its
        // price as plain text.
        const QByteArray list =
            "<article itemscope class=\"x is-topad\"><a href=\"/iad/top\"><span itemprop='name'>Top</span></a></article>"
            "<article itemscope><a href=\"/iad/obj/1\" id=\"save-ad-601\"><img src=\"https://img/6.jpg\">"
            "<span itemprop='name'>Sofa</span></a><div itemprop='description'>Gro\xc3\x9f <b>und</b>\nbequem</div>"
            "<div class=\"address-lg\">1020 Wien</div>"
            "<script>&lt;Platzhalter&gt; var p1 = function(t) { return atob(t); }; p1('" + price + "');</script></article>"
            "<article itemscope><a href=\"/iad/obj/2\" id=\"save-ad-602\"><h3 class=\"t\">Regal</h3></a>"
            "<span class=\"x-price-y\">€ 1.250,-</span></article>"
            "<a aria-label=\"Weiter zur nächsten Seite\" href=\"/iad/seite2?a=1&amp;b=2\">&gt;</a>";
        fake.server().on("GET", "/iad/liste", 200, list);
        bool blocked = false;
        WillhabenResultReader reader(m_context);
        const SearchAgentResults results = reader.read(fake.server().url("/iad/liste"), 2, blocked);
        QCOMPARE(ids(results), (QStringList{ "601", "602" }));
        QCOMPARE(results.first().price, 1250);
        QCOMPARE(results.first().description, QStringLiteral("Groß und bequem"));
        QCOMPARE(results.first().location, QStringLiteral("1020 Wien"));
        // Both ads cost the same, so the script form and the plain form of the price must lead to
        // one value.
        QCOMPARE(results.at(1).price, 1250);
        QCOMPARE(results.at(1).title, QStringLiteral("Regal"));
        QVERIFY(m_context.hasNextPage);
        // The link is relative and holds "&amp;"; it comes back with the server address in front
        // and the entity decoded, ready to be fetched.
        QCOMPARE(m_context.nextPageUrl, fake.server().url("/iad/seite2?a=1&b=2"));
        // A page without the JSON block still counts as readable when it has the list markup.
        QVERIFY(!m_context.unreachable);
    }

    // An empty page or an error page is no result page: the site is
    // blocked and could not be read.
    void willhabenPageWithoutResultsIsBlocked_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("empty page") << 200 << QByteArray();
        QTest::newRow("error page") << 503 << QByteArray("<html><h1>Wartung</h1></html>");
    }
    void willhabenPageWithoutResultsIsBlocked()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        FakeWillhaben fake;
        fake.install();
        fake.server().on("GET", "/iad/leer", status, body);
        bool blocked = false;
        WillhabenResultReader reader(m_context);
        QVERIFY(reader.read(fake.server().url("/iad/leer"), 2, blocked).isEmpty());
        QVERIFY(blocked);
        // The failure is reported twice, through the blocked argument and through the context, and
        // a status of 200 does not prevent either when the body is empty.
        QVERIFY(m_context.unreachable);
    }

    void shutdownReturnsAtOnce()
    {
        FakeResultPages sites;
        sites.install();
        // The page holds a listing that would be returned in normal operation, so an empty result
        // can be put down to the shutdown flag.
        sites.setListings(FakeResultPages::MarktDe, "/x", { Listing{ "1", "A", "1", "", "", "Heute", "" } });
        // Set after the fake sites are in place and before read(). cleanup() clears it, also when
        // a check below fails.
        setAppDown(true);
        bool blocked = false;
        MarktDeResultReader reader(m_context);
        QVERIFY(reader.read(sites.url(FakeResultPages::MarktDe, "/x"), 2, blocked).isEmpty());
        // An empty result could also come from a discarded page; the request log shows that
        // nothing was fetched.
        QCOMPARE(sites.server(FakeResultPages::MarktDe).requests().size(), 0);
    }
};

// Supplies main() with the application object that init() needs for its properties. The class is
// declared in a source file, so its moc output has to be included after it.
QTEST_MAIN(TestResultReaders)
#include "tst_resultreaders.moc"
