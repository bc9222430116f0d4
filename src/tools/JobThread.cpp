/*
 * Runs a worker on a thread made for it and keeps that thread in g_jobs, under a mutex, from
 * before its start until its end, so that waitAll can block on whatever still runs.
 */
#include "JobThread.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <QPointer>
#include <QSet>

namespace {

QMutex g_jobsLock;
QSet<QThread *> g_jobs;

} // namespace

QThread *JobThread::start(QObject *worker, const char *slot, const char *finished)
{
    auto *thread = new QThread;
    worker->moveToThread(thread);
    QObject::connect(thread, SIGNAL(started()), worker, slot);
    QObject::connect(worker, finished, worker, SLOT(deleteLater()));
    QObject::connect(worker, finished, thread, SLOT(quit()));
    QObject::connect(thread, &QThread::finished, thread, [thread]() {
        QMutexLocker lock(&g_jobsLock);
        g_jobs.remove(thread);
    }, Qt::DirectConnection);
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    {
        // Entered before start(): a quick job could otherwise end first, and its pointer would
        // stay in the set for good.
        QMutexLocker lock(&g_jobsLock);
        g_jobs.insert(thread);
    }
    thread->start(QThread::InheritPriority);
    return thread;
}

bool JobThread::waitAll(int ms)
{
    // One deadline covers the whole loop, so ms limits all the waits together, not each of them.
    QDeadlineTimer deadline(ms);
    for (;;) {
        QThread *thread = nullptr;
        {
            QMutexLocker lock(&g_jobsLock);
            if (g_jobs.isEmpty())
                return true;
            thread = *g_jobs.begin();
        }
        // The lock is released by now; the ending thread needs it to take itself out of the set.
        if (!thread->wait(deadline))
            return false;
        QMutexLocker lock(&g_jobsLock);
        g_jobs.remove(thread);
    }
}

int JobThread::running()
{
    QMutexLocker lock(&g_jobsLock);
    return g_jobs.size();
}
