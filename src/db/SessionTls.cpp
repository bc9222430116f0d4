#include "SessionTls.h"

#include "DbErrorText.h"

#include <QDebug>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QReadWriteLock>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>

#include <dlfcn.h>
#include <errmsg.h>
#include <mariadb_version.h>
#include <mysql.h>
#include <mysql/plugin_auth.h>

#include <atomic>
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
const char kKeyRequestRefused[] = " refused: the server's RSA key would come over an unencrypted session";
const char kNameUnchecked[] = " refused: the server certificate's name was not checked";
// The client library's words when the certificate is not made out to the
// host it connected to (its own check, MYSQL_OPT_SSL_VERIFY_SERVER_CERT).
const char kLibraryNameMismatch[] = "Validation of SSL server certificate failed";

std::atomic_bool g_guardsBypassed { false };

// The server public key files the settings name, by "host:port".
QReadWriteLock g_publicKeysLock;
QHash<QString, QByteArray> g_publicKeys;

QString serverKey(const char *host, unsigned port)
{
    return QString::fromUtf8(host ? host : "") + QLatin1Char(':') + QString::number(port);
}

void setRefusal(MYSQL *mysql, const char *plugin, const char *words)
{
    mysql->net.last_errno = CR_AUTH_PLUGIN_ERR;
    std::snprintf(mysql->net.last_error, sizeof mysql->net.last_error, "%s%s", plugin, words);
    std::snprintf(mysql->net.sqlstate, sizeof mysql->net.sqlstate, "HY000");
}

// TLS was asked for (an SSL_ option).
bool tlsAsked(const MYSQL *mysql)
{
    const st_mysql_options &asked = mysql->options;
    return asked.ssl_key || asked.ssl_cert || asked.ssl_ca || asked.ssl_capath || asked.ssl_cipher;
}

// The session is encrypted, or the server's greeting offers TLS: then the
// client library starts TLS within the first packet it sends.
bool tlsUnderway(MYSQL *mysql)
{
    return mysql_get_ssl_cipher(mysql) || (tlsAsked(mysql) && (mysql->server_capabilities & CLIENT_SSL));
}

// An answer to the server's password challenge (a hash or a signature made
// from the password) goes out only when TLS was not asked for, or TLS is
// under way before the answer. A greeting without TLS is a server without
// it or a relay that stripped it; that answer could log whoever sits there
// in.
bool answerRefused(MYSQL *mysql, const char *plugin)
{
    if (!tlsAsked(mysql) || tlsUnderway(mysql))
        return false;
    setRefusal(mysql, plugin, kAnswerRefused);
    return true;
}

// Whether the client library checks the server certificate's name against
// the host it connects to (as given, never a name the server tells).
bool nameChecked(MYSQL *mysql)
{
    my_bool checked = 0;
    return mysql_get_optionv(mysql, MYSQL_OPT_SSL_VERIFY_SERVER_CERT, &checked) == 0 && checked;
}

// Before the first packet, while TLS is still to come, the client library
// is told to check the certificate's name in its handshake (Qt 5.15's
// driver passes no option for it): a certificate made out to another name
// ends the handshake before the log-in packet. A session whose TLS came up
// without that check (a log-in no guard saw first) gets nothing here.
bool nameUnchecked(MYSQL *mysql, const char *plugin)
{
    if (!mysql_get_ssl_cipher(mysql)) {
        if (tlsAsked(mysql) && !nameChecked(mysql)) {
            const my_bool check = 1;
            mysql_optionsv(mysql, MYSQL_OPT_SSL_VERIFY_SERVER_CERT, &check);
        }
        return false;
    }
    if (nameChecked(mysql))
        return false;
    setRefusal(mysql, plugin, kNameUnchecked);
    return true;
}

// The password itself: over an encrypted session whose certificate's name
// was checked only.
bool refusedInTheClear(MYSQL *mysql, const char *plugin)
{
    if (g_guardsBypassed)
        return false;
    if (mysql_get_ssl_cipher(mysql))
        return nameUnchecked(mysql, plugin);
    setRefusal(mysql, plugin, kPlainPasswordRefused);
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
    // The one-byte packet that asks the server for its RSA key (0: none).
    unsigned char keyRequest;
};
ChallengeLogIn g_challengeLogIns[] = {
    { "mysql_native_password", nullptr, 0 },
    { "mysql_old_password", nullptr, 0 },
    { "caching_sha2_password", nullptr, 2 },
    { "sha256_password", nullptr, 1 },
    { "client_ed25519", nullptr, 0 },
};

// sha256_password and caching_sha2_password send the password itself over
// TLS, and without TLS enciphered with the server's RSA key. That key,
// fetched over an unencrypted session, is whatever someone on the way
// hands over, who then reads the password: it is not asked for (the
// reference client's default, get-server-public-key off). A key file the
// settings name for the server is used instead.
struct KeyRequestGuard
{
    MYSQL_PLUGIN_VIO vio;   // first: what the library's plugin is given
    MYSQL_PLUGIN_VIO *library;
    MYSQL *mysql;
    const ChallengeLogIn *logIn;
    bool refused;
};

