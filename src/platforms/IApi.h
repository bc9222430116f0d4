#pragma once

#include "quoka/QuokaConversation.h"
#include "common/AdItem.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

// The operations a platform may not offer at all (see IApi::supports).
enum class ApiOperation { Pause, Resume, End, Extend, SendMessage, Publish, ListAds };

// Why a marketplace refused the last postAd(), for callers that act on the
// reason (the publishing worker); lastError() holds the text to show.
enum class PublishRefusal {
    None,
    LimitReached,        // the account's free ads are used up
    UnknownLocation,     // the place id is unknown: refresh it, try again
    ShippingMissing,     // an attribute about shipping is missing
    AdDeleted,           // the marketplace deleted the ad
    DescriptionTooLong,  // the description is longer than the platform takes
    // No refusal: a first publication went out and its answer was lost
    // (time-out, broken connection, 5xx) or named no id. The ad may be
    // online; it must not be sent again before the account's listing shows
    // it absent.
    MaybePublished,
};

// The marketplace interface every adapter implements, as its second base
// after QObject. Callers get an adapter for an account from ApiFactory, call
// one operation, read lastError() on failure and delete the adapter through
// its IApi pointer.
//
// Contract of every operation:
// - the result is a success flag; failures are never exceptions;
// - a failed operation always leaves a German text in lastError();
// - an operation the platform cannot perform at all (supports() is false)
//   makes no request and returns false with notSupportedText(); it is never
//   reported as done. Callers ask supports() first, so that such an ad is
//   told apart from a failure that is worth a retry. Out-values are then left
//   as the caller set them.
class IApi
{
public:
    virtual ~IApi() = default;

    // Checks the account's credentials. reply receives what the platform
    // answered (eBay Kleinanzeigen: the validation reply, kept as the
    // account's token); commercial is set for a business account. fromSetup
    // marks the account editor's contact-data fetch.
    virtual bool checkLogin(QString &reply, bool &commercial, bool fromSetup = false) = 0;

    // State changes of one ad, by the platform's id of the ad.
    virtual bool pauseAd(const QString &adId) = 0;
    virtual bool resumeAd(const QString &adId) = 0;
    virtual bool endAd(const QString &adId) = 0;
    // On success newEnd holds the new end as "yyyy-MM-dd HH:mm:ss"; on
    // failure it is left as the caller set it.
    virtual bool extendAd(const QString &adId, QString &newEnd) = 0;

    // Answers in a conversation: cid is conversationsx.cid, cidlong
    // conversationsx.cidlong (each adapter reads the one its platform uses),
    // files are picture or attachment paths (may be empty).
    virtual bool sendMessage(const QString &cid, const QString &cidlong, const QString &message,
                             const QStringList &files) = 0;

    // The text of the last failure (a copy); cleared when an operation starts.
    virtual QString lastError() const = 0;

    // Publishes the item (field map: the item's columns, its platform row and
    // the account columns) or updates it when it is already online. adId: in,
    // the platform's current id of the ad (empty for a first publication;
    // adapters that take the id from the field map ignore it); out, on
    // success, the platform's id, the same as postedAdId(). locationId is the
    // marketplace's place id where the platform needs one (eBay
    // Kleinanzeigen), else ignored. The last argument is unused and kept for
    // callers that pass it. A platform without publishing returns false with
    // a text.
    virtual bool postAd(const QVariantMap &item, QString &adId, const QString &locationId = QString(),
                        const QString &unused = QString()) = 0;

    // The platform's id of the ad the last successful postAd() published or
    // updated; empty before. After a postAd() whose answer left open whether
    // the ad was made (PublishRefusal::MaybePublished): the id the platform
    // gave the new ad before its last step, where it names one (willhaben),
    // else empty.
    virtual QString postedAdId() const = 0;

    // How many seconds the marketplace's clock is ahead of this
    // workstation's, as the last answer of the marketplace named its time
    // (ApiRequest::clockOffsetSeconds); unset where the adapter does not
    // read it or no answer named it.
    virtual std::optional<qint64> clockOffsetSeconds() const { return std::nullopt; }

