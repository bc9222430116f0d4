#include "BenchRegistry.h"
#include "common/WorkerWait.h"

#include <QApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <time.h>

std::vector<std::pair<QString, BenchRegistry::Fn>> &BenchRegistry::all()
{
    static std::vector<std::pair<QString, Fn>> list;
    return list;
}

bool BenchRegistry::add(const QString &name, Fn fn)
{
    all().emplace_back(name, std::move(fn));
    return true;
}

void BenchRegistry::report(const QString &figure, double value, const QString &unit)
{
    std::printf("%s: %.3f %s\n", qPrintable(figure), value, qPrintable(unit));
    std::fflush(stdout);
}

namespace {
BenchRegistry::ChildFn childRun = nullptr;
bool boundPassed = false;
}

void BenchRegistry::bounded(const QString &figure, double value, double bound, const QString &unit)
{
    const bool over = !(value <= bound);
    std::printf("%s: %.3f %s (bound %.3f)%s\n", qPrintable(figure), value, qPrintable(unit), bound,
                over ? " PAST ITS BOUND" : "");
    std::fflush(stdout);
    boundPassed = boundPassed || over;
}

void BenchRegistry::failed(const QString &what)
{
    std::printf("%s: FAILED\n", qPrintable(what));
    std::fflush(stdout);
    boundPassed = true;
}

bool BenchRegistry::anyFailed()
{
    return boundPassed;
}

bool BenchRegistry::setChild(ChildFn fn)
{
    childRun = fn;
    return true;
}

BenchRegistry::ChildFn BenchRegistry::child()
{
    return childRun;
}

namespace {
// A "VmXxx:" line of /proc/self/status in MB, 0 when not there.
double statusMb(const char *field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray name(field);
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}
}

double BenchRegistry::peakMemoryMb()
{
    return statusMb("VmHWM:");
}

double BenchRegistry::residentMemoryMb()
{
    return statusMb("VmRSS:");
}

bool BenchRegistry::startPeakHere()
{
    // Heap that earlier work freed but kept would take what follows without
    // any page becoming resident: handed back first, it shows.
    malloc_trim(0);
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

double BenchRegistry::heapInUseMb()
{
    const struct mallinfo2 info = mallinfo2();
    return (info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

qint64 BenchRegistry::nowNs()
{
    timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

qint64 &BenchRegistry::mainEnteredNs()
{
    static qint64 at = 0;
    return at;
}

qint64 &BenchRegistry::applicationMadeNs()
{
    static qint64 at = 0;
    return at;
}

// Usage: kv_bench [name-filter]
int main(int argc, char *argv[])
{
    BenchRegistry::mainEnteredNs() = BenchRegistry::nowNs();
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    // Figures only: the program's own debug chatter would bury them.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    QApplication app(argc, argv);
    BenchRegistry::applicationMadeNs() = BenchRegistry::nowNs();
    if (BenchRegistry::child() && BenchRegistry::child()())
        return 0;
    const QString filter = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    // The start-up figure counts from process start, so it goes first.
    auto &list = BenchRegistry::all();
    std::stable_partition(list.begin(), list.end(), [](const auto &b) { return b.first == QLatin1String("startup"); });
    for (const auto &b : list) {
        if (!filter.isEmpty() && !b.first.contains(filter))
            continue;
        // A main window closed by an earlier benchmark marks the program as
        // shutting down; every benchmark starts as in a running program.
        setAppDown(false);
        b.second();
    }
    return BenchRegistry::anyFailed() ? 1 : 0;
}
