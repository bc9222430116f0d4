/*
 * Runs the Magento article import against a fake shop and looks at what reaches the database:
 * items, folder links, pictures, activity entries and the date of the last refresh. Each test
 * builds a Shop, fills its fake with products, stock and attributes, adjusts the interface row
 * with set() and calls run(), which imports categories and then articles. Tests about known
 * products also set up a fake marketplace relay, so that pausing, resuming and ending can be
 * checked at the remote ad. The clock, the shutdown flag and the importer registration are shared
 * by the whole process and are put back after each test.
 */
#include "EbayKlFixture.h"
#include "FakeMagento.h"
#include "JpegFixture.h"
#include "ShopTestFixture.h"
#include "TextHoldRows.h"

#include "common/Clock.h"
#include "common/HttpHelpers.h"
#include "common/WorkerWait.h"
#include "shops/magento/MagentoImporter.h"

#include <QJsonArray>
#include <QtTest>

// The Magento article import (new and known products, the last refresh)
// against the Magento fake, through the importer and the cycle.
class TstMagentoArticles : public QObject
{
    Q_OBJECT

    struct Shop
    {
        // Everything one test needs, built afresh per test. The constructor body uses the fake's
        // address as well as the database, so both are members that exist before it runs.
        FakeMagento fake;
        ShopTestFixture f;
        ShopInterface record;

        explicit Shop(const ShopTargetAccounts &accounts = {}, const QString &lastRefresh = QStringLiteral("2026-01-01"))
        {
            // The arguments are id, parent id and name, then the children. The tests put products
            // into 12, 15 and 20, which hang below the default category 2.
            fake.setCategories(FakeMagento::category(
                1, 0, "Root Catalog",
                { FakeMagento::category(2, 1, "Default Category",
                                        { FakeMagento::category(12, 2, "Sofas"), FakeMagento::category(15, 2, "Sessel"),
                                          FakeMagento::category(20, 2, "Deko") }) }));
            record = fake.interfaceRecord(QStringLiteral("Magento-Laden"));
            record.accounts = accounts;
            record.stockCode = -10;
            record.save(*f.db);
            // Written after save(), because the UPDATE needs the row to exist. There is no WHERE
            // here or in the helpers below: they rely on extapis holding this single interface.
            f.db->execSql(QStringLiteral("UPDATE extapis SET extapis_lastrefresh='%1'").arg(lastRefresh));
        }

        // The text goes into the statement as it is, so a caller quotes its own string values. A
        // change takes effect at the next run(), which loads the interface again.
        void set(const QString &assignment) { f.db->execSql(QStringLiteral("UPDATE extapis SET ") + assignment); }

        bool run()
        {
            // Loaded from the database on each run, so a second run works with the date the first
            // one stored and with changes made through set(). first() needs an active magento
            // interface to be there.
            const ShopInterface shop = ShopInterface::loadActive(*f.db, QStringLiteral("magento")).first();
            f.worker.loadInterface(shop);
            MagentoImporter importer;
            // The categories come first because an item's folder is looked up among the folders
            // they create. If they fail, the articles are not tried and the run counts as failed.
            return importer.importCategories(f.worker, *f.db) && importer.importArticles(f.worker, *f.db, shop.accounts);
        }

        QString uid() { return f.db->selectValue(QStringLiteral("SELECT extapis_uid FROM extapis")); }
        // Products and categories share this form, the interface's uid, an underscore and the
        // shop's number: product 7 becomes "<uid>_7", and folder() builds the key of category 12
        // the same way.
        QString ext(int product) { return uid() + QLatin1Char('_') + QString::number(product); }
        QString folder(int category)
        {
            return f.db->selectValue(QStringLiteral("SELECT id FROM folders WHERE externalid='%1'").arg(ext(category)));
        }
        // Meant for tests with one item per product. Several items may carry the same external id,
        // as in knownProducts(); those tests read their rows by item id instead.
        QString itemValue(int product, const char *column)
        {
            return f.db->selectValue(QStringLiteral("SELECT %1 FROM items WHERE externalid='%2'")
                                         .arg(QLatin1String(column), ext(product)));
        }
        int items() { return f.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM items")).toInt(); }
        QString lastRefresh() { return f.db->selectValue(QStringLiteral("SELECT extapis_lastrefresh FROM extapis")); }
    };

    // The order of the ids matters: the first category becomes the item's folder, the others
    // become links.
    static QJsonArray categories(const QStringList &ids)
    {
        return { FakeMagento::attribute(QStringLiteral("category_ids"), QJsonArray::fromStringList(ids)) };
    }

private slots:
    void init()
    {
        // The run's date is the shop's (UTC), whatever the local time says.
        Clock::setFixed(QDateTime(QDate(2026, 12, 16), QTime(23, 30), Qt::UTC));
    }

    void cleanup()
    {
        // These three outlive a test object. Qt Test calls cleanup() after a failed test as well,
        // so a fixed clock, a shutdown flag or an installed importer does not leak into the next
        // test.
        Clock::reset();
        setAppDown(false);
        ShopImporter::setCreator(QStringLiteral("magento"), {});
    }

