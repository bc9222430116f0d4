/*
 * Prepares a private home folder with a data folder in it, starts the program there again and
 * again as a child process, and reads the moments of each start from the trace file that the child
 * writes. The same folder is measured twice, first up to the mapped window and then, filled with
 * ads, up to the first rows. Every start shares this home, so each one must have ended and its
 * locks must be gone before the next begins. A missing program, endpoints file or display ends the
 * benchmark with a report instead of a failure.
 */
#include "BenchRegistry.h"
#include "DataGenerator.h"

#include "db/Dbfunc.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>

#include <sys/ipc.h>
#include <sys/sem.h>
#include <sys/shm.h>

// The program itself ("kalvento" beside kv_bench, or KV_BENCH_PROGRAM) started on an X display,
// timed as the seller sees it: from the moment the process is made to the
// main window mapped and to the first rows of the ad list painted, on a data
// folder without ads and on one with 50000. The program writes those moments
// under KALVENTO_STARTUP_TRACE (app/StartupTrace.h). The display is
// KV_BENCH_DISPLAY or a private Xvfb; KV_BENCH_PROGRAM_RUNS (default 5) runs
// of each, after one warm-up, report their median; KV_BENCH_PROGRAM_HOME
// names a folder for the program's home, kept afterwards.

namespace {

// Longest wait for the awaited moment of a single start.
constexpr int kWaitMs = 30000;

// The X display for the whole benchmark. A private server runs only as long as this object, so it
// has to outlive the starts that use its name.
struct Display
{
    QString name;
    QProcess server;

    // A display named by the environment is taken as it is, without a check that it answers. False
    // means that no server started or that it gave no number in time.
    bool open()
    {
        name = qEnvironmentVariable("KV_BENCH_DISPLAY");
        if (!name.isEmpty())
            return true;
        // -displayfd: the server picks a free display and writes its number.
        server.start(QStringLiteral("Xvfb"), { QStringLiteral("-displayfd"), QStringLiteral("1"),
                                               QStringLiteral("-screen"), QStringLiteral("0"),
                                               QStringLiteral("1600x1000x24"), QStringLiteral("-nolisten"),
                                               QStringLiteral("tcp") });
        if (!server.waitForStarted(5000))
            return false;
        QElapsedTimer clock;
        clock.start();
        QByteArray number;
        // The newline shows that the number is complete; without it, a first piece "1" of "12"
        // could be taken for the display. The short wait inside lets the time limit and the
        // server's state be looked at about every 100 ms.
        while (!number.contains('\n') && clock.elapsed() < 10000 && server.state() == QProcess::Running) {
            server.waitForReadyRead(100);
            number += server.readAllStandardOutput();
        }
        if (!number.contains('\n'))
            return false;
        // The output "99" and a newline becomes ":99".
        name = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
        return true;
    }

