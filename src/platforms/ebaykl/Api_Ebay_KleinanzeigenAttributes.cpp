// The ad's attribute elements and the cleaning of its description.
#include "Api_Ebay_Kleinanzeigen.h"

#include "common/TextBetween.h"
#include "platforms/XmlText.h"

namespace {

// Stored date attributes ("year-month") and the two attributes the
// marketplace wants for each.
struct DateAttribute
{
    // These strings are turned into QLatin1String for the comparison and for the output, so the
    // names must stay plain Latin-1 text. The stored name is just a key for the lookup and does
    // not reach the XML itself.
    const char *stored;
    const char *year;
    const char *month;
};
// buildAttributeXml searches this table from the top and stops at the first row whose stored name
// equals the attribute's full name. A further date attribute needs a row here and no other code.
const DateAttribute kDateAttributes[] = {
    { "autos.ezdate", "autos.ez", "autos.ezm" },
    { "autos.tuevdate", "autos.tuevy", "autos.tuevm" },
    { "auf_zeit_wg.verfuegbardate", "auf_zeit_wg.verfuegbary", "auf_zeit_wg.verfuegbarm" },
    { "wohnung_kaufen.verfuegbardate", "wohnung_kaufen.verfuegbary", "wohnung_kaufen.verfuegbarm" },
    { "ferienwohnung_ferienhaus.verfuegbardate", "ferienwohnung_ferienhaus.verfuegbary",
      "ferienwohnung_ferienhaus.verfuegbarm" },
    { "haus_kaufen.verfuegbardate", "haus_kaufen.verfuegbary", "haus_kaufen.verfuegbarm" },
    { "haus_mieten.verfuegbardate", "haus_mieten.verfuegbary", "haus_mieten.verfuegbarm" },
    { "wohnung_mieten.verfuegbardate", "wohnung_mieten.verfuegbary", "wohnung_mieten.verfuegbarm" },
};

// Name and value are both escaped here, so callers pass them raw; text escaped beforehand would be
// escaped twice.
QString attributeElement(const QString &name, const QString &value)
{
    return QStringLiteral("<attr:attribute name=\"") + XmlText::escaped(name) + QStringLiteral("\"><attr:value>")
        + XmlText::escaped(value) + QStringLiteral("</attr:value></attr:attribute>");
}

// Removes every copy of opening marker, the text up to the first closing
// marker behind it, and closing marker; one kind after the other, at most
// 100 passes each.
void removeMarked(QString &text, const QString &open, const QString &close)
{
    // The cap is what ends the loop when a pass changes nothing. That happens with an opening
    // marker that has no closing marker behind it: the assembled string does not occur in the
    // text, and the text stays as it was.
    for (int pass = 0; pass < 100; ++pass) {
        if (!text.contains(open))
            return;
        const QString inner = textBetween(text, open, close);
        // Removing by content takes out identical copies in one pass. Two equal image tags cost
        // one pass, two different ones cost two.
        text.remove(open + inner + close);
    }
}

} // namespace

// Appends to document and does not clear it. Each entry has the form "name=value", and the order
// of the entries is kept in the XML.
void Api_Ebay_Kleinanzeigen::buildAttributeXml(const QStringList &entries, QString &document)
{
    for (const QString &entry : entries) {
        const QStringList parts = entry.split(QLatin1Char('='));
        // An entry without "=" is dropped. This also covers the single empty entry that splitting
        // an empty attribute text yields. "name=" has two parts and goes out with an empty value.
        if (parts.size() < 2)
            continue;
        const QString &name = parts.at(0);
        const QString &value = parts.at(1);
        bool isDate = false;
        for (const DateAttribute &date : kDateAttributes) {
            if (name != QLatin1String(date.stored))
                continue;
            // "2015-03" stored under autos.ezdate becomes autos.ez with 2015 and autos.ezm with
            // 03. A value without a hyphen still produces both elements, with empty values.
            const bool split = value.contains(QLatin1Char('-'));
            document += attributeElement(QLatin1String(date.year),
                                         split ? textBetween(value, QString(), QStringLiteral("-")) : QString());
            document += attributeElement(QLatin1String(date.month),
                                         split ? textBetween(value, QStringLiteral("-"), QString()) : QString());
            isDate = true;
            break;
        }
        // A date has already been written as its two parts, so the stored attribute must not
        // follow as a third element.
        if (!isDate)
            document += attributeElement(name, value);
    }
}

