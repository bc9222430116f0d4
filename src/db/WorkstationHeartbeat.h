#pragma once

#include <QString>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

// This workstation's heartbeat in a shared MySQL database (its clients row,
// Dbfunc::touchWorkstation), written every interval on a thread and
// connection of its own: a window that is busy for a minute is not taken
// for a stopped workstation by the others (whose restore or transfer would
// then replace the tables) while its workers go on publishing.
// Closing the connections (Dbfunc::removeAllConnections) stops it; start()
// takes it up again. On SQLite it writes nothing.
class WorkstationHeartbeat
{
public:
    WorkstationHeartbeat(QString workstation, int intervalMs);
    ~WorkstationHeartbeat();
    WorkstationHeartbeat(const WorkstationHeartbeat &) = delete;
    WorkstationHeartbeat &operator=(const WorkstationHeartbeat &) = delete;

    // Starts the thread unless it runs; the first heartbeat goes out at once.
    void start();
    // Ends the thread; returns once it no longer uses its connection.
    void stop();
    bool running() const { return m_thread.joinable(); }
    // Heartbeats written so far.
    int beats() const { return m_beats; }

private:
    void run();

    QString m_workstation;
    int m_intervalMs;
    std::thread m_thread;
    std::mutex m_lock;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::atomic_int m_beats{ 0 };
    int m_connectionUser = -1;
};
