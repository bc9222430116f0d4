#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

// Keeps track of the long-lived worker threads of the main window and ends
// them at shutdown.
//
// stopAll() sets "AppDown", asks every thread to stop, aborts the network
// replies that belong to its worker (again and again while it waits, and a
// request a worker begins after that ends at once: see ReplyWait), and waits
// for the threads. While it waits the GUI thread keeps delivering posted
// events (but no user input), so a worker that sits in a blocking-queued
// emit towards the main window is served and can leave its loop: nothing
// deadlocks. A thread is never terminated: one that has not ended within
// the bound is waited for, named in the log and in a notice on the screen,
// so that no write of it is cut.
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
    // Ends every thread (asking them first); true when all had ended within
    // timeoutMs. The threads still running after the bound are waited for
    // until they end, their workers shown through the stop notice. A worker
    // that takes long to end is logged by name.
    bool stopAll(int timeoutMs);

    static int defaultTimeoutMs();

    // What the seller is shown while the closing waits past its bound: the
    // names of the workers it still waits for (an empty list takes the
    // notice away). Empty function: the notice window (WorkerStopNotice).
    static void setStopNotice(std::function<void(const QStringList &workers)> notice);
    // The worker's name for the seller as the worker gave it (WorkerLabel),
    // e.g. "Anzeigenabgleich"; else its class name.
    static QString workerLabel(const QObject *worker);

private:
    struct Entry
    {
        QPointer<QObject> worker;
        QPointer<QThread> thread;
        // An abort queued to the worker's thread that has not run yet.
        std::shared_ptr<std::atomic_bool> abortQueued = std::make_shared<std::atomic_bool>(false);
    };
    // Queues an abort of the worker's requests, unless one still waits to
    // run there: a thread that serves no events gathers no more than one.
    static void abortReplies(const Entry &entry);
    // The labels of the workers whose threads still run.
    QStringList stillRunning() const;
    // True once the thread has run its last code, or when it never ran.
    static bool hasEnded(QThread *thread);

    // A worker that needs this long to end is named in the log.
    static constexpr int kSlowStopMs = 500;
    // While the closing waits, the workers' requests are aborted again this
    // often (a request begun after the last abort), one abort at a time.
    static constexpr int kAbortAgainMs = 250;

    QList<Entry> m_entries;
};
