#pragma once

// Marks the schema upgrade step running on this thread by its number. Nothing
// in the program reads it; the test build's guard of the ads' door lets a
// step write ads only when that step is listed by its number
// (tests/support/AdWriteGuard), so a new step that writes no ads needs no
// entry and one that does is named.
class UpgradeStepScope
{
public:
    explicit UpgradeStepScope(int step) : m_outer(current()) { current() = step; }
    ~UpgradeStepScope() { current() = m_outer; }
    UpgradeStepScope(const UpgradeStepScope &) = delete;
    UpgradeStepScope &operator=(const UpgradeStepScope &) = delete;

    // The number of the step running on this thread, 0 outside one.
    static int running() { return current(); }

private:
    static int &current()
    {
        thread_local int step = 0;
        return step;
    }
    const int m_outer;
};
