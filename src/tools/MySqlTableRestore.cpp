/*
 * Replaces the rows of database tables with those of XML dumps, all in one transaction. check()
 * runs the dumps through readDump() without touching the database and builds the Table list, whose
 * names, columns and row counts restoreTables() relies on. restoreTables() tests the database
 * against that list, sets the triggers aside, begins the transaction and hands over to RestoreRun,
 * which empties, fills and counts the tables while reading each dump a second time. A marker row
 * goes in last, so that lookUpMarker() can tell how a COMMIT without an answer ended. Failures
 * come back as a text in why.
 */
#include "MySqlTableRestore.h"

#include "MySqlTableDump.h"

#include "db/BatchInsert.h"
#include "db/DbErrorText.h"
#include "db/DbSchema.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "db/PresentAds.h"
#include "db/TriggersAside.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>
#include <QXmlStreamReader>

#include <memory>

namespace {

// The result is false in every case, so a bool method can store its text and leave in one
// statement. Callers that return an Outcome use it for the text alone. A null why drops the text.
bool failWith(QString *why, const QString &text)
{
    if (why)
        *why = text;
    return false;
}

// "Tabelle <name>: " and what went wrong with it.
QString tableFailure(const QString &table, const QString &text)
{
    return MySqlTableRestore::tr("Tabelle %1: %2").arg(table, text);
}

} // namespace

// Streams the dump and hands over one row at a time, so the whole table is never held in memory
// here. Rows reach the callback before the rest of the file is known to be sound: a caller that
// writes them must be able to undo that if the result is false.
bool MySqlTableRestore::readDump(const QString &file, const Row &row, QString *why)
{
    const QString name = QFileInfo(file).fileName();
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return failWith(why, tr("%1 ist nicht lesbar: %2").arg(name, in.errorString()));
    QXmlStreamReader xml(&in);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("datasets"))
        return failWith(why, tr("%1 ist keine Tabellensicherung").arg(name));
    int rows = 0;
    // readNextStartElement() returns false at the closing tag of the current element and also on
    // an error, so both loops end the same way in either case and hasError() has to be asked
    // afterwards.
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("dataset")) {
            xml.raiseError(QStringLiteral("unexpected element"));
            break;
        }
        QStringList columns;
        QVector<QVariant> values;
        while (xml.readNextStartElement()) {
            // The attributes must be read before readElementText(), which moves the reader on to
            // the closing tag of the column.
            const bool null = xml.attributes().value(QLatin1String("null")) == QLatin1String("1");
            const bool base64 = xml.attributes().value(QLatin1String("base64")) == QLatin1String("1");
            columns << xml.name().toString();
            QString text = xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
            if (base64) {
                // The strict option makes a damaged value an error; without it, characters outside
                // the alphabet would be skipped and a wrong value restored.
                const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
                if (!decoded)
                    xml.raiseError(QStringLiteral("bad Base64"));
                text = QString::fromUtf8(*decoded);
            }
            if (text.isNull())
                text = QString(QLatin1String(""));   // an empty text, not NULL
            // An invalid QVariant stands for NULL. The null mark wins over whatever text the
            // element holds.
            values << (null ? QVariant() : QVariant(text));
        }
        // After an error the row may be cut short, so it is dropped here before the callback can
        // see it.
        if (xml.hasError())
            break;
        // An empty callback is allowed and makes this a pure test of the file. rows counts the
        // finished rows, so when the third is refused it is 2 and the text names row 3.
        if (row && !row(columns, values))
            return failWith(why, tr("%1: Zeile %2 konnte nicht übernommen werden").arg(name, QString::number(rows + 1)));
        ++rows;
    }
    if (!xml.hasError()) {
        // Only the end of the document may follow "</datasets>".
        while (!xml.atEnd() && !xml.hasError()) {
            xml.readNext();
            if (xml.isStartElement() || (xml.isCharacters() && !xml.isWhitespace()))
                xml.raiseError(QStringLiteral("content after the end"));
        }
    }
    if (xml.hasError() && xml.error() != QXmlStreamReader::NoError)
        return failWith(why, tr("%1 ist unvollständig oder beschädigt (Zeile %2: %3)")
                                 .arg(name, QString::number(xml.lineNumber()), xml.errorString()));
    return true;
}

