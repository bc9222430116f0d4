/*
 * Turns replies of the Quoka API into session values, ads, conversations, message records and
 * error texts, and keeps no state between calls. Readers of a whole reply parse it with
 * objectOf(), reach the wanted member through serviceResult() and convert its fields with text()
 * and JsonNumbers, so a missing or wrongly typed field becomes an empty text or 0 instead of a
 * failure. The refusal text and the masking of the key work on the raw text with patterns, and so
 * also on a reply that does not parse.
 */
#include "QuokaReplies.h"

#include "QuokaAdKey.h"

#include "common/HtmlEntities.h"
#include "common/JsonNumbers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace {

// Broken text and a JSON array both give an empty object, so only isObject tells them from a real
// "{}". parseError stays empty for valid JSON that is no object, and a caller that shows it needs
// its own wording for that case.
QJsonObject objectOf(const QByteArray &body, bool &isObject, QString *parseError = nullptr)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    isObject = document.isObject();
    if (parseError)
        *parseError = error.error == QJsonParseError::NoError ? QString() : error.errorString();
    return document.object();
}

bool containsText(const QJsonArray &array, const QString &text)
{
    for (const QJsonValue &v : array) {
        if (v.toString() == text)
            return true;
    }
    return false;
}

// A missing or unusable value counts as 0 and so gives the start of 1970, which is a valid time:
// the result does not show that the field was absent. 86400 is one day after that start in UTC,
// then expressed in local time.
QDateTime fromSeconds(const QJsonValue &value)
{
    return QDateTime::fromSecsSinceEpoch(JsonNumbers::wholeInt(value), Qt::UTC).toLocalTime();
}

} // namespace

// A "ServiceResult" that is missing or no object reads as an empty object, so the result is
// Undefined just as for a missing name. Callers test isUndefined() for this; a JSON null is not
// Undefined and passes that test.
QJsonValue QuokaReplies::serviceResult(const QJsonObject &root, const QString &name)
{
    return root.value(QStringLiteral("ServiceResult")).toObject().value(name);
}

QString QuokaReplies::text(const QJsonValue &value)
{
    return value.isString() ? value.toString() : QString();
}



// ------------------------------------------------------------------ session

bool QuokaReplies::readSession(const QString &token, Session &session, QString &error)
{
    // Cleared first, so that a failed read leaves no values of an earlier account in the caller's
    // session.
    session = Session();
    if (token.isEmpty()) {
        error = tr("Keine Informationen zum Token vorhanden");
        return false;
    }
    bool isObject = false;
    const QJsonObject root = objectOf(token.toUtf8(), isObject);
    if (!isObject) {
        error = tr("Die Antwort auf SetSecurity scheint fehlerhaft zu sein");
        return false;
    }
    const QJsonValue result = serviceResult(root, QStringLiteral("AuthenticateResult"));
    if (result.isUndefined()) {
        // Reached only for a JSON object without "AuthenticateResult". The maintenance notice is
        // searched in the whole text, because its place in the reply is not fixed here.
        error = token.contains(QLatin1String("Service in maintenance")) ? QStringLiteral("Service in maintenance")
                                                                        : QStringLiteral("AuthenticateResult not found");
        return false;
    }
    const QJsonObject values = result.toObject();
    session.customerNumber = text(values.value(QStringLiteral("cusno")));
    // Becomes "0", not an empty text, when "elmid" is missing. A true result only says that
    // "AuthenticateResult" was there; isAcceptedLogin() is the check that also asks for the "OK"
    // state and a key.
    session.elementId = QString::number(JsonNumbers::wholeInt(values.value(QStringLiteral("elmid"))));
    session.securityKey = text(values.value(QStringLiteral("securitykey")));
    error.clear();
    return true;
}

bool QuokaReplies::isAcceptedLogin(const QString &reply)
{
    bool isObject = false;
    const QJsonObject root = objectOf(reply.toUtf8(), isObject);
    if (!isObject)
        return false;
    // Missing parts read as empty objects, so a reply without either of them fails the comparisons
    // below and needs no check of its own.
    const QJsonObject info = serviceResult(root, QStringLiteral("ServiceInfo")).toObject();
    const QJsonObject result = serviceResult(root, QStringLiteral("AuthenticateResult")).toObject();
    return info.value(QStringLiteral("ResultState")).toString() == QLatin1String("OK")
        && !text(result.value(QStringLiteral("securitykey"))).isEmpty();
}

