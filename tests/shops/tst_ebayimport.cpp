#include "EbayTestFixture.h"

#include "common/Clock.h"
#include "common/HttpHelpers.h"
#include "common/ServiceEndpoints.h"
#include "common/WorkerWait.h"

#include <QtTest>

// The eBay listing import: pages into folders, quantities, sold and
// vanished listings, all through the Trading API fake and, for ending ads,
// the real eBay Kleinanzeigen adapter against the relay fake.
class TstEbayImport : public QObject
{
    Q_OBJECT

private slots:
    void init() { Clock::setFixed(QDateTime(QDate(2024, 5, 2), QTime(9, 30, 0))); }
    void cleanup()
    {
        setAppDown(false);
        Clock::reset();
        ServiceEndpoints::instance().reload();
    }

    // Two pages into category folders with pictures; a second run ends the
    // sold and the vanished listing's ads and removes or detaches them.
    void twoPagesThenSoldAndVanished()
    {
        EbayTestFixture f;
        QVERIFY(f.isValid());
        const QString uid = f.addInterface(QStringLiteral("Möbelhaus"));
        QCOMPARE(uid, md5Hex(QStringLiteral("Möbelhaus")));
        for (int i = 0; i < 52; ++i)
            f.trading.listings << f.listing(QString::number(1000 + i), i % 2 ? QStringLiteral("200") : QStringLiteral("100"));
        f.trading.listings[0].pictures = QStringList{ f.trading.pictureUrl(QStringLiteral("a$_12.JPG")),
                                                      f.trading.pictureUrl(QStringLiteral("missing.jpg")),
                                                      f.trading.pictureUrl(QStringLiteral("c.jpg")) };
        f.worker.runCycle();

        QCOMPARE(f.trading.calls(QStringLiteral("GetSellerList")), 3); // count and two pages
        QCOMPARE(f.itemCount(uid), 52);
        QCOMPARE(f.newsKinds().count(QStringLiteral("newebay")), 52);
        QCOMPARE(f.roots, QStringList{ uid });
        const QString root = f.db->selectValue(QStringLiteral("SELECT id FROM folders WHERE externalid='%1'").arg(uid));
        QVERIFY(!root.isEmpty());
        QCOMPARE(f.db->selectValue(QStringLiteral("SELECT foldername FROM folders WHERE externalid='%1_100'").arg(uid)),
                 QStringLiteral("Möbel / Sofas"));
        QCOMPARE(f.db->selectValue(QStringLiteral("SELECT folderparentid FROM folders WHERE externalid='%1_200'").arg(uid)),
                 root);
        QCOMPARE(f.folders.size(), 2);
        const QString first = f.db->selectValue(QStringLiteral("SELECT id FROM items WHERE externalid='%1_1000'").arg(uid));
        // The second picture failed: the third takes its place.
        QCOMPARE(f.value(first.toInt(), "image"), uid + QStringLiteral("_1000_0.jpg"));
        QCOMPARE(f.value(first.toInt(), "image2"), uid + QStringLiteral("_1000_2.jpg"));
        QVERIFY(QFile::exists(f.db->adImagesPath() + uid + QStringLiteral("_1000_0.jpg")));
        QVERIFY(!QFile::exists(f.db->adImagesPath() + uid + QStringLiteral("_1000_1.jpg")));
        QVERIFY(f.trading.server.requestCount(QStringLiteral("/pics/a$_57.JPG")) == 1);
        QCOMPARE(f.value(first.toInt(), "account"), QString::number(f.account));
        QCOMPARE(f.value(first.toInt(), "ebay_active"), QStringLiteral("1"));

        // Second run: 1000 sold out, 1001 gone from eBay; both online on
        // eBay Kleinanzeigen; 1002 gone while lying in its category folder.
        auto online = [&](const QString &id) {
            const int ad = f.db->selectValue(QStringLiteral("SELECT id FROM items WHERE externalid='%1_%2'").arg(uid, id)).toInt();
            f.relay.relay.addAd({ QStringLiteral("kl-") + id, QStringLiteral("Artikel ") + id });
            f.db->execSql(QStringLiteral("UPDATE items SET folder=-9, itemid='kl-%1', state='ACTIVE' WHERE id=%2").arg(id).arg(ad));
            return ad;
        };
        const int sold = online(QStringLiteral("1000"));
        const int gone = online(QStringLiteral("1001"));
        const int goneInFolder = f.db->selectValue(QStringLiteral("SELECT id FROM items WHERE externalid='%1_1002'").arg(uid)).toInt();
        f.trading.sales << FakeEbayTrading::Sale{ QStringLiteral("1000"), 3, 3 };
        f.trading.listings.removeAt(2);
        f.trading.listings.removeAt(1);
        f.trading.listings[0].quantitySold = 3;
        f.trading.itemsAsked.clear();
        f.news.clear();
        f.worker.runCycle();

        // Known listings cost no GetItem; the two no page showed are asked.
        QCOMPARE(f.trading.itemsAsked, (QStringList{ QStringLiteral("1001"), QStringLiteral("1002") }));
        QCOMPARE(f.endedOnRelay(), (QStringList{ QStringLiteral("kl-1000"), QStringLiteral("kl-1001") }));
        QCOMPARE(f.value(sold, "quantity"), QStringLiteral("0"));
        QCOMPARE(f.value(sold, "folder"), QStringLiteral("-8"));
        QCOMPARE(f.value(sold, "externalid"), uid + QStringLiteral("_1000"));
        QCOMPARE(f.value(gone, "folder"), QStringLiteral("-8"));
        QCOMPARE(f.value(gone, "externalid"), QString()); // detached
        QCOMPARE(f.value(gone, "quantity"), QStringLiteral("0"));
        QCOMPARE(f.value(goneInFolder, "id"), QString()); // deleted
        QVERIFY(f.newsKinds().contains(QStringLiteral("removeitem")));
        QVERIFY(f.newsKinds().contains(QStringLiteral("end")));
        QCOMPARE(f.itemCount(uid), 50);
    }

