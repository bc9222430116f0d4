/*
 * Sends the requests of one plentymarkets interface and looks after its tokens and call limits.
 * GET and POST both pass through address() and managerFor(), which refuses an address before the
 * Authorization header is built. login() and refresh() fetch a token pair through postJson() and
 * put it into worker.current with storeTokens(), from where the next request takes apiKey. Callers
 * run checkCalls() or checkCategoryCalls() on a reply's headers before they ask for more. When a
 * log-in, a refresh or a limit check returns false, the reason is in the worker's lastError.
 */
#include "PlentyClient.h"

#include "shops/ShopJson.h"
#include "shops/ShopRequest.h"
#include "shops/Shopware.h"

#include "common/Clock.h"
#include "common/PlentyCallLimits.h"
#include "common/ServiceEndpoints.h"
#include "common/TextFiles.h"
#include "common/WorkerWait.h"
#include "db/Dbfunc.h"
#include "db/ShopInterface.h"
#include "platforms/ApiRequest.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QNetworkAccessManager>
#include <QNetworkRequest>

namespace {

const QString kBearer = QStringLiteral("Bearer ");

// Starts from a copy of *into, if given, so the headers of several replies add up in one map.
PlentyClient::Headers headerMap(const ApiReply &reply, PlentyClient::Headers *into)
{
    PlentyClient::Headers map = into ? *into : PlentyClient::Headers();
    for (const auto &h : reply.headers)
        map.insert(QString::fromLatin1(h.first), QString::fromUtf8(h.second).trimmed());
    return map;
}

// The body as the caller reads it: also that of an HTTP error status (a
// refused token answers with an error object), nothing without a reply.
QString replyText(const ApiReply &reply)
{
    if (reply.ok)
        return reply.body;
    return reply.httpStatus > 0 ? QString::fromUtf8(reply.rawBody) : QString();
}

} // namespace

PlentyClient::PlentyClient(Shopware &worker)
    : m_worker(worker)
{
}

// Also bounds the token refresh, since postJson() uses it for both paths.
int PlentyClient::loginTimeoutMs()
{
    return ServiceEndpoints::instance().timeoutMs(QStringLiteral("plentylogin"), 30000);
}

int PlentyClient::pageTimeoutMs()
{
    return ServiceEndpoints::instance().timeoutMs(QStringLiteral("plentyitems"), 90000);
}

int PlentyClient::variationsTimeoutMs()
{
    return ServiceEndpoints::instance().timeoutMs(QStringLiteral("plentyvariations"), 60000);
}

int PlentyClient::requestTimeoutMs()
{
    return ServiceEndpoints::instance().timeoutMs(QStringLiteral("plentyrequest"), 30000);
}

bool PlentyClient::hasErrorMember(const QString &reply)
{
    return reply.contains(QLatin1String("\"error\""));
}

QString PlentyClient::queryValue(const QString &value)
{
    return ApiRequest::queryValue(value, QByteArrayLiteral(":"));
}

// Joined without a separator, so pathAndQuery has to begin with its own slash, as "/rest/login"
// does.
QUrl PlentyClient::address(const QString &pathAndQuery) const
{
    return QUrl(m_worker.current.shopUrl + pathAndQuery);
}

// The caller's own must outlive the request: when the worker has no manager, the returned pointer
// belongs to it and dies with it. A null result means that nothing may be sent, and own stays
// empty.
QNetworkAccessManager *PlentyClient::managerFor(const QUrl &url, std::unique_ptr<QNetworkAccessManager> &own) const
{
    QString refusal;
    if (!url.isValid() || url.host().isEmpty() || !ApiRequest::mayCarryCredentials(url, refusal)) {
        qWarning().noquote() << "plentymarkets address refused:" << ShopRequest::addressForLog(url);
        return nullptr;
    }
    if (m_worker.networkManager)
        return m_worker.networkManager;
    own = std::make_unique<QNetworkAccessManager>();
    return own.get();
}

QString PlentyClient::get(const QString &pathAndQuery, int timeoutMs, Headers *headers, bool *accepted, int *httpStatus,
                          int *networkError)
{
    // The out values are set before the address check, so a caller reads defined figures even when
    // nothing is sent. In that case headers is left as it came.
    if (accepted)
        *accepted = false;
    if (httpStatus)
        *httpStatus = 0;
    if (networkError)
        *networkError = QNetworkReply::ProtocolUnknownError; // a refused address sends nothing
    const QUrl url = address(pathAndQuery);
    std::unique_ptr<QNetworkAccessManager> own;
    QNetworkAccessManager *manager = managerFor(url, own);
    if (!manager)
        return QString();
    const ApiReply reply = ShopRequest::get(*manager, url,
                                            { { "Authorization", (kBearer + m_worker.current.apiKey).toUtf8() } },
                                            timeoutMs);
    if (headers)
        *headers = headerMap(reply, headers);
    if (accepted)
        *accepted = reply.ok;
    if (httpStatus)
        *httpStatus = reply.httpStatus;
    if (networkError)
        *networkError = reply.error;
    if (!reply.ok && reply.httpStatus > 0)
        qWarning().noquote() << "plentymarkets answered" << reply.httpStatus << "to" << ShopRequest::addressForLog(url);
    return replyText(reply);
}

