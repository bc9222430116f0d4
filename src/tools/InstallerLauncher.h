#pragma once

#include <QString>

#include <functional>

// Starts a verified installer detached from the program, with the native
// command line of an Inno Setup installer. Tests replace the start.
class InstallerLauncher
{
public:
    // The argument text: the silent switches, the tasks (",portablemode"
    // added for a portable installation) and the target folder with
    // Windows separators, each quoted value in double quotes.
    static QString argumentText(const QString &applicationFolder, bool portable);
    // Starts program with the argument text as its command line; true when
    // it started.
    static bool start(const QString &program, const QString &argumentText);
    // Replaces the start; an empty function restores the real one.
    static void setOverride(std::function<bool(const QString &program, const QString &argumentText)> launcher);
};
