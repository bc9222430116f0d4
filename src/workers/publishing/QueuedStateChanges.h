#pragma once

#include "platforms/IApi.h"

#include <QCoreApplication>
#include <QString>

class Dbfunc;
class EbayKl_Lister;

// Carries out one pause, resume or end request that another part of the
// program left in items.canextend, on every platform where the ad is online
// and that the worker serves (eBay Kleinanzeigen, markt.de, Quoka).
//
// The request is claimed first with a compare-and-set on canextend, so that
// of several workers (other workstations, the CSV import) exactly one serves
// it. A platform that cannot do the operation is reported as not supported
// and its state is left as it is.
class QueuedStateChanges
{
    Q_DECLARE_TR_FUNCTIONS(EbayKl_Lister)

public:
    enum Mode { Pause = 1, Resume = 2, End = 3 };

    QueuedStateChanges(EbayKl_Lister &lister, Dbfunc *db);

    // False when the ad is gone or the request was already taken.
    bool run(int mode, const QString &itemId);

    // The canextend code of a mode (10, 11, 55); 0 for an unknown mode.
    static int requestCode(int mode);

private:
    struct Pair
    {
        int accountId = 0;
        QString adId;
    };
    void serve(int mode, const Pair &pair, const QVariantMap &joined, const QString &itemId, bool &anySuccess);

    EbayKl_Lister &lister;
    Dbfunc *db;
};
