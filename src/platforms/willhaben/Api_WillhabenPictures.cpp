/*
 * Uploads an ad's pictures to willhaben one after the other, each in a multipart post of its own.
 * Every listed name is reduced to a file in the ad pictures folder, turned into JPEG bytes by
 * PicturePreparer and sent with the ad's id in the address. A file that is not there is skipped,
 * but a picture that cannot be prepared or is not accepted ends the whole run. Pictures sent
 * before such a failure are not taken back.
 */
#include "Api_Willhaben.h"

#include "platforms/MultipartBuilder.h"
#include "platforms/PicturePreparer.h"

#include "common/AppProperties.h"
#include "common/Clock.h"
#include "common/HttpHelpers.h"
#include "common/ServiceEndpoints.h"

#include <QDebug>
#include <QFileInfo>
#include <QNetworkAccessManager>

bool Api_Willhaben::uploadImage(const QString &adId, const QStringList &pictureNames)
{
    // One set of options and one preparer serve all pictures of the call, so the limits are the
    // same for each.
    PictureOptions options;
    options.maxWidth = 1024;
    options.box = QSize(1024, 1024);
    options.quality = -1;
    PicturePreparer preparer(temporaryFolder(), options);
    const QString address = webUrl(QStringLiteral("/iad/uploadimage?adId=")
                                   + ApiRequest::pathSegment(adId)
                                   + QStringLiteral("&verticalId=5"));

    for (const QString &listed : pictureNames) {
        // Only the file name counts: the picture is always taken from the
        // ad pictures folder.
        QString name = listed;
        // QFileInfo takes a backslash as a separator only on Windows, so it is turned into "/"
        // first. "old\sub\a.jpg" and "old/sub/a.jpg" both end up as "a.jpg".
        name.replace(QLatin1Char('\\'), QLatin1Char('/'));
        name = QFileInfo(name).fileName();
        const QString path = picturesFolder() + name;
        if (name.isEmpty() || !QFileInfo(path).isFile()) {
            qWarning() << "Image" << path << "not found";
            continue;
        }
        const QString failed = tr("Das Bild %1 konnte nicht hochgeladen werden").arg(listed);
        // The prepared picture lives until the end of this pass, and its bytes are read into jpeg
        // before that.
        const std::unique_ptr<PreparedPicture> prepared = preparer.prepare(path, md5Hex(name));
        QString readError;
        const QByteArray jpeg = prepared ? prepared->bytes(&readError) : QByteArray();
        if (jpeg.isEmpty()) {
            // Without a prepared picture the reason comes from the preparer. With one, it was the
            // reading of its bytes that failed, and readError holds the reason.
            m_error = failed + QStringLiteral(": ") + (prepared ? readError : preparer.lastError());
            return false;
        }
        // Fourteen digits of date and time plus ".jpg". The same name goes into the text field and
        // the file part below, so the local file name is not sent.
        const QString uploadName = Clock::now().toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral(".jpg");
        MultipartBuilder multipart;
        multipart.setBoundary(MultipartBuilder::kPeerBoundary);
        multipart.addField(QStringLiteral("upload"), QStringLiteral("true"));
        multipart.addField(QStringLiteral("userAction"), QStringLiteral("uploadImage"));
        multipart.addField(QStringLiteral("image1"), uploadName);
        multipart.addField(QStringLiteral("imageTitle1"), QString());
        multipart.addFile(QStringLiteral("image1"), uploadName, "image/jpeg", jpeg);
        const QByteArray body = multipart.body();

        QNetworkRequest request{ QUrl(address) };
        request.setRawHeader("User-Agent", AppProperties::browserAgent().toUtf8());
        request.setRawHeader("Accept", "application/xml, text/xml, */*; q=0.01");
        request.setRawHeader("x-requested-with", "XMLHttpRequest");
        request.setRawHeader("Content-Type", multipart.contentType());
        const ApiReply reply = ApiRequest::post(*m_manager, request, body,
                                                ServiceEndpoints::instance().timeoutMs(QStringLiteral("api"), 30000));
        // A transport error, a timeout or a missing HTTP status all count as a failed upload. The
        // status is then recorded as 404, whatever the reply held.
        if (reply.error != QNetworkReply::NoError || reply.timedOut || reply.httpStatus == 0) {
            qWarning() << "willhaben image upload fail" << reply.errorText;
            qWarning() << reply.rawBody.left(500);
            m_httpStatus = 404;
            m_error = failed;
            return false;
        }
        m_httpStatus = reply.httpStatus;
        // The HTTP status alone does not prove success: an answer that names no thumbnail means
        // the picture was not accepted.
        if (!reply.rawBody.contains("thumbnailUrl")) {
            m_error = failed;
            return false;
        }
    }
    // Also reached when the list is empty or all its files were missing, so true does not mean
    // that the ad has a picture.
    return true;
}
