#pragma once

#include "LoopbackSocket.h"

#include <unistd.h>

#include <atomic>
#include <thread>
#include <utility>
#include <vector>

// What every relay on 127.0.0.1 holds: its listening socket on a free port,
// the thread that serves it, the pairs of client and server sockets it
// passes bytes between, and the server sides of clients it cut off. A relay
// starts its thread in its constructor (serve) and ends it first thing in
// its destructor (end), before its own members go.
template <typename Pair>
class RelayThread
{
public:
    int port() const { return m_port; }

protected:
    RelayThread() = default;
    ~RelayThread() = default;
    RelayThread(const RelayThread &) = delete;
    RelayThread &operator=(const RelayThread &) = delete;

    template <typename Run>
    void serve(Run run)
    {
        m_listen = LoopbackSocket::listenOnFreePort(&m_port);
        if (m_listen >= 0)
            m_thread = std::thread(std::move(run));
    }

    void end()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        for (const Pair &pair : m_pairs) {
            ::close(pair.client);
            ::close(pair.server);
        }
        m_pairs.clear();
        for (int fd : m_orphans)
            ::close(fd);
        m_orphans.clear();
        if (m_listen >= 0)
            ::close(m_listen);
        m_listen = -1;
    }

    int m_listen = -1;
    int m_port = 0;
    std::atomic_bool m_stop { false };
    std::vector<Pair> m_pairs;
    std::vector<int> m_orphans;   // server sides of cut-off clients
    std::thread m_thread;
};
