#include "CommunityRequests.h"

#include <QCoreApplication>
#include <QUrl>
#include <QUrlQuery>
#include <QVariant>

#include "common/HttpHelpers.h"
#include "common/ServiceEndpoints.h"
#include "platforms/ApiRequest.h"

QString postCommunityForm(const QString &url, const CommunityFields &fields)
{
    // QUrlQuery keeps percent sequences as they are and leaves "+" alone, so
    // the values go in encoded already.
    QUrlQuery form;
    for (const auto &field : fields)
        form.addQueryItem(field.first, QString::fromLatin1(QUrl::toPercentEncoding(field.second)));
    // Whole seconds, at least one; 30 s unless the endpoints say otherwise.
    const int ms = ServiceEndpoints::instance().timeoutMs(QStringLiteral("community"), 30000);
    return httpRequest(url, form, qMax(1, (ms + 999) / 1000), false);
}

QString relayScriptUrl(const QString &path)
{
    return ApiRequest::joinUrl(qApp->property("kvapiurl").toString(), path);
}

QString downloadServerUrl(const QString &path)
{
    return ApiRequest::joinUrl(ServiceEndpoints::instance().url(QStringLiteral("makerweb")), path);
}
