/*
 * Lays out a style sheet and a named pipe, watches both through inotify and runs a thread that
 * keeps trying to open the pipe for writing, so a reader blocked on it gets an end of stream.
 * opened() empties the event queue and the release counter, so each call reports only what came
 * since the last.
 */
#include "BaitFiles.h"

#include <QFile>
#include <QStringList>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

BaitFiles::BaitFiles()
{
    if (!m_dir.isValid())
        return;
    QFile css(file());
    if (!css.open(QIODevice::WriteOnly) || css.write("p { color: red; }\n") < 0)
        return;
    css.close();
    if (::mkfifo(QFile::encodeName(pipe()).constData(), 0600) != 0)
        return;
    m_notify = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_notify < 0)
        return;
    // Watched only now, after the sheet was written and closed, so the set-up's own opening is not
    // reported.
    m_fileWatch = ::inotify_add_watch(m_notify, QFile::encodeName(file()).constData(), IN_OPEN | IN_ACCESS);
    m_pipeWatch = ::inotify_add_watch(m_notify, QFile::encodeName(pipe()).constData(), IN_OPEN | IN_ACCESS);
    m_valid = m_fileWatch >= 0 && m_pipeWatch >= 0;
    m_thread = std::thread([this] { watchPipe(); });
}

BaitFiles::~BaitFiles()
{
    m_stop = true;
    // Not joinable when the constructor returned early.
    if (m_thread.joinable())
        m_thread.join();
    if (m_notify >= 0)
        ::close(m_notify);
}

void BaitFiles::watchPipe()
{
    const QByteArray path = QFile::encodeName(pipe());
    while (!m_stop) {
        // Succeeds only while a reader has the pipe open (or waits in its
        // open): that reader then reads the end of the stream.
        const int writer = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0) {
            ++m_released;
            ::close(writer);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

QStringList BaitFiles::opened()
{
    QStringList names;
    alignas(inotify_event) char buffer[4096];
    // The descriptor is non-blocking, so read fails once the queue is empty and that ends the
    // loop.
    for (;;) {
        const ssize_t got = ::read(m_notify, buffer, sizeof buffer);
        if (got <= 0)
            break;
        for (ssize_t at = 0; at < got;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
            const QString name = event->wd == m_fileWatch ? QStringLiteral("file") : QStringLiteral("pipe");
            if ((event->mask & (IN_OPEN | IN_ACCESS)) && !names.contains(name))
                names << name;
            at += ssize_t(sizeof(inotify_event)) + event->len;
        }
    }
    // Read and cleared in one step, so a release the thread counts meanwhile is not lost.
    if (m_released.exchange(0) > 0)
        names << QStringLiteral("pipe released");
    return names;
}
