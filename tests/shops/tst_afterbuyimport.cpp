/*
 * Runs the Afterbuy import against a local HTTP fake and a test database and checks the folders,
 * items, pictures, activity entries and marketplace states it leaves behind. Most tests build a
 * Shop, which points the service endpoint at its fake and saves an interface row, then fill the
 * fake and call run(), which loads that row from the database, imports the catalogs and after them
 * the products. The tests of the stock rules add marketplace fakes with an ad that is already
 * online. Endpoint addresses, the wait sleeper and the shutdown flag are shared by the whole
 * process, so the cleanup functions reset them.
 */
#include "EbayKlFixture.h"
#include "MarktDeFixture.h"
#include "FakeAfterbuy.h"
#include "ShopTestFixture.h"
#include "TextHoldRows.h"

#include "common/ServiceEndpoints.h"
#include "common/WorkerWait.h"
#include "shops/afterbuy/AfterbuyImporter.h"
#include "shops/afterbuy/AfterbuyReplies.h"

#include <QDir>
#include <QtTest>

// The Afterbuy importer (catalogs, then products) against the Afterbuy fake.
class TstAfterbuyImport : public QObject
{
    Q_OBJECT

    struct Shop
    {
        FakeAfterbuy fake;
        ShopTestFixture f;
        ShopInterface row;

        explicit Shop(int stockCode = -10)
        {
            // The importer finds its server through this shared entry, so the latest Shop built
            // wins; two at once would both talk to the second fake.
            ServiceEndpoints::instance().setUrl(QStringLiteral("afterbuyapi"), fake.address());
            row.type = QStringLiteral("afterbuy");
            row.name = QStringLiteral("Afterbuy Laden");
            row.setField(1, fake.partnerId);
            row.setField(2, fake.partnerPassword);
            row.setField(3, fake.userId);
            row.setField(4, fake.userPassword);
            // Field 5 decides where the stock figure comes from. With 0 the product's quantity
            // reaches the item; knownProducts() sets -8 to get a product without a stock figure.
            row.setField(5, QStringLiteral("0"));
            row.setField(8, QStringLiteral("0"));
            row.setField(9, QStringLiteral("0"));
            row.stockCode = stockCode;
            QString error;
            // A QVERIFY here would only leave the constructor and let the test go on with an
            // unsaved row, so a failed save ends the program with the error text.
            if (!row.save(*f.db, &error))
                qFatal("%s", qPrintable(error));
        }

        // Prefix of the external ids this shop writes: catalog 10 is "<uid>_10", the root folder
        // "<uid>_0", the folder for products without a catalog "<uid>_xxx" and product 501
        // "<uid>_501".
        QString uid() const { return row.uid; }
        // Reads the interface back from the table, not from the row member, so a test that changes
        // row has to save it before the next import. first() needs an active Afterbuy row to
        // exist.
        void load() { f.worker.loadInterface(ShopInterface::loadActive(*f.db, QStringLiteral("afterbuy")).first()); }
        bool categories()
        {
            load();
            return AfterbuyImporter().importCategories(f.worker, *f.db);
        }
        // A failed catalog import skips the products, because && stops there. The target accounts
        // come from the row member while the rest was loaded from the table, so a test that sets
        // an account has to set it in both, as newItem() does.
        bool run()
        {
            load();
            AfterbuyImporter importer;
            return importer.importCategories(f.worker, *f.db) && importer.importArticles(f.worker, *f.db, row.accounts);
        }
        // Gives an empty text when no such folder exists, which the tests use to check that a
        // catalog was left out.
        QString folder(const QString &catalog)
        {
            return f.db->selectValue(QStringLiteral("SELECT id FROM folders WHERE externalid='%1_%2'").arg(uid(), catalog));
        }
        QString parentOf(const QString &catalog)
        {
            return f.db->selectValue(
                QStringLiteral("SELECT folderparentid FROM folders WHERE externalid='%1_%2'").arg(uid(), catalog));
        }
        int itemCount() { return f.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM items")).toInt(); }
        // One product can have several items; the lowest id is the one made first. MIN gives a
        // NULL row when nothing matches, which ends as 0, so a result above 0 means the item was
        // found.
        int itemOf(const QString &productId)
        {
            return f.db->selectValue(QStringLiteral("SELECT MIN(id) FROM items WHERE externalid='%1_%2'").arg(uid(), productId))
                .toInt();
        }
        // Products get the ids 1 to count. The fake delivers them in pages of 100, as the rows of
        // pages_data() show: 250 products make pages of 100, 100 and 50.
        void addProducts(int count)
        {
            for (int i = 1; i <= count; ++i) {
                FakeAfterbuy::Product p;
                p.id = QString::number(i);
                p.name = QStringLiteral("Artikel %1").arg(i);
                fake.addProduct(p);
            }
        }
    };

    // The other fields keep the fake's defaults, and tests count on them: newItem() expects
    // quantity 5 and the modification time 2026-12-01 10:00:00 without setting either.
    static FakeAfterbuy::Product product(const QString &id, const QString &name = QStringLiteral("Sofa"))
    {
        FakeAfterbuy::Product p;
        p.id = id;
        p.name = name;
        return p;
    }

private slots:
    // Waits in the code under test go through this sleeper, so an empty one makes them return at
    // once and the repeated requests cost no time. An empty function afterwards puts the default
    // back.
    void initTestCase() { setWaitSleeper([](int) {}); }
    void cleanupTestCase() { setWaitSleeper({}); }
    // Runs after every test and every data row, also when a check ended the test early. A shutdown
    // flag left set would stop the next import after its start, and the endpoints would still name
    // a fake that is already destroyed.
    void cleanup()
    {
        setAppDown(false);
        ServiceEndpoints::instance().reload();
    }