    void newItem()
    {
        ShopTargetAccounts accounts;
        // Two of the marketplaces get an account. marktde gets none, and its flag on the item is
        // expected to be 0.
        accounts.ebay = 3;
        accounts.shpock = 2;
        Shop s(accounts);
        QJsonArray attributes = categories({ "12", "15", "20" });
        // The image named here is also the first one in the gallery below and must not be stored
        // twice.
        attributes << FakeMagento::attribute("image", "/s/o/sofa.jpg") << FakeMagento::attribute("url_key", "sofa-blau")
                   << FakeMagento::attribute("short_description", "Farbe [[color]]");
        s.fake.addProduct(7, QStringLiteral("SO-7"), QStringLiteral("Sofa"), 19.99, 1, attributes);
        // Status 2 marks a disabled product, status 1 an enabled one.
        s.fake.addProduct(8, QStringLiteral("SO-8"), QStringLiteral("Aus"), 10, 2);
        s.fake.setStock(QStringLiteral("SO-7"), 4, true);
        s.fake.setGallery(QStringLiteral("SO-7"), { QStringLiteral("/s/o/sofa.jpg"), QStringLiteral("/s/o/zwei.PNG") });
        // A choice attribute: the product carries only the option number 49, and the import has to
        // find the label "Blau" for it.
        s.fake.addAttribute(QStringLiteral("color"), QStringLiteral("Farbe"), { { "49", "Blau" } });
        // Replaces the whole attribute list of the stored product, so the earlier attributes are
        // repeated in front of the colour.
        s.fake.product(QStringLiteral("SO-7"))["custom_attributes"] =
            QJsonArray(attributes) << FakeMagento::attribute("color", "49");
        // Both names need a picture behind them. The second is JPEG data under a .PNG name; the
        // stored name is expected to end in lower case .png.
        s.fake.addPicture(QStringLiteral("/s/o/sofa.jpg"), plainJpeg(40, 30, Qt::red));
        s.fake.addPicture(QStringLiteral("/s/o/zwei.PNG"), plainJpeg(40, 30, Qt::blue));

        QVERIFY2(s.run(), qPrintable(s.f.worker.lastError));
        QCOMPARE(s.items(), 1); // the disabled product is not taken
        QCOMPARE(s.itemValue(7, "folder"), s.folder(12));
        // The shop's 19.99 is stored as the whole amount 24. The NOVAT option, which keeps the
        // shop's price in filters(), is not set here.
        QCOMPARE(s.itemValue(7, "price"), QStringLiteral("24"));
        // A new item starts with a quantity of 1 although the shop reports 4 in stock.
        QCOMPARE(s.itemValue(7, "quantity"), QStringLiteral("1"));
        QCOMPARE(s.itemValue(7, "sku"), QStringLiteral("SO-7"));
        // A placeholder turns into the attribute's label and its value, "Farbe: Blau", which
        // follows the word "Farbe" already standing in the text.
        QCOMPARE(s.itemValue(7, "desc"), QStringLiteral("Farbe Farbe: Blau"));
        const QString page = s.fake.address() + QStringLiteral("/index.php/catalog/product/view/id/7");
        // The page address is built from the product number. The url_key "sofa-blau" plays no part
        // in it.
        QCOMPARE(s.itemValue(7, "seourl"), page);
        QCOMPARE(s.itemValue(7, "free_01"), page);
        QCOMPARE(s.itemValue(7, "account"), QStringLiteral("3"));
        QCOMPARE(s.itemValue(7, "ebay_active"), QStringLiteral("1"));
        QCOMPARE(s.itemValue(7, "marktde_active"), QStringLiteral("0"));
        // Shpock's account is not kept in the items table but in a row of its own per platform.
        QCOMPARE(s.f.db->selectValue("SELECT ip_account FROM ip_items_platforms WHERE ip_platformtype='shpock'"),
                 QStringLiteral("2"));
        // Further categories as links of external ids; every folder counted.
        QCOMPARE(s.f.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM itemstofolders WHERE item_id='%1'").arg(s.ext(7))),
                 QStringLiteral("2"));
        // Both sides of a link are external ids, not row numbers. Of the linked categories 15 and
        // 20, the first in text order is 15.
        QCOMPARE(s.f.db->selectValue(QStringLiteral("SELECT folder_id FROM itemstofolders WHERE item_id='%1' ORDER BY "
                                                    "folder_id LIMIT 1")
                                         .arg(s.ext(7))),
                 s.ext(15));
        for (int category : { 12, 15, 20 })
            QVERIFY(s.f.counts.contains(qMakePair(s.folder(category).toInt(), 1)));
        // Pictures: the page's picture once, then the gallery's second.
        const QString first = md5Hex(s.uid() + s.fake.address() + QStringLiteral("/media//catalog/product/s/o/sofa.jpg"));
        // The file name is the md5 of the uid and the picture's address, with the double slash
        // after "media" as part of the hashed text. A tidied address would give another name.
        QCOMPARE(s.itemValue(7, "image"), first + QStringLiteral(".jpg"));
        QVERIFY(s.itemValue(7, "image2").endsWith(QLatin1String(".png")));
        QVERIFY(!s.itemValue(7, "image_thumb").isEmpty());
        QVERIFY(QFile::exists(s.f.db->adImagesPath() + QLatin1Char('/') + first + QStringLiteral(".jpg")));
        // The activity entry with the price.
        QCOMPARE(s.f.newsKinds(), QStringList { QStringLiteral("newmagento") });
        QCOMPARE(s.f.db->selectValue("SELECT price FROM itemshistory WHERE infotype='newmagento'"), QStringLiteral("24"));
        QCOMPARE(s.lastRefresh(), QStringLiteral("2026-12-16"));

        // A second run finds the item known: nothing new.
        s.f.news.clear();
        // The entries were cleared before this run, so the empty list below speaks for the second
        // run alone.
        QVERIFY(s.run());
        QCOMPARE(s.items(), 1);
        QVERIFY(s.f.news.isEmpty());
    }

