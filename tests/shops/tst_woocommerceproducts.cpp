/*
 * Runs the product import against a fake shop, with marketplace fakes behind the real adapters
 * where ads are involved, and checks the items, links and history entries left in the database.
 * Products are filed into folders made by the category import, so Shop::run() does that step
 * first; other tests take both through runCycle(). The stock tests give one external id to two
 * rows, an item in a folder of the seller and an online copy, and follow the copy between the
 * folders -9 (active), -7 (paused), -8 (ended) and -2 (outbox). The importer creator and the
 * shutdown flag are shared by the process and have to be put back.
 */
#include "db/AdHold.h"
#include "EbayKlFixture.h"
#include "FakeQuoka.h"
#include "FakeShpock.h"
#include "FakeWooCommerce.h"
#include "JpegFixture.h"
#include "MarktDeFixture.h"
#include "ShopTestFixture.h"
#include "TextHoldRows.h"

#include "shops/woocommerce/WooCommerceImporter.h"
#include "shops/woocommerce/WooCommerceProductImport.h"

#include "common/ServiceEndpoints.h"
#include "common/WorkerWait.h"
#include "workers/publishing/EbayKl_Lister.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

// The WooCommerce product import (new items) against the WooCommerce fake.
class TstWooCommerceProducts : public QObject
{
    Q_OBJECT

    struct Shop
    {
        FakeWooCommerce fake;
        ShopTestFixture f;
        int row = 0;

        Shop()
        {
            // Category 9 lies below 7. product() files into 9 unless told otherwise, so that is
            // the main folder the tests look for.
            fake.addCategory(7, 0, QStringLiteral("Möbel"));
            fake.addCategory(9, 7, QStringLiteral("Sofas"));
            ShopInterface woo = fake.interfaceRecord(QStringLiteral("Laden"));
            woo.save(*f.db);
            row = woo.id;
        }

        // Reads the interface back from the database each time, so that settings a test has
        // changed with an UPDATE on extapis reach the worker before the next import.
        ShopInterface load()
        {
            const ShopInterface shop = ShopInterface::loadActive(*f.db, QStringLiteral("woocommerce")).first();
            f.worker.loadInterface(shop);
            return shop;
        }

        bool run()
        {
            load();
            // The order matters: a product finds its folder by the external id the category import
            // has written. If the categories fail, the products are not read at all.
            return f.worker.importWooCommerceCategories(*f.db) && WooCommerceProductImport(f.worker, *f.db).run();
        }

        // Reads without a condition, so it is meant for a single row in extapis;
        // syncFullAsksOnlyTheInterfacesStillOwing() takes the value before it saves a second
        // interface.
        QString uid() { return f.db->selectValue(QStringLiteral("SELECT extapis_uid FROM extapis")); }
        // Turns a shop category into the database id of its folder, as text. Category 0 gives the
        // interface's root folder, whose external id ends in "_0".
        QString folder(qint64 category)
        {
            return f.db->selectValue(QStringLiteral("SELECT id FROM folders WHERE externalid='%1_%2'").arg(uid()).arg(category));
        }
        // A count and not a lookup, because one product may own several rows: the seller's item
        // and copies of it that are online, paused or queued all carry the same external id.
        int items(const QString &productId)
        {
            return f.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM items WHERE externalid='%1_%2'")
                                         .arg(uid(), productId))
                .toInt();
        }
    };

    // A published product that manages its own stock of 3. The price 99.50 is stored as 100, and
    // date_modified is the mark that items keep in external_change; a test that wants a changed
    // product has to move it past 2024-05-01T10:00:00.
    static QJsonObject product(int id, const QJsonArray &categories = { QJsonObject { { "id", 9 } } })
    {
        return QJsonObject { { "id", id },
                             { "name", QStringLiteral("Sofa %1").arg(id) },
                             { "short_description", "Bequem" },
                             { "sku", QStringLiteral("S%1").arg(id) },
                             { "permalink", QStringLiteral("https://shop.example/p/%1").arg(id) },
                             { "price", "99.50" },
                             { "status", "publish" },
                             { "manage_stock", true },
                             { "stock_quantity", 3 },
                             { "date_modified", "2024-05-01T10:00:00" },
                             { "categories", categories } };
    }

    // A product out of stock under the end rule (rule 2) whose copy is
    // online on eBay Kleinanzeigen (100, known to the relay when asked) and
    // markt.de (m-200), each through its fake; changes go into the copy.
    struct StockOut
    {
        Shop s;
        EbayKlFixture relay;
        MarktDeFixture markt;
        // Kept as a member so that cycle() can send the same product again with another stock and
        // everything else, the change date included, as it was.
        QJsonObject p = product(1);
        int copy = 0;

        explicit StockOut(bool relayKnowsTheAd, const QVariantMap &changes = {})
        {
            // Without this ad the relay cannot end number 100, which gives the tests a marketplace
            // that refuses. They add the ad later to let the next attempt succeed.
            if (relayKnowsTheAd)
                relay.relay.addAd({ QStringLiteral("100"), QStringLiteral("Sofa") });
            FakeMarktDe::Ad mAd;
            mAd.id = QStringLiteral("m-200");
            markt.fake.addAd(mAd);
            const int eb = s.f.account(QStringLiteral("eBay Kleinanzeigen"), relay.account.username,
                                       relay.account.password, relay.account.token);
            const int mk = s.f.account(QStringLiteral("markt.de"), markt.account.username, markt.account.password);
            p.insert(QStringLiteral("stock_quantity"), 0);
            s.fake.addProduct(p);
            s.f.db->execSql(QStringLiteral("UPDATE extapis SET extapis_nostockaction=2"));
            const QString ext = s.uid() + QStringLiteral("_1");
            // The same mark as in product(), so the product counts as unchanged and what happens
            // to the copy comes from the stock alone.
            const QString changed = QStringLiteral("2024-05-01T10:00:00");
            // The seller's own item in folder 12 stands for the product. With only the active copy
            // the import would make a new item beside it, as the "active" row of placements()
            // shows.
            s.f.item({ { "externalid", ext }, { "folder", 12 }, { "quantity", 2 }, { "external_change", changed } });
            // Carries more than the stock action needs: postal code, categories and workstation
            // name are there for the publishing worker, which lists this copy anew in the tests
            // that follow.
            QVariantMap columns{ { "externalid", ext }, { "folder", -9 }, { "quantity", 2 }, { "price", 100 },
                                 { "title", "Sofa" }, { "desc", "Bequem" }, { "postalcode", "10115" },
                                 { "external_change", changed }, { "account", eb }, { "ebay_active", 1 },
                                 { "itemid", "100" }, { "state", "ACTIVE" }, { "categoryid", "161" },
                                 { "account_marktde", mk }, { "marktde_active", 1 }, { "marktdeid", "m-200" },
                                 { "marktdestate", "ACTIVE" }, { "marktdecatid", "12" },
                                 { "pcname", s.f.db->workstationName() }, { "is_edit", 0 } };
            // Inserting an existing key replaces its value, so a test can override a default, for
            // example empty "marktdeid" to start with an ad that has already ended.
            for (auto it = changes.constBegin(); it != changes.constEnd(); ++it)
                columns.insert(it.key(), it.value());
            copy = s.f.item(columns);
        }

        // One import cycle with the shop's stock at stock.
        void cycle(int stock)
        {
            p.insert(QStringLiteral("stock_quantity"), stock);
            // The JSON array holds a copy of the product, so changing p alone would not alter what
            // the fake sends.
            s.fake.products().items.replace(0, p);
            WooCommerceImporter::install();
            s.f.worker.runCycle(*s.f.db);
            // Takes the importer out again, so that the registration lasts for this one cycle.
            ShopImporter::setCreator(QStringLiteral("woocommerce"), {});
        }
        QString value(const char *column) { return s.f.value(copy, column); }
    };

