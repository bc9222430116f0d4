/*
 * Turns indented, tab-separated folder lines into a tree of FolderTreeItem nodes and serves it to
 * a Qt tree view. Each index carries its node pointer, so view calls go straight from index to
 * node, while callers that know just an id or external id go through two hashes. Hashes,
 * expandedNodes and searchAgentRoot hold bare pointers into the tree, so a node must be registered
 * when it joins and unregistered before it is deleted. Structural changes run between the begin
 * and end calls of QAbstractItemModel; count changes then travel upwards through resumParents, and
 * on MySQL can also go out as a database notice.
 */
#include "FolderModel.h"

#include "FolderTreeBuilder.h"
#include "FolderTreeItem.h"
#include "common/AppFlags.h"
#include "common/Clock.h"
#include "db/Dbfunc.h"

#include <QCoreApplication>
#include <QFont>
#include <QIcon>
#include <QItemSelectionModel>
#include <QTreeView>
#include <algorithm>

namespace {

// The marker travels inside the folder name, and both parsing and renaming cut it out and clear
// the active flag instead. It is translated on each call, so names must carry it in the language
// now in use; otherwise the folder counts as active and shows the marker text.
const QString inactiveMarker()
{
    return QCoreApplication::translate("FolderModel", "(Inaktiv)");
}

// A name with a colon counts as a complete path and passes unchanged. "Analysis" becomes
// ":/smallimages/images/Analysis.png", "help-file" gets ".ico", and a name that already has a dot
// keeps its own ending.
QString resourcePath(const QString &icon)
{
    if (icon.contains(QLatin1Char(':')))
        return icon;
    QString name = icon;
    if (!name.contains(QLatin1Char('.')))
        name += icon == QLatin1String("help-file") ? QStringLiteral(".ico") : QStringLiteral(".png");
    return QStringLiteral(":/smallimages/images/") + name;
}

// The walk starts at the parent, so a node is not its own ancestor, and a null node has none.
bool isAncestor(const FolderTreeItem *ancestor, const FolderTreeItem *node)
{
    for (const FolderTreeItem *p = node ? node->parent : nullptr; p; p = p->parent)
        if (p == ancestor)
            return true;
    return false;
}

// Equal neighbours count as sorted, as do lists of no or one child. insertSorted relies on this
// test before it looks for a single insertion row.
bool childrenSorted(const FolderTreeItem *parent)
{
    for (int i = 1; i < parent->childCount(); ++i)
        if (parent->children.at(i)->name < parent->children.at(i - 1)->name)
            return false;
    return true;
}

} // namespace

// Parsing runs here without reset signals, since nothing can be connected to the model yet; a
// later reload has to go through rebuild. The root itself is not registered, so look-ups by id do
// not return it.
FolderModel::FolderModel(const QString &description, Dbfunc *dbfunc_, QTreeWidget *adList_,
                         QObject *parent, QTreeView *treeView_)
    : QAbstractItemModel(parent)
    , dbfunc(dbfunc_)
    , adList(adList_)
    , treeView(treeView_)
{
    rootItem = new FolderTreeItem(0, 0, QStringLiteral("Kalvento"), QString());
    parseFolderLines(description.split(QLatin1Char('\n')), rootItem);
}

FolderModel::~FolderModel()
{
    delete rootItem;
}

// --- Building ---------------------------------------------------------------

void FolderModel::rebuild(const QString &description)
{
    // The reset brackets the deletion because views hold indexes with raw node pointers. The
    // hashes, the expanded list and searchAgentRoot must be emptied before parsing, or they would
    // keep pointers to deleted nodes. Node pointers that callers kept from before are invalid
    // afterwards.
    beginResetModel();
    delete rootItem;
    nodesById.clear();
    nodesByExternalId.clear();
    expandedNodes.clear();
    adRowsById.clear();
    iconCache.clear();
    searchAgentRoot = nullptr;
    rootItem = new FolderTreeItem(0, 0, QStringLiteral("Kalvento"), QString());
    parseFolderLines(description.split(QLatin1Char('\n')), rootItem);
    endResetModel();
}

