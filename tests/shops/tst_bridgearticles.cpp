/*
 * Runs the article import of a bridge shop against a fake bridge: a test fills the fake, starts
 * the import and reads the resulting items, folder counts, news and marketplace calls. Tests of
 * known articles call categories() first, because the folder ids exist only after it, then store
 * items and call articles(). Such an item belongs to an article through its externalid, which is
 * the shop's uid, an underscore and the article id. The marketplaces are either scripted, so that
 * calls can be counted or made to fail, or fakes that keep ads of their own.
 */
#include "BridgeTestShop.h"
#include "EbayKlFixture.h"
#include "MarktDeFixture.h"
#include "JpegFixture.h"
#include "ScriptedApi.h"

#include "db/AdHold.h"
#include "shops/ShopOutbox.h"

#include <QImage>
#include <QJsonArray>
#include <QtTest>

// The bridge article import against the bridge fake: new articles, known
// ones, and the pass over articles the shop no longer lists.
class TstBridgeArticles : public QObject
{
    Q_OBJECT

    static QJsonObject article(int id, const QJsonArray &categories = { QJsonObject{ { "id", 7 } } })
    {
        // The defaults are what the other tests build on: published, price 100, 3 in counted
        // stock, category 7 and a fixed change mark. With these an article is imported, so a test
        // changes just the field it is about.
        return QJsonObject{ { "id", id },          { "status", "publish" }, { "name", QStringLiteral("Sofa %1").arg(id) },
                            { "price", 100 },       { "quantity", 3 },       { "manage_stock", true },
                            { "categories", categories }, { "date_modified", "2024-05-01 10:00:00" } };
    }

    // Article 1 renamed in the shop (category 9), the interface set to
    // overwrite known articles.
    static QJsonObject renamedForOverwrite(BridgeTestShop &s)
    {
        // Category 9 differs from the 7 in which the tests store their items, so a rewrite shows
        // in the folder as well as in the title, "Sofa" against "Sofa neu".
        categories(s);
        s.set(QStringLiteral("extapis_overwrite_all=1"));
        QJsonObject a = article(1, { QJsonObject{ { "id", 9 } } });
        a.insert("name", "Sofa neu");
        return a;
    }
    static void categories(BridgeTestShop &s)
    {
        // This fills the fake bridge only; the folders come into being when the import reads the
        // categories. Sofas (9) lies below Möbel (7).
        s.fake.addCategory(7, 0, QStringLiteral("Möbel"));
        s.fake.addCategory(9, 7, QStringLiteral("Sofas"));
    }

    static int ebayAccount(BridgeTestShop &s) { return s.f.account(QStringLiteral("eBay Kleinanzeigen"), "k", "p"); }

private slots:
    void newArticle()
    {
        BridgeTestShop s;
        categories(s);
        // The fixed text carries commands in the form NAME[value] that apply to every article of
        // the shop, so the discount also changes the prices of articles 18 and ab-19 below.
        s.set(QStringLiteral("extapis_fixtext='DISCOUNT[10]ADDTOTITLE[ neu ]INSERTTOTITLE[Top: ]CONTACTPHONE[0301]'"));
        // Category 99 is unknown to the shop. The article is still imported and gets links for 9
        // and 7 only; the first category, 9, becomes its main folder.
        QJsonObject a = article(17, { QJsonObject{ { "id", 9 } }, QJsonObject{ { "id", 7 } }, QJsonObject{ { "id", 99 } } });
        a.insert("name", "Sofa &amp; Tisch");
        a.insert("price", 19.99);
        a.insert("short_description", "Erster\n\n\n\n\nZweiter");
        a.insert("sku", "SKU-1");
        a.insert("contactname", "Frau Muster");
        // A phone of "0" does not count as a number to call, so the one from CONTACTPHONE is
        // expected in the item.
        a.insert("contactphone", "0");
        a.insert("categoryid", 161);
        a.insert("seourl", "sofa-tisch");
        s.fake.addArticle(a);
        QJsonObject free = article(18);
        // 0.05 is above zero but rounds to 0, and the item then has to change its price type to 1
        // as well, unlike article 17 with type 0.
        free.insert("price", 0.05);
        s.fake.addArticle(free);
        QJsonObject big = article(19);
        big.insert("price", 1234567.8);
        // Replaces the numeric id 19: an article id can be any text and must not be forced into a
        // number.
        big.insert("id", "ab-19");
        s.fake.addArticle(big);
        s.fake.addArticle(QJsonObject{ { "status", "publish" }, { "name", "Ohne Id" }, { "price", 10 } });

        QVERIFY2(s.run(), qPrintable(s.f.worker.lastError));
        const int item = s.itemOf(QStringLiteral("17"));
        QVERIFY(item > 0);
        // The entity is decoded first, then the two title commands add their texts around it; the
        // blank after "neu" is gone at the end of the title.
        QCOMPARE(s.f.value(item, "title"), QStringLiteral("Top: Sofa & Tisch neu"));
        // Five line breaks in a row shrink to two, which leaves one empty line between the
        // paragraphs.
        QCOMPARE(s.f.value(item, "desc"), QStringLiteral("Erster\n\nZweiter"));
        // 19.99 less 10 percent is 17.991, rounded to the whole price 18.
        QCOMPARE(s.f.value(item, "price"), QStringLiteral("18"));
        QCOMPARE(s.f.value(item, "pricetype"), QStringLiteral("0"));
        QCOMPARE(s.f.value(item, "quantity"), QStringLiteral("3"));
        QCOMPARE(s.f.value(item, "myname"), QStringLiteral("Frau Muster"));
        QCOMPARE(s.f.value(item, "myphone"), QStringLiteral("0301"));
        QCOMPARE(s.f.value(item, "categoryid"), QStringLiteral("161"));
        QCOMPARE(s.f.value(item, "seourl"), QStringLiteral("sofa-tisch"));
        QCOMPARE(s.f.value(item, "currency"), QStringLiteral("EUR"));
        QCOMPARE(s.f.value(item, "external_change"), QStringLiteral("2024-05-01 10:00:00"));
        QCOMPARE(s.f.value(item, "folder"), s.folder(QStringLiteral("9")));
        // No marketplace account is set for this shop, so the item is not marked for eBay
        // Kleinanzeigen; newArticleToTheOutbox covers the case with an account.
        QCOMPARE(s.f.value(item, "ebay_active"), QStringLiteral("0"));
        QCOMPARE(s.f.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM itemstofolders WHERE item_id='%1_17'").arg(s.uid())),
                 QStringLiteral("2"));
        // Each entry of counts is a folder id and the change of its item count. The article raises
        // the count in both of its folders, not just in the main one.
        QVERIFY(s.f.counts.contains(qMakePair(s.folder(QStringLiteral("9")).toInt(), 1)));
        QVERIFY(s.f.counts.contains(qMakePair(s.folder(QStringLiteral("7")).toInt(), 1)));

        const int freeItem = s.itemOf(QStringLiteral("18"));
        QCOMPARE(s.f.value(freeItem, "price"), QStringLiteral("0"));
        QCOMPARE(s.f.value(freeItem, "pricetype"), QStringLiteral("1"));
        // A million and more stays a number.
        QCOMPARE(s.f.value(s.itemOf(QStringLiteral("ab-19")), "price"), QStringLiteral("1111111"));
        // A record without id: an external id ending in "_".
        QCOMPARE(s.f.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM items WHERE externalid='%1_'").arg(s.uid())),
                 QStringLiteral("1"));
        // The record without an id has no categories either, so it lands in the folder of category
        // 0.
        QCOMPARE(s.f.value(s.itemOf(QStringLiteral("")), "folder"), s.folder(QStringLiteral("0")));

        QStringList kinds = s.f.newsKinds();
        // One entry for each of the four records, the one without an id included. The news shows
        // the name as the shop sent it, with its entity and without the title commands.
        QCOMPARE(kinds.count(QStringLiteral("newindividual")), 4);
        QCOMPARE(s.f.news.first().title, QStringLiteral("Sofa &amp; Tisch"));

        // The second run knows every article and makes no new item.
        s.f.news.clear();
        QVERIFY(s.run());
        QCOMPARE(s.f.news.size(), 0);
        QCOMPARE(s.items(QStringLiteral("17")), 1);
    }

