/*
 * Runs the form for one eBay interface: it shows a stored row or defaults, obtains a token in two
 * steps and writes the row on OK. The secretId made in the constructor links the steps, as the
 * sign-in page is opened with it and the token is later fetched with the same value. The fetch
 * works on copies away from the widgets, and takeToken() puts its answer into the form only after
 * the account name matched. From then on the form itself holds the token and its expiry, and
 * accept() reads them back from the fields. A dialog that is cancelled therefore leaves the
 * database unchanged.
 */
#include "SetupEbay.h"
#include "ui_SetupEbay.h"

#include "common/BrowserOpener.h"
#include "db/AccountDatabase.h"
#include "db/Dbfunc.h"
#include "db/ShopInterface.h"
#include "platforms/ebay/Api_Ebay.h"
#include "shops/setup/ShopSetupSupport.h"
#include "shops/setup/TargetAccountBoxes.h"
#include "widgets/MessageBoxes.h"
#include "widgets/PeerWait.h"
#include "widgets/WidgetHelpers.h"

#include <QApplication>
#include <QPushButton>

// A rowId above 0 edits that row, otherwise a new interface is set up. The defaults are set first,
// so that load() can overwrite them and a new interface simply keeps them.
SetupEbay::SetupEbay(int rowId, QWidget *parent)
    : QDialog(parent)
    , m_rowId(rowId)
    , secretId(Api_Ebay::createSecretId())
    , ui(new Ui::SetupEbay)
{
    ui->setupUi(this);
    styleSeparatorLine(ui->line);
    ui->IgnoreHtml->setChecked(true);
    // Set by hand because stateChanged fires only on a real change: if the form already had the
    // box ticked, the slot would not run.
    ui->HtmlReplacer->setEnabled(true);
    ui->NurDE->setChecked(true);
    ui->HtmlReplacer->setPlainText(
        tr("$title$\r\r[ItemSpecifics]\r\rBei Interesse können Sie Kontakt mit mir aufnehmen."));
    m_accounts = std::make_unique<TargetAccountBoxes>(TargetAccountBoxes::standard(
        ui->accountEbayBox, ui->accountMarktBox, ui->accountQuokaBox, ui->accountShpockBox, ui->accountWillhabenBox));
    AccountDatabase accounts(QStringLiteral("SetupShopware"));
    m_accounts->fill(accounts, this);
    if (m_rowId > 0)
        load();
    ui->tabWidget->setCurrentIndex(0);
    // Has to come after load(): a row stored with a token can be saved again at once, while a new
    // interface must go through both steps first.
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(!ui->TokenData->text().isEmpty());
    ui->Ebayname->setFocus();
    // As large as every tab's texts need (the form's own size is a floor).
    resize(size().expandedTo(minimumSizeHint()));
}

SetupEbay::~SetupEbay()
{
    delete ui;
}

// If the row cannot be read, the constructor's defaults stay in the form.
void SetupEbay::load()
{
    Dbfunc db(QStringLiteral("SetupEbay"));
    ShopInterface s;
    if (!ShopInterface::load(db, m_rowId, s))
        return;
    // The stock code carries just this choice: -8 means ticked, any other value not. accept()
    // writes -8 or 0.
    ui->StopSoldAds->setChecked(s.stockCode == -8);
    ui->TokenData->setText(s.field(1));
    ui->Ebayname->setText(s.name);
    ui->TokenExpire->setText(s.field(2));
    ui->HtmlReplacer->setPlainText(s.field(4));
    ui->NurDE->setChecked(s.field(5) == QLatin1String("1"));
    // The tick has no field of its own; it follows from the replacement text in field 4. A blank
    // text means off, which is why accept() clears the text when the box is not ticked.
    ui->IgnoreHtml->setChecked(!s.field(4).trimmed().isEmpty());
    ui->FixText->setPlainText(s.fixText);
    // Only the word "false" unticks the box. An empty field counts as ticked, and that is what
    // accept() stores for it.
    ui->inFolder->setChecked(s.field(3) != QLatin1String("false"));
    m_accounts->load(s.accounts);
}

void SetupEbay::on_IgnoreHtml_stateChanged(int)
{
    ui->HtmlReplacer->setEnabled(ui->IgnoreHtml->isChecked());
}

// Step 1. The buttons change over only when the browser could be opened; after a failure step 1
// can be pressed again.
void SetupEbay::on_GenerateNewToken_clicked()
{
    showMessage(this,
                tr("Ich öffne nun den Browser, logge Dich bei eBay ein und klicke auf - Zustimmen -, komm dann zurück "
                   "und klicke auf - Generierten Token abholen -"),
                0);
    const QString url = Api_Ebay::signInUrl(secretId);
    if (url.isEmpty() || !openUrlInBrowser(url)) {
        showMessage(this, tr("Die Anmeldeseite von eBay konnte nicht geöffnet werden"), 1);
        return;
    }
    ui->GetNewToken->setEnabled(true);
    ui->GenerateNewToken->setEnabled(false);
}

struct SetupEbay::SignedToken
{
    EbayTokenResult token;
    QString userId;
    QString userError;
};

