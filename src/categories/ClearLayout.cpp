/*
 * Takes items from index 0 until none remain, since the rest move up; deleting the item also
 * deletes a nested layout.
 */
#include "ClearLayout.h"

#include <QLayout>
#include <QWidget>

void clearLayout(QLayout *layout)
{
    if (!layout)
        return;
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QLayout *nested = item->layout()) {
            clearLayout(nested);
        } else if (QWidget *widget = item->widget()) {
            delete widget;
        }
        delete item;
    }
}
