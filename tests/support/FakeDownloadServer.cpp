/*
 * Serves update feeds, installer downloads and a size query below one base path, built afresh from
 * public members at each request. The constructor routes requests to answer(), which strips the
 * base and picks the reply by path; install() publishes the base address through ServiceEndpoints.
 * The feed switches affect only the appcast and the beta feed, while the installer has its own
 * switches for truncation and encoding.
 */
#include "FakeDownloadServer.h"

#include "common/ServiceEndpoints.h"

namespace {

const QString kBase = QStringLiteral("/dl");

bool isInstallerPath(const QString &path)
{
    return path == QLatin1String("/downloads/win32/KalventoV2_Setup.exe")
        || path == QLatin1String("/downloads/KalventoV2_32_Setup.exe")
        || path == QLatin1String("/downloads/beta/KalventoV2_Setup.exe")
        || path == QLatin1String("/downloads/beta/KalventoV2_32_Setup.exe");
}

FakeHttpServer::Reply text(const QByteArray &body, const QByteArray &type = "text/xml; charset=utf-8")
{
    FakeHttpServer::Reply reply;
    reply.headers.append(qMakePair(QByteArray("Content-Type"), type));
    reply.body = body;
    return reply;
}

} // namespace

FakeDownloadServer::FakeDownloadServer()
{
    server.setFallback([this](const FakeHttpServer::Request &request) { return answer(request); });
}

void FakeDownloadServer::install()
{
    ServiceEndpoints::instance().setUrl(QStringLiteral("makerweb"), base());
}

QString FakeDownloadServer::base() const
{
    return server.url(kBase + QLatin1Char('/'));
}

// Expects the leading slash: "/downloads/mac/appcast.xml" is looked up as
// "/dl/downloads/mac/appcast.xml".
int FakeDownloadServer::requestCount(const QString &pathUnderBase) const
{
    return server.requestCount(kBase + pathUnderBase);
}

QByteArray FakeDownloadServer::appcast() const
{
    QByteArray item = "<item><title>Kalvento</title>";
    if (!releaseVersion.isEmpty())
        item += "<enclosure url=\"https://example.invalid/KalventoV2.dmg\" sparkle:version=\""
            + releaseVersion.toUtf8() + "\" length=\"1\" type=\"application/octet-stream\"/>";
    item += "</item>";
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
           "<rss version=\"2.0\" xmlns:sparkle=\"http://www.andymatuschak.org/xml-namespaces/sparkle\">"
           "<channel><title>Kalvento</title>"
        + item + "</channel></rss>\n";
}

QByteArray FakeDownloadServer::betaFeed() const
{
    QByteArray feed = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<feed>";
    if (!currentBeta.isEmpty())
        feed += "<currentbeta>" + currentBeta.toUtf8() + "</currentbeta>";
    // Title and description sit in CDATA sections, so HTML passes through without escaping; a text
    // containing "]]>" would end its section early.
    for (const BetaItem &item : betaItems) {
        feed += "<item><pubDateF>" + item.date.toUtf8() + "</pubDateF><title><![CDATA[" + item.title.toUtf8()
            + "]]></title><description><![CDATA[" + item.description.toUtf8() + "]]></description></item>";
    }
    return feed + "</feed>\n";
}

FakeHttpServer::Reply FakeDownloadServer::answer(const FakeHttpServer::Request &request) const
{
    FakeHttpServer::Reply notFound;
    notFound.status = 404;
    notFound.body = "not found";
    if (!request.path.startsWith(kBase + QLatin1Char('/')) || request.method != "GET")
        return notFound;
    // Keeps the slash after the base, so "/dl/downloads/x" becomes "/downloads/x" for the
    // comparisons below.
    const QString path = request.path.mid(kBase.size());

    const bool update = path == QLatin1String("/downloads/mac/appcast.xml");
    if (update || path == QLatin1String("/downloads/linux/monday-feed.php")) {
        // The failure switches have a fixed rank: a cut connection wins over an error status, and
        // that wins over garbage bytes. A test that sets several sees only the first.
        if (feedDown) {
            FakeHttpServer::Reply cut;
            cut.truncate = true;
            return cut;
        }
        if (feedStatus != 200) {
            FakeHttpServer::Reply refused = text("<html><body>Service Unavailable</body></html>", "text/html");
            refused.status = feedStatus;
            return refused;
        }
        if (!feedGarbage.isEmpty())
            return text(feedGarbage, "text/html");
        return text(update ? appcast() : betaFeed());
    }
    if (path == QLatin1String("/downloads/beta/getsize.php")) {
        const QString name = request.query.queryItemValue(QStringLiteral("filename"));
        // Names other than the two beta installers get the size "0" with a normal reply, not a
        // 404.
        if (name != QLatin1String("KalventoV2_Setup.exe") && name != QLatin1String("KalventoV2_32_Setup.exe"))
            return text("0", "text/plain");
        // By default the answer matches the bytes served, "65536" for the initial installer.
        // Setting announcedSize makes the two disagree, for testing a size mismatch.
        const QString size = announcedSize.isEmpty() ? QString::number(installer.size()) : announcedSize;
        return text(size.toUtf8(), "text/plain");
    }
    if (isInstallerPath(path)) {
        FakeHttpServer::Reply reply = text(installer, "application/octet-stream");
        reply.truncate = truncateInstaller;
        // Adds just the header; the body is still the installer member as it stands, so the test
        // has to put gzip data there itself.
        if (packedInstaller)
            reply.headers << qMakePair(QByteArray("Content-Encoding"), QByteArray("gzip"));
        return reply;
    }
    if (path == QLatin1String("/kalvento-download/"))
        return text("<html><body>Download</body></html>", "text/html; charset=utf-8");
    return notFound;
}
