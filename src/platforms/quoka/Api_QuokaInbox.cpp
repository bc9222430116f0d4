/*
 * Reads the inbox, answers and deletes conversations, and moves their pictures in both directions.
 * The public operations first load the session with SetSecurity, then build a Call, send it and
 * walk down the JSON reply; the picture helpers leave the session to their caller. Reading a
 * conversation resolves each attachment to an address and keeps the picture in a local folder,
 * while sending uploads the pictures first and then names their media paths in the reply. Failures
 * mostly end up in m_error, but some picture failures are only logged, and a text can also
 * accompany a successful result.
 */
#include "Api_Quoka.h"

#include "QuokaEndpoints.h"

#include "common/JsonNumbers.h"
#include "common/AttachmentFiles.h"
#include "common/HttpHelpers.h"
#include "common/LogFile.h"
#include "common/TextFiles.h"
#include "db/Dbfunc.h"
#include "platforms/MultipartBuilder.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

namespace {

// Parses a reply and reports separately whether it was JSON at all and whether its top level is an
// object, so that callers can give each case its own error text. In both bad cases the returned
// object is empty; an empty body counts as not being JSON.
QJsonObject rootOf(const QByteArray &body, bool &isDocument, bool &isObject)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    isDocument = !document.isNull();
    isObject = document.isObject();
    return document.object();
}

} // namespace

// One request for up to 30 conversations, with no loop for older ones. An empty result can mean an
// empty inbox or a failure; the failure branches here leave their reason in m_error.
QList<QuokaConversation> Api_Quoka::getConversationList()
{
    if (!SetSecurity())
        return {};
    Call call;
    call.path = QStringLiteral("/InboxGetConversationList");
    call.query = partnerKeys() + sessionKeys();
    call.query << pair(QStringLiteral("limit"), QStringLiteral("30")) << pair(QStringLiteral("olderthan"), QString())
               << pair(QStringLiteral("output"), QStringLiteral("json"));
    const ApiReply reply = send(call);
    if (!reply.ok) {
        m_error = reply.errorText;
        return {};
    }
    bool isDocument = false;
    bool isObject = false;
    const QJsonObject root = rootOf(reply.rawBody, isDocument, isObject);
    if (!isDocument) {
        m_error = tr("Die Nachrichten konnten nicht abgerufen werden");
        return {};
    }
    if (!isObject) {
        m_error = tr("Die Antwort von Quoka enthält keine Nachrichtenliste");
        return {};
    }
    // toObject() turns a missing or wrongly typed level into an empty object, so any break in the
    // path arrives at the isArray() test below as a value that is not an array. An empty array
    // passes that test and gives an empty list without an error.
    const QJsonValue list = QuokaReplies::serviceResult(root, QStringLiteral("ConversationListResult"))
                                .toObject()
                                .value(QStringLiteral("conversation"));
    if (!list.isArray()) {
        m_error = tr("Einstiegspunkt Nachrichten nicht gefunden");
        return {};
    }
    QList<QuokaConversation> conversations;
    for (const QJsonValue &c : list.toArray())
        conversations << QuokaReplies::conversationFromJson(c.toObject());
    return conversations;
}

// Adapts the address for use in a file name only; the download itself uses the unchanged address.
// An address part "a+b=c" becomes "a_bc" before storedName sees it. getConversationMessages looks
// for a stored picture under this name, so with other replacements here it would no longer find
// such pictures and would fetch them again.
QString Api_Quoka::attachmentFileName(const QString &bigPictureAddress, const QString &attachmentName)
{
    QString address = bigPictureAddress;
    address.remove(QLatin1Char('='));
    address.replace(QLatin1Char('+'), QLatin1Char('_'));
    return AttachmentFiles::storedName(address, attachmentName);
}