private slots:
    void cleanup()
    {
        // shutdownStopsAtTheNextProduct() raises this flag from inside a reply; left standing, it
        // would stop the imports of the tests after it.
        setAppDown(false);
    }

    void newItems()
    {
        Shop s;
        QVERIFY(s.f.isValid());
        // The first category becomes the item's folder, each further one a link: here folder 9 and
        // one row in itemstofolders for 7.
        s.fake.addProduct(product(1, { QJsonObject { { "id", 9 } }, QJsonObject { { "id", 7 } } }));
        s.fake.addProduct(product(2, {}));
        QJsonObject draft = product(3);
        // A draft is skipped, while a product that names no status at all is imported. Products 3
        // and 4 are the two sides of that rule.
        draft.insert(QStringLiteral("status"), QStringLiteral("draft"));
        s.fake.addProduct(draft);
        QJsonObject noStatus = product(4);
        noStatus.remove(QStringLiteral("status"));
        s.fake.addProduct(noStatus);
        // New items take over the accounts set at the interface. eBay's goes into a column of
        // items, Shpock's into a row of ip_items_platforms, and markt.de, which has none here,
        // stays switched off.
        s.f.db->execSql(QStringLiteral("UPDATE extapis SET extapis_account_ebay=5, extapis_account_shpock=6"));

        QVERIFY2(s.run(), qPrintable(s.f.worker.lastError));
        const QString uid = s.uid();
        const DbRow item = s.f.db->selectRows(QStringLiteral("SELECT * FROM items WHERE externalid='%1_1'").arg(uid)).first();
        QCOMPARE(item.value("folder").toString(), s.folder(9));
        QCOMPARE(item.value("title").toString(), QStringLiteral("Sofa 1"));
        // The shop's 99.50, rounded to whole euros.
        QCOMPARE(item.value("price").toString(), QStringLiteral("100"));
        QCOMPARE(item.value("quantity").toString(), QStringLiteral("3"));
        QCOMPARE(item.value("sku").toString(), QStringLiteral("S1"));
        QCOMPARE(item.value("free_01").toString(), QStringLiteral("https://shop.example/p/1"));
        QCOMPARE(item.value("currency").toString(), QStringLiteral("EUR"));
        QCOMPARE(item.value("account").toString(), QStringLiteral("5"));
        QCOMPARE(item.value("ebay_active").toString(), QStringLiteral("1"));
        QCOMPARE(item.value("marktde_active").toString(), QStringLiteral("0"));
        QCOMPARE(s.f.db->selectValue(QStringLiteral("SELECT ip_account FROM ip_items_platforms WHERE ip_parentid=%1 AND "
                                                    "ip_platformtype='shpock'")
                                         .arg(item.value("id").toString())),
                 QStringLiteral("6"));
        // Both columns of the link hold external ids, "uid_1" and "uid_7", and not the database
        // ids used in items.folder.
        QCOMPARE(s.f.db->selectValue(QStringLiteral("SELECT folder_id FROM itemstofolders WHERE item_id='%1_1'").arg(uid)),
                 uid + QStringLiteral("_7"));
        // Without a category folder: the interface's root folder, never 0.
        QCOMPARE(s.f.db->selectValue(QStringLiteral("SELECT folder FROM items WHERE externalid='%1_2'").arg(uid)),
                 s.folder(0));
        QCOMPARE(s.items(QStringLiteral("3")), 0);
        QCOMPARE(s.items(QStringLiteral("4")), 1);
        // Three entries for products 1, 2 and 4; the draft leaves none.
        QCOMPARE(s.f.newsKinds(), (QStringList { "newwoocommerce", "newwoocommerce", "newwoocommerce" }));
        // Each pair is a folder id and the change of its item count. The main folder and the
        // linked one both gain an item.
        QVERIFY(s.f.counts.contains(qMakePair(s.folder(9).toInt(), 1)));
        QVERIFY(s.f.counts.contains(qMakePair(s.folder(7).toInt(), 1)));
        QVERIFY(QFile::exists(s.f.db->logsPath() + QStringLiteral("woocommerce_products_1.log")));

        // Unchanged shop: nothing new, no activity entry.
        s.f.news.clear();
        // The external ids are found again, so the second run adds no row: the count stays at 3.
        QVERIFY(s.run());
        QCOMPARE(s.f.news.size(), 0);
        QCOMPARE(s.f.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM items")), QStringLiteral("3"));
    }

    // Which items count as the product's own (no new item) and which do
    // not (a new interface item is made beside them).
    void placements_data()
    {
        QTest::addColumn<int>("folder");
        QTest::addColumn<int>("folderOld");
        QTest::addColumn<bool>("created");
        QTest::newRow("user folder") << 12 << 0 << false;
        QTest::newRow("planned") << -3 << 0 << false;
        // An outbox item is judged by where it came from. From -9 or -7 it is the copy of an ad
        // and does not stand for the product; from folder 12 it is the seller's item itself.
        QTest::newRow("outbox from active") << -2 << -9 << true;
        QTest::newRow("outbox from paused") << -2 << -7 << true;
        QTest::newRow("outbox from a folder") << -2 << 12 << false;
        // A copy that is active, paused or ended does not stand for the product either, so the
        // import puts a new item into the category folder beside it.
        QTest::newRow("active") << -9 << 0 << true;
        QTest::newRow("paused") << -7 << 0 << true;
        QTest::newRow("ended") << -8 << 0 << true;
    }

    void placements()
    {
        QFETCH(int, folder);
        QFETCH(int, folderOld);
        QFETCH(bool, created);
        Shop s;
        s.fake.addProduct(product(1));
        s.f.item({ { "externalid", s.uid() + QStringLiteral("_1") }, { "folder", folder }, { "folderold", folderOld } });
        QVERIFY(s.run());
        // The item placed by the test is counted as well: 2 means it and a new one, 1 means that
        // it was accepted as the product's own.
        QCOMPARE(s.items(QStringLiteral("1")), created ? 2 : 1);
        QCOMPARE(s.f.newsKinds().size(), created ? 1 : 0);
    }

    void automaticOutbox_data()
    {
        QTest::addColumn<int>("stockRule");
        QTest::addColumn<int>("stock");
        QTest::addColumn<QString>("preset");
        QTest::addColumn<bool>("queued");
        // Queuing takes three things together: the automatic setting at the interface, an eBay
        // category preset on the main folder and, under stock rule 1, a stock above 0. The two
        // false rows each take one of them away.
        QTest::newRow("preset") << 0 << 3 << "161" << true;
        QTest::newRow("no preset") << 0 << 3 << "" << false;
        QTest::newRow("held back without stock") << 1 << 0 << "161" << false;
        QTest::newRow("stock rule with stock") << 1 << 3 << "161" << true;
    }

    void automaticOutbox()
    {
        QFETCH(int, stockRule);
        QFETCH(int, stock);
        QFETCH(QString, preset);
        Shop s;
        QJsonObject p = product(1);
        p.insert(QStringLiteral("stock_quantity"), stock);
        s.fake.addProduct(p);
        s.f.db->execSql(QStringLiteral("UPDATE extapis SET extapis_add_new_auto=1, extapis_nostockaction=%1").arg(stockRule));
        // The category folders first, then the preset of the main folder.
        s.load();
        // The steps of Shop::run() are done one by one here, because the preset can only be
        // written to a folder row that exists, and it has to be there before the products are
        // read.
        QVERIFY(s.f.worker.importWooCommerceCategories(*s.f.db));
        s.f.db->execSql(QStringLiteral("UPDATE folders SET cat_ebay='%1' WHERE id=%2").arg(preset, s.folder(9)));
        QVERIFY(WooCommerceProductImport(s.f.worker, *s.f.db).run());
        const QString folder = s.f.db->selectValue(QStringLiteral("SELECT folder FROM items WHERE externalid='%1_1'").arg(s.uid()));
        QFETCH(bool, queued);
        // An item that is not queued is still created; it stays in its category folder and waits
        // for the seller.
        QCOMPARE(folder, queued ? QStringLiteral("-2") : s.folder(9));
        if (queued) {
            // folderold remembers the category folder. placements() shows why it matters: by this
            // value the next run knows the queued item as the product's own and makes no second
            // one.
            QCOMPARE(s.f.db->selectValue(QStringLiteral("SELECT folderold FROM items WHERE externalid='%1_1'").arg(s.uid())),
                     s.folder(9));
            // The move is reported as a pair, one more in the outbox and one fewer in the category
            // folder, so the two shown counts stay in step.
            QVERIFY(s.f.counts.contains(qMakePair(-2, 1)));
            QVERIFY(s.f.counts.contains(qMakePair(s.folder(9).toInt(), -1)));
        }
    }

    void pagingAndFailures()
    {
        Shop s;
        for (int i = 1; i <= 60; ++i)
            s.fake.addProduct(product(i));
        // Past the end the fake sends its last page again and gives no page total. The 60 products
        // fill two pages, the third request brings page 2 once more, and the importer has to stop
        // there without importing those products twice.
        s.fake.products().afterLast = FakePagedJson::AfterLast::RepeatLast;
        s.fake.products().totalPagesHeader.clear();
        QVERIFY(s.run());
        QCOMPARE(s.f.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM items")), QStringLiteral("60"));
        QCOMPARE(s.fake.pagesAsked(s.fake.path(QStringLiteral("products"))).size(), 3);

        // A page that cannot be read fails the run.
        FakeHttpServer::Reply broken;
        broken.body = "{\"code\":\"x\"}";
        // Page 1 is still readable, so the run fails because of page 2 alone: a part of the list
        // does not count as success.
        s.fake.products().pageReplies.insert(2, broken);
        s.load();
        QVERIFY(!WooCommerceProductImport(s.f.worker, *s.f.db).run());
        // The seller reads this fixed beginning; the cause follows after the colon.
        QVERIFY(s.f.worker.lastError.startsWith(QStringLiteral("Artikel können nicht eingelesen werden: ")));
    }

    // An existing item follows the shop's stock: the quantity where it
    // changed, and the stock action on its online copy through the real
    // eBay Kleinanzeigen adapter; an unreadable variation changes nothing.
    void stockFollowsTheShop_data()
    {
        // The rule comes from extapis_nostockaction: 0 leaves the ads alone and 1 pauses them at
        // stock 0 and resumes them later. Rule 2, which ends them, has its own tests below.
        QTest::addColumn<int>("rule");
        QTest::addColumn<int>("stock");
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("folder");
        QTest::addColumn<bool>("brokenVariation");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<int>("folderAfter");
        QTest::addColumn<QString>("adState");
        QTest::newRow("pause without stock") << 1 << 0 << "ACTIVE" << -9 << false << "0" << -7 << "PAUSED";
        QTest::newRow("resume with stock") << 1 << 4 << "PAUSED" << -7 << false << "4" << -9 << "ACTIVE";
        // Filed among the paused ones while an ad still sells: paused all the same.
        QTest::newRow("pause from the paused folder") << 1 << 0 << "ACTIVE" << -7 << false << "0" << -7 << "PAUSED";
        // The rule governs the ad only. The quantity follows the shop to 0 even where the ad is
        // left running.
        QTest::newRow("ignore stock") << 0 << 0 << "ACTIVE" << -9 << false << "0" << -9 << "ACTIVE";
        // The product itself says 0, but it has a variation whose stock cannot be read. The sum is
        // then unknown, so the old quantity 2 and the running ad both stay.
        QTest::newRow("stock unknown") << 1 << 0 << "ACTIVE" << -9 << true << "2" << -9 << "ACTIVE";
    }

    void stockFollowsTheShop()
    {
        QFETCH(int, rule);
        QFETCH(int, stock);
        QFETCH(QString, state);
        QFETCH(int, folder);
        QFETCH(bool, brokenVariation);
        Shop s;
        EbayKlFixture relay;
        FakeRelay::Ad ad { QStringLiteral("100"), QStringLiteral("Sofa") };
        ad.state = state;
        relay.relay.addAd(ad);
        const int eb = s.f.account(QStringLiteral("eBay Kleinanzeigen"), relay.account.username, relay.account.password,
                                   relay.account.token);
        QJsonObject p = product(1);
        p.insert(QStringLiteral("stock_quantity"), stock);
        if (brokenVariation) {
            // Once a product names variations, their stock is asked for one by one and counts in
            // place of its own. This one answers with something that is not JSON.
            p.insert(QStringLiteral("variations"), QJsonArray { 55 });
            s.fake.addVariation(1, 55, "<html>");
        }
        s.fake.addProduct(p);
        s.f.db->execSql(QStringLiteral("UPDATE extapis SET extapis_nostockaction=%1").arg(rule));
        const QString ext = s.uid() + QStringLiteral("_1");
        // The seller's own item, so that the product is known and no new item is made beside the
        // online copy.
        s.f.item({ { "externalid", ext }, { "folder", 12 }, { "quantity", 2 } });
        const int online = s.f.item({ { "externalid", ext }, { "folder", folder }, { "quantity", 2 }, { "account", eb },
                                      { "ebay_active", 1 }, { "itemid", "100" }, { "state", state } });
        QVERIFY(s.run());
        QTEST(s.f.value(online, "quantity"), "quantity");
        QTEST(s.f.value(online, "folder").toInt(), "folderAfter");
        // Asks the marketplace fake and not the database, so the row shows that the adapter really
        // sent the pause or resume.
        QTEST(relay.relay.ad(QStringLiteral("100")).state, "adState");
        // Still the two rows the test made: following the stock creates nothing.
        QCOMPARE(s.items(QStringLiteral("1")), 2);
    }

    // An end that one marketplace refused is tried again by the next
    // cycle: the item stays among the online ones until every marketplace
    // has ended it, the one that did is not asked again, and the refusal
    // leaves an entry naming its platform.
    void partialEndIsRetriedByTheNextCycle()
    {
        Shop s;
        // The relay starts without ad 100, so ending it there fails although the account itself is
        // valid.
        EbayKlFixture relay;
        MarktDeFixture markt;
        FakeMarktDe::Ad mAd;
        mAd.id = QStringLiteral("m-200");
        markt.fake.addAd(mAd);
        const int eb = s.f.account(QStringLiteral("eBay Kleinanzeigen"), relay.account.username, relay.account.password,
                                   relay.account.token);
        const int mk = s.f.account(QStringLiteral("markt.de"), markt.account.username, markt.account.password);
        QJsonObject p = product(1);
        p.insert(QStringLiteral("stock_quantity"), 0);
        s.fake.addProduct(p);
        s.f.db->execSql(QStringLiteral("UPDATE extapis SET extapis_nostockaction=2"));
        s.f.item({ { "externalid", s.uid() + QStringLiteral("_1") }, { "folder", 12 }, { "quantity", 2 } });
        const int online = s.f.item({ { "externalid", s.uid() + QStringLiteral("_1") }, { "folder", -9 },
                                      { "quantity", 2 }, { "account", eb }, { "ebay_active", 1 }, { "itemid", "100" },
                                      { "state", "ACTIVE" }, { "account_marktde", mk }, { "marktde_active", 1 },
                                      { "marktdeid", "m-200" }, { "marktdestate", "ACTIVE" } });
        ShopImporter::setCreator(QStringLiteral("woocommerce"), {});
        WooCommerceImporter::install();

        // eBay Kleinanzeigen does not know the ad yet: only markt.de ends.
        s.f.worker.runCycle(*s.f.db);
        QCOMPARE(markt.fake.ad(QStringLiteral("m-200")).status, QStringLiteral("DELETED"));
        // The emptied id records that markt.de is done, while eBay Kleinanzeigen keeps its 100.
        // The difference tells the next cycle whom it still has to ask.
        QCOMPARE(s.f.value(online, "marktdeid"), QString());
        QCOMPARE(s.f.value(online, "itemid"), QStringLiteral("100"));
        QCOMPARE(s.f.value(online, "folder"), QStringLiteral("-9"));
        QVERIFY(s.f.counts.isEmpty() || !s.f.counts.contains(qMakePair(-8, 1)));
        // eBay Kleinanzeigen is handled first, so its refusal is the first entry; the check of
        // news.first() below relies on that order.
        QCOMPARE(s.f.newsKinds(), (QStringList{ "endfail", "end" }));
        QCOMPARE(s.f.news.first().textinfo, QStringLiteral("Die Anzeige konnte auf eBay Kleinanzeigen nicht beendet werden"));

        relay.relay.addAd({ QStringLiteral("100"), QStringLiteral("Sofa") });
        // Remembered so that the second cycle can be shown to send markt.de no request of any
        // kind, not merely no second end.
        const int marktRequests = markt.fake.server().requests().size();
        s.f.news.clear();
        s.f.worker.runCycle(*s.f.db);
        ShopImporter::setCreator(QStringLiteral("woocommerce"), {});
        QCOMPARE(relay.relay.ad(QStringLiteral("100")).state, QStringLiteral("DELETED"));
        QCOMPARE(markt.fake.server().requests().size(), marktRequests);
        QCOMPARE(s.f.newsKinds(), QStringList{ "end" });
        QCOMPARE(s.f.value(online, "itemid"), QString());
        QCOMPARE(s.f.value(online, "folder"), QStringLiteral("-8"));
        // The item changes folders once, when its last ad has ended, and only then do the two
        // counts move.
        QVERIFY(s.f.counts.contains(qMakePair(-9, -1)));
        QVERIFY(s.f.counts.contains(qMakePair(-8, 1)));
    }

    void stockEndedAdIsListedAgainWhereItWas_data()
    {
        QTest::addColumn<bool>("halfDone");
        QTest::newRow("ended on both") << false;
        QTest::newRow("eBay Kleinanzeigen refused the end") << true;
    }

    // Stock 0 under the end rule ends the copy's ads; with stock again the
    // next cycle queues it, and the publishing worker lists it anew on each
    // marketplace the stock ended it on. After a half-done end the ad still
    // online is updated and the ended one listed again.
    void stockEndedAdIsListedAgainWhereItWas()
    {
        QFETCH(bool, halfDone);
        // In the half-done row the relay does not know the ad, so the end fails there and succeeds
        // on markt.de.
        StockOut o(!halfDone);
        o.cycle(0);
        QCOMPARE(o.markt.fake.ad(QStringLiteral("m-200")).status, QStringLiteral("DELETED"));
        QCOMPARE(o.value("marktdeid"), QString());
        QCOMPARE(o.value("itemid"), halfDone ? QStringLiteral("100") : QString());
        // One ad still running is enough to keep the whole item among the active ones.
        QCOMPARE(o.value("folder"), halfDone ? QStringLiteral("-9") : QStringLiteral("-8"));
        // Makes the ad known after the failed end, so that the publishing worker can update number
        // 100 later instead of meeting the same refusal.
        if (halfDone)
            o.relay.relay.addAd({ QStringLiteral("100"), QStringLiteral("Sofa") });

        // The stock is back before the next cycle.
        o.cycle(3);
        QCOMPARE(o.value("folder"), QStringLiteral("-2"));
        QCOMPARE(o.value("folderold"), QStringLiteral("-9"));
        // The stock's end has emptied the id but left the switch on. With the switch at 1 and no
        // id, the marketplace is one where the ad is wanted and has to be listed.
        QCOMPARE(o.value("marktde_active"), QStringLiteral("1"));
        QCOMPARE(o.value("ebay_active"), QStringLiteral("1"));

        EbayKl_Lister lister;
        lister.setDatabase(o.s.f.db.get());
        lister.publishAd(QString::number(o.copy));
        // The fake also counts ended ads: the old m-200 and one new listing make 2.
        QCOMPARE(o.markt.fake.adCount(), 2);
        const QString marktId = o.value("marktdeid");
        QVERIFY(!marktId.isEmpty());
        QVERIFY(marktId != QStringLiteral("m-200"));
        const QString ebayId = o.value("itemid");
        QVERIFY(!ebayId.isEmpty());
        // An ad that never ended keeps its number and is updated; one that ended gets a new
        // number.
        if (halfDone)
            QCOMPARE(ebayId, QStringLiteral("100"));
        else
            QVERIFY(ebayId != QStringLiteral("100"));
        QCOMPARE(o.value("folder"), QStringLiteral("-9"));
    }

    void stockEndsAndRelistsEachMarketplaceOnItsOwn_data()
    {
        QTest::addColumn<bool>("handEnded");   // markt.de ended by the seller before the stock ran out
        QTest::newRow("hand end first, then a stock end") << true;
        QTest::newRow("stock-out while the relisting is queued") << false;
    }

    // With stock again only the marketplaces the stock ended are listed
    // anew: one the seller ended by hand stays ended, whatever the stock
    // ended elsewhere. Out of stock again while a relisting waits in the
    // outbox, the relisting is taken back: the outbox sends nothing at
    // stock 0, and the next stock lists the ad anew.
    void stockEndsAndRelistsEachMarketplaceOnItsOwn()
    {
        QFETCH(bool, handEnded);
        // As the seller's own end leaves markt.de: an ended listing, with
        // the entry under the ad's id.
        const QString yesterday = QDateTime::currentDateTime().addDays(-1).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        // Ended a day before the stock runs out: the id is empty and the state is DELETED, while
        // the switch stays on as it does after a stock end. The state alone therefore does not
        // tell the two kinds of end apart.
        const QVariantMap handEnd{ { "marktdeid", "" }, { "marktdestate", "DELETED" }, { "marktdeenddate", yesterday } };
        StockOut o(true, handEnded ? handEnd : QVariantMap());
        if (handEnded)
            o.s.f.db->insertRecord({ { "price", 0 }, { "pricetype", 0 }, { "indate", yesterday },
                                     { "textinfo", "Die Anzeige wurde auf markt.de beendet" }, { "title", "Sofa" },
                                     { "platform", "m-200" }, { "infotype", "end" }, { "itemid", "" } },
                                   QStringLiteral("itemshistory"));
        EbayKl_Lister lister;
        lister.setDatabase(o.s.f.db.get());
        const auto sendOutbox = [&lister] {
            for (int pass = 0; pass < 3; ++pass)
                lister.runPass();
        };

        o.cycle(0);   // the stock ends what is online
        QCOMPARE(o.relay.relay.ad(QStringLiteral("100")).state, QStringLiteral("DELETED"));
        QCOMPARE(o.value("folder"), QStringLiteral("-8"));
        o.cycle(3);   // stock again: the stock's ends are listed anew
        QCOMPARE(o.value("folder"), QStringLiteral("-2"));
        // An emptied state marks a marketplace that is to be listed anew. The one the seller ended
        // keeps DELETED, and that is what holds the publishing worker back from it.
        QCOMPARE(o.value("state"), QString());
        QCOMPARE(o.value("marktdestate"), handEnded ? QStringLiteral("DELETED") : QString());

        if (handEnded) {
            sendOutbox();
            // listings() counts what was newly listed through the relay. The ad the fixture put
            // there with addAd() is not among them, as the 0 further down shows.
            QCOMPARE(o.relay.relay.listings().size(), 1);
            QVERIFY(!o.value("itemid").isEmpty());
            // Only the old m-200, so nothing was listed again on markt.de.
            QCOMPARE(o.markt.fake.adCount(), 1);
            QCOMPARE(o.value("marktdeid"), QString());
            QCOMPARE(o.value("marktdestate"), QStringLiteral("DELETED"));
            QCOMPARE(o.value("folder"), QStringLiteral("-9"));
            return;
        }

        o.cycle(0);   // out of stock again before the outbox was sent
        // Taking the relisting back restores what the stock's end had left: both states DELETED
        // and the item among the ended ones, not in the outbox.
        QCOMPARE(o.value("state"), QStringLiteral("DELETED"));
        QCOMPARE(o.value("marktdestate"), QStringLiteral("DELETED"));
        QCOMPARE(o.value("folder"), QStringLiteral("-8"));
        // The passes are run although nothing should go out; without them the two counts below
        // would prove nothing.
        sendOutbox();
        QCOMPARE(o.relay.relay.listings().size(), 0);
        QCOMPARE(o.markt.fake.adCount(), 1);
        QCOMPARE(o.value("itemid"), QString());
        QCOMPARE(o.value("marktdeid"), QString());

        o.cycle(3);   // stock again: listed anew on both
        sendOutbox();
        QCOMPARE(o.relay.relay.listings().size(), 1);
        // The ended m-200 and one new ad. The two changes of stock in between have left no extra
        // listing behind.
        QCOMPARE(o.markt.fake.adCount(), 2);
        QCOMPARE(o.value("folder"), QStringLiteral("-9"));
    }

    void unstoppableMarketplaceIsNamedInEachStockOut_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<int>("rule");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("line");
        // Each row pairs a marketplace with the rule it cannot carry out, and the kind of entry
        // follows the rule: "endfail" under rule 2, "pausefail" under rule 1.
        QTest::newRow("Quoka, end") << "quoka" << 2 << "endfail"
                                    << "Die Anzeige kann auf quoka nicht automatisch beendet werden";
        QTest::newRow("Shpock, pause") << "shpock" << 1 << "pausefail"
                                       << "Die Anzeige kann auf shpock nicht automatisch pausiert werden";
    }

    // A marketplace that cannot stop the ad at stock 0 keeps it on sale;
    // the product's change waits, and the seller reads so once in each
    // stock-out: again after the stock was back and ran out once more.
    void unstoppableMarketplaceIsNamedInEachStockOut()
    {
        QFETCH(QString, platform);
        QFETCH(int, rule);
        QFETCH(QString, kind);
        QFETCH(QString, line);
        Shop s;
        EbayKlFixture relay;   // Shpock's definitions come from the relay
        relay.relay.install();
        FakeQuoka quoka;
        quoka.install();
        quoka.addAccount(QStringLiteral("q@example.org"), QStringLiteral("qpw"));
        FakeShpock shpock;
        shpock.install();
        FakeShpock::publishDefinitions();
        QJsonObject p = product(1);
        p.insert(QStringLiteral("stock_quantity"), 0);
        // Name and date differ from what the items hold, so there is a change that could be taken
        // and whose waiting can be seen.
        p.insert(QStringLiteral("name"), QStringLiteral("Sofa neu"));
        p.insert(QStringLiteral("date_modified"), QStringLiteral("2024-06-01T08:00:00"));
        s.fake.addProduct(p);
        // With "overwrite all" the changed product would normally rewrite the copy. Without that
        // setting an unchanged title would say nothing about the waiting.
        s.f.db->execSql(QStringLiteral("UPDATE extapis SET extapis_nostockaction=%1, extapis_overwrite_all=1").arg(rule));
        const QString ext = s.uid() + QStringLiteral("_1");
        const QString old = QStringLiteral("2024-05-01T10:00:00");
        s.f.item({ { "externalid", ext }, { "folder", 12 }, { "quantity", 2 }, { "price", 100 }, { "external_change", old } });
        int copy = 0;
        // The two marketplaces are stored differently: Quoka has columns of its own in items,
        // Shpock a row added by platformRow(). Both forms have to be recognised as an ad that is
        // still on sale.
        if (platform == QLatin1String("quoka")) {
            const int qk = s.f.account(QStringLiteral("quoka"), QStringLiteral("q@example.org"),
                                       EbayKlFixture::encipher(QStringLiteral("qpw")));
            copy = s.f.item({ { "externalid", ext }, { "folder", -9 }, { "quantity", 2 }, { "price", 100 },
                              { "title", "Sofa" }, { "external_change", old }, { "account_quoka", qk },
                              { "quoka_active", 1 }, { "quokaid", "q-300" }, { "quokastate", "ACTIVE" } });
        } else {
            const int sp = s.f.account(QStringLiteral("shpock"), QStringLiteral("privat@example.com"),
                                       EbayKlFixture::encipher(QStringLiteral("pw")));
            copy = s.f.item({ { "externalid", ext }, { "folder", -9 }, { "quantity", 2 }, { "price", 100 },
                              { "title", "Sofa" }, { "external_change", old } });
            s.f.platformRow(copy, QStringLiteral("shpock"), sp, QStringLiteral("s-500"));
        }
        // The entry joins the marketplace's line and the sentence on what the changes wait for.
        // The whole text is compared, so a change of wording in the import has to be made here
        // too.
        const QString waiting = line + QStringLiteral(" Die Änderungen aus dem Shop warten, bis die Anzeige dort von "
                                                      "Hand gestoppt wird oder wieder Bestand da ist.");
        // Counts in the history table, which grows over all cycles of the test; the expected
        // numbers run 1, 1, 1, 2, 2.
        auto entries = [&s, &kind, &waiting] {
            return s.f.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM itemshistory WHERE infotype='%1' AND textinfo='%2'")
                                           .arg(kind, waiting))
                .toInt();
        };
        auto cycle = [&s] {
            ShopImporter::setCreator(QStringLiteral("woocommerce"), {});
            WooCommerceImporter::install();
            s.f.worker.runCycle(*s.f.db);
            ShopImporter::setCreator(QStringLiteral("woocommerce"), {});
        };
        // Works on the product captured by reference, so the new name stays while stock and date
        // change. The new item has to be put into the fake's array, which holds a copy.
        auto setStock = [&s, &p](int stock, const QString &modified) {
            p.insert(QStringLiteral("stock_quantity"), stock);
            p.insert(QStringLiteral("date_modified"), modified);
            s.fake.products().items.replace(0, p);
        };

        cycle();
        QCOMPARE(entries(), 1);
        // The change waits while the ad sells on there.
        QCOMPARE(s.f.value(copy, "title"), QStringLiteral("Sofa"));
        // The old mark stays with the copy. Were it moved forward now, a later run would take the
        // product for unchanged and the new title would be lost.
        QCOMPARE(s.f.value(copy, "external_change"), old);
        QCOMPARE(s.f.value(copy, "folder"), QStringLiteral("-9"));
        // The same stock-out, seen a second time, adds no entry.
        cycle();
        QCOMPARE(entries(), 1);

        setStock(2, QStringLiteral("2024-06-02T08:00:00"));
        cycle();
        // The return of the stock is told once as well, and it closes the stock-out: from here on
        // the next one is reported anew.
        QCOMPARE(s.f.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM itemshistory WHERE infotype='resume' AND "
                                                     "textinfo='Der Shop meldet wieder Bestand; seine Änderungen werden "
                                                     "wieder übernommen.'")),
                 QStringLiteral("1"));
        // The change that waited is written now that there is something to sell again.
        QCOMPARE(s.f.value(copy, "title"), QStringLiteral("Sofa neu"));
        cycle();   // nothing ran out: no second word
        QCOMPARE(entries(), 1);

        // A second stock-out, and so a second entry; the cycle after it adds none.
        setStock(0, QStringLiteral("2024-06-03T08:00:00"));
        cycle();
        QCOMPARE(entries(), 2);
        cycle();
        QCOMPARE(entries(), 2);
    }

    // An ad on a platform no stock action reaches is owed nothing: the
    // product's change is taken at once, and the seller reads why once.
    void platformWithoutStockActionIsNamedOnce()
    {
        Shop s;
        QJsonObject p = product(1);
        p.insert(QStringLiteral("stock_quantity"), 0);
        p.insert(QStringLiteral("name"), QStringLiteral("Sofa neu"));
        p.insert(QStringLiteral("date_modified"), QStringLiteral("2024-06-01T08:00:00"));
        s.fake.addProduct(p);
        // The same settings as in the Shpock row above, stock 0 under the pause rule with
        // "overwrite all"; the difference lies in the platform of the ad.
        s.f.db->execSql(QStringLiteral("UPDATE extapis SET extapis_nostockaction=1, extapis_overwrite_all=1"));
        const QString ext = s.uid() + QStringLiteral("_1");
        const QString old = QStringLiteral("2024-05-01T10:00:00");
        s.f.item({ { "externalid", ext }, { "folder", 12 }, { "quantity", 2 }, { "price", 100 }, { "external_change", old } });
        const int other = s.f.account(QStringLiteral("gebraucht.de"), QStringLiteral("u"), QStringLiteral("p"));
        const int copy = s.f.item({ { "externalid", ext }, { "folder", -9 }, { "quantity", 2 }, { "price", 100 },
                                    { "title", "Sofa" }, { "external_change", old } });
        s.f.platformRow(copy, QStringLiteral("gebraucht.de"), other, QStringLiteral("g-1"));
        // Two cycles, because "once" can only be seen when the second one has had the chance to
        // write the entry again.
        for (int run = 0; run < 2; ++run) {
            ShopImporter::setCreator(QStringLiteral("woocommerce"), {});
            WooCommerceImporter::install();
            s.f.worker.runCycle(*s.f.db);
            ShopImporter::setCreator(QStringLiteral("woocommerce"), {});
        }
        // Here the title is taken at stock 0. Waiting would have no end, since no stock action can
        // ever stop this ad.
        QCOMPARE(s.f.value(copy, "title"), QStringLiteral("Sofa neu"));
        QCOMPARE(s.f.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM itemshistory WHERE infotype='pausefail' AND "
                                                     "textinfo='Der Lagerbestand kann auf gebraucht.de nicht abgeglichen "
                                                     "werden; die Anzeige bleibt dort, wie sie ist'")),
                 QStringLiteral("1"));
    }

    void changedProductEndsEverywhereBeforeItsUpdate_data()
    {
        QTest::addColumn<int>("folder"); // where the online copy stands before the cycles
        QTest::newRow("online") << -9;
        // In this row the copy already waits in the outbox when the stock runs out, so the
        // publishing worker could pick it up between the two cycles.
        QTest::newRow("queued for its update") << -2;
    }

    // Stock 0 under the end rule with "overwrite all", the product changed
    // in the same cycle: markt.de ends, eBay Kleinanzeigen refuses. The
    // copy takes no update until eBay Kleinanzeigen has ended it too (the
    // next cycle asks it again); an update already queued does not list it
    // on markt.de again.
    void changedProductEndsEverywhereBeforeItsUpdate()
    {
        QFETCH(int, folder);
        Shop s;
        EbayKlFixture relay;   // does not know ad 100 yet: its end fails
        MarktDeFixture markt;
        FakeMarktDe::Ad mAd;
        mAd.id = QStringLiteral("m-200");
        markt.fake.addAd(mAd);
        const int eb = s.f.account(QStringLiteral("eBay Kleinanzeigen"), relay.account.username, relay.account.password,
                                   relay.account.token);
        const int mk = s.f.account(QStringLiteral("markt.de"), markt.account.username, markt.account.password);
        QJsonObject p = product(1);
        p.insert(QStringLiteral("stock_quantity"), 0);
        p.insert(QStringLiteral("name"), QStringLiteral("Sofa neu"));
        p.insert(QStringLiteral("date_modified"), QStringLiteral("2024-06-01T08:00:00"));
        s.fake.addProduct(p);
        // Rule 2 ends ads at stock 0 and "overwrite all" would write the new title. Both apply to
        // the same copy in one cycle, so their order decides.
        s.f.db->execSql(QStringLiteral("UPDATE extapis SET extapis_nostockaction=2, extapis_overwrite_all=1"));
        const QString ext = s.uid() + QStringLiteral("_1");
        const QString old = QStringLiteral("2024-05-01T10:00:00");
        s.f.item({ { "externalid", ext }, { "folder", 12 }, { "quantity", 2 }, { "price", 100 },
                   { "external_change", old } });
        // With all markt.de asks of a listing, so that a wrong one would go out.
        const int copy = s.f.item({ { "externalid", ext }, { "folder", folder }, { "folderold", -9 }, { "quantity", 2 },
                                    { "price", 100 }, { "title", "Sofa" }, { "desc", "Bequem" }, { "postalcode", "10115" },
                                    { "external_change", old },
                                    { "account", eb }, { "ebay_active", 1 }, { "itemid", "100" }, { "state", "ACTIVE" },
                                    { "categoryid", "161" }, { "account_marktde", mk }, { "marktde_active", 1 },
                                    { "marktdeid", "m-200" }, { "marktdestate", "ACTIVE" }, { "marktdecatid", "12" },
                                    { "pcname", s.f.db->workstationName() }, { "is_edit", 0 } });
        ShopImporter::setCreator(QStringLiteral("woocommerce"), {});
        WooCommerceImporter::install();

        s.f.worker.runCycle(*s.f.db);
        QCOMPARE(markt.fake.ad(QStringLiteral("m-200")).status, QStringLiteral("DELETED"));
        QCOMPARE(s.f.value(copy, "marktdeid"), QString());
        // The switch stays on after the end. With the id gone, a queued update could take this for
        // an ad still to be listed, which the publishing step below rules out.
        QCOMPARE(s.f.value(copy, "marktde_active"), QStringLiteral("1"));
        QCOMPARE(s.f.value(copy, "state"), QStringLiteral("ACTIVE"));
        // The copy stays where it was, online or in the outbox, until the last marketplace has
        // ended its ad.
        QCOMPARE(s.f.value(copy, "folder"), QString::number(folder));
        // The unchanged mark and title show that the update was put off, so that the next cycle
        // still finds it owing.
        QCOMPARE(s.f.value(copy, "external_change"), old);
        QCOMPARE(s.f.value(copy, "title"), QStringLiteral("Sofa"));
        if (folder == -2) {
            // The publishing worker takes the queued update: markt.de, ended,
            // is not published again.
            EbayKl_Lister lister;
            lister.setDatabase(s.f.db.get());
            lister.publishAd(QString::number(copy));
            QCOMPARE(markt.fake.adCount(), 1);
            QCOMPARE(s.f.value(copy, "marktdeid"), QString());
        }

        ShopImporter::setCreator(QStringLiteral("woocommerce"), {});
        WooCommerceImporter::install();
        // From now on the relay knows the ad, and the end that failed before can succeed.
        relay.relay.addAd({ QStringLiteral("100"), QStringLiteral("Sofa") });
        s.f.worker.runCycle(*s.f.db);
        ShopImporter::setCreator(QStringLiteral("woocommerce"), {});
        QCOMPARE(relay.relay.ad(QStringLiteral("100")).state, QStringLiteral("DELETED"));
        QCOMPARE(s.f.value(copy, "state"), QStringLiteral("DELETED"));
        QCOMPARE(s.f.value(copy, "marktdestate"), QStringLiteral("DELETED"));
        QCOMPARE(s.f.value(copy, "folder"), QStringLiteral("-8"));
        // Still only m-200: neither the queued update nor the second cycle has listed the ad on
        // markt.de again.
        QCOMPARE(markt.fake.adCount(), 1);
    }

    // A pause that reached only some ads leaves the item among the active
    // ones; when the stock is back before the rest is paused, the ads
    // already paused are resumed.
    void partialPauseIsUndoneWhenStockReturns()
    {
        Shop s;
        EbayKlFixture relay;   // does not know ad 100: its pause fails
        MarktDeFixture markt;
        FakeMarktDe::Ad mAd;
        mAd.id = QStringLiteral("m-200");
        markt.fake.addAd(mAd);
        const int eb = s.f.account(QStringLiteral("eBay Kleinanzeigen"), relay.account.username, relay.account.password,
                                   relay.account.token);
        const int mk = s.f.account(QStringLiteral("markt.de"), markt.account.username, markt.account.password);
        QJsonObject p = product(1);
        p.insert(QStringLiteral("stock_quantity"), 0);
        s.fake.addProduct(p);
        s.f.db->execSql(QStringLiteral("UPDATE extapis SET extapis_nostockaction=1"));
        s.f.item({ { "externalid", s.uid() + QStringLiteral("_1") }, { "folder", 12 }, { "quantity", 2 } });
        const int online = s.f.item({ { "externalid", s.uid() + QStringLiteral("_1") }, { "folder", -9 },
                                      { "quantity", 2 }, { "account", eb }, { "ebay_active", 1 }, { "itemid", "100" },
                                      { "state", "ACTIVE" }, { "account_marktde", mk }, { "marktde_active", 1 },
                                      { "marktdeid", "m-200" }, { "marktdestate", "ACTIVE" } });
        QVERIFY(s.run());
        QCOMPARE(markt.fake.ad(QStringLiteral("m-200")).status, QStringLiteral("PAUSED"));
        // eBay Kleinanzeigen has not paused, so the item is not moved to the paused ones although
        // markt.de has.
        QCOMPARE(s.f.value(online, "folder"), QStringLiteral("-9"));

        p.insert(QStringLiteral("stock_quantity"), 4);
        s.fake.products().items = QJsonArray { p };
        QVERIFY(s.run());
        // The item stands in the active folder, so the folder alone gives no reason to resume. The
        // import has to look at the state of each ad to find the paused one.
        QCOMPARE(markt.fake.ad(QStringLiteral("m-200")).status, QStringLiteral("ACTIVE"));
        QCOMPARE(s.f.value(online, "marktdestate"), QStringLiteral("ACTIVE"));
        // This ad was never paused, since the relay did not know it, and its stored state has
        // stayed ACTIVE throughout.
        QCOMPARE(s.f.value(online, "state"), QStringLiteral("ACTIVE"));
        QCOMPARE(s.f.value(online, "folder"), QStringLiteral("-9"));
    }

    // "syncfull" asks each interface for all of its articles once: while
    // another interface keeps failing, the one that was read whole is not
    // marked again, so its online ads are not queued for an update on
    // every cycle.
    void syncFullAsksOnlyTheInterfacesStillOwing()
    {
        Shop s;
        s.fake.addProduct(product(1));
        const QString ext = s.uid() + QStringLiteral("_1");
        FakeWooCommerce other;
        ShopInterface second = other.interfaceRecord(QStringLiteral("Zweiter Laden"));
        QVERIFY(second.save(*s.f.db));
        // Changed after the record was made, so the saved secret no longer fits and each cycle
        // fails for this shop until the test puts it back.
        other.consumerSecret = QStringLiteral("cs_neu");   // refuses the stored key
        s.f.db->execSql(QStringLiteral("UPDATE extapis SET extapis_overwrite_all=1"));
        const QString changed = QStringLiteral("2024-05-01T10:00:00");
        s.f.item({ { "externalid", ext }, { "folder", 12 }, { "quantity", 3 }, { "price", 100 },
                   { "external_change", changed } });
        // Mark, price and quantity already agree with the shop. Only the request for a full sync
        // can send this copy to the outbox.
        const int online = s.f.item({ { "externalid", ext }, { "folder", -9 }, { "quantity", 3 }, { "price", 100 },
                                      { "external_change", changed }, { "ebay_active", 1 } });
        const int otherOnline = s.f.item({ { "externalid", second.uid + QStringLiteral("_1") }, { "folder", -9 },
                                           { "external_change", changed } });
        ShopImporter::setCreator(QStringLiteral("woocommerce"), {});
        WooCommerceImporter::install();

        s.f.db->setOption(QStringLiteral("syncfull"), QStringLiteral("1"));
        s.f.worker.runCycle(*s.f.db);
        QCOMPARE(s.f.value(online, "folder"), QStringLiteral("-2"));
        // Marking an interface sets its items back to a date long before the products' own, so
        // that all of them count as changed. The shop that could not be read keeps this mark.
        QCOMPARE(s.f.value(otherOnline, "external_change"), QStringLiteral("2001-01-01 00:00:00"));
        // The option stays set while one interface still owes its articles.
        QCOMPARE(s.f.db->getOption(QStringLiteral("syncfull")), QStringLiteral("1"));

        // Published again; the other shop still refuses.
        s.f.db->execSql(QStringLiteral("UPDATE items SET folder=-9, folderold=0 WHERE id=%1").arg(online));
        s.f.worker.runCycle(*s.f.db);
        QCOMPARE(s.f.value(online, "folder"), QStringLiteral("-9"));
        // The shop that was read whole keeps its real mark. Set back to 2001 again, the copy would
        // return to the outbox in each cycle.
        QCOMPARE(s.f.value(online, "external_change"), changed);
        QCOMPARE(s.f.db->getOption(QStringLiteral("syncfull")), QStringLiteral("1"));

        // Gives the fake the secret stored in the record, so that the second shop can be read at
        // last.
        other.consumerSecret = second.field(3);
        s.f.worker.runCycle(*s.f.db);
        ShopImporter::setCreator(QStringLiteral("woocommerce"), {});
        QCOMPARE(s.f.value(online, "folder"), QStringLiteral("-9"));
        // Both interfaces have been read whole, and the option is cleared. The first shop's ad was
        // not queued again on the way.
        QCOMPARE(s.f.db->getOption(QStringLiteral("syncfull")), QString());
    }

    // An outbox ad a hold keeps (being checked, published, its check
    // refused) keeps title, description, price, pictures and change mark
    // while its product changes, with an entry; once the hold has ended the
    // next run writes the change. An ad online with an unstored id takes the
    // texts (it is not sent until the seller settles it).
    void heldAdTakesTheChangeAfterItsHold_data()
    {
        // The rows come from a shared helper; it has to supply the columns isEdit and held that
        // the test fetches.
        addTextHoldRows(true);
    }

    void heldAdTakesTheChangeAfterItsHold()
    {
        QFETCH(int, isEdit);
        QFETCH(bool, held);
        Shop s;
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(Qt::green);
        // The picture is served by the shop fake itself, and the product names it by a path
        // without a host.
        s.fake.server().on("GET", QStringLiteral("/p/a.jpg"), 200, jpegWithExif(image, QByteArray()), "image/jpeg");
        QJsonObject p = product(1);
        p.insert(QStringLiteral("images"), QJsonArray { QJsonObject { { "src", "/p/a.jpg" } } });
        p.insert(QStringLiteral("date_modified"), QStringLiteral("2024-06-01T08:00:00"));
        p.insert(QStringLiteral("name"), QStringLiteral("Sofa neu"));
        s.fake.addProduct(p);
        s.f.db->execSql(QStringLiteral("UPDATE extapis SET extapis_overwrite_all=1"));
        const QString ext = s.uid() + QStringLiteral("_1");
        const QString old = QStringLiteral("2024-05-01T10:00:00");
        const int own = s.f.item({ { "externalid", ext }, { "folder", 12 }, { "quantity", 3 }, { "price", 100 },
                                   { "title", "Sofa" }, { "desc", "alt" }, { "external_change", old } });
        // Queued from online when its check began: the own item in folder
        // 12 is the one the import compares.
        const int ad = s.f.item({ { "externalid", ext }, { "folder", -2 }, { "folderold", -9 }, { "quantity", 3 },
                                  { "price", 100 }, { "title", "Sofa" }, { "desc", "alt" }, { "image", "alt1.jpg" },
                                  { "external_change", old }, { "is_edit", isEdit }, { "lasterror", "geprüft" } });
        // And an online copy the same hold keeps: not queued either.
        const int online = held ? s.f.item({ { "externalid", ext }, { "folder", -9 }, { "quantity", 3 }, { "price", 100 },
                                             { "title", "Sofa" }, { "external_change", old }, { "ebay_active", 1 },
                                             { "is_edit", isEdit } })
                                : 0;
        // Matches a part of the text, so the entry may name the item in its own words around it.
        const QString notice = QStringLiteral("SELECT id FROM itemshistory WHERE infotype = 'xfail' AND textinfo LIKE "
                                              "'%wird gerade inseriert%'");
        QVERIFY(s.run());
        // The hold belongs to single ads: the seller's item in folder 12 takes the change at once.
        QCOMPARE(s.f.value(own, "title"), QStringLiteral("Sofa neu"));
        QCOMPARE(s.f.value(ad, "is_edit"), QString::number(isEdit));
        QCOMPARE(s.f.value(ad, "lasterror"), QStringLiteral("geprüft"));
        if (held) {
            QCOMPARE(s.f.value(ad, "title"), QStringLiteral("Sofa"));
            QCOMPARE(s.f.value(ad, "desc"), QStringLiteral("alt"));
            QCOMPARE(s.f.value(ad, "price"), QStringLiteral("100"));
            QCOMPARE(s.f.value(ad, "image"), QStringLiteral("alt1.jpg"));
            // The old mark shows that this ad is still owed the change, even though the item in
            // folder 12 has already taken it.
            QCOMPARE(s.f.value(ad, "external_change"), old);
            QCOMPARE(s.f.value(online, "title"), QStringLiteral("Sofa"));
            QCOMPARE(s.f.value(online, "folder"), QStringLiteral("-9"));
            // Two copies are held, the queued one and the online one, but the product leaves a
            // single entry.
            QCOMPARE(s.f.db->countRows(notice), 1);
            // The hold ends: the next run writes what the shop changed.
            s.f.db->execSql(QStringLiteral("UPDATE items SET is_edit=1 WHERE id IN (%1, %2)").arg(ad).arg(online));
            QVERIFY(s.run());
            QCOMPARE(s.f.value(online, "title"), QStringLiteral("Sofa neu"));
            // Once free, the online copy takes the texts and goes to the outbox, so that the
            // marketplace gets them too.
            QCOMPARE(s.f.value(online, "folder"), QStringLiteral("-2"));
            QCOMPARE(s.f.value(online, "do_update_ebay"), QStringLiteral("1"));
        } else {
            QCOMPARE(s.f.db->countRows(notice), 0);
        }
        QCOMPARE(s.f.value(ad, "title"), QStringLiteral("Sofa neu"));
        QCOMPARE(s.f.value(ad, "desc"), s.f.value(own, "desc"));
        QCOMPARE(s.f.value(ad, "price"), s.f.value(own, "price"));
        // A freshly loaded picture gets a name that begins with "1_"; the old "alt1.jpg" would not
        // match.
        QVERIFY(s.f.value(ad, "image").startsWith(QLatin1String("1_")));
        QCOMPARE(s.f.value(ad, "external_change"), QStringLiteral("2024-06-01T08:00:00"));
    }

    // With "overwrite all" a changed product rewrites its items and sends
    // its online copy back to the outbox; an unchanged one writes nothing.
    void changedProductRewritesItsItems()
    {
        Shop s;
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(Qt::green);
        s.fake.server().on("GET", QStringLiteral("/p/a.jpg"), 200, jpegWithExif(image, QByteArray()), "image/jpeg");
        QJsonObject p = product(1);
        p.insert(QStringLiteral("images"), QJsonArray { QJsonObject { { "src", "/p/a.jpg" } } });
        s.fake.addProduct(p);
        s.f.db->execSql(QStringLiteral("UPDATE extapis SET extapis_overwrite_all=1"));
        const QString ext = s.uid() + QStringLiteral("_1");
        // The item has two pictures and the product only one, so the second column has to be
        // emptied and not just the first replaced.
        const int own = s.f.item({ { "externalid", ext }, { "folder", 12 }, { "quantity", 3 }, { "price", 100 },
                                   { "external_change", "2024-05-01T10:00:00" }, { "image", "alt1.jpg" },
                                   { "image2", "alt2.jpg" } });
        const int online = s.f.item({ { "externalid", ext }, { "folder", -9 }, { "quantity", 3 }, { "price", 100 },
                                      { "external_change", "2024-05-01T10:00:00" }, { "ebay_active", 1 } });
        // An online copy whose id the publishing worker has not stored yet
        // is held: it stays where it is and the seller reads why.
        const int held = s.f.item({ { "externalid", ext }, { "folder", -9 }, { "quantity", 3 }, { "price", 100 },
                                    { "external_change", "2024-05-01T10:00:00" }, { "ebay_active", 1 },
                                    { "is_edit", AdHold::kIdNotStored } });
        QVERIFY(s.run());
        // The product is called "Sofa 1", so a rewrite would show in the title.
        QCOMPARE(s.f.value(own, "title"), QStringLiteral("Sofa"));   // unchanged: not rewritten
        QCOMPARE(s.f.value(online, "folder"), QStringLiteral("-9"));

        p.insert(QStringLiteral("date_modified"), QStringLiteral("2024-06-01T08:00:00"));
        p.insert(QStringLiteral("name"), QStringLiteral("Sofa neu"));
        s.fake.products().items = QJsonArray { p };
        // Cleared so that the checks at the end see the moves of the second run alone.
        s.f.counts.clear();
        QVERIFY(s.run());
        // Own item and online copy get the same texts, mark and picture; they differ only in where
        // they go next.
        for (int item : { own, online }) {
            QCOMPARE(s.f.value(item, "title"), QStringLiteral("Sofa neu"));
            QCOMPARE(s.f.value(item, "external_change"), QStringLiteral("2024-06-01T08:00:00"));
            QVERIFY(s.f.value(item, "image").startsWith(QLatin1String("1_")));
            QCOMPARE(s.f.value(item, "image2"), QString());
        }
        // The rewrite also files the item anew: it leaves the seller's folder 12 for the folder of
        // the product's main category, which the last two count checks show as well.
        QCOMPARE(s.f.value(own, "folder"), s.folder(9));
        QCOMPARE(s.f.value(online, "folder"), QStringLiteral("-2"));
        // The outbox item remembers that it came from the active ads, and do_update_ebay asks for
        // an update of the ad.
        QCOMPARE(s.f.value(online, "folderold"), QStringLiteral("-9"));
        QCOMPARE(s.f.value(online, "do_update_ebay"), QStringLiteral("1"));
        QCOMPARE(s.f.value(held, "folder"), QStringLiteral("-9"));
        QCOMPARE(s.f.value(held, "is_edit"), QString::number(AdHold::kIdNotStored));
        QCOMPARE(s.f.db->countRows(QStringLiteral("SELECT id FROM itemshistory WHERE infotype = 'xfail' AND textinfo LIKE "
                                                  "'%wird gerade inseriert%'")),
                 1);
        QVERIFY(s.f.counts.contains(qMakePair(-2, 1)));
        QVERIFY(s.f.counts.contains(qMakePair(-9, -1)));
        QVERIFY(s.f.counts.contains(qMakePair(12, -1)));
        QVERIFY(s.f.counts.contains(qMakePair(s.folder(9).toInt(), 1)));
    }

    // A shutdown while a product's variations are read stops the import at
    // the next product and page: the product whose stock it cut off gets no
    // item (nor links), the run is no success, and the next run takes it.
    void shutdownStopsAtTheNextProduct()
    {
        Shop s;
        QVERIFY(s.f.isValid());
        for (int id = 1; id <= 120; ++id) {
            QJsonObject p = product(id, { QJsonObject { { "id", 9 } }, QJsonObject { { "id", 7 } } });
            // The number is built from the product's: 21 belongs to product 2 and 31 to product 3,
            // which the paths below rely on.
            p.insert(QStringLiteral("variations"), QJsonArray { id * 10 + 1 });
            s.fake.addProduct(p);
            if (id == 2)
                s.fake.server()
                    .on("GET", s.fake.path(QStringLiteral("products/2/variations/21")),
                        [](const FakeHttpServer::Request &) {
                            setAppDown(true);
                            return FakeHttpServer::Reply { 500, {}, {} };
                        })
                    .reply.times = 1;
            s.fake.addVariation(id, id * 10 + 1, "{\"manage_stock\":true,\"stock_quantity\":2}");
        }
        const bool ok = s.run();
        // Lowered before the checks, because a failing check leaves the function at once.
        setAppDown(false);
        QVERIFY(!ok);
        QVERIFY(!s.f.worker.lastError.isEmpty());
        // Product 1 was finished before the shutdown and is kept; nothing is rolled back beyond
        // the product that was cut off.
        QCOMPARE(s.items(QStringLiteral("1")), 1);
        QCOMPARE(s.items(QStringLiteral("2")), 0);
        QCOMPARE(s.f.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM items")), QStringLiteral("1"));
        // The link to category 7 must not be left behind without its item.
        QCOMPARE(s.f.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM itemstofolders WHERE item_id='%1_2'").arg(s.uid())),
                 QStringLiteral("0"));
        // The list does not end with page 1 alone as far as the run is concerned: it asked for no
        // further page, and the request for product 3's variation was not made either.
        QCOMPARE(s.fake.pagesAsked(s.fake.path(QStringLiteral("products"))), QList<int> { 1 });
        QCOMPARE(s.fake.server().requestCount(s.fake.path(QStringLiteral("products/3/variations/31"))), 0);
        QCOMPARE(s.f.newsKinds(), QStringList { QStringLiteral("newwoocommerce") });

        QVERIFY2(s.run(), qPrintable(s.f.worker.lastError));
        QCOMPARE(s.items(QStringLiteral("2")), 1);
        // The quantity is the variation's 2 and not the 3 the product itself names.
        QCOMPARE(s.f.db->selectValue(QStringLiteral("SELECT quantity FROM items WHERE externalid='%1_2'").arg(s.uid())),
                 QStringLiteral("2"));
        QCOMPARE(s.f.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM items")), QStringLiteral("120"));
    }

    // A v3 shop as its REST documentation shows it, through the cycle:
    // page totals in lower-case headers beside a "Link" header, a child
    // category listed before its parent, a simple product that does not
    // manage its stock ("stock_quantity" null) and a variable product
    // whose variations are not published ("variations" [], "price" ""),
    // which is held with one entry naming it instead of becoming a 0 ad.
    void documentedV3Shop()
    {
        FakeWooCommerce fake;
        fake.documentedHeaders();
        // The child comes before its parent, so the importer cannot rely on the parent's folder
        // being there when it reads this entry.
        fake.addCategory(9, 7, QStringLiteral("Stühle"));
        fake.addCategory(7, 0, QStringLiteral("Möbel"));
        fake.addProduct(FakeWooCommerce::v3Product(1, QStringLiteral("Stuhl"), QStringLiteral("49.90"), { 9 }));
        fake.addProduct(FakeWooCommerce::v3VariableProduct(2, QStringLiteral("Tisch variabel"), { 9 }));
        ShopTestFixture f;
        QVERIFY(f.isValid());
        QStringList status;
        // Collects the status texts, the only place where the page total the importer has read can
        // be seen.
        connect(&f.worker, &Shopware::getStatus, [&status](const QString &text, int, int) { status << text; });
        ShopInterface woo = fake.interfaceRecord(QStringLiteral("Laden"));
        QVERIFY(woo.save(*f.db));
        ShopImporter::setCreator(QStringLiteral("woocommerce"), {});
        WooCommerceImporter::install();
        f.worker.runCycle(*f.db);
        const QString uid = f.db->selectValue(QStringLiteral("SELECT extapis_uid FROM extapis"));
        auto folder = [&](int category) {
            return f.db->selectValue(QStringLiteral("SELECT id FROM folders WHERE externalid='%1_%2'").arg(uid).arg(category));
        };
        QCOMPARE(f.db->selectValue(QStringLiteral("SELECT folderparentid FROM folders WHERE id=%1").arg(folder(9))),
                 folder(7));
        // The second number is the page total, so this text shows that the lower-case header was
        // understood.
        QVERIFY2(status.contains(QStringLiteral("Lese Artikel (1/1)")), qPrintable(status.join('|')));
        // value(0) gives an empty row when the query finds nothing, so a missing item fails the
        // comparisons below instead of stopping the program.
        const DbRow chair = f.db->selectRows(QStringLiteral("SELECT * FROM items WHERE externalid='%1_1'").arg(uid)).value(0);
        // A product that does not manage its stock and is on sale counts as one piece. The price
        // 49.90 is rounded to 50.
        QCOMPARE(chair.value("quantity").toString(), QStringLiteral("1"));
        QCOMPARE(chair.value("price").toString(), QStringLiteral("50"));
        QCOMPARE(chair.value("folder").toString(), folder(9));
        QCOMPARE(f.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM items WHERE externalid='%1_2'").arg(uid)),
                 QStringLiteral("0"));
        // The entries follow the order of the products, so the one about the table without a price
        // is at index 1.
        QCOMPARE(f.newsKinds(), (QStringList { "newwoocommerce", "xfail" }));
        const QString held = f.news.at(1).textinfo;
        QVERIFY2(held.contains(QLatin1String("\"Tisch variabel\"")) && held.contains(QLatin1String("keinen Preis")),
                 qPrintable(held));

        // Held on every run, told once a day.
        f.news.clear();
        f.worker.runCycle(*f.db);
        ShopImporter::setCreator(QStringLiteral("woocommerce"), {});
        QCOMPARE(f.newsKinds(), QStringList());
        QCOMPARE(f.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM items")), QStringLiteral("1"));
    }

    // A v1 shop embeds its variations whole and has no resource for a
    // single one: their stock is taken as it stands, without a request;
    // a variation whose stock cannot be read holds its product.
    void documentedV1Shop()
    {
        FakeWooCommerce fake(QStringLiteral("v1"));
        fake.addCategory(7, 0, QStringLiteral("Möbel"));
        // The stock of the two variations is added up, 2 and 3 giving the 5 expected below.
        fake.addProduct(FakeWooCommerce::v1Product(
            3, QStringLiteral("Sessel"), QStringLiteral("120.00"),
            QJsonArray { FakeWooCommerce::v1Variation(31, QStringLiteral("120.00"), 2),
                         FakeWooCommerce::v1Variation(32, QStringLiteral("130.00"), 3) },
            { 7 }));
        // The null stock makes the sum unknown, so this product is held back and not imported with
        // 0.
        fake.addProduct(FakeWooCommerce::v1Product(
            4, QStringLiteral("Hocker"), QStringLiteral("20.00"),
            QJsonArray { FakeWooCommerce::v1Variation(41, QStringLiteral("20.00"), QJsonValue::Null) }, { 7 }));
        ShopTestFixture f;
        QVERIFY(f.isValid());
        ShopInterface woo = fake.interfaceRecord(QStringLiteral("Laden"));
        QVERIFY(woo.save(*f.db));
        f.worker.loadInterface(ShopInterface::loadActive(*f.db, QStringLiteral("woocommerce")).first());
        QVERIFY(f.worker.importWooCommerceCategories(*f.db));
        // A held product does not make the run fail; it is told through the entry checked at the
        // end.
        QVERIFY2(WooCommerceProductImport(f.worker, *f.db).run(), qPrintable(f.worker.lastError));
        const QString uid = f.db->selectValue(QStringLiteral("SELECT extapis_uid FROM extapis"));
        QCOMPARE(f.db->selectValue(QStringLiteral("SELECT quantity FROM items WHERE externalid='%1_3'").arg(uid)),
                 QStringLiteral("5"));
        QCOMPARE(f.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM items WHERE externalid='%1_4'").arg(uid)),
                 QStringLiteral("0"));
        // Looks through all requests of the test, the category import included, since a v1 shop
        // would have no answer to one about a single variation.
        for (const auto &request : fake.server().requests())
            QVERIFY2(!request.path.contains(QLatin1String("/variations")), qPrintable(request.path));
        QCOMPARE(f.newsKinds(), (QStringList { "newwoocommerce", "xfail" }));
        QVERIFY2(f.news.at(1).textinfo.contains(QLatin1String("\"Hocker\"")), qPrintable(f.news.at(1).textinfo));
    }

    void unreadableStockActsOnNothing_data()
    {
        QTest::addColumn<QByteArray>("stock");      // "stock_quantity" of a product that manages its stock
        QTest::addColumn<QString>("quantity");      // the online item's quantity afterwards
        QTest::addColumn<int>("folderAfter");
        QTest::newRow("null") << QByteArray("null") << "2" << -9;
        QTest::newRow("word") << QByteArray("\"viele\"") << "2" << -9;
        QTest::newRow("fraction") << QByteArray("2.5") << "2" << -9;
        QTest::newRow("missing") << QByteArray() << "2" << -9;
        // Digits sent as a string are still a readable stock, unlike the word above.
        QTest::newRow("number as text") << QByteArray("\"5\"") << "5" << -9;
        // The counterpart of the rows above: a 0 the shop really names does end the ad, so the
        // others do not pass merely because nothing is ever ended.
        QTest::newRow("none left") << QByteArray("0") << "0" << -8;
    }

    // Under the rule "end without stock" a stock the shop did not name
    // ends nothing and is not written as 0; through the real eBay
    // Kleinanzeigen adapter against the relay fake.
    void unreadableStockActsOnNothing()
    {
        QFETCH(QByteArray, stock);
        Shop s;
        EbayKlFixture relay;
        FakeRelay::Ad ad { QStringLiteral("100"), QStringLiteral("Sofa") };
        ad.state = QStringLiteral("ACTIVE");
        relay.relay.addAd(ad);
        const int eb = s.f.account(QStringLiteral("eBay Kleinanzeigen"), relay.account.username, relay.account.password,
                                   relay.account.token);
        QJsonObject p = product(1);
        p.remove(QStringLiteral("stock_quantity"));
        // The raw bytes are wrapped in an array, as QJsonDocument::fromJson() takes an object or
        // array at the top: "[2.5]" is parsed and element 0 put into the product. For the
        // "missing" row the key simply stays removed.
        if (!stock.isEmpty())
            p.insert(QStringLiteral("stock_quantity"), QJsonDocument::fromJson("[" + stock + "]").array().at(0));
        s.fake.addProduct(p);
        s.f.db->execSql(QStringLiteral("UPDATE extapis SET extapis_nostockaction=2"));
        const QString ext = s.uid() + QStringLiteral("_1");
        s.f.item({ { "externalid", ext }, { "folder", 12 }, { "quantity", 2 } });
        const int online = s.f.item({ { "externalid", ext }, { "folder", -9 }, { "quantity", 2 }, { "account", eb },
                                      { "ebay_active", 1 }, { "itemid", "100" }, { "state", "ACTIVE" } });
        QVERIFY(s.run());
        QTEST(s.f.value(online, "quantity"), "quantity");
        QTEST(s.f.value(online, "folder").toInt(), "folderAfter");
        QFETCH(int, folderAfter);
        // Compares two truths: the ad is still ACTIVE exactly when the item is expected to stay in
        // -9.
        QCOMPARE(relay.relay.ad(QStringLiteral("100")).state == QLatin1String("ACTIVE"), folderAfter == -9);
    }

    void errorObjects_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("message");
        // The first column chooses which part of the set-up is spoilt: the stored secret, the API
        // version or the first product page.
        QTest::newRow("401 of the categories") << "secret" << "Ungültige Signatur";
        QTest::newRow("404 rest_no_route") << "version" << "Es wurde keine Route gefunden";
        QTest::newRow("error object as a product page") << "page" << "Zu viele Anfragen";
    }

    // The message of WooCommerce's error object reaches the activity
    // entry of the cycle, never "no error occurred".
    void errorObjects()
    {
        QFETCH(QString, where);
        Shop s;
        s.fake.addProduct(product(1));
        // Asks for a version whose paths this fake does not serve, which brings the answer about
        // the missing route.
        if (where == QLatin1String("version"))
            s.f.db->execSql(QStringLiteral("UPDATE extapis SET extapis_field4='v2'"));
        // The error object arrives with status 200, so it has to be recognised by its content and
        // not by the status.
        if (where == QLatin1String("page"))
            s.fake.products().pageReplies.insert(
                1, FakeWooCommerce::errorReply(200, QStringLiteral("too_many"), QStringLiteral("Zu viele Anfragen")));
        if (where == QLatin1String("secret")) {
            // The secret is stored enciphered: set it through the record.
            ShopInterface woo = ShopInterface::loadActive(*s.f.db, QStringLiteral("woocommerce")).first();
            woo.setField(3, QStringLiteral("falsch"));
            QVERIFY(woo.save(*s.f.db));
        }
        ShopImporter::setCreator(QStringLiteral("woocommerce"), {});
        WooCommerceImporter::install();
        s.f.worker.runCycle(*s.f.db);
        ShopImporter::setCreator(QStringLiteral("woocommerce"), {});
        // Exactly one entry, whichever step failed; the message must be in it and not only in the
        // worker's log.
        QCOMPARE(s.f.newsKinds(), QStringList { QStringLiteral("xfail") });
        const QString text = s.f.news.first().textinfo;
        QFETCH(QString, message);
        QVERIFY2(text.contains(message), qPrintable(text));
        QVERIFY2(!text.contains(QLatin1String("no error occurred")), qPrintable(text));
        QCOMPARE(s.items(QStringLiteral("1")), 0);
    }

    // A variation request that fails holds a new product and tells the
    // seller which product and why; an existing item keeps its quantity
    // and gets the same trace.
    void failedVariationRequestIsReported()
    {
        Shop s;
        QJsonObject p = product(1);
        p.insert(QStringLiteral("type"), QStringLiteral("variable"));
        p.insert(QStringLiteral("variations"), QJsonArray { 55 });
        s.fake.addProduct(p);
        // The body of the error reply is taken out and passed on with its own status, so that the
        // fake answers this variation with 500 and a message.
        s.fake.addVariation(1, 55,
                            FakeWooCommerce::errorReply(500, QStringLiteral("internal"), QStringLiteral("Datenbankfehler")).body,
                            500);
        // The run as a whole succeeds: one product that cannot be judged holds back itself and not
        // the rest of the shop.
        QVERIFY(s.run());
        QCOMPARE(s.items(QStringLiteral("1")), 0);
        QCOMPARE(s.f.newsKinds(), QStringList { QStringLiteral("xfail") });
        const QString text = s.f.news.first().textinfo;
        QVERIFY2(text.contains(QLatin1String("\"Sofa 1\"")) && text.contains(QLatin1String("Datenbankfehler")),
                 qPrintable(text));

        s.f.news.clear();
        // A held product is told once a day, so the entry of the first run would keep the second
        // from writing its own.
        s.f.db->execSql(QStringLiteral("DELETE FROM itemshistory"));
        const int item = s.f.item({ { "externalid", s.uid() + QStringLiteral("_1") }, { "folder", 12 }, { "quantity", 2 } });
        QVERIFY(s.run());
        // The item keeps its 2 and does not fall back to the 3 the product itself names, because
        // the variation's stock is what counts.
        QCOMPARE(s.f.value(item, "quantity"), QStringLiteral("2"));
        QCOMPARE(s.f.newsKinds(), QStringList { QStringLiteral("xfail") });
        QVERIFY(s.f.news.first().textinfo.contains(QLatin1String("Datenbankfehler")));
    }

    // A new item is written whole or not at all: a failure at its last
    // write (the activity entry) leaves neither the item nor its links,
    // and the next run makes it.
    void newItemInOneTransaction()
    {
        Shop s;
        QVERIFY(s.f.isValid());
        s.fake.addProduct(product(1, { QJsonObject { { "id", 9 } }, QJsonObject { { "id", 7 } } }));
        // In SQLite, RAISE(ROLLBACK) aborts the statement and undoes the whole open transaction.
        // The trigger fires only for the entry of a new item, so what was written before in the
        // same transaction must vanish with it.
        QVERIFY(s.f.db->execSql(QStringLiteral(
            "CREATE TRIGGER nohistory BEFORE INSERT ON itemshistory WHEN NEW.infotype='newwoocommerce' "
            "BEGIN SELECT RAISE(ROLLBACK, 'voll'); END")));
        s.run();
        QCOMPARE(s.items(QStringLiteral("1")), 0);
        // A link without its item would show that the writes were not made together.
        QCOMPARE(s.f.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM itemstofolders")), QStringLiteral("0"));
        QVERIFY(s.f.db->execSql(QStringLiteral("DROP TRIGGER nohistory")));
        // Nothing of the failed attempt stands in the way: the product counts as new again and is
        // written whole.
        QVERIFY(s.run());
        QCOMPARE(s.items(QStringLiteral("1")), 1);
        // One link for category 7; category 9 is the main folder and is stored in the item itself.
        QCOMPARE(s.f.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM itemstofolders")), QStringLiteral("1"));
    }

    // The real importer through the worker's cycle: folders and new items.
    void cycle()
    {
        Shop s;
        s.fake.addProduct(product(1));
        ShopImporter::setCreator(QStringLiteral("woocommerce"), {});
        WooCommerceImporter::install();
        s.f.worker.runCycle(*s.f.db);
        ShopImporter::setCreator(QStringLiteral("woocommerce"), {});
        QVERIFY2(!s.f.newsKinds().contains(QStringLiteral("xfail")), qPrintable(s.f.newsKinds().join(',')));
        QCOMPARE(s.items(QStringLiteral("1")), 1);
        // A single entry for the new item, which also shows that the category step of the cycle
        // writes none to the news.
        QCOMPARE(s.f.newsKinds(), QStringList { QStringLiteral("newwoocommerce") });
    }
};

QTEST_MAIN(TstWooCommerceProducts)
#include "tst_woocommerceproducts.moc"
