/*
 * Moves one JTL-Wawi interface between its stored row and the dialog, with the connection test at
 * the centre. The test turns the connection inputs into one ODBC text, opens it on a thread of its
 * own and hands the lists it read back to the window. Its outcome, connectionOk, decides whether
 * picture accounts and categories are read and whether accept saves. A stored row is loaded in two
 * halves around the test, because choices can be selected among the database's entries once these
 * are in the lists. Meanwhile the loading flag keeps the slots from replacing the stored picture
 * account.
 */
#include "SetupJtl.h"
#include "ui_SetupJtl.h"

#include "JtlSetupCategories.h"
#include "JtlSetupLists.h"
#include "JtlSetupSession.h"
#include "ShopSetupSupport.h"
#include "TargetAccountBoxes.h"

#include "db/AccountDatabase.h"
#include "db/Dbfunc.h"
#include "db/ShopInterface.h"
#include "shops/JtlConnection.h"
#include "shops/jtl/JtlLookups.h"
#include "widgets/MessageBoxes.h"
#include "widgets/WidgetHelpers.h"

#include <QDebug>
#include <QPushButton>
#include <QUuid>

namespace {

// Switches are stored as text. load compares fields 11 and 15 with exactly "1", so an empty field
// or another text reads as off.
QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// The entry's data goes through text to a number, so an empty box or data that is no number gives
// "0" and -10 gives "-10". load maps a stored 0 back before it looks the entry up: to -10 for
// price and description, to 1 for the picture set.
QString dataNumber(const QComboBox *box)
{
    return QString::number(box->currentData().toString().trimmed().toInt());
}

} // namespace

SetupJtl::SetupJtl(int rowId, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::SetupJtl)
{
    ui->setupUi(this);
    styleSeparatorLine(ui->line);
    styleSeparatorLine(ui->line_4);
    interfaceId = rowId;

    ui->ErrorLabel->hide();
    ui->tabWidget->setCurrentWidget(ui->tab);
    ui->Databasename->setText(QStringLiteral("eazybusiness"));

    m_accounts = std::make_unique<TargetAccountBoxes>(TargetAccountBoxes::standard(
        ui->accountEbayBox, ui->accountMarktBox, ui->accountQuokaBox, ui->accountShpockBox, ui->accountWillhabenBox));
    ui->NoVariants->setChecked(true);
    ui->Overwrite->setChecked(true);
    {
        // The account database is needed just to fill the boxes; the block ends it before the
        // dialog opens its own handle.
        AccountDatabase accounts(QStringLiteral("SetupJtl"));
        m_accounts->fill(accounts, this);
    }
    db = new Dbfunc(QStringLiteral("SetupJtl"));
    // The chosen picture account lives in this property and not in the account box, because that
    // box is emptied and refilled whenever the picture set changes. 0 means all accounts.
    ui->ImagesFrom->setProperty("account", 0);

    // The position of an entry is what field 6 stores: 0 for the Windows account, 1 for user name
    // and password. The slots compare with 1 as well, so the order must stay.
    ui->AuthType->clear();
    ui->AuthType->addItem(tr("Windows Benutzerkonto verwenden"));
    ui->AuthType->addItem(tr("Benutzername und Passwort angeben"));
    ui->AuthType->setCurrentIndex(0);

    m_lists = std::make_unique<JtlSetupLists>(ui->PriceField, ui->DescField, ui->TitleField, ui->StockField,
                                              ui->ImagesFrom);
    m_lists->reset();

    // A new interface has no tested connection yet, so OK and the database tabs start disabled.
    // For a stored row load runs the test at once and opens them if it succeeds.
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
    setDatabaseTabsEnabled(false);

    // load uses the handle, the account boxes and the lists, so it has to follow their creation.
    if (interfaceId > 0)
        load();
    adjustSize();
}

SetupJtl::~SetupJtl()
{
    if (db)
        db->closeOdbc();
    delete db;
    delete ui;
}

