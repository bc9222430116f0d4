#pragma once

#include "widgets/PeerWait.h"

#include <QDialog>
#include <QString>

#include <memory>
#include <optional>

class QAbstractButton;
class QComboBox;
class ShopInterface;
class TargetAccountBoxes;

namespace Ui {
class SetupAfterbuy;
}

// Creates or edits one Afterbuy interface (an extapis row of type
// "afterbuy"): the four Afterbuy credentials, the default target account on
// four marketplaces and where description, stock and price come from. Ok
// tests the credentials with one GetShopCatalogs call before anything is
// stored; the row goes through ShopInterface (both passwords enciphered).
// Reset deletes the articles already imported through the interface.
class SetupAfterbuy : public QDialog
{
    Q_OBJECT

public:
    SetupAfterbuy(int id, QWidget *parent);
    ~SetupAfterbuy() override;

public slots:
    void accept() override;
    void reject() override;

private slots:
    void on_PartnerID_textChanged(const QString &text);
    void on_PartnerPassword_textChanged(const QString &text);
    void on_Username_textChanged(const QString &text);
    void on_Passwort_textChanged(const QString &text);
    void on_buttonBox_helpRequested();
    void on_buttonBox_clicked(QAbstractButton *button);

private:
    void fillChoices();
    void load(int id);
    void updateOkButton();
    bool credentialsFilled() const;
    // Nothing when the test was cancelled.
    std::optional<bool> testCredentials();
    void toRecord(ShopInterface &record) const;
    void resetArticles();
    // Makes the entry carrying the value current; a value the list lacks
    // gets an entry "Unbekanntes Feld" of its own, so saving keeps it.
    void selectChoice(QComboBox *box, int value);

    int interfaceId = 0;
    QString interfaceUid;
    QString testError;
    Ui::SetupAfterbuy *ui;
    std::unique_ptr<TargetAccountBoxes> accounts;
    PeerWait::Awaited m_test{ this };
};
