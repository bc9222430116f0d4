#include "BenchRegistry.h"
#include "DbTestEngine.h"
#include "MessageBoxRecorder.h"

#include "db/Dbfunc.h"
#include "io/CsvImport.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

#include <time.h>

// CSV import and export at sizes set by the environment:
// - KV_BENCH_CSV_ROWS (default 2 000; the goal is stated at 20 000) rows, run
//   twice: "alle als neue Anzeige" into an empty table, and update-or-create
//   by "sku" on a table filled with as many ads, the file naming an existing
//   ad in every second row (half of the rows update an ad, the other half
//   create one);
// - KV_BENCH_CSV_PREVIEW_MB (default 5, full 100) megabytes of the file whose
//   preview follows a separator change;
// - KV_BENCH_EXPORT_ADS (default 2 000; the goal is stated at 50 000) ads
//   exported as JSON and as CSV into files and as JSON to an http address,
//   with time and peak memory.

namespace {

int envInt(const char *name, int fallback)
{
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : fallback;
}

double threadCpuSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec / 1e9;
}

bool fillAds(Dbfunc &db, int count)
{
    if (!db.database.transaction())
        return false;
    for (int i = 0; i < count; ++i) {
        db.insertRecord({ { "sku", QStringLiteral("SKU%1").arg(i) }, { "title", QStringLiteral("Anzeige %1").arg(i) },
                          { "price", "10" }, { "folder", 7 }, { "account", 1 }, { "desc", "Beschreibung" } },
                        QStringLiteral("items"));
    }
    return db.database.commit();
}

// rows lines; with existing ads every second names one of them (SKU0,
// SKU2, ...), the others are new.
QString writeImportFile(const QString &folder, int rows, bool existing)
{
    const QString path = folder + QStringLiteral("bench_import.csv");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("sku;title;price;desc;account\n");
    for (int i = 0; i < rows; ++i) {
        const int sku = (existing && i % 2 == 0) ? i : rows + i;
        file.write(QStringLiteral("SKU%1;\"Neu %2\";\"12,50\";\"<p>Text %2</p>\";1\n").arg(sku).arg(i).toUtf8());
    }
    return path;
}

void importRun(const QString &engine, int rows, bool update)
{
    DbTestEngine env(engine);
    if (!env.isValid()) {
        BenchRegistry::report(QStringLiteral("CSV import on %1: no database (error)").arg(engine), 1, "");
        return;
    }
    auto db = env.openMain();
    if (update && !fillAds(*db, rows)) {
        BenchRegistry::report(QStringLiteral("CSV import on %1: could not fill (error)").arg(engine), 1, "");
        return;
    }
    const QString path = writeImportFile(env.dataDir(), rows, update);
    CsvImport dialog(7);
    MessageBoxRecorder boxes;
    boxes.defaultAnswer = true;   // same names
    dialog.openCsvFile(path);
    auto *mode = dialog.findChild<QComboBox *>(QStringLiteral("ImportModus"));
    auto *key = dialog.findChild<QComboBox *>(QStringLiteral("UpdateField"));
    mode->setCurrentIndex(update ? 2 : 0);
    key->setCurrentIndex(key->findData(QStringLiteral("sku")));
    boxes.defaultAnswer = false;
    QElapsedTimer timer;
    timer.start();
    const double cpuBefore = threadCpuSeconds();
    dialog.on_buttonBox_accepted();
    const double seconds = timer.nsecsElapsed() / 1e9;
    const double cpu = threadCpuSeconds() - cpuBefore;
    const QString what = update ? QStringLiteral("update-or-create by sku of %1 rows (%2 ads existing, half of the rows update)")
                                      .arg(rows)
                                      .arg(rows)
                                : QStringLiteral("%1 rows all as new ads").arg(rows);
    BenchRegistry::report(QStringLiteral("CSV %1 on %2").arg(what, engine), seconds, "s");
    BenchRegistry::report(QStringLiteral("CSV %1 rows per second on %2").arg(update ? "update-or-create" : "all-new", engine),
                          rows / qMax(seconds, 1e-6), "rows/s");
    // The run's own CPU time (SQLite works in this thread, the MariaDB
    // server does not): the rest of the wall clock is waiting for disk
    // syncs, the server or other programs.
    BenchRegistry::report(QStringLiteral("CSV %1 CPU time of the run on %2").arg(update ? "update-or-create" : "all-new", engine),
                          cpu, "s");
    const int items = db->countRows(QStringLiteral("SELECT id FROM items"));
    const int expected = update ? rows + rows / 2 : rows;
    if (items != expected)
        BenchRegistry::report(QStringLiteral("CSV import on %1: %2 items after the run (error)").arg(engine).arg(items), 1, "");
}

