#include "ShopRequest.h"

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
    ApiReply reply = ApiRequest::get(manager, request, ms > 0 ? ms : timeoutMs());
    if (!reply.ok)
        qWarning().noquote() << "Shop request failed:" << addressForLog(url) << "-" << reply.errorText;
    return reply;
}

QString ShopRequest::addressForLog(const QUrl &url)
{
    return url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString();
}
