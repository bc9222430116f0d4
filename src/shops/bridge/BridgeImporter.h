#pragma once

#include "BridgeRequest.h"

#include "shops/ShopImporter.h"

// The importer of kind "individual": shops reached through a bridge script
// (a relay script of the relay service or the shop's own script). The
// categories as folders (BridgeCategoryImport), then the articles as items
// (BridgeArticleImport).
class BridgeImporter : public ShopImporter
{
public:
    bool open(Shopware &worker, Dbfunc &db, const ShopInterface &shop) override;
    bool importCategories(Shopware &worker, Dbfunc &db) override;
    bool importArticles(Shopware &worker, Dbfunc &db, const ShopTargetAccounts &targets) override;

    // Registers the importer for its kind (start-up).
    static void install();

private:
    BridgeAccess m_access;
};
