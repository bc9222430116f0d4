/*
 * Measures reading a wide SQLite table through Dbfunc::selectRows against a bare QSqlQuery loop,
 * and copying a generated local database to MySQL. Both benchmarks build their data first, time
 * the work alone and hand the figures to BenchRegistry::report. A failed set-up is reported with
 * value 1 and ends the benchmark early, while a missing MariaDB server counts as a skip with value
 * 0.
 */
#include "BenchRegistry.h"
#include "DataGenerator.h"
#include "DbTestEngine.h"

#include "db/Dbfunc.h"
#include "db/MySqlTransfer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

namespace {

constexpr int kRows = 50000;
constexpr int kColumns = 150;

bool fillWideTable(Dbfunc &db)
{
    QStringList columns;
    QStringList placeholders;
    for (int c = 0; c < kColumns; ++c) {
        columns << QStringLiteral("c%1 TEXT").arg(c);
        placeholders << QStringLiteral("?");
    }
    if (!db.execSql(QStringLiteral("CREATE TABLE wide (id INTEGER PRIMARY KEY, %1)").arg(columns.join(QLatin1String(", ")))))
        return false;
    // One transaction spans all 50000 inserts; without it SQLite would commit each row on its own
    // and filling would take far longer.
    db.database.transaction();
    QSqlQuery insert(db.database);
    // NULL lets SQLite assign the integer key, so placeholder 0 belongs to c0 and not to id.
    insert.prepare(QStringLiteral("INSERT INTO wide VALUES (NULL, %1)").arg(placeholders.join(QLatin1String(", "))));
    // The text repeats every 1000 steps: row 999 gives "v999" in c0 and "v0" in c1.
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c)
            insert.bindValue(c, QStringLiteral("v%1").arg((r + c) % 1000));
        if (!insert.exec())
            return false;
    }
    return db.database.commit();
}

} // namespace

KV_BENCH("selectrows")
{
    // Declared before db, so the directory is removed only after db has been destroyed.
    QTemporaryDir dir;
    qApp->setProperty("datadir", dir.path() + QLatin1Char('/'));
    Dbfunc db(QStringLiteral("bench"));
    if (!fillWideTable(db)) {
        BenchRegistry::report("selectRows: could not fill the table (error)", 1, "");
        return;
    }
    const QString select = QStringLiteral("SELECT * FROM wide");

    // The peak since now: earlier benchmarks of the same run may have set
    // a higher one.
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
    // QFile buffers the write, so closing makes sure the reset has reached the kernel before the
    // baseline is read.
    clearRefs.close();
    const double before = BenchRegistry::peakMemoryMb();
    QElapsedTimer timer;
    timer.start();
    {
        QSqlQuery raw(db.database);
        // Has to be set before exec; the driver then need not keep rows already passed, which
        // makes this loop the low-memory reference.
        raw.setForwardOnly(true);
        raw.exec(select);
        const int count = raw.record().count();
        qint64 cells = 0;
        while (raw.next()) {
            for (int c = 0; c < count; ++c)
                cells += raw.value(c).isValid() ? 1 : 0;
        }
        Q_UNUSED(cells)
    }
    const double rawMs = timer.nsecsElapsed() / 1e6;

    // Resident memory may not grow when earlier benchmarks left freed heap
    // behind, so the heap in use is counted as well.
    const double heapBefore = BenchRegistry::heapInUseMb();
    timer.restart();
    const DbRows rows = db.selectRows(select);
    const double helperMs = timer.nsecsElapsed() / 1e6;
    const double peak = BenchRegistry::peakMemoryMb() - before;
    // The rows are still in scope here, so the difference is what the finished result occupies.
    const double held = BenchRegistry::heapInUseMb() - heapBefore;

    BenchRegistry::report(QStringLiteral("selectRows, %1 rows x %2 columns").arg(rows.size()).arg(kColumns + 1), helperMs, "ms");
    BenchRegistry::report("raw QSqlQuery of the same SELECT", rawMs, "ms");
    BenchRegistry::report("selectRows / raw", rawMs > 0 ? helperMs / rawMs : 0, "x");
    BenchRegistry::report("selectRows peak memory above start", peak, "MB");
    BenchRegistry::report("selectRows heap held by the rows", held, "MB");
    // The lower bound avoids a division by zero. 50000 rows in 500 ms give 100000 rows/s.
    BenchRegistry::report("selectRows rows per second", rows.size() * 1000.0 / qMax(helperMs, 0.001), "rows/s");
}

KV_BENCH("transfer")
{
    if (!MariaDbFixture::fromEnvironment().available()) {
        BenchRegistry::report("SQLite to MySQL transfer skipped: no MariaDB server (KV_MYSQL_*)", 0, "");
        return;
    }
    DbTestEngine env(QStringLiteral("mysql"));
    if (!env.isValid()) {
        BenchRegistry::report("transfer: could not create the MySQL database (error)", 1, "");
        return;
    }
    DataGenerator::Counts counts;
    counts.ads = 50000;
    counts.conversations = 100000;
    counts.folders = 50;
    QString error;
    if (!DataGenerator::fillDataDir(env.dataDir(), counts, &error)) {
        BenchRegistry::report(QStringLiteral("transfer: could not fill the local database (error: %1)").arg(error), 1, "");
        return;
    }
    Dbfunc::removeAllConnections();
    auto mysql = env.openMain();
    // A connection without an error is not enough: it must also be MySQL, or the upload would be
    // timed against the wrong engine.
    if (!mysql->lastError.isEmpty() || !mysql->isMySql) {
        BenchRegistry::report("transfer: MySQL start-up failed (error)", 1, "");
        return;
    }
    MySqlTransfer transfer(*mysql);
    QElapsedTimer timer;
    timer.start();
    const MySqlTransfer::Result result = transfer.run(MySqlTransfer::Direction::Upload);
    const double ms = timer.nsecsElapsed() / 1e6;
    BenchRegistry::report(QStringLiteral("SQLite to MySQL transfer, %1 rows").arg(result.rowsCopied), ms, "ms");
    BenchRegistry::report("transfer rows per second", result.rowsCopied * 1000.0 / qMax(ms, 0.001), "rows/s");
    BenchRegistry::report("transfer rows not copied", result.rowsNotCopied, "rows");
    // The figures above are reported for a partial copy too; this extra line marks them as such.
    if (result.outcome != MySqlTransfer::Result::Completed)
        BenchRegistry::report(QStringLiteral("transfer did not complete (error: %1)").arg(result.message), 1, "");
    Dbfunc::removeAllConnections();
}
