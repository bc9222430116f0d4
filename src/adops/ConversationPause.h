#pragma once

#include "AdActionHost.h"

#include <QCoreApplication>
#include <QString>

class ConversationPopUp;

// Pause and resume of the conversation window's own ad. Each platform's
// state is read first: a pause reaches only platforms whose state is not
// "PAUSED", a resume only those that are. A platform that cannot pause at
// all (Shpock) is told in a message; kalaydo is left alone. When every
// platform already stands where the action would take the ad, nothing is
// sent: the ad is filed by that state and the seller is told. An ad held
// for the publishing worker (AdHold) or no longer active or paused is left
// alone, and the seller is told.
class ConversationPause
{
    Q_DECLARE_TR_FUNCTIONS(ConversationPause)

public:
    explicit ConversationPause(const AdActionHost &host)
        : h(host)
    {
    }

    // True when the window is to be drawn anew: the ad changed its folder,
    // or it is no longer where the window showed it.
    bool run(ConversationPopUp *window, const QString &itemId, bool pause);

private:
    static QString notFiledText();

    AdActionHost h;
};