    void newArticleRules_data()
    {
        QTest::addColumn<QString>("assignments");
        QTest::addColumn<QJsonObject>("changes");
        QTest::addColumn<QString>("quantity");   // empty: not imported
        const QJsonObject none;
        // The expected quantity does double duty: an empty text means that no item may exist, any
        // other text is the stock of the one item made.
        QTest::newRow("published") << "" << none << "3";
        QTest::newRow("private") << "" << QJsonObject{ { "status", "private" } } << "3";
        QTest::newRow("draft") << "" << QJsonObject{ { "status", "draft" } } << "";
        QTest::newRow("no status") << "" << QJsonObject{ { "status", QJsonValue() } } << "";
        // extapis_field6 lifts the status filter, so a draft is imported like a published article.
        QTest::newRow("draft, every status") << "extapis_field6='1'" << QJsonObject{ { "status", "draft" } } << "3";
        QTest::newRow("no stock, rule 1") << "extapis_nostockaction=1" << QJsonObject{ { "quantity", 0 } } << "";
        // Stock below zero is treated like none left, so both stock rules keep the article out.
        QTest::newRow("no stock, rule 2") << "extapis_nostockaction=2" << QJsonObject{ { "quantity", -1 } } << "";
        // With manage_stock false the shop does not count the stock, so its 0 is no shortage: the
        // article is imported and gets quantity 1.
        QTest::newRow("no stock counted") << "extapis_nostockaction=1"
                                          << QJsonObject{ { "quantity", 0 }, { "manage_stock", false } } << "1";
        QTest::newRow("no stock, ignored") << "extapis_nostockaction=0" << QJsonObject{ { "quantity", 0 } } << "0";
        // PHP's json_encode often sends numbers as text.
        QTest::newRow("stock as text, rule 1") << "extapis_nostockaction=1" << QJsonObject{ { "quantity", "5" } } << "5";
        // With a stock rule active, a stock that is missing or cannot be read keeps a new article
        // out, just like a stock of 0.
        QTest::newRow("stock missing, rule 1") << "extapis_nostockaction=1" << QJsonObject{ { "quantity", QJsonValue() } }
                                               << "";
        QTest::newRow("stock unreadable, rule 2") << "extapis_nostockaction=2" << QJsonObject{ { "quantity", "viele" } }
                                                  << "";
        QTest::newRow("price as text") << "" << QJsonObject{ { "price", "99.50" } } << "3";
        // Without a readable price there is no new item; taking the price as 0 would offer the
        // article for free.
        QTest::newRow("price missing") << "" << QJsonObject{ { "price", QJsonValue() } } << "";
        QTest::newRow("price foreign text") << "" << QJsonObject{ { "price", "auf Anfrage" } } << "";
        // The two limits differ at their edge, with a price of 100: MINPRICE[100] lets it in and
        // MINPRICE[101] does not, while MAXPRICE[100] already keeps it out and MAXPRICE[101] lets
        // it in.
        QTest::newRow("below MINPRICE") << "extapis_fixtext='MINPRICE[101]'" << none << "";
        QTest::newRow("at MINPRICE") << "extapis_fixtext='MINPRICE[100]'" << none << "3";
        // A price that really is 0 is readable and passes a lower limit of 0, unlike the missing
        // price above.
        QTest::newRow("MINPRICE 0") << "extapis_fixtext='MINPRICE[0]'" << QJsonObject{ { "price", 0 } } << "3";
        QTest::newRow("at MAXPRICE") << "extapis_fixtext='MAXPRICE[100]'" << none << "";
        QTest::newRow("below MAXPRICE") << "extapis_fixtext='MAXPRICE[101]'" << none << "3";
        // A limit that is no number is ignored; read as 0 it would shut out every article.
        QTest::newRow("MAXPRICE no number") << "extapis_fixtext='MAXPRICE[viel]'" << none << "3";
    }

    void newArticleRules()
    {
        QFETCH(QString, assignments);
        QFETCH(QJsonObject, changes);
        QFETCH(QString, quantity);
        BridgeTestShop s;
        categories(s);
        if (!assignments.isEmpty())
            s.set(assignments);
        QJsonObject a = article(1);
        for (auto it = changes.begin(); it != changes.end(); ++it) {
            // A null among the changes removes the field, so these rows test a missing field and
            // not one that is sent as null.
            if (it.value().isNull())
                a.remove(it.key());
            else
                a.insert(it.key(), it.value());
        }
        s.fake.addArticle(a);
        QVERIFY(s.run());
        QCOMPARE(s.items(QStringLiteral("1")), quantity.isEmpty() ? 0 : 1);
        if (!quantity.isEmpty())
            QCOMPARE(s.f.value(s.itemOf(QStringLiteral("1")), "quantity"), quantity);
    }