QStringList MySqlTableRestore::expectedTables()
{
    // check() demands a dump for each name in this list, so a table without one has to be taken
    // out here or no backup would pass.
    QStringList names = DbSchema::tableNames();
    names.removeAll(QStringLiteral("items_stats"));   // never dumped
    return names;
}

bool MySqlTableRestore::check(const QString &folder, const QStringList &expected, QList<Table> *tables, QString *why)
{
    // Sorting by name fixes the order of the Table list, and with it the order in which the tables
    // are emptied and filled.
    const QStringList files = QDir(folder).entryList({ QStringLiteral("*.xml") }, QDir::Files, QDir::Name);
    if (files.isEmpty())
        return failWith(why, tr("Die Sicherung enthält keine Tabellen der MySQL Datenbank"));
    QStringList missing;
    // All missing names are collected first, so that one message can list them together.
    for (const QString &name : expected)
        if (!files.contains(name + QStringLiteral(".xml")))
            missing << name;
    if (!missing.isEmpty())
        return failWith(why, tr("Der Sicherung fehlen die Tabellen %1").arg(missing.join(QStringLiteral(", "))));
    QList<Table> read;
    // The loop goes over the files found and not over expected: a further dump in the folder is
    // read too, joins the list and is restored like the others.
    for (const QString &file : files) {
        Table table;
        // Cuts off the four characters of ".xml": "items.xml" has 9, the first 5 give the table
        // "items".
        table.name = file.left(file.size() - 4);
        table.file = QDir(folder).filePath(file);
        const bool ok = readDump(
            table.file,
            [&table](const QStringList &columns, const QVector<QVariant> &) {
                // Rows may name different columns, so their union is gathered. With rows (a, b)
                // and (a, c) the list becomes a, b, c, and restoreTables() can test each column
                // before it changes anything.
                for (const QString &column : columns)
                    if (!table.columns.contains(column))
                        table.columns << column;
                ++table.rows;
                return true;
            },
            why);
        if (!ok)
            return false;
        read << table;
    }
    // The caller's list is written only after every dump was read through; on failure it keeps its
    // former content.
    if (tables)
        *tables = read;
    return true;
}

namespace {

// Rows of a table in the order of the restore: inserted, with progress.
class RestoreRun
{
    Q_DECLARE_TR_FUNCTIONS(MySqlTableRestore)

public:
    // Connection, table list and status callback are kept as references, so they must outlive this
    // object. The total for the progress is summed up from the row counts that check() found.
    RestoreRun(QSqlDatabase &connection, const QList<MySqlTableRestore::Table> &tables,
               const MySqlTableRestore::Status &status)
        : m_connection(connection)
        , m_tables(tables)
        , m_status(status)
    {
        for (const MySqlTableRestore::Table &table : tables)
            m_total += table.rows;
    }

    bool run(QString *why);
    // The marker row of the transaction, and its removal once it stood.
    bool mark(const QString &name, const QString &token, QString *why);
    void unmark(const QString &name, const QString &token);

private:
    bool exec(const QString &statement, QString *why);
    bool insertRows(const MySqlTableRestore::Table &table, QString *why);
    bool countsMatch(QString *why);
    QString connectionId();
    void report(const QString &table)
    {
        // The total is raised to at least 1, so that a backup made up of empty tables does not
        // report a range of 0.
        if (m_status)
            m_status(tr("Stelle Tabelle %1 wieder her").arg(table), qMax(1, m_total), m_done);
    }