// Builds the record in three steps for each message: the message fields, the address of each
// attachment, and the local copy of the picture. Picture trouble does not fail the call, so the
// result should be judged by whether it is empty and not by lastError(), which may hold a text
// from getBigImageUrlFromAttachment.
QString Api_Quoka::getConversationMessages(const QuokaConversation &conversation)
{
    if (!SetSecurity())
        return QString();
    Call call;
    call.path = QStringLiteral("/InboxGetConversationMessages");
    call.query = partnerKeys() + sessionKeys();
    call.query << pair(QStringLiteral("limit"), QStringLiteral("50"))
               << pair(QStringLiteral("conversationid"), conversation.conversationId)
               << pair(QStringLiteral("olderthan"), QString()) << pair(QStringLiteral("output"), QStringLiteral("json"));
    const ApiReply reply = send(call);
    if (!reply.ok) {
        m_error = reply.errorText;
        return QString();
    }
    bool isDocument = false;
    bool isObject = false;
    const QJsonObject root = rootOf(reply.rawBody, isDocument, isObject);
    if (!isDocument) {
        m_error = tr("Die Nachrichten konnten nicht abgerufen werden");
        return QString();
    }
    if (!isObject) {
        m_error = tr("Konnte Nachrichteninhalt nicht lesen");
        return QString();
    }
    const QJsonValue list = QuokaReplies::serviceResult(root, QStringLiteral("ConversationMessagesResult"))
                                .toObject()
                                .value(QStringLiteral("message"));
    if (!list.isArray()) {
        m_error = tr("Einstiegspunkt Nachrichtentexte nicht gefunden");
        return QString();
    }

    // Looked up at the first attachment that has an address, so a conversation without pictures
    // does not need the database. While it stays empty, the lookup is repeated for the next
    // attachment and nothing is downloaded.
    QString folder;
    QJsonArray messages;
    for (const QJsonValue &m : list.toArray()) {
        const QJsonObject message = m.toObject();
        QJsonObject record = QuokaReplies::messageFromJson(message, conversation.conversationId);
        QJsonArray attachments;
        for (const QJsonValue &a : message.value(QStringLiteral("attachments")).toArray()) {
            const QJsonObject attachment = a.toObject();
            if (!attachment.contains(QStringLiteral("thumbUrl")) || !attachment.contains(QStringLiteral("name")))
                continue;
            const QString name = QuokaReplies::text(attachment.value(QStringLiteral("name")));
            // Asked for on every reading, even for a picture already on disk, because the local
            // file name is derived from this address.
            const QString address =
                getBigImageUrlFromAttachment(QuokaReplies::text(message.value(QStringLiteral("messageId"))), name);
            if (address.isEmpty())
                continue;
            const QString fileName = attachmentFileName(address, name);
            if (folder.isEmpty())
                folder = database()->messagesImagesPath();
            // The order of the tests matters: a file that exists is not fetched again, and without
            // a folder no path is built.
            if (!folder.isEmpty() && !QFileInfo::exists(QDir(folder).filePath(fileName))
                && !downloadImage(address, QDir(folder).filePath(fileName)))
                qDebug() << "Download Attachment fails :(";
            // Added even when the download failed or no folder is known. The record then names a
            // file that is not there yet, and the next reading finds it missing and tries again.
            attachments.append(QJsonObject{ { QStringLiteral("url"), fileName }, { QStringLiteral("title"), name } });
        }
        record.insert(QStringLiteral("attachments"), attachments);
        messages.append(record);
    }
    return QString::fromUtf8(QJsonDocument(QJsonObject{ { QStringLiteral("messages"), messages } }).toJson(QJsonDocument::Indented));
}

// Does not call SetSecurity itself, so the session must have been loaded before, as
// getConversationMessages does. A failed request is only logged, whereas a reply that is not JSON
// also sets m_error; both return an empty address, which makes the caller skip the attachment.
QString Api_Quoka::getBigImageUrlFromAttachment(const QString &messageId, const QString &attachmentName)
{
    Call call;
    call.path = QStringLiteral("/InboxGetAttachmentUrl");
    call.accept = "image/*;q=0.8";
    call.query = partnerKeys() + sessionKeys();
    call.query << pair(QStringLiteral("messageid"), messageId) << pair(QStringLiteral("attachment[]"), attachmentName)
               << pair(QStringLiteral("output"), QStringLiteral("json"));
    const ApiReply reply = send(call);
    if (!reply.ok) {
        qDebug() << "getBigImageUrlFromAttachment error: " << reply.error;
        return QString();
    }
    const QJsonDocument document = QJsonDocument::fromJson(reply.rawBody);
    if (document.isNull()) {
        m_error = tr("getBigImageUrlFromAttachment error %1").arg(tr("keine JSON-Antwort"));
        return QString();
    }
    const QJsonValue list = QuokaReplies::serviceResult(document.object(), QStringLiteral("AttachmentUrlResult"))
                                .toObject()
                                .value(QStringLiteral("attachments"));
    // at(0) of an empty array gives an undefined value, so a reply without attachments needs no
    // check of its own here.
    return QuokaReplies::text(list.toArray().at(0).toObject().value(QStringLiteral("url")));
}

