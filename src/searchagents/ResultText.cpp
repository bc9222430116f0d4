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

QString collapseSpaces(const QString &text)
{
    // One pass: a blank after a blank is dropped.
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char(' ') && result.endsWith(QLatin1Char(' ')))
            continue;
        result += c;
    }
    return result;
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
