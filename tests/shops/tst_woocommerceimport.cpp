/*
 * Runs the worker's category import against a fake shop and checks the requests it made and the
 * folder rows it left in the database. Most of the work is a direct path: fill the fake's category
 * list, copy its address and credentials into the worker with load(), call
 * importWooCommerceCategories(). cycleImportsTheShop() takes the longer path through a saved
 * interface record and runCycle(). Time-outs and the importer creator are shared by the whole
 * process, so cleanup() puts both back after each test.
 */
#include "AddressSpaceLimit.h"
#include "FakeWooCommerce.h"
#include "ShopTestFixture.h"

#include "common/ServiceEndpoints.h"
#include "shops/woocommerce/WooCommerceImporter.h"

#include <QJsonObject>
#include <QtTest>

namespace {

// Global because a Qt message handler is a plain function and cannot capture a local list.
QStringList g_wooLog;

void captureWooLog(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_wooLog << message;
}

} // namespace

// The WooCommerce importer's category import against the WooCommerce fake
// and through the cycle.
class TstWooCommerceImport : public QObject
{
    Q_OBJECT

    static void load(ShopTestFixture &f, FakeWooCommerce &shop)
    {
        // The uid prefixes the external ids of the folders: "w1_0" is the root folder and "w1_7"
        // category 7, as the queries below spell them.
        f.worker.current.interfaceUid = QStringLiteral("w1");
        // The apostrophe would end an SQL string early if the name were pasted into a statement
        // unescaped; paging() reads the name back.
        f.worker.current.interfaceName = QStringLiteral("Woo's Laden");
        f.worker.current.shopUrl = shop.address();
        f.worker.current.apiUser = shop.consumerKey;
        f.worker.current.apiSecret = shop.consumerSecret;
        f.worker.current.apiExtra = QStringLiteral("v3");
    }

    static void flatCategories(FakeWooCommerce &shop, int count)
    {
        // Ids start at 1, because 0 as a parent means top level and "_0" marks the root folder.
        for (int i = 1; i <= count; ++i)
            shop.addCategory(i, 0, QStringLiteral("Kategorie %1").arg(i));
    }

    int categoryFolders(ShopTestFixture &f)
    {
        // The root folder is not counted: paging() expects 0 here for an empty shop although that
        // shop gets a root row.
        return f.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM folders WHERE platform='woocommerceFolder'")).toInt();
    }

private slots:
    void cleanup()
    {
        // Keeps the 400 ms time-outs of one test from reaching the next.
        ServiceEndpoints::instance().reload();
        ShopImporter::setCreator(QStringLiteral("woocommerce"), {});
    }

    void paging_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("totalHeader");
        QTest::addColumn<int>("afterLast");
        QTest::addColumn<bool>("gzip");
        QTest::addColumn<int>("requests");

