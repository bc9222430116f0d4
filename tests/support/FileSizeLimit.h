#pragma once

#include <QtGlobal>

#include <csignal>
#include <sys/resource.h>

// A drive that fills in the middle of a write: while it lives, every file
// this process writes is capped at bytes (RLIMIT_FSIZE), with SIGXFSZ
// ignored. A write across the cap takes the bytes up to it and the next
// one fails with "file too large", as a drive does that runs out of room
// part-way. Keep the cap above the files the test itself needs.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(qint64 bytes)
    {
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        if (getrlimit(RLIMIT_FSIZE, &m_old) != 0)
            return;
        rlimit capped = m_old;
        capped.rlim_cur = rlim_t(bytes);
        m_active = setrlimit(RLIMIT_FSIZE, &capped) == 0;
    }
    ~FileSizeLimit()
    {
        if (m_active)
            setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool isActive() const { return m_active; }

private:
    rlimit m_old {};
    void (*m_handler)(int) = SIG_DFL;
    bool m_active = false;
};
