#pragma once

#include "MarktDeConnection.h"

#include "platforms/IApi.h"
#include "platforms/ListPageShape.h"
#include "platforms/SentAdText.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class CategoryMatchItem;
class Dbfunc;

// The markt.de adapter of one account: the markt.de web service
// ("marktdeapi" + "webservice/rest/v3/json/"), which takes every operation
// as a form POST of one named action and answers with a JSON object. The
// partner authentication and the posting live in MarktDeConnection; the
// replies are read by MarktDeReplies.
//
// Built per task on the thread that uses it (ApiFactory::create); every call
// blocks in a local event loop. Construction sends nothing: the time the
// authentication needs is asked on the first action, off the GUI thread and
// once per run (MarktDeServerTime). Cookies live in memory only.
class Api_MarktDe : public QObject, public IApi
{
    Q_OBJECT
public:
    // userName: the account's e-mail; password as stored (enciphered);
    // db: the caller's Dbfunc (kept, not deleted; may be null for the
    // calls that need none).
    Api_MarktDe(const QString &userName, const QString &password, Dbfunc *db);
    ~Api_MarktDe() override;

    // --- IApi ----------------------------------------------------------------
    // "validateLogin". reply: the whole body when "result" names a
    // "userId"; commercial: whether it says "isCommercial": true. A service
    // that sends no answer at all counts as a passed check (the reply and
    // the flag stay as given), so an unreachable service never marks an
    // account as refused; lastError() then says why.
    bool checkLogin(QString &reply, bool &commercial, bool fromSetup = false) override;
    bool pauseAd(const QString &adId) override;
    bool resumeAd(const QString &adId) override;
    // Also done when the service says the ad is already gone or paused.
    bool endAd(const QString &adId) override;
    // newEnd: now plus 60 days ("yyyy-MM-dd HH:mm:ss") on success.
    bool extendAd(const QString &adId, QString &newEnd) override;
    // cid: the thread id; cidlong is not used.
    bool sendMessage(const QString &cid, const QString &cidlong, const QString &message,
                     const QStringList &files) override;
    QString lastError() const override;
    // Publishes (or, with "marktdeid", updates) the item; adId receives the
    // ad's id on success. See Api_MarktDePublishing.cpp.
    bool postAd(const QVariantMap &item, QString &adId, const QString &locationId = QString(),
                const QString &unused = QString()) override;
    QString postedAdId() const override;
    // MaybePublished when the last postAd() may have put a new ad online
    // although it failed (the answer to its creation or activation lost).
    PublishRefusal publishRefusal() const override { return m_refusal; }
    // markt.de's clock, from the Date header of its last answer.
    std::optional<qint64> clockOffsetSeconds() const override { return m_connection.clockOffsetSeconds(); }

    // --- Publishing --------------------------------------------------------------
    bool activateAdvert(const QString &advertId);
    // Prepares one picture (upright, on white, at most 1500 pixels wide, as
    // JPEG) and uploads it as a temporary image; its id, or empty: with a
    // text in lastError() when it failed, without when the service gave no id.
    QString createTemporaryAdvertImage(const QString &path);
    bool setAdvertImages(const QString &advertId, const QStringList &imageIds);
    // The form postAd() sends for the item (after the authentication pairs).
    FormPairs advertForm(const QVariantMap &item, bool edit);
    // Drops what a cut-off publication of the item kept for its retry: the
    // ad it created is the item's publication now (the recovery found it
    // online), and a later publication must not take it over.
    void forgetPrebooked(const QString &itemId);
    // The subject (at most 255 characters), body and price postAd() sends
    // (a price only for the types EXT, VB and STD in a category with prices).
    static SentAdText sentText(const QVariantMap &item, Dbfunc *db);
    // The description as markt.de takes it: HTML turned into plain text.
    static QString plainDescription(const QString &description);

    // --- Categories ------------------------------------------------------------------
    // The attribute description of a category: the body as it came; empty
    // after a failed request.
    QString getGenericAttributes(const QString &categoryId);
    // Leaf categories matching a text; the caller owns the items.
    QList<CategoryMatchItem *> getSuggestedCategories(const QString &text);
    // False for the categories whose ads carry no price (contacts, jobs and
    // the like), true for every other id. No request; the whole id counts.
    static bool categoryHasPrice(const QString &categoryId);

    // --- Own ads --------------------------------------------------------------------
    // One page (from 1) of the account's active, paused and delayed ads,
    // 200 a page: the body as it came; empty after a failed request.
    QString getMyAdverts(int page) override;
    // The shapes a getMyAdverts() page has when it is a listing: "result"
    // with the array "myAdverts" and the number "totalResultsCount" (the
    // paging needs it), or no "myAdverts" with a count of 0 (an account
    // without ads). Any other reply leaves the list incomplete.
    static const QList<ListPageShape> &myAdvertsPageShapes();
    // One own ad as plain text: the body as it came; empty after a failure.
    QString getAdvert(const QString &advertId) override;

    // --- Mailbox ---------------------------------------------------------------------
    // The account's conversations (one page of at most 500): the body.
    QString getMailboxThreads() override;
    // One conversation's messages: the body, after their pictures are in
    // the messages-images folder (messagePictureName); empty when the
    // request failed or the body names no "messageInstances".
    QString getMailboxThreadMessages(const QString &threadId) override;
    QString createTemporaryMailboxMessageImage(const QString &path);
    // "TRASH" (archive, delete) or "BLOCK" on a conversation.
    bool executeMailboxThreadAction(const QString &threadId, const QString &action);
    // The local name of a received picture (md5 of its address and its ending).
    static QString messagePictureName(const QString &url);

    MarktDeConnection &connection() { return m_connection; }
    static MarktDeSite site();

private:
    // True when a read-back of the ad is answered with a fault: the service
    // does not know it (any more).
    bool serviceLacksAdvert(const QString &advertId);
    // A reading action: the body, or empty with errorText after a failure.
    QString readAction(const QString &action, const FormPairs &pairs, bool withLogin = false);
    QString temporaryPicturesFolder();
    // The data directory (of the database, else "currentDataPath"); may be empty.
    QString dataFolder();
    bool uploadPictures(const QVariantMap &item, QStringList &ids);

    QString errorText;
    QString lastAdvertId;
    PublishRefusal m_refusal = PublishRefusal::None;
    Dbfunc *db = nullptr;
    MarktDeConnection m_connection;
};
