#include "InterfaceDialogs.h"

#include "InterfaceSetupDialog.h"
#include "SetupEbay.h"
#include "shops/setup/SetupAfterbuy.h"

#include "shops/setup/SetupMagento.h"
#include "shops/setup/SetupShopware.h"

#include "shops/setup/SetupWooCommerce.h"

#include "shops/setup/SetupPlentymarkets.h"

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
    if (request.type.compare(QLatin1String("shopware"), Qt::CaseInsensitive) == 0)
        return new SetupShopware(request.id, parent);
    if (request.type.compare(QLatin1String("magento"), Qt::CaseInsensitive) == 0)
        return new SetupMagento(request.id, parent);
    if (request.type.compare(QLatin1String("afterbuy"), Qt::CaseInsensitive) == 0)
        return new SetupAfterbuy(request.id, parent);
    if (request.type == QLatin1String("woocommerce") || request.type == QLatin1String("individual")) {
        auto *dialog = new SetupWooCommerce(request.id, parent, request.type, request.shopKind, request.needsUrl);
        // A plug-in's help page as the relay's list names it.
        dialog->setProperty("HELP_URL", request.helpUrl);
        return dialog;
    }
    if (request.type.compare(QLatin1String("plentymarkets"), Qt::CaseInsensitive) == 0)
        return new SetupPlentymarkets(request.id, parent);
    return new InterfaceSetupDialog(request, parent);
}

void setFactory(Factory factory)
{
    factorySlot() = std::move(factory);
}

} // namespace InterfaceDialogs
