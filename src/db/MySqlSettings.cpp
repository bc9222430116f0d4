#include "MySqlSettings.h"

#include "SessionTls.h"

#include "common/AppFlags.h"
#include "common/CredentialCipher.h"
#include "common/ServiceEndpoints.h"

#include <QCoreApplication>
#include <QFile>
#include <QHostAddress>
#include <QSettings>

namespace {

const char *const kProperties[] = {
    "mysqlhostname", "mysqlport", "mysqldatabase", "mysqlusername", "mysqlpassword",
    "mysqlsyncworkstation", "mysqlactive", "mysqlimagepath", "mysqlconnectoptions",
};

} // namespace

MySqlSettings MySqlSettings::read(const QString &file)
{
    QSettings ini(file, QSettings::IniFormat);
    MySqlSettings s;
    s.hostName = ini.value(QStringLiteral("hostname")).toString();
    s.port = ini.value(QStringLiteral("port"), 3306).toInt();
    s.userName = ini.value(QStringLiteral("username")).toString();
    const QString stored = ini.value(QStringLiteral("password")).toString();
    if (!stored.isEmpty()) {
        CredentialCipher cipher(CredentialCipher::Kind::Settings);
        const QString plain = cipher.decryptText(stored);
        s.password = cipher.lastError() == CredentialCipher::ErrorNone ? plain : stored;
    }
    s.databaseName = ini.value(QStringLiteral("database")).toString();
    s.active = ini.value(QStringLiteral("active"), false).toBool();
    s.syncWorkstation = ini.value(QStringLiteral("syncworkstation"), false).toBool();
    s.imagePath = ini.value(QStringLiteral("imagepath")).toString();
    s.tls = ini.value(QStringLiteral("tls"), false).toBool();
    s.tlsCaFile = ini.value(QStringLiteral("tlsca")).toString();
    s.serverPublicKeyFile = ini.value(QStringLiteral("serverpublickey")).toString();
    return s;
}

bool MySqlSettings::write(const QString &file) const
{
    QSettings ini(file, QSettings::IniFormat);
    ini.setValue(QStringLiteral("hostname"), hostName);
    ini.setValue(QStringLiteral("port"), port);
    ini.setValue(QStringLiteral("username"), userName);
    ini.setValue(QStringLiteral("password"), CredentialCipher(CredentialCipher::Kind::Settings).encryptText(password));
    ini.setValue(QStringLiteral("database"), databaseName);
    ini.setValue(QStringLiteral("active"), active);
    ini.setValue(QStringLiteral("syncworkstation"), syncWorkstation);
    ini.setValue(QStringLiteral("imagepath"), imagePath);
    ini.setValue(QStringLiteral("tls"), tls);
    ini.setValue(QStringLiteral("tlsca"), tlsCaFile);
    ini.setValue(QStringLiteral("serverpublickey"), serverPublicKeyFile);
    ini.sync();
    if (ini.status() != QSettings::NoError)
        return false;
    // The file holds the database password: for this user's eyes only.
    return QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
}

QString MySqlSettings::currentHostName(const QString &host)
{
    const ServiceEndpoints &endpoints = ServiceEndpoints::instance();
    const QString trimmed = host.trimmed();
    if (!trimmed.isEmpty()
        && (trimmed == endpoints.url(QStringLiteral("mysqlhosted.former1"))
            || trimmed == endpoints.url(QStringLiteral("mysqlhosted.former2"))))
        return endpoints.url(QStringLiteral("mysqlhosted.current"));
    return host;
}

bool MySqlSettings::isLocalHost() const
{
    const QString host = hostName.trimmed().toLower();
    if (host.isEmpty() || host == QLatin1String("localhost"))
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

QString MySqlSettings::timeoutOptions()
{
    // Connect: a server on the network answers the handshake in well under a
    // second; 5 s also covers a slow VPN, and a server that is away or hung
    // holds a window no longer than that.
    // Read and write: 30 s, above the 20 s of the workstation poll, since a
    // statement the seller waits for (the list of thousands of ads, a move of
    // hundreds, a schema step at start) may run longer than one poll; and
    // above the session's row-lock wait (20 s, Dbfunc::prepareMySqlSession),
    // so a held lock ends as the server's error, not as a dropped connection.
    return QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=5;MYSQL_OPT_READ_TIMEOUT=30;MYSQL_OPT_WRITE_TIMEOUT=30");
}

QString MySqlSettings::connectOptions() const
{
    if (!tls)
        return timeoutOptions();
    // Any SSL option makes the client library negotiate TLS and check the
    // server certificate's chain. Qt 5's MySQL driver passes no option for
    // the check of its host name (it knows SSL_KEY, SSL_CERT, SSL_CA,
    // SSL_CAPATH and SSL_CIPHER only): the log-in guards switch it on
    // (SessionTls).
    if (!tlsCaFile.isEmpty())
        return timeoutOptions() + QStringLiteral(";SSL_CA=") + tlsCaFile;
    return timeoutOptions() + QStringLiteral(";SSL_CAPATH=/etc/ssl/certs");
}

void MySqlSettings::applyTo(QSqlDatabase &connection) const
{
    connection.setHostName(hostName);
    connection.setPort(port);
    connection.setDatabaseName(databaseName);
    connection.setUserName(userName);
    connection.setPassword(password);
    connection.setConnectOptions(connectOptions());
    SessionTls::setServerPublicKey(hostName, port, serverPublicKeyFile);
}

void MySqlSettings::publish() const
{
    QCoreApplication *app = QCoreApplication::instance();
    app->setProperty("mysqlhostname", hostName);
    app->setProperty("mysqlport", port);
    app->setProperty("mysqldatabase", databaseName);
    app->setProperty("mysqlusername", userName);
    app->setProperty("mysqlpassword", password);
    AppFlags::setSyncWorkstation(syncWorkstation);
    app->setProperty("mysqlactive", true);
    app->setProperty("mysqlimagepath", imagePath);
    const QString options = connectOptions();
    app->setProperty("mysqlconnectoptions", options.isEmpty() ? QVariant() : QVariant(options));
    SessionTls::setServerPublicKey(hostName, port, serverPublicKeyFile);
}

void MySqlSettings::clearApplicationProperties()
{
    QCoreApplication *app = QCoreApplication::instance();
    for (const char *name : kProperties)
        app->setProperty(name, QVariant());
    AppFlags::setSyncWorkstation(QVariant());
}
