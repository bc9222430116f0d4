#pragma once

#include <QString>

// Fetching and starting an installer of the program. Nothing is started
// that the verifier does not accept (on Linux: nothing at all).
class UpdateInstaller
{
public:
    // Downloads the release installer into a new download folder. Returns
    // the folder when the file arrived whole and the verifier accepts it,
    // else an empty text (a failed download is not offered).
    static QString downloadRelease(const QString &architecture = QString());
    // A downloaded installer that may be offered: present, not empty, of the
    // expected size when one is known (> 0), and accepted by the verifier.
    static bool isAcceptable(const QString &file, qint64 expectedSize = 0);
    // Starts "kvsetup.exe" of folder with the installer's command line for
    // applicationFolder; true when it started. A missing or unverified file
    // is not started.
    static bool run(const QString &folder, bool portable, const QString &applicationFolder);
    static QString installerPath(const QString &folder);
};
