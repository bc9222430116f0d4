/*
 * Writes and searches the marker colour lists, and picks a text colour that stays readable on a
 * marker's background.
 */
#include "MarkerColourText.h"

#include "TextBetween.h"

#include <cmath>

namespace MarkerColourText {

QString entry(int value, const QString &colourName)
{
    return QLatin1Char('|') + QString::number(value) + QLatin1Char('=') + colourName + QLatin1Char('|');
}

QColor ownColour(const QString &list, int value)
{
    const QString key = QLatin1Char('|') + QString::number(value) + QLatin1Char('=');
    if (!list.contains(key))
        return QColor();
    return QColor(textBetween(list, key, QStringLiteral("|")));
}

double brightness(const QColor &c)
{
    // The weights add up to 1, so the result runs from 0 to 255. Pure red gives about 125 and gets
    // white text, pure green about 212.
    return std::sqrt(0.241 * c.red() * c.red() + 0.691 * c.green() * c.green() + 0.068 * c.blue() * c.blue());
}

QColor textOn(const QColor &background, const QColor &normalText)
{
    return brightness(background) < 130 ? QColor(255, 255, 255) : normalText;
}

} // namespace MarkerColourText
