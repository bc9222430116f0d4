#pragma once

#include <QCoreApplication>
#include <QString>

class QSqlDatabase;

// A MySQL session as the server names it: its thread id, when the server
// started, which server it is, the client address and port the server
// sees for it, and a named lock it holds. Two servers behind one address
// may hand out the same id (even started in the same second), and a
// pooling proxy hands one server session, with its id and address, to
// its next client once ours is gone (reset, which lets go of the lock): a
// session is taken for an older one only when all of these match.
struct ServerSessionId
{
    quint64 thread = 0;
    qint64 serverStart = 0;   // seconds since 1970, the server's clock
    QString serverId;         // @@server_id
    QString serverHost;       // @@hostname
    QString client;           // the process list's HOST of the session ("10.0.0.5:51234")
    QString lock;             // GET_LOCK's name, random for each session; empty when not taken
    bool isValid() const { return thread != 0; }
    bool sameServer(const ServerSessionId &other) const;
};

// A session whose connection was lost may still run what it was given
// last: a change waiting for a row lock, a COMMIT the server has not
// finished. Whatever is read about that change on a new session first
// waits until the old one is over, so the answer stays true.
class ServerSession
{
    Q_DECLARE_TR_FUNCTIONS(ServerSession)

public:
    // The open connection's session; not valid when it cannot be read.
    // The session takes its named lock here (kept until it ends).
    static ServerSessionId of(QSqlDatabase &connection);
    enum class Ending {
        Over,       // ended here, gone already, or gone with a restart
        Running,    // ended, but still there after the wait
        Refused,    // the server would not end it or not say: not waited for
        Unasked     // the connection asking was lost on the way
    };
    // Ends the lost session from the open connection (the same log-in may
    // end its own sessions) and waits until the server has let it go: only
    // when the asking session is on the same server and the process list
    // still shows the lost id with the client address and port it had,
    // holding the lost session's named lock.
    // The wait is at most 10 s, on the application's main thread 1 s.
    // While it runs or cannot be asked, why says what stands in the way.
    // current: the asking connection's own session (of()), invalid when it
    // could not be read.
    static Ending end(QSqlDatabase &connection, const ServerSessionId &lost, const ServerSessionId &current,
                      QString *why);
};