// The same update-or-create as the import's, written straight to the
// engine without the program's rules: per batch of 500 rows one read of the
// keys, one multi-row UPDATE (a CASE per column) and one multi-row INSERT,
// all in one transaction. Rows per second.
double rawUpsert(Dbfunc &db, int rows)
{
    QElapsedTimer timer;
    timer.start();
    if (!db.database.transaction())
        return 0;
    const int batch = 500;
    for (int from = 0; from < rows; from += batch) {
        const int to = qMin(rows, from + batch);
        QStringList skus;
        for (int i = from; i < to; ++i)
            skus << QStringLiteral("SKU%1").arg(i % 2 == 0 ? i : rows + i);
        QSqlQuery read(db.database);
        QStringList marks;
        for (int k = 0; k < skus.size(); ++k)
            marks << QStringLiteral("?");
        read.prepare(QStringLiteral("SELECT id, sku FROM items WHERE sku IN (%1)").arg(marks.join(',')));
        for (const QString &sku : skus)
            read.addBindValue(sku);
        if (!read.exec())
            return 0;
        QHash<QString, qlonglong> found;
        while (read.next())
            found.insert(read.value(1).toString(), read.value(0).toLongLong());
        QList<qlonglong> updated;
        QList<QVariantList> updateValues;   // title, price, desc of each updated ad
        QStringList tuples;
        QVariantList insertValues;
        for (int i = from; i < to; ++i) {
            const QString sku = skus.at(i - from);
            const QVariantList values{ QStringLiteral("Neu %1").arg(i), QStringLiteral("13"), QStringLiteral("Text %1").arg(i) };
            if (found.contains(sku)) {
                updated << found.value(sku);
                updateValues << values;
            } else {
                tuples << QStringLiteral("(?, ?, ?, ?, 1, 7)");
                insertValues << sku << values;
            }
        }
        if (!updated.isEmpty()) {
            QStringList sets;
            QStringList ids;
            QVariantList bound;
            const char *columns[] = { "title", "price", "`desc`" };
            for (int c = 0; c < 3; ++c) {
                sets << QLatin1String(columns[c]) + QStringLiteral(" = CASE id")
                        + QStringLiteral(" WHEN ? THEN ?").repeated(updated.size()) + QStringLiteral(" END");
                for (int k = 0; k < updated.size(); ++k)
                    bound << updated.at(k) << updateValues.at(k).at(c);
            }
            for (qlonglong id : updated)
                ids << QString::number(id);
            QSqlQuery update(db.database);
            update.prepare(QStringLiteral("UPDATE items SET ") + sets.join(QStringLiteral(", "))
                           + QStringLiteral(" WHERE id IN (") + ids.join(',') + QLatin1Char(')'));
            for (const QVariant &v : bound)
                update.addBindValue(v);
            if (!update.exec())
                return 0;
        }
        if (!tuples.isEmpty()) {
            QSqlQuery insert(db.database);
            insert.prepare(QStringLiteral("INSERT INTO items (sku, title, price, `desc`, account, folder) VALUES ")
                           + tuples.join(QStringLiteral(", ")));
            for (const QVariant &v : insertValues)
                insert.addBindValue(v);
            if (!insert.exec())
                return 0;
        }
    }
    if (!db.database.commit())
        return 0;
    return rows / qMax(timer.nsecsElapsed() / 1e9, 1e-6);
}

void rawUpsertRun(const QString &engine, int rows)
{
    DbTestEngine env(engine);
    if (!env.isValid())
        return;
    auto db = env.openMain();
    if (!fillAds(*db, rows))
        return;
    const double perSecond = rawUpsert(*db, rows);
    BenchRegistry::report(QStringLiteral("raw multi-row upsert of the same %1 rows per second on %2").arg(rows).arg(engine),
                          perSecond, perSecond > 0 ? QStringLiteral("rows/s") : QStringLiteral("rows/s (error)"));
}

// An http peer that reads each POST and forgets it, then answers 200: the
// export is then all that grows in this process (FakeHttpServer keeps every
// request it was sent).
class ForgettingPeer
{
public:
    ForgettingPeer()
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                serve(socket);
        });
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/export").arg(m_server.serverPort()); }
    qint64 bodyBytes = 0;   // of every request so far

private:
    void serve(QTcpSocket *socket)
    {
        auto head = std::make_shared<QByteArray>();
        auto left = std::make_shared<qint64>(-1);   // body bytes still to come; -1 while in the head
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, head, left] {
            while (socket->bytesAvailable() > 0 && *left != 0) {
                if (*left < 0) {
                    head->append(socket->readAll());
                    const int end = head->indexOf("\r\n\r\n");
                    if (end < 0)
                        continue;
                    qint64 length = 0;
                    for (const QByteArray &line : head->left(end).split('\n')) {
                        if (line.toLower().startsWith("content-length:"))
                            length = line.mid(15).trimmed().toLongLong();
                    }
                    const qint64 already = head->size() - (end + 4);
                    bodyBytes += already;
                    *left = length - already;
                    head->clear();
                } else {
                    const qint64 read = socket->read(qMin<qint64>(*left, 1 << 16)).size();
                    bodyBytes += read;
                    *left -= read;
                }
            }
            if (*left == 0) {
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 2\r\n"
                              "Connection: close\r\n\r\n{}");
                socket->disconnectFromHost();
                *left = -2;   // answered
            }
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

    QTcpServer m_server;
};

