/*
 * Fills a JTL-Wawi database, lets the import classes read it and checks what they leave in the
 * shop database. JtlArticleReader delivers changed articles in pages, JtlPictures stores their
 * pictures, JtlStockSync brings stock and category links in line, and JtlArticleImport writes
 * items and queues online copies. Rows on both sides meet through external ids such as uj_10. Most
 * tests set worker.current by hand before they start an import; the last one reaches the same
 * classes through the worker's cycle. The clock is fixed, which makes stored refresh dates
 * predictable.
 */
#include "EbayKlFixture.h"
#include "FakeHttpServer.h"
#include "JpegFixture.h"
#include "JtlFixture.h"
#include "JtlTestDb.h"
#include "MarktDeFixture.h"
#include "ScriptedApi.h"
#include "ShopTestFixture.h"
#include "TextHoldRows.h"

#include "common/Clock.h"
#include "common/WorkerWait.h"
#include "db/ShopInterface.h"
#include "db/SqliteSession.h"
#include "shops/jtl/JtlArticleImport.h"
#include "shops/jtl/JtlArticleReader.h"
#include "shops/jtl/JtlImporter.h"
#include "shops/jtl/JtlPictures.h"
#include "shops/jtl/JtlStockSync.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSqlQuery>
#include <QtTest>

namespace {

// This has to be a real picture: JtlPictures checks that the data decodes and leaves out what does
// not, so arbitrary bytes would never reach an item.
QByteArray jpeg()
{
    return plainJpeg(8, 8, Qt::red);
}

} // namespace

// Pictures, paging, stock reconciliation, category repair and the whole
// JTL-Wawi import through the shop import worker's cycle.
class TstJtlImport : public QObject
{
    Q_OBJECT

    static int addJtlInterface(ShopTestFixture &s, const JtlFixture &f, int stockRule, int ebayAccount = 0)
    {
        // Returns the row id of the new interface. The refresh date lies far before the fixed
        // clock, so a test can tell a run that stored its day, 2024-05-02, from one that left the
        // old date.
        return s.db->insertRecord({ { "extapis_type", "jtl" }, { "extapis_name", "Wawi" }, { "extapis_uid", "uj" },
                                    { "extapis_active", 1 }, { "extapis_field7", f.odbcText() },
                                    { "extapis_nostockaction", stockRule }, { "extapis_overwrite_all", 1 },
                                    { "extapis_account_ebay", ebayAccount }, { "extapis_lastrefresh", "2000-01-01" } },
                                  QStringLiteral("extapis"));
    }

private slots:
    // Qt Test calls init() and cleanup() around each test function and each of its data rows, so
    // every row starts with the same time. The date part is what a successful run stores as
    // extapis_lastrefresh.
    void init() { Clock::setFixed(QDateTime(QDate(2024, 5, 2), QTime(9, 30, 0))); }
    void cleanup()
    {
        // Clock and creator are static and would outlive the test. cleanup() also runs after a
        // failed check, which a reset at the end of a test body would not. The empty creator takes
        // back what JtlImporter::install() registered.
        Clock::reset();
        ShopImporter::setCreator(QStringLiteral("jtl"), {});
    }

