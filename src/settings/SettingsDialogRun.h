#pragma once

#include <QString>

#include <functional>

class Community;
class FolderModel;
class QWidget;

// What the settings dialog changed that the main window acts on.
struct SettingsOutcome
{
    bool accountsChanged = false;
    bool interfacesChanged = false;
    // The state of "Anwendung in Tray minimieren" when the dialog closed,
    // also after Cancel; -1 when unknown (a scripted run).
    int inTray = -1;
};

// The main window's parts the dialog talks to; any may be missing.
struct SettingsDialogPeers
{
    Community *community = nullptr;
    FolderModel *folderModel = nullptr;
    std::function<void(const QString &text)> sendNotification;
    // An account was deleted: the ad list reloads.
    std::function<void()> adsDetached;
};

// Runs the settings dialog window-modally on parent and reports what
// changed. setSettingsDialogRunner replaces the dialog (tests script the
// outcome); an empty function restores it.
SettingsOutcome runSettingsDialog(QWidget *parent, const SettingsDialogPeers &peers = {});
void setSettingsDialogRunner(std::function<SettingsOutcome(QWidget *parent)> runner);
