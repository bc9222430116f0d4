#include "WooCommerceImporter.h"

#include "WooCommerceProductImport.h"

#include "shops/Shopware.h"

bool WooCommerceImporter::importCategories(Shopware &worker, Dbfunc &db)
{
    return worker.importWooCommerceCategories(db);
}

bool WooCommerceImporter::importArticles(Shopware &worker, Dbfunc &db, const ShopTargetAccounts &)
{
    // The target accounts are read from the interface's row by the import.
    return WooCommerceProductImport(worker, db).run();
}

void WooCommerceImporter::install()
{
    ShopImporter::setCreator(QStringLiteral("woocommerce"), [] { return std::make_unique<WooCommerceImporter>(); });
}
