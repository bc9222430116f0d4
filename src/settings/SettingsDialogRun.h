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

// How the dialog opens, and the main window's parts it talks to; any may be
// missing.
struct SettingsDialogPeers
{
    // Opened from a template box ("Vorlagen bearbeiten"): on the reply
    // templates' tab, without a community client.
    bool templatesTab = false;
    Community *community = nullptr;
    FolderModel *folderModel = nullptr;
    std::function<void(const QString &text)> sendNotification;
    // An account was deleted: the ad list reloads.
    std::function<void()> adsDetached;
};

// Runs the settings dialog window-modally on parent and reports what
// changed. setSettingsDialogRunner replaces the dialog (tests script the
// outcome and see how it was asked for); an empty function restores it.
using SettingsDialogRunner = std::function<SettingsOutcome(QWidget *parent, const SettingsDialogPeers &peers)>;
SettingsOutcome runSettingsDialog(QWidget *parent, const SettingsDialogPeers &peers = {});
void setSettingsDialogRunner(SettingsDialogRunner runner);
// While a settings dialog runs (also a scripted one): brings it to the
// front, on the reply templates' tab when asked, and returns true; a second
// one is never opened. False when none is open.
bool raiseOpenSettingsDialog(bool templatesTab = false);
