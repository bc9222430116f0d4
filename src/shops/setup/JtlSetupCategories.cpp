/*
 * Reads the JTL-Wawi categories as a flat list and turns such a list into tree items. read works
 * without any widget; fill takes the list and does the work on the widget. It first indexes the
 * categories by parent id, then creates the top items, hangs the children below them through
 * TreeBuild and only then hands the items to the widget.
 */
#include "JtlSetupCategories.h"

#include "JtlSetupSession.h"

#include "db/Dbfunc.h"
#include "shops/jtl/JtlCategoryTree.h"

#include <QHash>
#include <QSet>
#include <QTreeWidget>
#include <QUuid>

namespace {

// State of one fill. It points to the caller's list and keeps indexes into it, so the list must
// not change while the tree is built.
struct TreeBuild
{
    QHash<qint64, QList<int>> children; // parent id -> indexes into the list
    const QList<ShopCategory> *list = nullptr;
    QSet<qint64> added;
    qint64 selectId = 0;
    QTreeWidgetItem *selected = nullptr;

    QTreeWidgetItem *item(const ShopCategory &c)
    {
        auto *it = new QTreeWidgetItem(QStringList{ c.name });
        it->setData(0, Qt::UserRole, c.id);
        it->setData(0, Qt::UserRole + 1, c.parentId);
        if (c.id == selectId)
            selected = it;
        return it;
    }

    // Works depth first. An id is marked before its own children are added, so a duplicate or a
    // parent link that loops back is skipped instead of recursing for ever.
    void addChildren(QTreeWidgetItem *parent, qint64 id)
    {
        for (int index : children.value(id)) {
            const ShopCategory &c = list->at(index);
            if (added.contains(c.id))
                continue;
            added.insert(c.id);
            QTreeWidgetItem *child = item(c);
            parent->addChild(child);
            addChildren(child, c.id);
        }
    }
};

} // namespace

JtlSetupCategories::Result JtlSetupCategories::read(const QString &connectionText)
{
    Result result;
    Dbfunc db(QStringLiteral("SetupJtlTree"));
    // The random name keeps this connection apart from that of another read still running. The
    // session is declared after db and so closes the connection before db is destroyed.
    JtlSetupSession session(db, connectionText,
                            QStringLiteral("fromSetupTree_") + QUuid::createUuid().toString(QUuid::Id128));
    if (!session.isOpen()) {
        result.error = session.error();
        return result;
    }
    // Tells an empty tree from a connection that did not open.
    result.opened = true;
    QStringList allIds;
    result.categories = JtlCategoryTree(session.jtl()).read(0, allIds);
    return result;
}

void JtlSetupCategories::fill(QTreeWidget *tree, const QList<ShopCategory> &categories, qint64 selectId)
{
    TreeBuild build;
    build.list = &categories;
    build.selectId = selectId;
    QSet<qint64> ids;
    for (int i = 0; i < categories.size(); ++i) {
        // For category 5 with parent 0 and category 7 with parent 5, the index of 7 is filed under
        // 5; 5 becomes a top item because 0 is not in ids.
        build.children[categories.at(i).parentId].append(i);
        ids.insert(categories.at(i).id);
    }

    tree->setUpdatesEnabled(false);
    tree->clear();
    auto *all = new QTreeWidgetItem(QStringList{ tr("Alle Kategorien synchronisieren") });
    all->setData(0, Qt::UserRole, 0);
    all->setData(0, Qt::UserRole + 1, 0);
    tree->addTopLevelItem(all);
    QList<QTreeWidgetItem *> top;
    // Top level: every category whose parent is not itself listed (the
    // tree's root, normally 0).
    for (const ShopCategory &c : categories) {
        if (ids.contains(c.parentId) || build.added.contains(c.id))
            continue;
        build.added.insert(c.id);
        top << build.item(c);
    }
    // The whole tree is built before it enters the widget, which then lays
    // it out once; every item with children is shown open.
    for (QTreeWidgetItem *it : top)
        build.addChildren(it, it->data(0, Qt::UserRole).toLongLong());
    tree->addTopLevelItems(top);
    tree->expandAll();
    // selected is still null when no item was created for selectId; the entry for all categories
    // is taken then.
    tree->setCurrentItem(build.selected ? build.selected : all);
    tree->clearSelection();
    (build.selected ? build.selected : all)->setSelected(true);
    tree->setUpdatesEnabled(true);
}
