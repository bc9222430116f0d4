#include "MagentoImporter.h"

#include "MagentoArticleImport.h"
#include "MagentoClient.h"

#include "shops/InterfaceFolders.h"
#include "shops/Shopware.h"

#include <QDebug>

bool MagentoImporter::importCategories(Shopware &worker, Dbfunc &db)
{
    worker.lastError.clear();
    worker.ensureRootFolder(db, QStringLiteral("magento"));
    MagentoClient client(worker.current.shopUrl, worker.current.apiKey);
    QList<ShopCategory> categories;
    if (!client.readCategories(categories)) {
        // The folders stay as they are; the article import tells whether
        // the shop can be reached at all.
        qWarning().noquote() << "Magento categories could not be read:" << client.lastError;
        return true;
    }
    if (categories.isEmpty())
        return true;
    // The shop's top category lies directly below the interface's root
    // folder (external id uid + "_0").
    categories.first().parentId = 0;
    InterfaceFolders folders(db, worker.current.interfaceUid,
                             [&worker](int id, const QString &externalId, const QString &parent, const QString &name) {
                                 emit worker.CheckAndAddInterfaceFolderItem(id, externalId, parent, name);
                             });
    folders.buildRecords(categories, 0, QStringLiteral("MagentoFolder"));
    return true;
}

bool MagentoImporter::importArticles(Shopware &worker, Dbfunc &db, const ShopTargetAccounts &targets)
{
    return MagentoArticleImport(worker, db, targets).run();
}

void MagentoImporter::install()
{
    ShopImporter::setDefaultCreator(QStringLiteral("magento"), [] { return std::make_unique<MagentoImporter>(); });
}
