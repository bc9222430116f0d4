/*
 * Sends one account's HTTP calls and turns each answer into a result plus an error text. A public
 * operation names a relay script, relayCall() checks the address, builds the headers, sends the
 * request and notes status and clock, and readJson(), judgeOk() or checkLogin() then judges the
 * body. relayCall() resets lastErrorText and refusedByRelay at its start, so a caller has to read
 * them before making the next call. The database handle is either borrowed from the caller or
 * opened on first use and then owned.
 */
#include "Api_Ebay_Kleinanzeigen.h"

#include "EbayKlEndpoints.h"
#include "EbayKlReplies.h"

#include "common/AppProperties.h"
#include "common/Clock.h"
#include "common/CredentialCipher.h"
#include "common/HttpHelpers.h"
#include "common/LogFile.h"
#include "common/MyNetworkAccessManager.h"
#include "common/ServiceEndpoints.h"
#include "db/ConnectionName.h"
#include "db/Dbfunc.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QJsonDocument>

namespace {

// These texts end up in raw header values, where a CR or LF would break the header, so both are
// removed throughout and not just at the ends: " ab\r\nc " becomes "abc".
QString withoutLineBreaks(QString text)
{
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text.trimmed();
}

} // namespace

Api_Ebay_Kleinanzeigen::Api_Ebay_Kleinanzeigen(QString userName, QString password, QString token, Dbfunc *db)
{
    if (token.isEmpty())
        qWarning() << "TOKEN IS EMPTY!!!!!!!!!!!";
    networkManager = new MyNetworkAccessManager();
    this->token = token;
    this->userName = withoutLineBreaks(userName);

    CredentialCipher cipher(CredentialCipher::Kind::Accounts);
    const QString plain = cipher.decryptText(password.trimmed());
    // If deciphering fails, the password becomes empty instead of the stored cipher text being
    // sent in its place. passwordHash is then the hash of an empty text.
    this->password = cipher.lastError() == CredentialCipher::ErrorNone ? withoutLineBreaks(plain) : QString();
    passwordHash = passwordHashOf(this->password);
    basicAuthorization = QStringLiteral("Basic ") + EbayKlEndpoints::clientCredential();

    // With a null db, ownsDb keeps its initial true: database() may then open a connection later,
    // and the destructor deletes it. A borrowed handle is left to the caller.
    if (db) {
        this->db = db;
        ownsDb = false;
    }
}

Api_Ebay_Kleinanzeigen::~Api_Ebay_Kleinanzeigen()
{
    if (ownsDb)
        delete db;
    delete networkManager;
}

Dbfunc *Api_Ebay_Kleinanzeigen::database()
{
    if (!db && ownsDb)
        db = new Dbfunc(freeConnectionName(QStringLiteral("Api_Ebay_Kleinanzeigen")));
    return db;
}

QString Api_Ebay_Kleinanzeigen::lastError() const
{
    return lastErrorText;
}

QString Api_Ebay_Kleinanzeigen::postedAdId() const
{
    return lastPostedAdId;
}

// --- Requests ------------------------------------------------------------------

QString Api_Ebay_Kleinanzeigen::timeChallenge(const QDateTime &localTime)
{
    // The text is exact to the second, so two requests within the same second carry the same
    // challenge.
    return md5Hex(localTime.toString(QStringLiteral("yyyyMMddHHmmss")));
}

QString Api_Ebay_Kleinanzeigen::passwordHashOf(const QString &password)
{
    const QString clean = withoutLineBreaks(password);
    // Base64 of the raw 20-byte digest, 28 characters long, not the more common hex form. Cleaning
    // first gives the same hash whether or not the caller has already removed the line breaks.
    return QString::fromLatin1(QCryptographicHash::hash(clean.toUtf8(), QCryptographicHash::Sha1).toBase64());
}

QString Api_Ebay_Kleinanzeigen::challengeAnswer(const QString &challenge) const
{
    // User name, fixed word and challenge are joined in this order without separators. Changing
    // the order or the encoding changes the answer.
    const QByteArray material = userName.toUtf8() + EbayKlEndpoints::challengeWord().toUtf8() + challenge.toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(material, QCryptographicHash::Sha1).toBase64());
}

