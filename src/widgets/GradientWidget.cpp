/*
 * Paints in two steps: a flat fill in the tool bar's window colour, then the darker line on the
 * last pixel row, which a later fill would cover.
 */
#include "GradientWidget.h"

#include <QPainter>

GradientWidget::GradientWidget(QWidget *parent)
    : QWidget(parent)
{
}

void GradientWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor window = m_paletteSource.palette().color(QPalette::Window);
    const QRect area = rect();
    painter.fillRect(area, window);
    painter.setPen(window.darker(110));
    painter.drawLine(area.left(), area.bottom(), area.right(), area.bottom());
}
