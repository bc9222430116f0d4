/*
 * Brings the program's items in line with JTL-Wawi, either in stock or in categories. Both passes
 * select the items of the worker's current interface and take the JTL article number from the
 * item's external id, the part after the first underscore. reconcile() works from a stock map its
 * caller has already read, while repairCategories() asks JTL for each article and ends with
 * recountFolders(), since moved items and rebuilt links change the counts. Progress and counts
 * leave through the worker's signals.
 */
#include "JtlStockSync.h"

#include "JtlLookups.h"
#include "JtlTransaction.h"

#include "common/WorkerWait.h"
#include "db/AdWrites.h"
#include "db/Dbfunc.h"
#include "db/InterfaceRemoval.h"
#include "shops/Shopware.h"
#include "shops/ShopItems.h"

#include <QDebug>
#include <QHash>

JtlStockSync::JtlStockSync(Shopware &worker, Dbfunc &db, JtlDatabase &jtl)
    : m_worker(worker)
    , m_db(db)
    , m_jtl(jtl)
{
}

void JtlStockSync::reconcile(const QMap<int, int> &stock)
{
    const QString uid = m_worker.current.interfaceUid;
    QVariantList own;
    // The condition and the values in own belong together: the condition's placeholders are bound
    // from that list, so both go into the same query.
    const QString ownItems = InterfaceRemoval::matchesUid(QStringLiteral("externalid"), uid, false, &own);
    const DbRows items =
        m_db.selectRows(QStringLiteral("SELECT id, quantity, externalid, folder FROM items WHERE ") + ownItems, own);
    const StockAction::Rule rule = stockRule(m_worker.current.stockAction);
    for (int i = 0; i < items.size(); ++i) {
        if (isAppDown())
            return;
        const DbRow &item = items.at(i);
        emit m_worker.getStatus(Shopware::tr("Bestände JTL (%1/%2)").arg(i).arg(items.size()), items.size(), i);
        const QStringList parts = item.value(QStringLiteral("externalid")).toString().split(QLatin1Char('_'));
        if (parts.size() < 2)
            continue;
        // An external id "u1_4711" splits into "u1" and "4711" and gives article 4711; an id
        // without an underscore was skipped above.
        const int article = parts.at(1).toInt();
        // An article absent from the map has an unknown stock, not a stock of 0, so its item keeps
        // its quantity and its ads are left alone. A sold-out article must therefore be in the map
        // with the value 0.
        if (!stock.contains(article))
            continue;
        const int q = stock.value(article);
        const QString id = QString::number(item.value(QStringLiteral("id")).toInt());
        if (q != item.value(QStringLiteral("quantity")).toInt())
            ShopItems::writeQuantity(m_db, id.toLongLong(), q);
        // Online, queued for an update (its ads are online as well) or
        // ended (with stock again, an end the stock made is undone).
        const int folder = item.value(QStringLiteral("folder")).toInt();
        // This runs even when the quantity did not change, so the stock rule is applied again to
        // items whose number was already right.
        if (folder == -9 || folder == -7 || folder == -2 || folder == -8)
            m_worker.followStock(m_db, rule, q, id);
    }
}

