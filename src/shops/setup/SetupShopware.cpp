/*
 * Fills the form from the stored row, tests the entered credentials against the shop and writes
 * the row only after a passed test. The constructor fills the stock box before load(), which
 * selects an entry by position. accept() runs the checks, testConnection() and the save in that
 * order; resetChangeDates() then compares the row as it was before the save with the row after it.
 * The stored price flag, type and stock code are kept beside what the widgets show, so a save can
 * write them back.
 */
#include "SetupShopware.h"
#include "ui_SetupShopware.h"

#include "ShopSetupSupport.h"
#include "TargetAccountBoxes.h"

#include "db/AccountDatabase.h"
#include "db/Dbfunc.h"
#include "shops/ShopRequest.h"
#include "shops/Shopware.h"
#include "widgets/MessageBoxes.h"
#include "widgets/WidgetHelpers.h"

#include <QCoreApplication>

namespace {

// The stock rules as the import reads extapis_nostockaction: 1 pause and
// resume, 3 end, 4 end inactive articles; every other code ignores stock.
enum ShopwareStockPosition { SwIgnoreStock = 0, SwPauseResume = 1, SwEndWithout = 2, SwEndInactive = 3 };

// Turns a stored code into the index of its entry in the stock box: code 3 gives index 2, code 4
// gives index 3, and 2, 0 or an unknown code gives index 0.
int shopwareStockPosition(int code)
{
    switch (code) {
    case 1: return SwPauseResume;
    case 3: return SwEndWithout;
    case 4: return SwEndInactive;
    default: return SwIgnoreStock;
    }
}

} // namespace

SetupShopware::SetupShopware(int id, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::SetupShopware)
{
    ui->setupUi(this);
    styleSeparatorLine(ui->line_2);
    m_accounts = std::make_unique<TargetAccountBoxes>(
        TargetAccountBoxes::standard(ui->accountEbayBox, ui->accountMarktBox, ui->accountQuokaBox,
                                     ui->accountShpockBox, ui->accountWillhabenBox));
    AccountDatabase accounts(QStringLiteral("SetupShopware"));
    m_accounts->fill(accounts, this);

    // The entries stand in the order of ShopwareStockPosition, because load() selects them by
    // index, while their data holds the code that is stored. A new interface starts at index 0 and
    // so stores 2 unless the user chooses otherwise.
    ui->QuantityInfo->addItem(tr("Bestände ignorieren"), 2);
    ui->QuantityInfo->addItem(tr("Anzeigen ohne Bestand pausieren und bei Bestand fortsetzen"), 1);
    ui->QuantityInfo->addItem(tr("Anzeigen ohne Bestand beenden"), 3);
    ui->QuantityInfo->addItem(tr("Bestände ignorieren, Anzeigen bei inaktivem Status beenden"), 4);
    ui->QuantityInfo->setCurrentIndex(SwIgnoreStock);

    if (id > 0)
        load(id);
    // Runs after load(), so that from here on the modified flag means an edit by the user;
    // resetChangeDates() relies on that.
    ui->FixText->document()->setModified(false);
    ui->ExtApiShopName->setFocus();
    ui->tabWidget->setCurrentIndex(0);
    adjustSize();
    setFixedSize(size());
}

SetupShopware::~SetupShopware()
{
    delete ui;
}

void SetupShopware::load(int id)
{
    Dbfunc db(QStringLiteral("SetupShopware"));
    ShopInterface s;
    if (!ShopInterface::load(db, id, s))
        return; // a vanished row: an empty form that inserts a new one
    ui->ExtapiUrl->setText(s.field(1));
    ui->ExtApiShopName->setText(s.name);
    ui->ExtapiUsername->setText(s.field(2));
    m_storedPriceFlag = s.field(4);
    ui->priceUpdate->setChecked(m_storedPriceFlag == QLatin1String("1"));
    ui->OptionalText->setPlainText(s.field(5));
    ui->ExtapiToken->setText(s.field(3));
    ui->FixText->setPlainText(s.fixText);
    m_accounts->load(s.accounts);
    // A code the import reads as "ignore stock" (0 of older versions among
    // them) is shown as such and kept as it is by a save without a choice.
    const int position = shopwareStockPosition(s.stockCode);
    // A stored 0 replaces the data 2 of the first entry, so chosenStockCode() returns 0 again.
    if (position == SwIgnoreStock)
        ui->QuantityInfo->setItemData(SwIgnoreStock, s.stockCode);
    ui->QuantityInfo->setCurrentIndex(position);
    m_type = s.type;
    interfaceId = id;
}

void SetupShopware::on_buttonBox_helpRequested()
{
    ShopSetup::openHelp(QStringLiteral("/help-shopware"));
}

