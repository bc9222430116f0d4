/*
 * Runs one poll loop that carries bytes between clients and the server. A client's bytes go on to
 * the server at once and restart that pair's clock; the server's bytes are queued with a due time
 * worked out from that clock and sent when it comes. Each round builds the list of pairs anew,
 * closing those that ended or failed and adding a newly accepted one. The loop runs in the thread
 * begun by serve() until m_stop is set.
 */
#include "SlowerRelay.h"

#include "LoopbackSocket.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

SlowerRelay::SlowerRelay(int serverPort, double factor)
    : m_serverPort(serverPort)
    , m_factor(factor)
{
    serve([this] { run(); });
}

SlowerRelay::~SlowerRelay()
{
    // Ended here, while the members that run() reads still exist; the base class's destructor
    // would come too late for that.
    end();
}

namespace {

// Each part goes out as it is due, not held back for the answer to the
// one before (Nagle's algorithm would wait for the peer's delayed ACK).
void sendAtOnce(int fd)
{
    const int yes = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
}

} // namespace

void SlowerRelay::run()
{
    using Clock = SlowerPair::Clock;
    char buffer[65536];
    while (!m_stop) {
        // Until the next part is due, at most 50 ms.
        Clock::time_point next = Clock::now() + std::chrono::milliseconds(50);
        for (const SlowerPair &pair : m_pairs) {
            if (!pair.waiting.empty())
                next = std::min(next, pair.waiting.front().first);
        }
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(next - Clock::now()).count();
        std::vector<pollfd> fds;
        fds.push_back({ m_listen, POLLIN, 0 });
        for (const SlowerPair &pair : m_pairs) {
            fds.push_back({ pair.client, POLLIN, 0 });
            fds.push_back({ pair.server, POLLIN, 0 });
        }
        ::poll(fds.data(), fds.size(), int(std::max<long long>(0, wait)));
        std::vector<SlowerPair> kept;
        // fds[0] is the listener; pair i has the entries 1 + 2i and 2 + 2i. New pairs join kept
        // after this loop, as they have no entries in fds yet.
        std::size_t at = 1;
        for (SlowerPair &pair : m_pairs) {
            const pollfd &fromClient = fds[at++];
            const pollfd &fromServer = fds[at++];
            bool open = true;
            if (fromClient.revents & (POLLIN | POLLHUP | POLLERR)) {
                const ssize_t got = ::recv(pair.client, buffer, sizeof buffer, 0);
                pair.asked = Clock::now();
                open = got > 0 && LoopbackSocket::sendAll(pair.server, buffer, std::size_t(got));
            }
            if (open && (fromServer.revents & (POLLIN | POLLHUP | POLLERR))) {
                const ssize_t got = ::recv(pair.server, buffer, sizeof buffer, 0);
                const Clock::time_point now = Clock::now();
                // Asked at 0 ms, answered at 4 ms, factor 2.5: due at 10 ms. With a factor below 1
                // the time would lie in the past, and max() lifts it to now.
                const auto due = pair.asked
                    + std::chrono::duration_cast<Clock::duration>((now - pair.asked) * m_factor);
                if (got > 0)
                    pair.waiting.emplace_back(std::max(due, now), std::string(buffer, std::size_t(got)));
                open = got > 0;
            }
            // Sent in the order of arrival: a part behind one still waiting stays back even when
            // due sooner, or the client would read a mixed-up stream.
            while (open && !pair.waiting.empty() && pair.waiting.front().first <= Clock::now()) {
                const std::string &part = pair.waiting.front().second;
                open = LoopbackSocket::sendAll(pair.client, part.data(), part.size());
                pair.waiting.pop_front();
            }
            if (open) {
                kept.push_back(std::move(pair));
            } else {
                ::close(pair.client);
                ::close(pair.server);
            }
        }
        if (fds[0].revents & POLLIN) {
            const int client = ::accept(m_listen, nullptr, nullptr);
            const int server = client >= 0 ? LoopbackSocket::connectTo(m_serverPort) : -1;
            if (server >= 0) {
                sendAtOnce(client);
                sendAtOnce(server);
                SlowerPair pair;
                pair.client = client;
                pair.server = server;
                pair.asked = Clock::now();
                kept.push_back(std::move(pair));
            } else if (client >= 0) {
                ::close(client);
            }
        }
        m_pairs.swap(kept);
    }
}
