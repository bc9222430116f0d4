/*
 * Talks to the feed server by HTTP forms: it makes sure the pictures of an ad are there, builds
 * the XML that names them, and sends the finished feed. For each picture the server is asked
 * first, and the file is sent only if it is lacking. Names confirmed once go into a set owned by
 * the caller, so later ads with the same picture cost no request. That set must outlive the
 * object, which holds only a reference.
 */
#include "FeedUpload.h"

#include "FeedText.h"

#include "common/HttpHelpers.h"
#include "common/ServiceEndpoints.h"
#include "platforms/ApiRequest.h"
#include "shops/Shopware.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QUrlQuery>

namespace {

constexpr int kFeedCheckSeconds = 30;
constexpr int kFeedPictureSeconds = 100;
constexpr int kFeedUploadSeconds = 30;

QString feedServerAddress(const QString &path)
{
    return ApiRequest::joinUrl(ServiceEndpoints::instance().url(QStringLiteral("feedserver")), path);
}

// A picture column names a file of the pictures folder, never a path.
bool isFeedPictureName(const QString &name)
{
    // The name is appended to the pictures folder, so a separator or ".." could lead out of it.
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && name != QLatin1String(".")
        && name != QLatin1String("..");
}

} // namespace

FeedUpload::FeedUpload(const QString &feedName, QSet<QString> &confirmed)
    : m_key(md5Hex(feedName))
    , m_confirmed(confirmed)
{
}

QString FeedUpload::script() const
{
    return feedServerAddress(QStringLiteral("/feedcloud/check.php"));
}

QString FeedUpload::remoteName(const QString &fileName) const
{
    // The key in front keeps equal file names of different feeds apart on the server.
    return m_key + QLatin1Char('_') + fileName;
}

QString FeedUpload::publicAddress(const QString &fileName) const
{
    return feedServerAddress(QStringLiteral("/feedcloud/images/")) + remoteName(fileName);
}

bool FeedUpload::publishPicture(const QString &fileName, const QString &path)
{
    if (m_confirmed.contains(fileName))
        return true;
    const QString remote = remoteName(fileName);
    const QString check = httpRequest(script() + QStringLiteral("?filename=")
                                          + QString::fromLatin1(QUrl::toPercentEncoding(remote)),
                                      kFeedCheckSeconds);
    if (check.isEmpty()) {
        // No answer is no proof the server has it: left out of this feed.
        qInfo() << "Bild" << fileName << "nicht geprüft, ohne Antwort des Feed-Servers";
        return false;
    }
    // Only the exact answer "FALSE" leads on to the upload.
    if (check != QLatin1String("FALSE")) {
        m_confirmed.insert(fileName);
        return true;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "Bild" << fileName << "konnte nicht gelesen werden:" << file.errorString();
        return false;
    }
    QUrlQuery form;
    // Base64 turns the binary picture into plain text that fits a form field.
    form.addQueryItem(QStringLiteral("image"), QString::fromLatin1(file.readAll().toBase64()));
    // The same prefixed name as in the check, so the next check finds this picture.
    form.addQueryItem(QStringLiteral("filename"), remote);
    file.close();
    const QString reply = httpRequest(script(), form, kFeedPictureSeconds);
    if (reply != QLatin1String("done")) {
        qWarning().noquote() << "Bild" << fileName << " konnten nicht hochgeladen werden, Antwort:" << reply.left(200);
        return false;
    }
    // Remembered only after "done"; a picture that failed is tried again when another ad names it.
    m_confirmed.insert(fileName);
    return true;
}

QString FeedUpload::pictureElements(const DbRow &row, const QString &imagesPath)
{
    QString out;
    for (int n = 1; n <= 12; ++n) {
        // The first column has no number: n=1 reads "image", n=2 reads "image2".
        const QString column = n == 1 ? QStringLiteral("image") : QStringLiteral("image%1").arg(n);
        const QString name = row.value(column).toString();
        if (name.isEmpty() || !isFeedPictureName(name))
            continue;
        // Joined without a separator, so imagesPath must end in one.
        const QString path = imagesPath + name;
        // The file test comes first, so a name without a local file causes no request.
        if (!QFileInfo(path).isFile() || !publishPicture(name, path))
            continue;
        out += QStringLiteral("\t\t\t<PICTURE>\n\t\t\t\t<PICTUREURL>") + feedXmlText(publicAddress(name))
            + QStringLiteral("</PICTUREURL>\n\t\t\t</PICTURE>\n");
    }
    return out;
}

bool FeedUpload::uploadFeed(const QByteArray &utf8, QString *error)
{
    QUrlQuery form;
    form.addQueryItem(QStringLiteral("content"), QString::fromLatin1(utf8.toBase64()));
    // The target is the bare key, without the "_" and file name that pictures carry.
    form.addQueryItem(QStringLiteral("targetContentFile"), m_key);
    int status = 0;
    httpRequest(script(), form, kFeedUploadSeconds, false, &status);
    // Here the HTTP status decides and the reply text is ignored, unlike for pictures. Status 0 is
    // reported as no answer, any other status outside 200 to 299 as a refusal, for example "HTTP
    // 500".
    if (status >= 200 && status < 300)
        return true;
    *error = status == 0 ? replyRefusalOr(Shopware::tr("Der Feed-Server hat nicht geantwortet."))
                         : Shopware::tr("Der Feed-Server hat den Feed abgelehnt (HTTP %1).").arg(status);
    return false;
}
