// Buyer conversations, answers with pictures, ratings and enquiries.
#include "Api_Ebay_Kleinanzeigen.h"

#include "EbayKlEndpoints.h"

#include "common/AttachmentFiles.h"
#include "common/TextBetween.h"
#include "db/Dbfunc.h"
#include "platforms/PicturePreparer.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// Callers count pages from 1 and the relay from 0, so page 1 is requested as page=0. The body is
// returned as it came, even after a failed call.
QString Api_Ebay_Kleinanzeigen::getConversations(int pageSize, int page)
{
    const ApiReply reply = relayCall(QStringLiteral("/conversations.php?")
                                     + ApiRequest::queryPair(QStringLiteral("page"), QString::number(page - 1))
                                     + QLatin1Char('&')
                                     + ApiRequest::queryPair(QStringLiteral("size"), QString::number(pageSize)));
    if (reply.ok && reply.body.isEmpty())
        lastErrorText = tr("eBay Kleinanzeigen hat eine leere Antwort geschickt");
    return reply.body;
}

// Returns the conversation as raw JSON and, on the way, stores its attachments on disk. Trouble
// with an attachment does not fail the call: the text is returned all the same, though
// lastErrorText may then hold the download's error.
QString Api_Ebay_Kleinanzeigen::GetConversationText(const QString &conversationId)
{
    const ApiReply reply =
        relayCall(QStringLiteral("/conversation_text.php?") + ApiRequest::queryPair(QStringLiteral("id"), conversationId));
    if (!reply.ok || !reply.body.contains(QLatin1String("id"))) {
        if (reply.ok)
            lastErrorText = tr("Die Antwort von eBay Kleinanzeigen enthält keine Unterhaltung");
        qWarning() << "GetConversationText has no id Info" << lastErrorText;
        qWarning() << reply.body.left(2000);
        return QString();
    }

    // Text that is not a JSON object gives an empty object here, so the loops do nothing and the
    // body is still returned.
    const QJsonObject root = QJsonDocument::fromJson(reply.body.toUtf8()).object();
    const QJsonArray messages = root.value(QStringLiteral("messages")).toArray();
    QString folder;
    for (const QJsonValue &message : messages) {
        const QJsonArray attachments = message.toObject().value(QStringLiteral("attachments")).toArray();
        for (const QJsonValue &a : attachments) {
            const QJsonObject attachment = a.toObject();
            const QString url = attachment.value(QStringLiteral("url")).toString();
            if (url.isEmpty())
                continue;
            // The folder is looked up at the first attachment that has a url and then reused. A
            // conversation without attachments does not touch the database.
            if (folder.isEmpty()) {
                Dbfunc *dbf = database();
                bool ok = false;
                folder = dbf ? dbf->messagesImagesPath(&ok) : QString();
                // Without a folder no attachment can be stored, so the remaining ones are skipped
                // and the text is returned.
                if (!ok || folder.isEmpty()) {
                    qWarning() << "Download Attachment fails :( no folder for attachments";
                    return reply.body;
                }
            }
            // Folder and name are joined without a separator, so the folder path has to bring its
            // own.
            const QString path =
                folder + AttachmentFiles::storedName(url, attachment.value(QStringLiteral("title")).toString());
            // A file already on disk is not fetched again, so reading the same conversation
            // repeatedly loads just what is still missing.
            if (QFileInfo::exists(path))
                continue;
            if (!downloadAttachment(url, path))
                qWarning() << "Download Attachment fails :(" << lastErrorText;
        }
    }
    return reply.body;
}

// Host and path of the address are dropped and its query is handed to the relay unchanged: an
// address ending in "?a=1" leads to "/attachment.php?a=1".
bool Api_Ebay_Kleinanzeigen::downloadAttachment(const QString &address, const QString &targetPath)
{
    const QString query = textBetween(address, QStringLiteral("?"), QString());
    const ApiReply reply = relayCall(QStringLiteral("/attachment.php?") + query);
    if (!reply.ok)
        return false;
    if (reply.rawBody.isEmpty()) {
        // Kept off the disk, so the next reading fetches it again.
        lastErrorText = tr("eBay Kleinanzeigen hat einen leeren Anhang geschickt");
        return false;
    }
    return AttachmentFiles::writeFile(targetPath, reply.rawBody, &lastErrorText);
}

