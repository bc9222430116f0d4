#pragma once

#include <QColor>
#include <QString>

// Colours of the ad markers: the five colour markers and the own markers,
// whose colours the application property "markerColors_0" lists as
// "|<value>=<colour>|" entries joined by ",".
namespace MarkerColors {

// Top and bottom colour of the marker's band; false for no marker, an
// unknown own marker or an unusable colour name.
// Own markers are looked up in the application property ownList
// ("markerColors_1" for the conversations' markers).
bool band(int marker, QColor &top, QColor &bottom, const char *ownList = "markerColors_0");
// Brightness after the perceived-luminance rule; below 130 wants white text.
double brightness(const QColor &colour);
// The colour of an own marker in a "markerColors_0" text; invalid when absent.
QColor ownColour(const QString &list, int marker);

} // namespace MarkerColors
