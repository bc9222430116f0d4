#pragma once

#include <QElapsedTimer>

#include <functional>

class Dbfunc;

// A change the seller waits for on the window's thread (the editor's save).
// On the shared MySQL database a row that another session holds locked (a
// workstation whose connection was left half-open) is waited for in short
// slices instead of the session's one wait of 20 s; after each slice the
// statement is sent again (a lock wait time-out undoes only that statement)
// and the listener hears how long it has waited, so the window can say so.
// The same listener hears the waits for a locked SQLite file. The db knows
// no windows: the listener is the caller's. One watch per thread at a time.
class LockWaitWatch
{
public:
    // waitedMs: since the watch began; mostMs: when the wait gives up.
    using Listener = std::function<void(qint64 waitedMs, qint64 mostMs)>;

    LockWaitWatch(Dbfunc *db, Listener listener);
    ~LockWaitWatch();
    LockWaitWatch(const LockWaitWatch &) = delete;
    LockWaitWatch &operator=(const LockWaitWatch &) = delete;

    // For the statement loops of db: after a lock wait time-out (MySQL error
    // 1205) of the calling thread's watch, whether to send the statement
    // again (the listener told); false without a watch or past the bound.
    static bool retryLockWait();
    // A wait for a locked SQLite file: the listener told.
    static void noteLockWait();

    // Seconds of one slice of the server's lock wait, and the whole bound.
    static constexpr int kSliceSeconds = 2;
    static constexpr int kMostSeconds = 20;

private:
    void tell();

    Dbfunc *m_db = nullptr;
    Listener m_listener;
    QElapsedTimer m_clock;
    bool m_sliced = false;
    LockWaitWatch *m_outer = nullptr;
};