    void texts_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("template_");
        QTest::addColumn<QString>("shortText");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("description");
        // The source number picks the text: -10 takes the short description, -9 the description,
        // and -8 the template stored in extapis_field4.
        QTest::newRow("short description") << -10 << "" << "Kurz" << "Sofa" << "Kurz";
        QTest::newRow("description") << -9 << "" << "Kurz" << "Sofa" << "<p>Lang</p>";
        QTest::newRow("template") << -8 << "[[title]]<br>[[description]]" << "Kurz" << "Sofa" << "Sofa<br><p>Lang</p>";
        // The outer brackets belong to FIXTITLE, the inner ones are placeholders. In a title they
        // give bare values without labels, and the double space in "Max  Sofa" is reduced to one.
        // What follows the tag stays as the description, including its leading space.
        QTest::newRow("fixed title") << -10 << "" << "FIXTITLE[[[[name_kurz]] [[teil]]]] Neu" << "Max Sofa 4711" << " Neu";
        // Unknown placeholders vanish and leave the spaces around them, hence the double spaces.
        // [teil] in single brackets is replaced too, while a closing or opening pair without its
        // partner stays as text.
        QTest::newRow("placeholders left") << -10 << "" << "A [[unbekannt]] B [teil] [[ C ]] x ]] y [[ z"
                                           << "Sofa" << "A  B Teilenummer: 4711  x ]] y [[ z";
        // Without the closing brackets no title is taken: the product's name stays, only the tag
        // itself is removed, and the rest remains as the description.
        QTest::newRow("unclosed fixed title") << -10 << "" << "FIXTITLE[[ohne Ende" << "Sofa" << "ohne Ende";
    }

    void texts()
    {
        QFETCH(int, source);
        QFETCH(QString, template_);
        QFETCH(QString, shortText);
        Shop s;
        s.set(QStringLiteral("extapis_field9='%1', extapis_field4='%2'").arg(source).arg(template_));
        s.fake.addAttribute(QStringLiteral("name_kurz"), QStringLiteral("Title (kurz)"));
        s.fake.addAttribute(QStringLiteral("teil"), QStringLiteral("Teilenummer"));
        s.fake.addProduct(7, QStringLiteral("SO-7"), QStringLiteral("Sofa"), 10, 1,
                          { FakeMagento::attribute("short_description", shortText),
                            FakeMagento::attribute("description", "<p>Lang</p>"),
                            FakeMagento::attribute("name_kurz", "Max  Sofa"), FakeMagento::attribute("teil", "4711") });
        QVERIFY(s.run());
        // QTEST fetches the expected value by its column name, so title and description need no
        // QFETCH above.
        QTEST(s.itemValue(7, "title"), "title");
        QTEST(s.itemValue(7, "desc"), "description");
    }

    void filters_data()
    {
        QTest::addColumn<QString>("options");
        QTest::addColumn<int>("rule");
        QTest::addColumn<double>("price");
        QTest::addColumn<int>("stock"); // -1: no stock item
        QTest::addColumn<bool>("imported");
        // NOVAT[] keeps the price at 25, so the limit is compared with the number in the row. The
        // spaces around 30 must not make the limit unreadable.
        QTest::newRow("below MINPRICE") << "NOVAT[]MINPRICE[ 30 ]" << -10 << 25.0 << 5 << false;
        // The limit itself is still allowed: only a price below 30 is turned away.
        QTest::newRow("at MINPRICE") << "NOVAT[]MINPRICE[30]" << -10 << 30.0 << 5 << true;
        QTest::newRow("above MAXPRICE") << "NOVAT[]MAXPRICE[20]" << -10 << 25.0 << 5 << false;
        // A maximum of 0 means no upper limit; read as a number it would shut out the product at
        // 25.
        QTest::newRow("MAXPRICE 0") << "NOVAT[]MAXPRICE[0]" << -10 << 25.0 << 5 << true;
        // The rules are -9 for pause, -8 for end and -10 for ignoring the stock. Under the first,
        // a new product at stock 0 is not taken.
        QTest::newRow("pause rule, no stock") << "" << -9 << 25.0 << 0 << false;
        QTest::newRow("end rule, stock") << "" << -8 << 25.0 << 2 << true;
        // An unknown stock is not treated as 0, so the product is imported even though the pause
        // rule is set.
        QTest::newRow("stock unreadable") << "" << -9 << 25.0 << -1 << true;
        QTest::newRow("ignore stock") << "" << -10 << 25.0 << 0 << true;
    }

