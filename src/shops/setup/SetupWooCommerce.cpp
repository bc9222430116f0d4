/*
 * Edits one interface whose form depends on two texts given to the constructor: the type, which
 * separates WooCommerce from other interfaces, and the kind, which picks labels, help page and
 * defaults. load() fills the widgets and keeps the row and the widget states in m_loaded; record()
 * builds the row to save from both, so untouched widgets return their stored values. accept()
 * checks the form, runs the connection test, saves, and may then reset the ads' change dates. The
 * kind is stored inside field 1 as a bracketed suffix, which load() hides and record() appends.
 */
#include "SetupWooCommerce.h"
#include "ui_SetupWooCommerce.h"

#include "ShopSetupSupport.h"
#include "TargetAccountBoxes.h"
#include "WooCommerceConnectionTest.h"

#include "common/BrowserOpener.h"
#include "common/ServiceEndpoints.h"
#include "db/AccountDatabase.h"
#include "db/Dbfunc.h"
#include "widgets/MessageBoxes.h"
#include "widgets/WidgetHelpers.h"

#include <QApplication>
#include <QCloseEvent>
#include <QUrl>

namespace {

const QLatin1String kWooCommerce("woocommerce");

// The stored address without the kind suffix in square brackets that the
// save appends; an address with a bracket that is no such suffix is shown
// whole, so saving it again keeps it.
QString shownAddress(const QString &field1)
{
    // Cuts at the last opening bracket only: myshop[gambio] is shown as myshop, and a[b][gambio]
    // as a[b].
    const int bracket = field1.lastIndexOf(QLatin1Char('['));
    if (bracket >= 0 && field1.endsWith(QLatin1Char(']')))
        return field1.left(bracket);
    return field1;
}

bool isPlainHttp(const QString &address)
{
    return QUrl(address.trimmed()).scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) == 0;
}

} // namespace

// The order matters. The boxes get their entries before load() looks values up in them;
// adaptToKind() follows load() because it overrides the loaded description field for EuroStocks;
// the states for accept() are noted last, so this forced choice does not count as a change by the
// user.
SetupWooCommerce::SetupWooCommerce(int id, QWidget *parent, const QString &type, const QString &kind, bool showUrl)
    : QDialog(parent)
    , shopKind(kind)
    , interfaceType(type)
    , ui(new Ui::SetupWooCommerce)
    , interfaceId(id)
    , db(std::make_unique<Dbfunc>(QStringLiteral("SetupWooCommerce")))
{
    ui->setupUi(this);
    styleSeparatorLine(ui->line);
    styleSeparatorLine(ui->line_3);

    ui->ApiVersion->clear();
    ui->ApiVersion->addItem(tr("V1"), QStringLiteral("v1"));
    ui->ApiVersion->addItem(tr("V2"), QStringLiteral("v2"));
    ui->ApiVersion->addItem(tr("V3"), QStringLiteral("v3"));
    ui->ApiVersion->setCurrentIndex(2);

    using Box = TargetAccountBoxes::Box;
    const auto lower = TargetAccountBoxes::Match::LowerCase;
    m_accounts = std::make_unique<TargetAccountBoxes>(QList<Box>{
        { ui->accountEbayBox, QStringLiteral("ebay kleinanzeigen"), lower, &ShopTargetAccounts::ebay },
        { ui->accountMarktBox, QStringLiteral("markt.de"), lower, &ShopTargetAccounts::marktde },
        { ui->accountQuokaBox, QStringLiteral("quoka"), lower, &ShopTargetAccounts::quoka },
        { ui->accountShpockBox, QStringLiteral("shpock"), lower, &ShopTargetAccounts::shpock },
        { ui->accountWillhabenBox, QStringLiteral("willhaben.at"), lower, &ShopTargetAccounts::willhaben },
    });
    ui->DescField->clear();
    ui->DescField->addItem(tr("Kurzbeschreibung"), 0);
    ui->DescField->addItem(tr("Beschreibung"), 1);
    ui->DescField->setCurrentIndex(0);
    ui->StockField->clear();
    ui->StockField->addItem(tr("Bestände ignorieren"), 0);
    ui->StockField->addItem(tr("Abhängig vom Bestand pausieren oder fortsetzen"), 1);
    ui->StockField->addItem(tr("Anzeigen ohne Bestand beenden"), 2);
    ui->StockField->setCurrentIndex(0);
    {
        AccountDatabase accounts(QStringLiteral("SetupWooCommerce"));
        m_accounts->fill(accounts, this);
    }

    // These labels hold for any type but WooCommerce until adaptToKind() replaces some of them.
    // The hidden boxes still have values, which record() saves like the visible ones.
    if (interfaceType != kWooCommerce) {
        ui->Eigenschaften->hide();
        ui->ReadDel->hide();
        ui->ConsumerKeyLabel->setText(tr("Benutzername:"));
        ui->ConsumerSecretLabel->setText(tr("Passwort:"));
        ui->ApiVersionLabel->hide();
        ui->ApiVersion->hide();
        setWindowTitle(tr("Eigene Schnittstelle einrichten"));
    }
    if (!shopKind.isEmpty())
        setWindowTitle(tr("%1 Schnittstelle einrichten").arg(shopKind));
    ui->Eigenschaften->setChecked(true);

    if (interfaceId != 0)
        load();
    else if (shopKind.toLower() != QLatin1String("eurostocks"))
        ui->FixText->setPlainText(QStringLiteral("REMOVEHTML[]"));

    adaptToKind();
    if (!showUrl) {
        ui->ShopUrl->hide();
        ui->ShopUrlHelp->hide();
        ui->ShopUrlLabel->hide();
    }

    propertiesAtLoad = ui->Eigenschaften->isChecked();
    overwriteAtLoad = ui->OverwriteData->isChecked();
    descIndexAtLoad = ui->DescField->currentIndex();
    ui->tabWidget->setCurrentIndex(0);
    adjustSize();
    setMinimumSize(size());
    setMaximumSize(size());
}