// Fills first what the test needs and what does not depend on the database, then tests, then
// selects the stored choices. A row that cannot be read leaves the defaults in place and OK
// disabled.
void SetupJtl::load()
{
    ShopInterface s;
    if (!ShopInterface::load(*db, interfaceId, s))
        return;
    // From here on the two picture slots leave the stored account alone; otherwise selecting
    // entries below would overwrite it.
    loading = true;
    ui->InstanceName->setText(s.name);
    ui->Hostname->setText(s.field(1));
    ui->Port->setValue(s.field(2).trimmed().toInt());
    ui->Databasename->setText(s.field(3));
    ui->Username->setText(s.field(4));
    ui->Password->setText(s.field(5));
    const int access = s.field(6).trimmed().toInt();
    // A code other than 0 or 1 keeps the Windows account selected. Text that is no number has
    // already become 0.
    if (access >= 0 && access < ui->AuthType->count())
        ui->AuthType->setCurrentIndex(access);
    ui->ConnectionString->setPlainText(s.field(7));

    m_accounts->load(s.accounts);
    ui->FixText->setPlainText(s.fixText);
    // resetChangeDatesIfRelevant takes this flag as the sign that the user edited the correction
    // rules, so filling the field must not count as an edit.
    ui->FixText->document()->setModified(false);
    JtlSetupLists::selectStored(ui->StockField, s.stockCode == 0 ? -10 : s.stockCode);

    // readForm leaves field 7 empty unless the text was typed by hand, so a filled field tells how
    // the row was set up. The button must be switched before the test, which asks it which text to
    // use.
    if (!ui->ConnectionString->toPlainText().isEmpty())
        ui->ConnectionType_2->setChecked(true);
    // The database's entries must be in the lists before the stored
    // choices are looked up among them.
    testConnection(false);

    // Remembered here and handed to the tree when the category tab is visited.
    categoryId = s.field(10).trimmed().toInt();
    ui->NoVariants->setChecked(s.field(15) == QLatin1String("1"));
    // Must be set before the picture set is selected: the slot that selection triggers searches
    // the accounts for this number.
    ui->ImagesFrom->setProperty("account", s.field(14).trimmed().toInt());
    const int pictureSet = s.field(13).trimmed().toInt();
    JtlSetupLists::selectStored(ui->ImagesFrom, pictureSet == 0 ? 1 : pictureSet);
    const int price = s.field(8).trimmed().toInt();
    JtlSetupLists::selectStored(ui->PriceField, price == 0 ? -10 : price);
    const int description = s.field(9).trimmed().toInt();
    JtlSetupLists::selectStored(ui->DescField, description == 0 ? -10 : description);
    JtlSetupLists::selectStored(ui->TitleField, s.field(16).trimmed().toInt());

    ui->AutoRoundDown->setChecked(s.field(11) == QLatin1String("1"));
    ui->AutoHeaderText->setPlainText(s.field(12));
    ui->Overwrite->setChecked(s.overwriteAll == 1);
    ui->AddNewAuto->setChecked(s.addNewAuto == 1);
    loading = false;
}

void SetupJtl::setConnectionFieldsEnabled(bool fields)
{
    for (QWidget *w : { static_cast<QWidget *>(ui->Hostname), static_cast<QWidget *>(ui->Port),
                        static_cast<QWidget *>(ui->AuthType), static_cast<QWidget *>(ui->Username),
                        static_cast<QWidget *>(ui->Password), static_cast<QWidget *>(ui->Databasename) })
        w->setEnabled(fields);
    ui->ConnectionString->setEnabled(!fields);
}

// Runs when the button is switched on and when it is switched off.
void SetupJtl::on_ConnectionType_1_toggled(bool checked)
{
    setConnectionFieldsEnabled(checked);
    // The fields were just switched together, but user name and password belong to access 1 alone,
    // so their state is set once more from the access box. An empty access box has index -1 and
    // says nothing about them.
    if (ui->AuthType->currentIndex() >= 0) {
        const bool withPassword = ui->AuthType->currentIndex() == 1;
        ui->Username->setEnabled(withPassword);
        ui->Password->setEnabled(withPassword);
    }
}

void SetupJtl::on_ConnectionType_2_toggled(bool checked)
{
    setConnectionFieldsEnabled(!checked);
}

void SetupJtl::on_AuthType_currentIndexChanged(int index)
{
    ui->Username->setEnabled(index == 1);
    ui->Password->setEnabled(index == 1);
}

// The single inputs pass through a scratch record, so the text is built from the same fields 1 to
// 6 that saving writes. A typed text is normalised here just as in readForm. The test therefore
// tries what the row will hold.
QString SetupJtl::buildConnectionString() const
{
    if (ui->ConnectionType_2->isChecked())
        return JtlConnection::normalised(ui->ConnectionString->toPlainText());
    ShopInterface s;
    readConnectionFields(s);
    return JtlConnection::text(s);
}

void SetupJtl::readConnectionFields(ShopInterface &s) const
{
    s.type = QStringLiteral("jtl");
    s.setField(1, ui->Hostname->text());
    s.setField(2, QString::number(ui->Port->value()));
    s.setField(3, ui->Databasename->text());
    s.setField(4, ui->Username->text());
    s.setField(5, ui->Password->text());
    s.setField(6, QString::number(ui->AuthType->currentIndex()));
}