    void pictureNames_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("name");
        // The hash is made from the picture number 5 that pictureNames() passes, not from the
        // source name or the bytes. A name is put together from prefix, article number,
        // underscore, hash, a dot and the ending with its own dot, which gives the two dots.
        const QString md5of5 = QStringLiteral("e4da3b7fbbce2345d7772b0674a318d5");
        // The ending is taken in small letters, so Bild.PNG is stored as png.
        QTest::newRow("capital png") << "uj" << "Bild.PNG" << "uj12_" + md5of5 + "..png";
        QTest::newRow("jpeg") << "uj" << "a.jpeg" << "uj12_" + md5of5 + "..jpg";
        // Without an ending, or with one such as gif, the name falls back to jpg.
        QTest::newRow("empty") << "uj" << "" << "uj12_" + md5of5 + "..jpg";
        QTest::newRow("gif") << "uj" << "a.gif" << "uj12_" + md5of5 + "..jpg";
        // The prefix loses its dots and slashes, ../x/y becoming xy, so the file stays in the
        // picture folder instead of climbing out of it.
        QTest::newRow("prefix kept in folder") << "../x/y" << "a.jpg" << "xy12_" + md5of5 + "..jpg";
    }
    void pictureNames()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, source);
        QFETCH(QString, name);
        QCOMPARE(JtlPictures::fileName(prefix, 12, 5, source), name);
    }

    void pictures_data() { JtlTestDb::addDrivers(); }
    void pictures()
    {
        QFETCH(bool, odbc);
        TestDataDir dir;
        JtlFixture f(dir.path());
        const QByteArray bytes = jpeg();
        // Numbers and order run against each other: picture 101 gets position 25 and picture 125
        // position 1. The first file below must therefore belong to 125, which a read in the order
        // of picture numbers would not give.
        for (int n = 1; n <= 25; ++n)
            f.picture(1, 100 + n, QStringLiteral("p.jpg"), bytes, 1, 26 - n);
        // A row without picture data, which must lead neither to a file nor to a name in the
        // article.
        f.picture(2, 201, QStringLiteral("e.png"), QByteArray(), 1, 1);
        // Two pictures of one article on platform 30 that differ in their last number, 7 and 8.
        // The calls for article 3 below use it to pick one of them or, with 0, both.
        f.picture(3, 301, QStringLiteral("a.jpg"), bytes, 30, 1, 7);
        f.picture(3, 302, QStringLiteral("b.jpg"), bytes, 30, 2, 8);
        QDir(dir.path()).mkpath(QStringLiteral("pics"));
        // File names are appended directly to this path, so it has to end with a slash, and the
        // directory has to exist before the first call.
        const QString folder = dir.filePath(QStringLiteral("pics")) + QLatin1Char('/');
        JtlTestDb db(f, odbc);
        JtlPictures pictures(*db.jtl, folder);
        JtlArticle a;
        pictures.addPictures(1, a, QStringLiteral("uj"), 1, 7);
        // Of the 25 pictures 19 are taken. The six beyond that limit are not written to disk
        // either, as the count of files below shows.
        QCOMPARE(a.pictureFiles.size(), 19);
        QCOMPARE(a.pictureFiles.first(), JtlPictures::fileName(QStringLiteral("uj"), 1, 125, QStringLiteral("p.jpg")));
        QFile stored(folder + a.pictureFiles.first());
        QVERIFY(stored.open(QIODevice::ReadOnly));
        QCOMPARE(stored.readAll(), bytes);
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 19); // no temporary file left

        // A second call adds nothing and writes nothing again.
        QFile::remove(folder + a.pictureFiles.first());
        // The article already holds its 19 names. The file deleted just before does not come back,
        // which shows that the second call did not merely overwrite the same files.
        pictures.addPictures(1, a, QStringLiteral("uj"), 1, 7);
        QCOMPARE(a.pictureFiles.size(), 19);
        QVERIFY(!QFile::exists(folder + a.pictureFiles.first()));

        // Picture data that does not decode is not written.
        f.exec(QStringLiteral("INSERT INTO tBild (kBild, cQuelle, bBild) VALUES (202, 'kaputt.jpg', X'FFD8FF00112233')"));
        f.exec(QStringLiteral("INSERT INTO tArtikelbildPlattform (kBild, kArtikel, kPlattform, nNr) VALUES (202, 2, 1, 2)"));
        JtlArticle empty;
        // Article 2 has one picture without data and one that does not decode. Both must be
        // missing from the list as well as from the disk, or an item would name a file that does
        // not exist.
        pictures.addPictures(2, empty, QStringLiteral("uj"), 1, 0);
        QVERIFY(empty.pictureFiles.isEmpty());
        QVERIFY(!QFile::exists(folder + JtlPictures::fileName(QStringLiteral("uj"), 2, 201, QStringLiteral("e.png"))));
        QVERIFY(!QFile::exists(folder + JtlPictures::fileName(QStringLiteral("uj"), 2, 202, QStringLiteral("kaputt.jpg"))));

        JtlArticle ebay;
        // The last argument narrows platform 30 down to the pictures stored with number 8, so 301,
        // stored with 7, is left out.
        pictures.addPictures(3, ebay, QStringLiteral("uj"), 30, 8);
        QCOMPARE(ebay.pictureFiles, QStringList{ JtlPictures::fileName(QStringLiteral("uj"), 3, 302, QStringLiteral("b.jpg")) });
        JtlArticle all;
        // With 0 there is no narrowing, and both pictures of the platform come.
        pictures.addPictures(3, all, QStringLiteral("uj"), 30, 0);
        QCOMPARE(all.pictureFiles.size(), 2);
    }

    // Parts of 31 categories, unchanged articles, duplicates and drops.
    void readerPages()
    {
        TestDataDir dir;
        JtlFixture f(dir.path());
        QList<int> categories;
        // 32 categories are one more than a part takes, so the reader works with two parts: 1 to
        // 31, and 32 alone.
        for (int c = 1; c <= 32; ++c)
            categories << c;
        for (int id = 1; id <= 60; ++id) {
            f.article(id);
            // Articles 1 to 55 go to the first part and 56 to 60 to the second, so the parts run
            // out at different times and the loop below has to go on until both are read.
            f.link(id, id <= 55 ? 1 : 32);
        }
        f.link(3, 2);  // second category of the same part
        f.link(4, 32); // also in the second part
        f.article(61, { { "kVaterArtikel", 1 } });
        f.link(61, 1);
        f.exec(QStringLiteral("UPDATE tArtikelBeschreibung SET cKurzBeschreibung='weg {#}' WHERE kArtikel=5"));
        f.exec(QStringLiteral("UPDATE tArtikel SET dMod='1999-01-01 00:00:00' WHERE kArtikel=6"));
        f.stock(7, 4);
        JtlTestDb db(f, false);
        JtlReaderSettings s;
        s.uid = QStringLiteral("uj");
        // Article 6, set back to 1999, falls before this day and is not read. The setting below it
        // drops article 61, which names article 1 as its parent.
        s.modifiedSince = QStringLiteral("2024-01-01");
        s.parentsOnly = true;
        JtlArticleReader reader(*db.jtl, s);
        JtlReadState state;
        // A stamp is the change date with the stock written straight after it: 2024-01-02 10:00:00
        // and stock 4 give 2024-01-02 10:00:004. An article can have several, divided by commas.
        // It counts as unchanged when they all match, so article 8, with stocks 0 and 1 in its
        // stamps, is delivered again.
        QMap<QString, QString> stamps{ { QStringLiteral("7"), QStringLiteral("2024-01-02 10:00:004") },
                                       { QStringLiteral("8"), QStringLiteral("2024-01-02 10:00:000,2024-01-02 10:00:001") } };
        // The stock has to be passed in along with the stamps. Without the 4 for article 7 its
        // stamp could not match, and it would come back as changed.
        QMap<int, int> stock{ { 7, 4 } };
        QStringList ids;
        QList<JtlArticle> first;
        int pages = 0;
        // The state carries the position of each part from one page to the next and has to be the
        // same object throughout. moreRows is set by page(), which is why the call comes before
        // the test.
        do {
            const QList<JtlArticle> page = reader.page(categories, state, stamps, stock);
            if (pages == 0)
                first = page;
            for (const JtlArticle &a : page)
                ids << a.articleId;
            ++pages;
        } while (state.moreRows);
        QCOMPARE(pages, 3);
        QVERIFY(!ids.contains(QStringLiteral("5")));  // ignore tag
        QVERIFY(!ids.contains(QStringLiteral("6")));  // older than the day
        QVERIFY(!ids.contains(QStringLiteral("7")));  // unchanged
        QVERIFY(ids.contains(QStringLiteral("8")));   // one stamp differs
        QVERIFY(!ids.contains(QStringLiteral("61"))); // a variant
        // The seen list also holds articles that the pages leave out, here the unchanged 7 and the
        // ignored 5. An article missing from the pages is therefore not one missing from JTL-Wawi.
        QVERIFY(state.seen.contains(QStringLiteral("uj_7")));
        QVERIFY(state.seen.contains(QStringLiteral("uj_5")));
        QCOMPARE(ids.count(QStringLiteral("4")), 1); // both parts return it, the page holds it once
        for (const JtlArticle &a : first)
            if (a.articleId == QLatin1String("3")) {
                // Article 3 is linked to 1 and 2 within one part. It comes as a single article
                // whose further category is kept beside the main one, not as two entries.
                QCOMPARE(a.categoryId, 1);
                QCOMPARE(a.extraCategoryIds, QList<int>{ 2 });
            }
        // A part that has been read to its end is marked with cursor -1, so later pages can pass
        // over it while the other part still has rows.
        QCOMPARE(state.cursors.value(JtlArticleReader::partKey(JtlArticleReader::parts(categories).first())), -1);
        JtlReadState none;
        // Without categories there is nothing to ask for. moreRows has to stay false, or a loop
        // like the one above would not end.
        QVERIFY(reader.page({}, none, {}, {}).isEmpty());
        QVERIFY(!none.moreRows);
    }

    // Reading the rows: rule -9 pauses ads without stock, -8 ends them and -10 leaves them alone.
    // Folder -9 holds online items, -7 paused ones and -2 those queued for sending, while a
    // positive number is a folder of the user.
    void stockRules_data()
    {
        QTest::addColumn<int>("rule");
        QTest::addColumn<int>("folder");
        QTest::addColumn<int>("stock");
        QTest::addColumn<QStringList>("kinds");
        QTest::addColumn<QString>("state");   // empty: as the folder says
        QTest::newRow("pause without stock") << -9 << -9 << 0 << QStringList{ "pause" } << "";
        // A negative stock triggers the rule just as 0 does, but the item still gets the -2 as its
        // quantity, as the check in stockRules() compares it with the value passed in.
        QTest::newRow("negative counts as none") << -9 << -9 << -2 << QStringList{ "pause" } << "";
        QTest::newRow("resume with stock") << -9 << -7 << 3 << QStringList{ "resume" } << "";
        QTest::newRow("active with stock") << -9 << -9 << 3 << QStringList() << "";
        QTest::newRow("end active") << -8 << -9 << 0 << QStringList{ "end" } << "";
        QTest::newRow("end paused") << -8 << -7 << 0 << QStringList{ "end" } << "";
        // The ad is ACTIVE and the rule would end it, yet an item in a user's folder is left alone
        // apart from its quantity.
        QTest::newRow("user folder only quantity") << -8 << 5 << 0 << QStringList() << "";
        // Ignoring concerns the ad only; the quantity is still brought up to date.
        QTest::newRow("ignore") << -10 << -9 << 0 << QStringList() << "";
        // By each ad's state, not the folder: an ad still active among the
        // paused ones is paused, one already paused is not asked again.
        QTest::newRow("paused folder, ad active") << -9 << -7 << 0 << QStringList{ "pause" } << "ACTIVE";
        QTest::newRow("paused folder, ad paused") << -9 << -7 << 0 << QStringList() << "PAUSED";
        // A copy queued for its update is online as well.
        QTest::newRow("queued copy paused") << -9 << -2 << 0 << QStringList{ "pause" } << "ACTIVE";
        QTest::newRow("queued copy ended") << -8 << -2 << 0 << QStringList{ "end" } << "ACTIVE";
    }
    void stockRules()
    {
        QFETCH(int, rule);
        QFETCH(int, folder);
        QFETCH(int, stock);
        QFETCH(QStringList, kinds);
        QFETCH(QString, state);
        // Unless a row names a state, it follows from the folder: PAUSED in -7 and ACTIVE
        // elsewhere. The later rows name one to set the ad's state against its folder.
        if (state.isEmpty())
            state = folder == -7 ? QStringLiteral("PAUSED") : QStringLiteral("ACTIVE");
        ShopTestFixture s;
        QVERIFY(s.isValid());
        ScriptedApiFactory scripted;
        TestDataDir dir;
        JtlFixture f(dir.path());
        JtlTestDb db(f, false);
        const int account = s.account(QStringLiteral("eBay Kleinanzeigen"), QStringLiteral("u"), QStringLiteral("p"));
        // The item is found by uid and article number: key 10 in the map below belongs to uj_10.
        // The account, ad number and active mark make it an ad the rule can act on.
        const int item = s.item({ { "folder", folder }, { "externalid", "uj_10" }, { "quantity", 1 }, { "account", account },
                                  { "ebay_active", 1 }, { "itemid", "100" }, { "state", state } });
        const int other = s.item({ { "folder", -9 }, { "externalid", "uj_11" }, { "quantity", 1 } });
        // JtlStockSync takes the uid and the stock rule from worker.current, so both have to be
        // set before the call.
        s.worker.current.interfaceUid = QStringLiteral("uj");
        s.worker.current.stockAction = rule;
        JtlStockSync(s.worker, *s.db, *db.jtl).reconcile({ { 10, stock } });
        QCOMPARE(s.value(item, "quantity").toInt(), stock);
        QCOMPARE(s.value(other, "quantity"), QStringLiteral("1")); // no stock entry: left alone
        // The complete list is compared, so an action too many fails just like a missing one.
        QCOMPARE(s.newsKinds(), kinds);
    }

    // Shutdown ends both passes at the next item.
    void shutdownEndsPassesPerItem_data()
    {
        QTest::addColumn<bool>("repair");
        QTest::newRow("reconcile") << false;
        QTest::newRow("category repair") << true;
    }
    void shutdownEndsPassesPerItem()
    {
        QFETCH(bool, repair);
        ShopTestFixture s;
        QVERIFY(s.isValid());
        TestDataDir dir;
        JtlFixture f(dir.path());
        // Both articles belong to category 2, while their items are put into the folder of
        // category 3 below. The repair thus has something to move for each of them.
        f.link(10, 2);
        f.link(11, 2);
        JtlTestDb db(f, false);
        const int b = s.db->insertRecord({ { "foldername", "B" }, { "externalid", "uj_2" }, { "modul", -33 } }, QStringLiteral("folders"));
        const int c = s.db->insertRecord({ { "foldername", "C" }, { "externalid", "uj_3" }, { "modul", -33 } }, QStringLiteral("folders"));
        const int first = s.item({ { "folder", c }, { "externalid", "uj_10" }, { "quantity", 1 } });
        const int second = s.item({ { "folder", c }, { "externalid", "uj_11" }, { "quantity", 1 } });
        s.worker.current.interfaceUid = QStringLiteral("uj");
        s.worker.current.stockAction = -10;
        // The first status message sets the shutdown flag in the middle of the pass. The lambda
        // has no receiver object and so runs at once, inside the emitting call. The item in hand
        // is still finished, and the next one is not touched.
        QObject::connect(&s.worker, &Shopware::getStatus, [](const QString &, int, int) { setAppDown(true); });
        if (repair)
            JtlStockSync(s.worker, *s.db, *db.jtl).repairCategories();
        else
            JtlStockSync(s.worker, *s.db, *db.jtl).reconcile({ { 10, 5 }, { 11, 5 } });
        // The flag is global. It is cleared before the first check, because a failing QCOMPARE
        // leaves the function at once and would carry the shutdown into the tests that follow.
        setAppDown(false);
        const char *column = repair ? "folder" : "quantity";
        const QString changed = repair ? QString::number(b) : QStringLiteral("5");
        const QString kept = repair ? QString::number(c) : QStringLiteral("1");
        // In the reconcile row the first item goes from 1 to 5 and the second stays at 1. In the
        // repair row the first moves from folder C to B and the second stays in C.
        QCOMPARE(s.value(first, column), changed);
        QCOMPARE(s.value(second, column), kept);
    }

    // A statement that fails for one article (here its tax rate) skips
    // that article: no new item, nothing written into its known items, no
    // queueing; the others are imported and the date stays, so the next
    // run reads it again.
    void failedStatementSkipsTheArticle()
    {
        ShopTestFixture s;
        QVERIFY(s.isValid());
        TestDataDir dir;
        JtlFixture f(dir.path());
        // The table has to go first, because a view of the same name replaces it. The rates move
        // to a second table that the view reads from.
        f.exec(QStringLiteral("DROP TABLE tSteuersatz"));
        f.exec(QStringLiteral("CREATE TABLE tSteuersatzWerte (kSteuerklasse INTEGER, fSteuersatz REAL)"));
        // For class 9 the view computes -9223372036854775807 - (9 - 8) = -9223372036854775808. Its
        // absolute value does not fit into 64 bits, so SQLite reports an error instead of a
        // number. Class 1 takes the other branch and gives 19.
        f.exec(QStringLiteral("INSERT INTO tSteuersatzWerte VALUES (1, 19), (9, 19)"));
        // Class 9 overflows abs(): the statement fails for its articles only.
        f.exec(QStringLiteral("CREATE VIEW tSteuersatz AS SELECT kSteuerklasse, CASE WHEN kSteuerklasse = 9 THEN "
                              "abs(-9223372036854775807 - (kSteuerklasse - 8)) ELSE fSteuersatz END AS fSteuersatz "
                              "FROM tSteuersatzWerte"));
        f.article(10, { { "dMod", "2024-03-01 08:00:00" } }, QStringLiteral("Stuhl"));
        f.article(11, { { "dMod", "2024-03-01 08:00:00" }, { "kSteuerklasse", 9 } }, QStringLiteral("Tisch neu"));
        f.article(12, { { "dMod", "2024-03-01 08:00:00" }, { "kSteuerklasse", 9 } }, QStringLiteral("Bank"));
        for (const int a : { 10, 11, 12 }) {
            f.link(a, 1);
            f.stock(a, 4);
        }
        const int folder = s.db->insertRecord({ { "foldername", "M" }, { "externalid", "uj_1" }, { "modul", -33 } },
                                              QStringLiteral("folders"));
        // A known online item with older texts and an older change mark than article 11. Title,
        // price, folder and mark all have to survive, since a half-written item would look up to
        // date to the next run.
        const int known = s.item({ { "folder", -9 }, { "externalid", "uj_11" }, { "external_change", "2024-01-01 00:00:00" },
                                   { "quantity", 4 }, { "price", 50 }, { "title", "Tisch" }, { "ebay_active", 1 } });
        s.db->insertRecord({ { "extapis_type", "jtl" }, { "extapis_name", "Wawi" }, { "extapis_uid", "uj" },
                             { "extapis_lastrefresh", "2000-01-01" } },
                           QStringLiteral("extapis"));
        JtlTestDb db(f, false);
        s.worker.current.interfaceUid = QStringLiteral("uj");
        s.worker.current.stockAction = -10;
        s.worker.current.overwriteAll = 1;
        // The run works from this date, while the row in extapis holds another one, 2000-01-01.
        // That the row still has its old value at the end shows that the run stored no date of its
        // own.
        s.worker.current.lastRefresh = QStringLiteral("1981-01-01");
        // The result is false although article 10 was imported: one skipped article is enough to
        // make the run unsuccessful, and the error text names the numbers of the skipped ones.
        QVERIFY(!JtlArticleImport(s.worker, *s.db, *db.jtl, s.db->adImagesPath(), s.db->thumbnailsPath()).run({}));
        QVERIFY2(s.worker.lastError.contains(QLatin1String("11")) && s.worker.lastError.contains(QLatin1String("12")),
                 qPrintable(s.worker.lastError));
        QCOMPARE(s.db->selectValue(QStringLiteral("SELECT folder FROM items WHERE externalid='uj_10'")).toInt(), folder);
        // Article 12 was new. It must not appear as an item without a proper price, and as the
        // date stays, it is read again later.
        QCOMPARE(s.db->countRows(QStringLiteral("SELECT * FROM items WHERE externalid='uj_12'")), 0);
        QCOMPARE(s.value(known, "title"), QStringLiteral("Tisch"));
        QCOMPARE(s.value(known, "price"), QStringLiteral("50"));
        QCOMPARE(s.value(known, "folder"), QStringLiteral("-9"));
        QCOMPARE(s.value(known, "external_change"), QStringLiteral("2024-01-01 00:00:00"));
        QCOMPARE(s.db->selectValue(QStringLiteral("SELECT extapis_lastrefresh FROM extapis WHERE extapis_uid='uj'")),
                 QStringLiteral("2000-01-01"));
    }

    // Pictures JTL-Wawi could not give (the statement fails): the new
    // article does not go out without them, a changed one keeps its change
    // mark, the run is no success naming them, and the date stays, so the
    // next run takes both again.
    void failedPictureStatementHoldsTheArticle()
    {
        ShopTestFixture s;
        QVERIFY(s.isValid());
        TestDataDir dir;
        JtlFixture f(dir.path());
        // Dropping this table makes the picture statement fail for both articles. That is
        // different from an article without pictures, where the statement succeeds and gives no
        // rows.
        f.exec(QStringLiteral("DROP TABLE tArtikelbildPlattform"));
        f.article(10, { { "dMod", "2024-03-01 08:00:00" } }, QStringLiteral("Stuhl"));
        f.article(11, { { "dMod", "2024-03-01 08:00:00" } }, QStringLiteral("Tisch neu"));
        for (const int a : { 10, 11 }) {
            f.link(a, 1);
            f.stock(a, 4);
        }
        // The folder of category 1 exists, so the new article has a place to go. That uj_10 is
        // still missing below comes from its pictures.
        s.db->insertRecord({ { "foldername", "M" }, { "externalid", "uj_1" }, { "modul", -33 } }, QStringLiteral("folders"));
        const int known = s.item({ { "folder", -9 }, { "externalid", "uj_11" }, { "external_change", "2024-01-01 00:00:00" },
                                   { "quantity", 4 }, { "price", 50 }, { "title", "Tisch" }, { "ebay_active", 1 } });
        s.db->insertRecord({ { "extapis_type", "jtl" }, { "extapis_name", "Wawi" }, { "extapis_uid", "uj" },
                             { "extapis_lastrefresh", "2000-01-01" } },
                           QStringLiteral("extapis"));
        JtlTestDb db(f, false);
        s.worker.current.interfaceUid = QStringLiteral("uj");
        s.worker.current.stockAction = -10;
        s.worker.current.overwriteAll = 1;
        s.worker.current.lastRefresh = QStringLiteral("1981-01-01");
        QVERIFY(!JtlArticleImport(s.worker, *s.db, *db.jtl, s.db->adImagesPath(), s.db->thumbnailsPath()).run({}));
        QVERIFY2(s.worker.lastError.contains(QLatin1String("10")) && s.worker.lastError.contains(QLatin1String("11")),
                 qPrintable(s.worker.lastError));
        QCOMPARE(s.db->countRows(QStringLiteral("SELECT * FROM items WHERE externalid='uj_10'")), 0);
        QCOMPARE(s.value(known, "folder"), QStringLiteral("-9"));
        QCOMPARE(s.value(known, "title"), QStringLiteral("Tisch"));
        // The old mark is what makes the next run see article 11 as changed. With the new one
        // stored, its pictures would not be asked for again.
        QCOMPARE(s.value(known, "external_change"), QStringLiteral("2024-01-01 00:00:00"));
        QCOMPARE(s.db->selectValue(QStringLiteral("SELECT extapis_lastrefresh FROM extapis WHERE extapis_uid='uj'")),
                 QStringLiteral("2000-01-01"));
    }

    // A changed article whose online item ran out of stock: the stock rule
    // pauses its ads before the item is queued for its update (queued, it
    // is no longer where the reconciliation looks).
    void changedOnlineItemTakesItsStockActionFirst()
    {
        ShopTestFixture s;
        QVERIFY(s.isValid());
        ScriptedApiFactory scripted;
        TestDataDir dir;
        JtlFixture f(dir.path());
        f.article(10, { { "dMod", "2024-03-01 08:00:00" } }, QStringLiteral("Neuer Titel"));
        f.link(10, 1);
        // Stock 0 against a quantity of 4 in both items: the article is changed and sold out at
        // once, so the run has two reasons to touch the online copy.
        f.stock(10, 0);
        const int folder = s.db->insertRecord({ { "foldername", "M" }, { "externalid", "uj_1" }, { "modul", -33 } },
                                              QStringLiteral("folders"));
        // Two items share uj_10: the one in the interface's folder, and the online copy created
        // below. The stock action concerns the copy, which has an account and an ad.
        s.item({ { "folder", folder }, { "externalid", "uj_10" }, { "external_change", "2024-01-01 00:00:00" }, { "quantity", 4 } });
        const int account = s.account(QStringLiteral("eBay Kleinanzeigen"), QStringLiteral("u"), QStringLiteral("p"));
        const int online = s.item({ { "folder", -9 }, { "externalid", "uj_10" }, { "external_change", "2024-01-01 00:00:00" },
                                    { "quantity", 4 }, { "account", account }, { "ebay_active", 1 }, { "itemid", "100" },
                                    { "state", "ACTIVE" } });
        JtlTestDb db(f, false);
        s.worker.current.interfaceUid = QStringLiteral("uj");
        s.worker.current.stockAction = -9;
        s.worker.current.overwriteAll = 1;
        s.worker.current.lastRefresh = QStringLiteral("1981-01-01");
        QVERIFY(JtlArticleImport(s.worker, *s.db, *db.jtl, s.db->adImagesPath(), s.db->thumbnailsPath()).run({}));
        QCOMPARE(s.newsKinds(), QStringList{ QStringLiteral("pause") });
        QCOMPARE(s.value(online, "state"), QStringLiteral("PAUSED"));
        QCOMPARE(s.value(online, "folder"), QStringLiteral("-2"));
        // The former folder shows the order of steps. The pause moved the item from -9 to -7, and
        // then the queueing moved it from -7 to -2. Queued first, it would have -9 here.
        QCOMPARE(s.value(online, "folderold"), QStringLiteral("-7"));
        QCOMPARE(s.value(online, "quantity"), QStringLiteral("0"));
    }

    // A changed article at stock 0 whose pause eBay Kleinanzeigen refuses
    // in the first run: markt.de pauses, the item keeps its contents and is
    // not queued (its update would go out as active); the next run pauses
    // the rest and only then queues the change.
    void changedArticleWaitsForItsRefusedPause()
    {
        ShopTestFixture s;
        QVERIFY(s.isValid());
        EbayKlFixture relay;
        relay.relay.setClock(&Clock::now);
        relay.relay.addAd({ QStringLiteral("100"), QStringLiteral("Sofa") });
        // The relay answers the pause script with status 500, so the eBay Kleinanzeigen ad stays
        // active while markt.de accepts its own pause. The item ends up half paused.
        relay.relay.overrideScript(QStringLiteral("/ad_pause.php"), FakeHttpServer::Reply{ 500, {}, "Fehler" });
        MarktDeFixture markt;
        FakeMarktDe::Ad mAd;
        mAd.id = QStringLiteral("m-200");
        markt.fake.addAd(mAd);
        TestDataDir dir;
        JtlFixture f(dir.path());
        f.article(10, { { "dMod", "2024-03-01 08:00:00" } }, QStringLiteral("Neuer Titel"));
        f.link(10, 1);
        f.stock(10, 0);
        const int folder = s.db->insertRecord({ { "foldername", "M" }, { "externalid", "uj_1" }, { "modul", -33 } },
                                              QStringLiteral("folders"));
        s.item({ { "folder", folder }, { "externalid", "uj_10" }, { "external_change", "2024-01-01 00:00:00" }, { "quantity", 4 } });
        const int eb = s.account(QStringLiteral("eBay Kleinanzeigen"), relay.account.username, relay.account.password,
                                 relay.account.token);
        const int mk = s.account(QStringLiteral("markt.de"), markt.account.username, markt.account.password);
        // One item with an active ad on each of two platforms. Each platform has its own state
        // column, so one can change while the other stays.
        const int online = s.item({ { "folder", -9 }, { "externalid", "uj_10" }, { "external_change", "2024-01-01 00:00:00" },
                                    { "quantity", 4 }, { "account", eb }, { "ebay_active", 1 }, { "itemid", "100" },
                                    { "state", "ACTIVE" }, { "account_marktde", mk }, { "marktde_active", 1 },
                                    { "marktdeid", "m-200" }, { "marktdestate", "ACTIVE" } });
        JtlTestDb db(f, false);
        s.worker.current.interfaceUid = QStringLiteral("uj");
        s.worker.current.stockAction = -9;
        s.worker.current.overwriteAll = 1;
        s.worker.current.lastRefresh = QStringLiteral("1981-01-01");
        // Each run builds a new import object, so nothing passes from the first to the second
        // except what stands in the databases, the worker and the two servers.
        auto run = [&] {
            return JtlArticleImport(s.worker, *s.db, *db.jtl, s.db->adImagesPath(), s.db->thumbnailsPath()).run({});
        };
        // A refused pause does not make the run fail; the item is just held back.
        QVERIFY(run());
        QCOMPARE(markt.fake.ad(QStringLiteral("m-200")).status, QStringLiteral("PAUSED"));
        QCOMPARE(s.value(online, "state"), QStringLiteral("ACTIVE"));
        QCOMPARE(s.value(online, "folder"), QStringLiteral("-9"));
        QCOMPARE(s.value(online, "title"), QStringLiteral("Sofa"));
        // Title and change mark stay together. With the new mark and the old title, the second run
        // would find nothing changed, and the update would be lost.
        QCOMPARE(s.value(online, "external_change"), QStringLiteral("2024-01-01 00:00:00"));

        // From here the relay accepts the pause. The second run makes up for it, and now that no
        // ad is active any more, it writes the new title and queues the item from -7.
        relay.relay.clearOverrides();
        QVERIFY(run());
        QCOMPARE(relay.relay.ad(QStringLiteral("100")).state, QStringLiteral("PAUSED"));
        QCOMPARE(s.value(online, "folder"), QStringLiteral("-2"));
        QCOMPARE(s.value(online, "folderold"), QStringLiteral("-7"));
        QCOMPARE(s.value(online, "title"), QStringLiteral("Neuer Titel"));
    }

    // Pictures from the network are fetched before the item's write
    // transaction: the database is free while the download runs.
    void picturesFetchedOutsideTheTransaction()
    {
        ShopTestFixture s;
        QVERIFY(s.isValid());
        TestDataDir dir;
        JtlFixture f(dir.path());
        f.article(10, {}, QStringLiteral("Stuhl"));
        f.link(10, 1);
        f.stock(10, 2);
        s.db->insertRecord({ { "foldername", "M" }, { "externalid", "uj_1" }, { "modul", -33 } }, QStringLiteral("folders"));
        FakeHttpServer web;
        QStringList freeDuringDownload;
        // The handler runs in the middle of the import, while the download is waiting for its
        // answer, and so sees the state the database is in at that moment.
        web.on("GET", QStringLiteral("/bild.jpg"), [&](const FakeHttpServer::Request &) {
            // BEGIN fails inside an open transaction.
            const bool free = s.db->execSql(QStringLiteral("BEGIN"));
            // The probe's own transaction has to be closed at once, or the import could not begin
            // the one it writes the item with.
            if (free)
                s.db->execSql(QStringLiteral("COMMIT"));
            freeDuringDownload << (free ? QStringLiteral("free") : QStringLiteral("locked"));
            FakeHttpServer::Reply reply;
            reply.body = jpeg();
            reply.headers << qMakePair(QByteArray("Content-Type"), QByteArray("image/jpeg"));
            return reply;
        });
        JtlTestDb db(f, false);
        s.worker.current.interfaceUid = QStringLiteral("uj");
        s.worker.current.stockAction = -10;
        s.worker.current.lastRefresh = QStringLiteral("1981-01-01");
        // The picture is named in the fixed text of the interface, not in JTL-Wawi, which is what
        // makes the import load it over the network.
        s.worker.current.fixText = QStringLiteral("ADDIMAGE[") + web.url(QStringLiteral("/bild.jpg")) + QLatin1Char(']');
        QVERIFY(JtlArticleImport(s.worker, *s.db, *db.jtl, s.db->adImagesPath(), s.db->thumbnailsPath()).run({}));
        // One entry also shows that the picture was fetched once, not a second time during the
        // write.
        QCOMPARE(freeDuringDownload, QStringList{ QStringLiteral("free") });
        QVERIFY(!s.db->selectValue(QStringLiteral("SELECT image FROM items WHERE externalid='uj_10'")).isEmpty());
    }

    void categoryRepair()
    {
        ShopTestFixture s;
        QVERIFY(s.isValid());
        TestDataDir dir;
        JtlFixture f(dir.path());
        // Article 10 is in three categories, and the first of them has no folder. The repair has
        // to pass it over and take B, the next one that has.
        f.link(10, 1); // A: no folder
        f.link(10, 2); // B
        f.link(10, 3); // C
        f.link(11, 3);
        JtlTestDb db(f, false);
        const int b = s.db->insertRecord({ { "foldername", "B" }, { "externalid", "uj_2" }, { "modul", -33 } }, QStringLiteral("folders"));
        const int c = s.db->insertRecord({ { "foldername", "C" }, { "externalid", "uj_3" }, { "modul", -33 } }, QStringLiteral("folders"));
        const int item = s.item({ { "folder", c }, { "externalid", "uj_10" } });
        const int online = s.item({ { "folder", -9 }, { "externalid", "uj_11" } });
        s.db->execSql(QStringLiteral("INSERT INTO itemstofolders (folder_id,item_id) VALUES ('uj_9','uj_11')"));
        s.worker.current.interfaceUid = QStringLiteral("uj");
        JtlStockSync(s.worker, *s.db, *db.jtl).repairCategories();
        QCOMPARE(s.value(item, "folder").toInt(), b);
        // The categories that did not become the item's folder are kept as links. uj_1 is among
        // them although there is no folder for it, and uj_2 is not, because B is the folder
        // itself.
        QCOMPARE(s.db->selectValue(QStringLiteral("SELECT GROUP_CONCAT(folder_id) FROM itemstofolders WHERE item_id='uj_10'")),
                 QStringLiteral("uj_1,uj_3"));
        // Article 11 belongs to category C, yet its item is online and stays in -9: the repair
        // does not pull an ad out of the folder that stands for its state.
        QCOMPARE(s.value(online, "folder"), QStringLiteral("-9"));
        QVERIFY(s.counts.contains(qMakePair(b, 1)));
        QVERIFY(s.counts.contains(qMakePair(c, 1)));

        // Categories that cannot be read keep the old links and folder.
        f.exec(QStringLiteral("DROP TABLE tkategorieartikel"));
        // A failed read must not be taken for an article without categories, which would remove
        // both links and leave the item without its place.
        JtlStockSync(s.worker, *s.db, *db.jtl).repairCategories();
        QCOMPARE(s.value(item, "folder").toInt(), b);
        QCOMPARE(s.db->countRows(QStringLiteral("SELECT * FROM itemstofolders WHERE item_id='uj_10'")), 2);
    }

    // A changed article updates its interface item and sends its online
    // copy to the outbox; an unchanged one only takes the stamp over.
    void changedArticleUpdatesItems()
    {
        ShopTestFixture s;
        QVERIFY(s.isValid());
        TestDataDir dir;
        JtlFixture f(dir.path());
        // The change date is later than the mark in both items, which is what makes the article a
        // changed one.
        f.article(10, { { "dMod", "2024-03-01 08:00:00" } }, QStringLiteral("Neuer Titel"));
        f.link(10, 1);
        f.stock(10, 4);
        f.picture(10, 5, QStringLiteral("a.jpg"), jpeg());
        const int folder = s.db->insertRecord({ { "foldername", "M" }, { "externalid", "uj_1" }, { "modul", -33 } },
                                              QStringLiteral("folders"));
        // The item has an old picture in the fifth place, while the article brings a single one.
        // Writing just the new picture would leave the old one in the ad.
        const int own = s.item({ { "folder", folder }, { "externalid", "uj_10" }, { "external_change", "2024-01-01 00:00:00" },
                                 { "quantity", 4 }, { "price", 12 }, { "image5", "alt.jpg" } });
        const int online = s.item({ { "folder", -9 }, { "externalid", "uj_10" }, { "external_change", "2024-01-01 00:00:00" },
                                    { "quantity", 4 }, { "ebay_active", 1 } });
        const int row = s.platformRow(online, QStringLiteral("shpock"), 1, QStringLiteral("s1"));
        // Clears the update mark of the platform row, so that the 1 found after the run can only
        // have been set by the import.
        s.db->execSql(QStringLiteral("UPDATE ip_items_platforms SET ip_do_update=0"));
        JtlTestDb db(f, false);
        s.worker.current.interfaceUid = QStringLiteral("uj");
        // With rule -10 and an unchanged stock of 4 no stock action takes part. What happens to
        // the online copy comes from the changed article alone.
        s.worker.current.stockAction = -10;
        s.worker.current.overwriteAll = 1;
        s.worker.current.lastRefresh = QStringLiteral("1981-01-01");
        QVERIFY(JtlArticleImport(s.worker, *s.db, *db.jtl, s.db->adImagesPath(), s.db->thumbnailsPath()).run({}));
        QCOMPARE(s.value(own, "title"), QStringLiteral("Neuer Titel"));
        QCOMPARE(s.value(own, "external_change"), QStringLiteral("2024-03-01 08:00:00"));
        // The interface's own item is updated where it is; only the online copy goes to the
        // outbox.
        QCOMPARE(s.value(own, "folder").toInt(), folder);
        QVERIFY(!s.value(own, "image").isEmpty());
        QVERIFY(s.value(own, "image5").isEmpty()); // old pictures beyond the new ones cleared
        QCOMPARE(s.value(online, "folder"), QStringLiteral("-2"));
        QCOMPARE(s.value(online, "folderold"), QStringLiteral("-9"));
        QCOMPARE(s.value(online, "do_update_ebay"), QStringLiteral("1"));
        QVERIFY(s.value(online, "lasterror").startsWith(QStringLiteral("WILLSEND")));
        QCOMPARE(s.platformValue(row, "ip_do_update"), QStringLiteral("1"));
        // The two counts belong together: one item more in the outbox and one less among the
        // online ones. Sent alone, one of them would leave the shown numbers wrong.
        QVERIFY(s.counts.contains(qMakePair(-2, 1)));
        QVERIFY(s.counts.contains(qMakePair(-9, -1)));
        QVERIFY(s.newsKinds().isEmpty());
    }

    // A new article of an interface that uploads new articles at once goes
    // to the outbox through the door, from the folder it was read into.
    void newArticleIsQueuedWhenAddedAutomatically()
    {
        ShopTestFixture s;
        QVERIFY(s.isValid());
        TestDataDir dir;
        JtlFixture f(dir.path());
        f.article(12, { { "dMod", "2024-03-01 08:00:00" } }, QStringLiteral("Neu"));
        f.link(12, 1);
        f.stock(12, 2);
        const int folder = s.db->insertRecord({ { "foldername", "M" }, { "externalid", "uj_1" }, { "modul", -33 },
                                                { "cat_ebay", "161" } },
                                              QStringLiteral("folders"));
        JtlTestDb db(f, false);
        s.worker.current.interfaceUid = QStringLiteral("uj");
        // This switch makes the difference: without it a new article stays in the folder of its
        // category, as in importReadsOnly().
        s.worker.current.addNewAuto = true;
        s.worker.current.lastRefresh = QStringLiteral("1981-01-01");
        QVERIFY(JtlArticleImport(s.worker, *s.db, *db.jtl, s.db->adImagesPath(), s.db->thumbnailsPath()).run({}));
        const int id = s.db->selectValue(QStringLiteral("SELECT id FROM items WHERE externalid = 'uj_12'")).toInt();
        QVERIFY(id > 0);
        QCOMPARE(s.value(id, "folder"), QStringLiteral("-2"));
        // The former folder is that of category 1, not 0 or the outbox, so the item was first
        // stored there and queued afterwards. The count of -1 for this folder below fits that.
        QCOMPARE(s.value(id, "folderold").toInt(), folder);
        QCOMPARE(s.value(id, "is_edit"), QStringLiteral("0"));
        QVERIFY(s.value(id, "lasterror").startsWith(QStringLiteral("WILLSEND")));
        QVERIFY(s.counts.contains(qMakePair(-2, 1)));
        QVERIFY(s.counts.contains(qMakePair(folder, -1)));
    }

    // An outbox ad a hold keeps takes neither texts, price, pictures nor
    // change mark of a changed article, with an entry, and the run keeps its
    // date so the next one reads the article again; after the hold that run
    // writes the change.
    void heldAdTakesTheChangeAfterItsHold_data()
    {
        // The rows come from a shared header and supply the is_edit values under which an outbox
        // item counts as held.
        addTextHoldRows();
    }

    void heldAdTakesTheChangeAfterItsHold()
    {
        QFETCH(int, isEdit);
        ShopTestFixture s;
        QVERIFY(s.isValid());
        TestDataDir dir;
        JtlFixture f(dir.path());
        f.article(10, { { "dMod", "2024-03-01 08:00:00" } }, QStringLiteral("Neuer Titel"));
        f.link(10, 1);
        f.stock(10, 4);
        f.picture(10, 1, QStringLiteral("a.jpg"), jpeg());
        s.db->insertRecord({ { "extapis_type", "jtl" }, { "extapis_uid", "uj" }, { "extapis_lastrefresh", "2000-01-01" } },
                           QStringLiteral("extapis"));
        const int folder = s.db->insertRecord({ { "foldername", "M" }, { "externalid", "uj_1" }, { "modul", -33 } },
                                              QStringLiteral("folders"));
        // Both items start with the same contents and differ in their folder and hold, so a
        // difference after the run comes from the hold alone.
        const QVariantMap columns { { "externalid", "uj_10" }, { "external_change", "2024-01-01 00:00:00" },
                                    { "quantity", 4 }, { "price", 12 }, { "title", "Alter Titel" }, { "image", "alt.jpg" } };
        QVariantMap held = columns;
        held.insert(QStringLiteral("folder"), -2);
        // A queued item remembers the folder it came from, so the held ad looks like one that was
        // sent to the outbox from category 1.
        held.insert(QStringLiteral("folderold"), folder);
        held.insert(QStringLiteral("is_edit"), isEdit);
        QVariantMap mine = columns;
        mine.insert(QStringLiteral("folder"), folder);
        const int own = s.item(mine);
        const int ad = s.item(held);
        JtlTestDb db(f, false);
        s.worker.current.interfaceUid = QStringLiteral("uj");
        s.worker.current.interfaceName = QStringLiteral("Wawi");
        s.worker.current.stockAction = -10;
        s.worker.current.overwriteAll = 1;
        s.worker.current.lastRefresh = QStringLiteral("1981-01-01");
        const auto run = [&] {
            return JtlArticleImport(s.worker, *s.db, *db.jtl, s.db->adImagesPath(), s.db->thumbnailsPath()).run({});
        };
        const QString lastRefresh = QStringLiteral("SELECT extapis_lastrefresh FROM extapis WHERE extapis_uid='uj'");
        // The run reports success, although one item was passed over. The entry and the unchanged
        // date are what show the hold.
        QVERIFY(run());
        QCOMPARE(s.value(own, "title"), QStringLiteral("Neuer Titel"));
        QCOMPARE(s.value(ad, "title"), QStringLiteral("Alter Titel"));
        QCOMPARE(s.value(ad, "price"), QStringLiteral("12"));
        QCOMPARE(s.value(ad, "image"), QStringLiteral("alt.jpg"));
        QCOMPARE(s.value(ad, "external_change"), QStringLiteral("2024-01-01 00:00:00"));
        QCOMPARE(s.value(ad, "is_edit"), QString::number(isEdit));
        // There is one entry for the held ad; the interface's own item was updated without any.
        QCOMPARE(s.newsKinds(), QStringList { QStringLiteral("xfail") });
        QCOMPARE(s.db->selectValue(lastRefresh), QStringLiteral("2000-01-01"));

        // The value 1 lifts the hold here. The article itself has not changed since, so the second
        // run can write it only because the ad kept its old mark and the date was not moved.
        s.db->execSql(QStringLiteral("UPDATE items SET is_edit=1 WHERE id=%1").arg(ad));
        QVERIFY(run());
        QCOMPARE(s.value(ad, "title"), QStringLiteral("Neuer Titel"));
        // The ad gets the same picture file as the interface's own item, in place of alt.jpg.
        QCOMPARE(s.value(ad, "image"), s.value(own, "image"));
        QCOMPARE(s.value(ad, "external_change"), QStringLiteral("2024-03-01 08:00:00"));
        // With nothing held back any more, the run stores the day of the fixed clock.
        QCOMPARE(s.db->selectValue(lastRefresh), QStringLiteral("2024-05-02"));
    }

    // A price the database does not hold (its column NULL) is no price of
    // 0: a new article is held with an entry, a known one keeps its item
    // as it is and its online copy stays where it is.
    void unreadablePrice_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<bool>("known");
        // Three price sources, each with an unknown and a known article, make six rows.
        for (const int source : { -10, -9, -7 }) {
            QTest::addRow("new, source %d", source) << source << false;
            QTest::addRow("known, source %d", source) << source << true;
        }
    }
    void unreadablePrice()
    {
        QFETCH(int, source);
        QFETCH(bool, known);
        ShopTestFixture s;
        QVERIFY(s.isValid());
        TestDataDir dir;
        JtlFixture f(dir.path());
        // An empty QVariant is stored as NULL. For source -10 the net price itself is missing. For
        // -9 and -7 it is there with 10, but the price they ask for is not, and the 10 must not be
        // used in its place.
        f.article(10, { { "dMod", "2024-03-01 08:00:00" }, { "fVKNetto", source == -10 ? QVariant() : QVariant(10) } },
                  QStringLiteral("Neuer Titel"));
        f.link(10, 1);
        f.stock(10, 4);
        const int folder = s.db->insertRecord({ { "foldername", "M" }, { "externalid", "uj_1" }, { "modul", -33 } },
                                              QStringLiteral("folders"));
        const QVariantMap columns { { "externalid", "uj_10" }, { "external_change", "2024-01-01 00:00:00" },
                                    { "quantity", 4 }, { "price", 12 }, { "title", "Alter Titel" } };
        // Works on a copy of the shared columns, so the two items can get different folders.
        auto in = [&columns](int where) {
            QVariantMap c = columns;
            c.insert(QStringLiteral("folder"), where);
            return c;
        };
        const int own = known ? s.item(in(folder)) : 0;
        const int online = known ? s.item(in(-9)) : 0;
        JtlTestDb db(f, false);
        s.worker.current.interfaceUid = QStringLiteral("uj");
        s.worker.current.stockAction = -10;
        s.worker.current.overwriteAll = 1;
        s.worker.current.priceSource = source;
        s.worker.current.lastRefresh = QStringLiteral("1981-01-01");
        // A missing price is no failed run, in contrast to a statement that fails: the article is
        // skipped and the result stays true.
        QVERIFY(JtlArticleImport(s.worker, *s.db, *db.jtl, s.db->adImagesPath(), s.db->thumbnailsPath()).run({}));
        if (known) {
            for (const int item : { own, online }) {
                QCOMPARE(s.value(item, "price"), QStringLiteral("12"));
                QCOMPARE(s.value(item, "title"), QStringLiteral("Alter Titel"));
            }
            QCOMPARE(s.value(online, "folder"), QStringLiteral("-9"));
            // A known article gets no entry, as its item goes on with the price it has. An entry
            // is written for the new one, which would otherwise be missing without a word.
            QVERIFY(s.newsKinds().isEmpty());
            return;
        }
        // Not even a held item is created, so no row with price 0 can be sent later.
        QCOMPARE(s.db->countRows(QStringLiteral("SELECT * FROM items")), 0);
        QCOMPARE(s.newsKinds(), QStringList { QStringLiteral("xfail") });
        QCOMPARE(s.news.first().textinfo,
                 QStringLiteral("Der Artikel \"Neuer Titel\" (Nr. 10) wird nicht übernommen: der Shop nennt keinen Preis"));
    }

    // The whole import on a read-only connection: nothing needs writing.
    void importReadsOnly()
    {
        ShopTestFixture s;
        QVERIFY(s.isValid());
        TestDataDir dir;
        JtlFixture f(dir.path());
        f.category(1, 0, QStringLiteral("Möbel"));
        f.article(10);
        f.link(10, 1);
        f.stock(10, 2);
        f.picture(10, 5, QStringLiteral("a.jpg"), jpeg());
        // The category's folder is created by hand, because JtlArticleImport does not build the
        // tree; in the full cycle the folders are there before the articles.
        const int folder = s.db->insertRecord({ { "foldername", "Möbel" }, { "externalid", "uj_1" }, { "modul", -33 } },
                                              QStringLiteral("folders"));
        // The source is filled before this, and the third argument opens the connection for
        // reading only. A statement that wrote to JTL-Wawi would fail and show up in the result
        // below.
        JtlTestDb db(f, false, true);
        s.worker.current.interfaceUid = QStringLiteral("uj");
        s.worker.current.stockAction = -10;
        s.worker.current.pictureSet = 1;
        s.worker.current.lastRefresh = QStringLiteral("1981-01-01");
        JtlArticleImport run(s.worker, *s.db, *db.jtl, s.db->adImagesPath(), s.db->thumbnailsPath());
        QVERIFY(run.run({}));
        QCOMPARE(s.db->selectValue(QStringLiteral("SELECT folder FROM items WHERE externalid='uj_10'")).toInt(), folder);
        QVERIFY(!s.db->selectValue(QStringLiteral("SELECT image FROM items WHERE externalid='uj_10'")).isEmpty());
    }

    // Both options work once: set to exactly 1, they keep this run from importing, and are then
    // emptied. If both are set, ignorejtl goes first and fixjtl stays for the next run. A value
    // such as 01 has no effect, so the article is imported and the option is left as it was.
    void runOptions_data()
    {
        QTest::addColumn<QString>("ignore");
        QTest::addColumn<QString>("fix");
        QTest::addColumn<int>("items");
        QTest::addColumn<QString>("ignoreAfter");
        QTest::addColumn<QString>("fixAfter");
        QTest::newRow("ignore") << "1" << "" << 0 << "" << "";
        QTest::newRow("both") << "1" << "1" << 0 << "" << "1";
        QTest::newRow("fix") << "" << "1" << 0 << "" << "";
        QTest::newRow("not exactly one") << "01" << "" << 1 << "01" << "";
    }
    void runOptions()
    {
        QFETCH(QString, ignore);
        QFETCH(QString, fix);
        QFETCH(int, items);
        QFETCH(QString, ignoreAfter);
        QFETCH(QString, fixAfter);
        ShopTestFixture s;
        QVERIFY(s.isValid());
        TestDataDir dir;
        JtlFixture f(dir.path());
        f.article(10);
        f.link(10, 1);
        // Article and folder are complete in each row, so an item count of 0 comes from the
        // options.
        s.db->insertRecord({ { "foldername", "M" }, { "externalid", "uj_1" }, { "modul", -33 } }, QStringLiteral("folders"));
        s.db->setOption(QStringLiteral("ignorejtl"), ignore);
        s.db->setOption(QStringLiteral("fixjtl"), fix);
        JtlTestDb db(f, false);
        s.worker.current.interfaceUid = QStringLiteral("uj");
        s.worker.current.stockAction = -10;
        s.worker.current.lastRefresh = QStringLiteral("1981-01-01");
        QVERIFY(JtlArticleImport(s.worker, *s.db, *db.jtl, s.db->adImagesPath(), s.db->thumbnailsPath()).run({}));
        QCOMPARE(s.db->countRows(QStringLiteral("SELECT * FROM items")), items);
        QCOMPARE(s.db->getOption(QStringLiteral("ignorejtl")), ignoreAfter);
        QCOMPARE(s.db->getOption(QStringLiteral("fixjtl")), fixAfter);
    }

    // A JTL-Wawi database on SQLite is read through a page cache sized for
    // its file, as the program's own data file is.
    void odbcSqliteDatabaseGetsItsCache()
    {
        if (!JtlFixture::odbcAvailable())
            QSKIP("no ODBC driver manager");
        ShopTestFixture s;
        QVERIFY(s.isValid());
        TestDataDir dir;
        JtlFixture f(dir.path());
        f.article(10);
        ShopInterface shop;
        // Loads the interface by the row id that addJtlInterface() returns, so the importer gets
        // its connection text from the database, as in a real run.
        QVERIFY(ShopInterface::load(*s.db, addJtlInterface(s, f, -9), shop));
        JtlImporter importer;
        // open() has to succeed before anything is asked of odbcDatabase, and close() comes after
        // the last query, since the settings belong to that one connection.
        QVERIFY(importer.open(s.worker, *s.db, shop));
        const qint64 size = SqliteSession::databaseBytes(s.db->odbcDatabase);
        QVERIFY(size > 0);
        QSqlQuery query(s.db->odbcDatabase);
        QVERIFY(query.exec(QStringLiteral("PRAGMA cache_size")) && query.next());
        // SQLite reads a negative cache_size as KiB and a positive one as a number of pages, hence
        // the minus sign. mmap_size below is given in bytes.
        QCOMPARE(query.value(0).toLongLong(), -SqliteSession::cacheKib(size));
        QVERIFY(query.exec(QStringLiteral("PRAGMA mmap_size")) && query.next());
        QCOMPARE(query.value(0).toLongLong(), SqliteSession::mapBytes(size));
        importer.close(s.worker, *s.db);
    }

    // A JTL-Wawi interface through the worker's cycle and the program's own
    // ODBC path: folders, new items with pictures and links, the update of a
    // changed article, the pause of an ad without stock through the real
    // eBay Kleinanzeigen adapter, and a failing stock read that keeps the
    // refresh date.
    void cycleThroughOdbc()
    {
        if (!JtlFixture::odbcAvailable())
            QSKIP("no ODBC driver manager");
        ShopTestFixture s;
        QVERIFY(s.isValid());
        EbayKlFixture relay;
        // The relay has to know ad 100 from the start, because the second cycle pauses it through
        // the real adapter.
        relay.relay.addAd({ QStringLiteral("100"), QStringLiteral("Stuhl") });
        relay.relay.setClock(&Clock::now);
        TestDataDir dir;
        JtlFixture f(dir.path());
        f.category(1, 0, QStringLiteral("Möbel"));
        f.category(2, 1, QStringLiteral("Stühle"));
        // The buffer of 1 is taken off the stock. The two stock rows below add up to 2 + 2 = 4,
        // and 4 - 1 = 3 is the quantity expected after the first cycle.
        f.article(10, { { "nPuffer", 1 } }, QStringLiteral("Stuhl"));
        // Category 2 is linked before category 1. The item goes into the folder of 2, and 1 is
        // kept as a link in itemstofolders.
        f.link(10, 2);
        f.link(10, 1);
        f.stock(10, 2);
        f.stock(10, 2);
        f.picture(10, 5, QStringLiteral("a.jpg"), jpeg(), 1, 1);
        // The data is a JPEG, but the stored name follows the source name and ends in png.
        f.picture(10, 6, QStringLiteral("b.png"), jpeg(), 1, 2);
        f.article(11, {}, QStringLiteral("Leer"));
        f.link(11, 1);
        f.stock(11, 0);
        const int eb = s.account(QStringLiteral("eBay Kleinanzeigen"), relay.account.username, relay.account.password,
                                 relay.account.token);
        const int shop = addJtlInterface(s, f, -9, eb);
        // The importer has to be registered before the cycle starts, or the worker would have none
        // for interfaces of type jtl. cleanup() takes it out again.
        JtlImporter::install();
        s.worker.runCycle(*s.db);

        const QString chairs = s.db->selectValue(QStringLiteral("SELECT id FROM folders WHERE externalid='uj_2'"));
        QVERIFY(!chairs.isEmpty());
        const DbRows items = s.db->selectRows(QStringLiteral("SELECT * FROM items WHERE externalid LIKE 'uj_%'"));
        QCOMPARE(items.size(), 1); // article 11 has no stock
        const DbRow item = items.first();
        QCOMPARE(item.value(QStringLiteral("folder")).toString(), chairs);
        QCOMPARE(item.value(QStringLiteral("quantity")).toInt(), 3);
        QCOMPARE(item.value(QStringLiteral("price")).toInt(), 12);
        QCOMPARE(item.value(QStringLiteral("account")).toInt(), eb);
        QCOMPARE(item.value(QStringLiteral("image")).toString(), JtlPictures::fileName(QStringLiteral("uj"), 10, 5, QStringLiteral("a.jpg")));
        QCOMPARE(item.value(QStringLiteral("image2")).toString(), JtlPictures::fileName(QStringLiteral("uj"), 10, 6, QStringLiteral("b.png")));
        QVERIFY(QFile::exists(s.db->adImagesPath() + item.value(QStringLiteral("image")).toString()));
        QCOMPARE(s.db->selectValue(QStringLiteral("SELECT folder_id FROM itemstofolders WHERE item_id='uj_10'")), QStringLiteral("uj_1"));
        QCOMPARE(s.newsKinds(), QStringList{ "newjtl" });
        // The refresh date moves to the fixed day only now that stock, articles and pictures have
        // been read.
        QCOMPARE(s.db->selectValue(QStringLiteral("SELECT extapis_lastrefresh FROM extapis WHERE id=%1").arg(shop)),
                 QStringLiteral("2024-05-02"));
        QVERIFY(s.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM itemshistory WHERE infotype='xfail'")) == QLatin1String("0"));

        // Online now; JTL-Wawi changes the article and its stock runs out.
        const int id = item.value(QStringLiteral("id")).toInt();
        // Puts the item online by hand, with the ad number the relay knows, so that the pause in
        // the next cycle finds its target.
        s.db->execSql(QStringLiteral("UPDATE items SET folder=-9, itemid='100', state='ACTIVE', ebay_active=1 WHERE id=%1").arg(id));
        // The first cycle stored 2024-05-02, which lies after the article's new change date of
        // 2024-05-01. The date is set back so that the next cycle reads the interface anew.
        s.db->execSql(QStringLiteral("UPDATE extapis SET extapis_lastrefresh='2000-01-01'"));
        f.exec(QStringLiteral("UPDATE tlagerbestand SET fVerfuegbar=0 WHERE kArtikel=10"));
        // The buffer is removed together with the stock, so the quantity comes out as 0 with
        // nothing left to subtract.
        f.exec(QStringLiteral("UPDATE tArtikel SET nPuffer=0, dMod='2024-05-01 08:00:00' WHERE kArtikel=10"));
        s.news.clear();
        s.worker.runCycle(*s.db);
        QCOMPARE(s.value(id, "quantity"), QStringLiteral("0"));
        QCOMPARE(s.value(id, "state"), QStringLiteral("PAUSED"));
        // The item ends among the paused ones and not in the outbox, and the pause is the one
        // entry of this cycle.
        QCOMPARE(s.value(id, "folder"), QStringLiteral("-7"));
        QCOMPARE(s.newsKinds(), QStringList{ "pause" });

        // A stock read that fails keeps the date and leaves an entry.
        s.db->execSql(QStringLiteral("UPDATE extapis SET extapis_lastrefresh='2000-01-01'"));
        // An unreadable stock must not be taken for stock 0, which would act on ads for no reason.
        // The cycle gives one entry with the error and leaves the date, so the next one tries
        // again.
        f.exec(QStringLiteral("DROP TABLE tlagerbestand"));
        s.news.clear();
        s.worker.runCycle(*s.db);
        QCOMPARE(s.newsKinds(), QStringList{ "xfail" });
        QVERIFY(s.news.first().textinfo.startsWith(QStringLiteral("Der Lagerbestand konnte nicht aus JTL-Wawi gelesen werden: ")));
        QCOMPARE(s.db->selectValue(QStringLiteral("SELECT extapis_lastrefresh FROM extapis WHERE id=%1").arg(shop)),
                 QStringLiteral("2000-01-01"));
    }
};

QTEST_MAIN(TstJtlImport)
#include "tst_jtlimport.moc"