// Takes a complete address and adds no keys to it. It sets no error text itself: the caller learns
// of a failure from the return value alone.
bool Api_Quoka::downloadImage(const QString &address, const QString &filePath)
{
    Call call;
    call.accept = "image/*;q=0.8";
    const ApiReply reply = sendTo(address, call);
    if (!reply.ok) {
        // The address goes through urlForLog because its query must not reach the log.
        qDebug() << "Error while downloading " << urlForLog(address) << ", return: " << reply.error;
        return false;
    }
    if (reply.rawBody.isEmpty())
        return false;   // kept off the disk, so a later reading fetches it again
    return AttachmentFiles::writeFile(filePath, reply.rawBody);
}

// The argument works both ways: it comes in as a local file path and is overwritten with the media
// path only at the very end, so after a failure it still names the local file. The query carries
// the partner's keys but no session keys.
bool Api_Quoka::uploadMedia(QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = tr("Das Bild %1 konnte nicht gelesen werden").arg(path);
        return false;
    }
    const QByteArray data = file.readAll();
    const QString fileName = QFileInfo(path).fileName();
    MultipartBuilder form;
    form.addField(QStringLiteral("name"), fileName);
    // The picture type is chosen from the path, not from the data: "Foto.PNG" goes as image/png,
    // and a path without ".png" goes as image/jpeg.
    form.addFile(QStringLiteral("file"), fileName,
                 path.toLower().contains(QLatin1String(".png")) ? QByteArray("image/png") : QByteArray("image/jpeg"),
                 data);
    const QByteArray body = form.body();

    Call call;
    call.path = QStringLiteral("/InboxUploadMedia");
    call.query = partnerKeys();
    call.query << pair(QStringLiteral("output"), QStringLiteral("json"));
    call.gzip = false;
    call.userAgent = "Quoka Kleinanzeigen/6.7.4.3 CFNetwork/887 Darwin/17.0.0";
    // Call keeps only a pointer, so body has to live until send() has returned.
    call.body = &body;
    // Has to come from the same form as the body, since a multipart content type names the
    // boundary that separates the parts.
    call.contentType = form.contentType();
    const ApiReply reply = send(call);
    if (!reply.ok) {
        m_error = tr("Das Bild %1 konnte nicht hochgeladen werden, Netzwerkfehler: %2").arg(path, reply.errorText);
        return false;
    }
    bool isDocument = false;
    bool isObject = false;
    const QJsonObject root = rootOf(reply.rawBody, isDocument, isObject);
    if (!isObject) {
        m_error = tr("Die Antwort beim Bildupload scheint fehlerhaft zu sein, reply: %1").arg(tr("keine JSON-Antwort"));
        return false;
    }
    const QJsonValue result = QuokaReplies::serviceResult(root, QStringLiteral("InboxUploadMediaResultSet"));
    // The result set is missing altogether, so the whole reply is written to the log folder, if
    // there is one, to show what came instead.
    if (result.isUndefined()) {
        m_error = tr("Konnte den Einstiegspunkt für den Bildupload nicht finden");
        const QString logs = database()->logsPath();
        if (!logs.isEmpty())
            writeTextFile(logs + QStringLiteral("last_message_image_upload_quoka.log"), QString::fromUtf8(reply.rawBody));
        return false;
    }
    const QString media =
        QuokaReplies::text(result.toObject().value(QStringLiteral("InboxMedia")).toArray().at(0).toObject().value(QStringLiteral("path")));
    if (media.isEmpty()) {
        m_error = tr("Quoka hat für das Bild %1 keinen Speicherort genannt").arg(path);
        return false;
    }
    path = media;
    return true;
}

