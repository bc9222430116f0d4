/*
 * Marks a widget by writing text() into its accessible description, the one thing isMarked()
 * compares; the colour is only for the user to see.
 */
#include "ChangedMark.h"

#include "common/PaletteHelpers.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace ChangedMark {

bool isMarked(const QWidget *widget)
{
    return widget && widget->accessibleDescription() == text();
}

void mark(QWidget *widget, bool lightAlways)
{
    if (!widget)
        return;
    const QColor colour = (!lightAlways && isDarkPalette()) ? QColor(23, 94, 164) : QColor(255, 255, 214);
    // Starting from the application palette drops whatever palette this widget had before.
    QPalette palette = QApplication::palette();
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        palette.setBrush(QPalette::ColorGroup(group), QPalette::Base, colour);
    widget->setPalette(palette);
    widget->setAccessibleDescription(text());
}

} // namespace ChangedMark
