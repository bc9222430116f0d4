/*
 * Checks the read-only access to a JTL-Wawi database: the rewriting of T-SQL into SQLite's form,
 * the refusal of writing statements, the recognition of a lost connection and the lookups built on
 * top. A database test first fills a JtlFixture in a temporary directory, then opens a JtlTestDb
 * on it and hands its jtl layer to JtlLookups. Rows changed through the fixture afterwards are
 * still seen by the open lookups. Where a _data slot calls addDrivers(), the test fetches the odbc
 * flag and passes it on to JtlTestDb.
 */
#include "JtlFixture.h"
#include "JtlTestDb.h"
#include "TestDataDir.h"

#include "shops/jtl/JtlDialect.h"
#include "shops/jtl/JtlLookups.h"
#include "shops/jtl/JtlSqlDatabase.h"

#include <QSqlError>
#include <QtTest>

// The read-only layer over a JTL-Wawi database and its small queries, on a
// SQLite copy reached through QSQLITE and through QODBC.
class TstJtlReaders : public QObject
{
    Q_OBJECT

private slots:
    void sqliteForm_data()
    {
        QTest::addColumn<QString>("tsql");
        QTest::addColumn<QString>("sqlite");
        // The row limit changes its place: TOP 50 leaves the head of the statement and comes back
        // as LIMIT 50 behind the ORDER BY.
        QTest::newRow("top") << "SELECT TOP 50 a FROM t WHERE b > ? ORDER BY a ASC"
                             << "SELECT a FROM t WHERE b > ? ORDER BY a ASC LIMIT 50";
        QTest::newRow("brackets") << "SELECT kEbayuser, [Name] FROM ebay_user ORDER BY [Name] ASC"
                                  << "SELECT kEbayuser, \"Name\" FROM ebay_user ORDER BY \"Name\" ASC";
        QTest::newRow("now and date") << "SELECT a FROM t WHERE d < getdate() AND m >= CAST(? AS DATE)"
                                      << "SELECT a FROM t WHERE d < datetime('now','localtime') AND m >= date(?)";
        // A statement without T-SQL forms has to come through unchanged.
        QTest::newRow("plain") << "SELECT kShop, cName FROM tShop" << "SELECT kShop, cName FROM tShop";
    }
    void sqliteForm()
    {
        QFETCH(QString, tsql);
        QFETCH(QString, sqlite);
        QCOMPARE(JtlDialect::sqliteForm(tsql), sqlite);
    }

    void onlyReadingStatements_data() { JtlTestDb::addDrivers(); }
    void onlyReadingStatements()
    {
        QFETCH(bool, odbc);
        TestDataDir dir;
        JtlFixture fixture(dir.path());
        // The one row that the refused statements must leave alone; the count at the end looks for
        // it.
        fixture.article(1);
        // Opened for writing, so only the layer itself stands in the way.
        JtlTestDb db(fixture, odbc, false);
        // The third text begins with a SELECT, so a look at the first word alone would let its
        // DELETE through.
        for (const QString &statement : { QStringLiteral("DELETE FROM tArtikel"), QStringLiteral("UPDATE tArtikel SET cAktiv='N'"),
                                          QStringLiteral("SELECT 1; DELETE FROM tArtikel") }) {
            const JtlResult r = db.jtl->select(statement);
            QVERIFY(!r.ok);
            QVERIFY(!r.error.isEmpty());
        }
        // A refusal must also have no effect: the article is still there, and the layer still
        // answers a plain SELECT after three refusals.
        QCOMPARE(db.jtl->select(QStringLiteral("SELECT count(*) AS n FROM tArtikel")).firstInt(QStringLiteral("n")), 1);
    }

    void linkFailure_data()
    {
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("link");
        // The three link rows share no wording: a German text, an English text and a bare SQLSTATE
        // each have to be enough by themselves.
        QTest::newRow("german") << "[Microsoft][ODBC SQL Server Driver]Kommunikationsverbindungsfehler" << true;
        QTest::newRow("english") << "[Microsoft][ODBC Driver 17 for SQL Server]Communication link failure" << true;
        QTest::newRow("sqlstate") << "QODBC: Unable to execute statement 08S01" << true;
        QTest::newRow("syntax") << "Incorrect syntax near 'TOP'" << false;
    }
    void linkFailure()
    {
        QFETCH(QString, error);
        QFETCH(bool, link);
        QCOMPARE(JtlSqlDatabase::isLinkFailure(error), link);
    }

