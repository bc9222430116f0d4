#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

class Dbfunc;
class QWidget;

// The settings password ("setuppw") in front of the windows that write any
// option or run any statement past the settings dialog's lock.
class SettingsLock
{
    Q_DECLARE_TR_FUNCTIONS(SettingsLock)

public:
    // True when no password is set, or the one typed matches; a wrong
    // password is told, a cancelled prompt returns false silently.
    static bool unlock(QWidget *parent, Dbfunc *db);
    // Replaces the prompt (tests): returns the typed text, or a null text
    // for Cancel. An empty function restores the dialog.
    static void setPrompt(std::function<QString(QWidget *parent)> prompt);
};
