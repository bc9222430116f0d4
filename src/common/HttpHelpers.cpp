/*
 * Sends HTTP requests and holds the caller until the answer is there, as page text, JSON text or a
 * file on disk. The address of each request passes checkedUrl() first; exchange() then waits in a
 * local event loop and hands back an Exchange, a copy of what came that no longer needs the reply
 * object. Page requests and downloads go through redirects hop by hop with a RedirectWalk, while
 * the JSON calls hand back a redirect's own answer. exchange() and unpackedText() share one
 * refusal text per thread, cleared as each exchange starts, so lastReplyRefusal() has to be read
 * before the thread's next request.
 */
#include "HttpHelpers.h"

#include "HttpJsonExchange.h"

#include "LogFile.h"
#include "MyNetworkAccessManager.h"
#include "RedirectWalk.h"
#include "ReplyBody.h"
#include "ServiceEndpoints.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QHostAddress>
#include <QHostInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaEnum>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <zlib.h>

#include <memory>

namespace {

// Sent by browserRequest(), so with page requests and downloads; jsonRequest() names the program
// itself instead.
const QByteArray kBrowserAgent =
    "Mozilla/5.0 (Windows; U; Windows NT 6.1; en-US) AppleWebKit/534.20 (KHTML, like Gecko) "
    "Chrome/11.0.672.2 Safari/534.20";

// A transfer that sends nothing for this long is given up even without an
// overall time-out.
int stallTimeoutMs()
{
    return ServiceEndpoints::instance().timeoutMs(QStringLiteral("httpstall"), 300000);
}

// Gives an empty QUrl for a refused address. Callers test isEmpty() and return before any request
// is made.
QUrl checkedUrl(const QString &text)
{
    const QUrl url(text);
    if (!isWebUrl(url)) {
        qWarning() << "Refused to fetch" << urlForLog(text) << "(only http and https are fetched)";
        return QUrl();
    }
    return url;
}

// The marketplace's own web site: its requests fail often and harmlessly,
// so their warnings stay out of the log.
bool isQuietHost(const QString &url)
{
    const QUrl site(ServiceEndpoints::instance().url(QStringLiteral("ebayklweb")));
    QString host = site.host();
    const int hyphen = host.indexOf(QLatin1Char('-'));
    if (hyphen > 0)
        host.truncate(hyphen);
    if (host.isEmpty())
        return false;
    return url.contains(QStringLiteral("https://") + host);
}

// The listed words are searched for in the whole address, not only in its host, so one in the path
// or the query turns the marketplace referer off as well. The comparison is case-sensitive.
bool wantsMarketplaceReferer(const QString &url)
{
    static const char *const hosts[] = { "alaydo.de", "shpock", "willhaben", "markt.de",
                                         "quoka.de", "shpock.", "gebraucht.de", "willhaben.at" };
    for (const char *host : hosts) {
        if (url.contains(QLatin1String(host)))
            return false;
    }
    return true;
}

// The enumerator's name, for the log. A value the enum does not know gives a null key and so an
// empty string.
QString errorName(QNetworkReply::NetworkError error)
{
    return QString::fromLatin1(QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error));
}

// The outcome of one request. When timedOut or tooLarge is set, exchange() has returned early and
// the other fields still hold their defaults: error then reads NoError and status 0. So these two
// flags have to be tested before the rest.
struct Exchange
{
    bool timedOut = false;
    bool tooLarge = false;   // the body passed the limit (given up, not data)
    // False when no HTTP status came at all, for instance when the connection failed; status is 0
    // then.
    bool statusValid = false;
    int status = 0;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QByteArray body;
    QList<QNetworkReply::RawHeaderPair> headers;

    // The first header of that name, in any letter case. An absent header and an empty one both
    // give an empty value.
    QByteArray header(const QByteArray &name) const
    {
        for (const auto &h : headers) {
            if (h.first.compare(name, Qt::CaseInsensitive) == 0)
                return h.second;
        }
        return QByteArray();
    }
    // The body unpacked as its Content-Encoding says, never past limit.
    ReplyBody::Unpack unpacked(QByteArray &bytes, qsizetype limit = kMaxReplyBytes) const
    {
        // Decoding works on the caller's copy, so body stays as it was received.
        bytes = body;
        return ReplyBody::decode(bytes, header("Content-Encoding"), limit);
    }
};