void SetupShopware::reject()
{
    // A test that runs is cancelled: the dialog closes without its answer.
    m_test.cancel();
    QDialog::reject();
}

int SetupShopware::chosenStockCode() const
{
    return ui->QuantityInfo->currentData().toInt();
}

// The box shows every stored text but 1 as unchecked, so the box alone cannot give the old value
// back. A stored empty text stays empty while the box is unchecked; checking it gives 1. A new
// interface gets 1 or 0.
QString SetupShopware::chosenPriceFlag() const
{
    const bool checked = ui->priceUpdate->isChecked();
    if (interfaceId > 0 && checked == (m_storedPriceFlag == QLatin1String("1")))
        return m_storedPriceFlag;
    return checked ? QStringLiteral("1") : QStringLiteral("0");
}

bool SetupShopware::testConnection()
{
    ShopSetup::warnPlainHttp(this, ui->ExtapiUrl->text());
    // The texts are copied here because the lambda runs off the window's thread, where widgets
    // must not be touched.
    const QString address = ui->ExtapiUrl->text();
    const QString user = ui->ExtapiUsername->text();
    const QString token = ui->ExtapiToken->text();
    const std::optional<ShopSetup::TestAnswer> answer =
        m_test.run<ShopSetup::TestAnswer>(tr("Die Verbindung zum Shop wird getestet..."), [address, user, token] {
            // A worker object of this test alone; its request is bounded
            // like every connection test of the interface dialogs.
            Shopware worker;
            worker.requestTimeoutMs = qMin(ShopRequest::timeoutMs(), ShopSetup::kTestSeconds * 1000);
            ShopSetup::TestAnswer a;
            a.passed = worker.connectShopware(address, user, token, QStringLiteral("5"));
            a.error = worker.lastError;
            a.status = worker.lastStatus;
            a.networkError = worker.lastNetworkError;
            a.shopAnswer = worker.lastShopAnswer;
            return a;
        });
    // Cancelled: nothing is known of the credentials, nothing is said.
    if (!answer)
        return false;
    if (answer->passed)
        return true;
    ShopSetup::tellTestFailure(this, *answer);
    return false;
}

void SetupShopware::accept()
{
    // The window still handles events while the test runs, so a second OK can arrive here; it must
    // not start another test.
    if (m_test.isRunning())
        return;
    if (!m_accounts->requireRead(this))
        return;
    if (!m_accounts->anySelected()) {
        showMessage(this, tr("Du musst mindestens ein Zielkonto festlegen"), 0);
        return;
    }
    if (!testConnection())
        return;

    Dbfunc db(QStringLiteral("SetupShopware"));
    ShopInterface before;
    // Read before the save, as resetChangeDates() needs the old added text and uid. A new
    // interface or a row that is gone leaves hadRow false and resets nothing.
    const bool hadRow = interfaceId > 0 && ShopInterface::load(db, interfaceId, before);

    ShopInterface s;
    s.id = interfaceId;
    s.type = m_type.compare(QLatin1String("shopware"), Qt::CaseInsensitive) == 0 ? m_type
                                                                                 : QStringLiteral("shopware");
    s.name = ui->ExtApiShopName->text();
    s.stockCode = chosenStockCode();
    s.setField(1, ui->ExtapiUrl->text());
    s.setField(2, ui->ExtapiUsername->text());
    s.setField(3, ui->ExtapiToken->text());
    s.setField(4, chosenPriceFlag());
    s.setField(5, ui->OptionalText->toPlainText());
    s.setField(6, QStringLiteral("5"));
    s.fixText = ui->FixText->toPlainText();
    m_accounts->store(s.accounts);
    if (!ShopSetup::saveInterface(this, db, s))
        return;
    if (hadRow)
        resetChangeDates(before);
    done(Accepted);
}

// An edited correction text is enough by itself to reset the dates. Without one, the price box
// must be checked and field 5 must differ between the old and the new row.
void SetupShopware::resetChangeDates(const ShopInterface &before)
{
    const bool fixTextEdited = ui->FixText->document()->isModified();
    if (!ui->priceUpdate->isChecked() && !fixTextEdited)
        return;
    Dbfunc db(QStringLiteral("SetupShopware"));
    ShopInterface after;
    // The saved row is read back so that both sides of the comparison have been through storing
    // and loading.
    if (!ShopInterface::load(db, interfaceId, after))
        return;
    if (before.field(5) == after.field(5) && !fixTextEdited)
        return;
    showMessage(this,
                tr("Ich setze das Änderungsdatum der Anzeigen zurück damit deren Inhalte neu eingelesen werden. Die "
                   "Änderungen sind nach der nächsten Synchronisierung sichtbar"),
                0);
    // Only the interface's own ads; a row without uid resets nothing.
    ShopInterface::resetChangeDates(db, before.uid, interfaceId, true);
}
