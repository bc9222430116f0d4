/*
 * Sends the service's actions as form posts or multipart uploads, each carrying the partner's
 * authentication and the account's login. A request passes the address check first, then gets the
 * authentication pairs, whose time and token are made once and shared by all later requests of the
 * object. Ad changes, messages and conversation actions build on post() and upload() and leave the
 * judging of the answer to MarktDeReplies. Failures come back as a text in an error parameter or
 * in the reply. Pictures of a message have to be uploaded before the message that names their ids.
 */
#include "MarktDeConnection.h"

#include "MarktDeReplies.h"
#include "MarktDeServerTime.h"

#include "common/CredentialCipher.h"
#include "common/LogFile.h"
#include "common/MyNetworkAccessManager.h"
#include "common/ServiceEndpoints.h"
#include "platforms/FormEncoder.h"
#include "platforms/MultipartBuilder.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>


namespace {

int apiTimeoutMs()
{
    return ServiceEndpoints::instance().timeoutMs(QStringLiteral("marktde.api"), 30000);
}

int uploadTimeoutMs()
{
    return ServiceEndpoints::instance().timeoutMs(QStringLiteral("marktde.upload"), 120000);
}

} // namespace

int MarktDeConnection::publishingTimeoutMs()
{
    // Publishing mixes plain posts with picture uploads, so the larger limit is the one that
    // covers any single request. It does not cover a whole publication, which sends several in a
    // row.
    return qMax(apiTimeoutMs(), uploadTimeoutMs());
}

MarktDeConnection::MarktDeConnection(const MarktDeSite &site, const QString &userName,
                                     const QString &encipheredPassword)
    : m_site(site)
    , m_userName(normalisedUserName(userName))
    , m_manager(std::make_unique<MyNetworkAccessManager>())
{
    // The password is taken over only when deciphering reports no error. Otherwise it stays empty
    // and construction goes on without a report, so the failure first shows in the service's
    // answer.
    if (!encipheredPassword.isEmpty()) {
        CredentialCipher cipher(CredentialCipher::Kind::Accounts);
        const QString plain = cipher.decryptText(encipheredPassword);
        if (cipher.lastError() == CredentialCipher::ErrorNone)
            m_password = plain;
    }
}

MarktDeConnection::~MarktDeConnection() = default;

QString MarktDeConnection::normalisedUserName(const QString &userName)
{
    // Line breaks are removed inside the name as well as at its ends: " Anna\r\n" becomes "anna".
    // The result is also part of the key for kept ads, so differences in case or blanks do not
    // split one account into two.
    QString name = userName.toLower();
    name.remove(QLatin1Char('\r'));
    name.remove(QLatin1Char('\n'));
    return name.trimmed();
}

QString MarktDeConnection::digest(const QString &key, const QString &serverTime)
{
    // Key and time are joined without a separator, key first: "ab" and "12" are hashed as "ab12".
    // The result is 40 lower-case hex digits.
    return QString::fromLatin1(
        QCryptographicHash::hash((key + serverTime).toUtf8(), QCryptographicHash::Sha1).toHex());
}

QString MarktDeConnection::baseUrl() const
{
    // The address is part of the key for kept ads too, so entries made under one endpoint are not
    // found under another.
    return ApiRequest::joinUrl(ServiceEndpoints::instance().url(m_site.endpoint),
                               QStringLiteral("webservice/rest/v3/json/"));
}

QString MarktDeConnection::actionUrl(const QString &action) const
{
    return baseUrl() + action;
}

QString MarktDeConnection::serverTime()
{
    // Time and token belong together, as the token is a digest over exactly this time, so they are
    // set in one step and then reused. An empty time is not held as a result: the next call asks
    // again.
    if (m_serverTime.isEmpty()) {
        m_serverTime = MarktDeServerTime::current();
        const QString key = ServiceEndpoints::instance().secret(m_site.keySecret);
        if (key.isEmpty())
            qWarning() << "No partner key configured for" << m_site.displayName;
        m_authToken = digest(key, m_serverTime);
    }
    return m_serverTime;
}

QString MarktDeConnection::authToken()
{
    // Called for its effect: it fills m_authToken on first use.
    serverTime();
    return m_authToken;
}