    void filters()
    {
        QFETCH(QString, options);
        QFETCH(int, rule);
        QFETCH(double, price);
        QFETCH(int, stock);
        Shop s;
        s.set(QStringLiteral("extapis_fixtext='%1', extapis_nostockaction=%2").arg(options).arg(rule));
        s.fake.addProduct(7, QStringLiteral("SO-7"), QStringLiteral("Sofa"), price, 1, categories({ "12" }));
        // For -1 the fake gets no stock item for the product, which is not the same as one with
        // quantity 0.
        if (stock >= 0)
            s.fake.setStock(QStringLiteral("SO-7"), stock, stock > 0);
        QVERIFY(s.run());
        QTEST(s.items() == 1, "imported");
    }

    // A product without category lands in the interface's root folder,
    // never in folder 0 (which the tree does not show).
    void withoutCategory()
    {
        Shop s;
        s.fake.addProduct(7, QStringLiteral("SO-7"), QStringLiteral("Sofa"), 10, 1);
        QVERIFY(s.run());
        // The root folder has the external id "<uid>_0", the same form as a category with number
        // 0.
        const QString root = s.f.db->selectValue(QStringLiteral("SELECT id FROM folders WHERE externalid='%1_0'").arg(s.uid()));
        QCOMPARE(s.itemValue(7, "folder"), root);
        QVERIFY(s.f.counts.contains(qMakePair(root.toInt(), 1)));
    }

    void knownProducts_data()
    {
        QTest::addColumn<int>("rule");
        QTest::addColumn<int>("stock"); // -1: no stock item
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("folder");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<int>("folderAfter");
        QTest::addColumn<QString>("adState");
        QTest::addColumn<int>("stored"); // the items' quantity before the run
        // Rules and folders use the same numbers with different meanings. As a rule, -9 is pause
        // and -8 is end; as a folder, -9 holds active ads, -7 paused ones and -8 ended ones. Here
        // rule -9 moves the ad from folder -9 to -7.
        QTest::newRow("pause without stock") << -9 << 0 << "ACTIVE" << -9 << "0" << -7 << "PAUSED" << 2;
        QTest::newRow("resume with stock") << -9 << 5 << "PAUSED" << -7 << "5" << -9 << "ACTIVE" << 2;
        // A paused ad is ended as well, not only an active one.
        QTest::newRow("end without stock") << -8 << 0 << "PAUSED" << -7 << "0" << -8 << "DELETED" << 2;
        // Ignoring the stock concerns the ad only: the quantity still follows the shop down to 0.
        QTest::newRow("ignore stock") << -10 << 0 << "ACTIVE" << -9 << "0" << -9 << "ACTIVE" << 2;
        // With no stock to read, the stored quantity 2 stays and the ad is left alone.
        QTest::newRow("stock unreadable") << -9 << -1 << "ACTIVE" << -9 << "2" << -9 << "ACTIVE" << 2;
        // Nothing new about the stock: an ad still online at 0 is owed its
        // end or pause all the same (one a marketplace refused before).
        QTest::newRow("end rule, still 0") << -8 << 0 << "PAUSED" << -7 << "0" << -8 << "DELETED" << 0;
        QTest::newRow("end rule, still 0, online") << -8 << 0 << "ACTIVE" << -9 << "0" << -8 << "DELETED" << 0;
        QTest::newRow("pause rule, still 0") << -9 << 0 << "ACTIVE" << -9 << "0" << -7 << "PAUSED" << 0;
    }

    void knownProducts()
    {
        QFETCH(int, rule);
        QFETCH(int, stock);
        QFETCH(QString, state);
        QFETCH(int, folder);
        Clock::reset(); // the relay fixture works on the real clock
        Shop s;
        EbayKlFixture relay;
        // The remote ad's number 100 is the itemid of the online item below; it ties the two
        // together.
        FakeRelay::Ad ad { QStringLiteral("100"), QStringLiteral("Sofa") };
        ad.state = state;
        relay.relay.addAd(ad);
        // The account carries the relay's own login data, so what the worker asks of the
        // marketplace arrives at the relay.
        const int eb = s.f.account(QStringLiteral("eBay Kleinanzeigen"), relay.account.username, relay.account.password,
                                   relay.account.token);
        s.set(QStringLiteral("extapis_nostockaction=%1").arg(rule));
        // The product is disabled (2) and costs 0. A new product like this would not be taken, but
        // the items already known must still follow its price and stock.
        s.fake.addProduct(7, QStringLiteral("SO-7"), QStringLiteral("Sofa"), 0, 2, categories({ "12" }));
        if (stock >= 0)
            s.fake.setStock(QStringLiteral("SO-7"), stock, stock > 0);
        QFETCH(int, stored);
        // Two items share the product's external id, one without an ad and one with an ad online.
        // The price has to reach both.
        const int offline = s.f.item({ { "externalid", s.ext(7) }, { "folder", 12 }, { "quantity", stored }, { "price", 24 } });
        const int online = s.f.item({ { "externalid", s.ext(7) }, { "folder", folder }, { "quantity", stored },
                                      { "price", 24 }, { "account", eb }, { "ebay_active", 1 }, { "itemid", "100" },
                                      { "state", state } });
        QVERIFY2(s.run(), qPrintable(s.f.worker.lastError));
        // No third item may appear for a product that is already known.
        QCOMPARE(s.items(), 2);
        // The price follows the shop (also to 0) on every item of the product.
        QCOMPARE(s.f.value(offline, "price"), QStringLiteral("0"));
        QCOMPARE(s.f.value(online, "price"), QStringLiteral("0"));
        QTEST(s.f.value(online, "quantity"), "quantity");
        QTEST(s.f.value(online, "folder").toInt(), "folderAfter");
        // Asked of the relay and not of the items table, so a change made only locally would not
        // pass.
        QTEST(relay.relay.ad(QStringLiteral("100")).state, "adState");
    }

