#include "ClearPasswordServer.h"

#include "LoopbackSocket.h"
#include "TestTls.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

QByteArray little(unsigned value, int bytes)
{
    QByteArray out;
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xff));
    return out;
}

// The handshake of a MySQL 8 server without TLS (protocol 10): long
// password, found rows, long flag, connect with db, protocol 4.1,
// transactions, secure connection; multi statements and results, plugin
// authentication.
QByteArray greeting(const QByteArray &plugin)
{
    QByteArray g;
    g.append(char(0x0a));
    g.append("8.0.35").append('\0');
    g.append(little(7, 4));
    g.append("abcdefgh");
    g.append('\0');
    g.append(little(0xA20F, 2));
    g.append(char(0x2d));
    g.append(little(0x0002, 2));
    g.append(little(0x000B, 2));
    g.append(char(21));
    g.append(QByteArray(10, '\0'));
    g.append("ijklmnopqrst").append('\0');
    g.append(plugin).append('\0');
    return g;
}

// Waits up to timeoutMs for what the client sends; empty when it sent
// nothing or closed.
QByteArray readSome(int fd, int timeoutMs)
{
    pollfd entry { fd, POLLIN, 0 };
    if (::poll(&entry, 1, timeoutMs) <= 0)
        return QByteArray();
    char buffer[8192];
    const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
    return got > 0 ? QByteArray(buffer, int(got)) : QByteArray();
}

bool sendPacket(int fd, const QByteArray &payload, char sequence)
{
    const QByteArray out = LoopbackSocket::mysqlPacket(payload, sequence);
    return LoopbackSocket::sendAll(fd, out.constData(), std::size_t(out.size()));
}

// A packet's payload and its sequence number.
QByteArray payloadOf(const QByteArray &packet, char *sequence)
{
    if (packet.size() < 4)
        return QByteArray();
    *sequence = packet.at(3);
    return packet.mid(4);
}

constexpr int kRsaSize = 256;   // the test key's 2048 bits

} // namespace

ClearPasswordServer::ClearPasswordServer(const QByteArray &plugin, const QByteArray &greetingPlugin)
    : m_plugin(plugin)
    , m_greetingPlugin(greetingPlugin)
{
    m_listen = LoopbackSocket::listenOnFreePort(&m_port);
    if (m_listen < 0)
        return;
    m_thread = std::thread([this] { run(); });
}

ClearPasswordServer::~ClearPasswordServer()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_listen >= 0)
        ::close(m_listen);
}

QByteArray ClearPasswordServer::received() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received;
}

void ClearPasswordServer::run()
{
    while (!m_stop) {
        pollfd entry { m_listen, POLLIN, 0 };
        if (::poll(&entry, 1, 50) <= 0)
            continue;
        const int client = ::accept(m_listen, nullptr, nullptr);
        if (client < 0)
            continue;
        serve(client);
        ::close(client);
    }
}

void ClearPasswordServer::serve(int client)
{
    const auto keep = [this](const QByteArray &data) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_received += data;
    };
    if (!sendPacket(client, greeting(m_greetingPlugin), 0))
        return;
    const QByteArray login = readSome(client, 5000);
    keep(login);
    if (login.isEmpty())
        return;
    ++m_switches;
    const bool keyed = m_plugin == "sha256_password" || m_plugin == "caching_sha2_password";
    // The dialog's data: a password question (type 4), the last one (| 1);
    // a keyed log-in's: a new scramble of 20 bytes.
    const QByteArray data = m_plugin == "dialog" ? QByteArray("\x05Password: ")
        : keyed                                  ? QByteArray("uvwxyzABCDEFGHIJKLMN").append('\0')
                                                 : QByteArray();
    if (!sendPacket(client, char(0xfe) + m_plugin + '\0' + data, 2))
        return;
    // What the client answers (the password, from a client that complies),
    // then the refusal.
    QByteArray answer = readSome(client, 2000);
    keep(answer);
    char sequence = 3;
    if (keyed && !answer.isEmpty()) {
        QByteArray payload = payloadOf(answer, &sequence);
        // caching_sha2: the scramble's answer is not in the cache, the
        // full log-in follows (more data: 4).
        if (m_plugin == "caching_sha2_password") {
            if (!sendPacket(client, QByteArray("\x01\x04"), char(sequence + 1)))
                return;
            answer = readSome(client, 2000);
            keep(answer);
            payload = payloadOf(answer, &sequence);
        }
        const char request = m_plugin == "sha256_password" ? '\x01' : '\x02';
        if (payload.size() == 1 && payload.at(0) == request) {
            if (!sendPacket(client, '\x01' + publicKeyPem(), char(sequence + 1)))
                return;
            ++m_keysSent;
            answer = readSome(client, 2000);
            keep(answer);
            payload = payloadOf(answer, &sequence);
        }
        if (payload.size() == kRsaSize)
            ++m_enciphered;
    }
    sendPacket(client, char(0xff) + little(1045, 2) + QByteArray("#28000Access denied"), char(sequence + 1));
    keep(readSome(client, 200));
}

QByteArray ClearPasswordServer::publicKeyPem()
{
    return TestTls::serverCertificate().publicKey().toPem();
}
