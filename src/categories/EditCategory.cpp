#include "EditCategory.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

EditCategory::EditCategory(QWidget *parent, const QString &currentName)
    : QDialog(parent)
{
    setWindowTitle(tr("Kategorie bearbeiten"));
    auto *layout = new QVBoxLayout(this);
    label = new QLabel(currentName.isEmpty() ? tr("Kategorienname:") : tr("Kategorie umbenennen"), this);
    CategoryName = new QLineEdit(currentName, this);
    CategoryName->setObjectName(QStringLiteral("CategoryName"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(label);
    layout->addWidget(CategoryName);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    if (!currentName.isEmpty())
        CategoryName->selectAll();
    CategoryName->setFocus();
}

QString EditCategory::categoryName() const
{
    return CategoryName->text();
}
