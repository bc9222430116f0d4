/*
 * Dialog that creates or edits an Afterbuy interface and can delete the articles read through it.
 * The constructor fills the choice boxes and then loads the stored row if there is an id; accept
 * checks the input, tests the credentials at Afterbuy and saves only after they passed. The
 * interface's id and uid are held in the dialog, so that saving and deleting refer to the same row
 * that was loaded.
 */
#include "SetupAfterbuy.h"
#include "ui_SetupAfterbuy.h"

#include "ShopSetupSupport.h"
#include "TargetAccountBoxes.h"

#include "db/AccountDatabase.h"
#include "db/AdWrites.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "db/InterfaceRemoval.h"
#include "db/ShopInterface.h"
#include "shops/CurrentShopInterface.h"
#include "shops/afterbuy/AfterbuyRequest.h"
#include "widgets/MessageBoxes.h"
#include "widgets/WidgetHelpers.h"

#include <QPushButton>

namespace {

QString connectionName()
{
    return QStringLiteral("SetupAfterbuy");
}

// Stored 0, empty or no number means the first choice (-10).
int orMinusTen(const QString &stored)
{
    const int value = stored.trimmed().toInt();
    return value == 0 ? -10 : value;
}

} // namespace

SetupAfterbuy::SetupAfterbuy(int id, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::SetupAfterbuy)
{
    ui->setupUi(this);
    styleSeparatorLine(ui->line);
    styleSeparatorLine(ui->line_2);
    interfaceId = id;

    using Match = TargetAccountBoxes::Match;
    // Ties each box to a platform name and to the member of ShopTargetAccounts that holds its
    // choice; filling, loading and storing the accounts all work from this one table.
    accounts = std::make_unique<TargetAccountBoxes>(QList<TargetAccountBoxes::Box>{
        { ui->accountEbayBox, QStringLiteral("eBay Kleinanzeigen"), Match::LowerCase, &ShopTargetAccounts::ebay },
        { ui->accountMarktBox, QStringLiteral("markt.de"), Match::LowerCase, &ShopTargetAccounts::marktde },
        { ui->accountQuokaBox, QStringLiteral("Quoka"), Match::LowerCase, &ShopTargetAccounts::quoka },
        { ui->accountShpockBox, QStringLiteral("shpock"), Match::LowerCase, &ShopTargetAccounts::shpock } });
    {
        // The block ends this database object before load opens another one under the same
        // connection name.
        AccountDatabase accountDb(connectionName());
        accounts->fill(accountDb, this);
    }
    // Has to come before load, which selects among these entries by their value.
    fillChoices();
    if (id > 0)
        load(id);

    // Needed for a new interface as well: its fields start empty without a textChanged signal, so
    // OK would otherwise keep its initial state.
    updateOkButton();
    ui->InterfaceName->setFocus();
    adjustSize();
    setFixedSize(size());
    ui->InterfaceName->setFocus();
}

SetupAfterbuy::~SetupAfterbuy()
{
    delete ui;
}

void SetupAfterbuy::fillChoices()
{
    // The number beside each text is what the row stores and load looks up again. The texts may
    // change freely, but a changed number would give rows already stored another meaning.
    ui->DescField->clear();
    ui->DescField->addItem(tr("Kurzbeschreibung"), -10);
    ui->DescField->addItem(tr("Beschreibung"), -9);
    ui->StockField->clear();
    ui->StockField->addItem(tr("Bestände ignorieren"), -10);
    ui->StockField->addItem(tr("Abhängig vom Bestand pausieren oder fortsetzen"), -9);
    ui->StockField->addItem(tr("Anzeigen ohne Bestand beenden"), -8);
    ui->UseStockQuantityFrom->clear();
    ui->UseStockQuantityFrom->addItem(tr("Lagerbestand"), -10);
    ui->UseStockQuantityFrom->addItem(tr("Auktionsbestand"), -9);
    ui->PriceField->clear();
    ui->PriceField->addItem(tr("Verkaufspreis"), 0);
    ui->PriceField->addItem(tr("Händlerpreis"), 1);
    ui->PriceField->addItem(tr("Einkaufspreis"), 2);
    for (QComboBox *box : { ui->DescField, ui->StockField, ui->UseStockQuantityFrom, ui->PriceField })
        box->setCurrentIndex(0);
}

