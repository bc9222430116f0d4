#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QString>

class QNetworkAccessManager;

// What one blocking request brought back.
struct ApiReply
{
    bool ok = false;             // transport fine and a 2xx status
    bool timedOut = false;       // the ReplyTimeout guard closed it
    int httpStatus = 0;          // 0 when the reply carried none
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QString errorText;           // German; empty when ok
    QByteArray rawBody;          // as received (inflated), also for an error status
    QString body;                // UTF-8 text of the body; empty unless ok
};

// The synchronous request pattern every adapter uses: send through the
// adapter's own network access manager, guard the reply with ReplyTimeout,
// wait in a local event loop (the calling thread keeps serving its events),
// inflate a body whose "Content-Encoding" says gzip, and turn every failure
// into a German text. Redirects are never followed, so credentials in the
// request headers never travel to a second address.
class ApiRequest
{
    Q_DECLARE_TR_FUNCTIONS(ApiRequest)

public:
    static ApiReply get(QNetworkAccessManager &manager, const QNetworkRequest &request, int timeoutMs);
    static ApiReply post(QNetworkAccessManager &manager, const QNetworkRequest &request,
                         const QByteArray &body, int timeoutMs);

    // base and path joined with exactly one slash between them.
    static QString joinUrl(const QString &base, const QString &path);
    // "name=value" with the value percent-encoded (everything but the
    // unreserved characters and those in keep), so a value can never end
    // its pair or add one.
    static QString queryPair(const QString &name, const QString &value, const QByteArray &keep = QByteArray());
    // True for 127.0.0.1, ::1 and localhost.
    static bool isLoopback(const QUrl &url);

private:
    static ApiReply run(QNetworkAccessManager &manager, const QNetworkRequest &request,
                        const QByteArray *body, int timeoutMs);
};
