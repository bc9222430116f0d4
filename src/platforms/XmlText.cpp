/*
 * Makes text fit for XML in one pass over its UTF-16 units; escaped() and cdata() both start from
 * that pass, then deal with their own special characters.
 */
#include "XmlText.h"

QString XmlText::allowedOnly(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += c;
            out += text.at(++i);
            continue;
        }
        if (c.isSurrogate())
            continue;
        const ushort u = c.unicode();
        if (u < 0x20 && u != 0x09 && u != 0x0A && u != 0x0D)
            continue;
        if (u == 0xFFFE || u == 0xFFFF)
            continue;
        out += c;
    }
    return out;
}

QString XmlText::escaped(const QString &text)
{
    QString out = allowedOnly(text);
    // The ampersand must go first; replaced later, it would also change the ampersands that the
    // other replacements insert.
    out.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    out.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    out.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    out.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    return out;
}

QString XmlText::cdata(const QString &text)
{
    // Cleaning comes before the split, because dropping a character between "]]" and ">" can
    // itself form the end mark.
    QString inner = allowedOnly(text);
    inner.replace(QLatin1String("]]>"), QLatin1String("]]]]><![CDATA[>"));
    return QLatin1String("<![CDATA[") + inner + QLatin1String("]]>");
}