// Emits no model signals, so it may run only during construction or inside a model reset. Leading
// spaces give the depth, and a parent's line must come before those of its children.
void FolderModel::parseFolderLines(const QStringList &lines, FolderTreeItem *parent)
{
    // Two parallel stacks: parents.last() takes the next node, and depths.last() is the
    // indentation of its children. For depths 0, 1, 1, 0 the second line pushes the first folder,
    // the third stays below it, and the fourth pops back to the root.
    QList<FolderTreeItem *> parents{parent};
    QList<int> depths{0};

    for (const QString &rawLine : lines) {
        int depth = 0;
        while (depth < rawLine.size() && rawLine.at(depth) == QLatin1Char(' '))
            ++depth;
        // Depth has to be counted before trimming. Trimming also removes tabs at the end, so
        // trailing empty fields may be absent; f.value() further down returns an empty string for
        // those, where at() would assert.
        const QString line = rawLine.trimmed();
        if (line.isEmpty())
            continue;
        const QStringList f = line.split(QLatin1Char('\t'));
        // Icon, name, id and kind are required. A shorter line is skipped before the stacks
        // change, so it does not disturb the nesting of the lines after it.
        if (f.size() < 4) {
            qWarning().noquote() << "Can't load Folder " + line;
            continue;
        }

        // An increase of any size goes down one level, to the last child added. If there is no
        // child yet, the line stays at the current level.
        if (depth > depths.last()) {
            if (parents.last()->childCount() > 0) {
                parents << parents.last()->children.last();
                depths << depth;
            }
        } else {
            // The size check keeps the starting parent on the stack, so parents.last() stays valid
            // for any indentation.
            while (depth < depths.last() && parents.size() > 1) {
                parents.removeLast();
                depths.removeLast();
            }
        }

        QString icon = f.at(0);
        if (icon == QLatin1String("§"))
            icon.clear();
        QString name = f.at(1);
        bool active = true;
        if (name.contains(inactiveMarker())) {
            active = false;
            name.remove(inactiveMarker());
        }
        // toInt() yields 0 for text that is not a number, and flags() makes a node with id 0
        // unselectable.
        auto *node = new FolderTreeItem(f.at(2).toInt(), f.at(3).toInt(), name, icon, f.value(7),
                                        f.value(8), f.value(9), f.value(10), f.value(11),
                                        f.value(12), f.value(13));
        node->count = f.value(4).toInt();
        node->externalId = f.value(5);
        node->expanded = f.value(6) == QLatin1String("1");
        node->active = active;

        FolderTreeItem *top = parents.last();
        // The node's id and external id are set by now, as registerNode needs both for its keys.
        top->appendChild(node, false);
        registerNode(node);
        if (node->id == -5)
            searchAgentRoot = node;
        // A parent is noted when a child arrives, so an expanded folder without children does not
        // enter the list.
        if (top->expanded && !expandedNodes.contains(top))
            expandedNodes << top;
        // For kind -1 the children's sum replaces the count from the parent's own line. Children
        // with 2 and 3 take it to 2, then to 5.
        if (top->kind == -1) {
            int sum = 0;
            for (FolderTreeItem *c : qAsConst(top->children))
                sum += c->count;
            top->count = sum;
        }
    }
}

// Descends into the children, so a ready-made subtree can be attached in one go. The external id
// must be set beforehand, because a node with an empty one gets no entry in the second hash.
void FolderModel::registerNode(FolderTreeItem *node)
{
    nodesById.insert(node->id, node);
    if (!node->externalId.isEmpty())
        nodesByExternalId.insert(node->externalId, node);
    for (FolderTreeItem *c : qAsConst(node->children))
        registerNode(c);
}

