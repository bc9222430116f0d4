/*
 * Runs the category import against a fake shop and a test database, then judges it by the folder
 * rows, the request lines and the worker's error text. A test fills p.shop, changes columns or the
 * key where needed, and then calls import(); folderOf() and categoryFolders() read the result
 * back. Everything the import should see must be set before that call. The slots ending in _data
 * supply the rows for the slot of the same name without the ending.
 */
#include "PlentyTestFixture.h"

#include "shops/plentymarkets/PlentymarketsImporter.h"

#include <QtTest>

// The plentymarkets category import against the plentymarkets fake.
class TstPlentyCategories : public QObject
{
    Q_OBJECT

    static bool import(PlentyTestFixture &p)
    {
        // The importer lives for one call only. What a test inspects after a failure, such as
        // lastError, sits in the worker of the fixture.
        PlentymarketsImporter importer;
        return importer.importCategories(p.f.worker, *p.f.db);
    }
    // The root folder is not in this count: brokenRecordsAreSkipped() expects 1 with both the root
    // and one category stored.
    static int categoryFolders(PlentyTestFixture &p)
    {
        return p.f.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM folders WHERE platform='PlentyFolder'")).toInt();
    }
    // External ids are the interface's uid, an underscore and the category number, with 0 for the
    // root folder. A folder that does not exist gives an empty string, so isEmpty() means "not
    // imported". The default column returns the row id, which is what folderparentid of a child
    // holds.
    static QString folderOf(PlentyTestFixture &p, qint64 category, const char *column = "id")
    {
        return p.f.db->selectValue(QStringLiteral("SELECT %1 FROM folders WHERE externalid='%2'")
                                       .arg(QLatin1String(column), p.uid() + QLatin1Char('_') + QString::number(category)));
    }

private slots:
    // Qt Test calls this after every test function and data row, failed ones included, so the flag
    // does not carry over.
    void cleanup()
    {
        setAppDown(false);
    }

    // At 50 entries per page, 120 categories arrive as 50, 50 and 20. Categories 101 to 120 have
    // category 1 as parent, so the link must hold between the last page and the first.
    void treeOverThreePages()
    {
        PlentyTestFixture p;
        QVERIFY(p.saved);
        for (int i = 1; i <= 120; ++i)
            p.shop.addCategory(i, i > 100 ? 1 : 0, QStringLiteral("Kategorie %1").arg(i));
        QVERIFY2(import(p), qPrintable(p.f.worker.lastError));
        QCOMPARE(p.shop.requestCount(QStringLiteral("/rest/categories")), 3);
        QCOMPARE(categoryFolders(p), 120);
        // Parents are linked by the folder's row id, not by the shop's category number, hence the
        // comparison with folderOf(p, 1).
        QCOMPARE(folderOf(p, 101, "folderparentid"), folderOf(p, 1));
        // Parent 0 in the shop becomes the root folder, not an empty parent.
        QCOMPARE(folderOf(p, 1, "folderparentid"), folderOf(p, 0));
        QCOMPARE(p.f.db->selectValue(QStringLiteral("SELECT foldername FROM folders WHERE externalid='%1_0'").arg(p.uid())),
                 QStringLiteral("Plenty Laden"));
        QCOMPARE(p.shop.requestLines().first(),
                 QStringLiteral("GET /rest/categories?type=item&lang=de&itemsPerPage=50&page=1"));
    }

    // A run that does not read the whole list writes no category folder.
    void failures_data()
    {
        // The status and body replace the reply for page 3 in failures(); the error column is the
        // exact text expected in lastError.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("error");

        QTest::newRow("empty reply") << 200 << QByteArray() << "Kategorien konnte nicht abgerufen werden, Token gültig?";
        QTest::newRow("error member")
            << 401 << QByteArray("{\"error\":\"Unauthenticated.\"}") << "Die Zugangsdaten sind falsch oder der Token ist abgelaufen";
        // Status 200 alone does not make a reply usable: this row, the empty one and the exception
        // one all fail on their body.
        QTest::newRow("not json") << 200 << QByteArray("<html>") << "JSON error: illegal value";
        QTest::newRow("exception")
            << 200 << QByteArray("{\"isException\":true,\"class\":\"Fault\",\"message\":\"kaputt\"}") << "Fehler: Fault kaputt";
    }

