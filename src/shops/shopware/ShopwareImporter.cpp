/*
 * Forwards each import step to the worker or to a temporary article import; the empty strings
 * passed in open make connectShopware keep the connection values already loaded.
 */
#include "ShopwareImporter.h"

#include "ShopwareArticleImport.h"

#include "shops/Shopware.h"

bool ShopwareImporter::open(Shopware &worker, Dbfunc &, const ShopInterface &)
{
    // The cycle has loaded address, user, key and version.
    return worker.connectShopware(QString(), QString(), QString(), QString());
}

bool ShopwareImporter::importCategories(Shopware &worker, Dbfunc &db)
{
    return worker.importShopwareCategories(db);
}

bool ShopwareImporter::importArticles(Shopware &worker, Dbfunc &db, const ShopTargetAccounts &targets)
{
    return ShopwareArticleImport(worker, db, targets).run();
}

void ShopwareImporter::install()
{
    // Registers a factory, so each call of it yields a new importer.
    ShopImporter::setCreator(QStringLiteral("shopware"), [] { return std::make_unique<ShopwareImporter>(); });
}
