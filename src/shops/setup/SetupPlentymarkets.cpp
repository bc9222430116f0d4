/*
 * Moves one plentymarkets interface between its stored row and the dialog, with the access token
 * at the centre. The token comes from the row or from a log-in, and the client list is read with
 * it straight away; that list opens the option and category tabs, whose contents are read when
 * they are visited. On OK the form is turned into named columns and handed on together with a
 * snapshot taken after loading, which tells edits from untouched values. Log-in, client and price
 * reads run through m_test with copied inputs, while the category load uses the shared session and
 * is ended through m_cancelled.
 */
#include "SetupPlentymarkets.h"
#include "ui_SetupPlentymarkets.h"

#include "BlockedInputs.h"
#include "PlentySetupCategories.h"
#include "PlentySetupPrices.h"
#include "PlentySetupSession.h"
#include "ShopSetupSupport.h"
#include "TargetAccountBoxes.h"

#include "common/Clock.h"
#include "db/AccountDatabase.h"
#include "db/Dbfunc.h"
#include "widgets/MessageBoxes.h"
#include "widgets/WidgetHelpers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QPushButton>
#include <QTreeWidgetItem>

namespace {

const QString kPlentyKind = QStringLiteral("plentymarkets");

// The tabs are enabled by these positions, while on_tabWidget_currentChanged finds them by their
// widgets. The order of the tabs in the form and these numbers must therefore agree.
constexpr int kPlentyOptTab = 1;
constexpr int kPlentyCatTab = 2;

// An empty box, such as the client box before its list was read, gives "0".
QString plentyChoice(const QComboBox *box)
{
    return QString::number(box->currentIndex() >= 0 ? box->currentData().toInt() : 0);
}

} // namespace

SetupPlentymarkets::SetupPlentymarkets(int rowId, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::SetupPlentymarkets)
{
    ui->setupUi(this);
    // Plain text keeps the label from interpreting an error text as markup.
    ui->ErrorLabel->setTextFormat(Qt::PlainText);
    ui->ErrorLabel->hide();
    styleSeparatorLine(ui->line);
    styleSeparatorLine(ui->line_2);
    styleSeparatorLine(ui->line_3);
    styleSeparatorLine(ui->line_4);
    ui->progressBar->hide();
    ui->tabWidget->setCurrentWidget(ui->tab);
    ui->tabWidget->setTabEnabled(kPlentyOptTab, false);
    ui->tabWidget->setTabEnabled(kPlentyCatTab, false);
    ui->Mandant->setEnabled(false);

    // The choices must exist before load selects among them.
    fillOptions();

    m_db = new Dbfunc(QStringLiteral("SetupPlentymarkets"));
    m_rowId = rowId;
    if (m_rowId >= 1)
        load();

    // Saving needs a token. A new interface has none until the log-in succeeds, while a stored one
    // usually brings its own.
    setOkEnabled(!ui->Token->text().isEmpty());
    updateTokenButton();
    adjustSize();
    // The size is fixed after load, because the client read there may have shown the error label,
    // which takes up space.
    setFixedSize(size());
}

SetupPlentymarkets::~SetupPlentymarkets()
{
    m_session.reset();
    if (m_db)
        m_db->deleteLater();
    delete ui;
}

// Made on first use and then kept, so the password set after a log-in stays with it. Address and
// token are taken from the fields on every call, so a caller works with what the form shows now.
// The reads on other threads make sessions of their own.
PlentySetupSession &SetupPlentymarkets::session()
{
    if (!m_session)
        m_session = std::make_unique<PlentySetupSession>();
    m_session->setAddress(ui->DomainName->text());
    m_session->setToken(ui->Token->text());
    return *m_session;
}

