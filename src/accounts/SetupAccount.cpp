#include "SetupAccount.h"

#include "AccountLookups.h"
#include "BrowserLogin.h"
#include "CountryList.h"
#include "ReuploadRequest.h"
#include "ui_SetupAccount.h"

#include "common/BrowserOpener.h"
#include "common/Clock.h"
#include "common/CredentialCipher.h"
#include "common/HttpHelpers.h"
#include "common/PeerCall.h"
#include "common/ServiceEndpoints.h"
#include "common/TextBetween.h"
#include "db/AccountDatabase.h"
#include "db/DbErrorText.h"
#include "db/FolderSql.h"
#include "platforms/ApiFactory.h"
#include "widgets/MessageBoxes.h"
#include "widgets/PeerWait.h"
#include "widgets/WidgetHelpers.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProgressDialog>
#include <QPushButton>

namespace {

const int kImpressLimit = 65500;

QString encipher(const QString &plain)
{
    return CredentialCipher(CredentialCipher::Kind::Accounts).encryptText(plain);
}

QString helpAddress(const QString &path)
{
    QString base = qApp->property("helpurl").toString();
    if (base.isEmpty())
        base = ServiceEndpoints::instance().url(QStringLiteral("helpurl"));
    return FolderSql::joinUrl(base, path);
}

// The value attribute of the willhaben profile form field with that name.
QString fieldValue(const QString &page, const QString &field)
{
    const QString tag = textBetween(page, QStringLiteral("name=\"") + field, QStringLiteral(">"));
    return textBetween(tag, QStringLiteral("value=\""), QStringLiteral("\""));
}

QString beforeAt(const QString &userName)
{
    const int at = userName.indexOf(QLatin1Char('@'));
    return at < 0 ? QString() : userName.left(at);
}

// What an adapter said to a log-in check (on the call's thread).
struct LoginAnswer
{
    bool created = false;
    QString factoryError;
    bool ok = false;
    QString reply;
    QString error;
    QString page;   // the willhaben profile page, when asked for
};

// Logs the account in through its adapter on the calling thread; db: a
// connection of that thread's own, for adapters that keep their session
// there.
LoginAnswer checkLoginHere(const AccountItem &account, bool withDb, bool contactData, bool profilePage)
{
    LoginAnswer answer;
    std::unique_ptr<Dbfunc> db;
    if (withDb)
        db = std::make_unique<Dbfunc>(QStringLiteral("SetupAccountLogin"));
    const std::unique_ptr<IApi> api = ApiFactory::create(account, db.get(), &answer.factoryError);
    if (!api)
        return answer;
    answer.created = true;
    bool commercial = false;
    answer.ok = api->checkLogin(answer.reply, commercial, contactData);
    answer.error = api->lastError();
    if (answer.ok && profilePage && !PeerCall::cancelledHere())
        answer.page = AccountLookups::willhabenProfilePage(api.get());
    return answer;
}

} // namespace

