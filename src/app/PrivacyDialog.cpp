/*
 * Shows the privacy text with its consent box and reuses the button box's Help button for
 * printing; setupUi connects the on_… slots by name, so renaming a widget or slot breaks the link.
 */
#include "PrivacyDialog.h"
#include "ui_PrivacyDialog.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

PrivacyDialog::PrivacyDialog(QWidget *parent, bool viewOnly)
    : QDialog(parent)
    , ui(new Ui::PrivacyDialog)
{
    ui->setupUi(this);
    ui->buttonBox->button(QDialogButtonBox::Help)->setText(tr("Drucken"));
    QPushButton *ok = ui->buttonBox->button(QDialogButtonBox::Ok);
    ok->setText(tr("Einverstanden"));
    ui->buttonBox->button(QDialogButtonBox::Cancel)->setText(tr("Auf keinen Fall"));
    ok->setEnabled(false);
    if (viewOnly) {
        ok->setEnabled(true);
        // Deleting the button also takes it out of the box, so later code must not ask for Cancel
        // in view-only mode.
        delete ui->buttonBox->button(QDialogButtonBox::Cancel);
        ok->setText(tr("OK"));
        ui->checkBox->hide();
    }
    adjustSize();
    setFixedSize(size());
}

PrivacyDialog::~PrivacyDialog()
{
    delete ui;
}

void PrivacyDialog::on_checkBox_stateChanged(int state)
{
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(state == Qt::Checked);
}

void PrivacyDialog::on_buttonBox_helpRequested()
{
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        ui->textEdit->document()->print(&printer);
}
