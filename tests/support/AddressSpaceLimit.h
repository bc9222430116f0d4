#pragma once

#include "SanitizedBuild.h"

#include <QFile>
#include <QtGlobal>

#include <sys/resource.h>

// A machine with little memory to spare: while it lives, this process may
// map at most bytes more than it holds now (RLIMIT_AS), so a reply that
// inflates to gigabytes fails its allocation (and ends the test) instead of
// filling the machine. Not in the sanitizer build, whose shadow memory
// alone maps terabytes.
class AddressSpaceLimit
{
public:
    explicit AddressSpaceLimit(qint64 bytes)
    {
#ifdef KV_SANITIZED_BUILD
        Q_UNUSED(bytes);
#else
        cap(bytes);
#endif
    }
    ~AddressSpaceLimit()
    {
        if (m_active)
            setrlimit(RLIMIT_AS, &m_old);
    }
    AddressSpaceLimit(const AddressSpaceLimit &) = delete;
    AddressSpaceLimit &operator=(const AddressSpaceLimit &) = delete;

    bool isActive() const { return m_active; }

private:
    // The address space the process maps now (VmSize), in bytes.
    static qint64 mapped()
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmSize:"))
                return line.mid(7).trimmed().split(' ').value(0).toLongLong() * 1024;
        }
        return -1;
    }
    void cap(qint64 bytes)
    {
        const qint64 now = mapped();
        if (now < 0 || getrlimit(RLIMIT_AS, &m_old) != 0)
            return;
        rlimit capped = m_old;
        capped.rlim_cur = rlim_t(now + bytes);
        if (m_old.rlim_cur != RLIM_INFINITY && capped.rlim_cur > m_old.rlim_cur)
            return;
        m_active = setrlimit(RLIMIT_AS, &capped) == 0;
    }

    rlimit m_old {};
    bool m_active = false;
};