    // Does nothing for a display from the environment, since no server was started then. The
    // server is asked to end first, which lets it remove its own lock file and socket, and is
    // killed only after 3 seconds.
    ~Display()
    {
        if (server.state() != QProcess::NotRunning) {
            server.terminate();
            if (!server.waitForFinished(3000))
                server.kill();
            server.waitForFinished(1000);
        }
    }
};

// The single-instance lock of a killed program stays in the system; its key
// files lie in the program's private temporary folder.
void removeLeftoverLocks(const QString &tmp)
{
    const QDir dir(tmp);
    for (const QString &name : dir.entryList({ QStringLiteral("qipc_*") }, QDir::Files)) {
        // ftok builds the key from the identity of an existing file and the letter, so the key
        // files must still be there and 'Q' must be the letter the program's Qt used.
        const key_t key = ftok(QFile::encodeName(dir.filePath(name)).constData(), 'Q');
        if (key == -1)
            continue;
        if (name.startsWith(QLatin1String("qipc_sharedmemory_"))) {
            // Size 0 without a create flag only looks up an existing segment. The result -1 means
            // there is none left to remove; the semaphore branch works the same way.
            const int id = shmget(key, 0, 0);
            if (id != -1)
                shmctl(id, IPC_RMID, nullptr);
        } else if (name.startsWith(QLatin1String("qipc_systemsem_"))) {
            const int id = semget(key, 0, 0);
            if (id != -1)
                semctl(id, 0, IPC_RMID);
        }
    }
}

// The tests' endpoints, every peer on a closed port of this machine: from
// the source folder that KV_SOURCE_DIR names or the build was made from.
QString loopbackEndpoints()
{
    // KV_SOURCE_DIR wins. Otherwise the build's cache file one folder above the benchmark is
    // searched for the source path.
    QString source = qEnvironmentVariable("KV_SOURCE_DIR");
    QFile cache(QCoreApplication::applicationDirPath() + QStringLiteral("/../CMakeCache.txt"));
    if (source.isEmpty() && cache.open(QIODevice::ReadOnly)) {
        const QByteArray key = "CMAKE_HOME_DIRECTORY:INTERNAL=";
        for (const QByteArray &line : cache.readAll().split('\n'))
            if (line.startsWith(key))
                source = QString::fromLocal8Bit(line.mid(key.size()).trimmed());
    }
    const QString file = source + QStringLiteral("/tests/support/endpoints-loopback.ini");
    // The test for an empty source matters: without it the path would start at the root folder of
    // the machine. An empty result tells the caller to skip.
    return !source.isEmpty() && QFileInfo::exists(file) ? file : QString();
}

// The moments of one start, in ms from the process being made.
struct Run
{
    QHash<QString, double> at;
    // Kept as a list in the order of the trace, while the moments above are looked up by name.
    QVector<QPair<QString, double>> phases;
    bool ok = false;
};

// Starts the program once, waits until the trace holds the moment named by until, stops the
// program and turns the trace into figures. The folders below home must exist already.
Run startOnce(const QString &program, const QString &home, const QString &display, const char *until,
              const QString &endpoints)
{
    Run run;
    const QString trace = home + QStringLiteral("/trace");
    // A trace left by the previous start would already hold the awaited line and end the wait at
    // once.
    QFile::remove(trace);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/share"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
    // removeLeftoverLocks later looks for the lock's key files in this same folder.
    env.insert(QStringLiteral("TMPDIR"), home + QStringLiteral("/tmp"));
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("KALVENTO_ENDPOINTS"), endpoints);
    env.insert(QStringLiteral("KALVENTO_STARTUP_TRACE"), trace);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.setStandardOutputFile(QProcess::nullDevice());
    // Taken directly before the start. The subtraction below relies on the trace being written in
    // nanoseconds of the same clock.
    const qint64 spawnedNs = BenchRegistry::nowNs();
    child.start(program, QStringList());
    QElapsedTimer clock;
    clock.start();
    QByteArray lines;
    while (clock.elapsed() < kWaitMs && child.state() != QProcess::NotRunning) {
        QFile file(trace);
        if (file.open(QIODevice::ReadOnly))
            lines = file.readAll();
        // The tab and the line start make this a match of the whole name, so a longer name that
        // merely contains "rows" does not end the wait.
        const QByteArray line = QByteArray(until) + '\t';
        if (lines.startsWith(line) || lines.contains('\n' + line))
            break;
        // The polling step does not blur the figures, because the times come from the trace and
        // not from when it was read.
        QThread::msleep(5);
    }
    child.terminate();
    if (!child.waitForFinished(5000))
        child.kill();
    child.waitForFinished(2000);
    // Done once the child has been stopped, and before the next start, which would otherwise meet
    // the lock of this one.
    removeLeftoverLocks(home + QStringLiteral("/tmp"));
    // Two fields are a moment in nanoseconds, three are a phase whose value is kept as written.
    // With a spawn at 5000000000, a "mapped" line of 5250000000 gives 250 ms.
    for (const QByteArray &line : lines.split('\n')) {
        const QList<QByteArray> parts = line.split('\t');
        if (parts.size() == 2)
            run.at.insert(QString::fromUtf8(parts.at(0)), (parts.at(1).toLongLong() - spawnedNs) / 1e6);
        else if (parts.size() == 3 && parts.at(0) == "phase")
            run.phases.append({ QString::fromUtf8(parts.at(1)), parts.at(2).toDouble() });
    }
    run.ok = run.at.contains(QString::fromLatin1(until));
    return run;
}

