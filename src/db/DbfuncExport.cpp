#include "Dbfunc.h"

#include "common/FileReplace.h"

#include "common/CsvWriter.h"
#include "common/HttpHelpers.h"
#include "common/ReplyWait.h"
#include "common/WriteFailure.h"
#include "FolderSql.h"

#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

enum ExportFormat { Csv = 1, Text = 2, Json = 3 };

constexpr int kPictureCells = 10;
constexpr int kPostTimeoutSeconds = 300;
constexpr int kIdsPerRead = 500;   // bound values per read, below SQLite's limit

bool isAddress(const QString &target)
{
    const QString lower = target.toLower();
    return lower.contains(QLatin1String("https:")) || lower.contains(QLatin1String("http:"));
}

int chooseFormat(int format, const QString &target)
{
    if (isAddress(target))
        return Json;
    if (target.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
        return Text;
    if (target.endsWith(QLatin1String(".json"), Qt::CaseInsensitive))
        return Json;
    return format == 0 ? Csv : format;
}

// Every column as text, in name order (the order a row iterates in).
QJsonObject rowObject(const DbRow &row)
{
    QJsonObject object;
    for (auto it = row.begin(); it != row.end(); ++it)
        object.insert(it.key(), it.value().toString());
    return object;
}

QStringList rowCells(const DbRow &row)
{
    QStringList cells;
    cells.reserve(row.size());
    for (auto it = row.begin(); it != row.end(); ++it)
        cells << it.value().toString();
    return cells;
}

// Carriage returns become line feeds; the text form keeps every record on
// one line.
QStringList cleanCells(QStringList cells, int format)
{
    for (QString &cell : cells) {
        cell.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        if (format == Text)
            cell.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    }
    return cells;
}

QString platformRowsText(const DbRows &rows)
{
    QString text;
    for (const DbRow &row : rows) {
        text += QLatin1String("<ip_items_platforms>");
        for (auto it = row.begin(); it != row.end(); ++it)
            text += QLatin1Char('<') + it.key() + QLatin1Char('>') + it.value().toString() + QLatin1String("</")
                + it.key() + QLatin1Char('>');
        text += QLatin1String("</ip_items_platforms>");
    }
    return text;
}

// The rows of a table whose key column holds one of the ids, by id, each
// id's rows in the order the database returns them; one read per call.
// False when the read failed or broke off (db->lastError says why): the
// rows are then incomplete and must not be written.
bool rowsById(Dbfunc *db, const QString &table, const QString &keyColumn, const QList<int> &ids,
              QHash<int, DbRows> &rows)
{
    rows.clear();
    if (ids.isEmpty())
        return true;
    QStringList marks;
    QVariantList values;
    for (const int id : ids) {
        marks << QStringLiteral("?");
        values << id;
    }
    QSqlQuery query(db->database);
    query.setForwardOnly(true);
    if (!FolderSql::execBound(db, query,
                              QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE ") + keyColumn
                                  + QStringLiteral(" IN (") + marks.join(QLatin1Char(',')) + QLatin1Char(')'),
                              values))
        return false;
    for (const DbRow &row : DbRows::read(query))
        rows[row.value(keyColumn).toInt()] << row;
    if (query.lastError().isValid()) {
        db->lastError = query.lastError().text();
        qWarning() << "SQL Error: " << db->lastError << " while reading " << table;
        return false;
    }
    return true;
}

// Writes the records one by one as they are read, so that an export of
// tens of thousands of ads never holds them all: the JSON document as
// QJsonDocument writes it indented, or the CSV rows (header first).
class ExportWriter
{
public:
    ExportWriter(QIODevice &out, int code, bool conversations)
        : m_out(out)
        , m_code(code)
        , m_conversations(conversations)
    {
    }

    bool add(const DbRow &row, const DbRows &pictures, const DbRows &platforms, bool withPlatforms)
    {
        if (m_code == Json) {
            QJsonObject object = rowObject(row);
            if (!m_conversations) {
                QJsonArray images;
                for (const DbRow &picture : pictures)
                    images.append(rowObject(picture));
                object.insert(QStringLiteral("itemImages"), images);
                if (withPlatforms) {
                    QJsonArray sub;
                    for (const DbRow &platform : platforms)
                        sub.append(rowObject(platform));
                    object.insert(QStringLiteral("subData"), sub);
                }
            }
            return addJson(object);
        }
        if (m_header.isEmpty()) {
            m_header = row.keys();
            if (!m_conversations) {
                m_header << QStringLiteral("ip_data");
                if (m_code == Csv) {
                    for (int i = 1; i <= kPictureCells; ++i)
                        m_header << QStringLiteral("ebay_image_url_%1").arg(i);
                }
            }
            if (!writeLine(cleanCells(m_header, m_code)))
                return false;
        }
        QStringList cells = rowCells(row);
        if (!m_conversations) {
            cells << (withPlatforms ? platformRowsText(platforms) : QString());
            if (m_code == Csv) {
                for (int i = 0; i < kPictureCells; ++i)
                    cells << (i < pictures.size() ? pictures.at(i).value(QStringLiteral("imageurl")).toString() : QString());
            }
        }
        // Guarded as read, before line breaks are turned: a leading carriage
        // return counts too.
        for (QString &cell : cells)
            cell = CsvWriter::guardFormula(cell);
        return writeLine(cleanCells(cells, m_code));
    }

    bool finish()
    {
        if (m_code != Json)
            return true;
        const QString member = m_conversations ? QStringLiteral("messages") : QStringLiteral("ads");
        if (m_records == 0) {
            QJsonObject document;
            document.insert(member, QJsonArray());
            return write(QJsonDocument(document).toJson(QJsonDocument::Indented));
        }
        return write("\n    ]\n}\n");
    }

private:
    bool write(const QByteArray &bytes) { return m_out.write(bytes) == bytes.size(); }

    bool writeLine(const QStringList &cells)
    {
        return write((CsvWriter::formatRow(cells, QStringLiteral(";"), QStringLiteral("\"")) + QLatin1Char('\n')).toUtf8());
    }

    // Each record as QJsonDocument indents it inside {"ads": [ ... ]}.
    bool addJson(const QJsonObject &object)
    {
        QByteArray text = QJsonDocument(object).toJson(QJsonDocument::Indented);
        if (text.endsWith('\n'))
            text.chop(1);
        text.replace("\n", "\n        ");
        QByteArray lead;
        if (m_records == 0) {
            const QString member = m_conversations ? QStringLiteral("messages") : QStringLiteral("ads");
            lead = "{\n    \"" + member.toUtf8() + "\": [\n";
        } else {
            lead = ",\n";
        }
        ++m_records;
        return write(lead + "        " + text);
    }

    QIODevice &m_out;
    int m_code;
    bool m_conversations;
    QStringList m_header;
    int m_records = 0;
};

// Only scheme, host and path: a query may carry a key.
QString loggableAddress(const QString &target)
{
    const QUrl url(target.trimmed());
    return url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

} // namespace

bool Dbfunc::exportData(int format, const QString &target, const QList<int> &ids, QString &message,
                        bool conversations)
{
    return exportData(format, target, ids, message, conversations, ExportProgress());
}

bool Dbfunc::exportData(int format, const QString &target, const QList<int> &ids, QString &message,
                        bool conversations, const ExportProgress &progress)
{
    const bool address = isAddress(target);
    const QString outputPath = address ? logsPath() + QStringLiteral("export.data.json") : target;
    // Written beside the target and put in its place only when complete: a
    // failed or cancelled export leaves an existing file as it was.
    QSaveFile out(outputPath);
    const auto cannotCreate = [&] {
        message = tr("%1 kann nicht erstellt werden, Fehler %2").arg(outputPath, WriteFailure::describe(&out, outputPath));
        out.cancelWriting();
        return false;
    };
    if (QDir::isRelativePath(outputPath)) {
        // Only the option getmejson can name one; it would land in the
        // working directory.
        message = tr("%1 kann nicht erstellt werden, Fehler %2").arg(outputPath, tr("kein vollständiger Pfad"));
        return false;
    }
    if (!out.open(QIODevice::WriteOnly))
        return cannotCreate();
    const int code = chooseFormat(format, target);
    ExportWriter writer(out, code, conversations);

    int exported = 0;
    int done = 0;
    for (int from = 0; from < ids.size(); from += kIdsPerRead) {
        if (progress && !progress(done, ids.size())) {
            out.cancelWriting();
            message = tr("Der Export wurde abgebrochen");
            return false;
        }
        const QList<int> part = ids.mid(from, kIdsPerRead);
        QHash<int, DbRows> found;
        QHash<int, DbRows> pictures;
        QHash<int, DbRows> platforms;
        bool read = rowsById(this, conversations ? QStringLiteral("conversationsx") : QStringLiteral("items"),
                             QStringLiteral("id"), part, found);
        if (read && !conversations && (code == Json || code == Csv))
            read = rowsById(this, QStringLiteral("items_images"), QStringLiteral("itemid"), part, pictures);
        if (read && !conversations && !address)
            read = rowsById(this, QStringLiteral("ip_items_platforms"), QStringLiteral("ip_parentid"), part, platforms);
        if (!read) {
            // A record left out would make the export look complete.
            out.cancelWriting();
            message = tr("Die Daten konnten nicht vollständig aus der Datenbank gelesen werden, der Export wurde "
                         "abgebrochen: %1")
                          .arg(lastError);
            return false;
        }
        for (const int id : part) {
            const auto it = found.constFind(id);
            if (it == found.constEnd() || it->isEmpty())
                continue;
            const DbRow &row = it->first();
            bool written = true;
            if (conversations) {
                written = writer.add(row, {}, {}, false);
            } else {
                written = writer.add(row, pictures.value(id), platforms.value(id), !address);
            }
            if (!written)
                return cannotCreate();
            ++exported;
        }
        done += part.size();
    }
    if (!writer.finish())
        return cannotCreate();
    QString why;
    if (!finishFile(out, &why)) {
        message = tr("%1 kann nicht erstellt werden, Fehler %2").arg(outputPath, why);
        return false;
    }
    if (progress)
        progress(ids.size(), ids.size());

    if (address) {
        // Sent only to an http(s) address; only a 2xx answer counts as
        // delivered (a refused, failed or timed-out post is no success).
        const QUrl url(target.trimmed());
        bool delivered = false;
        bool leftOpen = false;   // sent, and whether it arrived is unknown
        QString refusal;   // why the target's answer was not taken in
        if (!isWebUrl(url)) {
            qWarning() << "Export: not an http(s) address, nothing sent:" << loggableAddress(target);
        } else {
            qInfo() << "send" << outputPath << "to" << loggableAddress(target);
            // Sent from the file as the upload goes: tens of thousands of
            // ads are hundreds of megabytes.
            QFile file(outputPath);
            if (file.open(QIODevice::ReadOnly)) {
                int status = 0;
                const int openBefore = ReplyWait::outcomesLeftOpen();
                const QString reply = httpJsonPost(url.toString(), &file, kPostTimeoutSeconds, &status);
                refusal = lastReplyRefusal();
                qInfo() << "JSON Export Target Result:" << status << reply.left(1000);
                delivered = status >= 200 && status < 300;
                leftOpen = !delivered && ReplyWait::outcomesLeftOpen() != openBefore;
            } else {
                qWarning() << "Export: the written file cannot be read, nothing sent:" << file.errorString();
            }
        }
        if (leftOpen) {
            // No answer, a cut-off one, a cancel or the target's own failure
            // (5xx): the ads may have arrived, and are no success either.
            message = tr("Ob die Anzeigen bei %1 angekommen sind, ist unbekannt: die Sendung blieb ohne Antwort oder "
                         "wurde abgebrochen. Bitte beim Empfänger prüfen, bevor sie noch einmal gesendet werden.")
                          .arg(loggableAddress(target));
            if (!refusal.isEmpty())
                message += QStringLiteral(" (") + refusal + QLatin1Char(')');
            return false;
        }
        if (!delivered) {
            message = tr("Die Anzeigen konnten nicht an %1 gesendet werden").arg(loggableAddress(target));
            if (!refusal.isEmpty())
                message += QStringLiteral(": ") + refusal;
            return false;
        }
    }

    message = conversations ? tr("Es wurden %n Nachricht(en) erfolgreich exportiert", nullptr, exported)
                            : tr("Es wurden %n Anzeige(n) erfolgreich exportiert", nullptr, exported);
    return true;
}
