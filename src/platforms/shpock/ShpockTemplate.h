#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// The operation templates of the Shpock definitions: each a complete GraphQL
// request body in JSON ({"operationName", "variables", "query"}) with
// placeholders, a name between two dollar signs, standing in its strings.
// Filling parses the template and puts each value in where its placeholder
// stands: a string that is just the placeholder becomes the value itself
// (text, number, null or list), a placeholder inside a longer string is
// replaced in that string by the value's text. The body is then written
// with QJsonDocument, so no value can change its structure or its query.
class ShpockTemplate
{
public:
    // A JSON object with a non-empty "query" text: the only kind of block
    // the adapter sends and the definitions keep.
    static bool isOperation(const QString &text);

    // The template with values put in (names without the dollar signs);
    // placeholders without a value stay as they are. An empty object when
    // the text is no operation.
    static QJsonObject filled(const QString &text, const QJsonObject &values);
    // The same, written as the request body; empty when the text is no
    // operation.
    static QByteArray body(const QString &text, const QJsonObject &values);
    static QByteArray body(const QJsonObject &filled);

    // Sets every member named key whose value equals placeholder (anywhere
    // in the body) to value; for placeholders that stand as a whole member
    // ("serializedProperties": "[]").
    static void replaceMember(QJsonObject &root, const QString &key, const QJsonValue &placeholder,
                              const QJsonValue &value);
};
