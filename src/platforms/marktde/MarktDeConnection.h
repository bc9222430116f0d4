#pragma once

#include "platforms/ApiRequest.h"

#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class MyNetworkAccessManager;

// Where one web service of the markt.de kind lives and how it is keyed:
// the ServiceEndpoints address (the service's root; the actions lie under
// "webservice/rest/v3/json/") and the secret that holds the partner key.
struct MarktDeSite
{
    QString endpoint;     // "marktdeapi", "kalaydoapi"
    QString keySecret;    // "marktde.apikey", "kalaydo.apikey"
    QString displayName;  // "markt.de", "kalaydo" (for messages)
    // The translation context of the adapter the shared code works for:
    // "Api_MarktDe" or "Api_Kalaydo".
    const char *textContext = "Api_MarktDe";
};

using FormPairs = QList<QPair<QString, QString>>;

// One account's connection to a web service of the markt.de kind (markt.de
// and kalaydo speak the same protocol): the partner authentication sent
// with every action, the request builder, the posting of actions as form
// bodies and of picture uploads as multipart bodies, and the operations
// both adapters share (state changes, answers in the mailbox, thread
// actions).
//
// The user name and password are kept plain; the form encoder writes a "+"
// as "%2B", so the service reads it back as "+". The authentication values
// are made on the first action (MarktDeServerTime), never in the
// constructor. Credentials go only to https addresses (http only to
// loopback).
class MarktDeConnection
{
public:
    MarktDeConnection(const MarktDeSite &site, const QString &userName, const QString &encipheredPassword);
    ~MarktDeConnection();
    MarktDeConnection(const MarktDeConnection &) = delete;
    MarktDeConnection &operator=(const MarktDeConnection &) = delete;

    // Lower case, no carriage return or line feed, trimmed.
    static QString normalisedUserName(const QString &userName);
    // SHA-1 hex of the key's UTF-8 bytes followed by the time text.
    static QString digest(const QString &key, const QString &serverTime);
    // The longest a request of a publication (its form posts, its picture
    // uploads) may stay in flight before it gives up.
    static int publishingTimeoutMs();

    const QString &userName() const { return m_userName; }
    const QString &password() const { return m_password; }
    QString baseUrl() const;
    QString actionUrl(const QString &action) const;

    // authTimestamp and authToken; asked once per connection.
    QString serverTime();
    QString authToken();

    // The request of one action: Content-Type form, User-Agent "Kalvento",
    // Accept-Language "de-de", Accept "*/*".
    QNetworkRequest createRequest(const QString &action) const;

    // Posts an action: the five authentication pairs, with withLogin
    // "email" and "password", then pairs. timeoutMs < 0: the "marktde.api"
    // time-out (30 s).
    ApiReply post(const QString &action, const FormPairs &pairs, bool withLogin = false, int timeoutMs = -1);
    // A picture upload: the attachment part, the five authentication parts
    // and, withLogin, "email" and "password"; fixed boundary. Waits at most
    // "marktde.upload" (120 s).
    ApiReply upload(const QString &action, const QString &fileName, const QByteArray &contentType,
                    const QByteArray &data, bool withLogin);
    // How far the web service's clock is ahead of this workstation's, as
    // the Date header of its last answer named it; unset before.
    std::optional<qint64> clockOffsetSeconds() const { return m_clockOffset; }

    // "changeMyAdverts" with an action word; see MarktDeReplies::readStateChange.
    // readBodyAfterError: judge the body of a failed reply too (kalaydo's
    // extension); a success keeps the transport's text in error.
    bool changeAdvert(const QString &adId, const QString &word, const QStringList &alsoSuccess, QString &error,
                      bool readBodyAfterError = false);
    // Uploads a message picture as it lies (PNG or JPEG by its name); its id
    // or empty (error set when the peer said why).
    QString uploadMessagePicture(const QString &path, QString &error);
    // Answers in a thread, after uploading every picture (stops at the
    // first that fails, sending nothing).
    bool submitMessage(const QString &threadId, const QString &message, const QStringList &files, QString &error);
    // "TRASH" or "BLOCK" on a thread.
    bool threadAction(const QString &threadId, const QString &action, QString &error);

    // The reply's JSON object; false with error set after a failed
    // request (its text) or a body that is no object (invalidText).
    static bool objectOf(const ApiReply &reply, const QString &invalidText, QJsonObject &object, QString &error);

    MyNetworkAccessManager &manager() { return *m_manager; }

    // A shared text in the site's translation context.
    QString text(const char *source) const;

private:
    FormPairs authenticationPairs();
    // False (with error in reply) when the credentials may not go there.
    bool refuseUnsafe(const QUrl &url, ApiReply &reply) const;

    MarktDeSite m_site;
    QString m_userName;
    QString m_password;
    QString m_serverTime;
    QString m_authToken;
    std::optional<qint64> m_clockOffset;
    std::unique_ptr<MyNetworkAccessManager> m_manager;
};
