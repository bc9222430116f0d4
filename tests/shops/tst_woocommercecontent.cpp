/*
 * Runs WooCommerceProductContent, and in one test the whole import, against hand-written product
 * JSON and compares the resulting texts, stock and picture files. A test builds a ShopTestFixture,
 * sets what it needs in f.worker.current and then hands the worker and a product to the content
 * object. Tests that fetch something also start a FakeWooCommerce, register its replies first and
 * point the worker at it. Errors come back through f.worker.lastError, which the stock and import
 * tests read.
 */
#include "FakeWooCommerce.h"
#include "JpegFixture.h"
#include "ShopTestFixture.h"

#include "common/HttpHelpers.h"
#include "db/ShopInterface.h"
#include "shops/woocommerce/WooCommerceProductContent.h"
#include "shops/woocommerce/WooCommerceProductImport.h"

#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// Text that is not valid JSON gives an empty object here, so a typo in a test product shows up as
// missing fields and not as a parse error.
QJsonObject productOf(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

QByteArray smallPicture()
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::blue);
    return jpegWithExif(image, QByteArray());
}

} // namespace

// What a WooCommerce product becomes in an item: description, title,
// price, stock from the product and its variations, pictures.
class TstWooCommerceContent : public QObject
{
    Q_OBJECT

    static void load(ShopTestFixture &f, FakeWooCommerce &shop)
    {
        // This uid goes into the hash of the picture names. pictures() repeats "w1" in the name it
        // expects, so both must change together.
        f.worker.current.interfaceUid = QStringLiteral("w1");
        f.worker.current.shopUrl = shop.address();
        f.worker.current.apiUser = shop.consumerKey;
        f.worker.current.apiSecret = shop.consumerSecret;
        f.worker.current.apiExtra = QStringLiteral("v3");
    }

private slots:
    // The source column goes into descriptionSource: 0 takes short_description, 1 takes
    // description.
    void description_data()
    {
        QTest::addColumn<QByteArray>("product");
        QTest::addColumn<int>("source");
        QTest::addColumn<bool>("properties");
        QTest::addColumn<QString>("rules");
        QTest::addColumn<QString>("expected");

        // The attribute "Intern" is not visible and must not turn up in any expected text.
        const QByteArray full = "{\"name\":\"Sofa\",\"short_description\":\"kurz §title§\",\"description\":\"lang\","
                                "\"sku\":\"S1\",\"weight\":\"12\",\"dimensions\":{\"length\":\"200\",\"width\":\"90\","
                                "\"height\":\"80\"},\"attributes\":[{\"visible\":true,\"name\":\"Farbe\",\"options\":"
                                "[\"rot\",\"blau\"]},{\"visible\":false,\"name\":\"Intern\",\"options\":[\"x\"]}]}";
        QTest::newRow("short description, title placeholder") << full << 0 << false << "" << "kurz Sofa";
        QTest::newRow("long description") << full << 1 << false << "" << "lang";
        // Fixes the order of the block: heading, visible attributes with their options joined by a
        // comma, weight, then length, width and height. Each part starts on a new line.
        QTest::newRow("properties block")
            << full << 1 << true << ""
            << "lang\r\nEigenschaften\r\nFarbe: rot, blau\r\nGewicht: 12kg\r\nLänge: 200cm\r\nBreite: 90cm\r\nHöhe: 80cm";
        // The heading belongs to the attributes: with an empty list it is left out while the
        // weight stays. The text starts with a line break because there is no description before
        // the block.
        QTest::newRow("no attributes, still weight")
            << QByteArray("{\"name\":\"A\",\"weight\":\"1\",\"attributes\":[]}") << 1 << true << ""
            << "\r\nGewicht: 1kg";
        // With this rule title() gives "Sofa neu", but the placeholder stands for the bare product
        // name.
        QTest::newRow("title placeholder without the title tag")
            << QByteArray("{\"name\":\"Sofa\",\"short_description\":\"§title§\"}") << 0 << false
            << "ADDTOTITLE[ neu ]" << "Sofa";
    }

