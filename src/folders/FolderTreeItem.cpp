/*
 * Implements the nodes of the folder tree. Each node owns its children and points back to its
 * parent; adding a child sets both links. Siblings can be kept in name order, either by sorting on
 * append or by asking for the row first and inserting there.
 */
#include "FolderTreeItem.h"

#include <QStringList>
#include <algorithm>

FolderTreeItem::FolderTreeItem(int id_, int kind_, const QString &name_, const QString &icon_,
                               const QString &catEbay, const QString &catMarkt,
                               const QString &catQuoka, const QString &catKalaydo,
                               const QString &catGebraucht, const QString &catShpock,
                               const QString &catWillhaben, FolderTreeItem *parent_)
    : icon(icon_)
    , name(name_)
    , id(id_)
    , kind(kind_)
    , cat_ebay(catEbay)
    , cat_markt(catMarkt)
    , cat_quoka(catQuoka)
    , cat_kalaydo(catKalaydo)
    , cat_gebraucht(catGebraucht)
    , cat_shpock(catShpock)
    , cat_willhaben(catWillhaben)
    , parent(parent_)
{
}

// Deletes the whole subtree but does not leave the parent's list; call removeChild() on the parent
// first.
FolderTreeItem::~FolderTreeItem()
{
    qDeleteAll(children);
}

static bool lessByName(const FolderTreeItem *a, const FolderTreeItem *b)
{
    return a->name < b->name;
}

void FolderTreeItem::appendChild(FolderTreeItem *child, bool sort)
{
    child->parent = this;
    children.append(child);
    if (sort)
        std::stable_sort(children.begin(), children.end(), lessByName);
}

// The row is clamped: with three children, 9 appends and -1 inserts at the front.
void FolderTreeItem::insertChild(int row, FolderTreeItem *child)
{
    child->parent = this;
    children.insert(qBound(0, row, children.size()), child);
}

int FolderTreeItem::sortedInsertRow(const QString &childName) const
{
    // appendChild with sorting on already sorted children puts the new child
    // after every child whose name is not greater.
    int row = 0;
    // With children A, C, C, a new B gets row 1 and a new C row 3.
    while (row < children.size() && !(childName < children.at(row)->name))
        ++row;
    return row;
}

void FolderTreeItem::removeChild(FolderTreeItem *child)
{
    // Only unlinks: the caller now owns the child, whose parent pointer is unchanged.
    children.removeOne(child);
}

FolderTreeItem *FolderTreeItem::child(int row) const
{
    if (row < 0 || row >= children.size())
        return nullptr;
    return children.at(row);
}

int FolderTreeItem::row() const
{
    if (!parent)
        return 0;
    return parent->children.indexOf(const_cast<FolderTreeItem *>(this));
}

QStringList FolderTreeItem::presets() const
{
    return {cat_ebay, cat_markt, cat_quoka, cat_kalaydo, cat_gebraucht, cat_shpock, cat_willhaben};
}

void FolderTreeItem::setPresets(const QStringList &v)
{
    // Same order as presets(); entries missing from a short list become empty.
    QString *fields[] = {&cat_ebay,      &cat_markt,  &cat_quoka,    &cat_kalaydo,
                         &cat_gebraucht, &cat_shpock, &cat_willhaben};
    for (int i = 0; i < 7; ++i)
        *fields[i] = v.value(i);
}

bool FolderTreeItem::hasPreset() const
{
    return !cat_ebay.isEmpty() || !cat_markt.isEmpty() || !cat_quoka.isEmpty()
           || !cat_kalaydo.isEmpty() || !cat_gebraucht.isEmpty() || !cat_shpock.isEmpty()
           || !cat_willhaben.isEmpty();
}

bool FolderTreeItem::isCollidingSearchAgent() const
{
    // Agents need ids below -50: -51 is fine, -9 collides with a special folder's id.
    return kind == -5 && id >= -50;
}
