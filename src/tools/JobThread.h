#pragma once

#include <QObject>
#include <QThread>

// Starts a one-shot worker on a fresh thread: the thread's started() runs
// the worker's slot; the worker's finished() deletes the worker and quits
// the thread, which then deletes itself. The thread starts with the
// priority it inherits. Running job threads are tracked so that shutdown
// can wait for them (the jobs end on "AppDown").
class JobThread
{
public:
    // worker: no parent; slot and finished: SLOT()/SIGNAL() texts.
    static QThread *start(QObject *worker, const char *slot, const char *finished = SIGNAL(finished()));
    // Waits up to ms for every running job thread; true when all ended.
    static bool waitAll(int ms);
    static int running();
};
