/*
 * Sends an enquiry to the seller of an ad and looks up categories for a search text. The enquiry
 * needs the session and a digest over the ad number, and its outcome is judged by
 * judgeResultState; the category search uses a user id of its own and no session.
 */
#include "Api_Quoka.h"

#include "QuokaEndpoints.h"

#include "common/CategoryMatchItem.h"
#include "common/HtmlEntities.h"
#include "common/HttpHelpers.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// The order of the parts is fixed: salt, partner user id, "quoka", ad number. The number must be
// the one in the query, so sendMail strips it before calling this.
QString Api_Quoka::enquiryDigest(const QString &adNumber)
{
    return md5Hex(QuokaEndpoints::enquirySalt() + QuokaEndpoints::partnerUserId() + QStringLiteral("quoka") + adNumber);
}

bool Api_Quoka::sendMail(const QString &adNumber, const QString &inquiryName, const QString &message)
{
    SetSecurity();   // sent even without a session; Quoka then refuses
    QString number = adNumber;
    // "S_123456" is sent as "123456", and the digest below is built from the same shortened
    // number.
    number.remove(QStringLiteral("S_"));
    Call call;
    call.path = QStringLiteral("/SendMail");
    call.query << pair(QStringLiteral("adnumber"), number) << pair(QStringLiteral("application"), QStringLiteral("quoka"))
               << pair(QStringLiteral("securitykey"), m_session.securityKey)
               << pair(QStringLiteral("userid"), QuokaEndpoints::partnerUserId())
               << pair(QStringLiteral("deviceid"), m_session.customerNumber)
               << pair(QStringLiteral("mailtype"), QStringLiteral("answerad"))
               << pair(QStringLiteral("mailfrom"), m_userName) << pair(QStringLiteral("output"), QStringLiteral("json"))
               << pair(QStringLiteral("inquiryname"), inquiryName) << pair(QStringLiteral("message"), message)
               << pair(QStringLiteral("validate"), enquiryDigest(number));
    const ApiReply reply = send(call);
    // Set on every call, before the reply is judged, so a false result can be checked against
    // answerLost before the enquiry is sent again.
    answerLost = ApiRequest::outcomeUnknown(reply);
    return judgeResultState(reply, tr("Die Nachricht konnte nicht gesendet werden: %1"));
}

// An empty list can mean no match or a failure: a failed request is only logged, and a reply
// without "Categories" leaves no error text either.
QList<CategoryMatchItem *> Api_Quoka::GetCategoryMatches(const QString &search)
{
    Call call;
    call.path = QStringLiteral("/GetCategoryMatches");
    // The blank after the search text is appended already encoded, outside pair(), since its
    // percent sign would otherwise be encoded once more: "Auto" gives "search=Auto%20".
    call.query << pair(QStringLiteral("application"), QStringLiteral("quoka"))
               << pair(QStringLiteral("userid"), QuokaEndpoints::categoryUserId())
               << pair(QStringLiteral("search"), search) + QStringLiteral("%20")
               << pair(QStringLiteral("output"), QStringLiteral("json"));
    const ApiReply reply = send(call);
    if (!reply.ok) {
        qDebug() << "GetCategoryMatches error: " << reply.error;
        return {};
    }
    const QJsonDocument document = QJsonDocument::fromJson(reply.rawBody);
    if (document.isNull()) {
        m_error = tr("GetCategoryMatches error %1").arg(tr("keine JSON-Antwort"));
        return {};
    }
    QList<CategoryMatchItem *> matches;
    for (const QJsonValue &v : QuokaReplies::serviceResult(document.object(), QStringLiteral("Categories")).toArray()) {
        const QJsonObject category = v.toObject();
        matches << new CategoryMatchItem(QuokaReplies::text(category.value(QStringLiteral("catpathno"))),
                                         htmlUnescape(QuokaReplies::text(category.value(QStringLiteral("catpathname")))),
                                         QString());
    }
    return matches;
}
