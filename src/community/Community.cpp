#include "Community.h"

#include "common/HttpHelpers.h"
#include "common/ServiceEndpoints.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

Community::Community(QObject *parent)
    : QObject(parent)
{
}

Community::~Community() = default;

bool Community::checkAccount(const QString &userName, const QString &password, const QString &os)
{
    m_error.clear();
    const QString failure = tr("Account kann nicht geprüft werden, der Service scheint ein Problem zu haben");
    QString base = ServiceEndpoints::instance().url(QStringLiteral("kvapiurl"));
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    const QString url = base + QStringLiteral("/community/v2_checkaccount.php");
    // The password travels only over https (or to this machine).
    if (!isHttpsOrLoopback(QUrl(url))) {
        m_error = failure;
        return false;
    }
    QUrlQuery form;
    form.addQueryItem(QStringLiteral("username"), userName);
    form.addQueryItem(QStringLiteral("password"), password);
    form.addQueryItem(QStringLiteral("os"), os);
    const QString reply = httpRequest(url, form, 30);

    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(reply.toUtf8(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
        m_error = failure + QStringLiteral(": ") + parseError.errorString();
        return false;
    }
    const QJsonObject object = doc.object();
    if (object.value(QStringLiteral("Ack")).toString() == QLatin1String("Success")) {
        const QJsonValue user = object.value(QStringLiteral("UserId"));
        qApp->setProperty("socketUserid", user.isDouble() ? QString::number(user.toDouble(), 'f', 0) : user.toString());
        qApp->setProperty("communityToken", object.value(QStringLiteral("Token")).toString());
        m_socketToken = object.value(QStringLiteral("Token")).toString();
        const QJsonValue channel = object.value(QStringLiteral("MainChannelId"));
        m_mainChannelId = channel.isDouble() ? QString::number(channel.toDouble(), 'f', 0) : channel.toString();
        return true;
    }
    m_error = object.value(QStringLiteral("Message")).toString();
    if (m_error.isEmpty())
        m_error = failure;
    return false;
}