void SetupAfterbuy::load(int id)
{
    Dbfunc db(connectionName());
    ShopInterface stored;
    if (!ShopInterface::load(db, id, stored))
        return; // a vanished row: the form stays as for a new interface
    ui->InterfaceName->setText(stored.name);
    ui->PartnerID->setText(stored.field(1));
    ui->PartnerPassword->setText(stored.field(2));
    ui->Username->setText(stored.field(3));
    ui->Passwort->setText(stored.field(4));
    interfaceUid = stored.uid;
    accounts->load(stored.accounts);
    // The first price choice has the value 0, so an empty or unreadable field lands on it
    // directly. The other boxes start at -10 and need the 0 translated.
    selectChoice(ui->PriceField, stored.field(8).trimmed().toInt());
    selectChoice(ui->DescField, orMinusTen(stored.field(9)));
    selectChoice(ui->UseStockQuantityFrom, orMinusTen(stored.field(5)));
    selectChoice(ui->StockField, stored.stockCode == 0 ? -10 : stored.stockCode);
}

void SetupAfterbuy::selectChoice(QComboBox *box, int value)
{
    if (ShopSetup::selectStored(box, value))
        return;
    // A stored value the box does not offer gets an entry of its own, so saving writes it back
    // instead of replacing it by another choice. A stored stock value of -7, for example, stays
    // -7.
    box->addItem(tr("Unbekanntes Feld"), value);
    box->setCurrentIndex(box->count() - 1);
}

bool SetupAfterbuy::credentialsFilled() const
{
    return !ui->PartnerID->text().isEmpty() && !ui->PartnerPassword->text().isEmpty()
        && !ui->Username->text().isEmpty() && !ui->Passwort->text().isEmpty();
}

void SetupAfterbuy::updateOkButton()
{
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(credentialsFilled());
}

void SetupAfterbuy::on_PartnerID_textChanged(const QString &)
{
    updateOkButton();
}

void SetupAfterbuy::on_PartnerPassword_textChanged(const QString &)
{
    updateOkButton();
}

void SetupAfterbuy::on_Username_textChanged(const QString &)
{
    updateOkButton();
}

void SetupAfterbuy::on_Passwort_textChanged(const QString &)
{
    updateOkButton();
}

// Gives no value when the test was cancelled, otherwise whether the credentials passed. The reason
// for a failure is left in testError, which accept shows.
std::optional<bool> SetupAfterbuy::testCredentials()
{
    // The credentials as the import will send them.
    CurrentShopInterface shop;
    shop.partnerId = ui->PartnerID->text();
    shop.apiExtra = ui->PartnerPassword->text();
    shop.apiUser = ui->Username->text();
    shop.apiSecret = ui->Passwort->text();

    testError.clear();
    const auto credentials = AfterbuyRequest::credentialsOf(shop);
    // The function captures the credentials by value and returns its outcome as a value. It
    // touches neither widgets nor members; testError is set only after run has returned.
    const std::optional<ShopSetup::TestAnswer> answer =
        m_test.run<ShopSetup::TestAnswer>(tr("Die Zugangsdaten werden bei Afterbuy geprüft..."), [credentials] {
            ShopSetup::TestAnswer a;
            a.passed = AfterbuyRequest::fetchCatalogs(credentials, nullptr, &a.error);
            return a;
        });
    if (!answer)
        return std::nullopt;
    testError = answer->error;
    return answer->passed;
}

// The field numbers have to match those in load: 1 to 4 for the credentials, 5 for the stock
// source, 8 for the price and 9 for the description.
void SetupAfterbuy::toRecord(ShopInterface &record) const
{
    record.id = interfaceId;
    record.uid = interfaceUid;
    record.type = QStringLiteral("afterbuy");
    record.name = ui->InterfaceName->text();
    record.setField(1, ui->PartnerID->text());
    record.setField(2, ui->PartnerPassword->text());
    record.setField(3, ui->Username->text());
    record.setField(4, ui->Passwort->text());
    record.setField(5, QString::number(ui->UseStockQuantityFrom->currentData().toInt()));
    record.setField(8, QString::number(ui->PriceField->currentData().toInt()));
    record.setField(9, QString::number(ui->DescField->currentData().toInt()));
    record.stockCode = ui->StockField->currentData().toInt();
    accounts->store(record.accounts);
}

