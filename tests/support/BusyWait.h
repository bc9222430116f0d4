#pragma once

// The busy dialog of a request the seller waits for (PeerWait) as the
// seller meets it, and how the window's thread answers meanwhile.
// Header-only.

#include "SanitizedBuild.h"

#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>

namespace BusyWait {

// How soon the window's thread must answer while a request or a lock wait
// runs: a tenth of a second, the most a seller takes for "at once". The
// sanitizer build runs every instruction several times slower and beside
// the other tests on a shared machine, so there it is half a second, still
// a small part of the waits the tests hold (seconds), which a blocked
// thread would show whole.
#ifdef KV_SANITIZED_BUILD
constexpr qint64 kAnswersWithinMs = 500;
#else
constexpr qint64 kAnswersWithinMs = 100;
#endif

inline QProgressDialog *dialogOver(QWidget *window)
{
    return window->findChild<QProgressDialog *>(QStringLiteral("peerWait"));
}

// Clicks the dialog's "Abbrechen"; false without one.
inline bool clickCancel(QProgressDialog *dialog)
{
    auto *button = dialog ? dialog->findChild<QPushButton *>() : nullptr;
    if (!button)
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

// Serves events for ms; the longest time the thread was away from them.
inline qint64 longestGapWithin(int ms)
{
    QElapsedTimer clock;
    clock.start();
    qint64 longest = 0;
    qint64 last = 0;
    while (clock.elapsed() < ms) {
        QTest::qWait(10);
        longest = qMax(longest, clock.elapsed() - last);
        last = clock.elapsed();
    }
    return longest;
}

} // namespace BusyWait
