#pragma once

#include "AdActionHost.h"

#include <QCoreApplication>

// "Konversationen zur Anzeige..." (in templates: "Inserierte Anzeigen dieser
// Vorlage...") and "Als gesehen markieren" for search results.
class AdConversationsAction
{
    Q_DECLARE_TR_FUNCTIONS(AdConversationsAction)

public:
    explicit AdConversationsAction(const AdActionHost &host)
        : h(host)
    {
    }

    void show();
    void markSeen();

private:
    AdActionHost h;
};
