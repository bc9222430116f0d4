#include "MySqlTransfer.h"

#include "BatchInsert.h"
#include "TriggersAside.h"
#include "Dbfunc.h"

#include "common/AppFlags.h"
#include "common/ServiceEndpoints.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextStream>

#include <map>
#include <memory>

namespace {

const QString kConvertConnection = QStringLiteral("convertConnection");
constexpr int kCaptionEvery = 31;

// Sets "datatransfer" for the lifetime of the object, whatever way the
// transfer ends.
struct TransferFlag
{
    TransferFlag() { AppFlags::setDataTransfer(true); }
    ~TransferFlag() { AppFlags::setDataTransfer(false); }
};

// The dialog is repainted while a table is copied: often enough to look
// alive, seldom enough not to cost the copy its speed.
constexpr int kPumpEveryMs = 40;

// What a value needs to know of the column it goes into.
struct TargetColumn
{
    bool nullable = true;
    bool hasDefault = false;
    bool numeric = false;
};

bool isNumericType(const QString &type)
{
    static const QRegularExpression numeric(
        QStringLiteral("^(tinyint|smallint|mediumint|int|integer|bigint|decimal|numeric|float|double|real|bit|boolean)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return type.trimmed().contains(numeric);
}

QHash<QString, TargetColumn> mysqlColumns(Dbfunc &mysql, const QString &quotedTable)
{
    QHash<QString, TargetColumn> columns;
    for (const DbRow &row : mysql.selectRows(QStringLiteral("SHOW COLUMNS FROM ") + quotedTable)) {
        TargetColumn c;
        c.nullable = row.value(QStringLiteral("Null")).toString().compare(QLatin1String("NO"), Qt::CaseInsensitive) != 0;
        c.hasDefault = !row.value(QStringLiteral("Default")).isNull()
                       || row.value(QStringLiteral("Extra")).toString().contains(QLatin1String("auto_increment"));
        c.numeric = isNumericType(row.value(QStringLiteral("Type")).toString());
        columns.insert(row.value(QStringLiteral("Field")).toString(), c);
    }
    return columns;
}

QHash<QString, TargetColumn> sqliteColumns(Dbfunc &db, const QString &quotedTable, QSqlDatabase &local)
{
    QHash<QString, TargetColumn> columns;
    for (const DbRow &row : db.selectRowsOn(QStringLiteral("pragma table_info(") + quotedTable + QLatin1Char(')'), local)) {
        TargetColumn c;
        const QVariant defaultValue = row.value(QStringLiteral("dflt_value"));
        c.nullable = row.value(QStringLiteral("notnull")).toInt() == 0;
        c.hasDefault = !defaultValue.isNull()
                       && defaultValue.toString().compare(QLatin1String("NULL"), Qt::CaseInsensitive) != 0;
        c.numeric = isNumericType(row.value(QStringLiteral("type")).toString());
        columns.insert(row.value(QStringLiteral("name")).toString(), c);
    }
    return columns;
}

// How one column of the source reaches the target.
struct CopiedColumn
{
    int source = 0;        // position in the source's result
    QString quotedName;
    TargetColumn target;
};

// One value as the target takes it: a NULL stays NULL where the column
// allows it, else the column's own default applies (false: the value is
// left out) or, without one, an empty text or 0. SQLite keeps an empty text
// in a number column, which a strict server refuses: on upload it takes the
// column's default, else NULL or 0.
bool fitToTarget(const QVariant &value, const TargetColumn &column, bool upload, QVariant &out)
{
    const bool emptyNumber = upload && column.numeric && !value.isNull() && value.toString().isEmpty();
    if (!value.isNull() && !emptyNumber) {
        // As text, as every other insert binds it.
        const QString text = value.toString();
        out = text.isNull() ? QString(QLatin1String("")) : text;
        return true;
    }
    if (column.nullable && !emptyNumber) {
        out = QVariant();
        return true;
    }
    if (column.hasDefault)
        return false;
    if (column.nullable)
        out = QVariant();
    else
        out = column.numeric ? QVariant(QStringLiteral("0")) : QVariant(QStringLiteral(""));
    return true;
}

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
    return tr("Übertrage Tabelle - %1 - (%2/%3)").arg(table, QString::number(number), QString::number(tables));
}

bool MySqlTransfer::testConnection(MySqlSettings &settings, QString &error)
{
    if (settings.databaseName.toLower() == QLatin1String("mysql")) {
        error = tr("Der Datenbankname darf nicht MySQL lauten, hierbei handelt es sich um eine Systemdatenbank. Lege eine eigene Datenbank an");
        return false;
    }
    settings.hostName = MySqlSettings::currentHostName(settings.hostName);

    const QString name = QStringLiteral("connectionTest");
    if (QSqlDatabase::contains(name))
        QSqlDatabase::removeDatabase(name);
    bool ok = false;
    {
        QSqlDatabase connection = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name);
        settings.applyTo(connection);
        ok = connection.open();
        if (!ok)
            error = tr("Es konnte keine Verbindung hergestellt werden: %1").arg(connection.lastError().text());
        connection.close();
    }
    return ok;
}

MySqlTransfer::Result MySqlTransfer::run(Direction direction, const Progress &progress)
{
    const bool upload = direction == Direction::Upload;
    TransferFlag flag;
    Result result;

    if (QSqlDatabase::contains(kConvertConnection))
        QSqlDatabase::removeDatabase(kConvertConnection);
    QSqlDatabase local = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConvertConnection);
    local.setDatabaseName(m_mysql.dataPath() + Dbfunc::databaseFileName());
    local.setConnectOptions(Dbfunc::sqliteConnectOptions());
    if (!QFile::exists(local.databaseName()) || !local.open()) {
        result.outcome = Result::CannotOpenLocal;
        result.messageKind = 2;
        result.message = tr("Kann die lokale Datenbank nicht öffnen");
        return result;
    }

