/*
 * Fills the name field from the given name and returns its text untrimmed; an empty name keeps the
 * form's own title, and checking the input is left to the caller.
 */
#include "EditCategory.h"
#include "ui_EditCategory.h"

EditCategory::EditCategory(QWidget *parent, const QString &currentName)
    : QDialog(parent)
    , ui(new Ui::EditCategory)
{
    ui->setupUi(this);
    ui->CategoryName->setText(currentName);
    if (!currentName.isEmpty()) {
        setWindowTitle(tr("Ordner umbenennen"));
        ui->CategoryName->selectAll();
    }
    ui->CategoryName->setFocus();
}

EditCategory::~EditCategory()
{
    delete ui;
}

QString EditCategory::categoryName() const
{
    return ui->CategoryName->text();
}
