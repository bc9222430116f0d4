/*
 * Carries bytes between each client and a server connection of its own in one poll loop, and looks
 * into the MySQL packets clients send for the statement or COMMIT to act on. The test's thread
 * only sets atomics; the loop takes a one-shot flag with exchange(false), so it fires once. Unless
 * a COMMIT is withheld, a cut-off client's server socket moves to m_orphans, where it is read
 * until that side closes.
 */
#include "AnswerDropRelay.h"

#include "LoopbackSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <strings.h>

using LoopbackSocket::connectTo;

namespace {

bool writeAll(int fd, const char *data, ssize_t size)
{
    return LoopbackSocket::sendAll(fd, data, std::size_t(size));
}

} // namespace

AnswerDropRelay::AnswerDropRelay(int serverPort)
    : m_serverPort(serverPort)
{
    serve([this] { run(); });
}

// end() is called here rather than left to the base class, because run() uses members of this
// class, which are gone before the base's destructor runs.
AnswerDropRelay::~AnswerDropRelay()
{
    end();
}

// Closes the client's side only; the caller deals with the server's. Count and flags are set
// before the socket goes, so a test that sees the loss finds dropped() already raised, and its
// refuseNewClients(false) is not overwritten.
void AnswerDropRelay::cutOff(const Pair &pair)
{
    ++m_dropped;
    if (m_refuseAfterDrop.exchange(false))
        m_refusing = true;
    if (m_cutAllAtDrop.exchange(false)) {
        m_refusing = true;
        // Only noted here, since run() is still going through m_pairs; the others are cut after
        // that loop.
        m_cutAllPending = true;
    }
    ::shutdown(pair.client, SHUT_RDWR);
    ::close(pair.client);
}

void AnswerDropRelay::run()
{
    char buffer[65536];
    while (!m_stop) {
        std::vector<pollfd> fds;
        // The results are read back by position: the listener at 0, two entries per pair, then the
        // orphans, so with two pairs the first orphan is at 5.
        fds.push_back({ m_listen, POLLIN, 0 });
        for (const Pair &pair : m_pairs) {
            fds.push_back({ pair.client, POLLIN, 0 });
            fds.push_back({ pair.server, POLLIN, 0 });
        }
        for (int fd : m_orphans)
            fds.push_back({ fd, POLLIN, 0 });
        if (::poll(fds.data(), fds.size(), 50) <= 0)
            continue;
        const std::size_t polledOrphans = m_orphans.size();
        std::vector<int> orphans;
        std::vector<Pair> kept;
        std::size_t at = 1;
        for (Pair pair : m_pairs) {
            const pollfd &fromClient = fds[at++];
            const pollfd &fromServer = fds[at++];
            bool open = true;
            if (fromClient.revents & (POLLIN | POLLHUP | POLLERR)) {
                const ssize_t got = ::recv(pair.client, buffer, sizeof buffer, 0);
                // A statement, but not the session check "SELECT 1" a change
                // may send first.
                const bool probe = got == 13 && std::memcmp(buffer + 4, "\x03SELECT 1", 9) == 0;
                // Byte 4 is the command behind the 4-byte header: 0x03 for COM_QUERY, 0x17 for
                // COM_STMT_EXECUTE. The probe is 4 + 1 + 8 = 13 bytes.
                const bool statement = got > 4 && (buffer[4] == 0x03 || buffer[4] == 0x17) && !probe;
                // A COMMIT, also behind a packet that gets no answer (a
                // prepared statement's close) in the same read.
                bool commit = false;
                for (ssize_t packet = 0; packet + 4 < got && !commit;) {
                    const auto *header = reinterpret_cast<const unsigned char *>(buffer + packet);
                    const ssize_t length = ssize_t(header[0]) | ssize_t(header[1]) << 8 | ssize_t(header[2]) << 16;
                    // The payload is the command and six letters, so 7 bytes, or 11 with the
                    // header. Behind a 9-byte statement close, packet moves from 0 to 4 + 5 = 9
                    // and finds the COMMIT there.
                    commit = length == 7 && packet + 11 <= got && buffer[packet + 4] == 0x03
                        && ::strncasecmp(buffer + packet + 5, "commit", 6) == 0;
                    packet += 4 + length;
                }
                if (commit && m_withheldCommit.exchange(false)) {
                    cutOff(pair);
                    ::close(pair.server);
                    continue;
                }
                open = got > 0 && writeAll(pair.server, buffer, got);
                // With passFirst 2 the counter starts at 3 and reaches 0 at the third statement;
                // at 0 it stays disarmed.
                if (open && statement && m_cutEarly > 0 && --m_cutEarly == 0) {
                    // The server has the statement; the client is gone before it answers.
                    cutOff(pair);
                    orphans.push_back(pair.server);
                    continue;
                }
                if (open && ((statement && m_armed.exchange(false)) || (commit && m_armedCommit.exchange(false))))
                    pair.answerDropped = true;
            }
            if (open && (fromServer.revents & (POLLIN | POLLHUP | POLLERR))) {
                const ssize_t got = ::recv(pair.server, buffer, sizeof buffer, 0);
                if (got > 0 && pair.answerDropped) {
                    // The server ran it; its answer goes nowhere.
                    cutOff(pair);
                    orphans.push_back(pair.server);
                    continue;
                }
                open = got > 0 && writeAll(pair.client, buffer, got);
            }
            if (open) {
                kept.push_back(pair);
            } else {
                ::close(pair.client);
                ::close(pair.server);
            }
        }
        if (m_cutAllPending) {
            // The server out of reach: every other client loses its link.
            m_cutAllPending = false;
            for (const Pair &pair : kept) {
                ::shutdown(pair.client, SHUT_RDWR);
                ::close(pair.client);
                orphans.push_back(pair.server);
            }
            kept.clear();
        }
        // A new client after the pairs that were polled.
        if (fds[0].revents & POLLIN) {
            // Accepted even while refusing, so the client sees its link close instead of waiting
            // in the backlog.
            const int client = ::accept(m_listen, nullptr, nullptr);
            const int server = client >= 0 && !m_refusing ? connectTo(m_serverPort) : -1;
            if (server >= 0)
                kept.push_back({ client, server });
            else if (client >= 0)
                ::close(client);
        }
        m_pairs.swap(kept);
        // The cut-off clients' server sides: what comes back is dropped.
        for (std::size_t i = 0; i < polledOrphans; ++i) {
            const int fd = m_orphans[i];
            const pollfd &entry = fds[at++];
            if ((entry.revents & (POLLIN | POLLHUP | POLLERR)) && ::recv(fd, buffer, sizeof buffer, 0) <= 0) {
                ::close(fd);
                continue;
            }
            orphans.push_back(fd);
        }
        m_orphans.swap(orphans);
    }
}
