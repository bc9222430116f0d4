/*
 * Exercises the reading calls: ad lists, single ads and the counters that GetStats collects in
 * several POST-style bodies and merges into one map. The helpers give each ad counters derived
 * from its id, so a value in a result can be traced to its ad. The tests then separate three
 * outcomes that callers must not confuse: a value, an id the relay gave no usable answer for, and
 * a call that failed. The last two show in the missing list and in lastError, not as zeros in the
 * map.
 */
#include "EbayKlFixture.h"

#include "common/ServiceEndpoints.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

// Own ads page by page, one ad's details, and statistics in batches.
class TestEbayKlStats : public QObject
{
    Q_OBJECT

    static QStringList ids(int n, int from = 1)
    {
        // Makes consecutive ids as text: ids(3) gives 1, 2, 3. With the default start, ids(n)
        // names exactly the ads that addAds(relay, n) creates.
        QStringList list;
        for (int i = 0; i < n; ++i)
            list << QString::number(from + i);
        return list;
    }
    // Sits outside the private slots, as ids() does, so QtTest does not run it as a test.
    static void addAds(FakeRelay &relay, int n)
    {
        for (int i = 1; i <= n; ++i) {
            FakeRelay::Ad ad{ QString::number(i), QStringLiteral("Anzeige %1").arg(i) };
            // Distinct values per ad show up mixed results: ad 40 has 400 views and 40 watchers
            // and, being even, can be extended.
            ad.views = i * 10;
            ad.watchers = i;
            ad.extendable = i % 2 == 0;
            relay.addAd(ad);
        }
    }

private slots:
    // No test here fixes the clock, so only the endpoint table is restored.
    void cleanup() { ServiceEndpoints::instance().reload(); }

    void adsArriveByPage()
    {
        EbayKlFixture f;
        // Five ads at two per page make pages 0, 1 and 2, the last holding a single ad.
        f.relay.setPageSize(2);
        addAds(f.relay, 5);
        auto api = f.adapter();
        const QString page0 = api->getAds(0);
        QVERIFY(api->lastError().isEmpty());
        // The list is nested: "ads" holds "value", which holds the "ad" array beside "paging".
        // numFound counts all the ads, not those on this page.
        const QJsonObject value = QJsonDocument::fromJson(page0.toUtf8()).object()["ads"].toObject()["value"].toObject();
        QCOMPARE(value["ad"].toArray().size(), 2);
        QCOMPARE(value["paging"].toObject()["numFound"].toInt(), 5);
        // A page that has a successor names it in a link. Page 2 is the last one and must hold no
        // such link, which is how the end can be recognised.
        QVERIFY(page0.contains(QLatin1String("ads.json?page=1")));
        QVERIFY(!api->getAds(2).contains(QLatin1String("ads.json?page=")));
        // Page 3 lies past the end; only the request matters here, as the number must be passed on
        // unchanged.
        api->getAds(3);
        QVERIFY(f.relay.server().requests().last().raw.startsWith("GET /v2/ads.php?page=3 HTTP"));

        const QString details = api->getAdDetails(QStringLiteral("4"));
        const QJsonObject ad = QJsonDocument::fromJson(details.toUtf8()).object()["ad"].toObject()["value"].toObject();
        QCOMPARE(ad["ad-status"].toObject()["value"].toString(), QStringLiteral("ACTIVE"));
        QVERIFY(f.relay.server().requests().last().raw.startsWith("GET /v2/adsdetails.php?id=4 HTTP"));
    }