SetupAccount::SetupAccount(const QString &platform, const QString &id, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::SetupAccount)
    , m_db(new AccountDatabase(QStringLiteral("SetupAccount")))
{
    // 1. Form, texts, separator.
    ui->setupUi(this);
    ui->label_2->setText(
        tr("Prüfe ggf., ob Du verpflichtet bist, Widerruf und AGBs in die gesetzlichen Angaben aufzunehmen "
           "(<a href=\"%1\">mehr dazu online</a>). ** am Anfang und Ende des gewünschten Texts hinzufügen, um "
           "diesen zu fetten.")
            .arg(FolderSql::joinUrl(ServiceEndpoints::instance().url(QStringLiteral("makerweb")),
                                    QStringLiteral("/kalvento-v2/gewerbliche-kleinanzeigen/"))
                     .toHtmlEscaped()));
    // Its link opens through the one web-address check.
    connect(ui->label_2, &QLabel::linkActivated, this, [](const QString &link) { openUrlInBrowser(link); });
    styleSeparatorLine(ui->AccountLine);
    styleSeparatorLine(ui->StandOrtLine);
    QFont normal = ui->CompanyAccount->font();
    normal.setBold(false);
    ui->CompanyAccount->setFont(normal);

    // 2. and 3. Currencies, or the shipping choice on Quoka.
    const auto fillCurrency = [this](const QList<QPair<QString, QString>> &entries) {
        ui->CurrencyBox->clear();
        for (const auto &e : entries)
            ui->CurrencyBox->addItem(e.first, e.second);
        ui->CurrencyBox->setCurrentIndex(0);
    };
    fillCurrency({ { tr("Bitte auswählen"), QString() }, { QStringLiteral("EUR"), QStringLiteral("eur") },
                   { QStringLiteral("GBP"), QStringLiteral("gbp") }, { QStringLiteral("USD"), QStringLiteral("usd") },
                   { QStringLiteral("CHF"), QStringLiteral("chf") }, { QStringLiteral("SEK"), QStringLiteral("sek") },
                   { QStringLiteral("NOK"), QStringLiteral("nok") } });
    if (platform.compare(QLatin1String("Quoka"), Qt::CaseInsensitive) == 0) {
        fillCurrency({ { tr("Bitte auswählen"), QString() }, { tr("Nur Abholung"), QStringLiteral("p") },
                       { tr("Nur Versand"), QStringLiteral("s") }, { tr("Versand und Abholung"), QStringLiteral("ps") } });
        ui->CurrencyLabel->setText(tr("Versandvorauswahl"));
    }

    // 4. and 5.
    ui->TokenButton->hide();
    if (!id.isEmpty()) {
        bool read = false;
        m_item.reset(m_db->loadAccount(id, &read));
        if (!read)
            m_unreadError = m_db->lastError;
    }
    if (!m_item)
        m_item = std::make_unique<AccountItem>();
    if (m_unreadError)
        showMessage(this, unreadText(), 1);

    // 6.
    m_platform = platform;
    if (!is("shpock") && !is("Quoka")) {
        takeOutOfLayout(ui->CurrencyBox);
        takeOutOfLayout(ui->CurrencyLabel);
    }

    // 7. to 9. Country lists and name length.
    const QList<CountryEntry> countries = is("willhaben.at") ? CountryList::willhabenList() : CountryList::longList();
    for (const CountryEntry &c : countries)
        ui->_country->addItem(c.name, c.code);
    if (is("willhaben.at"))
        ui->_myname->setMaxLength(35);
    if (isLike("eBay Kleinanzeigen")) {
        const QString maxLength = m_db->getOption(QStringLiteral("ebaymaxlegth"), QStringLiteral("65"));
        if (maxLength == QLatin1String("255") || maxLength == QLatin1String("200"))
            ui->_myname->setMaxLength(100);
    }
    for (int i = 0; i < ui->_country->count(); ++i)
        ui->WohnsitzBox->addItem(ui->_country->itemText(i), ui->_country->itemText(i));

    // 10.
    fillForm(*m_item);

    // 11. The platform's account id from the last login test.
    if (isLike("eBay Kleinanzeigen")) {
        QString token = m_item->token;
        token.remove(QLatin1Char(' '));
        QString accountId = textBetween(token, QStringLiteral("\"id\":"), QStringLiteral(","));
        accountId.remove(QLatin1Char('"'));
        accountId = accountId.trimmed();
        // The id is the relay's text: shown as it is, never as markup.
        ui->label_11->setTextFormat(Qt::PlainText);
        if (!accountId.isEmpty())
            ui->label_11->setText(ui->label_11->text() + QStringLiteral(" (Id: ") + accountId + QStringLiteral(")"));
    }

    // 12. and 13.
    if (isLike("willhaben.at")) {
        ui->CountryLabel->show();
        ui->_country->show();
        ui->PhoneLabel->setText(ui->PhoneLabel->text() + QStringLiteral(" *"));
    } else {
        for (QWidget *w : { static_cast<QWidget *>(ui->CountryLabel), static_cast<QWidget *>(ui->_country),
                            static_cast<QWidget *>(ui->PartnerIdLabel), static_cast<QWidget *>(ui->PartnerId),
                            static_cast<QWidget *>(ui->PartnerIdLabelInfo) })
            takeOutOfLayout(w);
    }
    if (!is("eBay Kleinanzeigen") && !is("Quoka"))
        ui->tabWidget->removeTab(ui->tabWidget->indexOf(ui->ImpressTab));

    // 14. and 15. The business box.
    if (isLike("Quoka")) {
        if (ui->_username->text().isEmpty() && ui->_password->text().isEmpty())
            ui->CompanyAccount->setChecked(true);
    } else {
        ui->CompanyAccount->hide();
    }
    if (is("shpock")) {
        ui->CompanyAccount->show();
        ui->CompanyAccount->setText(tr("Ich habe ein gewerbliches shpock+ Konto"));
        ui->CompanyAccount->setChecked(m_item->iscompany);
    }

    // 16. to 18. Contact and location block.
    if (isLike("Quoka")) {
        takeOutOfLayout(ui->StreetLabel);
        takeOutOfLayout(ui->_street);
        ui->_myphone->setPlaceholderText(tr("Die Nummer muss bei Quoka online in den Kontakten sein"));
    }
    if (isLike("shpock")) {
        ui->_street->setPlaceholderText(tr("Bitte gib Deine Adresse oder Straße  an"));
        for (QWidget *w : { static_cast<QWidget *>(ui->ContactHeaderLabel), static_cast<QWidget *>(ui->NameLabel),
                            static_cast<QWidget *>(ui->ZipLabel), static_cast<QWidget *>(ui->PhoneLabel),
                            static_cast<QWidget *>(ui->_myname), static_cast<QWidget *>(ui->_postalcode),
                            static_cast<QWidget *>(ui->_myphone), static_cast<QWidget *>(ui->AccountLine) })
            takeOutOfLayout(w);
        ui->StreetAddInfo->show();
        ui->CityLabel->setText(tr("Standort *"));
        ui->StreetLabel->setText(tr("Suchbegriff"));
        ui->Wohnsitz->show();
        ui->WohnsitzBox->show();
    } else {
        for (QWidget *w : { static_cast<QWidget *>(ui->StandOrtLine), static_cast<QWidget *>(ui->StreetAddInfo),
                            static_cast<QWidget *>(ui->Wohnsitz), static_cast<QWidget *>(ui->WohnsitzBox) })
            takeOutOfLayout(w);
    }
    if (isLike("Locanto.de")) {
        takeOutOfLayout(ui->_myname);
        takeOutOfLayout(ui->NameLabel);
    }

    // 19.
    for (QWidget *w : { static_cast<QWidget *>(ui->TokenButton), static_cast<QWidget *>(ui->CompanyAccount),
                        static_cast<QWidget *>(ui->PhoneLabel), static_cast<QWidget *>(ui->_myphone) }) {
        if (w->isHidden())
            takeOutOfLayout(w);
    }

    // 20. to 24.
    ui->tabWidget->setCurrentIndex(0);
    if (is("willhaben.at"))
        ui->PartnerId->setFocus();
    else
        ui->_username->setFocus();
    on_PartnerId_textChanged(ui->PartnerId->text());
    ui->_footer->document()->setModified(false);
    ui->_impress->document()->setModified(false);
    if (!is("shpock"))
        ui->buttonBox->button(QDialogButtonBox::Help)->hide();
    adjustSize();
}

