#pragma once

#include <QDateTime>

// Every decision that depends on the current time reads it here, so tests
// can fix the clock. Thread-safe.
class Clock
{
public:
    static QDateTime now();             // local time
    static QDate today();
    static QDateTime currentUtc();

    // Tests: pin the clock to a moment (local), or let it run again.
    static void setFixed(const QDateTime &moment);
    static void reset();
};
