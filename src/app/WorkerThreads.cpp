#include "WorkerThreads.h"

#include "WorkerStopNotice.h"

#include "common/ReplyWait.h"
#include "common/WorkerLabel.h"
#include "common/WorkerWait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkReply>
#include <QTimer>

#include <memory>

namespace {

std::function<void(const QStringList &)> &stopNotice()
{
    static std::function<void(const QStringList &)> notice;
    return notice;
}

// The notice of one closing: shown through the hook, or as the window.
struct StopNoticeShown
{
    QStringList names;
    std::unique_ptr<WorkerStopNotice> window;

    void show(const QStringList &workers)
    {
        names = workers;
        if (stopNotice()) {
            stopNotice()(workers);
            return;
        }
        if (!window)
            window = std::make_unique<WorkerStopNotice>();
        window->showWorkers(workers);
    }
    void close()
    {
        if (names.isEmpty())
            return;
        names.clear();
        if (stopNotice())
            stopNotice()(QStringList());
        window.reset();
    }
};

} // namespace

WorkerThreads::WorkerThreads(QObject *parent)
    : QObject(parent)
{
}

WorkerThreads::~WorkerThreads()
{
    if (runningCount() > 0)
        stopAll(defaultTimeoutMs());
}

int WorkerThreads::defaultTimeoutMs()
{
    return 10000;
}

void WorkerThreads::adopt(QObject *worker, QThread *thread)
{
    worker->moveToThread(thread);
    m_entries.append({worker, thread});
}

void WorkerThreads::start(QThread *thread, QThread::Priority priority)
{
    thread->start(priority);
}

QList<QObject *> WorkerThreads::workers() const
{
    QList<QObject *> out;
    for (const Entry &e : m_entries)
        if (e.worker)
            out << e.worker.data();
    return out;
}

bool WorkerThreads::hasEnded(QThread *thread)
{
    // Not isRunning()/isFinished(): while a thread finishes, both already
    // say "ended", yet it still deletes the workers that asked for
    // deleteLater() and emits finished(). wait(0) is true only once all of
    // that is over (or when the thread never ran).
    return thread->wait(0);
}

int WorkerThreads::runningCount() const
{
    int running = 0;
    for (const Entry &e : m_entries)
        if (e.thread && !hasEnded(e.thread))
            ++running;
    return running;
}

void WorkerThreads::abortReplies(const Entry &entry)
{
    QObject *worker = entry.worker;
    if (!worker || entry.abortQueued->exchange(true))
        return;
    // Runs on the worker's thread, delivered by the local event loop that
    // waits for the reply; an aborted reply finishes at once. Besides the
    // worker's own replies, those its thread waits for in the HTTP helpers
    // and the adapters' requests (their managers are not the worker's).
    const std::shared_ptr<std::atomic_bool> queued = entry.abortQueued;
    QMetaObject::invokeMethod(
        worker,
        [worker, queued] {
            *queued = false;
            const auto replies = worker->findChildren<QNetworkReply *>();
            for (QNetworkReply *reply : replies)
                if (reply->isRunning())
                    reply->abort();
            const int waited = ReplyWait::abortAll();
            if (waited > 0)
                qInfo() << "Shutdown: aborted" << waited << "request(s) of" << worker->metaObject()->className();
        },
        Qt::QueuedConnection);
}

void WorkerThreads::askToStop()
{
    setAppDown(true);
    for (const Entry &e : qAsConst(m_entries)) {
        if (!e.thread)
            continue;
        e.thread->requestInterruption();
        abortReplies(e);
        e.thread->quit();
    }
}

QStringList WorkerThreads::stillRunning() const
{
    QStringList names;
    for (const Entry &e : m_entries)
        if (e.thread && !hasEnded(e.thread))
            names << workerLabel(e.worker);
    return names;
}

QString WorkerThreads::workerLabel(const QObject *worker)
{
    const QString label = WorkerLabel::of(worker);
    if (!label.isEmpty())
        return label;
    return worker ? QString::fromLatin1(worker->metaObject()->className()) : tr("Hintergrundarbeit");
}

void WorkerThreads::setStopNotice(std::function<void(const QStringList &)> notice)
{
    stopNotice() = std::move(notice);
}

bool WorkerThreads::stopAll(int timeoutMs)
{
    askToStop();

    QElapsedTimer clock;
    clock.start();
    // One timer for the whole wait. Once the application was told to quit
    // (the usual way here), a nested event loop returns at once: then the
    // posted events are delivered directly and the threads get a moment,
    // rather than spinning and leaving a new single-shot timer behind on
    // every pass.
    QEventLoop pause;
    QTimer tick;
    tick.setSingleShot(true);
    connect(&tick, &QTimer::timeout, &pause, &QEventLoop::quit);
    // Which worker the closing waits for, and how long: logged as each ends.
    QList<QObject *> waitingFor;
    for (const Entry &e : qAsConst(m_entries))
        waitingFor << (e.thread && !hasEnded(e.thread) ? e.worker.data() : nullptr);
    const auto noteEnded = [&] {
        for (int i = 0; i < m_entries.size(); ++i) {
            const Entry &e = m_entries.at(i);
            if (!waitingFor.at(i) || (e.thread && !hasEnded(e.thread)))
                continue;
            if (clock.elapsed() >= kSlowStopMs)
                qInfo() << "Shutdown:" << (e.worker ? e.worker->metaObject()->className() : "worker") << "ended after"
                        << clock.elapsed() << "ms";
            waitingFor[i] = nullptr;
        }
    };
    // Past the bound the seller is told what the closing still waits for.
    StopNoticeShown notice;
    qint64 lastAbort = 0;
    while (runningCount() > 0) {
        tick.start(20);
        if (pause.exec(QEventLoop::ExcludeUserInputEvents) != 0) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            QThread::msleep(20);
        }
        noteEnded();
        if (clock.elapsed() - lastAbort >= kAbortAgainMs) {
            lastAbort = clock.elapsed();
            for (const Entry &e : qAsConst(m_entries))
                if (e.thread && !hasEnded(e.thread))
                    abortReplies(e);
        }
        if (clock.elapsed() >= timeoutMs) {
            const QStringList names = stillRunning();
            if (!names.isEmpty() && names != notice.names) {
                qWarning().noquote() << "Shutdown: still waiting for" << names.join(QStringLiteral(", ")) << "after"
                                     << clock.elapsed() << "ms";
                notice.show(names);
            }
        }
    }
    const bool inTime = clock.elapsed() < timeoutMs;
    notice.close();

    // Workers without a finished() signal of their own (and those whose
    // thread ended before their loop ran) are deleted here; their threads
    // have ended, so no code of theirs runs any more.
    for (const Entry &e : qAsConst(m_entries)) {
        const bool ended = !e.thread || (e.thread->isFinished() && hasEnded(e.thread));
        if (e.worker && ended)
            delete e.worker.data();
        if (e.thread && ended)
            delete e.thread.data();
    }
    m_entries.clear();
    return inTime;
}