void SetupJtl::setDatabaseTabsEnabled(bool enabled)
{
    ui->tabWidget->setTabEnabled(ui->tabWidget->indexOf(ui->tabCat), enabled);
    ui->tabWidget->setTabEnabled(ui->tabWidget->indexOf(ui->tab_2), enabled);
}

// The text is built before run, because the function given to it works on another thread and must
// not touch widgets. The result has three forms: nothing when cancelled, opened false with an
// error, or opened true with the list entries.
void SetupJtl::testConnection(bool announce)
{
    const QString text = buildConnectionString();
    // Taken back before the test starts, so a cancelled or failed test also ends the effect of an
    // earlier success.
    connectionOk = false;
    struct Answer
    {
        bool opened = false;
        QString error;
        JtlSetupLists::DatabaseEntries entries;
    };
    // The connection of the call's own thread, read there, closed there.
    const std::optional<Answer> answer =
        m_test.run<Answer>(tr("Die Verbindung zur JTL-Datenbank wird getestet..."), [text] {
            Answer a;
            Dbfunc own(QStringLiteral("SetupJtlTest"));
            // The UUID makes this name different on each run, so a new test does not meet the name
            // of an earlier one.
            JtlSetupSession session(own, text,
                                    QStringLiteral("fromSetupTest_") + QUuid::createUuid().toString(QUuid::Id128));
            a.opened = session.isOpen();
            if (!a.opened) {
                a.error = session.error();
                return a;
            }
            JtlLookups lookups(session.jtl());
            a.entries = JtlSetupLists::read(lookups);
            return a;
        });
    // Cancelled: nothing is known of the connection; the lists stay.
    if (!answer) {
        // OK goes off because connectionOk is already false; the tabs and an error text shown
        // earlier stay as they were.
        ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
        return;
    }
    if (!answer->opened) {
        // The text can contain the password, so it goes through masked before it is shown.
        ui->ErrorLabel->setText(tr("Es konnte keine Verbindung zur Sql Datenbank hergestellt werden: %1 (%2)")
                                    .arg(answer->error, JtlConnection::masked(text)));
        ui->ErrorLabel->show();
        setDatabaseTabsEnabled(false);
    } else {
        setDatabaseTabsEnabled(true);
        ui->ErrorLabel->hide();
        // The lists are filled while connectionOk is still false. Should that change the picture
        // set, its slot starts no read of its own, and the accounts are read once further down.
        m_lists->fillFromDatabase(answer->entries);
        connectionOk = true;
    }
    if (connectionOk && ui->ImagesFrom->currentIndex() > 0) {
        // The picture set's accounts as the database now lists them (a
        // stored set it lacked before may be there now), keeping the
        // chosen account.
        const bool wasLoading = loading;
        // The earlier value is put back afterwards, because load calls this test with the flag set
        // and still needs it for the choices that follow.
        loading = true;
        on_ImagesFrom_currentIndexChanged(ui->ImagesFrom->currentIndex());
        loading = wasLoading;
    }
    if (connectionOk && announce)
        showMessage(this, tr("Die Verbindung zur SQL Datenbank wurde erfolgreich hergestellt"), 0);
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(connectionOk);
}

void SetupJtl::on_ConnectionTestButton_clicked()
{
    testConnection(true);
    // A cancelled test leaves the tabs alone, so the category tab is set here from the outcome:
    // after a cancel connectionOk is false and the tab closes.
    ui->tabWidget->setTabEnabled(ui->tabWidget->indexOf(ui->tabCat), connectionOk);
}

void SetupJtl::on_buttonBox_helpRequested()
{
    ShopSetup::openHelp(QStringLiteral("/help-jtl"));
}

int SetupJtl::pictureAccount() const
{
    return ui->ImagesFrom->property("account").toInt();
}

