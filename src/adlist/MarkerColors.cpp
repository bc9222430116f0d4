/*
 * Maps a marker number to its band colours: 1 to 5 have a fixed lighter top and darker bottom,
 * higher numbers get one flat colour parsed from a list text held in an application property.
 */
#include "MarkerColors.h"

#include "common/MarkerColourText.h"

#include <QCoreApplication>
#include <QVariant>

namespace MarkerColors {

QColor ownColour(const QString &list, int marker)
{
    return MarkerColourText::ownColour(list, marker);
}

bool band(int marker, QColor &top, QColor &bottom, const char *ownList)
{
    switch (marker) {
    case 1: top = QColor(255, 174, 174); bottom = QColor(255, 125, 125); return true;
    case 2: top = QColor(160, 213, 243); bottom = QColor(134, 201, 240); return true;
    case 3: top = QColor(181, 242, 182); bottom = QColor(143, 237, 146); return true;
    case 4: top = QColor(227, 194, 228); bottom = QColor(206, 146, 207); return true;
    case 5: top = QColor(244, 235, 113); bottom = QColor(238, 221, 17); return true;
    default: break;
    }
    // Only zero and negative markers fail the first test, as 1 to 5 have already returned. A false
    // result leaves top and bottom untouched.
    if (marker < 6 || !qApp)
        return false;
    const QVariant property = qApp->property(ownList);
    if (!property.isValid() || property.isNull())
        return false;
    const QColor colour = ownColour(property.toString(), marker);
    if (!colour.isValid())
        return false;
    top = bottom = colour;
    return true;
}

double brightness(const QColor &c)
{
    return MarkerColourText::brightness(c);
}

} // namespace MarkerColors
