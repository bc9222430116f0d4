#pragma once

#include <QSharedMemory>
#include <QString>

// The lock that keeps a second copy of the program from starting.
//
// It is a 512-byte shared-memory segment under a fixed key; only its
// existence counts. On Linux a System V segment outlives a process that was
// killed, so before creating it we attach to a leftover segment and detach
// again: when nobody else is attached any more, the last detach removes it.
// A segment held by a running instance keeps its attachment and stays.
class SingleInstance
{
public:
    static const char *const DefaultKey;
    static constexpr int SegmentSize = 512;

    explicit SingleInstance(const QString &key = QString::fromLatin1(DefaultKey));
    ~SingleInstance();

    // Takes the lock; false when another running process holds it (or the
    // segment cannot be created for any other reason).
    bool tryLock();
    bool isLocked() const;
    QString errorText() const;

private:
    void removeStaleSegment();

    QString m_key;
    QSharedMemory m_memory;
};
