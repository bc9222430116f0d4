#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

// One category suggestion of a marketplace: the category id, the text shown
// in the suggestion list (the category's name or path) and preset attribute
// values ("name=value" entries joined by "|", often empty). The adapters'
// suggestion calls make them without a parent; whoever receives one owns it.
// It lives here rather than with the category picker because the adapters,
// which lie below the picker, make them.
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