// Static, so it cannot reach the dialog's widgets from the call's thread. The first adapter has no
// token yet; the second is built with the fetched one, so the user id it returns is that of the
// token's owner.
SetupEbay::SignedToken SetupEbay::fetchSignedToken(const QString &secretId, const QString &userName)
{
    SignedToken out;
    Api_Ebay api(QString(), true);
    out.token = api.fetchToken(secretId, userName);
    // After an error or a cancel the second request is not sent, and userId stays empty.
    if (out.token.error || PeerCall::cancelledHere())
        return out;
    Api_Ebay check(out.token.token, true);
    out.userId = check.getUserId();
    out.userError = check.lastError();
    return out;
}

void SetupEbay::on_GetNewToken_clicked()
{
    const QString userName = ui->Ebayname->text().trimmed();
    if (userName.isEmpty()) {
        showMessage(this, tr("Du musst einen eBaynamen angeben"), 1);
        return;
    }
    // Blocks a second fetch while one runs. takeToken() enables the button again on each refusal,
    // the last callback below does so when no answer is taken over. The name is passed on as a
    // copy, so the check uses what was typed at the start.
    ui->GetNewToken->setEnabled(false);
    // Only fetched: nothing is stored before OK, so "Abbrechen" leaves
    // step 2 to be done again.
    PeerWait::start<SignedToken>(
        this, tr("Der Token wird bei eBay abgeholt..."),
        [secretId = secretId, userName] { return fetchSignedToken(secretId, userName); },
        [this, userName](const SignedToken &answer) { takeToken(answer, userName); },
        [this] { ui->GetNewToken->setEnabled(true); });
}

void SetupEbay::takeToken(const SignedToken &answer, const QString &userName)
{
    const EbayTokenResult &result = answer.token;
    if (result.error) {
        ui->GetNewToken->setEnabled(true);
        showMessage(this, result.errorText, 1);
        return;
    }
    // The token must belong to the account the interface is named after.
    const QString &userId = answer.userId;
    // Upper and lower case do not matter: "MyShop" typed and "myshop" returned is a match. An
    // empty userId, from a failed GetUser, never matches, because the typed name was checked to be
    // non-empty.
    if (userId.compare(userName, Qt::CaseInsensitive) != 0) {
        ui->GetNewToken->setEnabled(true);
        showMessage(this,
                    userId.isEmpty()
                        ? tr("Das eBay-Konto des Tokens konnte nicht geprüft werden: %1").arg(answer.userError)
                        : tr("Der Token gehört zum eBay-Konto %1, nicht zu %2. Melde Dich bei eBay mit %2 an.")
                              .arg(userId, userName),
                    1);
        return;
    }
    ui->TokenExpire->setText(result.expiration.isValid()
                                 ? result.expiration.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                                 : QString());
    ui->TokenData->setText(result.token);
    m_signedName = userName;
    ui->Ebayname->setText(userName);
    ui->Ebayname->setReadOnly(true);
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(true);
    showMessage(this, tr("Geschafft! Klicke nun auf Zielkonten und Datenquellen für das Finetuning"), 0);
}

void SetupEbay::on_buttonBox_helpRequested()
{
    ShopSetup::openHelp(QStringLiteral("/hilfe-zur-ebay-api-anbindung"));
}

void SetupEbay::accept()
{
    if (!m_accounts->requireOne(this))
        return;
    const QString name = ui->Ebayname->text().trimmed();
    if (name.isEmpty()) {
        showMessage(this, tr("Du musst einen eBaynamen angeben"), 1);
        return;
    }
    // m_signedName is set only by a sign-in during this dialog. When a stored interface is edited
    // without one it is empty, and the name is not compared.
    if (!m_signedName.isEmpty() && name.compare(m_signedName, Qt::CaseInsensitive) != 0) {
        showMessage(this,
                    tr("Der Token gehört zum eBay-Konto %1, nicht zu %2. Führe für %2 beide Schritte erneut aus.")
                        .arg(m_signedName, name),
                    1);
        return;
    }
    if (ui->TokenData->text().isEmpty()) {
        showMessage(this, tr("Du hast noch keinen Token angefordert"), 1);
        return;
    }
    // Disabled before the events are processed, so that a second click on OK already waiting in
    // the queue cannot enter accept() again.
    ui->buttonBox->setEnabled(false);
    QCoreApplication::processEvents();
    Dbfunc db(QStringLiteral("SetupEbay"));
    if (!ui->IgnoreHtml->isChecked())
        ui->HtmlReplacer->clear();

    ShopInterface s;
    // Starts from the stored row, so that values this form does not show survive the save.
    if (m_rowId > 0)
        ShopInterface::load(db, m_rowId, s);
    s.id = m_rowId > 0 ? m_rowId : 0;
    s.type = QStringLiteral("eBay");
    s.name = name;
    s.setField(1, ui->TokenData->text());
    s.setField(2, ui->TokenExpire->text());
    s.setField(3, ui->inFolder->isChecked() ? QString() : QStringLiteral("false"));
    s.setField(4, ui->HtmlReplacer->toPlainText());
    s.setField(5, ui->NurDE->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    s.stockCode = ui->StopSoldAds->isChecked() ? -8 : 0;
    s.fixText = ui->FixText->toPlainText();
    m_accounts->store(s.accounts);
    // On failure the dialog stays open with the buttons enabled again, so the entries can be saved
    // in another try.
    if (!ShopSetup::saveInterface(this, db, s, 0)) {
        ui->buttonBox->setEnabled(true);
        return;
    }
    QDialog::accept();
}
