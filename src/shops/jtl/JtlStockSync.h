#pragma once

#include "shops/StockAction.h"

#include <QMap>

class Dbfunc;
class JtlDatabase;
class Shopware;

// The two passes over all items of one JTL-Wawi interface:
// - reconcile(): quantities from the JTL-Wawi stock, and by the interface's
//   stock rule (-9 pause/resume, -8 end) the stock action on the items' ads;
// Both end at the next item when the program shuts down.
// - repairCategories(): every item's main folder and category links rebuilt
//   from its JTL-Wawi categories, then the counts of all shop folders. An
//   item whose categories cannot be read keeps its links and folder; the
//   links of one item are replaced in one transaction.
class JtlStockSync
{
public:
    JtlStockSync(Shopware &worker, Dbfunc &db, JtlDatabase &jtl);

    void reconcile(const QMap<int, int> &stock);
    // The stock rule of a JTL-Wawi interface's code (-9 pause, -8 end).
    static StockAction::Rule stockRule(int code) { return StockAction::ruleOf(code, -9, -8); }
    void repairCategories();
    // Sets the shown count of every shop folder: its items plus its links.
    void recountFolders();

private:
    Shopware &m_worker;
    Dbfunc &m_db;
    JtlDatabase &m_jtl;
};
