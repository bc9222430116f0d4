#pragma once

#include "AdActionHost.h"

#include <QCoreApplication>

// "Ausschneiden", "Kopieren" and "Einfügen" of ads: copy and cut remember
// the selected ids in the window (never on the system clipboard); paste
// makes offline copies in the open templates folder and, after a cut,
// deletes the sources.
class ClipboardAction
{
    Q_DECLARE_TR_FUNCTIONS(ClipboardAction)

public:
    explicit ClipboardAction(const AdActionHost &host)
        : h(host)
    {
    }

    void cut();
    // Selected label text, search-result links, or the ids of the selection.
    void copy();
    void paste();

    // Makes an offline copy of the ad in folder (a new listing's state: no
    // marketplace ids, statistics, sale data or buyer address); the new id,
    // or 0. A template keeps its shop article (external id and stock).
    // Runs inside the caller's transaction.
    enum class Copy { Pasted, Template };
    static qlonglong copyAd(Dbfunc *db, const QString &sourceId, int folder, Copy kind = Copy::Pasted);

private:
    QStringList selectedIds() const;

    AdActionHost h;
};