// Either the message goes out with all its pictures or nothing is sent, since every failure with a
// picture returns before the relay is called.
bool Api_Ebay_Kleinanzeigen::sendMessage(const QString &cid, const QString &cidlong, const QString &message,
                                         const QStringList &files)
{
    Q_UNUSED(cidlong)
    lastErrorText.clear();
    QJsonArray images;
    if (!files.isEmpty()) {
        // All paths are checked before the first picture is prepared, so a missing third file is
        // noticed before any work is done on the first two.
        for (const QString &path : files) {
            if (!QFileInfo(path).isFile()) {
                lastErrorText = tr("Das Bild %1 existiert nicht").arg(path);
                return false;
            }
        }
        const QString folder = temporaryPicturesFolder();
        if (folder.isEmpty())
            return false;
        PictureOptions options;
        options.quality = -1;
        PicturePreparer preparer(folder, options);
        for (int i = 0; i < files.size(); ++i) {
            // The index goes into the stem along with the conversation id, to tell the pictures of
            // one message apart.
            const auto prepared = preparer.prepare(files.at(i), AttachmentFiles::temporaryStem(cid, i));
            if (!prepared) {
                lastErrorText = preparer.lastError();
                return false;
            }
            // Empty bytes mean the prepared file could not be read; the reason has then been
            // written to lastErrorText by the call.
            const QByteArray bytes = prepared->bytes(&lastErrorText);
            if (bytes.isEmpty())
                return false;
            images.append(QString::fromLatin1(bytes.toBase64()));
        }   // each prepared file is removed once it is read
    }
    // The "images" key is sent even without pictures, as an empty array.
    const QJsonObject request{ { QStringLiteral("message"), message },
                               { QStringLiteral("cid"), cid },
                               { QStringLiteral("images"), images } };
    const QByteArray body = QJsonDocument(request).toJson(QJsonDocument::Indented);
    // The upload timeout applies because the pictures travel inside the body. Base64 makes them a
    // third larger, so 3 MB of pictures become 4 MB of text.
    return judgeOk(relayCall(QStringLiteral("/respond.php"), &body, EbayKlEndpoints::uploadTimeoutMs()));
}

// The spam pair is left out unless a report is wanted; there is no "0" for the other case.
bool Api_Ebay_Kleinanzeigen::blockConversation(const QString &conversationId, bool reportSpam)
{
    QList<QPair<QString, QString>> pairs{ { QStringLiteral("id"), conversationId } };
    if (reportSpam)
        pairs.append({ QStringLiteral("spam"), QStringLiteral("1") });
    const QByteArray body = formBody(pairs);
    return judgeOk(relayCall(QStringLiteral("/conversation_block.php"), &body));
}

bool Api_Ebay_Kleinanzeigen::deleteConversation(const QString &conversationId)
{
    return judgeOk(relayCall(QStringLiteral("/conversation_delete.php?")
                             + ApiRequest::queryPair(QStringLiteral("id"), conversationId)));
}

// Gives the text that sendFeedback passes on as "how". The strings are fixed rather than formatted
// from numbers, so the decimal point does not depend on the locale.
QString Api_Ebay_Kleinanzeigen::feedbackValue(Feedback choice)
{
    switch (choice) {
    case FeedbackExzellent:
        return QStringLiteral("1.0");
    case FeedbackMittelmaessig:
        return QStringLiteral("0.5");
    case FeedbackRichtigSchlecht:
        return QStringLiteral("0.0");
    }
    // Reached by a number cast to Feedback that matches none of the cases; it is then rated like
    // FeedbackExzellent.
    return QStringLiteral("1.0");
}

// The rating is passed on without a check, so it should come from feedbackValue.
bool Api_Ebay_Kleinanzeigen::sendFeedback(const QString &rating, const QString &adId, const QString &otherUserId,
                                          const QString &ownUserId)
{
    const QString query = ApiRequest::queryPair(QStringLiteral("id"), adId) + QLatin1Char('&')
        + ApiRequest::queryPair(QStringLiteral("other"), otherUserId) + QLatin1Char('&')
        + ApiRequest::queryPair(QStringLiteral("myuserid"), ownUserId) + QLatin1Char('&')
        + ApiRequest::queryPair(QStringLiteral("how"), rating);
    return judgeOk(relayCall(QStringLiteral("/feedback.php?") + query));
}

bool Api_Ebay_Kleinanzeigen::sendQuestion(const QString &message, const QString &contactName,
                                          const QString &contactPhone, const QString &adId,
                                          const QString &postalCode, const QString &street)
{
    const QByteArray body = formBody({ { QStringLiteral("message"), message },
                                       { QStringLiteral("adid"), adId },
                                       { QStringLiteral("contactname"), contactName },
                                       { QStringLiteral("contactphone"), contactPhone },
                                       { QStringLiteral("postalcode"), postalCode },
                                       { QStringLiteral("street"), street } });
    const ApiReply reply = relayCall(QStringLiteral("/sendquestion.php"), &body);
    // Recorded before the reply is judged, so that after a false result the caller can tell a
    // refusal from a lost answer. In the second case the question may have arrived, and sending it
    // again could deliver it twice.
    answerLost = ApiRequest::outcomeUnknown(reply);
    return judgeOk(reply);
}
