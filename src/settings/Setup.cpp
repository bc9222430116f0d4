#include "Setup.h"

#include "ui_Setup.h"

Setup::Setup(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::Setup)
{
    ui->setupUi(this);
}

Setup::~Setup()
{
    delete ui;
}
