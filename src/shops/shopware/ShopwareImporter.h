#pragma once

#include "shops/ShopImporter.h"

// The importer of kind "shopware": the connection test, the shop's
// categories as folders (Shopware::importShopwareCategories), its articles
// as new items in them (ShopwareArticleImport).
class ShopwareImporter : public ShopImporter
{
public:
    bool open(Shopware &worker, Dbfunc &db, const ShopInterface &shop) override;
    bool importCategories(Shopware &worker, Dbfunc &db) override;
    bool importArticles(Shopware &worker, Dbfunc &db, const ShopTargetAccounts &targets) override;

    // Registers the importer for its kind (start-up).
    static void install();
};