void FolderModel::unregisterSubtree(FolderTreeItem *node)
{
    // Removing by key and value takes out this node alone and keeps others that share its id. It
    // works only while id and external id are the same as at registration; a changed key would
    // leave a dangling pointer behind.
    nodesById.remove(node->id, node);
    if (!node->externalId.isEmpty())
        nodesByExternalId.remove(node->externalId, node);
    expandedNodes.removeAll(node);
    if (searchAgentRoot == node)
        searchAgentRoot = nullptr;
    for (FolderTreeItem *c : qAsConst(node->children))
        unregisterSubtree(c);
}

// --- QAbstractItemModel -----------------------------------------------------

FolderTreeItem *FolderModel::nodeFromIndex(const QModelIndex &index) const
{
    if (!index.isValid())
        return nullptr;
    return static_cast<FolderTreeItem *>(index.internalPointer());
}

// The root maps to the invalid index, which is Qt's way to name the top level, so callers can pass
// the result straight to beginInsertRows. A detached node also gives an invalid index, so the
// result alone does not tell the two apart.
QModelIndex FolderModel::indexForNode(FolderTreeItem *node) const
{
    if (!node || node == rootItem || !node->parent)
        return QModelIndex();
    const int row = node->row();
    if (row < 0)
        return QModelIndex();
    return createIndex(row, 0, node);
}

QModelIndex FolderModel::index(int row, int column, const QModelIndex &parent) const
{
    if (column != 0 || row < 0)
        return QModelIndex();
    if (parent.isValid() && parent.column() != 0)
        return QModelIndex();
    FolderTreeItem *p = parent.isValid() ? nodeFromIndex(parent) : rootItem;
    FolderTreeItem *c = p ? p->child(row) : nullptr;
    return c ? createIndex(row, column, c) : QModelIndex();
}

QModelIndex FolderModel::parent(const QModelIndex &index) const
{
    FolderTreeItem *node = nodeFromIndex(index);
    // Top-level folders report no parent, which keeps the root node hidden from the view.
    if (!node || !node->parent || node->parent == rootItem)
        return QModelIndex();
    return indexForNode(node->parent);
}

int FolderModel::rowCount(const QModelIndex &parent) const
{
    // By Qt convention only column 0 has children.
    if (parent.column() > 0)
        return 0;
    FolderTreeItem *p = parent.isValid() ? nodeFromIndex(parent) : rootItem;
    return p ? p->childCount() : 0;
}

int FolderModel::columnCount(const QModelIndex &) const
{
    return 1;
}

// The order of the tests is the priority: "block" wins over the collision flag, that over the
// preset icon, and that over the sign for inactive folders. An inactive folder with a preset
// therefore shows the preset icon, and kind -33 keeps its own icon even when inactive.
QString FolderModel::decorationPath(const FolderTreeItem *node)
{
    if (node->icon.isEmpty())
        return QString();
    if (node->icon == QLatin1String("block"))
        return QStringLiteral(":/image32/images32/Prohibit.png");
    if (node->isCollidingSearchAgent())
        return QStringLiteral(":/smallimages/images/Flag-red.png");
    if (node->hasPreset())
        return QStringLiteral(":/smallimages/images/Open-folder-info.png");
    if (node->active || node->kind == -33)
        return resourcePath(node->icon);
    return QStringLiteral(":/smallimages/images/delete-file.png");
}