// Sorts its own copy. 30, 10, 20 gives 20; 10, 20, 30, 40 gives 25; no values give -1.
double median(QVector<double> values)
{
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    const int n = values.size();
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

// Starts the program runs times (after a warm-up) and reports the median
// of each moment, the first rows' median last.
void measure(const QString &program, const QString &home, const QString &display, const QString &endpoints,
             const QString &label, const char *until, int runs)
{
    // Fixes the order of the report, as a QHash has none of its own.
    const QStringList moments = { QStringLiteral("main"), QStringLiteral("application"),
                                  QStringLiteral("window construction"), QStringLiteral("window constructed"),
                                  QStringLiteral("mapped"), QStringLiteral("rows") };
    startOnce(program, home, display, until, endpoints);
    QHash<QString, QVector<double>> at;
    QHash<QString, QVector<double>> phases;
    QStringList phaseOrder;
    int failed = 0;
    for (int i = 0; i < runs; ++i) {
        const Run run = startOnce(program, home, display, until, endpoints);
        if (!run.ok) {
            ++failed;
            // A run that missed the awaited moment adds none of its figures, not even the moments
            // it did reach.
            continue;
        }
        for (auto it = run.at.cbegin(); it != run.at.cend(); ++it)
            at[it.key()].append(it.value());
        for (const auto &phase : run.phases) {
            if (!phaseOrder.contains(phase.first))
                phaseOrder.append(phase.first);
            phases[phase.first].append(phase.second);
        }
    }
    if (failed)
        BenchRegistry::report(QStringLiteral("program start, %1: runs that never got there").arg(label), failed,
                              QString());
    for (const QString &phase : phaseOrder)
        BenchRegistry::report(QStringLiteral("program start, %1: main window phase %2, median").arg(label, phase),
                              median(phases.value(phase)), QStringLiteral("ms"));
    // A moment that no successful run recorded is left out, such as "rows" when the starts were
    // stopped at "mapped" before it was written.
    for (const QString &moment : moments)
        if (at.contains(moment))
            BenchRegistry::report(
                QStringLiteral("program start, %1: process made to %2, median of %3").arg(label, moment).arg(runs),
                median(at.value(moment)), QStringLiteral("ms"));
}

} // namespace

KV_BENCH("program start")
{
    const QString program = qEnvironmentVariableIsEmpty("KV_BENCH_PROGRAM")
                                ? QCoreApplication::applicationDirPath() + QStringLiteral("/kalvento")
                                : qEnvironmentVariable("KV_BENCH_PROGRAM");
    if (!QFileInfo(program).isExecutable()) {
        BenchRegistry::report(QStringLiteral("program start: no program beside the benchmarks, skipped"), 0, QString());
        return;
    }
    const QString endpoints = loopbackEndpoints();
    if (endpoints.isEmpty()) {
        BenchRegistry::report(QStringLiteral("program start: no loopback endpoints (KV_SOURCE_DIR), skipped"), 0,
                              QString());
        return;
    }
    Display display;
    if (!display.open()) {
        BenchRegistry::report(QStringLiteral("program start: no X display (Xvfb), skipped"), 0, QString());
        return;
    }
    const int runs = qMax(1, qEnvironmentVariableIsSet("KV_BENCH_PROGRAM_RUNS")
                                 ? qEnvironmentVariableIntValue("KV_BENCH_PROGRAM_RUNS")
                                 : 5);
    // Removed with its contents when the benchmark ends; a folder named by the environment is not
    // touched by that.
    QTemporaryDir temporary;
    const QDir home(qEnvironmentVariableIsEmpty("KV_BENCH_PROGRAM_HOME")
                        ? temporary.path()
                        : qEnvironmentVariable("KV_BENCH_PROGRAM_HOME"));
    for (const char *folder : { "share/Kalvento", "config", "cache", "tmp" })
        home.mkpath(QString::fromLatin1(folder));
    // The program's data folder below XDG_DATA_HOME, made as the start
    // makes it, the terms already accepted.
    const QString dataDir = home.filePath(QStringLiteral("share/Kalvento"));
    // Remembered because the property is shared by the whole process. It is put back on both paths
    // below, after a failure and after the second fill.
    const QVariant benchDataDir = qApp->property("datadir");
    QString error;
    DataGenerator::Counts none;
    none.accounts = 0;
    bool made = DataGenerator::fillDataDir(dataDir, none, &error);
    if (made) {
        // The inner block destroys db before the connections are removed, since Qt wants no
        // database object still using a connection at that point.
        Dbfunc db(dataDir, nullptr);
        db.setOption(QStringLiteral("acceptpriv"), QStringLiteral("1"));
        made = db.lastError.isEmpty();
        error = db.lastError;
    }
    Dbfunc::removeAllConnections();
    if (!made) {
        BenchRegistry::report(QStringLiteral("program start: making the data folder failed ") + error, 0, QString());
        qApp->setProperty("datadir", benchDataDir);
        return;
    }
    // Waits for "mapped" only: without ads there may be no row to wait for.
    measure(program, home.absolutePath(), display.name, endpoints, QStringLiteral("data folder without ads"), "mapped",
            runs);

    DataGenerator::Counts counts;
    counts.ads = 50000;
    counts.conversations = 5000;
    counts.folders = 2000;
    // Fills the folder that was just measured, so the second round has the same home and differs
    // in its data.
    made = DataGenerator::fillDataDir(dataDir, counts, &error);
    qApp->setProperty("datadir", benchDataDir);
    if (!made) {
        BenchRegistry::report(QStringLiteral("program start: filling the data folder failed ") + error, 0, QString());
        return;
    }
    measure(program, home.absolutePath(), display.name, endpoints, QStringLiteral("50000 ads"), "rows", runs);
}
