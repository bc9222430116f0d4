#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// Reading shop replies as JSON, shared by the shop importers. The parsers
// give an empty result and a German reason (context "Shopware") in *error
// on failure, an empty *error on success; callers decide by the reason,
// since "{}" is also an empty object.
namespace ShopJson {

// The reply as an object: "Die Rückgabe konnte nicht gelesen werden: %1"
// for text that is no JSON, "Die Rückgabe ist kein gültiges Objekt" for
// other JSON.
QJsonObject parseObject(const QString &reply, QString *error);
// The same for an array ("Die Rückgabe ist kein gültiges Array").
QJsonArray parseArray(const QString &reply, QString *error);

// The message an error reply of a shop carries as its "message" text
// (Shopware {"success":false,"message":…}, WooCommerce {"code":…,
// "message":…,"data":{"status":…}}), trimmed and cut to 300 characters;
// empty when the body is no JSON object with such a text.
QString shopMessage(const QByteArray &body);

// The whole number a member of an element reads as for the orderings: 0
// for an element that is no object, a missing member, null, a text, a
// boolean, a fraction or a number outside 32 bits.
int orderKey(const QJsonValue &element, const QString &member);
// Orders the array ascending by the element's "parentId" (Shopware
// categories: the root, parentId null, before every category with a
// parent). Elements with equal keys keep no particular order.
void sortByParentId(QJsonArray &array);
// Orders the array ascending by the element's "position" (picture lists).
void sortByPosition(QJsonArray &array);

} // namespace ShopJson
