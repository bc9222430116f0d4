#include "OwnTreeView.h"

#include <QApplication>
#include <QEvent>

#include "common/PaletteHelpers.h"

void applyTreeBackground(QWidget *widget)
{
    if (!widget)
        return;
    QPalette palette = widget->palette();
    // With a dark palette the widget keeps the window colour it inherits; its
    // own Window brush may still be the light blue of an earlier light palette.
    const QColor colour = isDarkPalette() ? QApplication::palette(widget).color(QPalette::Window)
                                          : QColor(234, 245, 255);
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(colour));
    widget->setPalette(palette);
}

OwnTreeView::OwnTreeView(QWidget *parent)
    : QTreeView(nullptr)
{
    Q_UNUSED(parent)
}

bool OwnTreeView::event(QEvent *event)
{
    // Child widgets learn of a new application palette through PaletteChange;
    // setting an unchanged palette sends nothing, so this settles at once.
    const QEvent::Type type = event->type();
    if ((type == QEvent::ApplicationPaletteChange || type == QEvent::PaletteChange) && !m_recolouring) {
        m_recolouring = true;
        applyTreeBackground(this);
        m_recolouring = false;
    }
    return QTreeView::event(event);
}
