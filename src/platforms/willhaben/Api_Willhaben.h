#pragma once

#include "platforms/ApiRequest.h"
#include "platforms/FormEncoder.h"
#include "platforms/IApi.h"
#include "platforms/ListPageShape.h"
#include "platforms/SentAdText.h"

#include "common/AdItem.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

class CategoryMatchItem;
class Dbfunc;
class QNetworkAccessManager;

// The willhaben adapter of one account. It works with the account's web
// session: the web site's cookies, kept in the account's cookie file
// (AccountCookieFile, prefix "willhaben_nx_"), which the browser log-in of
// the account editor fills for a private account. A company account (extra
// data holding the organisation name) is logged in with the site's company
// form before its operations.
//
// Three peers: the web site's pages and forms and its JSON web API under
// "/webapi/" ("willhabenweb"), and the messaging API ("willhabenmessaging").
// Every call blocks in a local event loop. Redirects are followed only by
// the pages and forms (RedirectWalk, at most kMaxRedirects times); a form
// follows only a step into the web site's own admin area.
class Api_Willhaben : public QObject, public IApi
{
    Q_OBJECT
public:
    // password: as stored (enciphered); organisation: the account's extra
    // data (not empty for a company account); token: the account's token
    // (kept, not read); db: the caller's Dbfunc (kept, not deleted; may be
    // null: no token update, no text shortcuts, folders from the data
    // directory). An empty user name gives an adapter without cookie file,
    // for the public pages.
    Api_Willhaben(const QString &userName, const QString &password, const QString &organisation,
                  const QString &token, Dbfunc *db);
    ~Api_Willhaben() override;

    // --- IApi ----------------------------------------------------------------
    bool checkLogin(QString &reply, bool &commercial, bool fromSetup = false) override;
    bool pauseAd(const QString &adId) override;
    bool resumeAd(const QString &adId) override;
    bool endAd(const QString &adId) override;
    bool extendAd(const QString &adId, QString &newEnd) override;
    // cid: the client message id (may be empty); cidlong: the conversation id.
    bool sendMessage(const QString &cid, const QString &cidlong, const QString &message,
                     const QStringList &files) override;
    QString lastError() const override;
    bool postAd(const QVariantMap &item, QString &adId, const QString &locationId = QString(),
                const QString &unused = QString()) override;
    QString postedAdId() const override;
    // MaybePublished when the last postAd() of a new ad sent "pay and
    // publish" and its answer was lost (time-out, broken connection, 5xx)
    // or came without the address of the result; postedAdId() then names
    // the ad the wizard made.
    PublishRefusal publishRefusal() const override { return m_refusal; }
    bool supports(ApiOperation operation) const override;

    // --- Session ---------------------------------------------------------------
    // Company form log-in, or for a private account the session check that
    // reads the user's uuid (reply: the user/me body) and stores it as the
    // account's token. Clears lastError() on success.
    bool login(QString &reply, bool &commercial) override;
    // The uuid from the user/me call ("" when the reply holds none).
    QString getUserUuid(QString &reply);
    QString userUuid() const { return m_userUuid; }
    bool isLoggedIn() const { return m_loggedIn; }
    bool isCompany() const { return !m_organisation.isEmpty(); }
    // Status of the last reply read by apiRequest, getPage or uploadImage;
    // 404 after a network failure, 0 before the first reply.
    int httpStatus() const { return m_httpStatus; }
    // The last apiRequest was answered with 401 or 403.
    bool authenticationRefused() const override { return m_authRefused; }
    // The willhaben id of the ad the last publication or edit worked on.
    QString currentAdId() const { return m_currentAdId; }

    // --- Requests ----------------------------------------------------------------
    // The web site's address of a path.
    static QString webUrl(const QString &path);
    // One JSON web-API or messaging request: DELETE when deleteMethod, POST
    // when body is not empty, else GET. Empty after a network failure (then
    // lastError() says why and httpStatus() is 404).
    QString apiRequest(const QString &address, const QString &referer, const QByteArray &body = QByteArray(),
                       bool deleteMethod = false);
    // One page, redirects followed (their targets read as ISO-8859-1).
    QString getPage(const QString &address, const QString &referer = QString(), bool latin1 = false);
    // One form post (GET when form is empty), following a redirect to
    // "/iad/admin"; form is the encoded body.
    QString postForm(const QString &address, const QByteArray &form);
    // Stores one file (a message attachment); the file is replaced only by
    // a complete 2xx reply.
    bool downloadFile(const QString &address, const QString &filePath) override;

    // --- Messaging -----------------------------------------------------------------
    // The replies as they came (empty after a network failure).
    QString getConversations() override;
    QString getConversationMessages(const QString &conversationId) override;
    QString getMessagingAdList(const QString &adIds) override;
    QString getAttachmentUrl(const QString &objectPath, const QString &conversationId) override;
    bool deleteConversation(const QString &conversationId);

