#include "ReplyWait.h"

#include <QNetworkReply>
#include <QPointer>

#include <algorithm>
#include <vector>

namespace {

std::vector<QPointer<QNetworkReply>> &waits()
{
    thread_local std::vector<QPointer<QNetworkReply>> list;
    return list;
}

} // namespace

ReplyWait::ReplyWait(QNetworkReply *reply)
    : m_reply(reply)
{
    if (reply)
        waits().emplace_back(reply);
}

ReplyWait::~ReplyWait()
{
    if (!m_reply)
        return;
    auto &list = waits();
    list.erase(std::remove_if(list.begin(), list.end(),
                              [this](const QPointer<QNetworkReply> &r) { return r.isNull() || r.data() == m_reply; }),
               list.end());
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