    void pictures()
    {
        BridgeTestShop s;
        categories(s);
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(Qt::green);
        s.fake.server().on("GET", QStringLiteral("/pics/a.jpg"), 200, jpegWithExif(image, QByteArray()), "image/jpeg");
        // The reply has status 200 and the address ends in .PNG, so only the content shows that
        // this is no picture.
        s.fake.server().on("GET", QStringLiteral("/pics/b.PNG"), 200, "<html>kein Bild</html>", "text/html");
        s.fake.server().on("GET", QStringLiteral("/pics/extra"), 200, jpegWithExif(image, QByteArray()), "image/jpeg");
        const QString base = s.fake.server().url(QStringLiteral("/pics/"));
        s.set(QStringLiteral("extapis_fixtext='ADDIMAGE[%1extra]'").arg(base));
        QJsonObject a = article(5);
        // The four sources behave differently: a.jpg fills the first slot, the empty src uses up
        // image2 without filling it, and the last two are skipped. The picture from ADDIMAGE
        // follows the article's own and so ends up in image3.
        a.insert("images", QJsonArray{ QJsonObject{ { "src", base + "a.jpg" } }, QJsonObject{ { "src", "" } },
                                       QJsonObject{ { "src", base + "b.PNG?x=1" } },
                                       QJsonObject{ { "src", "file:///etc/passwd" } } });
        s.fake.addArticle(a);
        QVERIFY(s.run());
        const int item = s.itemOf(QStringLiteral("5"));
        const QString first = s.f.value(item, "image");
        QVERIFY2(first.startsWith(QLatin1String("5_")) && first.endsWith(QLatin1String(".jpg")), qPrintable(first));
        QCOMPARE(s.f.value(item, "image2"), QString());
        // The page that is no picture and the file address take no slot.
        QVERIFY(s.f.value(item, "image3").endsWith(QLatin1String(".jpg")));
        // Both addresses deliver the same bytes, yet each gets its own file name, so the name
        // cannot depend on the content alone.
        QVERIFY(s.f.value(item, "image3") != first);
        QCOMPARE(s.f.value(item, "image4"), QString());
        QVERIFY(QFile::exists(s.f.db->adImagesPath() + first));
        QCOMPARE(s.f.value(item, "image_thumb"), QStringLiteral("thumb_") + first);
        // Kept files are not fetched again.
        s.f.db->execSql(QStringLiteral("DELETE FROM items"));
        const int before = s.fake.server().requestCount(QStringLiteral("/pics/a.jpg"));
        QVERIFY(s.run());
        QCOMPARE(s.fake.server().requestCount(QStringLiteral("/pics/a.jpg")), before);
        QCOMPARE(s.f.value(s.itemOf(QStringLiteral("5")), "image"), first);
    }

    void newArticleToTheOutbox_data()
    {
        QTest::addColumn<bool>("category");
        QTest::addColumn<bool>("autoQueue");
        QTest::addColumn<QString>("folder");
        // An article needs both to go straight to the outbox, folder -2: a marketplace category
        // and the automatic setting. Without one of them it stays in its shop folder, written here
        // as "main" because the id is known only while the test runs.
        QTest::newRow("category, automatic") << true << true << "-2";
        QTest::newRow("no category") << false << true << "main";
        QTest::newRow("not automatic") << true << false << "main";
    }

    void newArticleToTheOutbox()
    {
        QFETCH(bool, category);
        QFETCH(bool, autoQueue);
        BridgeTestShop s;
        categories(s);
        const int account = ebayAccount(s);
        // The account has to exist before this, since the setting holds its id. It assigns the
        // account to new items whether or not they are queued.
        s.set(QStringLiteral("extapis_add_new_auto='%1', extapis_account_ebay=%2").arg(autoQueue ? 1 : 0).arg(account));
        QJsonObject a = article(1);
        if (category)
            a.insert("categoryid", "161");
        s.fake.addArticle(a);
        QVERIFY(s.run());
        const int item = s.itemOf(QStringLiteral("1"));
        QCOMPARE(s.f.value(item, "account"), QString::number(account));
        QCOMPARE(s.f.value(item, "ebay_active"), QStringLiteral("1"));
        QFETCH(QString, folder);
        const QString main = s.folder(QStringLiteral("7"));
        QCOMPARE(s.f.value(item, "folder"), folder == QLatin1String("main") ? main : folder);
        if (folder == QLatin1String("-2")) {
            // The outbox takes the item out of its shop folder, and folderold remembers where it
            // belongs.
            QCOMPARE(s.f.value(item, "folderold"), main);
            QVERIFY(s.f.value(item, "lasterror").startsWith(QLatin1String("WILLSEND")));
        }
    }

    // The stock of a known article: its quantity everywhere, and by the
    // rule its ads paused, resumed or ended. A stock that cannot be read
    // (null, missing, foreign text) writes nothing and acts on nothing.
    void knownStock_data()
    {
        QTest::addColumn<int>("rule");
        QTest::addColumn<QJsonValue>("quantity");   // undefined: the record has none
        QTest::addColumn<bool>("managed");
        QTest::addColumn<int>("adFolder");
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("folderAfter");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("state");   // empty: as the folder says
        // The folder numbers stand for the state of an ad: -9 online, -7 paused, -8 ended. Rule 1
        // pauses at stock 0 and resumes when stock is back; rule 2 ends the ad.
        QTest::newRow("rule 1, none left") << 1 << QJsonValue(0) << true << -9 << "pauseAd" << -7 << "0" << "";
        QTest::newRow("rule 1, back in stock") << 1 << QJsonValue(2) << true << -7 << "resumeAd" << -9 << "2" << "";
        QTest::newRow("rule 1, back in stock as text") << 1 << QJsonValue("5") << true << -7 << "resumeAd" << -9 << "5" << "";
        // Rule 2 ends a paused ad too, not just one that is online.
        QTest::newRow("rule 2, none left") << 2 << QJsonValue(0) << true << -7 << "endAd" << -8 << "0" << "";
        // The blanks around the text are ignored, so " 0 " is a readable stock of 0 and the rule
        // acts.
        QTest::newRow("rule 2, none left as text") << 2 << QJsonValue(" 0 ") << true << -9 << "endAd" << -8 << "0" << "";
        // The stored 3 must survive. Taking null for 0 would end a running ad that the shop may
        // still have in stock.
        QTest::newRow("rule 2, null") << 2 << QJsonValue() << true << -9 << "" << -9 << "3" << "";
        QTest::newRow("rule 2, missing") << 2 << QJsonValue(QJsonValue::Undefined) << true << -9 << "" << -9 << "3" << "";
        QTest::newRow("rule 1, foreign text") << 1 << QJsonValue("keine") << true << -9 << "" << -9 << "3" << "";
        // For uncounted stock no ad is touched, but the 0 is stored; a new article in the same
        // case gets 1.
        QTest::newRow("not counted") << 1 << QJsonValue(0) << false << -9 << "" << -9 << "0" << "";
        QTest::newRow("other rule") << 0 << QJsonValue(0) << true << -9 << "" << -9 << "0" << "";
        // By each ad's state, not the folder: an ad still active among the
        // paused ones is paused.
        QTest::newRow("rule 1, none left, paused folder") << 1 << QJsonValue(0) << true << -7 << "pauseAd" << -7 << "0"
                                                          << "ACTIVE";
    }

