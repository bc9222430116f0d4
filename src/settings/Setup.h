#pragma once

#include <QDialog>

class Dbfunc;

namespace Ui {
class Setup;
}

// The settings dialog. After it closes the main window reads whether
// accounts or shop interfaces were changed.
class Setup : public QDialog
{
    Q_OBJECT

public:
    explicit Setup(QWidget *parent = nullptr);
    ~Setup() override;

    bool accountsChanged() const { return m_accountsChanged; }
    bool interfacesChanged() const { return m_interfacesChanged; }

private:
    Ui::Setup *ui;
    bool m_accountsChanged = false;
    bool m_interfacesChanged = false;
};
