#include "MySqlTableRestore.h"

#include "MySqlTableDump.h"

#include "db/BatchInsert.h"
#include "db/TriggersAside.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QXmlStreamReader>

#include <memory>

namespace {

bool failWith(QString *why, const QString &text)
{
    if (why)
        *why = text;
    return false;
}

} // namespace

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
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("dataset")) {
            xml.raiseError(QStringLiteral("unexpected element"));
            break;
        }
        QStringList columns;
        QVector<QVariant> values;
        while (xml.readNextStartElement()) {
            const bool null = xml.attributes().value(QLatin1String("null")) == QLatin1String("1");
            const bool base64 = xml.attributes().value(QLatin1String("base64")) == QLatin1String("1");
            columns << xml.name().toString();
            QString text = xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
            if (base64) {
                const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
                if (!decoded)
                    xml.raiseError(QStringLiteral("bad Base64"));
                text = QString::fromUtf8(*decoded);
            }
            if (text.isNull())
                text = QString(QLatin1String(""));   // an empty text, not NULL
            values << (null ? QVariant() : QVariant(text));
        }
        if (xml.hasError())
            break;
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

bool MySqlTableRestore::check(const QString &folder, QList<Table> *tables, QString *why)
{
    const QStringList files = QDir(folder).entryList({ QStringLiteral("*.xml") }, QDir::Files, QDir::Name);
    if (files.isEmpty())
        return failWith(why, tr("Die Sicherung enthält keine Tabellen der MySQL Datenbank"));
    QList<Table> read;
    for (const QString &file : files) {
        Table table;
        table.name = file.left(file.size() - 4);
        table.file = QDir(folder).filePath(file);
        const bool ok = readDump(
            table.file,
            [&table](const QStringList &columns, const QVector<QVariant> &) {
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
    if (tables)
        *tables = read;
    return true;
}

namespace {

bool restoreTable(QSqlDatabase &connection, const MySqlTableRestore::Table &table, QString *why)
{
    const QString quotedTable = MySqlTableDump::quoteName(table.name);
    if (!connection.transaction())
        return failWith(why, connection.lastError().text());
    QSqlQuery clear(connection);
    if (!clear.exec(QStringLiteral("DELETE FROM ") + quotedTable)) {
        failWith(why, clear.lastError().text());
        connection.rollback();
        return false;
    }
    const int limit = BatchInsert::placeholderLimit(connection);
    std::unique_ptr<BatchInsert> batch;
    QStringList batchColumns;
    int inserted = 0;
    QString insertError;
    const auto flush = [&]() {
        if (!batch)
            return true;
        const bool ok = batch->flush();
        inserted += batch->inserted();
        if (!ok)
            insertError = batch->lastError();
        batch.reset();
        return ok;
    };
    bool ok = MySqlTableRestore::readDump(
        table.file,
        [&](const QStringList &columns, const QVector<QVariant> &values) {
            if (!batch || columns != batchColumns) {
                if (!flush())
                    return false;
                batchColumns = columns;
                QStringList quoted;
                for (const QString &column : columns)
                    quoted << MySqlTableDump::quoteName(column);
                batch = std::make_unique<BatchInsert>(connection, quotedTable, quoted, limit,
                                                      [](const QString &) { return false; });
            }
            if (batch->add(values))
                return true;
            insertError = batch->lastError();
            return false;
        },
        why);
    ok = flush() && ok;
    if (ok && inserted != table.rows)
        ok = failWith(why, QStringLiteral("%1 of %2 rows").arg(inserted).arg(table.rows));
    if (!insertError.isEmpty() && why)
        *why = insertError;
    if (ok && connection.commit())
        return true;
    if (ok && why)
        *why = connection.lastError().text();
    connection.rollback();
    return false;
}

} // namespace

QStringList MySqlTableRestore::restore(QSqlDatabase connection, const QList<Table> &tables, const Status &status,
                                       QString *why)
{
    QStringList all;
    for (const Table &table : tables)
        all << table.name;
    // Every table and column first: a dump the database cannot take leaves
    // every table as it is.
    for (const Table &table : tables) {
        const QSqlRecord record = connection.record(table.name);
        if (record.isEmpty()) {
            failWith(why, tr("Die Tabelle %1 fehlt in der Datenbank").arg(table.name));
            return all;
        }
        for (const QString &column : table.columns)
            if (record.indexOf(column) < 0) {
                failWith(why, tr("Die Spalte %1 fehlt in der Tabelle %2").arg(column, table.name));
                return all;
            }
    }
    QStringList failed;
    const TriggersAside triggersAside(connection);
    for (int i = 0; i < tables.size(); ++i) {
        const Table &table = tables.at(i);
        if (status)
            status(tr("Stelle Tabelle %1 wieder her").arg(table.name), tables.size(), i);
        QString error;
        if (!restoreTable(connection, table, &error)) {
            qWarning() << "Restore: table" << table.name << "not restored:" << error;
            if (why && failed.isEmpty())
                *why = table.name + QStringLiteral(": ") + error;
            failed << table.name;
        }
    }
    return failed;
}
