#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QUrl>
#include <QUrlQuery>

#include "TlsTcpServer.h"

#include <functional>

class QTcpSocket;

// A scripted HTTP/1.1 server on 127.0.0.1 (ephemeral port) for tests.
// Routes match method and path, optionally query items and headers; the
// first matching route (in the order added) answers. Unmatched requests get
// 404. Every request is logged raw for assertions. enableTls() turns it into
// an HTTPS server with the test certificate (TestTls), trusted only inside
// the test process; url() then starts with "https://".
class FakeHttpServer : public QObject
{
    Q_OBJECT
public:
    struct Reply {
        int status = 200;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        bool gzip = false;          // send body gzip-encoded with Content-Encoding
        int delayMs = 0;            // wait before answering
        bool neverFinish = false;   // send headers and part of the body, then stall
        bool truncate = false;      // send headers and part of the body, then close
        bool chunked = false;       // send the body in chunks, without Content-Length
        QByteArray location;        // Location header (for redirects)
        int times = -1;             // how often this route answers (-1: always)
    };

    struct Request;
    // Answers computed from the request (the fakes of peers that check what
    // they are sent); takes the place of the route's fixed reply.
    using Handler = std::function<Reply(const Request &)>;

    struct Route {
        QByteArray method;          // empty: any
        QString path;
        QList<QPair<QString, QString>> query;    // items that must be present
        QList<QPair<QByteArray, QByteArray>> headers; // headers that must match (case-insensitive name)
        Reply reply;
        Handler handler;
    };

    struct Request {
        QByteArray method;
        QString path;
        QUrlQuery query;
        QList<QPair<QByteArray, QByteArray>> headers; // in order received
        QByteArray body;
        QByteArray raw;
        QByteArray header(const QByteArray &name) const;
    };

    explicit FakeHttpServer(QObject *parent = nullptr);
    ~FakeHttpServer() override;

    // Serve HTTPS from now on (call before the first request).
    void enableTls();
    bool isTls() const { return m_server.tls(); }

    quint16 port() const;
    // "http://127.0.0.1:<port>" (or "https://...") followed by path.
    QString url(const QString &path = QString()) const;

    Route &on(const QByteArray &method, const QString &path, const Reply &reply);
    Route &on(const QByteArray &method, const QString &path, int status, const QByteArray &body,
              const QByteArray &contentType = "text/html; charset=utf-8");
    Route &on(const QByteArray &method, const QString &path, Handler handler);
    void clearRoutes();
    // Answers every request no route matched (instead of 404); the fakes of
    // peers with many paths dispatch there themselves.
    void setFallback(Handler handler) { m_fallback = std::move(handler); }

    const QList<Request> &requests() const { return m_requests; }
    // Every answer waits this long besides its own delay (a peer's network
    // latency, for benchmarks).
    int latencyMs = 0;
    // When set, the answer to each request waits as many more milliseconds
    // as it returns, after the route has done its work (a peer that carried
    // a request out and whose answer comes too late).
    std::function<int(const Request &)> lateAnswerMs;
    void clearRequests() { m_requests.clear(); }
    int requestCount(const QString &path) const;

    static QByteArray gzipCompress(const QByteArray &data);
    // A well-formed gzip stream of mebibytes MiB of zero bytes, about a
    // thousandth of that on the wire (built without holding the zeros).
    static QByteArray gzipOfZeros(int mebibytes);
    // A reply of gzipOfZeros(mebibytes) with "Content-Encoding: gzip",
    // announced (Content-Length) or chunked.
    static Reply inflatingReply(int mebibytes, bool chunked);

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const Request &req);
    void sendReply(QTcpSocket *socket, const Reply &reply);
    void deliver(QTcpSocket *socket, Reply reply, const Request &req);

    TlsTcpServer m_server;
    QList<Route> m_routes;
    Handler m_fallback;
    QList<Request> m_requests;
    QMap<QTcpSocket *, QByteArray> m_buffers;
};