// Works in place and turns HTML into plain text with line breaks. The order of the steps matters:
// tags lose their attributes first, because the later replacements match bare tags such as "<p>"
// or "<td>".
void Api_Ebay_Kleinanzeigen::cleanDescription(QString &description)
{
    QString &text = description;
    text.remove(QStringLiteral("%0d%0a"));
    text.replace(QStringLiteral("Doveraz"), QStringLiteral("EIGENSCHAFTEN"));

    const QString close = QStringLiteral(">");
    const QString quote = QStringLiteral("\"");
    // The space at the end of these markers limits them to tags with attributes. A bare "<table>"
    // or "<tr>" stays for the last steps.
    removeMarked(text, QStringLiteral("<img "), close);
    removeMarked(text, QStringLiteral("<font "), close);
    removeMarked(text, QStringLiteral("<span "), close);
    removeMarked(text, QStringLiteral("<table "), close);
    removeMarked(text, QStringLiteral("<tr "), close);
    // The leading space belongs to the marker, so "<td class=\"a\">" becomes exactly "<td>" and
    // "<p style=\"b\">" becomes "<p>". With the space left behind, the removals further down would
    // miss them.
    removeMarked(text, QStringLiteral(" style=\""), quote);
    removeMarked(text, QStringLiteral(" class=\""), quote);

    text.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    text.remove(QStringLiteral("</font>"));
    text.remove(QStringLiteral("</span>"));
    const QString lineBreak = QStringLiteral("\r\n");
    text.replace(QStringLiteral("<br>"), lineBreak, Qt::CaseInsensitive);
    text.replace(QStringLiteral("<br/>"), lineBreak, Qt::CaseInsensitive);
    text.replace(QStringLiteral("<br />"), lineBreak, Qt::CaseInsensitive);
    // A closed paragraph leaves a blank line, while a "<br>" gives a single line break.
    text.replace(QStringLiteral("</p>"), lineBreak + lineBreak, Qt::CaseInsensitive);
    text.remove(QStringLiteral("<p>"), Qt::CaseInsensitive);
    for (const char *tag : { "<strong>", "</strong>", "<b>", "</b>", "<i>", "</i>", "<center>", "</center>" })
        text.remove(QLatin1String(tag));

    const QString commentOpen = QStringLiteral("<!--");
    const QString commentClose = QStringLiteral("-->");
    for (;;) {
        const int open = text.indexOf(commentOpen);
        // The search for the end starts behind the opening marker, so "<!-->" does not count as
        // closed. Leaving the loop here is what keeps an unclosed comment from looping forever;
        // its text stays in the description.
        if (open < 0 || text.indexOf(commentClose, open + commentOpen.size()) < 0)
            break;
        text.remove(commentOpen + textBetween(text, commentOpen, commentClose) + commentClose);
    }

    const QString marker = QStringLiteral("[AC:");
    // This is a single pass, not a loop: the first marker goes, together with copies that have the
    // same content.
    if (text.contains(marker))
        text.remove(marker + textBetween(text, marker, QStringLiteral("]")) + QStringLiteral("]"));

    text.remove(QStringLiteral("<tr>"));
    // Rows become lines and cells are set apart by two spaces: a row with the cells a and b ends
    // up as "a", two spaces, "b", two spaces and a newline.
    text.replace(QStringLiteral("</tr>"), QStringLiteral("\n"));
    text.remove(QStringLiteral("<td>"));
    text.replace(QStringLiteral("</td>"), QStringLiteral("  "));
    text.remove(QStringLiteral("<table>"));
    text.remove(QStringLiteral("</table>"));
}
