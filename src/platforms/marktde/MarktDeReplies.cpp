/*
 * Turns raw reply bodies into a yes or no, an id, a list or a message for the user. The readers
 * parse through object(), whose Shape separates a body that is no JSON from one that is JSON but
 * no object, and then walk down with Qt's defaulting accessors, where a missing or wrongly typed
 * member becomes an empty object, array or string. Several then ask hasFault() and take the
 * refusal's words from faultMessage(). The readers with an error parameter write through it
 * unchecked on failure, so it must not be null, and they leave it alone on success; callers should
 * clear it beforehand.
 */
#include "MarktDeReplies.h"

#include "common/CategoryMatchItem.h"
#include "common/HttpHelpers.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include "common/JsonNumbers.h"

namespace {

// The texts the markt.de and the kalaydo adapter share are translated in the
// context of the adapter that asks; this table names them for lupdate in
// both contexts.
[[maybe_unused]] const char *const kSharedTexts[] = {
    QT_TRANSLATE_NOOP("Api_MarktDe", "Aktion konnte nicht gesetzt werden, Antwort ungültig"),
    QT_TRANSLATE_NOOP("Api_MarktDe", "Der Webservice hat die Anfrage ohne Begründung abgelehnt"),
    QT_TRANSLATE_NOOP("Api_MarktDe", "Der Webservice hat kein Ergebnis für die Anzeige gemeldet"),
    QT_TRANSLATE_NOOP("Api_MarktDe", "Die Aktion wurde nicht ausgeführt (Status \"%1\")"),
    QT_TRANSLATE_NOOP("Api_MarktDe", "Parserfehler"),
    QT_TRANSLATE_NOOP("Api_MarktDe", "Das Bild %1 kann nicht gelesen werden"),
    QT_TRANSLATE_NOOP("Api_MarktDe", "Das Bild %1 konnte nicht hochgeladen werden"),
    QT_TRANSLATE_NOOP("Api_Kalaydo", "Aktion konnte nicht gesetzt werden, Antwort ungültig"),
    QT_TRANSLATE_NOOP("Api_Kalaydo", "Der Webservice hat die Anfrage ohne Begründung abgelehnt"),
    QT_TRANSLATE_NOOP("Api_Kalaydo", "Der Webservice hat kein Ergebnis für die Anzeige gemeldet"),
    QT_TRANSLATE_NOOP("Api_Kalaydo", "Die Aktion wurde nicht ausgeführt (Status \"%1\")"),
    QT_TRANSLATE_NOOP("Api_Kalaydo", "Parserfehler"),
    QT_TRANSLATE_NOOP("Api_Kalaydo", "Das Bild %1 kann nicht gelesen werden"),
    QT_TRANSLATE_NOOP("Api_Kalaydo", "Das Bild %1 konnte nicht hochgeladen werden"),
};

QString invalidStateChangeText(const char *context)
{
    return QCoreApplication::translate(context, "Aktion konnte nicht gesetzt werden, Antwort ungültig");
}

} // namespace

// An empty body or "abc" gives NotJson, "[1]" gives NotObject and "{}" gives Object. The first two
// return an empty object, so a caller that passes no shape cannot tell them from "{}".
QJsonObject MarktDeReplies::object(const QByteArray &body, Shape *shape)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError || document.isNull()) {
        if (shape)
            *shape = Shape::NotJson;
        return QJsonObject();
    }
    if (!document.isObject()) {
        if (shape)
            *shape = Shape::NotObject;
        return QJsonObject();
    }
    if (shape)
        *shape = Shape::Object;
    return document.object();
}

bool MarktDeReplies::hasFault(const QJsonObject &reply)
{
    // Both tests are needed: value() of a missing key is Undefined, for which isNull() is false,
    // so without contains() a reply lacking the key would count as a fault. An empty "fault"
    // object does count as one.
    return reply.contains(QStringLiteral("fault")) && !reply.value(QStringLiteral("fault")).isNull();
}

QString MarktDeReplies::faultMessage(const QJsonObject &reply, const char *context)
{
    const QJsonValue message =
        reply.value(QStringLiteral("fault")).toObject().value(QStringLiteral("systemMessage"));
    // A "systemMessage" that is not a string, or a "fault" that is not an object, ends up as empty
    // text and so gets the replacement text below.
    QString text = message.isString() ? message.toString() : QString();
    if (text.trimmed().isEmpty())
        text = QCoreApplication::translate(context, "Der Webservice hat die Anfrage ohne Begründung abgelehnt");
    return text;
}

