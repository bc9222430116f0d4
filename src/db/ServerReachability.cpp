/*
 * Reduces the reports of all connections to one message per change of state: a shared atomic flag,
 * 0 or 1, decides which caller logs and posts, and the others return silently.
 */
#include "ServerReachability.h"

#include "DbErrorText.h"
#include "Dbfunc.h"

#include <QAtomicInt>
#include <QDebug>
#include <QMetaObject>

namespace {

QAtomicInt &awayFlag()
{
    static QAtomicInt away(0);
    return away;
}

void post(int kind, const QString &text)
{
    QCoreApplication *app = QCoreApplication::instance();
    // Without an application object there is no event loop to queue on, so the message goes out
    // directly on the calling thread.
    if (!app) {
        Dbfunc::postMessage(kind, text);
        return;
    }
    // Captured by value, since the lambda runs after the caller has returned.
    QMetaObject::invokeMethod(app, [kind, text]() { Dbfunc::postMessage(kind, text); }, Qt::QueuedConnection);
}

} // namespace

void ServerReachability::reportAway(const QString &host, const QString &driverText)
{
    // Of three threads failing together, one swaps 0 to 1 and reports; the other two find 1 and
    // return.
    if (!awayFlag().testAndSetOrdered(0, 1))
        return;
    qWarning() << "Database server" << host << "cannot be reached:" << driverText;
    post(1, DbErrorText::withDriverText(
                DbErrorText::serverUnreachable(host) + QLatin1Char(' ')
                    + tr("Was gespeichert ist, bleibt auf dem Server erhalten; ein offenes Bearbeitungsfenster "
                         "behält seinen Text, bis Du wieder speichern kannst. Die Verbindung wird von selbst wieder "
                         "hergestellt, sobald der Server antwortet."),
                driverText));
}

void ServerReachability::reportBack(const QString &host)
{
    // An ordinary first connection finds 0 and stays silent.
    if (!awayFlag().testAndSetOrdered(1, 0))
        return;
    qInfo() << "Database server" << host << "reachable again";
    post(0, tr("Die Verbindung zum Datenbankserver %1 steht wieder.").arg(host));
}

bool ServerReachability::isAway()
{
    return awayFlag().loadAcquire() != 0;
}
