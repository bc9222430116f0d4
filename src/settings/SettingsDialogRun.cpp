/*
 * Runs at most one settings dialog at a time and turns its final state into a SettingsOutcome. A
 * second request only raises the dialog that is already there and gets a default outcome, with
 * nothing changed and inTray at -1. The static flag decides whether a run is in progress; the
 * guarded pointer only serves to reach the real window.
 */
#include "SettingsDialogRun.h"

#include "Setup.h"

#include "folders/FolderModel.h"

#include <QPointer>

namespace {

SettingsDialogRunner &runnerSlot()
{
    static SettingsDialogRunner runner;
    return runner;
}

// The dialog that runs now; running also counts a scripted one.
QPointer<Setup> &openDialog()
{
    static QPointer<Setup> dialog;
    return dialog;
}

bool &running()
{
    static bool flag = false;
    return flag;
}

// Ties the flag to the scope of a run, so each way out of runSettingsDialog(), an early return or
// an exception included, clears it again.
struct RunningScope
{
    RunningScope() { running() = true; }
    ~RunningScope() { running() = false; }
};

} // namespace

bool raiseOpenSettingsDialog(bool templatesTab)
{
    if (!running())
        return false;
    if (Setup *setup = openDialog()) {
        if (templatesTab)
            setup->showMessageTab();
        setup->raise();
        setup->activateWindow();
    }
    return true;
}

SettingsOutcome runSettingsDialog(QWidget *parent, const SettingsDialogPeers &peers)
{
    if (raiseOpenSettingsDialog(peers.templatesTab))
        return {};
    RunningScope scope;
    if (runnerSlot())
        return runnerSlot()(parent, peers);
    auto *setup = new Setup(parent, peers.community);
    // Stored before exec(), whose nested event loop can bring in a second request that needs this
    // pointer.
    openDialog() = setup;
    setup->setFolderModel(peers.folderModel);
    if (peers.templatesTab)
        setup->showMessageTab();
    if (peers.sendNotification)
        QObject::connect(setup, &Setup::sendNotification, setup, peers.sendNotification);
    if (peers.adsDetached)
        QObject::connect(setup, &Setup::adsDetached, setup, peers.adsDetached);
    if (peers.folderModel) {
        QObject::connect(setup, &Setup::removeExtFolder, peers.folderModel, &FolderModel::removeFolderWithExternalId);
        QObject::connect(setup, &Setup::renameExtFolder, peers.folderModel, &FolderModel::renameFolderWithExternalId);
    }
    setup->setWindowModality(Qt::WindowModal);
    setup->exec();
    // The answers are read before deleteLater(), while the dialog still exists.
    SettingsOutcome outcome;
    outcome.accountsChanged = setup->accountsChanged();
    outcome.interfacesChanged = setup->interfacesChanged();
    outcome.inTray = setup->inTrayChecked() ? 1 : 0;
    setup->deleteLater();
    return outcome;
}

void setSettingsDialogRunner(SettingsDialogRunner runner)
{
    runnerSlot() = std::move(runner);
}