    // An end the marketplace refused is asked again on the next run, also
    // when the list no longer names the product (it names only products
    // changed since the last run).
    void refusedEndAskedAgain()
    {
        Clock::reset(); // the relay fixture works on the real clock
        Shop s;
        EbayKlFixture relay;
        relay.relay.addAd({ QStringLiteral("100"), QStringLiteral("Sofa") });
        const int eb = s.f.account(QStringLiteral("eBay Kleinanzeigen"), relay.account.username, relay.account.password,
                                   relay.account.token);
        s.set(QStringLiteral("extapis_nostockaction=-8"));
        // Changed one day after the stored refresh date, so the first run lists the product. That
        // run moves the date past 2 January, and the second run's list no longer names it.
        s.fake.addProduct(7, QStringLiteral("SO-7"), QStringLiteral("Sofa"), 24, 2, categories({ "12" }),
                          QStringLiteral("2026-01-02 08:00:00"));
        s.fake.setStock(QStringLiteral("SO-7"), 0, false);
        const int online = s.f.item({ { "externalid", s.ext(7) }, { "folder", -9 }, { "quantity", 2 }, { "price", 24 },
                                      { "account", eb }, { "ebay_active", 1 }, { "itemid", "100" }, { "state", "ACTIVE" } });
        // The relay answers the request to end the ad with an error, while its other scripts work
        // as before.
        relay.relay.overrideScript(QStringLiteral("/ad_end.php"), FakeHttpServer::Reply{ 500, {}, "Fehler" });
        // The refusal does not fail the run. The quantity goes to 0 and the date moves on, but the
        // item stays in folder -9, which shows that its ad is still owed an end.
        QVERIFY2(s.run(), qPrintable(s.f.worker.lastError));
        QCOMPARE(s.f.value(online, "quantity"), QStringLiteral("0"));
        QCOMPARE(s.f.value(online, "folder"), QStringLiteral("-9"));
        // The real clock is running here, so only the order can be checked. Dates written as year,
        // month and day compare correctly as text.
        QVERIFY(s.lastRefresh() > QLatin1String("2026-01-02"));

        relay.relay.clearOverrides();
        QVERIFY2(s.run(), qPrintable(s.f.worker.lastError));
        // One refused request from the first run and one accepted from the second. A larger number
        // would mean that an end was asked for more than once in a run.
        QCOMPARE(relay.relay.requests(QStringLiteral("/ad_end.php")).size(), 2);
        QCOMPARE(s.f.value(online, "folder"), QStringLiteral("-8"));
        QCOMPARE(s.f.value(online, "state"), QStringLiteral("DELETED"));
    }

    // A stock item the import cannot read (as the shop's replies may shape
    // it) is no stock of 0: the quantity stays and no ad is paused.
    void unreadableStockItemActsOnNothing_data()
    {
        QTest::addColumn<QJsonObject>("stockItem");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<int>("folderAfter");
        QTest::newRow("qty null") << QJsonObject { { "qty", QJsonValue() }, { "is_in_stock", true }, { "manage_stock", true } }
                                  << "2" << -9;
        QTest::newRow("qty foreign text")
            << QJsonObject { { "qty", "viele" }, { "is_in_stock", true }, { "manage_stock", true } } << "2" << -9;
        // The number alone would read as no stock, but the flag arrives as a text instead of a
        // boolean, so the whole stock item counts as unreadable.
        QTest::newRow("is_in_stock as text")
            << QJsonObject { { "qty", 0 }, { "is_in_stock", "0" }, { "manage_stock", true } } << "2" << -9;
        // The counterpart to the rows above: a readable 0 is acted upon, with the quantity written
        // and the ad moved to the paused folder -7.
        QTest::newRow("none left") << QJsonObject { { "qty", 0 }, { "is_in_stock", false }, { "manage_stock", true } } << "0"
                                   << -7;
    }
    void unreadableStockItemActsOnNothing()
    {
        QFETCH(QJsonObject, stockItem);
        Clock::reset(); // the relay fixture works on the real clock
        Shop s;
        EbayKlFixture relay;
        FakeRelay::Ad ad { QStringLiteral("100"), QStringLiteral("Sofa") };
        ad.state = QStringLiteral("ACTIVE");
        relay.relay.addAd(ad);
        const int eb = s.f.account(QStringLiteral("eBay Kleinanzeigen"), relay.account.username, relay.account.password,
                                   relay.account.token);
        // With the pause rule set, a stock wrongly read as 0 would show up as a move from folder
        // -9 to -7.
        s.set(QStringLiteral("extapis_nostockaction=-9"));
        s.fake.addProduct(7, QStringLiteral("SO-7"), QStringLiteral("Sofa"), 0, 2, categories({ "12" }));
        stockItem.insert(QStringLiteral("item_id"), 1);
        s.fake.setStockItem(QStringLiteral("SO-7"), stockItem);
        // A second item of the product without an ad, so that the run deals with both kinds side
        // by side.
        s.f.item({ { "externalid", s.ext(7) }, { "folder", 12 }, { "quantity", 2 }, { "price", 24 } });
        const int online = s.f.item({ { "externalid", s.ext(7) }, { "folder", -9 }, { "quantity", 2 }, { "price", 24 },
                                      { "account", eb }, { "ebay_active", 1 }, { "itemid", "100" }, { "state", "ACTIVE" } });
        QVERIFY2(s.run(), qPrintable(s.f.worker.lastError));
        QTEST(s.f.value(online, "quantity"), "quantity");
        QTEST(s.f.value(online, "folder").toInt(), "folderAfter");
    }

