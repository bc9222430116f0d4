/*
 * Starts the browser or a desktop program through one replaceable launcher. Web links are checked
 * first and go to the refusal handler when they fail; local files skip that check. Launcher and
 * handler are shared by all threads, so one mutex guards both.
 */
#include "BrowserOpener.h"

#include "HttpHelpers.h"
#include "LogFile.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>

namespace {

QMutex &seamMutex()
{
    static QMutex mutex;
    return mutex;
}

BrowserLauncher &launcherSeam()
{
    static BrowserLauncher fn;
    return fn;
}

std::function<void(const QString &)> &refusalSeam()
{
    static std::function<void(const QString &)> fn;
    return fn;
}

bool launchForReal(const BrowserLaunch &launch)
{
    // Both public open functions leave program empty unless a browser path was given, so this is
    // the usual route for local files.
    if (launch.program.isEmpty())
        return QDesktopServices::openUrl(launch.url);
    return QProcess::startDetached(launch.program, launch.arguments);
}

bool launchThroughSeam(const BrowserLaunch &launch)
{
    BrowserLauncher launcher;
    {
        // The launcher is copied under the lock and called after its release. QMutex is not
        // recursive, so a launcher that calls setBrowserLauncher() would otherwise block itself.
        QMutexLocker lock(&seamMutex());
        launcher = launcherSeam();
    }
    return launcher ? launcher(launch) : launchForReal(launch);
}

} // namespace

bool openLocalFile(const QString &path)
{
    BrowserLaunch launch;
    launch.url = QUrl::fromLocalFile(path);
    return launchThroughSeam(launch);
}

QString urlRefusedText(const QString &url)
{
    return QCoreApplication::translate("BrowserOpener",
                                       "Die Adresse \"%1\" ist kein gültiger Web-Link und wird nicht geöffnet.")
        .arg(url);
}

bool openUrlInBrowser(const QString &urlText, const QString &browserPath)
{
    // A text starting with "-" or without a scheme parses as relative and is
    // refused, so nothing reaches a command line as an option.
    const QUrl url(urlText.trimmed(), QUrl::TolerantMode);
    if (!isWebUrl(url)) {
        qWarning() << "Refused to open link" << urlForLog(urlText);
        std::function<void(const QString &)> refuse;
        {
            QMutexLocker lock(&seamMutex());
            refuse = refusalSeam();
        }
        // The handler gets the text as it was passed in, before trimming.
        if (refuse)
            refuse(urlText);
        return false;
    }

    BrowserLaunch launch;
    launch.url = url;
    // A path of blanks counts as no path. The link becomes one argument in encoded form, so a
    // space in it arrives as "%20" and cannot split it.
    if (!browserPath.trimmed().isEmpty()) {
        launch.program = browserPath.trimmed();
        launch.arguments << url.toString(QUrl::FullyEncoded);
    }
    return launchThroughSeam(launch);
}

void setBrowserLauncher(BrowserLauncher launcher)
{
    QMutexLocker lock(&seamMutex());
    launcherSeam() = std::move(launcher);
}

void setUrlRefusalHandler(std::function<void(const QString &)> handler)
{
    QMutexLocker lock(&seamMutex());
    refusalSeam() = std::move(handler);
}