int readPacket(MYSQL_PLUGIN_VIO *vio, unsigned char **packet)
{
    MYSQL_PLUGIN_VIO *library = reinterpret_cast<KeyRequestGuard *>(vio)->library;
    return library->read_packet(library, packet);
}

int writeUnlessKeyRequest(MYSQL_PLUGIN_VIO *vio, const unsigned char *packet, int length)
{
    auto *guard = reinterpret_cast<KeyRequestGuard *>(vio);
    if (length == 1 && packet[0] == guard->logIn->keyRequest && !tlsUnderway(guard->mysql)) {
        guard->refused = true;
        return 1;
    }
    return guard->library->write_packet(guard->library, packet, length);
}

void vioInfo(MYSQL_PLUGIN_VIO *vio, st_plugin_vio_info *info)
{
    MYSQL_PLUGIN_VIO *library = reinterpret_cast<KeyRequestGuard *>(vio)->library;
    library->info(library, info);
}

void useServerPublicKey(MYSQL *mysql)
{
    QReadLocker lock(&g_publicKeysLock);
    const QByteArray file = g_publicKeys.value(serverKey(mysql->host, mysql->port));
    if (!file.isEmpty())
        mysql_optionsv(mysql, MYSQL_SERVER_PUBLIC_KEY, file.constData());
}

template <int I>
int answerOverTlsOnly(MYSQL_PLUGIN_VIO *vio, MYSQL *mysql)
{
    const ChallengeLogIn &logIn = g_challengeLogIns[I];
    if (g_guardsBypassed)
        return logIn.answer(vio, mysql);
    if (answerRefused(mysql, logIn.name) || nameUnchecked(mysql, logIn.name))
        return CR_ERROR;
    if (!logIn.keyRequest)
        return logIn.answer(vio, mysql);
    useServerPublicKey(mysql);
    KeyRequestGuard guard { { readPacket, writeUnlessKeyRequest, vioInfo }, vio, mysql, &logIn, false };
    const int result = logIn.answer(&guard.vio, mysql);
    if (!guard.refused)
        return result;
    // The plugin's own words on the failed request would hide why.
    setRefusal(mysql, logIn.name, kKeyRequestRefused);
    return CR_ERROR;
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
    const bool encrypted = cipher && *cipher;
    if (encrypted && nameChecked(handle))
        return true;
    qWarning() << "MySQL session to" << connection.hostName()
               << (encrypted ? "without a check of the certificate's name, closed" : "without TLS, closed");
    connection.close();
    if (refusal)
        *refusal = DbErrorText::withDriverText(
            failureText(encrypted ? Failure::NameUnchecked : Failure::Stripped, connection.hostName()),
            handle ? QString() : QStringLiteral("no client handle of the MySQL driver"));
    return false;
}

void SessionTls::setServerPublicKey(const QString &host, int port, const QString &file)
{
    QWriteLocker lock(&g_publicKeysLock);
    const QString key = serverKey(host.toUtf8().constData(), unsigned(port));
    if (file.isEmpty())
        g_publicKeys.remove(key);
    else
        g_publicKeys.insert(key, QFile::encodeName(file));
}

void SessionTls::setLogInGuardsBypassed(bool bypassed)
{
    g_guardsBypassed = bypassed;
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
    if (text.contains(QLatin1String(kKeyRequestRefused)))
        return Failure::ServerKeyUnknown;
    if (text.contains(QLatin1String(kNameUnchecked)))
        return Failure::NameUnchecked;
    if (text.contains(QLatin1String(kLibraryNameMismatch)))
        return Failure::WrongName;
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
    case Failure::ServerKeyUnknown:
        return tr("Die Anmeldung am Datenbankserver %1 wurde abgebrochen: das Anmeldeverfahren des Servers "
                  "verschlüsselt das Passwort mit dem Schlüssel des Servers, und den müsste der Server über die "
                  "unverschlüsselte Verbindung schicken, wo ihn jeder auf dem Weg unterschieben kann. Das Passwort "
                  "wurde nicht gesendet. Schalte TLS ein (tls=true in mysql.setup) oder trage in mysql.setup unter "
                  "serverpublickey die Datei mit dem öffentlichen Schlüssel des Servers ein.")
            .arg(host);
    case Failure::WrongName:
        return tr("Das Zertifikat des Datenbankservers ist nicht auf %1 ausgestellt. Die Verbindung wurde vor der "
                  "Anmeldung abgebrochen, das Passwort wurde nicht gesendet. Trage in mysql.setup unter hostname den "
                  "Namen ein, auf den das Zertifikat des Servers ausgestellt ist.")
            .arg(host);
    case Failure::NameUnchecked:
        return tr("Die Verbindung zum Datenbankserver %1 wurde getrennt: ob sein Zertifikat auf diesen Namen "
                  "ausgestellt ist, wurde nicht geprüft. Daten wurden über diese Verbindung keine gelesen oder "
                  "geschrieben.")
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