// The entries carry the codes the row stores, not their positions. In each of the four lists -10
// is the first entry, and loadStoredChoice uses it for a stored 0.
void SetupPlentymarkets::fillOptions()
{
    m_accounts = std::make_unique<TargetAccountBoxes>(TargetAccountBoxes::standard(
        ui->accountEbayBox, ui->accountMarktBox, ui->accountQuokaBox, ui->accountShpockBox, nullptr));
    AccountDatabase accounts(QStringLiteral("SetupPlentyAccounts"));
    m_accounts->fill(accounts, this);

    ui->PriceField->clear();
    ui->PriceField->addItem(tr("Standard Endkundenpreis"), -10);
    ui->DescField->clear();
    ui->DescField->addItem(tr("Kurzbeschreibung"), -10);
    ui->DescField->addItem(tr("Standard-Beschreibung"), -9);
    ui->DescField->addItem(tr("Technische Daten"), -8);
    ui->DescField->addItem(tr("Kombination Beschreibung und technische Daten"), -7);
    ui->NameField->clear();
    ui->NameField->addItem(tr("Name 1"), -10);
    ui->NameField->addItem(tr("Name 2"), -9);
    ui->NameField->addItem(tr("Name 3"), -8);
    ui->StockField->clear();
    ui->StockField->addItem(tr("Bestände ignorieren"), -10);
    ui->StockField->addItem(tr("Abhängig vom Bestand pausieren oder fortsetzen"), -9);
    ui->StockField->addItem(tr("Artikel ohne Bestand beenden"), -8);
    for (QComboBox *box : { ui->PriceField, ui->DescField, ui->NameField, ui->StockField })
        box->setCurrentIndex(0);
    ui->AttrName->setText(tr("Merkmale:"));
}

// A stored 0 becomes -10 and selects the first entry. A stored 17 that the price list does not
// hold yet is appended as "Unbekanntes Feld" with 17 as its data, and plentyChoice then gives "17"
// back.
void SetupPlentymarkets::loadStoredChoice(QComboBox *box, int stored, bool makeCurrent)
{
    const int value = stored == 0 ? -10 : stored;
    if (ShopSetup::selectStored(box, value))
        return;
    // A value the list lacks (a price type the shop no longer lists, a
    // code of another version) stays as it is, so saving keeps it.
    box->addItem(tr("Unbekanntes Feld"), value);
    if (makeCurrent)
        box->setCurrentIndex(box->count() - 1);
}

// Fills the form from the row, reads the clients with the row's token and finally takes the
// snapshot accept compares with. If the row cannot be read, the form keeps its defaults.
void SetupPlentymarkets::load()
{
    ShopInterface s;
    if (!ShopInterface::load(*m_db, m_rowId, s))
        return;
    // The whole row is kept, because accept passes it to PlentySetupRecord::apply and falls back
    // on it when the row cannot be read again.
    m_loaded = s;
    ui->InterfaceName->setText(s.name);
    ui->DomainName->setText(s.field(1));
    // The category id is kept in a member because the tree is filled later, if its tab is visited
    // at all. The refresh token is in a member too, since no widget shows it.
    m_selectedCategoryId = s.field(2);
    ui->Token->setText(s.field(4));
    m_refreshToken = s.field(5);
    ui->TokenExp->setText(s.field(6));
    ui->AttrName->setText(s.field(7));
    ui->MarkerList->setText(s.field(11));
    ui->MarkerList2->setText(s.field(13));
    ui->FixText->setPlainText(s.fixText);
    // accept and resetChangeDates read this flag as an edit by the user, so filling the field must
    // leave it off.
    ui->FixText->document()->setModified(false);

    // User name and password: everything after the first "|||" is the
    // password, which may itself hold the separator.
    const QString login = s.field(3);
    // From "shop|||a|||b" the separator is found at 4, the user name is "shop" and the password,
    // from position 7 on, is "a|||b". A text without the separator is taken as the user name, and
    // the password stays empty.
    const int separator = login.indexOf(QLatin1String("|||"));
    ui->Username->setText(separator < 0 ? login : login.left(separator));
    if (separator >= 0)
        ui->Password->setText(login.mid(separator + 3));

    m_accounts->load(s.accounts);
    // Kept beside the box because the price types are read later, and PlentySetupPrices::fill is
    // then given this number.
    m_priceTypeId = s.field(8).toInt() == 0 ? -10 : s.field(8).toInt();
    loadStoredChoice(ui->PriceField, s.field(8).toInt(), true);
    loadStoredChoice(ui->DescField, s.field(9).toInt(), true);
    loadStoredChoice(ui->NameField, s.field(10).toInt(), true);
    // The stock code a list lacks is shown as itself too, so that what the
    // box shows is what an untouched save keeps.
    loadStoredChoice(ui->StockField, s.stockCode, true);
    ui->extapis_overwrite_all->setChecked(s.overwriteAll == 1);
    ui->DoVB->setChecked(s.negotiable == 1);
    ui->ReadHaupt->setChecked(s.field(15) == QLatin1String("1"));

    // Needs the address and token set above, and must come before the client is selected, since it
    // clears the box.
    loadWebstores();
    // After a cancelled or failed read the box is empty. The stored client is then added as
    // unknown as well, so its number is not lost on saving.
    const int client = s.field(12).toInt();
    if (!ShopSetup::selectStored(ui->Mandant, client)) {
        // Shown as current, so that an untouched save keeps the client.
        ui->Mandant->addItem(tr("Unbekannter Mandant"), client);
        ui->Mandant->setCurrentIndex(ui->Mandant->count() - 1);
    }
    // Taken last, when the widgets show their loaded values; taken earlier, the loading itself
    // would look like edits by the user.
    m_shown = formColumns();
}

