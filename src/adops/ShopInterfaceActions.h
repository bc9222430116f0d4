#pragma once

#include "AdActionHost.h"

#include <QCoreApplication>

// The actions on the link between imported ads and their shop articles:
// take the article over again at the next import, reset the change dates of
// every ad of the selected articles and of all interfaces, and copy the
// templates' descriptions into their published ads.
class ShopInterfaceActions
{
    Q_DECLARE_TR_FUNCTIONS(ShopInterfaceActions)

public:
    explicit ShopInterfaceActions(const AdActionHost &host)
        : h(host)
    {
    }

    void syncSelection();
    void resetChangeDates();
    // Returns the number of ads that got a template's description.
    int takeOverDescriptions();
    // Makes every interface read all its articles again at its next
    // import; the German text of the failure, empty when done.
    static QString resetInterfaces(Dbfunc *db);

private:
    QList<qlonglong> selectedIds() const;

    AdActionHost h;
};
