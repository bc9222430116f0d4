/*
 * Supplies the Shpock operation texts to the rest of the program as application properties and
 * renews them from the relay service. ensureLoaded publishes the set kept on disk first and then
 * starts a fetch off the GUI thread; download runs there, and takeFetched gets its body back on
 * the GUI thread. Fetched and kept bodies pass the same check in parse, which accepts a set as a
 * whole or not at all. A good fetch replaces the published properties and the kept file, a bad one
 * changes neither. fetchState holds the outcome and start time that decide about the next fetch.
 */
#include "ShpockDefinitions.h"

#include "db/FolderSql.h"
#include "common/AppProperties.h"
#include "common/Clock.h"
#include "common/HttpHelpers.h"
#include "common/PeerCall.h"
#include "common/ReplyBody.h"
#include "common/ServiceEndpoints.h"
#include "common/TextBetween.h"
#include "common/TextFiles.h"
#include "platforms/shpock/ShpockTemplate.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>

namespace {

// Fetches the body; empty on any failure, redirect or oversized reply.
QString download(const QUrl &url, int timeoutMs)
{
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    // With manual redirects a 302 comes back as a finished reply without an error; the test for
    // status 200 below is what turns it into a failure.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    const QString agent = AppProperties::browserAgent();
    if (!agent.isEmpty())
        request.setHeader(QNetworkRequest::UserAgentHeader, agent);
    // Declared before the wait and captured by reference, so it has to live until sendAndWait
    // returns.
    QTimer timer;
    timer.setSingleShot(true);
    // A cancel of the call (or the quit) aborts it, as the time-out does.
    ReplyBody::Sent sent = ReplyBody::sendAndWait(manager, request, "GET", {}, ShpockDefinitions::maxBytes,
                                                  [&timer, timeoutMs](QNetworkReply *reply, QEventLoop &) {
                                                      QObject::connect(&timer, &QTimer::timeout, reply,
                                                                       &QNetworkReply::abort);
                                                      timer.start(timeoutMs);
                                                  });
    QNetworkReply *reply = sent.reply;
    // Without any HTTP answer, as after a time-out, the attribute is missing and the status reads
    // 0.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    QByteArray body;
    if (reply->error() == QNetworkReply::NoError && status == 200 && !sent.body.tooLarge()) {
        if (sent.body.read(body) != ReplyBody::Unpack::Done) {
            qWarning() << "Shpock definitions not loaded: packed reply broken or too large";
            // A body that was unpacked only in part must not reach the caller, for whom empty
            // means failure.
            body.clear();
        }
    }
    else
        qWarning() << "Shpock definitions not loaded:" << status << reply->errorString()
                   << (sent.body.tooLarge() ? "reply too large" : "");
    reply->deleteLater();
    return QString::fromUtf8(body);
}

// What the fetches of this run came to.
struct FetchState
{
    bool failed = false;          // the last fetch brought no good set
    QDateTime lastAttempt;        // UTC
};

// One state for the whole process. It has no lock: ensureLoaded and takeFetched touch it on the
// GUI thread, and the fetch itself does not.
FetchState &fetchState()
{
    static FetchState state;
    return state;
}

// The fetch that runs, off the window's thread.
QPointer<PeerCall> &runningFetch()
{
    static QPointer<PeerCall> call;
    return call;
}

// Expects the blocks in the order of operationNames, so blocks[0] becomes "shpock_Login". A short
// or empty list is fine: the remaining properties become empty texts. "shpockdata" is set even
// without a body, because its presence is how ensureLoaded sees that this run has already
// published.
void publish(const QString &body, const QStringList &blocks)
{
    const QStringList names = ShpockDefinitions::operationNames();
    for (int i = 0; i < names.size(); ++i)
        qApp->setProperty(("shpock_" + names.at(i)).toUtf8().constData(), blocks.value(i, QLatin1String("")));
    qApp->setProperty("shpockdata", body.isNull() ? QString(QLatin1String("")) : body);
}

// The kept set, checked like a fetched one; empty when there is none.
QString readKept(QStringList *blocks)
{
    const QString path = ShpockDefinitions::keptFileName();
    QFile file(path);
    if (path.isEmpty() || !file.exists())
        return QString();
    // The size is tested before reading, so a file that has grown past the cap is never loaded
    // into memory.
    if (!file.open(QIODevice::ReadOnly) || file.size() > ShpockDefinitions::maxBytes) {
        qWarning() << "Kept Shpock definitions not readable:" << path;
        return QString();
    }
    const QString body = QString::fromUtf8(file.readAll());
    if (!ShpockDefinitions::parse(body, blocks)) {
        qWarning() << "Kept Shpock definitions refused: a block is missing or malformed";
        blocks->clear();
        return QString();
    }
    return body;
}

// Failing to write is only logged: the set is already published for this run, and just the next
// start has to do without it.
void keep(const QString &body)
{
    const QString path = ShpockDefinitions::keptFileName();
    if (path.isEmpty())
        return;
    if (!writeTextFile(path, body))
        qWarning() << "Shpock definitions not kept:" << path;
}

} // namespace