    void description()
    {
        QFETCH(QByteArray, product);
        QFETCH(int, source);
        QFETCH(bool, properties);
        QFETCH(QString, rules);
        ShopTestFixture f;
        f.worker.current.descriptionSource = source;
        f.worker.current.withProperties = properties;
        f.worker.current.fixText = rules;
        WooCommerceProductContent content(f.worker, productOf(product));
        QTEST(content.description(), "expected");
    }

    // A placeholder named so often that the name in its place would make
    // the text larger than any reply: the placeholders stay, nothing grows.
    void titlePlaceholderGrowsNoFurtherThanAReply()
    {
        ShopTestFixture f;
        // Replacing everything would give 1000 times 70000, so 70 million characters, from a text
        // of only 8000.
        const QString name(70000, QLatin1Char('n'));
        QString marks;
        for (int i = 0; i < 1000; ++i)
            marks += QStringLiteral("§title§ ");
        QJsonObject product { { "name", name }, { "short_description", marks } };
        WooCommerceProductContent content(f.worker, product);
        // All or nothing: not even the first placeholders are replaced.
        QCOMPARE(content.description(), marks);
        // The same long name with a single placeholder is filled in, giving 70005 characters. So
        // it is the size of the result that counts, not the length of the name.
        product.insert(QStringLiteral("short_description"), QStringLiteral("kurz §title§"));
        QCOMPARE(WooCommerceProductContent(f.worker, product).description(), QStringLiteral("kurz ") + name);
    }

    // With REMOVEHTML[ among the rules the block is set off by <br> and not by a line break. The
    // product has no description, so the separator comes first in the text.
    void separatorWithRemoveHtml()
    {
        ShopTestFixture f;
        f.worker.current.withProperties = true;
        f.worker.current.fixText = QStringLiteral("REMOVEHTML[");
        WooCommerceProductContent content(f.worker, productOf("{\"weight\":\"2\"}"));
        QVERIFY(content.description().startsWith(QLatin1String("<br>")));
    }

    // The properties block is text of the ad: German also when the window
    // speaks another language. Through the import against the fake.
    void propertiesInGermanWhateverTheLanguage()
    {
        class EnglishTranslator : public QTranslator
        {
        public:
            // A QTranslator with nothing loaded reports itself as empty; this one must count as
            // loaded.
            bool isEmpty() const override { return false; }
            QString translate(const char *, const char *source, const char *, int) const override
            {
                // Every source text gets the prefix, so any part of the block that went through
                // translation would break the comparison below.
                return QStringLiteral("EN ") + QString::fromUtf8(source);
            }
        } english;
        QCoreApplication::installTranslator(&english);
        FakeWooCommerce shop;
        // The product below names category 7, so the shop has to offer it.
        shop.addCategory(7, 0, QStringLiteral("Möbel"));
        shop.addProduct(productOf("{\"id\":5,\"name\":\"Sofa\",\"description\":\"lang\",\"sku\":\"S5\","
                                  "\"price\":\"20\",\"status\":\"publish\",\"manage_stock\":true,"
                                  "\"stock_quantity\":2,\"weight\":\"12\",\"dimensions\":{\"length\":\"200\","
                                  "\"width\":\"90\",\"height\":\"80\"},\"categories\":[{\"id\":7}],"
                                  "\"attributes\":[{\"visible\":true,\"name\":\"Farbe\",\"options\":[\"rot\"]}]}"));
        ShopTestFixture f;
        ShopInterface record = shop.interfaceRecord(QStringLiteral("Laden"));
        record.setField(5, QStringLiteral("1"));
        record.setField(9, QStringLiteral("1"));
        // The record must be saved first, because loadActive reads it back from the database and
        // first() needs at least one entry.
        record.save(*f.db);
        f.worker.loadInterface(ShopInterface::loadActive(*f.db, QStringLiteral("woocommerce")).first());
        // Categories come before products, and the product import is skipped if they fail. The
        // result is kept in a variable so that the translator is removed before a failing check
        // can leave the test.
        const bool imported =
            f.worker.importWooCommerceCategories(*f.db) && WooCommerceProductImport(f.worker, *f.db).run();
        QCoreApplication::removeTranslator(&english);
        QVERIFY2(imported, qPrintable(f.worker.lastError));
        QCOMPARE(f.db->selectValue(QStringLiteral("SELECT \"desc\" FROM items WHERE sku='S5'")),
                 QStringLiteral("lang\r\nEigenschaften\r\nFarbe: rot\r\nGewicht: 12kg\r\nLänge: 200cm\r\nBreite: "
                                "90cm\r\nHöhe: 80cm"));
    }

