/*
 * Turns the stored scale into Qt attributes and an environment variable, and decides on style and
 * font size from values passed in.
 */
#include "AppEnvironment.h"

#include <QCoreApplication>
#include <QSettings>

AppEnvironment::Scaling AppEnvironment::scalingFor(double useScale)
{
    Scaling result;
    result.highDpi = useScale > 0.5;
    // For example 0.8 gives high DPI and the factor "0.8", 0.6 high DPI alone, 0.5 neither; 1.0
    // needs no factor.
    if (useScale >= 0.75 && useScale < 1.0)
        result.scaleFactor = QByteArray::number(useScale, 'g', 6);
    return result;
}

void AppEnvironment::applyStoredScaling()
{
    QSettings settings(QStringLiteral("Tessarok"), QStringLiteral("KalventoV2"));
    const double scale = settings.value(QStringLiteral("UseScale"), 1.0).toDouble();
    const Scaling scaling = scalingFor(scale);
    if (scaling.highDpi)
        QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    if (!scaling.scaleFactor.isEmpty()) {
        qInfo() << "Set scale to" << scale;
        qputenv("QT_SCALE_FACTOR", scaling.scaleFactor);
    }
}

bool AppEnvironment::wantsFusionStyle(qreal devicePixelRatio)
{
    return devicePixelRatio > 1.0;
}

bool AppEnvironment::raiseSmallFont(QFont &font)
{
    // A font sized in pixels reports -1 here, so it is raised as well.
    if (font.pointSize() >= 8)
        return false;
    font.setPointSize(8);
    return true;
}
