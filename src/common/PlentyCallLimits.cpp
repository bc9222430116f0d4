/*
 * Turns the call-limit headers of one reply into a pause in seconds, or -1, and keeps no state
 * between replies.
 */
#include "PlentyCallLimits.h"

#include <QDebug>

int PlentyCallLimits::headerNumber(const QMap<QString, QString> &headers, const char *name)
{
    bool ok = false;
    const int value = headers.value(QLatin1String(name)).trimmed().toInt(&ok);
    return ok ? value : 0;
}

int waitForPlentyCalls(const QMap<QString, QString> &headers)
{
    using namespace PlentyCallLimits;
    if (!headers.contains(QLatin1String(kShortLeft)))
        return 0;
    const int shortLeft = headerNumber(headers, kShortLeft);
    const int longLeft = headerNumber(headers, kLongLeft);
    // Tested before the short period, so 50 short calls left with 0 long ones still gives -1.
    if (longLeft <= 0)
        return -1;
    if (shortLeft > 10)
        return 0;
    if (headers.contains(QLatin1String(kShortDecay))) {
        qInfo().noquote() << "Long left" << longLeft;
        qInfo().noquote() << "Sleep" << headers.value(QLatin1String(kShortDecay)).trimmed()
                          << "to wait for next free calls";
    }
    // The decay is only logged; the pause stays the same whatever it says.
    return kPauseSeconds;
}
