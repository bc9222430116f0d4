/*
 * Converts the ignore words between their stored and their shown text by plain replacements.
 */
#include "IgnoreWordsText.h"

namespace IgnoreWordsText {

QString forDisplay(const QString &stored)
{
    const QString separator = QStringLiteral(", ");
    QString text = stored;
    // Parked as [F] so the next step cannot widen it: "a, b,c" becomes "a, b, c" with single
    // blanks.
    text.replace(separator, QStringLiteral("[F]"));
    text.replace(QLatin1Char(','), separator);
    text.replace(QStringLiteral("[F]"), separator);
    text.replace(QLatin1Char('\r'), separator);
    text.replace(QLatin1Char('\n'), separator);
    return text;
}

QString forStorage(const QString &typed)
{
    QString text = typed;
    text.replace(QLatin1Char('\n'), QLatin1Char(','));
    text.replace(QLatin1Char('\r'), QLatin1Char(','));
    return text;
}

} // namespace IgnoreWordsText