    // Whatever leaves the listing incomplete, nothing is ended or removed.
    void nothingRemovedOnIncompleteData_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::newRow("count without total") << "count";
        QTest::newRow("page cut short") << "truncated";
        QTest::newRow("skipped category") << "skipcats";
        QTest::newRow("failed page") << "failedpage";
        QTest::newRow("failed GetItem") << "faileditem";
        QTest::newRow("stalled GetItem") << "stall";
        QTest::newRow("shutdown during the run") << "shutdown";
        QTest::newRow("failed end on the marketplace") << "endfails";
        QTest::newRow("pages without PaginationResult") << "nototals";
        QTest::newRow("failed GetItem, ShortMessage only") << "shortonly";
    }
    void nothingRemovedOnIncompleteData()
    {
        QFETCH(QString, scenario);
        EbayTestFixture f;
        QVERIFY(f.isValid());
        const QString uid = f.addInterface(QStringLiteral("Möbelhaus"), true,
                                           scenario == QLatin1String("skipcats") ? QStringLiteral("SKIPCATS[300]") : QString());
        // Listing 7 is known and online; on eBay it is gone (or, with
        // SKIPCATS, still there in a skipped category).
        const int ad = f.onlineAd(uid, QStringLiteral("7"));
        for (int i = 0; i < 60; ++i)
            f.trading.listings << f.listing(QString::number(2000 + i));
        if (scenario == QLatin1String("skipcats"))
            f.trading.listings << f.listing(QStringLiteral("7"), QStringLiteral("300"));
        else if (scenario == QLatin1String("count"))
            f.trading.countWithoutTotal = true;
        else if (scenario == QLatin1String("truncated"))
            f.trading.truncatedPages << 2;
        else if (scenario == QLatin1String("failedpage"))
            f.trading.failingPages << 1;
        else if (scenario == QLatin1String("faileditem"))
            f.trading.failingItems << QStringLiteral("2003");
        else if (scenario == QLatin1String("nototals"))
            f.trading.pagesWithoutTotals = true;
        else if (scenario == QLatin1String("shortonly"))
            f.trading.failingShort.insert(QStringLiteral("GetItem"), QStringLiteral("Artikel fehlt"));
        else if (scenario == QLatin1String("endfails"))
            f.relay.relay.overrideScript(QStringLiteral("/ad_end.php"), FakeHttpServer::Reply{ 200, {}, "ERROR" });
        if (scenario == QLatin1String("stall")) {
            f.trading.stallCall = QStringLiteral("GetItem");
            ServiceEndpoints::instance().setTimeoutMs(QStringLiteral("api"), 300);
        }
        if (scenario == QLatin1String("shutdown"))
            QObject::connect(&f.worker, &Ebay::getStatus, [](const QString &text, int, int) {
                if (text.contains(QLatin1String("Seiten")))
                    setAppDown(true);
            });

        QElapsedTimer clock;
        clock.start();
        f.worker.runCycle();
        // A run that never ends fails here. The stalled calls' own time-outs
        // take about 15 s of it, and a loaded machine stretches the rest.
        QVERIFY2(clock.elapsed() < 60000, "the run must not hang");

        if (scenario == QLatin1String("endfails")) {
            QCOMPARE(f.endedOnRelay(), QStringList{ QStringLiteral("kl-7") });
            QVERIFY(f.newsKinds().contains(QStringLiteral("endfail")));
        } else {
            QVERIFY(f.endedOnRelay().isEmpty());
        }
        QCOMPARE(f.value(ad, "externalid"), uid + QStringLiteral("_7"));
        QCOMPARE(f.value(ad, "folder"), QStringLiteral("-9"));
        QVERIFY(f.newsKinds().count(QStringLiteral("removeitem")) == 0);
        if (scenario == QLatin1String("count"))
            QVERIFY(f.newsKinds().contains(QStringLiteral("newaderror")));
    }

    // A listing put on eBay while the pages are read shifts every later
    // listing by one: the known listing at the end of the last page slips
    // off it. The pages' own totals tell, so nothing is ended.
    void listingAddedDuringRunEndsNothing()
    {
        EbayTestFixture f;
        QVERIFY(f.isValid());
        const QString uid = f.addInterface(QStringLiteral("Möbelhaus"));
        for (int i = 0; i < 49; ++i)
            f.trading.listings << f.listing(QString::number(4000 + i));
        const int ad = f.onlineAd(uid, QStringLiteral("7"));
        f.trading.listings << f.listing(QStringLiteral("7"));
        f.trading.addedAfterCount << f.listing(QStringLiteral("3999"));
        f.worker.runCycle();

        QCOMPARE(f.trading.calls(QStringLiteral("GetSellerList")), 2); // the count said one page
        QVERIFY(f.endedOnRelay().isEmpty());
        QCOMPARE(f.value(ad, "externalid"), uid + QStringLiteral("_7"));
        QCOMPARE(f.value(ad, "folder"), QStringLiteral("-9"));
        QCOMPARE(f.itemCount(uid), 51);

        // The next run reads both pages with stable totals and keeps it.
        f.worker.runCycle();
        QVERIFY(f.endedOnRelay().isEmpty());
        QCOMPARE(f.value(ad, "folder"), QStringLiteral("-9"));
    }

    // A sold-list transaction that carries only QuantityPurchased does not
    // tell what is left: the ad keeps its quantity, nothing is ended or
    // deleted, also when the listing is on no page any more.
    void soldWithoutQuantitiesKeepsTheAd_data()
    {
        QTest::addColumn<int>("folder");
        QTest::newRow("online") << -9;
        QTest::newRow("in its folder") << 5;
    }
    void soldWithoutQuantitiesKeepsTheAd()
    {
        QFETCH(int, folder);
        EbayTestFixture f;
        QVERIFY(f.isValid());
        const QString uid = f.addInterface(QStringLiteral("Möbelhaus"));
        const int ad = f.onlineAd(uid, QStringLiteral("8"), folder);
        FakeEbayTrading::Sale sale{ QStringLiteral("8"), 0, 1 };
        sale.purchasedOnly = true;
        f.trading.sales << sale;
        f.worker.runCycle();

        QVERIFY(f.endedOnRelay().isEmpty());
        QCOMPARE(f.value(ad, "quantity"), QStringLiteral("3"));
        QCOMPARE(f.value(ad, "folder"), QString::number(folder));
        QCOMPARE(f.value(ad, "externalid"), uid + QStringLiteral("_8"));
        QCOMPARE(f.value(ad, "external_change"), QString());
    }

    // eBay's documented listing shapes through the import: a listing priced
    // only in dollars (no StartPrice, CurrentPrice in USD, site US) is left
    // out with an entry; escaped HTML with entities becomes its characters;
    // a NameValueList with two values keeps both; a long category path
    // names its folder whole; a DISCOUNT that leaves nothing above 0 € is
    // refused with an entry, a negative one raises the price.
    void documentedListingShapes()
    {
        EbayTestFixture f;
        QVERIFY(f.isValid());
        const QString uid = f.addInterface(QStringLiteral("Möbelhaus"), true,
                                           QStringLiteral("DISCOUNT[25|15|25]DISCOUNT[-5|26|40]"));
        FakeEbayTrading::Listing dollars = f.listing(QStringLiteral("601"));
        dollars.startPrice.clear();
        dollars.currency = QStringLiteral("USD");
        dollars.currentPriceOnPage = true;
        dollars.site = QStringLiteral("US");
        FakeEbayTrading::Listing dollarsOnItem = f.listing(QStringLiteral("602"));
        dollarsOnItem.startPrice.clear();
        dollarsOnItem.currency = QStringLiteral("USD");
        FakeEbayTrading::Listing rich = f.listing(QStringLiteral("603"), QStringLiteral("300"));
        rich.description = QStringLiteral("<p>Sch&ouml;ner&nbsp;Stuhl &quot;Lisa&quot; in [Farbe] &#8211; &euro; 5 "
                                          "&lt;script&gt;x&#60;/script&#62; &amp;nbsp;</p>");
        rich.multiSpecifics = { { QStringLiteral("Farbe"), { QStringLiteral("rot"), QStringLiteral("blau") } } };
        rich.categoryName = QStringLiteral("Möbel, Wohnen & Garten:Wohnzimmer:Sofas & Couches:Ecksofas & Wohnlandschaften");
        FakeEbayTrading::Listing tooCheap = f.listing(QStringLiteral("604"));
        tooCheap.startPrice = QStringLiteral("20.00");
        FakeEbayTrading::Listing raised = f.listing(QStringLiteral("605"));
        raised.startPrice = QStringLiteral("30.00");
        f.trading.listings << dollars << dollarsOnItem << rich << tooCheap << raised;
        f.worker.runCycle();

        auto adOf = [&](const QString &id) {
            return f.db->selectValue(QStringLiteral("SELECT id FROM items WHERE externalid='%1_%2'").arg(uid, id)).toInt();
        };
        QCOMPARE(adOf(QStringLiteral("601")), 0);
        QCOMPARE(adOf(QStringLiteral("602")), 0);
        QCOMPARE(adOf(QStringLiteral("604")), 0);
        const int richAd = adOf(QStringLiteral("603"));
        QVERIFY(richAd > 0);
        QCOMPARE(f.value(richAd, "desc"),
                 QStringLiteral("<p>Sch\u00f6ner\u00a0Stuhl &quot;Lisa&quot; in rot, blau \u2013 \u20ac 5 "
                                "&lt;script&gt;x&#60;/script&#62; &amp;nbsp;</p>"));
        QCOMPARE(f.db->selectValue(QStringLiteral("SELECT foldername FROM folders WHERE externalid='%1_300'").arg(uid)),
                 QStringLiteral("Möbel, Wohnen & Garten / Wohnzimmer / Sofas & Couches / Ecksofas & Wohnlandschaften"));
        QCOMPARE(f.value(adOf(QStringLiteral("605")), "price"), QStringLiteral("35"));

        const auto notices = [&f] {
            QStringList texts;
            for (const NewsItem &n : f.news)
                if (n.infotype == QLatin1String("newaderror"))
                    texts << n.textinfo;
            return texts;
        };
        QStringList texts = notices();
        QCOMPARE(texts.size(), 3);
        QVERIFY2(texts.filter(QStringLiteral("601")).size() == 1 && texts.filter(QStringLiteral("601")).first().contains(QLatin1String("USD")),
                 qPrintable(texts.join(QLatin1Char('\n'))));
        QCOMPARE(texts.filter(QStringLiteral("602")).size(), 1);
        QVERIFY(texts.filter(QStringLiteral("604")).first().contains(QLatin1String("-5")));
        for (const NewsItem &n : f.news)
            if (n.infotype == QLatin1String("newaderror"))
                QCOMPARE(n.title, QStringLiteral("eBay Schnittstelle Möbelhaus"));
        // They are on eBay: the vanished search takes none of them as gone.
        QVERIFY(f.newsKinds().count(QStringLiteral("removeitem")) == 0);

        // The listings stay out on every cycle; their notices come once a day.
        f.worker.runCycle();
        QCOMPARE(notices().size(), 3);
        Clock::setFixed(QDateTime(QDate(2024, 5, 3), QTime(9, 30, 0)));
        f.worker.runCycle();
        QCOMPARE(notices().size(), 6);
    }

    // A known listing that no page showed is ended only when GetItem says
    // it ended or eBay no longer knows it: one that ends or renews during
    // the page reads shifts a neighbour across a page edge with the totals
    // unchanged. An answer that tells nothing keeps the ad, with an entry.
    void missingListingAskedBeforeItsAdEnds_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<bool>("ended");
        QTest::newRow("shifted off the pages, still active") << "shifted" << false;
        QTest::newRow("ended") << "Ended" << true;
        QTest::newRow("completed") << "Completed" << true;
        QTest::newRow("unknown to eBay, error 17") << "unknown" << true;
        QTest::newRow("GetItem refused") << "refused" << false;
        QTest::newRow("GetItem answered by a maintenance page") << "html" << false;
    }
    void missingListingAskedBeforeItsAdEnds()
    {
        QFETCH(QString, scenario);
        QFETCH(bool, ended);
        EbayTestFixture f;
        QVERIFY(f.isValid());
        const QString uid = f.addInterface(QStringLiteral("Möbelhaus"));
        const int ad = f.onlineAd(uid, QStringLiteral("7"));
        for (int i = 0; i < 3; ++i) {
            f.onlineAd(uid, QString::number(800 + i), 5);
            f.trading.listings << f.listing(QString::number(800 + i));
        }
        if (scenario == QLatin1String("shifted")) {
            f.trading.listings << f.listing(QStringLiteral("7"));
            f.trading.shiftedOffPages << QStringLiteral("7");
        } else if (scenario == QLatin1String("Ended") || scenario == QLatin1String("Completed")) {
            f.trading.endedListings.insert(QStringLiteral("7"), scenario);
        } else if (scenario == QLatin1String("refused")) {
            f.trading.failingItems << QStringLiteral("7");
        } else if (scenario == QLatin1String("html")) {
            f.trading.htmlPages << QStringLiteral("GetItem");
        }
        f.worker.runCycle();

        QCOMPARE(f.trading.calls(QStringLiteral("GetItem")), 1); // for 7 alone
        QCOMPARE(f.endedOnRelay(), ended ? QStringList{ QStringLiteral("kl-7") } : QStringList());
        QCOMPARE(f.value(ad, "externalid"), ended ? QString() : uid + QStringLiteral("_7"));
        QCOMPARE(f.value(ad, "folder"), ended ? QStringLiteral("-8") : QStringLiteral("-9"));
        QCOMPARE(f.itemCount(uid), ended ? 3 : 4);
        QStringList texts;
        for (const NewsItem &n : f.news)
            if (n.infotype == QLatin1String("newaderror"))
                texts << n.textinfo;
        if (scenario == QLatin1String("refused") || scenario == QLatin1String("html")) {
            QCOMPARE(texts.size(), 1);
            QVERIFY2(texts.first().startsWith(QStringLiteral("Der eBay-Artikel 7 fehlt in der Angebotsliste")),
                     qPrintable(texts.first()));
        } else {
            QCOMPARE(texts, QStringList());
        }
    }

    // Every failed call leaves a German entry with eBay's own message, its
    // markup unescaped; without a LongMessage the ShortMessage, without
    // both the error code.
    void failuresLeaveEntries_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QString>("expected");
        QTest::newRow("GetItem, markup") << "GetItem" << "long" << "<Item.Currency> fehlt & ist Pflicht";
        QTest::newRow("GetItem, short only") << "GetItem" << "short" << "Ungültige Währung";
        QTest::newRow("GetItem, code only") << "GetItem" << "code" << "21916";
        QTest::newRow("page, markup") << "page" << "long" << "Seite 1 nicht verfügbar";
        QTest::newRow("page count, markup") << "GetSellerList" << "long" << "<EndTimeTo> ungültig";
        QTest::newRow("page count, short only") << "GetSellerList" << "short" << "Zeitraum ungültig";
        QTest::newRow("page count, Failure without Errors")
            << "GetSellerList" << "bare" << "eBay hat die Anfrage ohne Begründung abgelehnt";
        QTest::newRow("page count, maintenance page")
            << "GetSellerList" << "html" << "die Antwort kam nicht von der eBay-Schnittstelle";
        QTest::newRow("GetItem, Failure without Errors")
            << "GetItem" << "bare" << "eBay hat die Anfrage ohne Begründung abgelehnt";
    }
    void failuresLeaveEntries()
    {
        QFETCH(QString, call);
        QFETCH(QString, shape);
        QFETCH(QString, expected);
        EbayTestFixture f;
        QVERIFY(f.isValid());
        f.addInterface(QStringLiteral("Möbelhaus"));
        f.trading.listings << f.listing(QStringLiteral("701"));
        if (call == QLatin1String("page"))
            f.trading.failingPages << 1;
        else if (shape == QLatin1String("long"))
            f.trading.failing.insert(call, expected);
        else if (shape == QLatin1String("short"))
            f.trading.failingShort.insert(call, expected);
        else if (shape == QLatin1String("bare"))
            f.trading.failingBare << call;
        else if (shape == QLatin1String("html"))
            f.trading.htmlPages << call;
        else
            f.trading.failingCodeOnly << call;
        f.worker.runCycle();

        QStringList texts;
        for (const NewsItem &n : f.news)
            if (n.infotype == QLatin1String("newaderror"))
                texts << n.textinfo;
        QCOMPARE(texts.size(), 1);
        QVERIFY2(texts.first().contains(expected), qPrintable(texts.first()));
        QVERIFY2(!texts.first().contains(QLatin1String("nicht gemeldet")), qPrintable(texts.first()));
        for (const NewsItem &n : f.news)
            QCOMPARE(n.title, QStringLiteral("eBay Schnittstelle Möbelhaus"));
        QVERIFY2(!texts.first().contains(QLatin1String("&lt;")) && !texts.first().contains(QLatin1String("&amp;")),
                 qPrintable(texts.first()));
    }

    // The sold pass asks 30 days on the first run of a day, 2 on later ones,
    // per interface; a failed sold list does not count as the day's pass.
    void soldPassDaysPerInterface()
    {
        EbayTestFixture f;
        QVERIFY(f.isValid());
        f.addInterface(QStringLiteral("A-Shop"));
        auto days = [&f] { return f.trading.lastRequest.value(QStringLiteral("GetMyeBaySelling")).body; };
        f.trading.failing.insert(QStringLiteral("GetMyeBaySelling"), QStringLiteral("Dienst nicht verfügbar"));
        f.worker.runCycle();
        QVERIFY(days().contains("<DurationInDays>30</DurationInDays>"));
        QCOMPARE(f.trading.calls(QStringLiteral("GetSellerList")), 0);
        QCOMPARE(f.newsKinds(), QStringList{ QStringLiteral("newaderror") });
        QCOMPARE(f.news.first().textinfo,
                 QStringLiteral("Die verkauften eBay-Artikel konnten nicht gelesen werden: Dienst nicht verfügbar"));
        QCOMPARE(f.news.first().title, QStringLiteral("eBay Schnittstelle A-Shop"));
        f.trading.failing.clear();
        f.worker.runCycle();
        QVERIFY(days().contains("<DurationInDays>30</DurationInDays>"));
        f.worker.runCycle();
        QVERIFY(days().contains("<DurationInDays>2</DurationInDays>"));
        // A second interface has a day of its own.
        f.addInterface(QStringLiteral("B-Shop"));
        f.trading.lastRequest.clear();
        f.worker.runCycle();
        QCOMPARE(f.trading.calls(QStringLiteral("GetMyeBaySelling")), 5);
        Clock::setFixed(QDateTime(QDate(2024, 5, 3), QTime(0, 5, 0)));
        f.worker.runCycle();
        QVERIFY(days().contains("<DurationInDays>30</DurationInDays>"));
    }

    // A sold list that eBay did not acknowledge, or that came cut short, is
    // not read: nothing is ended, the pages are not asked, the day's pass is
    // not stored, and the entry says why in German.
    void soldListNeedsAnAcknowledgedReply_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<QString>("reason");
        QTest::newRow("maintenance page") << "html" << "die Antwort kam nicht von der eBay-Schnittstelle";
        QTest::newRow("Failure without Errors") << "bare" << "eBay hat die Anfrage ohne Begründung abgelehnt";
        QTest::newRow("cut short") << "cut" << "die Antwort ist unvollständig (";
    }
    void soldListNeedsAnAcknowledgedReply()
    {
        QFETCH(QString, scenario);
        QFETCH(QString, reason);
        EbayTestFixture f;
        QVERIFY(f.isValid());
        const QString uid = f.addInterface(QStringLiteral("Möbelhaus"));
        const int ad = f.onlineAd(uid, QStringLiteral("7")); // gone from eBay
        f.trading.sales << FakeEbayTrading::Sale{ QStringLiteral("9"), 1, 1 };
        if (scenario == QLatin1String("html"))
            f.trading.htmlPages << QStringLiteral("GetMyeBaySelling");
        else if (scenario == QLatin1String("bare"))
            f.trading.failingBare << QStringLiteral("GetMyeBaySelling");
        else
            f.trading.truncatedSold = true;
        f.worker.runCycle();

        QCOMPARE(f.trading.calls(QStringLiteral("GetSellerList")), 0);
        QVERIFY(f.endedOnRelay().isEmpty());
        QCOMPARE(f.value(ad, "externalid"), uid + QStringLiteral("_7"));
        QCOMPARE(f.db->getOption(QStringLiteral("ebaydaysx_") + uid, QString()), QString());
        QCOMPARE(f.news.size(), 1);
        QCOMPARE(f.news.first().title, QStringLiteral("eBay Schnittstelle Möbelhaus"));
        QVERIFY2(f.news.first().textinfo.startsWith(
                     QStringLiteral("Die verkauften eBay-Artikel konnten nicht gelesen werden: ") + reason),
                 qPrintable(f.news.first().textinfo));
    }

    // A listing reported on two pages becomes one ad; an ad whose category
    // folder cannot be made goes to the interface's root folder.
    void duplicatesAndFolderFallback()
    {
        EbayTestFixture f;
        QVERIFY(f.isValid());
        const QString uid = f.addInterface(QStringLiteral("Möbelhaus"));
        for (int i = 0; i < 51; ++i)
            f.trading.listings << f.listing(QString::number(3000 + (i == 50 ? 0 : i)));
        QVERIFY(f.db->execSql(QStringLiteral("CREATE TRIGGER nofolders BEFORE INSERT ON folders WHEN "
                                             "NEW.platform='EbayFolder' BEGIN SELECT RAISE(ABORT, 'voll'); END")));
        f.worker.runCycle();
        QCOMPARE(f.itemCount(uid), 50);
        const QString root = f.db->selectValue(QStringLiteral("SELECT id FROM folders WHERE externalid='%1'").arg(uid));
        QCOMPARE(f.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM items WHERE folder=%1").arg(root)),
                 QStringLiteral("50"));
    }

    // A price that GetItem does not name readably ("auf Anfrage", or no
    // CurrentPrice at all) imports nothing, never an ad at 0 €; the listing
    // waits with an entry, and a later cycle that can read it imports it.
    void unreadablePriceImportsNothing_data()
    {
        QTest::addColumn<QString>("price");
        QTest::newRow("text") << QStringLiteral("auf Anfrage");
        QTest::newRow("empty") << QString();
    }
    void unreadablePriceImportsNothing()
    {
        QFETCH(QString, price);
        EbayTestFixture f;
        QVERIFY(f.isValid());
        const QString uid = f.addInterface(QStringLiteral("Möbelhaus"));
        FakeEbayTrading::Listing unpriced = f.listing(QStringLiteral("701"));
        unpriced.startPrice.clear();
        unpriced.price = price;
        f.trading.listings << unpriced;
        f.worker.runCycle();
        QCOMPARE(f.itemCount(uid), 0);
        QStringList texts;
        for (const NewsItem &n : f.news)
            if (n.infotype == QLatin1String("newaderror"))
                texts << n.textinfo;
        QCOMPARE(texts.filter(QStringLiteral("701")).size(), 1);
        QVERIFY2(texts.filter(QStringLiteral("701")).first().contains(QLatin1String("Preis")), qPrintable(texts.join('\n')));

        f.trading.listings.first().price = QStringLiteral("12.00");
        Clock::setFixed(QDateTime(QDate(2024, 5, 3), QTime(9, 30, 0)));
        f.worker.runCycle();
        QCOMPARE(f.itemCount(uid), 1);
        QCOMPARE(f.db->selectValue(QStringLiteral("SELECT price FROM items WHERE externalid='%1_701'").arg(uid)),
                 QStringLiteral("12"));
    }

    // Known listings only take their quantity; an unchanged one writes nothing.
    void quantitiesOfKnownListings()
    {
        EbayTestFixture f;
        QVERIFY(f.isValid());
        const QString uid = f.addInterface(QStringLiteral("Möbelhaus"), false);
        const int changed = f.onlineAd(uid, QStringLiteral("41"), 5);
        const int same = f.onlineAd(uid, QStringLiteral("42"), 5);
        f.trading.listings << f.listing(QStringLiteral("41")) << f.listing(QStringLiteral("42"));
        f.trading.listings[0].quantitySold = 2;
        f.worker.runCycle();
        QCOMPARE(f.value(changed, "quantity"), QStringLiteral("1"));
        QVERIFY(!f.value(changed, "external_change").isEmpty());
        QCOMPARE(f.value(same, "external_change"), QString());
        QVERIFY(f.trading.itemsAsked.isEmpty());
    }
};

QTEST_MAIN(TstEbayImport)
#include "tst_ebayimport.moc"