// The name is appended without a separator, so the data path has to end with one.
QString ShpockDefinitions::keptFileName()
{
    const QString dir = AppProperties::currentDataPath();
    return dir.isEmpty() ? QString() : dir + QStringLiteral("shpock_tags.txt");
}

// The order is a contract: parse fills its blocks in it and publish assigns them by index. Each
// name is both the tag in the body and the suffix of the property.
QStringList ShpockDefinitions::operationNames()
{
    return {QStringLiteral("Login"),         QStringLiteral("WatchList"),     QStringLiteral("ItemPage"),
            QStringLiteral("ProfileMessages"), QStringLiteral("ActivityGroup"), QStringLiteral("AnswerQuestion"),
            QStringLiteral("ActChat"),       QStringLiteral("ActMakeOffer"),  QStringLiteral("ActAcceptOffer"),
            QStringLiteral("ActConfirmDC")};
}

// Cuts the text between <Login> and </Login>, and so on for each name. The first block that fails
// the check ends the parse, and blocks is assigned only after the last one passed, so a refused
// body leaves the caller's list untouched.
bool ShpockDefinitions::parse(const QString &body, QStringList *blocks)
{
    // Every block is an operation template: a request body in JSON with its
    // query (the adapter sends nothing else).
    QStringList found;
    for (const QString &name : operationNames()) {
        const QString text = textBetween(body, QLatin1Char('<') + name + QLatin1Char('>'),
                                         QStringLiteral("</") + name + QLatin1Char('>'));
        if (!ShpockTemplate::isOperation(text))
            return false;
        found << text;
    }
    if (blocks)
        *blocks = found;
    return true;
}

void ShpockDefinitions::ensureLoaded()
{
    FetchState &state = fetchState();
    const QDateTime now = Clock::currentUtc();
    if (AppProperties::value("shpockdata").isValid()) {
        // After a failure at 12:00:00 a call at 12:04:59 (299 s) returns here, one at 12:05:00
        // (300 s) goes on to fetch.
        if (!state.failed || (state.lastAttempt.isValid() && state.lastAttempt.secsTo(now) < retrySeconds))
            return;
    } else {
        // Until a fetch brings a good set, the one kept from an earlier run serves.
        QStringList kept;
        const QString body = readKept(&kept);
        publish(body, kept);
    }
    if (runningFetch())
        return;
    // Stamped at the start of the fetch, so the retry interval counts from there and not from the
    // failure.
    state.lastAttempt = now;
    qInfo() << "download shpock definitions";
    const QUrl url(FolderSql::joinUrl(ServiceEndpoints::instance().url(QStringLiteral("kvapiurl")),
                                      QStringLiteral("/shpock_tags.txt")));
    // The window's thread never waits for the relay: the kept set serves
    // until the fetch's answer is taken.
    runningFetch() = PeerCall::start<QString>(
        qApp,
        [url] {
            if (isHttpsOrLoopback(url))
                return download(url, 30000);
            qWarning() << "Shpock definitions refused: not an https address";
            // The empty text reaches takeFetched like a failed download, so a refused address is
            // also tried again after the interval.
            return QString();
        },
        [](const QString &body) { takeFetched(body); });
}

bool ShpockDefinitions::isFetching()
{
    return !runningFetch().isNull();
}

void ShpockDefinitions::takeFetched(const QString &body)
{
    FetchState &state = fetchState();
    QStringList blocks;
    if (!parse(body, &blocks)) {
        // An empty body was already logged where it failed; only a body that arrived and did not
        // pass is reported here.
        if (!body.isEmpty())
            qWarning() << "Shpock definitions refused: a block is missing or malformed";
        state.failed = true;
        qInfo() << "shpock definitions not renewed";
        return;
    }
    state.failed = false;
    publish(body, blocks);
    keep(body);
    qInfo() << "done";
}
