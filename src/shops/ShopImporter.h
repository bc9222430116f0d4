#pragma once

#include "db/ShopInterface.h"

#include <QString>
#include <functional>
#include <memory>

class Dbfunc;
class Shopware;

// The import of one shop system, as the cycle of the shop import worker
// calls it for every active interface of its kind (see "Shop import" in
// docs/ARCHITECTURE.md). The worker has loaded the interface into
// worker.current before; every method runs on the worker's thread with the
// worker's database connection and reports a failure by returning false with
// a German text in worker.lastError.
class ShopImporter
{
public:
    virtual ~ShopImporter() = default;

    // What the kind needs before its imports: a database connection, a
    // log-in, a connection test; shop is the interface's record (plain
    // credentials). False skips the interface (the cycle records
    // lastError; for shopware its own "no connection" text).
    virtual bool open(Shopware &worker, Dbfunc &db, const ShopInterface &shop);
    // The shop's categories as folders below the interface's root folder;
    // false skips the article import.
    virtual bool importCategories(Shopware &worker, Dbfunc &db) = 0;
    // The shop's articles as items, with the stock action for their ads.
    virtual bool importArticles(Shopware &worker, Dbfunc &db, const ShopTargetAccounts &targets) = 0;
    // After the imports of an interface whose open() succeeded.
    virtual void close(Shopware &worker, Dbfunc &db);

    using Creator = std::function<std::unique_ptr<ShopImporter>()>;
    // The importer of a kind ("jtl", "plentymarkets", "individual",
    // "woocommerce", "magento", "shopware", "afterbuy"): the registered one,
    // else the built-in one, which keeps the interface's root folder and
    // imports nothing yet.
    static std::unique_ptr<ShopImporter> create(const QString &kind);
    // Registers the importer of a kind (a shop system's folder at start-up,
    // tests); an empty creator restores the built-in one.
    static void setCreator(const QString &kind, Creator creator);
    // Registers the importer of a kind only when none is registered yet
    // (start-up: an importer a test has set stays).
    static void setDefaultCreator(const QString &kind, Creator creator);
};
