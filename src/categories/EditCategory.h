#pragma once

#include <QDialog>

namespace Ui {
class EditCategory;
}

// The one-line name dialog of a folder: "Neuer Ordner" without a name;
// with a given name "Ordner umbenennen", the name offered selected. The
// text is returned as typed.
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
