#include "ServerSession.h"

#include "DbErrorText.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

namespace {

// A session the server was told to end lets go of its locks at once; one
// busy with a long statement may take a moment.
constexpr int kEndWaitMs = 10000;
constexpr int kPollMs = 50;
// Seconds the start time computed on two sessions may differ by.
constexpr qint64 kStartSlack = 2;
// ER_NO_SUCH_THREAD: the session is gone already.
constexpr int kNoSuchThread = 1094;

} // namespace

ServerSessionId ServerSession::of(QSqlDatabase &connection)
{
    ServerSessionId id;
    QSqlQuery query(connection);
    if (!query.exec(QStringLiteral("SELECT CONNECTION_ID(), UNIX_TIMESTAMP()")) || !query.next())
        return id;
    const quint64 thread = query.value(0).toULongLong();
    const qint64 now = query.value(1).toLongLong();
    if (!query.exec(QStringLiteral("SHOW GLOBAL STATUS LIKE 'Uptime'")) || !query.next())
        return id;
    bool ok = false;
    const qint64 uptime = query.value(1).toLongLong(&ok);
    if (!ok)
        return id;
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
        // The server started again since: the old session went with it, and
        // its id may now belong to somebody else.
        if (qAbs(current.serverStart - lost.serverStart) > kStartSlack || current.thread == lost.thread)
            return Ending::Over;
        QSqlQuery kill(connection);
        const bool killed = kill.exec(QStringLiteral("KILL CONNECTION ") + QString::number(lost.thread));
        if (killed || kill.lastError().nativeErrorCode().toInt() == kNoSuchThread) {
            QSqlQuery still(connection);
            still.prepare(QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID = ?"));
            still.addBindValue(lost.thread);
            QElapsedTimer waited;
            waited.start();
            for (;;) {
                if (!still.exec() || !still.next()) {
                    failure = still.lastError();
                    break;
                }
                if (still.value(0).toInt() == 0) {
                    qInfo() << "Lost database session" << lost.thread << "is over";
                    return Ending::Over;
                }
                still.finish();
                if (waited.elapsed() >= kEndWaitMs)
                    break;
                QThread::msleep(kPollMs);
            }
        } else {
            failure = kill.lastError();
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