QNetworkRequest MarktDeConnection::createRequest(const QString &action) const
{
    QNetworkRequest request(QUrl(actionUrl(action)));
    request.setRawHeader("Content-Type", "application/x-www-form-urlencoded");
    request.setRawHeader("User-Agent", "Kalvento");
    request.setRawHeader("Accept-Language", "de-de");
    request.setRawHeader("Accept", "*/*");
    return request;
}

QString MarktDeConnection::text(const char *source) const
{
    // The context comes from the site, so the same source text can be translated differently for
    // each site.
    return QCoreApplication::translate(m_site.textContext, source);
}

FormPairs MarktDeConnection::authenticationPairs()
{
    // Fetched before the list is built, because the token stands ahead of the time in it and is
    // only filled by this call.
    const QString time = serverTime();
    return { { QStringLiteral("authId"), QStringLiteral("kalvento") },
             { QStringLiteral("authToken"), m_authToken },
             { QStringLiteral("authTimestamp"), time },
             { QStringLiteral("authUserEmail"), m_userName },
             { QStringLiteral("authUserPassword"), m_password } };
}

bool MarktDeConnection::refuseUnsafe(const QUrl &url, ApiReply &reply) const
{
    // True means refused. Only errorText is set and the rest of the reply stays as constructed,
    // which changeAdvert() uses to recognise a request that was not sent.
    return !ApiRequest::mayCarryCredentials(url, reply.errorText);
}

ApiReply MarktDeConnection::post(const QString &action, const FormPairs &pairs, bool withLogin, int timeoutMs)
{
    const QNetworkRequest request = createRequest(action);
    ApiReply reply;
    // Checked before authenticationPairs(), so a refused address neither triggers the question for
    // the server time nor gets a form with the password built for it.
    if (refuseUnsafe(request.url(), reply))
        return reply;
    FormEncoder form;
    for (const auto &pair : authenticationPairs())
        form.add(pair.first, pair.second);
    // The mailbox actions need the login a second time under these plain names, in addition to the
    // authentication pairs.
    if (withLogin)
        form.add(QStringLiteral("email"), m_userName).add(QStringLiteral("password"), m_password);
    for (const auto &pair : pairs)
        form.add(pair.first, pair.second);
    // A negative timeout selects the configured one; zero is passed on as it is.
    reply = ApiRequest::post(*m_manager, request, form.body(), timeoutMs < 0 ? apiTimeoutMs() : timeoutMs);
    // Replaced only when the reply yields an offset, so the last known value outlasts a reply
    // without one.
    if (const std::optional<qint64> offset = ApiRequest::clockOffsetSeconds(reply))
        m_clockOffset = offset;
    if (!reply.ok)
        qWarning() << "Web service action failed:" << urlForLog(request.url().toString()) << reply.errorText;
    return reply;
}

ApiReply MarktDeConnection::upload(const QString &action, const QString &fileName, const QByteArray &contentType,
                                   const QByteArray &data, bool withLogin)
{
    QNetworkRequest request = createRequest(action);
    ApiReply reply;
    if (refuseUnsafe(request.url(), reply))
        return reply;
    MultipartBuilder parts;
    parts.setBoundary(MultipartBuilder::kPeerBoundary);
    parts.addFile(QStringLiteral("attachment"), fileName, contentType, data);
    for (const auto &pair : authenticationPairs())
        parts.addField(pair.first, pair.second);
    if (withLogin) {
        parts.addField(QStringLiteral("email"), m_userName);
        parts.addField(QStringLiteral("password"), m_password);
    }
    const QByteArray body = parts.body();
    // Replaces the form type that createRequest() set; the service needs the boundary named here
    // to split the body.
    request.setRawHeader("Content-Type", parts.contentType());
    reply = ApiRequest::post(*m_manager, request, body, uploadTimeoutMs());
    if (!reply.ok)
        qWarning() << "Picture upload failed:" << urlForLog(request.url().toString()) << reply.errorText;
    return reply;
}