    void knownStock()
    {
        QFETCH(int, rule);
        QFETCH(QJsonValue, quantity);
        QFETCH(bool, managed);
        QFETCH(int, adFolder);
        QFETCH(QString, state);
        // A row without a state of its own gets the one that fits its folder, so that just the
        // last row has folder and state contradicting each other.
        if (state.isEmpty())
            state = adFolder == -7 ? QStringLiteral("PAUSED") : QStringLiteral("ACTIVE");
        // Stands in for the marketplaces and records their calls. It is declared before the shop
        // and therefore destroyed after it.
        ScriptedApiFactory api;
        BridgeTestShop s;
        categories(s);
        s.set(QStringLiteral("extapis_nostockaction=%1").arg(rule));
        QJsonObject a = article(1);
        if (quantity.isUndefined())
            a.remove("quantity");
        else
            a.insert("quantity", quantity);
        a.insert("manage_stock", managed);
        s.fake.addArticle(a);
        const int account = ebayAccount(s);
        // Reads the categories alone, so that folder 7 exists for the items below before the
        // article pass looks at them.
        QVERIFY(s.categories());
        const QString ext = s.uid() + "_1";
        // The same article twice: the shop's own item without an account, and its copy that is
        // online as ad 555. Both have to follow the stock, but only the copy can cause a
        // marketplace call.
        const int own = s.f.item({ { "externalid", ext }, { "folder", s.folder("7").toInt() }, { "quantity", 3 }, { "price", 100 } });
        const int ad = s.f.item({ { "externalid", ext }, { "folder", adFolder }, { "quantity", 3 }, { "account", account },
                                  { "ebay_active", 1 }, { "itemid", "555" },
                                  { "state", state } });
        QVERIFY(s.articles());
        QTEST(s.f.value(own, "quantity"), "stored");
        QTEST(s.f.value(ad, "quantity"), "stored");
        QFETCH(QString, call);
        QCOMPARE(api.script().calls().size(), call.isEmpty() ? 0 : 1);
        if (!call.isEmpty())
            QCOMPARE(api.script().calls().first().operation, call);
        QTEST(s.f.value(ad, "folder").toInt(), "folderAfter");
        // Still the two items from above: a known article updates what is there and must not
        // create a third one.
        QCOMPARE(s.items("1"), 2);
    }

    // "overwrite all": a changed article rewrites its items and sends its
    // ads again; without a change mark the price alone decides.
    void overwrite_data()
    {
        QTest::addColumn<QString>("stored");     // external_change of the items
        QTest::addColumn<QString>("modified");   // the record's, empty: none
        QTest::addColumn<QJsonValue>("price");
        QTest::addColumn<bool>("rewritten");
        QTest::addColumn<QString>("storedPrice");   // the items' price afterwards
        const QJsonValue same(100), higher(120);
        // The items hold a price of 100 throughout, so 100 in the record is no change and 120 is
        // one. Either a different change mark or a different price is enough for a rewrite.
        QTest::newRow("unchanged") << "2024-05-01 10:00:00" << "2024-05-01 10:00:00" << same << false << "100";
        QTest::newRow("new change mark") << "2024-05-01 10:00:00" << "2024-06-01 08:00:00" << same << true << "100";
        QTest::newRow("new price") << "2024-05-01 10:00:00" << "2024-05-01 10:00:00" << higher << true << "120";
        // The text "120.00" is compared as a number and stored as 120.
        QTest::newRow("new price as text") << "2024-05-01 10:00:00" << "2024-05-01 10:00:00" << QJsonValue("120.00")
                                           << true << "120";
        QTest::newRow("no mark, same price") << "" << "" << same << false << "100";
        // A record without a change mark does not count as changed just because the items carry
        // one; otherwise they would be sent again in every run.
        QTest::newRow("no mark, stamped items") << "2024-05-01 10:00:00" << "" << same << false << "100";
        QTest::newRow("no mark, new price") << "" << "" << higher << true << "120";
        // The stamp from 2001 forces a rewrite even though the record has no mark and the price is
        // the same. The second pass in overwrite() shows that the stamp must not remain, or the ad
        // would be queued for ever.
        QTest::newRow("no mark, after full sync") << "2001-01-01 00:00:00" << "" << same << true << "100";
        // A price that cannot be read is no new price, nor one of 0.
        QTest::newRow("no mark, price null") << "" << "" << QJsonValue() << false << "100";
        // The new mark still brings over title and folder; the price alone keeps its stored value
        // of 100.
        QTest::newRow("new change mark, price unreadable") << "2024-05-01 10:00:00" << "2024-06-01 08:00:00"
                                                           << QJsonValue("auf Anfrage") << true << "100";
    }

