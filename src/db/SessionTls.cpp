#include "SessionTls.h"

#include "DbErrorText.h"

#include <QDebug>
#include <QFile>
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
#include <iterator>
#include <utility>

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
const char kAnswerRefused[] = " refused: TLS was asked for, the session is not encrypted";

void setRefusal(MYSQL *mysql, const char *plugin, const char *words)
{
    mysql->net.last_errno = CR_AUTH_PLUGIN_ERR;
    std::snprintf(mysql->net.last_error, sizeof mysql->net.last_error, "%s%s", plugin, words);
    std::snprintf(mysql->net.sqlstate, sizeof mysql->net.sqlstate, "HY000");
}

bool refusedInTheClear(MYSQL *mysql, const char *plugin)
{
    if (mysql_get_ssl_cipher(mysql))
        return false;
    setRefusal(mysql, plugin, kPlainPasswordRefused);
    return true;
}

// An answer to the server's password challenge (a hash or a signature made
// from the password) goes out only when TLS was not asked for (no SSL_
// option), the session is encrypted, or the server's greeting offers TLS:
// then the client library starts TLS within the first packet it sends,
// before the answer. A greeting without TLS is a server without it or a
// relay that stripped it; that answer could log whoever sits there in.
bool answerRefused(MYSQL *mysql, const char *plugin)
{
    const st_mysql_options &asked = mysql->options;
    if (!(asked.ssl_key || asked.ssl_cert || asked.ssl_ca || asked.ssl_capath || asked.ssl_cipher)
        || mysql_get_ssl_cipher(mysql) || (mysql->server_capabilities & CLIENT_SSL))
        return false;
    setRefusal(mysql, plugin, kAnswerRefused);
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

// The log-ins that answer a challenge: the client library's own, each
// with its function that answers, wrapped by answerOverTlsOnly.
using Answer = int (*)(MYSQL_PLUGIN_VIO *, MYSQL *);
struct ChallengeLogIn
{
    const char *name;
    Answer answer;
};
ChallengeLogIn g_challengeLogIns[] = {
    { "mysql_native_password", nullptr },
    { "mysql_old_password", nullptr },
    { "caching_sha2_password", nullptr },
    { "sha256_password", nullptr },
    { "client_ed25519", nullptr },
};

template <int I>
int answerOverTlsOnly(MYSQL_PLUGIN_VIO *vio, MYSQL *mysql)
{
    if (answerRefused(mysql, g_challengeLogIns[I].name))
        return CR_ERROR;
    return g_challengeLogIns[I].answer(vio, mysql);
}

// Whether the bytes at address may be written (the process's own map).
bool writable(const void *address)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    const auto at = reinterpret_cast<quintptr>(address);
    for (QByteArray line = maps.readLine(); !line.isEmpty(); line = maps.readLine()) {
        const int dash = line.indexOf('-');
        const int space = line.indexOf(' ', dash);
        if (dash < 0 || space < 0)
            continue;
        const quintptr from = line.left(dash).toULongLong(nullptr, 16);
        const quintptr to = line.mid(dash + 1, space - dash - 1).toULongLong(nullptr, 16);
        if (at >= from && at + sizeof(Answer) <= to)
            return line.mid(space + 1, 2) == "rw";
    }
    return false;
}

// The library knows its native log-in (and the old one) from its start,
// and a second plugin of a known name is not taken: registering one returns
// the library's own. So the library's records of these log-ins (built in,
// or loaded from its plugin folder now) get the guard as their function,
// the library's function kept behind it. A log-in the library lacks has
// nothing to guard.
template <int... I>
bool guardChallengeLogIns(MYSQL *handle, std::integer_sequence<int, I...>)
{
    const Answer guards[] = { answerOverTlsOnly<I>... };
    bool guarded = true;
    for (std::size_t i = 0; i < sizeof guards / sizeof *guards; ++i) {
        ChallengeLogIn &logIn = g_challengeLogIns[i];
        auto *plugin = reinterpret_cast<AuthenticationPlugin *>(
            mysql_client_find_plugin(handle, logIn.name, kAuthenticationPlugin));
        if (!plugin) {
            if (i == 0)
                guarded = false;   // the one every server may ask for
            continue;
        }
        if (plugin->type != kAuthenticationPlugin || qstrcmp(plugin->name, logIn.name) != 0
            || !plugin->authenticateUser || !writable(&plugin->authenticateUser)) {
            qWarning() << "The guard of the log-in" << logIn.name << "could not be put in place";
            guarded = false;
            continue;
        }
        if (plugin->authenticateUser == guards[i])
            continue;
        logIn.answer = plugin->authenticateUser;
        plugin->authenticateUser = guards[i];
    }
    return guarded;
}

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
        // A name the library has loaded already gives back its own plugin.
        if (mysql_client_register_plugin(handle, reinterpret_cast<st_mysql_client_plugin *>(guard))
            != reinterpret_cast<st_mysql_client_plugin *>(guard)) {
            qWarning() << "The guard of the log-in" << guard->name << "could not be registered:" << mysql_error(handle);
            registered = false;
        }
    }
    registered = guardChallengeLogIns(handle, std::make_integer_sequence<int, std::size(g_challengeLogIns)>())
        && registered;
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
    if (text.contains(QLatin1String(kAnswerRefused)))
        return Failure::AnswerWithheld;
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
    case Failure::AnswerWithheld:
        return tr("Die Anmeldung am Datenbankserver %1 wurde abgebrochen: verlangt ist eine verschlüsselte Verbindung "
                  "(tls=true in mysql.setup), die Verbindung ist aber unverschlüsselt. Entweder bietet der Server "
                  "kein TLS an, oder jemand auf dem Weg hat die Verschlüsselung entfernt. Weder das Passwort noch "
                  "die daraus berechnete Antwort auf die Anmeldefrage des Servers wurde gesendet. Benutzername und "
                  "Datenbankname können unverschlüsselt über das Netz gegangen sein. Daten wurden über diese "
                  "Verbindung keine gelesen oder geschrieben.")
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
