/*
 * Tests reading an account's ad list against a fake willhaben server that serves the ads placed in
 * fake.ads. getAdList() receives the ids the caller already knows, asks for pages of 50 and
 * returns the ads it read. Ads with unknown ids get an additional detail request. Whether the list
 * is complete shows in an empty lastError(), or in the bool returned by the IApi overload. A test
 * therefore prepares ads, replies and session first, runs the adapter, and checks result, error
 * text and recorded requests together.
 */
#include "WillhabenFixture.h"

#include "common/ServiceEndpoints.h"

#include <QtTest>

// Reading the account's willhaben ads page by page.
class TestWillhabenAdList : public QObject
{
    Q_OBJECT
private:
    // Ids count up from 1000 and each ad has status 50, so with count 3 the ids are 1000 to 1002.
    static void addAds(FakeWillhaben &fake, int count)
    {
        for (int i = 0; i < count; ++i)
            fake.ads << FakeWillhaben::Ad{ QString::number(1000 + i), 50, QStringLiteral("Ad %1").arg(i) };
    }

    // Passed to getAdList() as the known ids, this makes each ad a known one and keeps detail
    // requests out of tests that count pages.
    static QStringList ids(const FakeWillhaben &fake)
    {
        QStringList out;
        for (const auto &ad : fake.ads)
            out << ad.id;
        return out;
    }

private slots:
    // QtTest calls this after each test function and each data row. ServiceEndpoints is a single
    // shared instance, so changes to it would otherwise outlive the fixture that needed them.
    void cleanup() { ServiceEndpoints::instance().reload(); }

