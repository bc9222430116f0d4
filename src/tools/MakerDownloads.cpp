/*
 * Builds addresses by joining fixed paths to the configured "makerweb" address, with a 32-bit or
 * 64-bit installer chosen by architecture, and makes the folder for a download.
 */
#include "MakerDownloads.h"

#include "common/ServiceEndpoints.h"
#include "platforms/ApiRequest.h"

#include <QSysInfo>
#include <QTemporaryDir>

QString MakerDownloads::under(const QString &path)
{
    return ApiRequest::joinUrl(ServiceEndpoints::instance().url(QStringLiteral("makerweb")), path);
}

QString MakerDownloads::arch(const QString &architecture)
{
    return architecture.isEmpty() ? QSysInfo::currentCpuArchitecture() : architecture;
}

// Looks for "64" in the name: "x86_64" and "arm64" count as 64-bit, "i386" does not. An empty name
// gives false here, so the address methods below pass it through arch() first.
bool MakerDownloads::is64Bit(const QString &architecture)
{
    return architecture.contains(QLatin1String("64"));
}

QString MakerDownloads::updateFeedUrl()
{
    return under(QStringLiteral("/downloads/mac/appcast.xml"));
}

QString MakerDownloads::betaFeedUrl()
{
    return under(QStringLiteral("/downloads/linux/monday-feed.php"));
}

QString MakerDownloads::downloadPageUrl()
{
    return under(QStringLiteral("/kalvento-download/"));
}

QString MakerDownloads::releaseInstallerUrl(const QString &architecture)
{
    return under(is64Bit(arch(architecture)) ? QStringLiteral("/downloads/win32/KalventoV2_Setup.exe")
                                             : QStringLiteral("/downloads/KalventoV2_32_Setup.exe"));
}

QString MakerDownloads::betaInstallerUrl(const QString &architecture)
{
    return under(is64Bit(arch(architecture)) ? QStringLiteral("/downloads/beta/KalventoV2_Setup.exe")
                                             : QStringLiteral("/downloads/beta/KalventoV2_32_Setup.exe"));
}

// The file names have to match those in betaInstallerUrl, or the size belongs to another file than
// the one downloaded.
QString MakerDownloads::betaSizeUrl(const QString &architecture)
{
    const QString name = is64Bit(arch(architecture)) ? QStringLiteral("KalventoV2_Setup.exe")
                                                     : QStringLiteral("KalventoV2_32_Setup.exe");
    return under(QStringLiteral("/downloads/beta/getsize.php?filename=") + name);
}

QString MakerDownloads::newDownloadFolder()
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return QString();
    // Without this the destructor of dir would delete the folder on return; from here on nothing
    // in this class removes it.
    dir.setAutoRemove(false);
    return dir.path();
}
