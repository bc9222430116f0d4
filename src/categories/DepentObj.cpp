/*
 * Stores the holder as a dynamic property on the controlling list, where of() finds it again.
 */
#include "DepentObj.h"

namespace {
const char *const kHolderProperty = "kvDependencyHolder";
}

DepentObj::~DepentObj()
{
    // After a replacement the property names another holder, which must stay.
    if (controlling && of(controlling) == this)
        controlling->setProperty(kHolderProperty, QVariant());
}

void DepentObj::attach(QWidget *list)
{
    controlling = list;
    list->setProperty(kHolderProperty, QVariant::fromValue(static_cast<QObject *>(this)));
}

DepentObj *DepentObj::of(const QWidget *list)
{
    return dynamic_cast<DepentObj *>(list->property(kHolderProperty).value<QObject *>());
}
