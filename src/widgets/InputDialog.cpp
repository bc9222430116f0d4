/*
 * Uses the second line edit as the mode switch: the constructor hides it for plain input, and
 * accept() compares the entries only while it is not hidden. In both modes password() returns the
 * first field.
 */
#include "InputDialog.h"
#include "ui_InputDialog.h"

#include "MessageBoxes.h"

InputDialog::InputDialog(QWidget *parent, const QString &title, const QString &prompt, const QString &value,
                         int maxLength, bool password)
    : QDialog(parent)
    , ui(new Ui::InputDialog)
{
    ui->setupUi(this);
    ui->label->setText(prompt);
    // Also cuts the preset value: with a limit of 5, "abcdefg" appears as "abcde".
    ui->lineEdit->setMaxLength(maxLength);
    ui->lineEdit->setText(value);
    if (password) {
        ui->lineEdit->setEchoMode(QLineEdit::Password);
        ui->label_2->setText(tr("Passwort wiederholen"));
    } else {
        ui->label_2->hide();
        ui->lineEdit_2->hide();
    }
    setWindowTitle(title);
    adjustSize();
    ui->lineEdit->setFocus();
}

InputDialog::~InputDialog()
{
    delete ui;
}

QString InputDialog::password() const
{
    return ui->lineEdit->text();
}

void InputDialog::accept()
{
    // isHidden() reports the explicit hide() from the constructor, whereas isVisible() would also
    // be false while the dialog itself is not shown.
    if (!ui->lineEdit_2->isHidden()
        && (ui->lineEdit->text() != ui->lineEdit_2->text() || ui->lineEdit->text().isEmpty())) {
        showMessage(this, tr("Die Passwörter stimmen nicht überein, bitte prüfen"), 1);
        return;
    }
    QDialog::accept();
}