SetupWooCommerce::~SetupWooCommerce()
{
    delete ui;
}

// The box lookups use findData(), which gives -1 for a value that no entry has. The box then shows
// no choice, and the -1 goes into m_loaded so that record() can tell the user left it alone.
void SetupWooCommerce::load()
{
    ShopInterface s;
    if (!ShopInterface::load(*db, interfaceId, s))
        return; // the defaults of a new interface, without its correction rules
    interfaceUid = s.uid;
    ui->DescField->setCurrentIndex(ui->DescField->findData(s.field(9).trimmed().toInt()));
    ui->StockField->setCurrentIndex(ui->StockField->findData(s.stockCode));
    ui->OverwriteData->setChecked(s.overwriteAll == 1);
    ui->Eigenschaften->setChecked(s.field(5).trimmed().toInt() == 1);
    ui->ReadDel->setChecked(s.field(6).trimmed().toInt() == 1);
    ui->InterfaceName->setText(s.name);
    ui->ShopUrl->setText(shownAddress(s.field(1)));
    ui->ConsumerKey->setText(s.field(2));
    ui->ConsumerSecret->setText(s.field(3));
    ui->ApiVersion->setCurrentIndex(ui->ApiVersion->findData(s.field(4)));
    ui->FixText->setPlainText(s.fixText);
    // record() and accept() take the modified flag as an edit by the user, so filling the text
    // must not leave it set.
    ui->FixText->document()->setModified(false);
    ui->AddNewAuto->setChecked(s.addNewAuto == 1);
    m_accounts->load(s.accounts);

    // Taken from the widgets once they are filled, because record() compares widget states, not
    // stored texts: a stored 2 in field 5 shows as unchecked, and the box left unchecked writes
    // the 2 again.
    m_loaded.present = true;
    m_loaded.row = s;
    m_loaded.apiIndex = ui->ApiVersion->currentIndex();
    m_loaded.descIndex = ui->DescField->currentIndex();
    m_loaded.stockIndex = ui->StockField->currentIndex();
    m_loaded.properties = ui->Eigenschaften->isChecked();
    m_loaded.readDeleted = ui->ReadDel->isChecked();
    m_loaded.overwrite = ui->OverwriteData->isChecked();
    m_loaded.addNewAuto = ui->AddNewAuto->isChecked();
}

