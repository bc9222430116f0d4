/*
 * Runs the Shopware category and article import against in-process fakes of the shop and the
 * marketplaces, then checks the database, the activity entries and the ad states. A typical test
 * fills a FakeShopware, connects the worker of a ShopTestFixture, imports the categories and calls
 * importArticles; others save an interface record and go through runCycle. Categories come before
 * articles, because an article whose first category has no folder is held. External ids join the
 * interface uid and the shop's id, as in "k7_17", and tie folders, items and links together.
 * Time-outs, the shutdown flag and the importer's creator belong to the whole process and are
 * reset after each test.
 */
#include "EbayKlFixture.h"
#include "FakeShopware.h"
#include "JpegFixture.h"
#include "MarktDeFixture.h"
#include "ShopTestFixture.h"
#include "TextHoldRows.h"

#include "common/ServiceEndpoints.h"
#include "common/WorkerWait.h"
#include "shops/ShopJson.h"
#include "shops/shopware/ShopwareArticleContent.h"
#include "shops/shopware/ShopwareImporter.h"
#include "workers/adsync/ReconcileItemStates.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QtTest>

#include <stdexcept>

// Needed because a data table below has a column of this type, and QtTest passes column values
// through the meta-type system. The macro has to stand at global scope, outside the anonymous
// namespace.
Q_DECLARE_METATYPE(FakeHttpServer::Reply)

namespace {

// Text that is no JSON, or whose top level is no array, gives an empty array here instead of an
// error, so a typing mistake in a data row shows up as a failed comparison.
QJsonArray arrayOf(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).array();
}

// Renders an array as "id:value" pairs in their order, so that one string compare checks the
// sorting. A missing or null member leaves the part after the colon empty: ids 3, 2 and 1 with
// positions -1, none and 2 give "3:-1 2: 1:2".
QString idsOf(const QJsonArray &array, const QString &member)
{
    // toVariant() lets numbers and texts print alike, so position 2 and position "2" both read as
    // "2" here; the difference between them shows only in the order of the ids.
    QStringList out;
    for (const QJsonValue &v : array)
        out << v.toObject().value(QStringLiteral("id")).toVariant().toString() + QLatin1Char(':')
                + v.toObject().value(member).toVariant().toString();
    return out.join(QLatin1Char(' '));
}

} // namespace

// The Shopware importer: its REST client, the orderings of replies and the
// category import, against the Shopware fake and through the cycle.
class TstShopwareImport : public QObject
{
    Q_OBJECT

    static void connectTo(ShopTestFixture &f, FakeShopware &shop)
    {
        // The uid is set before anything is imported because it becomes the prefix of the external
        // ids and of the option names the tests look up, such as "k7_5" and "k7_catref".
        f.worker.current.interfaceUid = QStringLiteral("k7");
        f.worker.current.interfaceName = QStringLiteral("Mein Shop");
        // QVERIFY returns from this helper alone, so after a failed connection the failure is
        // recorded but the calling test still goes on.
        QVERIFY(f.worker.connectShopware(shop.address(), shop.user, shop.key, QStringLiteral("5")));
    }

    // Connected under the stock rule, categories imported, past the relink run.
    static void withCategories(ShopTestFixture &f, FakeShopware &shop, int rule)
    {
        // The order matters: the category import needs a connected worker, and the folders it
        // makes are what the articles are later placed in. Setting "k7_catref" by hand makes the
        // following article run an ordinary one, which does not link existing items to their
        // further categories.
        connectTo(f, shop);
        f.worker.current.stockAction = rule;
        QVERIFY(f.worker.importShopwareCategories(*f.db));
        f.db->setOption(QStringLiteral("k7_catref"), QStringLiteral("true"));
    }

    // Builds the tree 1 > 3 > 5 with 4 beside 3. Category 3 is added ahead of its parent 1, so an
    // import that went by the order of adding would meet a child before its parent's folder
    // exists.
    static void threeLevels(FakeShopware &shop)
    {
        shop.addCategory(3, 1, QStringLiteral("Möbel"));
        shop.addCategory(1, -1, QStringLiteral("Root"));
        shop.addCategory(5, 3, QStringLiteral("Sofas"));
        shop.addCategory(4, 1, QStringLiteral("Lampen"));
    }

    // One price of 10 for the customer group "EK", as details carry it.
    static QJsonArray tenEuros() { return QJsonArray { QJsonObject { { "price", 10 }, { "customerGroupKey", "EK" } } }; }

    // Article 17 in the list and its details, filed in category 5, at a
    // price of 10 (prices: the details' "prices").
    static void sofa(FakeShopware &shop, bool active, int stock, const QString &changed,
                     const QJsonValue &prices = tenEuros())
    {
        // The stock is written into the list entry and into the details with the same value, so it
        // makes no difference for these tests which of the two the importer reads.
        shop.addArticle(QJsonObject { { "id", 17 }, { "active", active }, { "changed", changed },
                                      { "mainDetail", QJsonObject { { "inStock", stock } } } });
        // There is no "tax" member, so the price of 10 stays 10 in the item instead of becoming 12
        // as it does at 19 percent. A single category also means there is no further folder to
        // link.
        shop.setDetails(17, QJsonObject { { "name", "Sofa" }, { "categories", QJsonArray { QJsonObject { { "id", 5 } } } },
                                          { "mainDetail", QJsonObject { { "number", "SW-17" }, { "inStock", stock },
                                                                        { "prices", prices } } } });
    }

    // Ad "100" active on the relay; the id of its eBay Kleinanzeigen account.
    static int activeAd(ShopTestFixture &f, EbayKlFixture &relay)
    {
        // The id "100" has to equal the "itemid" of the items the tests insert; that is how a
        // pause or an end issued for the item reaches this ad.
        FakeRelay::Ad ad { QStringLiteral("100"), QStringLiteral("Sofa") };
        ad.state = QStringLiteral("ACTIVE");
        relay.relay.addAd(ad);
        return f.account(QStringLiteral("eBay Kleinanzeigen"), relay.account.username, relay.account.password,
                         relay.account.token);
    }

    // The shop as the cycle's interface, through the real importer; its uid.
    static QString installed(ShopTestFixture &f, FakeShopware &shop)
    {
        // The creator has to be installed before a cycle runs, so that the cycle finds the real
        // importer for "shopware"; cleanup() takes it out again.
        ShopwareImporter::install();
        ShopInterface record = shop.interfaceRecord(QStringLiteral("Mein Shop"));
        QString error;
        if (!record.save(*f.db, &error))
            qWarning().noquote() << error;
        // The uid is read back from the stored interface because the cycle uses the stored one,
        // not "k7". If the save failed, this only warns and value(0) yields a default record,
        // which is why callers check that the uid is not empty.
        return ShopInterface::loadActive(*f.db, QStringLiteral("shopware")).value(0).uid;
    }

    // Compares with "=" and not LIKE, so the underscore in "k7_3" stands for itself and a folder
    // "k7x_3" is not matched. Tests use an empty result as the sign that the folder does not
    // exist.
    QString folderOf(ShopTestFixture &f, const QString &externalId, const char *column)
    {
        return f.db->selectValue(QStringLiteral("SELECT %1 FROM folders WHERE externalid='%2'")
                                     .arg(QLatin1String(column), externalId));
    }

private slots:
    // QtTest calls this after each test function and each data row, also after a failed one.
    // Without it a shutdown flag, a 400 ms time-out or an installed creator left by one test would
    // change the outcome of the next.
    void cleanup()
    {
        setAppDown(false);
        ServiceEndpoints::instance().reload();
        ShopImporter::setCreator(QStringLiteral("shopware"), {});
    }