void JtlStockSync::repairCategories()
{
    const QString uid = m_worker.current.interfaceUid;
    // Maps a folder's external id (interface uid, underscore, category) to its id in the folders
    // table. It is read once, so the loop below needs no folder query per category.
    QHash<QString, QString> folderIds;
    QVariantList own;
    const QString ownRows = InterfaceRemoval::matchesUid(QStringLiteral("externalid"), uid, false, &own);
    for (const DbRow &f : m_db.selectRows(QStringLiteral("SELECT id, externalid FROM folders WHERE ") + ownRows, own))
        folderIds.insert(f.value(QStringLiteral("externalid")).toString(), f.value(QStringLiteral("id")).toString());

    // The same condition and values serve both tables because each has an externalid column. Items
    // in folders with negative or zero numbers are left out, so the repair moves no online or
    // ended item.
    const DbRows items = m_db.selectRows(
        QStringLiteral("SELECT externalid, id FROM items WHERE ") + ownRows + QStringLiteral(" AND folder > 0"), own);
    JtlLookups lookups(m_jtl);
    for (int i = 0; i < items.size(); ++i) {
        if (isAppDown())
            return;
        const QString externalId = items.at(i).value(QStringLiteral("externalid")).toString();
        const QString id = QString::number(items.at(i).value(QStringLiteral("id")).toInt());
        const QStringList parts = externalId.split(QLatin1Char('_'));
        if (parts.size() < 2)
            continue;
        emit m_worker.getStatus(Shopware::tr("Korrigiere Kategorien (%1/%2)").arg(i).arg(items.size()), items.size(), i);
        bool failed = false;
        const QStringList categories = lookups.articleCategories(parts.at(1), &failed);
        // A failed read has to be told from an article without categories: the first keeps the
        // links, while the second goes on, loses its old links and stays in its folder.
        if (failed) {
            qWarning().noquote() << "categories of" << externalId << "not readable, links kept:" << lookups.lastError;
            continue;
        }
        bool found = false;
        inItemTransaction(m_db, [&] {
            // The link table holds external ids on both sides, not the numeric ids of items and
            // folders.
            bool ok = m_db.execSql(QStringLiteral("DELETE FROM itemstofolders WHERE item_id=?"), { externalId });
            for (const QString &c : categories) {
                const QString folderExternal = uid + QLatin1Char('_') + c;
                const QString folder = folderIds.value(folderExternal);
                // The first category with a known folder becomes the main folder and gets no link
                // row; the others become links, even without a folder. With categories 3, 7 and 9
                // and folders for 7 and 9 only, 3 is linked, 7 becomes the main folder and 9 is
                // linked.
                if (!found && !folder.isEmpty()) {
                    ok = ok && AdWrites(&m_db).moveToFolder(AdSelection::one(id.toLongLong()), folder.toInt()).ok();
                    found = true;
                    continue;
                }
                // After a failed step ok stays false, so the remaining writes are skipped and the
                // returned false rolls the item back to its old links.
                ok = ok && m_db.execSql(QStringLiteral("INSERT INTO itemstofolders (folder_id,item_id) VALUES (?,?)"),
                                        { folderExternal, externalId });
            }
            return ok;
        });
        if (!found)
            qWarning().noquote() << "no main category for " + id;
    }
    recountFolders();
    emit m_worker.getStatus(Shopware::tr("Erledigt"), 100, 100);
}

void JtlStockSync::recountFolders()
{
    // Items are counted by the folder's numeric id, links by its external id, so each folder is
    // looked up under both keys. A folder with 5 items and 3 links shows 8.
    QHash<QString, int> direct;
    for (const DbRow &r : m_db.selectRows(QStringLiteral("SELECT folder, COUNT(*) AS n FROM items GROUP BY folder")))
        direct.insert(r.value(QStringLiteral("folder")).toString(), r.value(QStringLiteral("n")).toInt());
    QHash<QString, int> links;
    for (const DbRow &r : m_db.selectRows(QStringLiteral("SELECT folder_id, COUNT(*) AS n FROM itemstofolders GROUP BY folder_id")))
        links.insert(r.value(QStringLiteral("folder_id")).toString(), r.value(QStringLiteral("n")).toInt());
    const DbRows folders = m_db.selectRows(QStringLiteral("SELECT id, externalid FROM folders WHERE externalid <> ''"));
    for (const DbRow &f : folders) {
        const QString id = f.value(QStringLiteral("id")).toString();
        // A folder missing from either hash counts 0 there, so a folder that has just been emptied
        // is reset too.
        emit m_worker.ChangeFolderCount(id.toInt(), direct.value(id) + links.value(f.value(QStringLiteral("externalid")).toString()),
                                        true);
    }
}
