#pragma once

#include <QCoreApplication>
#include <QString>

class QSqlDatabase;

// Whether a MySQL session that asked for TLS has it, as the client library
// sees it. The client library asked for TLS goes on in plain TCP when the
// server offers none, or when someone on the way strips it from the
// handshake, and Qt 5.15's driver offers no option that makes it refuse
// before the log-in. So the log-in itself is guarded: the client library's
// log-ins that answer the server's password challenge (native, old,
// caching_sha2, sha256, ed25519) send no answer when TLS was asked for and
// the server's greeting offers none; the log-in ends before the client's
// first packet. Before that packet the guards also make the client library
// check, in its TLS handshake, that the server's certificate is made out
// to the host as given. A server that switches the log-in to another
// plugin may still get the user name and the database name, with an empty
// answer. The log-ins that send the password as it is
// ("mysql_clear_password", "dialog") are replaced by guards that send it
// only over an encrypted session, with or without tls=true; sha256 and
// caching_sha2 never fetch the server's RSA key over an unencrypted
// session, which would hand the password to whoever answers with a key of
// their own. And after each open, before any statement of ours, the client
// library is asked for the session's cipher (never the server: a relay
// that strips TLS answers for it) and whether the certificate's name was
// checked, and a session without either is closed.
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

    // Stripped: a session came up without TLS (its log-in went out);
    // AnswerWithheld: the log-in was given up before its answer.
    // ServerKeyUnknown: the log-in wanted the server's RSA key, which is
    // not fetched over an unencrypted session; WrongName: the certificate
    // is made out to another name; NameUnchecked: a session whose
    // certificate's name went unchecked.
    enum class Failure {
        Other, Stripped, AnswerWithheld, Untrusted, TlsFailed, ClearPassword, ServerKeyUnknown, WrongName,
        NameUnchecked
    };
    // Which of these a failure's text (openFailure, check) tells.
    static Failure failureOf(const QString &text);
    // The German line for a failure (empty for Other).
    static QString failureText(Failure failure, const QString &host);

    // The file with the RSA public key of the server at host and port (PEM)
    // that the log-ins sha256_password and caching_sha2_password encipher
    // the password with over an unencrypted session; empty: none, and such
    // a log-in without TLS fails.
    static void setServerPublicKey(const QString &host, int port, const QString &file);
    // For tests of the check after the open alone: the log-in guards let
    // every log-in through as the client library would, as when they could
    // not be put in place.
    static void setLogInGuardsBypassed(bool bypassed);
};
