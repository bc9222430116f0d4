#pragma once

#include "AdActionHost.h"

#include "db/AdWriteResult.h"

#include <QCoreApplication>
#include <QVariantMap>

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
    // What queueing one ad did: moved into the outbox, and the folder whose
    // count it leaves.
    struct Queued
    {
        bool moved = false;
        int from = 0;
    };
    void newListings();
    void updates();
    void retries();
    // An ad whose own folder is -9 or -7 is updated, never listed anew
    // (its marketplace ids stay); it leaves the count of the folder it is
    // filed in. Ads elsewhere are not queued by this. A held ad the seller
    // released (holds) stays where it lies, free, nothing queued.
    Queued queueByOwnFolder(const QString &itemId, const QVariantMap &ad, const class HoldRelease *holds = nullptr);
    // Tells the seller of ads held as online with an id that could not be
    // stored, which the action release names.
    void tellUnstored(const QList<qlonglong> &ids, const QString &release);
    // The numbers of the selected ads.
    QList<qlonglong> selectedIds() const;
    // Queues the selected ads one by one in one transaction; the rows of
    // those queue() moved leave the list and the counts follow. Returns
    // their number, -1 when nothing could be saved (the seller was told).
    // The ads left alone (held, moved meanwhile, gone) are told afterwards.
    int moveSelection(const std::function<Queued(const QString &itemId, const QString &seenFolder)> &queue);

    AdActionHost h;
    // What the queueing left alone, told once at the end.
    AdWriteResult m_leftAlone;
};
