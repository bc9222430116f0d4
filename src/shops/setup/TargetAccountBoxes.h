#pragma once

#include "db/ShopInterface.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

class AccountDatabase;
class QComboBox;
class QWidget;

// The target-account boxes of an interface dialog: one box per marketplace,
// each starting with "- Bitte auswählen -" (data 0) and listing the accounts
// of its platform by name with their id as data. A box is enabled only when
// it lists an account. A stored id that no entry carries (the account was
// deleted) leaves the box on the first entry.
class TargetAccountBoxes
{
    Q_DECLARE_TR_FUNCTIONS(TargetAccountBoxes)

public:
    // How an account's platform is compared with the box's platform.
    enum class Match { Exact, LowerCase };

    struct Box
    {
        QComboBox *box = nullptr;
        QString platform;
        Match match = Match::Exact;
        int ShopTargetAccounts::*column = nullptr;
    };

    explicit TargetAccountBoxes(QList<Box> boxes);

    // The five boxes most dialogs have (eBay Kleinanzeigen, markt.de, Quoka,
    // Shpock, willhaben; a null box is left out), compared as given.
    static QList<Box> standard(QComboBox *ebay, QComboBox *marktde, QComboBox *quoka, QComboBox *shpock,
                               QComboBox *willhaben, Match shpockMatch = Match::LowerCase,
                               Match willhabenMatch = Match::LowerCase);

    // Fills every box from accounts listed "ORDER BY accountname ASC". When
    // they cannot be read, every box keeps only its first entry, stays
    // disabled, dialog tells the seller, and the result is false.
    bool fill(AccountDatabase &accounts, QWidget *dialog);
    void load(const ShopTargetAccounts &accounts);
    // Writes every box's current data into its column; other columns keep
    // what they hold.
    void store(ShopTargetAccounts &accounts) const;
    // False when every box stands on its first entry.
    bool anySelected() const;
    // anySelected(); when none is, tells the user so ("Du musst unter
    // "Zielkonten und Datenquellen" mindestens ein Zielkonto festlegen").
    // Also false, after requireRead()'s message, when the accounts were not read.
    bool requireOne(QWidget *dialog) const;
    // False, telling the user, when fill() could not read the accounts: the
    // boxes then stand on no account, and storing them would drop the
    // interface's target accounts.
    bool requireRead(QWidget *dialog) const;

    // Makes the entry with that data current, else the first entry.
    static void selectData(QComboBox *box, int id);

private:
    QList<Box> m_boxes;
    QString m_readError;   // the driver's text when fill() could not read the accounts
    bool m_read = true;
};