    // Credentials holding markup reach Afterbuy as they are: the fake reads
    // the document as XML and compares the values.
    void credentialsWithMarkup_data()
    {
        // The field number is the interface field, 1 to 4, and also selects the fake's matching
        // value in the test below.
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("value");
        QTest::newRow("partner id with < and &") << 1 << QStringLiteral("12<3&4");
        QTest::newRow("partner password with ]]>") << 2 << QStringLiteral("pa]]>ss");
        QTest::newRow("user with ]]> and <") << 3 << QStringLiteral("]]><x>");
        QTest::newRow("user password with blanks and ]]>") << 4 << QStringLiteral(" p]]>w ");
    }

    void credentialsWithMarkup()
    {
        QFETCH(int, field);
        QFETCH(QString, value);
        Shop s;
        // The order has to follow the interface fields: field 3 takes index 2, the user id. The
        // fake's expected value and the saved row change together, otherwise the fake would
        // compare against its old credentials.
        QString *target[] = { &s.fake.partnerId, &s.fake.partnerPassword, &s.fake.userId, &s.fake.userPassword };
        *target[field - 1] = value;
        s.row.setField(field, value);
        // Saved again because categories() loads the interface from the table.
        QVERIFY(s.row.save(*s.f.db));
        s.fake.addCatalog(QStringLiteral("5"), QStringLiteral("Möbel"));
        QVERIFY2(s.categories(), qPrintable(s.f.worker.lastError));
        QCOMPARE(s.fake.catalogCalls, 1);
        QVERIFY(!s.folder(QStringLiteral("5")).isEmpty());
        // The exact bytes: the value escaped or split across CDATA sections.
        const QByteArray body = s.fake.documents.first();
        // Only values holding the end mark of a CDATA section are really tested here: "pa]]>ss"
        // must not appear in one piece, while "12<3&4" passes either way and is covered by the
        // fake's own comparison.
        QVERIFY(!body.contains(value.toUtf8()) || !value.contains(QLatin1String("]]>")));
        // Start and end are compared byte for byte, blanks between the elements included, so a
        // request with a different layout fails even if it means the same XML.
        QVERIFY(body.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?><Request>  <AfterbuyGlobal>    <PartnerID>"));
        QVERIFY(body.endsWith("  <MaxCatalogs>200</MaxCatalogs> </Request>"));
    }

    // The headers Afterbuy gets; credentials never travel to a plain http
    // address of another machine.
    void transport()
    {
        Shop s;
        QVERIFY(s.categories());
        const FakeHttpServer::Request &r = s.fake.server.requests().first();
        QCOMPARE(r.method, QByteArray("POST"));
        QCOMPARE(r.header("Content-Type"), QByteArray("application/xml"));
        QCOMPARE(r.header("User-Agent"), QByteArray("Kalvento V2"));

        // An address from the range reserved for documentation, so no real machine is meant. The
        // check for "https" in the error shows that the address itself was refused, not that a
        // connection attempt failed.
        ServiceEndpoints::instance().setUrl(QStringLiteral("afterbuyapi"), QStringLiteral("http://192.0.2.1/afterbuy/ABInterface.aspx"));
        QVERIFY(!s.categories());
        QVERIFY(s.f.worker.lastError.contains(QLatin1String("https")));
    }

    // The folders: root, "no catalog", the tree; records that would break
    // it are left out.
    void catalogTree()
    {
        Shop s;
        // The child comes before its parent, so the folders cannot simply be made in the order of
        // the reply; 12 still has to end up below 10.
        s.fake.addCatalog(QStringLiteral("12"), QStringLiteral("Kind zuerst"), QStringLiteral("10"));
        s.fake.addCatalog(QStringLiteral("10"), QStringLiteral("Möbel"), QStringLiteral("0"));
        s.fake.addCatalog(QStringLiteral("11"), QStringLiteral("Ohne Eltern"));
        // Id 0 gives the same external id as the root folder. The record must not take the root
        // over, which keeps the name "Afterbuy Laden" from the settings.
        s.fake.addCatalog(QStringLiteral("0"), QStringLiteral("Null"));
        // A catalog that is its own parent, and after it two that are each other's parent: none of
        // the three has a path to the root, so no folder is made for them.
        s.fake.addCatalog(QStringLiteral("13"), QStringLiteral("Selbst"), QStringLiteral("13"));
        s.fake.addCatalog(QStringLiteral("20"), QStringLiteral("Schleife A"), QStringLiteral("21"));
        s.fake.addCatalog(QStringLiteral("21"), QStringLiteral("Schleife B"), QStringLiteral("20"));
        // The parent 999 is not in the reply. Unlike the loops this record is kept and placed
        // directly below the root.
        s.fake.addCatalog(QStringLiteral("14"), QStringLiteral("Verwaist"), QStringLiteral("999"));
        // Id 11 a second time: the later record wins, so the folder is called "Später" and there
        // is still one row for it.
        s.fake.addCatalog(QStringLiteral("11"), QStringLiteral("Später"));
        QVERIFY2(s.categories(), qPrintable(s.f.worker.lastError));
        const QString root = s.folder(QStringLiteral("0"));
        QCOMPARE(s.f.db->selectValue(QStringLiteral("SELECT foldername FROM folders WHERE id=") + root),
                 QStringLiteral("Afterbuy Laden"));
        QCOMPARE(s.f.db->selectValue(QStringLiteral("SELECT platform FROM folders WHERE id=") + root), QStringLiteral("afterbuy"));
        QCOMPARE(s.parentOf(QStringLiteral("xxx")), root);
        QCOMPARE(s.f.db->selectValue(QStringLiteral("SELECT foldername FROM folders WHERE externalid='%1_xxx'").arg(s.uid())),
                 QStringLiteral("@Ohne Kategorie"));
        QCOMPARE(s.parentOf(QStringLiteral("10")), root);
        QCOMPARE(s.parentOf(QStringLiteral("12")), s.folder(QStringLiteral("10")));
        QCOMPARE(s.parentOf(QStringLiteral("11")), root);
        QCOMPARE(s.parentOf(QStringLiteral("14")), root);
        QCOMPARE(s.f.db->selectValue(QStringLiteral("SELECT foldername FROM folders WHERE externalid='%1_11'").arg(s.uid())),
                 QStringLiteral("Später"));
        for (const char *skipped : { "13", "20", "21" })
            QVERIFY2(s.folder(QLatin1String(skipped)).isEmpty(), skipped);
        // The five are "xxx", 10, 11, 12 and 14. The root is not among them because its platform
        // is "afterbuy".
        QCOMPARE(s.f.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM folders WHERE platform='AfterbuyFolder'")),
                 QStringLiteral("5"));

        // Renamed in Afterbuy and in the settings: new names, same rows.
        const QString moebel = s.folder(QStringLiteral("10"));
        // Changed in the table only; the load() below picks it up, while the row member keeps the
        // old name.
        s.f.db->execSql(QStringLiteral("UPDATE extapis SET extapis_name='Neuer Name'"));
        // A fresh fake lists catalog 10 once, under its new name. It accepts the saved credentials
        // because both fakes start with the same defaults.
        FakeAfterbuy again;
        ServiceEndpoints::instance().setUrl(QStringLiteral("afterbuyapi"), again.address());
        again.addCatalog(QStringLiteral("10"), QStringLiteral("Möbel & Deko"));
        s.load();
        QVERIFY(AfterbuyImporter().importCategories(s.f.worker, *s.f.db));
        // The same id as before shows that the folder was renamed in place; a new row would cut
        // off the items and subfolders that refer to the old id.
        QCOMPARE(s.folder(QStringLiteral("10")), moebel);
        QCOMPARE(s.f.db->selectValue(QStringLiteral("SELECT foldername FROM folders WHERE id=") + moebel),
                 QStringLiteral("Möbel & Deko"));
        QCOMPARE(s.f.db->selectValue(QStringLiteral("SELECT foldername FROM folders WHERE id=") + root),
                 QStringLiteral("Neuer Name"));
    }

    // A failed catalog reply: the root folder only, Afterbuy's texts as the
    // error; the cycle skips the products and records the error.
    void catalogFailure()
    {
        Shop s;
        // Changed after the constructor saved the row, so the import still sends the old password
        // and the fake refuses it.
        s.fake.userPassword = QStringLiteral("anders");
        s.fake.errorTexts = QStringList{ QStringLiteral("Falsches Passwort"), QStringLiteral("Konto gesperrt") };
        s.addProducts(1);
        // runCycle() gets its importer from the creators registered by kind, whereas run() builds
        // one itself. The creators are static, so this one is taken out again right after the
        // cycle.
        AfterbuyImporter::install();
        s.f.worker.runCycle(*s.f.db);
        ShopImporter::setCreator(QStringLiteral("afterbuy"), {});
        QVERIFY(!s.folder(QStringLiteral("0")).isEmpty());
        QVERIFY(s.folder(QStringLiteral("xxx")).isEmpty());
        // The catalogs failed, so no product page may have been requested at all.
        QVERIFY(s.fake.pagesAsked.isEmpty());
        QCOMPARE(s.f.newsKinds(), QStringList{ "xfail" });
        // Both error texts arrive in one entry, in the reply's order, joined by a carriage return.
        QCOMPARE(s.f.news.first().textinfo, QStringLiteral("Falsches Passwort\rKonto gesperrt"));
        QCOMPARE(s.f.news.first().title, QStringLiteral("Afterbuy Laden"));
    }

    // A new product: its item in the first catalog's folder, the further
    // ones linked, pictures, targets, counts and the activity entry.
    void newItem()
    {
        Shop s;
        s.fake.addCatalog(QStringLiteral("10"), QStringLiteral("Möbel"));
        s.fake.addCatalog(QStringLiteral("11"), QStringLiteral("Sofas"), QStringLiteral("10"));
        s.fake.addCatalog(QStringLiteral("12"), QStringLiteral("Deko"));
        FakeAfterbuy::Product p = product(QStringLiteral("501"), QStringLiteral("Ecksofa"));
        // The first catalog decides the item's folder, 12 is a further one, and 99 is not in the
        // catalog reply and so has no folder.
        p.catalogs = QStringList{ "11", "12", "99" };
        p.sellingPrice = QStringLiteral("1.234.567,50");
        p.shortDescription = QStringLiteral("Kurz & gut");
        p.anr = QStringLiteral("A-1");
        // Three cases: a picture with an extension, one whose address has none and is stored as
        // .jpg, and one the server does not have. The missing one takes no place, so image3 stays
        // empty.
        p.pictures = QStringList{ s.fake.picture(QStringLiteral("a.png")), s.fake.picture(QStringLiteral("b")),
                                  s.fake.server.url(QStringLiteral("/pics/missing.jpg")) };
        s.fake.addProduct(p);
        FakeAfterbuy::Product loose = product(QStringLiteral("502"), QStringLiteral("Lose"));
        // Catalog 0 counts as no catalog; the item goes to the "xxx" folder and not to the root,
        // whose external id ends in 0.
        loose.catalogs = QStringList{ "0" };
        loose.quantity = QStringLiteral("viele");   // no number: nothing written
        s.fake.addProduct(loose);
        const int shpock = s.f.account(QStringLiteral("shpock"), QStringLiteral("s"), QStringLiteral("p"));
        s.f.db->execSql(QStringLiteral("UPDATE extapis SET extapis_account_shpock=%1").arg(shpock));
        s.row.accounts.shpock = shpock;
        QVERIFY2(s.run(), qPrintable(s.f.worker.lastError));

        const int item = s.itemOf(QStringLiteral("501"));
        QVERIFY(item > 0);
        QCOMPARE(s.f.value(item, "folder"), s.folder(QStringLiteral("11")));
        QCOMPARE(s.f.value(item, "title"), QStringLiteral("Ecksofa"));
        // German notation: the dots separate thousands and the comma the decimals. 1.234.567,50 is
        // 1234567.50, and the half is rounded up to 1234568.
        QCOMPARE(s.f.value(item, "price"), QStringLiteral("1234568"));
        QCOMPARE(s.f.value(item, "desc"), QStringLiteral("Kurz & gut"));
        QCOMPARE(s.f.value(item, "sku"), QStringLiteral("A-1"));
        QCOMPARE(s.f.value(item, "quantity"), QStringLiteral("5"));
        QCOMPARE(s.f.value(item, "external_change"), QStringLiteral("2026-12-01 10:00:00"));
        const QString ext = s.uid() + QStringLiteral("_501");
        QCOMPARE(s.f.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM itemstofolders WHERE item_id='%1'").arg(ext)),
                 QStringLiteral("2"));
        // Two pictures came; their names from uid, ProductID and address.
        const QString first = s.f.value(item, "image");
        QVERIFY2(first.startsWith(ext + QLatin1Char('_')) && first.endsWith(QLatin1String(".png")), qPrintable(first));
        QVERIFY(s.f.value(item, "image2").endsWith(QLatin1String(".jpg")));
        QCOMPARE(s.f.value(item, "image3"), QString());
        QVERIFY(QFile::exists(s.f.db->adImagesPath() + first));
        QVERIFY(!s.f.value(item, "image_thumb").isEmpty());
        QCOMPARE(s.f.db->selectValue(QStringLiteral("SELECT ip_account FROM ip_items_platforms WHERE ip_parentid=%1").arg(item)),
                 QString::number(shpock));
        // Counts: the main folder and the further one that exists.
        QVERIFY(s.f.counts.contains(qMakePair(s.folder(QStringLiteral("11")).toInt(), 1)));
        QVERIFY(s.f.counts.contains(qMakePair(s.folder(QStringLiteral("12")).toInt(), 1)));
        // The product without a catalog in the folder for it.
        QCOMPARE(s.f.value(s.itemOf(QStringLiteral("502")), "folder"), s.folder(QStringLiteral("xxx")));
        QCOMPARE(s.f.value(s.itemOf(QStringLiteral("502")), "quantity"), QStringLiteral("0"));   // the column default
        QCOMPARE(s.f.newsKinds(), (QStringList{ "newafterbuy", "newafterbuy" }));
        QCOMPARE(s.f.news.first().title, QStringLiteral("Ecksofa"));
        // The page's reply in the log, under the page number plus one.
        QVERIFY(QFile::exists(s.f.db->logsPath() + QStringLiteral("afterbuy_page_2.xml")));

        // A second run makes no further item and no request for pictures.
        const int pictureRequests = s.fake.server.requestCount(QStringLiteral("/pics/a.png"));
        QVERIFY(s.run());
        QCOMPARE(s.itemCount(), 2);
        QCOMPARE(s.fake.server.requestCount(QStringLiteral("/pics/a.png")), pictureRequests);
    }

    // Page scenarios: what is requested, the result, and that nothing
    // imported before is ever removed.
    void pages_data()
    {
        QTest::addColumn<int>("products");
        QTest::addColumn<int>("faultPage");
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("times");
        QTest::addColumn<QList<int>>("asked");
        QTest::addColumn<bool>("result");
        QTest::addColumn<int>("items");

        // The data columns are plain int, so the fault kinds are converted here and turned back in
        // pages().
        const int error = int(FakeAfterbuy::Fault::Error), empty = int(FakeAfterbuy::Fault::Empty);
        const int cut = int(FakeAfterbuy::Fault::CutOff), garbled = int(FakeAfterbuy::Fault::Garbled);
        const int noTotal = int(FakeAfterbuy::Fault::NoTotal);
        // The last column counts every item in the table: the imported ones plus the one pages()
        // inserts itself, here 250 + 1. A row with 0 as fault page has no fault, and its fault
        // kind is not used.
        QTest::newRow("three pages") << 250 << 0 << error << 0 << QList<int>{ 1, 2, 3 } << true << 250 + 1;
        QTest::newRow("no products") << 0 << 0 << error << 0 << QList<int>{ 1 } << true << 1;
        // An error reply ends the run at once: page 2 is not asked again, page 3 not at all, and
        // the 100 items of page 1 stay.
        QTest::newRow("error on page 2") << 250 << 2 << error << 1 << QList<int>{ 1, 2 } << false << 100 + 1;
        // An empty reply is the one fault that is asked again, and only once: 1, 2, 2 succeeds,
        // while the next row gives up after the second empty reply.
        QTest::newRow("empty once: asked again") << 150 << 2 << empty << 1 << QList<int>{ 1, 2, 2 } << true << 150 + 1;
        QTest::newRow("empty twice") << 150 << 1 << empty << 2 << QList<int>{ 1, 1 } << false << 1;
        // The one product that came whole before the cut is still imported. With page 1 damaged no
        // further page is asked, although there would be two more.
        QTest::newRow("page 1 cut off") << 250 << 1 << cut << 1 << QList<int>{ 1 } << false << 1 + 1;
        // A damaged later page does not stop the run: 100 items from page 1, one from the cut page
        // and 50 from page 3 make 151, plus the test's own item. The result is still false, so the
        // loss is reported.
        QTest::newRow("page 2 cut off") << 250 << 2 << cut << 1 << QList<int>{ 1, 2, 3 } << false << 100 + 1 + 50 + 1;
        QTest::newRow("page 2 garbled") << 250 << 2 << garbled << 1 << QList<int>{ 1, 2, 3 } << false << 100 + 1 + 50 + 1;
        // A missing total on a later page does no harm: page 3 is still asked and the run
        // succeeds.
        QTest::newRow("page 2 without total") << 250 << 2 << noTotal << 1 << QList<int>{ 1, 2, 3 } << true << 250 + 1;
    }

    void pages()
    {
        QFETCH(int, products);
        QFETCH(int, faultPage);
        QFETCH(int, fault);
        QFETCH(int, times);
        Shop s;
        s.addProducts(products);
        if (faultPage > 0)
            s.fake.failPage(faultPage, FakeAfterbuy::Fault(fault), times);
        // An item of a product Afterbuy no longer lists.
        const int gone = s.f.item({ { "externalid", s.uid() + QStringLiteral("_9999") }, { "folder", 5 } });
        const bool result = s.run();
        QTEST(s.fake.pagesAsked, "asked");
        QTEST(result, "result");
        QTEST(s.itemCount(), "items");
        QCOMPARE(s.f.value(gone, "folder"), QStringLiteral("5"));
        if (!result)
            QVERIFY(!s.f.worker.lastError.isEmpty());
        // Only the error reply has a text of its own, which has to come through unchanged; for the
        // other failures it is enough that an error is set.
        if (faultPage == 2 && fault == int(FakeAfterbuy::Fault::Error))
            QCOMPARE(s.f.worker.lastError, QStringLiteral("Die Zugangsdaten sind ungültig."));
    }

    // Shutdown ends the run before the next product, not inside one.
    void shutdownStopsAtTheNextProduct()
    {
        Shop s;
        s.addProducts(5);
        // Called directly while the worker announces the first product, so the flag is set in the
        // middle of the run. One item with its title shows that this product was finished, and
        // run() stays true because a shutdown is no failure.
        QObject::connect(&s.f.worker, &Shopware::sendaddNewsItem, [] { setAppDown(true); });
        QVERIFY(s.run());
        QCOMPARE(s.itemCount(), 1);
        const int item = s.itemOf(QStringLiteral("1"));
        QCOMPARE(s.f.value(item, "title"), QStringLiteral("Artikel 1"));
        QCOMPARE(s.fake.pagesAsked, QList<int>{ 1 });
    }

    // Known products: only a changed modification time touches their items;
    // the stock codes are Afterbuy's own (-10 ignore, -9 pause and resume,
    // -8 end), an online item whose price changed goes to the outbox.
    void knownProducts_data()
    {
        QTest::addColumn<int>("stockCode");
        QTest::addColumn<int>("stockFrom");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("folder");
        QTest::addColumn<int>("folderAfter");
        QTest::addColumn<QString>("adState");
        QTest::addColumn<QString>("quantityAfter");

        // Folder numbers used here: -9 active, -7 paused, -8 ended, -2 outbox. The price 10,00
        // equals the stored 10, so this row and the next show the stock rule alone, moving the ad
        // from -9 to -7 and back.
        QTest::newRow("-9 pauses without stock") << -9 << 0 << "0" << "10,00" << "ACTIVE" << -9 << -7 << "PAUSED" << "0";
        QTest::newRow("-9 resumes with stock") << -9 << 0 << "4" << "10,00" << "PAUSED" << -7 << -9 << "ACTIVE" << "4";
        // Price and stock both change. Ending goes first: the item lands in -8 and not in the
        // outbox, since an ended ad has nothing left to update.
        QTest::newRow("-8 ends, no outbox for the new price") << -8 << 0 << "0" << "30,00" << "ACTIVE" << -9 << -8 << "DELETED" << "0";
        QTest::newRow("-10 only the quantity") << 0 << 0 << "0" << "10,00" << "ACTIVE" << -9 << -9 << "ACTIVE" << "0";
        QTest::newRow("new price: outbox") << 0 << 0 << "3" << "30,00" << "ACTIVE" << -9 << -2 << "ACTIVE" << "3";
        // With -8 in field 5 there is no stock figure, so the product's quantity 0 is not
        // believed: the item keeps its 2 and the ad stays active despite the pause code.
        QTest::newRow("no stock figure: nothing on a guess") << -9 << -8 << "0" << "10,00" << "ACTIVE" << -9 << -9 << "ACTIVE" << "2";
    }

    void knownProducts()
    {
        QFETCH(int, stockCode);
        QFETCH(int, stockFrom);
        QFETCH(QString, quantity);
        QFETCH(QString, price);
        QFETCH(QString, state);
        QFETCH(int, folder);
        Shop s(stockCode);
        // The constructor has already saved 0 in this field, so the row is written again for run()
        // to load.
        s.row.setField(5, QString::number(stockFrom));
        QVERIFY(s.row.save(*s.f.db));
        EbayKlFixture relay;
        FakeRelay::Ad ad{ QStringLiteral("100"), QStringLiteral("Sofa") };
        // The relay's ad and the local item start in the same state, so a difference afterwards
        // comes from the import.
        ad.state = state;
        relay.relay.addAd(ad);
        const int eb = s.f.account(QStringLiteral("eBay Kleinanzeigen"), relay.account.username, relay.account.password,
                                   relay.account.token);
        FakeAfterbuy::Product p = product(QStringLiteral("7"));
        p.quantity = quantity;
        p.sellingPrice = price;
        // Day first: 2 December, stored as 2026-12-02 09:00:00. The items below hold 2026-12-01
        // 10:00:00, so the product counts as changed.
        p.modDate = QStringLiteral("02.12.2026 09:00:00");
        s.fake.addProduct(p);
        const QString ext = s.uid() + QStringLiteral("_7");
        // Two items of one product: this one in user folder 12 takes the new price and time but
        // never moves, while the online copy below follows the stock rule or goes to the outbox.
        const int own = s.f.item({ { "externalid", ext }, { "folder", 12 }, { "quantity", 2 }, { "price", 10 },
                                   { "external_change", "2026-12-01 10:00:00" } });
        const int online = s.f.item({ { "externalid", ext }, { "folder", folder }, { "quantity", 2 }, { "price", 10 },
                                      { "external_change", "2026-12-01 10:00:00" }, { "account", eb },
                                      { "ebay_active", 1 }, { "itemid", "100" }, { "state", state } });
        QVERIFY2(s.run(), qPrintable(s.f.worker.lastError));
        QCOMPARE(s.itemCount(), 2);
        QCOMPARE(s.f.value(own, "folder"), QStringLiteral("12"));
        QCOMPARE(s.f.value(own, "price"), AfterbuyReplies::roundedPrice(price));
        QCOMPARE(s.f.value(own, "external_change"), QStringLiteral("2026-12-02 09:00:00"));
        QTEST(s.f.value(online, "folder").toInt(), "folderAfter");
        QTEST(relay.relay.ad(QStringLiteral("100")).state, "adState");
        QTEST(s.f.value(online, "quantity"), "quantityAfter");
        // An item in the outbox has to remember the folder it came from and carry the mark that
        // eBay Kleinanzeigen needs an update.
        if (s.f.value(online, "folder") == QLatin1String("-2")) {
            QCOMPARE(s.f.value(online, "folderold"), QStringLiteral("-9"));
            QCOMPARE(s.f.value(online, "do_update_ebay"), QStringLiteral("1"));
        }

        // The same modification time again: nothing changes.
        s.f.db->execSql(QStringLiteral("UPDATE items SET price=77 WHERE id=%1").arg(own));
        QVERIFY(s.run());
        QCOMPARE(s.f.value(own, "price"), QStringLiteral("77"));
    }

    void refusedActionAskedAgain_data()
    {
        QTest::addColumn<int>("stockCode");
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("folderAfter");
        QTest::addColumn<QString>("stateAfter");
        QTest::newRow("pause") << -9 << "/ad_pause.php" << -7 << "PAUSED";
        QTest::newRow("end") << -8 << "/ad_end.php" << -8 << "DELETED";
    }

    // A pause or end the marketplace refused is asked again on the next
    // run, although the product's modification time has not moved since.
    void refusedActionAskedAgain()
    {
        QFETCH(int, stockCode);
        QFETCH(QString, script);
        Shop s(stockCode);
        EbayKlFixture relay;
        relay.relay.addAd({ QStringLiteral("100"), QStringLiteral("Sofa") });
        const int eb = s.f.account(QStringLiteral("eBay Kleinanzeigen"), relay.account.username, relay.account.password,
                                   relay.account.token);
        FakeAfterbuy::Product p = product(QStringLiteral("7"));
        p.quantity = QStringLiteral("0");
        // The same price as stored, so the outbox stays out of this test and the final folder is
        // that of the action alone.
        p.sellingPrice = QStringLiteral("10,00");
        p.modDate = QStringLiteral("02.12.2026 09:00:00");
        s.fake.addProduct(p);
        const int online = s.f.item({ { "externalid", s.uid() + QStringLiteral("_7") }, { "folder", -9 },
                                      { "quantity", 2 }, { "price", 10 }, { "external_change", "2026-12-01 10:00:00" },
                                      { "account", eb }, { "ebay_active", 1 }, { "itemid", "100" }, { "state", "ACTIVE" } });
        // The marketplace answers this script with an error until clearOverrides(); run() still
        // succeeds, because a refused action is no failure of the import.
        relay.relay.overrideScript(script, FakeHttpServer::Reply{ 500, {}, "Fehler" });
        QVERIFY2(s.run(), qPrintable(s.f.worker.lastError));
        QCOMPARE(s.f.value(online, "folder"), QStringLiteral("-9"));
        // The change waits for the action.
        QCOMPARE(s.f.value(online, "external_change"), QStringLiteral("2026-12-01 10:00:00"));
        QCOMPARE(relay.relay.ad(QStringLiteral("100")).state, QStringLiteral("ACTIVE"));

        relay.relay.clearOverrides();
        // The item still holds the old modification time, so this run sees the product as changed
        // and asks for the action again.
        QVERIFY2(s.run(), qPrintable(s.f.worker.lastError));
        // One request from each run. A third would mean that a run repeats a refused action by
        // itself.
        QCOMPARE(relay.relay.requests(script).size(), 2);
        QTEST(s.f.value(online, "folder").toInt(), "folderAfter");
        QTEST(s.f.value(online, "state"), "stateAfter");
        QCOMPARE(s.f.value(online, "external_change"), QStringLiteral("2026-12-02 09:00:00"));
    }

    void priceChangeWaitsForTheStockAction_data()
    {
        QTest::addColumn<int>("stockCode");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("state");   // every marketplace's afterwards
        QTest::addColumn<int>("folderAfter");
        // After a pause the ad still exists and gets the new price through the outbox, -2; after
        // an end the item stays in -8.
        QTest::newRow("pause") << -9 << "/ad_pause.php" << "PAUSED" << -2;
        QTest::newRow("end") << -8 << "/ad_end.php" << "DELETED" << -8;
    }

    // A new price at stock 0: markt.de carries out the stock rule, eBay
    // Kleinanzeigen refuses. The ad takes neither price nor update until
    // the next run has asked eBay Kleinanzeigen again; a paused ad is then
    // sent from the paused folder, an ended one not at all.
    void priceChangeWaitsForTheStockAction()
    {
        QFETCH(int, stockCode);
        QFETCH(QString, script);
        QFETCH(QString, state);
        Shop s(stockCode);
        EbayKlFixture relay;
        FakeRelay::Ad ad{ QStringLiteral("100"), QStringLiteral("Sofa") };
        ad.state = QStringLiteral("ACTIVE");
        relay.relay.addAd(ad);
        MarktDeFixture markt;
        FakeMarktDe::Ad mAd;
        mAd.id = QStringLiteral("m-200");
        markt.fake.addAd(mAd);
        const int eb = s.f.account(QStringLiteral("eBay Kleinanzeigen"), relay.account.username, relay.account.password,
                                   relay.account.token);
        const int mk = s.f.account(QStringLiteral("markt.de"), markt.account.username, markt.account.password);
        FakeAfterbuy::Product p = product(QStringLiteral("7"));
        // Stock 0 and a price differing from the stored 10 together: the stock rule has to be done
        // on every marketplace before the price may be written.
        p.quantity = QStringLiteral("0");
        p.sellingPrice = QStringLiteral("30,00");
        p.modDate = QStringLiteral("02.12.2026 09:00:00");
        s.fake.addProduct(p);
        // One item with an ad on both marketplaces. Folder and price are shared by both, so they
        // can change only when both have carried out the action.
        const int online = s.f.item({ { "externalid", s.uid() + QStringLiteral("_7") }, { "folder", -9 },
                                      { "folderold", -9 }, { "quantity", 2 }, { "price", 10 },
                                      { "external_change", "2026-12-01 10:00:00" }, { "account", eb },
                                      { "ebay_active", 1 }, { "itemid", "100" }, { "state", "ACTIVE" },
                                      { "account_marktde", mk }, { "marktde_active", 1 }, { "marktdeid", "m-200" },
                                      { "marktdestate", "ACTIVE" } });
        relay.relay.overrideScript(script, FakeHttpServer::Reply{ 500, {}, "Fehler" });
        QVERIFY2(s.run(), qPrintable(s.f.worker.lastError));
        // Half done: markt.de has the new state and it is stored, so the next run knows what is
        // left; folder and price still show the time before.
        QTEST(s.f.value(online, "marktdestate"), "state");
        QCOMPARE(s.f.value(online, "state"), QStringLiteral("ACTIVE"));
        QCOMPARE(s.f.value(online, "folder"), QStringLiteral("-9"));
        QCOMPARE(s.f.value(online, "price"), QStringLiteral("10"));

        relay.relay.clearOverrides();
        // The number must not grow in the second run: markt.de already carried out the action, and
        // only eBay Kleinanzeigen is asked again.
        const int marktRequests = markt.fake.server().requests().size();
        QVERIFY2(s.run(), qPrintable(s.f.worker.lastError));
        QCOMPARE(relay.relay.requests(script).size(), 2);
        QCOMPARE(markt.fake.server().requests().size(), marktRequests);
        QTEST(relay.relay.ad(QStringLiteral("100")).state, "state");
        QTEST(s.f.value(online, "state"), "state");
        QTEST(s.f.value(online, "folder").toInt(), "folderAfter");
        QCOMPARE(s.f.value(online, "price"), QStringLiteral("30"));
        // The paused item passes through two folders in one run, from -9 to -7 and from there to
        // -2. So folderold is -7, and the ad returns to the paused folder, not the active one.
        if (s.f.value(online, "folder") == QLatin1String("-2"))
            QCOMPARE(s.f.value(online, "folderold"), QStringLiteral("-7"));
    }

    // An outbox ad a hold keeps takes neither the new price nor the change
    // mark, with an entry; its quantity follows the shop. After the hold the
    // next run writes the price.
    void heldAdTakesTheChangeAfterItsHold_data()
    {
        addTextHoldRows();
    }

    void heldAdTakesTheChangeAfterItsHold()
    {
        QFETCH(int, isEdit);
        Shop s;
        FakeAfterbuy::Product p = product(QStringLiteral("7"));
        p.quantity = QStringLiteral("3");
        p.sellingPrice = QStringLiteral("30,00");
        p.modDate = QStringLiteral("02.12.2026 09:00:00");
        s.fake.addProduct(p);
        const QString ext = s.uid() + QStringLiteral("_7");
        // The item in the user folder is not held and takes price and time at once; only its copy
        // in the outbox has to wait.
        const int own = s.f.item({ { "externalid", ext }, { "folder", 12 }, { "quantity", 2 }, { "price", 10 },
                                   { "external_change", "2026-12-01 10:00:00" } });
        const int ad = s.f.item({ { "externalid", ext }, { "folder", -2 }, { "folderold", 12 }, { "quantity", 2 },
                                  { "price", 10 }, { "external_change", "2026-12-01 10:00:00" }, { "is_edit", isEdit } });
        QVERIFY2(s.run(), qPrintable(s.f.worker.lastError));
        const QString price = AfterbuyReplies::roundedPrice(QStringLiteral("30,00"));
        QCOMPARE(s.f.value(own, "price"), price);
        QCOMPARE(s.f.value(ad, "price"), QStringLiteral("10"));
        // Keeping the old time is what brings the price later: the next run still finds a
        // difference. Had it moved on, the new price would never be written.
        QCOMPARE(s.f.value(ad, "external_change"), QStringLiteral("2026-12-01 10:00:00"));
        QCOMPARE(s.f.value(ad, "quantity"), QStringLiteral("3"));
        QCOMPARE(s.f.value(ad, "is_edit"), QString::number(isEdit));
        // One entry for the held copy; the run itself counts as successful.
        QCOMPARE(s.f.newsKinds(), QStringList { QStringLiteral("xfail") });

        // With is_edit at 1 the item is no longer held, and nothing else changes between the two
        // runs.
        s.f.db->execSql(QStringLiteral("UPDATE items SET is_edit=1 WHERE id=%1").arg(ad));
        QVERIFY(s.run());
        QCOMPARE(s.f.value(ad, "price"), price);
        QCOMPARE(s.f.value(ad, "external_change"), QStringLiteral("2026-12-02 09:00:00"));
    }

    // A selling price the reply does not tell (no element, empty, a text
    // that is no price) is no price of 0: a new product is held with an
    // entry, a known one keeps its stored price and its online copy stays.
    void unreadablePrice_data()
    {
        QTest::addColumn<QString>("price");
        QTest::addColumn<bool>("known");
        // A null text leaves the element out and an empty one writes it empty, so the two must
        // stay different. "ab 12,50" must not be read as 12.50: a price is taken from the whole
        // text or not at all.
        const QList<QPair<const char *, QString>> prices {
            { "missing", QString() },
            { "empty", QStringLiteral("") },
            { "foreign text", QStringLiteral("auf Anfrage") },
            { "number among text", QStringLiteral("ab 12,50") },
        };
        // Each text runs twice, once for a product without items and once for a known one, which
        // makes eight rows.
        for (const auto &price : prices) {
            QTest::addRow("new, %s", price.first) << price.second << false;
            QTest::addRow("known, %s", price.first) << price.second << true;
        }
    }
    void unreadablePrice()
    {
        QFETCH(QString, price);
        QFETCH(bool, known);
        Shop s;
        FakeAfterbuy::Product p = product(QStringLiteral("7"));
        p.sellingPrice = price;
        p.modDate = QStringLiteral("02.12.2026 09:00:00");
        s.fake.addProduct(p);
        const QVariantMap columns { { "externalid", s.uid() + QStringLiteral("_7") }, { "quantity", 2 }, { "price", 10 },
                                    { "external_change", "2026-12-01 10:00:00" } };
        // The two items differ only in their folder: 12 is a user folder, -9 the active one.
        auto in = [&columns](int folder) {
            QVariantMap c = columns;
            c.insert(QStringLiteral("folder"), folder);
            return c;
        };
        const int own = known ? s.f.item(in(12)) : 0;
        const int online = known ? s.f.item(in(-9)) : 0;
        QVERIFY2(s.run(), qPrintable(s.f.worker.lastError));
        if (known) {
            QCOMPARE(s.itemCount(), 2);
            QCOMPARE(s.f.value(own, "price"), QStringLiteral("10"));
            QCOMPARE(s.f.value(online, "price"), QStringLiteral("10"));
            QCOMPARE(s.f.value(online, "folder"), QStringLiteral("-9"));
            // Unlike a held ad, the item takes the new modification time: the change counts as
            // handled and only the price is left out, so the next run does not come back to it.
            QCOMPARE(s.f.value(online, "external_change"), QStringLiteral("2026-12-02 09:00:00"));
            QVERIFY(s.f.newsKinds().isEmpty());
            return;
        }
        // No item is made at all, not even one without a price; the entry names the product and
        // the reason, and run() still returns true.
        QCOMPARE(s.itemCount(), 0);
        QCOMPARE(s.f.newsKinds(), QStringList { QStringLiteral("xfail") });
        QCOMPARE(s.f.news.first().textinfo,
                 QStringLiteral("Der Artikel \"Sofa\" (Nr. 7) wird nicht übernommen: der Shop nennt keinen Preis"));
    }

    // A product whose only item is online gets a further item in its
    // catalog folder; an item in the outbox that came from a user folder
    // makes the product known.
    void whichProductsAreNew_data()
    {
        // The expected number tells the decision: 1 means the product was known and nothing was
        // added, 2 that a further item was made beside the existing one.
        QTest::addColumn<int>("folder");
        QTest::addColumn<QVariant>("folderOld");
        QTest::addColumn<int>("items");
        QTest::newRow("active only") << -9 << QVariant() << 2;
        QTest::newRow("in a user folder") << 12 << QVariant() << 1;
        QTest::newRow("planned") << -3 << QVariant() << 1;
        // For an outbox item the old folder decides: from 12 it stands for the user's own item,
        // from -9 only for the online copy. Without an old folder it counts as the user's.
        QTest::newRow("outbox from a user folder") << -2 << QVariant(12) << 1;
        QTest::newRow("outbox without old folder") << -2 << QVariant() << 1;
        QTest::newRow("outbox from active") << -2 << QVariant(-9) << 2;
        QTest::newRow("ended") << -8 << QVariant() << 2;
    }

    void whichProductsAreNew()
    {
        QFETCH(int, folder);
        QFETCH(QVariant, folderOld);
        Shop s;
        s.fake.addProduct(product(QStringLiteral("7")));
        // The stored time equals the fake's default, so the existing item is not changed and the
        // count depends only on whether the product is new.
        QVariantMap columns{ { "externalid", s.uid() + QStringLiteral("_7") }, { "folder", folder },
                             { "external_change", "2026-12-01 10:00:00" } };
        // An invalid value leaves the column out of the insert, which is different from storing a
        // 0.
        if (folderOld.isValid())
            columns.insert(QStringLiteral("folderold"), folderOld);
        s.f.item(columns);
        QVERIFY(s.run());
        QTEST(s.itemCount(), "items");
    }
};

// The test class is declared in a .cpp file, so its generated meta-object code has to be included
// after it; without that include the program does not link.
QTEST_MAIN(TstAfterbuyImport)
#include "tst_afterbuyimport.moc"
