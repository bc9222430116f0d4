#pragma once

#include "AdActionHost.h"

#include <QCoreApplication>

// "Verlängern": extends the selected ads on eBay Kleinanzeigen, markt.de and
// Quoka where their run ends within eight days. An extended ad keeps its
// folder and states; its end date, canextend and lasterror change and its
// row is refilled at once.
class ExtendAction
{
    Q_DECLARE_TR_FUNCTIONS(ExtendAction)

public:
    explicit ExtendAction(const AdActionHost &host)
        : h(host)
    {
    }
    void run();

    // Days after which an entry is not yet due.
    static constexpr int dueDays = 8;

private:
    AdActionHost h;
};
