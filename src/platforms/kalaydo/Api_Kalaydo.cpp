/*
 * Serves one kalaydo account by handing the work to a MarktDeConnection set up with kalaydo's own
 * keys. State changes, messages and thread actions are passed straight on, with errorText filled
 * by the connection, while the login check reads the reply itself through MarktDeReplies.
 * Publishing is turned down without a request. A caller looks at the return value first and then
 * at lastError() for the reason.
 */
#include "Api_Kalaydo.h"

#include "common/Clock.h"
#include "common/MyNetworkAccessManager.h"
#include "platforms/marktde/MarktDeReplies.h"

#include <QNetworkCookieJar>

MarktDeSite Api_Kalaydo::site()
{
    return { QStringLiteral("kalaydoapi"), QStringLiteral("kalaydo.apikey"), QStringLiteral("kalaydo"), "Api_Kalaydo" };
}

Api_Kalaydo::Api_Kalaydo(const QString &userName, const QString &password, Dbfunc *db)
    : db(db)
    , m_connection(site(), userName, password)
{
    // The manager takes ownership of the jar. A plain QNetworkCookieJar writes nothing to disk, so
    // each adapter starts without cookies and loses them when it goes.
    m_connection.manager().setCookieJar(new QNetworkCookieJar());
}

Api_Kalaydo::~Api_Kalaydo() = default;

QString Api_Kalaydo::lastError() const
{
    return errorText;
}

QString Api_Kalaydo::postedAdId() const
{
    return QString();
}

bool Api_Kalaydo::supports(ApiOperation operation) const
{
    return operation != ApiOperation::Publish;
}

bool Api_Kalaydo::postAd(const QVariantMap &item, QString &adId, const QString &locationId, const QString &unused)
{
    Q_UNUSED(item);
    Q_UNUSED(adId);
    Q_UNUSED(locationId);
    Q_UNUSED(unused);
    // Fails before any network call and leaves adId untouched, matching the false that supports()
    // gives for Publish.
    errorText = notSupportedText(ApiOperation::Publish);
    return false;
}

bool Api_Kalaydo::checkLogin(QString &reply, bool &commercial, bool fromSetup)
{
    Q_UNUSED(fromSetup);
    errorText.clear();
    const ApiReply answer = m_connection.post(QStringLiteral("validateLogin"), {}, true);
    // A failed request ends the check here, before its body is looked at. The markt.de adapter
    // differs: it goes on to judge the body of an error reply.
    if (!answer.ok) {
        errorText = answer.errorText;
        return false;
    }
    MarktDeReplies::Shape shape;
    const QJsonObject object = MarktDeReplies::object(answer.rawBody, &shape);
    if (shape == MarktDeReplies::Shape::NotJson) {
        errorText = tr("Die Zugangsdaten zu kalaydo konnten nicht geprüft werden");
        return false;
    }
    if (shape == MarktDeReplies::Shape::NotObject) {
        errorText = tr("Die Zugangsdaten zu kalaydo konnten nicht geprüft wertden");
        return false;
    }
    const QJsonValue result = object.value(QStringLiteral("result"));
    // Only the presence of the "userId" key counts, not its value.
    const bool passed = result.isObject() && result.toObject().contains(QStringLiteral("userId"));
    if (passed) {
        // Both outputs are written only on success. A missing "isCommercial", or one that is not a
        // JSON boolean, reads as false.
        reply = QString::fromUtf8(answer.rawBody);
        commercial = result.toObject().value(QStringLiteral("isCommercial")).toBool();
    }
    // Runs after a passed check too, so errorText can hold a fault text although the method
    // returns true.
    if (MarktDeReplies::hasFault(object))
        errorText = MarktDeReplies::faultMessage(object, "Api_Kalaydo");
    else if (!passed)
        errorText = tr("kalaydo hat die Zugangsdaten nicht bestätigt");
    return passed;
}

bool Api_Kalaydo::pauseAd(const QString &adId)
{
    return m_connection.changeAdvert(adId, QStringLiteral("PAUSE"), {}, errorText);
}

bool Api_Kalaydo::resumeAd(const QString &adId)
{
    return m_connection.changeAdvert(adId, QStringLiteral("REACTIVATE"), {}, errorText);
}

bool Api_Kalaydo::endAd(const QString &adId)
{
    // Ending an ad is the only state change here that hands over reply fragments; the others pass
    // an empty list.
    static const QStringList alreadyGone = { QStringLiteral("und pausierte"), QStringLiteral("weil sie schon") };
    return m_connection.changeAdvert(adId, QStringLiteral("DEACTIVATE"), alreadyGone, errorText);
}

bool Api_Kalaydo::extendAd(const QString &adId, QString &newEnd)
{
    if (!m_connection.changeAdvert(adId, QStringLiteral("EXTEND"), {}, errorText, true))
        return false;
    // The new end is worked out from the local clock, 60 days from now, and not read from the
    // reply. After a failed change newEnd keeps its old value.
    newEnd = Clock::now().addDays(60).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return true;
}

bool Api_Kalaydo::sendMessage(const QString &cid, const QString &cidlong, const QString &message,
                              const QStringList &files)
{
    // The connection identifies the conversation by cid alone.
    Q_UNUSED(cidlong);
    return m_connection.submitMessage(cid, message, files, errorText);
}

bool Api_Kalaydo::executeMailboxThreadAction(const QString &threadId, const QString &action)
{
    return m_connection.threadAction(threadId, action, errorText);
}

QString Api_Kalaydo::createTemporaryMailboxMessageImage(const QString &path)
{
    return m_connection.uploadMessagePicture(path, errorText);
}
