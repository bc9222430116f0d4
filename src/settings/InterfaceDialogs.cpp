#include "InterfaceDialogs.h"

#include "InterfaceSetupDialog.h"

namespace InterfaceDialogs {

namespace {

Factory &factorySlot()
{
    static Factory factory;
    return factory;
}

} // namespace

QDialog *create(const InterfaceDialogRequest &request, QWidget *parent)
{
    if (factorySlot())
        return factorySlot()(request, parent);
    return new InterfaceSetupDialog(request, parent);
}

void setFactory(Factory factory)
{
    factorySlot() = std::move(factory);
}

} // namespace InterfaceDialogs