SetupAccount::~SetupAccount() = default;

bool SetupAccount::is(const char *platform) const
{
    return m_platform == QLatin1String(platform);
}

bool SetupAccount::isLike(const char *platform) const
{
    return m_platform.compare(QLatin1String(platform), Qt::CaseInsensitive) == 0;
}

void SetupAccount::takeOutOfLayout(QWidget *widget)
{
    widget->hide();
    ui->formLayout->removeWidget(widget);
}

void SetupAccount::fillForm(const AccountItem &item)
{
    if (item.id == 0)
        return;
    m_loading = true;

    int country = ui->_country->findData(item.country);
    ui->_country->setCurrentIndex(country < 0 ? 0 : country);
    if (is("shpock")) {
        const int home = ui->WohnsitzBox->findText(item.country);
        ui->WohnsitzBox->setCurrentIndex(home < 0 ? 0 : home);
    }
    const int currency = ui->CurrencyBox->findData(item.currency);
    ui->CurrencyBox->setCurrentIndex(currency < 0 ? 0 : currency);

    ui->_username->setText(item.username);
    ui->_accountname->setText(item.accountname);
    ui->_password->setText(item.password);
    ui->_street->setText(item.street);
    ui->_myname->setText(item.myname);
    ui->_myphone->setText(item.myphone);
    if (is("willhaben.at"))
        ui->PartnerId->setText(item.extradata);

    // "12345[678]": the postal code and the chosen place's id.
    const int bracket = item.postalcode.indexOf(QLatin1Char('['));
    ui->_postalcode->setText(bracket < 0 ? item.postalcode : item.postalcode.left(bracket).trimmed());
    if (bracket >= 0) {
        // Chosen now when the places are cached, else once they come.
        m_wantedPlace = textBetween(item.postalcode, QStringLiteral("["), QStringLiteral("]")).trimmed();
        const int place = ui->_city->findData(m_wantedPlace);
        if (place >= 0)
            ui->_city->setCurrentIndex(place);
    }

    ui->_impress->setPlainText(item.impress);
    ui->_footer->setPlainText(item.footer);
    ui->_sign->setPlainText(item.signtext);
    ui->AutoResponderText->setPlainText(item.autoresponder);
    ui->IsActive->setChecked(item.active);
    ui->CompanyAccount->setChecked(item.iscompany);
    m_item->platform = m_platform;

    if (isLike("shpock")) {
        // The stored place stands; no postal-code look-up replaces it.
        if (m_placesCall)
            m_placesCall->cancel();
        m_placesCall = nullptr;
        ui->_city->clear();
        const QStringList parts = item.citylong.split(QLatin1Char('|'));
        ui->_city->addItem(parts.size() > 1 ? parts.at(1) : item.citylong, item.citylong);
        ui->_street->clear();
    }

    if (!ui->_password->text().isEmpty())
        ui->_password->setText(CredentialCipher(CredentialCipher::Kind::Accounts).decryptText(ui->_password->text()));
    m_loading = false;
}

// ---------------------------------------------------------------- handlers

void SetupAccount::on_PartnerId_textChanged(const QString &)
{
    const QString partnerId = ui->PartnerId->text();
    if (!partnerId.isEmpty()) {
        ui->UsernameLabel->setText(tr("E-Mail *"));
        ui->_password->setEnabled(false);
        ui->_password->clear();
        ui->_password->setPlaceholderText(tr("Keine Eingabe erforderlich"));
        ui->_accountname->setText(partnerId);
        return;
    }
    ui->_username->setEnabled(true);
    ui->_password->setEnabled(true);
    ui->_username->setPlaceholderText(QString());
    ui->_password->setPlaceholderText(QString());
    ui->UsernameLabel->setText(isLike("willhaben.at") ? tr("Benutzername *") : tr("E-Mail *"));
}

