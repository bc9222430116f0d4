// Picture upload ("/sendimage.php").
#include "Api_Ebay_Kleinanzeigen.h"

#include "EbayKlEndpoints.h"

#include "common/HttpHelpers.h"
#include "common/TextBetween.h"
#include "db/Dbfunc.h"
#include "platforms/PicturePreparer.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

// No database, a folder that cannot be created and an empty path all end in the same error text
// and an empty result. Callers need to test just for empty and can leave lastErrorText alone.
QString Api_Ebay_Kleinanzeigen::temporaryPicturesFolder()
{
    Dbfunc *dbf = database();
    bool ok = false;
    const QString folder = dbf ? dbf->tmpImagesPath(&ok) : QString();
    if (!ok || folder.isEmpty()) {
        lastErrorText = tr("Der Ordner für temporäre Bilder kann nicht angelegt werden");
        return QString();
    }
    return folder;
}

// Sends one picture and fills the two links from the answer. Both links are written just where
// their "rel" occurs in the answer, so the caller should pass them in empty.
bool Api_Ebay_Kleinanzeigen::uploadImage(const QString &path, QString &thumbnailLink, QString &canonicalLink)
{
    lastErrorText.clear();
    // Assumed until the request is about to go out. Every early return below therefore counts as a
    // local failure, which uploadWithRetry does not repeat.
    uploadFailedLocally = true;
    if (!QFileInfo(path).isFile()) {
        lastErrorText = tr("Das Bild %1 existiert nicht").arg(path);
        return false;
    }

    QByteArray bytes;
    // A GIF is uploaded byte for byte, while other pictures go through PicturePreparer. The ending
    // is compared in lower case, so ".GIF" counts as well.
    if (path.size() > 4 && path.right(4).toLower() == QLatin1String(".gif")) {
        QFile file(path);
        // The file is read inside the condition, so an empty file is reported like one that cannot
        // be opened.
        if (!file.open(QIODevice::ReadOnly) || (bytes = file.readAll()).isEmpty()) {
            lastErrorText = tr("Das Bild %1 kann nicht gelesen werden").arg(path);
            return false;
        }
    } else {
        const QString folder = temporaryPicturesFolder();
        if (folder.isEmpty())
            return false;
        PicturePreparer preparer(folder);
        // The temporary name is a hash of the path, which keeps pictures of the same file name
        // from different folders apart.
        const auto prepared = preparer.prepare(path, md5Hex(path));
        if (!prepared) {
            lastErrorText = preparer.lastError();
            return false;
        }
        bytes = prepared->bytes(&lastErrorText);
        if (bytes.isEmpty())
            return false;
    }   // the prepared file is removed here

    // From here on a failure lies with the relay or the network, where a second attempt can help.
    uploadFailedLocally = false;
    const QJsonObject request{ { QStringLiteral("image"), QString::fromLatin1(bytes.toBase64()) } };
    const QByteArray body = QJsonDocument(request).toJson(QJsonDocument::Indented);
    // The body already holds the picture as Base64, so the raw copy is released before the long
    // upload.
    bytes.clear();
    const ApiReply reply = relayCall(QStringLiteral("/sendimage.php"), &body, EbayKlEndpoints::uploadTimeoutMs());

    const QJsonDocument doc = QJsonDocument::fromJson(reply.body.toUtf8());
    if (reply.ok && doc.isObject()) {
        const QJsonObject picture = doc.object().value(QStringLiteral("picture")).toObject();
        // The links sit under picture, value, link as a list of objects with "rel" and "href". The
        // presence of "value" decides success, not the number of links found.
        if (picture.contains(QStringLiteral("value"))) {
            const QJsonArray links =
                picture.value(QStringLiteral("value")).toObject().value(QStringLiteral("link")).toArray();
            for (const QJsonValue &v : links) {
                const QJsonObject link = v.toObject();
                const QString rel = link.value(QStringLiteral("rel")).toString();
                if (rel == QLatin1String("thumbnail"))
                    thumbnailLink = link.value(QStringLiteral("href")).toString();
                else if (rel == QLatin1String("canonicalUrl"))
                    canonicalLink = link.value(QStringLiteral("href")).toString();
            }
            return true;
        }
        const QJsonValue errmsg = doc.object().value(QStringLiteral("errmsg"));
        lastErrorText = errmsg.isString() ? tr("eBay Kl.: %1").arg(errmsg.toString())
                                          : tr("thumbnailUrl not found in response");
        return false;
    }
    // After a failed call the error document is read from the raw bytes; after a successful one
    // that was not a JSON object, from the body.
    const QString text = reply.ok ? reply.body : QString::fromUtf8(reply.rawBody);
    if (text.contains(QLatin1String("<message>")) && text.contains(QLatin1String("</message>")))
        lastErrorText = tr("Bildupload fehlgeschlagen: %1")
                            .arg(textBetween(text, QStringLiteral("<message>"), QStringLiteral("</message>")));
    else
        lastErrorText = tr("Die Antwort beim Bildupload scheint fehlerhaft zu sein, reply: %1").arg(reply.errorText);
    return false;
}

// Makes at most two attempts. After a false result lastErrorText belongs to the last attempt made,
// because uploadImage clears it at its start.
bool Api_Ebay_Kleinanzeigen::uploadWithRetry(const QString &path, QString &thumbnailLink, QString &canonicalLink)
{
    if (uploadImage(path, thumbnailLink, canonicalLink))
        return true;
    // A picture that cannot be prepared here fails the same way again.
    if (uploadFailedLocally)
        return false;
    // This blocks the calling thread. A negative pause has to be raised to 0 before the cast,
    // since as an unsigned number it would become an enormous wait.
    QThread::msleep(static_cast<unsigned long>(qMax(0, EbayKlEndpoints::uploadRetryPauseMs())));
    return uploadImage(path, thumbnailLink, canonicalLink);
}
