#pragma once

#include "widgets/PeerWait.h"

#include "db/ShopInterface.h"

#include <QDialog>

#include <memory>

class TargetAccountBoxes;

namespace Ui {
class SetupShopware;
}

// Creates or edits one Shopware 5 interface (an extapis row of type
// "shopware"): address, API user and key, target accounts, stock rule,
// price flag, the text added under descriptions and the correction rules.
// OK first tests the connection with a worker object of its own (never the
// running import worker) and stores the row only when the shop answers;
// the key is stored through ShopInterface, enciphered. A changed
// correction text (or, with the price flag, a changed added text) marks
// the interface's ads as changed so the next import rewrites them.
class SetupShopware : public QDialog
{
    Q_OBJECT

public:
    SetupShopware(int id, QWidget *parent);
    ~SetupShopware() override;

public slots:
    void accept() override;
    // Also while the connection test runs: the test is cancelled.
    void reject() override;

private slots:
    void on_buttonBox_helpRequested();

private:
    void load(int id);
    bool testConnection();
    int chosenStockCode() const;
    QString chosenPriceFlag() const;
    void resetChangeDates(const ShopInterface &before);

    Ui::SetupShopware *ui;
    std::unique_ptr<TargetAccountBoxes> m_accounts;
    // The row being edited; 0 until one was loaded (then OK inserts).
    int interfaceId = 0;
    QString m_type;
    // The stored price flag: kept as it was while the box shows it.
    QString m_storedPriceFlag;
    PeerWait::Awaited m_test{ this };
};
