/*
 * Replaces the contents of the tables on one side, the MySQL server or the local SQLite file, with
 * those of the other. run() first checks whether a transfer is allowed, opens the local file,
 * lists its tables and reads the target's columns. Lane threads then draw tables from a shared
 * counter and copy them through TableCopy on connections of their own. They report by queued calls
 * to the thread of this object, where an event loop waits for them, so run() has to be called on
 * that thread. The outcomes are added up once the lanes have ended.
 */
#include "MySqlTransfer.h"

#include "TableCopy.h"
#include "TableReplaceGuard.h"
#include "TriggersAside.h"
#include "Dbfunc.h"
#include "SessionTls.h"
#include "SqliteSession.h"

#include "common/AppFlags.h"
#include "common/ServiceEndpoints.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QFile>
#include <QMutex>
#include <QThread>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>

#include <atomic>
#include <memory>
#include <vector>

namespace {

// Also the stem of the lanes' connection names, such as "convertConnection_read1" and
// "convertConnection_write1"; Qt's connection names are shared by the whole program, so each must
// be unique.
const QString kConvertConnection = QStringLiteral("convertConnection");

// Sets "datatransfer" for the lifetime of the object, whatever way the
// transfer ends.
struct TransferFlag
{
    TransferFlag() { AppFlags::setDataTransfer(true); }
    ~TransferFlag() { AppFlags::setDataTransfer(false); }
};

// Tables copied at once into a server, each on connections of its own; a
// SQLite file takes one writer at a time.
constexpr int kServerLanes = 3;

// Looks at the start of the type only, so "int(11) unsigned" and "DOUBLE PRECISION" count as
// numeric. The word boundary keeps "int" from matching a longer word that begins with it.
bool isNumericType(const QString &type)
{
    static const QRegularExpression numeric(
        QStringLiteral("^(tinyint|smallint|mediumint|int|integer|bigint|decimal|numeric|float|double|real|bit|boolean)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return type.trimmed().contains(numeric);
}

TableCopy::Columns mysqlColumns(Dbfunc &mysql, const QString &quotedTable)
{
    TableCopy::Columns columns;
    for (const DbRow &row : mysql.selectRows(QStringLiteral("SHOW COLUMNS FROM ") + quotedTable)) {
        TableCopy::Column c;
        c.nullable = row.value(QStringLiteral("Null")).toString().compare(QLatin1String("NO"), Qt::CaseInsensitive) != 0;
        // An auto_increment column shows no default, but the server fills it by itself, so it
        // counts as having one.
        c.hasDefault = !row.value(QStringLiteral("Default")).isNull()
                       || row.value(QStringLiteral("Extra")).toString().contains(QLatin1String("auto_increment"));
        c.numeric = isNumericType(row.value(QStringLiteral("Type")).toString());
        columns.insert(row.value(QStringLiteral("Field")).toString(), c);
    }
    return columns;
}

TableCopy::Columns sqliteColumns(Dbfunc &db, const QString &quotedTable, QSqlDatabase &local)
{
    TableCopy::Columns columns;
    for (const DbRow &row : db.selectRowsOn(QStringLiteral("pragma table_info(") + quotedTable + QLatin1Char(')'), local)) {
        TableCopy::Column c;
        const QVariant defaultValue = row.value(QStringLiteral("dflt_value"));
        c.nullable = row.value(QStringLiteral("notnull")).toInt() == 0;
        // SQLite returns the default as the text of its SQL expression, so a column declared
        // DEFAULT NULL arrives as the word "NULL" and has to be told apart from a real default.
        c.hasDefault = !defaultValue.isNull()
                       && defaultValue.toString().compare(QLatin1String("NULL"), Qt::CaseInsensitive) != 0;
        c.numeric = isNumericType(row.value(QStringLiteral("type")).toString());
        columns.insert(row.value(QStringLiteral("name")).toString(), c);
    }
    return columns;
}

// One table to copy, in the order of the source's list.
struct TableJob
{
    QString name;
    // Counts from 1 in the full list of tables, including the one that gets no job, so that it
    // fits the total shown in the caption.
    int number = 0;
    QString quotedTable;
    TableCopy::Columns targetColumns;
};


} // namespace

MySqlTransfer::MySqlTransfer(Dbfunc &mysql, QObject *parent)
    : QObject(parent)
    , m_mysql(mysql)
{
}

QString MySqlTransfer::warningText(Direction direction)
{
    return direction == Direction::Upload
        ? tr("Beachte, dass alle Daten in der MySQL Datenbank überschrieben werden. Der Vorgang kann nicht rückgängig gemacht werden, bist Du sicher?")
        : tr("Beachte, dass alle Daten in der lokalen Datenbank überschrieben werden. Der Vorgang kann nicht rückgängig gemacht werden, bist Du sicher?");
}

QString MySqlTransfer::caption(const QString &table, int number, int tables) const
{
    // One arg() call with all three texts replaces them in a single pass, so a "%2" within a table
    // name would not be taken for a placeholder.
    return tr("Übertrage Tabelle - %1 - (%2/%3)").arg(table, QString::number(number), QString::number(tables));
}

// Changes the caller's settings: a former host name is replaced by the current one, whether or not
// the connection then succeeds.
bool MySqlTransfer::testConnection(MySqlSettings &settings, QString &error)
{
    if (settings.databaseName.toLower() == QLatin1String("mysql")) {
        error = tr("Der Datenbankname darf nicht MySQL lauten, hierbei handelt es sich um eine Systemdatenbank. Lege eine eigene Datenbank an");
        return false;
    }
    settings.hostName = MySqlSettings::currentHostName(settings.hostName);

    const QString name = QStringLiteral("connectionTest");
    // A connection left from an earlier test is removed first, since the name is used again for
    // each test.
    if (QSqlDatabase::contains(name))
        QSqlDatabase::removeDatabase(name);
    bool ok = false;
    {
        QSqlDatabase connection = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name);
        // Has to come before open(): it sets the options and also registers the server's public
        // key file that the log-in uses.
        settings.applyTo(connection);
        ok = connection.open();
        if (!ok)
            error = tr("Es konnte keine Verbindung hergestellt werden: %1").arg(SessionTls::openFailure(connection));
        else
            ok = SessionTls::check(connection, &error);
        connection.close();
    }
    return ok;
}

MySqlTransfer::Result MySqlTransfer::run(Direction direction, const Progress &progress)
{
    const bool upload = direction == Direction::Upload;
    Result result;
    // Every table is emptied and filled again, on either side: not while
    // anything may publish from them.
    const QString refusal = TableReplaceGuard::transferRefusal(TableReplaceGuard::read(m_mysql));
    if (!refusal.isEmpty()) {
        result.outcome = Result::Refused;
        // messageKind goes with the outcome: 2 when the transfer did not take place or broke off,
        // 1 when it finished with gaps, 0 when it finished completely.
        result.messageKind = 2;
        result.message = refusal;
        return result;
    }
    // Set only after the refusal check, so a refused transfer leaves the flag alone; each later
    // return clears it.
    TransferFlag flag;

    if (QSqlDatabase::contains(kConvertConnection))
        QSqlDatabase::removeDatabase(kConvertConnection);
    QSqlDatabase local = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConvertConnection);
    local.setDatabaseName(m_mysql.dataPath() + Dbfunc::databaseFileName());
    local.setConnectOptions(Dbfunc::sqliteConnectOptions());
    // The file is looked for first because SQLite by default creates a missing database on
    // opening, and an empty one would then pass for the local data.
    if (!QFile::exists(local.databaseName()) || !local.open()) {
        result.outcome = Result::CannotOpenLocal;
        result.messageKind = 2;
        result.message = tr("Kann die lokale Datenbank nicht öffnen");
        return result;
    }
    SqliteSession::prepare(local);

