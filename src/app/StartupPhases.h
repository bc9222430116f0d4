#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QVector>

// Where the time of the main window's start-up goes: the constructor marks
// the end of each phase, the benchmark (and the log) read the durations.
// GUI thread only; a new start-up begins a new list.
class StartupPhases
{
public:
    struct Phase
    {
        QString name;
        double ms = 0;
    };

    static void begin();
    // Ends the phase that ran since the previous mark (or begin()).
    static void mark(const QString &name);
    static QVector<Phase> phases();
    // Milliseconds since begin().
    static double elapsedMs();

private:
    static StartupPhases &self();
    QElapsedTimer clock;
    double lastMark = 0;
    QVector<Phase> list;
};
