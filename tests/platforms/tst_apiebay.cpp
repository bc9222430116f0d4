/*
 * Drives Api_Ebay over HTTP against FakeEbayTrading and calls its static helpers and the
 * EbayTradingReplies readers directly with literal input. A typical test installs its own fake,
 * fills in accounts, listings or sales, calls the client, and then compares return values, emitted
 * signals and the requests the fake recorded. Clock, shutdown flag and service endpoints are
 * shared by the whole process, so they are put back after each test. Functions ending in _data
 * supply the rows for the test of the same name.
 */
#include "AddressSpaceLimit.h"
#include "FakeEbayTrading.h"

#include "common/Clock.h"
#include "common/ReplyBody.h"
#include "common/ServiceEndpoints.h"
#include "common/WorkerWait.h"
#include "platforms/ebay/Api_Ebay.h"
#include "platforms/ebay/EbayTradingReplies.h"

#include <QSignalSpy>
#include <QtTest>

// The eBay Trading API client against the Trading API fake, and its
// readers of the API's replies.
class TstApiEbay : public QObject
{
    Q_OBJECT

private:
    // The name carries markup characters on purpose: put into the request unescaped, it would
    // break the XML.
    FakeEbayTrading::Account seller()
    {
        FakeEbayTrading::Account a;
        a.userName = QStringLiteral("moebel<&>haus");
        a.userId = QStringLiteral("moebel<&>haus");
        a.token = QStringLiteral("AgAAAA**token-1");
        return a;
    }

private slots:
    // Qt Test runs init and cleanup around each test function and each data row, so no row sees a
    // clock another one has moved.
    void init() { Clock::setFixed(QDateTime(QDate(2024, 5, 2), QTime(9, 30, 0))); }
    // Runs after a failed test too, so a shutdown flag or a changed endpoint cannot spill into the
    // next one.
    void cleanup()
    {
        Clock::reset();
        setAppDown(false);
        ServiceEndpoints::instance().reload();
    }

    // FetchToken after the sign-in: the request frame, the escaped user
    // name, the token and its expiration; a Warning counts as failure.
    void fetchToken()
    {
        FakeEbayTrading fake;
        fake.install();
        fake.addAccount(seller());
        const QString secret = Api_Ebay::createSecretId();
        // 36 characters are the 32 hex digits of a UUID and its 4 hyphens; with braces it would be
        // 38.
        QVERIFY(!secret.contains(QLatin1Char('{')) && secret == secret.toUpper() && secret.size() == 36);
        Api_Ebay api(QString(), true);
        // Asked before the user has signed in, this has to fail. The same secret succeeds further
        // down, so a failed attempt must not use it up.
        EbayTokenResult r = api.fetchToken(secret, seller().userName);
        QVERIFY(r.error);
        QCOMPARE(r.errorText, QStringLiteral("Die Anmeldung wurde nicht abgeschlossen."));

        fake.signIn(secret);
        r = api.fetchToken(secret, seller().userName);
        QVERIFY(!r.error);
        QCOMPARE(r.token, seller().token);
        QCOMPARE(r.expiration, QDateTime(QDate(2026, 1, 31), QTime(10, 0, 0)));
        // The raw body is checked rather than a parsed one, because parsing would undo the
        // escaping this is about.
        const FakeHttpServer::Request req = fake.lastRequest.value(QStringLiteral("FetchToken"));
        QVERIFY(req.body.contains("<Username>moebel&lt;&amp;&gt;haus</Username>"));
        QCOMPARE(req.header("X-EBAY-API-DEV-NAME"), QByteArray("dev-0000"));
        QCOMPARE(req.header("X-EBAY-API-SITEID"), QByteArray("77"));
        QCOMPARE(req.header("X-EBAY-API-COMPATIBILITY-LEVEL"), QByteArray("967"));

        // Secret and user are the ones that have just worked; only the acknowledgement changes, so
        // it alone must turn the result into an error.
        fake.tokenAckWarning = true;
        r = api.fetchToken(secret, seller().userName);
        QVERIFY(r.error);
        QCOMPARE(r.errorText, QStringLiteral("Token nur eingeschränkt gültig"));
    }

