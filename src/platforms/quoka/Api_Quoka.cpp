/*
 * Sends requests to Quoka with the keys in the query string, logs in and turns down the operations
 * it does not support. Control runs from checkLogin() through authenticate() and send() to
 * sendTo(). A login reply is kept whole in m_token, SetSecurity() reads m_session out of it, and
 * sessionKeys() puts that session's customer number and security key into later queries.
 * SetSecurity() therefore has to run after a login, or on a token given to the constructor, before
 * sessionKeys() is of use. Failures leave their text in m_error.
 */
#include "Api_Quoka.h"

#include "QuokaEndpoints.h"

#include "common/Clock.h"
#include "common/CredentialCipher.h"
#include "common/LogFile.h"
#include "common/MyNetworkAccessManager.h"
#include "db/ConnectionName.h"
#include "db/Dbfunc.h"

#include <QDebug>
#include <QNetworkCookieJar>
#include <QNetworkRequest>

namespace {

QString withoutLineBreaks(QString text)
{
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text.trimmed();
}

} // namespace

Api_Quoka::Api_Quoka(const QString &userName, const QString &password, const QString &token, Dbfunc *db)
    : m_network(new MyNetworkAccessManager())
    , m_db(db)
    , m_userName(withoutLineBreaks(userName))
    , m_token(token)
{
    CredentialCipher cipher(CredentialCipher::Kind::Accounts);
    const QString plain = cipher.decryptText(password.trimmed());
    // A password that cannot be deciphered becomes empty, so that damaged text is not sent as a
    // password.
    m_password = cipher.lastError() == CredentialCipher::ErrorNone ? plain : QString();
    // Cookies live only as long as the adapter.
    m_network->setCookieJar(new QNetworkCookieJar(this));
}

Api_Quoka::~Api_Quoka()
{
    delete m_network;
    // m_ownsDb is set where database() creates the object itself; a database handed to the
    // constructor stays the caller's to delete.
    if (m_ownsDb)
        delete m_db;
}

// Created on first use, so an adapter that needs no database opens none.
Dbfunc *Api_Quoka::database()
{
    if (!m_db) {
        m_db = new Dbfunc(freeConnectionName(QStringLiteral("Api_Quoka")));
        m_ownsDb = true;
    }
    return m_db;
}

QString Api_Quoka::lastError() const
{
    return m_error;
}

QString Api_Quoka::postedAdId() const
{
    return QString();
}

// ------------------------------------------------------------ requests

QString Api_Quoka::pair(const QString &name, const QString &value)
{
    return ApiRequest::queryPair(name, value);
}

QStringList Api_Quoka::partnerKeys() const
{
    return { pair(QStringLiteral("application"), QStringLiteral("quoka")),
             pair(QStringLiteral("userid"), QuokaEndpoints::partnerUserId()) };
}

QStringList Api_Quoka::sessionKeys() const
{
    return { pair(QStringLiteral("cusno"), m_session.customerNumber),
             pair(QStringLiteral("securitykey"), m_session.securityKey) };
}

ApiReply Api_Quoka::send(const Call &call)
{
    return sendTo(ApiRequest::joinUrl(QuokaEndpoints::apiBase(), call.path) + QLatin1Char('?')
                      + call.query.join(QLatin1Char('&')),
                  call);
}

ApiReply Api_Quoka::sendTo(const QString &address, const Call &call)
{
    // The address is taken as already percent-encoded, so values must be encoded before they are
    // joined into the query.
    const QUrl url = QUrl::fromEncoded(address.toUtf8(), QUrl::TolerantMode);
    // The login carries the password in the query itself, so the address is checked before a
    // request is built, and it reaches the message and the log through urlForLog().
    if (!ApiRequest::mayCarryCredentials(url)) {
        ApiReply refused;
        refused.errorText = tr("Die Adresse %1 ist nicht verschlüsselt (https); die Anfrage wird nicht gesendet")
                                .arg(urlForLog(url.toString()));
        qWarning() << "Refused to send a Quoka request to" << urlForLog(url.toString());
        return refused;
    }
    QNetworkRequest request(url);
    request.setRawHeader("User-Agent", call.userAgent.isEmpty() ? m_userAgent : call.userAgent);
    request.setRawHeader("Accept", call.accept);
    if (call.language)
        request.setRawHeader("Accept-Language", "de-de");
    if (call.gzip)
        request.setRawHeader("Accept-Encoding", "gzip, deflate");
    // A body that is set, even an empty one, makes the call a POST; call.contentType matters in
    // that case alone.
    if (!call.body)
        return ApiRequest::get(*m_network, request, QuokaEndpoints::timeoutMs());
    request.setRawHeader("Content-Type", call.contentType);
    return ApiRequest::post(*m_network, request, *call.body, QuokaEndpoints::timeoutMs());
}

