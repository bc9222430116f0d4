#include "CategoryMatchItem.h"

namespace {
const int kRegistered = qRegisterMetaType<CategoryMatchItem *>("CategoryMatchItem*");
}

CategoryMatchItem::CategoryMatchItem()
    : QObject(nullptr)
{
    Q_UNUSED(kRegistered);
}

CategoryMatchItem::CategoryMatchItem(const QString &id_, const QString &name_, const QString &attributes_)
    : QObject(nullptr)
    , id(id_)
    , name(name_)
    , attributes(attributes_)
{
}
