#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QString>
#include <QStringList>
#include <QUrl>

#include "common/RedirectWalk.h"

#include <optional>

class QNetworkAccessManager;

// What one blocking request brought back.
struct ApiReply
{
    bool ok = false;             // transport fine and a 2xx status
    bool timedOut = false;       // the ReplyTimeout guard closed it
    bool tooLarge = false;       // its body passed kMaxReplyBytes (packed or unpacked): given up
    int httpStatus = 0;          // 0 when the reply carried none
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QString errorText;           // German; empty when ok
    QByteArray rawBody;          // as received (inflated), also for an error status
    QString body;                // UTF-8 text of the body; empty unless ok
    QByteArray location;         // the "Location" header, if any
    QList<QNetworkReply::RawHeaderPair> headers;   // every reply header, in order
    QUrl url;                    // the address that answered (after redirects)
    int redirects = 0;           // redirects followed to get there
    // How a walk of redirects ended: Done unless it stopped at a redirect it
    // could not follow (then ok is false and errorText says why).
    RedirectWalk::Step redirectStep = RedirectWalk::Step::Done;
};

// The synchronous request pattern every adapter uses: send through the
// adapter's own network access manager, guard the reply with ReplyTimeout,
// wait in a local event loop (the calling thread keeps serving its events),
// ask for the encodings ReplyBody unpacks and inflate a body whose
// "Content-Encoding" says gzip or deflate (so Qt inflates nothing on its
// own, past any limit), refuse a body larger
// than kMaxReplyBytes (common/ReplyBody.h) as it travels or once inflated
// (a failure with a German text, never data), and turn every failure
// into a German text. Redirects are followed only when asked for with a
// RedirectRule (the walk of RedirectWalk, common to the whole program);
// otherwise a redirect is a failure, so credentials in the request headers
// never travel to a second address.
class ApiRequest
{
    Q_DECLARE_TR_FUNCTIONS(ApiRequest)

public:
    static ApiReply get(QNetworkAccessManager &manager, const QNetworkRequest &request, int timeoutMs);
    static ApiReply post(QNetworkAccessManager &manager, const QNetworkRequest &request,
                         const QByteArray &body, int timeoutMs);
    // The same, following redirects by the rule.
    static ApiReply get(QNetworkAccessManager &manager, const QNetworkRequest &request, int timeoutMs,
                        const RedirectRule &follow);
    static ApiReply post(QNetworkAccessManager &manager, const QNetworkRequest &request,
                         const QByteArray &body, int timeoutMs, const RedirectRule &follow);
    // Any other method (PUT, DELETE, ...), with a body when body is not null.
    static ApiReply send(QNetworkAccessManager &manager, const QNetworkRequest &request, const QByteArray &verb,
                         const QByteArray *body, int timeoutMs);
    // POST of a JSON document (compact, UTF-8); Content-Type
    // "application/json" unless the request names one.
    static ApiReply postJson(QNetworkAccessManager &manager, const QNetworkRequest &request,
                             const QJsonDocument &document, int timeoutMs);
    // The body as a JSON object; an empty object and a German text in
    // errorText when the reply failed or is no JSON object.
    static QJsonObject jsonObject(const ApiReply &reply, QString *errorText = nullptr);
    // True when a failed reply leaves open whether the peer carried the
    // request out: it timed out, the connection broke once it stood (also in
    // the middle of a 2xx answer), the peer failed on its own side (5xx), or
    // its answer was too large to read. False for a success, a request that
    // never left (refused address, no connection, failed handshake) and the
    // peer's own answer (4xx, redirect).
    static bool outcomeUnknown(const ApiReply &reply);

    // base and path joined with exactly one slash between them.
    static QString joinUrl(const QString &base, const QString &path);
    // "name=value" with the value percent-encoded (everything but the
    // unreserved characters and those in keep), so a value can never end
    // its pair or add one.
    static QString queryPair(const QString &name, const QString &value, const QByteArray &keep = QByteArray());
    // A query value the same way (the characters in keep stay as they are).
    static QString queryValue(const QString &value, const QByteArray &keep = QByteArray());
    // One path segment from an outside value: every character but the
    // unreserved ones percent-encoded, so it can add no segment or query.
    static QString pathSegment(const QString &value);
    // True for 127.0.0.1, ::1 and localhost.
    static bool isLoopback(const QUrl &url);
    // True when credentials may travel to url: https, or http to loopback
    // (the test fakes).
    static bool mayCarryCredentials(const QUrl &url);
    // The same; when false, also a German text naming the address (without
    // query) in refusal and a line in the log.
    static bool mayCarryCredentials(const QUrl &url, QString &refusal);
    // The reply headers as log lines "name: value"; the values of cookie
    // headers are left out.
    static QStringList headersForLog(const ApiReply &reply);
    // How many seconds the peer's clock (the reply's "Date" header, RFC 7231)
    // is ahead of this workstation's (Clock::now()); unset when the reply
    // names no readable date.
    static std::optional<qint64> clockOffsetSeconds(const ApiReply &reply);

private:
    static ApiReply run(QNetworkAccessManager &manager, const QNetworkRequest &request,
                        const QByteArray *body, int timeoutMs, const QByteArray &verb = QByteArray());
    static ApiReply follow(QNetworkAccessManager &manager, const QNetworkRequest &request,
                           const QByteArray *body, int timeoutMs, const RedirectRule &rule);
};
