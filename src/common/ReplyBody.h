#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class QEventLoop;
class QIODevice;
class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

// The most a peer's reply may hold, as it travels and once unpacked. A
// larger one is a failed reply, never data: a packed reply of a few
// megabytes can unpack to gigabytes.
constexpr qsizetype kMaxReplyBytes = qsizetype(64) * 1024 * 1024;

// A reply's body taken in as it arrives (what Qt unpacked on its own
// included), never more than the limit: a reply that announces more
// (Content-Length) or brings more is aborted at once, and Qt reads no more
// from the connection than the body taken holds plus a small buffer. Made
// right after the request is sent, before the reply is waited for.
//
// Every request of the program is sent through send(): a request that names
// no Accept-Encoding of its own has Qt ask for gzip itself and inflate what
// arrives before any limit here can hold (a few megabytes become gigabytes
// in one go). So each request asks for the encodings unpack() reads, and
// only unpack() inflates; a reply to a request sent otherwise is refused.
class ReplyBody
{
public:
    // What send() asks for unless the request names encodings of its own.
    static constexpr const char *ownEncodings = "gzip, deflate";

    // Sends the request by verb (GET, POST, PUT, DELETE, HEAD or any other),
    // with the body when one is given.
    static QNetworkReply *send(QNetworkAccessManager &manager, const QNetworkRequest &request,
                               const QByteArray &verb, const QByteArray *body = nullptr);
    static QNetworkReply *send(QNetworkAccessManager &manager, const QNetworkRequest &request,
                               const QByteArray &verb, QIODevice *body);

    enum class Unpack { Done, Broken, TooLarge };

    explicit ReplyBody(QNetworkReply *reply, qsizetype limit = kMaxReplyBytes);

    // Once the reply has finished: the body (empty when too large).
    QByteArray take();
    bool tooLarge() const;
    // Once the reply has finished: the body taken and decoded as its
    // Content-Encoding says, never past the limit; Done, or why it cannot be
    // read (TooLarge also for a body too large as it came; empty then).
    Unpack read(QByteArray &body);

    // A request awaited on this thread: sent (send), its body taken in
    // (never more than limit) and served in a local event loop until the
    // reply has finished or a guard quits the loop; a cancel of the call or
    // the quit aborts it (ReplyWait). guard(reply, loop) attaches the
    // caller's time-outs before the wait. The reply is the caller's to
    // delete; read() or take() its body.
    struct Sent;
    // What the request sends: nothing, bytes at hand, or a device read as
    // the upload goes.
    struct Payload
    {
        const QByteArray *bytes = nullptr;
        QIODevice *device = nullptr;
    };
    using Guard = std::function<void(QNetworkReply *reply, QEventLoop &loop)>;
    static Sent sendAndWait(QNetworkAccessManager &manager, const QNetworkRequest &request, const QByteArray &verb,
                            const Payload &payload, qsizetype limit = kMaxReplyBytes, const Guard &guard = {});

    // Unpacks a gzip or zlib body in place, never past the limit; a body
    // too large or broken is emptied.
    static Unpack unpack(QByteArray &body, qsizetype limit = kMaxReplyBytes);
    // The body as its Content-Encoding leaves it to be read: gzip and
    // deflate unpacked, none or identity as it is; an encoding that was
    // never asked for cannot be read (Broken).
    static Unpack decode(QByteArray &body, const QByteArray &contentEncoding, qsizetype limit = kMaxReplyBytes);
    // The German text of a reply refused for its size.
    static QString tooLargeText(const QString &host, qsizetype limit = kMaxReplyBytes);

private:
    struct State;
    std::shared_ptr<State> m_state;
};

struct ReplyBody::Sent
{
    QNetworkReply *reply;
    ReplyBody body;
};
