#include "BaitFiles.h"
#include "DbTestEngine.h"
#include "FakeShpock.h"
#include "MessageBoxRecorder.h"
#include "ScriptedApi.h"

#include "EditorWait.h"

#include "accounts/AccountLookups.h"
#include "accounts/CountryList.h"
#include "accounts/SetupAccount.h"
#include "common/CredentialCipher.h"
#include "common/ServiceEndpoints.h"
#include "db/AccountDatabase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace {

// Ends the whole test run when no child has this name and type, so callers use the result without
// a null check. T may be a base class: shown() asks for QWidget and finds any kind of widget.
template <class T>
T *field(QObject &dialog, const char *name)
{
    T *found = dialog.findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("missing %s", name);
    return found;
}

// Asks isHidden() because these dialogs are mostly not shown, and isVisible() is false for every
// child of a window that is not on screen. A widget inside a hidden parent still counts as shown
// here.
bool shown(QObject &dialog, const char *name)
{
    return !field<QWidget>(dialog, name)->isHidden();
}

// Lists the tabs the widget holds, in their order; a tab that was taken out of it is absent, which
// is how platformForm() tells whether the business tab is there.
QStringList tabTitles(QObject &dialog)
{
    auto *tabs = field<QTabWidget>(dialog, "tabWidget");
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    return titles;
}

} // namespace

// The account editor's form per platform, a stored account shown in it, and
// the reactions to typing (place look-ups, counters, partner id).
class TestSetupAccountForm : public QObject
{
    Q_OBJECT

private:
    // Declared before m_main, so that the environment outlives the connection it opened; cleanup()
    // resets the two in the same order, connection first.
    std::unique_ptr<DbTestEngine> m_env;
    std::unique_ptr<Dbfunc> m_main;
    int m_zipCalls = 0;
    QString m_zipReply;

    // A failed QVERIFY2 returns from this helper only, but it marks init() as failed, and QTest
    // then leaves out the test function.
    void openDatabase(const QString &engine = QStringLiteral("sqlite"))
    {
        m_env = std::make_unique<DbTestEngine>(engine);
        m_main = m_env->openMain();
        QVERIFY2(m_main->lastError.isEmpty(), qPrintable(m_main->lastError));
        // The editor is handed a platform and an account id but no path, so it has to find the
        // database through this property.
        qApp->setProperty("currentDataPath", m_env->dataDir());
    }

    // Works on a copy, so the caller's item stays as written and can serve as the expected value
    // later. The id comes from that copy after the save; 0 means that the account was not stored.
    int storeAccount(AccountItem account)
    {
        AccountDatabase db(QStringLiteral("fixture"));
        if (!db.saveAccount(account))
            return 0;
        return account.id;
    }

    // Uses the cipher kind for accounts, since the editor has to turn the stored text back into
    // the plain password.
    static QString encipher(const QString &plain)
    {
        return CredentialCipher(CredentialCipher::Kind::Accounts).encryptText(plain);
    }

private slots:
    void init()
    {
        openDatabase();
        m_zipCalls = 0;
        m_zipReply.clear();
        // The look-up is shared by the whole process and the lambda holds this test object, so
        // cleanup() has to take it out again.
        AccountLookups::setZipLookup([this](const QString &) {
            ++m_zipCalls;
            return m_zipReply;
        });
    }

    void cleanup()
    {
        AccountLookups::setZipLookup({});
        AccountLookups::setWillhabenZipLookup({});
        AccountLookups::setAddressSearch({});
        m_main.reset();
        m_env.reset();
    }

    void countryLists()
    {
        const QList<CountryEntry> all = CountryList::longList();
        // The exact size and the fixed first and last entries pin the order of the list too, which
        // the combo boxes of the editor show and which the tests rely on when they pick by index.
        QCOMPARE(all.size(), 203);
        QCOMPARE(all.first().name, QStringLiteral("Deutschland"));
        QCOMPARE(all.first().code, QStringLiteral("-137"));
        QCOMPARE(all.at(1).code, QStringLiteral("-141"));
        QCOMPARE(all.at(2).code, QStringLiteral("-13"));
        QCOMPARE(all.last().name, QStringLiteral("Sonstige"));
        QCOMPARE(all.last().code, QStringLiteral("22100"));
        QSet<QString> codes;
        for (const CountryEntry &c : all)
            codes.insert(c.code);
        // A set drops duplicates, so equal sizes prove that no code belongs to two countries.
        QCOMPARE(codes.size(), all.size());
        const QList<CountryEntry> willhaben = CountryList::willhabenList();
        QCOMPARE(willhaben.size(), 16);
        QCOMPARE(willhaben.first().name, QStringLiteral("Österreich"));
        // Shared entries carry the same codes in both lists.
        for (const CountryEntry &w : willhaben) {
            // Entries are matched by name; a name that occurs in the shorter list alone is passed
            // over without a failure.
            for (const CountryEntry &c : all) {
                if (c.name == w.name)
                    QCOMPARE(c.code, w.code);
            }
        }
    }

