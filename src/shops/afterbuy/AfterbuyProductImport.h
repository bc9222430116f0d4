#pragma once

#include "AfterbuyReplies.h"

#include "db/ShopInterface.h"

#include <QCoreApplication>
#include <QString>

class Dbfunc;
class Shopware;

// The products of one Afterbuy interface, page by page ("GetShopProducts",
// 100 a page): a product without an item in the import folders gets a new
// item (AfterbuyNewItem); every item of a product whose modification time
// changed takes price, modification time and, when the stock is known,
// quantity and the stock action of the interface's own codes (-10 ignore,
// -9 pause and resume, -8 end); online items whose price changed go to the
// outbox. Nothing is ever removed. Shutdown ("AppDown") ends the run
// before the next product.
class AfterbuyProductImport
{
    Q_DECLARE_TR_FUNCTIONS(Shopware)

public:
    AfterbuyProductImport(Shopware &worker, Dbfunc &db, const ShopTargetAccounts &targets);

    // True when the last page was read; false with lastError when a page's
    // reply failed, or when a page broke off (the products read before the
    // break are imported, the later pages too).
    bool run();

    // The element read as stock for the interface's setting.
    static QString stockElement(int stockFrom);

private:
    void takeProduct(const AfterbuyProduct &product);
    bool isImported(const QString &externalId);
    void refresh(const AfterbuyProduct &product, const QString &externalId);

    Shopware &m_worker;
    Dbfunc &m_db;
    ShopTargetAccounts m_targets;
};