    void signInUrl()
    {
        FakeEbayTrading fake;
        fake.install();
        const QUrl url(Api_Ebay::signInUrl(QStringLiteral("ABC-1")));
        QCOMPARE(url.path(), QStringLiteral("/signin/ws/eBayISAPI.dll"));
        QCOMPARE(url.query(), QStringLiteral("SignIn&runame=Test_RuName&sid=ABC-1"));
        // Without a runame there is no usable address, and the result is an empty string instead
        // of a URL with a gap in it.
        ServiceEndpoints::instance().setSecret(QStringLiteral("ebay.runame"), QString());
        QCOMPARE(Api_Ebay::signInUrl(QStringLiteral("ABC-1")), QString());
    }

    void siteIds_data()
    {
        QTest::addColumn<QString>("site");
        QTest::addColumn<QString>("id");
        QTest::newRow("Austria") << "Austria" << "16";
        QTest::newRow("Italy") << "Italy" << "77";
        QTest::newRow("US") << "US" << "0";
        // An empty site falls back to 77, the same id that siteIdOnNetworkError expects when no
        // reply comes at all.
        QTest::newRow("empty") << "" << "77";
    }
    void siteIds()
    {
        QFETCH(QString, site);
        QFETCH(QString, id);
        FakeEbayTrading fake;
        fake.install();
        FakeEbayTrading::Account a = seller();
        a.site = site;
        fake.addAccount(a);
        Api_Ebay api(a.token, true);
        QCOMPARE(api.getSiteId(), id);
        // The fallback for an empty site is not an error. An empty lastError is what tells this 77
        // from the one after a failed call.
        QVERIFY(api.lastError().isEmpty());
    }
    void siteIdOnNetworkError()
    {
        // No fake is installed here. The test relies on nothing listening on this local port, so
        // that the call fails at the connection.
        ServiceEndpoints::instance().setUrl(QStringLiteral("ebaytradingapi"), QStringLiteral("http://127.0.0.1:9/ws/api.dll"));
        Api_Ebay api(QStringLiteral("t"), true);
        QCOMPARE(api.getSiteId(), QStringLiteral("77"));
        QVERIFY(!api.lastError().isEmpty());
    }

    void priceMarkers_data()
    {
        QTest::addColumn<QString>("fixText");
        QTest::addColumn<double>("startPrice");
        QTest::addColumn<bool>("passes");
        // A start price of 0 passes although it is below 20, so zero is exempt from the minimum.
        QTest::newRow("min, price 0") << "MINPRICE[20]" << 0.0 << true;
        QTest::newRow("min, below") << "MINPRICE[20]" << 15.0 << false;
        // Both limits are inclusive: 20 passes a minimum of 20, and 100 passes a maximum of 100.
        QTest::newRow("min, at") << "MINPRICE[20]" << 20.0 << true;
        QTest::newRow("max, above") << "MAXPRICE[100]" << 150.0 << false;
        QTest::newRow("max, at") << "MAXPRICE[100]" << 100.0 << true;
        // A limit that is not a number is ignored, so even 150 passes.
        QTest::newRow("max not a number") << "MAXPRICE[abc]" << 150.0 << true;
    }
    void priceMarkers()
    {
        QFETCH(QString, fixText);
        QFETCH(double, startPrice);
        QFETCH(bool, passes);
        QCOMPARE(Api_Ebay::passesPriceMarkers(fixText, startPrice), passes);
    }

    void discounts_data()
    {
        QTest::addColumn<QString>("fixText");
        QTest::addColumn<double>("startPrice");
        QTest::addColumn<int>("price");
        // The three parts are the discount and the lowest and highest start price it applies to:
        // 10% of 50 is 5, which leaves 45, the same as the flat 5 in the next row.
        QTest::newRow("percent") << "DISCOUNT[10%|0|100]" << 50.0 << 45;
        QTest::newRow("amount") << "DISCOUNT[5|0|100]" << 50.0 << 45;
        // 50 lies below the range of 60 to 100, so the discount does not apply and the fallback
        // price of 99 comes back.
        QTest::newRow("out of range") << "DISCOUNT[5|60|100]" << 50.0 << 99;
        QTest::newRow("two parts") << "DISCOUNT[5|0]" << 50.0 << 99;
        // Discounts do not add up: 50 - 10 gives 40, where the first marker alone would give 45
        // and both together 35.
        QTest::newRow("last decides") << "DISCOUNT[5|0|100]DISCOUNT[10|0|100]" << 50.0 << 40;
        // 19.99 less 10% is 17.991, which becomes 18; cutting off the decimals would give 17.
        QTest::newRow("rounded up") << "DISCOUNT[10%|0|100]" << 19.99 << 18;
        // 20 - 25 is returned as -5 and not raised to 0, so a caller has to expect negative
        // prices.
        QTest::newRow("below zero keeps its sign") << "DISCOUNT[25|0|100]" << 20.0 << -5;
        QTest::newRow("negative raises") << "DISCOUNT[-5|0|100]" << 20.0 << 25;
    }
    void discounts()
    {
        QFETCH(QString, fixText);
        QFETCH(double, startPrice);
        QFETCH(int, price);
        // 99 is the price to return when no marker applies. It differs from the expected result of
        // every row with a valid discount, so the two cannot be confused.
        QCOMPARE(Api_Ebay::discountedPrice(fixText, startPrice, 99), price);
    }