// The HTTP status is not handed on, so callers judge the reply by its text: an error body arrives
// here like a page.
QString PlentyClient::getPage(Dbfunc &db, const QString &pathAndQuery, int timeoutMs, Headers *headers,
                              const QString &logFile)
{
    const QString reply = get(pathAndQuery, timeoutMs, headers);
    const QString logs = db.logsPath();
    if (!logs.isEmpty())
        writeTextFile(logs + logFile, reply);
    return reply;
}

// The text is parsed twice: the worker's parser supplies the reason in lastError, PlentyReplies
// fills the page. On failure page stays untouched.
bool PlentyClient::readPage(const QString &reply, PlentyReplies::Page &page)
{
    m_worker.lastError.clear();
    m_worker.parseJsonObject(reply);
    if (!m_worker.lastError.isEmpty()) {
        qWarning() << "plentymarkets Fehler";
        qWarning().noquote() << reply.left(2000);
        return false;
    }
    page = PlentyReplies::readPage(reply);
    return true;
}

QString PlentyClient::postJson(const QString &path, const QByteArray &json, bool withToken)
{
    const QUrl url = address(path);
    // Cleared before the address check, so a refused address does not leave the figures of an
    // earlier request.
    m_worker.lastStatus = 0;
    m_worker.lastNetworkError = 0;
    std::unique_ptr<QNetworkAccessManager> own;
    QNetworkAccessManager *manager = managerFor(url, own);
    if (!manager)
        return QString();
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    if (withToken)
        request.setRawHeader("Authorization", (kBearer + m_worker.current.apiKey).toUtf8());
    const ApiReply reply = ApiRequest::post(*manager, request, json, loginTimeoutMs());
    m_worker.lastStatus = reply.httpStatus;
    m_worker.lastNetworkError = reply.error;
    if (!reply.ok)
        qWarning().noquote() << "plentymarkets request failed:" << ShopRequest::addressForLog(url) << "-"
                             << reply.errorText;
    // The body of an HTTP error comes back as well, so the callers look for accessToken instead of
    // taking any text as success.
    return replyText(reply);
}

bool PlentyClient::storeTokens(Dbfunc &db, const QString &access, const QString &refresh, qint64 expiresIn)
{
    CurrentShopInterface &c = m_worker.current;
    // The worker gets the pair before the row does: later requests of this run use the new token
    // even when storing fails.
    c.apiKey = access;
    c.refreshToken = refresh;
    // expiresIn counts seconds from now: 3600 at 10:00:00 is stored as 11:00:00 of the same day.
    const QString expiry = Clock::now().addSecs(expiresIn).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (ShopInterface::storeFields(db, QStringLiteral("plentymarkets"), c.interfaceUid,
                                   { { 4, access }, { 5, refresh }, { 6, expiry } }))
        return true;
    // The shop has spent the stored refresh token: the next cycle cannot
    // renew it, the user has to know.
    qWarning().noquote() << "plentymarkets tokens could not be stored for" << c.interfaceName;
    m_worker.logInterfaceError(tr("Der neue Token der Schnittstelle %1 konnte nicht gespeichert werden, bitte in "
                                  "den Einstellungen neu generieren.")
                                   .arg(c.interfaceName),
                               db);
    return false;
}

bool PlentyClient::requestTokens(const QString &user, const QString &password, Tokens &tokens, bool *readable)
{
    if (readable)
        *readable = false;
    QJsonObject body;
    body.insert(QStringLiteral("username"), user);
    body.insert(QStringLiteral("password"), password);
    const QString reply = postJson(QStringLiteral("/rest/login"), QJsonDocument(body).toJson(QJsonDocument::Compact),
                                   false);
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(reply.toUtf8(), &parseError);
    // An empty reply ends here too, since empty text is no valid JSON; *readable stays false then.
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        m_worker.lastError = parseError.error != QJsonParseError::NoError
            ? parseError.errorString()
            : tr("Die Rückgabe ist kein gültiges Objekt");
        return false;
    }
    if (readable)
        *readable = true;
    const QJsonObject object = document.object();
    const QJsonValue access = object.value(QStringLiteral("accessToken"));
    if (access.isUndefined() || access.isNull()) {
        m_worker.lastError = tr("Der Token wurde nicht zurückgegeben");
        return false;
    }
    tokens.access = access.toString();
    tokens.refresh = object.value(QStringLiteral("refreshToken")).toString();
    // Through QVariant a number and a numeric text are both read; a missing member gives 0, which
    // makes the expiry the present moment.
    tokens.expiresIn = object.value(QStringLiteral("expiresIn")).toVariant().toLongLong();
    return true;
}

