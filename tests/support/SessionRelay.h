#pragma once

#include <QByteArray>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

// A TCP relay on 127.0.0.1 in front of MySQL servers (its own thread, so a
// client blocked in the driver is still served), as a network or someone on
// it may act:
// - the target may change: new clients reach another server behind the same
//   address (setTarget);
// - the clients in may be cut off while their server sides stay open, so
//   their sessions live on there (cutClients);
// - TLS may be stripped: the server's greeting goes on with the TLS
//   capability cleared, and a question for the session's cipher
//   ("Ssl_cipher") is answered with a cipher, as if the session had one.
// Everything the clients sent is kept (clientBytes).
class SessionRelay
{
public:
    explicit SessionRelay(int serverPort);
    ~SessionRelay();
    SessionRelay(const SessionRelay &) = delete;
    SessionRelay &operator=(const SessionRelay &) = delete;

    int port() const { return m_port; }
    void setTarget(int serverPort) { m_serverPort = serverPort; }
    void stripTls(bool strip) { m_strip = strip; }
    void cutClients() { m_cut = true; }
    QByteArray clientBytes() const;
    // The statements (COM_QUERY texts) the clients sent.
    QList<QByteArray> statements() const;

private:
    struct Pair
    {
        int client = -1;
        int server = -1;
        bool greeted = false;
    };
    void run();
    bool fromClient(Pair &pair);
    bool fromServer(Pair &pair);

    std::atomic_int m_serverPort { 0 };
    int m_listen = -1;
    int m_port = 0;
    std::atomic_bool m_stop { false };
    std::atomic_bool m_strip { false };
    std::atomic_bool m_cut { false };
    mutable std::mutex m_mutex;
    QByteArray m_clientBytes;
    QList<QByteArray> m_statements;
    std::vector<Pair> m_pairs;
    std::vector<int> m_orphans;   // server sides of cut-off clients
    std::thread m_thread;
};