    // One page: skipped categories, known listings as quantities without
    // GetItem, Austria left out, durations.
    void onePage()
    {
        FakeEbayTrading fake;
        fake.install();
        // 5 offered and 2 sold leave the quantity of 3 that is expected below.
        auto listing = [](const QString &id, const QString &site, const QString &category, const QString &duration) {
            FakeEbayTrading::Listing l;
            l.itemId = id;
            l.title = QStringLiteral("T") + id;
            l.site = site;
            l.categoryId = category;
            l.duration = duration;
            l.quantity = 5;
            l.quantitySold = 2;
            l.categoryName = QString(60, QLatin1Char('x'));
            l.specifics = { { QStringLiteral("Farbe"), QStringLiteral("rot") }, { QStringLiteral("Marke"), QStringLiteral("K") } };
            return l;
        };
        // Each listing stands for one way through the import: 1 and 4 are new, 2 is in the
        // excluded category 9, 3 is Austrian and 5 is already known.
        fake.listings << listing("1", "Germany", "5", "GTC") << listing("2", "Germany", "9", "GTC")
                      << listing("3", "Austria", "5", "GTC") << listing("4", "Germany", "5", "Days_7")
                      << listing("5", "Germany", "5", "GTC");
        Api_Ebay page(QStringLiteral("tok"), false);
        // Known listings are named with the user id in front, as in uid_5. Listing 2 is both known
        // and in an excluded category, and the exclusion must win: it is reported as skipped and
        // not as a quantity.
        page.setParameters(1, QStringLiteral("uid"), { QStringLiteral("uid_5"), QStringLiteral("uid_2") }, true,
                           QStringLiteral("77"), QStringLiteral("a"), QStringLiteral("b"), { QStringLiteral("9") },
                           QString());
        // The spies must be connected before the call, because the signals are already counted as
        // soon as it returns.
        QSignalSpy items(&page, &Api_Ebay::sendAdItems), known(&page, &Api_Ebay::sendQuantityOnly),
            skipped(&page, &Api_Ebay::sendSkipped), done(&page, &Api_Ebay::rdone), errors(&page, &Api_Ebay::sendAnError);
        page.getMyeBaySelling();
        QCOMPARE(errors.count(), 0);
        QCOMPARE(done.count(), 1);
        const QList<AdItem> imported = items.first().at(0).value<QList<AdItem>>();
        QCOMPARE(imported.size(), 2);
        QCOMPARE(imported.at(0).adid, QStringLiteral("1"));
        QCOMPARE(imported.at(0).quantity, 3);
        // GTC has no number of days of its own and is given 30, while Days_7 yields its 7.
        QCOMPARE(imported.at(0).starttime.daysTo(imported.at(0).endtime), 30);
        QCOMPARE(imported.at(1).starttime.daysTo(imported.at(1).endtime), 7);
        QCOMPARE(imported.at(0).categoryname, QString(60, QLatin1Char('x'))); // whole, for the folder name
        // The specifics are joined into one text, with a carriage return between the pairs.
        QCOMPARE(imported.at(0).specifics.value(QStringLiteral("ItemSpecifics")), QStringLiteral("Farbe: rot\rMarke: K"));
        QCOMPARE(imported.at(0).specifics.value(QStringLiteral("Title")), QStringLiteral("T1"));
        const QList<AdItem> quantities = known.first().at(0).value<QList<AdItem>>();
        QCOMPARE(quantities.size(), 1);
        QCOMPARE(quantities.first().adid, QStringLiteral("5"));
        QCOMPARE(skipped.first().at(0).toStringList(), QStringList{ QStringLiteral("uid_2") });
        // GetItem is asked for the two new listings only; the quantity of listing 5 comes from the
        // page itself.
        QCOMPARE(fake.itemsAsked, (QStringList{ QStringLiteral("1"), QStringLiteral("4") }));
    }

