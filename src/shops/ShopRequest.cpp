/*
 * Puts the headers and a time-out on a shop's GET, passes it to ApiRequest and hands the reply
 * back whether it succeeded or not; the other helpers turn such a reply into a page total or a
 * reason text.
 */
#include "ShopRequest.h"

#include "ShopJson.h"

#include "common/ServiceEndpoints.h"

#include <QDebug>
#include <QNetworkRequest>

int ShopRequest::timeoutMs()
{
    return ServiceEndpoints::instance().timeoutMs(QStringLiteral("shoprequest"), kTimeoutSeconds * 1000);
}

ApiReply ShopRequest::get(QNetworkAccessManager &manager, const QUrl &url, const Headers &headers, int ms)
{
    QNetworkRequest request(url);
    for (const auto &header : headers)
        request.setRawHeader(header.first, header.second);
    // A time-out of 0 or less falls back to the setting.
    ApiReply reply = ApiRequest::get(manager, request, ms > 0 ? ms : timeoutMs());
    if (!reply.ok)
        qWarning().noquote() << "Shop request failed:" << addressForLog(url) << "-" << reply.errorText;
    return reply;
}

QString ShopRequest::addressForLog(const QUrl &url)
{
    return url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString();
}

int ShopRequest::totalPages(const ApiReply &reply, const QByteArray &header)
{
    const QByteArray wanted = header.toLower();
    for (const auto &h : reply.headers) {
        // The first header of that name decides: " 12 " gives 12, while text that is no number, or
        // a negative one, gives 0.
        if (h.first.toLower() == wanted)
            return qMax(0, h.second.trimmed().toInt());
    }
    return 0;
}

QString ShopRequest::failureText(const ApiReply &reply)
{
    const QString message = ShopJson::shopMessage(reply.rawBody);
    if (message.isEmpty())
        return reply.errorText;
    if (reply.errorText.isEmpty())
        return message;
    return reply.errorText + QStringLiteral(": ") + message;
}