    // The suffix depends on the version and must not be doubled when the user has typed it
    // already, with or without a slash at the end.
    void address_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "https://shop.example" << "5" << "https://shop.example/api";
        QTest::newRow("trailing slash") << "https://shop.example/" << "5" << "https://shop.example/api";
        QTest::newRow("typed with the suffix") << "https://shop.example/api" << "5" << "https://shop.example/api";
        QTest::newRow("suffix and slash") << "https://shop.example/api/" << "5" << "https://shop.example/api";
        QTest::newRow("version 6") << "https://shop.example" << "6" << "https://shop.example/store-api";
        QTest::newRow("version 6 typed") << "https://shop.example/store-api" << "6" << "https://shop.example/store-api";
        // The version is compared as text, not as a number: "06" gets the "/api" suffix that "5"
        // gets, and not "/store-api".
        QTest::newRow("06 is no 6") << "https://shop.example" << "06" << "https://shop.example/api";
    }

    // One rule for the setup dialog's test and the cycle.
    void address()
    {
        QFETCH(QString, address);
        QFETCH(QString, version);
        // This check has to come first, since the replace() below changes the address in place.
        QTEST(Shopware::shopwareAddress(address, version), "expected");
        ShopTestFixture f;
        // The host is swapped for a loopback address so that no outside server is contacted. The
        // result of the connection is ignored; the test needs nothing but the address the worker
        // stored while trying.
        f.worker.connectShopware(address.replace(QLatin1String("https://shop.example"), QLatin1String("http://127.0.0.1:9")),
                                 QStringLiteral("u"), QStringLiteral("k"), version);
        QFETCH(QString, expected);
        QCOMPARE(f.worker.current.shopUrl, expected.replace(QLatin1String("https://shop.example"),
                                                            QLatin1String("http://127.0.0.1:9")));
    }

    // The expected error is a part of the message, and an empty one demands that lastError stays
    // empty. The rows separate replies with a good status but the wrong content from replies that
    // fail by their status.
    void connection_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("good");
        QTest::addColumn<QString>("error");

        const QString unreadable = QStringLiteral("Die Rückgabe konnte nicht gelesen werden, kein Erfolgselement vorhanden");
        // What counts is the JSON boolean true. The rows below show that the text "true", null and
        // false are all refused, with the same message.
        QTest::newRow("success") << 200 << QByteArray("{\"success\":true,\"data\":[]}") << true << QString();
        // The presence of an "entity" member is enough for a good connection, even when its value
        // is null and there is no "success" at all.
        QTest::newRow("entity null") << 200 << QByteArray("{\"entity\":null}") << true << QString();
        QTest::newRow("success as text") << 200 << QByteArray("{\"success\":\"true\"}") << false << unreadable;
        QTest::newRow("success null") << 200 << QByteArray("{\"success\":null}") << false << unreadable;
        QTest::newRow("success false") << 200 << QByteArray("{\"success\":false}") << false << unreadable;
        // What could not be read says why; a page's markup stays out of the text.
        const QString noJson = QStringLiteral("Die Rückgabe konnte nicht gelesen werden: ");
        QTest::newRow("no JSON") << 200 << QByteArray("<html>Wartung</html>") << false << noJson;
        QTest::newRow("empty") << 200 << QByteArray() << false << noJson;
        QTest::newRow("error with body") << 500 << QByteArray("{\"message\":\"kaputt\"}") << false << "kaputt";
        QTest::newRow("maintenance page") << 503 << QByteArray("<html><body>Wartung</body></html>") << false
                                          << "HTTP 503";
        // When a refused reply brings its own message, that message is reported in place of the
        // general one about the missing success element, although the status is 200.
        QTest::newRow("refused with status 200") << 200 << QByteArray("{\"success\":false,\"message\":\"Gesperrt\"}")
                                                 << false << "Gesperrt";
    }

    void connection()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, good);
        QFETCH(QString, error);
        FakeShopware shop;
        // The connection test reads the category list, so replacing that one reply decides whether
        // the connection counts as good.
        shop.setCategoriesReply(status, body);
        ShopTestFixture f;
        QCOMPARE(f.worker.connectShopware(shop.address(), shop.user, shop.key, QStringLiteral("5")), good);
        if (error.isEmpty())
            QVERIFY(f.worker.lastError.isEmpty());
        else
            QVERIFY2(f.worker.lastError.contains(error), qPrintable(f.worker.lastError));
        // Checked for every row, not just the two with markup: a "<" in lastError would mean that
        // a piece of a web page got into a text shown to the user.
        QVERIFY2(!f.worker.lastError.contains(QLatin1Char('<')), qPrintable(f.worker.lastError));
    }

    // Basic authentication with the first request; a wrong key is refused
    // by the shop and reported; a shop that never answers ends in time.
    void authenticationAndTimeOut()
    {
        FakeShopware shop;
        shop.addCategory(1, -1, QStringLiteral("Root"));
        ShopTestFixture f;
        QVERIFY(f.worker.connectShopware(shop.address(), shop.user, shop.key, QStringLiteral("5")));
        // toBase64() is applied before the "+", so the user and key are encoded and the word
        // "Basic" stays in the clear. Looking at the first recorded request shows that the header
        // is sent at once, without waiting for a 401.
        QCOMPARE(shop.authorizations().first(), "Basic " + QByteArray("api-user:api-key").toBase64());
        // Empty address, user and version keep the values of the connection before, so only the
        // key differs. The 401 expected next shows that the call still reached the same shop.
        QVERIFY(!f.worker.connectShopware(QString(), QString(), QStringLiteral("falsch"), QString()));
        QVERIFY(f.worker.lastError.contains(QLatin1String("401")));
        // The message may end up in an activity entry, so the key that was tried must not appear
        // in it.
        QVERIFY(!f.worker.lastError.contains(QLatin1String("falsch")));

        FakeShopware silent;
        silent.stalled();
        // The time-out is lowered to 400 ms so that the silent shop ends the call quickly. The
        // setting holds for the whole process until cleanup() reloads the endpoints.
        ServiceEndpoints::instance().setTimeoutMs(QStringLiteral("shoprequest"), 400);
        QVERIFY(!f.worker.connectShopware(silent.address(), silent.user, silent.key, QString()));
        QVERIFY(!f.worker.lastError.isEmpty());
    }

    // The key never travels to a shop in the clear.
    void credentialsOnlyOverTls()
    {
        ShopTestFixture f;
        // Plain http to a host that is not the local machine is turned down. Asking for "https" in
        // the message tells this refusal from an ordinary network error, which would also make the
        // call return false.
        QVERIFY(!f.worker.connectShopware(QStringLiteral("http://shop.example"), QStringLiteral("u"),
                                          QStringLiteral("k"), QStringLiteral("5")));
        QVERIFY(f.worker.lastError.contains(QLatin1String("https")));
    }

    // Each reply goes through both parsers. An empty expectation means the parser must accept the
    // reply: "[]" is good for the array parser and wrong for the object parser, "{}" the other way
    // round.
    void parsers_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("objectError");
        QTest::addColumn<QString>("arrayError");
        const QString unreadable = QStringLiteral("Die Rückgabe konnte nicht gelesen werden: ");
        QTest::newRow("empty") << "" << unreadable << unreadable;
        QTest::newRow("array") << "[]" << "Die Rückgabe ist kein gültiges Objekt" << "";
        QTest::newRow("object") << "{}" << "" << "Die Rückgabe ist kein gültiges Array";
        QTest::newRow("garbled") << "{\"a\":" << unreadable << unreadable;
    }

    void parsers()
    {
        QFETCH(QString, reply);
        QFETCH(QString, objectError);
        QFETCH(QString, arrayError);
        ShopTestFixture f;
        // An old error is put in first to prove that a successful parse clears lastError. For the
        // row "array" the object parser then leaves its own error, which the array parser has to
        // clear in turn.
        f.worker.lastError = QStringLiteral("alt");
        f.worker.parseJsonObject(reply);
        QCOMPARE(f.worker.lastError.isEmpty(), objectError.isEmpty());
        if (!objectError.isEmpty())
            QVERIFY2(f.worker.lastError.startsWith(objectError), qPrintable(f.worker.lastError));
        f.worker.parseJsonArray(reply);
        QCOMPARE(f.worker.lastError.isEmpty(), arrayError.isEmpty());
        if (!arrayError.isEmpty())
            QVERIFY2(f.worker.lastError.startsWith(arrayError), qPrintable(f.worker.lastError));
    }

    // The expected strings use the form of idsOf(). The rows cover how the sort treats values that
    // are missing, null, text, fractional or too large, as well as plain integers.
    void orderings_data()
    {
        QTest::addColumn<QByteArray>("array");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("expected");
        // An empty array has to pass through the sort unchanged.
        QTest::newRow("empty") << QByteArray("[]") << "position" << "";
        QTest::newRow("one") << QByteArray("[{\"id\":1,\"position\":5}]") << "position" << "1:5";
        QTest::newRow("text counts as 0")
            << QByteArray("[{\"id\":1,\"position\":1},{\"id\":2,\"position\":\"2\"}]") << "position" << "2:2 1:1";
        QTest::newRow("negative, missing, positive")
            << QByteArray("[{\"id\":1,\"position\":2},{\"id\":2},{\"id\":3,\"position\":-1}]") << "position"
            << "3:-1 2: 1:2";
        QTest::newRow("root first")
            << QByteArray("[{\"id\":5,\"parentId\":3},{\"id\":1,\"parentId\":null},{\"id\":3,\"parentId\":1}]")
            << "parentId" << "1: 3:1 5:3";
        QTest::newRow("fraction and huge count as 0")
            << QByteArray("[{\"id\":1,\"parentId\":1},{\"id\":2,\"parentId\":2.5},{\"id\":3,\"parentId\":1e12}]")
            << "parentId" << "";
    }

    void orderings()
    {
        QFETCH(QByteArray, array);
        QFETCH(QString, member);
        // A fresh array is parsed from the row and sorted in place; the second parse in the size
        // check below gives the unsorted one to compare with.
        QJsonArray values = arrayOf(array);
        if (member == QLatin1String("position"))
            ShopJson::sortByPosition(values);
        else
            ShopJson::sortByParentId(values);
        // Guards against a sort that drops or repeats elements, which the check of the last id
        // alone would not notice.
        QCOMPARE(values.size(), arrayOf(array).size());
        // Ids 2 and 3 both count as 0, and their order among each other is left open. So only the
        // last place is checked, which must go to id 1 as the one entry with a positive parent.
        if (QTest::currentDataTag() == QByteArray("fraction and huge count as 0")) {
            QCOMPARE(values.last().toObject().value(QStringLiteral("id")).toInt(), 1);
            // Leaves before the string comparison, whose expectation is empty for this row and
            // would fail.
            return;
        }
        QTEST(idsOf(values, member), "expected");
    }

    void categoriesFirstAndSecondImport()
    {
        FakeShopware shop;
        threeLevels(shop);
        ShopTestFixture f;
        QVERIFY(f.isValid());
        // Connecting does not create folders yet; the foreign folder inserted next is there before
        // the first import, so it could be mistaken for one of this interface's.
        connectTo(f, shop);
        // Another interface's folder whose external id the pattern would match.
        f.db->insertRecord({ { "foldername", "Fremd" }, { "externalid", "k7x_3" }, { "modul", -33 } },
                           QStringLiteral("folders"));

        QVERIFY2(f.worker.importShopwareCategories(*f.db), qPrintable(f.worker.lastError));
        const QString root = folderOf(f, QStringLiteral("k7_1"), "id");
        QVERIFY(!root.isEmpty());
        // The shop's top category hangs below the fixed folder -33, the number its folders also
        // carry in "modul". The categories below it hang under the folder id of their own parent.
        QCOMPARE(folderOf(f, QStringLiteral("k7_1"), "folderparentid"), QStringLiteral("-33"));
        QCOMPARE(folderOf(f, QStringLiteral("k7_1"), "platform"), QStringLiteral("Shopware"));
        // The root folder is named after the interface, not after the shop's category, which is
        // called "Root". The folders below take the names from the shop.
        QCOMPARE(folderOf(f, QStringLiteral("k7_1"), "foldername"), QStringLiteral("Mein Shop"));
        QCOMPARE(folderOf(f, QStringLiteral("k7_3"), "folderparentid"), root);
        QCOMPARE(folderOf(f, QStringLiteral("k7_3"), "platform"), QStringLiteral("ShopwareFolder"));
        QCOMPARE(folderOf(f, QStringLiteral("k7_5"), "folderparentid"), folderOf(f, QStringLiteral("k7_3"), "id"));
        QCOMPARE(folderOf(f, QStringLiteral("k7_5"), "foldername"), QStringLiteral("Sofas"));
        QCOMPARE(f.roots.size(), 1);
        // The announcement carries the database id of the root folder, not the external id or the
        // shop's category id.
        QCOMPARE(f.roots.first().first, root.toInt());
        // Three, because the categories 3, 4 and 5 are announced here while the root is announced
        // through f.roots.
        QCOMPARE(f.folders.size(), 3);
        // The folder of the other interface must keep its name: in an SQL LIKE the "_" of "k7_3"
        // stands for any one character and would match the start of "k7x_3" too.
        QCOMPARE(folderOf(f, QStringLiteral("k7x_3"), "foldername"), QStringLiteral("Fremd"));

        QVERIFY(QFile::exists(f.db->logsPath() + QStringLiteral("shopware/categories.json")));

        // Unchanged: only the root is named and announced again.
        f.folders.clear();
        QVERIFY(f.worker.importShopwareCategories(*f.db));
        QCOMPARE(f.folders, QStringList());
        // f.roots was not cleared in between, so 2 is one announcement for each of the two
        // imports.
        QCOMPARE(f.roots.size(), 2);
        // The backslash escapes the underscore in LIKE, so the pattern means "k7_" literally. Four
        // are the root and the categories 3, 4 and 5; without the escape "k7x_3" would be counted
        // as a fifth.
        QCOMPARE(f.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM folders WHERE externalid LIKE 'k7\\_%' "
                                                  "ESCAPE '\\'")),
                 QStringLiteral("4"));

        // A rename in the shop and of the interface; a moved category stays.
        QJsonArray changed;
        changed.append(QJsonObject { { "id", 1 }, { "parentId", QJsonValue::Null }, { "name", "Root" } });
        changed.append(QJsonObject { { "id", 3 }, { "parentId", 1 }, { "name", "Möbel | neu" } });
        // Category 5 now names 4 as its parent, and category 4 itself is gone from the list.
        // Neither fact changes the folders: 5 stays below 3, and the folder of 4 is kept.
        changed.append(QJsonObject { { "id", 5 }, { "parentId", 4 }, { "name", "Sofas" } });
        shop.setCategories(changed);
        f.worker.current.interfaceName = QStringLiteral("Neuer Name");
        QVERIFY(f.worker.importShopwareCategories(*f.db));
        QCOMPARE(folderOf(f, QStringLiteral("k7_1"), "foldername"), QStringLiteral("Neuer Name"));
        QCOMPARE(folderOf(f, QStringLiteral("k7_3"), "foldername"), QStringLiteral("Möbel | neu"));
        QCOMPARE(folderOf(f, QStringLiteral("k7_5"), "folderparentid"), folderOf(f, QStringLiteral("k7_3"), "id"));
        QCOMPARE(folderOf(f, QStringLiteral("k7_4"), "foldername"), QStringLiteral("Lampen"));
        // One announcement, for the renamed category 3. The move of 5 brings none, and the new
        // name of the root goes through f.roots.
        QCOMPARE(f.folders.size(), 1);
        // A name with "|" is not written again on the next run.
        f.folders.clear();
        QVERIFY(f.worker.importShopwareCategories(*f.db));
        QCOMPARE(f.folders, QStringList());
    }

    // The only category names a parent that is not in the list, so nothing can serve as root. This
    // case is reported by an exception and not by a false result, so a caller has to be prepared
    // for both.
    void categoriesWithoutRootThrow()
    {
        FakeShopware shop;
        shop.addCategory(3, 1, QStringLiteral("Möbel"));
        ShopTestFixture f;
        connectTo(f, shop);
        QVERIFY_EXCEPTION_THROWN(f.worker.importShopwareCategories(*f.db), std::invalid_argument);
    }

    // The import returns false in every row. An empty expectation means that it does so without a
    // text in lastError, so callers cannot take an empty lastError for success.
    void categoryFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("error");
        QTest::newRow("HTTP error") << 500 << QByteArray("{\"message\":\"Datenbank weg\"}") << "Datenbank weg";
        QTest::newRow("no JSON") << 200 << QByteArray("<html>") << "Die Rückgabe konnte nicht gelesen werden";
        QTest::newRow("no object") << 200 << QByteArray("[1]") << "Die Rückgabe ist kein gültiges Objekt";
        QTest::newRow("no success")
            << 200 << QByteArray("{\"data\":[]}") << "Die Rückgabe konnte nicht gelesen werden, kein Erfolgselement vorhanden";
        // Unlike the missing success element above, an explicit false gives no message. The cycle
        // still reports such a list with an entry of its own, as a test further down shows.
        QTest::newRow("success false") << 200 << QByteArray("{\"success\":false,\"data\":[]}") << "";
        QTest::newRow("empty") << 200 << QByteArray() << "";
    }

    void categoryFailures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, error);
        FakeShopware shop;
        threeLevels(shop);
        ShopTestFixture f;
        connectTo(f, shop);
        // Replaced after connecting, since the connection test reads the same list and would
        // already fail with these replies.
        shop.setCategoriesReply(status, body);
        QVERIFY(!f.worker.importShopwareCategories(*f.db));
        if (error.isEmpty())
            QVERIFY(f.worker.lastError.isEmpty());
        else
            QVERIFY2(f.worker.lastError.contains(error), qPrintable(f.worker.lastError));
        // Nothing may be written before the reply has been accepted, so not even the root folder
        // exists after a failure.
        QCOMPARE(f.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM folders WHERE modul=-33")), QStringLiteral("0"));
    }

    void prices_data()
    {
        QTest::addColumn<QString>("tax");
        QTest::addColumn<QByteArray>("prices");
        QTest::addColumn<QString>("rules");
        QTest::addColumn<qint64>("expected");
        // 10 * 1.19 = 11.9, which rounds up to 12. The next two rows round to the nearest whole
        // number as well: 8.40 * 1.19 = 9.996 gives 10, and 16.85 * 1.19 = 20.0515 gives 20.
        QTest::newRow("11.9 up") << "19.00" << QByteArray("[{\"price\":10,\"customerGroupKey\":\"EK\"}]") << "" << qint64(12);
        QTest::newRow("9.996 up") << "19.00" << QByteArray("[{\"price\":8.40,\"customerGroupKey\":\"EK\"}]") << "" << qint64(10);
        QTest::newRow("20.0515 down") << "19.00" << QByteArray("[{\"price\":16.85,\"customerGroupKey\":\"EK\"}]") << ""
                                      << qint64(20);
        // The rate is taken from the article and applied in full: 100 * 1.20 = 120.
        QTest::newRow("full rate of 20") << "20" << QByteArray("[{\"price\":100,\"customerGroupKey\":\"EK\"}]") << ""
                                         << qint64(120);
        // Without a "tax" member the price is taken as it is, and a price without a customer group
        // is accepted when there is no better one.
        QTest::newRow("no tax") << "" << QByteArray("[{\"price\":100}]") << "" << qint64(100);
        // The group "EK" is preferred wherever it stands in the list; taking the first price would
        // give 10.
        QTest::newRow("EK wins") << "0" << QByteArray("[{\"price\":10,\"customerGroupKey\":\"H\"},{\"price\":20,\"customerGroupKey\":\"EK\"}]")
                                 << "" << qint64(20);
        // The rule PRICEGROUP[H] puts the named group before "EK", although "EK" comes first in
        // the list here.
        QTest::newRow("price group") << "0" << QByteArray("[{\"price\":20,\"customerGroupKey\":\"EK\"},{\"price\":10,\"customerGroupKey\":\"H\"}]")
                                     << "PRICEGROUP[H]" << qint64(10);
        // With neither a rule nor a price for "EK", the first price of the list is used, so 10 and
        // not 15.
        QTest::newRow("first without EK") << "0" << QByteArray("[{\"price\":10,\"customerGroupKey\":\"H\"},{\"price\":15,\"customerGroupKey\":\"H2\"}]")
                                          << "" << qint64(10);
        // 100 * 1.19 = 119. The expected 108 fits 119 / 1.10 = 108.18; taking 10 percent off would
        // give 107.1 and so 107. Keep this in mind before changing how the discount enters the
        // calculation.
        QTest::newRow("group discount") << "19.00"
                                        << QByteArray("[{\"price\":100,\"customerGroupKey\":\"H\",\"customerGroup\":{\"discount\":10}}]")
                                        << "PRICEGROUP[H]" << qint64(108);
        // -1 stands for "no price". The next row shows that a negative price from the shop ends in
        // the same result, so it cannot reach an item as an amount.
        QTest::newRow("none") << "19.00" << QByteArray("[]") << "" << qint64(-1);
        QTest::newRow("negative, no price") << "19.00" << QByteArray("[{\"price\":-503,\"customerGroupKey\":\"EK\"}]")
                                            << "" << qint64(-1);
        // The half is rounded up to 1234568. A conversion to text with six significant digits
        // would turn the value into 1.23457e+06 and lose the last digits, so the amount must not
        // go through such a form.
        QTest::newRow("millions, fixed notation") << "0" << QByteArray("[{\"price\":1234567.5,\"customerGroupKey\":\"EK\"}]")
                                                  << "" << qint64(1234568);
    }

    // The gross price: one tax factor, the customer groups, the rounding.
    void prices()
    {
        QFETCH(QString, tax);
        QFETCH(QByteArray, prices);
        QFETCH(QString, rules);
        // No shop is needed here: the content object gets the details directly, and the worker
        // serves as the holder of the interface's rules in fixText.
        ShopTestFixture f;
        f.worker.current.fixText = rules;
        QJsonObject details { { "mainDetail", QJsonObject { { "prices", arrayOf(prices) } } } };
        // An empty column leaves the member out altogether, which is a different case from a tax
        // of "0".
        if (!tax.isEmpty())
            details.insert(QStringLiteral("tax"), QJsonObject { { "tax", tax } });
        ShopwareArticleContent content(f.worker, {}, details, {}, {});
        QTEST(content.price(), "expected");
    }

    // The rules switch parts of the text off and the optional text is appended with its
    // placeholders filled. The expected strings fix the line breaks too, so a changed separator
    // shows up here.
    void descriptions_data()
    {
        QTest::addColumn<QString>("longText");
        QTest::addColumn<QString>("rules");
        QTest::addColumn<QString>("optional");
        QTest::addColumn<QString>("expected");
        // The long text loses its markup, and the word "Doveraz" of the input is not in the
        // result. The properties follow with their heading: the value with a named option reads
        // "Breite: 2 m", the one without a name stands alone as "rot".
        QTest::newRow("html to text with properties")
            << "<p>Ein <b>Sofa</b> Doveraz</p>" << "" << "" << "Ein Sofa EIGENSCHAFTEN\n\nMaße\n\nBreite: 2 m\nrot\n";
        // An empty long text falls back to the short description of the details, which is taken
        // over with its markup.
        QTest::newRow("short one keeps its html, no properties")
            << "" << "SKIPPROPERTIES[]" << "" << "<i>kurz</i>";
        // With the description switched off, just the property block is left. It starts with its
        // two line breaks and has no "EIGENSCHAFTEN" heading.
        QTest::newRow("skipped description, block first")
            << "" << "SKIPDESCRIPTION[]" << "" << "\n\nMaße\n\nBreite: 2 m\nrot\n";
        // Placeholders are filled in the description as well as in the optional text. The
        // attribute loses its markup, so "<p>blau</p>" becomes "blau", a null attribute becomes
        // "0", and "\r\n" separates the two texts.
        QTest::newRow("optional text with attributes")
            << "Text [farbe]" << "SKIPPROPERTIES[]" << "Farbe [farbe], leer [leer], [number]"
            << "Text blau\r\nFarbe blau, leer 0, SW-1";
        // Without an optional text the attributes are not looked at, so even a placeholder in the
        // description that could be filled stays as it was typed.
        QTest::newRow("no optional text, placeholders stay")
            << "Text [farbe]" << "SKIPPROPERTIES[]" << "" << "Text [farbe]";
        // Attributes the shop did not send are left out, never shown as
        // their placeholders; the number comes with the details.
        QTest::newRow("attributes not sent")
            << "" << "SKIPPROPERTIES[]SKIPDESCRIPTION[]" << "[attr1]|[attr12]|[number]|[sonst]" << "\r\n||SW-1|[sonst]";
    }

    // The description builder against small articles.
    void descriptions()
    {
        QFETCH(QString, longText);
        QFETCH(QString, rules);
        QFETCH(QString, optional);
        // In this setup the number and the attributes stand in the list entry, while the
        // description and the properties stand in the details; the builder has to bring both
        // together.
        const QJsonObject entry { { "mainDetail", QJsonObject { { "number", "SW-1" },
                                                               { "attribute", QJsonObject { { "farbe", "<p>blau</p>" },
                                                                                            { "leer", QJsonValue::Null } } } } } };
        const QJsonObject details {
            { "description", "<i>kurz</i>" },
            { "propertyGroup", QJsonObject { { "id", 3 }, { "name", "Maße" } } },
            { "propertyValues", QJsonArray { QJsonObject { { "value", "2 m" }, { "optionId", 5 } },
                                             QJsonObject { { "value", "rot" }, { "optionId", 7 } } } },
        };
        // The group names option 5 only. Option 7 of the property value "rot" has no name here,
        // which gives the line without a label in the expected texts.
        const QJsonObject groups { { "data", QJsonArray { QJsonObject {
                                                 { "id", 3 },
                                                 { "options", QJsonArray { QJsonObject { { "id", 5 }, { "name", "Breite" } } } } } } } };
        // The builder changes the text it is given, so it works on a copy and the result is read
        // from the same variable.
        QString text = longText;
        ShopwareArticleContent::buildDescription(text, entry, details, groups, rules, optional);
        QFETCH(QString, expected);
        // Turning "<p>blau</p>" into text leaves a paragraph break after the word. It is removed
        // before the comparison so that the expected strings can be written without it; rows
        // without that attribute are not affected.
        QCOMPARE(text.replace(QLatin1String("blau\n\n"), QLatin1String("blau")), expected);
    }

    // New articles through the cycle: placed in their first category's
    // folder, linked to the others, with price, texts, stock, pictures,
    // targets and an activity entry; inactive, sold-out and known ones are
    // left, and a second run adds nothing.
    void cycleImportsNewArticles()
    {
        FakeShopware shop;
        threeLevels(shop);
        shop.manufacturers = QJsonArray { QJsonObject { { "id", 9 }, { "name", "Hersteller" } } };
        shop.server().on("GET", QStringLiteral("/media/a.jpg"), 200, plainJpeg(40, 30, Qt::red), "image/jpeg");
        shop.setMedia(21, shop.url(QStringLiteral("/media/a.jpg")));
        // The shop names this picture's address, but nothing is served there, so its download
        // fails while that of picture 21 succeeds.
        shop.setMedia(22, shop.url(QStringLiteral("/media/missing.jpg")));
        auto entry = [](int id, bool active, int stock) {
            return QJsonObject { { "id", id }, { "active", active }, { "changed", "2024-05-01T10:00:00+0200" },
                                 { "mainDetail", QJsonObject { { "inStock", stock }, { "number", QString("SW-%1").arg(id) } } } };
        };
        // The pictures are given in the wrong order on purpose: 22 comes first but has "main" 2,
        // while 21 has "main" 1. The path "../a" of picture 21 tests that the stored file name
        // cannot lead out of the picture folder.
        auto details = [](int id, const QJsonArray &categories) {
            return QJsonObject {
                { "name", QString("Sofa %1").arg(id) }, { "descriptionLong", "<p>Bequem [title] [sku]</p>" },
                { "supplierId", 9 }, { "tax", QJsonObject { { "tax", "19.00" } } },
                { "mainDetail", QJsonObject { { "number", QString("SW-%1").arg(id) }, { "inStock", 4 },
                                              { "prices", QJsonArray { QJsonObject { { "price", 10 }, { "customerGroupKey", "EK" } } } } } },
                { "categories", categories },
                { "images", QJsonArray { QJsonObject { { "mediaId", 22 }, { "path", "weg" }, { "extension", "jpg" }, { "main", 2 } },
                                         QJsonObject { { "mediaId", 21 }, { "path", "../a" }, { "extension", "jpg" }, { "main", 1 } } } },
            };
        };
        // The first category decides the item's folder, here 5; the categories 3 and 4 become
        // links.
        const QJsonArray three { QJsonObject { { "id", 5 } }, QJsonObject { { "id", 3 } }, QJsonObject { { "id", 4 } } };
        shop.addArticle(entry(17, true, 4));
        shop.setDetails(17, details(17, three));
        shop.addArticle(entry(18, false, 2));   // inactive
        shop.setDetails(18, details(18, three));
        shop.addArticle(entry(19, true, 0));    // sold out under rule 1
        shop.setDetails(19, details(19, three));
        // The first category 99 does not exist in the tree, so the article is held even though its
        // second category 4 has a folder.
        shop.addArticle(entry(20, true, 3));    // no folder for its first category
        shop.setDetails(20, details(20, QJsonArray { QJsonObject { { "id", 99 } }, QJsonObject { { "id", 4 } } }));

        ShopTestFixture f;
        QVERIFY(f.isValid());
        ShopwareImporter::install();
        ShopInterface shopIf = shop.interfaceRecord(QStringLiteral("Mein Shop"));
        // This rule puts the manufacturer before the title. The name comes from the manufacturer
        // list through "supplierId" 9, giving "Hersteller Sofa 17".
        shopIf.fixText = QStringLiteral("ADDMANUTOFRONT[]");
        shopIf.stockCode = 1;
        // With an eBay Kleinanzeigen account set as the target, new items are marked for that
        // marketplace, which the "ebay_active" check below reads.
        shopIf.accounts.ebay = f.account(QStringLiteral("eBay Kleinanzeigen"), QStringLiteral("a"), QStringLiteral("p"));
        QString error;
        QVERIFY2(shopIf.save(*f.db, &error), qPrintable(error));
        const QString uid = ShopInterface::loadActive(*f.db, QStringLiteral("shopware")).first().uid;

        f.worker.runCycle(*f.db);
        // Article 20 is held, and the user told so.
        QCOMPARE(f.newsKinds(), (QStringList { QStringLiteral("newshopware"), QStringLiteral("xfail") }));
        QCOMPARE(f.news.last().textinfo,
                 QStringLiteral("Der Artikel \"Sofa 20\" (Nr. 20) wird nicht übernommen: seine Kategorie 99 hat keinen Ordner"));
        QCOMPARE(f.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM items")), QStringLiteral("1"));
        const int item = f.db->selectValue(QStringLiteral("SELECT id FROM items")).toInt();
        QCOMPARE(f.value(item, "externalid"), uid + QStringLiteral("_17"));
        QCOMPARE(f.value(item, "folder"), folderOf(f, uid + QStringLiteral("_5"), "id"));
        QCOMPARE(f.value(item, "title"), QStringLiteral("Hersteller Sofa 17"));
        // [title] is filled with the finished title including the manufacturer, so the title has
        // to be built before the description.
        QCOMPARE(f.value(item, "desc"), QStringLiteral("Bequem Hersteller Sofa 17 SW-17"));
        // 10 * 1.19 = 11.9, rounded to 12.
        QCOMPARE(f.value(item, "price"), QStringLiteral("12"));
        // The activity entry of a new Shopware article carries its price.
        QCOMPARE(f.db->selectValue(QStringLiteral("SELECT price FROM itemshistory WHERE infotype='newshopware'")).toInt(), 12);
        QCOMPARE(f.value(item, "quantity"), QStringLiteral("4"));
        QCOMPARE(f.value(item, "sku"), QStringLiteral("SW-17"));
        QCOMPARE(f.value(item, "ebay_active"), QStringLiteral("1"));
        QCOMPARE(f.value(item, "external_change"), QStringLiteral("2024-05-01T10:00:00+0200"));
        // The address for buyers is built from the shop's base address, so the "/api" suffix the
        // REST client works with must not be in it.
        QVERIFY(f.value(item, "shopurl").endsWith(QLatin1String("/index.php?sViewport=detail&sArticle=17")));
        QVERIFY(!f.value(item, "shopurl").contains(QLatin1String("/api")));
        // The picture that came, under a name kept inside the folder.
        const QString picture = f.value(item, "image");
        // The name starts with the external id of the article, which keeps pictures of different
        // articles apart, and has no slash although the shop's path was "../a".
        QVERIFY2(picture.startsWith(uid + QStringLiteral("_17_")) && !picture.contains(QLatin1Char('/')), qPrintable(picture));
        QVERIFY(QFile::exists(QDir(f.db->adImagesPath()).filePath(picture)));
        // The failed picture leaves no gap and no broken name: the one that came stands in "image"
        // and the second field stays empty.
        QVERIFY(f.value(item, "image2").isEmpty());
        QVERIFY(!f.value(item, "image_thumb").isEmpty());
        QCOMPARE(f.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM itemstofolders WHERE item_id='%1_17'").arg(uid)),
                 QStringLiteral("2"));
        // Article 20: no item, its further link stays.
        QCOMPARE(f.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM itemstofolders WHERE item_id='%1_20'").arg(uid)),
                 QStringLiteral("1"));
        // As many count changes as article 17 has categories: its own folder and the two linked
        // ones.
        QCOMPARE(f.counts.size(), 3);
        // The first request is the probe with a limit of 1 that learns the total; the second one
        // is the only page of the list.
        QCOMPARE(shop.pagesAsked(QStringLiteral("/api/articles")).size(), 2);

        QCOMPARE(f.db->getOption(uid + QStringLiteral("_catref")), QStringLiteral("true"));

        f.news.clear();
        f.counts.clear();
        // The first run set the relink mark and stored the article with its change text, so this
        // run finds nothing to do for it.
        f.worker.runCycle(*f.db);
        QCOMPARE(f.newsKinds(), QStringList());   // the held article: once a day
        QCOMPARE(f.counts.size(), 0);
        QCOMPARE(f.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM items")), QStringLiteral("1"));

        // The article changes in the shop while an online copy of it is
        // active: the item takes the new stock and search address, the copy
        // goes to the outbox for its update, counted once.
        const int copy = f.item({ { "externalid", uid + QStringLiteral("_17") }, { "folder", -9 }, { "price", "12" },
                                  { "quantity", 4 }, { "external_change", "2024-05-01T10:00:00+0200" },
                                  { "ebay_active", 1 }, { "starttime", "2024-05-02 08:00:00" } });
        QJsonObject changed = entry(17, true, 3);
        changed.insert(QStringLiteral("changed"), QStringLiteral("2024-06-01T09:00:00+0200"));
        QJsonObject changedDetails = details(17, three);
        // toObject() returns a copy, so the changed part has to be inserted again; altering the
        // copy alone would leave the stock at 4.
        QJsonObject mainDetail = changedDetails.value(QStringLiteral("mainDetail")).toObject();
        mainDetail.insert(QStringLiteral("inStock"), 3);
        changedDetails.insert(QStringLiteral("mainDetail"), mainDetail);
        // Replaces the whole list, so the articles 18, 19 and 20 are no longer offered in this
        // run.
        shop.list(QStringLiteral("/api/articles")).items = QJsonArray { changed };
        shop.setDetails(17, changedDetails);
        f.counts.clear();
        f.worker.runCycle(*f.db);
        QCOMPARE(f.value(item, "quantity"), QStringLiteral("3"));
        QCOMPARE(f.value(item, "external_change"), QStringLiteral("2024-06-01T09:00:00+0200"));
        // A changed article gets the address of a search for its number in place of the detail
        // page the new item had.
        QVERIFY(f.value(item, "shopurl").endsWith(QLatin1String("/search?sSearch=SW-17")));
        // The copy moves from -9 to -2 and remembers -9 in "folderold", which tells an update of
        // an online ad from an ad not published before.
        QCOMPARE(f.value(copy, "folder"), QStringLiteral("-2"));
        QCOMPARE(f.value(copy, "folderold"), QStringLiteral("-9"));
        QCOMPARE(f.value(copy, "do_update_ebay"), QStringLiteral("1"));
        QVERIFY(f.value(copy, "lasterror").startsWith(QLatin1String("WILLSEND")));
        // The pair is folder and change: the outbox grew by one, and exactly once.
        QCOMPARE(f.counts.count(qMakePair(-2, 1)), 1);
        QCOMPARE(f.newsKinds(), QStringList());
    }

    // A new change text with stock 0 under rule 1: the active ad is paused
    // and queued for its update from where it now stands, the active
    // folder's count lowered once.
    void pausedAdIsQueuedFromWhereItStands()
    {
        FakeShopware shop;
        threeLevels(shop);
        // The change text "neu" differs from the "alt" of the items below, so the article counts
        // as changed, and its stock of 0 calls for a pause under rule 1.
        sofa(shop, true, 0, QStringLiteral("neu"));
        ShopTestFixture f;
        QVERIFY(f.isValid());
        connectTo(f, shop);
        f.worker.current.stockAction = 1;
        QVERIFY(f.worker.importShopwareCategories(*f.db));
        f.db->setOption(QStringLiteral("k7_catref"), QStringLiteral("true"));
        EbayKlFixture relay;
        const int eb = activeAd(f, relay);
        const QString folder = folderOf(f, QStringLiteral("k7_5"), "id");
        f.item({ { "externalid", "k7_17" }, { "folder", folder.toInt() }, { "quantity", 2 }, { "external_change", "alt" } });
        const int online = f.item({ { "externalid", "k7_17" }, { "folder", -9 }, { "quantity", 2 }, { "account", eb },
                                    { "ebay_active", 1 }, { "itemid", "100" }, { "state", "ACTIVE" },
                                    { "external_change", "alt" } });
        // Clears what the setup announced, so that the counts below come from this run alone.
        f.counts.clear();
        QVERIFY2(ShopwareImporter().importArticles(f.worker, *f.db, ShopTargetAccounts()), qPrintable(f.worker.lastError));
        QCOMPARE(relay.relay.ad(QStringLiteral("100")).state, QStringLiteral("PAUSED"));
        QCOMPARE(f.value(online, "folder"), QStringLiteral("-2"));
        // The ad goes from -9 to -7 by the pause and from there to -2. The outbox entry therefore
        // remembers -7; with -9 the update would treat the ad as an active one.
        QCOMPARE(f.value(online, "folderold"), QStringLiteral("-7"));
        QCOMPARE(f.value(online, "do_update_ebay"), QStringLiteral("1"));
        // The pause has already taken the ad out of the active folder, so queuing it afterwards
        // must not lower that count a second time.
        QCOMPARE(f.counts.count(qMakePair(-9, -1)), 1);
        QCOMPARE(f.counts.count(qMakePair(-2, 1)), 1);
    }

    // "items" is the number of rows with this external id after the run, including one that was
    // there before. So 2 means a new item was made beside the existing one, and 1 beside an
    // existing one means nothing was added.
    void qualifiesForNewItem_data()
    {
        QTest::addColumn<int>("rule");
        QTest::addColumn<bool>("active");
        QTest::addColumn<int>("stock");
        QTest::addColumn<int>("existing");   // folder of an item already there, 0 for none
        QTest::addColumn<int>("folderOld");
        QTest::addColumn<int>("items");
        // Rules 1 and 3 ask for stock before an item is made; the rows below show that 2, 4 and an
        // unset rule take the article with a stock of 0.
        QTest::newRow("rule 1 without stock") << 1 << true << 0 << 0 << 0 << 0;
        QTest::newRow("rule 3 without stock") << 3 << true << 0 << 0 << 0 << 0;
        QTest::newRow("rule 1 with stock") << 1 << true << 2 << 0 << 0 << 1;
        QTest::newRow("rule 2 without stock") << 2 << true << 0 << 0 << 0 << 1;
        QTest::newRow("rule 4 without stock") << 4 << true << 0 << 0 << 0 << 1;
        QTest::newRow("unset rule without stock") << -10 << true << 0 << 0 << 0 << 1;
        // An inactive article is not taken, even with stock and under a rule that ignores the
        // stock.
        QTest::newRow("inactive") << 2 << false << 5 << 0 << 0 << 0;
        // An ad in the active folder does not count as the article's own item, so one is still
        // made. The same holds for an outbox row that came from the active folder.
        QTest::newRow("only an active ad") << 2 << true << 5 << -9 << 0 << 2;
        QTest::newRow("outbox update of an active ad") << 2 << true << 5 << -2 << -9 << 2;
        // A planned ad does count as the article's item, and so does an outbox row whose old
        // folder is -3, so nothing is added.
        QTest::newRow("planned") << 2 << true << 5 << -3 << 0 << 1;
        QTest::newRow("outbox as new") << 2 << true << 5 << -2 << -3 << 1;
    }

    // Which articles become new items, by stock rule and existing items.
    void qualifiesForNewItem()
    {
        QFETCH(int, rule);
        QFETCH(bool, active);
        QFETCH(int, stock);
        QFETCH(int, existing);
        QFETCH(int, folderOld);
        FakeShopware shop;
        threeLevels(shop);
        sofa(shop, active, stock, QStringLiteral("c"));
        ShopTestFixture f;
        QVERIFY(f.isValid());
        connectTo(f, shop);
        // The relink mark is not set here, so this run may also link the article; with its single
        // category there is nothing further to link.
        f.worker.current.stockAction = rule;
        QVERIFY(f.worker.importShopwareCategories(*f.db));
        // The existing row has the stock and the change text of the shop, so the run has no update
        // to make and the count depends on the folder alone. A 0 in the data means that no row is
        // inserted.
        if (existing)
            f.item({ { "externalid", "k7_17" }, { "folder", existing }, { "folderold", folderOld }, { "quantity", stock },
                     { "external_change", "c" } });
        QVERIFY2(ShopwareImporter().importArticles(f.worker, *f.db, ShopTargetAccounts()), qPrintable(f.worker.lastError));
        QTEST(f.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM items WHERE externalid='k7_17'")).toInt(), "items");
    }

    // The three expected values belong together: where the online ad ends up, and whether the item
    // in the category folder took the shop's stock and change text.
    void stockRulesEndAds_data()
    {
        QTest::addColumn<int>("rule");
        QTest::addColumn<bool>("active");
        QTest::addColumn<int>("stock");
        QTest::addColumn<QString>("changed");
        QTest::addColumn<QString>("adFolder");     // the online ad's folder afterwards
        QTest::addColumn<QString>("itemQuantity"); // the category folder's item afterwards
        QTest::addColumn<QString>("itemChange");
        // Unchanged in the shop, but without stock: ended on every run that
        // still finds it online.
        QTest::newRow("rule 3, unchanged, no stock") << 3 << true << 0 << "alt" << "-8" << "0" << "alt";
        // Rule 3 ends an ad for its missing stock, not for being listed unchanged: with a stock of
        // 2 it stays online.
        QTest::newRow("rule 3, unchanged with stock") << 3 << true << 2 << "alt" << "-9" << "2" << "alt";
        // Inactive under rule 4: the ads end, nothing else of the article's
        // items changes although its stock and change text differ.
        QTest::newRow("rule 4, inactive") << 4 << false << 5 << "neu" << "-8" << "2" << "alt";
        // Active under rule 4 acts as rule 2: stock does not end the ad,
        // the change sends it to the outbox.
        QTest::newRow("rule 4, active without stock") << 4 << true << 0 << "neu" << "-2" << "0" << "neu";
        // Rule 2 does not react to the active flag, so the ad stays online although the shop
        // switched the article off.
        QTest::newRow("rule 2, inactive") << 2 << false << 2 << "alt" << "-9" << "2" << "alt";
    }

    // The stock rules that end ads, through the real eBay Kleinanzeigen
    // adapter against the relay fake.
    void stockRulesEndAds()
    {
        QFETCH(int, rule);
        QFETCH(bool, active);
        QFETCH(int, stock);
        QFETCH(QString, changed);
        FakeShopware shop;
        threeLevels(shop);
        sofa(shop, active, stock, changed);
        ShopTestFixture f;
        QVERIFY(f.isValid());
        withCategories(f, shop, rule);
        EbayKlFixture relay;
        const int eb = activeAd(f, relay);
        const int folder = folderOf(f, QStringLiteral("k7_5"), "id").toInt();
        // Under rule 3 the items already have the shop's stock, so only the rule itself can act.
        // Under the others they start with 2, so that a stock of 5 or 0 taken over by mistake or
        // on purpose can be seen.
        const int item = f.item({ { "externalid", "k7_17" }, { "folder", folder }, { "quantity", rule == 3 ? stock : 2 },
                                  { "external_change", "alt" } });
        const int online = f.item({ { "externalid", "k7_17" }, { "folder", -9 }, { "quantity", rule == 3 ? stock : 2 },
                                    { "account", eb }, { "ebay_active", 1 }, { "itemid", "100" }, { "state", "ACTIVE" },
                                    { "external_change", "alt" } });
        ShopwareImporter().importArticles(f.worker, *f.db, ShopTargetAccounts());
        QTEST(f.value(online, "folder"), "adFolder");
        QTEST(f.value(item, "quantity"), "itemQuantity");
        QTEST(f.value(item, "external_change"), "itemChange");
        QFETCH(QString, adFolder);
        // The activity entry has to agree with the folder: an "end" entry exists exactly when the
        // ad was moved to -8.
        QCOMPARE(f.newsKinds().contains(QStringLiteral("end")), adFolder == QLatin1String("-8"));
        QVERIFY(!f.newsKinds().contains(QStringLiteral("endfail")));
        QVERIFY(!f.newsKinds().contains(QStringLiteral("xfail")));

        // The next run finds nothing left to end.
        f.news.clear();
        // An ended ad is no longer in the active folder. Running again shows that the lasting lack
        // of stock neither ends it twice nor adds another entry.
        ShopwareImporter().importArticles(f.worker, *f.db, ShopTargetAccounts());
        QVERIFY(!f.newsKinds().contains(QStringLiteral("end")));
        QTEST(f.value(online, "folder"), "adFolder");
    }

    // The two rows differ in what happens between the cycles: either the ad sync files the item by
    // its marketplace states, or the test puts it into the paused folder. The outstanding pause
    // must be found from both places.
    void partialPauseFinishesAfterTheRefusal_data()
    {
        QTest::addColumn<bool>("bySync");
        QTest::newRow("the ad sync files the item") << true;
        QTest::newRow("filed among the paused ones") << false;
    }

    // Stock 0 under rule 1, the row unchanged in the shop: markt.de pauses,
    // eBay Kleinanzeigen refuses. Wherever the item is filed between the
    // cycles, every cycle asks eBay Kleinanzeigen again (its refusal noted
    // once a day) until it pauses; then nothing is asked any more.
    void partialPauseFinishesAfterTheRefusal()
    {
        QFETCH(bool, bySync);
        FakeShopware shop;
        threeLevels(shop);
        sofa(shop, true, 0, QStringLiteral("alt"));
        ShopTestFixture f;
        QVERIFY(f.isValid());
        withCategories(f, shop, 1);
        EbayKlFixture relay;
        const int eb = activeAd(f, relay);
        MarktDeFixture markt;
        FakeMarktDe::Ad mAd;
        mAd.id = QStringLiteral("m-200");
        mAd.subject = QStringLiteral("Sofa");
        markt.fake.addAd(mAd);
        const int mk = f.account(QStringLiteral("markt.de"), markt.account.username, markt.account.password);
        // One item stands for ads on two marketplaces, each with an id and a state of its own. Its
        // quantity is 0 already and its change text is unchanged, so the stock rule alone causes
        // the pause.
        const int online = f.item({ { "externalid", "k7_17" }, { "folder", -9 }, { "quantity", 0 },
                                    { "external_change", "alt" }, { "account", eb }, { "ebay_active", 1 },
                                    { "itemid", "100" }, { "state", "ACTIVE" }, { "account_marktde", mk },
                                    { "marktde_active", 1 }, { "marktdeid", "m-200" }, { "marktdestate", "ACTIVE" } });
        // Makes the relay answer each pause with an error until clearOverrides() is called;
        // markt.de is not affected.
        relay.relay.overrideScript(QStringLiteral("/ad_pause.php"), FakeHttpServer::Reply { 500, {}, "Fehler" });
        // A failed check inside the lambda returns from the lambda and not from the test. The step
        // after the import imitates what would move the item before the next cycle.
        auto cycle = [&] {
            QVERIFY2(ShopwareImporter().importArticles(f.worker, *f.db, ShopTargetAccounts()),
                     qPrintable(f.worker.lastError));
            if (bySync)
                reconcileItemStates(f.db.get(), false, false, false, false);
            else
                f.db->execSql(QStringLiteral("UPDATE items SET folder=-7 WHERE id=%1").arg(online));
        };
        cycle();
        // One marketplace's refusal must not keep the other from pausing, and each state field
        // records its own outcome.
        QCOMPARE(markt.fake.ad(QStringLiteral("m-200")).status, QStringLiteral("PAUSED"));
        QCOMPARE(f.value(online, "marktdestate"), QStringLiteral("PAUSED"));
        QCOMPARE(f.value(online, "state"), QStringLiteral("ACTIVE"));
        // The ad sync files it among the active ones: eBay Kleinanzeigen
        // still sells it.
        QCOMPARE(f.value(online, "folder"), bySync ? QStringLiteral("-9") : QStringLiteral("-7"));
        QCOMPARE(f.newsKinds(), (QStringList { "pausefail", "pause" }));

        cycle();   // still refused: asked again, no second entry today
        // One request for each cycle so far. The repeated refusal is still asked about, but it
        // adds no second "pausefail" on the same day.
        QCOMPARE(relay.relay.requests(QStringLiteral("/ad_pause.php")).size(), 2);
        QCOMPARE(f.newsKinds(), (QStringList { "pausefail", "pause" }));

        relay.relay.clearOverrides();
        cycle();
        QCOMPARE(relay.relay.ad(QStringLiteral("100")).state, QStringLiteral("PAUSED"));
        QCOMPARE(f.value(online, "state"), QStringLiteral("PAUSED"));
        QCOMPARE(f.value(online, "folder"), QStringLiteral("-7"));
        // The third entry is the pause on eBay Kleinanzeigen that has now succeeded; the one
        // before it belongs to markt.de.
        QCOMPARE(f.newsKinds(), (QStringList { "pausefail", "pause", "pause" }));

        cycle();   // nothing owed any more
        // Still three requests after four cycles: once both states are PAUSED, the stock of 0 no
        // longer leads to a question.
        QCOMPARE(relay.relay.requests(QStringLiteral("/ad_pause.php")).size(), 3);
        QCOMPARE(f.newsKinds().size(), 3);
        QCOMPARE(f.value(online, "folder"), QStringLiteral("-7"));
    }

    // Both starting places must lead to the same end, because an ad that waits in the outbox is
    // still online and has to be paused as well.
    void changedArticlePausesEverywhereBeforeItsUpdate_data()
    {
        QTest::addColumn<int>("folder"); // where the online copy stands before the cycles
        QTest::newRow("online, changed in the same cycle") << -9;
        QTest::newRow("queued for its update before") << -2;
    }

    // Stock 0 under rule 1 and a new change text: markt.de pauses, eBay
    // Kleinanzeigen refuses. The copy takes no update while eBay
    // Kleinanzeigen still sells it; the next cycle asks it again, and once
    // every marketplace has paused, the update goes out from the paused
    // folder, so that it keeps the ads paused.
    void changedArticlePausesEverywhereBeforeItsUpdate()
    {
        QFETCH(int, folder);
        FakeShopware shop;
        threeLevels(shop);
        sofa(shop, true, 0, QStringLiteral("neu"));
        ShopTestFixture f;
        QVERIFY(f.isValid());
        withCategories(f, shop, 1);
        EbayKlFixture relay;
        const int eb = activeAd(f, relay);
        MarktDeFixture markt;
        FakeMarktDe::Ad mAd;
        mAd.id = QStringLiteral("m-200");
        mAd.subject = QStringLiteral("Sofa");
        markt.fake.addAd(mAd);
        const int mk = f.account(QStringLiteral("markt.de"), markt.account.username, markt.account.password);
        // The update flag is set just for the row that starts in the outbox. "folderold" -9 says
        // that the ad came from the active folder in both cases.
        const int online = f.item({ { "externalid", "k7_17" }, { "folder", folder }, { "folderold", -9 }, { "quantity", 2 },
                                    { "external_change", "alt" }, { "account", eb }, { "ebay_active", 1 },
                                    { "itemid", "100" }, { "state", "ACTIVE" }, { "account_marktde", mk },
                                    { "marktde_active", 1 }, { "marktdeid", "m-200" }, { "marktdestate", "ACTIVE" },
                                    { "do_update_ebay", folder == -2 ? 1 : 0 } });
        relay.relay.overrideScript(QStringLiteral("/ad_pause.php"), FakeHttpServer::Reply { 500, {}, "Fehler" });
        QVERIFY2(ShopwareImporter().importArticles(f.worker, *f.db, ShopTargetAccounts()), qPrintable(f.worker.lastError));
        QCOMPARE(markt.fake.ad(QStringLiteral("m-200")).status, QStringLiteral("PAUSED"));
        QCOMPARE(f.value(online, "state"), QStringLiteral("ACTIVE"));
        // After a partial pause the item is left where it was, so no update can go out that would
        // keep the refusing marketplace selling.
        QCOMPARE(f.value(online, "folder"), QString::number(folder));
        QCOMPARE(f.value(online, "folderold"), QStringLiteral("-9"));
        // The old change text is kept on purpose: it is what makes the next run see the article as
        // changed and come back to the outstanding update.
        QCOMPARE(f.value(online, "external_change"), QStringLiteral("alt"));

        relay.relay.clearOverrides();
        QVERIFY2(ShopwareImporter().importArticles(f.worker, *f.db, ShopTargetAccounts()), qPrintable(f.worker.lastError));
        // The first request was refused, the second one went through; markt.de had paused in the
        // first run.
        QCOMPARE(relay.relay.requests(QStringLiteral("/ad_pause.php")).size(), 2);
        QCOMPARE(relay.relay.ad(QStringLiteral("100")).state, QStringLiteral("PAUSED"));
        QCOMPARE(f.value(online, "state"), QStringLiteral("PAUSED"));
        QCOMPARE(f.value(online, "marktdestate"), QStringLiteral("PAUSED"));
        QCOMPARE(f.value(online, "folder"), QStringLiteral("-2"));
        // With -7 remembered, the update starts from the paused folder, and it was set only after
        // both states had become PAUSED.
        QCOMPARE(f.value(online, "folderold"), QStringLiteral("-7"));
        QCOMPARE(f.value(online, "external_change"), QStringLiteral("neu"));
        QCOMPARE(f.value(online, "do_update_ebay"), QStringLiteral("1"));
    }

    // The interface's first run links an existing item to its further
    // categories, its own folder kept, each folder counted once; a second
    // run adds nothing and asks for no details.
    void relinkRun()
    {
        FakeShopware shop;
        threeLevels(shop);
        shop.addArticle(QJsonObject { { "id", 17 }, { "active", true }, { "changed", "c" },
                                      { "mainDetail", QJsonObject { { "inStock", 2 } } } });
        shop.setDetails(17, QJsonObject { { "name", "Sofa" },
                                          { "categories", QJsonArray { QJsonObject { { "id", 5 } }, QJsonObject { { "id", 3 } },
                                                                       QJsonObject { { "id", 4 } } } },
                                          { "mainDetail", QJsonObject { { "number", "SW-17" }, { "inStock", 2 } } } });
        ShopTestFixture f;
        QVERIFY(f.isValid());
        connectTo(f, shop);
        QVERIFY(f.worker.importShopwareCategories(*f.db));
        const int own = folderOf(f, QStringLiteral("k7_5"), "id").toInt();
        const int furniture = folderOf(f, QStringLiteral("k7_3"), "id").toInt();
        const int lamps = folderOf(f, QStringLiteral("k7_4"), "id").toInt();
        // The item stands in the folder of category 5, the first one named, and has the shop's
        // stock and change text, so linking is all there is to do.
        const int item = f.item({ { "externalid", "k7_17" }, { "folder", own }, { "quantity", 2 }, { "external_change", "c" } });
        // Linked to the furniture folder already: counted there before.
        f.db->insertRecord({ { "item_id", "k7_17" }, { "folder_id", "k7_3" } }, QStringLiteral("itemstofolders"));
        f.counts.clear();
        QVERIFY2(ShopwareImporter().importArticles(f.worker, *f.db, ShopTargetAccounts()), qPrintable(f.worker.lastError));
        const QString links = QStringLiteral("SELECT folder_id FROM itemstofolders WHERE item_id='k7_17' ORDER BY folder_id");
        QStringList linked;
        for (const DbRow &row : f.db->selectRows(links))
            linked << row.value(QStringLiteral("folder_id")).toString();
        // The item's own category 5 gets no link, since the item is already in that folder, and
        // the existing link to 3 is not doubled.
        QCOMPARE(linked, (QStringList { "k7_3", "k7_4" }));
        QCOMPARE(f.value(item, "folder"), QString::number(own));
        // Only the lamps folder grew. The furniture folder had its link before, and the item's own
        // folder did not change.
        QCOMPARE(f.counts, (QList<QPair<int, int>> { qMakePair(lamps, 1) }));
        Q_UNUSED(furniture)
        QCOMPARE(f.db->getOption(QStringLiteral("k7_catref")), QStringLiteral("true"));

        // The request list goes on growing, so the number so far marks where the second run
        // begins.
        const int before = shop.server().requests().size();
        f.counts.clear();
        // Taking a link away shows whether the second run would link again. With the mark set it
        // does not, and one link remains.
        f.db->execSql(QStringLiteral("DELETE FROM itemstofolders WHERE folder_id='k7_4'"));
        QVERIFY2(ShopwareImporter().importArticles(f.worker, *f.db, ShopTargetAccounts()), qPrintable(f.worker.lastError));
        QCOMPARE(f.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM itemstofolders WHERE item_id='k7_17'")),
                 QStringLiteral("1"));
        QCOMPARE(f.counts.size(), 0);
        // Looks at the second run's requests alone. A path below "/api/articles/" would be a
        // request for details, which an unchanged article does not need once the relinking is
        // done.
        for (int i = before; i < shop.server().requests().size(); ++i)
            QVERIFY2(!shop.server().requests().at(i).path.startsWith(QLatin1String("/api/articles/")),
                     qPrintable(shop.server().requests().at(i).path));
    }

    // Each row names the reason the user should read. The three replies with a wrong "success"
    // carry a usable article on purpose, to show that it is not taken.
    void pageWithoutSuccess_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("reason");
        // Article 70 is found in these replies alone, so an item "k7_70" would prove that data of
        // a refused page was used.
        const QByteArray article = "{\"id\":70,\"active\":true,\"changed\":\"c\",\"mainDetail\":{\"inStock\":3}}";
        QTest::newRow("success false") << 200 << QByteArray("{\"success\":false,\"data\":[" + article + "]}")
                                       << "Die Rückgabe war nicht erfolgreich";
        QTest::newRow("success missing") << 200 << QByteArray("{\"total\":51,\"data\":[" + article + "]}")
                                         << "Die Rückgabe war nicht erfolgreich";
        QTest::newRow("success as text") << 200 << QByteArray("{\"success\":\"true\",\"data\":[" + article + "]}")
                                         << "Die Rückgabe war nicht erfolgreich";
        QTest::newRow("garbled") << 200 << QByteArray("{\"success\":true,\"data\":[") << "Die Rückgabe konnte nicht gelesen werden";
        QTest::newRow("HTTP error") << 503 << QByteArray("{\"message\":\"Wartung\"}") << "Wartung";
    }

    // A page that cannot be taken: the pages around it are read, nothing of
    // it is written, the run is a failure with a German entry naming the
    // page, and the relink mark waits for a complete run.
    void pageWithoutSuccess()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        FakeShopware shop;
        threeLevels(shop);
        // 51 articles are one more than a page of 50 holds, so the second page exists and has a
        // single article.
        for (int id = 1; id <= 51; ++id) {
            shop.addArticle(QJsonObject { { "id", id }, { "active", true }, { "changed", "c" },
                                          { "mainDetail", QJsonObject { { "inStock", 3 } } } });
            shop.setDetails(id, QJsonObject { { "name", QString("Sofa %1").arg(id) },
                                              { "categories", QJsonArray { QJsonObject { { "id", 5 } } } },
                                              { "mainDetail", QJsonObject { { "number", "SW" }, { "inStock", 3 },
                                                                            { "prices", tenEuros() } } } });
        }
        shop.list(QStringLiteral("/api/articles")).pageReplies.insert(2, FakeHttpServer::Reply { status, {}, body });
        ShopTestFixture f;
        QVERIFY(f.isValid());
        connectTo(f, shop);
        QVERIFY(f.worker.importShopwareCategories(*f.db));
        // Known and unchanged: the page that cannot be read leaves it alone.
        const int known = f.item({ { "externalid", "k7_51" }, { "folder", folderOf(f, QStringLiteral("k7_5"), "id").toInt() },
                                   { "quantity", 3 }, { "external_change", "c" } });
        // The result is false although 50 articles were imported: it tells whether the list was
        // read completely, not whether something was written.
        QVERIFY(!ShopwareImporter().importArticles(f.worker, *f.db, ShopTargetAccounts()));
        // mid(1) leaves out the probe with a limit of 1. Page 2 is asked for once and not tried
        // again.
        QCOMPARE(shop.pagesAsked(QStringLiteral("/api/articles")).mid(1), (QList<int> { 1, 2 }));
        // All 50 articles of page 1 became items, so the failure of a later page does not undo
        // them.
        QCOMPARE(f.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM items WHERE externalid<>'k7_51'")),
                 QStringLiteral("50"));
        QCOMPARE(f.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM items WHERE externalid='k7_70'")), QStringLiteral("0"));
        // Article 51 stands on the page that failed. Its absence from the data that was read must
        // not be taken for a removal from the shop.
        QCOMPARE(f.value(known, "external_change"), QStringLiteral("c"));
        // Had the mark been set after an incomplete run, the articles of the missing page would
        // not be linked to their further categories later.
        QVERIFY(f.db->getOption(QStringLiteral("k7_catref")).isEmpty());
        // The refused reply is kept as a file with the page number in its name, so that its cause
        // can be looked up.
        QVERIFY(QFile::exists(f.db->logsPath() + QStringLiteral("shopware/articles_page_2.json")));
        QCOMPARE(f.newsKinds().count(QStringLiteral("xfail")), 1);
        const NewsItem failure = f.news.at(f.newsKinds().indexOf(QStringLiteral("xfail")));
        QCOMPARE(failure.title, QStringLiteral("Mein Shop"));
        QVERIFY2(failure.textinfo.startsWith(QLatin1String("Seite 2 der Artikelliste konnte nicht gelesen werden")),
                 qPrintable(failure.textinfo));
        QFETCH(QString, reason);
        QVERIFY2(failure.textinfo.contains(reason), qPrintable(failure.textinfo));
        // The worker's last error and the activity entry have the same text, so both ways of
        // reporting name the page.
        QCOMPARE(f.worker.lastError, failure.textinfo);
    }

    // A shutdown while an article's pictures come stops the import at the
    // next article and in a moment; the article whose pictures were cut
    // off gets no item (nor links) until the next run, the one before it is
    // complete, and the relink mark waits.
    void shutdownStopsAtTheNextArticle()
    {
        FakeShopware shop;
        threeLevels(shop);
        const QByteArray jpeg = plainJpeg(20, 20, Qt::blue);
        for (int id = 1; id <= 120; ++id) {
            shop.addArticle(QJsonObject { { "id", id }, { "active", true }, { "changed", "c" },
                                          { "mainDetail", QJsonObject { { "inStock", 3 } } } });
            QJsonArray images;
            for (int n = 1; n <= 3; ++n) {
                // The media id joins article and picture number: article 2, picture 2 gives 22,
                // which is the picture the shutdown below is tied to.
                const int media = id * 10 + n;
                images.append(QJsonObject { { "mediaId", media }, { "path", QString("p%1").arg(media) },
                                            { "extension", "jpg" }, { "main", n == 1 ? 1 : 2 } });
                const QString path = QStringLiteral("/pics/%1.jpg").arg(media);
                shop.setMedia(media, shop.url(path));
                // The shutdown comes while this picture is on its way: its
                // reply is cut off (once; the next run gets it).
                if (media == 22)
                    shop.server().on("GET", path, [](const FakeHttpServer::Request &) {
                        setAppDown(true);
                        return FakeHttpServer::Reply { 500, {}, {} };
                    }).reply.times = 1;
                // Registered for every picture. For number 22 it comes after the reply that is
                // good for one use, so the shutdown happens once and the next run gets the
                // picture.
                shop.server().on("GET", path, 200, jpeg, "image/jpeg");
            }
            shop.setDetails(id, QJsonObject { { "name", QString("Sofa %1").arg(id) },
                                              { "categories", QJsonArray { QJsonObject { { "id", 5 } }, QJsonObject { { "id", 4 } } } },
                                              { "images", images },
                                              { "mainDetail", QJsonObject { { "number", "SW" }, { "inStock", 3 },
                                                                            { "prices", tenEuros() } } } });
        }
        ShopTestFixture f;
        QVERIFY(f.isValid());
        connectTo(f, shop);
        QVERIFY(f.worker.importShopwareCategories(*f.db));
        // Timed because a shutdown has to end the import soon; going on through 120 articles with
        // three pictures each is what the limit of 5 seconds should reveal.
        QElapsedTimer clock;
        clock.start();
        ShopwareImporter().importArticles(f.worker, *f.db, ShopTargetAccounts());
        const qint64 elapsed = clock.elapsed();
        // Taken back before the checks, since the second import below could not work with the
        // shutdown still set.
        setAppDown(false);
        QVERIFY2(elapsed < 5000, qPrintable(QString::number(elapsed)));
        // Article 1 is complete and stays. Article 2 lost a picture and is left out altogether, so
        // that no item with missing pictures is stored as finished.
        QCOMPARE(f.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM items")), QStringLiteral("1"));
        const int first = f.db->selectValue(QStringLiteral("SELECT id FROM items WHERE externalid='k7_1'")).toInt();
        QVERIFY(!f.value(first, "image3").isEmpty());
        QVERIFY(!f.value(first, "image_thumb").isEmpty());
        // Links are checked apart from the item: a link without an item would be left behind if
        // the links were written before the pictures were known to be there.
        QCOMPARE(f.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM itemstofolders WHERE item_id='k7_2'")),
                 QStringLiteral("0"));
        QCOMPARE(f.newsKinds(), QStringList { QStringLiteral("newshopware") });
        QVERIFY(f.db->getOption(QStringLiteral("k7_catref")).isEmpty());
        // Nothing of the later articles was asked for.
        for (const auto &request : shop.server().requests())
            QVERIFY2(request.path != QLatin1String("/api/articles/3"), "article 3 was read");
        // The probe and the first page. The 120 articles would fill three pages, so the other two
        // were not asked for.
        QCOMPARE(shop.pagesAsked(QStringLiteral("/api/articles")).size(), 2);

        // The next run takes the cut-off article complete.
        QVERIFY2(ShopwareImporter().importArticles(f.worker, *f.db, ShopTargetAccounts()), qPrintable(f.worker.lastError));
        const int second = f.db->selectValue(QStringLiteral("SELECT id FROM items WHERE externalid='k7_2'")).toInt();
        QVERIFY(second > 0);
        QVERIFY(!f.value(second, "image3").isEmpty());
        // The second run adds the missing 119, which shows that the interrupted one left nothing
        // that keeps an article from being taken.
        QCOMPARE(f.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM items")), QStringLiteral("120"));
    }

    // The relink mark is set only by a run that read the article list.
    void relinkMarkOnlyAfterARead()
    {
        FakeShopware shop;
        ShopTestFixture f;
        connectTo(f, shop);
        // Just the article page fails; the connection test reads the categories and has passed
        // before.
        shop.list(QStringLiteral("/api/articles")).pageReplies.insert(1, FakeHttpServer::Reply { 500, {}, "{}" });
        QVERIFY(!ShopwareImporter().importArticles(f.worker, *f.db, ShopTargetAccounts()));
        QVERIFY(f.db->getOption(QStringLiteral("k7_catref")).isEmpty());
        // The list is now read but empty, and that is enough for the mark: it depends on a
        // complete reading, not on articles being found.
        shop.list(QStringLiteral("/api/articles")).pageReplies.clear();
        QVERIFY2(ShopwareImporter().importArticles(f.worker, *f.db, ShopTargetAccounts()), qPrintable(f.worker.lastError));
        QCOMPARE(f.db->getOption(QStringLiteral("k7_catref")), QStringLiteral("true"));
    }

    // A Shopware 5 shop answering as its REST documentation shows: list
    // entries without a main detail, the stock, number and attributes in
    // the article resource, categories keyed by id, pictures by relative
    // path and by full address, property values without their options.
    // Under stock rule 1 the article becomes an item with what the details
    // say, through the cycle; the next run adds nothing.
    void documentedShopThroughTheCycle()
    {
        FakeShopware shop;
        threeLevels(shop);
        shop.server().on("GET", QStringLiteral("/media/image/ab/cd/sofa-front.jpg"), 200, plainJpeg(30, 20, Qt::red),
                         "image/jpeg");
        shop.server().on("GET", QStringLiteral("/media/image/ef/sofa-back.jpg"), 200, plainJpeg(20, 30, Qt::blue),
                         "image/jpeg");
        // One picture address is relative and the other complete, so the importer has to put the
        // shop's address in front of the first and leave the second as it is.
        shop.setMedia(31, QStringLiteral("media/image/ab/cd/sofa-front.jpg"));        // relative to the shop
        shop.setMedia(32, shop.url(QStringLiteral("/media/image/ef/sofa-back.jpg")));  // a full address
        shop.propertyGroups = QJsonArray { QJsonObject {
            { "id", 3 }, { "name", "Maße" },
            { "options", QJsonArray { QJsonObject { { "id", 5 }, { "name", "Farbe" } } } } } };
        FakeShopware::DocumentedArticle sofa;
        sofa.id = 17;
        sofa.name = QStringLiteral("Sofa");
        sofa.number = QStringLiteral("SW10017");
        sofa.inStock = 4;
        sofa.netPrice = 10;
        // Category 4 comes first and becomes the item's folder; 5 is the further one and becomes a
        // link.
        sofa.categories = { 4, 5 };
        sofa.images = { { 31, QStringLiteral("sofa-front"), QStringLiteral("jpg"), 1 },
                        { 32, QStringLiteral("sofa-back"), QStringLiteral("jpg"), 2 } };
        sofa.attribute = QJsonObject { { "attr1", "Leder" }, { "attr2", "" } };
        sofa.propertyGroup = QJsonObject { { "id", 3 }, { "name", "Maße" } };
        // Option 5 is named "Farbe" in the property groups, while option 6 is not known there. The
        // first value must appear as "Farbe: rot", the second as "Holz" alone.
        sofa.propertyValues = QJsonArray { QJsonObject { { "id", 90 }, { "value", "rot" }, { "optionId", 5 } },
                                           QJsonObject { { "id", 91 }, { "value", "Holz" }, { "optionId", 6 } } };
        // A template that starts with a style sheet it never closes.
        sofa.descriptionLong = QStringLiteral("<link rel=stylesheet href=shop.css><p>Bequem</p>");
        shop.addDocumented(sofa);
        // Makes sure the fake really leaves the main detail out of the list entry; otherwise the
        // stock and the number could come from there and the test would prove nothing.
        QVERIFY(!FakeShopware::documentedEntry(sofa).contains(QStringLiteral("mainDetail")));

        ShopTestFixture f;
        QVERIFY(f.isValid());
        ShopwareImporter::install();
        ShopInterface shopIf = shop.interfaceRecord(QStringLiteral("Mein Shop"));
        // Rule 1 demands stock. As the list entry has none, the importer must look into the
        // details before it may turn the article down.
        shopIf.stockCode = 1;
        // One placeholder with a value, one with an empty value and one the shop does not send.
        // The last two must vanish, which gives "Bezug Leder, Nr. SW10017".
        shopIf.setField(5, QStringLiteral("Bezug [attr1][attr2][attr3], Nr. [number]"));
        QString error;
        QVERIFY2(shopIf.save(*f.db, &error), qPrintable(error));
        const QString uid = ShopInterface::loadActive(*f.db, QStringLiteral("shopware")).first().uid;

        f.worker.runCycle(*f.db);
        QVERIFY2(!f.newsKinds().contains(QStringLiteral("xfail")), qPrintable(f.newsKinds().join(',')));
        QCOMPARE(f.newsKinds(), QStringList { QStringLiteral("newshopware") });
        const int item = f.db->selectValue(QStringLiteral("SELECT id FROM items WHERE externalid='%1_17'").arg(uid)).toInt();
        QVERIFY(item > 0);
        QCOMPARE(f.value(item, "quantity"), QStringLiteral("4"));
        QCOMPARE(f.value(item, "sku"), QStringLiteral("SW10017"));
        QCOMPARE(f.value(item, "price"), QStringLiteral("12"));
        // The main category is the first by id; the other one is linked.
        QCOMPARE(f.value(item, "folder"), folderOf(f, uid + QStringLiteral("_4"), "id"));
        QCOMPARE(f.db->selectValue(QStringLiteral("SELECT folder_id FROM itemstofolders WHERE item_id='%1_17'").arg(uid)),
                 uid + QStringLiteral("_5"));
        const QString desc = f.value(item, "desc");
        // The text begins with "Bequem" although the template opens with a style sheet link that
        // is not closed; a search for its end must not swallow the rest.
        QVERIFY2(desc.startsWith(QLatin1String("Bequem")), qPrintable(desc));
        QVERIFY2(desc.contains(QLatin1String("Farbe: rot\n")) && desc.contains(QLatin1String("\nHolz\n")), qPrintable(desc));
        QVERIFY2(desc.contains(QLatin1String("Bezug Leder, Nr. SW10017")), qPrintable(desc));
        QVERIFY2(!desc.contains(QLatin1String("[attr")) && !desc.contains(QLatin1String("[number]")), qPrintable(desc));
        // The id of the option without a name must not be shown as a label in its place.
        QVERIFY2(!desc.contains(QLatin1String(": 6")) && !desc.contains(QLatin1String("6: ")), qPrintable(desc));
        // Both pictures, the main one first.
        QVERIFY2(f.value(item, "image").contains(QLatin1String("sofa-front")), qPrintable(f.value(item, "image")));
        QVERIFY2(f.value(item, "image2").contains(QLatin1String("sofa-back")), qPrintable(f.value(item, "image2")));
        QVERIFY(QFile::exists(QDir(f.db->adImagesPath()).filePath(f.value(item, "image"))));

        f.news.clear();
        f.worker.runCycle(*f.db);
        QCOMPARE(f.newsKinds(), QStringList());
        QCOMPARE(f.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM items")), QStringLiteral("1"));
        // The list entry still names no stock in the second run. That must not be read as a stock
        // of 0, which under rule 1 would matter.
        QCOMPARE(f.value(item, "quantity"), QStringLiteral("4"));
    }

    // An empty column leaves the member out; other values are inserted as JSON. Folder -9 with
    // quantity 2 means that nothing happened.
    void unreadableFactsActOnNothing_data()
    {
        QTest::addColumn<int>("rule");
        QTest::addColumn<QByteArray>("active");    // the list entry's "active", empty: missing
        QTest::addColumn<QByteArray>("inStock");   // the details' "inStock", empty: missing
        QTest::addColumn<QString>("adFolder");     // the online ad's folder afterwards
        QTest::addColumn<QString>("quantity");     // the category folder's item afterwards
        QTest::newRow("rule 4, active missing") << 4 << QByteArray() << QByteArray("2") << "-9" << "2";
        // The flag has to be a JSON boolean. The text "0" and the number 0 look like a no but are
        // not taken as one, because acting on them would end an ad that cannot be brought back by
        // reading the flag right later.
        QTest::newRow("rule 4, active as text") << 4 << QByteArray("\"0\"") << QByteArray("2") << "-9" << "2";
        QTest::newRow("rule 4, active as number") << 4 << QByteArray("0") << QByteArray("2") << "-9" << "2";
        // The counterpart to the rows above: a real false does end the ad, so the caution does not
        // switch the rule off.
        QTest::newRow("rule 4, inactive") << 4 << QByteArray("false") << QByteArray("2") << "-8" << "2";
        QTest::newRow("rule 1, stock missing") << 1 << QByteArray("true") << QByteArray() << "-9" << "2";
        QTest::newRow("rule 1, stock null") << 1 << QByteArray("true") << QByteArray("null") << "-9" << "2";
        QTest::newRow("rule 1, stock as word") << 1 << QByteArray("true") << QByteArray("\"viele\"") << "-9" << "2";
        // A readable 0 pauses under rule 1 and ends under rule 3, and it is written to the item;
        // the missing or unreadable stock in the other rows does neither.
        QTest::newRow("rule 1, no stock") << 1 << QByteArray("true") << QByteArray("0") << "-7" << "0";
        QTest::newRow("rule 3, stock missing") << 3 << QByteArray("true") << QByteArray() << "-9" << "2";
        // A fraction is not cut to 1 and taken as stock; the value counts as unreadable and the
        // stored quantity of 2 stays.
        QTest::newRow("rule 3, stock fraction") << 3 << QByteArray("true") << QByteArray("1.5") << "-9" << "2";
        QTest::newRow("rule 3, no stock") << 3 << QByteArray("true") << QByteArray("0") << "-8" << "0";
    }

    // A documented list entry (no main detail) whose flag or stock cannot
    // be read: no ad is paused or ended and no quantity written on it,
    // through the real eBay Kleinanzeigen adapter against the relay fake;
    // the values the shop does name act as before.
    void unreadableFactsActOnNothing()
    {
        QFETCH(int, rule);
        QFETCH(QByteArray, active);
        QFETCH(QByteArray, inStock);
        FakeShopware shop;
        threeLevels(shop);
        // QJsonDocument takes an array or an object at the top level, not a bare value, so the
        // text is wrapped in brackets and the first element taken out.
        const auto value = [](const QByteArray &json) {
            return QJsonDocument::fromJson("[" + json + "]").array().at(0);
        };
        // No main detail in the entry, so the stock has to come from the details. The change text
        // equals that of the items, which leaves the flag and the stock as the only reasons to
        // act.
        QJsonObject entry { { "id", 17 }, { "changed", "alt" } };
        if (!active.isEmpty())
            entry.insert(QStringLiteral("active"), value(active));
        shop.addArticle(entry);
        QJsonObject mainDetail { { "number", "SW-17" } };
        if (!inStock.isEmpty())
            mainDetail.insert(QStringLiteral("inStock"), value(inStock));
        QJsonObject details { { "name", "Sofa" }, { "categories", QJsonArray { QJsonObject { { "id", 5 } } } },
                              { "mainDetail", mainDetail } };
        if (!active.isEmpty())
            details.insert(QStringLiteral("active"), value(active));
        shop.setDetails(17, details);
        ShopTestFixture f;
        QVERIFY(f.isValid());
        withCategories(f, shop, rule);
        EbayKlFixture relay;
        const int eb = activeAd(f, relay);
        const int folder = folderOf(f, QStringLiteral("k7_5"), "id").toInt();
        const int item = f.item({ { "externalid", "k7_17" }, { "folder", folder }, { "quantity", 2 },
                                  { "external_change", "alt" } });
        const int online = f.item({ { "externalid", "k7_17" }, { "folder", -9 }, { "quantity", 2 }, { "account", eb },
                                    { "ebay_active", 1 }, { "itemid", "100" }, { "state", "ACTIVE" },
                                    { "external_change", "alt" } });
        QVERIFY2(ShopwareImporter().importArticles(f.worker, *f.db, ShopTargetAccounts()), qPrintable(f.worker.lastError));
        QTEST(f.value(online, "folder"), "adFolder");
        QTEST(f.value(item, "quantity"), "quantity");
        QFETCH(QString, adFolder);
        // The ad on the relay must agree with the folder: still ACTIVE exactly when the item stays
        // in -9.
        QCOMPARE(relay.relay.ad(QStringLiteral("100")).state == QLatin1String("ACTIVE"), adFolder == QLatin1String("-9"));
        QVERIFY(!f.newsKinds().contains(QStringLiteral("endfail")));
        QVERIFY(!f.newsKinds().contains(QStringLiteral("pausefail")));
    }

    void listPaging_data()
    {
        QTest::addColumn<int>("articles");
        QTest::addColumn<QByteArray>("total");   // the "total" every list reply names, empty: the true one
        QTest::addColumn<QList<int>>("pages");   // the list pages asked for after "limit=1"
        // A page holds 50 articles. Three fit on one, and 100 fill two exactly, after which the
        // total is reached and no third page is asked for.
        QTest::newRow("three articles") << 3 << QByteArray() << QList<int> { 1 };
        QTest::newRow("two full pages") << 100 << QByteArray() << QList<int> { 1, 2 };
        // The total promises far more than there is, so the empty page 2 ends the reading. The row
        // without a total ends in the same way.
        QTest::newRow("bogus total") << 3 << QByteArray("99999999") << QList<int> { 1, 2 };
        QTest::newRow("no total") << 3 << QByteArray("null") << QList<int> { 1, 2 };
        // The total of 10 is reached with the first page of 50, so the reading stops there
        // although ten more articles exist: the total is believed when it is lower.
        QTest::newRow("total too small") << 60 << QByteArray("10") << QList<int> { 1 };
    }

    // The article list ends at its total or at an empty page, whichever
    // comes first: a total no shop can mean asks for no page beyond the
    // list's end.
    void listPaging()
    {
        QFETCH(int, articles);
        QFETCH(QByteArray, total);
        FakeShopware shop;
        threeLevels(shop);
        // Inactive articles make no items and need no details, so the run consists of list
        // requests alone.
        for (int id = 1; id <= articles; ++id)
            shop.addArticle(QJsonObject { { "id", id }, { "active", false }, { "changed", "c" },
                                          { "mainDetail", QJsonObject { { "inStock", 1 } } } });
        if (!total.isEmpty()) {
            FakePagedJson::List &list = shop.list(QStringLiteral("/api/articles"));
            // The total is pasted into the reply without quotes, so a number or null arrives as
            // such. The lambda captures it by value and can be called whenever the fake answers.
            list.wrap = [total](const QJsonArray &page, int) {
                return "{\"success\":true,\"total\":" + total + ",\"data\":"
                    + QJsonDocument(page).toJson(QJsonDocument::Compact) + "}";
            };
        }
        ShopTestFixture f;
        QVERIFY(f.isValid());
        connectTo(f, shop);
        QVERIFY2(ShopwareImporter().importArticles(f.worker, *f.db, ShopTargetAccounts()), qPrintable(f.worker.lastError));
        QTEST(shop.pagesAsked(QStringLiteral("/api/articles")).mid(1), "pages");
    }

    // Nothing can be learned from the failing pages themselves, so the limit has to come from the
    // probe, which is answered normally.
    void failingPagesBoundedByTheProbe_data()
    {
        QTest::addColumn<QByteArray>("total");   // the "total" every list reply names
        QTest::addColumn<FakeHttpServer::Reply>("reply");   // what each article page gets
        QTest::addColumn<QList<int>>("pages");
        FakeHttpServer::Reply maintenance { 503, { { "Content-Type", "text/html" } },
                                            "<html><body><h1>Wartungsarbeiten</h1></body></html>" };
        // The reply is cut off in the middle of an article. The total of 225 inside it must not be
        // used, as the matching row expects a single page.
        FakeHttpServer::Reply cut { 200, {}, "{\"success\":true,\"total\":225,\"data\":[{\"id\":1,\"act" };
        cut.truncate = true;
        FakeHttpServer::Reply stall { 200, {}, "{\"success\":true,\"data\":[" };
        stall.neverFinish = true;
        // 225 articles at 50 a page make 4.5, so five pages are tried. The total is accepted here
        // although it comes as a text.
        QTest::newRow("maintenance page, total as text") << QByteArray("\"225\"") << maintenance
                                                         << QList<int> { 1, 2, 3, 4, 5 };
        QTest::newRow("maintenance page, no total") << QByteArray("null") << maintenance << QList<int> { 1 };
        QTest::newRow("cut reply, no total") << QByteArray("null") << cut << QList<int> { 1 };
        // 60 articles make two pages, and each of them runs into the time-out before the run ends.
        QTest::newRow("time-out, total") << QByteArray("60") << stall << QList<int> { 1, 2 };
    }

    // Article pages that cannot be read, from the first on: the pages the
    // probe's total names are tried and no more; without a total the run
    // stops at the first. Either way the run fails with one entry naming
    // the page and nothing is imported.
    void failingPagesBoundedByTheProbe()
    {
        QFETCH(QByteArray, total);
        QFETCH(FakeHttpServer::Reply, reply);
        FakeShopware shop;
        threeLevels(shop);
        for (int id = 1; id <= 3; ++id)
            shop.addArticle(QJsonObject { { "id", id }, { "active", true }, { "changed", "c" },
                                          { "mainDetail", QJsonObject { { "inStock", 1 } } } });
        FakePagedJson::List &list = shop.list(QStringLiteral("/api/articles"));
        list.wrap = [total](const QJsonArray &page, int) {
            return "{\"success\":true,\"total\":" + total + ",\"data\":" + QJsonDocument(page).toJson(QJsonDocument::Compact)
                + "}";
        };
        // Ten pages fail, more than any row expects to be asked for, so an import that went on too
        // far would show up in the list of pages.
        for (int page = 1; page <= 10; ++page)
            list.pageReplies.insert(page, reply);
        // Applies the failing replies to requests for two or more entries, so the probe with its
        // limit of 1 still gets its total.
        list.repliesFromSize = 2;
        // The unfinished reply would otherwise hold each page for the full normal time-out.
        ServiceEndpoints::instance().setTimeoutMs(QStringLiteral("shoprequest"), 400);
        ShopTestFixture f;
        QVERIFY(f.isValid());
        connectTo(f, shop);
        QVERIFY(!ShopwareImporter().importArticles(f.worker, *f.db, ShopTargetAccounts()));
        QTEST(shop.pagesAsked(QStringLiteral("/api/articles")).mid(1), "pages");
        QCOMPARE(f.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM items")), QStringLiteral("0"));
        // One entry for the whole run although up to five pages failed, and it names the first of
        // them.
        QCOMPARE(f.newsKinds(), QStringList { QStringLiteral("xfail") });
        QVERIFY2(f.news.first().textinfo.startsWith(QLatin1String("Seite 1 der Artikelliste konnte nicht gelesen werden")),
                 qPrintable(f.news.first().textinfo));
    }

    // "details" false means that the shop has no details for the article. The run counts as good
    // in each row, since a single article that cannot be taken is no failure of the import.
    void articlesHeldOrFailed_data()
    {
        QTest::addColumn<QJsonValue>("prices");
        QTest::addColumn<int>("category");
        QTest::addColumn<bool>("details");
        QTest::addColumn<bool>("runOk");
        QTest::addColumn<QString>("entry");
        const QJsonArray price { QJsonObject { { "price", 10 }, { "customerGroupKey", "EK" } } };
        const QString held = QStringLiteral("Der Artikel \"Sofa\" (Nr. 17) wird nicht übernommen: ");
        QTest::newRow("no prices") << QJsonValue(QJsonArray()) << 5 << true << true
                                   << held + QStringLiteral("der Shop nennt keinen Preis");
        QTest::newRow("price as foreign text")
            << QJsonValue(QJsonArray { QJsonObject { { "price", "zehn" }, { "customerGroupKey", "EK" } } }) << 5 << true
            << true << held + QStringLiteral("der Shop nennt keinen Preis");
        // A default QJsonValue is null. With no customer group either, this is the first and only
        // price, and it still counts as no price.
        QTest::newRow("price null") << QJsonValue(QJsonArray { QJsonObject { { "price", QJsonValue() } } }) << 5 << true
                                    << true << held + QStringLiteral("der Shop nennt keinen Preis");
        QTest::newRow("category without folder") << QJsonValue(price) << 99 << true << true
                                                 << held + QStringLiteral("seine Kategorie 99 hat keinen Ordner");
        QTest::newRow("details refused") << QJsonValue(price) << 5 << false << true
                                         << QStringLiteral("Die Details des Artikels 17 konnten nicht gelesen werden: ");
    }

    // A new article the import cannot take (no price it can read, no
    // folder for its category, details the shop refuses) is held with an
    // entry naming it, once a day; the run goes on. No item is made.
    void articlesHeldOrFailed()
    {
        QFETCH(QJsonValue, prices);
        QFETCH(int, category);
        QFETCH(bool, details);
        QFETCH(bool, runOk);
        QFETCH(QString, entry);
        FakeShopware shop;
        threeLevels(shop);
        shop.addArticle(QJsonObject { { "id", 17 }, { "active", true }, { "changed", "c" },
                                      { "mainDetail", QJsonObject { { "inStock", 3 } } } });
        // The list entry exists in any case; without this call the article is offered but its
        // details are refused.
        if (details)
            shop.setDetails(17, QJsonObject { { "name", "Sofa" },
                                              { "categories", QJsonArray { QJsonObject { { "id", category } } } },
                                              { "mainDetail", QJsonObject { { "number", "SW-17" }, { "inStock", 3 },
                                                                            { "prices", prices } } } });
        ShopTestFixture f;
        QVERIFY(f.isValid());
        withCategories(f, shop, 0);
        QCOMPARE(ShopwareImporter().importArticles(f.worker, *f.db, ShopTargetAccounts()), runOk);
        QCOMPARE(f.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM items")), QStringLiteral("0"));
        QCOMPARE(f.newsKinds(), QStringList { QStringLiteral("xfail") });
        QVERIFY2(f.news.first().textinfo.startsWith(entry), qPrintable(f.news.first().textinfo));
        // The second run meets the same obstacle on the same day and adds no entry, so the number
        // stays at one.
        if (runOk) {
            QVERIFY(ShopwareImporter().importArticles(f.worker, *f.db, ShopTargetAccounts()));
            QCOMPARE(f.newsKinds(), QStringList { QStringLiteral("xfail") });
        }
    }

    // A price that cannot be read leaves the stored one alone: the items
    // keep it, and an online copy goes to the outbox with it.
    void unreadablePriceKeepsTheStoredOne()
    {
        FakeShopware shop;
        threeLevels(shop);
        // The only price is an empty text. It must be taken as unreadable and not as 0, which
        // would overwrite the stored 50.
        sofa(shop, true, 3, QStringLiteral("neu"), QJsonArray { QJsonObject { { "price", "" }, { "customerGroupKey", "EK" } } });
        ShopTestFixture f;
        QVERIFY(f.isValid());
        withCategories(f, shop, 0);
        // Price updates are switched on, so an unchanged price below is due to the unreadable
        // value and not to the setting.
        f.worker.current.priceUpdate = QStringLiteral("1");
        const QString folder = folderOf(f, QStringLiteral("k7_5"), "id");
        const int own = f.item({ { "externalid", "k7_17" }, { "folder", folder.toInt() }, { "price", 50 },
                                 { "quantity", 3 }, { "external_change", "alt" } });
        const int copy = f.item({ { "externalid", "k7_17" }, { "folder", -9 }, { "price", 50 }, { "quantity", 3 },
                                  { "external_change", "alt" }, { "ebay_active", 1 } });
        QVERIFY(ShopwareImporter().importArticles(f.worker, *f.db, ShopTargetAccounts()));
        QCOMPARE(f.value(own, "price"), QStringLiteral("50"));
        // The change text is taken over although the price was not, so the article does not count
        // as changed again on the next run.
        QCOMPARE(f.value(own, "external_change"), QStringLiteral("neu"));
        QCOMPARE(f.value(copy, "folder"), QStringLiteral("-2"));
        QCOMPARE(f.value(copy, "price"), QStringLiteral("50"));
    }

    // An outbox ad a hold keeps takes neither texts nor price nor change
    // mark of a changed article, with an entry; after the hold the next run
    // writes them.
    void heldAdTakesTheChangeAfterItsHold_data()
    {
        addTextHoldRows();
    }

    void heldAdTakesTheChangeAfterItsHold()
    {
        // The rows supply values of "is_edit" that hold the ad; the value 1 set further down is
        // the one that lets it go.
        QFETCH(int, isEdit);
        FakeShopware shop;
        threeLevels(shop);
        sofa(shop, true, 3, QStringLiteral("neu"));
        ShopTestFixture f;
        QVERIFY(f.isValid());
        withCategories(f, shop, 0);
        f.worker.current.priceUpdate = QStringLiteral("1");
        const QString folder = folderOf(f, QStringLiteral("k7_5"), "id");
        const int own = f.item({ { "externalid", "k7_17" }, { "folder", folder.toInt() }, { "price", 50 },
                                 { "title", "Alt" }, { "desc", "alt" }, { "quantity", 3 }, { "external_change", "alt" } });
        // The ad waits in the outbox with the item's own folder as its old one, so it has not been
        // online. It shares the external id with the item and would normally take the same
        // changes.
        const int ad = f.item({ { "externalid", "k7_17" }, { "folder", -2 }, { "folderold", folder.toInt() },
                                { "price", 50 }, { "title", "Alt" }, { "desc", "alt" }, { "quantity", 3 },
                                { "external_change", "alt" }, { "is_edit", isEdit } });
        QVERIFY(ShopwareImporter().importArticles(f.worker, *f.db, ShopTargetAccounts()));
        // The hold concerns the outbox ad alone: the item in the category folder takes the new
        // title and the price of 10 in the same run.
        QVERIFY(f.value(own, "title").startsWith(QLatin1String("Sofa")));
        QCOMPARE(f.value(own, "price"), QStringLiteral("10"));
        QCOMPARE(f.value(ad, "title"), QStringLiteral("Alt"));
        QCOMPARE(f.value(ad, "desc"), QStringLiteral("alt"));
        QCOMPARE(f.value(ad, "price"), QStringLiteral("50"));
        // Leaving the old mark is what brings the change back: by the next run the item already
        // has "neu", and the ad's own "alt" is the remaining sign that something is outstanding.
        QCOMPARE(f.value(ad, "external_change"), QStringLiteral("alt"));
        QCOMPARE(f.value(ad, "is_edit"), QString::number(isEdit));
        QCOMPARE(f.db->countRows(QStringLiteral("SELECT id FROM itemshistory WHERE infotype = 'xfail' AND textinfo LIKE "
                                                "'%wird gerade inseriert%'")),
                 1);

        f.db->execSql(QStringLiteral("UPDATE items SET is_edit=1 WHERE id=%1").arg(ad));
        // The shop has not changed since the run before, so the texts and the price can reach the
        // ad only through its own old change text.
        QVERIFY(ShopwareImporter().importArticles(f.worker, *f.db, ShopTargetAccounts()));
        QCOMPARE(f.value(ad, "title"), f.value(own, "title"));
        QCOMPARE(f.value(ad, "desc"), f.value(own, "desc"));
        QCOMPARE(f.value(ad, "price"), QStringLiteral("10"));
        QCOMPARE(f.value(ad, "external_change"), QStringLiteral("neu"));
    }

    // A category list the shop does not give is an entry of the cycle's
    // interface, whatever the reply.
    void failedCategoryListThroughTheCycle_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("maintenance page") << 503 << QByteArray("<html><body>Wartung</body></html>");
        QTest::newRow("success false") << 200 << QByteArray("{\"success\":false,\"data\":[]}");
        QTest::newRow("empty") << 200 << QByteArray();
    }
    // Checks that the cycle writes an entry with the interface's name also for those replies that
    // leave no error text behind, such as "success" false.
    void failedCategoryListThroughTheCycle()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        FakeShopware shop;
        threeLevels(shop);
        // The connection test reads the same list and has to pass first, which the third argument
        // is for. A failure there would lead to the entry about the missing connection instead of
        // the one expected below.
        shop.setCategoriesReply(status, body, 2);
        ShopTestFixture f;
        QVERIFY(f.isValid());
        QVERIFY(!installed(f, shop).isEmpty());
        f.worker.runCycle(*f.db);
        QCOMPARE(f.newsKinds(), QStringList { QStringLiteral("xfail") });
        QCOMPARE(f.news.first().title, QStringLiteral("Mein Shop"));
        QVERIFY2(f.news.first().textinfo.startsWith(QLatin1String("Die Kategorien konnten nicht von Shopware gelesen werden")),
                 qPrintable(f.news.first().textinfo));
    }

    // "lead" is the German beginning that tells which step failed, "message" the shop's own words
    // that have to follow it.
    void shopMessages_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("atConnect");   // the connection test fails, else the article list
        QTest::addColumn<QString>("lead");
        QTest::addColumn<QString>("message");
        QTest::newRow("401 at the connection test")
            << 401 << QByteArray("{\"success\":false,\"message\":\"Invalid or missing auth\"}") << true
            << "Keine Verbindung zum Shopware Account: " << "Invalid or missing auth";
        QTest::newRow("404 of the article list")
            << 404 << QByteArray("{\"success\":false,\"message\":\"Resource not found\"}") << false
            << "Die Artikelliste konnte nicht gelesen werden: " << "Resource not found";
    }

    // The shop's own message reaches the German activity entry of the
    // cycle.
    void shopMessages()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, atConnect);
        FakeShopware shop;
        threeLevels(shop);
        // The same kind of refusal is placed either before the category import or after it, and
        // the beginning of the entry has to show which it was.
        if (atConnect)
            shop.setCategoriesReply(status, body);
        else
            shop.list(QStringLiteral("/api/articles")).pageReplies.insert(1, FakeHttpServer::Reply { status, {}, body });
        ShopTestFixture f;
        QVERIFY(f.isValid());
        ShopwareImporter::install();
        QString error;
        ShopInterface shopIf = shop.interfaceRecord(QStringLiteral("Mein Shop"));
        QVERIFY2(shopIf.save(*f.db, &error), qPrintable(error));
        f.worker.runCycle(*f.db);
        QCOMPARE(f.newsKinds(), QStringList { QStringLiteral("xfail") });
        const QString text = f.news.first().textinfo;
        QFETCH(QString, lead);
        QFETCH(QString, message);
        QVERIFY2(text.startsWith(lead) && text.contains(message), qPrintable(text));
        // The message is to be taken out of the reply; the raw JSON around it does not belong in a
        // text for the user.
        QVERIFY2(!text.contains(QLatin1String("{\"success\"")), qPrintable(text));
    }

    // An article whose details fail holds nothing back: the run counts as
    // read (the relink mark set, "syncfull" emptied, so the online ads are
    // not queued on every cycle), the article has its entry and the next
    // cycle takes it again.
    void failedDetailsThroughTheCycle()
    {
        FakeShopware shop;
        threeLevels(shop);
        sofa(shop, true, 3, QStringLiteral("c"));
        // Article 18 is in the list but gets no details yet, so the shop refuses them in the first
        // cycle.
        shop.addArticle(QJsonObject { { "id", 18 }, { "active", true }, { "changed", "c" },
                                      { "mainDetail", QJsonObject { { "inStock", 2 } } } });
        ShopTestFixture f;
        QVERIFY(f.isValid());
        const QString uid = installed(f, shop);
        QVERIFY(!uid.isEmpty());
        // This copy is unchanged in stock and change text, so only the full synchronisation can
        // send it to the outbox.
        const int online = f.item({ { "externalid", uid + QStringLiteral("_17") }, { "folder", -9 }, { "quantity", 3 },
                                    { "external_change", "c" } });
        f.db->setOption(QStringLiteral("syncfull"), QStringLiteral("1"));

        f.worker.runCycle(*f.db);
        QCOMPARE(f.newsKinds(), (QStringList { "newshopware", "xfail" }));   // 17 made, 18 named
        QVERIFY2(f.news.last().textinfo.startsWith(QLatin1String("Die Details des Artikels 18 konnten nicht gelesen werden: ")),
                 qPrintable(f.news.last().textinfo));
        QCOMPARE(f.value(online, "folder"), QStringLiteral("-2"));   // the full synchronisation's update
        QCOMPARE(f.db->getOption(uid + QStringLiteral("_catref")), QStringLiteral("true"));
        // The option is emptied after the cycle although article 18 failed. If it stayed, each
        // further cycle would queue the online ads again.
        QCOMPARE(f.db->getOption(QStringLiteral("syncfull")), QString());

        // Published again; the next cycle queues nothing, and takes article
        // 18 now that its details come.
        f.db->execSql(QStringLiteral("UPDATE items SET folder=-9 WHERE id=%1").arg(online));
        // With the details in place, the failed article is taken like any new one; no mark of the
        // earlier failure keeps it away.
        shop.setDetails(18, QJsonObject { { "name", "Lampe" }, { "categories", QJsonArray { QJsonObject { { "id", 4 } } } },
                                          { "mainDetail", QJsonObject { { "number", "SW-18" }, { "inStock", 2 },
                                                                        { "prices", tenEuros() } } } });
        f.worker.runCycle(*f.db);
        QCOMPARE(f.value(online, "folder"), QStringLiteral("-9"));
        QCOMPARE(f.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM items WHERE externalid='%1_18'").arg(uid)),
                 QStringLiteral("1"));
        // The entries of both cycles, since the list was not cleared: the last one is article 18,
        // and there is no second "xfail".
        QCOMPARE(f.newsKinds(), (QStringList { "newshopware", "xfail", "newshopware" }));
    }

    // A new article whose picture the shop does not find (its media
    // request fails) is made without it, and the run is no failure.
    void failedPictureRequestFailsNoRun()
    {
        FakeShopware shop;
        threeLevels(shop);
        sofa(shop, true, 3, QStringLiteral("c"));
        // Replaces the details set by sofa() with ones that also name a picture. Its media id 77
        // is not known to the shop, so the request for its address fails.
        shop.setDetails(17, QJsonObject { { "name", "Sofa" }, { "categories", QJsonArray { QJsonObject { { "id", 5 } } } },
                                          { "mainDetail", QJsonObject { { "number", "SW-17" }, { "inStock", 3 },
                                                                        { "prices", tenEuros() } } },
                                          { "images", QJsonArray { QJsonObject { { "mediaId", 77 }, { "path", "weg" },
                                                                                 { "extension", "jpg" }, { "main", 1 } } } } });
        ShopTestFixture f;
        QVERIFY(f.isValid());
        withCategories(f, shop, 2);
        QVERIFY2(ShopwareImporter().importArticles(f.worker, *f.db, ShopTargetAccounts()), qPrintable(f.worker.lastError));
        // The failed media request must not leave its error in the worker, where it would read
        // like a failure of the run.
        QCOMPARE(f.worker.lastError, QString());
        QCOMPARE(f.newsKinds(), QStringList { QStringLiteral("newshopware") });
        const int item = f.db->selectValue(QStringLiteral("SELECT id FROM items WHERE externalid='k7_17'")).toInt();
        QVERIFY(item > 0);
        QCOMPARE(f.value(item, "image"), QString());
    }

    // The real importer in the worker's cycle, with the key stored
    // enciphered by the interface record.
    void cycleImportsTheShop()
    {
        FakeShopware shop;
        threeLevels(shop);
        ShopTestFixture f;
        QVERIFY(f.isValid());
        ShopwareImporter::install();
        ShopInterface good = shop.interfaceRecord(QStringLiteral("Mein Shop"));
        // The address is stored with a slash at its end, as a user might type it; the cycle has to
        // connect all the same.
        good.setField(1, shop.address() + QStringLiteral("/"));
        QString error;
        QVERIFY2(good.save(*f.db, &error), qPrintable(error));
        // The column must not hold the key as it was typed. That the cycle below can still connect
        // shows that the stored form is turned back before use.
        QVERIFY(f.db->selectValue(QStringLiteral("SELECT extapis_field3 FROM extapis")) != shop.key);

        f.worker.runCycle(*f.db);
        QVERIFY2(!f.newsKinds().contains(QStringLiteral("xfail")), qPrintable(f.newsKinds().join(',')));
        const ShopInterface stored = ShopInterface::loadActive(*f.db, QStringLiteral("shopware")).first();
        QVERIFY(!folderOf(f, stored.uid + QStringLiteral("_5"), "id").isEmpty());
        QCOMPARE(f.roots.size(), 1);

        // A wrong key: the cycle's own entry, and no folder changes.
        shop.key = QStringLiteral("anderer");
        f.folders.clear();
        f.worker.runCycle(*f.db);
        QCOMPARE(f.newsKinds(), QStringList { QStringLiteral("xfail") });
        QVERIFY2(f.news.first().textinfo.startsWith(QLatin1String("Keine Verbindung zum Shopware Account: "))
                     && f.news.first().textinfo.contains(QLatin1String("Invalid or missing auth")),
                 qPrintable(f.news.first().textinfo));
        // The connection failed first, so the category import did not get as far as announcing a
        // folder.
        QCOMPARE(f.folders, QStringList());
    }
};

// Provides main() and runs the private slots above. The class is declared in a source file and not
// in a header, so the output of moc has to be included after it.
QTEST_MAIN(TstShopwareImport)
#include "tst_shopwareimport.moc"