    // Failed and garbled pages always report an error and finish.
    void pageFailures_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::newRow("failure") << "failure";
        QTest::newRow("truncated") << "truncated";
        QTest::newRow("shutdown") << "shutdown";
    }
    void pageFailures()
    {
        QFETCH(QString, scenario);
        FakeEbayTrading fake;
        fake.install();
        for (int i = 0; i < 3; ++i) {
            FakeEbayTrading::Listing l;
            l.itemId = QString::number(10 + i);
            fake.listings << l;
        }
        if (scenario == QLatin1String("failure"))
            fake.failingPages << 1;
        else if (scenario == QLatin1String("truncated"))
            fake.truncatedPages << 1;
        Api_Ebay page(QStringLiteral("tok"), false);
        page.setParameters(1, QStringLiteral("uid"), {}, false, QStringLiteral("77"), QString(), QString(), {}, {});
        QSignalSpy items(&page, &Api_Ebay::sendAdItems), done(&page, &Api_Ebay::rdone),
            finished(&page, &Api_Ebay::finished), errors(&page, &Api_Ebay::sendAnError),
            complete(&page, &Api_Ebay::pageComplete);
        // Set before the call, so the page meets the shutdown from its start.
        if (scenario == QLatin1String("shutdown"))
            setAppDown(true);
        page.getMyeBaySelling();
        // Whatever goes wrong, rdone and finished come exactly once, so whoever waits for the page
        // is released. pageComplete stays out in all three scenarios.
        QCOMPARE(done.count(), 1);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(complete.count(), 0);
        // A shutdown ends the page quietly, without an error message.
        QCOMPARE(errors.count(), scenario == QLatin1String("shutdown") ? 0 : 1);
        // A truncated page still emits sendAdItems once, so receiving items does not prove that
        // the page was whole; pageComplete does.
        QCOMPARE(items.count(), scenario == QLatin1String("truncated") ? 1 : 0);
    }

    // 8 MB of gzip that inflate to 8 GB, announced or chunked, as the
    // answer to a page: the read fails with the German text while no
    // gigabyte more can be mapped.
    void inflatingPageRefused_data()
    {
        QTest::addColumn<bool>("chunked");
        QTest::newRow("announced") << false;
        QTest::newRow("chunked") << true;
    }
    void inflatingPageRefused()
    {
        QFETCH(bool, chunked);
        FakeEbayTrading fake;
        fake.install();
        // The fake's own routes have to go first, so that the inflating reply is what answers the
        // request.
        fake.server.clearRoutes();
        fake.server.on("POST", QStringLiteral("/ws/api.dll"), FakeHttpServer::inflatingReply(8192, chunked));
        Api_Ebay page(QStringLiteral("tok"), false);
        page.setParameters(1, QStringLiteral("uid"), {}, false, QStringLiteral("77"), QString(), QString(), {}, {});
        QSignalSpy items(&page, &Api_Ebay::sendAdItems), errors(&page, &Api_Ebay::sendAnError);
        // The limit object lives until the row ends, so the whole read happens under it. With 1 GB
        // of room, 8 GB could not be unpacked in memory, and the client must stop on its own
        // before that.
        const AddressSpaceLimit memory(qint64(1024) * 1024 * 1024);
        page.getMyeBaySelling();
        QCOMPARE(items.count(), 0);
        QCOMPARE(errors.count(), 1);
        const QString error = errors.first().first().toString();
        // The text names the host that answered, here the local fake. It is searched for within
        // the message, which may say more.
        QVERIFY2(error.contains(ReplyBody::tooLargeText(QStringLiteral("127.0.0.1"))), qPrintable(error));
    }

    void soldList()
    {
        FakeEbayTrading fake;
        fake.install();
        // Three sales at two per page make two pages, hence the two calls counted below.
        fake.soldPageSize = 2;
        fake.sales << FakeEbayTrading::Sale{ QStringLiteral("1"), 3, 3 } << FakeEbayTrading::Sale{ QStringLiteral("2"), 3, 2 }
                   << FakeEbayTrading::Sale{ QStringLiteral("3"), 1, 1 };
        Api_Ebay api(QStringLiteral("tok"), true);
        // Only listings with nothing left are returned: 1 has sold 3 of 3 and 3 has sold 1 of 1,
        // while 2 still has one of its 3.
        QCOMPARE(api.getSoldItemIds(30), (QStringList{ QStringLiteral("1"), QStringLiteral("3") }));
        QCOMPARE(fake.calls(QStringLiteral("GetMyeBaySelling")), 2);
        // This call is sent with a higher compatibility level than the 967 that FetchToken uses.
        QCOMPARE(fake.lastRequest.value(QStringLiteral("GetMyeBaySelling")).header("X-EBAY-API-COMPATIBILITY-LEVEL"),
                 QByteArray("1119"));
        fake.failing.insert(QStringLiteral("GetMyeBaySelling"), QStringLiteral("kaputt"));
        api.getSoldItemIds(2);
        QCOMPARE(api.lastError(), QStringLiteral("kaputt"));
    }

    void pageCount()
    {
        FakeEbayTrading fake;
        fake.install();
        Api_Ebay api(QStringLiteral("tok"), true);
        // 0 can mean no listings or an unreadable count. Only lastError tells the two apart, so a
        // caller has to look at it before taking 0 at its word.
        QCOMPARE(api.getMyeBaySellingPageCount(QStringLiteral("77"), QString(), QString()), 0);
        QVERIFY(api.lastError().isEmpty()); // no listings at all
        fake.countWithoutTotal = true;
        QCOMPARE(api.getMyeBaySellingPageCount(QStringLiteral("77"), QString(), QString()), 0);
        QVERIFY(!api.lastError().isEmpty());
    }

    // What a failed reply says, as eBay wrote it.
    void errorTexts_data()
    {
        QTest::addColumn<QString>("errors");
        QTest::addColumn<QString>("text");
        // The long message wins over the short one, and its entities are resolved once, so the
        // escaped tag shows up as plain text.
        QTest::newRow("escaped markup") << "<ShortMessage>kurz</ShortMessage><LongMessage>Feld &lt;Item.Currency&gt; &amp; "
                                           "mehr</LongMessage><ErrorCode>1</ErrorCode>"
                                        << "Feld <Item.Currency> & mehr";
        QTest::newRow("short only") << "<ShortMessage>Ung&#252;ltig</ShortMessage><ErrorCode>2</ErrorCode>" << "Ungültig";
        // With no message at all, a text is built around the code, so the user still sees
        // something.
        QTest::newRow("code only") << "<ErrorCode>21916</ErrorCode>" << "eBay meldet den Fehler 21916";
        QTest::newRow("nothing") << "" << "";
    }
    void errorTexts()
    {
        QFETCH(QString, errors);
        QFETCH(QString, text);
        // The errors are wrapped in a reply with eBay's default namespace, so the reader has to
        // find the elements inside it.
        QCOMPARE(EbayTradingReplies::errorText(QStringLiteral("<GetItemResponse xmlns=\"urn:ebay:apis:eBLBaseComponents\">"
                                                              "<Ack>Failure</Ack><Errors>")
                                               + errors + QStringLiteral("</Errors></GetItemResponse>")),
                 text);
    }

    void htmlEntities_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("text");
        QTest::newRow("named") << "Sch&ouml;n&nbsp;gut&hellip;" << "Sch\u00f6n\u00a0gut\u2026";
        // 8364 and hexadecimal 20AC are the same number, the euro sign, so both spellings must
        // give the same character.
        QTest::newRow("numbers") << "&#8364; &#x20AC; &#xe9;" << "\u20ac \u20ac \u00e9";
        // Resolving the ampersand here would leave an entity for o umlaut, which a browser would
        // then show as a letter the text never contained.
        QTest::newRow("once only") << "&amp;ouml;" << "&amp;ouml;";
        QTest::newRow("unknown and control stay") << "&foo; &#0; &#1;" << "&foo; &#0; &#1;";
        // Text that shows markup stays text: no tag, no attribute broken open.
        QTest::newRow("markup stays text") << "&lt;b&gt;fett&lt;/b&gt; <i>x</i> &amp; &quot;y&quot; &apos;"
                                           << "&lt;b&gt;fett&lt;/b&gt; <i>x</i> &amp; &quot;y&quot; &apos;";
        // 60, 62, 38, 34 and hexadecimal 27 are the angle brackets, the ampersand and the two
        // quotes. Their numbered forms must stay as well, or a script tag shown as text would turn
        // into a real one.
        QTest::newRow("markup stays text, numbered") << "&#60;script&#62; &#x3C;b&#x3e; &#38;amp; &#34; &#x27;"
                                                     << "&#60;script&#62; &#x3C;b&#x3e; &#38;amp; &#34; &#x27;";
    }
    void htmlEntities()
    {
        QFETCH(QString, html);
        QFETCH(QString, text);
        QCOMPARE(EbayTradingReplies::decodeHtmlEntities(html), text);
    }

    // Transactions that tell the stock left, and one that does not.
    void soldListQuantities()
    {
        FakeEbayTrading fake;
        fake.install();
        // This sale is marked so that the stock left cannot be told from it. Its id must go to the
        // second list and not among the sold-out ones.
        FakeEbayTrading::Sale purchased{ QStringLiteral("2"), 0, 1 };
        purchased.purchasedOnly = true;
        fake.sales << FakeEbayTrading::Sale{ QStringLiteral("1"), 2, 2 } << purchased;
        Api_Ebay api(QStringLiteral("tok"), true);
        QStringList unknown;
        QCOMPARE(api.getSoldItemIds(30, &unknown), QStringList{ QStringLiteral("1") });
        QCOMPARE(unknown, QStringList{ QStringLiteral("2") });
    }

    // A page's own totals, and the count's number of listings.
    void pageTotals()
    {
        FakeEbayTrading fake;
        fake.install();
        for (int i = 0; i < 3; ++i) {
            FakeEbayTrading::Listing l;
            l.itemId = QString::number(20 + i);
            fake.listings << l;
        }
        Api_Ebay api(QStringLiteral("tok"), true);
        // The call returns the number of pages, while listingCount keeps the number of listings
        // from the same reply: 1 page, 3 listings.
        QCOMPARE(api.getMyeBaySellingPageCount(QStringLiteral("77"), QString(), QString()), 1);
        QCOMPARE(api.listingCount(), 3);
        Api_Ebay page(QStringLiteral("tok"), false);
        page.setParameters(1, QStringLiteral("uid"), {}, false, QStringLiteral("77"), QString(), QString(), {}, {});
        QSignalSpy complete(&page, &Api_Ebay::pageComplete);
        page.getMyeBaySelling();
        QCOMPARE(complete.count(), 1);
        // The second and third arguments of pageComplete are the totals of pages and listings,
        // here 1 and 3.
        QCOMPARE(complete.first().at(1).toInt(), 1);
        QCOMPARE(complete.first().at(2).toInt(), 3);
        fake.pagesWithoutTotals = true;
        Api_Ebay again(QStringLiteral("tok"), false);
        again.setParameters(1, QStringLiteral("uid"), {}, false, QStringLiteral("77"), QString(), QString(), {}, {});
        QSignalSpy completeAgain(&again, &Api_Ebay::pageComplete);
        again.getMyeBaySelling();
        // -1 stands for a total the page did not give, so it cannot be mistaken for a seller with
        // 0 listings.
        QCOMPARE(completeAgain.first().at(2).toInt(), -1);
    }

    void readersOnGarbage_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::newRow("empty") << "";
        QTest::newRow("not xml") << "<html><body>Wartung";
        // The reply breaks off after a Success, so a reader that trusted the acknowledgement alone
        // would accept half an item.
        QTest::newRow("cut") << "<GetItemResponse><Ack>Success</Ack><Item><Title>Ha";
    }
    void readersOnGarbage()
    {
        QFETCH(QString, reply);
        AdItem item;
        // The three readers report trouble in different ways: by an error text in the result, by a
        // found flag and through an error parameter. Each garbled reply has to trip all three.
        QVERIFY(!EbayTradingReplies::readItem(reply, item).readerError.isEmpty());
        QVERIFY(!EbayTradingReplies::readPageCount(reply).found);
        QString error;
        EbayTradingReplies::readSellerPage(reply, &error);
        QVERIFY(!error.isEmpty());
    }
};

// Supplies main with an application object and runs the private slots. The moc include after it is
// needed because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TstApiEbay)
#include "tst_apiebay.moc"