void SetupAccount::on_TokenButton_clicked()
{
    showMessage(this, m_tokenHint, 0);
    openUrlInBrowser(ui->TokenButton->accessibleDescription());
}

void SetupAccount::on__impress_textChanged()
{
    ui->ImpressLabel->setText(tr("Impressum (Wenn Gewerblich) - (%1/%2 Zeichen)")
                                  .arg(ui->_impress->toPlainText().size())
                                  .arg(kImpressLimit));
}

void SetupAccount::on__myname_textChanged(const QString &text)
{
    ui->NameLabel->setText(tr("Name") + QStringLiteral(" (%1/%2) *").arg(text.size()).arg(ui->_myname->maxLength()));
}

void SetupAccount::on__password_editingFinished()
{
    if (!ui->_username->text().isEmpty() && !ui->_password->text().isEmpty())
        fetchContactData(m_platform);
}

void SetupAccount::on__username_editingFinished()
{
    if (ui->_username->text().isEmpty() || ui->_password->text().isEmpty())
        return;
    fetchContactData(m_platform);
    if (ui->_accountname->text().isEmpty()) {
        const QString user = ui->_username->text();
        ui->_accountname->setText(user.contains(QLatin1Char('@')) ? beforeAt(user) : user);
    }
}

template <typename Result, typename Work, typename Fill>
void SetupAccount::lookUpPlaces(Work work, Fill fill)
{
    m_placesCall = PeerCall::start<Result>(this, std::move(work), [this, fill](const Result &answer) {
        m_placesCall = nullptr;
        fill(answer);
        placesSettled();
    });
}

// The place list holds its answer: the stored place is chosen again, and
// an OK that waited for it goes on.
void SetupAccount::placesSettled()
{
    if (!m_wantedPlace.isEmpty()) {
        const int place = ui->_city->findData(m_wantedPlace);
        if (place >= 0)
            ui->_city->setCurrentIndex(place);
    }
    if (m_placesWait) {
        PeerWait::closeDialog(m_placesWait);
        m_placesWait = nullptr;
        accept();
    }
}

void SetupAccount::on__postalcode_textChanged(const QString &text)
{
    if (!m_loading)
        m_wantedPlace.clear();
    // A newer code supersedes the look-up of an older one.
    if (m_placesCall)
        m_placesCall->cancel();
    m_placesCall = nullptr;
    ui->_city->clear();
    ui->_city->setEnabled(false);

    if (m_platform.contains(QLatin1String("willhaben"), Qt::CaseInsensitive)) {
        const QString country = ui->_country->currentData().toString();
        lookUpPlaces<QString>([country, text] { return AccountLookups::willhabenZipPlaces(country, text); },
                              [this](const QString &reply) {
                                  const QStringList pairs = reply.split(QStringLiteral("||"), Qt::SkipEmptyParts);
                                  for (const QString &pair : pairs) {
                                      const QStringList pieces = pair.split(QLatin1Char('='));
                                      if (pieces.size() == 2)
                                          ui->_city->addItem(pieces.at(1), pieces.at(0));
                                  }
                                  ui->_city->setEnabled(ui->_city->count() >= 1);
                              });
        return;
    }
    if (text.size() != 5)
        return;

    const DbRows cached = m_db->selectRows(QStringLiteral("SELECT zipname,zipid FROM ziplist WHERE zipcode=?"), { text });
    for (const DbRow &row : cached)
        ui->_city->addItem(row.value(QStringLiteral("zipname")).toString(), row.value(QStringLiteral("zipid")).toString());
    if (!cached.isEmpty()) {
        ui->_city->setEnabled(cached.size() > 1);
        return;
    }

    const QString code = ui->_postalcode->text();
    lookUpPlaces<QString>([code] { return AccountLookups::zipPlaces(code); }, [this, code](const QString &reply) {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(QStringLiteral("{\"data\":%1}").arg(reply).toUtf8(), &error);
        if (error.error != QJsonParseError::NoError) {
            qDebug() << "Fail on on__postalcode_textChanged with json error" << error.errorString();
            return;
        }
        const QJsonValue data = doc.object().value(QStringLiteral("data"));
        if (!data.isArray())
            return;
        for (const QJsonValue &v : data.toArray()) {
            const QJsonObject place = v.toObject();
            const QString name = place.value(QStringLiteral("name")).toString();
            const qint64 id = place.value(QStringLiteral("id")).toVariant().toLongLong();
            ui->_city->addItem(name, QString::number(id));
            // The cache keeps one row per place and code; a place already
            // cached is refused by the key and stays as it is.
            QVariantMap row;
            row.insert(QStringLiteral("zipname"), name);
            row.insert(QStringLiteral("zipid"), id);
            row.insert(QStringLiteral("zipcode"), code.trimmed());
            row.insert(QStringLiteral("ziplat"), QString::number(place.value(QStringLiteral("lat")).toDouble(), 'g', 6));
            row.insert(QStringLiteral("ziplng"), QString::number(place.value(QStringLiteral("lng")).toDouble(), 'g', 6));
            m_db->insertRecord(row, QStringLiteral("ziplist"));
        }
        ui->_city->setEnabled(ui->_city->count() > 1);
    });
}