    // --- Reading conversations (the conversation worker) ------------------
    // Each platform offers its own calls; an adapter without them answers
    // with an empty text, false or an empty list, which the worker takes as
    // a failed read. Texts are the platform's replies as they came.
    // markt.de: the mailbox thread list and the messages of one thread.
    virtual QString getMailboxThreads() { return QString(); }
    virtual QString getMailboxThreadMessages(const QString &threadId)
    {
        Q_UNUSED(threadId);
        return QString();
    }
    // willhaben: the messaging list, one conversation's messages (oldest
    // first), the access reply of an attachment ("url"), the messaging ad
    // list of ad ids, a download into a file, and a fresh log-in.
    virtual QString getConversations() { return QString(); }
    virtual QString getConversationMessages(const QString &conversationId)
    {
        Q_UNUSED(conversationId);
        return QString();
    }
    virtual QString getAttachmentUrl(const QString &objectPath, const QString &conversationId)
    {
        Q_UNUSED(objectPath);
        Q_UNUSED(conversationId);
        return QString();
    }
    virtual QString getMessagingAdList(const QString &adIds)
    {
        Q_UNUSED(adIds);
        return QString();
    }
    virtual bool downloadFile(const QString &url, const QString &filePath)
    {
        Q_UNUSED(url);
        Q_UNUSED(filePath);
        return false;
    }
    virtual bool login(QString &reply, bool &commercial)
    {
        Q_UNUSED(reply);
        Q_UNUSED(commercial);
        return false;
    }
    // True when the peer refused the last request for want of a valid
    // session (HTTP 401 or 403): a fresh login() may help. Callers test this,
    // never the wording of lastError().
    virtual bool authenticationRefused() const { return false; }
    // Shpock: the notification inbox, the platform id of the logged-in
    // user, an item page and one activity group of an item (GraphQL replies).
    virtual QString getProfileMessages() { return QString(); }
    virtual QString getSessionUser() { return QString(); }
    virtual QString getItemPage(const QString &itemId)
    {
        Q_UNUSED(itemId);
        return QString();
    }
    virtual QString getActivityGroup(const QString &groupId, const QString &itemId)
    {
        Q_UNUSED(groupId);
        Q_UNUSED(itemId);
        return QString();
    }
    // Quoka: the authentication reply (kept as token), the newest inbox
    // conversations and one conversation's messages as the message record.
    virtual QString authenticate() { return QString(); }
    virtual QList<QuokaConversation> getConversationList() { return {}; }
    virtual QString getConversationMessages(const QuokaConversation &conversation)
    {
        Q_UNUSED(conversation);
        return QString();
    }
    // The reason of the last postAd() refusal the platform named; None when
    // it gave none (or for adapters that do not tell reasons apart), and
    // MaybePublished when its answer leaves open whether the ad was made.
    virtual PublishRefusal publishRefusal() const { return PublishRefusal::None; }
    // The account's own ads where the platform hands out its JSON as it is
    // (markt.de): one page (from 1) of the ad list, and the details of one
    // ad. Empty, with a text in lastError(), when the request failed;
    // platforms without these reads answer empty.
    virtual QString getMyAdverts(int page)
    {
        Q_UNUSED(page);
        return QString();
    }
    virtual QString getAdvert(const QString &adId)
    {
        Q_UNUSED(adId);
        return QString();
    }
    // The account's own ads as the marketplace lists them (platforms whose
    // workers read the list through the interface). knownIds: the ids the
    // caller already stores; the adapter may skip its detail requests for
    // them. True only for a complete list; false, or a non-empty lastError(),
    // means the list is incomplete and nothing may be told vanished from it.
    // A platform without the operation returns false.
    virtual bool getAdList(const QStringList &knownIds, QList<AdItem> &ads)
    {
        Q_UNUSED(knownIds);
        Q_UNUSED(ads);
        return false;
    }

    // Whether the platform can perform the operation at all.
    virtual bool supports(ApiOperation operation) const
    {
        Q_UNUSED(operation);
        return true;
    }

    // The German text an unsupported operation leaves in lastError().
    static QString notSupportedText(ApiOperation operation)
    {
        switch (operation) {
        case ApiOperation::Pause:
            return QCoreApplication::translate("IApi", "Pausieren wird von dieser Plattform nicht unterstützt.");
        case ApiOperation::Resume:
            return QCoreApplication::translate("IApi", "Fortsetzen wird von dieser Plattform nicht unterstützt.");
        case ApiOperation::End:
            return QCoreApplication::translate("IApi", "Beenden wird von dieser Plattform nicht unterstützt.");
        case ApiOperation::Extend:
            return QCoreApplication::translate("IApi", "Verlängern wird von dieser Plattform nicht unterstützt.");
        case ApiOperation::SendMessage:
            return QCoreApplication::translate("IApi", "Nachrichten werden von dieser Plattform nicht unterstützt.");
        case ApiOperation::Publish:
            return QCoreApplication::translate("IApi", "Einstellen wird von dieser Plattform nicht unterstützt.");
        case ApiOperation::ListAds:
            return QCoreApplication::translate("IApi", "Das Lesen der Anzeigen wird von dieser Plattform nicht unterstützt.");
        }
        return QString();
    }
};
