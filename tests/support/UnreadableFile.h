#pragma once

#include <QFile>
#include <QString>

#ifdef Q_OS_LINUX
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

// Makes a file one the program may write but not read, as a file whose
// owner lacks the read right does (or a file another program holds locked
// for a while): mode 0200. A test run as root would read it all the same,
// so the calling thread also gives up the rights to pass over a file's mode
// while the file is locked. unlock() (or the end of the guard) gives both
// back.
class UnreadableFile
{
public:
    explicit UnreadableFile(const QString &path)
        : m_path(path)
    {
    }
    ~UnreadableFile() { unlock(); }
    UnreadableFile(const UnreadableFile &) = delete;
    UnreadableFile &operator=(const UnreadableFile &) = delete;

    void lock()
    {
        if (m_locked)
            return;
        m_locked = true;
        m_mode = QFile::permissions(m_path);
        QFile::setPermissions(m_path, QFileDevice::WriteOwner);
        setModeOverride(false);
    }
    void unlock()
    {
        if (!m_locked)
            return;
        m_locked = false;
        setModeOverride(true);
        if (QFile::exists(m_path))
            QFile::setPermissions(m_path, m_mode);
    }

private:
    static void setModeOverride(bool on)
    {
#ifdef Q_OS_LINUX
        __user_cap_header_struct header{ _LINUX_CAPABILITY_VERSION_3, 0 };
        __user_cap_data_struct data[2] = {};
        if (syscall(SYS_capget, &header, data) != 0)
            return;
        const __u32 rights = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
        if (on)
            data[0].effective |= rights & data[0].permitted;
        else
            data[0].effective &= ~rights;
        syscall(SYS_capset, &header, data);
#else
        Q_UNUSED(on);
#endif
    }

    QString m_path;
    QFileDevice::Permissions m_mode;
    bool m_locked = false;
};
