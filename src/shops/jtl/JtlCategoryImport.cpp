/*
 * Brings the folders table in line with the JTL-Wawi category tree and reports the changes to the
 * worker by signals. run() reads the whole tree before it changes any category folder, lets
 * removeVanished() clear out folders whose category is gone, and then updates or inserts one
 * folder per category. External ids of the form uid_number link the two sides. The order of the
 * tree matters: a parent comes before its children, so its folder row can be found when they are
 * filed.
 */
#include "JtlCategoryImport.h"

#include "JtlCategoryTree.h"
#include "JtlDatabase.h"

#include "db/AdWrites.h"
#include "db/Dbfunc.h"
#include "db/InterfaceRemoval.h"
#include "db/FolderSql.h"
#include "shops/ShopNotice.h"
#include "shops/Shopware.h"

#include <QStringList>

JtlCategoryImport::JtlCategoryImport(Shopware &worker, Dbfunc &db, JtlDatabase &jtl)
    : m_worker(worker)
    , m_db(db)
    , m_jtl(jtl)
{
}

// allIds has to hold the ids of the whole category table, not just the listed part of the tree: a
// folder whose category still exists outside the chosen start category is kept.
void JtlCategoryImport::removeVanished(const QStringList &allIds, int rootId)
{
    const QString uid = m_worker.current.interfaceUid;
    QVariantList own;
    const QString ownRows = InterfaceRemoval::matchesUid(QStringLiteral("externalid"), uid, false, &own);
    const DbRows folders = m_db.selectRows(QStringLiteral("SELECT id, externalid FROM folders WHERE ") + ownRows, own);
    for (const DbRow &row : folders) {
        const QString externalId = row.value(QStringLiteral("externalid")).toString();
        if (!externalId.startsWith(uid + QLatin1Char('_')))
            continue;
        const QStringList parts = externalId.split(QLatin1Char('_'));
        // Only ids of exactly two parts are considered, so "ab_12" can be removed while the root
        // folder "ab_0" and ids with further underscores stay.
        if (parts.size() != 2 || parts.at(1) == QLatin1String("0") || allIds.contains(parts.at(1)))
            continue;
        const QString id = row.value(QStringLiteral("id")).toString();
        m_db.execSql(QStringLiteral("DELETE FROM folders WHERE externalid=?"), { externalId });
        // Folder links are stored by external id, whereas items.folder holds the folder's row id;
        // hence the two different keys here and below.
        m_db.execSql(QStringLiteral("DELETE FROM itemstofolders WHERE folder_id=?"), { externalId });
        QList<qlonglong> filed;
        for (const QVariantMap &item : FolderSql::selectBound(
                 &m_db, QStringLiteral("SELECT id FROM items WHERE folder=? ORDER BY id"), { id.toInt() }))
            filed << item.value(QStringLiteral("id")).toLongLong();
        // The items are passed on together with the folder they were read from, and go to the root
        // folder.
        if (!filed.isEmpty())
            ShopNotice::leftAlone(m_worker, m_db,
                                  AdWrites(&m_db).moveToFolder(AdSelection::seenIn(filed, id.toInt()), int(rootId)));
        emit m_worker.removeFolderWithExternalId(externalId);
    }
}

bool JtlCategoryImport::run()
{
    m_worker.lastError.clear();
    const QString uid = m_worker.current.interfaceUid;
    // The root folder is ensured before the tree is read, because its row id is the target for
    // items of removed folders.
    const int rootId = m_worker.ensureRootFolder(m_db, QStringLiteral("JTL"));

    QStringList allIds;
    bool failed = false;
    JtlCategoryTree tree(m_jtl);
    const QList<ShopCategory> categories = tree.read(m_worker.current.rootCategory, allIds, &failed);
    // Leaving here is essential: with an incomplete allIds, removeVanished() would take existing
    // categories for vanished ones.
    if (failed) {
        m_worker.lastError = Shopware::tr("Die Kategorien konnten nicht aus JTL-Wawi gelesen werden: %1")
                                 .arg(m_jtl.lastErrorText());
        return false;
    }
    removeVanished(allIds, rootId);

    for (const ShopCategory &c : categories) {
        // With uid "ab", category 12 below 5 has the external id "ab_12" and the parent "ab_5". A
        // parentId of 0 leads to the root folder "ab_0".
        const QString parentExternal = uid + QLatin1Char('_') + QString::number(c.parentId);
        const QString externalId = uid + QLatin1Char('_') + QString::number(c.id);
        const QString parentFolder =
            m_db.selectValue(QStringLiteral("SELECT id FROM folders WHERE externalid=?"), { parentExternal });
        const DbRows own =
            m_db.selectRows(QStringLiteral("SELECT id, folderparentid FROM folders WHERE externalid=?"), { externalId });
        if (!own.isEmpty()) {
            const QString id = own.first().value(QStringLiteral("id")).toString();
            const QString storedParent = m_db.selectValue(
                QStringLiteral("SELECT id FROM folders WHERE id=?"), { own.first().value(QStringLiteral("folderparentid")).toInt() });
            // An empty parentFolder must not be written, as toInt() would turn it into parent 0.
            if (!storedParent.isEmpty() && storedParent != parentFolder && !parentFolder.isEmpty()) {
                m_db.execSql(QStringLiteral("UPDATE folders SET folderparentid=? WHERE id=?"),
                             { parentFolder.toInt(), id.toInt() });
                // Sent before the signal below, which announces the folder again with its new
                // parent.
                emit m_worker.removeFolderWithExternalId(externalId);
            }
            m_db.updateRecord({ { QStringLiteral("foldername"), c.name } }, QStringLiteral("folders"),
                              QStringLiteral("id=?"), { id.toInt() });
            emit m_worker.CheckAndAddInterfaceFolderItem(id.toInt(), externalId, parentExternal, c.name);
        } else {
            // If the parent folder is not found, the new folder gets folderparentid 0.
            const int id = m_db.insertRecord({ { QStringLiteral("foldername"), c.name },
                                               { QStringLiteral("modul"), -33 },
                                               { QStringLiteral("externalid"), externalId },
                                               { QStringLiteral("folderparentid"), parentFolder.toInt() },
                                               { QStringLiteral("platform"), QStringLiteral("JTLFolder") } },
                                             QStringLiteral("folders"));
            if (id > 0)
                emit m_worker.CheckAndAddInterfaceFolderItem(id, externalId, parentExternal, c.name);
        }
    }
    return true;
}
