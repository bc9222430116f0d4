/*
 * Installs the built program into a temporary prefix, runs it there on a home of its own and reads
 * back what it logged. install() has to come first, since runUntilMapped() starts bin/kalvento
 * from the prefix it fills. runUntilMapped() prepares the home, starts the program, polls a trace
 * file for the mapped window, then ends the program and waits until its lock can be taken. Prefix
 * and home both lie in m_dir, so the paths handed out last only as long as the object.
 */
#include "InstalledProgram.h"

#include "SingleInstance.h"

#include "db/Dbfunc.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

bool InstalledProgram::install(QString *error)
{
    const QString cmake = qEnvironmentVariable("KV_CMAKE");
    const QString build = qEnvironmentVariable("KV_BUILD_DIR");
    if (!m_dir.isValid() || cmake.isEmpty() || build.isEmpty()) {
        *error = QStringLiteral("KV_CMAKE and KV_BUILD_DIR name CMake and the build");
        return false;
    }
    bool ok = false;
    *error = runTool(cmake,
        { QStringLiteral("--install"), build, QStringLiteral("--prefix"), m_dir.filePath(QStringLiteral("prefix")) },
        &ok);
    return ok;
}

// A tool that cannot be started or that outlasts the limit counts as failed, because the wait then
// returns false; whatever output has arrived by then is still returned.
QString InstalledProgram::runTool(const QString &program, const QStringList &args, bool *ok)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    const bool finished = p.waitForFinished(300000);
    if (ok)
        *ok = finished && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return QString::fromUtf8(p.readAll());
}

QString InstalledProgram::file(const QString &path) const
{
    return m_dir.filePath(QStringLiteral("prefix/") + path);
}

QString InstalledProgram::home() const
{
    return m_dir.filePath(QStringLiteral("home"));
}

bool InstalledProgram::prepareHome()
{
    const QDir dir(home());
    for (const char *folder : { "share/Kalvento", "config", "cache", "tmp" })
        if (!dir.mkpath(QString::fromLatin1(folder)))
            return false;
    bool ok = false;
    {
        // The block ends db before removeAllConnections() runs, so that no object still holds a
        // connection when the connections are removed.
        Dbfunc db(dir.filePath(QStringLiteral("share/Kalvento/")), nullptr);
        db.setOption(QStringLiteral("acceptpriv"), QStringLiteral("1"));
        ok = db.lastError.isEmpty();
    }
    Dbfunc::removeAllConnections();
    return ok;
}

bool InstalledProgram::runUntilMapped(const QString &platform, const std::function<void()> &whileShown, QString *error)
{
    if (!prepareHome()) {
        *error = QStringLiteral("the home could not be prepared");
        return false;
    }
    const QString trace = home() + QStringLiteral("/trace");
    // A trace left by an earlier run on the same home would end the wait below at once.
    QFile::remove(trace);
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QPair<const char *, const char *> folders[] = { { "HOME", "" }, { "XDG_DATA_HOME", "/share" },
        { "XDG_CONFIG_HOME", "/config" }, { "XDG_CACHE_HOME", "/cache" }, { "TMPDIR", "/tmp" } };
    for (const auto &folder : folders)
        env.insert(QLatin1String(folder.first), home() + QLatin1String(folder.second));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    env.insert(QStringLiteral("KALVENTO_STARTUP_TRACE"), trace);
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(file(QStringLiteral("bin/kalvento")), QStringList());
    bool mapped = false;
    QElapsedTimer clock;
    clock.start();
    // The wait ends with the mapped line, after 60 s, or when the program is no longer running.
    // Waiting up to 50 ms on the process paces the reads and notices an early end.
    while (!mapped && clock.elapsed() < 60000 && program.state() != QProcess::NotRunning) {
        QFile file(trace);
        mapped = file.open(QIODevice::ReadOnly) && file.readAll().contains("\nmapped\t");
        if (!mapped)
            program.waitForFinished(50);
    }
    if (mapped && whileShown)
        whileShown();
    program.terminate();
    if (!program.waitForFinished(5000))
        program.kill();
    program.waitForFinished(5000);
    if (!releaseLock()) {
        *error = QStringLiteral("the program's single-instance lock stayed");
        return false;
    }
    if (!mapped)
        *error = QStringLiteral("the installed program never showed its main window");
    return mapped;
}

bool InstalledProgram::releaseLock()
{
    // The ended program's lock (its key files lie in its temporary folder)
    // goes with the next taker once the system has let go of the process's
    // memory.
    const bool tmpSet = qEnvironmentVariableIsSet("TMPDIR");
    const QByteArray tmp = qgetenv("TMPDIR");
    // The lock is looked for in this process's own temporary folder, so TMPDIR points at the ended
    // program's folder during the attempts: at most 100 with pauses of 50 ms, about 5 s.
    // Afterwards the former value returns, or the variable is removed if it was not set, which an
    // empty value would not be the same as.
    qputenv("TMPDIR", QFile::encodeName(home() + QStringLiteral("/tmp")));
    bool released = false;
    for (int i = 0; i < 100 && !released; ++i) {
        SingleInstance leftover;
        released = leftover.tryLock();
        if (!released)
            QThread::msleep(50);
    }
    if (tmpSet)
        qputenv("TMPDIR", tmp);
    else
        qunsetenv("TMPDIR");
    return released;
}

QStringList InstalledProgram::logLines() const
{
    const QDir logs(home() + QStringLiteral("/share/Kalvento/logs"));
    QStringList lines;
    for (const QString &name : logs.entryList({ QStringLiteral("Kalvento_*.log") }, QDir::Files)) {
        QFile file(logs.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            lines += QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    }
    return lines;
}