    void overwrite()
    {
        QFETCH(QString, stored);
        QFETCH(QString, modified);
        QFETCH(QJsonValue, price);
        QFETCH(bool, rewritten);
        ScriptedApiFactory api;
        BridgeTestShop s;
        QJsonObject a = renamedForOverwrite(s);
        a.insert("price", price);
        if (modified.isEmpty())
            a.remove("date_modified");
        else
            a.insert("date_modified", modified);
        s.fake.addArticle(a);
        const int account = ebayAccount(s);
        QVERIFY(s.categories());
        const QString ext = s.uid() + "_1";
        const QString oldFolder = s.folder("7");
        const int own = s.f.item({ { "externalid", ext }, { "folder", oldFolder.toInt() }, { "price", 100 },
                                   { "external_change", stored } });
        // The copy that is online starts in folder -9. A rewrite moves it to the outbox, whereas
        // the own item has no account and just changes its shop folder.
        const int ad = s.f.item({ { "externalid", ext }, { "folder", -9 }, { "price", 100 }, { "account", account },
                                  { "ebay_active", 1 }, { "itemid", "555" }, { "state", "ACTIVE" },
                                  { "external_change", stored } });
        QVERIFY(s.articles());
        QCOMPARE(s.f.value(own, "title"), rewritten ? QStringLiteral("Sofa neu") : QStringLiteral("Sofa"));
        QCOMPARE(s.f.value(own, "folder"), rewritten ? s.folder("9") : oldFolder);
        QCOMPARE(s.f.value(ad, "folder"), rewritten ? QStringLiteral("-2") : QStringLiteral("-9"));
        if (rewritten) {
            QCOMPARE(s.f.value(ad, "folderold"), QStringLiteral("-9"));
            QCOMPARE(s.f.value(ad, "do_update_ebay"), QStringLiteral("1"));
            QTEST(s.f.value(ad, "price"), "storedPrice");
            // The own item moved from folder 7 to folder 9, so one count goes down and the other
            // up; a missing half would leave the folder list with a wrong number.
            QVERIFY(s.f.counts.contains(qMakePair(oldFolder.toInt(), -1)));
            QVERIFY(s.f.counts.contains(qMakePair(s.folder("9").toInt(), 1)));
            // The next run finds the article settled.
            s.f.db->execSql(QStringLiteral("UPDATE items SET folder=-9 WHERE id=%1").arg(ad));
            QVERIFY(s.articles());
            QCOMPARE(s.f.value(ad, "folder"), QStringLiteral("-9"));
        }
    }

    // A changed article whose outbox ad a publishing run holds (here on
    // another workstation, with an earlier platform's error): that ad keeps
    // its texts, state and workstation, its online twin is sent again, and
    // the activity list says which ad stayed.
    void heldOutboxAdIsLeftAlone()
    {
        ScriptedApiFactory api;
        BridgeTestShop s;
        QJsonObject a = renamedForOverwrite(s);
        a.insert("date_modified", "2024-06-01 08:00:00");
        s.fake.addArticle(a);
        const int account = ebayAccount(s);
        QVERIFY(s.categories());
        const QString ext = s.uid() + "_1";
        // is_edit carries the hold, and pcname the workstation that has it. Any write to this row
        // could get in the way of the run that is publishing the ad just now.
        const int held = s.f.item({ { "externalid", ext }, { "folder", -2 }, { "folderold", 5 }, { "price", 100 },
                                    { "account", account }, { "ebay_active", 1 }, { "is_edit", AdHold::kPublishing },
                                    { "pcname", "station-a" }, { "lasterror", "markt.de: abgelehnt" },
                                    { "external_change", "2024-05-01 10:00:00" } });
        const int online = s.f.item({ { "externalid", ext }, { "folder", -9 }, { "price", 100 }, { "account", account },
                                      { "ebay_active", 1 }, { "itemid", "555" }, { "state", "ACTIVE" },
                                      { "external_change", "2024-05-01 10:00:00" } });
        QVERIFY(s.articles());
        QCOMPARE(s.f.value(held, "title"), QStringLiteral("Sofa"));
        QCOMPARE(s.f.value(held, "is_edit"), QString::number(AdHold::kPublishing));
        QCOMPARE(s.f.value(held, "pcname"), QStringLiteral("station-a"));
        QCOMPARE(s.f.value(held, "lasterror"), QStringLiteral("markt.de: abgelehnt"));
        // The hold protects one row, not the article: the online copy takes the new title in the
        // same run and is queued.
        QCOMPARE(s.f.value(online, "title"), QStringLiteral("Sofa neu"));
        QCOMPARE(s.f.value(online, "folder"), QStringLiteral("-2"));
        // Exactly one notice is expected. The quotes in the text are doubled because it is pasted
        // into the SQL statement.
        QCOMPARE(s.f.db->countRows(QStringLiteral("SELECT id FROM itemshistory WHERE infotype = 'xfail' AND textinfo = '%1'")
                                       .arg(ShopOutbox::heldNotice(QStringLiteral("Sofa")).replace(QLatin1Char('\''), QStringLiteral("''")))),
                 1);
    }

    // A copy a hold kept from the shop's change (its template took it)
    // compares its own change mark: after the hold it takes the change and
    // is sent again.
    void heldCopyTakesTheChangeAfterItsHold()
    {
        BridgeTestShop s;
        QJsonObject a = renamedForOverwrite(s);
        a.insert("date_modified", "2024-06-01 08:00:00");
        a.insert("price", 120);
        s.fake.addArticle(a);
        const int account = ebayAccount(s);
        QVERIFY(s.categories());
        const QString ext = s.uid() + "_1";
        // The template took the change while the copy was held.
        const int own = s.f.item({ { "externalid", ext }, { "folder", s.folder("9").toInt() }, { "price", 120 },
                                   { "title", "Sofa neu" }, { "external_change", "2024-06-01 08:00:00" } });
        const int copy = s.f.item({ { "externalid", ext }, { "folder", -2 }, { "folderold", -9 }, { "price", 100 },
                                    { "account", account }, { "ebay_active", 1 }, { "itemid", "555" },
                                    { "state", "ACTIVE" }, { "is_edit", AdHold::kBeingChecked },
                                    { "lasterror", "geprüft" }, { "external_change", "2024-05-01 10:00:00" } });
        QVERIFY(s.articles());
        QCOMPARE(s.f.value(copy, "title"), QStringLiteral("Sofa"));
        QCOMPARE(s.f.value(copy, "external_change"), QStringLiteral("2024-05-01 10:00:00"));
        QCOMPARE(s.f.value(copy, "is_edit"), QString::number(AdHold::kBeingChecked));

        // The hold ends: the next run takes the change and queues the copy
        // again; the run after that finds nothing left to take.
        s.f.db->execSql(QStringLiteral("UPDATE items SET is_edit=1 WHERE id=%1").arg(copy));
        QVERIFY(s.articles());
        QCOMPARE(s.f.value(copy, "title"), QStringLiteral("Sofa neu"));
        QCOMPARE(s.f.value(copy, "price"), QStringLiteral("120"));
        QCOMPARE(s.f.value(copy, "external_change"), QStringLiteral("2024-06-01 08:00:00"));
        QCOMPARE(s.f.value(copy, "folder"), QStringLiteral("-2"));
        // The copy was queued before, so its origin has to stay -9; storing the current folder
        // would make the outbox its own origin.
        QCOMPARE(s.f.value(copy, "folderold"), QStringLiteral("-9"));
        // The edit flag is cleared, so the copy is ready to be sent with its new contents.
        QCOMPARE(s.f.value(copy, "is_edit"), QStringLiteral("0"));
        QVERIFY(s.f.value(copy, "lasterror").startsWith(QLatin1String("WILLSEND")));
        QCOMPARE(s.f.value(own, "title"), QStringLiteral("Sofa neu"));
        // The copy stays in folder -2 through all of this, so the folder cannot show another
        // queuing. The marker text can: being queued again would replace it with one that starts
        // with WILLSEND.
        s.f.db->execSql(QStringLiteral("UPDATE items SET lasterror='gesendet', is_edit=1 WHERE id=%1").arg(copy));
        QVERIFY(s.articles());
        QCOMPARE(s.f.value(copy, "lasterror"), QStringLiteral("gesendet"));
    }