bool PlentyClient::login(Dbfunc &db)
{
    const QStringList parts = m_worker.current.loginData.split(QStringLiteral("|||"));
    if (parts.size() < 2) {
        m_worker.lastError = tr("Keine Zugangsdaten hinterlegt");
        return false;
    }
    Tokens tokens;
    if (!requestTokens(parts.at(0), parts.at(1), tokens))
        return false;
    // The result is not passed on: the worker already holds the new pair, and storeTokens() has
    // made the error entry.
    storeTokens(db, tokens.access, tokens.refresh, tokens.expiresIn);
    return true;
}

bool PlentyClient::refresh(Dbfunc &db)
{
    CurrentShopInterface &c = m_worker.current;
    // parseJsonObject() reports through lastError, so an old text left here would make a good
    // reply look like a failure.
    m_worker.lastError.clear();
    const QString failed = tr("Der Token für die Schnittstelle %1 konnte nicht erneuert werden, bitte in den "
                              "Einstellungen generieren.")
                               .arg(c.interfaceName);
    QJsonObject body;
    body.insert(QStringLiteral("refresh_token"), c.refreshToken);
    const QString reply = postJson(QStringLiteral("/rest/login/refresh"),
                                   QJsonDocument(body).toJson(QJsonDocument::Compact), true);
    if (reply.isEmpty()) {
        m_worker.lastError = failed;
        return false;
    }
    const QJsonObject object = m_worker.parseJsonObject(reply);
    if (!m_worker.lastError.isEmpty())
        return false;
    const QJsonValue access = object.value(QStringLiteral("accessToken"));
    if (access.isUndefined() || access.isNull()) {
        m_worker.lastError = failed;
        return false;
    }
    storeTokens(db, access.toString(), object.value(QStringLiteral("refreshToken")).toString(),
                object.value(QStringLiteral("expiresIn")).toVariant().toLongLong());
    m_worker.lastError.clear();
    return true;
}

bool PlentyClient::checkCalls(const Headers &headers, bool *waited)
{
    if (waited)
        *waited = false;
    // Negative means that no call is left, 0 goes on at once, and a positive number is seconds to
    // wait: 5 becomes a wait of 7.
    const int pause = waitForPlentyCalls(headers);
    if (pause < 0) {
        m_worker.lastError = tr("Keine freien Calls in der plentymarkets Anbindung");
        return false;
    }
    if (pause > 0) {
        // This flag is not read afterwards, so a caller that loops has to ask isAppDown() itself,
        // as PlentyStockPass does.
        bool down = false;
        waitSeconds(pause + kExtraWaitSeconds, down, m_worker.runNow);
        if (waited)
            *waited = true;
    }
    return true;
}

// With short-period calls left, or with one of the three headers missing, this returns true
// without a wait. With 0 short-period calls left, a decay of 12 and 500 long-period calls left, it
// waits 12 seconds and returns true; with 0 long-period calls left as well, it sets lastError and
// returns false without waiting.
bool PlentyClient::checkCategoryCalls(const Headers &headers)
{
    using namespace PlentyCallLimits;
    if (!headers.contains(QLatin1String(kShortLeft)) || headerNumber(headers, kShortLeft) > 0
        || !headers.contains(QLatin1String(kShortDecay)) || !headers.contains(QLatin1String(kLongLeft)))
        return true;
    if (headerNumber(headers, kLongLeft) <= 0) {
        m_worker.lastError = tr("Du hast die max. Anzahl an plentymarkets API Calls für heute überschritten");
        return false;
    }
    // A decay of 900 is cut to 600 and a negative one becomes 0; kExtraWaitSeconds is not added
    // here.
    const int decay = qBound(0, headerNumber(headers, kShortDecay), kMaxDecaySeconds);
    qInfo().noquote() << "Sleep" << decay << "to wait for next free calls";
    bool down = false;
    bool wake = false; // the pause is the shop's, a wake-up does not shorten it
    waitSeconds(decay, down, wake);
    return true;
}