QVariant FolderModel::data(const QModelIndex &index, int role) const
{
    FolderTreeItem *node = nodeFromIndex(index);
    if (!node)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        // The count is added for display only, as in "Name (3)"; node->name stays bare, so sorting
        // and renaming do not have to strip it.
        if (node->count > 0)
            return node->name + QStringLiteral(" (") + QString::number(node->count) + QLatin1Char(')');
        return node->name;
    case Qt::DecorationRole: {
        const QString path = decorationPath(node);
        if (path.isEmpty())
            return QVariant();
        // The cache is keyed by path, not by node, so a node whose icon changes just leads to
        // another entry and nothing has to be invalidated.
        auto it = iconCache.constFind(path);
        if (it == iconCache.constEnd())
            it = iconCache.insert(path, QIcon(path));
        return *it;
    }
    case Qt::FontRole: {
        if (index.column() != 0)
            return QVariant();
        QFont font;
        if (node->count > 0
            && (node->id == -2 || node->id == -3 || node->kind == -5 || node->kind == -4
                || node->kind == -1))
            font.setWeight(QFont::Bold);
        // Independent of the bold test above, so an inactive folder with a count can be bold,
        // struck out and italic at once.
        if (!node->active) {
            font.setStrikeOut(true);
            font.setItalic(true);
        }
        return font;
    }
    case Qt::ToolTipRole:
        if (node->isCollidingSearchAgent())
            return tr("Die Ergebnisse dieses Suchagenten liegen in einem Ordner, der bereits "
                      "belegt ist (%1). Der Suchagent kann nicht verschoben oder gelöscht werden.")
                .arg(node->id);
        return QVariant();
    case Qt::UserRole:
        return QString::number(node->id);
    default:
        return QVariant();
    }
}

QVariant FolderModel::headerData(int, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return rootItem->name;
    return QVariant();
}

Qt::DropActions FolderModel::supportedDropActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

// The tests run from fixed ids to kinds, and the first match decides, so a special id overrides
// its kind. With kind -4, id 12 can be dragged and dropped on, while a negative id not caught
// earlier only accepts drops.
Qt::ItemFlags FolderModel::flags(const QModelIndex &index) const
{
    FolderTreeItem *node = nodeFromIndex(index);
    if (!node)
        return Qt::NoItemFlags;
    const Qt::ItemFlags base = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    const int id = node->id;
    const int kind = node->kind;
    // Enabled without being selectable: the user can open these headings but not pick them.
    if (id == -33 || id == -20 || id == 0)
        return Qt::ItemIsEnabled;
    if (id == -10 || id == -4)
        return base | Qt::ItemIsDropEnabled;
    if (kind == -9 || id == -9)
        return base | Qt::ItemIsDropEnabled;
    // Search agents accept no drops. A colliding one cannot be dragged either, which matches what
    // its tooltip tells the user.
    if (kind == -5 && id != -5)
        return node->isCollidingSearchAgent() ? base : base | Qt::ItemIsDragEnabled;
    if (kind == -1)
        return base | Qt::ItemIsDropEnabled;
    if (kind == -20 || kind == -10 || kind == -4) {
        // Only user folders move; "Spam" and the sale stages are fixed.
        if (id > 0)
            return base | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
        return base | Qt::ItemIsDropEnabled;
    }
    return base;
}

// --- Look-ups ---------------------------------------------------------------

FolderTreeItem *FolderModel::findFolder(int id) const
{
    const auto nodes = nodesById.values(id);   // newest first
    // Several nodes can share an id. QMultiHash lists the latest insertion first, so last() is the
    // node registered first, and a later duplicate does not take over until that one is
    // unregistered.
    return nodes.isEmpty() ? nullptr : nodes.last();
}

// Walks the matches from the back, so among duplicates the earliest registered descendant wins, in
// line with findFolder. The starting node itself does not count.
void FolderModel::findFolderBelow(int id, FolderTreeItem *node, FolderTreeItem *&result) const
{
    const auto nodes = nodesById.values(id);
    for (int i = nodes.size() - 1; i >= 0; --i) {
        if (isAncestor(node, nodes.at(i))) {
            result = nodes.at(i);
            return;
        }
    }
}

FolderTreeItem *FolderModel::findFolderByExternalId(const QString &externalId) const
{
    if (externalId.isEmpty())
        return nullptr;
    const auto nodes = nodesByExternalId.values(externalId);
    return nodes.isEmpty() ? nullptr : nodes.last();
}

