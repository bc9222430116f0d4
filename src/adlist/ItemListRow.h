#pragma once

#include "ItemListRole.h"

#include <QTreeWidgetItem>
#include <QVariant>

// One ad of the ad list. The roles of column 0 (ItemListRole and the
// picture) and the texts of the list's sixteen columns sit in a fixed array
// instead of the item's searched lists, which keeps filling and painting
// tens of thousands of rows cheap. Everything else
// behaves as a plain QTreeWidgetItem of type 0; code that makes plain items
// for the list works the same.
class ItemListRow : public QTreeWidgetItem
{
public:
    ItemListRow() : QTreeWidgetItem(0) {}

    QVariant data(int column, int role) const override
    {
        const int slot = slotOf(column, role);
        return slot >= 0 ? roles[slot] : QTreeWidgetItem::data(column, role);
    }

    void setData(int column, int role, const QVariant &value) override
    {
        const int slot = slotOf(column, role);
        if (slot < 0) {
            QTreeWidgetItem::setData(column, role, value);
            return;
        }
        // A row not yet in a list tells nobody: no need to compare.
        if (!treeWidget()) {
            roles[slot] = value;
            return;
        }
        if (roles[slot].userType() == value.userType() && roles[slot] == value)
            return;
        roles[slot] = value;
        emitDataChanged();
    }

private:
    static constexpr int textColumns = 16;

    static int slotOf(int column, int role)
    {
        // The display text is the edit text, as in QTreeWidgetItem.
        if ((role == Qt::DisplayRole || role == Qt::EditRole) && column >= 0 && column < textColumns)
            return 62 + column;
        if (column != 0)
            return -1;
        if (role >= DescExcerptRole && role <= SaleShipDateTimeRole)
            return role - DescExcerptRole;
        if (role == ExtraPlatformStatesRole)
            return 60;
        if (role == Qt::DecorationRole)
            return 61;
        return -1;
    }

    QVariant roles[62 + textColumns];
};
