/*
 * Links the watches of a thread into a chain whose outermost one shortens the session's lock wait
 * and restores it at its end, while statement loops ask the static methods whether to go on.
 */
#include "LockWaitWatch.h"

#include "Dbfunc.h"

#include <QSqlQuery>

namespace {

thread_local LockWaitWatch *t_watch = nullptr;

bool setLockWait(Dbfunc *db, int seconds)
{
    if (!db || !db->isMySql || !db->database.isOpen())
        return false;
    QSqlQuery query(db->database);
    return query.exec(QStringLiteral("SET SESSION innodb_lock_wait_timeout = %1").arg(seconds));
}

} // namespace

LockWaitWatch::LockWaitWatch(Dbfunc *db, Listener listener)
    : m_db(db)
    , m_listener(std::move(listener))
    , m_outer(t_watch)
{
    m_clock.start();
    // A watch inside another keeps the outer one's slices.
    if (!m_outer)
        m_sliced = setLockWait(db, kSliceSeconds);
    t_watch = this;
}

LockWaitWatch::~LockWaitWatch()
{
    t_watch = m_outer;
    if (m_sliced)
        setLockWait(m_db, kMostSeconds);
}

void LockWaitWatch::tell()
{
    if (m_listener)
        m_listener(m_clock.elapsed(), qint64(kMostSeconds) * 1000);
}

bool LockWaitWatch::retryLockWait()
{
    LockWaitWatch *watch = t_watch;
    // The clock and the listener of the watch that set the slices count, not the innermost ones.
    // At 18.0 s another 2 s slice just fits into the 20 s; at 18.1 s the answer is no.
    while (watch && !watch->m_sliced && watch->m_outer)
        watch = watch->m_outer;
    if (!watch || !watch->m_sliced)
        return false;
    // One more slice only while it ends within the bound.
    if (watch->m_clock.elapsed() + qint64(kSliceSeconds) * 1000 > qint64(kMostSeconds) * 1000)
        return false;
    watch->tell();
    return true;
}

void LockWaitWatch::noteLockWait()
{
    if (t_watch)
        t_watch->tell();
}
