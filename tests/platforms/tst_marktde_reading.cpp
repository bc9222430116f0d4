/*
 * Checks the reading side of the markt.de adapter against the fake service: paging through the
 * account's ads, single ads, category suggestions and attributes, and the fixed list of categories
 * without a price. The tests seed the fake or override its reply, call the adapter, and compare
 * the result and, for good replies, the form fields sent after the first five. The adapter is made
 * without a database here. The test class holds no state, but endpoint settings outlive a test,
 * which is why cleanup reloads them.
 */
#include "MarktDeFixture.h"

#include "common/CategoryMatchItem.h"
#include "common/ServiceEndpoints.h"

#include <QJsonDocument>
#include <QtTest>

// Reading the account's ads back, and the category knowledge of markt.de.
class TestMarktDeReading : public QObject
{
    Q_OBJECT

    // Pages through the list the way the ad synchronisation does.
    static QStringList readAll(Api_MarktDe &api, int *pages)
    {
        // Asks for page after page and counts the requests, so a test can see a superfluous one.
        QStringList ids;
        *pages = 0;
        for (int page = 1;; ++page) {
            const QString body = api.getMyAdverts(page);
            ++*pages;
            const QJsonObject result = QJsonDocument::fromJson(body.toUtf8()).object().value("result").toObject();
            for (const QJsonValue &ad : result.value("myAdverts").toArray())
                ids << ad.toObject().value("advertId").toString();
            // Pages count from 1. With 201 ads, 200 is too few and page 2 follows; 400 then
            // suffices. A body that cannot be parsed gives a total of 0 and ends the loop after
            // that request.
            if (page * 200 >= result.value("totalResultsCount").toInt())
                break;
        }
        return ids;
    }

private slots:
    // Needed above all after failedReadsGiveNothing, whose short timeout would otherwise apply to
    // the tests after it.
    void cleanup() { ServiceEndpoints::instance().reload(); }

    void pagesOfTwoHundred_data()
    {
        QTest::addColumn<int>("ads");
        QTest::addColumn<int>("pages");
        QTest::newRow("none") << 0 << 1;
        // The boundary case: a full page that is also the last must not cause another request for
        // an empty one.
        QTest::newRow("exactly 200") << 200 << 1;
        QTest::newRow("201") << 201 << 2;
        QTest::newRow("401") << 401 << 3;
    }
    void pagesOfTwoHundred()
    {
        QFETCH(int, ads);
        QFETCH(int, pages);
        MarktDeFixture f;
        f.fake.addAds(ads);
        // The deleted ad must be missing from both the list and the total. If it counted, 200 ads
        // would become 201 and a second page would be requested.
        FakeMarktDe::Ad gone;
        gone.id = QStringLiteral("1");
        gone.status = QStringLiteral("DELETED");
        f.fake.addAd(gone);
        auto api = f.marktDe();
        int asked = 0;
        const QStringList ids = readAll(*api, &asked);
        QCOMPARE(asked, pages);
        QCOMPARE(ids.size(), ads);
        QVERIFY(!ids.contains(QStringLiteral("1")));
        // The state filter is sent three times under the same key, once per state. The offset
        // counts ads, not pages: for 401 ads the third and last request starts at 400.
        const auto form = f.fake.lastForm(QStringLiteral("getMyAdverts")).mid(5);
        QCOMPARE(form, (QList<QPair<QString, QString>>{ { "stateFilter", "ACTIVE" },
                                                         { "stateFilter", "PAUSED" },
                                                         { "stateFilter", "DELAYED" },
                                                         { "limit", "200" },
                                                         { "offset", QString::number((pages - 1) * 200) } }));
    }

