#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

#include "FileReplace.h"
#include "RedirectWalk.h"

class QIODevice;
class QNetworkAccessManager;

// Blocking HTTP helpers for any thread with an event dispatcher. Each call
// waits in a local event loop (so the calling thread keeps processing its
// events) and keeps no cookies between calls. Only http and https URLs with
// a host are fetched; redirects are followed by RedirectWalk, at most
// kMaxRedirects times. A reply body larger than kMaxReplyBytes (ReplyBody.h)
// as it travels or once unpacked is a failed reply: no answer, and
// lastReplyRefusal() says why.

// An absolute http or https URL with a host: the only kind fetched or opened.
bool isWebUrl(const QUrl &url);
// True for the hosts 127.0.0.1 (any loopback address), ::1 and localhost.
bool isLoopbackUrl(const QUrl &url);
// A web address that may carry secrets: https, or http to this machine
// (the test fakes).
bool isHttpsOrLoopback(const QUrl &url);

// GET (no form) or form POST; the body as text, empty on any failure.
// timeoutSeconds < 0: no overall time-out (a stalled transfer still ends).
// The form is sent as QUrlQuery writes it fully encoded: a "+" in a value
// travels as it is. statusCode (if given) receives the HTTP status of the
// answer, 0 when none arrived.
QString httpRequest(const QString &url, int timeoutSeconds = 30, bool followRedirects = false);
QString httpRequest(const QString &url, int timeoutSeconds, bool followRedirects, int *statusCode);
QString httpRequest(const QString &url, const QUrlQuery &form, int timeoutSeconds = 30,
                    bool followRedirects = false, int *statusCode = nullptr);

// JSON request: empty body sends a GET, else POST. Extra headers are sent in
// ascending name order. On an HTTP error the error body is returned; empty on
// time-out or when no status arrived. replyHeaders (if given) receives the
// reply's headers on success. Redirects are not followed. statusCode (if
// given) receives the HTTP status, 0 when none arrived.
QString httpJsonRequest(const QString &url, const QString &body,
                        const QMap<QString, QString> &headers = {}, int timeoutSeconds = 30,
                        QMap<QString, QString> *replyHeaders = nullptr, int *statusCode = nullptr);

// JSON POST of what an open device holds, read as the upload goes (a file
// of any size is never held whole); answer and statusCode as above.
QString httpJsonPost(const QString &url, QIODevice *body, int timeoutSeconds = 30, int *statusCode = nullptr);

// The most a download's gzip body may inflate to.
constexpr qsizetype kMaxInflatedDownloadBytes = qsizetype(256) * 1024 * 1024;

// Downloads to targetPath, replacing it only after a 2xx reply with a body
// (temporary file, then rename); an empty body, or a gzip body inflating
// past kMaxInflatedDownloadBytes, is a failed download. With overwrite false
// an existing file is kept and no request is made. True when the file holds
// the download (or was kept).
// A caller fetching many files in a row passes one manager of its own
// (session): connections and TLS sessions are reused; cookies are neither
// sent nor kept. sync: whether the file waits for the disk (see DiskSync).
bool downloadToFile(const QString &url, const QString &targetPath, bool overwrite = true,
                    const QString &referer = QString(), QNetworkAccessManager *session = nullptr,
                    DiskSync sync = DiskSync::Wait);

// The German text of why this thread's last request of the helpers above
// gave no answer although the peer sent one (too large, broken gzip);
// empty when it was not refused so.
QString lastReplyRefusal();
// lastReplyRefusal() when the last request was refused so, else otherwise:
// what a failure shown to the seller names.
QString replyRefusalOr(const QString &otherwise);

// Inflates a gzip or zlib stream; empty on failure or input of 4 bytes or less.
// With a limit (bytes, not negative) it stops as soon as more would come out:
// the result then holds limit + 1 bytes, the first of them, and is too large.
QByteArray gunzip(const QByteArray &compressed, qsizetype limit = -1);

// The reply as a JSON object (an array comes wrapped under "data"); an empty
// object and a German error text on failure.
QJsonObject parseJsonReply(const QString &reply, QString *errorText = nullptr);

// MD5 of the text's UTF-8 bytes, 32 lower-case hex digits.
QString md5Hex(const QString &text);
// "windows": what the relay service and the shop bridges expect.
QString osName();
// The computer's host name (the workstation name).
QString localHostName();
