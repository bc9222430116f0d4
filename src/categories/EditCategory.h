#pragma once

#include <QDialog>

namespace Ui {
class EditCategory;
}

// A one-line name dialog ("Kategorie bearbeiten"); with a given name it
// offers that name selected for renaming. The text is returned as typed.
class EditCategory : public QDialog
{
    Q_OBJECT

public:
    EditCategory(QWidget *parent, const QString &currentName);
    ~EditCategory() override;

    QString categoryName() const;

private:
    Ui::EditCategory *ui;
};