// Rebuilds the account box for the chosen picture set. Without a set the box is hidden and,
// outside loading, the account falls back to 0. With one it starts with "Alle Konten", and for
// platforms 30 and 2 the accounts read from the database follow.
void SetupJtl::on_ImagesFrom_currentIndexChanged(int index)
{
    ui->ImagesFromAccount->clear();
    if (index <= 0) {
        ui->ImagesFromAccount->hide();
        ui->ImagesFromAccountLabel->hide();
        if (!loading)
            ui->ImagesFrom->setProperty("account", 0);
        return;
    }
    // The first entry of an empty box becomes current and so runs the account slot. Outside
    // loading that sets the account to 0, so a set the user picks starts with all accounts; during
    // loading the stored account survives.
    ui->ImagesFromAccount->addItem(tr("Alle Konten"), 0);
    ui->ImagesFromAccount->show();
    ui->ImagesFromAccountLabel->show();
    const int platform = ui->ImagesFrom->itemData(index).toInt();
    qInfo() << "JTL picture set" << platform;
    if (platform != 30 && platform != 2)
        return;
    const int account = pictureAccount();
    // Keeps the account slot quiet while entries are added and selected, so that the property
    // still holds the account searched for.
    const QSignalBlocker quiet(ui->ImagesFromAccount);
    // Without a connection that opened nothing is asked: the stored
    // account stays as it is.
    const std::optional<PictureAccounts> read =
        connectionOk ? readPictureAccounts(platform) : std::optional<PictureAccounts>();
    // Account 0 is the entry "Alle Konten", which is already in the box and current.
    bool found = account == 0;
    // With stored account 5 and the keys 3 and 5 the box holds 0, 3 and 5, and the third entry
    // becomes current. If the database lists just 3, found stays false and an unknown entry
    // carrying 5 is added and selected.
    if (read && read->opened) {
        for (auto it = read->entries.cbegin(); it != read->entries.cend(); ++it) {
            ui->ImagesFromAccount->addItem(it.value(), it.key());
            if (it.key() == account) {
                ui->ImagesFromAccount->setCurrentIndex(ui->ImagesFromAccount->count() - 1);
                found = true;
            }
        }
    }
    if (!read || !read->opened || !found) {
        // Shown as what saving writes back: the stored account.
        ui->ImagesFromAccount->addItem(tr("Unbekannter Eintrag"), account);
        ui->ImagesFromAccount->setCurrentIndex(ui->ImagesFromAccount->count() - 1);
    }
}

// Opens a new session from the form's present connection inputs. The caller gets nothing after a
// cancel and opened false after a failure, which has then already been reported here.
std::optional<SetupJtl::PictureAccounts> SetupJtl::readPictureAccounts(int platform)
{
    const QString text = buildConnectionString();
    // The connection of the call's own thread, read there, closed there.
    const std::optional<PictureAccounts> read =
        m_test.run<PictureAccounts>(tr("Die Konten des Bilder-Sets werden gelesen..."), [text, platform] {
            PictureAccounts a;
            Dbfunc own(QStringLiteral("SetupJtlPictures"));
            JtlSetupSession session(own, text,
                                    QStringLiteral("fromSetupPictures_") + QUuid::createUuid().toString(QUuid::Id128));
            a.opened = session.isOpen();
            if (!a.opened) {
                a.error = session.error();
                return a;
            }
            JtlLookups lookups(session.jtl());
            a.entries = platform == 30 ? lookups.ebayUsers() : lookups.shops();
            return a;
        });
    // Cancelled: nothing is known of the accounts, nothing is said.
    if (read && !read->opened)
        showMessage(this,
                    tr("Die Konten des Bilder-Sets konnten nicht gelesen werden: %1 (%2)")
                        .arg(read->error, JtlConnection::masked(text)),
                    1);
    return read;
}

void SetupJtl::on_ImagesFromAccount_currentIndexChanged(int index)
{
    // Clearing the box sends index -1; without this check that would set the account to 0.
    if (index >= 0 && !loading)
        ui->ImagesFrom->setProperty("account", ui->ImagesFromAccount->currentData().toInt());
}

// Reads the categories on the first visit and on later ones while the tree is still empty. A test
// or read that is still running on m_test holds this back.
void SetupJtl::on_tabWidget_currentChanged(int index)
{
    // Read only after a connection that opened (the tab is enabled only then).
    if (index == ui->tabWidget->indexOf(ui->tabCat) && ui->CatTree->topLevelItemCount() == 0 && connectionOk
        && !m_test.isRunning())
        loadCategoryTree(categoryId);
    ui->CatTree->setFocus();
}

// The text is handed to the reading thread; the tree itself is filled back here, since widgets
// belong to the window's thread.
void SetupJtl::loadCategoryTree(int selectId)
{
    const QString text = buildConnectionString();
    const std::optional<JtlSetupCategories::Result> read = m_test.run<JtlSetupCategories::Result>(
        tr("Die Kategorien werden gelesen..."), [text] { return JtlSetupCategories::read(text); });
    // Cancelled, or the connection did not open: the next visit of the tab
    // tries again.
    if (!read)
        return;
    if (!read->opened) {
        showMessage(this,
                    tr("Die Kategorien konnten nicht gelesen werden: %1 (%2)").arg(read->error, JtlConnection::masked(text)),
                    1);
        return;
    }
    JtlSetupCategories::fill(ui->CatTree, read->categories, selectId);
}