// Lists each child directly before its own descendants and leaves out the starting node's id. Ids
// are appended, so the caller must clear the list if it needs a fresh one.
void FolderModel::collectChildFolderIds(FolderTreeItem *node, QStringList &list) const
{
    if (!node)
        return;
    for (FolderTreeItem *c : qAsConst(node->children)) {
        list << QString::number(c->id);
        collectChildFolderIds(c, list);
    }
}

// Goes through findFolder and so judges only the first registered node for each id;
// subtreeContainsFolder checks all nodes that bear the id.
bool FolderModel::folderContains(int outerId, int innerId) const
{
    if (outerId == innerId)
        return false;
    FolderTreeItem *outer = findFolder(outerId);
    FolderTreeItem *inner = findFolder(innerId);
    return outer && inner && isAncestor(outer, inner);
}

bool FolderModel::subtreeContainsFolder(int id, FolderTreeItem *node) const
{
    const auto nodes = nodesById.values(id);
    for (FolderTreeItem *n : nodes)
        if (isAncestor(node, n))
            return true;
    return false;
}

// --- View helpers -----------------------------------------------------------

void FolderModel::selectFolder(int id)
{
    const QModelIndex idx = indexForNode(findFolder(id));
    // Checked before the selection is cleared, so an unknown id leaves the user's selection as it
    // was.
    if (!idx.isValid() || !treeView)
        return;
    if (treeView->selectionModel())
        treeView->selectionModel()->clearSelection();
    treeView->setCurrentIndex(idx);
}

void FolderModel::expandNode(FolderTreeItem *node)
{
    const QModelIndex idx = indexForNode(node);
    if (idx.isValid() && treeView)
        treeView->expand(idx);
}

void FolderModel::expandStoredFolders()
{
    // Works on a copy, because expand() emits signals and a connected slot may change
    // expandedNodes during the loop.
    const auto nodes = expandedNodes;
    for (FolderTreeItem *node : nodes)
        expandNode(node);
}

// --- Changing the tree ------------------------------------------------------

void FolderModel::nodeChanged(FolderTreeItem *node)
{
    // The root and detached nodes have no valid index, so for them nothing is emitted. Without a
    // role list, views read all roles again.
    const QModelIndex idx = indexForNode(node);
    if (idx.isValid())
        emit dataChanged(idx, idx);
}

// Appends at the end without sorting. The parent must not be null. Registration happens before
// endInsertRows, so slots that react to the new row can already find the node by id.
void FolderModel::attachFolderNode(FolderTreeItem *parent, FolderTreeItem *node)
{
    const int row = parent->childCount();
    beginInsertRows(indexForNode(parent), row, row);
    parent->appendChild(node, false);
    registerNode(node);
    endInsertRows();
}

// A single insertion row makes sense only in a sorted list; otherwise the node is appended and all
// children are sorted. Names compare by character code, so "Z" comes before "a".
void FolderModel::insertSorted(FolderTreeItem *parent, FolderTreeItem *node)
{
    if (childrenSorted(parent)) {
        const int row = parent->sortedInsertRow(node->name);
        beginInsertRows(indexForNode(parent), row, row);
        parent->insertChild(row, node);
        registerNode(node);
        endInsertRows();
        return;
    }
    attachFolderNode(parent, node);
    // The children were out of order: sort them all, as a layout change.
    emit layoutAboutToBeChanged({indexForNode(parent)}, QAbstractItemModel::VerticalSortHint);
    // Read after layoutAboutToBeChanged, because views may create persistent indexes in answer to
    // that signal, and these must be remapped too.
    const QModelIndexList before = persistentIndexList();
    QList<FolderTreeItem *> nodes;
    for (const QModelIndex &p : before)
        nodes << nodeFromIndex(p);
    // Changes only the order within the list; the node pointers stay the same, so the hashes need
    // no update. Equal names keep their order.
    std::stable_sort(parent->children.begin(), parent->children.end(),
                     [](const FolderTreeItem *a, const FolderTreeItem *b) { return a->name < b->name; });
    QModelIndexList after;
    // Each persistent index follows its node to the new row. With C and A present and B added, the
    // order becomes A, B, C, and an index on C moves from row 0 to row 2.
    for (int i = 0; i < before.size(); ++i)
        after << (nodes.at(i) ? createIndex(nodes.at(i)->row(), before.at(i).column(), nodes.at(i))
                              : QModelIndex());
    changePersistentIndexList(before, after);
    emit layoutChanged({indexForNode(parent)}, QAbstractItemModel::VerticalSortHint);
}

