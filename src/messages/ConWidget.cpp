/*
 * Accepts drops on a plain widget: DropRules decides on entry and again on moves, and three names
 * from takeDrop give three hasADrop signals in that order.
 */
#include "ConWidget.h"

#include "DropRules.h"

#include <QDragEnterEvent>
#include <QDropEvent>

ConWidget::ConWidget(QWidget *parent)
    : QWidget(parent)
{
    setAcceptDrops(true);
}

void ConWidget::dragEnterEvent(QDragEnterEvent *event)
{
    DropRules::judgeDrag(event, this);
}

void ConWidget::dragMoveEvent(QDragMoveEvent *event)
{
    DropRules::judgeDrag(event, this);
}

void ConWidget::dropEvent(QDropEvent *event)
{
    for (const QString &name : DropRules::takeDrop(event, this))
        emit hasADrop(name);
}
