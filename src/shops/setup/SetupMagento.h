#pragma once

#include "widgets/PeerWait.h"

#include <QDialog>
#include <QString>

#include <memory>

class QRadioButton;
class TargetAccountBoxes;

namespace Ui {
class SetupMagento;
}

// Creates or edits one Magento 2 interface (an extapis row of type
// "magento"): address, integration access token, target accounts, stock
// rule, description source (short, long or an own template) and the
// correction rules. OK first reads the store configuration through a
// MagentoClient of its own and stores the row only when the shop answers;
// the token is stored through ShopInterface, enciphered. Saving resets no
// change dates.
class SetupMagento : public QDialog
{
    Q_OBJECT

public:
    SetupMagento(int id, QWidget *parent);
    ~SetupMagento() override;

public slots:
    void accept() override;
    // Also while the connection test runs: the test is cancelled.
    void reject() override;

private slots:
    void on_buttonBox_helpRequested();
    void on_descShort_toggled(bool checked);
    void on_descLong_toggled(bool checked);
    void on_descIndividual_toggled(bool checked);

private:
    void load(int id);
    bool testConnection();
    QString chosenDescriptionCode() const;
    QRadioButton *descriptionButton(int code) const;
    void updateDescriptionText();

    Ui::SetupMagento *ui;
    std::unique_ptr<TargetAccountBoxes> m_accounts;
    // The row being edited; 0 until one was loaded (then OK inserts).
    int interfaceId = 0;
    QString m_type;
    // The stored description code and the button it shows as: a save
    // without another choice keeps the code as it was.
    QString m_storedDescription;
    QRadioButton *m_storedDescriptionButton = nullptr;
    PeerWait::Awaited m_test{ this };
};
