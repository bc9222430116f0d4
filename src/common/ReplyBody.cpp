/*
 * Sends requests so that their replies arrive still packed, collects each body under a size limit
 * and unpacks it only once it is complete. The reply's signal handlers and the ReplyBody share one
 * State, so a refusal made while the event loop runs is still known when the body is taken. The
 * reply itself must outlive that taking, because State holds a plain pointer to it.
 */
#include "ReplyBody.h"

#include "HttpHelpers.h"

#include "LogFile.h"
#include "ReplyWait.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

// What Qt may hold of a body beyond what was taken in.
constexpr qint64 kReadBuffer = 1024 * 1024;

// An Accept-Encoding set by hand makes Qt hand over the bytes as they came; one the caller already
// set is kept.
QNetworkRequest askingOwnEncodings(const QNetworkRequest &original)
{
    QNetworkRequest request(original);
    if (request.rawHeader("Accept-Encoding").isEmpty())
        request.setRawHeader("Accept-Encoding", ReplyBody::ownEncodings);
    return request;
}

// Qt inflates the reply itself when its request named no encodings.
bool qtInflates(const QNetworkReply &reply)
{
    return reply.request().rawHeader("Accept-Encoding").isEmpty();
}

} // namespace

QNetworkReply *ReplyBody::send(QNetworkAccessManager &manager, const QNetworkRequest &original,
                               const QByteArray &verb, const QByteArray *body)
{
    const QNetworkRequest request = askingOwnEncodings(original);
    if (verb == "GET" && !body)
        return manager.get(request);
    if (verb == "POST" && body)
        return manager.post(request, *body);
    if (verb == "PUT" && body)
        return manager.put(request, *body);
    if (verb == "DELETE" && !body)
        return manager.deleteResource(request);
    if (verb == "HEAD" && !body)
        return manager.head(request);
    // Also reached by a listed verb with an unusual body, such as a DELETE with one or a POST
    // without.
    return body ? manager.sendCustomRequest(request, verb, *body) : manager.sendCustomRequest(request, verb);
}

// Qt reads the device while the upload runs, so it must stay valid until the reply has finished.
QNetworkReply *ReplyBody::send(QNetworkAccessManager &manager, const QNetworkRequest &original,
                               const QByteArray &verb, QIODevice *body)
{
    const QNetworkRequest request = askingOwnEncodings(original);
    if (verb == "POST")
        return manager.post(request, body);
    if (verb == "PUT")
        return manager.put(request, body);
    return manager.sendCustomRequest(request, verb, body);
}

struct ReplyBody::State
{
    QNetworkReply *reply = nullptr;
    qsizetype limit = 0;
    QByteArray body;
    bool tooLarge = false;

    // The flag is set before the abort, which can emit signals at once: a read() entered from
    // there returns without touching the emptied body.
    void refuse()
    {
        if (tooLarge)
            return;
        tooLarge = true;
        body.clear();
        body.squeeze();
        reply->abort();
    }
    void read()
    {
        if (tooLarge || !reply->isOpen())
            return;
        // Asks for one byte more than may be kept, which tells a full body from one too large:
        // with a limit of 10 and 8 bytes held it reads at most 3, and 10 in all pass while 11 are
        // refused.
        body += reply->read(qint64(limit) + 1 - body.size());
        if (body.size() > limit)
            refuse();
    }
};

ReplyBody::ReplyBody(QNetworkReply *reply, qsizetype limit)
    : m_state(std::make_shared<State>())
{
    m_state->reply = reply;
    m_state->limit = limit;
    reply->setReadBufferSize(kReadBuffer);
    if (qtInflates(*reply)) {
        qWarning() << "Reply from" << urlForLog(reply->url().toString())
                   << "to a request that names no Accept-Encoding, refused";
        // Given up before anything arrived; the abort comes once the caller
        // waits, so the caller sees the end of the reply as usual.
        m_state->tooLarge = true;
        QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
        return;
    }
    // The handlers hold the state and not this object, which may be moved or gone while the reply
    // still delivers.
    const std::shared_ptr<State> state = m_state;
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [state] {
        // Without a Content-Length nothing is decided here, and the count in read() alone enforces
        // the limit.
        const QVariant length = state->reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > state->limit)
            state->refuse();
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [state] { state->read(); });
}

QByteArray ReplyBody::take()
{
    // Fetches what is still buffered; this last read can itself set tooLarge, so the flag is
    // tested afterwards. The body is moved out, so take it once.
    m_state->read();
    return m_state->tooLarge ? QByteArray() : std::move(m_state->body);
}

bool ReplyBody::tooLarge() const
{
    return m_state->tooLarge;
}

ReplyBody::Unpack ReplyBody::read(QByteArray &body)
{
    body = take();
    if (tooLarge())
        return Unpack::TooLarge;
    return decode(body, m_state->reply->rawHeader("Content-Encoding"), m_state->limit);
}

ReplyBody::Sent ReplyBody::sendAndWait(QNetworkAccessManager &manager, const QNetworkRequest &request,
                                       const QByteArray &verb, const Payload &payload, qsizetype limit,
                                       const Guard &guard)
{
    QNetworkReply *reply = payload.device ? send(manager, request, verb, payload.device)
                                          : send(manager, request, verb, payload.bytes);
    // Taken in from the start, before anything of the reply can arrive.
    Sent sent{ reply, ReplyBody(reply, limit) };
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (guard)
        guard(reply, loop);
    // A guard may already have ended the reply. Its finished signal would then be past, and the
    // loop would wait for a quit that never comes.
    if (!reply->isFinished()) {
        const ReplyWait wait(reply);
        loop.exec();
    }
    // After a guard's quit the reply may still be running, so the caller has to check it before
    // trusting the body.
    return sent;
}

ReplyBody::Unpack ReplyBody::unpack(QByteArray &body, qsizetype limit)
{
    const QByteArray packed = body;
    body = gunzip(packed, limit);
    if (body.size() > limit) {
        body.clear();
        return Unpack::TooLarge;
    }
    // No bytes at all, as after a HEAD, are no damage; bytes that unpack to nothing are.
    return body.isEmpty() && !packed.isEmpty() ? Unpack::Broken : Unpack::Done;
}

ReplyBody::Unpack ReplyBody::decode(QByteArray &body, const QByteArray &contentEncoding, qsizetype limit)
{
    // " GZIP" is read as "gzip", but a list such as "gzip, br" matches no name and ends as Broken.
    const QByteArray encoding = contentEncoding.trimmed().toLower();
    if (encoding.isEmpty() || encoding == "identity")
        return Unpack::Done;
    if (encoding == "gzip" || encoding == "x-gzip" || encoding == "deflate")
        return unpack(body, limit);
    body.clear();
    return Unpack::Broken;
}

QString ReplyBody::tooLargeText(const QString &host, qsizetype limit)
{
    // The default limit gives "64". Both values go in by one arg() call, so a percent sign in the
    // host is not taken for a placeholder.
    return QCoreApplication::translate("HttpHelpers", "Die Antwort von %1 ist zu groß (mehr als %2 MB) und wurde verworfen")
        .arg(host, QLocale(QLocale::German).toString(qlonglong(limit / (1024 * 1024))));
}
