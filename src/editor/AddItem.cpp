#include "AddItem.h"

#include <QCloseEvent>

AddItem::AddItem(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
}

AddItem::~AddItem() = default;

void AddItem::closeEvent(QCloseEvent *event)
{
    emit RemoveMeFromList(this);
    QWidget::closeEvent(event);
}
