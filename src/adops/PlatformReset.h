#pragma once

#include "AdActionHost.h"

#include <QCoreApplication>

// Makes ads publishable again on one platform: re-insertion of an active ad
// whose listing is gone (the ad list's badge), and the reset entries of
// "Anzeige zurücksetzen", which forget the selected ads' id and state on one
// platform.
class PlatformReset
{
    Q_DECLARE_TR_FUNCTIONS(PlatformReset)

public:
    enum class Platform { EbayKleinanzeigen, MarktDe, Quoka, Shpock, Willhaben };

    explicit PlatformReset(const AdActionHost &host)
        : h(host)
    {
    }

    // Asks, then lists the clicked row's ad (itemId) anew on the platform
    // (display name) through the outbox. Without itemId the first ad that
    // carries platformId on that platform is taken.
    void askReinsert(const QString &platformId, const QString &platform, const QString &itemId);

    // Clears the platform's id and state of the selected ads and switches it
    // off; true when the user chose to publish them again (the caller then
    // runs the upload action on the same selection).
    bool reset(Platform platform);

private:
    AdActionHost h;
};
