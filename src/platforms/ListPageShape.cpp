/*
 * Tests a JSON page against alternative shapes, where one full match is enough; at() finds each
 * member's value by walking its keys down from the page.
 */
#include "ListPageShape.h"

QJsonValue ListPageShape::at(const QJsonObject &page, const QStringList &path)
{
    QJsonValue value(page);
    for (const QString &key : path) {
        if (!value.isObject())
            return QJsonValue(QJsonValue::Undefined);
        value = value.toObject().value(key);
    }
    return value;
}

bool ListPageShape::matches(const QJsonObject &page) const
{
    for (const Member &member : members) {
        const QJsonValue found = at(page, member.path);
        // A missing key comes back as Undefined, so it fails a member that names a real type.
        if (found.type() != member.type)
            return false;
        // An undefined expected value means the type alone decides.
        if (!member.value.isUndefined() && found != member.value)
            return false;
    }
    // A shape without members matches every page.
    return true;
}

bool ListPageShape::matchesAny(const QList<ListPageShape> &shapes, const QJsonObject &page)
{
    for (const ListPageShape &shape : shapes) {
        if (shape.matches(page))
            return true;
    }
    return false;
}
