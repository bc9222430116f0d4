#include "FakeShopware.h"
#include "ShopTestFixture.h"

#include "common/ServiceEndpoints.h"
#include "shops/ShopJson.h"
#include "shops/shopware/ShopwareImporter.h"

#include <QJsonDocument>
#include <QtTest>

#include <stdexcept>

namespace {

QJsonArray arrayOf(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).array();
}

QString idsOf(const QJsonArray &array, const QString &member)
{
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
        f.worker.current.interfaceUid = QStringLiteral("k7");
        f.worker.current.interfaceName = QStringLiteral("Mein Shop");
        QVERIFY(f.worker.connectShopware(shop.address(), shop.user, shop.key, QStringLiteral("5")));
    }

    static void threeLevels(FakeShopware &shop)
    {
        shop.addCategory(3, 1, QStringLiteral("Möbel"));
        shop.addCategory(1, -1, QStringLiteral("Root"));
        shop.addCategory(5, 3, QStringLiteral("Sofas"));
        shop.addCategory(4, 1, QStringLiteral("Lampen"));
    }

    QString folderOf(ShopTestFixture &f, const QString &externalId, const char *column)
    {
        return f.db->selectValue(QStringLiteral("SELECT %1 FROM folders WHERE externalid='%2'")
                                     .arg(QLatin1String(column), externalId));
    }