// Compares the kind in lower case, so its spelling does not matter. A kind with no branch here,
// such as gambio, keeps the labels set by the constructor. A hidden secret field keeps its text,
// which record() still saves.
void SetupWooCommerce::adaptToKind()
{
    const QString kind = shopKind.toLower();
    if (kind == QLatin1String("prestashop")) {
        ui->ConsumerKeyLabel->setText(tr("Webservice Schlüssel *"));
        ui->ConsumerSecretLabel->hide();
        ui->ConsumerSecret->hide();
    } else if (kind == QLatin1String("shopify")) {
        ui->ConsumerKeyLabel->setText(tr("API-Schlüssel:"));
        ui->ConsumerSecretLabel->setText(tr("Passwort:"));
    } else if (kind == QLatin1String("tricoma")) {
        ui->ShopUrlLabel->setText(tr("URL"));
        ui->ConsumerKeyLabel->setText(tr("Token *"));
        ui->ConsumerSecretLabel->hide();
        ui->ConsumerSecret->hide();
        ui->ShopUrlHelp->hide();
    }
    if (kind == QLatin1String("shopware6")) {
        ui->ShopUrlLabel->setText(tr("Shop-URL"));
        ui->ConsumerKeyLabel->setText(tr("Zugangs-ID:"));
        ui->ConsumerSecretLabel->setText(tr("Sicherheitsschlüssel:"));
    }
    if (kind == QLatin1String("eurostocks")) {
        // ShopUrl holds the EuroStocks user name, ConsumerKey the password
        // and ConsumerSecret the API key.
        ui->ShopUrlLabel->setText(tr("Username:"));
        ui->ConsumerKeyLabel->setText(tr("Password:"));
        ui->ConsumerSecretLabel->setText(tr("API-Schlüssel:"));
        setWindowTitle(tr("EuroStocks Schnittstelle einrichten"));
        // Locked to the second entry, code 1. If the row held another code, the index differs from
        // the one in m_loaded and the next save writes 1.
        ui->DescField->setCurrentIndex(1);
        ui->DescField->setEnabled(false);
        ui->ShopUrlHelp->hide();
    }
}

// The kind decides first, then the plug-in marker, and only then the type. The marker is looked
// for in shopKind itself, because the lower-case copy could not contain it.
void SetupWooCommerce::on_buttonBox_helpRequested()
{
    const QString kind = shopKind.toLower();
    if (kind == QLatin1String("prestashop"))
        ShopSetup::openHelp(QStringLiteral("/help-prestashop"));
    else if (kind == QLatin1String("gambio"))
        ShopSetup::openHelp(QStringLiteral("/help-gambio"));
    else if (kind == QLatin1String("shopify"))
        ShopSetup::openHelp(QStringLiteral("/help-shopify"));
    else if (kind == QLatin1String("tricoma"))
        ShopSetup::openHelp(QStringLiteral("/help-tricoma"));
    else if (kind == QLatin1String("shopware6"))
        ShopSetup::openHelp(QStringLiteral("/help-shopware-6"));
    else if (shopKind.contains(QLatin1String("APP_")))
        // The plug-in's page as the relay names it: opened only when it is
        // a web address.
        openUrlInBrowser(property("HELP_URL").toString());
    else if (interfaceType != kWooCommerce)
        ShopSetup::openHelp(QStringLiteral("/help-external-api"));
    else
        ShopSetup::openHelp(QStringLiteral("/help-woocommerce"));
}

QString SetupWooCommerce::relayBase() const
{
    const QString base = qApp->property("kvapiurl").toString();
    return base.isEmpty() ? ServiceEndpoints::instance().url(QStringLiteral("kvapiurl")) : base;
}

