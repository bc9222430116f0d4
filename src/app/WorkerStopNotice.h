#pragma once

#include <QProgressDialog>
#include <QStringList>

// The small window the closing shows while it waits for workers that have
// not ended within its bound: which work it waits for, and that it lets
// that work finish rather than cut it off. No button: the wait ends by
// itself once the last worker has ended.
class WorkerStopNotice : public QProgressDialog
{
    Q_OBJECT

public:
    explicit WorkerStopNotice(QWidget *parent = nullptr);

    // Shows the notice naming workers (shown at once, painted now).
    void showWorkers(const QStringList &workers);
};
