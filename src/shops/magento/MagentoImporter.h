#pragma once

#include "shops/ShopImporter.h"

// The importer of kind "magento": the shop's category tree as folders below
// the interface's root folder ("MagentoFolder", found again by uid + "_" +
// category id; renamed, never moved or deleted), then the changed products
// (MagentoArticleImport).
class MagentoImporter : public ShopImporter
{
public:
    bool importCategories(Shopware &worker, Dbfunc &db) override;
    bool importArticles(Shopware &worker, Dbfunc &db, const ShopTargetAccounts &targets) override;

    // Registers the importer for its kind (start-up), unless another one
    // (a test's) is registered already.
    static void install();
};
