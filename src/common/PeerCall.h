#pragma once

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>

class QThread;

// One exchange with a peer (a blocking HTTP helper, or a short run of them)
// on a thread of its own, so that the thread that starts it (the window's)
// never waits on the peer. done runs on the starting thread once the work
// has returned, with what it returned; never after cancel(), once the
// receiver is gone, or once the program is going down (cancelAll).
//
// cancel() aborts the request running at once (ReplyWait::abortAll on the
// call's thread): a silent peer holds up neither a cancel nor the quit.
class PeerCall : public QObject
{
    Q_OBJECT

public:
    // Starts work; done(result) follows on this thread. The call belongs to
    // receiver: it ends (cancelled) when the receiver is destroyed.
    template <typename Result, typename Work, typename Done>
    static PeerCall *start(QObject *receiver, Work work, Done done)
    {
        auto result = std::make_shared<Result>();
        return startErased(
            receiver, [result, work] { *result = work(); }, [result, done] { done(*result); });
    }

    ~PeerCall() override;

    // Aborts the request and drops the result; done never runs.
    void cancel();
    bool isCancelled() const { return *m_cancelled; }
    // For work of several requests, on the call's thread: true once its
    // call was cancelled (or the program is going down), so that it sends
    // nothing more. False on any other thread.
    static bool cancelledHere();

    // The program goes down: every call is cancelled, and their threads,
    // whose requests were aborted, are waited for at most waitMs.
    static void cancelAll(int waitMs = 2000);
    // Calls started and not yet done or cancelled.
    static int running();
    // Threads of calls that have not ended yet, cancelled calls' included.
    static int liveThreads();

private:
    PeerCall(QObject *receiver, std::function<void()> work, std::function<void()> done);
    static PeerCall *startErased(QObject *receiver, std::function<void()> work, std::function<void()> done);
    void finished();
    // Waits for the thread at most waitMs; true when it ended.
    bool join(int waitMs);

    std::function<void()> m_done;
    QThread *m_thread = nullptr;
    QObject *m_inThread = nullptr;   // lives on m_thread: the target of the abort
    // Shared with the call's thread, which may outlive the call.
    std::shared_ptr<std::atomic_bool> m_cancelled = std::make_shared<std::atomic_bool>(false);
    bool m_finished = false;
};