void SetupJtl::on_CatTree_clicked(QModelIndex)
{
    const QList<QTreeWidgetItem *> selected = ui->CatTree->selectedItems();
    // A click that leaves nothing selected keeps the category chosen before.
    if (!selected.isEmpty())
        categoryId = selected.first()->data(0, Qt::UserRole).toInt();
}

// Writes into the record it is given and leaves the other columns alone, which is why accept
// passes a copy of the stored row.
void SetupJtl::readForm(ShopInterface &s) const
{
    readConnectionFields(s);
    s.name = ui->InstanceName->text();
    // Stored as it is tried: one line without blanks at its ends.
    s.setField(7, ui->ConnectionType_1->isChecked() ? QString()
                                                    : JtlConnection::normalised(ui->ConnectionString->toPlainText()));
    s.setField(8, dataNumber(ui->PriceField));
    s.setField(9, dataNumber(ui->DescField));
    s.setField(10, QString::number(categoryId));
    s.setField(11, flag(ui->AutoRoundDown->isChecked()));
    s.setField(12, ui->AutoHeaderText->toPlainText());
    s.setField(13, dataNumber(ui->ImagesFrom));
    s.setField(14, QString::number(pictureAccount()));
    s.setField(15, flag(ui->NoVariants->isChecked()));
    s.setField(16, dataNumber(ui->TitleField));
    s.stockCode = ui->StockField->currentData().toString().trimmed().toInt();
    s.fixText = ui->FixText->toPlainText();
    s.overwriteAll = ui->Overwrite->isChecked() ? 1 : 0;
    s.addNewAuto = ui->AddNewAuto->isChecked() ? 1 : 0;
    m_accounts->store(s.accounts);
}

// Name, target account and connection are checked in this order, and a failed check leaves the
// dialog open. After that the form is laid over the row as it is stored now and saved.
void SetupJtl::accept()
{
    if (ui->InstanceName->text().isEmpty()) {
        showMessage(this, tr("Du musst eine Schnittstellenbezeichnung angeben"), 1);
        ui->tabWidget->setCurrentWidget(ui->tab);
        ui->InstanceName->setFocus();
        return;
    }
    if (!m_accounts->requireOne(this))
        return;
    if (!connectionOk) {
        showMessage(this, tr("Vor dem speichern muss ein erfolgreicher Verbindungstest durchgeführt werden"), 1);
        return;
    }

    ShopInterface before;
    // before stays unchanged through the save: s is a copy of it, and the comparison afterwards
    // needs the old values.
    const bool hadBefore = interfaceId > 0 && ShopInterface::load(*db, interfaceId, before);
    ShopInterface s = before;
    s.id = interfaceId > 0 ? interfaceId : 0;
    readForm(s);
    if (!ShopSetup::saveInterface(this, *db, s, 0))
        return; // the message is shown; the input stays for another try
    if (interfaceId > 0)
        resetChangeDatesIfRelevant(before, hadBefore);
    else
        interfaceId = s.id;
    QDialog::accept();
}

void SetupJtl::reject()
{
    // A connection test or a read that runs is cancelled with the dialog.
    m_test.cancel();
    QDialog::reject();
}

// Decides after an update whether imported ads must be read again. Edited correction rules are
// reason enough; the compared fields count just with Overwrite checked. A price field changed from
// "-10" to "3" then resets the dates, while a new host name alone does not.
void SetupJtl::resetChangeDatesIfRelevant(const ShopInterface &before, bool hadBefore)
{
    const bool modified = ui->FixText->document()->isModified();
    if (!ui->Overwrite->isChecked() && !modified)
        return;
    ShopInterface after;
    const bool hadAfter = ShopInterface::load(*db, interfaceId, after);
    bool relevant = modified;
    // If one of the two reads failed there is nothing to compare, and edited rules remain the sole
    // reason.
    if (hadBefore && hadAfter) {
        for (int n : { 8, 9, 11, 12, 13, 14 })
            relevant = relevant || before.field(n) != after.field(n);
    }
    if (!relevant)
        return;
    showMessage(this,
                tr("Ich setze das Änderungsdatum der Anzeigen zurück damit deren Inhalte neu eingelesen werden. Die "
                   "Änderungen sind nach der nächsten Synchronisierung sichtbar"),
                0);
    // Only this interface's own ads; a row without uid resets nothing.
    ShopInterface::resetChangeDates(*db, hadAfter ? after.uid : before.uid, interfaceId, true);
}
