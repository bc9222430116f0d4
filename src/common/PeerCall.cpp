#include "PeerCall.h"

#include "ReplyWait.h"
#include "WorkerWait.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QPointer>
#include <QSet>
#include <QThread>

namespace {

// The calls of the program (created and ended on the thread that starts
// them: the window's).
QSet<PeerCall *> &calls()
{
    static QSet<PeerCall *> set;
    return set;
}

// The calls' threads until they are deleted (window's thread only).
QSet<QThread *> &threads()
{
    static QSet<QThread *> set;
    return set;
}

thread_local const std::atomic_bool *t_cancelled = nullptr;

// A thread that runs one function, with no event loop of its own: the
// blocking helpers wait in local loops, which also serve the abort.
class CallThread : public QThread
{
public:
    CallThread(std::function<void()> work, std::shared_ptr<std::atomic_bool> cancelled)
        : m_work(std::move(work))
        , m_cancelled(std::move(cancelled))
    {
    }

protected:
    void run() override
    {
        t_cancelled = m_cancelled.get();
        ReplyWait::setThreadStopFlag(m_cancelled.get());
        m_work();
        ReplyWait::setThreadStopFlag(nullptr);
        t_cancelled = nullptr;
    }

private:
    std::function<void()> m_work;
    std::shared_ptr<std::atomic_bool> m_cancelled;
};

} // namespace

PeerCall::PeerCall(QObject *receiver, std::function<void()> work, std::function<void()> done)
    : QObject(receiver)
    , m_done(std::move(done))
{
    m_thread = new CallThread(std::move(work), m_cancelled);
    m_thread->setObjectName(QStringLiteral("PeerCall"));
    threads().insert(m_thread);
    m_inThread = new QObject;
    m_inThread->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, this, &PeerCall::finished, Qt::QueuedConnection);
    calls().insert(this);
}

PeerCall *PeerCall::startErased(QObject *receiver, std::function<void()> work, std::function<void()> done)
{
    auto *call = new PeerCall(receiver, std::move(work), std::move(done));
    if (isAppDown()) {
        // Nothing new goes out once the program is going down.
        *call->m_cancelled = true;
        call->m_finished = true;
        calls().remove(call);
        call->deleteLater();
        return call;
    }
    call->m_thread->start();
    return call;
}

PeerCall::~PeerCall()
{
    calls().remove(this);
    cancel();
    // The window's thread never waits here: a thread still running (its
    // request being aborted, or a blocking call that knows no abort, such
    // as a database log-in) ends by itself and cleans up after. Its
    // result is dropped.
    QThread *thread = m_thread;
    QObject *inThread = m_inThread;
    connect(thread, &QThread::finished, thread, [thread, inThread] {
        delete inThread;
        threads().remove(thread);
        thread->deleteLater();
    });
    if (!join(0))
        return;
    // Ended already: a clean-up still queued goes with the thread.
    delete m_inThread;
    threads().remove(m_thread);
    delete m_thread;
}

void PeerCall::cancel()
{
    if (m_cancelled->exchange(true) || m_finished)
        return;
    calls().remove(this);
    // Served by the local event loop the request waits in.
    QMetaObject::invokeMethod(m_inThread, [] { ReplyWait::abortAll(); }, Qt::QueuedConnection);
}

bool PeerCall::join(int waitMs)
{
    // True too for a thread that never started.
    return m_thread->wait(static_cast<unsigned long>(qMax(0, waitMs)));
}

void PeerCall::finished()
{
    if (m_finished)
        return;
    m_finished = true;
    calls().remove(this);
    const bool cancelled = *m_cancelled;
    const std::function<void()> done = std::move(m_done);
    // The receiver may end in done: the call is no child of it any more.
    setParent(nullptr);
    deleteLater();
    if (!cancelled && !isAppDown() && done)
        done();
}

void PeerCall::cancelAll(int waitMs)
{
    const QSet<PeerCall *> running = calls();
    for (PeerCall *call : running)
        call->cancel();
    QElapsedTimer clock;
    clock.start();
    for (PeerCall *call : running)
        call->join(int(qMax<qint64>(0, waitMs - clock.elapsed())));
}

bool PeerCall::cancelledHere()
{
    return t_cancelled && (*t_cancelled || isAppDown());
}

int PeerCall::running()
{
    return calls().size();
}

int PeerCall::liveThreads()
{
    int live = 0;
    for (QThread *thread : qAsConst(threads()))
        if (thread->isRunning())
            ++live;
    return live;
}
