/*
 * Keeps wheel turns from changing a combo box that lacks the focus.
 */
#include "MappingBox.h"

#include <QWheelEvent>

MappingBox::MappingBox(QWidget *parent)
    : QComboBox(parent)
{
    // StrongFocus leaves out focus by wheel, which a combo box accepts by default.
    setFocusPolicy(Qt::StrongFocus);
}

void MappingBox::wheelEvent(QWheelEvent *event)
{
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}
