#include "InterfaceDialogs.h"

#include "InterfaceSetupDialog.h"
#include "SetupEbay.h"

#include "shops/setup/SetupJtl.h"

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
    if (request.type.compare(QLatin1String("ebay"), Qt::CaseInsensitive) == 0)
        return new SetupEbay(request.id, parent);
    if (request.type.compare(QLatin1String("jtl"), Qt::CaseInsensitive) == 0)
        return new SetupJtl(request.id, parent);
    return new InterfaceSetupDialog(request, parent);
}

void setFactory(Factory factory)
{
    factorySlot() = std::move(factory);
}

} // namespace InterfaceDialogs
