/*
 * Composes the ad text from a template, the article and the option tags. Tags and the property
 * block are filled, the text rules run, and both are filled again before line breaks are tidied
 * and variants added. compose() also changes the article's title and propertiesText.
 */
#include "JtlDescription.h"

#include "common/TextBetween.h"
#include "common/TextRules.h"

namespace {

void fillTags(QString &text, const JtlArticle &a)
{
    text.replace(QStringLiteral("[id]"), a.articleId);
    text.replace(QStringLiteral("[desc]"), a.description);
    text.replace(QStringLiteral("[sku]"), a.sku);
    text.replace(QStringLiteral("[title]"), a.title);
    text.replace(QStringLiteral("[price]"), a.priceText);
    text.replace(QStringLiteral("[netprice]"), a.netPriceText);
    text.replace(QStringLiteral("[vat]"), a.vatText);
    text.replace(QStringLiteral("[childs]"), a.variantsText);
}

// "[properties]Daten:[/properties]" becomes "Daten:" followed by the property lines, or disappears
// if there are none. Without both markers the text stays as it is.
void fillProperties(QString &text, const QString &open, const QString &close, const QString &properties)
{
    const int start = text.indexOf(open);
    if (start < 0)
        return;
    const int end = text.indexOf(close, start + open.size());
    if (end < 0)
        return;
    const QString inner = text.mid(start + open.size(), end - start - open.size());
    text.replace(open + inner + close, properties.isEmpty() ? QString() : inner + QLatin1Char('\n') + properties);
}

void collapse(QString &text, const QString &three, const QString &two)
{
    // One pass is not enough: five line feeds become four, then three, then two.
    while (text.contains(three))
        text.replace(three, two);
}

} // namespace

QString JtlDescription::compose(const QString &templateText, const QString &options, JtlArticle &a)
{
    if (options.contains(QLatin1String("IGNOREPROPERTIES")))
        a.propertiesText.clear();
    const bool hasDesc = templateText.contains(QLatin1String("[desc]"));
    QString text = templateText;
    fillTags(text, a);
    const QString open = QStringLiteral("[properties]");
    const QString close = QStringLiteral("[/properties]");
    fillProperties(text, open, close, a.propertiesText);
    if (!hasDesc)
        text += a.description;
    applyTextRules(text, a.sku, options);
    // The second pass reaches tags in a description appended above.
    fillTags(text, a);
    fillProperties(text, open, close, a.propertiesText);
    fillProperties(text, QStringLiteral("$properties$"), QStringLiteral("$/properties$"), a.propertiesText);
    text.replace(QStringLiteral("<br/>"), QStringLiteral("\n"));
    collapse(text, QStringLiteral("\n\n\n"), QStringLiteral("\n\n"));
    collapse(text, QStringLiteral("\r\r\r"), QStringLiteral("\r\r"));
    collapse(text, QStringLiteral("\r\n\r\n\r\n"), QStringLiteral("\r\n\r\n"));
    // Variants are appended only if the template has no place of its own for them.
    if (!templateText.contains(QLatin1String("[childs]")) && !a.variantsText.isEmpty()
        && !options.contains(QLatin1String("HIDEVARIANTS[]")))
        text += QStringLiteral("\n\nVarianten:\n") + a.variantsText;
    if (options.contains(QLatin1String("ADDTOTITLE[")))
        a.title = a.title + QLatin1Char(' ') + textBetween(options, QStringLiteral("ADDTOTITLE["), QStringLiteral("]")).trimmed();
    // Runs last, so these rules also see the variant list.
    applyReplace2Rules(text, a.sku, options);
    return text;
}