    void changedArticleFinishesItsStockActionFirst_data()
    {
        QTest::addColumn<int>("rule");
        QTest::addColumn<QString>("script");   // the relay's script of the action
        QTest::addColumn<QString>("state");    // every marketplace's afterwards
        QTest::addColumn<int>("folder");       // the copy's afterwards
        QTest::addColumn<int>("folderOld");
        // In both rows the copy starts in folder -9. Paused, it goes to the outbox with -7 as its
        // origin, so that it returns to the paused ads; ended, it goes to -8 and is not queued.
        QTest::newRow("pause") << 1 << "/ad_pause.php" << "PAUSED" << -2 << -7;
        QTest::newRow("end") << 2 << "/ad_end.php" << "DELETED" << -8 << -9;
    }

    // Stock 0 with "overwrite all" and a changed article: markt.de carries
    // out the stock rule, eBay Kleinanzeigen refuses. The copy keeps its
    // contents and stays unqueued until the next cycle has asked eBay
    // Kleinanzeigen again; then a paused copy goes out from the paused
    // folder, an ended one is not sent at all.
    void changedArticleFinishesItsStockActionFirst()
    {
        QFETCH(int, rule);
        QFETCH(QString, script);
        QFETCH(QString, state);
        BridgeTestShop s{ QString() };   // the shop's own script: the relay serves eBay Kleinanzeigen
        EbayKlFixture relay;
        MarktDeFixture markt;
        FakeMarktDe::Ad mAd;
        mAd.id = QStringLiteral("m-200");
        markt.fake.addAd(mAd);
        FakeRelay::Ad ad{ QStringLiteral("100"), QStringLiteral("Sofa") };
        ad.state = QStringLiteral("ACTIVE");
        relay.relay.addAd(ad);
        // The record is changed and sold out at once, so the rewrite and the stock rule both want
        // to act on the same copy in the same run.
        QJsonObject a = renamedForOverwrite(s);
        a.insert("date_modified", "2024-06-01 08:00:00");
        a.insert("quantity", 0);
        s.fake.addArticle(a);
        s.set(QStringLiteral("extapis_nostockaction=%1").arg(rule));
        const int eb = s.f.account(QStringLiteral("eBay Kleinanzeigen"), relay.account.username, relay.account.password,
                                   relay.account.token);
        const int mk = s.f.account(QStringLiteral("markt.de"), markt.account.username, markt.account.password);
        QVERIFY(s.categories());
        const QString ext = s.uid() + "_1";
        s.f.item({ { "externalid", ext }, { "folder", s.folder("7").toInt() }, { "price", 100 }, { "quantity", 3 },
                   { "external_change", "2024-05-01 10:00:00" } });
        // One row holds two ads: the general columns belong to eBay Kleinanzeigen, and those with
        // marktde in their name to markt.de. Each ad has its own state, but the row has only one
        // folder.
        const int copy = s.f.item({ { "externalid", ext }, { "folder", -9 }, { "folderold", -9 }, { "price", 100 },
                                    { "quantity", 3 }, { "external_change", "2024-05-01 10:00:00" }, { "account", eb },
                                    { "ebay_active", 1 },
                                    { "itemid", "100" }, { "state", "ACTIVE" }, { "account_marktde", mk },
                                    { "marktde_active", 1 }, { "marktdeid", "m-200" }, { "marktdestate", "ACTIVE" } });
        // Just the script for this one action answers with status 500; the relay's other scripts
        // keep working.
        relay.relay.overrideScript(script, FakeHttpServer::Reply{ 500, {}, "Fehler" });
        // One refusing marketplace does not fail the import. markt.de is already paused or ended
        // afterwards, while folder and title stay as they were, since queuing the copy now would
        // send an ad whose stock action is still open.
        QVERIFY2(s.articles(), qPrintable(s.f.worker.lastError));
        QTEST(s.f.value(copy, "marktdestate"), "state");
        QCOMPARE(s.f.value(copy, "state"), QStringLiteral("ACTIVE"));
        QCOMPARE(s.f.value(copy, "folder"), QStringLiteral("-9"));
        QCOMPARE(s.f.value(copy, "title"), QStringLiteral("Sofa"));

        relay.relay.clearOverrides();
        QVERIFY2(s.articles(), qPrintable(s.f.worker.lastError));
        // Two requests in total, the refused one and one more: the second run asks again without a
        // request too many.
        QCOMPARE(relay.relay.requests(script).size(), 2);
        QTEST(relay.relay.ad(QStringLiteral("100")).state, "state");
        QTEST(s.f.value(copy, "state"), "state");
        QTEST(s.f.value(copy, "marktdestate"), "state");
        QTEST(s.f.value(copy, "folder").toInt(), "folder");
        QTEST(s.f.value(copy, "folderold").toInt(), "folderOld");
        // The new contents arrive in both rows, also in the ended copy that is not sent.
        QCOMPARE(s.f.value(copy, "title"), QStringLiteral("Sofa neu"));
        // markt.de still has its one ad, so neither run published the article there a second time.
        QCOMPARE(markt.fake.adCount(), 1);
    }

