/*
 * Returns a new QSettings per call; instances with equal names share settings.
 */
#include "ProgramSettings.h"

QSettings programSettings()
{
    return QSettings(QStringLiteral("Tessarok"), QStringLiteral("KalventoV2"));
}
