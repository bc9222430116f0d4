#include "TargetAccountBoxes.h"

#include "common/AccountItem.h"
#include "db/AccountDatabase.h"
#include "widgets/MessageBoxes.h"

#include <QComboBox>

TargetAccountBoxes::TargetAccountBoxes(QList<Box> boxes)
    : m_boxes(std::move(boxes))
{
}

QList<TargetAccountBoxes::Box> TargetAccountBoxes::standard(QComboBox *ebay, QComboBox *marktde, QComboBox *quoka,
                                                            QComboBox *shpock, QComboBox *willhaben,
                                                            Match shpockMatch, Match willhabenMatch)
{
    QList<Box> boxes{
        { ebay, QStringLiteral("eBay Kleinanzeigen"), Match::Exact, &ShopTargetAccounts::ebay },
        { marktde, QStringLiteral("markt.de"), Match::Exact, &ShopTargetAccounts::marktde },
        { quoka, QStringLiteral("Quoka"), Match::Exact, &ShopTargetAccounts::quoka },
        { shpock, QStringLiteral("shpock"), shpockMatch, &ShopTargetAccounts::shpock },
        { willhaben, QStringLiteral("willhaben.at"), willhabenMatch, &ShopTargetAccounts::willhaben },
    };
    QList<Box> present;
    for (const Box &b : boxes) {
        if (b.box)
            present.append(b);
    }
    return present;
}

void TargetAccountBoxes::fill(AccountDatabase &accounts)
{
    for (const Box &b : m_boxes) {
        b.box->clear();
        b.box->addItem(tr("- Bitte auswählen -"), 0);
    }
    for (const AccountItem &a : accounts.listAccounts(QStringLiteral("ORDER BY accountname ASC"))) {
        for (const Box &b : m_boxes) {
            const bool matches = b.match == Match::Exact ? a.platform == b.platform
                                                         : a.platform.toLower() == b.platform.toLower();
            if (matches)
                b.box->addItem(a.accountname, a.id);
        }
    }
    for (const Box &b : m_boxes)
        b.box->setEnabled(b.box->count() > 1);
}

void TargetAccountBoxes::load(const ShopTargetAccounts &accounts)
{
    for (const Box &b : m_boxes)
        selectData(b.box, accounts.*(b.column));
}

void TargetAccountBoxes::store(ShopTargetAccounts &accounts) const
{
    for (const Box &b : m_boxes)
        accounts.*(b.column) = b.box->currentData().toInt();
}

bool TargetAccountBoxes::anySelected() const
{
    for (const Box &b : m_boxes) {
        if (b.box->currentIndex() > 0)
            return true;
    }
    return false;
}

bool TargetAccountBoxes::requireOne(QWidget *dialog) const
{
    if (anySelected())
        return true;
    showMessage(dialog, tr("Du musst unter \"Zielkonten und Datenquellen\" mindestens ein Zielkonto festlegen"), 0);
    return false;
}

void TargetAccountBoxes::selectData(QComboBox *box, int id)
{
    const int index = box->findData(id);
    box->setCurrentIndex(index >= 0 ? index : 0);
}
