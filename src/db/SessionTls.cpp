#include "SessionTls.h"

#include "DbErrorText.h"

#include <QDebug>
#include <QHash>
#include <QMutex>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>

#include <dlfcn.h>
#include <errmsg.h>
#include <mariadb_version.h>
#include <mysql.h>
#include <mysql/plugin_auth.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>

// The client plugin interface (mysql/client_plugin.h, which Debian's
// libmariadb-dev cannot include: it names a header the package lacks).
struct st_mysql_client_plugin;
extern "C" st_mysql_client_plugin *STDCALL mysql_client_register_plugin(MYSQL *mysql, st_mysql_client_plugin *plugin);

namespace {

constexpr int kAuthenticationPlugin = 2;              // MYSQL_CLIENT_AUTHENTICATION_PLUGIN
constexpr unsigned kAuthenticationInterface = 0x0100; // its interface version

struct AuthenticationPlugin
{
    int type;
    unsigned int interfaceVersion;
    const char *name;
    const char *author;
    const char *description;
    unsigned int version[3];
    const char *license;
    void *mysqlApi;
    int (*init)(char *, size_t, int, va_list);
    int (*deinit)();
    int (*options)(const char *, const void *);
    int (*authenticateUser)(MYSQL_PLUGIN_VIO *vio, MYSQL *mysql);
};

// The words of a refusal of the guards below (English, as the driver's
// are), which failureOf finds.
const char kPlainPasswordRefused[] = " refused: the password would travel unencrypted";

bool refusedInTheClear(MYSQL *mysql, const char *plugin)
{
    if (mysql_get_ssl_cipher(mysql))
        return false;
    mysql->net.last_errno = CR_AUTH_PLUGIN_ERR;
    std::snprintf(mysql->net.last_error, sizeof mysql->net.last_error, "%s%s", plugin, kPlainPasswordRefused);
    std::snprintf(mysql->net.sqlstate, sizeof mysql->net.sqlstate, "HY000");
    return true;
}

// "mysql_clear_password" (LDAP or PAM log-ins): the password itself, over
// an encrypted session only.
int clearPasswordOverTlsOnly(MYSQL_PLUGIN_VIO *vio, MYSQL *mysql)
{
    if (refusedInTheClear(mysql, "mysql_clear_password"))
        return CR_ERROR;
    const char *password = mysql->passwd ? mysql->passwd : "";
    if (vio->write_packet(vio, reinterpret_cast<const unsigned char *>(password), int(std::strlen(password)) + 1))
        return CR_ERROR;
    return CR_OK;
}

int initPlugin(AuthenticationPlugin *plugin, char *error, size_t size, int argc, ...)
{
    va_list args;
    va_start(args, argc);
    const int result = plugin->init(error, size, argc, args);
    va_end(args);
    return result;
}

// The client library's own plugin of that name, from its plugin folder
// (loaded once, kept).
AuthenticationPlugin *libraryPlugin(const char *name)
{
    static QMutex mutex;
    static QHash<QByteArray, AuthenticationPlugin *> loaded;
    QMutexLocker lock(&mutex);
    if (loaded.contains(name))
        return loaded.value(name);
    const QByteArray folder = qEnvironmentVariableIsEmpty("MARIADB_PLUGIN_DIR") ? QByteArray(MARIADB_PLUGINDIR)
                                                                                : qgetenv("MARIADB_PLUGIN_DIR");
    AuthenticationPlugin *plugin = nullptr;
    if (void *library = dlopen((folder + '/' + name + ".so").constData(), RTLD_NOW)) {
        auto *declared = static_cast<AuthenticationPlugin *>(dlsym(library, "_mysql_client_plugin_declaration_"));
        char error[512] = { 0 };
        if (declared && declared->type == kAuthenticationPlugin && declared->name
            && qstrcmp(declared->name, name) == 0 && declared->authenticateUser
            && (!declared->init || initPlugin(declared, error, sizeof error, 0) == 0))
            plugin = declared;
    }
    if (!plugin)
        qWarning() << "The client library's log-in plugin" << name << "could not be loaded";
    loaded.insert(name, plugin);
    return plugin;
}

// "dialog" (PAM log-ins) answers the server's password question with the
// password: the library's own plugin, over an encrypted session only.
int dialogOverTlsOnly(MYSQL_PLUGIN_VIO *vio, MYSQL *mysql)
{
    if (refusedInTheClear(mysql, "dialog"))
        return CR_ERROR;
    AuthenticationPlugin *plugin = libraryPlugin("dialog");
    return plugin ? plugin->authenticateUser(vio, mysql) : CR_ERROR;
}

AuthenticationPlugin clearPasswordGuard = {
    kAuthenticationPlugin, kAuthenticationInterface, "mysql_clear_password", "Kalvento",
    "Clear password, over an encrypted session only", { 1, 0, 0 }, "LGPL", nullptr, nullptr, nullptr, nullptr,
    clearPasswordOverTlsOnly,
};

AuthenticationPlugin dialogGuard = {
    kAuthenticationPlugin, kAuthenticationInterface, "dialog", "Kalvento",
    "Dialog log-in, over an encrypted session only", { 1, 0, 0 }, "LGPL", nullptr, nullptr, nullptr, nullptr,
    dialogOverTlsOnly,
};

// The client library takes the first plugin of a name it has: registered
// before any connection, the guards stand in for the library's own (files
// it would load only when a server asks for them).
bool registerPlainPasswordGuards()
{
    if (mysql_library_init(0, nullptr, nullptr) != 0)
        return false;
    MYSQL *handle = mysql_init(nullptr);
    if (!handle)
        return false;
    bool registered = true;
    for (AuthenticationPlugin *guard : { &clearPasswordGuard, &dialogGuard }) {
        if (!mysql_client_register_plugin(handle, reinterpret_cast<st_mysql_client_plugin *>(guard))) {
            qWarning() << "The guard of the log-in" << guard->name << "could not be registered:" << mysql_error(handle);
            registered = false;
        }
    }
    mysql_close(handle);
    return registered;
}

[[maybe_unused]] const bool g_plainPasswordsGuarded = registerPlainPasswordGuards();

MYSQL *handleOf(const QSqlDatabase &connection)
{
    if (!connection.driver())
        return nullptr;
    const QVariant handle = connection.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "MYSQL*") != 0)
        return nullptr;
    return *static_cast<MYSQL *const *>(handle.constData());
}