// Uploads come before the reply because the reply refers to each picture by the media path its
// upload returned. A failed upload does not stop the text from being sent, and a path that is not
// a file is passed over without an error.
bool Api_Quoka::sendMessage(const QString &cid, const QString &cidlong, const QString &message,
                            const QStringList &files)
{
    Q_UNUSED(cid)
    if (!SetSecurity())
        return false;
    // A fresh identifier for each call, in upper case and without braces; it goes out as
    // "sessionid" and has nothing to do with the account's session.
    const QString session = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    QStringList attachments;
    QString uploadError;
    for (const QString &file : files) {
        if (!QFileInfo(file).isFile())
            continue;
        // A copy, because uploadMedia overwrites its argument on success.
        QString media = file;
        if (uploadMedia(media))
            attachments << pair(QStringLiteral("attachment[]"), media);
        else
            uploadError = m_error;
    }
    // The upload text is set aside in uploadError, where the last failure wins, so that from here
    // on m_error speaks only of the reply itself.
    m_error.clear();

    Call call;
    call.path = QStringLiteral("/InboxReplyConversation");
    call.query = partnerKeys() + sessionKeys() + attachments;
    call.query << pair(QStringLiteral("conversationid"), cidlong) << pair(QStringLiteral("message"), message)
               << pair(QStringLiteral("sessionid"), session) << pair(QStringLiteral("output"), QStringLiteral("json"));
    const ApiReply reply = send(call);
    if (!reply.ok) {
        m_error = reply.errorText;
        return false;
    }
    bool isDocument = false;
    bool isObject = false;
    const QJsonObject root = rootOf(reply.rawBody, isDocument, isObject);
    if (!isDocument) {
        m_error = tr("Die Nachrichten konnten nicht gesendet werden");
        return false;
    }
    if (!isObject) {
        m_error = tr("Konnte Nachrichteninhalt nicht lesen");
        return false;
    }
    const QJsonValue info = QuokaReplies::serviceResult(root, QStringLiteral("ServiceInfo"));
    if (info.isUndefined()) {
        m_error = tr("Einstiegspunkt Nachrichtentexte nicht gefunden");
        return false;
    }
    const QJsonValue code = info.toObject().value(QStringLiteral("ResultCode"));
    // Accepts the code as the number 1 or as the string "1". toString() gives an empty string for
    // a JSON number, so the second test alone would reject the numeric form.
    if (JsonNumbers::wholeInt(code) != 1 && code.toString() != QLatin1String("1")) {
        qInfo() << "Fail to send Message, result: " << reply.rawBody.left(2000);
        m_error = tr("Quoka hat die Nachricht nicht angenommen");
        const QString refusal = QuokaReplies::text(info.toObject().value(QStringLiteral("ResultMessage")));
        if (!refusal.isEmpty())
            m_error += QStringLiteral(": ") + refusal;
        return false;
    }
    // Sent; a picture that could not go along is reported beside it.
    m_error = uploadError;
    return true;
}

// Lists its keys one by one instead of using partnerKeys() and sessionKeys(), so a change to those
// two does not reach this call.
bool Api_Quoka::deleteConversation(const QString &conversationId)
{
    SetSecurity();   // sent even without a session; Quoka then refuses
    Call call;
    call.path = QStringLiteral("/InboxDeleteConversation");
    call.accept = "*              *";
    call.query << pair(QStringLiteral("application"), QStringLiteral("quoka"))
               << pair(QStringLiteral("securitykey"), m_session.securityKey)
               << pair(QStringLiteral("userid"), QuokaEndpoints::partnerUserId())
               << pair(QStringLiteral("cusno"), m_session.customerNumber)
               << pair(QStringLiteral("conversationid[]"), conversationId)
               << pair(QStringLiteral("output"), QStringLiteral("json"));
    const ApiReply reply = send(call);
    return judgeResultState(reply, tr("Die Nachricht konnte nicht gelöscht werden: %1"));
}

// Combines the HTTP result with the state Quoka reports in the body; only both together count as
// success. unreadableText is a template whose %1 takes the reason.
bool Api_Quoka::judgeResultState(const ApiReply &reply, const QString &unreadableText)
{
    if (reply.httpStatus > 0)
        httpStatus = reply.httpStatus;
    // Only a failure without a body ends here. If a failed request did bring one, it is read
    // first, because Quoka's own reason says more than the network error.
    if (!reply.ok && reply.rawBody.isEmpty()) {
        m_error = unreadableText.arg(reply.errorText);
        return false;
    }
    bool logBody = false;
    const bool ok = QuokaReplies::resultState(reply.rawBody, unreadableText, m_error, logBody);
    if (logBody)
        qWarning() << "Quoka reply:" << reply.rawBody.left(2000);
    // The body reports success but the request failed, so the network error decides.
    if (ok && !reply.ok) {
        m_error = reply.errorText;
        return false;
    }
    return ok;
}
