/*
 * Takes a row lock on one connection while a thread with a second one waits for the victim to
 * block on it, then kills the victim's session. If the lock cannot be taken, no thread starts and
 * isHolding() stays false. The connection names are fixed, so only one such object may exist at a
 * time.
 */
#include "LockedSessionKiller.h"

#include <QSqlQuery>
#include <QThread>

namespace {
const QString kHolder = QStringLiteral("lock_holder");
const QString kKiller = QStringLiteral("session_killer");
} // namespace

LockedSessionKiller::LockedSessionKiller(const QSqlDatabase &like, const QString &lockStatement,
                                         const QString &session)
{
    m_holder = QSqlDatabase::cloneDatabase(like, kHolder);
    if (!m_holder.open())
        return;
    QSqlQuery lock(m_holder);
    m_holding = lock.exec(QStringLiteral("START TRANSACTION")) && lock.exec(lockStatement);
    if (!m_holding)
        return;
    const QSqlDatabase settings = like;
    m_killer = std::thread([settings, session]() {
        {
            // Qt allows a connection only in the thread that created it, so the clone is made
            // here. The inner block ends its handles before removeDatabase.
            QSqlDatabase killer = QSqlDatabase::cloneDatabase(settings, kKiller);
            if (killer.open()) {
                QSqlQuery q(killer);
                for (int i = 0; i < 200; ++i) {
                    q.exec(QStringLiteral("SELECT 1 FROM information_schema.INNODB_TRX WHERE trx_state='LOCK WAIT' "
                                          "AND trx_mysql_thread_id=")
                           + session);
                    if (q.next())
                        break;
                    QThread::msleep(50);
                }
                // This runs after the 200 rounds as well, even if no lock wait was seen.
                q.exec(QStringLiteral("KILL ") + session);
            }
            killer.close();
        }
        QSqlDatabase::removeDatabase(kKiller);
    });
}

void LockedSessionKiller::finish()
{
    // The thread is not joinable when it never started or was already joined, so the destructor
    // may call this again.
    if (m_killer.joinable())
        m_killer.join();
}

LockedSessionKiller::~LockedSessionKiller()
{
    finish();
    if (m_holder.isOpen()) {
        QSqlQuery(m_holder).exec(QStringLiteral("ROLLBACK"));
        m_holder.close();
    }
    // Dropping the member's handle first lets removeDatabase find the connection unused.
    m_holder = QSqlDatabase();
    QSqlDatabase::removeDatabase(kHolder);
}