// What a POST sends: bytes at hand, or a device read as the upload goes.
struct PostBody
{
    // Not explicit, so that exchange() can be given a plain pointer or nullptr; the device
    // constructor is explicit, which keeps nullptr from being ambiguous. Both pointers null means
    // a GET. Nothing is owned here: the bytes or the device must live until exchange() returns.
    PostBody(const QByteArray *postBytes = nullptr)
        : bytes(postBytes)
    {
    }
    explicit PostBody(QIODevice *postDevice)
        : device(postDevice)
    {
    }
    const QByteArray *bytes = nullptr;
    QIODevice *device = nullptr;
};

// Why this thread's last request gave no answer, when its reply was
// refused for what it brought.
thread_local QString t_refusal;

// One request, waited for in a local event loop. timeoutMs < 0: no overall
// time-out, only the stall guard. A body larger than limit is given up.
Exchange exchange(const QNetworkRequest &request, const PostBody &post, int timeoutMs,
                  QNetworkAccessManager *session = nullptr, qsizetype limit = kMaxReplyBytes)
{
    // Cleared for each request, each hop of a redirect included, so a reason left by an earlier
    // one is not reported for this one.
    t_refusal.clear();
    std::unique_ptr<MyNetworkAccessManager> own;
    // Without a session the manager lives for this one call only. A session stays the caller's.
    if (!session)
        own = std::make_unique<MyNetworkAccessManager>();
    QNetworkAccessManager &manager = session ? *session : *own;
    QTimer timer;
    timer.setSingleShot(true);
    QTimer stall;
    stall.setSingleShot(true);
    bool stalled = false;

    QNetworkRequest manual(request);
    // Qt must not follow redirects by itself: the callers' RedirectWalk counts the hops and sets
    // the Referer for each, and the JSON calls want to see the redirect's own answer.
    manual.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (session) {
        // A shared manager keeps no cookies between the calls either.
        manual.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
        manual.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    }
    // The overall time-out and the stall guard end the wait; the reply is
    // given up below.
    const ReplyBody::Guard guard = [&](QNetworkReply *reply, QEventLoop &loop) {
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        // The flag is needed because the loop ends in the same way for a finished reply; the test
        // after the wait could not tell a stall from an answer without it.
        QObject::connect(&stall, &QTimer::timeout, &loop, [&stalled, &loop] {
            stalled = true;
            loop.quit();
        });
        // start() without an argument begins the countdown again with the interval set by
        // stall.start(stallTimeoutMs()) below. Each sign of progress in either direction therefore
        // grants the full stall time once more.
        auto progress = [&stall] { stall.start(); };
        QObject::connect(reply, &QNetworkReply::downloadProgress, &stall, progress);
        QObject::connect(reply, &QNetworkReply::uploadProgress, &stall, progress);
        QObject::connect(reply, &QNetworkReply::metaDataChanged, &stall, progress);
        stall.start(stallTimeoutMs());
        // A time-out of 0 is a real one and fires as soon as the loop runs; only a negative value
        // leaves the timer off.
        if (timeoutMs >= 0)
            timer.start(timeoutMs);
    };
    // The pointers decide the method, not the size of the body: an empty byte array that is passed
    // in still makes a POST.
    ReplyBody::Sent sent = ReplyBody::sendAndWait(manager, manual, post.device || post.bytes ? "POST" : "GET",
                                                  { post.bytes, post.device }, limit, guard);
    QNetworkReply *reply = sent.reply;
    ReplyBody &body = sent.body;

    Exchange result;
    // Tested before the time-outs, so a body past the limit is reported as refused and not as
    // timed out. What was received of it is not handed on.
    if (body.tooLarge()) {
        reply->deleteLater();
        qWarning() << "Reply from" << urlForLog(request.url().toString()) << "larger than" << limit << "bytes, refused";
        t_refusal = ReplyBody::tooLargeText(request.url().host(), limit);
        result.tooLarge = true;
        return result;
    }
    // A single-shot timer is inactive once it has fired, which is how the overall time-out is
    // recognised. It is inactive too when it was never started, hence the test of timeoutMs. A
    // reply that finished just as a timer fired still counts as an answer.
    if (!reply->isFinished() && ((timeoutMs >= 0 && !timer.isActive()) || stalled)) {
        timer.stop();
        reply->abort();
        reply->deleteLater();
        result.timedOut = true;
        return result;
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    result.statusValid = status.isValid();
    result.status = status.toInt();
    result.error = reply->error();
    result.headers = reply->rawHeaderPairs();
    result.body = body.take();
    reply->deleteLater();
    return result;
}

// The body as text, unpacked when the reply says gzip; false (and the
// refusal noted) when it is broken or unpacks past the limit.
bool unpackedText(const QString &url, const Exchange &ex, QString &text)
{
    // text is set on success only; on failure the caller's string is left as it was.
    QByteArray bytes;
    const ReplyBody::Unpack unpacked = ex.unpacked(bytes);
    const QString host = QUrl(url).host();
    if (unpacked == ReplyBody::Unpack::TooLarge) {
        qWarning() << "Reply from" << urlForLog(url) << "unpacks to more than" << kMaxReplyBytes << "bytes, refused";
        t_refusal = ReplyBody::tooLargeText(host);
        return false;
    }
    if (unpacked == ReplyBody::Unpack::Broken) {
        qWarning() << "Reply from" << urlForLog(url) << "is a broken gzip body";
        t_refusal = QCoreApplication::translate("HttpHelpers", "Die komprimierte Antwort von %1 ist beschädigt").arg(host);
        return false;
    }
    // The bytes are read as UTF-8, whatever charset the reply names.
    text = QString::fromUtf8(bytes);
    return true;
}

// The form content type is set for GET requests as well. The Referer is left to the callers, since
// pages and downloads have different rules for it.
QNetworkRequest browserRequest(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    request.setHeader(QNetworkRequest::UserAgentHeader, QString::fromLatin1(kBrowserAgent));
    return request;
}

// True (with a log line) when the walk ended in a failure.
bool walkFailed(RedirectWalk::Step step, const QString &firstUrl, const RedirectWalk &walk)
{
    if (step == RedirectWalk::Step::TooMany)
        qWarning() << "Too many redirects for" << urlForLog(firstUrl);
    else if (step == RedirectWalk::Step::BadTarget || step == RedirectWalk::Step::Refused)
        qWarning() << "Refused to follow a redirect to" << urlForLog(walk.target().toString());
    else
        return false;
    return true;
}

QString httpRequestImpl(const QString &urlText, const QUrlQuery *form, int timeoutSeconds,
                        bool followRedirects, int *statusCode = nullptr)
{
    // Every failure returns a null string, and the status tells more: it stays 0 when no usable
    // answer came, but a 404 gives an empty text with 404 in statusCode.
    if (statusCode)
        *statusCode = 0;
    const QUrl first = checkedUrl(urlText);
    if (first.isEmpty())
        return QString();

    // Sets the Referer by the request's own address. A null value removes the header in Qt, so a
    // hop to one of the listed sites does not carry the marketplace referer along.
    auto marketplaceReferer = [](QNetworkRequest &request) {
        if (wantsMarketplaceReferer(request.url().toString()))
            request.setRawHeader("Referer", ServiceEndpoints::instance().url(QStringLiteral("ebayklweb")).toUtf8());
        else
            request.setRawHeader("Referer", QByteArray());
    };
    QNetworkRequest request = browserRequest(first);
    marketplaceReferer(request);
    RedirectRule rule;
    rule.maxRedirects = followRedirects ? kMaxRedirects : 0;
    rule.stopAtSelf = true;
    rule.onHop = [&](RedirectHop &hop) {
        marketplaceReferer(*hop.request);
        return RedirectRule::Decision::Follow;
    };
    // Declared before the walk, which is given a pointer to it. A form without fields still gives
    // a non-null pointer and so a POST.
    const QByteArray formBody = form ? form->toString(QUrl::FullyEncoded).toUtf8() : QByteArray();
    RedirectWalk walk(request, form ? &formBody : nullptr, rule);
    // One exchange for each hop, each with the full time-out: with 30 seconds and two redirects
    // the call can take up to 90 seconds.
    for (;;) {
        const QString current = walk.request().url().toString();
        const Exchange ex = exchange(walk.request(), walk.body(), timeoutSeconds >= 0 ? timeoutSeconds * 1000 : -1);
        // Overwritten at each hop, so the caller sees the status of the last one. After a redirect
        // that is not followed further for a failure, that is the redirect's own code, such as
        // 302, with an empty text.
        if (statusCode)
            *statusCode = ex.statusValid && !ex.timedOut ? ex.status : 0;
        // Judged anew for each hop, as a redirect may lead to or away from the marketplace.
        const bool quiet = isQuietHost(current);
        if (ex.tooLarge)
            return QString();
        if (ex.timedOut) {
            if (!quiet)
                qWarning() << "HTTP Timeout by " << urlForLog(current);
            return QString();
        }
        // Without a status no HTTP answer came; this is told apart from an answer that reports an
        // error, which the next test handles and whose status stays with the caller.
        if (!ex.statusValid) {
            if (!quiet)
                qWarning() << "StatusCode is not Valid for URL " << urlForLog(current);
            return QString();
        }
        if (ex.error != QNetworkReply::NoError) {
            if (!quiet)
                qWarning() << errorName(ex.error) << " Fail to read " << urlForLog(current)
                           << " with Status Code " << ex.status;
            return QString();
        }
        QString text;
        if (!unpackedText(current, ex, text)) {
            // Otherwise a 200 with an empty text would look like a page that is really empty.
            if (statusCode)
                *statusCode = 0;
            return QString();
        }
        const QByteArray location = ex.header("Location");
        if (!location.isEmpty())
            qInfo() << "Location" << urlForLog(QString::fromUtf8(location));
        // Without following, a redirect's own body is the answer.
        if (!followRedirects)
            return text;
        // On Follow, walk.request() and walk.body() are the next hop's and the loop goes round
        // again.
        const RedirectWalk::Step step = walk.next(ex.status, location);
        if (step == RedirectWalk::Step::Done)
            return text;
        if (walkFailed(step, urlText, walk))
            return QString();
    }
}

} // namespace

