#pragma once

#include "AdActionHost.h"

#include <QCoreApplication>

#include <memory>

// Editing ads that exist: after the editor saved, online ads whose save
// marked a platform as changed go to the outbox for an update, ads already
// in the outbox are queued again, and the other rows are refreshed. The
// publishing worker is woken after every accepted edit.
class EditAction
{
    Q_DECLARE_TR_FUNCTIONS(EditAction)

public:
    explicit EditAction(const AdActionHost &host)
        : h(host)
    {
    }

    // The selected ads (in search-agent folders: their pages in the browser).
    void run();
    // One ad, wherever it is filed; its own folder decides.
    void editAd(const QString &itemId);

private:
    // The ids without the ads being checked after a cut-off publication
    // (the seller is told about those).
    QStringList withoutCheckedAds(const QStringList &ids);
    // Decides and writes for the ads after the save; rows are looked up
    // again by id. progress: the editor's, when its save showed one; the
    // action goes on in it.
    void afterSave(const QStringList &ids, std::unique_ptr<ActionProgress> progress);

    AdActionHost h;
};
