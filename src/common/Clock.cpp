/*
 * Serves the time from one fixed moment if set, otherwise from the system, under a mutex.
 */
#include "Clock.h"

#include <QMutex>
#include <QMutexLocker>

namespace {
QMutex g_mutex;
QDateTime g_fixed;
}

QDateTime Clock::now()
{
    QMutexLocker lock(&g_mutex);
    // A default-constructed QDateTime is invalid, which is how reset() lets the clock run again.
    return g_fixed.isValid() ? g_fixed : QDateTime::currentDateTime();
}

QDate Clock::today()
{
    return now().date();
}

QDateTime Clock::currentUtc()
{
    return now().toUTC();
}

void Clock::setFixed(const QDateTime &moment)
{
    QMutexLocker lock(&g_mutex);
    g_fixed = moment;
}

void Clock::reset()
{
    QMutexLocker lock(&g_mutex);
    g_fixed = QDateTime();
}
