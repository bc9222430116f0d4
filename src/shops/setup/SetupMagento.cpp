/*
 * Moves one Magento interface between its stored row and the dialog. The constructor prepares
 * boxes and choices and then lets load lay a stored row over these defaults. accept goes the other
 * way: it asks for a target account, tries address and token with a client on another thread, and
 * builds and saves the row after the shop has answered. Stored codes without a choice of their own
 * need care on the way: the description code is kept beside the button that shows it, so an
 * untouched save does not replace it.
 */
#include "SetupMagento.h"
#include "ui_SetupMagento.h"

#include "ShopSetupSupport.h"
#include "TargetAccountBoxes.h"

#include "db/AccountDatabase.h"
#include "db/Dbfunc.h"
#include "db/ShopInterface.h"
#include "shops/ShopRequest.h"
#include "shops/magento/MagentoClient.h"
#include "widgets/MessageBoxes.h"
#include "widgets/WidgetHelpers.h"

#include <QCoreApplication>

namespace {

// These numbers are what the row stores, carried as the data of the entries. Changing one would
// make existing rows show another choice.
constexpr int kMagentoIgnoreStock = -10;
constexpr int kMagentoPauseResume = -9;
constexpr int kMagentoEndWithout = -8;

} // namespace

SetupMagento::SetupMagento(int id, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::SetupMagento)
{
    ui->setupUi(this);
    styleSeparatorLine(ui->line);
    styleSeparatorLine(ui->line_3);
    using Box = TargetAccountBoxes::Box;
    const auto lower = TargetAccountBoxes::Match::LowerCase;
    // Each entry ties a box to its marketplace and, through a member pointer, to the account field
    // that belongs to it.
    m_accounts = std::make_unique<TargetAccountBoxes>(QList<Box>{
        { ui->accountEbayBox, QStringLiteral("eBay Kleinanzeigen"), lower, &ShopTargetAccounts::ebay },
        { ui->accountMarktBox, QStringLiteral("markt.de"), lower, &ShopTargetAccounts::marktde },
        { ui->accountQuokaBox, QStringLiteral("Quoka"), lower, &ShopTargetAccounts::quoka },
        { ui->accountShpockBox, QStringLiteral("shpock"), lower, &ShopTargetAccounts::shpock },
        { ui->accountWillhabenBox, QStringLiteral("willhaben.at"), lower, &ShopTargetAccounts::willhaben },
    });

    ui->StockField->clear();
    ui->StockField->addItem(tr("Bestände ignorieren"), kMagentoIgnoreStock);
    ui->StockField->addItem(tr("Abhängig vom Bestand pausieren oder fortsetzen"), kMagentoPauseResume);
    ui->StockField->addItem(tr("Anzeigen ohne Bestand beenden"), kMagentoEndWithout);
    ui->StockField->setCurrentIndex(0);

    AccountDatabase accounts(QStringLiteral("SetupMagento"));
    m_accounts->fill(accounts, this);

    // load selects among the entries and accounts, so both must be filled first.
    if (id > 0)
        load(id);
    ui->descText->document()->setModified(false);
    ui->tabWidget->setCurrentIndex(0);
    ui->ExtApiShopName->setFocus();
}

SetupMagento::~SetupMagento()
{
    delete ui;
}

// Gives a button for every code, so load can use the result without a null check. A stored "-10",
// an empty text (read as 0) and "7" all show as the short description.
QRadioButton *SetupMagento::descriptionButton(int code) const
{
    // As the import reads the code: -9 the long description, -8 the own
    // template, everything else the short description.
    if (code == -9)
        return ui->descLong;
    if (code == -8)
        return ui->descIndividual;
    return ui->descShort;
}

void SetupMagento::load(int id)
{
    Dbfunc db(QStringLiteral("SetupMagento"));
    ShopInterface s;
    if (!ShopInterface::load(db, id, s))
        return; // a vanished row: the defaults, and OK inserts a new one
    ui->ExtapiUrl->setText(s.field(1));
    ui->ExtApiShopName->setText(s.name);
    ui->ExtapiToken->setText(s.field(3));
    ui->FixText->setPlainText(s.fixText);
    ui->FixText->document()->setModified(false);
    m_accounts->load(s.accounts);

    // Three cases: -9 and -8 have entries of their own, a positive code gets an extra entry, and
    // the rest belongs to the first entry. There the stored number replaces the entry's data, so a
    // stored 0 is saved as 0 again and not as -10.
    const int stock = s.stockCode;
    if (stock == kMagentoPauseResume || stock == kMagentoEndWithout) {
        ShopSetup::selectStored(ui->StockField, stock);
    } else if (stock > 0) {
        // No choice of this dialog: listed as unknown, while the box stays
        // on "Bestände ignorieren"; a save without a choice writes that.
        ui->StockField->addItem(tr("Unbekanntes Feld"), stock);
        ui->StockField->setCurrentIndex(0);
    } else {
        // Read as "ignore stock" (0 of older versions among them), kept as stored.
        ui->StockField->setItemData(0, stock);
        ui->StockField->setCurrentIndex(0);
    }

    m_storedDescription = s.field(9);
    m_storedDescriptionButton = descriptionButton(m_storedDescription.trimmed().toInt());
    m_storedDescriptionButton->setChecked(true);
    ui->descText->setPlainText(s.field(4));
    // Called directly, because checking a button that is already checked sends no toggled signal.
    updateDescriptionText();
    m_type = s.type;
    interfaceId = id;
}

