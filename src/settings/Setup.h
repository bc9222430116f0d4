#pragma once

#include <QDialog>
#include <QModelIndex>

class QTreeWidgetItem;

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

    // (Re)fills the account tree; the selected account stays selected.
    void loadAccountList();

private slots:
    void on_pushButton_2_clicked();
    void on_NewMarktdeAccount_clicked();
    void on_NewQuokaAccount_clicked();
    void on_NewShpockAccount_clicked();
    void on_NewWillhabenAccount_clicked();
    void on_NewGebrauchtAccount_clicked();
    void on_NewKijijiItAccount_clicked();
    void on_NewLocantoAccount_clicked();
    void on_pushButton_clicked();
    void on_treeWidget_doubleClicked(const QModelIndex &index);
    void on_treeWidget_itemSelectionChanged();

private:
    void addAccount(const QString &platform);

    Ui::Setup *ui;
    bool m_accountsChanged = false;
    bool m_interfacesChanged = false;
};