    // The local file supplies the list in both directions, so a table that exists on the server
    // alone is not copied. The upload's list also contains SQLite's own tables, such as
    // sqlite_sequence.
    QStringList tables;
    const DbRows tableRows = m_mysql.selectRowsOn(
        upload ? QStringLiteral("SELECT * FROM sqlite_master WHERE type='table'")
               : QStringLiteral("SELECT name FROM sqlite_master WHERE   type ='table' AND  name NOT LIKE 'sqlite_%'"),
        local);
    for (const DbRow &row : tableRows)
        tables << row.value(QStringLiteral("name")).toString();
    if (progress.progress)
        progress.progress(0, tables.size());
    // Lets the dialog draw itself before the column reads below keep this thread busy.
    QCoreApplication::processEvents();

    // The file is declared before the stream and so destroyed after it; the stream still writes to
    // the file when it ends.
    std::unique_ptr<QFile> logFile;
    std::unique_ptr<QTextStream> log;
    if (upload) {
        bool folderOk = false;
        const QString path = m_mysql.logsPath(&folderOk) + logFileName();
        QFile::remove(path);
        logFile = std::make_unique<QFile>(path);
        // An upload without a log does not start. At this point nothing in the target has been
        // changed.
        if (!folderOk || !logFile->open(QIODevice::WriteOnly | QIODevice::Text)) {
            result.outcome = Result::CannotCreateLog;
            result.messageKind = 2;
            result.message = tr("Logfile kann nicht erstellt werden");
            return result;
        }
        log = std::make_unique<QTextStream>(logFile.get());
        log->setCodec("UTF-8");
    }
    auto writeLog = [&](const QString &entry) {
        if (log) {
            *log << entry << "\r\n";
            // Flushed after each entry, so the file shows how far the upload got even if the
            // program ends in the middle.
            log->flush();
        }
    };

