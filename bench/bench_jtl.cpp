/*
 * Times a first import from a JTL-Wawi fixture and then the repair of category links, both on the
 * same two databases. The repair part replaces the items and the links but keeps the folders that
 * the import made, so it has to come second. Statements are counted by the importer and by
 * JtlSqlDatabase and divided by the number of articles or items. Without an ODBC driver manager
 * the benchmark reports one skipped line and ends before it makes a database.
 */
#include "BenchRegistry.h"
#include "JpegFixture.h"
#include "DbTestEngine.h"
#include "JtlFixture.h"
#include "TestDataDir.h"

#include "db/Dbfunc.h"
#include "shops/Shopware.h"
#include "shops/jtl/JtlImporter.h"
#include "shops/jtl/JtlSqlDatabase.h"
#include "shops/jtl/JtlStockSync.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>

// The JTL-Wawi import on an SQLite copy of a JTL-Wawi database reached
// through QODBC, as the program reaches SQL Server: a first import of
// articles with three warehouses and two pictures each through the worker's
// cycle (time, statements per article), and the category repair of items
// with their category links. KV_BENCH_JTL_FULL=1 runs 20 000 articles and
// the repair with 2 000 folders and 100 000 links; the default is 500
// articles, 100 folders and 5 000 links.
namespace {

// One picture serves all articles; at 16x16, decoding it adds little to the import time.
QByteArray smallJpeg()
{
    return plainJpeg(16, 16, Qt::darkGreen);
}

} // namespace

