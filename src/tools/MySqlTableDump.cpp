/*
 * Dumps the tables of a MySQL connection to XML files, one per table. writeAll opens a
 * transaction, lists the tables and hands them one by one to writeTable until one fails.
 * writeTable pages through the rows in the order orderFor gives, gathers the XML in a buffer and
 * writes it through a QSaveFile. The transaction has to span all these reads, as the row count and
 * the pages must agree.
 */
#include "MySqlTableDump.h"

#include "common/FileReplace.h"
#include "db/Dbfunc.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {

constexpr int kPageRows = 100;

} // namespace

MySqlTableDump::MySqlTableDump(Dbfunc &db, QString folder, Status status)
    : m_db(db)
    , m_folder(std::move(folder))
    , m_status(std::move(status))
{
}

// One character sends the whole value to Base64: a carriage return does, a tab or line feed does
// not. A surrogate counts even in a valid pair, so text with an emoji is encoded too.
bool MySqlTableDump::needsBase64(const QString &value)
{
    for (const QChar ch : value) {
        const ushort u = ch.unicode();
        if ((u < 0x20 && u != '\t' && u != '\n') || u == 0xfffe || u == 0xffff || ch.isSurrogate())
            return true;
    }
    return false;
}

// For a]]>b the first section holds a]] and the second >b, so neither contains the end mark and a
// reader joins them to the same text.
QByteArray MySqlTableDump::cdata(const QString &value)
{
    QByteArray text = value.toUtf8();
    text.replace("]]>", "]]]]><![CDATA[>");
    return "<![CDATA[" + text + "]]>";
}

// A backtick inside the name is doubled, so that a`b stays one identifier instead of ending early.
QString MySqlTableDump::quoteName(const QString &name)
{
    QString n = name;
    n.replace(QLatin1Char('`'), QLatin1String("``"));
    return QLatin1Char('`') + n + QLatin1Char('`');
}

// LIMIT pages fit together only in a fixed order, so every column of the primary key is named: a
// key over a and b gives `a`, `b`.
QString MySqlTableDump::orderFor(const QString &table)
{
    QStringList keys;
    for (const DbRow &row : m_db.selectRows(QStringLiteral("SHOW KEYS FROM ") + quoteName(table)
                                            + QStringLiteral(" WHERE Key_name = 'PRIMARY'")))
        keys << quoteName(row.value(QStringLiteral("Column_name")).toString());
    if (keys.isEmpty())
        for (const DbRow &row : m_db.selectRows(QStringLiteral("SHOW COLUMNS FROM ") + quoteName(table)))
            keys << quoteName(row.value(QStringLiteral("Field")).toString());
    return keys.join(QLatin1String(", "));
}

bool MySqlTableDump::writeAll()
{
    QDir().mkpath(m_folder);
    // One snapshot for every table: rows written meanwhile by the GUI or the
    // workers are neither missed nor repeated by the paging below.
    // The snapshot is the transaction's first read; through the connection's
    // own transaction a session lost on the way is not reopened for the
    // remaining tables (they would be read outside the snapshot), and the
    // dump fails.
    m_db.execSql(QStringLiteral("SET SESSION TRANSACTION ISOLATION LEVEL REPEATABLE READ"));
    // The isolation level holds for transactions begun after it is set, so it has to come first.
    if (!m_db.beginTransaction())
        return false;
    const DbRows tables = m_db.selectRows(QStringLiteral("SHOW TABLES"));
    bool ok = !tables.isEmpty();
    for (int i = 0; i < tables.size() && ok; ++i) {
        // The column name in the answer to SHOW TABLES contains the database's name, so the value
        // is taken by position.
        const QVariantList values = tables.at(i).values();
        const QString table = values.isEmpty() ? QString() : values.first().toString();
        if (table.isEmpty() || table == QLatin1String("items_stats"))
            continue;
        m_status(QCoreApplication::translate("FolderCompressor", "Sichere Tabelle %1").arg(table), tables.size(), i);
        ok = writeTable(table, i, tables.size());
    }
    // A commit refused: the session was lost on the way.
    return m_db.commitTransaction() && ok;
}

