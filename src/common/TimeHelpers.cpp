#include "TimeHelpers.h"

#include <QRandomGenerator>

QDateTime isoToSqlTime(const QString &text, const QDateTime &fallback)
{
    QString iso = text.trimmed();
    if (iso.isEmpty())
        return fallback;

    // The date part is always ten characters; a blank may stand for the "T".
    if (iso.size() > 10 && iso.at(10) == QLatin1Char(' '))
        iso[10] = QLatin1Char('T');

    QDateTime parsed = QDateTime::fromString(iso, Qt::ISODateWithMs);
    if (!parsed.isValid())
        return fallback;
    if (parsed.timeSpec() != Qt::LocalTime)
        parsed = parsed.toLocalTime();
    return parsed;
}

int randomBetween(int low, int high)
{
    if (high <= low)
        return low;
    // The span may exceed the int range (e.g. INT_MIN..INT_MAX); draw an
    // offset in 64 bits and add it to the lower bound.
    const quint64 span = quint64(qint64(high) - qint64(low)) + 1;
    return int(qint64(low) + qint64(QRandomGenerator::global()->generate64() % span));
}
