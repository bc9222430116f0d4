/*
 * Parks CREATE TRIGGER statements in one process-wide hash, keyed by server and database, until an
 * open MySQL connection can run them. add() fills an entry, rebuildOn() runs it and keeps only
 * what a lost connection left over, and count() reads its size. All three hold the same mutex
 * while they use the hash.
 */
#include "PendingTriggers.h"

#include "DbErrorText.h"

#include <QDebug>
#include <QHash>
#include <QMutex>
#include <QSqlError>
#include <QSqlQuery>

namespace {

QMutex &pendingMutex()
{
    static QMutex mutex;
    return mutex;
}

QHash<QString, QStringList> &pendingByDatabase()
{
    static QHash<QString, QStringList> pending;
    return pending;
}

QString databaseKey(const QSqlDatabase &connection)
{
    return connection.hostName() + QLatin1Char(':') + QString::number(connection.port()) + QLatin1Char('/')
        + connection.databaseName();
}

} // namespace

void PendingTriggers::add(const QSqlDatabase &connection, const QStringList &statements)
{
    if (statements.isEmpty())
        return;
    QMutexLocker lock(&pendingMutex());
    QStringList &pending = pendingByDatabase()[databaseKey(connection)];
    for (const QString &statement : statements) {
        if (!pending.contains(statement))
            pending << statement;
    }
}

int PendingTriggers::rebuildOn(QSqlDatabase connection)
{
    if (connection.driverName() != QLatin1String("QMYSQL") || !connection.isOpen())
        return 0;
    const QString key = databaseKey(connection);
    // Held while the statements run, so two connections opening together cannot both work through
    // the same list, and found stays valid until the end.
    QMutexLocker lock(&pendingMutex());
    auto found = pendingByDatabase().find(key);
    if (found == pendingByDatabase().end())
        return 0;
    QStringList left;
    bool broken = false;
    // With A, B and C waiting and the connection lost at B, C is not tried: left becomes B, C in
    // their old order and 2 is returned.
    for (const QString &statement : qAsConst(found.value())) {
        if (broken) {
            left << statement;
            continue;
        }
        QSqlQuery create(connection);
        if (create.exec(statement)) {
            qInfo() << "Trigger set aside made again on a new connection";
            continue;
        }
        const QSqlError error = create.lastError();
        if (error.nativeErrorCode() == QLatin1String("1359"))   // made meanwhile (a start, another workstation)
            continue;
        if (DbErrorText::isConnectionLoss(error.nativeErrorCode().toInt(), error.text())) {
            broken = true;
            left << statement;
            continue;
        }
        // Refused for good (a right taken away): the next start's schema
        // pass makes the schema's triggers and tells what is missing.
        qWarning() << "Trigger set aside not made again:" << error.text();
    }
    if (left.isEmpty())
        pendingByDatabase().erase(found);
    else
        found.value() = left;
    return left.size();
}

int PendingTriggers::count(const QSqlDatabase &connection)
{
    QMutexLocker lock(&pendingMutex());
    return pendingByDatabase().value(databaseKey(connection)).size();
}
