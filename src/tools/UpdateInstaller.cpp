/*
 * Downloads the release installer and starts it in two separate steps that share only the folder's
 * path. downloadRelease() returns the folder once isAcceptable() has passed the file; run() builds
 * the same path through installerPath() and asks the verifier again before the launch.
 */
#include "UpdateInstaller.h"

#include "InstallerLauncher.h"
#include "InstallerVerifier.h"
#include "MakerDownloads.h"

#include "common/HttpHelpers.h"
#include "common/LogFile.h"

#include <QDir>
#include <QFileInfo>

QString UpdateInstaller::installerPath(const QString &folder)
{
    return QDir(folder).filePath(MakerDownloads::installerFileName());
}

bool UpdateInstaller::isAcceptable(const QString &file, qint64 expectedSize)
{
    const QFileInfo info(file);
    if (!info.isFile() || info.size() == 0) {
        qWarning() << "Installer missing or empty:" << file;
        return false;
    }
    // A size of 0 means unknown and skips this test. With 5000 bytes expected, a file of 4200 is
    // refused before the verifier is asked.
    if (expectedSize > 0 && info.size() != expectedSize) {
        qWarning() << "Installer incomplete:" << info.size() << "of" << expectedSize << "bytes";
        return false;
    }
    QString reason;
    if (!InstallerVerifier::verify(file, &reason)) {
        qWarning() << "Installer not verified, it is not started:" << reason;
        return false;
    }
    return true;
}

QString UpdateInstaller::downloadRelease(const QString &architecture)
{
    const QString url = MakerDownloads::releaseInstallerUrl(architecture);
    if (!isHttpsOrLoopback(QUrl(url))) {
        qWarning() << "Refused to download an installer over" << urlForLog(url);
        return QString();
    }
    const QString folder = MakerDownloads::newDownloadFolder();
    if (folder.isEmpty())
        return QString();
    const QString file = installerPath(folder);
    qInfo() << "Download" << urlForLog(url) << "to" << folder;
    const bool done = downloadToFile(url, file, true);
    qInfo() << "Download done";
    // No expected size is passed here, so completeness rests on the result of the download and on
    // the verifier.
    if (!done || !isAcceptable(file))
        return QString();
    return folder;
}

bool UpdateInstaller::run(const QString &folder, bool portable, const QString &applicationFolder)
{
    const QString program = installerPath(folder);
    // The empty folder needs its own test: QDir takes an empty path as the current directory, so a
    // failed download's result would otherwise point at a file there.
    if (folder.isEmpty() || !QFileInfo(program).isFile())
        return false;
    QString reason;
    // Time may pass between the download and the start, so the earlier result is not relied on.
    if (!InstallerVerifier::verify(program, &reason)) {
        qWarning() << "Installer not verified, it is not started:" << reason;
        return false;
    }
    const QString arguments = InstallerLauncher::argumentText(applicationFolder, portable);
    qInfo() << "run installer with" << arguments;
    return InstallerLauncher::start(program, arguments);
}