void SetupPlentymarkets::updateTokenButton()
{
    if (!ui->DomainName->isEnabled())
        return; // frozen after a successful log-in
    // A log-in needs address, user name and password together, so the button waits for all three.
    ui->GetTokenButton->setEnabled(!ui->Username->text().isEmpty() && !ui->Password->text().isEmpty()
                                   && !ui->DomainName->text().isEmpty());
}

void SetupPlentymarkets::setOkEnabled(bool on)
{
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(on);
}

void SetupPlentymarkets::on_Username_textChanged(const QString &)
{
    updateTokenButton();
}

void SetupPlentymarkets::on_Password_textChanged(const QString &)
{
    updateTokenButton();
}

void SetupPlentymarkets::on_DomainName_textChanged(const QString &)
{
    updateTokenButton();
}

// Logs in with the typed credentials on another thread and then sorts the result: cancelled, a
// fault with a text of its own, an answer that is no shop's, an answer without tokens, or success.
// The tokens are taken over and the credentials frozen on success alone.
void SetupPlentymarkets::on_GetTokenButton_clicked()
{
    // Remembered for a cancelled log-in, which puts OK back as it was. After a failed one OK stays
    // off.
    const bool okBefore = ui->buttonBox->button(QDialogButtonBox::Ok)->isEnabled();
    setOkEnabled(false);
    // The result of shopAddress goes back into the field, so the log-in, later reads and the saved
    // row use the same address.
    ui->DomainName->setText(PlentySetupSession::shopAddress(ui->DomainName->text()));
    // passed: the tokens came; shopAnswer: the answer was a plentymarkets
    // shop's (a JSON object).
    struct Answer : ShopSetup::TestAnswer
    {
        PlentyClient::Tokens tokens;
    };
    const QString address = ui->DomainName->text();
    const QString user = ui->Username->text();
    const QString password = ui->Password->text();
    // A session of the call's own thread: the log-in is the dialog's test.
    const std::optional<Answer> answer =
        m_test.run<Answer>(tr("Die Verbindung zum Shop wird getestet..."), [address, user, password] {
            // The function works on copies and a session of its own and touches neither the
            // widgets nor m_session.
            PlentySetupSession own(address);
            Answer a;
            a.passed = own.login(user, password, a.tokens, &a.shopAnswer);
            a.status = own.lastStatus();
            a.networkError = own.lastNetworkError();
            return a;
        });
    // Cancelled: nothing is known of the credentials, nothing is said;
    // the dialog stands as before.
    if (!answer) {
        setOkEnabled(okBefore);
        return;
    }
    const PlentyClient::Tokens &tokens = answer->tokens;
    const bool readable = answer->shopAnswer;
    const bool ok = answer->passed;
    // A wrong address or refused credentials said as such; a 2xx answer
    // that is no JSON object is no plentymarkets shop's.
    const ShopSetup::TestFault fault =
        ok ? ShopSetup::TestFault::Other : ShopSetup::testFault(answer->networkError, answer->status, readable);
    // The checks run from the specific to the general, and each relies on the ones before it. When
    // the last one is reached, the answer was a JSON object, so the missing token is what remains
    // to report.
    if (fault != ShopSetup::TestFault::Other) {
        showMessage(this, ShopSetup::testFaultText(fault), 1);
        return;
    }
    if (!readable) {
        showMessage(this, tr("Prüfung war nicht erfolgreich, bitte Angaben überprüfen"), 1);
        return;
    }
    if (!ok) {
        showMessage(this, tr("Der Token wurde nicht zurückgegeben"), 1);
        return;
    }
    // session() reads the token from this field, so the field must be set before the session is
    // used on the next line.
    ui->Token->setText(tokens.access);
    session().setPassword(password);
    m_refreshToken = tokens.refresh;
    // Tells accept to store the tokens from this log-in instead of the ones the row holds.
    m_loggedIn = true;
    // The lifetime in seconds becomes a point in time: 3600 seconds at 12:00:00 give 13:00:00.
    ui->TokenExp->setText(Clock::now().addSecs(tokens.expiresIn).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    setOkEnabled(true);
    // The token belongs to these credentials, so they can no longer be changed. The disabled
    // address field also keeps updateTokenButton from switching the button on again.
    for (QWidget *w : { static_cast<QWidget *>(ui->DomainName), static_cast<QWidget *>(ui->Username),
                        static_cast<QWidget *>(ui->Password), static_cast<QWidget *>(ui->GetTokenButton) })
        w->setEnabled(false);
    loadWebstores();
}

// Starts by closing everything that depends on a client and opens it again when at least one was
// read. A cancelled read, an unreadable answer and an empty list therefore leave the same closed
// state.
void SetupPlentymarkets::loadWebstores()
{
    ui->Mandant->clear();
    ui->Mandant->setEnabled(false);
    ui->tabWidget->setTabEnabled(kPlentyOptTab, false);
    ui->tabWidget->setTabEnabled(kPlentyCatTab, false);
    const QString address = ui->DomainName->text();
    const QString token = ui->Token->text();
    const std::optional<QString> read =
        m_test.run<QString>(tr("Die Mandanten werden gelesen..."), [address, token] {
            PlentySetupSession own(address, token);
            return own.get(QStringLiteral("/rest/webstores"));
        });
    if (!read)
        return;
    const QString reply = *read;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(reply.toUtf8(), &error);
    // A JSON object parses without an error but is no list of clients, so both conditions are
    // checked.
    if (error.error != QJsonParseError::NoError || !document.isArray()) {
        QString text = tr("JSON error: %1")
                           .arg(error.error != QJsonParseError::NoError ? error.errorString()
                                                                        : tr("Die Rückgabe ist keine Liste"));
        // Replaces the general text when the answer itself speaks of missing authentication. The
        // shortened word also matches longer forms such as "Unauthenticated".
        if (reply.contains(QLatin1String("Unauthenti")))
            text = tr("Der hinterlegte Token ist nicht mehr gültig. Autorisiere das Konto neu");
        ui->ErrorLabel->setText(text);
        ui->ErrorLabel->show();
        return;
    }
    ui->ErrorLabel->hide();
    for (const QJsonValue &v : document.array()) {
        const QJsonObject store = v.toObject();
        // The identifier goes through QVariant, so a number sent as text, such as "12", gives 12
        // too; QJsonValue::toInt would give 0 for it.
        ui->Mandant->addItem(store.value(QStringLiteral("configuration")).toObject().value(QStringLiteral("name")).toString(),
                             store.value(QStringLiteral("storeIdentifier")).toVariant().toInt());
    }
    const bool any = ui->Mandant->count() > 0;
    ui->Mandant->setEnabled(any);
    ui->tabWidget->setTabEnabled(kPlentyOptTab, any);
    ui->tabWidget->setTabEnabled(kPlentyCatTab, any);
}

// Reads the contents of the category and option tabs when they are first needed. A loaded flag
// that is still false makes the next visit try again.
void SetupPlentymarkets::on_tabWidget_currentChanged(int index)
{
    // A tab change while a load is waiting must not start a second load.
    if (m_loading)
        return;
    if (index == ui->tabWidget->indexOf(ui->CatTab) && !m_categoriesLoaded) {
        if (ui->DomainName->text().isEmpty() || ui->Token->text().isEmpty()) {
            showMessage(this,
                        tr("Für die Kategorienauswahl wird ein aktiver Account benötigt. Fordere zuerst einen Token an"),
                        1);
            return;
        }
        loadCategories();
    } else if (index == ui->tabWidget->indexOf(ui->OptTab) && !m_priceTypesLoaded) {
        if (ui->DomainName->text().isEmpty() || ui->Token->text().isEmpty()) {
            showMessage(this,
                        tr("Für die Optionsauswahl wird ein aktiver Account benötigt. Fordere zuerst einen Token an"), 1);
            return;
        }
        loadSalesPrices();
    }
}

// Unlike the other reads this one gets the tree, the progress bar and the shared session, so it is
// not handed to m_test. reject ends it by setting m_cancelled.
void SetupPlentymarkets::loadCategories()
{
    m_loading = true;
    // Cleared first, so that a cancel from before does not end this load.
    m_cancelled = false;
    {
        // Cancel stays usable: it ends the load and the dialog.
        BlockedInputs blocked(this);
        ui->buttonBox->button(QDialogButtonBox::Cancel)->setEnabled(true);
        PlentySetupCategories categories(this, *m_db, session(), ui->CatTree, ui->progressBar);
        // The categories are read for the client chosen at this moment; without one, 0 is passed.
        categories.load(ui->Mandant->currentIndex() >= 0 ? ui->Mandant->currentData().toInt() : 0, m_cancelled);
        m_lastCategoryKey = categories.lastKey();
    }
    m_categoriesLoaded = true;
    m_loading = false;
}

// Reading and filling are separate steps: the read touches no widget and runs on another thread,
// while fill works on the price box here. The prices count as loaded when an answer came and fill
// returned true.
void SetupPlentymarkets::loadSalesPrices()
{
    const QString address = ui->DomainName->text();
    const QString token = ui->Token->text();
    // The tab slot returns early while this is set, so changing tabs during the wait starts
    // nothing.
    m_loading = true;
    const std::optional<PlentySetupPrices::Read> read =
        m_test.run<PlentySetupPrices::Read>(tr("Die Preistypen werden gelesen..."), [address, token] {
            PlentySetupSession own(address, token);
            return PlentySetupPrices::read(own);
        });
    m_loading = false;
    // Cancelled: nothing is said; the next visit of the tab asks again.
    m_priceTypesLoaded = read && PlentySetupPrices::fill(this, *read, ui->PriceField, m_priceTypeId);
}

void SetupPlentymarkets::on_CatTree_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *)
{
    // Clearing the tree makes the current item null. The check avoids using it and keeps the
    // stored category.
    if (current)
        m_selectedCategoryId = current->data(0, Qt::UserRole).toString();
}

