#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

// The name for the seller of a long-lived worker (e.g. "Anzeigenabgleich"),
// given by the worker itself when it is made; the closing names the workers
// it still waits for by it.
namespace WorkerLabel {

inline void set(QObject *worker, const QString &label)
{
    worker->setProperty("workerLabel", label);
}

// Empty for a worker that gave none.
inline QString of(const QObject *worker)
{
    return worker ? worker->property("workerLabel").toString() : QString();
}

} // namespace WorkerLabel
