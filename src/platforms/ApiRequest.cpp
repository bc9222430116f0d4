/*
 * Sends HTTP requests and turns each outcome into an ApiReply with a status, the body and a German
 * error text. The get, post, send and postJson variants all end in run(), which sends one request
 * and follows no redirect; the overloads with a RedirectRule go through follow(), which calls
 * run() once per step. Callers read ok first, and outcomeUnknown() tells whether a failed request
 * may still have been carried out. The remaining functions build addresses, decide where
 * credentials may go and read reply headers.
 */
#include "ApiRequest.h"

#include "ReplyTimeout.h"

#include "common/Clock.h"
#include "common/HttpHelpers.h"
#include "common/LogFile.h"
#include "common/ReplyBody.h"
#include "common/ReplyWait.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QHostAddress>
#include <QJsonParseError>
#include <QLocale>
#include <QNetworkAccessManager>

namespace {

// The reply's error text with every spelling of the request address cut
// down to the address without query and fragment.
QString errorWithoutQuery(const QNetworkReply &reply, const QUrl &url)
{
    QString text = reply.errorString();
    // The text may quote the address as asked or as the reply holds it, encoded or readable, so
    // each of these spellings is replaced.
    for (const QUrl &address : {url, reply.url()}) {
        for (const QUrl::ComponentFormattingOptions format : {QUrl::FullyEncoded, QUrl::PrettyDecoded}) {
            const QString full = address.toString(format);
            // replace() with an empty search text would insert between all characters.
            if (!full.isEmpty())
                text.replace(full, urlForLog(full));
        }
    }
    return text;
}

} // namespace

ApiReply ApiRequest::get(QNetworkAccessManager &manager, const QNetworkRequest &request, int timeoutMs)
{
    return run(manager, request, nullptr, timeoutMs);
}

ApiReply ApiRequest::post(QNetworkAccessManager &manager, const QNetworkRequest &request, const QByteArray &body,
                          int timeoutMs)
{
    return run(manager, request, &body, timeoutMs);
}

ApiReply ApiRequest::get(QNetworkAccessManager &manager, const QNetworkRequest &request, int timeoutMs,
                         const RedirectRule &rule)
{
    return follow(manager, request, nullptr, timeoutMs, rule);
}

ApiReply ApiRequest::post(QNetworkAccessManager &manager, const QNetworkRequest &request, const QByteArray &body,
                          int timeoutMs, const RedirectRule &rule)
{
    return follow(manager, request, &body, timeoutMs, rule);
}

ApiReply ApiRequest::send(QNetworkAccessManager &manager, const QNetworkRequest &request, const QByteArray &verb,
                          const QByteArray *body, int timeoutMs)
{
    return run(manager, request, body, timeoutMs, verb);
}

ApiReply ApiRequest::postJson(QNetworkAccessManager &manager, const QNetworkRequest &original,
                              const QJsonDocument &document, int timeoutMs)
{
    QNetworkRequest request(original);
    if (!request.header(QNetworkRequest::ContentTypeHeader).isValid())
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
    const QByteArray body = document.toJson(QJsonDocument::Compact);
    return run(manager, request, &body, timeoutMs);
}

// Tells whether repeating a failed request could do its work twice. A 404 or a redirect is a clear
// no, a 503 or a broken 200 leaves it open; with no status at all, the network error decides.
bool ApiRequest::outcomeUnknown(const ApiReply &reply)
{
    if (reply.ok)
        return false;
    // Timeout and size come before the status, since such a reply may already carry one, say a
    // 404, that would otherwise answer false.
    if (reply.timedOut || reply.tooLarge || reply.httpStatus >= 500)
        return true;
    // A success whose answer broke off: the peer carried the request out,
    // or began to.
    if (reply.httpStatus >= 200 && reply.httpStatus < 300)
        return true;
    if (reply.httpStatus > 0)
        return false;
    return ReplyWait::leavesOutcomeOpen(0, reply.error);
}