QString QuokaReplies::loginRefusal(const QString &reply)
{
    // The value is a run of plain characters or of a backslash with the character after it, so an
    // escaped quote does not end it: from "Konto \"A\" gesperrt" the whole text is captured. The
    // first match counts, at whatever depth it stands.
    static const QRegularExpression key(QStringLiteral("\"ResultMessageUser\"\\s*:\\s*\"((?:[^\"\\\\]|\\\\.)*)\""));
    const QRegularExpressionMatch match = key.match(reply);
    if (!match.hasMatch())
        return QString();
    // The value as JSON decodes it (escapes included).
    const QJsonDocument wrapped = QJsonDocument::fromJson("[\"" + match.captured(1).toUtf8() + "\"]");
    // The brackets make the captured string an array, which QJsonDocument takes as a document. If
    // it still does not decode, the text is returned with its escapes as they came.
    return wrapped.isArray() ? wrapped.array().at(0).toString() : match.captured(1);
}

QString QuokaReplies::withoutSecurityKey(const QString &reply)
{
    // Group 1 keeps the name, colon and blanks; group 2 is the value, either a quoted string with
    // its escapes or a bare value up to a comma, brace or blank. Thus "securitykey": 12} becomes
    // "securitykey": "***"} and the reply keeps its form. Upper and lower case are treated alike.
    static const QRegularExpression key(QStringLiteral("(\"securitykey\"\\s*:\\s*)(\"(?:[^\"\\\\]|\\\\.)*\"|[^,}\\s]+)"),
                                        QRegularExpression::CaseInsensitiveOption);
    QString masked = reply;
    masked.replace(key, QStringLiteral("\\1\"***\""));
    return masked;
}

// ------------------------------------------------------------------ ad list

QDateTime QuokaReplies::startOf(const QString &timestamp)
{
    // The format must fit the whole text. A fraction of a second or a zone suffix therefore gives
    // an invalid time, which adFromJson() tests before it derives anything from it.
    QString t = timestamp;
    t.replace(QLatin1Char('T'), QLatin1Char(' '));
    QDateTime start = QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    start.setTimeSpec(Qt::LocalTime);
    return start;
}

AdItem QuokaReplies::adFromJson(const QJsonObject &ad, const QString &customerNumber, const QDateTime &now)
{
    AdItem item;
    const QJsonArray actions = ad.value(QStringLiteral("Actions")).toArray();
    // The offered actions decide the folder: an ad that can be activated goes to -7, any other,
    // also one without "Actions", to -9.
    item.folder = containsText(actions, QStringLiteral("activate")) ? -7 : -9;
    item.title = htmlUnescape(text(ad.value(QStringLiteral("headline"))));
    item.adid = text(ad.value(QStringLiteral("adnumber")));
    // Built from item.adid, so the ad number has to be read before this line.
    item.adref = QuokaAdKey::changeKey(item.adid, text(ad.value(QStringLiteral("adpassword"))), customerNumber);
    item.views = JsonNumbers::wholeInt(ad.value(QStringLiteral("countOpenend")));
    item.watchers = JsonNumbers::wholeInt(ad.value(QStringLiteral("countBookmarked")));
    item.starttime = startOf(text(ad.value(QStringLiteral("timestamp"))));
    if (item.starttime.isValid())
        item.endtime = item.starttime.addDays(45);
    item.description = htmlUnescape(text(ad.value(QStringLiteral("text"))));
    item.commercial = text(ad.value(QStringLiteral("customertype"))) != QLatin1String("private");
    item.offer = text(ad.value(QStringLiteral("classtype"))) == QLatin1String("OF");
    // "FP" and "VHB" must match exactly, while the free types are found anywhere in the text. An
    // unknown type leaves the price type as AdItem sets it.
    const QString priceType = text(ad.value(QStringLiteral("pricetype")));
    if (priceType == QLatin1String("FP"))
        item.pricetype = 0;
    else if (priceType == QLatin1String("VHB"))
        item.pricetype = 1;
    else if (priceType.contains(QLatin1String("verschenken")) || priceType.contains(QLatin1String("free")))
        item.pricetype = 2;
    item.price = JsonNumbers::roundedInt(ad.value(QStringLiteral("price")));
    // Postcode and suburb id share one field: the strings "10115" and "7" give "10115[7]". The
    // brackets are written even when the suburb is missing, as in "10115[]".
    item.postalcode = text(ad.value(QStringLiteral("cityzip"))) + QLatin1Char('[')
        + text(ad.value(QStringLiteral("suburbid"))) + QLatin1Char(']');
    item.category = text(ad.value(QStringLiteral("catpathnos")));
    // Has to follow the price type above, because the category overrides whatever that said.
    if (item.category == QLatin1String("03_0200"))
        item.pricetype = 2;   // the give-away category
    for (const QJsonValue &picture : ad.value(QStringLiteral("AdImage")).toArray())
        item.pictures << text(picture.toObject().value(QStringLiteral("url")));
    // Needs both the platform's offer and an age of more than 30 days. An ad started 31 days
    // before now qualifies, one started exactly 30 days before does not, and one with an
    // unreadable start never does.
    item.extendable = containsText(actions, QStringLiteral("unchangedcontinue")) && item.starttime.isValid()
        && item.starttime.addDays(30) < now;
    return item;
}

