#pragma once

// The busy dialog of a request the seller waits for (PeerWait) as the
// seller meets it, and how the window's thread answers meanwhile.
// Header-only.

#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>

namespace BusyWait {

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
