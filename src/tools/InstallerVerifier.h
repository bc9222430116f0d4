#pragma once

#include <QString>

#include <functional>

// Decides whether a downloaded installer may run. On Windows the file must
// carry an Authenticode signature that the system's trust verification
// accepts, made by the publisher who signed the running program. Elsewhere
// nothing downloaded is ever accepted. Tests replace the check.
class InstallerVerifier
{
public:
    // True when the file may be started; *reason (if given) receives why not.
    static bool verify(const QString &path, QString *reason = nullptr);
    // Replaces the check; an empty function restores the system's.
    static void setOverride(std::function<bool(const QString &path)> check);

private:
    static bool verifySystem(const QString &path, QString *reason);
};