void SetupAccount::on__street_textChanged(const QString &text)
{
    if (m_loading || text.size() < 3 || !isLike("shpock"))
        return;
    if (m_placesCall)
        m_placesCall->cancel();
    m_placesCall = nullptr;
    ui->_city->clear();
    ui->_city->setEnabled(false);

    const AccountItem account = loginAccount();
    const QString search = ui->WohnsitzBox->currentText() + QLatin1Char(' ') + text;
    lookUpPlaces<QStringList>(
        [account, search] {
            std::unique_ptr<IApi> api = ApiFactory::create(account, nullptr);
            return api ? AccountLookups::shpockAddresses(api.get(), search) : QStringList();
        },
        [this](const QStringList &places) {
            for (const QString &place : places) {
                QString shown = place.mid(place.indexOf(QLatin1Char('|')) + 1);
                if (shown.size() > 100)
                    shown = shown.left(100) + QStringLiteral("...");
                ui->_city->addItem(shown, place);
            }
            ui->_city->setEnabled(ui->_city->count() > 1);
        });
}

void SetupAccount::on_buttonBox_helpRequested()
{
    if (is("shpock"))
        openUrlInBrowser(helpAddress(QStringLiteral("/help-shpock")));
}

// ------------------------------------------------------------ saving, login

void SetupAccount::setFormEnabled(bool enabled)
{
    ui->tabWidget->setEnabled(enabled);
    ui->buttonBox->setEnabled(enabled);
}

bool SetupAccount::isDuplicate() const
{
    // Compared without regard to case, and literally: a "_" or "%" in a
    // user name matches only itself.
    const DbRows rows = m_db->selectRows(
        QStringLiteral("SELECT id FROM accounts WHERE LOWER(platform)=LOWER(?) AND LOWER(username)=LOWER(?)"),
        { m_platform, ui->_username->text() });
    return !rows.isEmpty();
}

// True when the form may be stored; shows the message of each fault found.
bool SetupAccount::checkForm()
{
    bool faulty = false;
    const auto fault = [this, &faulty](const QString &text, int kind = 0) {
        showMessage(this, text, kind);
        faulty = true;
    };
    const bool partner = !ui->PartnerId->text().isEmpty();

    if (isLike("shpock") && ui->_city->count() == 0)
        fault(tr("Die Angabe eines ungefähren Standorts ist Pflicht, versuche ihn über Deine Strasse zu finden"));
    if (isLike("shpock") && ui->CurrencyBox->currentIndex() <= 0)
        fault(tr("Wähle bitte eine Währung aus, die als Standard für Deine Anzeigen gilt"));
    if (isLike("willhaben.at") && ui->_myphone->text().isEmpty())
        fault(tr("Die Telefonnummer ist eine Pflichtangabe auf willhaben.at"));
    if (isLike("eBay Kleinanzeigen") && ui->_footer->toPlainText().contains(QLatin1Char('@')))
        fault(tr("Die Fußzeile darf keine E-Mailadresse enthalten, ein Impressum muss ggf. unter "
                 "\"Geschäftliches\""));
    if (faulty)
        return false;

    if (ui->_username->text().trimmed().isEmpty()) {
        fault(partner ? tr("Bitte eine E-Mailadresse angeben") : tr("Bitte einen Benutzernamen oder E-Mailadresse angeben"));
    } else if (ui->_impress->toPlainText().size() > kImpressLimit && !partner) {
        fault(tr("Das Impressum darf max. 65500 Zeichen haben"));
    } else if (ui->_password->text().trimmed().isEmpty() && !(isLike("willhaben.at") && partner)) {
        fault(tr("Bitte Passwort angeben"));
    } else if (ui->_myname->text().trimmed().isEmpty() && !isLike("shpock") && !isLike("Locanto.de")) {
        fault(tr("Bitte einen Namen angeben"));
    } else if (ui->_postalcode->text().trimmed().isEmpty() && !isLike("shpock")) {
        fault(tr("Bitte eine Postleitzahl angeben"));
    } else if (isLike("Quoka") && ui->CompanyAccount->isChecked() && ui->_impress->toPlainText().isEmpty()
               && !partner) {
        fault(tr("Als gewerblicher Anbieter unterliegst Du unter anderem einer Impressum Pflicht! Eine Unterlassung "
                 "kann zur Abmahnung führen, hinterlege es in den geschäftlichen Angaben"),
              1);
        ui->tabWidget->setCurrentWidget(ui->ImpressTab);
        ui->_impress->setFocus();
    }
    return !faulty;
}

