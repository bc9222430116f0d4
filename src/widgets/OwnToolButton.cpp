/*
 * Turns palette colours into a style sheet and renews it on palette events. The constructor sets
 * no sheet; the first comes from such an event or from a direct call to applyStyleSheet. That
 * function is static and takes any widget, but its rules match only QToolButton.
 */
#include "OwnToolButton.h"

#include <QApplication>
#include <QEvent>

#include "common/PaletteHelpers.h"

OwnToolButton::OwnToolButton(QWidget *parent)
    : QToolButton(nullptr)
{
    Q_UNUSED(parent)
}

void OwnToolButton::applyStyleSheet(QWidget *button)
{
    if (!button)
        return;
    const QPalette app = QApplication::palette();
    const QColor text = app.color(QPalette::Text);
    const QColor window = app.color(QPalette::Window);
    // Keeps the border visible on either background: a light grey of 240 gives 200, a dark grey of
    // 40 gives 60.
    const QColor border = isDarkPalette() ? window.lighter(150) : window.darker(120);
    // The checked state takes its colours from the button's own palette, the normal state from the
    // application's.
    const QPalette own = button->palette();
    const QColor checkedText = own.color(QPalette::HighlightedText);
    const QColor checkedBack = own.color(QPalette::Button).darker(130);

    // %5 serves as both background and border of a checked button, so its border blends in.
    const QString sheet =
        QStringLiteral("QToolButton::menu-indicator { image: none } QToolButton { color: %1 ; "
                       "padding-right: 4px; padding-left: 4px;  border: 1px solid %2; "
                       "border-radius: 4px; background-color: %3; } QToolButton:checked { color: %4; "
                       "background-color: %5; border: 1px solid %5; }")
            .arg(text.name(), border.name(), window.name(), checkedText.name(), checkedBack.name());
    // Setting the same sheet again would only restart the style's polish.
    if (button->styleSheet() != sheet)
        button->setStyleSheet(sheet);
}

bool OwnToolButton::event(QEvent *event)
{
    // Only top-level widgets receive ApplicationPaletteChange; a button in a
    // layout learns of a new application palette through PaletteChange.
    const QEvent::Type type = event->type();
    // Setting a style sheet can itself raise PaletteChange on this button; the flag stops that
    // nested event from restyling again.
    if ((type == QEvent::ApplicationPaletteChange || type == QEvent::PaletteChange) && !m_restyling) {
        m_restyling = true;
        applyStyleSheet(this);
        m_restyling = false;
    }
    // The base class still gets the event, also after restyling, so its normal handling is kept.
    return QToolButton::event(event);
}
