#pragma once

#include "RelayThread.h"

#include <QByteArray>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

// One client and its server side.
struct SessionRelayPair
{
    int client = -1;
    int server = -1;
    bool greeted = false;
};

// A TCP relay on 127.0.0.1 in front of MySQL servers (its own thread, so a
// client blocked in the driver is still served), as a network or someone on
// it may act:
// - the target may change: new clients reach another server behind the same
//   address (setTarget);
// - the clients in may be cut off while their server sides stay open, so
//   their sessions live on there (cutClients), and those sessions may be
//   reset for a next client, as a pooling proxy does before it hands a
//   server session on (resetCutSessions: COM_RESET_CONNECTION);
// - TLS may be stripped: the server's greeting goes on with the TLS
//   capability cleared, and a question for the session's cipher
//   ("Ssl_cipher") is answered with a cipher, as if the session had one.
// Everything the clients sent is kept (clientBytes).
class SessionRelay : public RelayThread<SessionRelayPair>
{
public:
    explicit SessionRelay(int serverPort);
    ~SessionRelay();
    SessionRelay(const SessionRelay &) = delete;
    SessionRelay &operator=(const SessionRelay &) = delete;

    void setTarget(int serverPort) { m_serverPort = serverPort; }
    void stripTls(bool strip) { m_strip = strip; }
    void cutClients() { m_cut = true; }
    void resetCutSessions() { m_reset = true; }
    // Cut-off sessions whose reset the server confirmed.
    int sessionsReset() const { return m_sessionsReset; }
    QByteArray clientBytes() const;
    // The statements (COM_QUERY texts) the clients sent.
    QList<QByteArray> statements() const;

private:
    using Pair = SessionRelayPair;
    void run();
    bool fromClient(Pair &pair);
    bool fromServer(Pair &pair);

    std::atomic_int m_serverPort { 0 };
    std::atomic_bool m_strip { false };
    std::atomic_bool m_cut { false };
    std::atomic_bool m_reset { false };
    std::atomic_int m_sessionsReset { 0 };
    mutable std::mutex m_mutex;
    QByteArray m_clientBytes;
    QList<QByteArray> m_statements;
};
