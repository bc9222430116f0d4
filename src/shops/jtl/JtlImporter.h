#pragma once

#include "shops/ShopImporter.h"

#include <memory>

class JtlDatabase;

// The importer of JTL-Wawi interfaces: opens the interface's ODBC
// connection (the error shown with the password masked), mirrors the
// category tree as folders and imports the articles, reading the JTL-Wawi
// database only.
class JtlImporter : public ShopImporter
{
public:
    JtlImporter();
    ~JtlImporter() override;

    // Registers this importer for the kind "jtl".
    static void install();

    bool open(Shopware &worker, Dbfunc &db, const ShopInterface &shop) override;
    bool importCategories(Shopware &worker, Dbfunc &db) override;
    bool importArticles(Shopware &worker, Dbfunc &db, const ShopTargetAccounts &targets) override;
    void close(Shopware &worker, Dbfunc &db) override;
    // Statements run on the JTL-Wawi connection since open().
    int statementCount() const;

private:
    std::unique_ptr<JtlDatabase> m_jtl;
};
