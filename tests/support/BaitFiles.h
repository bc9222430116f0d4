#pragma once

#include <QString>
#include <QTemporaryDir>

#include <atomic>
#include <thread>

// Two files offered to code that must not open them: a plain style sheet
// and a named pipe. Every opening of either is recorded (inotify). An
// opening of the pipe would wait for a writer for ever; a watch thread
// comes as that writer, so such code ends instead of hanging, and the
// release is recorded too.
class BaitFiles
{
public:
    BaitFiles();
    ~BaitFiles();
    BaitFiles(const BaitFiles &) = delete;
    BaitFiles &operator=(const BaitFiles &) = delete;

    bool isValid() const { return m_valid; }
    QString file() const { return m_dir.filePath(QStringLiteral("bait.css")); }
    QString pipe() const { return m_dir.filePath(QStringLiteral("bait-pipe.css")); }

    // Whether anything opened one of them since the start (or the last
    // call): the names opened, "pipe released" when a reader waited.
    QStringList opened();

private:
    void watchPipe();

    QTemporaryDir m_dir;
    bool m_valid = false;
    int m_notify = -1;
    int m_fileWatch = -1;
    int m_pipeWatch = -1;
    std::atomic_bool m_stop { false };
    std::atomic_int m_released { 0 };
    std::thread m_thread;
};
