/*
 * Fetches the account's messages and sends answers and price offers within a stored conversation.
 * The sending methods share one path: log in, load the conversation with readConversation, fill a
 * template with its ids, send it, and let evaluateReply judge the answer. confirmDeal, acceptOffer
 * and makeOffer only choose the template, the expected reply member and extra values for
 * offerAction. They report failure as false with the reason in errorText, while the fetching
 * methods hand back the plain reply text.
 */
#include "Api_Shpock.h"
#include "ShpockTemplate.h"

#include "platforms/ApiRequest.h"

#include "common/AppProperties.h"
#include "common/ServiceEndpoints.h"
#include "common/TextBetween.h"
#include "db/Dbfunc.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonDocument>

#include <cmath>

// An empty result stands for a failed login or a missing definition as well, so the caller cannot
// tell these apart by the text alone.
QString Api_Shpock::getProfileMessages()
{
    if (!ensureLoggedIn())
        return QString();
    const QString document = AppProperties::shpockDefinition(QStringLiteral("ProfileMessages"));
    if (document.isEmpty())
        return QString();
    return graphQlRequest(apiUrl(), ShpockTemplate::body(document, QJsonObject()));
}

// Unlike getProfileMessages, this does not call ensureLoggedIn itself.
QString Api_Shpock::getActivityGroup(const QString &groupId, const QString &itemId)
{
    const QString document = AppProperties::shpockDefinition(QStringLiteral("ActivityGroup"));
    if (document.isEmpty())
        return QString();
    return graphQlRequest(apiUrl(), ShpockTemplate::body(document, { { QStringLiteral("groupid"), groupId },
                                                                     { QStringLiteral("itemid"), itemId } }));
}

// The user is cut out of the text of the web start page, from the marker up to the next quote, so
// the result depends on how that page is written.
QString Api_Shpock::getSessionUser()
{
    const QString page =
        getPage(ApiRequest::joinUrl(ServiceEndpoints::instance().url(QStringLiteral("shpockweb")), QStringLiteral("/de-de")),
                QString());
    return textBetween(page, QStringLiteral("SessionUser:"), QStringLiteral("\""));
}

// Takes the second part between underscores: "12_345_6" gives "345". Without an underscore the
// result is empty.
QString Api_Shpock::groupIdOf(const QString &cidlong)
{
    return cidlong.section(QLatin1Char('_'), 1, 1);
}

// Rounds to cents and writes two decimals with a point, whatever the system language: 12.5 becomes
// "12.50" and 7.999 becomes "8.00".
QString Api_Shpock::offerText(double amount)
{
    return QString::number(std::round(amount * 100.0) / 100.0, 'f', 2);
}

// Expects a fresh StoredConversation: chat is only ever switched on here, and lastInbound keeps
// its old value if no inbound message exists. Nothing is written to out before the row and its
// JSON have proved readable.
bool Api_Shpock::readConversation(const QString &cidlong, StoredConversation &out)
{
    if (!db) {
        errorText = tr("Die Unterhaltung kann ohne Datenbank nicht gelesen werden");
        return false;
    }
    const DbRows rows =
        db->selectRows(QStringLiteral("SELECT jsontextdata, adid FROM conversationsx WHERE cidlong=? LIMIT 1"), { cidlong });
    if (rows.isEmpty()) {
        errorText = tr("Die Unterhaltung wurde nicht gefunden");
        return false;
    }
    const QString json = rows.first().value(QStringLiteral("jsontextdata")).toString();
    const QJsonDocument parsed = QJsonDocument::fromJson(json.toUtf8());
    if (!parsed.isObject()) {
        errorText = tr("Die gespeicherte Unterhaltung ist beschädigt");
        qWarning() << "shpock conversation not readable:" << cidlong;
        return false;
    }
    out.found = true;
    out.record = parsed.object();
    out.itemId = rows.first().value(QStringLiteral("adid")).toString();
    // Runs through all messages without stopping, so the last inbound one in stored order wins:
    // inbound a, outbound b, inbound c gives c. A single entry of type "cdc" is enough to make the
    // whole conversation a chat.
    for (const QJsonValue &value : out.record.value(QStringLiteral("messages")).toArray()) {
        const QJsonObject entry = value.toObject();
        if (entry.value(QStringLiteral("type")).toString() == QLatin1String("cdc"))
            out.chat = true;
        if (entry.value(QStringLiteral("boundness")).toString() == QLatin1String("INBOUND"))
            out.lastInbound = entry.value(QStringLiteral("cid")).toString();
    }
    return true;
}

// Checks in a fixed order: readable JSON, then reported errors, then a success member. An answer
// without errors is therefore still a failure if none of the expected members has a value.
bool Api_Shpock::evaluateReply(const QString &reply, const QStringList &successMembers, ReplyCheck check)
{
    const QJsonDocument parsed = QJsonDocument::fromJson(reply.toUtf8());
    if (!parsed.isObject()) {
        // The raw reply serves as the error text, cut to 500 characters for a deal confirmation
        // and to 2000 otherwise.
        errorText = check == ReplyCheck::ConfirmDeal ? reply.trimmed().left(500) : reply.left(2000);
        if (errorText.isEmpty())
            errorText = tr("Keine gültige Antwort von shpock");
        return false;
    }
    errorText.clear();
    const QJsonArray errors = parsed.object().value(QStringLiteral("errors")).toArray();
    if (!errors.isEmpty()) {
        for (const QJsonValue &e : errors)
            errorText += e.toObject().value(QStringLiteral("message")).toString() + QLatin1Char('\r');
        // Each message is followed by a carriage return, so errorText is not empty even when all
        // messages are blank; hence the trimmed test.
        if (errorText.trimmed().isEmpty())
            errorText = tr("shpock hat die Aktion abgelehnt");
        return false;
    }
    const QJsonObject data = parsed.object().value(QStringLiteral("data")).toObject();
    // One member with a value is enough. A null does not count, because GraphQL delivers null for
    // a field that could not be resolved: {"actChat": null} is no success.
    for (const QString &member : successMembers) {
        if (data.contains(member) && !data.value(member).isNull())
            return true;
    }
    errorText = check == ReplyCheck::Message ? tr("Unbekannter Fehler, bitte Kalvento Support benachrichtigen")
                                             : reply.left(2000);
    return false;
}

