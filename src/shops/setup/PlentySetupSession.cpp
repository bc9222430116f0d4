/*
 * Joins a PlentyClient with the Shopware worker it runs on and the network manager both depend on.
 * Address, token and last error live in the worker, while the status and network error of a get
 * are kept in members here. Address and token have to be set before the requests that use them.
 */
#include "PlentySetupSession.h"

#include "shops/Shopware.h"

#include <QRegularExpression>
#include <QUrl>

PlentySetupSession::PlentySetupSession()
    : m_worker(std::make_unique<Shopware>())
{
    m_worker->networkManager = &m_manager;
    m_client = std::make_unique<PlentyClient>(*m_worker);
}

PlentySetupSession::PlentySetupSession(const QString &address, const QString &token)
    : PlentySetupSession()
{
    setAddress(address);
    setToken(token);
}

PlentySetupSession::~PlentySetupSession()
{
    // The client was built on the worker and goes first. The manager is declared after the worker
    // and so is destroyed before it, which is why the worker's pointer to it is cleared here.
    m_client.reset();
    m_worker->networkManager = nullptr;
}

QString PlentySetupSession::shopAddress(const QString &typed)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return text;
    // A scheme is only what stands before "://" ("shop.de:8080" names a port).
    static const QRegularExpression schemed(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
    QUrl url(schemed.match(text).hasMatch() ? text : QStringLiteral("https://") + text);
    if (url.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) == 0)
        url.setScheme(QStringLiteral("https"));
    QString address = url.isValid() ? url.toString() : text;
    if (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    return address;
}

void PlentySetupSession::setAddress(const QString &address)
{
    m_worker->current.shopUrl = address;
}

void PlentySetupSession::setToken(const QString &token)
{
    m_worker->current.apiKey = token;
}

bool PlentySetupSession::login(const QString &user, const QString &password, PlentyClient::Tokens &tokens,
                               bool *readable)
{
    // Kept before the request is sent, so it is known after a failed log-in too.
    m_password = password;
    m_worker->lastError.clear();
    return m_client->requestTokens(user, password, tokens, readable);
}

QString PlentySetupSession::get(const QString &pathAndQuery, PlentyClient::Headers *headers)
{
    // Cleared first, so that an error left by an earlier call is not taken for this one's.
    m_worker->lastError.clear();
    return m_client->get(pathAndQuery, PlentyClient::requestTimeoutMs(), headers, nullptr, &m_getStatus,
                         &m_getNetworkError);
}

QString PlentySetupSession::lastError() const
{
    return m_worker->lastError;
}

int PlentySetupSession::lastStatus() const
{
    return m_worker->lastStatus;
}

int PlentySetupSession::lastNetworkError() const
{
    return m_worker->lastNetworkError;
}

QString PlentySetupSession::address() const
{
    return m_worker->current.shopUrl;
}

QString PlentySetupSession::token() const
{
    return m_worker->current.apiKey;
}
