#pragma once

#include <QCoreApplication>
#include <QString>

class QSqlDatabase;

// Whether a MySQL session that asked for TLS has it. The client library
// asked for TLS goes on in plain TCP when the server offers none, or when
// someone on the way strips it from the handshake; so after each open the
// session's cipher is read, and a session without one is closed before
// anything else travels on it.
class SessionTls
{
    Q_DECLARE_TR_FUNCTIONS(SessionTls)

public:
    // The connection's options ask for TLS (MySqlSettings::connectOptions).
    static bool requested(const QSqlDatabase &connection);
    // True when the open connection may be used: it asked for no TLS, or
    // its session is encrypted. Otherwise the connection is closed and
    // refusal says why (German, the driver's words below).
    static bool check(QSqlDatabase &connection, QString *refusal);
};
