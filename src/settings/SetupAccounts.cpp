// The settings' account page: list, add, edit and delete.
#include "Setup.h"

#include "AccountRemovalWait.h"

#include "ui_Setup.h"

#include "accounts/BrowserLogin.h"
#include "accounts/SetupAccount.h"
#include "common/AccountCookieFile.h"
#include "db/AccountDatabase.h"
#include "db/AccountRemoval.h"
#include "db/DbErrorText.h"
#include "folders/AccountList.h"
#include "folders/FolderModel.h"
#include "widgets/MessageBoxes.h"

#include <QFile>
#include <QIcon>

// Remembers the selection by account id and not by row number, since the rows come sorted by
// platform and name and an edit can move an account to another row. Runs again after each
// confirmed add or edit and after a deletion.
void Setup::loadAccountList()
{
    QString selectedId;
    const QList<QTreeWidgetItem *> selected = ui->treeWidget->selectedItems();
    if (!selected.isEmpty())
        selectedId = selected.first()->text(4);
    ui->treeWidget->clear();

    AccountDatabase db(QStringLiteral("Setup"));
    bool read = false;
    const QList<AccountItem> accounts = db.listAccounts(QStringLiteral("ORDER BY platform, accountname ASC"), &read);
    if (!read) {
        // An empty page would read as "no accounts": it stays empty, nothing
        // on it can be edited or deleted, and the seller is told why.
        ui->pushButton->setEnabled(false);
        ui->deleteButton->setEnabled(false);
        showMessage(this,
                    DbErrorText::withDriverText(tr("Die Konten konnten nicht gelesen werden. Sie sind unverändert "
                                                   "gespeichert; öffne die Einstellungen später noch einmal."),
                                                db.lastError),
                    1);
        return;
    }
    if (selectedId.isEmpty() && !accounts.isEmpty())
        selectedId = QString::number(accounts.first().id);
    for (const AccountItem &account : accounts) {
        // The column order is a contract with the other methods here: 0 is the account name, 2 the
        // platform, 3 the user name and 4 the id. Editing reads columns 2 and 4, deleting reads 0
        // and 4, so moving a column means changing those reads too.
        auto *item = new QTreeWidgetItem(QStringList { account.accountname, QString(), account.platform,
                                                       account.username, QString::number(account.id) });
        item->setTextAlignment(1, Qt::AlignRight);
        const QString icon = AccountList::iconForPlatform(account.platform);
        if (!icon.isEmpty())
            item->setIcon(0, QIcon(icon));
        // Inactive accounts stay in the list and can still be edited or deleted; only the first
        // two columns are struck out to mark them.
        if (!account.active) {
            QFont font = item->font(0);
            font.setStrikeOut(true);
            font.setItalic(true);
            item->setFont(0, font);
            item->setFont(1, font);
        }
        // The item has to be in the tree before setSelected(): an item without a tree ignores it.
        // Selecting the row then also lets on_treeWidget_itemSelectionChanged() enable the edit
        // and delete buttons.
        ui->treeWidget->addTopLevelItem(item);
        if (item->text(4) == selectedId)
            item->setSelected(true);
    }
    for (int c = 0; c < ui->treeWidget->columnCount(); ++c)
        ui->treeWidget->resizeColumnToContents(c);
    ui->treeWidget->show();
}

// The empty id passed to the editor stands for a new account; on_pushButton_clicked() passes a
// real one. A cancelled editor leaves both the list and the changed flag as they were.
void Setup::addAccount(const QString &platform)
{
    auto *editor = new SetupAccount(platform, QString(), this);
    editor->setWindowModality(Qt::WindowModal);
    if (editor->exec() == QDialog::Accepted) {
        loadAccountList();
        m_accountsChanged = true;
    }
    // The editor is a child of this dialog and would otherwise live until the settings close, one
    // more for each press of an add button.
    editor->deleteLater();
}

void Setup::on_pushButton_2_clicked()
{
    addAccount(QStringLiteral("eBay Kleinanzeigen"));
}

void Setup::on_NewMarktdeAccount_clicked()
{
    addAccount(QStringLiteral("markt.de"));
}

void Setup::on_NewQuokaAccount_clicked()
{
    addAccount(QStringLiteral("Quoka"));
}

void Setup::on_NewShpockAccount_clicked()
{
    addAccount(QStringLiteral("shpock"));
}

void Setup::on_NewWillhabenAccount_clicked()
{
    addAccount(QStringLiteral("willhaben.at"));
}

