#include "ServiceEndpoints.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSettings>

namespace {

// Built-in addresses of every outside peer. Later subsystems add theirs here.
struct UrlDefault { const char *name; const char *value; };
const UrlDefault kUrlDefaults[] = {
    { "kvapiurl", "https://api.kalvento.de/v2/" },
    // Hosted MySQL service: two former addresses and the current host name.
    { "mysqlhosted.former1", "85.13.140.20" },
    { "mysqlhosted.former2", "mysql.kalvento.de" },
    { "mysqlhosted.current", "db.kalvento.de" },
    { "helpurl", "https://hilfe.kalvento.de/" },
    { "website", "https://www.kalvento.de/" },
    // An outside forum on classified ads (the help menu's forum action).
    { "forum", "https://www.kleinanzeigen-forum.de/" },
    { "supportmail", "support@kalvento.de" },
    // The maker's download server: information pages, small helper scripts,
    // the update and beta feeds and the installers under "/downloads/".
    { "makerweb", "https://www.kalvento.de/" },
    // The maker's support-ticket server ("/kalvento_v2/createticket.php").
    { "supportserver", "https://support.kalvento.de/" },
    // Plain ws because the chat server speaks nothing else; wss works too.
    { "chatserver", "ws://chat.kalvento.de:8065/api/v4/websocket" },
    { "ebayklapi", "https://api.kleinanzeigen.de/api/" },
    { "ebayklweb", "https://www.kleinanzeigen.de/" },
    // Not an address that is fetched: the base of the namespace names of
    // the marketplace's ad schema.
    { "ebayklschema", "http://www.ebayclassifiedsgroup.com" },
    { "marktdeapi", "https://api.markt.de/" },
    { "kalaydoapi", "https://api.kalaydo.de/" },
    { "quokaapi", "https://api.quoka.de/" },
    { "shpockapi", "https://api.shpock.com/graphql" },
    { "shpockbizapi", "https://business.shpock.com/graphql" },
    { "shpockimages", "https://img.shpock.com/" },
    { "willhabenweb", "https://www.willhaben.at/" },
    { "willhabenmessaging", "https://api.willhaben.at/" },
    // Sent in headers of the willhaben web API, not fetched.
    { "willhabenhost", "www.willhaben.at" },
    { "willhabenclient", "api@willhaben.at" },
    { "quokaweb", "https://www.quoka.de/" },
    { "marktdeweb", "https://www.markt.de/" },
    { "kalaydoweb", "https://www.kalaydo.de/" },
    { "gebrauchtweb", "https://www.gebraucht.de/" },
    { "shpockweb", "https://www.shpock.com/" },
    // The maker's cloud file server (flat category lists).
    { "cloudfiles", "https://cloud.kalvento.de/" },
    { "ebayweb", "https://www.ebay.de/" },
    // eBay's picture server (search-agent result pictures).
    { "ebaypictures", "https://i.ebayimg.com/" },
    { "ebaytradingapi", "https://api.ebay.com/ws/api.dll" },
    // eBay's sign-in page, where a seller lets the program fetch a token.
    { "ebaysignin", "https://signin.ebay.de/ws/eBayISAPI.dll" },
    // The Afterbuy XML API's interface endpoint (shop import).
    { "afterbuyapi", "https://api.afterbuy.de/afterbuy/ABInterface.aspx" },
    // The maker's feed server: "/feedcloud/check.php" and the published
    // pictures below "/feedcloud/images/". It asks for no credentials.
    { "feedserver", "https://feeds.kalvento.de/" },
};

struct TimeoutDefault { const char *name; int ms; };
const TimeoutDefault kTimeoutDefaults[] = {
    { "api", 30000 },
    { "download", 10000 },
};

// Secrets the program shipped with; everything else must be configured.
struct SecretDefault { const char *name; const char *value; };
const SecretDefault kSecretDefaults[] = {
    { "dummy", "" },
    // Keys of the credential cipher: the values installations were shipped
    // with, so stored passwords and tokens stay readable.
    { "cipherkey.accounts", "0x5a3c91e7d2b46f08" },
    { "cipherkey.shops", "0x1f7e2c9a4b6d8035" },
    { "cipherkey.settings", "0x6c2a9e41b7d35f90" },
    // The partner values the Quoka API knows the program by.
    { "quoka.partneruserid", "kalv1ent0id" },
    { "quoka.categoryuserid", "kv7q2m4x9" },
    { "quoka.enquirysalt", "Q7kV2m9xL4pA" },
};

} // namespace

ServiceEndpoints &ServiceEndpoints::instance()
{
    static ServiceEndpoints endpoints;
    return endpoints;
}

ServiceEndpoints::ServiceEndpoints()
{
    reload();
}

void ServiceEndpoints::reload()
{
    {
        QMutexLocker lock(&m_mutex);
        m_urls.clear();
        m_timeouts.clear();
        m_secrets.clear();
        loadDefaults();
    }
    const QString endpoints = qEnvironmentVariable("KALVENTO_ENDPOINTS");
    if (!endpoints.isEmpty())
        loadFile(endpoints, false);

    QString secrets = qEnvironmentVariable("KALVENTO_SECRETS");
    if (secrets.isEmpty() && QCoreApplication::instance())
        secrets = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("secrets.ini"));
    if (!secrets.isEmpty() && QFileInfo::exists(secrets))
        loadFile(secrets, true);
}

void ServiceEndpoints::loadDefaults()
{
    for (const auto &d : kUrlDefaults)
        m_urls.insert(QString::fromLatin1(d.name), QString::fromLatin1(d.value));
    for (const auto &d : kTimeoutDefaults)
        m_timeouts.insert(QString::fromLatin1(d.name), d.ms);
    for (const auto &d : kSecretDefaults)
        m_secrets.insert(QString::fromLatin1(d.name), QString::fromLatin1(d.value));
}

void ServiceEndpoints::loadFile(const QString &path, bool secrets)
{
    QSettings ini(path, QSettings::IniFormat);
    QMutexLocker lock(&m_mutex);
    if (secrets) {
        ini.beginGroup(QStringLiteral("secrets"));
        for (const QString &key : ini.childKeys())
            m_secrets.insert(key, ini.value(key).toString());
        ini.endGroup();
        return;
    }
    ini.beginGroup(QStringLiteral("endpoints"));
    for (const QString &key : ini.childKeys())
        m_urls.insert(key, ini.value(key).toString());
    ini.endGroup();
    ini.beginGroup(QStringLiteral("timeouts"));
    for (const QString &key : ini.childKeys())
        m_timeouts.insert(key, ini.value(key).toInt());
    ini.endGroup();
}

QString ServiceEndpoints::url(const QString &name) const
{
    QMutexLocker lock(&m_mutex);
    return m_urls.value(name);
}

int ServiceEndpoints::timeoutMs(const QString &name, int fallback) const
{
    QMutexLocker lock(&m_mutex);
    return m_timeouts.value(name, fallback);
}

QString ServiceEndpoints::secret(const QString &name) const
{
    QMutexLocker lock(&m_mutex);
    return m_secrets.value(name);
}

void ServiceEndpoints::setUrl(const QString &name, const QString &value)
{
    QMutexLocker lock(&m_mutex);
    m_urls.insert(name, value);
}

void ServiceEndpoints::setTimeoutMs(const QString &name, int ms)
{
    QMutexLocker lock(&m_mutex);
    m_timeouts.insert(name, ms);
}

void ServiceEndpoints::setSecret(const QString &name, const QString &value)
{
    QMutexLocker lock(&m_mutex);
    m_secrets.insert(name, value);
}
