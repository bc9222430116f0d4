#pragma once

#include <QDialog>

namespace Ui {
class InputDialog;
}

// Asks for one line of text; with the password flag the text is typed twice
// and both entries must match and not be empty.
class InputDialog : public QDialog
{
    Q_OBJECT

public:
    InputDialog(QWidget *parent, const QString &title, const QString &prompt, const QString &value,
                int maxLength, bool password);
    ~InputDialog() override;

    QString password() const;

public slots:
    void accept() override;

private:
    Ui::InputDialog *ui;
};
