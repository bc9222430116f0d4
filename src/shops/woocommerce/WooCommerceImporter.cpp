#include "WooCommerceImporter.h"

#include "shops/Shopware.h"

bool WooCommerceImporter::importCategories(Shopware &worker, Dbfunc &db)
{
    return worker.importWooCommerceCategories(db);
}

bool WooCommerceImporter::importArticles(Shopware &, Dbfunc &, const ShopTargetAccounts &)
{
    return true;
}

void WooCommerceImporter::install()
{
    ShopImporter::setCreator(QStringLiteral("woocommerce"), [] { return std::make_unique<WooCommerceImporter>(); });
}
