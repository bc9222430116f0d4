/*
 * Takes a name and a value from two fields and writes them as one option when the dialog is
 * accepted.
 */
#include "SupportAct.h"

#include "ui_SupportAct.h"

#include "db/Dbfunc.h"
#include "widgets/WidgetHelpers.h"

SupportAct::SupportAct(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::SupportAct)
{
    ui->setupUi(this);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &SupportAct::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &SupportAct::reject);
    styleSeparatorLine(ui->line);
    styleSeparatorLine(ui->line_2);
    adjustSize();
}

SupportAct::~SupportAct()
{
    delete ui;
}

void SupportAct::accept()
{
    // The trim serves this test only: a name of nothing but blanks writes nothing, and the dialog
    // still closes as accepted.
    if (!ui->KeyField->text().trimmed().isEmpty()) {
        Dbfunc db(QStringLiteral("xxxx"));
        // setOption escapes name and value; the name keeps its blanks.
        db.setOption(ui->KeyField->text(), ui->ValField->text());
    }
    QDialog::accept();
}
