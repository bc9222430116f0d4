// The Shopware REST client of the shop import worker.

#include "shops/Shopware.h"

#include "shops/ShopJson.h"
#include "shops/ShopRequest.h"

#include <QDebug>
#include <QNetworkAccessManager>

bool Shopware::connectShopware(const QString &address, const QString &user, const QString &key,
                               const QString &version)
{
    if (!networkManager)
        networkManager = new QNetworkAccessManager(this);
    lastError.clear();
    if (!version.isEmpty())
        current.shopVersion = version;
    // The one rule of the setup dialog's test and the cycle: an address
    // typed with its suffix is not given a second one.
    if (!address.isEmpty())
        current.shopUrl = shopwareAddress(address, current.shopVersion);
    if (!user.isEmpty())
        current.apiUser = user;
    if (!key.isEmpty())
        current.apiKey = key;

    const QString reply = shopwareGet(QStringLiteral("categories"));
    if (!lastError.isEmpty() || reply.isEmpty())
        return false;
    const QJsonObject object = parseJsonObject(reply);
    const QJsonValue success = object.value(QStringLiteral("success"));
    if (object.contains(QStringLiteral("entity")) || (success.isBool() && success.toBool())) {
        lastError.clear();
        return true;
    }
    lastError = tr("Die Rückgabe konnte nicht gelesen werden, kein Erfolgselement vorhanden");
    qWarning().noquote() << "Shopware connection test, unexpected reply:" << reply.left(2000);
    return false;
}

QString Shopware::shopwareGet(const QString &path)
{
    if (!networkManager)
        networkManager = new QNetworkAccessManager(this);
    const QUrl url(current.shopUrl + QLatin1Char('/') + path, QUrl::TolerantMode);
    QString refusal;
    if (!ApiRequest::mayCarryCredentials(url, refusal)) {
        lastError = refusal;
        return QString();
    }
    const QByteArray credentials = (current.apiUser + QLatin1Char(':') + current.apiKey).toLocal8Bit().toBase64();
    const ApiReply reply = ShopRequest::get(*networkManager, url,
                                            { { "Authorization", "Basic " + credentials },
                                              { "Content-Type", "application/x-www-form-urlencoded" },
                                              { "Accept", "*/*" } },
                                            requestTimeoutMs);
    if (!reply.ok) {
        // The shop's own message when it sends an error object
        // ({"success":false,"message":"Invalid or missing auth"}), else the
        // body as it came.
        lastError = ShopJson::shopMessage(reply.rawBody).isEmpty()
            ? reply.errorText + QLatin1Char(' ') + QString::fromUtf8(reply.rawBody.left(2000))
            : ShopRequest::failureText(reply);
        return QString();
    }
    return reply.body;
}

QJsonObject Shopware::parseJsonObject(const QString &reply)
{
    return ShopJson::parseObject(reply, &lastError);
}

QJsonArray Shopware::parseJsonArray(const QString &reply)
{
    return ShopJson::parseArray(reply, &lastError);
}