    // A product whose price the reply does not tell (missing, null, a text
    // that is no amount) is no product at price 0: a new one is held with
    // an entry, a known one keeps its items' stored price.
    void unreadablePrice_data()
    {
        QTest::addColumn<QJsonValue>("price"); // undefined: no "price" member
        QTest::addColumn<bool>("known");
        const QList<QPair<const char *, QJsonValue>> prices {
            { "missing", QJsonValue(QJsonValue::Undefined) },
            { "null", QJsonValue() },
            { "foreign text", QJsonValue(QStringLiteral("auf Anfrage")) },
            { "comma text", QJsonValue(QStringLiteral("12,50 €")) },
        };
        // Each of the four prices is tried with a new and with a known product, which makes eight
        // rows.
        for (const auto &price : prices) {
            QTest::addRow("new, %s", price.first) << price.second << false;
            QTest::addRow("known, %s", price.first) << price.second << true;
        }
    }
    void unreadablePrice()
    {
        QFETCH(QJsonValue, price);
        QFETCH(bool, known);
        Shop s;
        s.fake.addProduct(7, QStringLiteral("SO-7"), QStringLiteral("Sofa"), 0, 1, categories({ "12" }));
        // An undefined value stands for a reply without the member; the other values, null
        // included, are sent as they are.
        if (price.isUndefined())
            s.fake.product(QStringLiteral("SO-7")).remove(QStringLiteral("price"));
        else
            s.fake.product(QStringLiteral("SO-7"))[QStringLiteral("price")] = price;
        s.fake.setStock(QStringLiteral("SO-7"), 4, true);
        // Only a known product gets an item beforehand. The 0 in the other case is not used,
        // because that branch checks the number of items instead.
        const int item = known ? s.f.item({ { "externalid", s.ext(7) }, { "folder", 12 }, { "price", 24 } }) : 0;
        QVERIFY2(s.run(), qPrintable(s.f.worker.lastError));
        // For a known product the unreadable price passes quietly: the stored 24 stays and no
        // entry is written. A new one has no price to fall back on, so it is reported.
        if (known) {
            QCOMPARE(s.items(), 1);
            QCOMPARE(s.f.value(item, "price"), QStringLiteral("24"));
            QVERIFY(s.f.news.isEmpty());
            return;
        }
        // The run itself succeeded above: holding back one product is no failure of the import.
        QCOMPARE(s.items(), 0);
        QCOMPARE(s.f.newsKinds(), QStringList { QStringLiteral("xfail") });
        QCOMPARE(s.f.news.first().textinfo,
                 QStringLiteral("Der Artikel \"Sofa\" (Nr. 7) wird nicht übernommen: der Shop nennt keinen Preis"));
    }

    // An outbox ad a hold keeps takes neither the price nor the pictures of
    // a listed product, with an entry, and the run keeps its date so the
    // next one lists the product again; after the hold that run writes them.
    void heldAdTakesTheChangeAfterItsHold_data()
    {
        addTextHoldRows();
    }

