#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QThread>

// Keeps track of the long-lived worker threads of the main window and ends
// them at shutdown.
//
// stopAll() sets "AppDown", asks every thread to stop, aborts the network
// replies that belong to its worker, and waits for the threads with a time
// bound. While it waits the GUI thread keeps delivering posted events (but no
// user input), so a worker that sits in a blocking-queued emit towards the
// main window is served and can leave its loop: nothing deadlocks.
class WorkerThreads : public QObject
{
    Q_OBJECT

public:
    explicit WorkerThreads(QObject *parent = nullptr);
    ~WorkerThreads() override;

    // Moves worker to thread and remembers both. The caller makes the
    // connections and then calls start().
    void adopt(QObject *worker, QThread *thread);
    static void start(QThread *thread, QThread::Priority priority = QThread::IdlePriority);

    // Threads that still run code, the clean-up at their end included.
    int runningCount() const;
    bool isEmpty() const { return m_entries.isEmpty(); }
    // The workers still alive, in the order adopted.
    QList<QObject *> workers() const;

    // Sets "AppDown", asks every thread to stop and aborts the requests its
    // worker waits for, without waiting: the closing calls it first, so the
    // workers wind down while other steps of the closing run.
    void askToStop();
    // Ends every thread within timeoutMs (asking them first); true when all
    // have ended. A thread that is still running after the bound is
    // terminated, so none is left running when the process exits. A worker
    // that takes long to end is logged by name.
    bool stopAll(int timeoutMs);

    static int defaultTimeoutMs();

private:
    struct Entry
    {
        QPointer<QObject> worker;
        QPointer<QThread> thread;
    };
    static void abortReplies(QObject *worker);
    // True once the thread has run its last code, or when it never ran.
    static bool hasEnded(QThread *thread);

    // A worker that needs this long to end is named in the log.
    static constexpr int kSlowStopMs = 500;

    QList<Entry> m_entries;
};