void SetupAfterbuy::accept()
{
    // OK can arrive again while a test is still running; the second call must not start another
    // test or save.
    if (m_test.isRunning())
        return;
    // The local checks come first, so that no request is sent for input that could not be saved
    // anyway.
    if (!accounts->requireOne(this))
        return;
    if (!ShopSetup::requireName(this, ui->InterfaceName))
        return;
    const std::optional<bool> passed = testCredentials();
    // Cancelled: nothing is known of the credentials, nothing is said.
    if (!passed)
        return;
    if (!*passed) {
        showMessage(this, testError, 1);
        return;
    }
    ShopInterface record;
    toRecord(record);
    Dbfunc db(connectionName());
    if (!ShopSetup::saveInterface(this, db, record, 0))
        return; // the message is shown; the input stays for another try
    interfaceId = record.id;
    interfaceUid = record.uid;
    QDialog::accept();
}

void SetupAfterbuy::reject()
{
    // A test that runs is cancelled: the dialog closes without its answer.
    m_test.cancel();
    QDialog::reject();
}

void SetupAfterbuy::on_buttonBox_helpRequested()
{
    ShopSetup::openHelp(QStringLiteral("/hilfe-zur-afterbuy-schnittstelle"));
}

// The signal comes for whichever button of the box was pressed, so Reset has to be picked out
// here.
void SetupAfterbuy::on_buttonBox_clicked(QAbstractButton *button)
{
    if (button == ui->buttonBox->button(QDialogButtonBox::Reset))
        resetArticles();
}

void SetupAfterbuy::resetArticles()
{
    // An empty uid means there is no saved interface whose articles could be matched.
    if (interfaceUid.isEmpty()) {
        showMessage(this, tr("Diese Funktion ist nur für bereits gespeicherte Schnittstellen verfügbar"), 0);
        return;
    }
    if (!askQuestion(this, tr("Zurücksetzen aller Artikel"),
                     tr("Achtung! Willst Du wirklich alle bereits eingelesenen Artikel dieser Schnittstelle löschen?")))
        return;
    // Only this interface's own articles ("<uid>_…"); ads in the virtual
    // folders (online, outbox) stay.
    Dbfunc db(connectionName());
    // An empty id list can mean no articles or a failed query; this flag tells the two apart.
    bool read = false;
    QList<qlonglong> ids;
    QVariantList own;
    // The condition's values go into own and are bound to the query, not written into its text.
    const QString condition = InterfaceRemoval::matchesUid(QStringLiteral("externalid"), interfaceUid, false, &own);
    for (const QVariantMap &row :
         FolderSql::selectBound(&db, QStringLiteral("SELECT id FROM items WHERE folder > 0 AND ") + condition, own, &read))
        ids << row.value(QStringLiteral("id")).toLongLong();
    // After a failed read nothing is removed, and the empty result only stands in: the check below
    // looks at read first and takes the message from the database object.
    const AdWriteResult removed = read ? AdWrites(&db).remove(AdSelection::of(ids)) : AdWriteResult();
    if (!read || !removed.ok()) {
        showMessage(this,
                    tr("Die Artikel der Schnittstelle konnten nicht gelöscht werden: %1")
                        .arg(read ? removed.error : db.lastError),
                    2);
        return;
    }
    // Even a successful removal may have left some ads alone; their text is then added on a line
    // of its own.
    const QString leftAlone = removed.leftAloneText();
    showMessage(this,
                tr("Alle Artikel der Schnittstelle wurden gelöscht, bitte starte das Programm neu und warte den "
                   "nächsten Sync ab")
                    + (leftAlone.isEmpty() ? QString() : QLatin1Char('\n') + leftAlone),
                0);
    // Closes the dialog without saving the form; changes typed before the reset are dropped.
    done(QDialog::Rejected);
}
