/*
 * Turns a frame into a drop target: DropRules judges the drag on entering and on moving, and each
 * name takeDrop returns becomes one hasADrop signal.
 */
#include "ConFrame.h"

#include "DropRules.h"

#include <QDragEnterEvent>
#include <QDropEvent>

ConFrame::ConFrame(QWidget *parent)
    : QFrame(parent)
{
    setAcceptDrops(true);
}

void ConFrame::dragEnterEvent(QDragEnterEvent *event)
{
    DropRules::judgeDrag(event, this);
}

void ConFrame::dragMoveEvent(QDragMoveEvent *event)
{
    DropRules::judgeDrag(event, this);
}

void ConFrame::dropEvent(QDropEvent *event)
{
    for (const QString &name : DropRules::takeDrop(event, this))
        emit hasADrop(name);
}
