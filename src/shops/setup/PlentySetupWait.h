#pragma once

#include <functional>

// A pause of the interface dialog for the shop's call limits: the event
// loop keeps running (the window repaints, Cancel is served) and the pause
// ends early once *cancelled turns true. The length is capped at
// kMaxSeconds, whatever the shop's header asks.
class PlentySetupWait
{
public:
    static constexpr int kMaxSeconds = 120;

    // True when the full pause passed, false when it was cancelled.
    static bool pause(int seconds, const bool &cancelled);

    // Tests and benchmarks: replaces the pause (argument: the capped
    // seconds); an empty function restores the real one.
    static void setOverride(std::function<void(int)> pause);
};