    // The dialect follows the database the driver reached, not the words of
    // the connection text: a server or database named "sqlite…" on SQL
    // Server stays SQL Server; an SQLite copy reached through ODBC gets
    // SQLite's form.
    void dialectOfConnection()
    {
        // This connection is not opened, so there is no database to ask and the answer has to be
        // SQL Server in spite of "sqlite" in both names.
        QSqlDatabase odbc = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), QStringLiteral("dialect_probe"));
        odbc.setDatabaseName(QStringLiteral("DRIVER={SQL Server};SERVER=sqlite-archiv;DATABASE=eazybusiness_sqlite"));
        QCOMPARE(JtlSqlDatabase::dialectOf(odbc), JtlSqlDatabase::Dialect::SqlServer);
        // Qt wants no QSqlDatabase object left on a connection when it is removed, so the local
        // handle is emptied first.
        odbc = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("dialect_probe"));

        // The skip stands here and not at the top, so the unopened probe above is tested on
        // machines without a driver manager too.
        if (!JtlFixture::odbcAvailable())
            QSKIP("no ODBC driver manager");
        TestDataDir dir;
        JtlFixture f(dir.path());
        f.article(5, {}, QStringLiteral("Lampe"));
        // The SQLite copy through the ODBC driver: its database answers as SQLite.
        JtlTestDb db(f, true);
        QCOMPARE(JtlSqlDatabase::dialectOf(db.connection), JtlSqlDatabase::Dialect::Sqlite);
        // SQLite knows no TOP, so this statement succeeds only if the layer rewrote it for the
        // database behind ODBC.
        const JtlResult r = db.jtl->select(QStringLiteral("SELECT TOP 1 kArtikel FROM tArtikel"));
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(r.firstInt(QStringLiteral("kArtikel")), 5);
    }

    void lookupsOrderedByNumber_data() { JtlTestDb::addDrivers(); }
    void lookupsOrderedByNumber()
    {
        QFETCH(bool, odbc);
        TestDataDir dir;
        JtlFixture f(dir.path());
        // Names and numbers sort in opposite ways here: by name 30 would come before 1, by number
        // 1 comes first.
        f.exec(QStringLiteral("INSERT INTO tPlattform VALUES (30, 'Aaa eBay'), (1, 'Zzz Wawi'), (50, 'Amazon')"));
        // Platform 1 has two pictures and must still appear once; platform 50 has none and must
        // drop out.
        f.exec(QStringLiteral("INSERT INTO tArtikelbildPlattform (kBild, kArtikel, kPlattform) VALUES (1,1,30),(2,1,1),(3,2,1)"));
        f.exec(QStringLiteral("INSERT INTO tShop VALUES (7, 'Alpha'), (2, 'Zeta')"));
        f.exec(QStringLiteral("INSERT INTO ebay_user VALUES (9, 'anna'), (3, 'zora')"));
        JtlTestDb db(f, odbc);
        JtlLookups lookups(*db.jtl);
        const QMap<int, QString> platforms = lookups.imagePlatforms();
        QCOMPARE(platforms.keys(), (QList<int>{ 1, 30 })); // 50 has no picture
        QCOMPARE(platforms.value(30), QStringLiteral("Aaa eBay"));
        QCOMPARE(lookups.shops().keys(), (QList<int>{ 2, 7 }));
        QCOMPARE(lookups.ebayUsers().value(3), QStringLiteral("zora"));
        QCOMPARE(lookups.defaultLanguage(), 1);
        // The table is emptied while the lookups object is in use: the next call has to read again
        // rather than repeat the earlier 1, and 0 stands for no language found.
        f.exec(QStringLiteral("DELETE FROM tSpracheUsed"));
        QCOMPARE(lookups.defaultLanguage(), 0);
    }

    // Three warehouses of one article straddle the 50-row page boundary:
    // they are summed, the buffer is taken once and no row is lost.
    void stockPagesSumWarehouses_data() { JtlTestDb::addDrivers(); }
    void stockPagesSumWarehouses()
    {
        QFETCH(bool, odbc);
        TestDataDir dir;
        JtlFixture f(dir.path());
        for (int id = 1; id <= 120; ++id) {
            // Two articles carry a buffer: 1 for article 50, which has several warehouses, and 5
            // for article 7, which has only 2 pieces.
            f.article(id, { { "nPuffer", id == 50 ? 1 : (id == 7 ? 5 : 0) } });
            f.stock(id, 2);
        }
        f.stock(50, 3);
        f.stock(50, 4);
        f.stock(50, 100, 0); // inactive warehouse
        f.stock(51, 5);
        // An inactive article with stock: it must be missing from the count, the pages and the
        // map.
        f.article(121, { { "cAktiv", "N" } });
        f.stock(121, 9);
        JtlTestDb db(f, odbc);
        JtlLookups lookups(*db.jtl);
        QCOMPARE(lookups.stockCount(), 120);
        int last = 0;
        QMap<int, int> stock;
        QList<int> pages;
        int n = 0;
        // stockPage() moves last on to the highest article number it read and adds that page to
        // the map. Both 0 (finished) and -1 (failed) end the loop, which is why n is checked after
        // it.
        while ((n = lookups.stockPage(last, stock)) > 0)
            pages << n;
        QCOMPARE(n, 0);
        // Pages count articles, not warehouse rows: 120 articles give 50, 50 and 20, although
        // article 50 alone has three active rows.
        QCOMPARE(pages, (QList<int>{ 50, 50, 20 }));
        QCOMPARE(last, 120);
        QCOMPARE(stock.size(), 120);
        // This makes 8. Taking the buffer off once per warehouse would give 6, and counting the
        // inactive warehouse would give 108.
        QCOMPARE(stock.value(50), 2 + 3 + 4 - 1);
        QCOMPARE(stock.value(51), 7);
        QCOMPARE(stock.value(7), -3); // buffer above the quantity
        QVERIFY(!stock.contains(121));
    }

    void failedReadIsNoEmptyResult_data() { JtlTestDb::addDrivers(); }
    void failedReadIsNoEmptyResult()
    {
        QFETCH(bool, odbc);
        TestDataDir dir;
        JtlFixture f(dir.path());
        // With their tables gone the queries below fail in the database itself, which is different
        // from finding no rows.
        f.exec(QStringLiteral("DROP TABLE tlagerbestand"));
        f.exec(QStringLiteral("DROP TABLE tkategorieartikel"));
        JtlTestDb db(f, odbc);
        JtlLookups lookups(*db.jtl);
        int last = 0;
        QMap<int, int> stock;
        // The -1 keeps a failed read apart from the 0 that ends the paging; a caller taking it for
        // the end would believe it had the complete stock.
        QCOMPARE(lookups.stockPage(last, stock), -1);
        QVERIFY(!lookups.lastError.isEmpty());
        bool failed = false;
        QVERIFY(lookups.articleCategories(QStringLiteral("1"), &failed).isEmpty());
        QVERIFY(failed);
        // Reset, so that stockCount() has to raise the flag itself and the earlier failure cannot
        // stand in for it.
        failed = false;
        lookups.stockCount(&failed);
        QVERIFY(failed);
    }

    void articleCount_data()
    {
        QTest::addColumn<int>("categories");
        QTest::addColumn<QString>("options");
        QTest::addColumn<int>("statements");
        QTest::addColumn<int>("count");
        // Article 1 lies in categories 1 and 2, article 2 in category 40,
        // article 3 (inactive) in 1; article 1 is in shop 5.
        QTest::newRow("none") << 0 << QString() << 0 << 0;
        // One statement takes up to 31 categories. The 2 is article 1 counted once for each of its
        // two categories; inactive article 3 adds nothing.
        QTest::newRow("31 in one") << 31 << QString() << 1 << 2;
        QTest::newRow("32 in two") << 32 << QString() << 2 << 2;
        // Category 40 is now in the list, so article 2 adds one more to the two links of article
        // 1.
        QTest::newRow("62 in two") << 62 << QString() << 2 << 3;
        QTest::newRow("shop 5") << 62 << "JTLSHOP[5]" << 2 << 2;
        // The tag is matched by case: in lower case it does not filter, and the count is that of
        // "62 in two".
        QTest::newRow("lower case tag") << 62 << "jtlshop[5]" << 2 << 3;
        // A shop tag without a number gives 0 without asking the database, rather than the
        // unfiltered count.
        QTest::newRow("no number") << 62 << "JTLSHOP[x]" << 0 << 0;
    }
    void articleCount()
    {
        QFETCH(int, categories);
        QFETCH(QString, options);
        QFETCH(int, statements);
        QFETCH(int, count);
        TestDataDir dir;
        JtlFixture f(dir.path());
        f.article(1);
        f.article(2);
        f.article(3, { { "cAktiv", "N" } });
        f.link(1, 1);
        f.link(1, 2);
        f.link(2, 40);
        f.link(3, 1);
        f.exec(QStringLiteral("INSERT INTO tArtikelShop VALUES (1, 5)"));
        JtlTestDb db(f, false);
        QList<int> list;
        for (int c = 1; c <= categories; ++c)
            list << c;
        JtlLookups lookups(*db.jtl);
        QCOMPARE(lookups.articleCount(list, options), count);
        QCOMPARE(db.jtl->statementCount(), statements);
    }

    void articleCategoriesInLinkOrder()
    {
        TestDataDir dir;
        JtlFixture f(dir.path());
        // The links are written as 30, 10, 20, with one of article 5 in between, so neither
        // sorting by category nor mixing in the other article would pass.
        f.link(4, 30);
        f.link(4, 10);
        f.link(5, 11);
        f.link(4, 20);
        JtlTestDb db(f, true);
        QCOMPARE(JtlLookups(*db.jtl).articleCategories(QStringLiteral("4")), (QStringList{ "30", "10", "20" }));
    }

    void freeFields()
    {
        TestDataDir dir;
        JtlFixture f(dir.path());
        f.insert(QStringLiteral("tAttribut"), { { "kAttribut", 17 }, { "nIstMehrsprachig", 1 }, { "kFeldTyp", 12 },
                                                { "cGruppeName", "A" }, { "nIstFreifeld", 1 }, { "nReadOnly", 0 }, { "nSortierung", 1 } });
        f.insert(QStringLiteral("tAttribut"), { { "kAttribut", 18 }, { "nIstMehrsprachig", 0 }, { "kFeldTyp", 3 },
                                                { "cGruppeName", "A" }, { "nIstFreifeld", 1 }, { "nReadOnly", 0 }, { "nSortierung", 2 } });
        f.insert(QStringLiteral("tAttribut"), { { "kAttribut", 19 }, { "nIstMehrsprachig", 0 }, { "kFeldTyp", 10 },
                                                { "cGruppeName", "B" }, { "nIstFreifeld", 1 }, { "nReadOnly", 0 }, { "nSortierung", 1 } });
        // A read-only field, which must appear in neither list below.
        f.insert(QStringLiteral("tAttribut"), { { "kAttribut", 20 }, { "nIstMehrsprachig", 0 }, { "kFeldTyp", 12 },
                                                { "cGruppeName", "B" }, { "nIstFreifeld", 1 }, { "nReadOnly", 1 }, { "nSortierung", 1 } });
        // Attribute 17 is multilingual, so this name under language 0 must not be used for it; the
        // list shows the "nicht erkannt" text instead.
        f.insert(QStringLiteral("tAttributSprache"), { { "kAttribut", 17 }, { "kSprache", 0 }, { "cName", "Falsch" } });
        f.insert(QStringLiteral("tAttributSprache"), { { "kAttribut", 18 }, { "kSprache", 0 }, { "cName", "Farbe" } });
        f.insert(QStringLiteral("tAttributSprache"), { { "kAttribut", 19 }, { "kSprache", 0 }, { "cName", "Aktionspreis" } });
        f.insert(QStringLiteral("tKundenGruppe"), { { "kKundenGruppe", 1 }, { "cName", "Endkunden" } });
        f.insert(QStringLiteral("tKundenGruppe"), { { "kKundenGruppe", 2 }, { "cName", "Händler" } });
        JtlTestDb db(f, true);
        JtlLookups lookups(*db.jtl);
        QCOMPARE(lookups.freeFields(1, false), (QStringList{ "17!!!17 - Feldname nicht erkannt", "18!!!Farbe" }));
        // Customer group 2 is offered next to the fields as 500002, while group 1 is left out.
        QCOMPARE(lookups.freeFields(3, true), (QStringList{ "19!!!Aktionspreis", "500002!!!Gruppe: Händler" }));
    }
};

// The class is declared in a .cpp file, so the moc output is included below to supply its
// meta-object code.
QTEST_MAIN(TstJtlReaders)
#include "tst_jtlreaders.moc"
