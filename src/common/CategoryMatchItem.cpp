#include "CategoryMatchItem.h"

namespace {
// "CategoryMatchItem*" is known to QVariant before the first record exists.
const int kRegistered = qRegisterMetaType<CategoryMatchItem *>("CategoryMatchItem*");
} // namespace

CategoryMatchItem::CategoryMatchItem()
    : QObject(nullptr)
{
    Q_UNUSED(kRegistered)
}

CategoryMatchItem::CategoryMatchItem(const QString &id, const QString &name, const QString &attributes)
    : QObject(nullptr)
    , id(id)
    , name(name)
    , attributes(attributes)
{
}