// The browser log-ins of an active private Shpock or willhaben account;
// false when the user closed the Shpock window without logging in.
bool SetupAccount::runBrowserLogins()
{
    const QString user = ui->_username->text();
    const QString password = ui->_password->text();
    const QString keepLoggedIn =
        tr(" an, um vorerst eingeloggt zu bleiben. Nach erfolgreichem Login schließt sich das Fenster automatisch");
    if (is("shpock") && !ui->CompanyAccount->isChecked()) {
        showMessage(this, tr("Es öffnet sich nun der Browser, logge Dich bei shpock ein, hake ")
                              + tr("\"Angemeldet bleiben\"") + keepLoggedIn);
        return BrowserLogin::run(BrowserLogin::Site::Shpock, this, user, password, false) == QDialog::Accepted;
    }
    if (m_platform.contains(QLatin1String("willhaben")) && ui->PartnerId->text().isEmpty()) {
        showMessage(this, tr("Es öffnet sich nun der Browser, logge Dich bei willhaben ein, hake ")
                              + tr("\"Angemeldet bleiben\"") + keepLoggedIn);
        BrowserLogin::run(BrowserLogin::Site::Willhaben, this, user, password, false);
    }
    return true;
}

bool SetupAccount::isWaiting() const
{
    return m_storing || m_placesCall || m_contactCall;
}

QString SetupAccount::unreadText() const
{
    return DbErrorText::withDriverText(tr("Das Konto konnte nicht gelesen werden, darum lässt es sich hier nicht "
                                          "speichern. Es ist unverändert gespeichert; öffne es später noch einmal."),
                                       *m_unreadError);
}

void SetupAccount::accept()
{
    if (m_storing || m_placesWait)
        return;
    // An empty form of an unread account would be stored as a new one.
    if (m_unreadError) {
        showMessage(this, unreadText(), 1);
        return;
    }
    // The place list is read only once its look-up answered.
    if (m_placesCall) {
        m_placesWait = PeerWait::showDialog(this, tr("Die Orte zur Postleitzahl werden gesucht..."));
        PeerWait::bind(m_placesWait, m_placesCall, [this] {
            m_placesCall = nullptr;
            m_placesWait = nullptr;
            ui->_city->setEnabled(false);
        });
        return;
    }
    m_storing = true;
    m_closeRequested = false;
    logInAndStore();
}

// Closing (close button, Escape) while OK waits for a window closes the
// editor once that window is gone; while the log-in check runs, the check
// ends at once. Nothing is stored either way.
void SetupAccount::reject()
{
    if (m_storing) {
        m_closeRequested = true;
        if (m_loginCall) {
            m_loginCall->cancel();
            m_loginCall = nullptr;
            endStoring(false);
        }
        return;
    }
    QDialog::reject();
}

void SetupAccount::endStoring(bool stored)
{
    m_storing = false;
    if (stored) {
        QDialog::accept();
        return;
    }
    setFormEnabled(true);
    if (m_closeRequested)
        QDialog::reject();
}

// The work of OK up to the log-in check. Every wait for a window is
// followed by a look whether the user closed the editor meanwhile: then
// nothing is stored.
void SetupAccount::logInAndStore()
{
    const bool existed = m_item->id != 0;
    if (!existed && isDuplicate()) {
        showMessage(this, tr("Ein Konto mit gleichen Daten existiert bereits"));
        endStoring(false);
        return;
    }
    setFormEnabled(false);
    QCoreApplication::processEvents();
    if (m_closeRequested || !checkForm()) {
        endStoring(false);
        return;
    }

    if (ui->IsActive->isChecked()) {
        if (!runBrowserLogins() || m_closeRequested) {
            endStoring(false);
            return;
        }
        if (ui->PartnerId->text().isEmpty() && !is("shpock") && !is("willhaben.at")) {
            testLoginThenStore();
            return;
        }
    }
    store(QString());
}

void SetupAccount::store(const QString &token)
{
    const bool existed = m_item->id != 0;
    if (ui->_accountname->text().trimmed().isEmpty())
        ui->_accountname->setText(beforeAt(ui->_username->text()));

    if (!saveAccount(*m_item, token)) {
        showMessage(this, tr("Konto wurde nicht gespeichert, Fehlermeldung:") + QLatin1Char(' ') + m_db->lastError, 2);
        endStoring(false);
        return;
    }

    const QString id = QString::number(m_item->id);
    const QString refreshFrom = Clock::now().addDays(-5).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    m_db->setOption(QStringLiteral("adrefresh_") + id, refreshFrom);
    m_db->setOption(QStringLiteral("adrefreshx_") + id, refreshFrom);
    if (!ui->PartnerId->text().isEmpty())
        openUrlInBrowser(helpAddress(QStringLiteral("/help-willhaben-shops?tk=") + md5Hex(ui->PartnerId->text())));
    if (existed && isLike("eBay Kleinanzeigen")
        && (ui->_footer->document()->isModified() || ui->_impress->document()->isModified())
        && askQuestion(this, tr("Änderungen übernehmen"),
                       tr("Es wurden Änderungen an der Signatur vorgenommen. Sollen alle aktiven Anzeigen in den "
                          "Ausgang gelegt und auf den Plattformen aktualisiert werden?")))
        ReuploadRequest::add(m_item->id);
    endStoring(true);
}

