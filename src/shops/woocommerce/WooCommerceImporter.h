#pragma once

#include "shops/ShopImporter.h"

// The importer of kind "woocommerce": the shop's product categories as
// folders (Shopware::importWooCommerceCategories), then its products as
// new items (WooCommerceProductImport).
class WooCommerceImporter : public ShopImporter
{
public:
    bool importCategories(Shopware &worker, Dbfunc &db) override;
    bool importArticles(Shopware &worker, Dbfunc &db, const ShopTargetAccounts &targets) override;

    // Registers the importer for its kind (start-up).
    static void install();
};