    // Prices are rounded up to whole numbers, not to the nearest: 20.01 becomes 21.
    void titleAndPrice_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "" << "19.99" << "Sofa" << "20";
        QTest::newRow("title tag") << "ADDTOTITLE[ neu ]" << "20" << "Sofa neu" << "20";
        // The space before the added text stays even when the tag is empty, hence the trailing
        // blank in "Sofa ".
        QTest::newRow("empty title tag") << "ADDTOTITLE[]" << "20.01" << "Sofa " << "21";
        // With a comma present the point only groups thousands: 1234.50, rounded up to 1235.
        QTest::newRow("decimal comma and points") << "" << "1.234,50" << "Sofa" << "1235";
        // Here the point is the decimal sign, and the number must be written out in full, not as
        // 1e+06.
        QTest::newRow("a million") << "" << "1000000.00" << "Sofa" << "1000000";
    }

    void titleAndPrice()
    {
        QFETCH(QString, rules);
        QFETCH(QString, price);
        ShopTestFixture f;
        f.worker.current.fixText = rules;
        QJsonObject product { { QStringLiteral("name"), QStringLiteral("Sofa") }, { QStringLiteral("price"), price } };
        WooCommerceProductContent content(f.worker, product);
        QTEST(content.title(), "title");
        QTEST(content.price(), "expected");
    }

    void stock_data()
    {
        QTest::addColumn<QByteArray>("product");
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<int>("expected");   // -1: unknown

        // The columns first and second are the reply bodies for variations 101 and 102.
        const QByteArray variable = "{\"id\":17,\"variations\":[101,102],\"manage_stock\":true,\"stock_quantity\":5}";
        // 3 + 4 = 7; the product's own 5 is not added once variations manage their stock.
        QTest::newRow("variations managing stock")
            << variable << QByteArray("{\"manage_stock\":true,\"stock_quantity\":3}")
            << QByteArray("{\"manage_stock\":true,\"stock_quantity\":4}") << 7;
        // The second variation has the string "true", not a boolean, and so counts as not managing
        // stock. The product's 5 applies.
        QTest::newRow("variations without, product manages")
            << variable << QByteArray("{\"manage_stock\":false}") << QByteArray("{\"manage_stock\":\"true\"}") << 5;
        // Without any managed stock the item counts as available once. The reply "[]" is valid
        // JSON without fields, so it is no error.
        QTest::newRow("nothing managed")
            << QByteArray("{\"id\":17,\"variations\":[101,102]}") << QByteArray("{}") << QByteArray("[]") << 1;
        // One unreadable reply makes the whole stock unknown; the 3 already read is not used as a
        // partial sum.
        QTest::newRow("unreadable second variation")
            << variable << QByteArray("{\"manage_stock\":true,\"stock_quantity\":3}") << QByteArray("<html>") << -1;
        // Zero is a known stock and must stay distinct from unknown.
        QTest::newRow("simple product") << QByteArray("{\"id\":18,\"manage_stock\":true,\"stock_quantity\":0}")
                                        << QByteArray() << QByteArray() << 0;
    }

    void stock()
    {
        QFETCH(QByteArray, product);
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        QFETCH(int, expected);
        FakeWooCommerce shop;
        shop.addVariation(17, 101, first);
        shop.addVariation(17, 102, second);
        ShopTestFixture f;
        load(f, shop);
        WooCommerceProductContent content(f.worker, productOf(product));
        const std::optional<int> stock = content.stock();
        QCOMPARE(stock.value_or(-1), expected);
        // An error text is set exactly when the stock is unknown.
        QCOMPARE(f.worker.lastError.isEmpty(), stock.has_value());
        if (!stock)
            QVERIFY(f.worker.lastError.startsWith(QStringLiteral("Artikelvarianten können nicht eingelesen werden: ")));
    }

    void failedVariationRequestLeavesStockUnknown()
    {
        FakeWooCommerce shop;
        // The body is valid JSON, so only the status 500 shows the failure. Taken as a normal
        // reply it would count as a variation without managed stock, and the result would be 1.
        shop.addVariation(17, 101, "{\"code\":\"x\"}", 500);
        ShopTestFixture f;
        load(f, shop);
        WooCommerceProductContent content(f.worker, productOf("{\"id\":17,\"variations\":[101]}"));
        QVERIFY(!content.stock().has_value());
    }

    // Relative addresses come from the shop; names are the product id and
    // a hash; a failed picture takes no column.
    void pictures()
    {
        FakeWooCommerce shop;
        shop.server().on("GET", QStringLiteral("/wp-content/a.jpg"), 200, smallPicture(), "image/jpeg");
        shop.server().on("GET", QStringLiteral("/wp-content/b.png"), 404, "nope");
        // The status is 200 but the content is no picture, so this one must fail as well.
        shop.server().on("GET", QStringLiteral("/wp-content/c.gif"), 200, "<html>", "text/html");
        shop.server().on("GET", QStringLiteral("/wp-content/d.jpg"), 200, smallPicture(), "image/jpeg");
        ShopTestFixture f;
        load(f, shop);
        const QString absolute = shop.url(QStringLiteral("/wp-content/d.jpg"));
        const QJsonObject product {
            { QStringLiteral("id"), 17 },
            { QStringLiteral("images"),
              QJsonArray { QJsonObject { { "src", "/wp-content/a.jpg?v=2" } }, QJsonObject { { "src", "/wp-content/b.png" } },
                           QJsonObject { { "src", "/wp-content/c.gif" } }, QJsonObject { { "src", "" } },
                           QJsonObject { { "src", absolute } } } }
        };
        WooCommerceProductContent content(f.worker, product);
        QTemporaryDir dir;
        const WooCommerceProductContent::Pictures pictures = content.pictures(dir.path());
        QCOMPARE(pictures.columns.size(), 2);
        // The hash covers the uid and the full address including the query, after the relative
        // address has been completed with that of the shop.
        const QString first = QStringLiteral("17_")
            + md5Hex(QStringLiteral("w1") + shop.url(QStringLiteral("/wp-content/a.jpg?v=2"))) + QStringLiteral(".jpg");
        QCOMPARE(pictures.columns.at(0), qMakePair(QStringLiteral("image"), first));
        // The fifth image gets the second column: numbering counts the pictures that worked, not
        // their place in the list.
        QCOMPARE(pictures.columns.at(1).first, QStringLiteral("image2"));
        // The columns hold bare file names, firstPath the full path.
        QCOMPARE(pictures.firstPath, QDir(dir.path()).filePath(first));
        QVERIFY(QFile::exists(pictures.firstPath));
        // Hidden files are counted too, so a leftover from one of the failed pictures would be
        // noticed.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }

    void pictureNamesFromOddIds()
    {
        ShopTestFixture f;
        f.worker.current.interfaceUid = QStringLiteral("w1");
        // The id becomes part of a file name, so a slash in it would lead out of the picture
        // directory.
        WooCommerceProductContent content(f.worker, productOf("{\"id\":\"../17\"}"));
        const QString name = content.pictureName(QStringLiteral("https://shop.example/x.php"));
        QVERIFY(!name.contains(QLatin1Char('/')));
        // The ending does not follow the address, which has .php here.
        QVERIFY(name.endsWith(QLatin1String(".jpg")));
    }
};

// The Q_OBJECT class is defined in a .cpp file, so its moc code has to be included here, below the
// class.
QTEST_MAIN(TstWooCommerceContent)
#include "tst_woocommercecontent.moc"
