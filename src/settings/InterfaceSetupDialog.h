#pragma once

#include "InterfaceDialogs.h"

#include <QDialog>

class Dbfunc;

namespace Ui {
class InterfaceSetupDialog;
}

// The built-in interface setup: the interface's name and, when asked for,
// the shop's address; stores the extapis row with its type, a new uid and
// the shop kind at the end of extapis_field1 between "[" and "]".
class InterfaceSetupDialog : public QDialog
{
    Q_OBJECT

public:
    InterfaceSetupDialog(const InterfaceDialogRequest &request, QWidget *parent);
    ~InterfaceSetupDialog() override;

public slots:
    void accept() override;

private slots:
    void on_buttonBox_helpRequested();

private:
    InterfaceDialogRequest m_request;
    Dbfunc *m_db = nullptr;
    Ui::InterfaceSetupDialog *ui;
};
