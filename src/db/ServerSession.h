#pragma once

#include <QCoreApplication>
#include <QString>

class QSqlDatabase;

// A MySQL session as the server names it: its thread id, and when the
// server started, so that an id handed out again after a restart is never
// taken for an older session.
struct ServerSessionId
{
    quint64 thread = 0;
    qint64 serverStart = 0;   // seconds since 1970, the server's clock
    bool isValid() const { return thread != 0; }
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
    static ServerSessionId of(QSqlDatabase &connection);
    enum class Ending {
        Over,       // ended here, gone already, or gone with a restart
        Running,    // ended, but still there after the wait
        Refused,    // the server would not end it or not say: not waited for
        Unasked     // the connection asking was lost on the way
    };
    // Ends the lost session from the open connection (the same log-in may
    // end its own sessions) and waits until the server has let it go.
    // While it runs or cannot be asked, why says what stands in the way.
    // current: the asking connection's own session (of()), invalid when it
    // could not be read.
    static Ending end(QSqlDatabase &connection, const ServerSessionId &lost, const ServerSessionId &current,
                      QString *why);
};
