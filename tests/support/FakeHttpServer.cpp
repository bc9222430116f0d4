/*
 * Collects the bytes of each socket in its own buffer, cuts complete requests out of it, logs them
 * and answers each from the first fitting route, the fallback or a 404. All of it runs on the
 * event loop, so a test must keep that loop running while it waits for an answer. The reply is
 * computed at once; deliver() may then hold it back before sendReply() writes it. The flags of a
 * reply decide how the body is framed, including replies that break off or never end.
 */
#include "FakeHttpServer.h"

#include "TestTls.h"

#include <QDateTime>
#include <QLocale>
#include <QTcpSocket>
#include <QTimer>
#include <zlib.h>

#ifdef Q_OS_LINUX
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#endif

// The first header of that name wins; an absent one gives a null array, which compares equal to an
// empty value.
QByteArray FakeHttpServer::Request::header(const QByteArray &name) const
{
    for (const auto &h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    return QByteArray();
}

FakeHttpServer::FakeHttpServer(QObject *parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &FakeHttpServer::onNewConnection);
    // Port 0 lets the system pick a free port, so several servers can run side by side; port()
    // tells which one it was.
    if (!m_server.listen(QHostAddress::LocalHost, 0))
        qFatal("FakeHttpServer: cannot listen on 127.0.0.1");
}

FakeHttpServer::~FakeHttpServer()
{
    // Sockets outlive us as children of the server; detach their handlers
    // first so a late disconnect does not touch the buffers being destroyed.
    for (auto it = m_buffers.keyBegin(); it != m_buffers.keyEnd(); ++it)
        disconnect(*it, nullptr, this, nullptr);
    // A socket that connected but sent nothing has no entry in m_buffers yet, so the children of
    // the server are searched as well.
    for (QTcpSocket *socket : m_server.findChildren<QTcpSocket *>())
        disconnect(socket, nullptr, this, nullptr);
    m_server.close();
}

void FakeHttpServer::enableTls()
{
    TestTls::trustTestCa();
    m_server.setTls(true);
}

quint16 FakeHttpServer::port() const
{
    return m_server.serverPort();
}

QString FakeHttpServer::url(const QString &path) const
{
    // The scheme follows the TLS state at the time of the call, so addresses must be fetched after
    // enableTls().
    const QString scheme = m_server.tls() ? QStringLiteral("https") : QStringLiteral("http");
    return QStringLiteral("%1://127.0.0.1:%2%3").arg(scheme).arg(port()).arg(path);
}

FakeHttpServer::Route &FakeHttpServer::on(const QByteArray &method, const QString &path, const Reply &reply)
{
    Route r;
    r.method = method;
    r.path = path;
    r.reply = reply;
    m_routes.append(r);
    // The reference leads into m_routes, for adding query items, headers or a limit; it must not
    // be used after clearRoutes().
    return m_routes.last();
}

FakeHttpServer::Route &FakeHttpServer::on(const QByteArray &method, const QString &path, int status,
                                          const QByteArray &body, const QByteArray &contentType)
{
    Reply reply;
    reply.status = status;
    reply.body = body;
    reply.headers.append({ "Content-Type", contentType });
    return on(method, path, reply);
}

FakeHttpServer::Route &FakeHttpServer::on(const QByteArray &method, const QString &path, Handler handler)
{
    // The empty reply stays in the route for its times counter, which answer() checks for handler
    // routes too.
    Route &r = on(method, path, Reply());
    r.handler = std::move(handler);
    return r;
}

void FakeHttpServer::clearRoutes()
{
    m_routes.clear();
}

int FakeHttpServer::requestCount(const QString &path) const
{
    int n = 0;
    for (const auto &r : m_requests)
        if (r.path == path)
            ++n;
    return n;
}

QByteArray FakeHttpServer::gzipCompress(const QByteArray &data)
{
    z_stream zs {};
    // 15 is zlib's largest window, and adding 16 makes it write a gzip header and trailer instead
    // of the zlib ones.
    deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    QByteArray out;
    // Sized for the worst case, so the single deflate() call with Z_FINISH can take the whole
    // input without a loop.
    out.resize(int(deflateBound(&zs, uLong(data.size()))) + 32);
    zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    zs.avail_in = uInt(data.size());
    zs.next_out = reinterpret_cast<Bytef *>(out.data());
    zs.avail_out = uInt(out.size());
    deflate(&zs, Z_FINISH);
    out.resize(int(zs.total_out));
    deflateEnd(&zs);
    return out;
}