KV_BENCH("jtl")
{
    const bool full = qEnvironmentVariableIntValue("KV_BENCH_JTL_FULL") == 1;
    const int articles = full ? 20000 : 500;
    const int folders = full ? 2000 : 100;
    const int links = full ? 100000 : 5000;
    if (!JtlFixture::odbcAvailable()) {
        BenchRegistry::report(QStringLiteral("jtl SKIPPED, no ODBC driver manager"), 0, QStringLiteral(""));
        return;
    }

    auto *env = new DbTestEngine(QStringLiteral("sqlite"));
    qApp->setProperty("currentDataPath", env->dataDir());
    auto db = env->openMain();
    auto *dir = new TestDataDir;
    auto *wawi = new JtlFixture(dir->path());
    const QByteArray picture = smallJpeg();
    wawi->exec(QStringLiteral("BEGIN"));
    // The first 20 categories are roots and the others hang under them: 21 goes below 2, and 40
    // below 1. A parent therefore exists before its children.
    for (int c = 1; c <= folders; ++c)
        wawi->category(c, c <= 20 ? 0 : (c % 20) + 1, QStringLiteral("Kategorie %1").arg(c));
    for (int a = 1; a <= articles; ++a) {
        wawi->article(a, {}, QStringLiteral("Artikel %1").arg(a));
        // Spreads the articles evenly over the categories 1 to folders: with 100 folders, article
        // 99 goes to 100 and article 100 to 1.
        wawi->link(a, (a % folders) + 1);
        for (int w = 0; w < 3; ++w)
            wawi->stock(a, 1 + w);
        // Picture ids stay unique across articles: article 1 has 2 and 3, article 2 has 4 and 5.
        wawi->picture(a, 2 * a, QStringLiteral("a.jpg"), picture, 1, 1);
        wawi->picture(a, 2 * a + 1, QStringLiteral("b.jpg"), picture, 1, 2);
    }
    // Has to come before the import, whose own connection does not see uncommitted rows.
    wawi->exec(QStringLiteral("COMMIT"));
    // The uid is the prefix of the external ids that the queries below look for, such as
    // benchjtl_1.
    db->insertRecord({ { "extapis_type", "jtl" }, { "extapis_name", "Wawi" }, { "extapis_uid", "benchjtl" },
                       { "extapis_active", 1 }, { "extapis_field7", wawi->odbcText() }, { "extapis_nostockaction", -9 } },
                     QStringLiteral("extapis"));

    // The steps the worker's cycle takes for the interface, so the
    // statements on the JTL-Wawi connection can be counted.
    Shopware worker;
    ShopInterface shop;
    ShopInterface::load(*db, db->selectValue(QStringLiteral("SELECT id FROM extapis")).toInt(), shop);
    worker.loadInterface(shop);
    JtlImporter importer;
    QElapsedTimer clock;
    clock.start();
    if (!importer.open(worker, *db, shop))
        BenchRegistry::report(QStringLiteral("jtl FAILED to open: ") + worker.lastError, 0, QString());
    // Categories go first, so the folders are there when the articles are imported.
    importer.importCategories(worker, *db);
    importer.importArticles(worker, *db, shop.accounts);
    // Read before close, so anything close runs is left out of the count, although its time is
    // part of ms.
    const int statements = importer.statementCount();
    importer.close(worker, *db);
    const double ms = clock.nsecsElapsed() / 1e6;
    const int imported = db->countRows(QStringLiteral("SELECT id FROM items WHERE externalid LIKE 'benchjtl_%'"));
    // The figures below divide by the planned number of articles, so a partial import would make
    // them look too good.
    if (imported != articles)
        BenchRegistry::report(QStringLiteral("jtl first import INCOMPLETE, items"), imported, QStringLiteral("items"));
    BenchRegistry::report(QStringLiteral("jtl first import statements per article"), double(statements) / articles,
                          QStringLiteral("statements"));
    BenchRegistry::report(QStringLiteral("jtl first import of %1 articles (3 warehouses, 2 pictures each) through QODBC, time")
                              .arg(articles),
                          ms, QStringLiteral("ms"));
    BenchRegistry::report(QStringLiteral("jtl first import time per article"), ms / articles, QStringLiteral("ms"));

    // Category repair: items in user folders, each with one main and four
    // further categories in JTL-Wawi.
    const int items = links / 4;
    wawi->exec(QStringLiteral("BEGIN"));
    wawi->exec(QStringLiteral("DELETE FROM tkategorieartikel"));
    // The step of 7 gives each item five different categories: with 100 folders, item 1 gets 2, 9,
    // 16, 23 and 30.
    for (int a = 1; a <= items; ++a)
        for (int k = 0; k < 5; ++k)
            wawi->link(a, ((a + k * 7) % folders) + 1);
    wawi->exec(QStringLiteral("COMMIT"));
    db->execSql(QStringLiteral("DELETE FROM items"));
    // Emptied so that the rows counted after the repair are its own.
    db->execSql(QStringLiteral("DELETE FROM itemstofolders"));
    const QString firstFolder = db->selectValue(QStringLiteral("SELECT id FROM folders WHERE externalid='benchjtl_1'"));
    db->database.transaction();
    // All items start in the folder of category 1 and without further links. Their external ids
    // carry the article number, which ties them to the links written above.
    for (int a = 1; a <= items; ++a)
        db->insertRecord({ { "title", QStringLiteral("Artikel %1").arg(a) }, { "folder", firstFolder.toInt() },
                           { "externalid", QStringLiteral("benchjtl_%1").arg(a) } },
                         QStringLiteral("items"));
    db->database.commit();
    QSqlDatabase repairConnection = wawi->open(QStringLiteral("benchjtl_repair"), true);
    {
        // The block ends the life of jtl before its connection is removed. The dialect is SQLite
        // because that is what answers behind ODBC.
        JtlSqlDatabase jtl(repairConnection, JtlSqlDatabase::Dialect::Sqlite);
        // The importer is not used here, so the uid is set by hand to match the external ids.
        worker.current.interfaceUid = QStringLiteral("benchjtl");
        clock.restart();
        JtlStockSync(worker, *db, jtl).repairCategories();
        const double repair = clock.nsecsElapsed() / 1e6;
        const int written = db->countRows(QStringLiteral("SELECT item_id FROM itemstofolders"));
        BenchRegistry::report(QStringLiteral("jtl category repair of %1 items, %2 folders, %3 links, time")
                                  .arg(items)
                                  .arg(db->countRows(QStringLiteral("SELECT id FROM folders WHERE externalid LIKE 'benchjtl_%'")))
                                  .arg(written),
                              repair, QStringLiteral("ms"));
        BenchRegistry::report(QStringLiteral("jtl category repair statements per item"),
                              double(jtl.statementCount()) / items, QStringLiteral("statements"));
    }
    repairConnection.close();
    // removeDatabase wants no handle to the connection left in use, so the local one is replaced
    // by an empty one first.
    repairConnection = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("benchjtl_repair"));
}