    // --- Ads ------------------------------------------------------------------------
    // All ads of the account (at most 50 pages of 50). On failure
    // lastError() is set and the list is incomplete: the caller must not
    // take it as the whole listing.
    QList<AdItem> getAdList(const QStringList &knownIds);
    // The same through the marketplace interface: true only for a complete
    // list.
    bool getAdList(const QStringList &knownIds, QList<AdItem> &ads) override;
    // What the first page must hold to count: its total as a number.
    static const ListPageShape &firstListPageShape();
    // Updates an online ad (its id in "ip_itemid") with the item's texts,
    // price, category, contact and location.
    bool editAdText(const QVariantMap &item);
    // Uploads the pictures (file names in the ad pictures folder) of the ad
    // under construction.
    bool uploadImage(const QString &adId, const QStringList &pictureNames);
    // The basic-data form of the publication and the edit.
    FormEncoder basicDataForm(const QVariantMap &item, bool publishing);
    // The heading (line breaks and tabs taken out), description and price
    // the publication sends.
    static SentAdText sentText(const QVariantMap &item, Dbfunc *db);

    // --- Pages ------------------------------------------------------------------------
    // The caller owns the items.
    QList<CategoryMatchItem *> getCategorySuggestions(const QString &title);
    // The page with the account's own contact data (empty on failure).
    QString getProfilePage();
    // An enquiry through the contact form of another user's ad page.
    bool sendContactForm(const QString &message, const QString &adPageUrl);
    // Whether the last enquiry may have reached the seller although its
    // answer failed (ApiRequest::outcomeUnknown): not to be sent again
    // unchecked.
    bool answerLost = false;

    // --- Pure helpers (public for their tests) -------------------------------------------
    // "treeAttributeIds" of an attribute text ("name=value|...").
    static QString treeAttributeIds(const QString &attributes);
    // The description as the forms send it.
    QString formDescription(const QVariantMap &item, bool publishing);
    static QString formDescription(const QVariantMap &item, bool publishing, Dbfunc *db);
    // An ad-list date ("2024-03-01T10:00:00+0100", also "Z" or no zone) in
    // local time, its offset honoured; invalid when it does not parse.
    static QDateTime parseListDate(const QString &text);
    // One entry of the ad list as an ad, without the details an ad not known
    // yet is read with: false when it names no id; *listed false for an
    // entry whose state leaves it out. Counts stay within an int.
    static bool readListEntry(const QJsonObject &record, bool known, AdItem *ad, bool *listed);

private:
    // The "X-WH-Client" value.
    static QByteArray clientIdentification();
    QNetworkRequest browserRequest(const QString &address, const QString &referer) const;
    QNetworkRequest stateRequest(const QString &address) const;
    QByteArray csrfToken(const QString &address) const;
    // The absolute address of a Location value on the web site's host;
    // empty when it names another host or is no web address.
    static QString siteAddress(const QString &value);
    // A Location a GET may follow; empty when it may not.
    static QString redirectTarget(const QString &from, const QString &value);
    static QString headerValue(const ApiReply &reply, const QByteArray &lowerName);
    static QString headerLines(const ApiReply &reply);
    bool ensureLogin();
    bool stateChange(const QByteArray &verb, const QString &path, const QByteArray &body, const QString &adId);
    void storeUuidAsToken(const QString &uuid);
    QString logsFolder();
    QString picturesFolder();
    QString temporaryFolder();
    void writeStepLog(const QString &name, const QString &text);
    // Wizard steps of postAd.
    ApiReply wizardPost(const QString &stepAddress, const QByteArray &body, bool basicData);
    QString stepAddress(int step) const;
    void readAdDetails(AdItem &ad, const QString &referer, const QByteArray &csrf);
    bool readListPage(const QJsonObject &page, const QStringList &knownIds, const QString &referer,
                      const QByteArray &csrf, QList<AdItem> &ads);
    QString basicDataFailure(const QString &location);
    QString locationIdFor(const QString &country, const QString &postcode);

    QString m_error;
    PublishRefusal m_refusal = PublishRefusal::None;
    QString m_token;
    QString m_currentAdId;
    QString m_userUuid;
    int m_httpStatus = 0;
    bool m_authRefused = false;
    Dbfunc *m_db = nullptr;
    QString m_userName;
    QString m_password;
    QString m_organisation;
    QString m_storedPassword;
    bool m_loggedIn = false;
    QString m_firstToken;   // the ad-input wizard's flow token of step 1
    QNetworkAccessManager *m_manager = nullptr;
};
