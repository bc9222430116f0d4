/*
 * Connects the generic shop import to the bridge. open() keeps the access data that
 * importCategories() hands on, so it has to run first; the article import is given only the worker
 * and the database.
 */
#include "BridgeImporter.h"

#include "BridgeArticleImport.h"
#include "BridgeCategoryImport.h"

bool BridgeImporter::open(Shopware &, Dbfunc &, const ShopInterface &shop)
{
    m_access = { shop.field(1), shop.field(2), shop.field(3), shop.fixText };
    return true;
}

bool BridgeImporter::importCategories(Shopware &worker, Dbfunc &db)
{
    return BridgeCategoryImport(worker, db, m_access).run();
}

bool BridgeImporter::importArticles(Shopware &worker, Dbfunc &db, const ShopTargetAccounts &)
{
    // The article import reads the interface's row again.
    return BridgeArticleImport(worker, db).run();
}

void BridgeImporter::install()
{
    ShopImporter::setDefaultCreator(QStringLiteral("individual"), [] { return std::make_unique<BridgeImporter>(); });
}
