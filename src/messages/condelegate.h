#pragma once

#include <QAbstractItemDelegate>
#include <QPixmap>

class QWidget;

// Paints one conversation row: picture, partner, date, title, last message,
// platform badge, bottom line (state, hint or counters and account) and
// price; unread rows and markers colour the background.
class condelegate : public QAbstractItemDelegate
{
public:
    explicit condelegate(QWidget *list);
    ~condelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // "\r\n", "\r", "\n" and two blanks each become one blank, once each.
    static QString cleanText(QString text);
    // The background of a marked row, from top to bottom; false when the
    // marker is none or an own marker without a usable colour.
    static bool markerBand(int marker, QColor &top, QColor &bottom);

private:
    QWidget *m_list;
    int m_rowHeight;
    QPixmap m_viewsIcon;
    QPixmap m_watchersIcon;
};
