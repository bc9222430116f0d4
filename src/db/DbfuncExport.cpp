#include "Dbfunc.h"

#include "common/CsvWriter.h"
#include "common/HttpHelpers.h"
#include "common/TextFiles.h"

#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

enum ExportFormat { Csv = 1, Text = 2, Json = 3 };

constexpr int kPictureCells = 10;
constexpr int kPostTimeoutSeconds = 300;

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
    const bool address = isAddress(target);
    const QString outputPath = address ? logsPath() + QStringLiteral("export.data.json") : target;
    {
        QFile probe(outputPath);
        if (!probe.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            message = tr("%1 kann nicht erstellt werden, Fehler %2").arg(outputPath, probe.errorString());
            return false;
        }
    }
    const int code = chooseFormat(format, target);

    QStringList header;
    QList<QStringList> csvRows;
    QJsonArray records;
    int exported = 0;
    for (const int id : ids) {
        const QString key = QString::number(id);
        if (conversations) {
            const DbRows found = selectRows(QStringLiteral("SELECT * FROM conversationsx WHERE id=") + key);
            if (found.isEmpty())
                continue;
            const DbRow &row = found.first();
            if (header.isEmpty())
                header = row.keys();
            records.append(rowObject(row));
            csvRows << cleanCells(rowCells(row), code);
            ++exported;
            continue;
        }
        const DbRows found = selectRows(QStringLiteral("SELECT * FROM items WHERE id=") + key);
        if (found.isEmpty())
            continue;
        const DbRow &row = found.first();
        if (header.isEmpty()) {
            header = row.keys();
            header << QStringLiteral("ip_data");
            if (code == Csv) {
                for (int i = 1; i <= kPictureCells; ++i)
                    header << QStringLiteral("ebay_image_url_%1").arg(i);
            }
        }
        QJsonObject object = rowObject(row);
        DbRows pictures;
        if (code == Json || code == Csv)
            pictures = selectRows(QStringLiteral("SELECT * FROM items_images WHERE itemid=") + key);
        if (code == Json) {
            QJsonArray images;
            for (const DbRow &picture : pictures)
                images.append(rowObject(picture));
            object.insert(QStringLiteral("itemImages"), images);
        }
        QStringList cells = rowCells(row);
        if (!address) {
            const DbRows platforms = selectRows(QStringLiteral("SELECT * FROM ip_items_platforms WHERE ip_parentid=") + key);
            QJsonArray sub;
            for (const DbRow &platform : platforms)
                sub.append(rowObject(platform));
            object.insert(QStringLiteral("subData"), sub);
            cells << platformRowsText(platforms);
        } else {
            cells << QString();
        }
        if (code == Csv) {
            for (int i = 0; i < kPictureCells; ++i)
                cells << (i < pictures.size() ? pictures.at(i).value(QStringLiteral("imageurl")).toString() : QString());
        }
        records.append(object);
        csvRows << cleanCells(cells, code);
        ++exported;
    }

    if (code == Json) {
        QJsonObject document;
        document.insert(conversations ? QStringLiteral("messages") : QStringLiteral("ads"), records);
        if (!writeTextFile(outputPath, QString::fromUtf8(QJsonDocument(document).toJson(QJsonDocument::Indented))))
            qWarning() << "Export: could not write" << outputPath;
    } else if (!csvRows.isEmpty()) {
        if (!CsvWriter::write(outputPath, csvRows, cleanCells(header, code)))
            qWarning() << "Export: the CSV file was not written" << outputPath;
    }

    if (address) {
        // Sent only to an http(s) address; only a 2xx answer counts as
        // delivered (a refused, failed or timed-out post is no success).
        const QUrl url(target.trimmed());
        bool delivered = false;
        if (!isWebUrl(url)) {
            qWarning() << "Export: not an http(s) address, nothing sent:" << loggableAddress(target);
        } else {
            qInfo() << "send" << outputPath << "to" << loggableAddress(target);
            QFile file(outputPath);
            QString body;
            if (file.open(QIODevice::ReadOnly))
                body = QString::fromUtf8(file.readAll());
            int status = 0;
            const QString reply = httpJsonRequest(url.toString(), body, {}, kPostTimeoutSeconds, nullptr, &status);
            qInfo() << "JSON Export Target Result:" << status << reply.left(1000);
            delivered = status >= 200 && status < 300;
        }
        if (!delivered) {
            message = tr("Die Anzeigen konnten nicht an %1 gesendet werden").arg(loggableAddress(target));
            return false;
        }
    }

    message = conversations ? tr("Es wurden %n Nachricht(en) erfolgreich exportiert", nullptr, exported)
                            : tr("Es wurden %n Anzeige(n) erfolgreich exportiert", nullptr, exported);
    return true;
}
