/*
 * Lightness is compared, not colour names; equal values count as not dark.
 */
#include "PaletteHelpers.h"

#include <QGuiApplication>
#include <QPalette>

bool isDarkPalette()
{
    const QPalette palette = QGuiApplication::palette();
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}
