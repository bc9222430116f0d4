/*
 * Replaces the handles of a QSplitter with thin painted ones: QSplitter calls createHandle
 * whenever it needs a handle, and the handle then draws itself according to its orientation.
 * Colours come from a tool bar palette read at each paint, so a palette change shows at the next
 * repaint.
 */
#include "MacSplitter.h"

#include <QLinearGradient>
#include <QPainter>

MacSplitterHandle::MacSplitterHandle(Qt::Orientation orientation, QSplitter *parent)
    : QSplitterHandle(orientation, parent)
{
}

QSize MacSplitterHandle::sizeHint() const
{
    QSize size = QSplitterHandle::sizeHint();
    // Vertical means the panes are stacked, so the handle is a horizontal strip and its height is
    // the thickness.
    if (orientation() == Qt::Vertical)
        size.rheight() += 3;
    else
        size.setWidth(1);
    return size;
}

void MacSplitterHandle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor window = m_paletteSource.palette().color(QPalette::Window);
    const QColor top = window.lighter(150);
    const QColor bottom = window.darker(110);

    if (orientation() == Qt::Vertical) {
        painter.setPen(QColor(145, 145, 145));
        painter.drawLine(0, 0, width(), 0);
        painter.setPen(QColor(142, 142, 142));
        painter.drawLine(0, height() - 1, width(), height() - 1);
        // Leaves the edge lines free: at height 4 they lie on rows 0 and 3, and the fill covers
        // rows 1 and 2. The gradient then ends at y = 1, and beyond that the bottom colour
        // continues.
        QLinearGradient gradient(QPointF(0, 0), QPointF(0, height() - 3));
        gradient.setColorAt(0, top);
        gradient.setColorAt(1, bottom);
        painter.fillRect(QRect(0, 1, width(), height() - 2), gradient);
    } else {
        painter.fillRect(rect(), bottom);
    }
}

void MacSplitterHandle::resizeEvent(QResizeEvent *event)
{
    QSplitterHandle::resizeEvent(event);
}

MacSplitter::MacSplitter(QWidget *parent)
    : QSplitter(parent)
{
    setHandleWidth(1);
}

QSize MacSplitter::sizeHint() const
{
    if (orientation() == Qt::Vertical)
        return QSize(0, 3);
    return QSize(2, height());
}

QSplitterHandle *MacSplitter::createHandle()
{
    auto *handle = new MacSplitterHandle(orientation(), this);
    // The mask confines the drawing to the contents rectangle, while WA_MouseNoMask lets the mouse
    // grab the handle over its full area.
    handle->setMask(QRegion(handle->contentsRect()));
    handle->setAttribute(Qt::WA_MouseNoMask, true);
    return handle;
}
