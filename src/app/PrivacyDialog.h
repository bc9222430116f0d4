#pragma once

#include <QDialog>

namespace Ui {
class PrivacyDialog;
}

// The terms of use and data protection. At the first start the user must
// tick the check box before "Einverstanden" becomes available; in view-only
// mode the dialog only shows the text with "OK" and "Drucken".
class PrivacyDialog : public QDialog
{
    Q_OBJECT

public:
    PrivacyDialog(QWidget *parent, bool viewOnly);
    ~PrivacyDialog() override;

private slots:
    void on_buttonBox_helpRequested();
    void on_checkBox_stateChanged(int state);

private:
    Ui::PrivacyDialog *ui;
};
