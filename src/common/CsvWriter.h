#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Writes rows of text cells as a CSV file in UTF-8 without byte-order mark:
// every cell (header names too) enclosed in the text delimiter with a
// delimiter inside a cell doubled, cells joined by the separator, each row
// ending with a line feed. The file is rewritten.
//
// Refuses (false, file untouched) empty data and relative paths: the callers
// always hand over absolute file names, so a relative one is a mistake that
// would otherwise write into the working directory.
class CsvWriter
{
public:
    static bool write(const QString &filePath, const QList<QStringList> &rows, const QStringList &header = {},
                      const QString &separator = QStringLiteral(";"),
                      const QString &textDelimiter = QStringLiteral("\""));

    // A cell a spreadsheet would take for a formula (it begins with "=",
    // "+", "-", "@", a tab or a carriage return, and is not a plain number
    // such as "-10" or "-10,50") gets a leading apostrophe, which
    // spreadsheets show as text; exports carry text of other people.
    // A cell that already begins with apostrophes before such a character
    // gets one more.
    static QString guardFormula(const QString &cell);
    // Removes exactly that one apostrophe again (the CSV import), so an
    // exported value comes back as it was.
    static QString unguardFormula(const QString &cell);

    // One row as written, without its line feed.
    static QString formatRow(const QStringList &cells, const QString &separator, const QString &textDelimiter);
};