    // The target's columns of every table, read here on the dialog's own
    // connections; the copies run on connections of their own.
    QVector<TableJob> jobList;
    for (int i = 0; i < tables.size(); ++i) {
        TableJob job;
        job.name = tables.at(i);
        job.number = i + 1;
        job.quotedTable = QLatin1Char('`') + job.name + QLatin1Char('`');
        // The columns are read before any lane starts, because a Qt database connection may be
        // used only on the thread that created it.
        job.targetColumns = upload ? mysqlColumns(m_mysql, job.quotedTable) : sqliteColumns(m_mysql, job.quotedTable, local);
        // The table without a job stays in the total. With 40 tables including this one there are
        // 39 jobs, and the numbers still run to 40.
        if (job.name != QLatin1String("items_stats"))
            jobList << job;
    }
    // Read by the lanes, never changed while they run.
    const QVector<TableJob> jobs = jobList;
    // What became of each table, written on this thread; a table that never
    // started keeps the empty result, which counts nothing.
    QVector<TableCopy::Result> outcomes(jobs.size());
    int tablesDone = 0;

    QSqlDatabase &target = upload ? m_mysql.database : local;
    // Lives until run() returns, past the end of the last lane, and is destroyed before local
    // because it is declared after it.
    const TriggersAside triggersAside(target);
    const int count = tables.size();
    const QString localFile = local.databaseName();
    const QString serverConnection = m_mysql.database.connectionName();
    // A connection of a lane's own, opened on the lane's thread.
    const auto openLane = [&](bool server, const QString &name) {
        QSqlDatabase connection;
        if (server) {
            // Cloning by connection name is the form Qt offers for use on another thread; the
            // QSqlDatabase object itself belongs to this one.
            connection = QSqlDatabase::cloneDatabase(serverConnection, name);
        } else {
            connection = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            connection.setDatabaseName(localFile);
            connection.setConnectOptions(Dbfunc::sqliteConnectOptions());
        }
        if (connection.open() && server && SessionTls::check(connection, nullptr))
            Dbfunc::prepareMySqlSession(connection);
        else if (!server && connection.isOpen())
            SqliteSession::prepare(connection);
        return connection;
    };

    // The lanes take the tables in order and report to this thread, which
    // keeps the dialog painted meanwhile.
    QMutex logLock;
    // The atomic increment gives each index to one lane alone. It may run past the end of the
    // list, which is how a lane learns that no table is left.
    std::atomic<int> nextJob { 0 };
    // Set when a lane can't open its target or a table is aborted. The other lanes then take no
    // further table, and a running copy sees it through its hooks.
    std::atomic<bool> stop { false };
    QString laneError;
    // Everything the lanes report goes through here, so laneError, outcomes and tablesDone are
    // changed on one thread and need no lock. The queued calls refer to locals of run(), which
    // must therefore not return before they are delivered.
    const auto post = [this](std::function<void()> work) {
        QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
    };
    const auto lane = [&](int laneNumber) {
        const QString readName = kConvertConnection + QStringLiteral("_read%1").arg(laneNumber);
        const QString writeName = kConvertConnection + QStringLiteral("_write%1").arg(laneNumber);
        // The source is the opposite side of the target, hence the negated direction; TableCopy
        // opens it through this function on the lane's own thread.
        const TableCopy::Opener openSource = [&](const QString &name) { return openLane(!upload, name); };
        {
            // The inner block ends the life of this handle before removeDatabase() below; Qt
            // requires that no handle to a connection is left when it is removed.
            QSqlDatabase write = openLane(upload, writeName);
            if (!write.isOpen()) {
                const QString error = write.lastError().text();
                // With stop set the loop below is not entered, and the lane goes straight on to
                // removing its connection.
                stop = true;
                post([&laneError, error] {
                    if (laneError.isEmpty())
                        laneError = error;
                });
            }
            TableCopy::Hooks hooks;
            hooks.stop = &stop;
            if (log) {
                hooks.log = [&](const QString &entry) {
                    // Several lanes share the one log stream, so each entry is written under the
                    // lock.
                    QMutexLocker locked(&logLock);
                    writeLog(entry);
                };
            }
            while (!stop) {
                const int index = nextJob++;
                if (index >= jobs.size())
                    break;
                const TableJob &job = jobs.at(index);
                // index is captured by value, since the call runs later, when the lane may already
                // be at another table.
                post([&, index] {
                    const TableJob &started = jobs.at(index);
                    if (progress.caption)
                        progress.caption(caption(started.name, started.number, count));
                });
                // Called on the lane's thread and set anew for each table because it carries the
                // index. If more rows arrive than were counted, the total grows with them: row 103
                // of 100 is shown as 103/103.
                hooks.row = [&, index](int row, int rows) {
                    post([&, index, row, rows] {
                        if (progress.caption)
                            progress.caption(tr("Übertrage Tabelle - %1 - (%2/%3) - Daten (%4/%5)")
                                                 .arg(jobs.at(index).name, QString::number(jobs.at(index).number),
                                                      QString::number(count), QString::number(row),
                                                      QString::number(qMax(rows, row))));
                    });
                };
                const TableCopy::Result copied
                    = TableCopy::run(openSource, readName, write, job.quotedTable, job.targetColumns, upload, hooks);
                if (copied.state == TableCopy::Result::Aborted)
                    stop = true;
                post([&, index, copied] {
                    outcomes[index] = copied;
                    // Tables run side by side: the bar counts those done
                    // (and those never copied).
                    ++tablesDone;
                    // Tables without a job count as done from the start: with 40 tables and 39
                    // jobs the first finished one moves the bar to 2 of 40.
                    if (progress.progress)
                        progress.progress(count - jobs.size() + tablesDone, count);
                });
            }
        }
        QSqlDatabase::removeDatabase(writeName);
    };

