/*
 * Plays the feed server out of two hashes in memory. Each request no test route takes lands in
 * handle(), which serves a stored picture, tells whether a name is stored, or takes an upload,
 * told apart by path, method and form field names. Uploads go through formFields() and are counted
 * and stored, so a later check or download sees what was uploaded before. Scripted replies replace
 * the normal outcome.
 */
#include "FakeFeedServer.h"

#include <QUrl>

FakeFeedServer::FakeFeedServer(QObject *parent)
    : QObject(parent)
{
    m_server.setFallback([this](const FakeHttpServer::Request &request) { return handle(request); });
}

QList<QPair<QString, QByteArray>> FakeFeedServer::formFields(const QByteArray &body)
{
    QList<QPair<QString, QByteArray>> fields;
    // Only the first "=" splits, so base64 padding stays in the value: "image=QQ==" gives "image"
    // and "QQ==". A pair without "=" gets an empty value.
    for (const QByteArray &pair : body.split('&')) {
        const int eq = pair.indexOf('=');
        const QByteArray name = eq < 0 ? pair : pair.left(eq);
        const QByteArray value = eq < 0 ? QByteArray() : pair.mid(eq + 1);
        fields << qMakePair(QString::fromUtf8(QByteArray::fromPercentEncoding(name)),
                            QByteArray::fromPercentEncoding(value));
    }
    return fields;
}

FakeHttpServer::Reply FakeFeedServer::handle(const FakeHttpServer::Request &request)
{
    FakeHttpServer::Reply reply;
    reply.headers << qMakePair(QByteArray("Content-Type"), QByteArray("text/html; charset=utf-8"));
    const QString images = QStringLiteral("/feedcloud/images/");
    if (request.method == "GET" && request.path.startsWith(images)) {
        const QString name = QUrl::fromPercentEncoding(request.path.mid(images.size()).toUtf8());
        if (!pictures.contains(name)) {
            reply.status = 404;
            return reply;
        }
        reply.body = pictures.value(name);
        return reply;
    }
    if (request.path != QLatin1String("/feedcloud/check.php")) {
        reply.status = 404;
        return reply;
    }
    if (request.method == "GET") {
        ++checks;
        if (checkReply)
            return *checkReply;
        const QString name = request.query.queryItemValue(QStringLiteral("filename"), QUrl::FullyDecoded);
        reply.body = pictures.contains(name) ? "TRUE" : "FALSE";
        return reply;
    }
    QHash<QString, QByteArray> form;
    for (const auto &field : formFields(request.body))
        form.insert(field.first, field.second);
    if (form.contains(QStringLiteral("image"))) {
        ++pictureUploads;
        if (keepBodies)
            pictureBodies << request.body;
        // A scripted reply returns before the picture is stored, so a later check for that name
        // still says "FALSE" unless it was stored earlier.
        if (!uploadReply.isNull()) {
            reply.body = uploadReply;
            return reply;
        }
        pictures.insert(QString::fromUtf8(form.value(QStringLiteral("filename"))),
                        keepBodies ? QByteArray::fromBase64(form.value(QStringLiteral("image"))) : QByteArray(""));
        reply.body = "done";
        return reply;
    }
    if (form.contains(QStringLiteral("content"))) {
        ++feedUploads;
        if (keepBodies)
            feedBodies << request.body;
        reply.status = feedStatus;
        reply.body = feedReply;
        // Only a 2xx status stores the feed: with feedStatus 500 the upload is counted, but the
        // text kept under that key stays as it was.
        if (feedStatus >= 200 && feedStatus < 300)
            feeds.insert(QString::fromUtf8(form.value(QStringLiteral("targetContentFile"))),
                         keepBodies ? QByteArray::fromBase64(form.value(QStringLiteral("content"))) : QByteArray(""));
        return reply;
    }
    reply.status = 400;
    return reply;
}
