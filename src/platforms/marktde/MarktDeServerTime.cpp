/*
 * Supplies a number fetched over the network through one cache shared by the process. current()
 * returns the kept value while it is fresh; otherwise it joins the pending request or starts one,
 * waits outside the lock and stores the result under it.
 */
#include "MarktDeServerTime.h"

#include "common/HttpHelpers.h"
#include "common/ServiceEndpoints.h"
#include "platforms/ApiRequest.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFuture>
#include <QFutureWatcher>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QtConcurrent>

namespace {

struct Cache
{
    QMutex mutex;
    QString value;
    QElapsedTimer age;
    QFuture<QString> pending;
    bool hasPending = false;
    // Atomic because fetch() counts on a pool thread without taking the mutex, which guards the
    // other members.
    QAtomicInt fetches;
};

Cache &cache()
{
    static Cache c;
    return c;
}

QString fetch(const QString &url)
{
    cache().fetches.fetchAndAddRelaxed(1);
    const QString body = httpRequest(url, 30, false);
    bool ok = false;
    const int number = body.trimmed().toInt(&ok);
    // " 123\n" becomes "123"; text that is no int becomes "0", which current() returns but does
    // not keep.
    return QString::number(ok ? number : 0);
}

bool onGuiThread()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

} // namespace

QString MarktDeServerTime::scriptUrl()
{
    return ApiRequest::joinUrl(ServiceEndpoints::instance().url(QStringLiteral("makerweb")),
                               QStringLiteral("kalvento_v2/v2_gettime.php"));
}

QString MarktDeServerTime::current()
{
    Cache &c = cache();
    QFuture<QString> future;
    {
        QMutexLocker lock(&c.mutex);
        const int maxAge = ServiceEndpoints::instance().timeoutMs(QStringLiteral("marktde.timecache"), 600000);
        if (!c.value.isEmpty() && c.age.isValid() && c.age.elapsed() < maxAge)
            return c.value;
        if (!c.hasPending) {
            c.pending = QtConcurrent::run(fetch, scriptUrl());
            c.hasPending = true;
        }
        future = c.pending;
    }
    if (onGuiThread()) {
        QFutureWatcher<QString> watcher;
        QEventLoop loop;
        QObject::connect(&watcher, &QFutureWatcher<QString>::finished, &loop, &QEventLoop::quit);
        watcher.setFuture(future);
        // The watcher's signal arrives as an event, so a request that ends between this test and
        // exec() still quits the loop.
        if (!future.isFinished())
            loop.exec();
    }
    future.waitForFinished();
    const QString value = future.result();
    QMutexLocker lock(&c.mutex);
    // Callers sharing a request all get here; the first one stores the value and clears the flag.
    // Later ones must not touch a newer request, hence the comparison.
    if (c.hasPending && c.pending == future) {
        c.hasPending = false;
        if (value != QLatin1String("0")) {
            c.value = value;
            c.age.start();
        }
    }
    return value;
}

void MarktDeServerTime::reset()
{
    Cache &c = cache();
    QMutexLocker lock(&c.mutex);
    c.value.clear();
    c.age.invalidate();
    c.fetches = 0;
}

int MarktDeServerTime::fetchCount()
{
    return cache().fetches.loadRelaxed();
}
