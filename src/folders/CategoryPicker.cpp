/*
 * Keeps one registered factory function and makes the category pickers through it; until a factory
 * is set, create() returns null, which callers have to expect.
 */
#include "CategoryPicker.h"

namespace {

// Local to the function, so it exists from the first use, however early.
CategoryPicker::Factory &factoryRef()
{
    static CategoryPicker::Factory factory;
    return factory;
}

} // namespace

void CategoryPicker::setFactory(Factory factory)
{
    factoryRef() = std::move(factory);
}

CategoryPicker *CategoryPicker::create(Dbfunc *db, const QString &categoryId, const QString &attributes,
                                       const QString &platform, QWidget *parent)
{
    const Factory &factory = factoryRef();
    return factory ? factory(db, categoryId, attributes, platform, parent) : nullptr;
}
