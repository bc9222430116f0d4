#pragma once

#include <QStringList>
#include <QTemporaryDir>

#include <functional>

// The build's program installed with `cmake --install` into a temporary
// prefix, as a seller's system holds it, and started from there on a home
// folder of its own (data, settings, cache and temporary files), the terms
// of use already taken so that the start goes straight to the main window.
// CTest names CMake and the build (KV_CMAKE, KV_BUILD_DIR).
class InstalledProgram
{
public:
    // Installs; false with CMake's words in error.
    bool install(QString *error);
    // A path below the prefix.
    QString file(const QString &path) const;
    // Starts the installed program on the Qt platform given and waits for its
    // main window to be mapped; whileShown then runs while it is still up.
    // The program is ended afterwards and its single-instance lock released.
    // False with the reason in error when the window never came.
    bool runUntilMapped(const QString &platform, const std::function<void()> &whileShown, QString *error);
    // The lines of the program's log files.
    QStringList logLines() const;
    // Runs a tool to its end (at most five minutes): its output and errors;
    // ok when it exited with 0.
    static QString runTool(const QString &program, const QStringList &args, bool *ok = nullptr);

private:
    QString home() const;
    bool prepareHome();
    bool releaseLock();

    QTemporaryDir m_dir;
};
