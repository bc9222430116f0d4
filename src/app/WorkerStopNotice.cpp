/*
 * Sets up a progress dialog without a button and lists the pending workers in it, one per line.
 */
#include "WorkerStopNotice.h"

#include <QCoreApplication>

WorkerStopNotice::WorkerStopNotice(QWidget *parent)
    : QProgressDialog(parent)
{
    setObjectName(QStringLiteral("workerStopNotice"));
    setWindowTitle(tr("Kalvento wird beendet"));
    setCancelButton(nullptr);
    // Equal bounds make Qt show a busy bar without a percentage.
    setRange(0, 0);
    setMinimumDuration(0);
    setAutoClose(false);
    setAutoReset(false);
}

void WorkerStopNotice::showWorkers(const QStringList &workers)
{
    setLabelText(tr("Kalvento wartet, bis diese Arbeiten sicher abgeschlossen sind:\n%1")
                     .arg(workers.join(QLatin1Char('\n'))));
    show();
    raise();
    // Paints before returning, while user input stays queued.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