void FolderModel::addSearchAgentFolder(const QString &name, int id, int parentFolderId)
{
    // A parent id below 1 or one that is not found falls back to the node with id -5. If the
    // description had no such line, no folder is added.
    FolderTreeItem *parent = parentFolderId < 1 ? nullptr : findFolder(parentFolderId);
    if (!parent)
        parent = searchAgentRoot;
    if (!parent)
        return;
    insertSorted(parent, new FolderTreeItem(id, -5, name, QStringLiteral("Analysis")));
}

void FolderModel::addUserFolder(const QString &name, int id, const QModelIndex &parentIndex, int kind,
                                bool sort)
{
    // An invalid index means the top level.
    FolderTreeItem *parent = parentIndex.isValid() ? nodeFromIndex(parentIndex) : rootItem;
    QString icon = QStringLiteral("Open-folder-full");
    if (kind == -4)
        icon = QStringLiteral("Open-folder-full_blue");
    else if (kind == -9)
        icon = QStringLiteral("folder_green");
    auto *node = new FolderTreeItem(id, kind, name, icon);
    if (sort)
        insertSorted(parent, node);
    else
        attachFolderNode(parent, node);
}

void FolderModel::renameFolderNode(const QModelIndex &index)
{
    if (index.isValid()) {
        emit dataChanged(index, index);
        return;
    }
    // The new name is already in the node; without an index, this empty layout change makes views
    // refresh as a whole. No row moves, so no persistent index needs mapping.
    emit layoutAboutToBeChanged();
    emit layoutChanged();
}

bool FolderModel::removeNode(FolderTreeItem *node)
{
    if (!node || !node->parent)
        return false;
    FolderTreeItem *parent = node->parent;
    // The row is read while the node is still in its parent's list. Unregistering comes before the
    // deletion because it reads the keys and children of the whole subtree.
    const int row = node->row();
    if (row < 0)
        return false;
    beginRemoveRows(indexForNode(parent), row, row);
    parent->removeChild(node);
    unregisterSubtree(node);
    node->parent = nullptr;
    endRemoveRows();
    // The views have let go of every index into the subtree.
    delete node;
    // Comes last, so the sum no longer includes the removed node's count.
    resumParents(parent);
    return true;
}

bool FolderModel::removeFolderRow(const QModelIndex &index)
{
    // Top-level folders have an invalid parent index, so they are refused here too.
    // removeFolderWithExternalId calls removeNode directly and is not bound by this.
    if (!index.isValid() || !index.parent().isValid())
        return false;
    return removeNode(nodeFromIndex(index));
}

void FolderModel::moveFolderNode(FolderTreeItem *node, FolderTreeItem *newParent)
{
    FolderTreeItem *oldParent = node->parent;
    // Moving a node below itself or its own descendant would cut the branch off in a cycle. These
    // tests also keep the arguments valid for beginMoveRows, whose result is not checked.
    if (!oldParent || !newParent || oldParent == newParent || node == newParent
        || isAncestor(node, newParent))
        return;
    const int row = node->row();
    // The parents differ, so taking the node out does not shift this row. Ids and pointers stay
    // the same, and the hashes need no update.
    const int dest = newParent->childCount();
    beginMoveRows(indexForNode(oldParent), row, row, indexForNode(newParent), dest);
    oldParent->removeChild(node);
    newParent->appendChild(node, false);
    endMoveRows();
    resumParents(oldParent);
    resumParents(newParent);
}

