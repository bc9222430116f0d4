/*
 * Cuts a piece out of a text with two plain searches.
 */
#include "TextBetween.h"

QString textBetween(const QString &source, const QString &start, const QString &end)
{
    if (source.isEmpty())
        return QString();

    int from = 0;
    if (!start.isEmpty()) {
        const int at = source.indexOf(start);
        if (at < 0)
            return QString();
        from = at + start.size();
    }
    if (end.isEmpty())
        return source.mid(from);

    // Starting behind the first marker lets both markers be the same, such as two quotes.
    const int to = source.indexOf(end, from);
    if (to < 0)
        return QString();
    return source.mid(from, to - from);
}
