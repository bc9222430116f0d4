#pragma once

class ConversationPopUp;

// The actions of a conversation window on its own ad (pause, resume, end
// and sale). They need the ad operations, which the message library does
// not know: the program installs them at start-up.
class ConversationAdActions
{
public:
    virtual ~ConversationAdActions() = default;
    // action: 1 pause, 2 resume, 3 end after the end dialog, 4 open it.
    virtual void changeAdState(ConversationPopUp *window, int action) = 0;

    // Not owned; null leaves the buttons without effect.
    static void install(ConversationAdActions *actions);
    static ConversationAdActions *installed();
};
