#include "PlentymarketsImporter.h"

#include "PlentyArticleImport.h"
#include "PlentyCategoryImport.h"
#include "PlentyClient.h"

#include "shops/Shopware.h"

bool PlentymarketsImporter::open(Shopware &worker, Dbfunc &db, const ShopInterface &)
{
    // Only an interface with a user name and a password logs in; the others
    // go on with their stored tokens.
    if (worker.current.loginData.split(QStringLiteral("|||")).size() != 2)
        return true;
    PlentyClient client(worker);
    return client.login(db);
}

bool PlentymarketsImporter::importCategories(Shopware &worker, Dbfunc &db)
{
    PlentyClient client(worker);
    return PlentyCategoryImport(worker, db, client).run();
}

bool PlentymarketsImporter::importArticles(Shopware &worker, Dbfunc &db, const ShopTargetAccounts &targets)
{
    return PlentyArticleImport(worker, db, targets).run();
}

void PlentymarketsImporter::install()
{
    ShopImporter::setDefaultCreator(QStringLiteral("plentymarkets"), [] { return std::make_unique<PlentymarketsImporter>(); });
}