bool MySqlTableDump::writeTable(const QString &table, int, int)
{
    const QString path = m_folder + QLatin1Char('/') + table + QStringLiteral(".xml");
    // Finished only when every byte is on the drive (finishFile): the tail
    // a buffered close would flush unchecked is checked too.
    QSaveFile file(path);
    // QSaveFile writes to a temporary file first, so a dump broken off leaves no half file under
    // the table's name.
    if (!file.open(QIODevice::WriteOnly)) {
        m_error = QCoreApplication::translate("FolderCompressor", "%1 kann nicht angelegt werden: %2")
                      .arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    const char *eol = "\n";
    QByteArray buffer;
    buffer += "\xEF\xBB\xBF";
    buffer += QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + eol;
    buffer += QByteArray("<datasets>") + eol;

    const QString name = quoteName(table);
    // Taken in the same snapshot as the pages, so it is the number of rows they must bring; at 0
    // the loop is skipped and the dump has no rows.
    const int count = m_db.selectValue(QStringLiteral("SELECT count(*) AS M FROM ") + name).toInt();
    const QString order = orderFor(table);
    int written = 0;
    bool ok = true;
    for (int page = 0; count > 0 && ok; ++page) {
        const DbRows rows = m_db.selectRows(QStringLiteral("SELECT * FROM ") + name + QStringLiteral(" ORDER BY ")
                                            + order + QStringLiteral(" LIMIT ") + QString::number(page * kPageRows)
                                            + QStringLiteral(",") + QString::number(kPageRows));
        // The loop ends once count rows are written, so an empty page means that some are missing,
        // say 200 written of 250, and the table fails instead of giving a short dump.
        if (rows.isEmpty()) {
            ok = written >= count && m_db.lastError.isEmpty();
            break;
        }
        for (const DbRow &row : rows) {
            if (written % 10 == 0)
                m_status(QCoreApplication::translate("FolderCompressor", "Sichere Tabelle %1 (%2/%3)")
                             .arg(table, QString::number(written), QString::number(count)),
                         count, written);
            buffer += QByteArray("\t<dataset>") + eol;
            const QStringList columns = row.keys();
            for (const QString &column : columns) {
                const QVariant v = row.value(column);
                const QByteArray c = column.toUtf8();
                // Null is tested first because toString() turns it into an empty text, and the
                // difference would be lost.
                if (v.isNull())
                    buffer += "\t\t<" + c + " null=\"1\"/>" + eol;
                else if (needsBase64(v.toString()))
                    buffer += "\t\t<" + c + " base64=\"1\">" + v.toString().toUtf8().toBase64() + "</" + c + ">" + eol;
                else
                    buffer += "\t\t<" + c + ">" + cdata(v.toString()) + "</" + c + ">" + eol;
            }
            buffer += QByteArray("\t</dataset>") + eol;
            ++written;
        }
        // Checked once per page: above 1 MiB the buffer goes to the file, so a large table is not
        // held in memory whole.
        if (buffer.size() > (1 << 20)) {
            ok = file.write(buffer) == buffer.size();
            buffer.clear();
        }
        if (written >= count)
            break;
    }
    buffer += "</datasets>";
    // Keeps an earlier failure, which a good last write would otherwise hide.
    ok = file.write(buffer) == buffer.size() && ok;
    QString why;
    if (!ok) {
        // Decides the message: without a file error it was the reading from the database that fell
        // short.
        const bool fileOk = file.error() == QFileDevice::NoError;
        why = file.errorString();
        file.cancelWriting();
        if (m_error.isEmpty())
            m_error = fileOk ? QCoreApplication::translate("FolderCompressor", "Die Tabelle %1 konnte nicht vollständig gelesen werden").arg(table)
                             : QCoreApplication::translate("FolderCompressor", "%1 konnte nicht geschrieben werden: %2")
                                   .arg(QDir::toNativeSeparators(path), why);
        return false;
    }
    if (!finishFile(file, &why)) {
        if (m_error.isEmpty())
            m_error = QCoreApplication::translate("FolderCompressor", "%1 konnte nicht geschrieben werden: %2")
                          .arg(QDir::toNativeSeparators(path), why);
        return false;
    }
    return ok;
}