    QSqlDatabase &m_connection;
    const QList<MySqlTableRestore::Table> &m_tables;
    const MySqlTableRestore::Status &m_status;
    int m_total = 0;
    int m_done = 0;
};

bool RestoreRun::exec(const QString &statement, QString *why)
{
    QSqlQuery query(m_connection);
    if (query.exec(statement))
        return true;
    return failWith(why, DbErrorText::driverLine(query.lastError().text()));
}

// Identifies the server session, so that run() can notice a change. Drivers other than MySQL give
// a constant, which makes the comparison pass; an empty result means the query failed.
QString RestoreRun::connectionId()
{
    QSqlQuery query(m_connection);
    if (m_connection.driverName() != QLatin1String("QMYSQL"))
        return QStringLiteral("-");
    return query.exec(QStringLiteral("SELECT CONNECTION_ID()")) && query.next() ? query.value(0).toString() : QString();
}

// Reads the dump again and passes its rows to a BatchInsert, which serves one fixed column list. A
// row with other columns closes the batch and opens a new one, so the rows keep the order of the
// dump.
bool RestoreRun::insertRows(const MySqlTableRestore::Table &table, QString *why)
{
    const QString quotedTable = MySqlTableDump::quoteName(table.name);
    const int limit = BatchInsert::placeholderLimit(m_connection);
    std::unique_ptr<BatchInsert> batch;
    QStringList batchColumns;
    int inserted = 0;
    QString insertError;
    // Ends the current batch, if there is one, and adds its count to the totals before the object
    // goes. insertError has to be copied here as well, since reset() destroys the batch that holds
    // it.
    const auto flush = [&]() {
        if (!batch)
            return true;
        const bool ok = batch->flush();
        inserted += batch->inserted();
        m_done += batch->inserted();
        if (!ok)
            insertError = batch->lastError();
        batch.reset();
        return ok;
    };
    int queued = 0;
    bool ok = MySqlTableRestore::readDump(
        table.file,
        [&](const QStringList &columns, const QVector<QVariant> &values) {
            // The order of the columns counts too: (a, b) after (b, a) starts a new batch, because
            // values are matched to columns by position.
            if (!batch || columns != batchColumns) {
                if (!flush())
                    return false;
                batchColumns = columns;
                QStringList quoted;
                for (const QString &column : columns)
                    quoted << MySqlTableDump::quoteName(column);
                // Any refused row fails the restore.
                batch = std::make_unique<BatchInsert>(m_connection, quotedTable, quoted, limit,
                                                      [](const QString &) { return false; });
            }
            // Reports at every 1000th row only. m_done grows when a batch is closed, so the count
            // of the open batch is added to it; qMin keeps the value within the total.
            if (++queued % 1000 == 0 && m_status)
                m_status(tr("Stelle Tabelle %1 wieder her").arg(table.name), qMax(1, m_total),
                         qMin(m_total, m_done + batch->inserted()));
            if (batch->add(values))
                return true;
            insertError = batch->lastError();
            return false;
        },
        why);
    // flush() stands first so that the short-circuit cannot skip it: the last batch is still open
    // when the reading ends, and its rows would otherwise be missing.
    ok = flush() && ok;
    // The database's own message replaces the general one that readDump() stored when the callback
    // refused a row.
    if (!insertError.isEmpty())
        return failWith(why, DbErrorText::driverLine(insertError));
    // table.rows comes from the earlier reading in check(). A difference means that rows got lost
    // or that the file changed between the two readings.
    if (ok && inserted != table.rows)
        return failWith(why, tr("%1 von %2 Zeilen übernommen").arg(inserted).arg(table.rows));
    return ok;
}

// Asks the server itself instead of trusting the insert counters. It runs inside the transaction
// and thus sees the new rows before the commit.
bool RestoreRun::countsMatch(QString *why)
{
    for (const MySqlTableRestore::Table &table : m_tables) {
        QSqlQuery count(m_connection);
        if (!count.exec(QStringLiteral("SELECT COUNT(*) FROM ") + MySqlTableDump::quoteName(table.name))
            || !count.next())
            return failWith(why, tableFailure(table.name, DbErrorText::driverLine(count.lastError().text())));
        const qint64 rows = count.value(0).toLongLong();
        if (rows != table.rows)
            return failWith(why, tr("Die Tabelle %1 hat nach der Wiederherstellung %2 Zeilen, die Sicherung %3")
                                     .arg(table.name)
                                     .arg(rows)
                                     .arg(table.rows));
    }
    return true;
}

// Expects an open transaction and leaves both commit and rollback to the caller. On false, tables
// may be empty or half filled until that rollback.
bool RestoreRun::run(QString *why)
{
    // Every table is emptied before any is filled, so that no statement on
    // one table can reach the rows already restored into another.
    const QString session = connectionId();
    // Without a session id there is nothing to compare with at the end, so the run stops before
    // the first DELETE.
    if (session.isEmpty())
        return failWith(why, DbErrorText::driverLine(m_connection.lastError().text()));
    for (const MySqlTableRestore::Table &table : m_tables) {
        report(table.name);
        QString error;
        if (!exec(QStringLiteral("DELETE FROM ") + MySqlTableDump::quoteName(table.name), &error))
            return failWith(why, tableFailure(table.name, error));
    }
    for (const MySqlTableRestore::Table &table : m_tables) {
        report(table.name);
        QString error;
        if (!insertRows(table, &error))
            return failWith(why, tableFailure(table.name, error));
    }
    if (!countsMatch(why))
        return false;
    // A connection that was lost and made anew ran its statements outside
    // the transaction.
    if (connectionId() != session)
        return failWith(why, tr("Die Verbindung zur Datenbank wurde während der Wiederherstellung unterbrochen"));
    return true;
}

bool RestoreRun::mark(const QString &name, const QString &token, QString *why)
{
    QSqlQuery query(m_connection);
    query.prepare(QStringLiteral("INSERT INTO options (optionname, optionvalue) VALUES (?, ?)"));
    query.addBindValue(name);
    query.addBindValue(token);
    if (query.exec())
        return true;
    return failWith(why, tableFailure(QStringLiteral("options"), DbErrorText::driverLine(query.lastError().text())));
}

void RestoreRun::unmark(const QString &name, const QString &token)
{
    // A marker left behind names only a restore that stood: harmless.
    QSqlQuery query(m_connection);
    query.prepare(QStringLiteral("DELETE FROM options WHERE optionname = ? AND optionvalue = ?"));
    query.addBindValue(name);
    query.addBindValue(token);
    if (!query.exec())
        qWarning() << "Restore: the marker of the restore stays:" << query.lastError().text();
}

} // namespace