private slots:
    void cleanup()
    {
        ServiceEndpoints::instance().reload();
        ShopImporter::setCreator(QStringLiteral("shopware"), {});
    }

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
        QTest::newRow("06 is no 6") << "https://shop.example" << "06" << "https://shop.example/api";
    }

    // One rule for the setup dialog's test and the cycle.
    void address()
    {
        QFETCH(QString, address);
        QFETCH(QString, version);
        QTEST(Shopware::shopwareAddress(address, version), "expected");
        ShopTestFixture f;
        f.worker.connectShopware(address.replace(QLatin1String("https://shop.example"), QLatin1String("http://127.0.0.1:9")),
                                 QStringLiteral("u"), QStringLiteral("k"), version);
        QFETCH(QString, expected);
        QCOMPARE(f.worker.current.shopUrl, expected.replace(QLatin1String("https://shop.example"),
                                                            QLatin1String("http://127.0.0.1:9")));
    }

    void connection_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("good");
        QTest::addColumn<QString>("error");

        const QString unreadable = QStringLiteral("Die Rückgabe konnte nicht gelesen werden, kein Erfolgselement vorhanden");
        QTest::newRow("success") << 200 << QByteArray("{\"success\":true,\"data\":[]}") << true << QString();
        QTest::newRow("entity null") << 200 << QByteArray("{\"entity\":null}") << true << QString();
        QTest::newRow("success as text") << 200 << QByteArray("{\"success\":\"true\"}") << false << unreadable;
        QTest::newRow("success null") << 200 << QByteArray("{\"success\":null}") << false << unreadable;
        QTest::newRow("success false") << 200 << QByteArray("{\"success\":false}") << false << unreadable;
        QTest::newRow("no JSON") << 200 << QByteArray("<html>Wartung</html>") << false << unreadable;
        QTest::newRow("empty") << 200 << QByteArray() << false << QString();
        QTest::newRow("error with body") << 500 << QByteArray("{\"message\":\"kaputt\"}") << false << "kaputt";
    }

    void connection()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, good);
        QFETCH(QString, error);
        FakeShopware shop;
        shop.setCategoriesReply(status, body);
        ShopTestFixture f;
        QCOMPARE(f.worker.connectShopware(shop.address(), shop.user, shop.key, QStringLiteral("5")), good);
        if (error.isEmpty())
            QVERIFY(f.worker.lastError.isEmpty());
        else
            QVERIFY2(f.worker.lastError.contains(error), qPrintable(f.worker.lastError));
    }

    // Basic authentication with the first request; a wrong key is refused
    // by the shop and reported; a shop that never answers ends in time.
    void authenticationAndTimeOut()
    {
        FakeShopware shop;
        shop.addCategory(1, -1, QStringLiteral("Root"));
        ShopTestFixture f;
        QVERIFY(f.worker.connectShopware(shop.address(), shop.user, shop.key, QStringLiteral("5")));
        QCOMPARE(shop.authorizations().first(), "Basic " + QByteArray("api-user:api-key").toBase64());
        QVERIFY(!f.worker.connectShopware(QString(), QString(), QStringLiteral("falsch"), QString()));
        QVERIFY(f.worker.lastError.contains(QLatin1String("401")));
        QVERIFY(!f.worker.lastError.contains(QLatin1String("falsch")));

        FakeShopware silent;
        silent.stalled();
        ServiceEndpoints::instance().setTimeoutMs(QStringLiteral("shoprequest"), 400);
        QVERIFY(!f.worker.connectShopware(silent.address(), silent.user, silent.key, QString()));
        QVERIFY(!f.worker.lastError.isEmpty());
    }

    // The key never travels to a shop in the clear.
    void credentialsOnlyOverTls()
    {
        ShopTestFixture f;
        QVERIFY(!f.worker.connectShopware(QStringLiteral("http://shop.example"), QStringLiteral("u"),
                                          QStringLiteral("k"), QStringLiteral("5")));
        QVERIFY(f.worker.lastError.contains(QLatin1String("https")));
    }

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

    void orderings_data()
    {
        QTest::addColumn<QByteArray>("array");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("expected");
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
        QJsonArray values = arrayOf(array);
        if (member == QLatin1String("position"))
            ShopJson::sortByPosition(values);
        else
            ShopJson::sortByParentId(values);
        QCOMPARE(values.size(), arrayOf(array).size());
        if (QTest::currentDataTag() == QByteArray("fraction and huge count as 0")) {
            QCOMPARE(values.last().toObject().value(QStringLiteral("id")).toInt(), 1);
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
        connectTo(f, shop);
        // Another interface's folder whose external id the pattern would match.
        f.db->insertRecord({ { "foldername", "Fremd" }, { "externalid", "k7x_3" }, { "modul", -33 } },
                           QStringLiteral("folders"));

        QVERIFY2(f.worker.importShopwareCategories(*f.db), qPrintable(f.worker.lastError));
        const QString root = folderOf(f, QStringLiteral("k7_1"), "id");
        QVERIFY(!root.isEmpty());
        QCOMPARE(folderOf(f, QStringLiteral("k7_1"), "folderparentid"), QStringLiteral("-33"));
        QCOMPARE(folderOf(f, QStringLiteral("k7_1"), "platform"), QStringLiteral("Shopware"));
        QCOMPARE(folderOf(f, QStringLiteral("k7_1"), "foldername"), QStringLiteral("Mein Shop"));
        QCOMPARE(folderOf(f, QStringLiteral("k7_3"), "folderparentid"), root);
        QCOMPARE(folderOf(f, QStringLiteral("k7_3"), "platform"), QStringLiteral("ShopwareFolder"));
        QCOMPARE(folderOf(f, QStringLiteral("k7_5"), "folderparentid"), folderOf(f, QStringLiteral("k7_3"), "id"));
        QCOMPARE(folderOf(f, QStringLiteral("k7_5"), "foldername"), QStringLiteral("Sofas"));
        QCOMPARE(f.roots.size(), 1);
        QCOMPARE(f.roots.first().first, root.toInt());
        QCOMPARE(f.folders.size(), 3);
        QCOMPARE(folderOf(f, QStringLiteral("k7x_3"), "foldername"), QStringLiteral("Fremd"));

        QVERIFY(QFile::exists(f.db->logsPath() + QStringLiteral("shopware/categories.json")));

        // Unchanged: only the root is named and announced again.
        f.folders.clear();
        QVERIFY(f.worker.importShopwareCategories(*f.db));
        QCOMPARE(f.folders, QStringList());
        QCOMPARE(f.roots.size(), 2);
        QCOMPARE(f.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM folders WHERE externalid LIKE 'k7\\_%' "
                                                  "ESCAPE '\\'")),
                 QStringLiteral("4"));

        // A rename in the shop and of the interface; a moved category stays.
        QJsonArray changed;
        changed.append(QJsonObject { { "id", 1 }, { "parentId", QJsonValue::Null }, { "name", "Root" } });
        changed.append(QJsonObject { { "id", 3 }, { "parentId", 1 }, { "name", "Möbel | neu" } });
        changed.append(QJsonObject { { "id", 5 }, { "parentId", 4 }, { "name", "Sofas" } });
        shop.setCategories(changed);
        f.worker.current.interfaceName = QStringLiteral("Neuer Name");
        QVERIFY(f.worker.importShopwareCategories(*f.db));
        QCOMPARE(folderOf(f, QStringLiteral("k7_1"), "foldername"), QStringLiteral("Neuer Name"));
        QCOMPARE(folderOf(f, QStringLiteral("k7_3"), "foldername"), QStringLiteral("Möbel | neu"));
        QCOMPARE(folderOf(f, QStringLiteral("k7_5"), "folderparentid"), folderOf(f, QStringLiteral("k7_3"), "id"));
        QCOMPARE(folderOf(f, QStringLiteral("k7_4"), "foldername"), QStringLiteral("Lampen"));
        QCOMPARE(f.folders.size(), 1);
        // A name with "|" is not written again on the next run.
        f.folders.clear();
        QVERIFY(f.worker.importShopwareCategories(*f.db));
        QCOMPARE(f.folders, QStringList());
    }

    void categoriesWithoutRootThrow()
    {
        FakeShopware shop;
        shop.addCategory(3, 1, QStringLiteral("Möbel"));
        ShopTestFixture f;
        connectTo(f, shop);
        QVERIFY_EXCEPTION_THROWN(f.worker.importShopwareCategories(*f.db), std::invalid_argument);
    }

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
        shop.setCategoriesReply(status, body);
        QVERIFY(!f.worker.importShopwareCategories(*f.db));
        if (error.isEmpty())
            QVERIFY(f.worker.lastError.isEmpty());
        else
            QVERIFY2(f.worker.lastError.contains(error), qPrintable(f.worker.lastError));
        QCOMPARE(f.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM folders WHERE modul=-33")), QStringLiteral("0"));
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
        ShopInterface good;
        good.type = QStringLiteral("shopware");
        good.name = QStringLiteral("Mein Shop");
        good.setField(1, shop.address() + QStringLiteral("/"));
        good.setField(2, shop.user);
        good.setField(3, shop.key);
        good.setField(6, QStringLiteral("5"));
        QString error;
        QVERIFY2(good.save(*f.db, &error), qPrintable(error));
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
        QCOMPARE(f.news.first().textinfo, QStringLiteral("Keine Verbindung zum Shopware Account"));
        QCOMPARE(f.folders, QStringList());
    }
};

QTEST_MAIN(TstShopwareImport)
#include "tst_shopwareimport.moc"
