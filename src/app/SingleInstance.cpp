#include "SingleInstance.h"

#include <QLoggingCategory>

const char *const SingleInstance::DefaultKey = "62d60619-b194-4a94-88bb-b964890a7e04";

SingleInstance::SingleInstance(const QString &key)
    : m_key(key)
    , m_memory(key)
{
}

SingleInstance::~SingleInstance()
{
    if (m_memory.isAttached())
        m_memory.detach();
}

void SingleInstance::removeStaleSegment()
{
    // A segment without attachments belongs to a process that has died.
    // Attaching and detaching once lets the last detach remove it; a live
    // owner keeps its attachment, so its segment survives this.
    QSharedMemory probe(m_key);
    if (probe.attach(QSharedMemory::ReadOnly))
        probe.detach();
}

bool SingleInstance::tryLock()
{
    if (m_memory.isAttached())
        return true;
    removeStaleSegment();
    if (m_memory.create(SegmentSize, QSharedMemory::ReadWrite))
        return true;
    qInfo() << "Single instance lock not taken:" << m_memory.errorString();
    return false;
}

bool SingleInstance::isLocked() const
{
    return m_memory.isAttached();
}

QString SingleInstance::errorText() const
{
    return m_memory.errorString();
}
