/*
 * Checks bridge requests at two levels. kinds() calls BridgeRequest::build() directly and inspects
 * the finished call, while the other tests run an import through BridgeTestShop and read what the
 * fake recorded. The tag passed to BridgeTestShop selects the script, and an empty tag stands for
 * the shop's own script. Several expectations depend on the page number, which appears in the
 * query or form and in the names of the reply logs.
 */
#include "BridgeTestShop.h"

#include "shops/bridge/BridgeRequest.h"

#include "common/TextFiles.h"

#include <QFile>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QtTest>

// The requests of the bridge importer: which script a bridge address
// selects, the bytes of the form, the headers, PrestaShop's repeats and the
// reply logs, checked against the bridge fake.
class TstBridgeRequests : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row, so the relay address set in
    // kinds() does not carry over into the next one.
    void cleanup() { ServiceEndpoints::instance().reload(); }

    void kinds_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("articles");
        // A name relative to the relay address, or the complete URL if the shop's own script is
        // expected; kinds() tells the two apart by their beginning.
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("seconds");
        // Empty where the call is not to be logged.
        QTest::addColumn<QString>("logName");
        QTest::newRow("gambio") << "https://laden.example/[GAMBIO]" << true << "api_gambio.php" << 110 << "";
        // Upper and lower case do not matter for this tag, unlike the APP tag further down. The
        // time limit depends on the request: 110 s for articles, 180 s for categories.
        QTest::newRow("gambio in lower case") << "https://laden.example/[gambio]" << false << "api_gambio.php" << 180 << "";
        QTest::newRow("eurostocks before shopware 6 for articles")
            << "https://laden.example/[EUROSTOCKS][SHOPWARE6]" << true << "api_eurostocks.php" << 110 << "";
        QTest::newRow("shopware 6 first for categories")
            << "https://laden.example/[EUROSTOCKS][SHOPWARE6]" << false << "api_shopware_6.php" << 180 << "";
        QTest::newRow("shopware 6 log") << "https://laden.example/[Shopware6]" << true << "api_shopware_6.php" << 110
                                        << "shopware6_1.log";
        QTest::newRow("prestashop") << "https://laden.example/[PRESTASHOP]" << true << "api_prestashop.php" << 30 << "";
        QTest::newRow("shopify") << "https://laden.example/[SHOPIFY]" << true << "api_shopify.php" << 30 << "";
        QTest::newRow("tricoma") << "https://laden.example/[TRICOMA]" << true << "api_tricoma.php" << 30 << "tricoma_1.log";
        QTest::newRow("app") << "https://laden.example/[APP_moebel]" << true << "interface/api.php" << 30 << "moebel_1.log";
        // A code with path parts must not end up in a file name, so the log gets a name of hex
        // digits instead. The script stays the same as for other apps.
        QTest::newRow("app code leaving the log folder") << "https://laden.example/[APP_../../x]" << true
                                                          << "interface/api.php" << 30 << "d950bd274a67faaf_1.log";
        // Because the tag is not recognised, it remains part of the address and the script's name
        // is appended behind it.
        QTest::newRow("app tag in lower case is the own script")
            << "https://laden.example/[app_moebel]" << true << "https://laden.example/[app_moebel]/kalvento_api.php?modul=articles&page=1"
            << 180 << "";
        // The category query has no page parameter, whereas the article query above ends in
        // "&page=1".
        QTest::newRow("own script categories") << "https://laden.example" << false
                                               << "https://laden.example/kalvento_api.php?modul=categories" << 90 << "";
    }

    void kinds()
    {
        QFETCH(QString, address);
        QFETCH(bool, articles);
        QFETCH(QString, script);
        QFETCH(int, seconds);
        QFETCH(QString, logName);
        ServiceEndpoints::instance().setUrl(QStringLiteral("kvapiurl"), QStringLiteral("https://relay.example/v2/"));
        const BridgeAccess access{ address, QStringLiteral("u"), QStringLiteral("p"), QString() };
        // The page "1" passed here is the number in log names such as "tricoma_1.log".
        const BridgeRequest::Call call = BridgeRequest::build(
            access, articles ? BridgeRequest::Modul::Articles : BridgeRequest::Modul::Categories, QStringLiteral("1"));
        const bool own = script.startsWith(QLatin1String("https://laden"));
        QCOMPARE(call.url, own ? script : QStringLiteral("https://relay.example/v2/") + script);
        // The own script is asked by GET with everything in the URL; a relay script gets a form.
        QCOMPARE(call.body.isEmpty(), own);
        QCOMPARE(call.timeoutMs, seconds * 1000);
        QCOMPARE(call.logName, logName);
    }

    // The relay's form: every value percent-encoded, a space as "%20" and a
    // plus sign as "%2B", so the script reads back the exact text.
    void formBytes_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("fixText");
        QTest::addColumn<QByteArray>("body");
        // The encoded form of "p+ss wort" and of a user name with an umlaut, which takes two bytes
        // in UTF-8: "ä" becomes "%C3%A4".
        const QByteArray credentials = "username=h%C3%A4ndler&password=p%2Bss%20wort";
        // The tag is cut off the address before it is sent; only the app form below keeps it.
        QTest::newRow("gambio") << "[GAMBIO]" << ""
                                << "modul=articles&page=1&" + credentials + "&url=https%3A%2F%2Fladen.example%2F";
        // Shopify's pages start at 0, the other scripts' at 1. Without COLLECTIONID in the fix
        // text the form has no collection_id field at all.
        QTest::newRow("shopify without collection") << "[SHOPIFY]" << "ROUNDUP[]"
                                                    << "modul=articles&page=0&" + credentials
                + "&url=https%3A%2F%2Fladen.example%2F";
        // The value ends at the first closing bracket: "4 2]x]" gives "4 2", sent as "4%202".
        QTest::newRow("shopify collection") << "[SHOPIFY]" << "COLLECTIONID[4 2]x]"
                                            << "modul=articles&page=0&" + credentials
                + "&url=https%3A%2F%2Fladen.example%2F&collection_id=4%202";
        // An app receives the whole fix text as Base64. That is percent-encoded as well, since
        // Base64 may contain "+", "/" and "=", which have a meaning of their own in a form.
        QTest::newRow("app with template")
            << "[APP_moebel]" << "MINPRICE[5]"
            << "app=moebel&modul=articles&page=1&" + credentials + "&template="
                + QByteArray("MINPRICE[5]").toBase64().toPercentEncoding()
                + "&url=https%3A%2F%2Fladen.example%2F%5BAPP_moebel%5D";
    }

    void formBytes()
    {
        QFETCH(QString, tag);
        QFETCH(QString, fixText);
        BridgeTestShop s(tag);
        s.set(QStringLiteral("extapis_fixtext='%1'").arg(fixText));
        QVERIFY2(s.articles(), qPrintable(s.f.worker.lastError));
        // first() needs a call to exist, so a missing one has to fail here.
        QVERIFY(!s.fake.calls.isEmpty());
        QTEST(s.fake.calls.first().body, "body");
        // What the script reads: the exact password, plus sign included.
        QCOMPARE(s.fake.calls.first().form.value(QStringLiteral("password")),
                 QStringLiteral("p+ss wort"));
    }

    // The own script: a GET per page with the page in the query, the
    // credentials only in the headers (the fake answers 401 otherwise).
    void ownScript()
    {
        BridgeTestShop s{ QString() };
        for (int i = 1; i <= 5; ++i)
            s.fake.addArticle({ { "id", i }, { "status", "publish" }, { "name", QStringLiteral("Artikel %1").arg(i) },
                                { "price", 10 } });
        QVERIFY2(s.run(), qPrintable(s.f.worker.lastError));
        const QList<FakeBridge::Call> calls = s.fake.callsTo(QStringLiteral("kalvento_api.php"));
        QStringList asked;
        for (const FakeBridge::Call &call : calls) {
            // With an empty body, form holds the parameters of the query. Categories have no page,
            // so their entry is the bare word.
            asked << call.form.value(QStringLiteral("modul")) + call.form.value(QStringLiteral("page"));
            QVERIFY(call.body.isEmpty());
        }
        // The order counts too: categories once, then the article pages one after the other.
        QCOMPARE(asked, QStringList({ "categories", "articles1", "articles2", "articles3", "articles4" }));
        QCOMPARE(s.items(QStringLiteral("5")), 1);

        // The fake now expects another password than the interface sends, which also proves that
        // it checks the credentials in the successful run above.
        s.fake.password = QStringLiteral("anders");
        QVERIFY(!s.articles());
        QVERIFY2(s.f.worker.lastError.contains(QLatin1String("401")), qPrintable(s.f.worker.lastError));
    }

    // The credentials travel only to https or this machine.
    void credentialsStayOffPlainHttp()
    {
        BridgeTestShop s{ QString() };
        s.set(QStringLiteral("extapis_field1='http://laden.example'"));
        QVERIFY(!s.categories());
        // The import has to stop before anything is sent, not after a failed reply.
        QVERIFY(s.fake.calls.isEmpty());
        QVERIFY(!s.f.worker.lastError.isEmpty());
    }

    void prestaShopRepeats_data()
    {
        QTest::addColumn<int>("empty");
        QTest::addColumn<bool>("ok");
        // Requests for page 1 alone, the first attempt included.
        QTest::addColumn<int>("firstPageRequests");
        QTest::newRow("one empty reply") << 1 << true << 2;
        QTest::newRow("two empty replies") << 2 << true << 3;
        // The third empty reply is the limit: the import fails without a fourth attempt.
        QTest::newRow("three empty replies") << 3 << false << 3;
    }

    void prestaShopRepeats()
    {
        QFETCH(int, empty);
        BridgeTestShop s(QStringLiteral("[PRESTASHOP]"));
        s.fake.addArticle({ { "id", 1 }, { "status", "publish" } });
        s.fake.emptyPrestaShopReplies = empty;
        QTEST(s.articles(), "ok");
        QFETCH(int, firstPageRequests);
        // Later pages of a successful import are no repeats and must not be counted.
        int firstPage = 0;
        for (const FakeBridge::Call &call : s.fake.callsTo(QStringLiteral("api_prestashop.php")))
            firstPage += call.form.value(QStringLiteral("page")) == QLatin1String("1") ? 1 : 0;
        QCOMPARE(firstPage, firstPageRequests);
        // There is a wait of 3000 ms between two attempts and none after the last: three requests
        // give two waits, also when the import fails.
        QCOMPARE(s.waits, QVector<int>(firstPageRequests - 1, 3000).toList());
    }

    // Shopware 6, tricoma and app pages leave their reply in the log folder.
    void replyLogs()
    {
        BridgeTestShop s(QStringLiteral("[TRICOMA]"));
        s.fake.addArticle({ { "id", 1 }, { "status", "publish" } });
        QVERIFY(s.articles());
        // Each page has a log of its own, numbered by page.
        QFile log(s.f.db->logsPath() + QStringLiteral("tricoma_1.log"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(log.readAll().contains("\"id\":1"));
        QFile second(s.f.db->logsPath() + QStringLiteral("tricoma_2.log"));
        QVERIFY(second.open(QIODevice::ReadOnly));
        // The empty reply to page 2 is logged too, byte for byte.
        QCOMPARE(second.readAll(), QByteArray("[]"));
    }
};

QTEST_MAIN(TstBridgeRequests)
#include "tst_bridgerequests.moc"
