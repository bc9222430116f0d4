#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class QNetworkReply;

// The most a peer's reply may hold, as it travels and once unpacked. A
// larger one is a failed reply, never data: a packed reply of a few
// megabytes can unpack to gigabytes.
constexpr qsizetype kMaxReplyBytes = qsizetype(64) * 1024 * 1024;

// A reply's body taken in as it arrives (what Qt unpacked on its own
// included), never more than the limit: a reply that announces more
// (Content-Length) or brings more is aborted at once, and Qt reads no more
// from the connection than the body taken holds plus a small buffer. Made
// right after the request is sent, before the reply is waited for.
class ReplyBody
{
public:
    explicit ReplyBody(QNetworkReply *reply, qsizetype limit = kMaxReplyBytes);

    // Once the reply has finished: the body (empty when too large).
    QByteArray take();
    bool tooLarge() const;

    enum class Unpack { Done, Broken, TooLarge };
    // Unpacks a gzip or zlib body in place, never past the limit; a body
    // too large or broken is emptied.
    static Unpack unpack(QByteArray &body, qsizetype limit = kMaxReplyBytes);
    // The German text of a reply refused for its size.
    static QString tooLargeText(const QString &host, qsizetype limit = kMaxReplyBytes);

private:
    struct State;
    std::shared_ptr<State> m_state;
};
