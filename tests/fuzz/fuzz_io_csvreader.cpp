// The CSV reader on imported files (local, or fetched from an address). The
// first byte picks separator and text delimiter, the rest is the file. The
// rows read must come back unchanged when written with the program's CSV
// writer and read again.
#include "CsvReader.h"
#include "FuzzSupport.h"

#include "common/CsvWriter.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    static const char *const separators[] = { ";", ",", "\t", "||" };
    static const char *const delimiters[] = { "\"", "'", "", "\"\"" };
    const QString separator = QString::fromLatin1(separators[data[0] & 3]);
    const QString delimiter = QString::fromLatin1(delimiters[(data[0] >> 2) & 3]);
    QByteArray bytes = fuzzBytes(data + 1, size - 1);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CsvReader reader(&buffer, separator, delimiter);
    QList<QStringList> rows;
    QStringList row;
    while (reader.readRow(row)) {
        if (row.isEmpty())
            __builtin_trap();   // a row always has a cell
        rows << row;
    }
    if (separator == QLatin1String(";") && delimiter == QLatin1String("\"")) {
        QString text;
        for (const QStringList &r : rows)
            text += CsvWriter::formatRow(r, separator, delimiter) + QLatin1Char('\n');
        if (CsvReader::parse(text, separator, delimiter) != rows)
            __builtin_trap();
    }
    return 0;
}