    QStringList tables;
    const DbRows tableRows = m_mysql.selectRowsOn(
        upload ? QStringLiteral("SELECT * FROM sqlite_master WHERE type='table'")
               : QStringLiteral("SELECT name FROM sqlite_master WHERE   type ='table' AND  name NOT LIKE 'sqlite_%'"),
        local);
    for (const DbRow &row : tableRows)
        tables << row.value(QStringLiteral("name")).toString();
    if (progress.progress)
        progress.progress(0, tables.size());
    QCoreApplication::processEvents();

    std::unique_ptr<QFile> logFile;
    std::unique_ptr<QTextStream> log;
    if (upload) {
        bool folderOk = false;
        const QString path = m_mysql.logsPath(&folderOk) + logFileName();
        QFile::remove(path);
        logFile = std::make_unique<QFile>(path);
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
            log->flush();
        }
    };

    QSqlDatabase &source = upload ? local : m_mysql.database;
    QSqlDatabase &target = upload ? m_mysql.database : local;
    const int maxPlaceholders = BatchInsert::placeholderLimit(target);
    const TriggersAside triggersAside(target);
    QElapsedTimer sincePump;
    sincePump.start();
    const auto pumpEvents = [&sincePump] {
        QCoreApplication::processEvents();
        sincePump.restart();
    };
    const int count = tables.size();
    bool aborted = false;
    QString abortError;
    for (int i = 0; i < count && !aborted; ++i) {
        const QString table = tables.at(i);
        const int number = i + 1;
        const QString quotedTable = QLatin1Char('`') + table + QLatin1Char('`');

        const QHash<QString, TargetColumn> targetColumns = upload ? mysqlColumns(m_mysql, quotedTable)
                                                                  : sqliteColumns(m_mysql, quotedTable, local);
        if (table == QLatin1String("items_stats"))
            continue;

        if (progress.progress)
            progress.progress(number, count);
        if (progress.caption)
            progress.caption(caption(table, number, count));
        pumpEvents();

        // Open the source first: a table that cannot be read must not leave
        // an emptied target behind.
        const QString select = QStringLiteral("SELECT * FROM ") + quotedTable;
        int total = 0;
        QSqlQuery read(source);
        read.setForwardOnly(true);
        {
            QSqlQuery counting(source);
            if (counting.exec(QStringLiteral("SELECT COUNT(*) FROM ") + quotedTable) && counting.next())
                total = counting.value(0).toInt();
        }
        if (!read.exec(select)) {
            const QString error = read.lastError().text();
            qInfo() << error << "skipping...";
            writeLog(error + QLatin1String("skipping..."));
            if (table != QLatin1String("sqlite_sequence"))
                result.skippedTables << table;
            continue;
        }

        const bool inTransaction = target.transaction();
        if (upload)
            writeLog(QLatin1String("DELETE FROM ") + quotedTable);
        const QString remove = QStringLiteral("DELETE FROM ") + quotedTable;
        const bool deleted = upload ? m_mysql.execSql(remove) : m_mysql.execSqlOn(remove, local);
        if (!deleted) {
            qInfo() << m_mysql.lastError << "skipping...";
            writeLog(m_mysql.lastError + QLatin1String("skipping..."));
            if (inTransaction)
                target.rollback();
            if (table != QLatin1String("sqlite_sequence"))
                result.skippedTables << table;
            continue;
        }

        // The source's columns the target has, by position in the result.
        QVector<CopiedColumn> columns;
        const QSqlRecord fields = read.record();
        for (int f = 0; f < fields.count(); ++f) {
            const auto column = targetColumns.constFind(fields.fieldName(f));
            if (column != targetColumns.constEnd())
                columns.append({ f, QLatin1Char('`') + fields.fieldName(f) + QLatin1Char('`'), *column });
        }

        int tableFailed = 0;
        const BatchInsert::RowFailed rowFailed = [&](const QString &error) {
            qInfo() << error;
            if (!error.isEmpty())
                writeLog(error);
            if (error.isEmpty() || error.contains(QLatin1String("Incorrect string"))) {
                ++tableFailed;
                return true;
            }
            abortError = error;
            return false;
        };
        // Rows whose values left out the same columns share one statement.
        std::map<QByteArray, std::unique_ptr<BatchInsert>> batches;
        QByteArray omitted(columns.size(), '\0');
        QVector<QVariant> values;
        int rowNumber = 0;
        while (!aborted && read.next()) {
            ++rowNumber;
            if (rowNumber % kCaptionEvery == 0) {
                if (progress.caption)
                    progress.caption(tr("Übertrage Tabelle - %1 - (%2/%3) - Daten (%4/%5)")
                                         .arg(table, QString::number(number), QString::number(count), QString::number(rowNumber),
                                              QString::number(qMax(total, rowNumber))));
            }
            // Checked at every row: a table of large rows reaches the next
            // caption only after many statements.
            if (sincePump.elapsed() >= kPumpEveryMs)
                pumpEvents();
            values.clear();
            for (int c = 0; c < columns.size(); ++c) {
                QVariant value;
                const bool taken = fitToTarget(read.value(columns.at(c).source), columns.at(c).target, upload, value);
                omitted[c] = taken ? '\0' : '\1';
                if (taken)
                    values << value;
            }
            std::unique_ptr<BatchInsert> &batch = batches[omitted];
            if (!batch) {
                QStringList quoted;
                for (int c = 0; c < columns.size(); ++c) {
                    if (omitted.at(c) == '\0')
                        quoted << columns.at(c).quotedName;
                }
                batch = std::make_unique<BatchInsert>(target, quotedTable, quoted, maxPlaceholders, rowFailed);
            }
            if (!batch->add(values))
                aborted = true;
        }
        if (!aborted && read.lastError().isValid()) {
            aborted = true;
            abortError = read.lastError().text();
        }
        for (auto it = batches.begin(); !aborted && it != batches.end(); ++it) {
            if (!it->second->flush())
                aborted = true;
        }
        int tableCopied = 0;
        for (const auto &batch : batches)
            tableCopied += batch.second->inserted();
        read.finish();
        if (aborted) {
            if (inTransaction)
                target.rollback();
            result.rowsNotCopied += qMax(total, rowNumber);
            break;
        }
        if (inTransaction && !target.commit()) {
            aborted = true;
            abortError = target.lastError().text();
            target.rollback();
            result.rowsNotCopied += qMax(total, rowNumber);
            break;
        }
        result.rowsCopied += tableCopied;
        result.rowsNotCopied += tableFailed;
    }

    if (aborted) {
        result.outcome = Result::Aborted;
        result.messageKind = 2;
        result.message = tr("Übertragungsfehler: %1").arg(abortError);
        return result;
    }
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
    if (upload)
        problems << tr("Details stehen in %1.").arg(logFileName());
    result.messageKind = 1;
    result.message = closing + QLatin1Char('\n') + problems.join(QLatin1Char('\n'));
    return result;
}
