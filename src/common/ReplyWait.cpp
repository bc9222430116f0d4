#include "ReplyWait.h"

#include "WorkerWait.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QPointer>
#include <QThread>

#include <algorithm>
#include <mutex>
#include <vector>

namespace {

std::vector<QPointer<QNetworkReply>> &waits()
{
    thread_local std::vector<QPointer<QNetworkReply>> list;
    return list;
}

thread_local const std::atomic_bool *t_stopFlag = nullptr;
thread_local bool t_keptAtQuit = false;
thread_local int t_leftOpen = 0;

bool onWindowThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

// True when a request of the calling thread is to end at once.
bool stoppedHere()
{
    if (t_stopFlag && t_stopFlag->load())
        return true;
    return isAppDown() && !t_keptAtQuit && !onWindowThread();
}

// The waits of every thread that the quit ends: the replies live while
// they are listed (a wait unlists its reply when it ends or the reply
// goes).
struct QuitList
{
    std::mutex mutex;
    std::vector<const ReplyWait *> owners;
    std::vector<QNetworkReply *> replies;
};

QuitList &quitList()
{
    static QuitList list;
    return list;
}

} // namespace

ReplyWait::ReplyWait(QNetworkReply *reply)
    : m_reply(reply)
{
    if (!reply)
        return;
    waits().emplace_back(reply);
    if (!t_keptAtQuit && !onWindowThread()) {
        QuitList &list = quitList();
        const std::lock_guard<std::mutex> lock(list.mutex);
        list.owners.push_back(this);
        list.replies.push_back(reply);
        // A reply deleted while it is waited for leaves the list at once
        // (on its own thread, which deletes it).
        m_unlistAtDeletion = QObject::connect(reply, &QObject::destroyed, [this] { unlistAtQuit(); });
    }
    // Queued: the wait has not begun yet, and an abort now would finish the
    // reply before its loop runs.
    if (stoppedHere())
        QMetaObject::invokeMethod(reply, "abort", Qt::QueuedConnection);
}

void ReplyWait::setThreadStopFlag(const std::atomic_bool *flag)
{
    t_stopFlag = flag;
}

void ReplyWait::setKeptAtQuit(bool kept)
{
    t_keptAtQuit = kept;
}

int ReplyWait::abortAllAtQuit()
{
    QuitList &list = quitList();
    const std::lock_guard<std::mutex> lock(list.mutex);
    // Queued to each reply's own thread, whose wait serves it; the lock
    // keeps every listed reply alive meanwhile.
    for (QNetworkReply *reply : list.replies)
        QMetaObject::invokeMethod(reply, "abort", Qt::QueuedConnection);
    return int(list.replies.size());
}

ReplyWait::~ReplyWait()
{
    // Unlisted whatever became of the reply: an entry left behind would
    // name a freed reply, and a later wait at the same address.
    QObject::disconnect(m_unlistAtDeletion);
    unlistAtQuit();
    auto &list = waits();
    list.erase(std::remove_if(list.begin(), list.end(),
                              [this](const QPointer<QNetworkReply> &r) { return r.isNull() || r == m_reply; }),
               list.end());
    if (!m_reply) {
        // Gone in the middle of its wait: nobody read its answer.
        ++t_leftOpen;
        return;
    }
    // A thread told to quit runs no local loop any more: its wait returned
    // at once, with the reply still out. Aborted here, it is no answer.
    if (m_reply->isRunning() && stoppedHere())
        m_reply->abort();
    // Still running: its waiter gave up on it (a time-out).
    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (m_reply->isRunning() || leavesOutcomeOpen(status.isValid() ? status.toInt() : 0, m_reply->error()))
        ++t_leftOpen;
}

int ReplyWait::outcomesLeftOpen()
{
    return t_leftOpen;
}

bool ReplyWait::leavesOutcomeOpen(int httpStatus, QNetworkReply::NetworkError error)
{
    if (error == QNetworkReply::NoError)
        return false;
    if (httpStatus >= 500)
        return true;
    // A success whose answer broke off: the peer carried the request out,
    // or began to.
    if (httpStatus >= 200 && httpStatus < 300)
        return true;
    if (httpStatus > 0)
        return false;
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::SslHandshakeFailedError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::ProtocolUnknownError:
    case QNetworkReply::ProtocolInvalidOperationError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::BackgroundRequestNotAllowedError:
        return false;
    default:
        return true;
    }
}

void ReplyWait::unlistAtQuit()
{
    QuitList &quit = quitList();
    const std::lock_guard<std::mutex> lock(quit.mutex);
    for (size_t i = 0; i < quit.owners.size(); ++i) {
        if (quit.owners[i] == this) {
            quit.owners.erase(quit.owners.begin() + long(i));
            quit.replies.erase(quit.replies.begin() + long(i));
            break;
        }
    }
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
