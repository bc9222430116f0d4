/*
 * Sends a GraphQL operation together with pictures as one multipart form. Three methods choose the
 * variable map, scaling, quality and timeout, and upload does the work for them. The form holds
 * the operation, the map and then the files, and the map says which variable each numbered file
 * belongs to. The reply text is returned, while errorText, httpStatus and answerLost tell how the
 * request went.
 */
#include "Api_Shpock.h"

#include "platforms/ApiRequest.h"
#include "platforms/MultipartBuilder.h"
#include "platforms/PicturePreparer.h"

#include "common/LogFile.h"
#include "common/ServiceEndpoints.h"
#include "db/Dbfunc.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkRequest>

#include <limits>
#include <memory>
#include <vector>

namespace {

constexpr int kMaxSide = 1000;

} // namespace

QString Api_Shpock::pictureFolder() const
{
    return db ? db->adImagesPath() : QString();
}

QString Api_Shpock::temporaryFolder() const
{
    return db ? db->tmpImagesPath() : QString();
}

// File parts count from 1, the variable indexes from 0. For two files the result is {"1":
// ["variables.files.0"],"2": ["variables.files.1"]}, for none it is {}.
QByteArray Api_Shpock::filesMap(int count)
{
    QByteArray map = "{";
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            map += ',';
        map += '"' + QByteArray::number(i + 1) + "\": [\"variables.files." + QByteArray::number(i) + "\"]";
    }
    return map + '}';
}

QString Api_Shpock::uploadItemImage(const QString &url, const QByteArray &operations, const QString &fileName)
{
    return upload(url, operations, { fileName }, "{\"1\": [\"variables.imageInput.file\"]}", false, -1,
                  ServiceEndpoints::instance().timeoutMs(QStringLiteral("shpock.api"), 30000));
}

// Sends the first picture only. mid(0, 1) also copes with an empty list, where taking the first
// element would not be allowed.
QString Api_Shpock::uploadFile(const QString &url, const QByteArray &operations, const QStringList &fileNames)
{
    return upload(url, operations, fileNames.mid(0, 1), "{\"1\": [\"variables.upload\"]}", true, 80,
                  ServiceEndpoints::instance().timeoutMs(QStringLiteral("shpock.api"), 30000));
}

// All pictures travel in one request, and the default timeout is 120000 ms instead of 30000.
QString Api_Shpock::uploadImages(const QString &url, const QByteArray &operations, const QStringList &fileNames)
{
    return upload(url, operations, fileNames, filesMap(fileNames.size()), true, 80,
                  ServiceEndpoints::instance().timeoutMs(QStringLiteral("shpock.upload"), 120000));
}

// All pictures are checked and prepared before anything is sent, so one unreadable picture stops
// the whole request. An empty result can mean a picture error, a network error or an empty answer.
QString Api_Shpock::upload(const QString &url, const QByteArray &operations, const QStringList &fileNames,
                           const QByteArray &map, bool scale, int quality, int timeoutMs)
{
    MultipartBuilder form;
    form.setBoundary(MultipartBuilder::kPeerBoundary);
    form.addField(QStringLiteral("operations"), QString::fromUtf8(operations));
    form.addField(QStringLiteral("map"), QString::fromUtf8(map));

    PictureOptions options;
    // Without scaling the width limit is the largest int, which no picture reaches.
    options.maxWidth = scale ? kMaxSide : std::numeric_limits<int>::max();
    options.box = QSize(kMaxSide, kMaxSide);
    options.quality = quality;
    options.flatten = true;
    PicturePreparer preparer(temporaryFolder(), options);
    std::vector<std::unique_ptr<PreparedPicture>> prepared;   // kept until the request is done
    const QDir folder(pictureFolder());
    for (int i = 0; i < fileNames.size(); ++i) {
        const QString name = fileNames.at(i);
        const QString path = folder.filePath(name);
        // Only a plain file name inside the picture folder is accepted. The folder itself must be
        // tested too, because a QDir made from an empty path stands for the working directory.
        if (pictureFolder().isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
            || name == QLatin1String("..") || !QFileInfo(path).isFile()) {
            errorText = tr("Das Bild(%1) %2 konnte nicht gelesen werden").arg(i + 1).arg(path);
            qWarning() << "shpock picture missing" << path;
            return QString();
        }
        std::unique_ptr<PreparedPicture> picture = preparer.prepare(path, QStringLiteral("shpock"));
        QString readError;
        const QByteArray bytes = picture ? picture->bytes(&readError) : QByteArray();
        if (!picture || bytes.isEmpty()) {
            // Name and reason are filled in by one arg call, so a percent sign in the file name is
            // not taken for a placeholder.
            errorText = tr("Das Bild(%1) %2 konnte nicht geladen werden: %3")
                            .arg(i + 1)
                            .arg(name, picture ? readError : preparer.lastError());
            return QString();
        }
        // The part name must equal the key in the map: the first file is "1".
        form.addFile(QString::number(i + 1), QFileInfo(picture->path()).fileName(), "image/jpeg", bytes);
        prepared.push_back(std::move(picture));
    }

    QNetworkRequest request = baseRequest(url);
    const QByteArray body = form.body();
    request.setRawHeader("Content-Type", form.contentType());
    const ApiReply reply = ApiRequest::post(*manager, request, body, timeoutMs);
    // Set before the status is looked at, because postAd needs it above all when no answer
    // arrived.
    answerLost = ApiRequest::outcomeUnknown(reply);
    // No HTTP status means that no answer came. 404 is stored in its place, so publishReply does
    // not take a stale 2xx status for a garbled success.
    if (reply.httpStatus <= 0) {
        qWarning() << "shpock api network fail" << reply.error << reply.errorText << urlForLog(url);
        httpStatus = 404;
        errorText = tr("Netzwerkfehler - %1: %2").arg(httpStatus).arg(reply.errorText);
        return QString();
    }
    httpStatus = reply.httpStatus;
    return QString::fromUtf8(reply.rawBody);
}
