/*
 * Asks the eBay Trading API for sign-in tokens and account data. Each call hands its child
 * elements to exchange(), which adds the credentials and the root element, posts the document and
 * returns the reply text, empty on failure; EbayTradingReplies then picks out the fields. The
 * calls share m_lastError: it is cleared when a request is created, set by a failed transfer and
 * replaced by eBay's own message if there is one. Read it before the next call, which wipes it.
 */
#include "Api_Ebay.h"

#include "EbayTradingReplies.h"

#include "common/Clock.h"
#include "common/MyNetworkAccessManager.h"
#include "common/ServiceEndpoints.h"
#include "platforms/ApiRequest.h"
#include "platforms/XmlText.h"

#include <QDebug>
#include <QUrlQuery>
#include <QUuid>

namespace {

const char *const kNamespace = "urn:ebay:apis:eBLBaseComponents";

} // namespace

Api_Ebay::Api_Ebay(const QString &token, bool ownManager, QObject *parent)
    : QObject(parent)
    , token(token)
{
    // Signals that carry these types between threads are queued, and Qt can queue only registered
    // types.
    qRegisterMetaType<AdItem>();
    qRegisterMetaType<QList<AdItem>>("QList<AdItem>");
    // The manager gets no parent, so the destructor deletes it. Without a manager of its own the
    // object must not be used for fetchToken(), getSiteId() or getUserId(), which dereference it.
    if (ownManager)
        m_manager = new MyNetworkAccessManager;
}

Api_Ebay::~Api_Ebay()
{
    delete m_manager;
}

QNetworkRequest Api_Ebay::createTradingRequest(const QUrl &endpoint, const QString &callName,
                                               const QString &compatibilityLevel, const QString &siteId)
{
    // Clearing here gives every exchange a clean start, so an error seen afterwards belongs to
    // that call.
    m_lastError.clear();
    const ServiceEndpoints &endpoints = ServiceEndpoints::instance();
    QNetworkRequest request(endpoint);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("Kalvento"));
    request.setRawHeader("Accept-Language", "de-de");
    request.setRawHeader("Accept", "*/*");
    request.setRawHeader("X-EBAY-API-COMPATIBILITY-LEVEL", compatibilityLevel.toLatin1());
    request.setRawHeader("X-EBAY-API-CALL-NAME", callName.toLatin1());
    request.setRawHeader("X-EBAY-API-DEV-NAME", endpoints.secret(QStringLiteral("ebay.devid")).toUtf8());
    request.setRawHeader("X-EBAY-API-APP-NAME", endpoints.secret(QStringLiteral("ebay.appid")).toUtf8());
    request.setRawHeader("X-EBAY-API-CERT-NAME", endpoints.secret(QStringLiteral("ebay.certid")).toUtf8());
    request.setRawHeader("X-EBAY-API-SITEID", siteId.toLatin1());
    return request;
}

// The user name form serves FetchToken, which runs before there is a token to send. Both values
// are escaped, as they land inside element text.
QString Api_Ebay::credentials(bool tokenCredentials, const QString &userName) const
{
    return tokenCredentials
        ? QStringLiteral("<RequesterCredentials><eBayAuthToken>") + XmlText::escaped(token)
            + QStringLiteral("</eBayAuthToken></RequesterCredentials>")
        : QStringLiteral("<RequesterCredentials><Username>") + XmlText::escaped(userName)
            + QStringLiteral("</Username></RequesterCredentials>");
}

QString Api_Ebay::exchange(QNetworkAccessManager &manager, const QString &callName, const QString &level,
                           const QString &siteId, const QString &children, bool tokenCredentials,
                           const QString &userName)
{
    const QUrl endpoint(ServiceEndpoints::instance().url(QStringLiteral("ebaytradingapi")));
    const QNetworkRequest request = createTradingRequest(endpoint, callName, level, siteId);
    // The token travels only to https (or to this machine in tests).
    QString refusal;
    // The request already holds the registration ids in its headers, so this check has to come
    // before the post. A refusal ends like a failed transfer: empty text, with the reason in
    // m_lastError.
    if (!ApiRequest::mayCarryCredentials(endpoint, refusal)) {
        m_lastError = refusal;
        return QString();
    }
    // The root element is named after the call, so "GetUser" is sent as "GetUserRequest", while
    // the call name header keeps the plain name.
    const QString root = callName + QStringLiteral("Request");
    const QString body = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><") + root
        + QStringLiteral(" xmlns=\"") + QLatin1String(kNamespace) + QStringLiteral("\">")
        + credentials(tokenCredentials, userName) + children + QStringLiteral("</") + root + QLatin1Char('>');
    const ApiReply reply = ApiRequest::post(manager, request, body.toUtf8(),
                                            ServiceEndpoints::instance().timeoutMs(QStringLiteral("api")));
    if (!reply.ok) {
        m_lastError = reply.errorText;
        return QString();
    }
    return reply.body;
}