void SetupPlentymarkets::on_buttonBox_helpRequested()
{
    ShopSetup::openHelp(QStringLiteral("/help-plenty"));
}

// Describes the form as column texts. load uses it for the snapshot and accept for the present
// state, so both are built by the same rules and a difference comes from a changed value. A new
// input has to be added here to be saved with the others; the target accounts are stored
// separately.
PlentySetupRecord::Columns SetupPlentymarkets::formColumns() const
{
    PlentySetupRecord::Columns c;
    c.insert(QStringLiteral("stock"), plentyChoice(ui->StockField));
    c.insert(QStringLiteral("field1"), ui->DomainName->text());
    c.insert(QStringLiteral("field2"), m_selectedCategoryId);
    // Joined the way load splits it, so the password may contain the separator, while a user name
    // containing it would be cut there on the next load.
    c.insert(QStringLiteral("field3"), ui->Username->text() + QStringLiteral("|||") + ui->Password->text());
    c.insert(QStringLiteral("field4"), ui->Token->text());
    c.insert(QStringLiteral("field5"), m_refreshToken);
    c.insert(QStringLiteral("field6"), ui->TokenExp->text());
    c.insert(QStringLiteral("field7"), ui->AttrName->text());
    c.insert(QStringLiteral("field8"), plentyChoice(ui->PriceField));
    c.insert(QStringLiteral("field9"), plentyChoice(ui->DescField));
    c.insert(QStringLiteral("field10"), plentyChoice(ui->NameField));
    c.insert(QStringLiteral("field11"), ui->MarkerList->text());
    c.insert(QStringLiteral("field13"), ui->MarkerList2->text());
    c.insert(QStringLiteral("field12"), plentyChoice(ui->Mandant));
    c.insert(QStringLiteral("name"), ui->InterfaceName->text());
    c.insert(QStringLiteral("overwrite"), ui->extapis_overwrite_all->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    c.insert(QStringLiteral("fixtext"), ui->FixText->toPlainText());
    c.insert(QStringLiteral("dovb"), ui->DoVB->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    c.insert(QStringLiteral("field15"), ui->ReadHaupt->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    return c;
}

// Combines the row as stored now, the row as loaded, the snapshot and the present form into one
// record. Both checks run before anything is read or saved.
void SetupPlentymarkets::accept()
{
    if (!m_accounts->requireOne(this))
        return;
    if (!ShopSetup::requireName(this, ui->InterfaceName))
        return;
    ShopInterface before;
    const bool update = m_rowId >= 1;
    const bool hadRow = update && ShopInterface::load(*m_db, m_rowId, before);
    // The row is read again because it may have changed while the dialog was open. If that fails
    // the loaded copy serves as the base, which for a new interface is an empty record.
    ShopInterface record = hadRow ? before : m_loaded;
    record.id = update ? m_rowId : 0;
    record.type = kPlentyKind;
    // A text the user did not touch is written back as it was stored.
    PlentySetupRecord::Columns shown = m_shown;
    // An edited text is taken out of the snapshot, so it cannot pass for untouched; an unedited
    // one stays in.
    if (ui->FixText->document()->isModified())
        shown.remove(QStringLiteral("fixtext"));
    PlentySetupRecord::apply(record, formColumns(), shown, m_loaded);
    // The import renews the tokens while the dialog is open (and spends the
    // refresh token it had): without a log-in here the row's own stay.
    if (!m_loggedIn && hadRow) {
        // Access token, refresh token and expiry belong together, so the three are restored as a
        // set.
        for (int n : { 4, 5, 6 })
            record.setField(n, before.field(n));
    }
    m_accounts->store(record.accounts);
    if (!ShopSetup::saveInterface(this, *m_db, record, 0))
        return;
    // A new interface, or a row that could not be read before, has no earlier state to compare
    // with.
    if (update && hadRow)
        resetChangeDates(before);
    QDialog::accept();
}

// Compares the row from before with the one read back after saving. A changed source for price,
// description or name (fields 8, 9, 10) counts when overwriting is checked; edited correction
// rules count without it too. With overwriting on, a description changed from "-10" to "-8" resets
// the dates, while another client alone does not.
void SetupPlentymarkets::resetChangeDates(const ShopInterface &before)
{
    const bool fixModified = ui->FixText->document()->isModified();
    if (!ui->extapis_overwrite_all->isChecked() && !fixModified)
        return;
    ShopInterface after;
    if (!ShopInterface::load(*m_db, m_rowId, after))
        return;
    const bool sourcesChanged = before.field(9) != after.field(9) || before.field(10) != after.field(10)
        || before.field(8) != after.field(8);
    if ((!sourcesChanged && !fixModified) || after.uid.isEmpty())
        return; // an empty uid would reach every imported ad
    showMessage(this,
                tr("Ich setze das Änderungsdatum der Anzeigen zurück damit deren Inhalte neu eingelesen werden. Die "
                   "Änderungen sind nach der nächsten Synchronisierung sichtbar"),
                0);
    ShopInterface::resetChangeDates(*m_db, after.uid, m_rowId, true);
}

void SetupPlentymarkets::reject()
{
    // A log-in, client list or price load that runs is cancelled with the
    // dialog.
    m_test.cancel();
    // Ends a category load that is running (it waits in its own loop).
    m_cancelled = true;
    QDialog::reject();
}
