#include "ReplyWait.h"

#include "WorkerWait.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QPointer>
#include <QThread>

#include <algorithm>
#include <vector>

namespace {

std::vector<QPointer<QNetworkReply>> &waits()
{
    thread_local std::vector<QPointer<QNetworkReply>> list;
    return list;
}

thread_local const std::atomic_bool *t_stopFlag = nullptr;

// True when a request of the calling thread is to end at once.
bool stoppedHere()
{
    if (t_stopFlag && t_stopFlag->load())
        return true;
    const QCoreApplication *app = QCoreApplication::instance();
    return isAppDown() && app && QThread::currentThread() != app->thread();
}

} // namespace

ReplyWait::ReplyWait(QNetworkReply *reply)
    : m_reply(reply)
{
    if (!reply)
        return;
    waits().emplace_back(reply);
    // Queued: the wait has not begun yet, and an abort now would finish the
    // reply before its loop runs.
    if (stoppedHere())
        QMetaObject::invokeMethod(reply, "abort", Qt::QueuedConnection);
}

void ReplyWait::setThreadStopFlag(const std::atomic_bool *flag)
{
    t_stopFlag = flag;
}

ReplyWait::~ReplyWait()
{
    if (!m_reply)
        return;
    auto &list = waits();
    list.erase(std::remove_if(list.begin(), list.end(),
                              [this](const QPointer<QNetworkReply> &r) { return r.isNull() || r == m_reply; }),
               list.end());
    // A thread told to quit runs no local loop any more: its wait returned
    // at once, with the reply still out. Aborted here, it is no answer.
    if (m_reply->isRunning() && stoppedHere())
        m_reply->abort();
}

int ReplyWait::abortAll()
{
    // A copy: an aborted reply finishes at once, and its wait may end
    // (and unregister) before this loop is through.
    const std::vector<QPointer<QNetworkReply>> list = waits();
    int aborted = 0;
    for (const QPointer<QNetworkReply> &reply : list) {
        if (reply && reply->isRunning()) {
            reply->abort();
            ++aborted;
        }
    }
    return aborted;
}
