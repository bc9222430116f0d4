#pragma once

#include "AdActionFrame.h"

#include "AdActionHost.h"

#include <QCoreApplication>

// "Reservieren" / "Fortsetzen": pauses the selected ads of the active folder
// and resumes those of the paused folder on every platform they are online
// on. The folder the row carries decides the direction; an ad with at least
// one successful call moves to -7 (or back to -9).
class PauseAction
{
    Q_DECLARE_TR_FUNCTIONS(PauseAction)

public:
    explicit PauseAction(const AdActionHost &host)
        : h(host)
    {
    }
    void run();
    // The same for given ads; shownFolder is the folder whose count drops
    // for an ad without an own active folder (pausing) or when resuming.
    void runOn(const QList<AdActionFrame::SelectedAd> &ads, int shownFolder);

private:
    AdActionHost h;
};
