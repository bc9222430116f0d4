/*
 * Fills combo boxes with marketplace accounts and moves the chosen ids to and from a
 * ShopTargetAccounts, each box being tied to its column by a pointer to member. fill() comes
 * before load(), which can only select ids the boxes already list. fill() also keeps whether the
 * read worked; requireRead() and requireOne() refuse on that flag, so one of them belongs before
 * store().
 */
#include "TargetAccountBoxes.h"

#include "common/AccountItem.h"
#include "db/AccountDatabase.h"
#include "db/DbErrorText.h"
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
        // The other methods use b.box unchecked, so null boxes must be gone here. A list handed
        // straight to the constructor has to keep the same rule.
        if (b.box)
            present.append(b);
    }
    return present;
}

namespace {

QString unreadText(const QString &driverText)
{
    return DbErrorText::withDriverText(
        TargetAccountBoxes::tr("Die Konten konnten nicht gelesen werden, darum lassen sich keine Zielkonten "
                               "wählen und die Schnittstelle nicht speichern. Versuche es später noch einmal."),
        driverText);
}

} // namespace

bool TargetAccountBoxes::fill(AccountDatabase &accounts, QWidget *dialog)
{
    for (const Box &b : m_boxes) {
        // Clearing lets fill() run again without doubled entries, but it also drops the selection,
        // so load() has to follow.
        b.box->clear();
        b.box->addItem(tr("- Bitte auswählen -"), 0);
    }
    // The flag separates a failed read from a successful one that found no accounts; the list is
    // empty in the second case too.
    const QList<AccountItem> list = accounts.listAccounts(QStringLiteral("ORDER BY accountname ASC"), &m_read);
    m_readError = m_read ? QString() : accounts.lastError;
    if (!m_read) {
        for (const Box &b : m_boxes)
            b.box->setEnabled(false);
        showMessage(dialog, unreadText(m_readError), 1);
        return false;
    }
    for (const AccountItem &a : list) {
        for (const Box &b : m_boxes) {
            // An account with platform "Shpock" enters the "shpock" box under LowerCase but not
            // under Exact.
            const bool matches = b.match == Match::Exact ? a.platform == b.platform
                                                         : a.platform.toLower() == b.platform.toLower();
            if (matches)
                b.box->addItem(a.accountname, a.id);
        }
    }
    // The first entry is the prompt, so a count of 1 means there is no account to choose.
    for (const Box &b : m_boxes)
        b.box->setEnabled(b.box->count() > 1);
    return true;
}

void TargetAccountBoxes::load(const ShopTargetAccounts &accounts)
{
    for (const Box &b : m_boxes)
        selectData(b.box, accounts.*(b.column));
}

void TargetAccountBoxes::store(ShopTargetAccounts &accounts) const
{
    // The prompt's data is 0, so a box left on it writes 0 and clears a formerly stored id.
    for (const Box &b : m_boxes)
        accounts.*(b.column) = b.box->currentData().toInt();
}

bool TargetAccountBoxes::anySelected() const
{
    for (const Box &b : m_boxes) {
        // Index 0 is the prompt and -1 is no selection; neither names an account.
        if (b.box->currentIndex() > 0)
            return true;
    }
    return false;
}

bool TargetAccountBoxes::requireRead(QWidget *dialog) const
{
    if (m_read)
        return true;
    showMessage(dialog, unreadText(m_readError), 1);
    return false;
}

bool TargetAccountBoxes::requireOne(QWidget *dialog) const
{
    // Asked first, otherwise the seller would be told to choose from boxes that fill() has
    // disabled.
    if (!requireRead(dialog))
        return false;
    if (anySelected())
        return true;
    showMessage(dialog, tr("Du musst unter \"Zielkonten und Datenquellen\" mindestens ein Zielkonto festlegen"), 0);
    return false;
}

void TargetAccountBoxes::selectData(QComboBox *box, int id)
{
    const int index = box->findData(id);
    // findData() gives -1 for an unknown id, and passing that on would leave the box blank instead
    // of on the prompt.
    box->setCurrentIndex(index >= 0 ? index : 0);
}