EbayTokenResult Api_Ebay::fetchToken(const QString &secretId, const QString &userName)
{
    EbayTokenResult result;
    const QString reply = exchange(*m_manager, QStringLiteral("FetchToken"), QStringLiteral("967"),
                                   QStringLiteral("77"),
                                   QStringLiteral("<ErrorLanguage>de_DE</ErrorLanguage><WarningLevel>High</WarningLevel>"
                                                  "<SecretID>")
                                       + XmlText::escaped(secretId) + QStringLiteral("</SecretID>"),
                                   false, userName);
    const QString networkError = m_lastError;
    const EbayTradingReplies::TokenReply token =
        EbayTradingReplies::readToken(reply, Clock::now().addDays(365));
    if (!reply.isEmpty() && !token.readerError.isEmpty())
        qWarning() << "eBay FetchToken: reply not readable:" << token.readerError;
    // eBay's own message says more than a general transfer text, so it wins when both exist.
    if (!token.longMessage.isEmpty())
        m_lastError = token.longMessage;
    // Set before the outcome is tested, so a failed result carries an expiration too; callers must
    // look at the error flag and not at the date.
    result.expiration = token.expiration;
    // Stricter than getUserId(): a "Warning" is not enough here, and neither is a "Success" that
    // comes without a token.
    if (token.ack == QLatin1String("Success") && !token.token.isEmpty()) {
        result.token = token.token;
        return result;
    }
    result.error = true;
    result.errorText = !m_lastError.isEmpty() ? m_lastError
        : networkError.isEmpty()              ? tr("eBay hat keinen Token geliefert")
                                              : networkError;
    // Keeps lastError() in step with the result when neither the transfer nor eBay gave a reason.
    if (m_lastError.isEmpty())
        m_lastError = result.errorText;
    return result;
}

QString Api_Ebay::signInUrl(const QString &secretId)
{
    const QString ruName = ServiceEndpoints::instance().secret(QStringLiteral("ebay.runame"));
    QUrl url(ServiceEndpoints::instance().url(QStringLiteral("ebaysignin")));
    // An empty address tells the caller that sign-in is not configured, instead of opening a page
    // that cannot work.
    if (ruName.isEmpty() || !url.isValid() || url.host().isEmpty())
        return QString();
    // The query is put together as text because its first entry, SignIn, is a bare key without a
    // value. Both values are passed through queryValue() so they cannot break up the query.
    url.setQuery(QStringLiteral("SignIn&runame=") + ApiRequest::queryValue(ruName) + QStringLiteral("&sid=")
                 + ApiRequest::queryValue(secretId));
    return url.toString(QUrl::FullyEncoded);
}

QString Api_Ebay::createSecretId()
{
    // QUuid writes its text in braces; without them 36 characters remain, hyphens included.
    QString id = QUuid::createUuid().toString().toUpper();
    id.remove(QLatin1Char('{'));
    id.remove(QLatin1Char('}'));
    return id;
}

QString Api_Ebay::getSiteId()
{
    const QString reply = exchange(*m_manager, QStringLiteral("GetUser"), QStringLiteral("967"), QStringLiteral("77"),
                                   QStringLiteral("<ErrorLanguage>de_DE</ErrorLanguage><WarningLevel>High</WarningLevel>"));
    const EbayTradingReplies::UserReply user = EbayTradingReplies::readUser(reply);
    if (!reply.isEmpty() && !user.readerError.isEmpty())
        qWarning() << "eBay GetUser: reply not readable:" << user.readerError;
    if (!user.longMessage.isEmpty())
        m_lastError = user.longMessage;
    // No failure returns early: whatever site was read, even from an empty reply, is mapped by
    // siteIdFor().
    return EbayTradingReplies::siteIdFor(user.site);
}

QString Api_Ebay::getUserId()
{
    const QString reply = exchange(*m_manager, QStringLiteral("GetUser"), QStringLiteral("967"), QStringLiteral("77"),
                                   QStringLiteral("<ErrorLanguage>de_DE</ErrorLanguage><WarningLevel>High</WarningLevel>"));
    const EbayTradingReplies::UserReply user = EbayTradingReplies::readUser(reply);
    if (!user.longMessage.isEmpty())
        m_lastError = user.longMessage;
    // A reply counts only when it was readable and acknowledged. "Warning" is accepted because
    // eBay has then still carried out the call.
    const bool ok = user.readerError.isEmpty()
        && (user.ack == QLatin1String("Success") || user.ack == QLatin1String("Warning"));
    // The general text fills in only when neither the transfer nor eBay left a more exact one.
    if (!ok && m_lastError.isEmpty())
        m_lastError = tr("Die Antwort von eBay konnte nicht gelesen werden");
    return ok ? user.userId : QString();
}

// Stores the inputs for a later page read and sends nothing itself. The members have no lock, so
// set them before the object starts work in another thread.
void Api_Ebay::setParameters(int pageNumber, const QString &interfaceUid, const QSet<QString> &knownIds,
                             bool onlyGermany, const QString &siteId, const QString &time1, const QString &time2,
                             const QStringList &skipCategories, const QString &fixText)
{
    // The parameters hide members of the same names, so this-> is needed to reach the members.
    this->pageNumber = pageNumber;
    this->interfaceUid = interfaceUid;
    this->knownIds = knownIds;
    this->onlyGermany = onlyGermany;
    this->siteId = siteId;
    this->time1 = time1;
    this->time2 = time2;
    this->skipCategories = skipCategories;
    this->fixText = fixText;
}