// Accepts only a complete http or https address with a host. Text without a scheme is relative and
// is refused, as are file addresses.
bool isWebUrl(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.isRelative()
        && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

// Looks at the host only, not at the scheme. No name is looked up: apart from "localhost", only a
// literal IP address can pass, and any other name gives a null QHostAddress.
bool isLoopbackUrl(const QUrl &url)
{
    const QString host = url.host().toLower();
    if (host == QLatin1String("localhost"))
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

// Plain http passes only for this machine itself, where the request does not leave it.
bool isHttpsOrLoopback(const QUrl &url)
{
    return isWebUrl(url) && (url.scheme().toLower() == QLatin1String("https") || isLoopbackUrl(url));
}

QString httpRequest(const QString &url, int timeoutSeconds, bool followRedirects)
{
    return httpRequestImpl(url, nullptr, timeoutSeconds, followRedirects);
}

QString httpRequest(const QString &url, int timeoutSeconds, bool followRedirects, int *statusCode)
{
    return httpRequestImpl(url, nullptr, timeoutSeconds, followRedirects, statusCode);
}

// Sends the form as a POST, even one without fields; the overloads without a form send a GET.
QString httpRequest(const QString &url, const QUrlQuery &form, int timeoutSeconds, bool followRedirects,
                    int *statusCode)
{
    return httpRequestImpl(url, &form, timeoutSeconds, followRedirects, statusCode);
}

namespace {

QNetworkRequest jsonRequest(const QUrl &url, const QMap<QString, QString> &headers)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Kalvento"));
    // Set after the defaults, so a caller's header of the same name, such as Content-Type or
    // User-Agent, replaces the one above.
    for (auto it = headers.cbegin(); it != headers.cend(); ++it)
        request.setRawHeader(it.key().toUtf8(), it.value().toUtf8());
    return request;
}

// The answer of a JSON request as httpJsonRequest() describes it.
QString jsonAnswer(const QString &urlText, const Exchange &ex, QMap<QString, QString> *replyHeaders, int *statusCode)
{
    // exchange() has already logged this and noted the refusal. On this and the next two ways out
    // the status stays at the 0 the callers have set.
    if (ex.tooLarge)
        return QString();
    if (ex.timedOut) {
        qWarning() << "HTTP Timeout by " << urlForLog(urlText);
        return QString();
    }
    if (!ex.statusValid) {
        qWarning() << "StatusCode is not Valid for URL " << urlForLog(urlText);
        return QString();
    }
    if (ex.error != QNetworkReply::NoError) {
        // An error answer is handed on with its status, because a service often explains the error
        // in the body. The reply headers stay empty in this case.
        if (statusCode)
            *statusCode = ex.status;
        // Only the first 1000 bytes go to the log; the caller gets the whole body.
        qWarning() << errorName(ex.error) << " Fail to read " << urlForLog(urlText)
                   << " with Status Code " << ex.status << "Response:"
                   << QString::fromUtf8(ex.body.left(1000));
        return QString::fromUtf8(ex.body);
    }
    QString text;
    if (!unpackedText(urlText, ex, text))
        return QString();
    // Set only after unpacking worked, so a broken or oversized body leaves the status at 0.
    if (statusCode)
        *statusCode = ex.status;
    // The names are trimmed but keep their letter case, so a caller has to look them up as the
    // server wrote them. Of several headers with the same name the last one stays in the map.
    for (const auto &h : ex.headers) {
        const QString name = QString::fromUtf8(h.first).trimmed();
        if (replyHeaders)
            replyHeaders->insert(name, QString::fromUtf8(h.second).trimmed());
        if (name == QLatin1String("Location"))
            qInfo() << "Location" << urlForLog(QString::fromUtf8(h.second));
    }
    return text;
}

} // namespace

// The common part of httpJsonRequest() and httpJsonExchange(). Each result pointer may be null,
// and each result is reset first, so a refused address leaves no values from an earlier call.
static QString jsonExchange(const QString &urlText, const QString &body, const QMap<QString, QString> &headers,
                            int timeoutSeconds, QMap<QString, QString> *replyHeaders, int *statusCode,
                            int *networkError)
{
    if (replyHeaders)
        replyHeaders->clear();
    if (statusCode)
        *statusCode = 0;
    // NoError would be wrong for an address that is refused before anything is sent, so the value
    // starts as an error and is replaced once the exchange is over.
    if (networkError)
        *networkError = QNetworkReply::ProtocolUnknownError;
    const QUrl url = checkedUrl(urlText);
    if (url.isEmpty())
        return QString();
    // Held in a local variable, as exchange() only gets a pointer to it and reads it while
    // waiting.
    const QByteArray payload = body.toUtf8();
    // The body decides the method here: an empty one gives a null pointer and so a GET, any other
    // a POST.
    const Exchange ex = exchange(jsonRequest(url, headers), body.isEmpty() ? nullptr : &payload,
                                 timeoutSeconds >= 0 ? timeoutSeconds * 1000 : -1);
    // After a time-out ex.error is still NoError, because exchange() returned before reading it;
    // the time-out is therefore reported as a cancelled operation.
    if (networkError)
        *networkError = ex.timedOut ? QNetworkReply::OperationCanceledError : ex.error;
    return jsonAnswer(urlText, ex, replyHeaders, statusCode);
}

QString httpJsonRequest(const QString &urlText, const QString &body,
                        const QMap<QString, QString> &headers, int timeoutSeconds,
                        QMap<QString, QString> *replyHeaders, int *statusCode)
{
    return jsonExchange(urlText, body, headers, timeoutSeconds, replyHeaders, statusCode, nullptr);
}

// Like httpJsonRequest(), but tells the network error instead of the reply headers.
QString httpJsonExchange(const QString &urlText, const QString &body, const QMap<QString, QString> &headers,
                         int timeoutSeconds, int *statusCode, int *networkError)
{
    return jsonExchange(urlText, body, headers, timeoutSeconds, nullptr, statusCode, networkError);
}

// The device is read while the upload runs, so a large body need not be in memory at once. It must
// be open for reading and live until the call returns; it is not closed here.
QString httpJsonPost(const QString &urlText, QIODevice *body, int timeoutSeconds, int *statusCode)
{
    if (statusCode)
        *statusCode = 0;
    const QUrl url = checkedUrl(urlText);
    if (url.isEmpty() || !body || !body->isReadable())
        return QString();
    // The device pointer makes this a POST even when the device has nothing to read.
    const Exchange ex = exchange(jsonRequest(url, {}), PostBody(body), timeoutSeconds >= 0 ? timeoutSeconds * 1000 : -1);
    return jsonAnswer(urlText, ex, nullptr, statusCode);
}

bool downloadToFile(const QString &urlText, const QString &targetPath, bool overwrite,
                    const QString &referer, QNetworkAccessManager *session, DiskSync sync)
{
    // A file that is already there counts as success without any request; its content is not
    // looked at.
    if (!overwrite && QFileInfo::exists(targetPath))
        return true;

    const QUrl first = checkedUrl(urlText);
    if (first.isEmpty())
        return false;
    QNetworkRequest request = browserRequest(first);
    if (!referer.isEmpty())
        request.setRawHeader("Referer", referer.toUtf8());
    RedirectRule rule;
    rule.maxRedirects = kMaxRedirects;
    rule.onHop = [](RedirectHop &hop) {
        // The referer belongs to the first address only.
        hop.request->setRawHeader("Referer", QByteArray());
        return RedirectRule::Decision::Follow;
    };
    RedirectWalk walk(request, nullptr, rule);
    for (;;) {
        const QString current = walk.request().url().toString();
        // The limit holds for the bytes received and, further down, again for the unpacked ones.
        // The total time-out counts for each hop on its own.
        const Exchange ex = exchange(walk.request(), nullptr,
                                     ServiceEndpoints::instance().timeoutMs(QStringLiteral("downloadtotal"), 600000), session,
                                     kMaxInflatedDownloadBytes);
        if (ex.tooLarge)
            return false;
        if (ex.timedOut) {
            qWarning() << "Error while downloading " << urlForLog(current) << ", return: " << "timeout";
            return false;
        }
        if (ex.error != QNetworkReply::NoError) {
            qWarning() << "Error while downloading " << urlForLog(current) << ", return: " << errorName(ex.error);
            return false;
        }
        if (ex.status != 200)
            qInfo() << "http result" << ex.status;

        // Asked before the check for 200 to 299, as a redirect such as 302 lies outside that range
        // and would otherwise end the download.
        const RedirectWalk::Step step = walk.next(ex.status, ex.header("Location"));
        if (step == RedirectWalk::Step::Follow)
            continue;
        if (walkFailed(step, urlText, walk))
            return false;
        // Only a success answer may become the file. A status of 0, when none came, is refused
        // here too.
        if (ex.status < 200 || ex.status > 299) {
            qWarning() << "Error while downloading " << urlForLog(current) << ", return: HTTP" << ex.status;
            return false;
        }

        QByteArray data;
        const ReplyBody::Unpack unpacked = ex.unpacked(data, kMaxInflatedDownloadBytes);
        if (unpacked == ReplyBody::Unpack::Broken) {
            qWarning() << "Error while downloading " << urlForLog(current) << ", return: broken gzip body";
            return false;
        }
        if (unpacked == ReplyBody::Unpack::TooLarge) {
            qWarning() << "Error while downloading " << urlForLog(current) << ", return: gzip body too large";
            return false;
        }
        // An empty answer is no file: the caller tries its next address.
        if (data.isEmpty()) {
            qWarning() << "Error while downloading " << urlForLog(current) << ", return: empty body";
            return false;
        }
        // The first step that touches targetPath: with each failure before it, an older file there
        // stays as it was.
        if (!replaceFile(targetPath, data, sync)) {
            qWarning() << "Can't write response to file" << targetPath;
            return false;
        }
        return true;
    }
}

// Unpacks a whole gzip or zlib stream in memory. An empty result stands for unreadable input, but
// a stream that holds no data gives one as well.
QByteArray gunzip(const QByteArray &compressed, qsizetype limit)
{
    if (compressed.size() <= 4)
        return QByteArray();

    // The zeroed structure matters: null allocator fields make zlib use its own memory functions.
    z_stream stream{};
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(compressed.constData()));
    stream.avail_in = static_cast<uInt>(compressed.size());
    // 47 is 15, the largest window, plus 32, which lets zlib tell a gzip header from a zlib one by
    // itself. Once this succeeds, every way out has to call inflateEnd(), or zlib's state leaks.
    if (inflateInit2(&stream, 47) != Z_OK)
        return QByteArray();

    QByteArray result;
    char buffer[1024];
    // Each turn yields up to 1024 bytes: 2500 bytes come as 1024, 1024 and 452. When the output
    // just fills the buffer as the input runs out, one more turn is made, and inflate() then
    // reports either the end of the stream or an error.
    for (;;) {
        stream.next_out = reinterpret_cast<Bytef *>(buffer);
        stream.avail_out = sizeof(buffer);
        const int ret = inflate(&stream, Z_NO_FLUSH);
        const int produced = static_cast<int>(sizeof(buffer) - stream.avail_out);
        result.append(buffer, produced);
        // Past the limit nothing more is inflated: the caller refuses it.
        if (limit >= 0 && result.size() > limit) {
            inflateEnd(&stream);
            // One byte more than allowed is kept, so the caller can tell by the size that the
            // limit was passed. With a limit of 1000 the first full turn gives 1024 bytes, and
            // 1001 are returned. Data of exactly the limit is not cut, and a negative limit means
            // none.
            result.truncate(int(limit + 1));
            return result;
        }
        // Tested before the cut-off check below, because a complete stream also ends with all
        // input used and room left in the buffer.
        if (ret == Z_STREAM_END) {
            inflateEnd(&stream);
            return result;
        }
        // A stream cut off before its end (all input used, or no progress
        // possible) is as unreadable as a damaged one: never hand on a part.
        if (ret != Z_OK || (stream.avail_in == 0 && stream.avail_out != 0)) {
            inflateEnd(&stream);
            return QByteArray();
        }
    }
}