    // The page count is the total divided by 50, rounded up: 120 gives 3, and 100 gives 2 with no
    // extra request for an empty third page. A total of 0 still costs one request, since the total
    // is known only from page 1.
    void pagesFollowTheTotal_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("pages");
        QTest::newRow("120") << 120 << 3;
        QTest::newRow("100") << 100 << 2;
        QTest::newRow("0") << 0 << 1;
        QTest::newRow("1") << 1 << 1;
    }

    void pagesFollowTheTotal()
    {
        QFETCH(int, total);
        QFETCH(int, pages);
        WillhabenFixture f;
        addAds(f.fake, total);
        auto api = f.adapter();
        const QList<AdItem> ads = api->getAdList(ids(f.fake));
        QCOMPARE(api->lastError(), QString());
        QCOMPARE(ads.size(), total);
        const auto requests = f.fake.requests(QStringLiteral("/webapi/myatz/atverz/showpagedadsfromuser"));
        QCOMPARE(requests.size(), pages);
        // Pages are numbered from 1, so the last page requested equals the number of requests.
        QCOMPARE(requests.last().query.queryItemValue(QStringLiteral("page")), QString::number(pages));
        QCOMPARE(requests.first().query.queryItemValue(QStringLiteral("rows")), QStringLiteral("50"));
        QCOMPARE(f.fake.requests(QStringLiteral("/webapi/iad/atverz/1000")).size(), 0);   // known: no details
    }

    void statesDatesAndCounters()
    {
        WillhabenFixture f;
        FakeWillhaben::Ad active{ QStringLiteral("1"), 50, QStringLiteral("Sofa") };
        // The views of an ad are the sum of this list: 12 + 30 gives the 42 expected below.
        active.pageViews = QStringList{ QStringLiteral("12"), QStringLiteral("30") };
        FakeWillhaben::Ad paused{ QStringLiteral("2"), 51, QStringLiteral("Tisch") };
        paused.endDate = QStringLiteral("2024-05-02T08:30:00+0200");
        FakeWillhaben::Ad draft{ QStringLiteral("3"), 10, QStringLiteral("Entwurf") };
        FakeWillhaben::Ad goneKnown{ QStringLiteral("4"), 60, QStringLiteral("Alt") };
        FakeWillhaben::Ad goneUnknown{ QStringLiteral("5"), 80, QStringLiteral("Fremd") };
        FakeWillhaben::Ad other{ QStringLiteral("6"), 99, QStringLiteral("Gesperrt") };
        other.startDate = QStringLiteral("kaputt");
        f.fake.ads << active << paused << draft << goneKnown << goneUnknown << other;
        auto api = f.adapter();
        // Ids 3 and 5 are not among the known ones. The draft (status 10) and the unknown ad with
        // status 80 drop out of the result, while ad 4 stays because it is known.
        const QList<AdItem> ads =
            api->getAdList({ QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("6") });
        QCOMPARE(api->lastError(), QString());
        QStringList got;
        for (const AdItem &ad : ads)
            got << ad.adid + QLatin1Char(':') + QString::number(ad.folder);
        // Status 50 maps to folder -9 and 51 to -7. Statuses 60 and 99 both end in -8, so a known
        // ad with a status such as 99 is still listed.
        QCOMPARE(got, QStringList({ "1:-9", "2:-7", "4:-8", "6:-8" }));
        const AdItem &a = ads.at(0);
        QCOMPARE(a.views, 42);
        QCOMPARE(a.watchers, 2);   // "x" counts as 0
        QCOMPARE(a.price, 10);
        // The moments the list names, with their offsets.
        QCOMPARE(a.starttime, QDateTime(QDate(2024, 3, 1), QTime(10, 0, 0), Qt::OffsetFromUTC, 3600));
        QCOMPARE(a.endtime, QDateTime(QDate(2024, 4, 15), QTime(10, 0, 0), Qt::OffsetFromUTC, 3600));
        QCOMPARE(a.title, QStringLiteral("Sofa"));
        QCOMPARE(a.pictures, QStringList{ QStringLiteral("https://cache.willhaben.at/1_1.jpg") });
        // Ad 1 is known, so no details were fetched and the fields that the list doesn't fill stay
        // empty.
        QVERIFY(a.description.isEmpty() && a.category.isEmpty() && a.attributes.isEmpty());
        // An offset of +0200 is 7200 seconds, so 08:30 there is 06:30 UTC.
        QCOMPARE(ads.at(1).endtime, QDateTime(QDate(2024, 5, 2), QTime(8, 30, 0), Qt::OffsetFromUTC, 7200));
        // Only the start date of ad 6 was made unreadable, yet both of its dates are expected to
        // be invalid.
        QVERIFY(!ads.at(3).starttime.isValid() && !ads.at(3).endtime.isValid());
    }

    void newAdsGetTheirDetails()
    {
        WillhabenFixture f;
        f.fake.ads << FakeWillhaben::Ad{ QStringLiteral("9"), 50, QStringLiteral("Sessel") };
        auto api = f.adapter();
        // With no known ids the ad counts as new, and its details are requested.
        const QList<AdItem> ads = api->getAdList({});
        QCOMPARE(ads.size(), 1);
        const AdItem &ad = ads.first();
        // The title from the details replaces the shorter "Sessel" of the list entry.
        QCOMPARE(ad.title, QStringLiteral("Sessel & mehr"));
        QCOMPARE(ad.description, QStringLiteral("Sehr gut erhalten"));
        QCOMPARE(ad.category, QStringLiteral("4712"));
        // Attributes are joined into one text as name=value pairs separated by bars.
        QCOMPARE(ad.attributes, QStringLiteral("2536=1|2537=1|Zustand=22"));
        QCOMPARE(ad.pictures, QStringList({ QStringLiteral("https://cache.willhaben.at/9_1.jpg"),
                                            QStringLiteral("https://cache.willhaben.at/9_2.jpg") }));
        const auto detail = f.fake.requests(QStringLiteral("/webapi/iad/atverz/9"));
        QCOMPARE(detail.size(), 1);
        // The detail request must carry the token header and, as checked next, name the list page
        // on which the ad was found as its Referer.
        QCOMPARE(detail.first().header("x-bbx-csrf-token"), QByteArray("csrf-9"));
        QVERIFY(detail.first().header("Referer").contains("showpagedadsfromuser?page=1"));
    }

    void unreadableDetailKeepsTheListEntry()
    {
        WillhabenFixture f;
        FakeWillhaben::Ad ad{ QStringLiteral("9"), 50, QStringLiteral("Sessel") };
        // The detail reply is not JSON. Such a failure concerns one ad only: the entry read from
        // the list is kept, and the listing still counts as complete, without an error text.
        ad.detail = "<html>";
        f.fake.ads << ad;
        auto api = f.adapter();
        const QList<AdItem> ads = api->getAdList({});
        QCOMPARE(api->lastError(), QString());
        QCOMPARE(ads.size(), 1);
        QCOMPARE(ads.first().title, QStringLiteral("Sessel"));
        QVERIFY(ads.first().category.isEmpty());
    }

    // A listing cut off after 50 pages is no complete listing.
    void pageCapWithPagesLeftIsAnError()
    {
        WillhabenFixture f;
        addAds(f.fake, 50);
        // 2600 ads would need 52 pages, two more than are read.
        f.fake.totalOverride = 2600;
        auto api = f.adapter();
        const QList<AdItem> ads = api->getAdList(ids(f.fake));
        QVERIFY(!api->lastError().isEmpty());
        QCOMPARE(f.fake.requests(QStringLiteral("/webapi/myatz/atverz/showpagedadsfromuser")).size(), 50);
        // The fake holds just 50 ads, so page 1 delivers them all and the other 49 pages are
        // empty. Empty pages don't end the reading early, because the reported total sets the page
        // count.
        QCOMPARE(ads.size(), 50);
    }

    // 2500 ads fill exactly 50 pages. The limit is reached with nothing left to read, so no error
    // may be set, unlike in the test before.
    void exactlyFiftyFullPagesAreComplete()
    {
        WillhabenFixture f;
        addAds(f.fake, 2500);
        auto api = f.adapter();
        api->getAdList(ids(f.fake));
        QCOMPARE(api->lastError(), QString());
        QCOMPARE(f.fake.requests(QStringLiteral("/webapi/myatz/atverz/showpagedadsfromuser")).size(), 50);
    }

    // A list whose pages do not add up to the total they report (a page
    // short, an ad moved on to the next page or off it while the pages were
    // read, a total that changed) is incomplete: the ads read come with an
    // error text, so the caller marks nothing vanished. Entries left out of
    // the result (drafts, unknown deleted ads) count towards the total.
    void pagesMustAddUpToTheTotal_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("total");       // reported; -1: the count
        QTest::addColumn<int>("shiftAfter");  // the first ad goes after this page was read; 0: none
        QTest::addColumn<bool>("complete");
        QTest::newRow("two pages") << 60 << -1 << 0 << true;
        QTest::newRow("total above the ads") << 60 << 61 << 0 << false;
        // A total of 55 still leads to two pages, and these deliver 60 ads. Too many ads make the
        // list incomplete just as too few do.
        QTest::newRow("total below the ads") << 60 << 55 << 0 << false;
        // Page 1 is read with 120 reported, then the first ad goes and the rest move up by one.
        // The former ad 51 slips onto page 1 and is missed, so only 119 ads are read.
        QTest::newRow("an ad gone between two pages") << 120 << -1 << 1 << false;
    }
    void pagesMustAddUpToTheTotal()
    {
        QFETCH(int, count);
        QFETCH(int, total);
        QFETCH(int, shiftAfter);
        QFETCH(bool, complete);
        WillhabenFixture f;
        addAds(f.fake, count);
        f.fake.ads[3].statusId = 10;                      // a draft: counted, not listed
        f.fake.ads[count - 1].statusId = 80;              // unknown and deleted: counted, not listed
        f.fake.totalOverride = total;
        // Leaves out the last ad, the one with status 80, so it is unknown to the caller. The
        // draft remains among the known ids and must still not be listed.
        const QStringList known = ids(f.fake).mid(0, count - 1);
        int pages = 0;
        // Takes the ad away as the request following page shiftAfter comes in. The counter rises
        // only for list requests, because the path is compared first. With shiftAfter 0 the first
        // request would match as well, which the last condition prevents.
        f.fake.onRequest = [&](const FakeHttpServer::Request &request) {
            if (request.path == QLatin1String("/webapi/myatz/atverz/showpagedadsfromuser") && ++pages == shiftAfter + 1
                && shiftAfter > 0)
                f.fake.ads.removeFirst();
        };
        auto api = f.adapter();
        QList<AdItem> ads;
        // The overload in IApi returns whether the list is complete and hands the ads out through
        // its second parameter, so result and error text can be checked against each other.
        QCOMPARE(static_cast<IApi *>(api.get())->getAdList(known, ads), complete);
        QCOMPARE(api->lastError().isEmpty(), complete);
        if (!complete)
            QVERIFY2(api->lastError().startsWith(QStringLiteral("Die Anzeigenliste von willhaben ist unvollständig")),
                     qPrintable(api->lastError()));
        // Draft and deleted ad are missing from the result, which leaves 58 of 60. In the shifted
        // case the skipped ad is missing too, which leaves 117 of 120.
        QCOMPARE(ads.size(), shiftAfter > 0 ? count - 3 : count - 2);
    }

    // Replies that are no listing: the error text is set, so the caller
    // marks nothing as vanished.
    void badListReplies_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("empty") << 200 << QByteArray();
        QTest::newRow("html") << 200 << QByteArray("<html>Wartung</html>");
        QTest::newRow("array") << 200 << QByteArray("[]");
        QTest::newRow("truncated") << 200 << QByteArray("{\"totalNumberOfAdvertDetails\":3,\"verticalList\":[");
        QTest::newRow("no list") << 200 << QByteArray("{\"totalNumberOfAdvertDetails\":3}");
        QTest::newRow("list no array") << 200 << QByteArray("{\"totalNumberOfAdvertDetails\":3,\"verticalList\":{}}");
        // A single entry without an id is enough to make the page unreadable, even though the list
        // around it is well formed.
        QTest::newRow("entry without id") << 200
                                          << QByteArray("{\"totalNumberOfAdvertDetails\":1,\"verticalList\":[{"
                                                        "\"advertDetails\":[{\"advertStatus\":{\"statusId\":50}}]}]}");
        // The body is a valid JSON object in this row and the next, but the HTTP status is not
        // 200.
        QTest::newRow("server error") << 500 << QByteArray("{}");
        QTest::newRow("session gone") << 401 << QByteArray("{}");
    }

    void badListReplies()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        WillhabenFixture f;
        // 60 ads make two pages, 50 and 10. The scripted reply is limited to page=2, so page 1
        // still comes from the fake.
        addAds(f.fake, 60);
        // Page 1 is fine, page 2 is broken.
        f.fake.server().on("GET", QStringLiteral("/webapi/myatz/atverz/showpagedadsfromuser"), status, body,
                           "application/json")
            .query << qMakePair(QStringLiteral("page"), QStringLiteral("2"));
        auto api = f.adapter();
        const QList<AdItem> ads = api->getAdList(ids(f.fake));
        QVERIFY2(api->lastError().startsWith(QStringLiteral("Die Rückgabe konnte nicht gelesen werden")),
                 qPrintable(api->lastError()));
        // The ads of page 1 are returned in spite of the error. A caller may use them but has to
        // read lastError() before treating other ads as gone.
        QCOMPARE(ads.size(), 50);
    }

    // The first page decides whether an empty list is a complete one: only
    // a page 1 with its total as a number counts, so "{}" or an error object
    // never marks every ad of the account as vanished.
    void firstPageShapes_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("empty object") << QByteArray("{}") << false << QStringList();
        QTest::newRow("error object") << QByteArray("{\"error\":\"maintenance\"}") << false << QStringList();
        QTest::newRow("list without total") << QByteArray("{\"verticalList\":[]}") << false << QStringList();
        // The total must be a JSON number. The text "0" is not converted, and null in the next row
        // isn't read as zero either.
        QTest::newRow("total as text") << QByteArray("{\"totalNumberOfAdvertDetails\":\"0\",\"verticalList\":[]}")
                                       << false << QStringList();
        QTest::newRow("total null") << QByteArray("{\"totalNumberOfAdvertDetails\":null}") << false << QStringList();
        QTest::newRow("no ads") << QByteArray("{\"totalNumberOfAdvertDetails\":0,\"verticalList\":[]}") << true
                                << QStringList();
        // With a total of 0 the list itself may be missing. The reverse, a list without a total,
        // is incomplete.
        QTest::newRow("no ads, no list") << QByteArray("{\"totalNumberOfAdvertDetails\":0}") << true << QStringList();
        // The id arrives as a number and is returned as the text "5".
        QTest::newRow("one ad") << QByteArray("{\"totalNumberOfAdvertDetails\":1,\"verticalList\":[{\"advertDetails\":"
                                              "[{\"id\":5,\"advertStatus\":{\"statusId\":50}}]}]}")
                                << true << QStringList{ QStringLiteral("5") };
    }
    void firstPageShapes()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, complete);
        QFETCH(QStringList, listed);
        WillhabenFixture f;
        // The scripted reply has no page condition and answers each list request. These three ads
        // must not show up in any row.
        addAds(f.fake, 3);
        f.fake.server().on("GET", QStringLiteral("/webapi/myatz/atverz/showpagedadsfromuser"), 200, body,
                           "application/json");
        auto api = f.adapter();
        QList<AdItem> ads;
        // Id 5 is passed as known, so the row with one ad needs no detail request.
        QCOMPARE(static_cast<IApi *>(api.get())->getAdList({ QStringLiteral("5") }, ads), complete);
        QCOMPARE(api->lastError().isEmpty(), complete);
        QStringList ids;
        // qAsConst keeps the loop from detaching the list, as ads is not const.
        for (const AdItem &ad : qAsConst(ads))
            ids << ad.adid;
        QCOMPARE(ids, listed);
    }

    // The result is empty just as it is after a failure. The empty error text is what tells an
    // account without ads from a list that couldn't be read.
    void emptyAccountWithoutList()
    {
        WillhabenFixture f;
        f.fake.server().on("GET", QStringLiteral("/webapi/myatz/atverz/showpagedadsfromuser"), 200,
                           QByteArray("{\"totalNumberOfAdvertDetails\":0}"), "application/json");
        auto api = f.adapter();
        QVERIFY(api->getAdList({}).isEmpty());
        QCOMPARE(api->lastError(), QString());
    }

    void loginFailureGivesAnEmptyList()
    {
        WillhabenFixture f;
        addAds(f.fake, 3);
        // The session is changed before the adapter is created, and the log-in failure must stop
        // getAdList() before its first list request.
        f.fake.session = QStringLiteral("expired");
        auto api = f.adapter();
        QVERIFY(api->getAdList({}).isEmpty());
        QVERIFY(api->lastError().startsWith(QLatin1String("willhaben network fail ")));
        QCOMPARE(f.fake.requests(QStringLiteral("/webapi/myatz/atverz/showpagedadsfromuser")).size(), 0);
    }

    void interfaceCallTellsACompleteList()
    {
        // What the ad refresh calls: only a complete list may mark ads vanished.
        WillhabenFixture f;
        addAds(f.fake, 3);
        auto api = f.adapter();
        IApi *platform = api.get();
        QList<AdItem> ads;
        // No ids are known here, so the three ads are new and the call is complete even with their
        // details to fetch.
        QVERIFY(platform->getAdList({}, ads));
        QCOMPARE(ads.size(), 3);

        f.fake.session = QStringLiteral("expired");
        auto expired = f.adapter();
        // ads still holds the three entries of the first call. Without clearing it, the check for
        // an empty result would say nothing about the failed one.
        ads.clear();
        QVERIFY(!static_cast<IApi *>(expired.get())->getAdList({}, ads));
        QVERIFY(ads.isEmpty());
        QVERIFY(!expired->lastError().isEmpty());
    }

    void listDates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("expected");
        // The moment the offset names, whatever this computer's zone.
        QTest::newRow("offset") << "2024-03-01T10:00:00+0100"
                                << QDateTime(QDate(2024, 3, 1), QTime(10, 0, 0), Qt::OffsetFromUTC, 3600);
        QTest::newRow("offset with colon") << "2024-07-01T10:00:00+02:00"
                                           << QDateTime(QDate(2024, 7, 1), QTime(10, 0, 0), Qt::OffsetFromUTC, 7200);
        // An offset west of Greenwich is negative: 10:00 at -0500 is 15:00 UTC.
        QTest::newRow("offset west") << "2024-03-01T10:00:00-0500"
                                     << QDateTime(QDate(2024, 3, 1), QTime(10, 0, 0), Qt::OffsetFromUTC, -5 * 3600);
        QTest::newRow("utc") << "2024-03-01T10:00:00Z" << QDateTime(QDate(2024, 3, 1), QTime(10, 0, 0), Qt::UTC);
        // A text without an offset is taken as local time, so the moment it means depends on the
        // computer's zone.
        QTest::newRow("plain") << "2024-03-01 10:00:00" << QDateTime(QDate(2024, 3, 1), QTime(10, 0, 0));
        // Unreadable and empty texts give an invalid date instead of a substitute such as the
        // current time.
        QTest::newRow("garbage") << "gestern" << QDateTime();
        QTest::newRow("empty") << "" << QDateTime();
    }

    void listDates()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, expected);
        const QDateTime parsed = Api_Willhaben::parseListDate(text);
        QCOMPARE(parsed.isValid(), expected.isValid());
        if (expected.isValid()) {
            // QDateTime compares moments and not their notation, so 10:00 at +0100 equals the same
            // moment in local time. The notation therefore needs the separate check that follows.
            QCOMPARE(parsed, expected);
            // Whatever offset the text names, the result is converted to local time.
            QCOMPARE(parsed.timeSpec(), Qt::LocalTime);
        }
    }
};

// The requests need an event loop but no windows, so a QCoreApplication is enough and the test
// runs without a display.
QTEST_GUILESS_MAIN(TestWillhabenAdList)
#include "tst_willhaben_adlist.moc"