// Answers with one of two templates, depending on whether readConversation found a chat.
// evaluateReply gets the success members of both, so it need not know which one was sent.
bool Api_Shpock::sendMessage(const QString &cid, const QString &cidlong, const QString &message,
                             const QStringList &files)
{
    Q_UNUSED(cid);
    Q_UNUSED(files);
    errorText.clear();
    if (!ensureLoggedIn()) {
        if (errorText.isEmpty())
            errorText = tr("Die Anmeldung bei shpock ist fehlgeschlagen");
        return false;
    }
    StoredConversation conversation;
    if (!readConversation(cidlong, conversation))
        return false;
    errorText.clear();
    const QString document =
        AppProperties::text(conversation.chat ? "shpock_ActChat" : "shpock_AnswerQuestion");
    // The last inbound id is offered under two names, so that one set of values serves both
    // templates.
    const QJsonObject values{ { QStringLiteral("message"), message },
                              { QStringLiteral("itemid"), conversation.itemId },
                              { QStringLiteral("questionid"), conversation.lastInbound },
                              { QStringLiteral("actid"), conversation.lastInbound },
                              { QStringLiteral("groupid"), groupIdOf(cidlong) } };
    const QString reply = graphQlRequest(apiUrl(), ShpockTemplate::body(document, values));
    return evaluateReply(reply, { QStringLiteral("answerQuestion"), QStringLiteral("actChat") }, ReplyCheck::Message);
}

// Common path of the three offer methods. The parameter check steers the error texts, and extra
// lets a caller add or replace values just before sending.
bool Api_Shpock::offerAction(const QString &cidlong, const QString &property, const QString &successMember,
                             ReplyCheck check, const std::function<void(QJsonObject &)> &extra)
{
    errorText.clear();
    if (!ensureLoggedIn()) {
        if (errorText.isEmpty())
            errorText = tr("Die Anmeldung bei shpock ist fehlgeschlagen");
        return false;
    }
    // The converted property name is a temporary that lives until the end of this statement, which
    // is long enough for the call.
    const QString document = AppProperties::text(property.toLatin1().constData());
    StoredConversation conversation;
    if (!readConversation(cidlong, conversation))
        return false;
    errorText.clear();
    // An offer action refers to an inbound message by its id, so without one nothing is sent.
    if (conversation.lastInbound.isEmpty()) {
        errorText = tr("Es fehlt die interne Id");
        return false;
    }
    QJsonObject values{ { QStringLiteral("itemid"), conversation.itemId },
                        { QStringLiteral("actid"), conversation.lastInbound },
                        { QStringLiteral("message"), QJsonValue::Null },
                        { QStringLiteral("groupid"), groupIdOf(cidlong) } };
    // confirmDeal and acceptOffer pass nullptr, and calling an empty std::function would throw. It
    // runs after the defaults are set, so makeOffer can overwrite the null message.
    if (extra)
        extra(values);
    const QString reply = graphQlRequest(apiUrl(), ShpockTemplate::body(document, values));
    // Logged before the evaluation, so the reply is on record for success and failure alike.
    if (check == ReplyCheck::ConfirmDeal)
        qInfo() << "shpock confirm deal reply:" << reply.left(2000);
    return evaluateReply(reply, { successMember }, check);
}

bool Api_Shpock::confirmDeal(const QString &cidlong)
{
    return offerAction(cidlong, QStringLiteral("shpock_ActConfirmDC"), QStringLiteral("actActConfirmDC"),
                       ReplyCheck::ConfirmDeal, nullptr);
}

bool Api_Shpock::acceptOffer(const QString &cidlong)
{
    return offerAction(cidlong, QStringLiteral("shpock_ActAcceptOffer"), QStringLiteral("actAcceptOffer"),
                       ReplyCheck::Offer, nullptr);
}

bool Api_Shpock::makeOffer(const QString &cidlong, double amount, const QString &comment)
{
    // isfinite is needed besides the comparison: NaN <= 0 is false, so NaN would otherwise pass.
    if (!std::isfinite(amount) || amount <= 0) {
        errorText = tr("Der Betrag des Angebots ist ungültig");
        return false;
    }
    // Capturing by reference works because offerAction calls the function before it returns and
    // does not keep it.
    return offerAction(cidlong, QStringLiteral("shpock_ActMakeOffer"), QStringLiteral("actMakeOffer"), ReplyCheck::Offer,
                       [&](QJsonObject &values) {
                           values.insert(QStringLiteral("offer"), offerText(amount));
                           // An empty comment goes out as JSON null, not as an empty string.
                           values.insert(QStringLiteral("message"),
                                         comment.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(comment));
                       });
}
