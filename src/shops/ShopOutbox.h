#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVariantMap>

#include <functional>

class Dbfunc;

// Hands an item whose shop article changed to the publishing worker: moves
// it into the outbox (-2) with "WILLSEND" and a waiting text, and, for an
// item online (-9 active, -7 paused), marks the update on each of its active
// marketplaces. The item's folder is read when it is queued, so an item that
// a stock action has just paused is queued from -7.
class ShopOutbox
{
    Q_DECLARE_TR_FUNCTIONS(ShopOutbox)

public:
    // (folder, change) of a folder count, as Shopware::ChangeFolderCount.
    using CountChange = std::function<void(int, int)>;

    // The folder whose count holds an item: an active item (-9) is counted
    // in its active user folder when it has one.
    static int countedFolder(int folder, int folderActive);

    // Queues the item: folder -2, folderold the folder it stood in,
    // lasterror "WILLSEND" + waitingText, is_edit 0, pcname this
    // workstation; online also do_update 0, do_update_<platform> 1 for
    // each active marketplace and ip_do_update 1 on its active platform
    // rows. extra holds further columns written in the same update (the
    // new price). The counts of the old folder and the outbox change by -1
    // and +1, each once: an item already in the outbox keeps its folderold
    // and changes no count. One transaction; false when the item is missing
    // or nothing could be stored.
    // An item held for the publishing worker (AdHold: being published, its
    // publication being checked, online with an unstored id) is left alone:
    // false, with *held set, so the caller can tell the seller (heldNotice).
    // returnTo, when not 0, is the folder the item goes back to once it is
    // published (its folderold) in place of the one it stands in (an ended
    // item listed anew goes back among the active ones).
    static bool queueForUpdate(Dbfunc &db, qint64 itemId, const QString &waitingText,
                               const CountChange &changeFolderCount, const QVariantMap &extra = {},
                               bool *held = nullptr, int returnTo = 0);

    // The activity text for an item queueForUpdate left alone.
    static QString heldNotice(const QString &title);
};
