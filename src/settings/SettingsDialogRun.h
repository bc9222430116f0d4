#pragma once

#include <functional>

class QWidget;

// What the settings dialog changed that the main window acts on.
struct SettingsOutcome
{
    bool accountsChanged = false;
    bool interfacesChanged = false;
};

// Runs the settings dialog modally on parent and reports what changed.
// setSettingsDialogRunner replaces the dialog (tests script the outcome);
// an empty function restores it.
SettingsOutcome runSettingsDialog(QWidget *parent);
void setSettingsDialogRunner(std::function<SettingsOutcome(QWidget *parent)> runner);