bool MarktDeReplies::readStateChange(const QByteArray &body, const QStringList &alsoSuccess, QString *error,
                                     const char *context)
{
    Shape shape;
    const QJsonObject reply = object(body, &shape);
    const QJsonValue result = reply.value(QStringLiteral("result"));
    if (shape != Shape::Object || !result.isObject()
        || !result.toObject().contains(QStringLiteral("changeMyAdvertsResults"))) {
        *error = invalidStateChangeText(context);
        return false;
    }
    QString status;
    QString message;
    // A member that is present but no array becomes an empty array here and is reported as "no
    // result", not as an invalid reply.
    const QJsonArray entries = result.toObject().value(QStringLiteral("changeMyAdvertsResults")).toArray();
    // Both values are overwritten on each pass, so the last entry's pair remains: "ERROR" followed
    // by "SUCCESS" counts as success, the reverse order as failure. An entry that is no object
    // leaves both empty.
    for (const QJsonValue &entry : entries) {
        status = entry.toObject().value(QStringLiteral("status")).toString();
        message = entry.toObject().value(QStringLiteral("message")).toString();
    }
    if (entries.isEmpty()) {
        *error = QCoreApplication::translate(context, "Der Webservice hat kein Ergebnis für die Anzeige gemeldet");
        return false;
    }
    // Tested before the status, so a listed phrase turns even a failed status into success. An
    // empty phrase would match any message, so the list must not hold one.
    for (const QString &phrase : alsoSuccess) {
        if (message.contains(phrase))
            return true;
    }
    if (status == QLatin1String("SUCCESS"))
        return true;
    *error = message.trimmed().isEmpty()
        ? QCoreApplication::translate(context, "Die Aktion wurde nicht ausgeführt (Status \"%1\")").arg(status)
        : message;
    return false;
}

// Unlike faultMessage(), this takes "systemMessage" from the top level of the reply and not from
// inside "fault". The user messages are joined without a separator: "A" and "B" with the system
// message "C" give "AB.C". Without an "errors" member the result is the plain "Fehler".
QString MarktDeReplies::publishFault(const QJsonObject &reply)
{
    QString text = QCoreApplication::translate("Api_MarktDe", "Fehler");
    const QJsonObject fault = reply.value(QStringLiteral("fault")).toObject();
    if (fault.contains(QStringLiteral("errors"))) {
        text.clear();
        for (const QJsonValue &entry : fault.value(QStringLiteral("errors")).toArray())
            text += entry.toObject().value(QStringLiteral("userMessage")).toString();
        if (reply.contains(QStringLiteral("systemMessage")))
            text += QLatin1Char('.') + reply.value(QStringLiteral("systemMessage")).toString();
        // Errors whose texts are all missing or blank would otherwise leave the user with an empty
        // message.
        if (text.trimmed().isEmpty())
            text = QCoreApplication::translate("Api_MarktDe", "Fehler");
    }
    return text;
}

QList<CategoryMatchItem *> MarktDeReplies::readSuggestions(const QByteArray &body, QString *error)
{
    QList<CategoryMatchItem *> items;
    Shape shape;
    const QJsonObject reply = object(body, &shape);
    if (shape == Shape::NotJson) {
        *error = QCoreApplication::translate("Api_MarktDe", "Aktion konnte nicht gesetzt werden, Antwort ungültig");
        return items;
    }
    if (shape == Shape::NotObject) {
        *error = QCoreApplication::translate("Api_MarktDe", "Kategorien konnte nicht gelesen werden, Antwort ungültig");
        return items;
    }
    // An object without "result" or "categories" yields an empty list with error untouched, so an
    // empty list alone does not mean failure.
    const QJsonArray categories =
        reply.value(QStringLiteral("result")).toObject().value(QStringLiteral("categories")).toArray();
    for (const QJsonValue &value : categories) {
        const QJsonObject category = value.toObject();
        // Compares with the JSON value true; a missing member, the number 1 or the string "true"
        // all skip the category.
        if (category.value(QStringLiteral("isLeaf")) != QJsonValue(true))
            continue;
        QStringList names;
        for (const QJsonValue &name : category.value(QStringLiteral("fullName")).toArray())
            names << name.toString();
        const QJsonValue id = category.value(QStringLiteral("categoryId"));
        // Formatting an integer keeps plain digits; QString::number() on a double would write
        // 1234567 as "1.23457e+06".
        const qint64 number = JsonNumbers::toInt64(id);
        // Allocated without a parent, so the caller has to delete the items.
        auto *item = new CategoryMatchItem();
        item->id = QString::number(number);
        item->name = names.join(QStringLiteral(" > "));
        items.append(item);
    }
    return items;
}