// Just the editing is switched off; accept stores the template whichever source is chosen, so
// changing the source does not lose the text.
void SetupMagento::updateDescriptionText()
{
    ui->descText->setEnabled(ui->descIndividual->isChecked());
}

void SetupMagento::on_descShort_toggled(bool)
{
    updateDescriptionText();
}

void SetupMagento::on_descLong_toggled(bool)
{
    updateDescriptionText();
}

void SetupMagento::on_descIndividual_toggled(bool)
{
    updateDescriptionText();
}

void SetupMagento::on_buttonBox_helpRequested()
{
    ShopSetup::openHelp(QStringLiteral("/help-magento"));
}

void SetupMagento::reject()
{
    // A test that runs is cancelled: the dialog closes without its answer.
    m_test.cancel();
    QDialog::reject();
}

// While the button the stored code showed as is checked, the stored text itself is returned. A
// stored "7" shows as the short description and is saved as "7"; choosing the long one gives "-9",
// and going back gives "7" again.
QString SetupMagento::chosenDescriptionCode() const
{
    // The button is null for a new interface, which then goes by the three buttons alone.
    if (m_storedDescriptionButton && m_storedDescriptionButton->isChecked())
        return m_storedDescription;
    if (ui->descShort->isChecked())
        return QStringLiteral("-10");
    if (ui->descLong->isChecked())
        return QStringLiteral("-9");
    return QStringLiteral("-8");
}

// Tries the address and token as typed, before anything is saved. Both are copied out of the
// widgets first, because the client works on another thread.
bool SetupMagento::testConnection()
{
    ShopSetup::warnPlainHttp(this, ui->ExtapiUrl->text());
    const QString address = ui->ExtapiUrl->text();
    const QString token = ui->ExtapiToken->text();
    const std::optional<ShopSetup::TestAnswer> answer =
        m_test.run<ShopSetup::TestAnswer>(tr("Die Verbindung zum Shop wird getestet..."), [address, token] {
            MagentoClient client(address, token);
            // The shorter of the general request timeout and the test's own limit applies. The
            // limit is in seconds: were it 20, a general timeout of 60000 ms would shrink to
            // 20000.
            client.setTimeoutMs(qMin(ShopRequest::timeoutMs(), ShopSetup::kTestSeconds * 1000));
            ShopSetup::TestAnswer a;
            a.passed = client.readBaseMediaUrl();
            // The details are copied into the answer because the client ends with this function.
            a.error = client.lastError;
            a.status = client.lastStatus;
            a.networkError = client.lastNetworkError;
            return a;
        });
    // Cancelled: nothing is known of the credentials, nothing is said.
    if (!answer)
        return false;
    if (answer->passed)
        return true;
    // A 2xx answer without the store configuration is no Magento shop's.
    ShopSetup::tellTestFailure(this, *answer);
    return false;
}

void SetupMagento::accept()
{
    // A second OK while the test is waiting must not start another one on the same m_test.
    if (m_test.isRunning())
        return;
    if (!m_accounts->requireOne(this))
        return;
    if (!testConnection())
        return;

    ShopInterface s;
    s.id = interfaceId;
    // A stored type that differs just in case, such as "Magento", is written back as it was.
    // Everything else, including the empty type of a new interface, becomes "magento".
    s.type = m_type.compare(QLatin1String("magento"), Qt::CaseInsensitive) == 0 ? m_type : QStringLiteral("magento");
    s.name = ui->ExtApiShopName->text();
    s.stockCode = ui->StockField->currentData().toInt();
    s.setField(1, ui->ExtapiUrl->text());
    s.setField(3, ui->ExtapiToken->text());
    s.setField(4, ui->descText->toPlainText());
    s.setField(9, chosenDescriptionCode());
    s.fixText = ui->FixText->toPlainText();
    m_accounts->store(s.accounts);
    Dbfunc db(QStringLiteral("SetupMagento"));
    // A failed save keeps the dialog open with its input.
    if (!ShopSetup::saveInterface(this, db, s))
        return;
    done(Accepted);
}
