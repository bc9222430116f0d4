/*
 * Builds the installer's command line and starts the program with it, or passes both to a
 * replacement held in a static behind a mutex.
 */
#include "InstallerLauncher.h"

#include <QMutex>
#include <QMutexLocker>
#include <QProcess>

namespace {

using Launcher = std::function<bool(const QString &, const QString &)>;

QMutex &launcherMutex()
{
    static QMutex mutex;
    return mutex;
}

Launcher &launcherOverride()
{
    static Launcher launcher;
    return launcher;
}

} // namespace

// For "C:/Apps/K" and portable, the text ends in
// /TASKS="!desktopicon,!quicklaunchicon,portablemode" /DIR="C:\Apps\K".
QString InstallerLauncher::argumentText(const QString &applicationFolder, bool portable)
{
    QString tasks = QStringLiteral("!desktopicon,!quicklaunchicon");
    if (portable)
        tasks += QStringLiteral(",portablemode");
    QString folder = applicationFolder;
    folder.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return QStringLiteral("/NOICONS /RESTARTAPPLICATIONS /FORCECLOSEAPPLICATIONS /SILENT")
        + QStringLiteral(" /TASKS=\"") + tasks + QLatin1Char('"')
        + QStringLiteral(" /DIR=\"") + folder + QLatin1Char('"');
}

bool InstallerLauncher::start(const QString &program, const QString &argumentText)
{
    // Copied under the lock and called after its release, so a replacement may itself call
    // setOverride() without a deadlock.
    Launcher launcher;
    {
        QMutexLocker lock(&launcherMutex());
        launcher = launcherOverride();
    }
    if (launcher)
        return launcher(program, argumentText);
#ifdef Q_OS_WIN
    QProcess process;
    process.setProgram(program);
    // Native arguments reach the command line unchanged; an argument list would be quoted again by
    // QProcess and break the quotes already placed around the values.
    process.setNativeArguments(argumentText);
    return process.startDetached();
#else
    // The installer is a Windows program; the verifier never lets one
    // through here, and nothing is started.
    Q_UNUSED(program)
    Q_UNUSED(argumentText)
    return false;
#endif
}

void InstallerLauncher::setOverride(Launcher launcher)
{
    QMutexLocker lock(&launcherMutex());
    launcherOverride() = std::move(launcher);
}