QString MarktDeReplies::readAdvertImageId(const QByteArray &body, QString *error)
{
    Shape shape;
    const QJsonObject reply = object(body, &shape);
    if (shape == Shape::NotJson) {
        *error = QCoreApplication::translate("Api_MarktDe", "Parserfehler");
        return QString();
    }
    if (shape == Shape::NotObject)
        return QString();
    if (hasFault(reply)) {
        *error = faultMessage(reply);
        return QString();
    }
    const QJsonObject result = reply.value(QStringLiteral("result")).toObject();
    if (!result.contains(QStringLiteral("imageIds"))) {
        *error = QCoreApplication::translate("Api_MarktDe", "Keine imageIds gefunden");
        return QString();
    }
    const QJsonArray ids = result.value(QStringLiteral("imageIds")).toArray();
    // Further ids are ignored. Going through QVariant accepts an id sent as a number as well as
    // one sent as a string, since QJsonValue::toString() returns empty text for a number.
    return ids.isEmpty() ? QString() : ids.first().toVariant().toString();
}

QString MarktDeReplies::readMessageImageId(const QByteArray &body, QString *error, const char *context)
{
    Shape shape;
    const QJsonObject reply = object(body, &shape);
    if (shape == Shape::NotJson) {
        *error = QCoreApplication::translate(context, "Parserfehler");
        return QString();
    }
    // A body that is a JSON array also reaches this point, as an empty object: it has no fault,
    // and the missing id below gives an empty string without an error text.
    if (hasFault(reply)) {
        *error = faultMessage(reply, context);
        return QString();
    }
    return reply.value(QStringLiteral("result")).toObject().value(QStringLiteral("imageId")).toVariant().toString();
}

// The checks run from outside in: shape, then fault, then the presence of "result". A fault
// therefore shows the service's own words even when "result" is missing too, and invalidText
// serves for both a wrong shape and a missing result.
bool MarktDeReplies::readPlainResult(const QByteArray &body, const QString &invalidText, bool needResult,
                                     QString *error, const char *context)
{
    Shape shape;
    const QJsonObject reply = object(body, &shape);
    if (shape != Shape::Object) {
        *error = invalidText;
        return false;
    }
    if (hasFault(reply)) {
        *error = faultMessage(reply, context);
        return false;
    }
    // Presence is enough: a "result" that is null or empty also passes.
    if (needResult && !reply.contains(QStringLiteral("result"))) {
        *error = invalidText;
        return false;
    }
    return true;
}

QStringList MarktDeReplies::messagePictureUrls(const QByteArray &body)
{
    QStringList urls;
    // No shape is asked for, because an unreadable body becomes an empty object, the chain ends in
    // an empty array and the caller gets an empty list.
    const QJsonArray instances = object(body, nullptr)
                                     .value(QStringLiteral("result"))
                                     .toObject()
                                     .value(QStringLiteral("messageInstances"))
                                     .toArray();
    for (const QJsonValue &instance : instances) {
        const QJsonObject entry = instance.toObject();
        if (!entry.contains(QStringLiteral("message")))
            continue;
        const QJsonArray images = entry.value(QStringLiteral("message")).toObject().value(QStringLiteral("images")).toArray();
        for (const QJsonValue &image : images) {
            const QJsonArray formats = image.toObject().value(QStringLiteral("formats")).toArray();
            // last() must not be called on an empty array.
            if (formats.isEmpty())
                continue;
            const QString url = formats.last().toObject().value(QStringLiteral("url")).toString();
            if (!url.isEmpty())
                urls << url;
        }
    }
    return urls;
}

// The hash covers the whole address, so the same picture gets the same name again. The tail may be
// more than an extension: "a/b.jpg?x=1" ends in "jpg_x=1" and "x.de/pic" in "de_pic". An address
// without a dot gives a name that ends in the dot.
QString MarktDeReplies::messagePictureName(const QString &url)
{
    const int dot = url.lastIndexOf(QLatin1Char('.'));
    QString tail = dot >= 0 ? url.mid(dot + 1) : QString();
    for (QChar &c : tail) {
        if (c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QLatin1Char('_');
    }
    return md5Hex(url) + QLatin1Char('.') + tail;
}