    const int lanes = upload ? kServerLanes : 1;
    QEventLoop waiting;
    int running = 0;
    std::vector<std::unique_ptr<QThread>> threads;
    for (int l = 0; l < lanes; ++l) {
        threads.emplace_back(QThread::create(lane, l + 1));
        QThread *thread = threads.back().get();
        // The signal arrives as a queued call, so running is changed on this thread alone and
        // can't reach 0 before exec() starts. A lane's reports were queued before its end signal,
        // so they are delivered before the loop quits.
        connect(thread, &QThread::finished, &waiting, [&] {
            if (--running == 0)
                waiting.quit();
        });
        ++running;
        thread->start();
    }
    waiting.exec();
    for (auto &thread : threads)
        thread->wait();

    // The outcome in the order of the tables: the first table that was
    // rolled back on a row names the error.
    bool aborted = !laneError.isEmpty();
    // A lane that could not open its connection takes precedence over any error of a table.
    QString abortError = laneError;
    for (int index = 0; index < jobs.size(); ++index) {
        const TableJob &job = jobs.at(index);
        const TableCopy::Result &copied = outcomes.at(index);
        switch (copied.state) {
        case TableCopy::Result::Copied:
            result.rowsCopied += copied.copied;
            result.rowsNotCopied += copied.failed;
            break;
        case TableCopy::Result::Skipped:
            // SQLite keeps its AUTOINCREMENT counters in this table, so it is no data the user
            // would miss on the server and is not named as skipped.
            if (job.name != QLatin1String("sqlite_sequence"))
                result.skippedTables << job.name;
            break;
        case TableCopy::Result::Aborted:
            // All rows of an aborted table count as not copied, including those that had gone in
            // before the error.
            result.rowsNotCopied += copied.rows;
            if (!aborted)
                abortError = copied.error;
            aborted = true;
            break;
        // Ended because of stop, so the table or lane that set it supplies the message.
        case TableCopy::Result::Stopped:
            break;
        }
    }

    if (aborted) {
        result.outcome = Result::Aborted;
        result.messageKind = 2;
        result.message = tr("Übertragungsfehler: %1").arg(abortError);
        return result;
    }
    // Reached only without an abort, so an upload log lacking this last line belongs to a transfer
    // that did not finish.
    writeLog(QStringLiteral("Completed"));
    result.outcome = Result::Completed;
    const QString closing = upload ? tr("Übertragung abgeschlossen, bitte neu starten")
                                   : tr("Übertragung abgeschlossen, entferne den Aktiv Haken und starte neu");
    if (result.rowsNotCopied == 0 && result.skippedTables.isEmpty()) {
        result.messageKind = 0;
        result.message = closing;
        return result;
    }
    QStringList problems;
    if (result.rowsNotCopied > 0)
        problems << tr("%n Datensätze konnten nicht übertragen werden.", nullptr, result.rowsNotCopied);
    if (!result.skippedTables.isEmpty())
        problems << tr("Nicht übertragene Tabellen: %1").arg(result.skippedTables.join(QLatin1String(", ")));
    // Only an upload writes a log, so only its message refers to one.
    if (upload)
        problems << tr("Details stehen in %1.").arg(logFileName());
    result.messageKind = 1;
    result.message = closing + QLatin1Char('\n') + problems.join(QLatin1Char('\n'));
    return result;
}
