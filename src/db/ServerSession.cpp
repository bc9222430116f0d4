#include "ServerSession.h"

#include "DbErrorText.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

namespace {

// A session the server was told to end lets go of its locks at once; one
// busy with a long statement may take a moment.
constexpr int kEndWaitMs = 10000;
// The window does not stand still for it longer than this: a session still
// running then is tried again on the next use.
constexpr int kEndWaitOnMainThreadMs = 1000;
constexpr int kPollMs = 50;
// Seconds the start time computed on two sessions may differ by.
constexpr qint64 kStartSlack = 2;
// ER_NO_SUCH_THREAD: the session is gone already.
constexpr int kNoSuchThread = 1094;

} // namespace

bool ServerSessionId::sameServer(const ServerSessionId &other) const
{
    return qAbs(serverStart - other.serverStart) <= kStartSlack && serverId == other.serverId
        && serverHost == other.serverHost;
}

ServerSessionId ServerSession::of(QSqlDatabase &connection)
{
    ServerSessionId id;
    const QString lock = QStringLiteral("kalvento-session-%1")
                             .arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'));
    QSqlQuery query(connection);
    query.prepare(QStringLiteral("SELECT CONNECTION_ID(), UNIX_TIMESTAMP(), @@server_id, @@hostname, "
                                 "(SELECT HOST FROM information_schema.PROCESSLIST WHERE ID = CONNECTION_ID()), "
                                 "GET_LOCK(?, 0)"));
    query.addBindValue(lock);
    if (!query.exec() || !query.next())
        return id;
    const quint64 thread = query.value(0).toULongLong();
    const qint64 now = query.value(1).toLongLong();
    id.serverId = query.value(2).toString();
    id.serverHost = query.value(3).toString();
    id.client = query.value(4).toString();
    if (query.value(5).toInt() == 1)
        id.lock = lock;
    if (!query.exec(QStringLiteral("SHOW GLOBAL STATUS LIKE 'Uptime'")) || !query.next())
        return ServerSessionId();
    bool ok = false;
    const qint64 uptime = query.value(1).toLongLong(&ok);
    if (!ok)
        return ServerSessionId();
    id.thread = thread;
    id.serverStart = now - uptime;
    return id;
}

ServerSession::Ending ServerSession::end(QSqlDatabase &connection, const ServerSessionId &lost,
                                        const ServerSessionId &current, QString *why)
{
    if (!lost.isValid())
        return Ending::Over;
    QSqlError failure;
    if (current.isValid()) {
        // Another server, or this one started again since: the old session
        // is not here, and its id may belong to somebody else.
        if (!current.sameServer(lost) || current.thread == lost.thread)
            return Ending::Over;
        if (lost.client.isEmpty() || lost.lock.isEmpty()) {
            qWarning() << "Lost database session" << lost.thread
                       << "was never told apart by its client address and lock: not ended";
            return Ending::Refused;
        }
        // The lost session as the process list shows it: its id with the
        // client address and port it had, and, before it is ended, still
        // holding its lock. The same id with another client, or without
        // the lock (a pooling proxy's next client on the session it reset),
        // is somebody else's session; the lock goes as the session ends.
        QSqlQuery still(connection);
        still.prepare(QStringLiteral("SELECT COUNT(*), COALESCE(MAX(IS_USED_LOCK(?) = ID), 0) "
                                     "FROM information_schema.PROCESSLIST WHERE ID = ? AND HOST = ?"));
        still.addBindValue(lost.lock);
        still.addBindValue(lost.thread);
        still.addBindValue(lost.client);
        bool locked = false;
        const auto stillThere = [&](bool *there) {
            if (!still.exec() || !still.next()) {
                failure = still.lastError();
                return false;
            }
            *there = still.value(0).toInt() > 0;
            locked = still.value(1).toInt() == 1;
            still.finish();
            return true;
        };
        bool there = false;
        if (!stillThere(&there)) {
            // told below
        } else if (!there || !locked) {
            qInfo() << "Lost database session" << lost.thread << "is over";
            return Ending::Over;
        } else {
            QSqlQuery kill(connection);
            const bool killed = kill.exec(QStringLiteral("KILL CONNECTION ") + QString::number(lost.thread));
            if (killed || kill.lastError().nativeErrorCode().toInt() == kNoSuchThread) {
                const bool mainThread = QCoreApplication::instance()
                    && QThread::currentThread() == QCoreApplication::instance()->thread();
                const int waitMs = mainThread ? kEndWaitOnMainThreadMs : kEndWaitMs;
                QElapsedTimer waited;
                waited.start();
                while (stillThere(&there)) {
                    if (!there) {
                        qInfo() << "Lost database session" << lost.thread << "is over";
                        return Ending::Over;
                    }
                    if (waited.elapsed() >= waitMs)
                        break;
                    QThread::msleep(kPollMs);
                }
            } else {
                failure = kill.lastError();
            }
        }
    } else {
        QSqlQuery probe(connection);
        if (!probe.exec(QStringLiteral("SELECT 1")))
            failure = probe.lastError();
    }
    const QString driverText = failure.text();
    const bool told = failure.type() != QSqlError::NoError;
    qWarning() << "Lost database session" << lost.thread << "could not be ended:" << driverText;
    if (told && DbErrorText::isConnectionLoss(failure.nativeErrorCode().toInt(), driverText)) {
        if (why)
            *why = driverText;
        return Ending::Unasked;
    }
    // A server that will not say or will not end it is not waited for
    // forever: the connection goes on without.
    if (told || !current.isValid())
        return Ending::Refused;
    if (why)
        *why = DbErrorText::withDriverText(
            tr("Die abgebrochene Verbindung zum Datenbankserver läuft dort noch. Was sie zuletzt ändern sollte, "
               "lässt sich erst nachsehen, wenn sie beendet ist; bitte versuche es gleich noch einmal."),
            driverText);
    return Ending::Running;
}