    void failures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        PlentyTestFixture p;
        // Pages 1 and 2 are answered normally, so 100 categories have been read when page 3 fails.
        // None of them may show up as a folder.
        for (int i = 1; i <= 120; ++i)
            p.shop.addCategory(i, 0, QStringLiteral("Kategorie %1").arg(i));
        FakeHttpServer::Reply reply;
        reply.status = status;
        reply.body = body;
        p.shop.pageReplies[QStringLiteral("/rest/categories")].insert(3, reply);
        QVERIFY(!import(p));
        QTEST(p.f.worker.lastError, "error");
        QCOMPARE(categoryFolders(p), 0);
        // The root folder is there even after a failed run; only the categories below it are held
        // back.
        QVERIFY(!folderOf(p, 0).isEmpty());
    }

    void wrongTokenFails()
    {
        PlentyTestFixture p;
        p.shop.addCategory(1, 0, QStringLiteral("Möbel"));
        // Changed after the fixture has set up both sides, so the worker sends a key the fake does
        // not accept.
        p.f.worker.current.apiKey = QStringLiteral("abgelaufen");
        QVERIFY(!import(p));
        QCOMPARE(p.f.worker.lastError, QStringLiteral("Die Zugangsdaten sind falsch oder der Token ist abgelaufen"));
    }

    void namesAndParents()
    {
        PlentyTestFixture p;
        // The English entry comes first on purpose: the German name must win by its language, not
        // by its position.
        QJsonObject several{ { "id", 2 },
                             { "parentCategoryId", 1 },
                             { "details", QJsonArray{ QJsonObject{ { "lang", "en" }, { "name", "Chairs" } },
                                                      QJsonObject{ { "lang", "de" }, { "name", "Stühle" } } } } };
        // With no German entry the name in another language is used, so the folder is still
        // created.
        p.shop.addCategory(1, 0, QStringLiteral("Furniture"), QStringLiteral("en"));
        p.shop.addCategoryObject(several);
        // Category 99 is nowhere in the list, so 7 cannot be reached from the root, and neither
        // can its child 8.
        p.shop.addCategory(7, 99, QStringLiteral("Fremd"));   // parent not listed
        p.shop.addCategory(8, 7, QStringLiteral("Kind von Fremd"));
        // Without details there is no name and therefore no folder, yet the run as a whole still
        // succeeds.
        p.shop.addCategoryObject(QJsonObject{ { "id", 3 }, { "parentCategoryId", 0 }, { "details", QJsonArray() } });
        QVERIFY(import(p));
        QCOMPARE(folderOf(p, 1, "foldername"), QStringLiteral("Furniture"));
        QCOMPARE(folderOf(p, 2, "foldername"), QStringLiteral("Stühle"));
        QVERIFY(folderOf(p, 7).isEmpty());
        QVERIFY(folderOf(p, 8).isEmpty());
        QVERIFY(folderOf(p, 3).isEmpty());
    }

    // Records that would take the root's external id, point at themselves or
    // loop are left out; the walk ends.
    void brokenRecordsAreSkipped()
    {
        PlentyTestFixture p;
        // The id is text, not a number. Taken as 0 it would give the external id of the root, so
        // the root's name is checked after the import.
        p.shop.addCategoryObject(QJsonObject{ { "id", "kein" }, { "parentCategoryId", 0 },
                                              { "details", QJsonArray{ QJsonObject{ { "lang", "de" }, { "name", "Null" } } } } });
        p.shop.addCategoryObject(QJsonObject{ { "id", 5 }, { "parentCategoryId", 5 },
                                              { "details", QJsonArray{ QJsonObject{ { "lang", "de" }, { "name", "Selbst" } } } } });
        p.shop.addCategory(10, 0, QStringLiteral("Oben"));
        // 11 and 12 name each other as parent, so no path from the root leads to them. Only
        // category 10 is left to count.
        p.shop.addCategory(11, 12, QStringLiteral("Schleife A"));
        p.shop.addCategory(12, 11, QStringLiteral("Schleife B"));
        QVERIFY(import(p));
        QCOMPARE(p.f.db->selectValue(QStringLiteral("SELECT foldername FROM folders WHERE externalid='%1_0'").arg(p.uid())),
                 QStringLiteral("Plenty Laden"));
        QCOMPARE(categoryFolders(p), 1);
        QVERIFY(folderOf(p, 5).isEmpty());
    }

    // A shop that never marks its last page: a page without entries ends.
    void endsAfterAPageWithoutEntries()
    {
        PlentyTestFixture p;
        // 60 entries fill one page and 10 places of the second. Without the last-page mark the
        // third, empty page ends the reading, hence three requests.
        for (int i = 1; i <= 60; ++i)
            p.shop.addCategory(i, 0, QStringLiteral("K%1").arg(i));
        p.shop.withoutLastPageMark << QStringLiteral("/rest/categories");
        QVERIFY(import(p));
        QCOMPARE(p.shop.requestCount(QStringLiteral("/rest/categories")), 3);
        QCOMPARE(categoryFolders(p), 60);
    }

    // The interface's name is the user's text: a "%2" in it stays as typed
    // in the progress lines and the root folder.
    void nameWithPlaceholderStaysAsTyped()
    {
        PlentyTestFixture p;
        // A second arg() call on a text that already holds this name would put the page number in
        // place of "%2".
        p.setColumn(QStringLiteral("extapis_name"), QStringLiteral("Laden %2"));
        p.shop.addCategory(1, 0, QStringLiteral("K1"));
        QStringList statuses;
        // Collects the progress lines during the run. The checks use contains(), so further lines
        // do not matter.
        QObject::connect(&p.f.worker, &Shopware::getStatus,
                         [&statuses](const QString &text, int, int) { statuses << text; });
        QVERIFY(import(p));
        QVERIFY2(statuses.contains(QStringLiteral("Laden %2 Kategorien Seite 1")), qPrintable(statuses.join('|')));
        QVERIFY2(statuses.contains(QStringLiteral("Laden %2 Kategorien verarbeiten Seite 1")),
                 qPrintable(statuses.join('|')));
        QCOMPARE(folderOf(p, 0, "foldername"), QStringLiteral("Laden %2"));
    }

    void clientId_data()
    {
        QTest::addColumn<QString>("field12");
        QTest::addColumn<QString>("line");
        // An empty field and "0" both mean no client, and the request then carries no plentyId at
        // all.
        QTest::newRow("none") << "" << "GET /rest/categories?type=item&lang=de&itemsPerPage=50&page=1";
        QTest::newRow("zero") << "0" << "GET /rest/categories?type=item&lang=de&itemsPerPage=50&page=1";
        QTest::newRow("client 3") << "3" << "GET /rest/categories?type=item&lang=de&itemsPerPage=50&page=1&plentyId=3";
    }

    void clientId()
    {
        QFETCH(QString, field12);
        PlentyTestFixture p;
        p.setColumn(QStringLiteral("extapis_field12"), field12);
        // No category was added, so this also shows that an empty list counts as a successful
        // import.
        QVERIFY(import(p));
        QTEST(p.shop.requestLines().first(), "line");
    }

    void callLimits_data()
    {
        // The first three columns are what the fake reports as call limits; the last two bound the
        // wait in milliseconds.
        QTest::addColumn<QString>("shortLeft");
        QTest::addColumn<QString>("decay");
        QTest::addColumn<QString>("longLeft");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint64>("minWaitMs");
        QTest::addColumn<qint64>("maxWaitMs");

        // The long limit counts only once the short one is used up: with 1 short call left, a long
        // limit of 0 neither waits nor stops.
        QTest::newRow("1 short, long used up: no wait, no stop") << "1" << "3" << "0" << true << qint64(0) << qint64(0);
        QTest::newRow("0 short, decay 3") << "0" << "3" << "500" << true << qint64(3000) << qint64(4000);
        QTest::newRow("0 short, day used up") << "0" << "3" << "0" << false << qint64(0) << qint64(0);
        QTest::newRow("0 short, no decay") << "0" << "" << "500" << true << qint64(0) << qint64(0);
        // The wait is cut to 600 seconds, whatever the shop asks for.
        QTest::newRow("huge decay is capped") << "0" << "999999999" << "500" << true << qint64(600000) << qint64(601000);
    }

    void callLimits()
    {
        QFETCH(QString, shortLeft);
        QFETCH(QString, decay);
        QFETCH(QString, longLeft);
        PlentyTestFixture p;
        p.shop.addCategory(1, 0, QStringLiteral("Möbel"));
        p.shop.callLimits = [=](int) { return FakePlentymarkets::Limits{ shortLeft, decay, longLeft }; };
        QTEST(import(p), "ok");
        QFETCH(qint64, minWaitMs);
        QFETCH(qint64, maxWaitMs);
        // The upper bound allows up to one second above the decay, so 3 seconds may become at most
        // 4000 ms.
        QVERIFY2(p.waitedMs >= minWaitMs && p.waitedMs <= maxWaitMs, qPrintable(QString::number(p.waitedMs)));
        QFETCH(bool, ok);
        if (!ok)
            QCOMPARE(p.f.worker.lastError,
                     QStringLiteral("Du hast die max. Anzahl an plentymarkets API Calls für heute überschritten"));
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included below it.
QTEST_MAIN(TstPlentyCategories)
#include "tst_plentycategories.moc"
