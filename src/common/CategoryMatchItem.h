#pragma once

#include <QObject>
#include <QString>

// One category suggestion of a marketplace: the category id, its name and
// an attribute text ("name=value" entries joined by "|", possibly empty).
// Made without a parent; whoever receives it owns it.
class CategoryMatchItem : public QObject
{
    Q_OBJECT
public:
    CategoryMatchItem(const QString &categoryId, const QString &categoryName, const QString &attributes);

    const QString categoryId;
    const QString categoryName;
    const QString attributes;
};
