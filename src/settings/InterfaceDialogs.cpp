/*
 * Picks the setup dialog for an interface type. A factory set through setFactory takes every
 * request first; while it is empty, the type decides which dialog is created.
 */
#include "InterfaceDialogs.h"

#include "SetupEbay.h"
#include "shops/setup/SetupAfterbuy.h"
#include "shops/setup/SetupJtl.h"
#include "shops/setup/SetupMagento.h"
#include "shops/setup/SetupPlentymarkets.h"
#include "shops/setup/SetupShopware.h"
#include "shops/setup/SetupWooCommerce.h"

namespace InterfaceDialogs {

namespace {

Factory &factorySlot()
{
    // Both functions share this one slot. As a local static it is constructed on first use, so it
    // does not depend on the start-up order of other globals.
    static Factory factory;
    return factory;
}

} // namespace

QDialog *create(const InterfaceDialogRequest &request, QWidget *parent)
{
    if (factorySlot())
        return factorySlot()(request, parent);
    const QString kind = request.type.toLower();
    if (kind == QLatin1String("ebay"))
        return new SetupEbay(request.id, parent);
    if (kind == QLatin1String("shopware"))
        return new SetupShopware(request.id, parent);
    if (kind == QLatin1String("magento"))
        return new SetupMagento(request.id, parent);
    if (kind == QLatin1String("jtl"))
        return new SetupJtl(request.id, parent);
    if (kind == QLatin1String("plentymarkets"))
        return new SetupPlentymarkets(request.id, parent);
    if (kind == QLatin1String("afterbuy"))
        return new SetupAfterbuy(request.id, parent);
    // These two are compared as written, whereas the kinds above ignore case: "eBay" matches
    // there, but "WooCommerce" ends in null.
    if (request.type == QLatin1String("woocommerce") || request.type == QLatin1String("individual")) {
        auto *dialog = new SetupWooCommerce(request.id, parent, request.type, request.shopKind, request.needsUrl);
        // A plug-in's help page as the relay's list names it.
        dialog->setProperty("HELP_URL", request.helpUrl);
        return dialog;
    }
    return nullptr;
}

void setFactory(Factory factory)
{
    factorySlot() = std::move(factory);
}

} // namespace InterfaceDialogs
