#pragma once

#include "AdActionHost.h"
#include "messages/ConversationAdActions.h"

#include <QCoreApplication>

// The conversation window's actions on its own ad, done by the ad
// operations: pause and resume through ConversationPause (the window's own
// texts, each platform's state checked first),
// end and sale through the end dialog and EndAction (a sale goes onto the
// ended ad filed in the sale folder or onto an offline copy, never onto a
// live ad). The ad is the one in the window's buttons' "id".
class ConversationAdRunner : public ConversationAdActions
{
    Q_DECLARE_TR_FUNCTIONS(ConversationAdRunner)

public:
    explicit ConversationAdRunner(const AdActionHost &host)
        : h(host)
    {
    }

    void changeAdState(ConversationPopUp *window, int action) override;

private:
    void openEndDialog(ConversationPopUp *window, const QString &itemId);
    void endAfterDialog(ConversationPopUp *window, const QString &itemId);

    AdActionHost h;
};
