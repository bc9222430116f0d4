/*
 * Times named steps one after another on a single clock; begin() closes the step before it, and
 * the destructor calls finish() in case nobody did.
 */
#include "ClosingSteps.h"

#include <QDebug>

ClosingSteps::ClosingSteps(int budgetMs)
    : m_budgetMs(budgetMs)
{
    m_clock.start();
}

ClosingSteps::~ClosingSteps()
{
    finish();
}

int ClosingSteps::remainingMs(int leastMs) const
{
    // With a budget of 5000 ms, 4800 gone and leastMs 500, the answer is 500, not 200.
    return qMax(leastMs, int(m_budgetMs - m_clock.elapsed()));
}

void ClosingSteps::endStep()
{
    if (m_step.isEmpty())
        return;
    const int took = int(m_clock.elapsed() - m_stepStart);
    qInfo().noquote() << "Closing:" << m_step << "took" << took << "ms";
    // The record starts at -1, so even a 0 ms step is kept; on a tie the earlier step stays.
    if (took > m_longestMs) {
        m_longestMs = took;
        m_longest = m_step;
    }
    m_step.clear();
}

void ClosingSteps::begin(const char *step)
{
    endStep();
    m_step = QString::fromLatin1(step);
    m_stepStart = m_clock.elapsed();
}

void ClosingSteps::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    endStep();
    if (m_longestMs < 0)
        return;
    qInfo().noquote() << "Closing took" << m_clock.elapsed() << "ms, the longest step:" << m_longest << "with"
                      << m_longestMs << "ms";
}