// An empty result means that all names can take part in a rollback. If the engines cannot be read,
// every name comes back along with the error, so a caller that only tests for an empty list
// refuses as well.
QStringList MySqlTableRestore::untransactionalTables(QSqlDatabase connection, const QStringList &names, QString *why)
{
    if (connection.driverName() != QLatin1String("QMYSQL"))
        return {};
    QSqlQuery engines(connection);
    QMap<QString, bool> transactional;
    if (!engines.exec(QStringLiteral("SELECT t.TABLE_NAME, t.ENGINE, e.TRANSACTIONS FROM information_schema.TABLES t "
                                     "LEFT JOIN information_schema.ENGINES e ON e.ENGINE = t.ENGINE "
                                     "WHERE t.TABLE_SCHEMA = DATABASE()"))) {
        failWith(why, DbErrorText::driverLine(engines.lastError().text()));
        return names;
    }
    QStringList found;
    while (engines.next())
        transactional.insert(engines.value(0).toString(), engines.value(2).toString() == QLatin1String("YES"));
    // A name the query did not return counts as untransactional, and so does one whose engine has
    // no entry: the LEFT JOIN then yields NULL, which is not "YES".
    for (const QString &name : names)
        if (!transactional.value(name, false))
            found << name;
    return found;
}

QString MySqlTableRestore::markerName()
{
    return PresentAds::restoreMarkerName();
}

bool MySqlTableRestore::restore(Dbfunc &db, const QList<Table> &tables, const Status &status, QString *why)
{
    return restoreTables(db, tables, status, why) == Outcome::Restored;
}

namespace {

// After a COMMIT whose answer was lost: the marker is there exactly when the
// transaction stood. The read waits for the locks the lost session may still
// hold, so it sees how that transaction ended.
MySqlTableRestore::Outcome lookUpMarker(Dbfunc &db, const QString &token, QString *why)
{
    // The error of the COMMIT is put aside and cleared, because an empty lastError after the
    // SELECT is what separates "no marker" from "could not look".
    const QString lost = db.lastError;
    db.lastError.clear();
    // The token is matched along with the name, so a marker left over from an earlier restore is
    // not taken for this one.
    const DbRows rows = db.selectRows(QStringLiteral("SELECT id FROM options WHERE optionname = ? AND optionvalue = ?")
                                          + FolderSql::settledRead(&db),
                                      { MySqlTableRestore::markerName(), token });
    if (!rows.isEmpty()) {
        qWarning() << "Restore: the answer to COMMIT was lost, the tables were restored";
        return MySqlTableRestore::Outcome::Restored;
    }
    if (db.lastError.isEmpty()) {
        failWith(why, MySqlTableRestore::tr("Die Verbindung zur Datenbank brach beim Abschluss der Wiederherstellung "
                                            "ab; nachgesehen: die Tabellen wurden nicht verändert"));
        return MySqlTableRestore::Outcome::Unchanged;
    }
    qWarning() << "Restore: the answer to COMMIT was lost and the outcome cannot be read:" << db.lastError;
    failWith(why, DbErrorText::withDriverText(lost, db.lastError));
    return MySqlTableRestore::Outcome::Unknown;
}

} // namespace

