#include "WorkerWait.h"

#include "ReplyWait.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QVariant>
#include <atomic>

namespace {

std::atomic<bool> appDownFlag{false};

QMutex &sleeperMutex()
{
    static QMutex mutex;
    return mutex;
}

std::function<void(int)> &sleeper()
{
    static std::function<void(int)> fn;
    return fn;
}

void sleepMs(int ms)
{
    std::function<void(int)> fn;
    {
        QMutexLocker lock(&sleeperMutex());
        fn = sleeper();
    }
    if (fn)
        fn(ms);
    else
        QThread::msleep(static_cast<unsigned long>(ms));
}

} // namespace

void setAppDown(bool down)
{
    appDownFlag.store(down);
    if (auto *app = QCoreApplication::instance())
        app->setProperty("AppDown", down ? 1 : 0);
    // The requests the threads wait for end with it (after the flag: a wait
    // that begins now sees the flag).
    if (down)
        ReplyWait::abortAllAtQuit();
}

bool isAppDown()
{
    if (appDownFlag.load())
        return true;
    // The property may also have been set directly; it can only be read
    // safely on the application's own thread.
    auto *app = QCoreApplication::instance();
    if (app && QThread::currentThread() == app->thread())
        return app->property("AppDown").toInt() == 1;
    return false;
}

void waitSeconds(int seconds, bool &shutdown, bool &wake)
{
    const int steps = qMax(0, seconds) + 1;
    for (int i = 0; i < steps; ++i) {
        if (isAppDown()) {
            shutdown = true;
            return;
        }
        if (wake) {
            wake = false;
            return;
        }
        sleepMs(1000);
        QCoreApplication::processEvents();
        // A wait inside a slot that the event loop delivered: the loop's
        // dispatcher does not hand out events that were already queued when
        // that slot began (a call queued right behind the loop slot at thread
        // start would never arrive), so deliver the queue directly too.
        QCoreApplication::sendPostedEvents();
    }
}

void pauseMs(int ms)
{
    if (ms > 0)
        sleepMs(ms);
}

void setWaitSleeper(std::function<void(int)> fn)
{
    QMutexLocker lock(&sleeperMutex());
    sleeper() = std::move(fn);
}
