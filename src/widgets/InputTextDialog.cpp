/*
 * Lets accept() decide what confirming means: text mode closes at once, SQL mode runs the
 * statement first and closes only on success, leaving a failed one in the editor for correction.
 */
#include "InputTextDialog.h"
#include "ui_InputTextDialog.h"

#include "MessageBoxes.h"
#include "db/Dbfunc.h"

InputTextDialog::InputTextDialog(QWidget *parent, const QString &text, bool textMode, bool showRemove)
    : QDialog(parent)
    , ui(new Ui::InputTextDialog)
    , m_textMode(textMode)
{
    ui->setupUi(this);
    ui->plainTextEdit->setPlainText(text);
    if (!showRemove)
        ui->RemoveCheckBox->hide();
    ui->plainTextEdit->setFocus();
    ui->plainTextEdit->moveCursor(QTextCursor::End);
}

InputTextDialog::~InputTextDialog()
{
    delete ui;
}

QString InputTextDialog::text() const
{
    return ui->plainTextEdit->toPlainText();
}

bool InputTextDialog::isRemoveChecked() const
{
    return ui->RemoveCheckBox->isChecked();
}

// Connected by its name through setupUi, so renaming the slot or the check box breaks the link.
// Ticking only locks the editor: text() still returns the content, and the caller has to ask
// isRemoveChecked().
void InputTextDialog::on_RemoveCheckBox_toggled(bool checked)
{
    ui->plainTextEdit->setEnabled(!checked);
}

void InputTextDialog::accept()
{
    if (!m_textMode) {
        Dbfunc db(QStringLiteral("SQLQuery"));
        if (!db.execSql(text())) {
            showMessage(this, db.lastError, 0);
            return;
        }
    }
    QDialog::accept();
}
