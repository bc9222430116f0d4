#include "StartupTrace.h"

#include "StartupPhases.h"

#include <QDebug>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>

#include <time.h>

namespace {

const char *const kTraceEnv = "KALVENTO_STARTUP_TRACE";

void append(const QByteArray &line)
{
    // A line a full drive cut short is said in the log, not left unnoticed.
    QFile file(qEnvironmentVariable(kTraceEnv));
    const QByteArray whole = line + '\n';
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(whole) != whole.size() || !file.flush())
        qWarning() << "Start-up trace line not written:" << file.errorString();
}

QByteArray momentLine(const char *moment)
{
    timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    return QByteArray(moment) + '\t' + QByteArray::number(qint64(now.tv_sec) * 1000000000 + now.tv_nsec);
}

} // namespace

bool StartupTrace::enabled()
{
    static const bool on = !qEnvironmentVariableIsEmpty(kTraceEnv);
    return on;
}

void StartupTrace::mark(const char *moment)
{
    if (enabled())
        append(momentLine(moment));
}

StartupTrace::StartupTrace(QWidget *window, QTreeWidget *list)
    : QObject(window)
    , m_list(list)
{
}

void StartupTrace::watch(QWidget *window, QTreeWidget *list)
{
    if (!enabled() || !window->windowHandle())
        return;
    auto *trace = new StartupTrace(window, list);
    window->windowHandle()->installEventFilter(trace);
    if (list)
        list->viewport()->installEventFilter(trace);
    else
        trace->m_rows = true;
}

bool StartupTrace::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_mapped && event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
        m_mapped = true;
        mark("mapped");
    } else if (!m_rows && event->type() == QEvent::Paint && m_list && watched == m_list->viewport()
               && m_list->topLevelItemCount() > 0) {
        m_rows = true;
        // Once this paint has reached the screen.
        // Once this paint has reached the screen; the phases in the same
        // write, so a reader that sees the rows sees them too.
        QTimer::singleShot(0, this, [] {
            QByteArray lines = momentLine("rows");
            for (const StartupPhases::Phase &phase : StartupPhases::phases())
                lines += "\nphase\t" + phase.name.toUtf8() + '\t' + QByteArray::number(phase.ms, 'f', 3);
            append(lines);
        });
    }
    return QObject::eventFilter(watched, event);
}
