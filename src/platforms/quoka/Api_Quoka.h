#pragma once

#include "QuokaConversation.h"
#include "QuokaReplies.h"

#include "common/AdItem.h"
#include "platforms/ApiRequest.h"
#include "platforms/IApi.h"

#include <QList>
#include <QObject>
#include <QStringList>

class CategoryMatchItem;
class Dbfunc;
class MyNetworkAccessManager;

// The Quoka adapter of one account: the Quoka mobile JSON API ("quokaapi"),
// GET requests whose parameters are query keys (the picture upload of a
// reply is a multipart POST), answered with JSON under "ServiceResult".
//
// The session is the account's token: the whole reply of the
// authentication call, as the account editor stored it after its log-in
// test. Calls on the user's behalf read the customer number, element id and
// security key from it again each time (SetSecurity); the adapter never
// authenticates on its own. The password and the security key travel in
// query strings, so the requests go only to https addresses (http only to
// loopback, for tests), never follow a redirect, and no address with its
// query reaches the log or an error text.
//
// Quoka offers no pausing, resuming, ending, extending or publishing through
// this API: those operations make no request and fail with the text of
// IApi::notSupportedText (supports() says so beforehand).
class Api_Quoka : public QObject, public IApi
{
    Q_OBJECT
public:
    // password as stored (enciphered); token as the account holds it
    // (deciphered), empty for a log-in test; db: the caller's Dbfunc (kept,
    // not deleted) or null (the adapter opens its own when an operation needs
    // the folders).
    Api_Quoka(const QString &userName, const QString &password, const QString &token, Dbfunc *db);
    ~Api_Quoka() override;

    // --- IApi ----------------------------------------------------------------
    // The log-in test: on success reply holds the whole authentication reply
    // (the account's new token); commercial is left as it is.
    bool checkLogin(QString &reply, bool &commercial, bool fromSetup = false) override;
    bool pauseAd(const QString &adId) override;
    bool resumeAd(const QString &adId) override;
    bool endAd(const QString &adId) override;
    bool extendAd(const QString &adId, QString &newEnd) override;
    // Answers the conversation cidlong (cid is not used) with the text and
    // the pictures that exist and upload; true only when Quoka confirmed it.
    bool sendMessage(const QString &cid, const QString &cidlong, const QString &message,
                     const QStringList &files) override;
    QString lastError() const override;
    bool postAd(const QVariantMap &item, QString &adId, const QString &locationId = QString(),
                const QString &unused = QString()) override;
    QString postedAdId() const override;
    bool supports(ApiOperation operation) const override;

    // --- Session ---------------------------------------------------------------
    // Runs the authentication call; the reply text (also stored as the
    // adapter's token), empty after a failed request.
    QString authenticate() override;
    // Reads the session values from the token; false with the error text.
    bool SetSecurity();
    QString token() const { return m_token; }
    QString customerNumber() const { return m_session.customerNumber; }

    // --- Ads -------------------------------------------------------------------
    // Every ad of the account, ten per request. The list is complete only
    // when lastError() is empty afterwards: a failed or unreadable page, a
    // missing list or too many pages leave a text and the ads read so far.
    QList<AdItem> getAdList();
    // Pages after which the list counts as incomplete.
    static constexpr int kMaxPages = 1000;

    // --- Inbox -----------------------------------------------------------------
    QList<QuokaConversation> getConversationList() override;
    // The conversation message record (JSON) of the conversation; its
    // picture attachments are fetched into the messages-images folder
    // (each once). Empty on failure.
    QString getConversationMessages(const QuokaConversation &conversation) override;
    QString getBigImageUrlFromAttachment(const QString &messageId, const QString &attachmentName);
    // Fetches address into filePath; the file is replaced only after a good
    // reply.
    bool downloadImage(const QString &address, const QString &filePath);
    // Uploads one picture; on success path holds Quoka's media path.
    bool uploadMedia(QString &path);
    bool deleteConversation(const QString &conversationId);
    // The file name under which an attachment's picture is kept.
    static QString attachmentFileName(const QString &bigPictureAddress, const QString &attachmentName);

    // --- Enquiry and categories ------------------------------------------------
    // An enquiry about another user's ad to its seller.
    bool sendMail(const QString &adNumber, const QString &inquiryName, const QString &message);
    // Whether the last enquiry may have reached the seller although its
    // answer failed (ApiRequest::outcomeUnknown): not to be sent again
    // unchecked.
    bool answerLost = false;
    // The "validate" value of an enquiry about the ad (number as sent).
    static QString enquiryDigest(const QString &adNumber);
    // Category suggestions for a search text; the caller owns the items.
    QList<CategoryMatchItem *> GetCategoryMatches(const QString &search);

    // HTTP status of the last reply of getAdList, deleteConversation or
    // sendMail that carried one; 0 at the start.
    int httpStatus = 0;

private:
    struct Call
    {
        QString path;
        QStringList query;                 // "name=value" pairs, values already encoded
        QByteArray accept = "*/*";
        bool language = true;              // Accept-Language "de-de"
        bool gzip = true;                  // Accept-Encoding "gzip, deflate"
        QByteArray userAgent;              // empty: the adapter's
        const QByteArray *body = nullptr;  // multipart POST
        QByteArray contentType;
    };
    ApiReply send(const Call &call);
    ApiReply sendTo(const QString &address, const Call &call);
    // The partner's keys at the front of most calls.
    QStringList partnerKeys() const;
    QStringList sessionKeys() const;
    static QString pair(const QString &name, const QString &value);
    Dbfunc *database();
    // The result-state check of the calls that only report success; also
    // records the HTTP status.
    bool judgeResultState(const ApiReply &reply, const QString &unreadableText);

    MyNetworkAccessManager *m_network;
    Dbfunc *m_db = nullptr;
    bool m_ownsDb = false;
    QString m_userName;
    QString m_password;
    QString m_token;
    QuokaReplies::Session m_session;
    QString m_error;
    const QByteArray m_userAgent = "Quoka Kleinanzeigen/7.5.1";
};