    // getAdvert hands back the reply as text, and parsing it is left to the caller. A successful
    // read must also leave lastError empty.
    void oneAdAsPlainText()
    {
        MarktDeFixture f;
        FakeMarktDe::Ad ad;
        ad.id = QStringLiteral("77");
        ad.subject = QStringLiteral("Sofa");
        f.fake.addAd(ad);
        auto api = f.marktDe();
        const QString body = api->getAdvert(QStringLiteral("77"));
        QVERIFY(api->lastError().isEmpty());
        QCOMPARE(QJsonDocument::fromJson(body.toUtf8()).object().value("result").toObject().value("subject").toString(),
                 QStringLiteral("Sofa"));
        QCOMPARE(f.fake.lastForm(QStringLiteral("getAdvert")).mid(5),
                 (QList<QPair<QString, QString>>{ { "advertId", "77" }, { "plainText", "true" }, { "myAdvert", "true" } }));
    }

    // A failed request gives no body, whatever it carried.
    void failedReadsGiveNothing_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("neverFinish");
        QTest::newRow("server error with body") << 500 << false;
        QTest::newRow("not found") << 404 << false;
        QTest::newRow("stall") << 200 << true;
    }
    void failedReadsGiveNothing()
    {
        QFETCH(int, status);
        QFETCH(bool, neverFinish);
        MarktDeFixture f;
        // Keeps the stalled row short: the reply never finishes, so the request ends only through
        // this limit of 300 ms.
        ServiceEndpoints::instance().setTimeoutMs(QStringLiteral("marktde.api"), 300);
        // The body would be valid with status 200, so an empty result can come only from the
        // status or the stall, not from unreadable content.
        FakeHttpServer::Reply r = FakeMarktDe::json(QJsonObject{ { "result", QJsonObject{ { "myAdverts", QJsonArray() } } } }, status);
        r.neverFinish = neverFinish;
        f.fake.overrideAction(QStringLiteral("getMyAdverts"), r);
        f.fake.overrideAction(QStringLiteral("getAdvert"), r);
        f.fake.overrideAction(QStringLiteral("getGenericAttributes"), r);
        auto api = f.marktDe();
        QVERIFY(api->getMyAdverts(1).isEmpty());
        QVERIFY(!api->lastError().isEmpty());
        QVERIFY(api->getAdvert(QStringLiteral("1")).isEmpty());
        QVERIFY(!api->lastError().isEmpty());
        QVERIFY(api->getGenericAttributes(QStringLiteral("1")).isEmpty());
        QVERIFY(!api->lastError().isEmpty());
    }

    void categoryHasPrice_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("price");
        for (const char *id : { "1301010000", "1301040000", "1302000000", "1303010000", "1303190000", "1304000000",
                                "1801000000", "1814000000", "1829000000" })
            QTest::newRow(id) << QString::fromLatin1(id) << false;
        // The lookup goes by the exact id, not by range: 1303070000 lies between the listed
        // 1303010000 and 1303190000 and still has a price.
        QTest::newRow("1303070000 (not listed)") << "1303070000" << true;
        QTest::newRow("1303100000 (not listed)") << "1303100000" << true;
        QTest::newRow("1815000000 (not listed)") << "1815000000" << true;
        QTest::newRow("1300000000 (group)") << "1300000000" << true;
        // A trailing blank is enough to miss the entry, so callers must pass the id trimmed.
        // Anything unknown, even an empty id, counts as having a price.
        QTest::newRow("1301010000 with blank") << "1301010000 " << true;
        QTest::newRow("empty") << "" << true;
    }
    void categoryHasPrice()
    {
        QFETCH(QString, id);
        QFETCH(bool, price);
        QCOMPARE(Api_MarktDe::categoryHasPrice(id), price);
    }

    // Only entries whose isLeaf is the boolean true are taken, so the group and the one with the
    // text "true" drop out, leaving two of four. The parts of fullName are joined with " > ".
    void suggestionsAreLeavesInReplyOrder()
    {
        MarktDeFixture f;
        f.fake.setSuggestions(QJsonArray{
            QJsonObject{ { "isLeaf", true }, { "fullName", QJsonArray{ "Haus", "Möbel", "Sofas" } }, { "categoryId", 1101030000 } },
            QJsonObject{ { "isLeaf", false }, { "fullName", QJsonArray{ "Haus" } }, { "categoryId", 1100000000 } },
            QJsonObject{ { "isLeaf", "true" }, { "fullName", QJsonArray{ "Text" } }, { "categoryId", 5 } },
            QJsonObject{ { "isLeaf", true }, { "fullName", QJsonArray{ "Auto" } }, { "categoryId", "1201000000" } } });
        auto api = f.marktDe();
        // The "&" and "+" must survive the form encoding. The same text is sent as both subject
        // and body.
        const QList<CategoryMatchItem *> items = api->getSuggestedCategories(QStringLiteral("Sofa & Sessel+"));
        QCOMPARE(items.size(), 2);
        QCOMPARE(items.at(0)->id, QStringLiteral("1101030000"));
        QCOMPARE(items.at(0)->name, QStringLiteral("Haus > Möbel > Sofas"));
        QVERIFY(items.at(0)->attributes.isEmpty());
        // The entry is kept even though its id cannot be read as a number; the id then becomes 0.
        QCOMPARE(items.at(1)->id, QStringLiteral("0"));   // a text, not a number
        // The list holds plain pointers, and freeing the items is up to the caller.
        qDeleteAll(items);
        QCOMPARE(f.fake.lastForm(QStringLiteral("getSuggestedCategories")).mid(5),
                 (QList<QPair<QString, QString>>{ { "subject", "Sofa & Sessel+" }, { "body", "Sofa & Sessel+" } }));
    }

    void badSuggestionReplies_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("error");
        // Broken JSON and a JSON array in place of an object give different messages, so the texts
        // must not be swapped.
        QTest::newRow("not json") << QByteArray("<html>") << 200 << "Aktion konnte nicht gesetzt werden, Antwort ungültig";
        QTest::newRow("array") << QByteArray("[]") << 200 << "Kategorien konnte nicht gelesen werden, Antwort ungültig";
        // A proper reply without categories is no error: the list is empty and so is the message.
        QTest::newRow("no categories") << QByteArray(R"({"result": {}})") << 200 << "";
        QTest::newRow("server error") << QByteArray(R"({"result": {}})") << 503 << "*";
    }
    void badSuggestionReplies()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, error);
        MarktDeFixture f;
        FakeHttpServer::Reply r;
        r.status = status;
        r.body = body;
        f.fake.overrideAction(QStringLiteral("getSuggestedCategories"), r);
        auto api = f.marktDe();
        QVERIFY(api->getSuggestedCategories(QStringLiteral("x")).isEmpty());
        // The star asks for any message, since the wording for an HTTP error is not fixed here.
        if (error == QLatin1String("*"))
            QVERIFY(!api->lastError().isEmpty());
        else
            QCOMPARE(api->lastError(), error);
    }

    // The reply text is passed on unparsed, so the checks only look for the names inside it.
    void genericAttributesComeAsTheyAre()
    {
        MarktDeFixture f;
        f.fake.setGenericAttributes(QStringLiteral("1101030000"), QJsonArray{ QJsonObject{ { "name", "attr_color" } } });
        auto api = f.marktDe();
        const QString body = api->getGenericAttributes(QStringLiteral("1101030000"));
        QVERIFY(body.contains(QLatin1String("genericAttributes")));
        QVERIFY(body.contains(QLatin1String("attr_color")));
        QCOMPARE(f.fake.lastForm(QStringLiteral("getGenericAttributes")).mid(5),
                 (QList<QPair<QString, QString>>{ { "categoryId", "1101030000" }, { "forAdvertCreation", "true" } }));
    }
};

// Creates a main of its own, so this test is built as a separate program from the publishing one.
QTEST_MAIN(TestMarktDeReading)
#include "tst_marktde_reading.moc"
