/*
 * Wraps the generated form: the amount passed in prefills its field, and the getters read the
 * widgets directly, while the dialog exists.
 */
#include "MakeAnOffer.h"
#include "ui_MakeAnOffer.h"

MakeAnOffer::MakeAnOffer(QWidget *parent, double amount)
    : QDialog(parent)
    , ui(new Ui::MakeAnOffer)
{
    ui->setupUi(this);
    ui->offerVal->setValue(amount);
}

MakeAnOffer::~MakeAnOffer()
{
    delete ui;
}

double MakeAnOffer::amount() const
{
    return ui->offerVal->value();
}

QString MakeAnOffer::comment() const
{
    return ui->offerComment->text();
}
