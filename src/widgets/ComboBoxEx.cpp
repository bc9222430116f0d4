/*
 * Keeps the wheel from changing the selected entry by ignoring the event before QComboBox handles
 * it.
 */
#include "ComboBoxEx.h"

#include <QWheelEvent>

ComboBoxEx::ComboBoxEx(QWidget *parent)
    : QComboBox(nullptr)
{
    Q_UNUSED(parent)
}

void ComboBoxEx::wheelEvent(QWheelEvent *event)
{
    event->ignore();
}
