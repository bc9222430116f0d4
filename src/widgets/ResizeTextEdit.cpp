/*
 * Turns a plain Return into a signal and leaves other typing to QTextEdit.
 */
#include "ResizeTextEdit.h"

#include <QKeyEvent>

ResizeTextEdit::ResizeTextEdit(QWidget *parent)
    : QTextEdit(nullptr)
{
    Q_UNUSED(parent)
}

void ResizeTextEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return && event->modifiers() == Qt::NoModifier) {
        emit sendEnterPressed();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Return && event->modifiers() == Qt::ShiftModifier) {
        // With Shift, QTextEdit would insert a line separator inside the paragraph, so it gets a
        // copy of the event without the modifier.
        QKeyEvent plain(event->type(), Qt::Key_Return, Qt::NoModifier, event->text(),
                        event->isAutoRepeat(), ushort(event->count()));
        QTextEdit::keyPressEvent(&plain);
        event->setAccepted(plain.isAccepted());
        return;
    }
    QTextEdit::keyPressEvent(event);
}