bool SetupAccount::saveAccount(AccountItem &record, const QString &token)
{
    record.active = ui->IsActive->isChecked();
    record.iscompany = ui->CompanyAccount->isChecked();
    record.token = token;
    record.username = ui->_username->text();
    record.accountname = ui->_accountname->text();
    record.password = encipher(ui->_password->text());
    record.street = ui->_street->text();
    record.myname = ui->_myname->text();
    record.myphone = ui->_myphone->text();
    record.postalcode = ui->_postalcode->text();
    if (ui->_city->count() > 1 && ui->_city->currentIndex() >= 0 && !isLike("shpock"))
        record.postalcode += QLatin1Char('[') + ui->_city->currentData().toString() + QLatin1Char(']');
    record.citylong = ui->_city->currentIndex() >= 0 ? ui->_city->currentData().toString() : QString();
    record.currency = ui->CurrencyBox->isHidden() ? QString() : ui->CurrencyBox->currentData().toString();
    record.impress = ui->_impress->toPlainText();
    record.signtext = ui->_sign->toPlainText();
    record.footer = ui->_footer->toPlainText();
    record.hasshop = 0;
    record.platform = m_platform;
    record.autoresponder = ui->AutoResponderText->toPlainText();
    record.country = is("shpock") ? ui->WohnsitzBox->currentText() : ui->_country->currentData().toString();
    if (is("willhaben.at"))
        record.extradata = ui->PartnerId->text();
    return m_db->saveAccount(record);
}

// The account as the adapters get it for a login: trimmed user name,
// enciphered trimmed password, no token.
AccountItem SetupAccount::loginAccount() const
{
    AccountItem account;
    account.id = m_item->id;
    account.active = true;
    account.platform = m_platform;
    account.username = ui->_username->text().trimmed();
    account.password = encipher(ui->_password->text().trimmed());
    account.iscompany = ui->CompanyAccount->isChecked();
    account.extradata = ui->PartnerId->text();
    account.token.clear();
    return account;
}

// No credential reaches a message, whatever an adapter put into its text.
QString SetupAccount::scrubbed(const QString &message) const
{
    QString text = message;
    const QString password = ui->_password->text().trimmed();
    if (password.size() >= 3)
        text.replace(password, QStringLiteral("***"));
    return text;
}

void SetupAccount::showLoginFailure(const QString &message)
{
    // An active account is stored only after its log-in worked; an
    // inactive one is stored without the check.
    showMessage(this,
                (message.isEmpty() ? tr("Die Zugangsdaten konnten nicht geprüft werden.") : message)
                    + QStringLiteral("\n\n")
                    + tr("Du kannst das Konto trotzdem speichern: nimm dazu den Haken bei „Konto ist aktiv“ heraus. "
                         "Es wird dann inaktiv gespeichert und nicht geprüft."),
                1);
}

void SetupAccount::testLoginThenStore()
{
    const QString user = ui->_username->text();
    const QString password = ui->_password->text();
    if (isLike("eBay Kleinanzeigen") && user == m_lastTestedUser && password == m_lastTestedPassword
        && m_loginTests == 3) {
        showMessage(this,
                    tr("Die Zugangsdaten wurden nicht verändert und bereits als ungültig zurückgewiesen. Prüfe Deine "
                       "Eingabe."),
                    2);
        endStoring(false);
        return;
    }
    m_lastTestedUser = user;
    m_lastTestedPassword = password;
    ++m_loginTests;

    const QString key = ApiFactory::platformKey(m_platform);
    bool withDb = false;
    if (key == QLatin1String("quoka")) {
        withDb = true;
    } else if (key == QLatin1String("willhaben.at")) {
        m_db->execSql(QStringLiteral("DELETE FROM options WHERE optionname LIKE ? ESCAPE '!'"),
                      { FolderSql::likeEscaped(md5Hex(user.trimmed()) + QStringLiteral("_t")) + QStringLiteral("%") });
        withDb = true;
    } else if (key != QLatin1String("ebay kleinanzeigen") && key != QLatin1String("markt.de")
               && key != QLatin1String("shpock")) {
        showMessage(this, tr("Ungültiger Kontentyp"), 2);
        endStoring(false);
        return;
    }

    const AccountItem account = loginAccount();
    m_loginCall = PeerWait::start<LoginAnswer>(
        this, tr("Die Zugangsdaten werden beim Marktplatz geprüft..."),
        [account, withDb] { return checkLoginHere(account, withDb, false, false); },
        [this, key](const LoginAnswer &answer) {
            m_loginCall = nullptr;
            if (!answer.created) {
                showLoginFailure(scrubbed(answer.factoryError));
                endStoring(false);
                return;
            }
            // markt.de answers a check it could not make (no HTTP status)
            // with success and no reply: that is no accepted login.
            if (answer.ok && !(key == QLatin1String("markt.de") && answer.reply.isEmpty())) {
                store(answer.reply);
                return;
            }
            QString message = scrubbed(answer.error);
            if (answer.ok)
                message = tr("Die Zugangsdaten können gerade nicht geprüft werden, bitte versuche es später noch "
                             "einmal.");
            else if (key != QLatin1String("quoka") && answer.reply.contains(QLatin1String("Unknown user")))
                message = tr("Benutzername oder Passwort falsch, bitte prüfe Deine Eingaben");
            else if (key == QLatin1String("markt.de")
                     && message.contains(QLatin1String("captcha"), Qt::CaseInsensitive))
                message = tr("Du musst Dich zuerst über den Browser bei markt.de einloggen, ansonsten blockiert das "
                             "Captcha.");
            showLoginFailure(message);
            endStoring(false);
        },
        [this] {
            m_loginCall = nullptr;
            showMessage(this, tr("Die Prüfung wurde abgebrochen, das Konto wurde nicht gespeichert."), 1);
            endStoring(false);
        });
}

