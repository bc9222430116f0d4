#pragma once

#include "shops/ShopImporter.h"

// The importer of kind "plentymarkets": the log-in when the interface holds
// a user name and a password, the item categories as folders
// (PlentyCategoryImport), then the articles (PlentyArticleImport).
class PlentymarketsImporter : public ShopImporter
{
public:
    bool open(Shopware &worker, Dbfunc &db, const ShopInterface &shop) override;
    bool importCategories(Shopware &worker, Dbfunc &db) override;
    bool importArticles(Shopware &worker, Dbfunc &db, const ShopTargetAccounts &targets) override;

    // Registers the importer for its kind (start-up).
    static void install();
};