const QString &strippedMarker()
{
    static const QString text = QStringLiteral("verlangt ist eine verschlüsselte Verbindung");
    return text;
}

} // namespace

bool SessionTls::requested(const QSqlDatabase &connection)
{
    return connection.driverName() == QLatin1String("QMYSQL")
        && connection.connectOptions().contains(QLatin1String("SSL_"));
}

bool SessionTls::check(QSqlDatabase &connection, QString *refusal)
{
    if (!requested(connection) || !connection.isOpen())
        return true;
    MYSQL *handle = handleOf(connection);
    const char *cipher = handle ? mysql_get_ssl_cipher(handle) : nullptr;
    if (cipher && *cipher)
        return true;
    qWarning() << "MySQL session to" << connection.hostName() << "without TLS, closed";
    connection.close();
    if (refusal)
        *refusal = DbErrorText::withDriverText(
            failureText(Failure::Stripped, connection.hostName()),
            handle ? QString() : QStringLiteral("no client handle of the MySQL driver"));
    return false;
}

QString SessionTls::openFailure(const QSqlDatabase &connection)
{
    const QString driverText = connection.lastError().text();
    const Failure failure = failureOf(driverText);
    if (failure == Failure::Other)
        return driverText;
    return DbErrorText::withDriverText(failureText(failure, connection.hostName()), driverText);
}

SessionTls::Failure SessionTls::failureOf(const QString &text)
{
    if (text.contains(strippedMarker()))
        return Failure::Stripped;
    if (text.contains(QLatin1String(kPlainPasswordRefused)))
        return Failure::ClearPassword;
    if (!text.contains(QLatin1String("TLS/SSL error"), Qt::CaseInsensitive))
        return Failure::Other;
    if (text.contains(QLatin1String("certificate"), Qt::CaseInsensitive)
        || text.contains(QLatin1String("verify"), Qt::CaseInsensitive))
        return Failure::Untrusted;
    return Failure::TlsFailed;
}

QString SessionTls::failureText(Failure failure, const QString &host)
{
    switch (failure) {
    case Failure::Stripped:
        return tr("Die Verbindung zum Datenbankserver %1 wurde getrennt: verlangt ist eine verschlüsselte Verbindung "
                  "(tls=true in mysql.setup), sie kam aber unverschlüsselt zustande. Entweder bietet der Server kein "
                  "TLS an, oder jemand auf dem Weg hat die Verschlüsselung entfernt. Vor dieser Prüfung ging nur die "
                  "Anmeldung unverschlüsselt über das Netz: Benutzername, Datenbankname und die aus dem Passwort "
                  "berechnete Antwort auf die Anmeldefrage des Servers, nicht das Passwort selbst. Wer die "
                  "Verschlüsselung entfernt hat, kann diese eine Anmeldung selbst nutzen; ändere im Zweifel das "
                  "Passwort. Daten wurden über diese Verbindung keine gelesen oder geschrieben.")
            .arg(host);
    case Failure::ClearPassword:
        return tr("Die Anmeldung am Datenbankserver %1 wurde abgebrochen: der Server verlangt das Passwort im "
                  "Klartext, die Verbindung ist aber nicht verschlüsselt. Das Passwort wurde nicht gesendet. Schalte "
                  "TLS ein (tls=true in mysql.setup) oder lass den Benutzer am Server ein anderes "
                  "Anmeldeverfahren nutzen.")
            .arg(host);
    case Failure::Untrusted:
        return tr("Der Datenbankserver %1 zeigt ein Zertifikat, dem dieser Rechner nicht vertraut. Die Verbindung "
                  "wurde nicht aufgebaut. Trage in mysql.setup unter tlsca die Datei der Zertifizierungsstelle ein, "
                  "die das Zertifikat des Servers ausgestellt hat.")
            .arg(host);
    case Failure::TlsFailed:
        return tr("Die verschlüsselte Verbindung zum Datenbankserver %1 kam nicht zustande (TLS). Die Verbindung "
                  "wurde nicht aufgebaut.")
            .arg(host);
    case Failure::Other:
        break;
    }
    return QString();
}
