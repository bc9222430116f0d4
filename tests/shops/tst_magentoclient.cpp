/*
 * Data-driven and plain Qt tests that feed JSON replies to a Magento REST client's readers and
 * check what comes out. Some tests hand reply text straight to the MagentoReplies functions;
 * others start a FakeMagento, let MagentoClient talk to it over HTTP and then inspect both the
 * results and the request lines the fake recorded. The category import goes one layer further and
 * writes folders through MagentoImporter into the fixture's database, where SQL queries check
 * them. The tests build their own fake and share no state apart from the captured log list.
 */
#include "FakeMagento.h"
#include "ShopTestFixture.h"

#include "shops/magento/MagentoClient.h"
#include "shops/magento/MagentoImporter.h"
#include "shops/magento/MagentoReplies.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QtTest>

namespace {

// File-wide because a Qt message handler is a plain function pointer and cannot carry captured
// state. It has to be cleared before each capture.
QStringList g_magentoLog;

// Keeps the message text and drops severity and context. While it is installed nothing reaches the
// usual log output.
void captureMagentoLog(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_magentoLog << message;
}

// The reply readers take the body as text, so objects built in the tests are serialized first.
QString compact(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace

// The Magento REST client and its reply readers against the Magento fake,
// and the category import through the importer.
class TstMagentoClient : public QObject
{
    Q_OBJECT

    static void load(ShopTestFixture &f, FakeMagento &shop)
    {
        // The uid becomes the prefix of the external ids in the folders table: category 3 of
        // interface m1 is stored as m1_3, and the root folder as m1_0.
        f.worker.current.interfaceUid = QStringLiteral("m1");
        f.worker.current.interfaceName = QStringLiteral("Magento-Laden");
        f.worker.current.shopUrl = shop.address();
        f.worker.current.apiKey = shop.token;
    }

private slots:
    // The expected values show the rounding rule: a first decimal other than 0 lifts the price to
    // the next whole number, a first decimal of 0 drops the fraction. Without NOVAT[] in the
    // options the price is multiplied by 1.19 before that.
    void prices_data()
    {
        QTest::addColumn<double>("price");
        QTest::addColumn<QString>("options");
        QTest::addColumn<QJsonValue>("special");
        QTest::addColumn<int>("expected");
        // A default-constructed QJsonValue is null, which prices() takes as "add no special_price
        // attribute".
        const QJsonValue none;
        QTest::newRow("gross, first decimal up") << 19.99 << "" << none << 24;       // 23.7881
        // This row and the next mark the border: 23.05 stays at 23, while 23.15 becomes 24, where
        // ordinary rounding would give 23.
        QTest::newRow("net, first decimal 0") << 23.05 << "NOVAT[]" << none << 23;
        QTest::newRow("net, first decimal 1") << 23.15 << "NOVAT[]" << none << 24;
        // Qt's default number format has six significant digits and would write this value as
        // 1e+06. Code that looks for the decimal point in such text would get a wrong price, so
        // the rows around a million pin the plain notation.
        QTest::newRow("one million, fixed notation") << 1000000.0 << "NOVAT[]" << none << 1000000;
        QTest::newRow("six digits round up to a million") << 999999.9 << "NOVAT[]" << none << 1000000;
        // Six significant digits would shorten this to 1.23457e+06 and lose the last digits. The
        // first decimal is 5, so 1234567.5 becomes 1234568.
        QTest::newRow("above a million") << 1234567.5 << "NOVAT[]" << none << 1234568;
        QTest::newRow("gross above a million") << 1000000.0 << "" << none << 1190000;
        // The special price 10 replaces the 50 and is taxed although the options contain NOVAT[]:
        // 10 × 1.19 = 11.9, which becomes 12. The text around NOVAT[] shows that it is found
        // anywhere in the options.
        QTest::newRow("special price taxed despite NOVAT") << 50.0 << "x NOVAT[] y" << QJsonValue(10.0) << 12; // 11.9
        QTest::newRow("special price 0 ignored") << 50.0 << "NOVAT[]" << QJsonValue(0.0) << 50;
        // A special price counts as a JSON number only; the text "10" leaves the normal price of
        // 50 in force.
        QTest::newRow("special price as text ignored") << 50.0 << "NOVAT[]" << QJsonValue(QStringLiteral("10")) << 50;
        // Prices below zero end at 0 and are not passed on as negative numbers.
        QTest::newRow("negative") << -5.0 << "NOVAT[]" << none << 0;
    }

    void prices()
    {
        QFETCH(double, price);
        QFETCH(QString, options);
        QFETCH(QJsonValue, special);
        QJsonArray attributes;
        // Rows without a special price send an empty attribute list, as opposed to a special_price
        // entry holding null.
        if (!special.isUndefined() && !special.isNull())
            attributes.append(FakeMagento::attribute(QStringLiteral("special_price"), special));
        const QJsonObject reply { { "items", QJsonArray { QJsonObject { { "id", 5 }, { "sku", "A" }, { "price", price },
                                                                        { "status", 1 },
                                                                        { "custom_attributes", attributes } } } },
                                  { "total_count", 1 } };
        const MagentoReplies::Page page = MagentoReplies::productPage(compact(reply), QString(), options, {});
        QVERIFY(page.ok);
        QCOMPARE(page.items.size(), 1);
        QTEST(page.items.first().price, "expected");
    }

    // A product of a page: fields, pictures, categories, attributes with
    // their labels; each definition asked for once.
    void productRecord()
    {
        // The mix covers the different routes through the reader: attributes with a field of their
        // own in AdItem, a list with a non-numeric entry, a select value that needs its option
        // label, and plain numbers.
        const QJsonArray attributes {
            FakeMagento::attribute("image", "/s/o/sofa.jpg"),
            FakeMagento::attribute("description", "<p>Lang</p>"),
            FakeMagento::attribute("short_description", "Kurz"),
            FakeMagento::attribute("url_key", "sofa-blau"),
            FakeMagento::attribute("category_ids", QJsonArray { "12", "15", "x" }),
            FakeMagento::attribute("color", "49"),
            FakeMagento::attribute("weight", 1500000),
            FakeMagento::attribute("width", 2.5),
        };
        const QJsonObject reply { { "items", QJsonArray { QJsonObject { { "id", 7 }, { "sku", "S 7" }, { "name", "Sofa" },
                                                                        { "price", 100 }, { "status", 2 },
                                                                        { "custom_attributes", attributes } } } },
                                  { "total_count", 1 } };
        // Records the codes in the order the reader asks for them, so that both needless and
        // repeated lookups show up in the comparison below.
        QStringList asked;
        const auto definitions = [&asked](const QString &code) {
            asked << code;
            if (code == QLatin1String("color"))
                return QStringLiteral("{\"default_frontend_label\":\"Farbe\",\"options\":[{\"label\":\"Blau\",\"value\":\"49\"}]}");
            // An empty definition means no label and no options. The attribute is kept all the
            // same, with an empty label before the colon and the raw value after it, as in ":
            // 2.5".
            return QString();
        };
        const MagentoReplies::Page page =
            MagentoReplies::productPage(compact(reply), QStringLiteral("https://m.test/media/"), QString(), definitions);
        QVERIFY(page.ok);
        const AdItem &item = page.items.first();
        QCOMPARE(item.adid, QStringLiteral("7"));
        QCOMPARE(item.quantity, 0); // disabled
        QCOMPARE(item.title, QStringLiteral("Sofa"));
        QCOMPARE(item.shortdescription, QStringLiteral("Kurz"));
        QCOMPARE(item.urlkey, QStringLiteral("sofa-blau"));
        // The reader appends /catalog/product and the file path to the media address as it stands.
        // The address here ends in a slash already, hence the double slash.
        QCOMPARE(item.pictures, QStringList { QStringLiteral("https://m.test/media//catalog/product/s/o/sofa.jpg") });
        // The entry "x" is not dropped but becomes 0, so the list keeps its length and order.
        QCOMPARE(item.categoryids, (QList<qint32> { 12, 15, 0 }));
        QCOMPARE(item.specifics.value("color"), QStringLiteral("Farbe: Blau"));
        // The large number must appear in full digits here as well, not as 1.5e+06.
        QCOMPARE(item.specifics.value("weight"), QStringLiteral(": 1500000"));
        QCOMPARE(item.specifics.value("width"), QStringLiteral(": 2.5"));
        // Image, descriptions, url_key and category_ids go to fields of their own, so no
        // definition is requested for them.
        QCOMPARE(asked, (QStringList { "color", "weight", "width" }));

        // The product read adds the stock and the gallery (the page's picture once).
        AdItem full = item;
        // Overlaps with the page record on purpose: sofa.jpg and color are known already, while
        // sofa2.png, material and size are new. The status was disabled with quantity 0, and the
        // stock item here brings the quantity 4.
        const QJsonObject details { { "sku", "S 7" },
                                    { "extension_attributes", QJsonObject { { "stock_item", QJsonObject { { "qty", 4 }, { "is_in_stock", true } } } } },
                                    { "media_gallery_entries", QJsonArray { QJsonObject { { "file", "/s/o/sofa.jpg" } },
                                                                            QJsonObject { { "file", "/s/o/sofa2.png" } } } },
                                    { "custom_attributes", QJsonArray { FakeMagento::attribute("color", "50"),
                                                                        FakeMagento::attribute("material", "Leder"),
                                                                        FakeMagento::attribute("size", 3) } } };
        QString error;
        QVERIFY(MagentoReplies::completeProduct(compact(details), QStringLiteral("https://m.test/media/"), {}, full, &error));
        QCOMPARE(full.quantity, 4);
        // The gallery lists two files, but sofa.jpg gives the same address as the page's picture,
        // so one is added to the one present.
        QCOMPARE(full.pictures.size(), 2);
        QCOMPARE(full.specifics.value("color"), QStringLiteral("Farbe: Blau")); // kept
        QCOMPARE(full.specifics.value("material"), QStringLiteral(": Leder"));
        // Unlike the page reader, which printed 2.5 for width, this one leaves the value empty
        // when it is a JSON number.
        QCOMPARE(full.specifics.value("size"), QStringLiteral(": "));
    }

    // Rows that fail expect -1, the start value in stockItems(), which proves that a refused reply
    // does not pass for a stock of 0.
    void stockItems_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("quantity");
        QTest::newRow("in stock") << "{\"qty\":5,\"is_in_stock\":true,\"manage_stock\":true}" << true << 5;
        QTest::newRow("out of stock") << "{\"qty\":5,\"is_in_stock\":false,\"manage_stock\":true}" << true << 0;
        // With manage_stock false the other two fields do not count: qty 0 and is_in_stock false
        // still give 1, so the product stays available.
        QTest::newRow("stock not managed") << "{\"qty\":0,\"is_in_stock\":false,\"manage_stock\":false}" << true << 1;
        QTest::newRow("fractional qty") << "{\"qty\":2.5,\"is_in_stock\":true,\"manage_stock\":true}" << false << -1;
        // A whole number sent as text is accepted for qty, whereas is_in_stock must be a real
        // boolean, as the "1" two rows below shows.
        QTest::newRow("qty as text") << "{\"qty\":\"5\",\"is_in_stock\":true,\"manage_stock\":true}" << true << 5;
        QTest::newRow("qty null") << "{\"qty\":null,\"is_in_stock\":true,\"manage_stock\":true}" << false << -1;
        QTest::newRow("is_in_stock as text") << "{\"qty\":5,\"is_in_stock\":\"1\",\"manage_stock\":true}" << false << -1;
        // Out of stock settles the quantity at 0 before qty matters, so a null there is no error.
        // The same null with is_in_stock true is refused.
        QTest::newRow("out of stock, qty null") << "{\"qty\":null,\"is_in_stock\":false,\"manage_stock\":true}" << true
                                                << 0;
        QTest::newRow("no is_in_stock") << "{\"qty\":5}" << false << -1;
        QTest::newRow("garbled") << "{\"qty\":" << false << -1;
    }

    void stockItems()
    {
        QFETCH(QString, reply);
        // Must stay a value that no successful row expects, otherwise a reader that returns true
        // without writing would go unnoticed.
        int quantity = -1;
        QString error;
        QTEST(MagentoReplies::stockQuantity(reply, &quantity, &error), "ok");
        QTEST(quantity, "quantity");
    }

    // Requests: the bearer token, one slash after the address, encoded SKUs
    // and attribute codes; a wrong token is refused and never logged.
    void requests()
    {
        FakeMagento shop;
        // The SKU holds a space, a plus and a slash because they are treated differently in the
        // path: %20, %2B and a slash left as it is. In the attribute code farbe/ton the slash is
        // encoded as %2F.
        shop.addProduct(1, QStringLiteral("a b+c/d"), QStringLiteral("Sofa"), 10, 1,
                        { FakeMagento::attribute(QStringLiteral("farbe/ton"), QStringLiteral("rot")) });
        shop.setStock(QStringLiteral("a b+c/d"), 3, true);
        // The extra slash at the end of the address must not lead to // in the request paths
        // checked below.
        MagentoClient client(shop.address() + QStringLiteral("/"), shop.token);
        // Has to be the first call on this client, since the check on lines.first() expects the
        // store configuration as the first request.
        QVERIFY2(client.readBaseMediaUrl(), qPrintable(client.lastError));
        QList<AdItem> items;
        bool more = true;
        int total = 0, count = 0;
        QVERIFY2(client.readProductPage(items, more, 1, total, count, QStringLiteral("2026-01-01"), QString()),
                 qPrintable(client.lastError));
        QCOMPARE(items.size(), 1);
        int quantity = 0;
        QVERIFY(client.readStock(items.first().sku, quantity));
        QCOMPARE(quantity, 3);
        QVERIFY(client.readProduct(items.first()));
        // Taken after all four reads so that it holds the requests of each of them.
        const QStringList lines = shop.requestLines();
        QVERIFY2(lines.first().startsWith(QLatin1String("GET /rest/V1/store/storeConfigs ")), qPrintable(lines.first()));
        QVERIFY(lines.contains(QStringLiteral("GET /rest/V1/stockItems/a%20b%2Bc/d HTTP/1.1")));
        QVERIFY(lines.contains(QStringLiteral("GET /rest/V1/products/a%20b%2Bc/d HTTP/1.1")));
        QVERIFY2(lines.contains(QStringLiteral("GET /rest/V1/products/attributes/farbe%2Fton HTTP/1.1")),
                 qPrintable(lines.join('\n')));
        for (const FakeHttpServer::Request &request : shop.server().requests())
            QCOMPARE(request.header("Authorization"), QByteArray("Bearer ") + shop.token.toUtf8());

        g_magentoLog.clear();
        // The returned handler is kept and put back right after the one call under test. The
        // result goes into ok first because a failing QVERIFY leaves the function at once and
        // would leave the capture installed for the following tests.
        const QtMessageHandler previous = qInstallMessageHandler(captureMagentoLog);
        MagentoClient wrong(shop.address(), QStringLiteral("secret-wrong-token"));
        const bool ok = wrong.readBaseMediaUrl();
        qInstallMessageHandler(previous);
        QVERIFY(!ok);
        QVERIFY(wrong.lastError.contains(QLatin1String("401")));
        // Without a logged line the loop below would pass without checking anything.
        QVERIFY(!g_magentoLog.isEmpty());
        for (const QString &line : qAsConst(g_magentoLog))
            QVERIFY2(!line.contains(QLatin1String("secret-wrong-token")), qPrintable(line));
        QVERIFY(!wrong.lastError.contains(QLatin1String("secret-wrong-token")));
    }

    // The filters of the product list: changed since, SKU prefix (typed
    // characters cannot add query items), 50 a page.
    void productFilters()
    {
        FakeMagento shop;
        // Odd numbers are dated the 15th and even ones the 13th, so a limit of the 14th keeps 30
        // of the 60. The & and = in the SKU would start a new query item if the prefix were put
        // into the address unencoded.
        for (int i = 1; i <= 60; ++i)
            shop.addProduct(i, QStringLiteral("AB&x=%1").arg(i), QStringLiteral("P%1").arg(i), 10, 1, {},
                            QStringLiteral("2026-12-1%1 10:00:00").arg(i % 2 ? 5 : 3));
        // Passes the date filter but not the prefix, so a total of 31 would mean that the prefix
        // was ignored.
        shop.addProduct(99, QStringLiteral("ZZ"), QStringLiteral("Other"), 10, 1, {}, QStringLiteral("2026-12-15 10:00:00"));
        MagentoClient client(shop.address(), shop.token);
        QVERIFY(client.readBaseMediaUrl());
        QList<AdItem> items;
        bool more = false;
        int total = 0, count = 0;
        QVERIFY(client.readProductPage(items, more, 1, total, count, QStringLiteral("2026-12-14"),
                                       QStringLiteral("SKUBEGIN[AB&x=]")));
        QCOMPARE(total, 30);
        QCOMPARE(count, 30);
        QVERIFY(!more);
        items.clear();
        // count runs on from page to page and is the caller's to reset. Left at 30 from the first
        // listing, it would not end at 61 after the second page.
        count = 0;
        QVERIFY(client.readProductPage(items, more, 1, total, count, QStringLiteral("2026-01-01"), QString()));
        QCOMPARE(items.size(), 50);
        QCOMPARE(total, 61);
        // more follows from how many of the total have been read: 50 of 61 leaves a further page,
        // and the 11 products of page 2 complete the list.
        QVERIFY(more);
        QVERIFY(client.readProductPage(items, more, 2, total, count, QStringLiteral("2026-01-01"), QString()));
        QCOMPARE(count, 61);
        QVERIFY(!more);
    }

    // The fake reads the searchCriteria items with their brackets raw or
    // percent-encoded alike.
    void bracketsRawOrEncoded()
    {
        FakeMagento shop;
        for (int i = 1; i <= 3; ++i)
            shop.addProduct(i, QStringLiteral("S%1").arg(i), QStringLiteral("P%1").arg(i), 10);
        QNetworkAccessManager manager;
        // Builds the path without sending anything, so the test can request the client's own query
        // in two spellings.
        const QString path = MagentoClient::productPagePath(1, QStringLiteral("2026-01-01"), QString());
        QString encoded = path;
        encoded.replace(QLatin1Char('['), QLatin1String("%5B")).replace(QLatin1Char(']'), QLatin1String("%5D"));
        // The encoded spelling has to come second, because the check after the loop looks at the
        // last request line.
        for (const QString &p : { path, encoded }) {
            // fromEncoded takes the text as an address that is already encoded, so the %5B written
            // above is what goes over the wire.
            QNetworkRequest request(QUrl::fromEncoded((shop.address() + p).toLatin1()));
            request.setRawHeader("Authorization", QByteArray("Bearer ") + shop.token.toUtf8());
            const ApiReply reply = ApiRequest::get(manager, request, 10000);
            QVERIFY2(reply.ok, qPrintable(reply.errorText));
            QVERIFY(reply.body.contains(QLatin1String("\"total_count\":3")));
        }
        // Makes sure that the second request really carried encoded brackets; otherwise the loop
        // would have tested the same spelling twice.
        QVERIFY(shop.requestLines().last().contains(QLatin1String("%5BpageSize%5D")));
        QCOMPARE(shop.pagesAsked(), (QList<int> { 1, 1 }));
    }

    // Each row pairs a reply with a part of the message it must produce. An empty list, an object
    // in place of the list and an empty body are told apart, although none of them yields a media
    // address.
    void replyFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("error");
        QTest::newRow("server error") << 500 << QByteArray("{\"message\":\"x\"}") << "500";
        QTest::newRow("not json") << 200 << QByteArray("<html>") << "Die Rückgabe konnte nicht gelesen werden";
        QTest::newRow("no store") << 200 << QByteArray("[]") << "Der Standardbildpfad konnte nicht ermittelt werden";
        QTest::newRow("object") << 200 << QByteArray("{}") << "kein Erfolgselement vorhanden";
        QTest::newRow("empty body") << 200 << QByteArray() << "leere Antwort";
    }

