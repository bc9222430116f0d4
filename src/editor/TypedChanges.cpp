/*
 * Connects the input widgets of a window to one slot that sets a flag. Line edits, combo boxes and
 * buttons are watched through signals that only user actions cause. Text areas, spin boxes and
 * date fields also signal values set by code, so forget() has to follow once the window has filled
 * them.
 */
#include "TypedChanges.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextEdit>
#include <QTreeWidget>

TypedChanges::TypedChanges(QObject *parent)
    : QObject(parent)
{
}

// A second call on the same root connects the widgets again, which does no harm because note()
// merely sets the flag.
void TypedChanges::watch(QWidget *root)
{
    if (!root)
        return;
    for (QLineEdit *edit : root->findChildren<QLineEdit *>())
        connect(edit, &QLineEdit::textEdited, this, &TypedChanges::note);
    for (QPlainTextEdit *edit : root->findChildren<QPlainTextEdit *>()) {
        // Read-only is tested at the time of the call; a text area made editable later needs
        // another call.
        if (!edit->isReadOnly())
            connect(edit, &QPlainTextEdit::textChanged, this, &TypedChanges::note);
    }
    for (QTextEdit *edit : root->findChildren<QTextEdit *>()) {
        if (!edit->isReadOnly())
            connect(edit, &QTextEdit::textChanged, this, &TypedChanges::note);
    }
    for (QComboBox *box : root->findChildren<QComboBox *>())
        connect(box, QOverload<int>::of(&QComboBox::activated), this, &TypedChanges::note);
    // Check boxes and radio buttons; a push button changes nothing itself.
    for (QAbstractButton *button : root->findChildren<QAbstractButton *>()) {
        if (button->isCheckable())
            connect(button, &QAbstractButton::clicked, this, &TypedChanges::note);
    }
    for (QSpinBox *box : root->findChildren<QSpinBox *>())
        connect(box, QOverload<int>::of(&QSpinBox::valueChanged), this, &TypedChanges::note);
    for (QDoubleSpinBox *box : root->findChildren<QDoubleSpinBox *>())
        connect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &TypedChanges::note);
    // Also finds QDateEdit and QTimeEdit, which derive from QDateTimeEdit.
    for (QDateTimeEdit *edit : root->findChildren<QDateTimeEdit *>())
        connect(edit, &QDateTimeEdit::dateTimeChanged, this, &TypedChanges::note);
}

void TypedChanges::watchChoices(QTreeWidget *tree)
{
    if (tree)
        connect(tree, &QTreeWidget::itemClicked, this, &TypedChanges::note);
}
