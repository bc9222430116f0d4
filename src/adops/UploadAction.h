#pragma once

#include "AdActionHost.h"

#include <QCoreApplication>

#include <functional>

// "In Ausgang legen" / "Aktualisieren" / "Erneut probieren": puts the
// selected ads into this workstation's outbox as new listings (templates,
// ended, planned and shop ads), as updates (active and paused ads) or takes
// outbox ads again, and wakes the publishing worker.
class UploadAction
{
    Q_DECLARE_TR_FUNCTIONS(UploadAction)

public:
    explicit UploadAction(const AdActionHost &host)
        : h(host)
    {
    }
    void run();

    // The folder whose count an ad leaving the shown folder lowers: the
    // chosen sub-folder of the active folder, else the shown folder.
    static int shownSourceFolder(const AdListState &state);

private:
    void newListings();
    void updates();
    void retries();
    // Queues the selected ads one by one in one transaction; the rows of
    // those queue() took leave the list and the counts follow. Returns
    // their number.
    int moveSelection(const std::function<bool(const QString &itemId)> &queue);

    AdActionHost h;
};