// Empty unless this thread's last exchange was refused for its size or a broken gzip body;
// time-outs and network errors leave it empty.
QString lastReplyRefusal()
{
    return t_refusal;
}

QString replyRefusalOr(const QString &otherwise)
{
    return t_refusal.isEmpty() ? otherwise : t_refusal;
}

// An empty object is returned for a failure but also for the reply "{}", so errorText tells them
// apart. It is not touched on success and has to be empty before the call.
QJsonObject parseJsonReply(const QString &reply, QString *errorText)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(reply.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        if (errorText)
            *errorText = QCoreApplication::translate("HttpHelpers", "Die Rückgabe konnte nicht gelesen werden: %1")
                             .arg(error.errorString());
        return QJsonObject();
    }
    if (doc.isObject())
        return doc.object();
    if (doc.isArray()) {
        // Callers expect an object, so a list is wrapped: "[1,2]" becomes {"data":[1,2]}.
        QJsonObject wrapped;
        wrapped.insert(QStringLiteral("data"), doc.array());
        return wrapped;
    }
    if (errorText)
        *errorText = QCoreApplication::translate("HttpHelpers", "Die Rückgabe ist kein gültiges Objekt");
    return QJsonObject();
}

// Hashes the UTF-8 bytes of the text and gives 32 lower-case hex digits.
QString md5Hex(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

QString osName()
{
    return QStringLiteral("windows");
}

QString localHostName()
{
    return QHostInfo::localHostName();
}