// An empty object is returned both for a failure and for a plain "{}", so only errorText tells
// them apart. Valid JSON whose top level is an array counts as invalid.
QJsonObject ApiRequest::jsonObject(const ApiReply &reply, QString *errorText)
{
    if (!reply.ok) {
        if (errorText)
            *errorText = reply.errorText;
        return QJsonObject();
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(reply.rawBody, &parseError);
    if (!document.isObject()) {
        if (errorText)
            *errorText = tr("Die Antwort von %1 ist ungültig").arg(reply.url.host());
        return QJsonObject();
    }
    if (errorText)
        errorText->clear();
    return document.object();
}

ApiReply ApiRequest::follow(QNetworkAccessManager &manager, const QNetworkRequest &original, const QByteArray *body,
                            int timeoutMs, const RedirectRule &rule)
{
    // walk holds the request to send next, and its next() moves it on after a redirect. The
    // timeout counts per request: three steps at 10 s each can take 30 s.
    RedirectWalk walk(original, body, rule);
    for (;;) {
        ApiReply reply = run(manager, walk.request(), walk.body(), timeoutMs);
        reply.redirects = walk.hops();
        // A 3xx reply comes back from run() with ok false but NoError, so it passes this test and
        // reaches the walk; network errors and oversized replies end here.
        if (reply.error != QNetworkReply::NoError)
            return reply;
        const QString host = walk.request().url().host();
        QByteArray location = reply.location;
        // rawHeader() in run() ignores case; under this rule only the exact spelling "Location"
        // counts, the last one if there are several. With "location" alone, the target is empty.
        if (rule.exactLocationName) {
            location.clear();
            for (const auto &header : reply.headers) {
                if (header.first == "Location")
                    location = header.second;
            }
        }
        reply.redirectStep = walk.next(reply.httpStatus, location);
        switch (reply.redirectStep) {
        case RedirectWalk::Step::Follow:
            continue;
        case RedirectWalk::Step::Done:
            return reply;
        case RedirectWalk::Step::TooMany:
            reply.errorText = tr("%1 hat die Anfrage zu oft umgeleitet (mehr als %2 Mal)")
                                  .arg(host, QString::number(rule.maxRedirects));
            return reply;
        case RedirectWalk::Step::BadTarget:
        case RedirectWalk::Step::Refused:
            reply.errorText = tr("%1 hat auf eine unzulässige Adresse umgeleitet: %2")
                                  .arg(host, urlForLog(walk.target().toString()));
            return reply;
        }
        return reply;
    }
}

// An empty verb is derived from the body: a null pointer means GET, a pointer even to an empty
// array means POST.
ApiReply ApiRequest::run(QNetworkAccessManager &manager, const QNetworkRequest &original, const QByteArray *body,
                         int timeoutMs, const QByteArray &verb)
{
    ApiReply result;
    const QUrl url = original.url();
    if (!isWebUrl(url)) {
        result.errorText = tr("Ungültige Adresse: %1").arg(urlForLog(url.toString()));
        return result;
    }
    QNetworkRequest request(original);
    // Keeps Qt from following redirects itself; the 3xx reply has to arrive here for follow() to
    // judge its target.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);

    ReplyBody::Sent sent = ReplyBody::sendAndWait(
        manager, request, !verb.isEmpty() ? verb : body ? QByteArray("POST") : QByteArray("GET"), { body }, kMaxReplyBytes,
        [timeoutMs](QNetworkReply *reply, QEventLoop &) { ReplyTimeout::attach(reply, timeoutMs); });
    QNetworkReply *reply = sent.reply;

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    result.httpStatus = status.isValid() ? status.toInt() : 0;
    result.error = reply->error();
    result.timedOut = ReplyTimeout::timedOut(reply);
    // The request named the encodings (ReplyBody::send): Qt inflated
    // nothing, the body is unpacked here, never past the limit.
    QByteArray raw;
    const ReplyBody::Unpack unpacked = sent.body.read(raw);
    const bool tooLarge = unpacked == ReplyBody::Unpack::TooLarge;
    const bool corrupt = unpacked == ReplyBody::Unpack::Broken;
    // Body, address and headers are filled in for failures too, while the decoded text in body is
    // set on success alone.
    result.rawBody = raw;
    result.url = url;
    result.location = reply->rawHeader("Location");
    result.headers = reply->rawHeaderPairs();
    const QString host = url.host();

    // The order of the tests matters: oversize and timeout can leave a network error as well and
    // would otherwise get the general text.
    if (tooLarge) {
        // Given up for its size (the abort set an error too): a failure of
        // its own, the outcome of the request unknown.
        qWarning() << "Reply from" << host << "larger than" << kMaxReplyBytes << "bytes, refused";
        result.errorText = ReplyBody::tooLargeText(host);
        result.tooLarge = true;
        // Without an error set, follow() would take an oversized 3xx reply for a redirect.
        if (result.error == QNetworkReply::NoError)
            result.error = QNetworkReply::UnknownContentError;
    } else if (result.timedOut) {
        result.errorText = tr("Zeitüberschreitung: %1 hat nach %2 s nicht geantwortet")
                               .arg(host, QLocale(QLocale::German).toString(timeoutMs / 1000.0));
    } else if (result.error != QNetworkReply::NoError) {
        // Qt's own error texts can hold the whole request address, query
        // and all, and a query may carry a password or key: the status line
        // names the reason, a connection problem its address without query.
        if (result.httpStatus > 0)
            result.errorText = tr("%1 hat mit dem Fehler HTTP %2 geantwortet (%3)")
                                   .arg(host, QString::number(result.httpStatus),
                                        reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
        else
            result.errorText = tr("Keine Verbindung zu %1: %2").arg(host, errorWithoutQuery(*reply, url));
    } else if (result.httpStatus >= 300 && result.httpStatus < 400) {
        result.errorText = tr("%1 hat die Anfrage umgeleitet (HTTP %2); Umleitungen werden nicht verfolgt")
                               .arg(host, QString::number(result.httpStatus));
    } else if (corrupt) {
        result.errorText = tr("Die komprimierte Antwort von %1 ist beschädigt").arg(host);
    } else if (result.httpStatus < 200 || result.httpStatus > 299) {
        result.errorText = tr("%1 hat keine gültige Antwort geschickt").arg(host);
    } else {
        result.ok = true;
        result.body = QString::fromUtf8(raw);
    }
    // Everything needed has been copied by now; deleteLater() destroys the reply once control is
    // back in an event loop.
    reply->deleteLater();
    return result;
}

QString ApiRequest::joinUrl(const QString &base, const QString &path)
{
    // Exactly one slash ends up at the joint: "a//" and "/b" give "a/b", an empty path gives "a/".
    // Slashes elsewhere stay.
    QString left = base;
    while (left.endsWith(QLatin1Char('/')))
        left.chop(1);
    QString right = path;
    while (right.startsWith(QLatin1Char('/')))
        right.remove(0, 1);
    return left + QLatin1Char('/') + right;
}

QString ApiRequest::queryPair(const QString &name, const QString &value, const QByteArray &keep)
{
    // The name goes in unencoded, so it must already fit into a query.
    return name + QLatin1Char('=') + queryValue(value, keep);
}

QString ApiRequest::queryValue(const QString &value, const QByteArray &keep)
{
    // Works on the UTF-8 bytes; a blank becomes %20, not a plus sign, and characters in keep stay
    // as they are. With an empty keep, "a b&c" gives "a%20b%26c".
    return QString::fromLatin1(QUrl::toPercentEncoding(value, keep));
}

QString ApiRequest::pathSegment(const QString &value)
{
    // A slash is encoded too, so a value stays one segment: "a/b" becomes "a%2Fb".
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

bool ApiRequest::isLoopback(const QUrl &url)
{
    return isLoopbackUrl(url);
}

bool ApiRequest::mayCarryCredentials(const QUrl &url)
{
    return isHttpsOrLoopback(url);
}

bool ApiRequest::mayCarryCredentials(const QUrl &url, QString &refusal)
{
    if (mayCarryCredentials(url))
        return true;
    refusal = tr("Die Adresse %1 ist nicht verschlüsselt (https); die Zugangsdaten werden nicht gesendet")
                  .arg(urlForLog(url.toString()));
    qWarning() << "Refused to send account credentials to" << urlForLog(url.toString());
    return false;
}

QStringList ApiRequest::headersForLog(const ApiReply &reply)
{
    QStringList lines;
    for (const auto &header : reply.headers) {
        const QByteArray name = header.first.toLower();
        const bool secret = name == "set-cookie" || name == "set-cookie2" || name == "cookie"
            || name == "authorization";
        lines << QString::fromLatin1(header.first) + QStringLiteral(": ")
                + (secret ? QStringLiteral("<hidden>") : QString::fromUtf8(header.second));
    }
    return lines;
}

// Positive when the server's clock is ahead: Date 10:00:05 against a local 10:00:00 gives 5. The
// first Date header decides; without one, or with one that cannot be parsed, there is no value.
std::optional<qint64> ApiRequest::clockOffsetSeconds(const ApiReply &reply)
{
    for (const auto &header : reply.headers) {
        if (header.first.compare("Date", Qt::CaseInsensitive) != 0)
            continue;
        // "Sun, 06 Nov 1994 08:49:37 GMT": always in English and in GMT.
        QDateTime date = QLocale::c().toDateTime(QString::fromLatin1(header.second).trimmed(),
                                                 QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'"));
        if (!date.isValid())
            return std::nullopt;
        // 'GMT' is matched as plain text, so the parsed time counts as local; this relabels it as
        // UTC without shifting the hours.
        date.setTimeSpec(Qt::UTC);
        return Clock::now().secsTo(date);
    }
    return std::nullopt;
}