// Time and peak resident memory of one export: the process's peak while
// it runs (the goal's figure) and how far above the start that lies.
// written: the file the export writes (the target, or the copy of a post).
void exportRun(Dbfunc &db, const QString &target, const QList<int> &ids, const QString &what,
               QString written = QString())
{
    if (written.isEmpty())
        written = target;
    if (!BenchRegistry::startPeakHere()) {
        BenchRegistry::report(QStringLiteral("%1 export: peak memory cannot be reset (error)").arg(what), 1, "");
        return;
    }
    const double start = BenchRegistry::residentMemoryMb();
    QElapsedTimer timer;
    timer.start();
    QString message;
    if (!db.exportData(1, target, ids, message, false))
        BenchRegistry::report(QStringLiteral("%1 export failed (error)").arg(what), 1, "");
    const double seconds = timer.nsecsElapsed() / 1e9;
    const double peak = BenchRegistry::peakMemoryMb();
    BenchRegistry::report(QStringLiteral("%1 export of %2 ads").arg(what).arg(ids.size()), seconds, "s");
    BenchRegistry::report(QStringLiteral("%1 export peak memory of the process").arg(what), peak, "MB");
    BenchRegistry::report(QStringLiteral("%1 export peak memory above start").arg(what), peak - start, "MB");
    BenchRegistry::report(QStringLiteral("%1 export file size").arg(what), QFileInfo(written).size() / (1024.0 * 1024.0), "MB");
}

} // namespace

KV_BENCH("csvimport")
{
    const int rows = envInt("KV_BENCH_CSV_ROWS", 2000);
    for (const bool update : { false, true })
        importRun(QStringLiteral("sqlite"), rows, update);
    rawUpsertRun(QStringLiteral("sqlite"), rows);
    if (MariaDbFixture::fromEnvironment().available()) {
        for (const bool update : { false, true })
            importRun(QStringLiteral("mysql"), rows, update);
        rawUpsertRun(QStringLiteral("mysql"), rows);
    } else {
        BenchRegistry::report("CSV import on MySQL skipped: no MariaDB server (KV_MYSQL_*)", 0, "");
    }
}

KV_BENCH("csvpreview")
{
    const int megabytes = envInt("KV_BENCH_CSV_PREVIEW_MB", 5);
    DbTestEngine env(QStringLiteral("sqlite"));
    auto db = env.openMain();
    const QString path = env.dataDir() + QStringLiteral("bench_preview.csv");
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("sku;title;price;desc;image;image2\n");
        const QByteArray row = "SKU;\"Ein Titel\";12;\"" + QByteArray(150, 'x') + "\";a.jpg;b.jpg\n";
        const qint64 target = qint64(megabytes) * 1024 * 1024;
        QByteArray block;
        for (int i = 0; i < 1000; ++i)
            block += row;
        while (file.size() < target)
            file.write(block);
    }
    CsvImport dialog(7);
    MessageBoxRecorder boxes;
    dialog.openCsvFile(path);
    auto *separator = dialog.findChild<QComboBox *>(QStringLiteral("Separator"));
    QElapsedTimer timer;
    timer.start();
    separator->setCurrentText(QStringLiteral(","));
    const double toComma = timer.nsecsElapsed() / 1e6;
    timer.restart();
    separator->setCurrentText(QStringLiteral(";"));
    const double back = timer.nsecsElapsed() / 1e6;
    BenchRegistry::report(QStringLiteral("preview of a %1 MB file after a separator change").arg(megabytes),
                          qMax(toComma, back), "ms");
}

KV_BENCH("jsonexport")
{
    const int ads = envInt("KV_BENCH_EXPORT_ADS", 2000);
    DbTestEngine env(QStringLiteral("sqlite"));
    auto db = env.openMain();
    fillAds(*db, ads);
    QList<int> ids;
    for (const DbRow &row : db->selectRows(QStringLiteral("SELECT id FROM items")))
        ids << row.value(QStringLiteral("id")).toInt();
    exportRun(*db, env.dataDir() + QStringLiteral("export.json"), ids, QStringLiteral("JSON"));
    exportRun(*db, env.dataDir() + QStringLiteral("export.csv"), ids, QStringLiteral("CSV"));
    ForgettingPeer peer;
    exportRun(*db, peer.url(), ids, QStringLiteral("JSON post"), db->logsPath() + QStringLiteral("export.data.json"));
    const qint64 sent = QFileInfo(db->logsPath() + QStringLiteral("export.data.json")).size();
    if (peer.bodyBytes != sent)
        BenchRegistry::report(QStringLiteral("JSON post: %1 of %2 bytes arrived (error)").arg(peer.bodyBytes).arg(sent), 1, "");
}
