/*
 * Turns a template text into a request body by parsing it first, putting the values into the
 * parsed JSON tree and serializing only at the end. Every entry that takes a text goes through one
 * parser, which reports an unusable text as an empty object; callers see that as false, an empty
 * object or empty bytes. The tree walks return new values and leave their input unchanged, and no
 * state is kept between calls.
 */
#include "ShpockTemplate.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace {

// The text a value takes inside a longer string.
QString inlineText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double: {
        const double d = value.toDouble();
        // Whole numbers are written without a fraction or exponent, so 1500000.0 gives "1500000"
        // and not "1.5e+06". Others get six significant digits: 12.5 stays "12.5".
        return d == qint64(d) ? QString::number(qint64(d)) : QString::number(d, 'g', 6);
    }
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    default:
        return QString();
    }
}

// Walks arrays and objects recursively and fills only their strings. Member names are never
// filled, and numbers, booleans and null come back unchanged.
QJsonValue fillValue(const QJsonValue &value, const QJsonObject &values)
{
    if (value.isString()) {
        const QString text = value.toString();
        if (text.size() > 2 && text.startsWith(QLatin1Char('$')) && text.endsWith(QLatin1Char('$'))) {
            const QString name = text.mid(1, text.size() - 2);
            // The inner dollar test keeps "$a$ $b$" out of this branch: it also starts and ends
            // with a dollar sign, but holds two placeholders and must be filled as text. Returning
            // the value itself keeps its JSON type.
            if (!name.contains(QLatin1Char('$')) && values.contains(name))
                return values.value(name);
        }
        if (!text.contains(QLatin1Char('$')))
            return value;
        // Placeholders inside a longer text, replaced in one pass so that a
        // value holding "$name$" is not read again.
        QString out;
        int from = 0;
        for (;;) {
            const int open = text.indexOf(QLatin1Char('$'), from);
            const int close = open < 0 ? -1 : text.indexOf(QLatin1Char('$'), open + 1);
            if (close < 0) {
                out += text.midRef(from);
                return out;
            }
            const QString name = text.mid(open + 1, close - open - 1);
            if (values.contains(name)) {
                out += text.midRef(from, open - from) + inlineText(values.value(name));
                from = close + 1;
            } else {
                // The closing dollar sign of an unknown name may open the next placeholder, so the
                // search resumes on it. In "$a$b$" with only b known, "$a" is copied, from becomes
                // 2, and "$b$" is then found and replaced.
                out += text.midRef(from, close - from);
                from = close;
            }
        }
    }
    if (value.isArray()) {
        QJsonArray array;
        for (const QJsonValue &entry : value.toArray())
            array.append(fillValue(entry, values));
        return array;
    }
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            it.value() = fillValue(it.value(), values);
        return object;
    }
    return value;
}

QJsonValue replaced(const QJsonValue &value, const QString &key, const QJsonValue &placeholder, const QJsonValue &with)
{
    if (value.isArray()) {
        QJsonArray array;
        for (const QJsonValue &entry : value.toArray())
            array.append(replaced(entry, key, placeholder, with));
        return array;
    }
    if (!value.isObject())
        return value;
    QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        // The comparison includes the JSON type, so the string "[]" does not match an empty array.
        // A value just put in is not searched, so a placeholder inside it stays.
        if (it.key() == key && it.value() == placeholder)
            it.value() = with;
        else
            it.value() = replaced(it.value(), key, placeholder, with);
    }
    return object;
}

QJsonObject parsedOperation(const QString &text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.trimmed().toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return QJsonObject();
    const QJsonObject object = document.object();
    const QJsonValue query = object.value(QStringLiteral("query"));
    // A query of blanks alone counts as missing. An accepted operation thus has at least this
    // member, which lets callers use isEmpty() as the test for failure.
    if (!query.isString() || query.toString().trimmed().isEmpty())
        return QJsonObject();
    return object;
}

} // namespace

bool ShpockTemplate::isOperation(const QString &text)
{
    return !parsedOperation(text).isEmpty();
}

QJsonObject ShpockTemplate::filled(const QString &text, const QJsonObject &values)
{
    const QJsonObject operation = parsedOperation(text);
    if (operation.isEmpty())
        return QJsonObject();
    // The query passes through the filling too, where GraphQL variables such as "$id" could be
    // taken for placeholders. Its original text therefore has to be put back afterwards.
    QJsonObject out = fillValue(operation, values).toObject();
    // The query is the operation itself: no value enters it.
    out.insert(QStringLiteral("query"), operation.value(QStringLiteral("query")));
    return out;
}

QByteArray ShpockTemplate::body(const QString &text, const QJsonObject &values)
{
    return body(filled(text, values));
}

QByteArray ShpockTemplate::body(const QJsonObject &filled)
{
    // Without this test an invalid template would be serialized as "{}" and look like a body.
    if (filled.isEmpty())
        return QByteArray();
    return QJsonDocument(filled).toJson(QJsonDocument::Compact);
}

void ShpockTemplate::replaceMember(QJsonObject &root, const QString &key, const QJsonValue &placeholder,
                                   const QJsonValue &value)
{
    root = replaced(root, key, placeholder, value).toObject();
}
