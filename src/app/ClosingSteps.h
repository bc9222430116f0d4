#pragma once

#include <QElapsedTimer>
#include <QString>

// The clock of the program's closing: one time budget for the waits that
// can be bounded, and each step timed. Every step is logged with its time,
// and at the end the whole closing with its longest step, so a slow quit
// names what it waited for.
class ClosingSteps
{
public:
    explicit ClosingSteps(int budgetMs);
    ~ClosingSteps();

    // What is left of the budget, never below leastMs (a step that may be
    // cut short still gets a moment).
    int remainingMs(int leastMs = 0) const;
    // Ends the step running and starts the next one.
    void begin(const char *step);
    // Ends the last step and logs the whole closing; once.
    void finish();

    int elapsedMs() const { return int(m_clock.elapsed()); }
    const QString &longestStep() const { return m_longest; }
    int longestMs() const { return m_longestMs; }

private:
    void endStep();

    QElapsedTimer m_clock;
    int m_budgetMs = 0;
    QString m_step;
    qint64 m_stepStart = 0;
    QString m_longest;
    int m_longestMs = -1;
    bool m_finished = false;
};