MySqlTableRestore::Outcome MySqlTableRestore::restoreTables(Dbfunc &db, const QList<Table> &tables,
                                                            const Status &status, QString *why)
{
    QSqlDatabase &connection = db.database;
    // Every table and column first: a dump the database cannot take leaves
    // every table as it is.
    QStringList names;
    for (const Table &table : tables) {
        names << table.name;
        // A table that does not exist gives an empty record, so this one call answers for the
        // table and for its columns.
        const QSqlRecord record = connection.record(table.name);
        if (record.isEmpty()) {
            failWith(why, tr("Die Tabelle %1 fehlt in der Datenbank").arg(table.name));
            return Outcome::Unchanged;
        }
        for (const QString &column : table.columns)
            if (record.indexOf(column) < 0) {
                failWith(why, tr("Die Spalte %1 fehlt in der Tabelle %2").arg(column, table.name));
                return Outcome::Unchanged;
            }
    }
    QString error;
    const QStringList plain = untransactionalTables(connection, names, &error);
    if (!plain.isEmpty()) {
        failWith(why, !error.isEmpty()
                                 ? error
                                 : tr("Die Tabellen %1 der MySQL Datenbank nutzen eine Speicher-Engine ohne "
                                      "Transaktionen (etwa MyISAM oder Aria): eine abgebrochene Wiederherstellung "
                                      "ließe sie halb zurückgesetzt. Bitte stelle sie auf InnoDB um (ALTER TABLE "
                                      "<Tabelle> ENGINE=InnoDB) und wiederhole dann die Wiederherstellung.")
                                       .arg(plain.join(QStringLiteral(", "))));
        return Outcome::Unchanged;
    }
    // DROP and CREATE TRIGGER end a transaction: the triggers are set aside
    // before it begins and made again after it ended. A trigger that stays
    // would rewrite the restored rows. After a lost connection they cannot be
    // made again here: the next connection that works makes them
    // (PendingTriggers), and every start makes the schema's missing ones.
    const TriggersAside triggersAside(connection);
    if (!triggersAside.kept().isEmpty()) {
        failWith(why, tr("Die Trigger %1 der MySQL Datenbank konnten nicht beiseitegelegt werden, sie würden die "
                                "wiederhergestellten Zeilen verändern. Bitte gib dem Benutzer der Datenbank das Recht "
                                "TRIGGER und wiederhole dann die Wiederherstellung.")
                                 .arg(triggersAside.kept().join(QStringLiteral(", "))));
        return Outcome::Unchanged;
    }
    // triggersAside is a local declared before this point and lives until the method returns,
    // which keeps it in place through the commit, the marker lookup or the rollback.
    if (!db.beginTransaction()) {
        failWith(why, db.lastError);
        return Outcome::Unchanged;
    }
    RestoreRun run(connection, tables, status);
    const QString token = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // The marker has to come after run(): run() empties the tables, "options" too if it is among
    // them, and compares the row counts, which an extra row would upset.
    if (run.run(why) && run.mark(markerName(), token, why)) {
        if (db.commitTransaction()) {
            run.unmark(markerName(), token);
            return Outcome::Restored;
        }
        // A lost answer does not tell whether the transaction stood, so the marker decides and no
        // rollback is tried. Any other commit error falls through to the rollback below.
        if (DbErrorText::saysAnswerLost(db.lastError)) {
            const Outcome outcome = lookUpMarker(db, token, why);
            if (outcome == Outcome::Restored)
                run.unmark(markerName(), token);
            return outcome;
        }
        failWith(why, db.lastError);
    }
    qWarning() << "Restore: tables not restored:" << (why ? *why : QString());
    db.rollbackTransaction();
    return Outcome::Unchanged;
}
