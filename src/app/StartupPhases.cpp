/*
 * Measures start-up phases with one shared clock, storing each as the time since the previous
 * mark; a mark without begin starts the clock itself.
 */
#include "StartupPhases.h"

StartupPhases &StartupPhases::self()
{
    static StartupPhases phases;
    return phases;
}

void StartupPhases::begin()
{
    StartupPhases &s = self();
    s.list.clear();
    s.lastMark = 0;
    s.clock.start();
}

void StartupPhases::mark(const QString &name)
{
    StartupPhases &s = self();
    if (!s.clock.isValid())
        s.clock.start();
    const double now = s.clock.nsecsElapsed() / 1e6;
    // Marks at 12 ms and 30 ms store 12 and 18.
    s.list.append({name, now - s.lastMark});
    s.lastMark = now;
}

QVector<StartupPhases::Phase> StartupPhases::phases()
{
    return self().list;
}

double StartupPhases::elapsedMs()
{
    const StartupPhases &s = self();
    return s.clock.isValid() ? s.clock.nsecsElapsed() / 1e6 : 0;
}
