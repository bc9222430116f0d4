#pragma once

#include <QNetworkReply>
#include <QPointer>

#include <atomic>

// The replies a thread waits for in a local event loop (the blocking HTTP
// helpers, the adapters' requests). A wait registers its reply for as long
// as it waits; abortAll(), run on that thread, aborts them, so that a worker
// told to stop leaves a long request at once instead of holding up the
// closing of the program until the request's own time-out.
//
// When the program goes down, every wait on a thread other than the
// window's ends: the running ones are aborted on their own threads, and a
// wait that begins after that (or once the stop flag of its thread is set)
// aborts its reply at once, so a stop that came between two requests still
// ends the next one. The reply is registered before the flags are read, so
// a stop either finds it registered or is seen here (and a wait that
// returned at once, its thread told to quit, leaves its reply aborted). An
// aborted reply finishes with OperationCanceledError: whether the peer
// carried it out is unknown.
class ReplyWait
{
public:
    explicit ReplyWait(QNetworkReply *reply);
    ~ReplyWait();
    ReplyWait(const ReplyWait &) = delete;
    ReplyWait &operator=(const ReplyWait &) = delete;

    // Aborts every running reply the calling thread waits for; returns how
    // many it aborted.
    static int abortAll();

    // The stop flag of the calling thread (a peer call's cancel); null for
    // none. The flag must outlive the thread's waits.
    static void setThreadStopFlag(const std::atomic_bool *flag);
    // The requests of the calling thread run on when the program goes down
    // (a send whose outcome the closing waits for, to record it).
    static void setKeptAtQuit(bool kept);
    // The program goes down: every request waited for on a thread other
    // than the window's (and not kept) is aborted on its own thread.
    // setAppDown(true) calls it. Returns how many were asked to end.
    static int abortAllAtQuit();

    // How many waits of the calling thread ended without telling whether
    // the peer carried out their request (no answer in time, aborted,
    // broken off, a 5xx): work that must not count such a request as done
    // or as not sent compares the figure before and after a step.
    static int outcomesLeftOpen();
    // Whether a reply that ended so (httpStatus 0: none arrived) leaves open
    // whether the peer carried out the request. False for a request that
    // never left (refused address, no connection, failed handshake) and for
    // the peer's own answer (4xx, redirect).
    static bool leavesOutcomeOpen(int httpStatus, QNetworkReply::NetworkError error);

private:
    // Takes this wait off the list the quit aborts.
    void unlistAtQuit();

    QPointer<QNetworkReply> m_reply;
    QMetaObject::Connection m_unlistAtDeletion;
};
