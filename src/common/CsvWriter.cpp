#include "CsvWriter.h"

#include <QDir>
#include <QSaveFile>

QString CsvWriter::formatRow(const QStringList &cells, const QString &separator, const QString &textDelimiter)
{
    QStringList quoted;
    quoted.reserve(cells.size());
    for (QString cell : cells) {
        if (!textDelimiter.isEmpty())
            cell.replace(textDelimiter, textDelimiter + textDelimiter);
        quoted << textDelimiter + cell + textDelimiter;
    }
    return quoted.join(separator);
}

bool CsvWriter::write(const QString &filePath, const QList<QStringList> &rows, const QStringList &header,
                      const QString &separator, const QString &textDelimiter)
{
    if (filePath.isEmpty() || QDir::isRelativePath(filePath) || (rows.isEmpty() && header.isEmpty()))
        return false;
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QString text;
    if (!header.isEmpty())
        text += formatRow(header, separator, textDelimiter) + QLatin1Char('\n');
    for (const QStringList &row : rows)
        text += formatRow(row, separator, textDelimiter) + QLatin1Char('\n');
    const QByteArray bytes = text.toUtf8();
    if (file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}