// ------------------------------------------------------------ session

QString Api_Quoka::authenticate()
{
    Call call;
    call.path = QStringLiteral("/CustCenterAuthenticate");
    call.language = false;
    call.query = partnerKeys();
    // "output" goes out twice, first as xml and last as json; the list keeps both pairs and their
    // order.
    call.query << pair(QStringLiteral("output"), QStringLiteral("xml"))
               << pair(QStringLiteral("identifier"), m_userName) << pair(QStringLiteral("password"), m_password)
               << pair(QStringLiteral("deviceid"), QString()) << pair(QStringLiteral("output"), QStringLiteral("json"));
    const ApiReply reply = send(call);
    if (!reply.ok) {
        // The token stays as it was.
        m_error = reply.errorText;
        return QString();
    }
    const QString text = reply.body;
    // The key is taken out before the text is cut to 2000 characters, so the cut cannot split the
    // key ahead of its removal.
    qInfo() << "Quoka authentication:" << QuokaReplies::withoutSecurityKey(text).left(2000);
    // Stored before checkLogin() judges the answer, so after a refusal the token holds the
    // refusal's text.
    m_token = text;
    return text;
}

bool Api_Quoka::SetSecurity()
{
    m_error.clear();
    return QuokaReplies::readSession(m_token, m_session, m_error);
}

bool Api_Quoka::checkLogin(QString &reply, bool &commercial, bool fromSetup)
{
    Q_UNUSED(commercial)
    Q_UNUSED(fromSetup)
    m_error.clear();
    const QString answer = authenticate();
    // reply is written on success alone. Otherwise a non-empty answer is searched for its reason,
    // with a general text if none is found; an empty answer keeps the transport's text from
    // authenticate(), or gets the "no answer" text when the request itself went through.
    if (QuokaReplies::isAcceptedLogin(answer)) {
        m_error.clear();
        reply = answer;
        return true;
    }
    if (!answer.isEmpty()) {
        m_error = QuokaReplies::loginRefusal(answer);
        if (m_error.isEmpty())
            m_error = tr("Quoka hat die Anmeldung nicht bestätigt");
    } else if (m_error.isEmpty()) {
        m_error = tr("Quoka hat keine Antwort geschickt");
    }
    qWarning() << "Quoka login refused:" << m_error;
    return false;
}

// ------------------------------------------------------------ operations Quoka does not offer

bool Api_Quoka::supports(ApiOperation operation) const
{
    // The state changes and postAd() below match this answer: they send nothing, set the "not
    // supported" text and return false.
    return operation == ApiOperation::SendMessage;
}

bool Api_Quoka::pauseAd(const QString &adId)
{
    Q_UNUSED(adId)
    m_error = notSupportedText(ApiOperation::Pause);
    return false;
}

bool Api_Quoka::resumeAd(const QString &adId)
{
    Q_UNUSED(adId)
    m_error = notSupportedText(ApiOperation::Resume);
    return false;
}

bool Api_Quoka::endAd(const QString &adId)
{
    Q_UNUSED(adId)
    m_error = notSupportedText(ApiOperation::End);
    return false;
}

// newEnd is left as the caller passed it.
bool Api_Quoka::extendAd(const QString &adId, QString &newEnd)
{
    Q_UNUSED(adId)
    Q_UNUSED(newEnd)
    m_error = notSupportedText(ApiOperation::Extend);
    return false;
}

// adId stays untouched, in line with postedAdId(), which returns an empty string.
bool Api_Quoka::postAd(const QVariantMap &item, QString &adId, const QString &locationId, const QString &unused)
{
    Q_UNUSED(item)
    Q_UNUSED(adId)
    Q_UNUSED(locationId)
    Q_UNUSED(unused)
    m_error = notSupportedText(ApiOperation::Publish);
    return false;
}