    // The relay's own answers (such as "Unknown user") reach the caller;
    // nothing unusable is passed off as an ad list. The relay's error
    // document (status 200) is its refusal, in its own words.
    void badRepliesToAReadingCall_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        // The body can come back together with an error, so a caller has to look at lastError and
        // must not take non-empty text for a list.
        QTest::addColumn<bool>("returned");   // the body comes back (with a text)
        QTest::addColumn<QString>("refusal");  // the relay's message, when it refuses
        QTest::newRow("empty") << 200 << QByteArray() << false << QString();
        // The JSON is well formed, but with status 503 nothing of it is returned.
        QTest::newRow("server error") << 503 << QByteArray("{\"ads\":{}}") << false << QString();
        QTest::newRow("html") << 200 << QByteArray("<html><body>Wartung</body></html>") << true << QString();
        // A message element inside an HTML page is no refusal; compare the "unknown user" row,
        // where the body starts with that element.
        QTest::newRow("html naming a message")
            << 200 << QByteArray("<html><body><message>Wartung</message></body></html>") << true << QString();
        // The transfer is complete and only the JSON stops early, so the text is returned. In the
        // "cut off" row the transfer itself breaks and nothing is.
        QTest::newRow("truncated json") << 200 << QByteArray("{\"ads\":{\"value\":{\"ad\":[") << true << QString();
        QTest::newRow("unknown user") << 200 << QByteArray("<message>Unknown user</message>") << true
                                      << QStringLiteral("Unknown user");
        QTest::newRow("error document") << 200 << FakeRelay::errorDocument("Invalid token").body << true
                                        << QStringLiteral("Invalid token");
        // A code in the document is added to the message in brackets: "Invalid token" with 401
        // gives "Invalid token (401)".
        QTest::newRow("whole error document") << 200 << FakeRelay::errorDocument("Invalid token", true, "401").body
                                              << true << QStringLiteral("Invalid token (401)");
        // The message element is closed before the cut, which is enough to read the refusal.
        QTest::newRow("error document cut short")
            << 200 << QByteArray("<api-base-error><message>Invalid token</message><co") << true
            << QStringLiteral("Invalid token");
        // With a blank message there are no words to pass on: relayRefused stays false, but
        // lastError must still be filled.
        QTest::newRow("error document without a message")
            << 200 << QByteArray("<api-base-error><message> </message></api-base-error>") << true << QString();
        QTest::newRow("cut off") << 200 << QByteArray("{\"ads\":") << false << QString();
    }
    void badRepliesToAReadingCall()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, returned);
        QFETCH(QString, refusal);
        EbayKlFixture f;
        FakeHttpServer::Reply reply;
        reply.status = status;
        reply.body = body;
        reply.truncate = QByteArray(QTest::currentDataTag()) == "cut off";
        f.relay.overrideScript("/ads.php", reply);
        f.relay.overrideScript("/adsdetails.php", reply);
        auto api = f.adapter();
        // The two calls share one adapter and the same canned reply, so list and details are held
        // to the same rules.
        QCOMPARE(api->getAds(0), returned ? QString::fromUtf8(body) : QString());
        QVERIFY(!api->lastError().isEmpty());
        QCOMPARE(api->relayRefused(), !refusal.isEmpty());
        if (!refusal.isEmpty())
            QCOMPARE(api->lastError(), refusal);
        QCOMPARE(api->getAdDetails(QStringLiteral("1")), returned ? QString::fromUtf8(body) : QString());
        QVERIFY(!api->lastError().isEmpty());
        QCOMPARE(api->relayRefused(), !refusal.isEmpty());
    }

    // A list page whose ad texts hold the relay's markers is a list page.
    void listPageNamingAMessageIsNoRefusal()
    {
        EbayKlFixture f;
        // The markers stand in the title and the description, where they are a seller's text
        // within a JSON page. Searching the raw body for them would turn a good list into a
        // refusal.
        FakeRelay::Ad ad{ QStringLiteral("1"), QStringLiteral("<message>Invalid token</message>") };
        ad.description = QStringLiteral("<api-base-error><message>Invalid token</message></api-base-error>");
        f.relay.addAd(ad);
        auto api = f.adapter();
        QVERIFY(api->getAds(0).contains(QLatin1String("Invalid token")));
        QVERIFY(!api->relayRefused());
        QVERIFY(api->lastError().isEmpty());
    }

    void statsGoInBatchesOfThirtyOne_data()
    {
        QTest::addColumn<int>("count");
        // The expected size of each request, in order: 32 ids make one of 31 and one of 1.
        QTest::addColumn<QList<int>>("batches");
        // No ids, no request: the empty list also demands that the relay is not called.
        QTest::newRow("none") << 0 << QList<int>{};
        QTest::newRow("one") << 1 << QList<int>{ 1 };
        QTest::newRow("31") << 31 << QList<int>{ 31 };
        QTest::newRow("32") << 32 << QList<int>{ 31, 1 };
        QTest::newRow("62") << 62 << QList<int>{ 31, 31 };
        QTest::newRow("63") << 63 << QList<int>{ 31, 31, 1 };
    }
    void statsGoInBatchesOfThirtyOne()
    {
        QFETCH(int, count);
        QFETCH(QList<int>, batches);
        EbayKlFixture f;
        addAds(f.relay, count);
        auto api = f.adapter();
        QStringList missing;
        const QMap<QString, int> views = api->GetStats(ids(count), Api_Ebay_Kleinanzeigen::StatsViews, &missing);
        QCOMPARE(views.size(), count);
        QVERIFY(missing.isEmpty());
        QVERIFY(api->lastError().isEmpty());
        // The highest id travels in the last batch, so this shows that later batches are merged
        // in: for 63 ids, ad 63 must have 630 views.
        if (count)
            QCOMPARE(views.value(QString::number(count)), count * 10);
        const auto requests = f.relay.requests("/ad_vip.php");
        QCOMPARE(requests.size(), batches.size());
        for (int i = 0; i < batches.size(); ++i)
            QCOMPARE(requests.at(i).body.count("%2C") + 1, batches.at(i));
        if (count == 1)
            QCOMPARE(requests.at(0).body, QByteArray("ids=1"));
        QVERIFY(f.relay.largestStatsBatch() <= FakeRelay::kMaxStatsIds);
    }

    void watchersAndExtendability()
    {
        EbayKlFixture f;
        addAds(f.relay, 40);
        auto api = f.adapter();
        const QMap<QString, int> watchers = api->GetStats(ids(40), Api_Ebay_Kleinanzeigen::StatsWatchers);
        // Id 33 belongs to the second batch: 40 ids go out as 31 and 9.
        QCOMPARE(watchers.value(QStringLiteral("33")), 33);
        QCOMPARE(f.relay.requests("/ad_watchlist.php").size(), 2);
        QStringList missing;
        const QMap<QString, int> extendable = api->GetStats(ids(40), Api_Ebay_Kleinanzeigen::StatsExtendable, &missing);
        // Of 40 ads the 20 even ones can be extended. The others are left out of the map instead
        // of being entered with 0; an entry's value is 1.
        QCOMPARE(extendable.size(), 20);
        QVERIFY(extendable.contains(QStringLiteral("2")) && !extendable.contains(QStringLiteral("3")));
        QCOMPARE(extendable.value(QStringLiteral("40")), 1);
        QVERIFY(missing.isEmpty());   // "not extendable" is an answer
    }

    void partialAnswersLeaveIdsMissing()
    {
        EbayKlFixture f;
        addAds(f.relay, 5);   // 6 and 7 unknown to the relay
        auto api = f.adapter();
        QStringList missing;
        const QMap<QString, int> views = api->GetStats(ids(7), Api_Ebay_Kleinanzeigen::StatsViews, &missing);
        QCOMPARE(views.size(), 5);
        QVERIFY(!views.contains(QStringLiteral("6")));
        // Ids the relay does not know are listed in the order they were asked for, so absence is
        // not mistaken for zero views.
        QCOMPARE(missing, (QStringList{ QStringLiteral("6"), QStringLiteral("7") }));
    }

    void aFailedBatchIsReportedNotZero()
    {
        EbayKlFixture f;
        addAds(f.relay, 40);
        // A batch that fails, then a pass that is answered.
        FakeHttpServer::Reply broken;
        broken.body = "<html>counters kaputt";
        f.relay.overrideScript("/ad_vip.php", broken);
        auto api = f.adapter();
        QStringList missing;
        // 31 ids fill exactly one batch, so its failure leaves no value at all and every id counts
        // as missing.
        QMap<QString, int> views = api->GetStats(ids(31), Api_Ebay_Kleinanzeigen::StatsViews, &missing);
        QVERIFY(views.isEmpty());
        QCOMPARE(missing.size(), 31);
        QVERIFY(!api->lastError().isEmpty());
        f.relay.clearOverrides();
        // The same adapter is used again, so the error of the failed pass must be gone once a pass
        // succeeds.
        views = api->GetStats(ids(40), Api_Ebay_Kleinanzeigen::StatsViews, &missing);
        QCOMPARE(views.size(), 40);
        QVERIFY(api->lastError().isEmpty());
    }

    void oddCounterEntries()
    {
        EbayKlFixture f;
        FakeHttpServer::Reply reply;
        // One entry per oddity: a numeric id, no value, a value that is text, an id given twice,
        // an id that is no sensible number, a fraction, and 1e12, which exceeds the largest 32-bit
        // int, 2147483647.
        reply.body = R"({"counters":[{"adId":11,"value":4},{"adId":"12"},{"adId":"13","value":"x"},)"
                     R"({"adId":"14","value":0},{"adId":"14","value":9},{"adId":1e300,"value":5},{"adId":"15","value":2.5},)"
                     R"({"adId":"16","value":1e12}]})";
        f.relay.overrideScript("/ad_vip.php", reply);
        FakeHttpServer::Reply extend;
        extend.body = R"([{"adId":21,"extendAdStatus":"CAN_BE_EXTENDED"},{"adId":"22","extendAdStatus":"NO"}])";
        f.relay.overrideScript("/ad_extendlist.php", extend);
        auto api = f.adapter();
        QStringList missing;
        const QMap<QString, int> views =
            api->GetStats({ "11", "12", "13", "14", "15", "16" }, Api_Ebay_Kleinanzeigen::StatsViews, &missing);
        QCOMPARE(views.value(QStringLiteral("11")), 4);   // numeric ids count as their text
        QCOMPARE(views.value(QStringLiteral("14")), 9);   // the last value wins
        // QMap returns its keys sorted, so the order of the entries in the reply does not matter
        // here.
        QCOMPARE(views.keys(), (QStringList{ QStringLiteral("11"), QStringLiteral("14") }));   // no id from 1e300
        // Fractions and counts beyond an int are no counts either.
        QCOMPARE(missing, (QStringList{ QStringLiteral("12"), QStringLiteral("13"), QStringLiteral("15"),
                                        QStringLiteral("16") }));
        // The missing list is optional and left out here. Id 22 drops out because its status is
        // not CAN_BE_EXTENDED.
        const QMap<QString, int> ext = api->GetStats({ "21", "22" }, Api_Ebay_Kleinanzeigen::StatsExtendable);
        QCOMPARE(ext.keys(), QStringList{ QStringLiteral("21") });
    }

    void badStatisticReplies_data()
    {
        // The number goes to GetStats as it stands: 2 asks for extendability, which has its own
        // script and reply format, and 0 for views.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("views empty") << 0 << 200 << QByteArray();
        QTest::newRow("views html") << 0 << 200 << QByteArray("<html>Fehler</html>");
        QTest::newRow("views garbled") << 0 << 200 << QByteArray("{\"counters\": [ {\"adId\":");
        // An empty counter list would be readable, but the 500 makes the batch a failure.
        QTest::newRow("views error") << 0 << 500 << QByteArray("{\"counters\":[]}");
        QTest::newRow("extend empty") << 2 << 200 << QByteArray();
        QTest::newRow("extend text") << 2 << 200 << QByteArray("Unknown user");
        QTest::newRow("extend garbled") << 2 << 200 << QByteArray("[{\"adId\":");
        // An object where the extend list must be an array is rejected, even though it contains
        // one.
        QTest::newRow("extend object") << 2 << 200 << QByteArray("{\"a\":[1]}");
    }
    void badStatisticReplies()
    {
        QFETCH(int, kind);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        EbayKlFixture f;
        FakeHttpServer::Reply reply;
        reply.status = status;
        reply.body = body;
        f.relay.overrideScript(kind == 2 ? "/ad_extendlist.php" : "/ad_vip.php", reply);
        auto api = f.adapter();
        QStringList missing;
        QVERIFY(api->GetStats({ "1", "2" }, kind, &missing).isEmpty());
        // When the reply is unusable, both ids are reported as missing beside the error text.
        QCOMPARE(missing.size(), 2);
        QVERIFY(!api->lastError().isEmpty());
    }

    void emptyExtendListIsAnAnswer()
    {
        EbayKlFixture f;
        FakeHttpServer::Reply reply;
        // An empty array is a complete answer saying that no ad can be extended, so id 1 is not
        // missing. An empty body, as in the "extend empty" row above, is a failure.
        reply.body = "[]";
        f.relay.overrideScript("/ad_extendlist.php", reply);
        auto api = f.adapter();
        QStringList missing;
        QVERIFY(api->GetStats({ "1" }, Api_Ebay_Kleinanzeigen::StatsExtendable, &missing).isEmpty());
        QVERIFY(missing.isEmpty());
        QVERIFY(api->lastError().isEmpty());
    }
};

// QtTest calls each _data slot itself, before the test of the same name, and does not run it as a
// test.
QTEST_GUILESS_MAIN(TestEbayKlStats)
#include "tst_ebaykl_stats.moc"
