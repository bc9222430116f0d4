#pragma once

#include <QCoreApplication>
#include <QString>

class QSqlDatabase;

// Whether a MySQL session that asked for TLS has it, as the client library
// sees it. The client library asked for TLS goes on in plain TCP when the
// server offers none, or when someone on the way strips it from the
// handshake, and Qt 5.15's driver offers no option that makes it refuse
// before the log-in. So after each open, before any statement of ours, the
// client library is asked for the session's cipher (never the server: a
// relay that strips TLS answers for it), and a session without one is
// closed.
// What the log-in itself sends goes out before that check: the user name,
// the database name, the driver's "SET NAMES" and the answer to the
// server's password challenge, computed from the password but not the
// password. Whoever strips TLS can use that one log-in on the server. The
// password itself is sent in the clear by no plugin: the client library's
// log-ins that send it as it is ("mysql_clear_password", "dialog") are
// replaced by guards that send it only over an encrypted session, with or
// without tls=true.
class SessionTls
{
    Q_DECLARE_TR_FUNCTIONS(SessionTls)

public:
    // The connection's options ask for TLS (MySqlSettings::connectOptions).
    static bool requested(const QSqlDatabase &connection);
    // True when the open connection may be used: it asked for no TLS, or
    // the client library reports a cipher for its session. Otherwise the
    // connection is closed and refusal says why (German).
    static bool check(QSqlDatabase &connection, QString *refusal);
    // The reason of a failed open in German, the driver's words after it:
    // a password the server wanted in the clear, a certificate not
    // trusted, TLS that failed; else the driver's text alone.
    static QString openFailure(const QSqlDatabase &connection);

    enum class Failure { Other, Stripped, Untrusted, TlsFailed, ClearPassword };
    // Which of these a failure's text (openFailure, check) tells.
    static Failure failureOf(const QString &text);
    // The German line for a failure (empty for Other).
    static QString failureText(Failure failure, const QString &host);
};
