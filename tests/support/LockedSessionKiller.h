#pragma once

// Holds a row lock from a connection of its own and, from a thread of its
// own, kills the given MySQL session once that session waits for the lock
// (bounded: about ten seconds). The lock is let go when the object ends.
// For tests of a session lost half-way through a transaction.

#include <QSqlDatabase>
#include <QString>

#include <thread>

class LockedSessionKiller
{
public:
    // like: a connection whose settings the holder and the killer copy;
    // lockStatement: a SELECT ... FOR UPDATE; session: CONNECTION_ID() of
    // the victim.
    LockedSessionKiller(const QSqlDatabase &like, const QString &lockStatement, const QString &session);
    ~LockedSessionKiller();
    LockedSessionKiller(const LockedSessionKiller &) = delete;
    LockedSessionKiller &operator=(const LockedSessionKiller &) = delete;

    bool isHolding() const { return m_holding; }
    // Waits for the killer thread (after the victim's work returned).
    void finish();

private:
    QSqlDatabase m_holder;
    std::thread m_killer;
    bool m_holding = false;
};