QNetworkRequest Api_Ebay_Kleinanzeigen::createRelayRequest(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setRawHeader("Content-Type", "application/x-www-form-urlencoded");
    request.setRawHeader("User-Agent", (QCoreApplication::applicationName() + QLatin1Char(' ')
                                        + QCoreApplication::applicationVersion()).toLatin1());
    request.setRawHeader("Accept-Language", acceptLanguage.toLatin1());
    // Qt stops decompressing replies by itself once this header is set by hand, so unpacking is
    // left to the code that reads the reply.
    request.setRawHeader("Accept-Encoding", "gzip, deflate");
    request.setRawHeader("Accept", "*/*");
    // An empty token still goes out as an empty header (the relay decides);
    // a null value would drop the header altogether.
    QByteArray tokenValue = token.toLatin1();
    if (tokenValue.isNull())
        tokenValue = QByteArray("");
    request.setRawHeader("TOKEN", tokenValue);
    request.setRawHeader("USERNAME", userName.toLatin1());
    request.setRawHeader("PASSWORD", passwordHash.toLatin1());
    request.setRawHeader("PASSWORD2", password.toLatin1());
    // Read once and used for both headers: a second look at the clock could fall into the next
    // second, and CHALPO would then answer a challenge that CHALPI does not carry.
    const QString challenge = timeChallenge(Clock::now());
    request.setRawHeader("CHALPI", challenge.toUtf8());
    request.setRawHeader("CHALPO", challengeAnswer(challenge).toUtf8());
    return request;
}

QNetworkRequest Api_Ebay_Kleinanzeigen::createRequest(QUrl url)
{
    QNetworkRequest request(url);
    request.setRawHeader("Content-Type", "application/xml");
    request.setRawHeader("User-Agent", appUserAgent.toUtf8());
    request.setRawHeader("Authorization", basicAuthorization.toUtf8());
    request.setRawHeader("x-ecg-ver", apiVersion.toUtf8());
    request.setRawHeader("x-ecg-user-agent", appClientId.toUtf8());
    request.setRawHeader("Accept-Language", acceptLanguage.toUtf8());
    request.setRawHeader("Accept-Encoding", "gzip, deflate");
    request.setRawHeader("Accept", "*/*");
    // The account travels here with its password hash, separately from the client credential in
    // Authorization. One arg() call fills both places, so a "%2" inside the user name is not
    // mistaken for the second marker.
    request.setRawHeader("x-ecg-authorization-user",
                         QStringLiteral("email=\"%1\", password=\"%2\"").arg(userName, passwordHash).toUtf8());
    request.setRawHeader("X-EBAYK-APP", AppProperties::text("appUID").toUtf8());
    return request;
}

QString Api_Ebay_Kleinanzeigen::relayUrl(const QString &scriptAndQuery) const
{
    return ApiRequest::joinUrl(EbayKlEndpoints::relayBase(), scriptAndQuery);
}

bool Api_Ebay_Kleinanzeigen::mayCarryCredentials(const QUrl &url)
{
    return ApiRequest::mayCarryCredentials(url, lastErrorText);
}

void Api_Ebay_Kleinanzeigen::storeStatus(const ApiReply &reply)
{
    // A reply without a status leaves the previous value standing, so after a connection failure
    // httpStatus still describes an earlier call. The clock offset is kept in the same way.
    if (reply.httpStatus > 0)
        httpStatus = reply.httpStatus;
    if (const std::optional<qint64> offset = ApiRequest::clockOffsetSeconds(reply))
        relayClockOffset = offset;
}

std::optional<qint64> Api_Ebay_Kleinanzeigen::clockOffsetSeconds() const
{
    return relayClockOffset;
}

