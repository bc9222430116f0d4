#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

// One category suggestion of a marketplace: the category id as the category
// tree holds it, the text shown in the suggestion list (the category's
// path) and preset attribute values in the attribute text format. Created
// without a parent; whoever receives it owns it.
class CategoryMatchItem : public QObject
{
    Q_OBJECT

public:
    CategoryMatchItem();
    CategoryMatchItem(const QString &id, const QString &name, const QString &attributes);

    QString id;
    QString name;
    QString attributes;
};

Q_DECLARE_METATYPE(CategoryMatchItem *)
