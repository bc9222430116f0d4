/*
 * Waits in a local event loop that a 50 ms timer leaves once the time is up or the caller's flag,
 * held by reference, has turned true; a replacement function, if set, is called instead.
 */
#include "PlentySetupWait.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace {

std::function<void(int)> &plentyWaitOverride()
{
    static std::function<void(int)> fn;
    return fn;
}

} // namespace

bool PlentySetupWait::pause(int seconds, const bool &cancelled)
{
    const int capped = qBound(0, seconds, kMaxSeconds);
    if (plentyWaitOverride()) {
        plentyWaitOverride()(capped);
        return !cancelled;
    }
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer tick;
    tick.setInterval(50);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (cancelled || clock.elapsed() >= qint64(capped) * 1000)
            loop.quit();
    });
    tick.start();
    // With 0 seconds or a flag already set, the loop is not entered.
    if (!cancelled && capped > 0)
        loop.exec();
    return !cancelled;
}

void PlentySetupWait::setOverride(std::function<void(int)> pause)
{
    plentyWaitOverride() = std::move(pause);
}
