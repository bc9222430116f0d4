#pragma once

#include <QHash>
#include <QMutex>
#include <QString>
#include <QUrl>

// The one place that knows where every outside peer lives and which
// deployment secrets the program was given.
//
// Addresses and time-outs come from built-in defaults, overridden by the INI
// file named in the environment variable KALVENTO_ENDPOINTS ([endpoints] and
// [timeouts] groups). Secrets (cipher keys, partner keys, salts, client
// credentials) come from the INI file named in KALVENTO_SECRETS ([secrets]
// group), or from "secrets.ini" beside the program; they have built-in
// defaults only where the program shipped with one. Secrets are never logged.
class ServiceEndpoints
{
public:
    static ServiceEndpoints &instance();

    // Base address or host of a peer, e.g. "kvapiurl", "helpurl".
    QString url(const QString &name) const;
    // Time-out in milliseconds of a peer or kind of call.
    int timeoutMs(const QString &name, int fallback = 30000) const;
    // A deployment secret; empty when none was configured.
    QString secret(const QString &name) const;

    // For tests and start-up: override single values at run time.
    void setUrl(const QString &name, const QString &value);
    void setTimeoutMs(const QString &name, int ms);
    void setSecret(const QString &name, const QString &value);

    // Re-reads the defaults and the INI files named by the environment.
    void reload();

private:
    ServiceEndpoints();
    void loadDefaults();
    void loadFile(const QString &path, bool secrets);

    mutable QMutex m_mutex;
    QHash<QString, QString> m_urls;
    QHash<QString, int> m_timeouts;
    QHash<QString, QString> m_secrets;
};