// Re-sums a search-agent folder (and "Suchagent" above it) from its children.
void FolderModel::resumParents(FolderTreeItem *parent)
{
    auto resum = [this](FolderTreeItem *n) {
        int sum = 0;
        for (FolderTreeItem *c : qAsConst(n->children))
            sum += c->count;
        // Announced only on a real change, which spares the views needless updates.
        if (sum != n->count) {
            n->count = sum;
            nodeChanged(n);
        }
    };
    if (!parent || parent->kind != -1)
        return;
    // The inner folder goes first because the sum above includes it. If an agent rises from 2 to 5
    // beside one with 1, its folder goes from 3 to 6, and the node with id -5 then adds up the 6.
    resum(parent);
    if (parent->id != -5 && parent->parent && parent->parent->id == -5)
        resum(parent->parent);
}

// --- Slots ------------------------------------------------------------------

void FolderModel::ChangeFolderCount(int folder, int changevalue, bool setcount, bool fromSyncOnly)
{
    // A relative change of 0 does nothing, but setting a count to 0 is a real request and passes.
    if (changevalue == 0 && !setcount)
        return;
    FolderTreeItem *node = findFolder(folder);
    if (!node)
        return;
    const int old = node->count;
    // Counts stop at zero: 2 changed by -5 gives 0. The notice below compares with the old count,
    // so a change lost to this limit sends none.
    node->count = qMax(0, setcount ? changevalue : old + changevalue);
    nodeChanged(node);
    resumParents(node->parent);
    if (!fromSyncOnly && node->count != old && dbfunc && dbfunc->isMySql) {
        // Copied so that the notice carries this change's value, even if the node's count moves on
        // before the function runs.
        const int count = node->count;
        dbfunc->writeApart([this, folder, count] { publishCountNotice(folder, count); });
    }
}

void FolderModel::ChangeFolderCount(int folder, int changevalue, bool setcount)
{
    ChangeFolderCount(folder, changevalue, setcount, false);
}

void FolderModel::ChangeFolderCount(int folder, int changevalue)
{
    ChangeFolderCount(folder, changevalue, false, false);
}