bool MarktDeConnection::objectOf(const ApiReply &reply, const QString &invalidText, QJsonObject &object,
                                 QString &error)
{
    // On success the error text is left untouched, and uploadPictures() depends on that when it
    // reads an empty text as "no failure".
    if (!reply.ok) {
        error = reply.errorText;
        return false;
    }
    MarktDeReplies::Shape shape;
    object = MarktDeReplies::object(reply.rawBody, &shape);
    if (shape != MarktDeReplies::Shape::Object) {
        error = invalidText;
        return false;
    }
    return true;
}

bool MarktDeConnection::changeAdvert(const QString &adId, const QString &word, const QStringList &alsoSuccess,
                                     QString &error, bool readBodyAfterError)
{
    error.clear();
    const ApiReply reply = post(QStringLiteral("changeMyAdverts"),
                                { { QStringLiteral("advertId"), adId }, { QStringLiteral("action"), word } });
    if (!reply.ok) {
        error = reply.errorText;
        // A failed reply with neither an HTTP status nor a network error comes from the address
        // check in post(). It has no body, so there is nothing to read even when
        // readBodyAfterError is set.
        const bool neverSent = reply.httpStatus == 0 && reply.error == QNetworkReply::NoError;
        if (!readBodyAfterError || neverSent)
            return false;
        // An HTTP error may still carry the service's JSON answer, and its body then decides, with
        // the words in alsoSuccess counting as done.
        return MarktDeReplies::readStateChange(reply.rawBody, alsoSuccess, &error, m_site.textContext);
    }
    return MarktDeReplies::readStateChange(reply.rawBody, alsoSuccess, &error, m_site.textContext);
}

QString MarktDeConnection::uploadMessagePicture(const QString &path, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = text("Das Bild %1 kann nicht gelesen werden").arg(QFileInfo(path).fileName());
        return QString();
    }
    const QByteArray data = file.readAll();
    const QByteArray type = path.toLower().contains(QLatin1String(".png")) ? "image/png" : "image/jpeg";
    // The file goes out as it is, without the scaling that createTemporaryAdvertImage() applies to
    // ad pictures.
    const ApiReply reply = upload(QStringLiteral("createTemporaryMailboxMessageImage"), QFileInfo(path).fileName(),
                                  type, data, true);
    if (!reply.ok) {
        error = reply.errorText;
        return QString();
    }
    return MarktDeReplies::readMessageImageId(reply.rawBody, &error, m_site.textContext);
}

bool MarktDeConnection::submitMessage(const QString &threadId, const QString &message, const QStringList &files,
                                      QString &error)
{
    QStringList ids;
    // All pictures are uploaded before the message is sent. The first failure returns here, so no
    // message goes out with some of its pictures missing.
    for (const QString &path : files) {
        const QString id = uploadMessagePicture(path, error);
        if (id.isEmpty()) {
            if (error.isEmpty())
                error = text("Das Bild %1 konnte nicht hochgeladen werden").arg(QFileInfo(path).fileName());
            return false;
        }
        ids << id;
    }
    error.clear();
    FormPairs pairs{ { QStringLiteral("threadId"), threadId }, { QStringLiteral("message"), message } };
    // qAsConst keeps the range loop from detaching, and so copying, the list.
    for (const QString &id : qAsConst(ids))
        pairs.append({ QStringLiteral("imageUUID"), id });
    const ApiReply reply = post(QStringLiteral("submitMailboxMessage"), pairs, true);
    if (!reply.ok) {
        error = reply.errorText;
        return false;
    }
    return MarktDeReplies::readPlainResult(reply.rawBody, text("Parserfehler"), false, &error, m_site.textContext);
}

bool MarktDeConnection::threadAction(const QString &threadId, const QString &action, QString &error)
{
    error.clear();
    const ApiReply reply = post(QStringLiteral("executeMailboxThreadAction"),
                                { { QStringLiteral("threadId"), threadId }, { QStringLiteral("action"), action } },
                                true);
    // The body is read only after a successful request; otherwise the transport's own text is the
    // error.
    if (!reply.ok) {
        error = reply.errorText;
        return false;
    }
    return MarktDeReplies::readPlainResult(reply.rawBody, text("Aktion konnte nicht gesetzt werden, Antwort ungültig"),
                                           false, &error, m_site.textContext);
}