// A failed check returns with the dialog still open and nothing saved: target account, name, then
// connection test. The question about the change dates comes after the save, so answering no keeps
// the new settings.
void SetupWooCommerce::accept()
{
    if (!m_accounts->requireOne(this))
        return;
    if (!ShopSetup::requireName(this, ui->InterfaceName))
        return;
    QString address = ui->ShopUrl->text();
    // Written back to the widget because the test and record() both read the address there. Just
    // one slash goes: shop// becomes shop/.
    if (address.endsWith(QLatin1Char('/'))) {
        address.chop(1);
        ui->ShopUrl->setText(address);
    }
    if (!runConnectionTest())
        return;

    ShopInterface s = record();
    if (!ShopSetup::saveInterface(this, *db, s, 2))
        return;

    // With the overwrite box checked before and after, a new name alone asks nothing, while an
    // edited correction text does. Checking the box counts as a change itself; unchecking it does
    // too, but then the condition below stops the question.
    const bool rulesChanged = ui->OverwriteData->isChecked() != overwriteAtLoad
        || ui->FixText->document()->isModified() || ui->Eigenschaften->isChecked() != propertiesAtLoad
        || ui->DescField->currentIndex() != descIndexAtLoad;
    // Without a stored uid (the row vanished meanwhile) there are no ads
    // of this interface to reset.
    if (interfaceId != 0 && !interfaceUid.isEmpty() && ui->OverwriteData->isChecked() && rulesChanged
        && askQuestion(this, tr("Änderungsabgleich"),
                       tr("Soll ich das Änderungsdatum aller Anzeigen zurücksetzen, damit diese aktualisiert "
                          "werden? Bei \"Nein\" gilt die Änderung nur für neu eingelesene Artikel")))
        ShopInterface::resetChangeDates(*db, interfaceUid, interfaceId, false);
    done(QDialog::Accepted);
}

void SetupWooCommerce::reject()
{
    // A test that runs is cancelled: the dialog closes without its answer.
    m_test.cancel();
    // After the cancel, the waiting run() hands back no answer, so runConnectionTest() returns
    // false and accept() ends without saving.
    QDialog::reject();
}

// Builds the request from the form, refuses one that may not run, sends it off the window's thread
// and judges the reply. Only the verdict Passed returns true; the other ways out show a message,
// except a cancelled test.
bool SetupWooCommerce::runConnectionTest()
{
    WooCommerceConnectionTest::Input input;
    input.type = interfaceType;
    input.kind = shopKind;
    input.shopUrl = ui->ShopUrl->text();
    input.user = ui->ConsumerKey->text();
    input.password = ui->ConsumerSecret->text();
    // Taken from record() rather than from the box, so the test uses the version that will be
    // saved, even a stored one the box cannot show.
    input.apiVersion = record().field(4);
    input.relay = relayBase();
    const WooCommerceConnectionTest::Request request = WooCommerceConnectionTest::build(input);

    // The credentials go to the request's address, which the import
    // refuses unless it is https or this machine, and through a relay
    // script on to the shop (EuroStocks: the address field holds the user
    // name), which only gets the warning.
    QString refusal;
    if (!WooCommerceConnectionTest::mayRun(request, &refusal)) {
        showMessage(this, refusal, 1);
        return false;
    }
    // A request with a body goes through a relay, so its own address says nothing about the
    // shop's, and the shop address is looked at separately here.
    if (!request.body.isEmpty() && shopKind.toLower() != QLatin1String("eurostocks") && isPlainHttp(input.shopUrl))
        ShopSetup::warnPlainHttp(this, input.shopUrl);

    // The reply is judged here (judge), not by passed.
    struct Answer : ShopSetup::TestAnswer
    {
        QString reply;
    };
    const int timeoutSeconds = WooCommerceConnectionTest::timeoutSeconds();
    const std::optional<Answer> answer =
        m_test.run<Answer>(tr("Die Verbindung zum Shop wird getestet..."), [request, timeoutSeconds] {
            Answer a;
            a.reply = WooCommerceConnectionTest::send(request, timeoutSeconds, &a.status, &a.networkError);
            return a;
        });
    // Cancelled: nothing is known of the credentials, nothing is said.
    if (!answer)
        return false;
    const QString &reply = answer->reply;
    const int status = answer->status;
    const int networkError = answer->networkError;
    switch (WooCommerceConnectionTest::judge(request, reply, status)) {
    case WooCommerceConnectionTest::Verdict::Passed:
        return true;
    case WooCommerceConnectionTest::Verdict::GambioMessage:
        showMessage(this, tr("Meldung von Gambio: %1").arg(reply), 1);
        return false;
    case WooCommerceConnectionTest::Verdict::Failed:
        break;
    }
    // A failed answer of the shop itself is no shop's; a relay script
    // stands between this program and the shop, so its answer names no
    // address of the seller's.
    // No answer to judge (a time-out, a server fault, a relay out of reach)
    // says nothing of the credentials.
    const bool viaRelay = !request.body.isEmpty();
    ShopSetup::TestFault fault = ShopSetup::testFault(networkError, status, false);
    if (viaRelay && fault == ShopSetup::TestFault::Address)
        fault = ShopSetup::TestFault::Other;
    QString text = ShopSetup::testFaultText(fault);
    // A relayed Address fault became Other above and so gets this text too. If the text is still
    // empty after this step, the message below blames the credentials.
    if (fault == ShopSetup::TestFault::Other)
        text = ShopSetup::unansweredText(networkError, status, viaRelay);
    showMessage(this,
                text.isEmpty()
                    ? tr("Die Zugangsdaten scheinen nicht richtig zu sein, bitte überprüfen und erneut probieren")
                    : text,
                1);
    return false;
}

