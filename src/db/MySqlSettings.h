#pragma once

#include <QSqlDatabase>
#include <QString>

// The MySQL connection settings of "mysql.setup" (an INI file in the data
// directory, keys at top level). The password is stored enciphered with the
// key for general settings. "tls" switches on an encrypted connection, which
// a server other than this machine should use; "tlsca" optionally names the
// CA file that signs the server's certificate. "serverpublickey" optionally
// names the file with the server's RSA public key, which the log-ins
// sha256_password and caching_sha2_password need without TLS (the key is
// never fetched over an unencrypted connection).
struct MySqlSettings
{
    QString hostName;
    int port = 3306;
    QString userName;
    QString password;      // plain text in memory
    QString databaseName;
    bool active = false;
    bool syncWorkstation = false;
    QString imagePath;
    bool tls = false;
    QString tlsCaFile;
    QString serverPublicKeyFile;

    // A stored password that does not decipher is taken as plain text (an
    // older or hand-written file).
    static MySqlSettings read(const QString &file);
    // Writes every key and leaves the file readable by its owner only;
    // returns false when the file could not be written or protected.
    bool write(const QString &file) const;

    // The host name as it is to be used: a former address of the hosted
    // service becomes its current one; any other host stays as it is.
    static QString currentHostName(const QString &host);

    // True for localhost and loopback addresses.
    bool isLocalHost() const;
    // The QMYSQL connect options for these settings: the time-outs, and TLS.
    QString connectOptions() const;
    // The client's connect, read and write time-outs every MySQL connection
    // of the program uses.
    static QString timeoutOptions();
    // Host, port, database, user, password and options onto a connection;
    // the server's public key file for the log-in guards
    // (SessionTls::setServerPublicKey).
    void applyTo(QSqlDatabase &connection) const;

    // Publishes the "mysql*" application properties every later connection
    // reads (and the server's public key file, as applyTo);
    // clearApplicationProperties() removes all of them.
    void publish() const;
    static void clearApplicationProperties();
};
