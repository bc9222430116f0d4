#pragma once

#include "platforms/ApiRequest.h"
#include "platforms/IApi.h"
#include "platforms/ListPageShape.h"
#include "platforms/SentAdText.h"

#include <QList>
#include <QMap>
#include <QNetworkRequest>
#include <QObject>
#include <QStringList>
#include <QUrl>

class CategoryMatchItem;
class Dbfunc;
class MyNetworkAccessManager;

// The eBay Kleinanzeigen adapter of one account. Most operations are relay
// calls: requests to the scripts of the relay service ("kvapiurl"), which
// acts on the marketplace for the account named in the request headers. The
// public profile comes from the marketplace's mobile API ("ebayklapi"), the
// public seller and ad pages from its web site ("ebayklweb").
//
// Built per task on the thread that uses it (ApiFactory::create); every call
// blocks in a local event loop. The relay needs the plain password, so relay
// and mobile-API requests go only to https addresses (plain http only to
// loopback, for tests) and never follow a redirect.
class Api_Ebay_Kleinanzeigen : public QObject, public IApi
{
    Q_OBJECT
public:
    // userName: the account's e-mail; password as stored (enciphered);
    // token: the "userIdToken" value of the account's token; db: the
    // caller's Dbfunc (kept, not deleted) or null (the adapter opens its
    // own when an operation needs one, and deletes it).
    Api_Ebay_Kleinanzeigen(QString userName, QString password, QString token, Dbfunc *db);
    ~Api_Ebay_Kleinanzeigen() override;

    // --- IApi ----------------------------------------------------------------
    bool checkLogin(QString &reply, bool &commercial, bool fromSetup = false) override;
    bool pauseAd(const QString &adId) override;
    bool resumeAd(const QString &adId) override;
    bool endAd(const QString &adId) override;
    bool extendAd(const QString &adId, QString &newEnd) override;
    bool sendMessage(const QString &cid, const QString &cidlong, const QString &message,
                     const QStringList &files) override;
    QString lastError() const override;
    bool postAd(const QVariantMap &item, QString &adId, const QString &locationId = QString(),
                const QString &unused = QString()) override;
    QString postedAdId() const override;

    // --- Publishing ------------------------------------------------------------------
    // Why the marketplace refused the last postAd() (IApi::publishRefusal).
    using PublishRefusal = ::PublishRefusal;
    PublishRefusal publishRefusal() const override { return lastRefusal; }
    // The relay's clock, from the Date header of its last answer.
    std::optional<qint64> clockOffsetSeconds() const override;
    // The text postAd() leaves when the account's free ads are used up.
    static QString limitReachedText();

    // Prepares one picture (upright, flattened, at most 1200 pixels wide, as
    // JPEG; a GIF goes unchanged) and uploads it; the links the reply names
    // are written to thumbnailLink and canonicalLink (others left as given).
    bool uploadImage(const QString &path, QString &thumbnailLink, QString &canonicalLink);
    // Appends the attribute elements of the "name=value" entries to document.
    static void buildAttributeXml(const QStringList &entries, QString &document);
    // Turns an HTML description into the plain text the marketplace takes.
    static void cleanDescription(QString &description);
    // The title, description and amount postAd() sends for the item (the
    // title cut to the option "ebaymaxlegth", else 65 characters; no amount
    // for "zu verschenken" nor for a "VB" below 1).
    static SentAdText sentText(const QVariantMap &item, Dbfunc *db);
    // The ad document postAd() sends (without pictures: pictureXml is
    // inserted as it is). Public for the tests of the document's bytes.
    QString buildAdXml(const QVariantMap &item, const QString &locationId, const QString &pictureXml,
                       QString *description = nullptr);

    // --- Conversations -----------------------------------------------------------------
    // One page (from 1) of the account's conversations: the relay's JSON as
    // it came; empty when the request failed.
    QString getConversations(int pageSize, int page);
    // One conversation's JSON, after its attachments are in the
    // messages-images folder (AttachmentFiles::storedName); empty when the
    // request failed or the reply holds no "id".
    QString GetConversationText(const QString &conversationId);
    // Fetches an attachment (its address as the conversation names it) into
    // targetPath, replacing the file only after a complete reply.
    bool downloadAttachment(const QString &address, const QString &targetPath);
    bool blockConversation(const QString &conversationId, bool reportSpam);
    bool deleteConversation(const QString &conversationId);
    // The three rating choices the windows offer, and the value each sends.
    enum Feedback { FeedbackExzellent, FeedbackMittelmaessig, FeedbackRichtigSchlecht };
    static QString feedbackValue(Feedback choice);
    bool sendFeedback(const QString &rating, const QString &adId, const QString &otherUserId,
                      const QString &ownUserId);
    // An enquiry about another seller's ad.
    bool sendQuestion(const QString &message, const QString &contactName, const QString &contactPhone,
                      const QString &adId, const QString &postalCode, const QString &street);
    // Whether the last enquiry may have reached the seller although its
    // answer failed (ApiRequest::outcomeUnknown): not to be sent again
    // unchecked.
    bool answerLost = false;

