/*
 * Collects the enabled inputs of a dialog, disables them in the constructor and enables exactly
 * these again in the destructor.
 */
#include "BlockedInputs.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

BlockedInputs::BlockedInputs(QWidget *dialog)
{
    for (QWidget *w : dialog->findChildren<QWidget *>()) {
        const bool input = qobject_cast<QAbstractButton *>(w) || qobject_cast<QLineEdit *>(w)
            || qobject_cast<QComboBox *>(w) || qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QTextEdit *>(w)
            || qobject_cast<QAbstractSpinBox *>(w);
        // An input that was already disabled is not recorded, so the destructor leaves it
        // disabled.
        if (input && w->isEnabled()) {
            w->setEnabled(false);
            m_disabled.append(w);
        }
    }
}

BlockedInputs::~BlockedInputs()
{
    for (const QPointer<QWidget> &w : m_disabled) {
        // The pointer is null when the widget was deleted in the meantime.
        if (w)
            w->setEnabled(true);
    }
}