const QList<ListPageShape> &QuokaReplies::adPageShapes()
{
    const QStringList set{ QStringLiteral("ServiceResult"), QStringLiteral("AdResultSet") };
    const QStringList count = set + QStringList{ QStringLiteral("pagecount") };
    const QStringList list = set + QStringList{ QStringLiteral("AdResult") };
    static const QList<ListPageShape> shapes{
        { { { count, QJsonValue::Double }, { list, QJsonValue::Array } } },
        { { { count, QJsonValue::Double }, { list, QJsonValue::Undefined } } },
    };
    return shapes;
}

bool QuokaReplies::readAdPage(const QByteArray &body, const QString &customerNumber, const QDateTime &now,
                              AdPage &page)
{
    // Resets the page, so that neither ads nor a page count of the page read before survive an
    // early return.
    page = AdPage();
    bool isObject = false;
    const QJsonObject root = objectOf(body, isObject);
    if (!isObject)
        return false;
    // The body was JSON but no listing. The result is still true, so a caller has to look at
    // hasResultSet before it uses the count or the ads.
    if (!ListPageShape::matchesAny(adPageShapes(), root))
        return true;
    const QJsonObject resultSet = serviceResult(root, QStringLiteral("AdResultSet")).toObject();
    // Undefined for a page of the second shape; toArray() then gives an empty array and the loop
    // below does not run.
    const QJsonValue list = resultSet.value(QStringLiteral("AdResult"));
    // A page count out of range or with a fraction cannot end the paging.
    const int pageCount = JsonNumbers::wholeInt(resultSet.value(QStringLiteral("pagecount")), -1);
    // The fallback of -1 keeps an unreadable count apart from a real 0, which is accepted.
    if (pageCount < 0)
        return true;
    page.hasResultSet = true;
    page.pageCount = pageCount;
    for (const QJsonValue &value : list.toArray()) {
        const QJsonObject ad = value.toObject();
        const AdItem item = adFromJson(ad, customerNumber, now);
        if (item.extendable)
            page.continuable << item.title + QStringLiteral(" can continue! timestamp ")
                    + text(ad.value(QStringLiteral("timestamp")));
        page.ads << item;
    }
    return true;
}

// ------------------------------------------------------------------ inbox

