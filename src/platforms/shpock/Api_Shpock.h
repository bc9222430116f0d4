#pragma once

#include "platforms/IApi.h"
#include "platforms/ListPageShape.h"
#include "platforms/SentAdText.h"

#include "common/AdItem.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>

class Dbfunc;
class QNetworkAccessManager;
class QNetworkRequest;

// The Shpock adapter of one account. Every call is a GraphQL operation
// posted to "/graphql" over the account's web session, which lives in the
// adapter's cookie jar (one cookie file per account, shared with the
// browser log-in of the account editor).
//
// The operation templates come from the Shpock definitions the account list
// loads once per run (application properties "shpock_<Name>" and the whole
// text in "shpockdata"): each a complete request body in JSON with
// placeholders ("$name$"), filled by ShpockTemplate inside the parsed body
// and written with QJsonDocument, so no value enters the query or changes
// the body's structure. Only the delisting and the location search carry
// their documents here (operationBody). The placeholders each operation
// fills are listed at the operation.
//
// Peers (ServiceEndpoints): "shpockapi" (GraphQL endpoint), "shpockbizapi"
// (GraphQL endpoint of business accounts), "shpockweb" (web site, pages and
// the Referer of pictures), "shpockimages" (image server); time-outs
// "shpock.api" (30 s), "shpock.download" (10 s), "shpock.upload" (120 s).
//
// Built per task on the thread that uses it (ApiFactory::create); every call
// blocks in a local event loop.
class Api_Shpock : public QObject, public IApi
{
    Q_OBJECT
public:
    // userName trimmed; password as stored (enciphered); isCompany: the
    // account's "iscompany" value (1: business account, which logs in at
    // once); db: the caller's Dbfunc, needed by postAd and the conversation
    // actions (not owned, may be null).
    Api_Shpock(const QString &userName, const QString &password, int isCompany, Dbfunc *db);
    ~Api_Shpock() override;

    // --- IApi ----------------------------------------------------------------
    // Private accounts: true without a request (their session comes from
    // the browser log-in). Business accounts: the Login operation.
    bool checkLogin(QString &reply, bool &commercial, bool fromSetup = false) override;
    // Shpock has no pausing, resuming or extending: false with the
    // not-supported text, no request (see supports()).
    bool pauseAd(const QString &adId) override;
    bool resumeAd(const QString &adId) override;
    bool endAd(const QString &adId) override;
    bool extendAd(const QString &adId, QString &newEnd) override;
    // Answers in the stored conversation cidlong (cid and files are not
    // used: Shpock answers carry text only).
    bool sendMessage(const QString &cid, const QString &cidlong, const QString &message,
                     const QStringList &files) override;
    QString lastError() const override;
    // Publishes or updates the item (the id in "ip_itemid"); adId receives
    // the Shpock id on success. locationId and the last argument are unused.
    bool postAd(const QVariantMap &item, QString &adId, const QString &locationId = QString(),
                const QString &unused = QString()) override;
    QString postedAdId() const override;
    // MaybePublished when the last postAd() of a new item went out and its
    // answer was lost or named no id.
    PublishRefusal publishRefusal() const override { return m_refusal; }
    bool supports(ApiOperation operation) const override;

    // --- Session ------------------------------------------------------------
    // Login of a business account, placeholders $username$ and $password$.
    // Private accounts: true without a request.
    bool login();
    bool isLoggedIn() const { return loggedIn; }
    bool isCompanyAccount() const { return isCompany; }

    // --- Requests -------------------------------------------------------------
    // POSTs the JSON body; the reply body (also of an error status), or empty
    // after a network failure (httpStatus 404 then). errorText is not touched.
    QString graphQlRequest(const QString &url, const QByteArray &body);
    // The longest a publishing request (a private account's through the
    // API, a company's with its pictures) may stay in flight before it
    // gives up.
    static int publishingTimeoutMs();
    // The request body of one of the program's own documents with its
    // variables.
    static QByteArray operationBody(const QString &document, const QJsonObject &variables);
    // The name of the operation a document defines ("query Name ..."); empty
    // for an anonymous one.
    static QString operationName(const QString &document);
    // A page of the web site, following redirects (RedirectWalk, at most 10;
    // each hop names the address before it as Referer); empty after a
    // failure or a redirect that may not be followed.
    QString getPage(const QString &url, const QString &referer);
    // Downloads url into filePath, replacing the file only after a good
    // (2xx) reply; an empty filePath drops the body. Only http/https, at most
    // 10 redirects.
    bool downloadFile(const QString &url, const QString &referer, const QString &filePath);
    // The text escaped as the inside of a JSON string literal.
    static QString jsonEscape(const QString &text);

    // --- Pictures ----------------------------------------------------------------
    // GraphQL multipart uploads: "operations" (the body), "map", then one part
    // per picture (names 1..n, filename = the prepared copy's name). Picture
    // file names are relative to the ad picture folder. Empty with errorText
    // when a picture cannot be read or decoded or the request failed.
    // One picture, not scaled, for {"1": ["variables.imageInput.file"]}.
    QString uploadItemImage(const QString &url, const QByteArray &operations, const QString &fileName);
    // The first picture of the list (none when it is empty), scaled into
    // 1000 x 1000 when wider, for {"1": ["variables.upload"]}.
    QString uploadFile(const QString &url, const QByteArray &operations, const QStringList &fileNames);
    // All pictures, scaled like uploadFile, for variables.files.0 ... n-1.
    QString uploadImages(const QString &url, const QByteArray &operations, const QStringList &fileNames);
    // The "map" part of n pictures for variables.files.
    static QByteArray filesMap(int count);

