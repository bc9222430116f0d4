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
        if (at(page, member.path).type() != member.type)
            return false;
    }
    return true;
}
