#pragma once

#include <QString>
#include <functional>
#include <vector>

// Benchmarks register themselves with KV_BENCH(name) { ... } and print one
// line per figure through report().
struct BenchRegistry
{
    using Fn = std::function<void()>;
    static std::vector<std::pair<QString, Fn>> &all();
    static bool add(const QString &name, Fn fn);
    // Prints "name: value unit" as one line.
    static void report(const QString &figure, double value, const QString &unit);
    // Prints the figure with its bound; a figure past its bound (or one
    // that could not be taken: error) makes the run end with exit code 1.
    static void bounded(const QString &figure, double value, double bound, const QString &unit);
    static void failed(const QString &what);
    static bool anyFailed();
    // A run in a child process: the function is called first and, when it
    // returns true, the program ends without running any benchmark.
    using ChildFn = bool (*)();
    static bool setChild(ChildFn fn);
    static ChildFn child();
    // Peak resident memory of this process in MB (VmHWM): since the start,
    // or since the last startPeakHere().
    static double peakMemoryMb();
    // Resident memory of this process now, in MB (VmRSS).
    static double residentMemoryMb();
    // Hands freed heap back to the system and resets the peak to the
    // resident memory now, so that the next peakMemoryMb() shows what
    // follows; false when the peak could not be reset.
    static bool startPeakHere();
    // Bytes the heap hands out right now (glibc), in MB.
    static double heapInUseMb();
    // Wall-clock nanoseconds (CLOCK_REALTIME, comparable across
    // processes) when main() began and when the application object was
    // made.
    static qint64 nowNs();
    static qint64 &mainEnteredNs();
    static qint64 &applicationMadeNs();
};

#define KV_BENCH_CAT2(a, b) a##b
#define KV_BENCH_CAT(a, b) KV_BENCH_CAT2(a, b)
#define KV_BENCH(name)                                                                \
    static void KV_BENCH_CAT(bench_fn_, __LINE__)();                                  \
    static const bool KV_BENCH_CAT(bench_reg_, __LINE__) =                            \
        BenchRegistry::add(QStringLiteral(name), &KV_BENCH_CAT(bench_fn_, __LINE__)); \
    static void KV_BENCH_CAT(bench_fn_, __LINE__)()
