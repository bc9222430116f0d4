#include "SessionRelay.h"

#include "LoopbackSocket.h"

#include <QList>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace {

constexpr unsigned char kComQuery = 0x03;
constexpr unsigned char kComResetConnection = 0x1f;
constexpr unsigned kClientSsl = 0x0800;

int packetLength(const QByteArray &data, int at)
{
    const auto *h = reinterpret_cast<const unsigned char *>(data.constData() + at);
    return int(h[0]) | int(h[1]) << 8 | int(h[2]) << 16;
}

} // namespace

SessionRelay::SessionRelay(int serverPort)
    : m_serverPort(serverPort)
{
    serve([this] { run(); });
}

SessionRelay::~SessionRelay()
{
    end();
}

QByteArray SessionRelay::clientBytes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_clientBytes;
}

QList<QByteArray> SessionRelay::statements() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_statements;
}

bool SessionRelay::fromClient(Pair &pair)
{
    char buffer[65536];
    const ssize_t got = ::recv(pair.client, buffer, sizeof buffer, 0);
    if (got <= 0)
        return false;
    QByteArray data(buffer, int(got));
    QByteArray out;
    // Whole packets, as a client in the driver sends them.
    for (int at = 0; at + 4 <= data.size();) {
        const int length = packetLength(data, at);
        const QByteArray payload = data.mid(at + 4, length);
        const char sequence = data.at(at + 3);
        QByteArray forwarded = data.mid(at, 4 + length);
        if (!payload.isEmpty() && static_cast<unsigned char>(payload.at(0)) == kComQuery) {
            const QByteArray text = payload.mid(1);
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_statements << text;
            }
            // The server is asked something that returns the cipher's name.
            if (m_strip && text.toLower().contains("ssl_cipher"))
                forwarded = LoopbackSocket::mysqlPacket(char(kComQuery) + QByteArray("SELECT 'Ssl_cipher', 'TLS_AES_256_GCM_SHA384'"),
                                   sequence);
        }
        out += forwarded;
        at += 4 + length;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_clientBytes += data;
    }
    return LoopbackSocket::sendAll(pair.server, out.constData(), std::size_t(out.size()));
}

bool SessionRelay::fromServer(Pair &pair)
{
    char buffer[65536];
    const ssize_t got = ::recv(pair.server, buffer, sizeof buffer, 0);
    if (got <= 0)
        return false;
    if (!pair.greeted && m_strip && got > 5 && buffer[4] == 0x0a) {
        // Protocol 10 greeting: version (NUL-ended), thread id (4), scramble
        // (8), filler (1), then the capability flags' lower two bytes.
        const char *version = buffer + 5;
        const std::size_t versionLength = strnlen(version, std::size_t(got - 5));
        const std::size_t flags = 5 + versionLength + 1 + 4 + 8 + 1;
        if (flags + 2 <= std::size_t(got)) {
            unsigned lower = static_cast<unsigned char>(buffer[flags]) | static_cast<unsigned char>(buffer[flags + 1]) << 8;
            lower &= ~kClientSsl;
            buffer[flags] = char(lower & 0xff);
            buffer[flags + 1] = char(lower >> 8);
        }
    }
    pair.greeted = true;
    return LoopbackSocket::sendAll(pair.client, buffer, std::size_t(got));
}

void SessionRelay::run()
{
    char drain[65536];
    while (!m_stop) {
        if (m_cut.exchange(false)) {
            for (const Pair &pair : m_pairs) {
                ::shutdown(pair.client, SHUT_RDWR);
                ::close(pair.client);
                m_orphans.push_back(pair.server);
            }
            m_pairs.clear();
        }
        if (m_reset.exchange(false)) {
            const QByteArray reset = LoopbackSocket::mysqlPacket(QByteArray(1, char(kComResetConnection)), 0);
            for (int fd : m_orphans)
                LoopbackSocket::sendAll(fd, reset.constData(), std::size_t(reset.size()));
        }
        std::vector<pollfd> fds;
        fds.push_back({ m_listen, POLLIN, 0 });
        for (const Pair &pair : m_pairs) {
            fds.push_back({ pair.client, POLLIN, 0 });
            fds.push_back({ pair.server, POLLIN, 0 });
        }
        for (int fd : m_orphans)
            fds.push_back({ fd, POLLIN, 0 });
        if (::poll(fds.data(), fds.size(), 50) <= 0)
            continue;
        std::size_t at = 1;
        std::vector<Pair> kept;
        for (Pair pair : m_pairs) {
            const short client = fds[at++].revents;
            const short server = fds[at++].revents;
            bool open = true;
            if (client & (POLLIN | POLLHUP | POLLERR))
                open = fromClient(pair);
            if (open && (server & (POLLIN | POLLHUP | POLLERR)))
                open = fromServer(pair);
            if (open) {
                kept.push_back(pair);
            } else {
                ::close(pair.client);
                ::close(pair.server);
            }
        }
        std::vector<int> orphans;
        for (int fd : m_orphans) {
            const short events = fds[at++].revents;
            if (events & (POLLIN | POLLHUP | POLLERR)) {
                const ssize_t got = ::recv(fd, drain, sizeof drain, 0);
                if (got <= 0) {
                    ::close(fd);
                    continue;
                }
                // An OK packet: the only thing sent on a cut-off session is
                // the reset.
                if (got > 4 && drain[4] == 0x00)
                    ++m_sessionsReset;
            }
            orphans.push_back(fd);
        }
        m_orphans.swap(orphans);
        if (fds[0].revents & POLLIN) {
            const int client = ::accept(m_listen, nullptr, nullptr);
            const int server = client >= 0 ? LoopbackSocket::connectTo(m_serverPort) : -1;
            if (server >= 0)
                kept.push_back({ client, server });
            else if (client >= 0)
                ::close(client);
        }
        m_pairs.swap(kept);
    }
}