// Called for the test and again for the save; it changes nothing in the dialog. For a new
// interface m_loaded.present is false, so the helpers below take the widgets' values.
ShopInterface SetupWooCommerce::record() const
{
    // A widget the user left as it was loaded writes the stored text back,
    // also a value no entry of a box carries.
    const bool keep = m_loaded.present;
    // A stored v9 leaves the box at index -1; while it stays there v9 is returned, and choosing V2
    // returns v2.
    auto chosen = [keep](const QComboBox *box, int indexAtLoad, const QString &stored) {
        return keep && box->currentIndex() == indexAtLoad ? stored : box->currentData().toString();
    };
    auto flag = [keep](const QCheckBox *box, bool atLoad, const QString &stored) {
        return keep && box->isChecked() == atLoad ? stored
                                                  : (box->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    };
    auto number = [keep](const QCheckBox *box, bool atLoad, int stored) {
        return keep && box->isChecked() == atLoad ? stored : (box->isChecked() ? 1 : 0);
    };
    const ShopInterface &old = m_loaded.row;

    // Starts from the loaded row so that values without a widget on this form survive the save.
    ShopInterface s = old;
    s.id = interfaceId;
    s.type = interfaceType == kWooCommerce ? QStringLiteral("woocommerce") : QStringLiteral("individual");
    s.name = ui->InterfaceName->text();
    // The kind keeps the spelling it was given: myshop with the kind Gambio is stored as
    // myshop[Gambio]. shownAddress() takes the suffix off on the next load, so suffixes do not
    // pile up.
    s.setField(1, shopKind.isEmpty() ? ui->ShopUrl->text()
                                     : ui->ShopUrl->text() + QLatin1Char('[') + shopKind + QLatin1Char(']'));
    s.setField(2, ui->ConsumerKey->text());
    s.setField(3, ui->ConsumerSecret->text());
    s.setField(4, chosen(ui->ApiVersion, m_loaded.apiIndex, old.field(4)));
    s.setField(5, flag(ui->Eigenschaften, m_loaded.properties, old.field(5)));
    s.setField(6, flag(ui->ReadDel, m_loaded.readDeleted, old.field(6)));
    s.setField(9, chosen(ui->DescField, m_loaded.descIndex, old.field(9)));
    s.fixText = keep && !ui->FixText->document()->isModified() ? old.fixText : ui->FixText->toPlainText();
    // The same rule on a number: a stored 7 matches no entry and stays 7 until the user picks one.
    s.stockCode = keep && ui->StockField->currentIndex() == m_loaded.stockIndex ? old.stockCode
                                                                                : ui->StockField->currentData().toInt();
    m_accounts->store(s.accounts);
    s.overwriteAll = number(ui->OverwriteData, m_loaded.overwrite, old.overwriteAll);
    s.addNewAuto = number(ui->AddNewAuto, m_loaded.addNewAuto, old.addNewAuto);
    return s;
}
