#include "ReplyTimeout.h"

#include "common/LogFile.h"

#include <QNetworkReply>
#include <QTimerEvent>

namespace {
const char kTimedOutProperty[] = "kvReplyTimedOut";
}

ReplyTimeout::ReplyTimeout(QNetworkReply *reply, int timeoutMs)
    : QObject(reply)
{
    if (reply->isRunning())
        timer.start(timeoutMs, this);
}

void ReplyTimeout::attach(QNetworkReply *reply, int timeoutMs)
{
    if (!reply || !reply->isRunning())
        return;
    new ReplyTimeout(reply, timeoutMs);
}

bool ReplyTimeout::timedOut(const QNetworkReply *reply)
{
    return reply && reply->property(kTimedOutProperty).toBool();
}

void ReplyTimeout::timerEvent(QTimerEvent *event)
{
    if (!timer.isActive() || event->timerId() != timer.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    timer.stop();
    auto *reply = static_cast<QNetworkReply *>(parent());
    if (reply->isRunning()) {
        qWarning() << "Timeout! Reply hangs, kill call" << urlForLog(reply->url().toString());
        reply->setProperty(kTimedOutProperty, true);
        // Aborted, not only closed: a closed reply keeps its connection busy
        // until the host answers, and the next requests to that host wait.
        reply->abort();
    }
}