void FolderModel::publishCountNotice(int folder, int count)
{
    QVariantMap history;
    history.insert(QStringLiteral("price"), 0);
    history.insert(QStringLiteral("pricetype"), 0);
    history.insert(QStringLiteral("indate"), Clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    // Folder and count stand in the text itself: folder 12 with count 5 ends in "(12,5)".
    history.insert(QStringLiteral("textinfo"),
                   tr("Alle Konten wurden synchronsiert (%1,%2)").arg(folder).arg(count));
    history.insert(QStringLiteral("title"), tr("Synchronisierung"));
    history.insert(QStringLiteral("platform"), QString());
    history.insert(QStringLiteral("infotype"), QStringLiteral("sync"));
    history.insert(QStringLiteral("itemid"), QStringLiteral("0"));
    // Must come first, since the clienttoserver row refers to this record by the id returned here.
    const int newsId = dbfunc->insertRecord(history, QStringLiteral("itemshistory"));
    if (AppFlags::syncStation() == AppFlags::SyncStation::Other) {
        QVariantMap row;
        row.insert(QStringLiteral("newsid"), newsId);
        dbfunc->insertRecord(row, QStringLiteral("clienttoserver"));
    }
}

// Only the icon stores the mode. "block" is a keyword that decorationPath turns into its own
// picture, while the other two are full paths; any value except 1 and 2 brings back the normal
// icon.
void FolderModel::SetSearchAgentBlockMode(int folder, int blocked)
{
    FolderTreeItem *node = findFolder(folder);
    if (!node)
        return;
    if (blocked == 1)
        node->icon = QStringLiteral("block");
    else if (blocked == 2)
        node->icon = QStringLiteral(":/image32/images32/Order.png");
    else
        node->icon = QStringLiteral(":/smallimages/images/Analysis.png");
    nodeChanged(node);
}

// Can be called repeatedly. It must run before CheckAndAddInterfaceApi, which adds no new entry
// while the node with id -33 is absent.
void FolderModel::CheckAndAddInterfaceFolder()
{
    if (findFolder(-33))
        return;
    attachFolderNode(rootItem, new FolderTreeItem(-33, -33, tr("Schnittstellen"),
                                                  QStringLiteral("Inventory-maintenance")));
}

void FolderModel::CheckAndAddInterfaceApi(int id, QString externalId, QString name, QString type)
{
    FolderTreeItem *interfaces = findFolder(-33);
    if (FolderTreeItem *existing = findFolderByExternalId(externalId)) {
        existing->name = name;
        nodeChanged(existing);
        return;
    }
    if (!interfaces)
        return;
    auto *node = new FolderTreeItem(id, -33, name, QStringLiteral("Inventory-maintenance"));
    // Set before attaching, because registerNode reads it then; set later, the entry could not be
    // found by its external id, and child folders would miss their parent.
    node->externalId = externalId;
    node->icon = FolderTreeBuilder::iconForPlatform(type, QStringLiteral("Inventory-maintenance"));
    attachFolderNode(interfaces, node);
    if (!expandedNodes.contains(interfaces))
        expandedNodes << interfaces;
    expandStoredFolders();
}

// Parents must be added before their children, as an unknown parent external id only logs a
// warning. An existing id is renamed if its kind is -33; a folder of another kind with the same id
// is left untouched.
void FolderModel::CheckAndAddInterfaceFolderItem(int id, QString externalId, QString parentExternalId,
                                                 QString name)
{
    FolderTreeItem *parent = findFolderByExternalId(parentExternalId);
    if (!parent) {
        qWarning().noquote() << "Parentfolder " + parentExternalId + " for " + name + " not found";
        return;
    }
    if (FolderTreeItem *existing = findFolder(id)) {
        if (existing->kind == -33) {
            existing->name = name;
            nodeChanged(existing);
        } else {
            qWarning().noquote() << "Shop folder" << id << name << "collides with folder" << existing->name;
        }
        return;
    }
    auto *node = new FolderTreeItem(id, -33, name, QStringLiteral("Open-folder-full"));
    node->externalId = externalId;
    attachFolderNode(parent, node);
}

void FolderModel::removeFolderWithExternalId(QString extId)
{
    // Both forms are tried and the loop does not stop at a hit, so "77" can remove "77_0" and then
    // "77". Each round looks up afresh, so a node that went with the first subtree is not touched
    // again.
    const QString candidates[] = {extId + QStringLiteral("_0"), extId};
    for (const QString &candidate : candidates) {
        qInfo().noquote() << "try to remove external folder" << candidate;
        FolderTreeItem *node = findFolderByExternalId(candidate);
        if (!node)
            continue;
        qInfo().noquote() << "external folder found";
        if (indexForNode(node).isValid()) {
            qInfo().noquote() << "remove";
            removeNode(node);
        }
    }
}

void FolderModel::renameFolderWithExternalId(QString extId, QString newName)
{
    FolderTreeItem *node = findFolderByExternalId(extId);
    if (!node)
        return;
    // The name decides the state both ways: with the marker the folder becomes inactive, without
    // it active again. Trimming removes the gap the marker leaves, so "Shop (Inaktiv)" becomes
    // "Shop".
    if (newName.contains(inactiveMarker())) {
        newName.remove(inactiveMarker());
        node->name = newName.trimmed();
        node->active = false;
    } else {
        node->name = newName;
        node->active = true;
    }
    nodeChanged(node);
}