        // The enum travels as int, since a test column needs a type known to Qt's meta-type
        // system; paging() casts it back.
        const int empty = int(FakePagedJson::AfterLast::EmptyPage);
        const int repeat = int(FakePagedJson::AfterLast::RepeatLast);
        QTest::newRow("page total from the header") << 150 << true << empty << false << 2;
        // The 150 categories fill two pages. Without a page total the importer has to ask for a
        // third, and the empty answer ends the list.
        QTest::newRow("end mark without header") << 150 << false << empty << false << 3;
        // Page 3 repeats page 2, so waiting for an empty page would never end; the repetition
        // itself has to be noticed.
        QTest::newRow("repeated last page") << 150 << false << repeat << false << 3;
        QTest::newRow("gzip") << 150 << true << empty << true << 2;
        QTest::newRow("no categories") << 0 << true << empty << false << 1;
    }

    void paging()
    {
        QFETCH(int, count);
        QFETCH(bool, totalHeader);
        QFETCH(int, afterLast);
        QFETCH(bool, gzip);
        FakeWooCommerce shop;
        flatCategories(shop, count);
        shop.categories().afterLast = FakePagedJson::AfterLast(afterLast);
        shop.categories().gzip = gzip;
        if (!totalHeader)
            shop.categories().totalPagesHeader.clear();
        ShopTestFixture f;
        QVERIFY(f.isValid());
        load(f, shop);
        QVERIFY2(f.worker.importWooCommerceCategories(*f.db), qPrintable(f.worker.lastError));
        QTEST(int(shop.pagesAsked(shop.path(QStringLiteral("products/categories"))).size()), "requests");
        // In the row with the repeated page some categories arrive twice and must still give 150
        // folders.
        QCOMPARE(categoryFolders(f), count);
        // The root folder: named after the interface, announced with its id.
        QCOMPARE(f.roots.size(), 1);
        QCOMPARE(f.db->selectValue(QStringLiteral("SELECT foldername FROM folders WHERE externalid='w1_0'")),
                 QStringLiteral("Woo's Laden"));
        QCOMPARE(QString::number(f.roots.first().first),
                 f.db->selectValue(QStringLiteral("SELECT id FROM folders WHERE externalid='w1_0'")));
    }

    void treeBelowTheRoot()
    {
        FakeWooCommerce shop;
        // The name arrives with an HTML entity; the folder has to show the plain "&".
        shop.addCategory(7, 0, QStringLiteral("Möbel &amp; Deko"));
        shop.addCategory(9, 7, QStringLiteral("Sofas"));
        ShopTestFixture f;
        load(f, shop);
        QVERIFY(f.worker.importWooCommerceCategories(*f.db));
        const QString root = f.db->selectValue(QStringLiteral("SELECT id FROM folders WHERE externalid='w1_0'"));
        const QString moebel = f.db->selectValue(QStringLiteral("SELECT id FROM folders WHERE externalid='w1_7'"));
        QCOMPARE(f.db->selectValue(QStringLiteral("SELECT folderparentid FROM folders WHERE id=") + moebel), root);
        QCOMPARE(f.db->selectValue(QStringLiteral("SELECT foldername FROM folders WHERE id=") + moebel),
                 QStringLiteral("Möbel & Deko"));
        // The parent is stored as the database id of folder "w1_7", not as the shop's number 7.
        QCOMPARE(f.db->selectValue(QStringLiteral("SELECT folderparentid FROM folders WHERE externalid='w1_9'")), moebel);
        // A second run writes no category folder.
        f.folders.clear();
        QVERIFY(f.worker.importWooCommerceCategories(*f.db));
        QCOMPARE(f.folders, QStringList());
    }

    // A page that did not come or cannot be read is a failure: no category
    // folder is built from a part of the list.
    void failures_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("stall");
        QTest::addColumn<QString>("error");
        QTest::newRow("first page never answers") << 1 << 200 << QByteArray() << true << "Zeitüberschreitung";
        // An empty body is not an empty list: "[]" would mean a shop without categories and
        // succeed.
        QTest::newRow("first page empty") << 1 << 200 << QByteArray() << false
                                          << "Die Rückgabe konnte nicht gelesen werden: ";
        QTest::newRow("HTML page") << 1 << 200 << QByteArray("<!DOCTYPE html><html><body>Shop</body></html>") << false
                                   << "Die Rückgabe konnte nicht gelesen werden: ";
        // Page 1 has already arrived when page 2 fails, so this row shows that its categories are
        // dropped too.
        QTest::newRow("error object") << 2 << 500
                                      << QByteArray("{\"code\":\"internal_server_error\",\"message\":\"Fehler\"}")
                                      << false << "500";
        QTest::newRow("object instead of array") << 2 << 200 << QByteArray("{\"code\":\"x\"}") << false
                                                 << "Die Rückgabe ist kein gültiges Array";
        // When the object carries a message, that text is reported in place of the general one
        // about the array.
        QTest::newRow("error object with its message")
            << 2 << 200
            << QByteArray("{\"code\":\"woocommerce_rest_cannot_view\",\"message\":\"Keine Berechtigung\","
                          "\"data\":{\"status\":403}}")
            << false << "Keine Berechtigung";
        QTest::newRow("404 rest_no_route")
            << 1 << 404
            << QByteArray("{\"code\":\"rest_no_route\",\"message\":\"Keine Route\",\"data\":{\"status\":404}}")
            << false << "Keine Route";
        // 8 MB of gzip that inflate to 8 GB (body: "chunked" or announced),
        // refused while no gigabyte more can be mapped.
        QTest::newRow("8 MB of gzip to 8 GB") << 2 << 200 << QByteArray("announced") << false << "ist zu groß";
        QTest::newRow("8 MB of gzip to 8 GB, chunked") << 2 << 200 << QByteArray("chunked") << false << "ist zu groß";
    }

    void failures()
    {
        QFETCH(int, page);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, stall);
        FakeWooCommerce shop;
        flatCategories(shop, 150);
        QFETCH(QString, error);
        // The expected error also selects the kind of reply; in these rows the body column only
        // says how the length is sent.
        const bool bomb = error == QStringLiteral("ist zu groß");
        FakeHttpServer::Reply reply = bomb ? FakeHttpServer::inflatingReply(8192, body == "chunked") : FakeHttpServer::Reply();
        reply.status = status;
        if (!bomb)
            reply.body = body;
        reply.neverFinish = stall;
        shop.categories().pageReplies.insert(page, reply);
        // The gzip rows keep the normal time-outs, as 400 ms could end the transfer before the
        // size is noticed and give another error.
        if (!bomb)
            ServiceEndpoints::instance().setTimeoutMs(QStringLiteral("shoprequest"), 400);
        ShopTestFixture f;
        load(f, shop);
        // The page's own time-out is 120 s; the test shortens it.
        if (!bomb)
            ServiceEndpoints::instance().setTimeoutMs(QStringLiteral("woocommercecategories"), 400);
        // The limit lasts as long as this object and so covers the import: 1 GiB, an eighth of
        // what the gzip rows would inflate to.
        const AddressSpaceLimit memory(qint64(1024) * 1024 * 1024);
        QVERIFY(!f.worker.importWooCommerceCategories(*f.db));
        QVERIFY2(f.worker.lastError.contains(error), qPrintable(f.worker.lastError));
        QCOMPARE(categoryFolders(f), 0);
    }

    // Key and secret travel as encoded query values; no log line and no
    // error text keeps them.
    void credentialsInTheQuery()
    {
        FakeWooCommerce shop;
        // Sent unencoded, "+" would be read as a space and "&" would cut the secret short, and the
        // fake would refuse the import below.
        shop.consumerKey = QStringLiteral("ck_a+b");
        shop.consumerSecret = QStringLiteral("cs_x&y=z+1");
        flatCategories(shop, 3);
        ShopTestFixture f;
        load(f, shop);
        QVERIFY2(f.worker.importWooCommerceCategories(*f.db), qPrintable(f.worker.lastError));
        QCOMPARE(categoryFolders(f), 3);

        FakeHttpServer::Reply stall;
        stall.neverFinish = true;
        shop.categories().pageReplies.insert(1, stall);
        ServiceEndpoints::instance().setTimeoutMs(QStringLiteral("woocommercecategories"), 400);
        g_wooLog.clear();
        const QtMessageHandler previous = qInstallMessageHandler(captureWooLog);
        const bool ok = f.worker.importWooCommerceCategories(*f.db);
        // Put back before the first check, because a failing check leaves the function at once.
        qInstallMessageHandler(previous);
        QVERIFY(!ok);
        // With an empty log the loop below would pass without having looked at anything.
        QVERIFY(!g_wooLog.isEmpty());
        for (const QString &line : qAsConst(g_wooLog)) {
            // The prefix stands before the first special character, so it matches the secret in
            // raw and in encoded form.
            QVERIFY2(!line.contains(QLatin1String("cs_x")), qPrintable(line));
            QVERIFY2(!line.contains(QLatin1String("ck_a")), qPrintable(line));
        }
        QVERIFY(!f.worker.lastError.contains(QLatin1String("cs_x")));
    }

    void cycleImportsTheShop()
    {
        FakeWooCommerce shop;
        flatCategories(shop, 2);
        ShopTestFixture f;
        QVERIFY(f.isValid());
        WooCommerceImporter::install();
        ShopInterface woo = shop.interfaceRecord(QStringLiteral("Laden"));
        QString error;
        QVERIFY2(woo.save(*f.db, &error), qPrintable(error));

        f.worker.runCycle(*f.db);
        QVERIFY2(!f.newsKinds().contains(QStringLiteral("xfail")), qPrintable(f.newsKinds().join(',')));
        QCOMPARE(categoryFolders(f), 2);

        // Only the fake changes its secret; the saved record keeps the old one and is refused with
        // 401.
        shop.consumerSecret = QStringLiteral("cs_neu");
        f.worker.runCycle(*f.db);
        // The news list was not cleared, so a single entry also shows that the first cycle wrote
        // none.
        QCOMPARE(f.newsKinds(), QStringList { QStringLiteral("xfail") });
        QVERIFY(f.news.first().textinfo.contains(QLatin1String("401")));
        QCOMPARE(categoryFolders(f), 2);
    }
};

QTEST_MAIN(TstWooCommerceImport)
#include "tst_woocommerceimport.moc"