    // --- Publishing ------------------------------------------------------------
    // A block of the definitions text ("<Tag>...</Tag>" in "shpockdata"),
    // empty when missing or not an operation template.
    static QString definitionBlock(const QString &tag);
    // The category attributes "name=value|..." as the JSON text of an array
    // of {"name","value"} objects; empty when no entry has exactly one "=".
    static QString serializedProperties(const QString &attributes);
    // The description sent: shortcuts expanded, the footer appended once,
    // at most 1000 characters.
    QString preparedDescription(const QVariantMap &item) const;
    // The title (the platform title "ip_title" when set, at most 45
    // characters), the description and the whole price postAd() sends.
    static SentAdText sentText(const QVariantMap &item, Dbfunc *db);

    // --- Ad list ---------------------------------------------------------------
    // The account's items, page by page (WatchList, $OFFSET$ and $LIMIT$
    // as numbers); for an id not in knownIds the item page is read too
    // (ItemPage, $ADID$). lastError() is empty on success; after a
    // failure the list holds the items of the pages read before.
    QList<AdItem> getAdList(const QStringList &knownIds);
    bool getAdList(const QStringList &knownIds, QList<AdItem> &ads) override;
    // What every page, the first one too, must hold to count: the items and
    // their total.
    static const ListPageShape &listPageShape();
    // One page of the list: false unless it holds its items and total.
    static bool readListPage(const QString &reply, QJsonArray *items, QJsonValue *total);
    // One item of a page as an ad: false when it names no id (the listing
    // is then unusable); *sold for an item sold (counted, not listed).
    static bool readListItem(const QJsonObject &entry, AdItem *ad, bool *sold);
    // What an item page adds to an ad not known yet: its description,
    // pictures (under images), category, watchers and start.
    static void readItemPage(const QString &page, const QString &images, AdItem *ad);
    // The raw reply of ItemPage for one id; empty without a document.
    QString getItemPage(const QString &adId) override;
    static constexpr int kPageSize = 50;
    // More pages than this end the list as incomplete.
    static constexpr int kMaxPages = 1000;

    // --- Conversations and offers ---------------------------------------------
    // Raw replies for the conversation worker: ProfileMessages (no
    // placeholders), ActivityGroup ($groupid$, $itemid$); empty on failure.
    QString getProfileMessages() override;
    QString getActivityGroup(const QString &groupId, const QString &itemId) override;
    // The user reference after "SessionUser:" on the start page.
    QString getSessionUser() override;
    // Offer actions in the stored conversation cidlong: $itemid$, $actid$,
    // $groupid$, $message$ (null; makeOffer the comment, null without one,
    // and $offer$, the amount as a text with two decimals).
    bool confirmDeal(const QString &cidlong);
    bool acceptOffer(const QString &cidlong);
    bool makeOffer(const QString &cidlong, double amount, const QString &comment);
    // The amount as makeOffer sends it: two decimals, a point.
    static QString offerText(double amount);

    // --- Location search -----------------------------------------------------
    // The geocode result (a JSON text) of the first place found for a
    // location ("lat, lon|name" entries are searched by the part before "|").
    QString locationSearch(const QString &location);
    // "lat, lon|display name" entries of the places found.
    QStringList resolveAddress(const QString &search);

    // The marketplace's id of the item the last postAd handled.
    QString itemId;
    // HTTP status of the last reply (404 after a network failure).
    int httpStatus = 0;
    // Whether the last request may have been carried out although its
    // answer failed (ApiRequest::outcomeUnknown).
    bool answerLost = false;

private:
    struct StoredConversation
    {
        bool found = false;
        QJsonObject record;
        QString itemId;
        QString lastInbound;   // "cid" of the last inbound entry
        bool chat = false;     // an entry of type "cdc"
    };
    enum class ReplyCheck { Message, Offer, ConfirmDeal };

    bool ensureLoggedIn();
    QNetworkRequest baseRequest(const QString &url) const;
    QString apiUrl() const;
    QString businessUrl() const;
    QJsonArray locationResults(const QString &search, bool *isObject);
    bool readConversation(const QString &cidlong, StoredConversation &out);
    static QString groupIdOf(const QString &cidlong);
    bool offerAction(const QString &cidlong, const QString &property, const QString &successMember,
                     ReplyCheck check, const std::function<void(QJsonObject &)> &extra);
    bool evaluateReply(const QString &reply, const QStringList &successMembers, ReplyCheck check);
    QString upload(const QString &url, const QByteArray &operations, const QStringList &fileNames,
                   const QByteArray &map, bool scale, int quality, int timeoutMs);
    QString pictureFolder() const;
    QString temporaryFolder() const;
    bool publishReply(const QString &reply, const QStringList &pictures, const QString &addImage);

    bool isCompany = false;
    Dbfunc *db = nullptr;
    QString cookieFileName;
    QString userName;
    QString password;
    bool loggedIn = false;
    QString errorText;
    PublishRefusal m_refusal = PublishRefusal::None;
    QNetworkAccessManager *manager = nullptr;
};
