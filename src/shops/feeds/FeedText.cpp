/*
 * Turns ad values into text for the XML feeds: values are wrapped as CDATA or escaped,
 * descriptions are expanded and tidied, and postal codes are cut. The functions keep no state.
 */
#include "FeedText.h"

#include "common/TextBetween.h"
#include "db/ItemHelpers.h"

namespace {

// Removes every ` <name>="…"` attribute whose value has a closing quote,
// at most 100 rounds.
void removeFeedAttribute(QString &text, const QString &name)
{
    // The leading blank keeps longer names that merely end in this one from matching. A round
    // removes all identical copies of one attribute, so the rounds count distinct values.
    const QString marker = QLatin1Char(' ') + name + QStringLiteral("=\"");
    for (int round = 0; round < 100 && text.contains(marker); ++round) {
        const QString value = textBetween(text, marker, QStringLiteral("\""));
        text.remove(marker + value + QLatin1Char('"'));
    }
}

} // namespace

QString feedCdata(const QString &value)
{
    QString inner = value;
    // "a]]>b" becomes "<![CDATA[a]]]]><![CDATA[>b]]>", which a parser reads as "a]]>b" again.
    inner.replace(QStringLiteral("]]>"), QStringLiteral("]]]]><![CDATA[>"));
    return QStringLiteral("<![CDATA[") + inner + QStringLiteral("]]>");
}

QString feedXmlText(const QString &value)
{
    QString text = value;
    // "&" goes first; otherwise the "&" of a fresh "&lt;" would be escaped again to "&amp;lt;".
    text.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    text.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    text.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    return text;
}

QString feedDescription(const QVariantMap &row, const DbRows &shortcuts, const QString &footer)
{
    QString text = row.value(QStringLiteral("desc")).toString();
    expandTextShortcuts(row, text, shortcuts);
    if (!footer.isEmpty() && !text.contains(footer))
        text += QStringLiteral("\r\n\r\n") + footer;
    expandTextShortcuts(row, text, shortcuts);
    text.remove(QStringLiteral("%0d%0a"));
    text.replace(QStringLiteral("Doveraz"), QStringLiteral("EIGENSCHAFTEN"));
    removeFeedAttribute(text, QStringLiteral("style"));
    removeFeedAttribute(text, QStringLiteral("class"));
    // The pair goes before the single characters, or one CR LF would give two "<br/>".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("<br/>"));
    text.replace(QLatin1Char('\r'), QStringLiteral("<br/>"));
    text.replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
    return text;
}

QString feedPostalCode(const QString &code)
{
    // "1010 [Wien]" gives "1010 " with its blank.
    const int bracket = code.indexOf(QLatin1Char('['));
    return bracket < 0 ? code : code.left(bracket);
}
