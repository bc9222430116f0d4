#pragma once

#include <QColor>
#include <QString>

// The own-marker colour lists that the lists keep in the application
// properties "markerColors_0" (ads) and "markerColors_1" (conversations):
// one "|<value>=<colour>|" entry per marker, joined by ",".
namespace MarkerColourText {

// "|<value>=<colour>|".
QString entry(int value, const QString &colourName);
// The colour listed for the marker value; invalid when absent. The search
// text starts with "|" and ends with "=", so 101 is never taken for 1010.
QColor ownColour(const QString &list, int value);
// Brightness after the perceived-luminance rule; below 130 wants white text.
double brightness(const QColor &colour);
// White on a dark background, else the given text colour.
QColor textOn(const QColor &background, const QColor &normalText);

} // namespace MarkerColourText
