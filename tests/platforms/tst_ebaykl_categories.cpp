/*
 * Checks how the adapter's category calls turn relay replies into text or CategoryMatchItem
 * objects, and which replies they turn down. Every test sets up its own EbayKlFixture, and
 * prepared replies go into its relay before the adapter call that should meet them. Where the
 * request itself matters, the last raw request is read back from the fake server.
 */
#include "EbayKlFixture.h"

#include "common/CategoryMatchItem.h"
#include "common/ServiceEndpoints.h"

#include <QtTest>

// Category tree, attribute descriptions and suggestions for a title.
class TestEbayKlCategories : public QObject
{
    Q_OBJECT
private slots:
    // ServiceEndpoints is one shared instance, and QtTest calls this after each test and data row,
    // so endpoint settings do not carry over.
    void cleanup() { ServiceEndpoints::instance().reload(); }

    void treeAndMetadata()
    {
        EbayKlFixture f;
        auto api = f.adapter();
        QVERIFY(api->getCategories().contains(QLatin1String("localized-name")));
        QVERIFY(api->getMetadata(QStringLiteral("225")).contains(QLatin1String("declaredType")));
        QVERIFY(f.relay.server().requests().last().raw.startsWith("GET /v2/metadata.php?id=225 HTTP"));
    }

    void badTreeReplies_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("json without names") << 200 << QByteArray("{\"category\":{\"value\":{}}}");
        QTest::newRow("empty") << 200 << QByteArray();
        QTest::newRow("html") << 200 << QByteArray("<html>Wartung</html>");
        // The body would pass a search for the expected name, so only the status can cause the
        // rejection.
        QTest::newRow("server error") << 500 << QByteArray("localized-name");
    }
    void badTreeReplies()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        EbayKlFixture f;
        FakeHttpServer::Reply reply;
        reply.status = status;
        reply.body = body;
        f.relay.overrideScript("/categories.php", reply);
        f.relay.overrideScript("/metadata.php", reply);
        auto api = f.adapter();
        QVERIFY(api->getCategories().isEmpty());
        QVERIFY(!api->lastError().isEmpty());
        // The two remaining rows are non-empty 200 replies without category names. They are bad as
        // a tree, but nothing is required of getMetadata for them.
        if (status != 200 || body.isEmpty()) {
            QVERIFY(api->getMetadata(QStringLiteral("1")).isEmpty());
            QVERIFY(!api->lastError().isEmpty());
        }
    }

    void suggestionsForATitle()
    {
        EbayKlFixture f;
        // Mixes good and odd entries on purpose: an odd field is replaced by a default, and its
        // entry still counts among the five items.
        f.relay.setSuggestions(R"([{"categoryId":225,"subtitle":"Handy &amp; Telefon &uuml;",)"
                               R"("attributes":{"zustand":"neu","art":"smartphone","menge":3,"neu":true}},)"
                               R"({"categoryId":"161","subtitle":"Elektronik","attributes":["a"]},)"
                               R"({"categoryId":2.5},{"subtitle":"ohne","attributes":"x"},{"categoryId":1e300}])");
        auto api = f.adapter();
        const QList<CategoryMatchItem *> items = api->matchCategories(QStringLiteral("iPhone 12+ & Hülle"));
        QCOMPARE(items.size(), 5);
        QCOMPARE(items[0]->id, QStringLiteral("225"));
        QCOMPARE(items[0]->name, QString::fromUtf8("Handy & Telefon ü"));
        // Attributes are joined in key order, not in reply order, and only strings keep their
        // value: the number 3 and the value true leave "menge=" and "neu=".
        QCOMPARE(items[0]->attributes, QStringLiteral("art=smartphone|menge=|neu=|zustand=neu"));
        // The id came as the string "161". Only a whole JSON number counts, so this gives "0", as
        // does 2.5 in the next entry.
        QCOMPARE(items[1]->id, QStringLiteral("0"));
        QVERIFY(items[1]->attributes.isEmpty());
        QCOMPARE(items[2]->id, QStringLiteral("0"));
        QVERIFY(items[3]->name == QLatin1String("ohne") && items[3]->attributes.isEmpty());
        QCOMPARE(items[4]->id, QStringLiteral("0"));   // beyond any whole number: no id
        // Without a parent nothing else deletes the items, so the caller has to.
        for (CategoryMatchItem *item : items)
            QVERIFY(!item->parent());
        qDeleteAll(items);
        const QByteArray raw = f.relay.server().requests().last().raw;
        // The plus and ampersand of the title must be escaped, or the relay would read a blank and
        // the start of another parameter. The ü goes out as its two UTF-8 bytes.
        QVERIFY2(raw.startsWith("GET /v2/ad_match_categories.php?q=iPhone%2012+%20%26%20H%C3%BClle HTTP"), raw.constData());
    }

    void badSuggestionReplies_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("object") << 200 << QByteArray("{\"categoryId\":1}");
        QTest::newRow("text") << 200 << QByteArray("Unknown user");
        QTest::newRow("truncated") << 200 << QByteArray("[{\"categoryId\":1");
        QTest::newRow("error") << 502 << QByteArray("[]");
    }
    void badSuggestionReplies()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        EbayKlFixture f;
        FakeHttpServer::Reply reply;
        reply.status = status;
        reply.body = body;
        f.relay.overrideScript("/ad_match_categories.php", reply);
        auto api = f.adapter();
        QVERIFY(api->matchCategories(QStringLiteral("Sofa")).isEmpty());
        // The list is empty in every row, so only lastError tells them apart: an unusable body
        // with status 200 leaves it empty, while 502 sets it even though "[]" is valid JSON.
        QCOMPARE(api->lastError().isEmpty(), status == 200);
    }
};

QTEST_GUILESS_MAIN(TestEbayKlCategories)
#include "tst_ebaykl_categories.moc"
