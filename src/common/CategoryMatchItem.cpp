#include "CategoryMatchItem.h"

CategoryMatchItem::CategoryMatchItem(const QString &categoryId, const QString &categoryName,
                                     const QString &attributes)
    : QObject(nullptr)
    , categoryId(categoryId)
    , categoryName(categoryName)
    , attributes(attributes)
{
}