QuokaConversation QuokaReplies::conversationFromJson(const QJsonObject &c)
{
    QuokaConversation conversation;
    conversation.conversationId = text(c.value(QStringLiteral("conversationId")));
    conversation.adPic = text(c.value(QStringLiteral("adPic")));
    conversation.adTitle = text(c.value(QStringLiteral("adTitle")));
    conversation.adState = text(c.value(QStringLiteral("adState")));
    // The number is kept as decimal text; a missing "adno" gives "0".
    conversation.adNo = QString::number(JsonNumbers::wholeInt(c.value(QStringLiteral("adno"))));
    conversation.created = fromSeconds(c.value(QStringLiteral("created")));
    conversation.fromTitle = text(c.value(QStringLiteral("fromTitle")));
    conversation.updated = fromSeconds(c.value(QStringLiteral("updated")));
    // Without a latest message, both its text and the direction stay as QuokaConversation sets
    // them. The direction is only written for the account's own message, so a received one keeps
    // that default too.
    const QJsonValue latest = c.value(QStringLiteral("latestMessage"));
    if (!latest.isUndefined()) {
        const QJsonObject message = latest.toObject();
        conversation.latestMessage = text(message.value(QStringLiteral("message")));
        if (message.value(QStringLiteral("isFromMe")).toBool())
            conversation.direction = QStringLiteral("OUTBOUND");
    }
    return conversation;
}

QString QuokaReplies::shortText(const QString &message)
{
    QString result;
    result.reserve(message.size());
    const QString pair = QStringLiteral("\r\n\r\n");
    int from = 0;
    for (;;) {
        // The search goes on behind the pair just replaced and does not look at the result again.
        // Four line breaks in a row become two, and three also become two: the first pair gives
        // one and the single one left over is copied.
        const int at = message.indexOf(pair, from);
        if (at < 0)
            break;
        result += message.midRef(from, at - from);
        result += QStringLiteral("\r\n");
        from = at + pair.size();
    }
    result += message.midRef(from);
    return result;
}

QJsonObject QuokaReplies::messageFromJson(const QJsonObject &message, const QString &conversationId)
{
    const QString body = shortText(text(message.value(QStringLiteral("message"))));
    QJsonObject record;
    // A missing "isFromMe", or one that is no boolean, counts as false and makes the message
    // inbound.
    record.insert(QStringLiteral("boundness"), message.value(QStringLiteral("isFromMe")).toBool()
                                                   ? QStringLiteral("OUTBOUND")
                                                   : QStringLiteral("INBOUND"));
    record.insert(QStringLiteral("type"), QStringLiteral("MESSAGE"));
    record.insert(QStringLiteral("textShort"), body);
    record.insert(QStringLiteral("textShortTrimmed"), body);
    record.insert(QStringLiteral("receivedDate"),
                  fromSeconds(message.value(QStringLiteral("created"))).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    record.insert(QStringLiteral("cid"), conversationId);
    record.insert(QStringLiteral("unread"), 0);
    record.insert(QStringLiteral("attachments"), QJsonArray());
    return record;
}

// ------------------------------------------------------------------ result state

bool QuokaReplies::resultState(const QByteArray &body, const QString &unreadableText, QString &error, bool &logBody)
{
    // Stays false for a body that is no JSON object, where the error text already carries the
    // parser's description.
    logBody = false;
    bool isObject = false;
    QString parseError;
    const QJsonObject root = objectOf(body, isObject, &parseError);
    if (!isObject) {
        error = unreadableText.arg(parseError.isEmpty() ? tr("keine JSON-Antwort") : parseError);
        return false;
    }
    const QJsonValue infoValue = serviceResult(root, QStringLiteral("ServiceInfo"));
    // Assumes failure from here on: the body is to be logged and the general text applies. The
    // "OK" branch takes both back, and a refusal with code and message replaces only the text.
    logBody = true;
    error = tr("Die Rückgabe konnte nicht gelesen werden");
    if (infoValue.isUndefined())
        return false;
    const QJsonObject info = infoValue.toObject();
    if (info.value(QStringLiteral("ResultState")).toString() == QLatin1String("OK")) {
        logBody = false;
        error.clear();
        return true;
    }
    if (info.contains(QStringLiteral("ResultCode")) && info.contains(QStringLiteral("ResultMessage"))) {
        // The code may come as a number or as a string. Code and message are joined without a
        // separator, so 12 and "Fehler" give "12Fehler".
        const QJsonValue code = info.value(QStringLiteral("ResultCode"));
        error = (code.isDouble() ? QString::number(JsonNumbers::wholeInt(code)) : text(code))
            + text(info.value(QStringLiteral("ResultMessage")));
    }
    return false;
}