ApiReply Api_Ebay_Kleinanzeigen::relayCall(const QString &scriptAndQuery, const QByteArray *postBody, int timeoutMs)
{
    // Cleared before the address check, because that check writes its reason for a refusal into
    // lastErrorText.
    lastErrorText.clear();
    refusedByRelay = false;
    const QUrl url(relayUrl(scriptAndQuery), QUrl::TolerantMode);
    // Checked before createRelayRequest() puts the password into the headers, so no request is
    // made for a refused address.
    if (!mayCarryCredentials(url)) {
        ApiReply refused;
        refused.errorText = lastErrorText;
        return refused;
    }
    if (timeoutMs < 0)
        timeoutMs = EbayKlEndpoints::relayTimeoutMs();
    const QNetworkRequest request = createRelayRequest(url);
    // The pointer alone decides the method: null sends a GET, while an empty but present body is
    // still a POST.
    const ApiReply reply = postBody ? ApiRequest::post(*networkManager, request, *postBody, timeoutMs)
                                    : ApiRequest::get(*networkManager, request, timeoutMs);
    storeStatus(reply);
    if (!reply.ok) {
        lastErrorText = reply.errorText;
        qWarning() << "Relay call failed:" << urlForLog(url.toString()) << reply.errorText;
    }
    return reply;
}

// A non-empty result alone is not success. A failed request or an empty body gives an empty
// string; a body that is no JSON object is returned with lastErrorText set. An array such as "[]"
// is valid JSON but also lands there.
QString Api_Ebay_Kleinanzeigen::readJson(const QString &scriptAndQuery)
{
    const ApiReply reply = relayCall(scriptAndQuery);
    if (!reply.ok)
        return QString();
    if (reply.body.isEmpty()) {
        lastErrorText = tr("eBay Kleinanzeigen hat eine leere Antwort geschickt");
        return QString();
    }
    if (!QJsonDocument::fromJson(reply.body.toUtf8()).isObject()) {
        // The relay's own error document (a token it no longer takes) is
        // its refusal, with its own words.
        lastErrorText = EbayKlReplies::relayError(reply.body);
        refusedByRelay = !lastErrorText.isEmpty();
        if (!refusedByRelay)
            lastErrorText = tr("Die Antwort von eBay Kleinanzeigen ist kein gültiges JSON-Objekt");
    }
    return reply.body;
}

QByteArray Api_Ebay_Kleinanzeigen::formBody(const QList<QPair<QString, QString>> &pairs)
{
    QStringList parts;
    for (const auto &pair : pairs)
        parts << ApiRequest::queryPair(pair.first, pair.second);
    return parts.join(QLatin1Char('&')).toUtf8();
}

// --- State changes and account check -------------------------------------------------

bool Api_Ebay_Kleinanzeigen::stateChange(const QString &script, const QString &adId)
{
    return judgeOk(relayCall(script + QLatin1Char('?') + ApiRequest::queryPair(QStringLiteral("id"), adId)));
}

bool Api_Ebay_Kleinanzeigen::judgeOk(const ApiReply &reply)
{
    // Leaves at once so that the text relayCall() stored for the failed request is not replaced by
    // a judgement of its body.
    if (!reply.ok)
        return false;
    return EbayKlReplies::readStateChange(reply.body, &lastErrorText);
}

bool Api_Ebay_Kleinanzeigen::pauseAd(const QString &adId)
{
    return stateChange(QStringLiteral("/ad_pause.php"), adId);
}

bool Api_Ebay_Kleinanzeigen::resumeAd(const QString &adId)
{
    return stateChange(QStringLiteral("/ad_resume.php"), adId);
}

bool Api_Ebay_Kleinanzeigen::endAd(const QString &adId)
{
    return stateChange(QStringLiteral("/ad_end.php"), adId);
}

bool Api_Ebay_Kleinanzeigen::extendAd(const QString &adId, QString &newEnd)
{
    if (!stateChange(QStringLiteral("/ad_extend.php"), adId))
        return false;
    // A successful answer is just "OK" and names no date, so the new end is calculated as 60 days
    // from the current clock. After a failure newEnd keeps the caller's value.
    newEnd = Clock::now().addDays(60).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return true;
}

bool Api_Ebay_Kleinanzeigen::checkLogin(QString &reply, bool &commercial, bool fromSetup)
{
    const ApiReply answer = relayCall(fromSetup ? QStringLiteral("/validate_account.php?fromSetup=1")
                                                : QStringLiteral("/validate_account.php"));
    // Handed over before the outcome is checked, so the caller also gets whatever body came with a
    // failed request.
    reply = answer.body;
    if (!answer.ok) {
        commercial = false;
        return false;
    }
    return EbayKlReplies::readValidation(reply, &commercial, &lastErrorText);
}
