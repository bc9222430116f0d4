/*
 * Turns shop replies into JSON objects or arrays and orders arrays by a numeric member. Both
 * parsers share parseDocument and then add their own test of the top-level type, with the reason
 * text deciding between result and empty value. Both sorts go through sortByMember, which takes
 * its keys from orderKey.
 */
#include "ShopJson.h"

#include "common/JsonNumbers.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonParseError>

#include <algorithm>
#include <vector>

namespace {

QJsonDocument parseDocument(const QString &reply, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(reply.toUtf8(), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        if (error)
            *error = QCoreApplication::translate("Shopware", "Die Rückgabe konnte nicht gelesen werden: %1").arg(parseError.errorString());
        return QJsonDocument();
    }
    if (error)
        error->clear();
    return document;
}

void sortByMember(QJsonArray &array, const QString &member)
{
    // Each key is read once and kept beside its element, so the sort does not look into the JSON
    // again at every comparison.
    std::vector<std::pair<int, QJsonValue>> keyed;
    keyed.reserve(size_t(array.size()));
    for (const QJsonValue &value : qAsConst(array))
        keyed.emplace_back(ShopJson::orderKey(value, member), value);
    // Only the keys are compared, as QJsonValue has no order of its own. Elements with parentId 7,
    // null and 3 get the keys 7, 0 and 3 and come out as null, 3, 7.
    std::sort(keyed.begin(), keyed.end(),
              [](const std::pair<int, QJsonValue> &a, const std::pair<int, QJsonValue> &b) {
                  return a.first < b.first;
              });
    QJsonArray sorted;
    for (const auto &entry : keyed)
        sorted.append(entry.second);
    array = sorted;
}

} // namespace

QJsonObject ShopJson::parseObject(const QString &reply, QString *error)
{
    // A local reason lets the outcome be decided even when the caller passes no error pointer.
    QString reason;
    const QJsonDocument document = parseDocument(reply, &reason);
    // The type is tested only after a clean parse, so that a syntax error keeps its own reason.
    if (reason.isEmpty() && !document.isObject())
        reason = QCoreApplication::translate("Shopware", "Die Rückgabe ist kein gültiges Objekt");
    if (error)
        *error = reason;
    return reason.isEmpty() ? document.object() : QJsonObject();
}

QJsonArray ShopJson::parseArray(const QString &reply, QString *error)
{
    QString reason;
    const QJsonDocument document = parseDocument(reply, &reason);
    if (reason.isEmpty() && !document.isArray())
        reason = QCoreApplication::translate("Shopware", "Die Rückgabe ist kein gültiges Array");
    if (error)
        *error = reason;
    return reason.isEmpty() ? document.array() : QJsonArray();
}

QString ShopJson::shopMessage(const QByteArray &body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    // For a body that is no object, object() gives an empty one, so this lookup needs no check
    // before it.
    const QJsonValue message = document.object().value(QStringLiteral("message"));
    if (!document.isObject() || !message.isString())
        return QString();
    // Whitespace is collapsed before the cut, so runs of blanks and line breaks do not use up the
    // 300 characters.
    return message.toString().simplified().left(300);
}

int ShopJson::orderKey(const QJsonValue &element, const QString &member)
{
    return JsonNumbers::wholeInt(element.toObject().value(member), 0);
}

void ShopJson::sortByParentId(QJsonArray &array)
{
    sortByMember(array, QStringLiteral("parentId"));
}

void ShopJson::sortByPosition(QJsonArray &array)
{
    sortByMember(array, QStringLiteral("position"));
}