    // The record's price type, marker and category id of a changed article:
    // a whole number, also as text, is written; null or a foreign text is
    // unknown and leaves the stored value (never 0).
    void unreadableNumbersWriteNothing_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("priceType");
        QTest::addColumn<QString>("marker");
        QTest::addColumn<QString>("category");
        QTest::newRow("number") << QJsonValue(2) << "2" << "2" << "2";
        QTest::newRow("as text") << QJsonValue("2") << "2" << "2" << "2";
        QTest::newRow("null") << QJsonValue() << "1" << "3" << "161";
        // The category is kept as text, so a foreign text is stored as it was sent, while price
        // type and marker need a whole number and stay at 1 and 3.
        QTest::newRow("foreign text") << QJsonValue("viel") << "1" << "3" << "viel";
        // 1.5 is no whole number for price type and marker, which keep their values; the category
        // is cut to 1.
        QTest::newRow("fraction") << QJsonValue(1.5) << "1" << "3" << "1";
    }
    void unreadableNumbersWriteNothing()
    {
        QFETCH(QJsonValue, value);
        BridgeTestShop s;
        categories(s);
        s.set(QStringLiteral("extapis_overwrite_all=1"));
        QJsonObject a = article(1, { QJsonObject{ { "id", 7 } } });
        a.insert("price", 100);
        a.insert("date_modified", "2024-06-01 08:00:00");
        a.insert("pricetype", value);
        a.insert("marker", value);
        a.insert("categoryid", value);
        s.fake.addArticle(a);
        QVERIFY(s.categories());
        const int own = s.f.item({ { "externalid", s.uid() + "_1" }, { "folder", s.folder("7").toInt() }, { "price", 100 },
                                   { "pricetype", 1 }, { "marker", 3 }, { "categoryid", 161 },
                                   { "external_change", "2024-05-01 10:00:00" } });
        QVERIFY2(s.articles(), qPrintable(s.f.worker.lastError));
        // Shows that the record was really taken. Without this check the unchanged numbers could
        // just as well come from an article that was skipped.
        QCOMPARE(s.f.value(own, "external_change"), QStringLiteral("2024-06-01 08:00:00"));
        QTEST(s.f.value(own, "pricetype"), "priceType");
        QTEST(s.f.value(own, "marker"), "marker");
        QTEST(s.f.value(own, "categoryid"), "category");
    }

    // The vanished pass: only a complete list removes anything.
    void removal_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("page");         // page replaced (0: none)
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("mode");         // 0 plain, 1 stall, 2 truncate, 3 shutdown, 4 no articles, 5 no cursor
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("removed");
        const QString gambio = QStringLiteral("[GAMBIO]");
        QTest::newRow("complete list") << gambio << 0 << 200 << QByteArray() << 0 << true << true;
        // The body "R" is a marker that removal() replaces with articles 3 and 4. A page that
        // brings nothing new is the regular end of the list, so the removal may run.
        QTest::newRow("repeated page ends the list") << gambio << 3 << 200 << QByteArray("R") << 0 << true << true;
        // From here on page 2 breaks in different ways. Each time the run fails and nothing is
        // removed, because articles on the unread pages would look as if they had vanished.
        QTest::newRow("server error") << gambio << 2 << 500 << QByteArray("[]") << 0 << false << false;
        QTest::newRow("bridge error object") << gambio << 2 << 200 << QByteArray("{\"error\":\"x\"}") << 0 << false << false;
        QTest::newRow("garbled") << gambio << 2 << 200 << QByteArray("[{\"id\":3},{\"id\"") << 0 << false << false;
        QTest::newRow("empty reply") << gambio << 2 << 200 << QByteArray() << 0 << false << false;
        QTest::newRow("stalled") << gambio << 2 << 200 << QByteArray("[{\"id\":3}") << 1 << false << false;
        QTest::newRow("truncated") << gambio << 2 << 200 << QByteArray("[{\"id\":3},{\"id\":4}]") << 2 << false << false;
        QTest::newRow("shutdown") << gambio << 0 << 200 << QByteArray() << 3 << false << false;
        // An empty list is no error, but it is not taken as a shop without articles either: the
        // run succeeds and removes nothing.
        QTest::newRow("empty first page") << gambio << 0 << 200 << QByteArray() << 4 << true << false;
        QTest::newRow("shopify cursor") << QStringLiteral("[SHOPIFY]") << 0 << 200 << QByteArray() << 0 << true << true;
        // The articles of this row have no org_id, so the cursor cannot move on. The list counts
        // as incomplete and the run as failed.
        QTest::newRow("shopify cursor stalls") << QStringLiteral("[SHOPIFY]") << 0 << 200 << QByteArray() << 5 << false << false;
    }

    void removal()
    {
        QFETCH(QString, tag);
        QFETCH(int, page);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, mode);
        BridgeTestShop s(tag);
        // A short limit, so that the stalled reply fails after 300 milliseconds and does not hold
        // up the test.
        ServiceEndpoints::instance().setTimeoutMs(QStringLiteral("bridgerequest"), 300);
        categories(s);
        for (int i = 1; i <= 4; ++i) {
            QJsonObject a = article(i);
            if (mode != 5)
                a.insert("org_id", QStringLiteral("c%1").arg(i));
            if (mode != 4)
                s.fake.addArticle(a);
        }
        if (page > 0) {
            FakeHttpServer::Reply reply;
            reply.status = status;
            reply.body = body;
            reply.neverFinish = mode == 1;
            reply.truncate = mode == 2;
            if (body == "R") // the bridge ignores the page number from page 3 on
                reply.body = QJsonDocument(QJsonArray{ article(3), article(4) }).toJson(QJsonDocument::Compact);
            s.fake.pageReplies.insert(page, reply);
        }
        // The shutdown is triggered from a status message ending in " 2", in the middle of the
        // import and not before it, so part of the list has been read when the run has to stop.
        QObject::connect(&s.f.worker, &Shopware::getStatus, [mode](const QString &text, int, int) {
            if (mode == 3 && text.endsWith(QLatin1String(" 2")))
                setAppDown(true);
        });
        QVERIFY(s.categories());
        // Neither item has an article in the fake bridge. One lies in a shop folder and one in
        // folder -3, and both have to go with a complete list and stay with any other.
        const int vanished = s.f.item({ { "externalid", s.uid() + "_9" }, { "folder", s.folder("7").toInt() } });
        const int planned = s.f.item({ { "externalid", s.uid() + "_10" }, { "folder", -3 } });
        QTEST(s.articles(), "ok");
        QFETCH(bool, removed);
        QCOMPARE(s.f.value(vanished, "id").isEmpty(), removed);
        QCOMPARE(s.f.value(planned, "id").isEmpty(), removed);
        if (mode != 3 && mode != 4)
            QCOMPARE(s.items("1"), 1);   // the pages read are kept
    }

    // A vanished article's online ad is ended; only an ad that did end is
    // let go of the shop. An outbox item goes back where it came from.
    void vanishedAds_data()
    {
        QTest::addColumn<bool>("endWorks");
        QTest::newRow("ended") << true;
        QTest::newRow("end failed") << false;
    }

    void vanishedAds()
    {
        QFETCH(bool, endWorks);
        ScriptedApiFactory api;
        if (!endWorks)
            api.script().fail(QStringLiteral("endAd"), QStringLiteral("Server nicht erreichbar"));
        BridgeTestShop s;
        categories(s);
        // One article has to remain in the shop: with an empty list nothing would be removed, and
        // the test would not reach the ad.
        s.fake.addArticle(article(1));
        const int account = ebayAccount(s);
        QVERIFY(s.categories());
        const QString ext = s.uid() + "_9";
        const int user = s.folder("7").toInt();
        const int ad = s.f.item({ { "externalid", ext }, { "folder", -9 }, { "quantity", 3 }, { "account", account },
                                  { "ebay_active", 1 }, { "itemid", "555" }, { "state", "ACTIVE" } });
        const int queued = s.f.item({ { "externalid", ext }, { "folder", -2 }, { "folderold", user } });
        QVERIFY(s.articles());
        QCOMPARE(api.script().count(QStringLiteral("endAd")), 1);
        // A failed end leaves the ad online, so it has to keep its externalid; without that link
        // the next run could not find it and try again.
        QCOMPARE(s.f.value(ad, "externalid"), endWorks ? QString() : ext);
        QCOMPARE(s.f.value(ad, "quantity"), endWorks ? QStringLiteral("0") : QStringLiteral("3"));
        QCOMPARE(s.f.value(ad, "folder"), endWorks ? QStringLiteral("-8") : QStringLiteral("-9"));
        // Back to its user folder, and gone with the article.
        QCOMPARE(s.f.value(queued, "id"), QString());
        QVERIFY(s.f.counts.contains(qMakePair(-2, -1)));
    }

    // An ad also online on a marketplace kept in the item's own columns
    // stays linked until every one of its ads ended: it moves to the ended
    // folder only then, and a failure keeps it among the online ones, so
    // that the next run tries the rest again.
    void vanishedAdsOnSeveralMarketplaces_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("unlinked");
        QTest::newRow("markt.de ended too") << "markt.de" << "marktde" << "" << true;
        // The fault is limited to the second platform, so eBay Kleinanzeigen can always end its
        // ad, and each row tests a mixed result.
        QTest::newRow("markt.de failed") << "markt.de" << "marktde" << "fail" << false;
        // A marketplace that offers no way to end an ad counts like one that failed: the ad may
        // still be online, so the item stays linked.
        QTest::newRow("Quoka cannot end") << "quoka" << "quoka" << "unsupported" << false;
        QTest::newRow("kalaydo failed") << "kalaydo" << "kalaydo" << "fail" << false;
    }

    void vanishedAdsOnSeveralMarketplaces()
    {
        QFETCH(QString, platform);
        QFETCH(QString, prefix);
        QFETCH(QString, fault);
        ScriptedApiFactory api;
        if (fault == QLatin1String("fail"))
            api.script().fail(QStringLiteral("endAd"), QStringLiteral("Server nicht erreichbar"), platform);
        if (fault == QLatin1String("unsupported"))
            api.script().setUnsupported(ApiOperation::End, platform);
        BridgeTestShop s;
        categories(s);
        s.fake.addArticle(article(1));
        const int account = ebayAccount(s);
        const int second = s.f.account(platform, "m", "p");
        QVERIFY(s.categories());
        const QString ext = s.uid() + "_9";
        // The prefix builds the column names of the second marketplace: "marktde" gives
        // account_marktde, marktde_active, marktdeid and marktdestate.
        const int ad = s.f.item({ { "externalid", ext }, { "folder", -9 }, { "quantity", 3 }, { "account", account },
                                  { "ebay_active", 1 }, { "itemid", "555" }, { "state", "ACTIVE" },
                                  { "account_" + prefix, second }, { prefix + "_active", 1 }, { prefix + "id", "m-7" },
                                  { prefix + "state", "ACTIVE" } });
        QVERIFY(s.articles());
        QFETCH(bool, unlinked);
        // The id of the ended ad is cleared at once, even if the other marketplace failed, so what
        // is left in the row is what still has to be ended.
        QCOMPARE(s.f.value(ad, "itemid"), QString());          // eBay Kleinanzeigen ended
        QCOMPARE(s.f.value(ad, "folder"), unlinked ? QStringLiteral("-8") : QStringLiteral("-9"));
        QCOMPARE(s.f.value(ad, qPrintable(prefix + "id")), unlinked ? QString() : QStringLiteral("m-7"));
        // Still online somewhere: still the shop's, still following its stock.
        QCOMPARE(s.f.value(ad, "externalid"), unlinked ? QString() : ext);
        QCOMPARE(s.f.value(ad, "quantity"), unlinked ? QStringLiteral("0") : QStringLiteral("3"));
    }

    // Through the cycle with the registered importer: an error entry for a
    // failed import, and "catreset" emptied after the interface.
    void cycle()
    {
        BridgeImporter::install();
        BridgeTestShop s;
        categories(s);
        s.fake.addArticle(article(1));
        // The option is set before the cycle and has to be empty after it, so the reset takes
        // effect once and not in every following cycle.
        s.f.db->setOption(QStringLiteral("catreset"), QStringLiteral("1"));
        s.f.worker.runCycle(*s.f.db);
        QCOMPARE(s.items("1"), 1);
        QCOMPARE(s.f.db->getOption(QStringLiteral("catreset")), QString());
        QVERIFY(!s.f.newsKinds().contains(QStringLiteral("xfail")));

        // The first page is now no JSON. The failure has to reach the user as an entry in the
        // activity list, and the item imported before has to stay.
        s.fake.pageReplies.insert(1, FakeHttpServer::Reply{ 200, {}, "kaputt" });
        s.f.worker.runCycle(*s.f.db);
        QVERIFY(s.f.newsKinds().contains(QStringLiteral("xfail")));
        QVERIFY2(s.f.news.last().textinfo.startsWith(QStringLiteral("Artikel können nicht eingelesen werden")),
                 qPrintable(s.f.news.last().textinfo));
        QCOMPARE(s.items("1"), 1);
        // The importer is registered for the whole process, so the entry is taken back at the end
        // of the test.
        ShopImporter::setCreator(QStringLiteral("individual"), {});
    }
};

QTEST_MAIN(TstBridgeArticles)
#include "tst_bridgearticles.moc"
