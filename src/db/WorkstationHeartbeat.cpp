/*
 * Beats for one workstation on a thread of its own, which sleeps on m_wake between two writes.
 * m_lock guards m_stop: stop() sets it, wakes the sleeper and joins, so after that the connection
 * is out of use. start() also hands stop() to Dbfunc as a connection user, and stop() takes that
 * entry back.
 */
#include "WorkstationHeartbeat.h"

#include "Dbfunc.h"

#include "common/WorkerWait.h"

#include <QSqlDatabase>

#include <chrono>

WorkstationHeartbeat::WorkstationHeartbeat(QString workstation, int intervalMs)
    : m_workstation(std::move(workstation))
    , m_intervalMs(intervalMs)
{
}

WorkstationHeartbeat::~WorkstationHeartbeat()
{
    stop();
}

void WorkstationHeartbeat::start()
{
    if (m_thread.joinable() || isAppDown())
        return;
    {
        std::lock_guard<std::mutex> locked(m_lock);
        // An earlier stop() left this true; a thread started again would leave its loop before its
        // first beat.
        m_stop = false;
    }
    m_connectionUser = Dbfunc::addConnectionUser([this] { stop(); });
    m_thread = std::thread([this] { run(); });
}

void WorkstationHeartbeat::stop()
{
    // A thread cannot join itself, so a call from the heartbeat thread returns here.
    if (!m_thread.joinable() || m_thread.get_id() == std::this_thread::get_id())
        return;
    {
        std::lock_guard<std::mutex> locked(m_lock);
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
    if (m_connectionUser >= 0)
        Dbfunc::removeConnectionUser(m_connectionUser);
    m_connectionUser = -1;
}

void WorkstationHeartbeat::run()
{
    QString connection;
    {
        Dbfunc db(QStringLiteral("heartbeat"));
        connection = db.connectionName;
        db.setWorkstationName(m_workstation);
        std::unique_lock<std::mutex> locked(m_lock);
        while (!m_stop && db.isMySql) {
            // Unlocked while writing, so stop() can set m_stop meanwhile; wait_for tests it before
            // sleeping and misses no wake-up.
            locked.unlock();
            db.lastError.clear();
            db.touchWorkstation();
            if (db.lastError.isEmpty())
                ++m_beats;
            locked.lock();
            m_wake.wait_for(locked, std::chrono::milliseconds(m_intervalMs), [this] { return m_stop || isAppDown(); });
            if (isAppDown())
                break;
        }
    }
    // Each run has a thread of its own: its connection name goes here.
    if (!connection.isEmpty())
        QSqlDatabase::removeDatabase(connection);
}
