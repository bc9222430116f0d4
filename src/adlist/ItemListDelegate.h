#pragma once

#include "MarketplaceBadges.h"

#include <QAbstractItemDelegate>
#include <QPixmap>
#include <QRect>

class QTreeView;

// Paints one compact ad row: thumbnail with paid-feature strip, title,
// subtitle, status line, account tags, counters, price, bottom line, marker
// and message bands, and the marketplace badges. A click on a badge opens
// the ad online or offers to publish it again (askReinsert).
class ItemListDelegate : public QAbstractItemDelegate
{
    Q_OBJECT

public:
    explicit ItemListDelegate(QTreeView *view);
    ~ItemListDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    // The badges of a row as paint lays them out.
    BadgeBand badgesFor(const QRect &rowRect, const QModelIndex &index) const;
    // Handles a click at pos on the badges of the row in rowRect; true when
    // it hit a badge that acted.
    bool clickBadge(const QRect &rowRect, const QModelIndex &index, const QPoint &pos);

    int rowHeight() const { return 8 * charHeight; }

    // Where the last painted row drew its badges.
    mutable QRect ebayRect, marktRect, quokaRect, shpockRect, gLetterRect, willhabenRect;
    mutable QString shpockIds, willhabenIds;

signals:
    void askReinsert(QString platformId, QString platform, QString itemId);

private:
    QFont bigBoldFont() const;

    QTreeView *view;
    int charHeight = 0;
    QPixmap viewsIcon, watchersIcon, messagesIcon, quantityIcon, planningIcon;
    QColor ebayGreen{181, 233, 65};
    QString ebayLetter = QStringLiteral("k");
};