    void replyFailures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, error);
        FakeMagento shop;
        FakeHttpServer::Reply reply;
        reply.status = status;
        reply.body = body;
        // An entry in pathReplies takes the place of the fake's normal answer for that path.
        shop.pathReplies.insert(QStringLiteral("/rest/V1/store/storeConfigs"), reply);
        MagentoClient client(shop.address(), shop.token);
        QVERIFY(!client.readBaseMediaUrl());
        // Compares a part of the message only, so text added around it does not break the test.
        QVERIFY2(client.lastError.contains(error), qPrintable(client.lastError));
    }

    void categoryTree()
    {
        // Category 15 has a null name to test the fallback: its id serves as the name, giving
        // "15<3:15" below.
        const QJsonObject tree = FakeMagento::category(
            1, 0, "Root Catalog",
            { FakeMagento::category(2, 1, "Default Category",
                                    { FakeMagento::category(3, 2, "Möbel", { FakeMagento::category(15, 3, QJsonValue()) }),
                                      FakeMagento::category(4, 2, "Deko") }) });
        QString error;
        const QList<ShopCategory> nodes = MagentoReplies::categories(compact(tree), &error);
        QVERIFY(error.isEmpty());
        QStringList flat;
        for (const ShopCategory &c : nodes)
            flat << QStringLiteral("%1<%2:%3").arg(c.id).arg(c.parentId).arg(c.name);
        // The order matters as much as the content: a parent comes before its children and a
        // branch is finished before its sibling, so 15 stands before 4. A caller can then create
        // folders in one pass, with the parent already there.
        QCOMPARE(flat, (QStringList { "1<0:Root Catalog", "2<1:Default Category", "3<2:Möbel", "15<3:15", "4<2:Deko" }));
        // A top-level array: one node with id 0.
        const QList<ShopCategory> odd = MagentoReplies::categories(QStringLiteral("[1,2]"), &error);
        QCOMPARE(odd.size(), 1);
        QCOMPARE(odd.first().id, 0);
    }

    // The category import: the root folder, one folder per category below
    // its parent's; a second run inserts nothing; a record with id 0 and an
    // id met twice make no folder; a failed read keeps the root.
    void categoryImport()
    {
        FakeMagento shop;
        // Three awkward records: id 0, whose external id m1_0 would collide with the root folder,
        // category 4 naming itself as parent, and a second category 3 with another name.
        shop.setCategories(FakeMagento::category(
            1, 0, "Root Catalog",
            { FakeMagento::category(2, 1, "Default Category",
                                    { FakeMagento::category(3, 2, "Möbel", { FakeMagento::category(0, 3, "Null") }),
                                      FakeMagento::category(4, 4, "Selbst"),
                                      FakeMagento::category(3, 2, "Möbel wieder") }) }));
        ShopTestFixture f;
        QVERIFY(f.isValid());
        load(f, shop);
        MagentoImporter importer;
        QVERIFY(importer.importCategories(f.worker, *f.db));
        // Looks up the database id by external id, since folderparentid holds database ids and not
        // Magento's category ids.
        const auto folderOf = [&f](const QString &ext) {
            return f.db->selectValue(QStringLiteral("SELECT id FROM folders WHERE externalid='%1'").arg(ext));
        };
        const auto parentOf = [&f](const QString &ext) {
            return f.db->selectValue(QStringLiteral("SELECT folderparentid FROM folders WHERE externalid='%1'").arg(ext));
        };
        QCOMPARE(f.db->selectValue("SELECT platform FROM folders WHERE externalid='m1_0'"), QStringLiteral("magento"));
        // The root hangs below the fixed parent -33, the same number that the rows carry in the
        // modul column.
        QCOMPARE(parentOf("m1_0"), QStringLiteral("-33"));
        QCOMPARE(parentOf("m1_1"), folderOf("m1_0"));
        QCOMPARE(parentOf("m1_2"), folderOf("m1_1"));
        QCOMPARE(parentOf("m1_3"), folderOf("m1_2"));
        QCOMPARE(f.db->selectValue("SELECT platform FROM folders WHERE externalid='m1_3'"), QStringLiteral("MagentoFolder"));
        // The first record of a repeated id wins; "Möbel wieder" neither adds a folder nor renames
        // this one.
        QCOMPARE(f.db->selectValue("SELECT foldername FROM folders WHERE externalid='m1_3'"), QStringLiteral("Möbel"));
        // A child lies below the category it is listed in, whatever its
        // own parent_id says.
        QCOMPARE(parentOf("m1_4"), folderOf("m1_2"));
        // If the lookup found nothing, comparing a parent with it could pass on two empty strings.
        QCOMPARE(folderOf("m1_0").isEmpty(), false);
        // The root plus categories 1, 2, 3 and 4.
        QCOMPARE(f.db->selectValue("SELECT COUNT(*) FROM folders WHERE modul=-33"), QStringLiteral("5"));
        QCOMPARE(f.folders.size(), 4);

        // Second run: renamed in place, nothing inserted.
        const QString count = f.db->selectValue("SELECT COUNT(*) FROM folders");
        // The new tree has lost categories 2, 3 and 4. The unchanged count therefore also shows
        // that folders gone from the shop are not deleted.
        shop.setCategories(FakeMagento::category(1, 0, "Katalog"));
        QVERIFY(importer.importCategories(f.worker, *f.db));
        QCOMPARE(f.db->selectValue("SELECT COUNT(*) FROM folders"), count);
        QCOMPARE(f.db->selectValue("SELECT foldername FROM folders WHERE externalid='m1_1'"), QStringLiteral("Katalog"));

        // A failed read: still true, the folders stay.
        FakeHttpServer::Reply broken;
        broken.status = 503;
        shop.pathReplies.insert(QStringLiteral("/rest/V1/categories"), broken);
        // Emptied so that the single entry expected below can only come from this run.
        f.roots.clear();
        // The return value does not tell whether the categories were read, so callers cannot use
        // true as proof of a complete import.
        QVERIFY(importer.importCategories(f.worker, *f.db));
        QCOMPARE(f.roots.size(), 1);
        QCOMPARE(f.db->selectValue("SELECT COUNT(*) FROM folders"), count);
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file;
// without it the meta-object code would be missing at link time.
QTEST_MAIN(TstMagentoClient)
#include "tst_magentoclient.moc"
