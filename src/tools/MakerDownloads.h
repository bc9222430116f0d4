#pragma once

#include <QString>

// Addresses of the update feed, the beta feed and the installers on the
// maker's download server (endpoint "makerweb"), and the folder a
// downloaded installer goes to.
class MakerDownloads
{
public:
    static QString updateFeedUrl();
    static QString betaFeedUrl();
    static QString downloadPageUrl();
    // The installer for a processor architecture as the operating system
    // names it ("x86_64", "arm64", "i386"; empty: this machine's).
    static QString releaseInstallerUrl(const QString &architecture = QString());
    static QString betaInstallerUrl(const QString &architecture = QString());
    // "getsize.php" for the beta installer's byte size.
    static QString betaSizeUrl(const QString &architecture = QString());
    static bool is64Bit(const QString &architecture);

    // A new unique folder under the system's temporary directory, kept after
    // the program ends (the installer runs from it); empty when none could
    // be made.
    static QString newDownloadFolder();
    static QString installerFileName() { return QStringLiteral("kvsetup.exe"); }

private:
    static QString under(const QString &path);
    static QString arch(const QString &architecture);
};
