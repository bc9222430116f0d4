#pragma once

#include <QAbstractItemDelegate>

class QWidget;

// Draws one activity entry as a small card: icon, bold title, text, price
// and time. Every entry has the same size.
class NewsListDelegate : public QAbstractItemDelegate
{
    Q_OBJECT

public:
    explicit NewsListDelegate(QWidget *view);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // Size of the icon for a pixmap of the given size when the slot is w wide:
    // landscape pictures keep their aspect, portrait ones are drawn square.
    static QSize iconSize(int slotWidth, const QSize &pixmapSize);
    // The title on one line: line breaks become blanks, double blanks one.
    static QString singleLineTitle(const QString &title);

private:
    QWidget *m_view;
    int m_lineHeight = 0;
};
