#include "RelayPagePass.h"

#include "AgentSites.h"

#include "common/HttpHelpers.h"
#include "common/ReplyBody.h"
#include "common/ServiceEndpoints.h"
#include "common/TextBetween.h"
#include "common/WorkerWait.h"
#include "platforms/ApiRequest.h"
#include "platforms/FormEncoder.h"
#include "platforms/ReplyTimeout.h"

#include <QDebug>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>

QString RelayPagePass::forLog(const QUrl &url)
{
    return url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemovePort);
}

bool RelayPagePass::fetch(const QUrl &url, QString &page)
{
    // A manager of its own per page: no cookie of any session travels.
    QNetworkAccessManager manager;
    manager.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QStringLiteral("Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
                                     "Chrome/120.0 Safari/537.36"));
    // The page is taken in as it arrives and given up as soon as it is
    // larger than allowed (or announced so), never held whole first.
    ReplyBody::Sent sent = ReplyBody::sendAndWait(manager, request, "GET", {}, kMaxPageBytes,
                                                  [](QNetworkReply *reply, QEventLoop &) { ReplyTimeout::attach(reply, 30000); });
    QNetworkReply *reply = sent.reply;
    QByteArray raw;
    if (sent.body.read(raw) == ReplyBody::Unpack::TooLarge) {
        qWarning().noquote() << "Relay page too large, skipped:" << forLog(url);
        return false;
    }
    // A page that could not be read is posted back empty.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool ok = reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
    page = ok ? QString::fromUtf8(raw) : QString();
    return true;
}

int RelayPagePass::run()
{
    const QString base = ServiceEndpoints::instance().url(QStringLiteral("kvapiurl"));
    const QString list = httpRequest(ApiRequest::joinUrl(base, QStringLiteral("agents_get.php?lm=1")), 30, false);
    if (!list.contains(QLatin1String("<item>")))
        return 0;
    int posted = 0;
    for (const QString &part : list.split(QStringLiteral("</item>"))) {
        if (isAppDown() || posted >= kMaxPages)
            break;
        if (!part.contains(QLatin1String("<url>")))
            continue;
        const QString address = textBetween(part, QStringLiteral("<url>"), QStringLiteral("</url>"));
        const QString hash = textBetween(part, QStringLiteral("<hash>"), QStringLiteral("</hash>"));
        if (address.isEmpty())
            continue;
        const QUrl url(address.trimmed());
        if (!AgentSites::isMarketplacePage(url)) {
            qWarning().noquote() << "Relay page refused:" << forLog(url);
            continue;
        }
        QString page;
        if (!fetch(url, page))
            continue;
        const QByteArray form = FormEncoder()
                                    .add(QStringLiteral("hash"), hash)
                                    .add(QStringLiteral("data"), QString::fromLatin1(page.toUtf8().toBase64()))
                                    .body();
        httpJsonRequest(ApiRequest::joinUrl(base, QStringLiteral("agents_get.php")), QString::fromLatin1(form),
                        { { QStringLiteral("Content-Type"), QStringLiteral("application/x-www-form-urlencoded") } }, 30);
        ++posted;
        pauseMs(2000);
    }
    return posted;
}
