#pragma once

// A long action on the window's thread serves the window's events between
// its steps (its progress dialog with "Abbrechen"). A queued signal that
// runs meanwhile is no part of the action: what it writes must not end up
// in the action's open transaction, where an "Abbrechen" or a failure
// would take it back. active() tells such a slot that it runs in between.
class MidActionEvents
{
public:
    // While one lives, the window's events are served from inside an action.
    class Scope
    {
    public:
        Scope();
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;
    };

    static bool active();
};
