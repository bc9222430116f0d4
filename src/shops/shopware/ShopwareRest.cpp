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
    if (!lastError.isEmpty())
        return false;
    const QJsonObject object = parseJsonObject(reply);
    if (!lastError.isEmpty()) {
        // The reason the reply could not be read stands: no JSON at all is
        // something else than an answer without its success mark.
        qWarning().noquote() << "Shopware connection test, unreadable reply:" << reply.left(2000);
        return false;
    }
    const QJsonValue success = object.value(QStringLiteral("success"));
    lastShopAnswer = object.contains(QStringLiteral("entity")) || success.isBool();
    if (object.contains(QStringLiteral("entity")) || (success.isBool() && success.toBool()))
        return true;
    const QString message = ShopJson::shopMessage(reply.toUtf8());
    lastError = message.isEmpty() ? tr("Die Rückgabe konnte nicht gelesen werden, kein Erfolgselement vorhanden")
                                  : message;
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
    lastStatus = reply.httpStatus;
    lastNetworkError = reply.error;
    lastShopAnswer = false;
    if (!reply.ok) {
        // The shop's own message when it sends an error object
        // ({"success":false,"message":"Invalid or missing auth"}); any other
        // body (a maintenance page, say) goes to the log, not into the text.
        lastError = ShopRequest::failureText(reply);
        if (ShopJson::shopMessage(reply.rawBody).isEmpty() && !reply.rawBody.isEmpty())
            qWarning().noquote() << "Shopware" << path << "answered:" << QString::fromUtf8(reply.rawBody.left(2000));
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
