#pragma once

#include <QBasicTimer>
#include <QObject>

class QNetworkReply;

// Guards one network reply: when it is still running after the time-out the
// guard logs a warning and closes it, so the reply finishes with the
// operation-cancelled error and the caller's wait ends. The guard is a child
// of the reply and goes with it; it fires at most once.
class ReplyTimeout : public QObject
{
    Q_OBJECT
public:
    // Starts a guard for a running reply; a null or finished reply gets none.
    static void attach(QNetworkReply *reply, int timeoutMs);

    // True when a guard closed this reply (the reply's error is then
    // OperationCanceledError).
    static bool timedOut(const QNetworkReply *reply);

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    ReplyTimeout(QNetworkReply *reply, int timeoutMs);

    QBasicTimer timer;
};
