#include "SettingsDialogRun.h"

#include "Setup.h"

namespace {

std::function<SettingsOutcome(QWidget *)> &runnerSlot()
{
    static std::function<SettingsOutcome(QWidget *)> runner;
    return runner;
}

} // namespace

SettingsOutcome runSettingsDialog(QWidget *parent)
{
    if (runnerSlot())
        return runnerSlot()(parent);
    Setup setup(parent);
    setup.exec();
    SettingsOutcome outcome;
    outcome.accountsChanged = setup.accountsChanged();
    outcome.interfacesChanged = setup.interfacesChanged();
    return outcome;
}

void setSettingsDialogRunner(std::function<SettingsOutcome(QWidget *parent)> runner)
{
    runnerSlot() = std::move(runner);
}
