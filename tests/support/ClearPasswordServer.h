#pragma once

#include <QByteArray>

#include <atomic>
#include <mutex>
#include <thread>

// A fake MySQL server on 127.0.0.1 (its own thread) that offers no TLS and
// asks every client, after its log-in packet, to switch to a log-in that
// sends the password as it is, as LDAP or PAM log-ins take it:
// "mysql_clear_password", or "dialog" with a password question; or to a
// log-in that enciphers the password with the server's RSA key
// ("sha256_password", "caching_sha2_password", the latter asking for the
// full log-in), whose key request it answers with a key of its own
// (publicKeyPem); then it refuses the log-in. Its greeting names the log-in
// to begin with (as a MySQL 8 server names caching_sha2_password). It keeps
// all the clients sent.
class ClearPasswordServer
{
public:
    explicit ClearPasswordServer(const QByteArray &plugin = "mysql_clear_password",
                                 const QByteArray &greetingPlugin = "mysql_native_password");
    ~ClearPasswordServer();
    ClearPasswordServer(const ClearPasswordServer &) = delete;
    ClearPasswordServer &operator=(const ClearPasswordServer &) = delete;

    int port() const { return m_port; }
    QByteArray received() const;
    // Clients that got as far as the request to switch.
    int switchesAsked() const { return m_switches; }
    // Key requests it answered with its key, and answers enciphered with a
    // key (packets of the key's size after the switch).
    int keysSent() const { return m_keysSent; }
    int encipheredAnswers() const { return m_enciphered; }
    // The RSA public key it hands out (PEM).
    static QByteArray publicKeyPem();

private:
    void run();
    void serve(int client);

    QByteArray m_plugin;
    QByteArray m_greetingPlugin;
    int m_listen = -1;
    int m_port = 0;
    std::atomic_bool m_stop { false };
    std::atomic_int m_switches { 0 };
    std::atomic_int m_keysSent { 0 };
    std::atomic_int m_enciphered { 0 };
    mutable std::mutex m_mutex;
    QByteArray m_received;
    std::thread m_thread;
};
