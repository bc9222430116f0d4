#pragma once

#include <functional>

// The application is shutting down ("AppDown" = 1). setAppDown() writes the
// application property and a thread-safe mirror that workers read; going
// down also ends the requests other threads wait for (ReplyWait).
void setAppDown(bool down);
bool isAppDown();

// The pause between two rounds of a worker loop: at most seconds + 1 steps of
// one second, processing the thread's events after each step. Ends early with
// shutdown = true when the application goes down, or when the worker's wake
// flag is set (the flag is cleared). Shutdown is checked before the wake flag.
void waitSeconds(int seconds, bool &shutdown, bool &wake);

// A short pause of a worker between two steps (no events are processed);
// nothing for ms <= 0. Goes through the same sleeper as waitSeconds.
void pauseMs(int ms);

// Tests: replaces the sleeps of waitSeconds and pauseMs (argument in ms);
// an empty function restores the real sleep.
void setWaitSleeper(std::function<void(int)> sleeper);
