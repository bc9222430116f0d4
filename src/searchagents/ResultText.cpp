#include "ResultText.h"

namespace ResultText {

QString between(const QString &text, const QString &start, const QString &end, int from)
{
    if (text.isEmpty() || from >= text.size())
        return QString();
    int begin = from;
    if (!start.isEmpty()) {
        const int at = text.indexOf(start, from);
        if (at < 0)
            return QString();
        begin = at + start.size();
    }
    if (end.isEmpty())
        return text.mid(begin);
    const int to = text.indexOf(end, begin);
    if (to < 0)
        return QString();
    return text.mid(begin, to - begin);
}

QString after(const QString &text, const QString &marker)
{
    const int at = text.indexOf(marker);
    return at < 0 ? QString() : text.mid(at + marker.size());
}

QString before(const QString &text, const QString &marker)
{
    const int at = text.indexOf(marker);
    return at < 0 ? text : text.left(at);
}

QString innerPart(const QString &text)
{
    const int at = text.indexOf(QLatin1Char('>'));
    return at < 0 ? QString() : text.mid(at + 1);
}

QString stripTags(const QString &text)
{
    QString result = text;
    while (result.contains(QLatin1Char('<')) && result.contains(QLatin1Char('>'))) {
        const QString tag = between(result, QStringLiteral("<"), QStringLiteral(">"));
        if (tag.isEmpty())
            break;
        const QString whole = QLatin1Char('<') + tag + QLatin1Char('>');
        if (!result.contains(whole))
            break;
        result.remove(whole);
    }
    return result;
}

namespace {

// One pass: a blank (or, with lineBreaks, CR or LF, which count as blanks)
// after a blank is dropped.
QString squeezeBlanks(const QString &text, bool lineBreaks)
{
    QString result(text.size(), Qt::Uninitialized);
    QChar *out = result.data();
    QChar *const begin = out;
    bool blank = false;
    for (const QChar c : text) {
        const bool isBlank = c == QLatin1Char(' ') || (lineBreaks && (c == QLatin1Char('\r') || c == QLatin1Char('\n')));
        if (isBlank && blank)
            continue;
        blank = isBlank;
        *out++ = isBlank ? QChar(QLatin1Char(' ')) : c;
    }
    result.truncate(int(out - begin));
    return result;
}

} // namespace

QString collapseSpaces(const QString &text)
{
    return squeezeBlanks(text, false);
}

QString oneLine(const QString &text)
{
    return squeezeBlanks(text, true);
}

QString joinLines(const QString &text)
{
    QString result = text;
    result.replace(QLatin1String("\r\n"), QLatin1String(" "));
    result.replace(QLatin1Char('\r'), QLatin1Char(' '));
    result.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return result;
}

QString markedLink(const QString &address, const QString &code, const QString &colour)
{
    return address + QLatin1String("||") + code + QLatin1String("||") + colour;
}

} // namespace ResultText
