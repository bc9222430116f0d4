#pragma once

#include "RelayThread.h"

#include <chrono>
#include <deque>
#include <string>

// One client, its server side and the server's bytes waiting to be passed
// on, each with the time it is due.
struct SlowerPair
{
    using Clock = std::chrono::steady_clock;
    int client = -1;
    int server = -1;
    Clock::time_point asked;   // when the client last sent
    std::deque<std::pair<Clock::time_point, std::string>> waiting;
};

// A TCP relay on 127.0.0.1 in front of a MySQL server (its own thread)
// that makes every statement of its clients take factor times as long: a
// part of the server's answer that came d after the client's statement is
// passed on factor * d after it. A benchmark's planted slowdown of the
// program's own statements on MySQL, where the raw statements beside them
// go to the server directly.
class SlowerRelay : public RelayThread<SlowerPair>
{
public:
    SlowerRelay(int serverPort, double factor);
    ~SlowerRelay();
    SlowerRelay(const SlowerRelay &) = delete;
    SlowerRelay &operator=(const SlowerRelay &) = delete;

private:
    void run();

    int m_serverPort = 0;
    double m_factor = 1;
};
