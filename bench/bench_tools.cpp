/*
 * Fills a fresh data directory with 50 000 items and 200 000 work rows, then times a duplicate
 * search, SKU linking and a grouped count on them. After that it writes picture files to the
 * database's image path and times packing the directory into an archive and unpacking it again.
 * The steps build on each other: the rows are committed before the first timing, and the restore
 * reads the file the backup wrote.
 */
#include "BenchRegistry.h"
#include "TestDataDir.h"

#include "db/Dbfunc.h"
#include "tools/FolderCompressor.h"
#include "tools/ImageCleaner.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

KV_BENCH("tools")
{
    TestDataDir dir;
    qApp->setProperty("datadir", dir.path());
    Dbfunc db(dir.path(), nullptr);
    const int ads = 50000;
    // One transaction around all 250 000 inserts; without it each would be committed by itself.
    db.execSql(QStringLiteral("BEGIN"));
    // Titles repeat after 40 000, so 10 000 of them occur twice; each SKU occurs ten times, nine
    // in folder -9 and once in folder 3 with an external id. Ad 45000 is 'Titel 5000', account 0,
    // SKU-0, '1_45000'.
    for (int i = 0; i < ads; ++i)
        db.execSql(QStringLiteral("INSERT INTO items (title, account, folder, sku, externalid) VALUES ('Titel %1', %2, %3, 'SKU-%4', %5)")
                       .arg(i % 40000)
                       .arg(i % 3)
                       .arg(i < 45000 ? -9 : 3)
                       .arg(i % 5000)
                       .arg(i < 45000 ? QStringLiteral("''") : QStringLiteral("'1_%1'").arg(i)));
    // Days stop at 28 so that they exist in each month, and both parts are padded to two digits:
    // row 13 gives 2026-02-14. All rows fall into the year queried below, half of them insert and
    // half answer.
    for (int i = 0; i < 200000; ++i)
        db.execSql(QStringLiteral("INSERT INTO items_work (account, indate, itemid, theaction) VALUES (%1, '2026-%2-%3 10:00:00', '1', '%4')")
                       .arg(i % 3)
                       .arg(i % 12 + 1, 2, 10, QLatin1Char('0'))
                       .arg(i % 28 + 1, 2, 10, QLatin1Char('0'))
                       .arg(i % 2 ? QStringLiteral("insert") : QStringLiteral("answer")));
    db.execSql(QStringLiteral("COMMIT"));

    QElapsedTimer timer;
    timer.start();
    ImageCleaner(ImageCleaner::FindDuplicates, QString()).work();
    BenchRegistry::report(QStringLiteral("duplicate finder, 50 000 ads"), timer.elapsed() / 1000.0, QStringLiteral("s"));
    timer.restart();
    ImageCleaner(ImageCleaner::LinkSkus, QString()).work();
    BenchRegistry::report(QStringLiteral("SKU linking, 50 000 ads"), timer.elapsed() / 1000.0, QStringLiteral("s"));
    timer.restart();
    db.selectRows(QStringLiteral("SELECT count(id) AS M, theaction FROM items_work WHERE DATE(indate)>=DATE('2026-01-01') "
                                 "AND DATE(indate)<=DATE('2026-12-31') GROUP BY theaction"));
    BenchRegistry::report(QStringLiteral("statistics counts, a year of 200 000 work actions"), timer.elapsed(), QStringLiteral("ms"));

    // Pictures: 25 000 files of 8 KB (200 MB), one of 64 MB; KV_BENCH_FULL
    // makes it 250 000 (2 GB).
    const bool full = qEnvironmentVariableIsSet("KV_BENCH_FULL");
    const int pictures = full ? 250000 : 25000;
    const QString pictureLabel = full ? QStringLiteral("250 000 pictures + 64 MB file (2.1 GB)")
                                      : QStringLiteral("25 000 pictures + 64 MB file (264 MB)");
    const QString pics = db.adImagesPath();
    QByteArray bytes(8192, '\0');
    // The shifted term keeps the pattern from repeating every 256 bytes: byte 0 is 0, byte 256 is
    // 8.
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7 + (i >> 5));
    for (int i = 0; i < pictures; ++i) {
        QFile f(pics + QStringLiteral("p%1.jpg").arg(i));
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
    }
    {
        QFile big(pics + QStringLiteral("gross.jpg"));
        if (big.open(QIODevice::WriteOnly))
            for (int i = 0; i < 8192; ++i)
                big.write(bytes);
    }
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
    const double before = BenchRegistry::peakMemoryMb();
    // The archive goes to a second directory, so the backup does not pack its own output.
    TestDataDir out;
    timer.restart();
    FolderCompressor(dir.path(), out.filePath(QStringLiteral("k.backup"))).work();
    BenchRegistry::report(QStringLiteral("backup, ") + pictureLabel, timer.elapsed() / 1000.0, QStringLiteral("s"));
    timer.restart();
    FolderCompressor(out.filePath(QStringLiteral("k.backup")), out.filePath(QStringLiteral("r"))).workdecomp();
    BenchRegistry::report(QStringLiteral("restore of that archive"), timer.elapsed() / 1000.0, QStringLiteral("s"));
    BenchRegistry::report(QStringLiteral("backup and restore, peak memory growth"), BenchRegistry::peakMemoryMb() - before, QStringLiteral("MB"));
}