QByteArray FakeHttpServer::gzipOfZeros(int mebibytes)
{
    // Deflated with a full window of zeros behind it, one MiB of zeros ends
    // byte-aligned (sync flush) and can be repeated as it is.
    const QByteArray chunk(1024 * 1024, '\0');
    z_stream zs {};
    deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    const auto flushed = [&zs, &chunk] {
        QByteArray out(int(deflateBound(&zs, uLong(chunk.size()))) + 64, '\0');
        zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(chunk.constData()));
        zs.avail_in = uInt(chunk.size());
        zs.next_out = reinterpret_cast<Bytef *>(out.data());
        zs.avail_out = uInt(out.size());
        deflate(&zs, Z_SYNC_FLUSH);
        // Measured by avail_out, since total_out adds up over both calls on the same stream.
        out.resize(out.size() - int(zs.avail_out));
        return out;
    };
    QByteArray stream = flushed();   // the gzip header and the first MiB
    const QByteArray repeated = flushed();
    deflateEnd(&zs);
    const uLong chunkCrc = crc32(0, reinterpret_cast<const Bytef *>(chunk.constData()), uInt(chunk.size()));
    uLong crc = chunkCrc;
    for (int i = 1; i < mebibytes; ++i) {
        stream += repeated;
        // Works out the checksum of the joined data from the two parts' checksums, so the zeros
        // need not be read again. For 3 MiB this runs twice, matching the two repeated pieces. The
        // first MiB is in the stream regardless, so mebibytes must be at least 1.
        crc = crc32_combine(crc, chunkCrc, chunk.size());
    }
    stream += QByteArray("\x03\x00", 2);   // an empty last block
    // The gzip trailer holds the checksum and then the length modulo 2^32, lowest byte first: 2
    // MiB is 0x00200000 and goes out as 00 00 20 00.
    const quint32 size = quint32(quint64(mebibytes) * 1024 * 1024);
    for (const quint32 word : { quint32(crc), size })
        for (int shift = 0; shift < 32; shift += 8)
            stream += char((word >> shift) & 0xff);
    return stream;
}

FakeHttpServer::Reply FakeHttpServer::inflatingReply(int mebibytes, bool chunked)
{
    Reply reply;
    reply.body = gzipOfZeros(mebibytes);
    reply.headers << qMakePair(QByteArray("Content-Encoding"), QByteArray("gzip"));
    reply.chunked = chunked;
    return reply;
}

void FakeHttpServer::onNewConnection()
{
    // One signal can stand for several waiting connections, so the queue is emptied.
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            // Deleted later because the socket is still emitting its signal here; a delayed reply
            // finds its QPointer null afterwards.
            socket->deleteLater();
        });
    }
}

void FakeHttpServer::onReadyRead(QTcpSocket *socket)
{
    QByteArray &buf = m_buffers[socket];
    buf += socket->readAll();
#ifdef Q_OS_LINUX
    // Acknowledge at once: Qt writes a POST's headers and body separately,
    // and the body would wait for our delayed acknowledgement of the
    // headers (about 40 ms a request).
    const int quickAck = 1;
    setsockopt(int(socket->socketDescriptor()), IPPROTO_TCP, TCP_QUICKACK, &quickAck, sizeof(quickAck));
#endif
    // A read may bring part of a request or several at once. Each complete one is answered; an
    // incomplete rest stays in the buffer, and its headers are parsed anew when more bytes arrive.
    for (;;) {
        const int headerEnd = buf.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        const QByteArray head = buf.left(headerEnd);
        const QList<QByteArray> lines = head.split('\n');
        Request req;
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        req.method = first.value(0);
        const QUrl target(QString::fromLatin1(first.value(1)));
        req.path = target.path();
        req.query = QUrlQuery(target.query(QUrl::FullyEncoded));
        // Stays 0 without a Content-Length header; a negative or unreadable value also counts as
        // 0.
        qsizetype contentLength = 0;
        for (int i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].trimmed();
            const int colon = line.indexOf(':');
            if (colon <= 0)
                continue;
            const QByteArray name = line.left(colon).trimmed();
            const QByteArray value = line.mid(colon + 1).trimmed();
            req.headers.append({ name, value });
            if (name.compare("Content-Length", Qt::CaseInsensitive) == 0)
                contentLength = qMax<qsizetype>(0, value.toLongLong());
        }
        // Nothing is removed before the body is complete: with the blank line found at 60 and a
        // length of 10, 74 bytes are needed.
        if (buf.size() < headerEnd + 4 + contentLength)
            return;
        // Copies of their own size: left() and mid() of the whole buffer
        // would share its read capacity, and the request log of a long
        // benchmark would keep all of it.
        req.body = QByteArray(buf.constData() + headerEnd + 4, int(contentLength));
        req.raw = QByteArray(buf.constData(), headerEnd + 4 + int(contentLength));
        buf.remove(0, headerEnd + 4 + int(contentLength));
        // Logged before answering, so a handler that looks at requests() already finds the current
        // one.
        m_requests.append(req);
        answer(socket, req);
    }
}

