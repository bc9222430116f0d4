/*
 * Builds the whole CSV text in memory and writes it as UTF-8 through a QSaveFile, with formatRow()
 * shaping header and rows alike. Neither write() nor formatRow() guards cells against being read
 * as formulas; a caller that wants this applies guardFormula() to them first.
 */
#include "CsvWriter.h"

#include "FileReplace.h"

#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>

namespace {

// A plain number ("-10", "+5", "-10,50", "-0.5"): a spreadsheet reads it as
// that number, never as a formula.
bool isPlainNumber(const QStringRef &text)
{
    // One separator at most: "-10,50" matches, "-1.000,50" does not and so gets an apostrophe.
    static const QRegularExpression number(QStringLiteral("^[+-]?(?:\\d+(?:[.,]\\d+)?|[.,]\\d+)$"));
    return number.match(text).hasMatch();
}

bool startsFormula(const QString &text, int at)
{
    if (text.size() <= at)
        return false;
    if (isPlainNumber(text.midRef(at)))
        return false;
    switch (text.at(at).unicode()) {
    case '=':
    case '+':
    case '-':
    case '@':
    case '\t':
    case '\r':
        return true;
    default:
        return false;
    }
}

// A formula start, perhaps behind apostrophes a guard put there before:
// "'=x" gets one more, so that taking one off gives it back.
bool needsGuard(const QString &cell)
{
    int at = 0;
    // Skips all leading apostrophes, so "''=x" is judged by its "=".
    while (at < cell.size() && cell.at(at) == QLatin1Char('\''))
        ++at;
    return startsFormula(cell, at);
}

} // namespace

QString CsvWriter::guardFormula(const QString &cell)
{
    return needsGuard(cell) ? QStringLiteral("'") + cell : cell;
}

QString CsvWriter::unguardFormula(const QString &cell)
{
    // "'=x" becomes "=x", but "'hello" and "'-10" stay, since guardFormula() would not have put an
    // apostrophe before "hello" or "-10".
    return cell.startsWith(QLatin1Char('\'')) && needsGuard(cell.mid(1)) ? cell.mid(1) : cell;
}

QString CsvWriter::formatRow(const QStringList &cells, const QString &separator, const QString &textDelimiter)
{
    QStringList quoted;
    quoted.reserve(cells.size());
    for (QString cell : cells) {
        // With the delimiter " the cell a"b is written as "a""b". An empty delimiter leaves
        // nothing to double, and the cells are joined bare.
        if (!textDelimiter.isEmpty())
            cell.replace(textDelimiter, textDelimiter + textDelimiter);
        quoted << textDelimiter + cell + textDelimiter;
    }
    return quoted.join(separator);
}

bool CsvWriter::write(const QString &filePath, const QList<QStringList> &rows, const QStringList &header,
                      const QString &separator, const QString &textDelimiter)
{
    // A header without rows is enough to write a file.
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
    file.write(bytes);
    return finishFile(file);
}
