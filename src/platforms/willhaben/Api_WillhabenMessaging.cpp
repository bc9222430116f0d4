/*
 * Reads and changes the account's chat conversations through JSON requests whose addresses carry
 * the user's uuid. The reading calls hand back the raw reply and do not log in themselves, so a
 * log-in must have filled m_userUuid before them. Sending and deleting ensure the log-in first and
 * judge the result by m_httpStatus, which the request just made has set. Deleting uses the
 * messaging host, the other calls use the web site's.
 */
#include "Api_Willhaben.h"

#include "common/Clock.h"
#include "common/ServiceEndpoints.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace {

// Unix time for the "ts" parameter, which gives reads made in different seconds different
// addresses.
QString seconds()
{
    return QString::number(Clock::currentUtc().toSecsSinceEpoch());
}

// A network failure is refused here as well, because apiRequest then reports 404.
bool accepted(int status)
{
    return status == 200 || status == 201 || status == 204;
}

} // namespace

QString Api_Willhaben::getConversations()
{
    // Cleared so that after an empty reply lastError() speaks of this call and not of an earlier
    // one.
    m_error.clear();
    // Asks for a single page of size 12; further conversations are not fetched.
    return apiRequest(webUrl(QStringLiteral("/webapi/mcp/api/hal/") + ApiRequest::pathSegment(m_userUuid)
                             + QStringLiteral("/conversations/?ts=") + seconds()
                             + QStringLiteral("&size=12&presenceStatus=true")),
                      webUrl(QStringLiteral("/iad/myprofile/chat")));
}

QString Api_Willhaben::getConversationMessages(const QString &conversationId)
{
    m_error.clear();
    return apiRequest(webUrl(QStringLiteral("/webapi/mcp/api/hal/") + ApiRequest::pathSegment(m_userUuid)
                             + QStringLiteral("/conversations/") + ApiRequest::pathSegment(conversationId)
                             + QStringLiteral("/messages?ts=") + seconds() + QStringLiteral("&order=asc")),
                      webUrl(QStringLiteral("/iad/myprofile/chat/id/") + ApiRequest::pathSegment(conversationId)));
}

QString Api_Willhaben::getMessagingAdList(const QString &adIds)
{
    m_error.clear();
    return apiRequest(webUrl(QStringLiteral("/webapi/atdetail/v1/messaging/ad_list/") + ApiRequest::pathSegment(m_userUuid)
                             + QStringLiteral("?ids=") + ApiRequest::queryValue(adIds, "/,")),
                      QString());
}

QString Api_Willhaben::getAttachmentUrl(const QString &objectPath, const QString &conversationId)
{
    m_error.clear();
    // The object path and the uuid pick the attachment; the conversation id serves for the referer
    // alone.
    return apiRequest(webUrl(QStringLiteral("/webapi/mcp/api/hal/") + ApiRequest::pathSegment(m_userUuid)
                             + QStringLiteral("/attachments/access/url?objectPath=") + ApiRequest::queryValue(objectPath, "/,")),
                      webUrl(QStringLiteral("/iad/myprofile/chat/id/") + ApiRequest::pathSegment(conversationId)));
}

bool Api_Willhaben::sendMessage(const QString &cid, const QString &cidlong, const QString &message,
                                const QStringList &files)
{
    m_error.clear();
    QJsonObject object;
    object.insert(QStringLiteral("text"), message);
    object.insert(QStringLiteral("attachments"), QJsonArray());
    // Without a client id the key is absent from the message rather than empty.
    if (!cid.isEmpty())
        object.insert(QStringLiteral("clientMessageId"), cid);
    object.insert(QStringLiteral("type"), QStringLiteral("ApiTextMessage"));
    // Never empty, since text, attachments and type are inserted in any case; a body that is not
    // empty is what makes apiRequest send a POST.
    const QByteArray body = QJsonDocument(object).toJson(QJsonDocument::Indented);

    // Must come before the address is built, which contains the uuid.
    if (!ensureLogin())
        return false;
    // Refused before anything is sent, so the text does not go out without its files.
    if (!files.isEmpty()) {
        m_error = tr("Anhänge werden derzeit noch nicht unterstützt");
        return false;
    }
    const QString conversation = ApiRequest::pathSegment(cidlong);
    const QString reply = apiRequest(webUrl(QStringLiteral("/webapi/mcp/api/hal/") + ApiRequest::pathSegment(m_userUuid)
                                            + QStringLiteral("/conversations/") + conversation
                                            + QStringLiteral("/messages")),
                                     webUrl(QStringLiteral("/iad/myprofile/chat/id/") + conversation), body);
    if (!accepted(m_httpStatus)) {
        // Replaces whatever apiRequest left in m_error; status and reply go to the log instead.
        m_error = tr("Die Nachricht kann im Moment nicht gesendet werden");
        qWarning() << "willhaben.at message send error" << reply.left(500) << m_httpStatus;
        return false;
    }
    return true;
}

bool Api_Willhaben::deleteConversation(const QString &conversationId)
{
    m_error.clear();
    if (!ensureLogin())
        return false;
    const QString address = ApiRequest::joinUrl(ServiceEndpoints::instance().url(QStringLiteral("willhabenmessaging")),
                                                QStringLiteral("/messaging-proxy/v1//api/hal/"))
        + ApiRequest::pathSegment(m_userUuid) + QStringLiteral("/conversations/") + ApiRequest::pathSegment(conversationId);
    // The empty body together with true selects DELETE.
    const QString reply = apiRequest(address, webUrl(QStringLiteral("/iad/myprofile/chat/id/") + ApiRequest::pathSegment(conversationId)),
                                     QByteArray(), true);
    if (!accepted(m_httpStatus)) {
        // Kept because the next statement overwrites m_error. The user sees the server's own reply
        // if there is one, else the network failure, else the bare status such as "HTTP 500".
        const QString failure = m_error;
        m_error = reply.trimmed().isEmpty()
            ? tr("Die Unterhaltung konnte bei willhaben nicht gelöscht werden (%1)").arg(failure.isEmpty() ? tr("HTTP %1").arg(m_httpStatus) : failure)
            : reply;
        qWarning() << "error while delete willhaben.at ad" << reply.left(500) << m_httpStatus;
        return false;
    }
    return true;
}
