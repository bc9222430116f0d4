#pragma once

#include <QByteArray>
#include <QFont>

// The steps main() takes around the creation of the application object:
// display scaling from the stored "UseScale" value, the style on dense
// screens and the smallest application font.
class AppEnvironment
{
public:
    struct Scaling
    {
        bool highDpi = false;      // Qt::AA_EnableHighDpiScaling
        QByteArray scaleFactor;    // value for QT_SCALE_FACTOR, empty: leave unset
    };

    // What a stored "UseScale" value asks for.
    static Scaling scalingFor(double useScale);
    // Reads "UseScale" from the program's settings and applies it; must run
    // before the QApplication exists.
    static void applyStoredScaling();

    // The "fusion" style is used on screens with a device pixel ratio above 1.
    static bool wantsFusionStyle(qreal devicePixelRatio);

    // Raises a font below 8 points (or sized in pixels) to 8 points;
    // true when it changed the font.
    static bool raiseSmallFont(QFont &font);
};
