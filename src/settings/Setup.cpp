#include "Setup.h"

#include "ui_Setup.h"

#include "accounts/SetupAccount.h"
#include "db/AccountDatabase.h"
#include "folders/AccountList.h"

#include <QApplication>
#include <QIcon>

Setup::Setup(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::Setup)
{
    ui->setupUi(this);
    const bool germany = qApp->property("Country").toString() == QLatin1String("Germany");
    const bool italy = qApp->property("Country").toString() == QLatin1String("Italy");
    ui->pushButton_2->setVisible(germany);
    ui->NewMarktdeAccount->setVisible(germany);
    ui->NewQuokaAccount->setVisible(germany);
    ui->NewShpockAccount->setVisible(germany);
    ui->NewKijijiItAccount->setVisible(italy);
    ui->NewGebrauchtAccount->setVisible(false);
    ui->NewLocantoAccount->setVisible(false);
    loadAccountList();
}

Setup::~Setup()
{
    delete ui;
}

void Setup::loadAccountList()
{
    QString selectedId;
    const QList<QTreeWidgetItem *> selected = ui->treeWidget->selectedItems();
    if (!selected.isEmpty())
        selectedId = selected.first()->text(4);
    ui->treeWidget->clear();

    AccountDatabase db(QStringLiteral("Setup"));
    const QList<AccountItem> accounts = db.listAccounts(QStringLiteral("ORDER BY platform, accountname ASC"));
    if (selectedId.isEmpty() && !accounts.isEmpty())
        selectedId = QString::number(accounts.first().id);
    for (const AccountItem &account : accounts) {
        auto *item = new QTreeWidgetItem(QStringList { account.accountname, QString(), account.platform,
                                                       account.username, QString::number(account.id) });
        item->setTextAlignment(1, Qt::AlignRight);
        const QString icon = AccountList::iconForPlatform(account.platform);
        if (!icon.isEmpty())
            item->setIcon(0, QIcon(icon));
        if (!account.active) {
            QFont font = item->font(0);
            font.setStrikeOut(true);
            font.setItalic(true);
            item->setFont(0, font);
            item->setFont(1, font);
        }
        ui->treeWidget->addTopLevelItem(item);
        if (item->text(4) == selectedId)
            item->setSelected(true);
    }
    for (int c = 0; c < ui->treeWidget->columnCount(); ++c)
        ui->treeWidget->resizeColumnToContents(c);
    ui->treeWidget->show();
}

void Setup::addAccount(const QString &platform)
{
    auto *editor = new SetupAccount(platform, QString(), this);
    editor->setWindowModality(Qt::WindowModal);
    if (editor->exec() == QDialog::Accepted) {
        loadAccountList();
        m_accountsChanged = true;
    }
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

void Setup::on_pushButton_clicked()
{
    const QList<QTreeWidgetItem *> selected = ui->treeWidget->selectedItems();
    if (selected.isEmpty())
        return;
    auto *editor = new SetupAccount(selected.first()->text(2), selected.first()->text(4), this);
    editor->setWindowModality(Qt::WindowModal);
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
    ui->pushButton->setEnabled(!ui->treeWidget->selectedItems().isEmpty());
}
