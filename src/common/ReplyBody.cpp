#include "ReplyBody.h"

#include "HttpHelpers.h"

#include <QCoreApplication>
#include <QLocale>
#include <QNetworkReply>

namespace {

// What Qt may hold of a body beyond what was taken in.
constexpr qint64 kReadBuffer = 1024 * 1024;

} // namespace

struct ReplyBody::State
{
    QNetworkReply *reply = nullptr;
    qsizetype limit = 0;
    QByteArray body;
    bool tooLarge = false;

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
    const std::shared_ptr<State> state = m_state;
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [state] {
        const QVariant length = state->reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > state->limit)
            state->refuse();
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [state] { state->read(); });
}

QByteArray ReplyBody::take()
{
    m_state->read();
    return m_state->tooLarge ? QByteArray() : std::move(m_state->body);
}

bool ReplyBody::tooLarge() const
{
    return m_state->tooLarge;
}

ReplyBody::Unpack ReplyBody::unpack(QByteArray &body, qsizetype limit)
{
    const QByteArray packed = body;
    body = gunzip(packed, limit);
    if (body.size() > limit) {
        body.clear();
        return Unpack::TooLarge;
    }
    return body.isEmpty() && !packed.isEmpty() ? Unpack::Broken : Unpack::Done;
}

QString ReplyBody::tooLargeText(const QString &host, qsizetype limit)
{
    return QCoreApplication::translate("HttpHelpers", "Die Antwort von %1 ist zu groß (mehr als %2 MB) und wurde verworfen")
        .arg(host, QLocale(QLocale::German).toString(qlonglong(limit / (1024 * 1024))));
}
