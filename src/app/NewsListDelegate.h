#pragma once

#include <QAbstractItemDelegate>
#include <QFont>

class QAbstractItemView;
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
    // The title's font for a title line width wide: bold, two points above
    // the view's font, smaller (down to the view's size) while the title
    // does not fit.
    static QFont fittedTitleFont(const QFont &viewFont, const QString &title, int width);
    // How the title is drawn: on one line in that font, or, where it does
    // not fit even so, wrapped on two lines; what two lines cannot hold is
    // cut with "…" (whole false).
    struct TitleLayout
    {
        QFont font;
        QString text;
        int lines = 1;
        bool whole = true;
    };
    static TitleLayout titleLayout(const QFont &viewFont, const QString &title, int width);
    // Whether the title reads whole in the view as wide as it is now.
    static bool titleFits(const QAbstractItemView *view, const QString &title);

private:
    // The title line's width in a row rowWidth wide beside the icon slot.
    static int titleSpace(int rowWidth, int iconSlot);

    QWidget *m_view;
    int m_lineHeight = 0;
};