    // One row per platform. The text columns marked as hidden when empty carry two facts at once,
    // whether the widget is shown and what its caption says, so a caption cannot be left out for a
    // visible widget.
    void platformForm_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("partnerId");
        QTest::addColumn<QString>("userLabel");
        QTest::addColumn<QString>("currencyLabel"); // empty: hidden
        QTest::addColumn<bool>("residence");
        QTest::addColumn<QString>("company");       // empty: hidden
        QTest::addColumn<bool>("name");
        QTest::addColumn<QString>("street");        // empty: hidden
        QTest::addColumn<QString>("phone");         // empty: hidden
        QTest::addColumn<bool>("country");
        QTest::addColumn<bool>("postalCode");
        QTest::addColumn<QString>("place");
        QTest::addColumn<bool>("business");
        QTest::addColumn<bool>("help");

        // The values have to follow the order of the fourteen columns above, since QTest matches
        // them by position and checks the types only at run time. Its operator for const char *
        // stores a QString, which is why plain literals fit the QString columns.
        QTest::newRow("ebay") << "eBay Kleinanzeigen" << false << "E-Mail *" << "" << false << "" << true << "Strasse"
                              << "Telefon" << false << true << "Ort" << true << false;
        QTest::newRow("marktde") << "markt.de" << false << "E-Mail *" << "" << false << "" << true << "Strasse"
                                 << "Telefon" << false << true << "Ort" << false << false;
        // On Quoka the currency box has another use: it offers the shipping preselection, so its
        // label differs while the widget name stays CurrencyBox.
        QTest::newRow("quoka") << "Quoka" << false << "E-Mail *" << "Versandvorauswahl" << false
                               << "Das Konto wird gewerblich genutzt" << true << "" << "Telefon" << false << true
                               << "Ort" << true << false;
        // shpock differs most: the street field takes a search term for the place, and the name,
        // phone and postal code fields are hidden. It is also the one row with a residence country
        // and a help button.
        QTest::newRow("shpock") << "shpock" << false << "E-Mail *" << "Standardwährung *" << true
                                << "Ich habe ein gewerbliches shpock+ Konto" << false << "Suchbegriff" << "" << false
                                << false << "Standort *" << false << true;
        // willhaben.at is the one row with a partner id and a country box, and the only one whose
        // phone label carries the star.
        QTest::newRow("willhaben") << "willhaben.at" << true << "Benutzername *" << "" << false << "" << true
                                   << "Strasse" << "Telefon *" << true << true << "Ort" << false << false;
        QTest::newRow("gebraucht") << "gebraucht.de" << false << "E-Mail *" << "" << false << "" << true << "Strasse"
                                   << "Telefon" << false << true << "Ort" << false << false;
        QTest::newRow("kijiji") << "Kijiji.it" << false << "E-Mail *" << "" << false << "" << true << "Strasse"
                                << "Telefon" << false << true << "Ort" << false << false;
        // Unlike the other rows with a postal code, this one hides the name field.
        QTest::newRow("locanto") << "Locanto.de" << false << "E-Mail *" << "" << false << "" << false << "Strasse"
                                 << "Telefon" << false << true << "Ort" << false << false;
    }

    void platformForm()
    {
        QFETCH(QString, platform);
        QFETCH(bool, partnerId);
        QFETCH(QString, userLabel);
        QFETCH(QString, currencyLabel);
        QFETCH(bool, residence);
        QFETCH(QString, company);
        QFETCH(bool, name);
        QFETCH(QString, street);
        QFETCH(QString, phone);
        QFETCH(bool, country);
        QFETCH(bool, postalCode);
        QFETCH(QString, place);
        QFETCH(bool, business);
        QFETCH(bool, help);

        // An empty id opens the editor for a new account, so nothing stored can influence the
        // form.
        SetupAccount d(platform, QString());
        QCOMPARE(d.windowTitle(), QStringLiteral("Konto bearbeiten"));
        QCOMPARE(field<QLabel>(d, "label_11")->text(), QStringLiteral("Zugangsdaten"));
        QCOMPARE(shown(d, "PartnerId"), partnerId);
        QCOMPARE(shown(d, "PartnerIdLabelInfo"), partnerId);
        QCOMPARE(field<QLabel>(d, "UsernameLabel")->text(), userLabel);
        QVERIFY(!shown(d, "TokenButton"));
        QCOMPARE(shown(d, "CurrencyBox"), !currencyLabel.isEmpty());
        // The caption is compared only when the box is expected; for a hidden one the empty string
        // stands for "hidden" and says nothing about the label's text.
        if (!currencyLabel.isEmpty())
            QCOMPARE(field<QLabel>(d, "CurrencyLabel")->text(), currencyLabel);
        QCOMPARE(shown(d, "WohnsitzBox"), residence);
        QCOMPARE(shown(d, "CompanyAccount"), !company.isEmpty());
        if (!company.isEmpty())
            QCOMPARE(field<QCheckBox>(d, "CompanyAccount")->text(), company);
        QCOMPARE(shown(d, "_myname"), name);
        // Has no column of its own: the contact heading is missing on shpock alone, so the
        // platform name is the expected value.
        QCOMPARE(shown(d, "ContactHeaderLabel"), platform != QLatin1String("shpock"));
        QCOMPARE(shown(d, "_street"), !street.isEmpty());
        if (!street.isEmpty())
            QCOMPARE(field<QLabel>(d, "StreetLabel")->text(), street);
        QCOMPARE(shown(d, "_myphone"), !phone.isEmpty());
        if (!phone.isEmpty())
            QCOMPARE(field<QLabel>(d, "PhoneLabel")->text(), phone);
        QCOMPARE(shown(d, "_country"), country);
        QCOMPARE(shown(d, "_postalcode"), postalCode);
        QCOMPARE(field<QLabel>(d, "CityLabel")->text(), place);
        // With no postal code or search term entered there is no place to choose, so the box
        // starts disabled on every platform.
        QVERIFY(!field<QComboBox>(d, "_city")->isEnabled());
        QCOMPARE(shown(d, "StreetAddInfo"), platform == QLatin1String("shpock"));
        QCOMPARE(tabTitles(d).contains(QStringLiteral("Geschäftlich")), business);
        QVERIFY(tabTitles(d).contains(QStringLiteral("Signaturen")));
        QVERIFY(tabTitles(d).contains(QStringLiteral("Autoresponder")));
        // The button exists on each platform and is just hidden where there is no help, hence the
        // inverted comparison.
        QCOMPARE(field<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Help)->isHidden(), !help);
        QVERIFY(field<QCheckBox>(d, "IsActive")->isChecked());
        QCOMPARE(field<QLineEdit>(d, "_password")->echoMode(), QLineEdit::Password);
        QCOMPARE(d.minimumWidth(), 550);
    }

    void newAccountDefaults()
    {
        {
            // The blocks close one editor before the next platform's is opened.
            SetupAccount quoka(QStringLiteral("Quoka"), QString());
            // A new Quoka account starts as a company account; storedQuokaKeepsCompanyFlag()
            // checks that a stored value wins over this default.
            QVERIFY(field<QCheckBox>(quoka, "CompanyAccount")->isChecked());
            auto *shipping = field<QComboBox>(quoka, "CurrencyBox");
            QCOMPARE(shipping->count(), 4);
            // Index 3 is the last of the four shipping entries; the data, not the visible text, is
            // what is pinned here.
            QCOMPARE(shipping->itemData(3).toString(), QStringLiteral("ps"));
        }
        {
            SetupAccount shpock(QStringLiteral("shpock"), QString());
            // No currency is preselected: the box starts on its prompt, while the residence below
            // starts on Deutschland, the first entry of the long list.
            QCOMPARE(field<QComboBox>(shpock, "CurrencyBox")->currentText(), QStringLiteral("Bitte auswählen"));
            QCOMPARE(field<QComboBox>(shpock, "CurrencyBox")->count(), 7);
            QCOMPARE(field<QComboBox>(shpock, "WohnsitzBox")->currentText(), QStringLiteral("Deutschland"));
            QCOMPARE(field<QComboBox>(shpock, "WohnsitzBox")->count(), 203);
            QVERIFY(!field<QCheckBox>(shpock, "CompanyAccount")->isChecked());
        }
        SetupAccount willhaben(QStringLiteral("willhaben.at"), QString());
        QCOMPARE(field<QComboBox>(willhaben, "_country")->currentText(), QStringLiteral("Österreich"));
        // 16 entries, the size of willhabenList(); the residence box of shpock has the 203 of
        // longList(). Both start on the first entry of their list.
        QCOMPARE(field<QComboBox>(willhaben, "_country")->count(), 16);
        QCOMPARE(field<QLineEdit>(willhaben, "_myname")->maxLength(), 35);
    }

    // The stored flag is the opposite of the default for a new account, so the check fails if the
    // editor leaves its default in place when it loads an account.
    void storedQuokaKeepsCompanyFlag()
    {
        AccountItem a;
        a.platform = QStringLiteral("Quoka");
        a.username = QStringLiteral("q@example.org");
        a.password = encipher(QStringLiteral("pw"));
        a.iscompany = false;
        const int id = storeAccount(a);
        QVERIFY(id > 0);
        SetupAccount d(QStringLiteral("Quoka"), QString::number(id));
        QVERIFY(!field<QCheckBox>(d, "CompanyAccount")->isChecked());
    }

    // The rows pin how the id is found in the stored token: quoted or bare, with or without
    // blanks, as long as another member follows it. With the id as the last member the heading
    // stays without a number.
    void ebayHeadingShowsAccountId_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("heading");
        QTest::newRow("id then more") << "{\"id\": 12345, \"accountType\": \"PRIVATE\"}"
                                      << "Zugangsdaten (Id: 12345)";
        QTest::newRow("quoted id") << "{ \"id\" : \"777\",\"x\":1}" << "Zugangsdaten (Id: 777)";
        QTest::newRow("id last") << "{\"accountType\": \"PRIVATE\", \"id\": 12345}" << "Zugangsdaten";
        QTest::newRow("no id") << "{\"accountType\": \"PRIVATE\"}" << "Zugangsdaten";
    }

    void ebayHeadingShowsAccountId()
    {
        QFETCH(QString, token);
        QFETCH(QString, heading);
        AccountItem a;
        a.platform = QStringLiteral("eBay Kleinanzeigen");
        a.username = QStringLiteral("e@example.org");
        a.token = token;
        const int id = storeAccount(a);
        SetupAccount d(QStringLiteral("eBay Kleinanzeigen"), QString::number(id));
        QCOMPARE(field<QLabel>(d, "label_11")->text(), heading);
    }

    // The id comes from the relay's token: markup in it is shown as text,
    // and the shown dialog opens nothing it names (a file, a named pipe).
    void ebayHeadingShowsMarkupOfTheIdAsText_data()
    {
        QTest::addColumn<bool>("pipe");
        QTest::newRow("picture of a file") << false;
        QTest::newRow("picture of a named pipe") << true;
    }
    void ebayHeadingShowsMarkupOfTheIdAsText()
    {
        QFETCH(bool, pipe);
        // Declared before the dialog, so the files exist until the dialog is gone.
        BaitFiles bait;
        QVERIFY(bait.isValid());
        // The row decides whether the picture names an ordinary file or a named pipe; the markup
        // around it is the same.
        const QString picture = QStringLiteral("<img\tsrc=%1>").arg(pipe ? bait.pipe() : bait.file());
        AccountItem a;
        a.platform = QStringLiteral("eBay Kleinanzeigen");
        a.username = QStringLiteral("e@example.org");
        a.token = QStringLiteral("{\"id\":%1,\"accountType\":\"PRIVATE\"}").arg(picture);
        const int id = storeAccount(a);
        SetupAccount d(QStringLiteral("eBay Kleinanzeigen"), QString::number(id));
        // A label lays out rich text when it is sized and painted, so the dialog is really shown
        // and the label grabbed; without that, the empty list of opened files would prove nothing.
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        auto *heading = field<QLabel>(d, "label_11");
        heading->grab();
        QCOMPARE(bait.opened(), QStringList());
        QCOMPARE(heading->text(), QStringLiteral("Zugangsdaten (Id: %1)").arg(picture));
        // Plain text has to be set explicitly: with Qt's default, AutoText, the label would judge
        // by the content whether to treat it as markup.
        QCOMPARE(heading->textFormat(), Qt::PlainText);
    }

    // The name may be 30 characters long for a title option of 65, and 100 for both 200 and 255.
    void nameLengthFollowsTitleOption_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("length");
        QTest::newRow("65") << "65" << 30;
        QTest::newRow("200") << "200" << 100;
        QTest::newRow("255") << "255" << 100;
    }

    void nameLengthFollowsTitleOption()
    {
        QFETCH(QString, option);
        QFETCH(int, length);
        // Set before the editor is made, because the test expects the limit to be in place once
        // the constructor returns.
        m_main->setOption(QStringLiteral("ebaymaxlegth"), option);
        SetupAccount d(QStringLiteral("eBay Kleinanzeigen"), QString());
        auto *name = field<QLineEdit>(d, "_myname");
        QCOMPARE(name->maxLength(), length);
        // 120 characters exceed both limits, so the line edit cuts the text to 30 or 100. The
        // field is then full, and the label shows the same figure twice, for example "Name (30/30)
        // *".
        name->setText(QString(120, QLatin1Char('x')));
        QCOMPARE(name->text().size(), length);
        QCOMPARE(field<QLabel>(d, "NameLabel")->text(), QStringLiteral("Name (%1/%1) *").arg(length));
    }

    void storedAccountFillsForm()
    {
        // Two places under one code: the list is filled from this table, which the check for 0
        // look-ups confirms, and the editor has to pick the right one of the two.
        m_main->execSql(QStringLiteral("INSERT INTO ziplist (zipname,zipid,zipcode,ziplat,ziplng) VALUES "
                                       "('Nord',677,'12345','1','2'),('Süd',678,'12345','1','2')"));
        AccountItem a;
        // New accounts start active, so an inactive one shows that the stored value is really
        // loaded.
        a.active = false;
        a.platform = QStringLiteral("eBay Kleinanzeigen");
        a.username = QStringLiteral("anna@example.org");
        a.accountname = QStringLiteral("Anna");
        a.password = encipher(QStringLiteral("geheim'1"));
        a.street = QStringLiteral("Weg 1");
        a.myname = QStringLiteral("Anna A.");
        a.myphone = QStringLiteral("0301");
        // The code and the place's id in brackets are stored as one text. The field shows 12345,
        // and 678 has to select Süd although Nord, 677, was inserted first.
        a.postalcode = QStringLiteral("12345 [678]");
        a.impress = QStringLiteral("Impressum");
        a.footer = QStringLiteral("Fuß");
        a.signtext = QStringLiteral("Sig");
        a.autoresponder = QStringLiteral("Danke");
        const int id = storeAccount(a);
        SetupAccount d(QStringLiteral("eBay Kleinanzeigen"), QString::number(id));
        QCOMPARE(field<QLineEdit>(d, "_username")->text(), a.username);
        QCOMPARE(field<QLineEdit>(d, "_accountname")->text(), a.accountname);
        QCOMPARE(field<QLineEdit>(d, "_password")->text(), QStringLiteral("geheim'1"));
        QCOMPARE(field<QLineEdit>(d, "_street")->text(), a.street);
        QCOMPARE(field<QLineEdit>(d, "_postalcode")->text(), QStringLiteral("12345"));
        QCOMPARE(field<QComboBox>(d, "_city")->currentData().toString(), QStringLiteral("678"));
        QVERIFY(field<QComboBox>(d, "_city")->isEnabled());
        QCOMPARE(m_zipCalls, 0);
        QCOMPARE(field<QPlainTextEdit>(d, "_impress")->toPlainText(), a.impress);
        // The counter has to be right straight after loading, without any typing: "Impressum" has
        // 9 characters.
        QCOMPARE(field<QLabel>(d, "ImpressLabel")->text(), QStringLiteral("Impressum (Wenn Gewerblich) - (9/65500 Zeichen)"));
        QCOMPARE(field<QPlainTextEdit>(d, "_footer")->toPlainText(), a.footer);
        QCOMPARE(field<QPlainTextEdit>(d, "_sign")->toPlainText(), a.signtext);
        QCOMPARE(field<QPlainTextEdit>(d, "AutoResponderText")->toPlainText(), a.autoresponder);
        QVERIFY(!field<QCheckBox>(d, "IsActive")->isChecked());
        // Filling the form does not count as an edit, so the document's modified flag still tells
        // typed text from loaded text.
        QVERIFY(!field<QPlainTextEdit>(d, "_footer")->document()->isModified());
    }

    // A password that cannot be deciphered leaves the field empty; the stored text itself must not
    // appear in it.
    void undecipherablePasswordShowsEmpty()
    {
        AccountItem a;
        a.platform = QStringLiteral("markt.de");
        a.username = QStringLiteral("m@example.org");
        a.password = QStringLiteral("not a cipher text");
        const int id = storeAccount(a);
        SetupAccount d(QStringLiteral("markt.de"), QString::number(id));
        QCOMPARE(field<QLineEdit>(d, "_password")->text(), QString());
    }

    void storedShpockPlace()
    {
        AccountItem a;
        a.platform = QStringLiteral("shpock");
        a.username = QStringLiteral("s@example.org");
        // Differs from the preset Deutschland, so the check of the residence box proves that the
        // stored country was loaded.
        a.country = QStringLiteral("Österreich");
        a.currency = QStringLiteral("chf");
        a.street = QStringLiteral("Ring");
        // The place is stored as coordinates, a bar and the name. The box shows the part after the
        // bar, "Wien, Österreich", and keeps the whole text as the entry's data.
        a.citylong = QStringLiteral("48.2, 16.3|Wien, Österreich");
        a.iscompany = true;
        const int id = storeAccount(a);
        int searches = 0;
        AccountLookups::setAddressSearch([&searches](IApi *, const QString &) {
            ++searches;
            return QStringList();
        });
        ScriptedApiFactory factory;
        SetupAccount d(QStringLiteral("shpock"), QString::number(id));
        QCOMPARE(field<QComboBox>(d, "WohnsitzBox")->currentText(), QStringLiteral("Österreich"));
        QCOMPARE(field<QComboBox>(d, "CurrencyBox")->currentData().toString(), QStringLiteral("chf"));
        QCOMPARE(field<QComboBox>(d, "_city")->count(), 1);
        QCOMPARE(field<QComboBox>(d, "_city")->currentText(), QStringLiteral("Wien, Österreich"));
        QCOMPARE(field<QComboBox>(d, "_city")->currentData().toString(), a.citylong);
        // The stored street is not put into the field, as on shpock the field holds a search term,
        // and setting one could start a search.
        QCOMPARE(field<QLineEdit>(d, "_street")->text(), QString());
        QVERIFY(field<QCheckBox>(d, "CompanyAccount")->isChecked());
        // The single entry in the place box comes from the account itself, so opening a stored
        // account asks nobody.
        QCOMPARE(searches, 0);
    }

    void postalCodeLookupAndCache()
    {
        // The first latitude has more decimals than are kept, for the check of the stored value
        // below.
        m_zipReply = QStringLiteral("[{\"id\":501,\"name\":\"Altstadt\",\"lat\":52.5200066,\"lng\":13.404954},"
                                    "{\"id\":502,\"name\":\"Neustadt\",\"lat\":52.1,\"lng\":13.2}]");
        SetupAccount d(QStringLiteral("markt.de"), QString());
        auto *zip = field<QLineEdit>(d, "_postalcode");
        auto *city = field<QComboBox>(d, "_city");
        // Four digits are not enough for a look-up on this platform; the fifth one starts it.
        zip->setText(QStringLiteral("1234"));
        QCOMPARE(m_zipCalls, 0);
        QCOMPARE(city->count(), 0);
        QVERIFY(!city->isEnabled());
        zip->setText(QStringLiteral("10115"));
        QVERIFY(EditorWait::settled(d));
        QCOMPARE(m_zipCalls, 1);
        QCOMPARE(city->count(), 2);
        QVERIFY(city->isEnabled());
        // The first place of the reply is selected without any action of the seller.
        QCOMPARE(city->currentData().toString(), QStringLiteral("501"));
        QCOMPARE(m_main->selectValue(QStringLiteral("SELECT count(*) FROM ziplist WHERE zipcode='10115'")),
                 QStringLiteral("2"));
        // 52.5200066 is stored as 52.52. QCOMPARE allows doubles only a tiny relative difference,
        // so the unrounded value would fail.
        QCOMPARE(m_main->selectValue(QStringLiteral("SELECT ziplat FROM ziplist WHERE zipid=501")).toDouble(), 52.52);

        // The second time the cache answers.
        zip->setText(QStringLiteral("1011"));
        // The text has to change in between, since setting the same text again would emit no
        // signal. No wait follows: the places are expected at once, and the count stays at 1.
        zip->setText(QStringLiteral("10115"));
        QCOMPARE(m_zipCalls, 1);
        QCOMPARE(city->count(), 2);
        QVERIFY(city->isEnabled());
    }

    void postalCodeSinglePlaceAndBadReply()
    {
        m_main->execSql(QStringLiteral("INSERT INTO ziplist (zipname,zipid,zipcode,ziplat,ziplng) VALUES "
                                       "('Dorf',9,'54321','1','2')"));
        SetupAccount d(QStringLiteral("eBay Kleinanzeigen"), QString());
        auto *zip = field<QLineEdit>(d, "_postalcode");
        auto *city = field<QComboBox>(d, "_city");
        zip->setText(QStringLiteral("54321"));
        QCOMPARE(city->count(), 1);
        QCOMPARE(city->currentText(), QStringLiteral("Dorf"));
        // A single place is selected and leaves nothing to choose, so the box stays disabled,
        // unlike with the two places of the test before.
        QVERIFY(!city->isEnabled());
        // The reply is no JSON. It has to clear the list, or Dorf would remain as the place of
        // code 99999.
        m_zipReply = QStringLiteral("<html>Fehler</html>");
        zip->setText(QStringLiteral("99999"));
        QVERIFY(EditorWait::settled(d));
        // 54321 was answered from the table, so the one call is that for 99999.
        QCOMPARE(m_zipCalls, 1);
        QCOMPARE(city->count(), 0);
        QVERIFY(!city->isEnabled());
    }

    // Pairs are parted by two bars and split at the equals sign into id and name. The bars at the
    // end of the first reply add no entry; "x" has no equals sign and "a=b=c" has two, so both are
    // skipped and 4020=Linz remains.
    void willhabenPostalCode_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QStringList>("places");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("two pairs") << "1010=Wien||8010=Graz||" << QStringList { "Wien", "Graz" }
                                   << QStringList { "1010", "8010" };
        QTest::newRow("bad parts skipped") << "x||a=b=c||4020=Linz" << QStringList { "Linz" } << QStringList { "4020" };
        QTest::newRow("empty") << "" << QStringList() << QStringList();
    }

    void willhabenPostalCode()
    {
        QFETCH(QString, reply);
        QFETCH(QStringList, places);
        QFETCH(QStringList, ids);
        QStringList asked;
        // Records country and code of each question, as this look-up needs both.
        AccountLookups::setWillhabenZipLookup([&](const QString &country, const QString &zip) {
            asked << country + QLatin1Char('/') + zip;
            return reply;
        });
        SetupAccount d(QStringLiteral("willhaben.at"), QString());
        field<QComboBox>(d, "_country")->setCurrentIndex(1); // Deutschland
        // Two digits are enough to ask here, whereas the German platforms wait for the full code.
        field<QLineEdit>(d, "_postalcode")->setText(QStringLiteral("10"));
        QVERIFY(EditorWait::settled(d));
        // Looks at the last question only, because the change of country may have asked one of its
        // own. -137 is the code of Deutschland in both country lists.
        QCOMPARE(asked.last(), QStringLiteral("-137/10"));
        auto *city = field<QComboBox>(d, "_city");
        QStringList shownPlaces, shownIds;
        for (int i = 0; i < city->count(); ++i) {
            shownPlaces << city->itemText(i);
            shownIds << city->itemData(i).toString();
        }
        QCOMPARE(shownPlaces, places);
        QCOMPARE(shownIds, ids);
        // One place is enough to enable the box here: the row with Linz alone expects it enabled,
        // while a single German place leaves it disabled.
        QCOMPARE(city->isEnabled(), !places.isEmpty());
    }

    void shpockLocationSearch()
    {
        ScriptedApiFactory factory;
        QStringList searched;
        const QString longName(150, QLatin1Char('n'));
        AccountLookups::setAddressSearch([&](IApi *api, const QString &search) {
            // Without an adapter nothing is recorded, so the later comparison of the search texts
            // also proves that the editor passed one.
            if (!api)
                return QStringList();
            searched << search;
            return QStringList { QStringLiteral("48.1, 16.2|") + longName, QStringLiteral("47.0, 15.4|Graz") };
        });
        SetupAccount d(QStringLiteral("shpock"), QString());
        field<QLineEdit>(d, "_username")->setText(QStringLiteral("s@example.org"));
        auto *street = field<QLineEdit>(d, "_street");
        street->setText(QStringLiteral("Ri"));
        // Two letters start no search, four do; the test leaves open what three would do.
        QVERIFY(searched.isEmpty());
        street->setText(QStringLiteral("Ring"));
        QVERIFY(EditorWait::settled(d));
        // The residence country, here the preset one, is put in front of the term to narrow the
        // search.
        QCOMPARE(searched, QStringList { QStringLiteral("Deutschland Ring") });
        auto *city = field<QComboBox>(d, "_city");
        QCOMPARE(city->count(), 2);
        // The name of 150 characters is cut to 100 and three dots for display; the data keeps it
        // whole, since that text is what gets stored as the place.
        QCOMPARE(city->itemText(0), QString(100, QLatin1Char('n')) + QStringLiteral("..."));
        QCOMPARE(city->itemData(0).toString(), QStringLiteral("48.1, 16.2|") + longName);
        QVERIFY(city->isEnabled());
        // A new residence country alone does not search again.
        field<QComboBox>(d, "WohnsitzBox")->setCurrentIndex(1);
        QCOMPARE(searched.size(), 1);
        // Searching for a place must not log in to the account.
        QCOMPARE(factory.script().count(QStringLiteral("checkLogin")), 0);
    }

    // Without a stand-in the search goes through the account's real
    // adapter to the marketplace (the local fake).
    void shpockLocationSearchThroughTheAdapter()
    {
        FakeShpock fake;
        fake.install();
        // Each place arrives as a JSON text of its own. The second cannot be parsed and is
        // skipped, so two answers give one entry, and lat, lon and display_name become "48.2,
        // 16.3|Wien".
        fake.places = QStringList{ QStringLiteral("{\"lat\":\"48.2\",\"lon\":\"16.3\",\"display_name\":\"Wien\"}"),
                                   QStringLiteral("kein JSON") };
        SetupAccount d(QStringLiteral("shpock"), QString());
        field<QLineEdit>(d, "_username")->setText(QStringLiteral("s@example.org"));
        field<QLineEdit>(d, "_street")->setText(QStringLiteral("Ring"));
        QVERIFY(EditorWait::settled(d));
        auto *city = field<QComboBox>(d, "_city");
        // Comes before the checks, because a failed QCOMPARE returns at once and would skip it.
        ServiceEndpoints::instance().reload();
        QCOMPARE(city->count(), 1);
        QCOMPARE(city->itemData(0).toString(), QStringLiteral("48.2, 16.3|Wien"));
        const QList<FakeShpock::Operation> searches = fake.operations(QStringLiteral("LocationSearch"));
        QCOMPARE(searches.size(), 1);
        QCOMPARE(searches.first().variables.value(QStringLiteral("search")).toString(), QStringLiteral("Deutschland Ring"));
    }

    void partnerIdSwitchesShopMode()
    {
        SetupAccount d(QStringLiteral("willhaben.at"), QString());
        auto *partner = field<QLineEdit>(d, "PartnerId");
        auto *password = field<QLineEdit>(d, "_password");
        // A password is entered first, so that its removal by the partner id can be seen.
        password->setText(QStringLiteral("pw"));
        partner->setText(QStringLiteral("P-77"));
        QVERIFY(!password->isEnabled());
        QCOMPARE(password->text(), QString());
        QCOMPARE(password->placeholderText(), QStringLiteral("Keine Eingabe erforderlich"));
        // The partner id is also proposed as the account name, which was empty until then.
        QCOMPARE(field<QLineEdit>(d, "_accountname")->text(), QStringLiteral("P-77"));
        QCOMPARE(field<QLabel>(d, "UsernameLabel")->text(), QStringLiteral("E-Mail *"));
        // Without a partner id the form goes back to a log-in with user name and password: the
        // field is enabled again and the label has its former text.
        partner->clear();
        QVERIFY(password->isEnabled());
        QCOMPARE(password->placeholderText(), QString());
        QCOMPARE(field<QLabel>(d, "UsernameLabel")->text(), QStringLiteral("Benutzername *"));
    }

    // The proposal is the part of a mail address before the @, or the whole user name when there
    // is none.
    void userNameProposesAccountName_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("accountName");
        QTest::newRow("mail") << "kim.seller@example.org" << "kim.seller";
        QTest::newRow("plain") << "kimseller" << "kimseller";
    }

    void userNameProposesAccountName()
    {
        QFETCH(QString, user);
        QFETCH(QString, accountName);
        ScriptedApiFactory factory;
        SetupAccount d(QStringLiteral("markt.de"), QString());
        field<QLineEdit>(d, "_username")->setText(user);
        // setText() does not emit editingFinished, so the slot is called by its name through the
        // meta-object.
        QMetaObject::invokeMethod(&d, "on__username_editingFinished");
        QVERIFY(EditorWait::settled(d));
        QCOMPARE(field<QLineEdit>(d, "_accountname")->text(), QString()); // no password yet
        // With both credentials present the same slot now proposes a name; the check before showed
        // that the user name alone is not enough.
        field<QLineEdit>(d, "_password")->setText(QStringLiteral("pw"));
        QMetaObject::invokeMethod(&d, "on__username_editingFinished");
        QVERIFY(EditorWait::settled(d));
        QCOMPARE(field<QLineEdit>(d, "_accountname")->text(), accountName);
        // markt.de has no contact data to fetch: nobody is asked.
        QCOMPARE(factory.script().adaptersCreated(), 0);
    }

    // KV_SCREENSHOT=<file.png> keeps a picture of the editor for a new
    // eBay Kleinanzeigen account (run under Xvfb, see docs/SCREENSHOT.md).
    void screenshot_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::newRow("ebay") << "eBay Kleinanzeigen";
        QTest::newRow("shpock") << "shpock";
        QTest::newRow("willhaben") << "willhaben.at";
    }

    void screenshot()
    {
        QFETCH(QString, platform);
        QString target = qEnvironmentVariable("KV_SCREENSHOT");
        // Skips the row in ordinary runs, before any window is opened.
        if (target.isEmpty())
            QSKIP("KV_SCREENSHOT not set");
        // The row's tag goes in before the extension, so a.png becomes a-ebay.png, a-shpock.png
        // and a-willhaben.png. The target therefore has to contain .png.
        target.replace(QStringLiteral(".png"), QStringLiteral("-") + QLatin1String(QTest::currentDataTag())
                                                   + QStringLiteral(".png"));
        SetupAccount d(platform, QString());
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // Exposure only says that the window is on screen; the pause lets pending layout and paint
        // events finish before the picture is taken.
        QTest::qWait(200);
        QVERIFY(d.grab().save(target));
    }
};

// Creates the QApplication that the widgets and the data path property need before the first test
// runs.
QTEST_MAIN(TestSetupAccountForm)
#include "tst_setupaccount_form.moc"
