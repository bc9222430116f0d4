/*
 * Passes each import step to an object made for that one call and returns its run() result;
 * install() registers a creator that makes a new importer each time.
 */
#include "AfterbuyImporter.h"

#include "AfterbuyCatalogImport.h"
#include "AfterbuyProductImport.h"

bool AfterbuyImporter::importCategories(Shopware &worker, Dbfunc &db)
{
    return AfterbuyCatalogImport(worker, db).run();
}

bool AfterbuyImporter::importArticles(Shopware &worker, Dbfunc &db, const ShopTargetAccounts &targets)
{
    return AfterbuyProductImport(worker, db, targets).run();
}

void AfterbuyImporter::install()
{
    ShopImporter::setDefaultCreator(QStringLiteral("afterbuy"), [] { return std::make_unique<AfterbuyImporter>(); });
}
