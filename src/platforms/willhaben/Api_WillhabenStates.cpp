/*
 * Changes the state of ads that are already online: pausing, resuming and deleting go through
 * willhaben's JSON interface. The three public calls differ only in verb, path and body, and hand
 * these to stateChange, which logs in, sends the request and judges the reply. A delete gets a
 * second look, because a successful status can still come with ids that were not deleted.
 * Extending is answered with an error text and no request.
 */
#include "Api_Willhaben.h"

#include "common/AppProperties.h"
#include "common/LogFile.h"
#include "common/ServiceEndpoints.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QUrl>

namespace {

// {"bulkChangeAdIds": ["<id>"]} with the id as a JSON string.
QByteArray bulkChangeBody(const QString &adId, bool blankAfterColon)
{
    // QJsonDocument writes the array, so quotes and escapes in the id come out right. The id 123
    // gives {"bulkChangeAdIds":["123"]}, or the same with a blank after the colon.
    const QByteArray ids = QJsonDocument(QJsonArray{ adId }).toJson(QJsonDocument::Compact);
    return QByteArray("{\"bulkChangeAdIds\":") + (blankAfterColon ? " " : "") + ids + '}';
}

// True when the JSON value holds the id as a whole string or number.
bool mentionsId(const QJsonValue &value, const QString &adId)
{
    // Searches nested arrays and objects to any depth, but looks only at the values of an object,
    // not at its keys. Strings must match as a whole, so "12" is not found in "123". Booleans and
    // null never match.
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString() == adId;
    case QJsonValue::Double: {
        bool ok = false;
        // An id that does not read as a number cannot equal a JSON number, so ok is checked before
        // comparing. The id "123" matches both 123 and "123".
        const double id = adId.toDouble(&ok);
        return ok && value.toDouble() == id;
    }
    case QJsonValue::Array:
        for (const QJsonValue &element : value.toArray())
            if (mentionsId(element, adId))
                return true;
        return false;
    case QJsonValue::Object:
        for (const QJsonValue &member : value.toObject())
            if (mentionsId(member, adId))
                return true;
        return false;
    default:
        return false;
    }
}

} // namespace

// Builds the headers shared by all state changes. The token is looked up anew for each request, so
// stateChange calls this only after ensureLogin.
QNetworkRequest Api_Willhaben::stateRequest(const QString &address) const
{
    QNetworkRequest request{ QUrl(address) };
    request.setRawHeader("User-Agent", AppProperties::browserAgent().toUtf8());
    request.setRawHeader("Accept", "application/json");
    request.setRawHeader("Accept-Language", "de-DE,de;q=0.9,en-US;q=0.8,en;q=0.7");
    request.setRawHeader("Content-Type", "application/json;charset=UTF-8");
    request.setRawHeader("Referer", webUrl(QStringLiteral("/iad/myprofile/myadverts")).toUtf8());
    // Sent also when the session holds no token (a null value would drop it).
    QByteArray csrf = csrfToken(webUrl(QString()));
    if (csrf.isNull())
        csrf = QByteArray("");
    request.setRawHeader("x-bbx-csrf-token", csrf);
    request.setRawHeader("X-WH-Client", clientIdentification());
    return request;
}

// Returns true only when willhaben confirmed the change; otherwise m_error holds the reason. An
// empty or blank id is refused before the login, so no request goes out without an ad to act on.
bool Api_Willhaben::stateChange(const QByteArray &verb, const QString &path, const QByteArray &body,
                                const QString &adId)
{
    m_error.clear();
    if (adId.trimmed().isEmpty()) {
        m_error = tr("Die Anzeige hat keine willhaben-ID");
        return false;
    }
    if (!ensureLogin())
        return false;
    const ApiReply reply = ApiRequest::send(*m_manager, stateRequest(webUrl(path)), verb, &body,
                                            ServiceEndpoints::instance().timeoutMs(QStringLiteral("api"), 30000));
    // Anything but a complete reply with a status from 200 to 299 is a failure. The message shows
    // the transport error if there is one, else the status, such as "HTTP 403".
    if (reply.error != QNetworkReply::NoError || reply.timedOut || reply.httpStatus < 200 || reply.httpStatus > 299) {
        qWarning() << "willhaben state change failed" << verb << urlForLog(webUrl(path)) << reply.httpStatus
                   << reply.errorText;
        m_error = tr("willhaben hat die Änderung der Anzeige %1 nicht bestätigt: %2")
                      .arg(adId, reply.errorText.isEmpty() ? tr("HTTP %1").arg(reply.httpStatus) : reply.errorText);
        return false;
    }
    // For the PUT calls the status is enough, and their answer body is not read.
    if (verb != "DELETE")
        return true;

    // The bulk delete answers with the ids it could not delete.
    const QByteArray answer = reply.rawBody.trimmed();
    // An empty body lists no failed ids, so the delete counts as done. Text that is not JSON
    // counts as failure, since it cannot show whether the ad is gone.
    if (answer.isEmpty())
        return true;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(answer, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        qWarning() << "willhaben: unreadable answer to the delete of" << adId << answer.left(300);
        m_error = tr("Die Antwort von willhaben auf das Löschen der Anzeige %1 ist nicht lesbar").arg(adId);
        return false;
    }
    const QJsonValue root = document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
    // The id anywhere in the answer means the ad is still there: ["123"] fails the delete of 123,
    // while [] or {} confirms it.
    if (mentionsId(root, adId)) {
        m_error = tr("willhaben hat die Anzeige %1 nicht gelöscht").arg(adId);
        return false;
    }
    return true;
}

// The id travels in the path here, so it is encoded as a path segment and the body stays empty.
bool Api_Willhaben::pauseAd(const QString &adId)
{
    return stateChange("PUT", QStringLiteral("/webapi/iad/bap/deactivate/")
                           + ApiRequest::pathSegment(adId),
                       QByteArray(), adId);
}

// Uses the bulk interface with a list holding just this one id.
bool Api_Willhaben::resumeAd(const QString &adId)
{
    return stateChange("PUT", QStringLiteral("/webapi/iad/bulkchange/activate"), bulkChangeBody(adId, false), adId);
}

// The verb matters beyond the request itself: "DELETE" is what makes stateChange search the answer
// for the id.
bool Api_Willhaben::endAd(const QString &adId)
{
    return stateChange("DELETE", QStringLiteral("/webapi/iad/bulkchange"), bulkChangeBody(adId, true), adId);
}

// Leaves newEnd untouched and fails without logging in or sending anything.
bool Api_Willhaben::extendAd(const QString &adId, QString &newEnd)
{
    Q_UNUSED(adId);
    Q_UNUSED(newEnd);
    m_error = notSupportedText(ApiOperation::Extend);
    return false;
}
