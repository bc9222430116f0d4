#pragma once

// Marks the statements of the door (AdWrites) and of the hold's transitions
// (AdHold) on the thread that runs them: while one lives, that thread's
// writes of items and ip_items_platforms are the door's own. Nothing in the
// program reads it; the test build's guard on the connections refuses such
// writes made outside one (tests/support/AdWriteGuard).
class AdWriteScope
{
public:
    AdWriteScope() { ++depth(); }
    ~AdWriteScope() { --depth(); }
    AdWriteScope(const AdWriteScope &) = delete;
    AdWriteScope &operator=(const AdWriteScope &) = delete;

    static bool active() { return depth() > 0; }

private:
    static int &depth()
    {
        thread_local int d = 0;
        return d;
    }
};