    void heldAdTakesTheChangeAfterItsHold()
    {
        QFETCH(int, isEdit);
        Shop s;
        s.fake.addProduct(7, QStringLiteral("SO-7"), QStringLiteral("Sofa"), 30, 1, categories({ "12" }));
        s.fake.setStock(QStringLiteral("SO-7"), 4, true);
        s.fake.setGallery(QStringLiteral("SO-7"), { QStringLiteral("/s/o/sofa.jpg") });
        s.fake.addPicture(QStringLiteral("/s/o/sofa.jpg"), plainJpeg(40, 30, Qt::red));
        // The product has two items: one in a normal folder, which takes the change at once, and
        // one in the outbox folder -2, which is held. Both start with the same price and picture,
        // so a difference after the run comes from the hold.
        const int own = s.f.item({ { "externalid", s.ext(7) }, { "folder", 12 }, { "price", 24 }, { "image", "alt.jpg" } });
        const int ad = s.f.item({ { "externalid", s.ext(7) }, { "folder", -2 }, { "folderold", 12 }, { "price", 24 },
                                  { "image", "alt.jpg" }, { "is_edit", isEdit } });
        QVERIFY2(s.run(), qPrintable(s.f.worker.lastError));
        // The new price is taken from the free item rather than written out, and the held ad is
        // compared with it after the second run.
        const QString price = s.f.value(own, "price");
        QVERIFY(price != QLatin1String("24"));
        QVERIFY(s.f.value(own, "image") != QLatin1String("alt.jpg"));
        QCOMPARE(s.f.value(ad, "price"), QStringLiteral("24"));
        QCOMPARE(s.f.value(ad, "image"), QStringLiteral("alt.jpg"));
        QCOMPARE(s.f.value(ad, "is_edit"), QString::number(isEdit));
        QCOMPARE(s.f.newsKinds(), QStringList { QStringLiteral("xfail") });
        // The run succeeded, yet the date must stay. If it moved on, the next list could leave out
        // this product and the held ad would miss the change.
        QCOMPARE(s.lastRefresh(), QStringLiteral("2026-01-01"));

        // The hold is lifted by hand in the table; nothing changes in the shop between the two
        // runs.
        s.f.db->execSql(QStringLiteral("UPDATE items SET is_edit=1 WHERE id=%1").arg(ad));
        QVERIFY2(s.run(), qPrintable(s.f.worker.lastError));
        QCOMPARE(s.f.value(ad, "price"), price);
        QCOMPARE(s.f.value(ad, "image"), s.f.value(own, "image"));
        QVERIFY(s.lastRefresh() != QLatin1String("2026-01-01"));
    }

    // The last refresh moves only after the last page of a complete run,
    // to the date the run started (UTC).
    void paging_data()
    {
        QTest::addColumn<int>("products");
        QTest::addColumn<int>("reportedTotal"); // -1: the real one
        QTest::addColumn<bool>("emptyAfterLast");
        QTest::addColumn<int>("failingPage");   // 0: none
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QList<int>>("pages");
        QTest::addColumn<int>("items");
        QTest::addColumn<QString>("lastRefresh");
        const QString moved = QStringLiteral("2026-12-16"), kept = QStringLiteral("2026-01-01");
        // Even with no products the first page has to be asked, and its empty answer counts as a
        // complete run that moves the date.
        QTest::newRow("nothing changed") << 0 << -1 << false << 0 << true << QList<int> { 1 } << 0 << moved;
        // A page holds 50 products, so 120 take three pages of 50, 50 and 20.
        QTest::newRow("three pages") << 120 << -1 << false << 0 << true << QList<int> { 1, 2, 3 } << 120 << moved;
        // The shop claims 500 products but has 60, so the reported total cannot end the loop. An
        // empty third page has to.
        QTest::newRow("total never reached, empty page")
            << 60 << 500 << true << 0 << true << QList<int> { 1, 2, 3 } << 60 << moved;
        // Here the shop repeats its last page when asked beyond the end. The import must notice
        // this, or it would go on asking; the 10 repeated products must not become new items.
        QTest::newRow("total never reached, last page again")
            << 60 << 500 << false << 0 << true << QList<int> { 1, 2, 3 } << 60 << moved;
        // What the first page brought stays stored, 50 items, but the date is kept so that the
        // next run starts from the same point.
        QTest::newRow("second page fails") << 120 << -1 << false << 2 << false << QList<int> { 1, 2 } << 50 << kept;
        // A negative number picks the other kind of broken reply: valid JSON that has no items
        // list. It must count as a failure and not as an empty last page.
        QTest::newRow("second page without items") << 120 << -1 << false << -2 << false << QList<int> { 1, 2 } << 50 << kept;
    }

    void paging()
    {
        QFETCH(int, products);
        QFETCH(int, reportedTotal);
        QFETCH(bool, emptyAfterLast);
        QFETCH(int, failingPage);
        Shop s;
        for (int i = 1; i <= products; ++i)
            s.fake.addProduct(i, QStringLiteral("P-%1").arg(i), QStringLiteral("Artikel %1").arg(i), 10, 1, categories({ "12" }));
        s.fake.reportedTotal = reportedTotal;
        s.fake.afterLast = emptyAfterLast ? FakeMagento::AfterLast::EmptyPage : FakeMagento::AfterLast::RepeatLast;
        if (failingPage != 0) {
            // A cut reply, or (negative page) a well-formed one without items.
            FakeHttpServer::Reply broken;
            broken.status = 200;
            broken.body = failingPage > 0 ? "{\"items\":[{\"id\":" : "{\"message\":\"Wartung\",\"total_count\":120}";
            s.fake.pageReplies.insert(qAbs(failingPage), broken);
        }
        QStringList statuses;
        // Collects the progress texts in the order they are sent; the first and the last are
        // compared below.
        connect(&s.f.worker, &Shopware::getStatus, this, [&statuses](const QString &text) { statuses << text; });
        QTEST(s.run(), "ok");
        QTEST(s.fake.pagesAsked(), "pages");
        QTEST(s.items(), "items");
        QTEST(s.lastRefresh(), "lastRefresh");
        // Both kinds of broken page lead to the same message about an unreadable reply.
        if (failingPage != 0)
            QVERIFY2(s.f.worker.lastError.contains(QStringLiteral("Die Rückgabe konnte nicht gelesen werden")),
                     qPrintable(s.f.worker.lastError));
        // The progress counts products across the pages, from 1 to 120, and does not start again
        // on page two. As the first text is already about articles, the category import must not
        // send one before it.
        if (products == 120 && failingPage == 0) {
            QCOMPARE(statuses.first(), QStringLiteral("Aktualisiere Magento Artikel (1/120)"));
            QCOMPARE(statuses.last(), QStringLiteral("Aktualisiere Magento Artikel (120/120)"));
        }
    }