void Setup::on_NewGebrauchtAccount_clicked()
{
    addAccount(QStringLiteral("gebraucht.de"));
}

void Setup::on_NewKijijiItAccount_clicked()
{
    addAccount(QStringLiteral("Kijiji.it"));
}

void Setup::on_NewLocantoAccount_clicked()
{
    addAccount(QStringLiteral("Locanto.de"));
}

// Opens the editor for the selected account, with platform and id taken from the row's hidden
// contract of columns, not from the database.
void Setup::on_pushButton_clicked()
{
    const QList<QTreeWidgetItem *> selected = ui->treeWidget->selectedItems();
    if (selected.isEmpty())
        return;
    auto *editor = new SetupAccount(selected.first()->text(2), selected.first()->text(4), this);
    editor->setWindowModality(Qt::WindowModal);
    // With this attribute exec() deletes the editor before it returns, so the pointer must not be
    // used after the call; only the result is.
    editor->setAttribute(Qt::WA_DeleteOnClose);
    if (editor->exec() == QDialog::Accepted) {
        m_accountsChanged = true;
        loadAccountList();
    }
}

void Setup::on_treeWidget_doubleClicked(const QModelIndex &)
{
    on_pushButton_clicked();
}

void Setup::on_treeWidget_itemSelectionChanged()
{
    const bool any = !ui->treeWidget->selectedItems().isEmpty();
    ui->pushButton->setEnabled(any);
    ui->deleteButton->setEnabled(any);
}

// Asks twice, lets AccountRemovalWait do the removal and then brings everything that depends on
// the account into line: the cookie file, the folder counts, this list and the ad list. Both
// refusals return before anything was touched.
void Setup::on_deleteButton_clicked()
{
    const QList<QTreeWidgetItem *> selected = ui->treeWidget->selectedItems();
    if (selected.isEmpty())
        return;
    const QString name = selected.first()->text(0);
    if (!askQuestion(window(), tr("Löschen bestätigen"), tr("Soll das Konto - %1 - wirklich gelöscht werden?").arg(name)))
        return;
    if (!askQuestion(window(), tr("Übertragung bestätigen"),
                     tr("Achtung! Die bestehenden Anzeigen von - %1 - werden in die gelöschten verschoben und das "
                        "Konto entfernt. Dennoch löschen?")
                         .arg(name)))
        return;

    const AccountRemovalWait::Outcome removal =
        AccountRemovalWait::run(this, *m_db, selected.first()->text(4).toInt());
    switch (removal.ending) {
    case AccountRemovalWait::Ending::Removed:
        break;
    case AccountRemovalWait::Ending::NotRemoved:
        showMessage(this, tr("Konto wurde nicht gelöscht: %1").arg(removal.error), 1);
        return;
    case AccountRemovalWait::Ending::Stopped:
        showMessage(this, tr("Das Löschen wurde abgebrochen, es wurde nichts gelöscht."));
        return;
    // Unlike the two cases above, this one goes on as after a success: the account may be gone, so
    // the counts and the list are read afresh from the database and show what is really there.
    case AccountRemovalWait::Ending::Unknown:
        showMessage(this, tr("Ob das Konto gelöscht wurde, ist unbekannt: %1").arg(removal.error), 1);
        break;
    }
    if (removal.detached.leftAlone() > 0)
        showMessage(this, removal.detached.leftAloneText());
    // A web session of a deleted account must not stay on disk; another
    // platform's account of the same user name keeps its own.
    BrowserLogin::Site site;
    // site gets its value from siteOfPlatform() and is used only when that returns true; for a
    // platform without a browser login no file is removed.
    if (BrowserLogin::siteOfPlatform(removal.platform, &site))
        QFile::remove(AccountCookieFile::path(BrowserLogin::cookieFileName(site, removal.userName)));

    // Counts that could not be read are unknown: the tree keeps its own.
    const AccountRemoval::Counts counts = AccountRemoval::liveFolderCounts(*m_db);
    if (m_folderModel && counts.read) {
        // The pairs are not in numeric order: folder -9 takes the active count, -7 the paused and
        // -8 the ended one.
        m_folderModel->ChangeFolderCount(-9, counts.active, true, false);
        m_folderModel->ChangeFolderCount(-7, counts.paused, true, false);
        m_folderModel->ChangeFolderCount(-8, counts.ended, true, false);
    }
    loadAccountList();
    m_accountsChanged = true;
    emit adsDetached();
}