void FakeHttpServer::answer(QTcpSocket *socket, const Request &req)
{
    for (Route &route : m_routes) {
        if (!route.method.isEmpty() && route.method != req.method)
            continue;
        if (route.path != req.path)
            continue;
        bool ok = true;
        for (const auto &q : route.query)
            if (!req.query.hasQueryItem(q.first) || req.query.queryItemValue(q.first, QUrl::FullyDecoded) != q.second)
                ok = false;
        for (const auto &h : route.headers)
            if (req.header(h.first) != h.second)
                ok = false;
        // A used-up route is passed over, so routes can be queued: one with times 2 and status
        // 500, then one with status 200 for the same path, give 500, 500 and 200 from then on.
        if (!ok || route.reply.times == 0)
            continue;
        if (route.reply.times > 0)
            --route.reply.times;
        deliver(socket, route.handler ? route.handler(req) : route.reply, req);
        return;
    }
    if (m_fallback) {
        deliver(socket, m_fallback(req), req);
        return;
    }
    Reply notFound;
    notFound.status = 404;
    notFound.body = "not found";
    deliver(socket, notFound, req);
}

void FakeHttpServer::deliver(QTcpSocket *socket, Reply reply, const Request &req)
{
    // Delays add up on this call's own copy, so the route's reply keeps its value: 100 of its own,
    // 20 of latency and 500 late make 620 ms.
    reply.delayMs += latencyMs;
    if (lateAnswerMs)
        reply.delayMs += lateAnswerMs(req);
    if (reply.delayMs <= 0) {
        sendReply(socket, reply);
        return;
    }
    // The client may hang up during the wait, and the socket is then deleted before the timer
    // fires.
    QPointer<QTcpSocket> guard(socket);
    QTimer::singleShot(reply.delayMs, this, [this, guard, reply] {
        if (guard)
            sendReply(guard, reply);
    });
}

void FakeHttpServer::sendReply(QTcpSocket *socket, const Reply &reply)
{
    // Compressed before the framing, so the lengths announced below count the bytes on the wire.
    const QByteArray body = reply.gzip ? gzipCompress(reply.body) : reply.body;
    QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + " Status\r\n";
    bool dated = false;
    for (const auto &h : reply.headers) {
        out += h.first + ": " + h.second + "\r\n";
        dated = dated || h.first.compare("Date", Qt::CaseInsensitive) == 0;
    }
    // Like a real server, each answer names the server's time.
    if (!dated)
        out += "Date: "
            + QLocale::c().toString(QDateTime::currentDateTimeUtc(), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'")).toLatin1()
            + "\r\n";
    if (reply.gzip)
        out += "Content-Encoding: gzip\r\n";
    if (!reply.location.isEmpty())
        out += "Location: " + reply.location + "\r\n";
    // The framing branches exclude each other in this order: truncate, neverFinish, chunked, then
    // a plain Content-Length.
    if (reply.truncate) {
        // Promises 100 bytes more than follow, so the client can tell the close from a regular
        // end. disconnectFromHost() still sends what is queued before closing.
        out += "Content-Length: " + QByteArray::number(body.size() + 100) + "\r\n\r\n";
        out += body;
        socket->write(out);
        socket->disconnectFromHost();
        return;
    }
    if (reply.neverFinish) {
        // Announce more than we send, so the reply never completes.
        out += "Content-Length: " + QByteArray::number(body.size() + 100000) + "\r\n\r\n";
        out += body;
        socket->write(out);
        return;
    }
    if (reply.chunked) {
        out += "Transfer-Encoding: chunked\r\nConnection: keep-alive\r\n\r\n";
        constexpr int kChunk = 64 * 1024;
        for (int at = 0; at < body.size(); at += kChunk) {
            const int length = qMin(kChunk, body.size() - at);
            // Chunk sizes are hexadecimal: a body of 150000 bytes goes out as chunks of 10000,
            // 10000 and 49f0, and the chunk of size 0 ends it. An empty body sends only that last
            // one.
            out += QByteArray::number(length, 16) + "\r\n";
            out += body.mid(at, length) + "\r\n";
        }
        out += "0\r\n\r\n";
        socket->write(out);
        return;
    }
    out += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    out += "Connection: keep-alive\r\n\r\n";
    out += body;
    socket->write(out);
}
