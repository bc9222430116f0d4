#pragma once

#include <QStyledItemDelegate>

class QTreeView;

// Paints the cells of the detailed ad list: sixteen columns, marker and
// message backgrounds, the status text in the lower half of the title cell
// and the marketplace marks of column 5.
class ItemDetailDelegate : public QStyledItemDelegate
{
public:
    explicit ItemDetailDelegate(QTreeView *view);
    ~ItemDetailDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