// ------------------------------------------------------------ contact data

void SetupAccount::fetchContactData(const QString &platform)
{
    if (ui->_username->text().isEmpty() || ui->_password->text().isEmpty() || !ui->_postalcode->text().isEmpty())
        return;
    const QString key = ApiFactory::platformKey(platform);
    if (key == QLatin1String("ebay kleinanzeigen"))
        fetchContact(QStringLiteral("eBay Kleinanzeigen"));
    else if (key == QLatin1String("willhaben.at"))
        fetchContact(QStringLiteral("willhaben.at"));
}

// The contact data come with a log-in check (willhaben's from the profile
// page after it), in the busy dialog; "Abbrechen" fills in nothing.
void SetupAccount::fetchContact(const QString &platform)
{
    if (m_contactCall)
        return;
    const bool willhaben = platform == QLatin1String("willhaben.at");
    if (willhaben)
        m_db->execSql(QStringLiteral("DELETE FROM options WHERE optionname LIKE ? ESCAPE '!'"),
                      { FolderSql::likeEscaped(md5Hex(ui->_username->text().trimmed()) + QStringLiteral("_t"))
                        + QStringLiteral("%") });
    AccountItem account = loginAccount();
    account.platform = platform;
    m_contactCall = PeerWait::start<LoginAnswer>(
        this, tr("Die Kontaktdaten werden beim Marktplatz abgefragt..."),
        [account, willhaben] { return checkLoginHere(account, willhaben, true, willhaben); },
        [this, willhaben](const LoginAnswer &answer) {
            m_contactCall = nullptr;
            if (!answer.ok)
                return;
            if (willhaben)
                fillWillhabenProfile(answer.page);
            else
                fillEbayPreferences(answer.reply);
        },
        [this] { m_contactCall = nullptr; });
}

void SetupAccount::fillEbayPreferences(const QString &reply)
{
    const QJsonDocument doc = QJsonDocument::fromJson(reply.toUtf8());
    if (!doc.isObject() || !doc.object().contains(QStringLiteral("preferences")))
        return;
    const QJsonObject prefs = doc.object().value(QStringLiteral("preferences")).toObject();

    if (prefs.contains(QStringLiteral("contactName")) && ui->_myname->text().isEmpty())
        ui->_myname->setText(prefs.value(QStringLiteral("contactName")).toString());
    if (prefs.contains(QStringLiteral("phoneNumber")) && ui->_myphone->text().isEmpty())
        ui->_myphone->setText(prefs.value(QStringLiteral("phoneNumber")).toString());
    if (prefs.contains(QStringLiteral("imprint")) && ui->_impress->toPlainText().isEmpty())
        ui->_impress->setPlainText(prefs.value(QStringLiteral("imprint")).toString());
    if (!prefs.contains(QStringLiteral("address")))
        return;
    const QJsonObject address = prefs.value(QStringLiteral("address")).toObject();
    if (ui->_street->text().isEmpty() && address.contains(QStringLiteral("street")))
        ui->_street->setText(address.value(QStringLiteral("street")).toString());
    const QJsonObject location = address.value(QStringLiteral("location")).toObject();
    if (ui->_postalcode->text().isEmpty() && location.contains(QStringLiteral("name"))) {
        const QStringList pieces = location.value(QStringLiteral("name")).toString().split(QLatin1Char(' '));
        if (pieces.size() > 1)
            ui->_postalcode->setText(pieces.first());
    }
}

void SetupAccount::fillWillhabenProfile(const QString &page)
{
    const QString name =
        (fieldValue(page, QStringLiteral("firstName")) + QLatin1Char(' ') + fieldValue(page, QStringLiteral("lastName")))
            .trimmed();
    if (!name.isEmpty())
        ui->_myname->setText(name);
    const QString postcode = fieldValue(page, QStringLiteral("addressPostcode")).trimmed();
    if (!postcode.isEmpty())
        ui->_postalcode->setText(postcode);
    const QString phone = fieldValue(page, QStringLiteral("telephone")).trimmed();
    if (!phone.isEmpty())
        ui->_myphone->setText(phone);

    const QString select = textBetween(page, QStringLiteral("name=\"countryId"), QStringLiteral("</select>"));
    for (const QString &option : select.split(QStringLiteral("</option>"))) {
        if (!option.contains(QLatin1String("selected")))
            continue;
        bool ok = false;
        const int code = textBetween(option, QStringLiteral("value=\""), QStringLiteral("\"")).toInt(&ok);
        const int index = ok ? ui->_country->findData(QString::number(code)) : -1;
        if (index >= 0)
            ui->_country->setCurrentIndex(index);
    }
}