    // --- Own ads and statistics ------------------------------------------------
    // One page (from 0) of the account's ads: the relay's JSON; empty when
    // the request failed. A reply that is not a JSON object is returned as
    // it came, with a text in lastError() (the relay's own message for its
    // error document, relayRefused()).
    QString getAds(int page);
    // The shapes a page of getAds() has when it is a listing: the array
    // "ads" -> "value" -> "ad", or no such key with "paging" -> "numFound"
    // the number 0 (an account without ads). Any other reply leaves the
    // list incomplete.
    static const QList<ListPageShape> &adListPageShapes();
    // One ad's JSON, judged like getAds().
    QString getAdDetails(const QString &adId);

    enum StatsKind { StatsViews = 0, StatsWatchers = 1, StatsExtendable = 2 };
    // Counters of many ads, asked for in batches of at most 31 ids: views or
    // watchers per ad id, or (kind 2) value 1 for every ad that can be
    // extended. Ads the answer does not report are left out of the map; for
    // kinds 0 and 1 they are listed in missing (if given), and so are all
    // ids of a batch that failed.
    QMap<QString, int> GetStats(const QStringList &adIds, int kind, QStringList *missing = nullptr);

    // --- Public pages and profile ------------------------------------------------
    static void getSellerInfo(const QString &userId, QString &activeSince, QString &rowText, QString &sellerType,
                              QString &rating, QString &replyTime, QString &followers);
    static void getSellerInfoFromAd(const QString &adId, QString &activeSince, QString &sellerName,
                                    QString &sellerType, QString &description, QString &rating,
                                    QString &replyTime);
    // The user's public profile JSON from the mobile API (also the error
    // body of an error status); empty when no status arrived.
    QString getPublicProfile(const QString &userId);

    // --- Categories ------------------------------------------------------------------
    // The whole category tree; empty unless the reply holds "localized-name".
    QString getCategories();
    // The attribute description of one category; empty when the request failed.
    QString getMetadata(const QString &categoryId);
    // Category suggestions for an ad title; the caller owns the items.
    QList<CategoryMatchItem *> matchCategories(const QString &title);

    // --- Requests ------------------------------------------------------------------
    QNetworkRequest createRelayRequest(const QUrl &url);
    // The hash of a deciphered account password as the relay's PASSWORD
    // header and the mobile API's user header carry it.
    static QString passwordHashOf(const QString &password);

    // Time challenge of a relay request made at the given local time:
    // CHALPI (md5 hex of "yyyyMMddHHmmss") and its answer CHALPO.
    static QString timeChallenge(const QDateTime &localTime);
    QString challengeAnswer(const QString &challenge) const;

    // HTTP status of the last reply that carried one; 0 at the start.
    int httpStatus = 0;
    // The last reading call was answered with the relay's own error
    // document, whatever its status: a refusal, its text in lastError().
    bool relayRefused() const { return refusedByRelay; }
    // The "userIdToken" sent as TOKEN; a caller may replace it after checkLogin.
    QString token;

public slots:
    QNetworkRequest createRequest(QUrl url);

private:
    // The relay script's full address (base and path joined with one slash).
    QString relayUrl(const QString &scriptAndQuery) const;
    // One relay call: clears lastErrorText, refuses an unsafe relay address,
    // stores httpStatus, leaves the reply's German error text on failure.
    ApiReply relayCall(const QString &scriptAndQuery, const QByteArray *postBody = nullptr,
                       int timeoutMs = -1);
    // A state change: true only for the exact body "OK".
    bool stateChange(const QString &script, const QString &adId);
    // True for the exact body "OK"; any other reply leaves a text.
    bool judgeOk(const ApiReply &reply);
    // A form body: the pairs in order, every value percent-encoded ("+" as "%2B").
    static QByteArray formBody(const QList<QPair<QString, QString>> &pairs);
    // uploadImage() with the retry postAd() makes after a pause.
    bool uploadWithRetry(const QString &path, QString &thumbnailLink, QString &canonicalLink);
    // The text and refusal of a failed publication, from the reply body.
    void judgePublishFailure(const QString &body, int descriptionLength);
    QString temporaryPicturesFolder();
    // A reading call's body, judged as getAds() says.
    QString readJson(const QString &scriptAndQuery);
    // False (with lastErrorText) when credentials may not go to url.
    bool mayCarryCredentials(const QUrl &url);
    // Keeps the reply's status and the relay's clock (its Date header).
    void storeStatus(const ApiReply &reply);
    Dbfunc *database();

    MyNetworkAccessManager *networkManager;
    QString userName;
    QString passwordHash;
    QString lastErrorText;
    bool ownsDb = true;
    Dbfunc *db = nullptr;
    QString password;
    QString lastPostedAdId;
    PublishRefusal lastRefusal = PublishRefusal::None;
    std::optional<qint64> relayClockOffset;
    bool uploadFailedLocally = false;
    bool refusedByRelay = false;
    const QString appUserAgent = QStringLiteral("Kleinanzeigen/11.5.1 (iPhone; iOS 13.3.1; Scale/2.00)");
    const QString acceptLanguage = QStringLiteral("de-DE;q=1, en-GB;q=0.9");
    QString basicAuthorization;
    const QString apiVersion = QStringLiteral("1.16");
    const QString appClientId = QStringLiteral("bxcuq-oetwyh-hdd-264698");
};

// The relay service's places of a German postal code: a JSON array of
// {"id", "name", "lat", "lng"}, or empty after a failure or 6 seconds.
QString lookupZipCode(const QString &postalCode);
