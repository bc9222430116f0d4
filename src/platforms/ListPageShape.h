#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QStringList>

// What a page of an adapter's ad list must hold to count as a listing: each
// member by its path of keys from the reply's top, with its JSON type. An
// adapter keeps one table for its first page, where an empty list must be
// told from a reply that lists nothing because it is no list at all ("{}",
// an error object): ads missing from a list are marked vanished only after
// a complete, well-formed one.
struct ListPageShape
{
    struct Member
    {
        QStringList path;
        // Undefined: the member must be absent.
        QJsonValue::Type type;
        // When defined, the member must also have this value (an empty
        // list is told by its count of 0, say).
        QJsonValue value = QJsonValue(QJsonValue::Undefined);
    };
    QList<Member> members;

    // The value at path, undefined when a step is missing.
    static QJsonValue at(const QJsonObject &page, const QStringList &path);
    // True when every member is there with its type (and value).
    bool matches(const QJsonObject &page) const;
    // True when page matches one of the shapes of a table.
    static bool matchesAny(const QList<ListPageShape> &shapes, const QJsonObject &page);
};