    // A shutdown during the run: no further product or page, the date
    // stays.
    void shutdownKeepsTheDate()
    {
        Shop s;
        // 60 products fill one page and start a second, so a run that ignored the shutdown would
        // show in the pages asked.
        for (int i = 1; i <= 60; ++i)
            s.fake.addProduct(i, QStringLiteral("P-%1").arg(i), QStringLiteral("Artikel %1").arg(i), 10, 1);
        int seen = 0;
        connect(&s.f.worker, &Shopware::getStatus, this, [&seen](const QString &) {
            // The third text arrives while the third product is being handled. That product is
            // still finished, which gives the 3 items expected below.
            if (++seen == 3)
                setAppDown(true);
        });
        // A shutdown is no failure, so run() returns true; the unchanged date alone tells that the
        // run was not complete.
        QVERIFY(s.run());
        QCOMPARE(s.fake.pagesAsked(), QList<int> { 1 });
        QCOMPARE(s.items(), 3);
        QCOMPARE(s.lastRefresh(), QStringLiteral("2026-01-01"));
    }

    // A product whose item cannot be stored fails the run: the others are
    // imported, the date stays so the product is listed again.
    void insertFailureKeepsTheDate()
    {
        Shop s;
        s.fake.addProduct(1, QStringLiteral("OK-1"), QStringLiteral("Gut"), 10, 1);
        // The refused product lies between two good ones, so the run has to carry on behind it to
        // reach 2 items.
        s.fake.addProduct(2, QStringLiteral("BAD"), QStringLiteral("Schlecht"), 10, 1,
                          { FakeMagento::attribute("image", "/b/bad.jpg") });
        s.fake.addProduct(3, QStringLiteral("OK-3"), QStringLiteral("Gut"), 10, 1);
        s.fake.addPicture(QStringLiteral("/b/bad.jpg"), plainJpeg(10, 10, Qt::red));
        // The trigger makes SQLite reject just this sku, giving a real database error on the
        // insert while the other rows pass.
        QVERIFY(s.f.db->execSql(QStringLiteral("CREATE TRIGGER refuse_bad BEFORE INSERT ON items WHEN NEW.sku='BAD' "
                                               "BEGIN SELECT RAISE(ABORT, 'Datenträger voll'); END")));
        QVERIFY(!s.run());
        QVERIFY2(s.f.worker.lastError.startsWith(QLatin1String("Magento-Abgleich - Datenbankfehler: ")),
                 qPrintable(s.f.worker.lastError));
        QCOMPARE(s.items(), 2);
        QCOMPARE(s.fake.requestsTo(QStringLiteral("/media/catalog/product/b/")), 0);
        QCOMPARE(s.lastRefresh(), QStringLiteral("2026-01-01"));
    }

    // Through the worker's cycle: a wrong token is the interface's failure
    // entry and reads no product; the right one imports.
    void cycle()
    {
        Shop s;
        s.fake.addProduct(7, QStringLiteral("SO-7"), QStringLiteral("Sofa"), 10, 1, categories({ "12" }));
        // run() creates its importer itself, but runCycle() finds it through the registration for
        // "magento". cleanup() takes that registration away again.
        MagentoImporter::install();
        // Only the fake's token changes. The stored interface still sends its own, so the shop
        // answers 401.
        s.fake.token = QStringLiteral("another");
        s.f.worker.runCycle(*s.f.db);
        QCOMPARE(s.f.newsKinds(), QStringList { QStringLiteral("xfail") });
        QVERIFY(s.f.news.first().textinfo.contains(QLatin1String("401")));
        QCOMPARE(s.fake.pagesAsked(), QList<int>());
        QCOMPARE(s.lastRefresh(), QStringLiteral("2026-01-01"));

        s.f.news.clear();
        // Field 3 of the saved interface holds the token it sends; the fake now expects the same
        // one.
        s.fake.token = s.record.field(3);
        s.f.worker.runCycle(*s.f.db);
        // The failed cycle left the date at 1 January, so this cycle still finds the product as a
        // new one.
        QCOMPARE(s.f.newsKinds(), QStringList { QStringLiteral("newmagento") });
        QCOMPARE(s.itemValue(7, "folder"), s.folder(12));
        QCOMPARE(s.lastRefresh(), QStringLiteral("2026-12-16"));
    }
};

QTEST_MAIN(TstMagentoArticles)
#include "tst_magentoarticles.moc"
