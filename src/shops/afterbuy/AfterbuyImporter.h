#pragma once

#include "shops/ShopImporter.h"

// The importer of kind "afterbuy": the account's catalogs as folders
// (AfterbuyCatalogImport), then its products as items
// (AfterbuyProductImport), both through the Afterbuy XML API.
class AfterbuyImporter : public ShopImporter
{
public:
    bool importCategories(Shopware &worker, Dbfunc &db) override;
    bool importArticles(Shopware &worker, Dbfunc &db, const ShopTargetAccounts &targets) override;

    // Registers the importer for its kind (start-up).
    static void install();
};
