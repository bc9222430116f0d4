/*
 * Drives the WooCommerce and bridge setup dialog against local fakes and a test database, from the
 * form through the connection test to the stored row. A typical test builds an Env, opens a dialog
 * with id 0 for a new interface or a stored id for an edit, fills it and calls accept(), then
 * judges by the result, the recorded boxes, the requests at the fakes and the extapis rows. Env
 * sets the relay address and a one-second bound process-wide and cleanup() takes them back, so a
 * test that needs other values sets them after building its Env.
 */
#include "BusyWait.h"
#include "ClosedPort.h"
#include "DbTestEngine.h"
#include "FakeBridge.h"
#include "FakeWooCommerce.h"
#include "MessageBoxRecorder.h"
#include "UrlRecorder.h"

#include "common/HttpHelpers.h"
#include "common/PeerCall.h"
#include "common/ServiceEndpoints.h"
#include "db/Dbfunc.h"
#include "db/ShopInterface.h"
#include "shops/setup/SetupWooCommerce.h"
#include "shops/setup/WooCommerceConnectionTest.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTcpServer>
#include <QtTest>

#include <memory>

namespace {

// Filled by recordLog while that handler is installed. It outlives the single test, so
// wooCommerceTest empties it first.
QStringList g_log;

// Compared whole, umlauts included, so a rewording in the dialog needs the same change here.
// wooCommerceTest and bridgeRefusals_data spell this text out themselves and need it too.
const QString kWrongCredentials =
    QStringLiteral("Die Zugangsdaten scheinen nicht richtig zu sein, bitte überprüfen und erneut probieren");
const QString kWrongAddress =
    QStringLiteral("Unter dieser Adresse wurde kein Shop gefunden, bitte die Adresse überprüfen und erneut probieren");

// What a server fault (5xx) says: no answer to judge the credentials by.
QString serverFault(int status)
{
    return QStringLiteral("Der Server meldet einen Fehler (HTTP %1), bitte später erneut probieren").arg(status);
}

const QString kNoAnswerInTime =
    QStringLiteral("Es kam keine Antwort in der vorgesehenen Zeit, bitte später erneut probieren");

// Replaces Qt's own output while installed: messages land in the list and are printed nowhere, so
// the caller has to put the previous handler back.
void recordLog(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_log << message;
}

// Finds a widget by object name and type anywhere below d. A missing one ends the whole program
// through qFatal, so callers use the result without a null check; a widget renamed in the dialog
// stops the run with its name instead of failing a single test.
template <typename T>
T *child(QObject *d, const char *name)
{
    T *w = d->findChild<T *>(QLatin1String(name));
    if (!w)
        qFatal("no widget %s", name);
    return w;
}

// Keeps the order of the fields and any repeats: "modul=x&page=1" gives modul, page. That lets
// connectionTest compare the list exactly, so an extra or moved field fails. Names are taken as
// sent, without percent decoding.
QStringList fieldNames(const QByteArray &body)
{
    QStringList names;
    for (const QByteArray &pair : body.split('&'))
        names << QString::fromLatin1(pair.left(pair.indexOf('=')));
    return names;
}

} // namespace

// The WooCommerce and bridge shop dialog: the form per kind, the connection
// tests against the WooCommerce and bridge fakes, the stored row, the
// change-date question and the help pages.
class TstSetupWooCommerce : public QObject
{
    Q_OBJECT

private:
    // The surroundings of one test: database, accounts, both fakes and the recorders for message
    // boxes and opened addresses. Members are destroyed in reverse order, so db goes before env,
    // the engine it was opened from. A test has to check db before using it.
    struct Env
    {
        explicit Env(const QString &engine = QStringLiteral("sqlite"))
            : env(engine)
        {
            // Leaves db null and the account ids 0; QVERIFY(e.db) in the test turns that into a
            // failure instead of a crash.
            if (!env.isValid())
                return;
            qApp->setProperty("currentDataPath", env.dataDir());
            db = env.openMain();
            // One account for each of four platforms and none for Quoka or Willhaben.
            // targetAccountBoxes relies on this: a box with one account counts 2 entries, a box
            // without any is disabled. The Kalaydo id is not kept, since no test chooses that
            // account.
            ebay = account(QStringLiteral("eBay Kleinanzeigen"), QStringLiteral("Kleinanzeigen"));
            markt = account(QStringLiteral("markt.de"), QStringLiteral("Markt"));
            account(QStringLiteral("kalaydo"), QStringLiteral("Kalaydo"));
            shpock = account(QStringLiteral("Shpock"), QStringLiteral("Shpock Laden"));
            // Holds characters with a meaning in a query string. Sent bare,
            // "consumer_secret=cs_+&=geheim" would end at the "&" and arrive as "cs_+", so only an
            // encoded secret can pass wooCommerceTest.
            woo.consumerSecret = QStringLiteral("cs_+&=geheim");
            woo.addProduct(QJsonObject{ { QStringLiteral("id"), 1 }, { QStringLiteral("name"), QStringLiteral("Sofa") },
                                        { QStringLiteral("permalink"), QStringLiteral("https://laden.example/sofa") } });
            // The description matters. Gambio's answers pass by that word, as other tests here
            // show: {"description":"Fehler"} passes with status 200, while {"name":"x"} counts as
            // refused.
            bridge.addArticle(QJsonObject{ { QStringLiteral("id"), QStringLiteral("7") },
                                           { QStringLiteral("org_id"), QStringLiteral("7") },
                                           { QStringLiteral("name"), QStringLiteral("Sofa") },
                                           { QStringLiteral("description"), QStringLiteral("Bequem") } });
            bridge.addCategory(1, 0, QStringLiteral("Möbel"));
            qApp->setProperty("kvapiurl", bridge.relayUrl());
            // One second instead of the 30 that testBoundDefaultsToThirtySeconds expects, so the
            // time-out tests end quickly. The setting is process-wide, and cleanup() reloads it.
            ServiceEndpoints::instance().setTimeoutMs(QStringLiteral("shopsetuptest"), 1000);
        }

        // Returns the id of the new row, which the account boxes carry as item data and the
        // interface row stores in its extapis_account_ columns.
        int account(const QString &platform, const QString &name)
        {
            return db->insertRecord({ { "platform", platform }, { "accountname", name }, { "active", 1 } },
                                    QStringLiteral("accounts"));
        }

        // A row saved through the record (credentials enciphered), then
        // given the raw values in odd.
        int storeRow(const QString &type, const QString &field1, const QString &user, const QString &password,
                     const QVariantMap &odd = {})
        {
            ShopInterface s;
            s.type = type;
            s.name = QStringLiteral("Laden");
            s.setField(1, field1);
            s.setField(2, user);
            s.setField(3, password);
            s.setField(4, QStringLiteral("v3"));
            s.accounts.ebay = ebay;
            // 0 stands for a failed save or update, and callers check it with QVERIFY(id > 0). A
            // dialog opened with 0 would be that of a new interface, so the test would go down the
            // wrong path.
            if (!s.save(*db))
                return 0;
            // The update bypasses the record, so nothing is enciphered or adapted on the way. The
            // maps passed in these tests therefore leave the credential fields 2 and 3 alone.
            if (!odd.isEmpty() && !db->updateRecord(odd, QStringLiteral("extapis"), QStringLiteral("id=%1").arg(s.id)))
                return 0;
            return s.id;
        }

        // An id without a row gives an empty DbRow rather than a failure, so the caller finds out
        // only through the values it compares.
        DbRow row(int id)
        {
            const DbRows rows = db->selectRows(QStringLiteral("SELECT * FROM extapis WHERE id=%1").arg(id));
            return rows.isEmpty() ? DbRow() : rows.first();
        }

        DbTestEngine env;
        std::unique_ptr<Dbfunc> db;
        FakeWooCommerce woo;
        FakeBridge bridge;
        MessageBoxRecorder boxes;
        UrlRecorder urls;
        int ebay = 0;
        int markt = 0;
        int shpock = 0;
    };

    // Fills what a new interface needs and chooses the first account.
    static void fillNew(SetupWooCommerce &d, const QString &url, const QString &user, const QString &password)
    {
        child<QLineEdit>(&d, "InterfaceName")->setText(QStringLiteral("Mein Laden"));
        child<QLineEdit>(&d, "ShopUrl")->setText(url);
        child<QLineEdit>(&d, "ConsumerKey")->setText(user);
        child<QLineEdit>(&d, "ConsumerSecret")->setText(password);
        // Index 0 is the placeholder, so 1 is the first real account. Without a target account
        // accept() stops before the connection test, as targetAccountRule shows.
        child<QComboBox>(&d, "accountEbayBox")->setCurrentIndex(1);
    }

    // Samples three inputs and the OK button. Tests call it after a failed accept(), when the
    // dialog has to take input again so that the entry can be corrected and tried once more.
    static bool inputsEnabled(SetupWooCommerce &d)
    {
        return child<QLineEdit>(&d, "InterfaceName")->isEnabled() && child<QLineEdit>(&d, "ConsumerKey")->isEnabled()
            && child<QComboBox>(&d, "accountEbayBox")->isEnabled()
            && d.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->isEnabled();
    }

private slots:
    // Runs after each test function and each of its data rows. An invalid QVariant removes a
    // dynamic property, so the relay and help addresses of one test do not reach the next;
    // reload() drops the time bounds that Env and silentShopCancelled set.
    void cleanup()
    {
        ServiceEndpoints::instance().reload();
        qApp->setProperty("kvapiurl", QVariant());
        qApp->setProperty("helpurl", QVariant());
    }

    // The form of each kind: title, labels and what is hidden.
    void kinds_data()
    {
        // showUrl is an argument of the constructor, the columns after it are what the form must
        // show. An empty label stands for a hidden field, so visibility and text come from one
        // column: "" means not visible, "Shop URL" means visible with this text.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("showUrl");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("urlLabel");   // empty: hidden
        QTest::addColumn<QString>("keyLabel");
        QTest::addColumn<QString>("secretLabel"); // empty: hidden with its field
        QTest::addColumn<bool>("urlHelp");
        QTest::addColumn<bool>("wooOnly");      // version row, properties and drafts shown
        QTest::addColumn<QString>("fixText");
        QTest::addColumn<bool>("descEnabled");

        const QString woo = QStringLiteral("woocommerce");
        const QString ind = QStringLiteral("individual");
        const QString rules = QStringLiteral("REMOVEHTML[]");
        QTest::newRow("woocommerce") << woo << "" << true << "WooCommerce Schnittstelle einrichten" << "Shop URL"
                                     << "Verbraucherschlüssel (Consumer Key)"
                                     << "Verbraucher-Geheimcode (Consumer Secret)" << true << true << rules << true;
        QTest::newRow("own script") << ind << "" << true << "Eigene Schnittstelle einrichten" << "Shop URL"
                                    << "Benutzername:" << "Passwort:" << true << false << rules << true;
        QTest::newRow("gambio") << ind << "Gambio" << true << "Gambio Schnittstelle einrichten" << "Shop URL"
                                << "Benutzername:" << "Passwort:" << true << false << rules << true;
        QTest::newRow("plug-in with address") << ind << "APP_moebel" << true << "APP_moebel Schnittstelle einrichten"
                                              << "Shop URL" << "Benutzername:" << "Passwort:" << true << false << rules
                                              << true;
        QTest::newRow("plug-in without address") << ind << "APP_moebel" << false
                                                 << "APP_moebel Schnittstelle einrichten" << "" << "Benutzername:"
                                                 << "Passwort:" << false << false << rules << true;
        // PrestaShop, like tricoma below, has one credential only: the secret is hidden together
        // with its label.
        QTest::newRow("prestashop") << ind << "PrestaShop" << true << "PrestaShop Schnittstelle einrichten"
                                    << "Shop URL" << "Webservice Schlüssel *" << "" << true << false << rules << true;
        // The kind goes into the title as the caller spelled it, so "shopify" gives "shopify
        // Schnittstelle einrichten"; eurostocks below has a title spelling of its own.
        QTest::newRow("shopify, caller's spelling") << ind << "shopify" << true << "shopify Schnittstelle einrichten"
                                                    << "Shop URL" << "API-Schlüssel:" << "Passwort:" << true << false
                                                    << rules << true;
        QTest::newRow("tricoma") << ind << "tricoma" << true << "tricoma Schnittstelle einrichten" << "URL"
                                 << "Token *" << "" << false << false << rules << true;
        QTest::newRow("shopware 6") << ind << "shopware6" << true << "shopware6 Schnittstelle einrichten"
                                    << "Shop-URL" << "Zugangs-ID:" << "Sicherheitsschlüssel:" << true << false << rules
                                    << true;
        // The address field holds the user name here and the key field the password, so the labels
        // shift by one. The rules start empty, and the description source is fixed to its second
        // entry.
        QTest::newRow("eurostocks") << ind << "eurostocks" << true << "EuroStocks Schnittstelle einrichten"
                                    << "Username:" << "Password:" << "API-Schlüssel:" << false << false << ""
                                    << false;
    }

    void kinds()
    {
        QFETCH(QString, type);
        QFETCH(QString, kind);
        QFETCH(bool, showUrl);
        QFETCH(QString, title);
        QFETCH(QString, urlLabel);
        QFETCH(QString, keyLabel);
        QFETCH(QString, secretLabel);
        QFETCH(bool, urlHelp);
        QFETCH(bool, wooOnly);
        QFETCH(QString, fixText);
        QFETCH(bool, descEnabled);
        Env e;
        QVERIFY(e.db);
        SetupWooCommerce d(0, nullptr, type, kind, showUrl);
        // isVisible() is false for every child of a window that is not shown. Without this call
        // the checks for visible fields would fail and those for hidden ones would prove nothing.
        d.show();
        QCOMPARE(d.windowTitle(), title);
        QCOMPARE(child<QLineEdit>(&d, "ShopUrl")->isVisible(), !urlLabel.isEmpty());
        QCOMPARE(child<QLabel>(&d, "ShopUrlLabel")->isVisible(), !urlLabel.isEmpty());
        if (!urlLabel.isEmpty())
            QCOMPARE(child<QLabel>(&d, "ShopUrlLabel")->text(), urlLabel);
        QCOMPARE(child<QLabel>(&d, "ShopUrlHelp")->isVisible(), urlHelp);
        QCOMPARE(child<QLabel>(&d, "ConsumerKeyLabel")->text(), keyLabel);
        QCOMPARE(child<QLineEdit>(&d, "ConsumerSecret")->isVisible(), !secretLabel.isEmpty());
        QCOMPARE(child<QLabel>(&d, "ConsumerSecretLabel")->isVisible(), !secretLabel.isEmpty());
        if (!secretLabel.isEmpty())
            QCOMPARE(child<QLabel>(&d, "ConsumerSecretLabel")->text(), secretLabel);
        QCOMPARE(child<QComboBox>(&d, "ApiVersion")->isVisible(), wooOnly);
        QCOMPARE(child<QLabel>(&d, "ApiVersionLabel")->isVisible(), wooOnly);
        // The two boxes checked next lie on this tab, and a widget on a page behind another one is
        // not visible. Left on the first tab, the WooCommerce row would fail and the other rows
        // would pass for the wrong reason.
        child<QTabWidget>(&d, "tabWidget")->setCurrentIndex(1);
        QCOMPARE(child<QCheckBox>(&d, "Eigenschaften")->isVisible(), wooOnly);
        QCOMPARE(child<QCheckBox>(&d, "ReadDel")->isVisible(), wooOnly);
        // Hidden or not, a new interface sets the properties and version 3.
        QVERIFY(child<QCheckBox>(&d, "Eigenschaften")->isChecked());
        QCOMPARE(child<QComboBox>(&d, "ApiVersion")->currentData().toString(), QStringLiteral("v3"));
        QCOMPARE(child<QPlainTextEdit>(&d, "FixText")->toPlainText(), fixText);
        QCOMPARE(child<QComboBox>(&d, "DescField")->isEnabled(), descEnabled);
        // The disabled box must sit at entry 1 and not at 0, since its value still goes into the
        // row; savesThatChangeTheRow checks the resulting field 9.
        QCOMPARE(child<QComboBox>(&d, "DescField")->currentIndex(), descEnabled ? 0 : 1);
        QCOMPARE(child<QComboBox>(&d, "StockField")->currentIndex(), 0);
        QCOMPARE(child<QLineEdit>(&d, "ConsumerKey")->echoMode(), QLineEdit::Password);
        QCOMPARE(child<QLineEdit>(&d, "ConsumerSecret")->echoMode(), QLineEdit::Password);
        QCOMPARE(child<QTabWidget>(&d, "tabWidget")->count(), 3);
        QCOMPARE(d.minimumSize(), d.maximumSize());
    }

    // The boxes list the accounts of their platform, compared in lower case.
    void targetAccountBoxes()
    {
        Env e;
        QVERIFY(e.db);
        SetupWooCommerce d(0, nullptr, QStringLiteral("woocommerce"), QString(), true);
        auto *ebay = child<QComboBox>(&d, "accountEbayBox");
        // The placeholder plus one account: of the four accounts in Env only the one on the
        // platform "eBay Kleinanzeigen" may appear here.
        QCOMPARE(ebay->count(), 2);
        QCOMPARE(ebay->itemText(0), QStringLiteral("- Bitte auswählen -"));
        QCOMPARE(ebay->itemData(1).toInt(), e.ebay);
        QCOMPARE(child<QComboBox>(&d, "accountShpockBox")->count(), 2);
        QCOMPARE(child<QComboBox>(&d, "accountShpockBox")->itemText(1), QStringLiteral("Shpock Laden"));
        // No account of these two platforms exists in Env, while markt.de has one and so keeps its
        // box enabled.
        QVERIFY(!child<QComboBox>(&d, "accountQuokaBox")->isEnabled());
        QVERIFY(!child<QComboBox>(&d, "accountWillhabenBox")->isEnabled());
        QVERIFY(child<QComboBox>(&d, "accountMarktBox")->isEnabled());
    }

    // Nothing chosen: the message, no request, the dialog stays open. A
    // stored account that was deleted shows the placeholder and counts as
    // none.
    void targetAccountRule()
    {
        Env e;
        QVERIFY(e.db);
        {
            SetupWooCommerce d(0, nullptr, QStringLiteral("woocommerce"), QString(), true);
            fillNew(d, e.woo.address(), e.woo.consumerKey, e.woo.consumerSecret);
            // Back to the placeholder after fillNew chose an account, so the missing target is the
            // only thing wrong with the form.
            child<QComboBox>(&d, "accountEbayBox")->setCurrentIndex(0);
            d.accept();
            // 0 is QDialog::Rejected and also the value before any closing, so it shows only that
            // the dialog was not accepted. The message and the request count tell how far accept()
            // came.
            QCOMPARE(d.result(), 0);
            QCOMPARE(e.boxes.last().text,
                     QStringLiteral("Du musst unter \"Zielkonten und Datenquellen\" mindestens ein Zielkonto festlegen"));
            QCOMPARE(e.boxes.last().kind, 0);
            // The form is judged before the shop is asked, so no request may have been sent.
            QCOMPARE(e.woo.server().requests().size(), 0);
            child<QComboBox>(&d, "accountEbayBox")->setCurrentIndex(1);
            child<QLineEdit>(&d, "InterfaceName")->clear();
            d.accept();
            QCOMPARE(d.result(), 0);
            QCOMPARE(e.boxes.last().text, QStringLiteral("Bitte gebe Deiner Schnittstelle eine Bezeichnung"));
        }
        // 999 is the id of no account, as after a deletion. The box falls back to the placeholder,
        // accept() refuses, and the row must still hold 999 at the end because nothing was
        // written.
        const int id = e.storeRow(QStringLiteral("woocommerce"), e.woo.address(), e.woo.consumerKey,
                                  e.woo.consumerSecret, { { "extapis_account_ebay", 999 } });
        QVERIFY(id > 0);
        SetupWooCommerce d(id, nullptr, QStringLiteral("woocommerce"), QString(), true);
        QCOMPARE(child<QComboBox>(&d, "accountEbayBox")->currentText(), QStringLiteral("- Bitte auswählen -"));
        d.accept();
        QCOMPARE(d.result(), 0);
        QCOMPARE(e.boxes.last().text,
                 QStringLiteral("Du musst unter \"Zielkonten und Datenquellen\" mindestens ein Zielkonto festlegen"));
        QCOMPARE(e.row(id).value("extapis_account_ebay").toInt(), 999);
    }

    // Opened and saved untouched, a stored row stays as it was, also with
    // values no box knows. The credential columns are enciphered anew by
    // every save (a random byte), so they are compared as the record reads
    // them; every other column byte for byte. (A save changes a trailing
    // "/" of the address, a deleted target account and the description
    // source of EuroStocks; those are tested on their own.)
    void roundTrip_data()
    {
        // odd holds raw values written over the saved row; they win over the common columns that
        // roundTrip adds. They include values that a plain load and save would normalise, such as
        // a name with blanks around it.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("shop");   // woo, wooV3 (a shop of version "V3"), own, relay
        QTest::addColumn<QString>("suffix"); // after the shop's address in field 1
        QTest::addColumn<QVariantMap>("odd");

        const QString woo = QStringLiteral("woocommerce");
        const QString ind = QStringLiteral("individual");
        QTest::newRow("woocommerce")
            << woo << "" << "woo" << ""
            << QVariantMap{ { "extapis_field4", "v3" }, { "extapis_field5", "0" }, { "extapis_field6", "1" },
                            { "extapis_field9", "1" }, { "extapis_nostockaction", 2 }, { "extapis_overwrite_all", 1 },
                            { "extapis_add_new_auto", 1 }, { "extapis_name", "Möbel 'Süd' & Co +50%" },
                            { "extapis_fixtext", "REMOVEHTML[]\r\nREPLACE[alt|neu]" } };
        // The widgets cannot represent these values: a two-state check box knows no stored 2 or 3,
        // and QPlainTextEdit hands back line feeds for "a\rb\r\n". Saving what the widgets show
        // would change the row, so the loaded value has to be kept wherever nothing was touched.
        QTest::newRow("woocommerce, values no box knows")
            << woo << "" << "wooV3" << ""
            << QVariantMap{ { "extapis_field4", "V3" }, { "extapis_field5", "" }, { "extapis_field6", "2" },
                            { "extapis_field9", "" }, { "extapis_nostockaction", 7 }, { "extapis_overwrite_all", 2 },
                            { "extapis_add_new_auto", 3 }, { "extapis_name", "  Laden  " },
                            { "extapis_fixtext", "a\rb\r\n" } };
        // The version box is hidden for this kind, yet an empty version must stay empty and not
        // become the "v3" that a new interface gets.
        QTest::newRow("own script, hidden version empty")
            << ind << "" << "own" << ""
            << QVariantMap{ { "extapis_field4", "" }, { "extapis_field5", "1" }, { "extapis_field9", " 1" },
                            { "extapis_nostockaction", 1 } };
        QTest::newRow("gambio") << ind << "Gambio" << "relay" << "/shop[Gambio]" << QVariantMap{};
        QTest::newRow("prestashop keeps its hidden secret") << ind << "PrestaShop" << "relay" << "[PrestaShop]"
                                                            << QVariantMap{};
        QTest::newRow("shopify") << ind << "shopify" << "relay" << "[shopify]" << QVariantMap{};
        QTest::newRow("tricoma") << ind << "tricoma" << "relay" << "[tricoma]" << QVariantMap{};
        QTest::newRow("shopware 6") << ind << "shopware6" << "relay" << "[shopware6]" << QVariantMap{};
        QTest::newRow("eurostocks") << ind << "eurostocks" << "relay" << "[eurostocks]"
                                    << QVariantMap{ { "extapis_field9", "1" }, { "extapis_fixtext", "" } };
        // Only the last pair of brackets names the kind; "[1]" belongs to the address and has to
        // survive both the loading and the save.
        QTest::newRow("plug-in, brackets inside the address")
            << ind << "APP_demo" << "relay" << "/p[1]/q[APP_demo]" << QVariantMap{};
    }

    void roundTrip()
    {
        QFETCH(QString, type);
        QFETCH(QString, kind);
        QFETCH(QString, shop);
        QFETCH(QString, suffix);
        QFETCH(QVariantMap, odd);
        Env e;
        QVERIFY(e.db);
        FakeWooCommerce upper(QStringLiteral("V3"));
        upper.addProduct(QJsonObject{ { QStringLiteral("permalink"), QStringLiteral("https://laden.example/a") } });
        // Start values for the relay kinds, whose address only travels in the form. The kinds that
        // are asked directly take the address of their own fake below.
        QString address = QStringLiteral("https://laden.example");
        QString user = e.bridge.user;
        QString password = e.bridge.password;
        if (shop == QLatin1String("woo") || shop == QLatin1String("wooV3")) {
            FakeWooCommerce &w = shop == QLatin1String("woo") ? e.woo : upper;
            address = w.address();
            user = w.consumerKey;
            password = w.consumerSecret;
        } else if (shop == QLatin1String("own")) {
            address = e.bridge.ownScriptBase();
        }
        // Values that a new row does not have, so a save that resets a column is noticed: active
        // is 0 and the last refresh is set, where saveNewAndEdited finds 1 and an empty text in a
        // new row.
        QVariantMap columns{ { "extapis_field7", "frei 7" },       { "extapis_field8", "8" },
                             { "extapis_field10", "x" },           { "extapis_field16", "y" },
                             { "extapis_account_kalaydo", 9 },     { "extapis_account_gebrauchtde", 4 },
                             { "extapis_account_marktde", e.markt }, { "extapis_account_shpock", e.shpock },
                             { "extapis_lastrefresh", "2024-05-01 10:00:00" }, { "extapis_active", 0 },
                             { "extapis_do_vb", 1 } };
        // insert() replaces the value of an existing key, so the odd values of the data row win
        // over the common ones.
        for (auto it = odd.cbegin(); it != odd.cend(); ++it)
            columns.insert(it.key(), it.value());
        const int id = e.storeRow(type, address + suffix, user, password, columns);
        QVERIFY(id > 0);
        const DbRow before = e.row(id);

        {
            SetupWooCommerce d(id, nullptr, type, kind, true);
            // lastIndexOf finds the bracket of the kind suffix: in "/p[1]/q[APP_demo]" it is at 7,
            // which leaves "/p[1]/q". Without a bracket it gives -1, and left(-1) keeps the whole
            // text, here the empty suffix.
            QCOMPARE(child<QLineEdit>(&d, "ShopUrl")->text(), address + suffix.left(suffix.lastIndexOf('[')));
            d.accept();
            QCOMPARE(d.result(), int(QDialog::Accepted));
            QCOMPARE(e.boxes.count(), 0); // no message and no question
        }
        const DbRow after = e.row(id);
        QCOMPARE(after.keys(), before.keys());
        for (const QString &column : before.keys()) {
            // "extapis_field" has 13 characters, so "extapis_field12" gives 12. Other columns get
            // 0, which stands for no field.
            const int n = column.startsWith(QLatin1String("extapis_field")) ? column.mid(13).toInt() : 0;
            if (ShopInterface::isCredentialField(type, n)) {
                const QString stored = after.value(column).toString();
                // The stored text must differ from the deciphered one, otherwise the save wrote
                // the credential in plain text. An empty column is let through, as it holds
                // nothing to encipher.
                QVERIFY2(stored.isEmpty() || stored != ShopInterface::fromRow(after).field(n), qPrintable(column));
                QCOMPARE(ShopInterface::fromRow(after).field(n), ShopInterface::fromRow(before).field(n));
                continue;
            }
            // Compared as text, so NULL and an empty string count as equal, and so do the number 0
            // and the string "0".
            QVERIFY2(after.value(column).toString() == before.value(column).toString(),
                     qPrintable(column + QStringLiteral(": ") + before.value(column).toString() + QStringLiteral(" -> ")
                                + after.value(column).toString()));
        }
    }

    // A new interface and an edited one: the columns of the kind, the
    // credentials enciphered by the record, the uid fixed at the insert.
    void saveNewAndEdited_data() { DbTestEngine::addRows(); }
    void saveNewAndEdited()
    {
        QFETCH(QString, engine);
        if (engine == QLatin1String("mysql"))
            KV_REQUIRE_MARIADB();
        Env e(engine);
        QVERIFY2(e.db, "no database");
        int id = 0;
        const QDateTime before = QDateTime::currentDateTime();
        {
            SetupWooCommerce d(0, nullptr, QStringLiteral("woocommerce"), QString(), true);
            QCOMPARE(child<QLineEdit>(&d, "ConsumerSecret")->echoMode(), QLineEdit::Password);
            fillNew(d, e.woo.address() + QLatin1Char('/'), e.woo.consumerKey, e.woo.consumerSecret);
            d.accept();
            QCOMPARE(d.result(), int(QDialog::Accepted));
            QCOMPARE(child<QLineEdit>(&d, "ShopUrl")->text(), e.woo.address());
        }
        const QDateTime after = QDateTime::currentDateTime();
        const DbRows rows = e.db->selectRows(QStringLiteral("SELECT * FROM extapis"));
        QCOMPARE(rows.size(), 1);
        const DbRow row = rows.first();
        id = row.value("id").toInt();
        QCOMPARE(row.value("extapis_type").toString(), QStringLiteral("woocommerce"));
        QCOMPARE(row.value("extapis_name").toString(), QStringLiteral("Mein Laden"));
        QCOMPARE(row.value("extapis_field1").toString(), e.woo.address());
        QVERIFY(row.value("extapis_field2").toString() != e.woo.consumerKey);
        QVERIFY(row.value("extapis_field3").toString() != e.woo.consumerSecret);
        // Reading through the record deciphers the field. The two checks before only show that the
        // raw columns differ from what was typed.
        QCOMPARE(ShopInterface::fromRow(row).field(3), e.woo.consumerSecret);
        QCOMPARE(row.value("extapis_field4").toString(), QStringLiteral("v3"));
        QCOMPARE(row.value("extapis_field5").toString(), QStringLiteral("1"));
        QCOMPARE(row.value("extapis_field6").toString(), QStringLiteral("0"));
        QCOMPARE(row.value("extapis_field9").toString(), QStringLiteral("0"));
        QCOMPARE(row.value("extapis_fixtext").toString(), QStringLiteral("REMOVEHTML[]"));
        QCOMPARE(row.value("extapis_nostockaction").toInt(), 0);
        QCOMPARE(row.value("extapis_account_ebay").toInt(), e.ebay);
        QCOMPARE(row.value("extapis_account_marktde").toInt(), 0);
        QCOMPARE(row.value("extapis_active").toInt(), 1);
        QCOMPARE(row.value("extapis_lastrefresh").toString(), QString());
        QCOMPARE(row.value("extapis_overwrite_all").toInt(), 0);
        QCOMPARE(row.value("extapis_add_new_auto").toInt(), 0);
        // The uid: the address and the second of saving, not the credentials.
        QStringList uids;
        // The save falls in a second between the two readings, widened by one on each side. With
        // before at 12:00:00.4 and after at 12:00:01.2 the loop hashes the seconds 11:59:59,
        // 12:00:00 and 12:00:01. The address goes in without the slash typed at its end, so that
        // slash has to be cut before the uid is formed.
        for (QDateTime t = before.addSecs(-1); t <= after.addSecs(1); t = t.addSecs(1))
            uids << md5Hex(e.woo.address() + t.toString(QStringLiteral("yyyyMMddHHmmss")));
        QVERIFY(uids.contains(row.value("extapis_uid").toString()));

        {
            SetupWooCommerce d(id, nullptr, QStringLiteral("woocommerce"), QString(), true);
            QCOMPARE(child<QLineEdit>(&d, "ConsumerSecret")->text(), e.woo.consumerSecret);
            child<QLineEdit>(&d, "InterfaceName")->setText(QStringLiteral("Neuer Name"));
            child<QComboBox>(&d, "StockField")->setCurrentIndex(2);
            child<QComboBox>(&d, "DescField")->setCurrentIndex(1);
            child<QComboBox>(&d, "ApiVersion")->setCurrentIndex(2);
            child<QCheckBox>(&d, "ReadDel")->setChecked(true);
            child<QCheckBox>(&d, "AddNewAuto")->setChecked(true);
            child<QComboBox>(&d, "accountMarktBox")->setCurrentIndex(1);
            d.accept();
            QCOMPARE(d.result(), int(QDialog::Accepted));
        }
        const DbRow edited = e.row(id);
        // Ads carry the uid at the start of their externalid, as changeDateQuestion sets them up.
        // An edit that formed a new uid would cut them off from their interface.
        QCOMPARE(edited.value("extapis_uid").toString(), row.value("extapis_uid").toString());
        QCOMPARE(edited.value("extapis_name").toString(), QStringLiteral("Neuer Name"));
        QCOMPARE(edited.value("extapis_nostockaction").toInt(), 2);
        QCOMPARE(edited.value("extapis_field9").toString(), QStringLiteral("1"));
        QCOMPARE(edited.value("extapis_field6").toString(), QStringLiteral("1"));
        QCOMPARE(edited.value("extapis_add_new_auto").toInt(), 1);
        QCOMPARE(edited.value("extapis_account_marktde").toInt(), e.markt);

        // A bridge kind: its suffix, the type individual whatever the caller
        // passed, the hidden properties box still set.
        SetupWooCommerce g(0, nullptr, QStringLiteral("Individual"), QStringLiteral("Gambio"), true);
        fillNew(g, QStringLiteral("https://gambio.example/"), e.bridge.user, e.bridge.password);
        g.accept();
        QCOMPARE(g.result(), int(QDialog::Accepted));
        const DbRow gambio = e.db->selectRows(QStringLiteral("SELECT * FROM extapis WHERE id<>%1").arg(id)).first();
        QCOMPARE(gambio.value("extapis_type").toString(), QStringLiteral("individual"));
        QCOMPARE(gambio.value("extapis_field1").toString(), QStringLiteral("https://gambio.example[Gambio]"));
        QCOMPARE(gambio.value("extapis_field4").toString(), QStringLiteral("v3"));
        QCOMPARE(gambio.value("extapis_field5").toString(), QStringLiteral("1"));
        QCOMPARE(gambio.value("extapis_uid").toString().size(), 32);
    }

    // A failed insert or update keeps the dialog open with the input and
    // the message.
    void failedSaveStaysOpen()
    {
        Env e;
        QVERIFY(e.db);
        const int id = e.storeRow(QStringLiteral("woocommerce"), e.woo.address(), e.woo.consumerKey,
                                  e.woo.consumerSecret);
        QVERIFY(id > 0);
        SetupWooCommerce edit(id, nullptr, QStringLiteral("woocommerce"), QString(), true);
        child<QLineEdit>(&edit, "InterfaceName")->setText(QStringLiteral("Geändert"));
        // With the table renamed after the dialog has loaded, the connection test still passes and
        // only the write fails. Renamed earlier, there would be no row to load.
        QVERIFY(e.db->execSql(QStringLiteral("ALTER TABLE extapis RENAME TO extapis_weg")));
        edit.accept();
        QCOMPARE(edit.result(), 0);
        QVERIFY(e.boxes.last().text.startsWith(QStringLiteral("Schnittstelle konnte nicht aktualisiert werden: ")));
        // Skips ten characters, so the phrase at the start is cut to "lle konnte" and cannot
        // match. A match means that the introduction was put in front twice.
        QVERIFY(!e.boxes.last().text.mid(10).contains(QLatin1String("Schnittstelle konnte"))); // said once
        // These tests expect kind 0 for a form that is not complete, 1 for a failed connection
        // test or a warning, and 2 for a save that failed.
        QCOMPARE(e.boxes.last().kind, 2);
        QCOMPARE(child<QLineEdit>(&edit, "InterfaceName")->text(), QStringLiteral("Geändert"));
        QVERIFY(inputsEnabled(edit));
        QCOMPARE(e.boxes.count(), 1);
    }

    // The same failure on the insert path, which has its own wording. This kind goes through the
    // fake relay, so the connection test passes before the insert fails.
    void failedInsertStaysOpen()
    {
        Env e;
        QVERIFY(e.db);
        SetupWooCommerce d(0, nullptr, QStringLiteral("individual"), QStringLiteral("Gambio"), true);
        fillNew(d, QStringLiteral("https://laden.example"), e.bridge.user, e.bridge.password);
        QVERIFY(e.db->execSql(QStringLiteral("ALTER TABLE extapis RENAME TO extapis_weg")));
        d.accept();
        QCOMPARE(d.result(), 0);
        QVERIFY(e.boxes.last().text.startsWith(QStringLiteral("Schnittstelle konnte nicht angelegt werden: ")));
        // The field keeps the address as typed, without "[Gambio]": the suffix belongs to the
        // stored value only.
        QCOMPARE(child<QLineEdit>(&d, "ShopUrl")->text(), QStringLiteral("https://laden.example"));
        QVERIFY(inputsEnabled(d));
    }

    // The test of each kind through the fakes: what is sent where.
    void connectionTest_data()
    {
        // script is the path that was called, query the address part behind it, and fields the
        // names in the posted body in their order. Empty fields mark the own script, which is
        // asked by GET and has no form to compare.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("fields");
        const QStringList gambioFields{ "modul", "page", "username", "password", "url" };
        QTest::newRow("prestashop") << "PrestaShop" << "api_prestashop.php" << ""
                                    << QStringList{ "modul", "page", "username", "url" };
        QTest::newRow("plug-in") << "APP_moebel" << "interface/api.php" << ""
                                 << QStringList{ "app", "modul", "page", "username", "password", "url" };
        QTest::newRow("gambio") << "Gambio" << "api_gambio.php" << "testonly=1" << gambioFields;
        QTest::newRow("eurostocks") << "eurostocks" << "api_eurostocks.php" << "testonly=1" << gambioFields;
        QTest::newRow("shopware 6") << "shopware6" << "api_shopware_6.php" << "testonly=1" << gambioFields;
        QTest::newRow("shopify") << "shopify" << "api_shopify.php" << ""
                                 << QStringList{ "modul", "page", "test", "username", "password", "url" };
        QTest::newRow("tricoma") << "tricoma" << "api_tricoma.php" << "" << QStringList{ "modul", "username", "url" };
        QTest::newRow("own script") << "" << "kalvento_api.php" << "modul=articles&page=1" << QStringList{};
        // With nothing behind "APP_" there is no plug-in to name, so the kind is treated like the
        // empty one.
        QTest::newRow("APP_ alone is the own script") << "APP_" << "kalvento_api.php" << "modul=articles&page=1"
                                                      << QStringList{};
    }

    void connectionTest()
    {
        QFETCH(QString, kind);
        QFETCH(QString, script);
        QFETCH(QString, query);
        QFETCH(QStringList, fields);
        Env e;
        QVERIFY(e.db);
        // The own script is called at the shop itself, so its address must be that of the fake.
        // The relay kinds take an invented address, which is only passed on.
        const bool own = script == QLatin1String("kalvento_api.php");
        SetupWooCommerce d(0, nullptr, QStringLiteral("individual"), kind, true);
        fillNew(d, own ? e.bridge.ownScriptBase() : QStringLiteral("https://laden.example"), e.bridge.user,
                e.bridge.password);
        d.accept();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // Exactly one call: the test asks once, and the save after it sends nothing further.
        QCOMPARE(e.bridge.calls.size(), 1);
        const FakeBridge::Call call = e.bridge.calls.first();
        QCOMPARE(call.script, script);
        const FakeHttpServer::Request request = e.bridge.server().requests().first();
        QCOMPARE(request.query.toString(), query);
        if (own) {
            QCOMPARE(request.method, QByteArray("GET"));
            QVERIFY(request.header("X-API-PASSWORD").isEmpty());
            return;
        }
        QCOMPARE(fieldNames(call.body), fields);
        QCOMPARE(call.form.value("url"), QStringLiteral("https://laden.example"));
        // A form decoder reads a bare "+" as a blank. The password "p+ss wort" would then arrive
        // as "p ss wort" and be a different one. PrestaShop and tricoma send no password field, so
        // they skip this.
        if (fields.contains(QStringLiteral("password"))) {
            // A "+" travels as "%2B" and arrives as one.
            QVERIFY(call.body.contains("password=p%2Bss%20wort"));
            QCOMPARE(call.form.value("password"), e.bridge.password);
        }
        if (kind.startsWith(QLatin1String("APP_")))
            QCOMPARE(call.form.value("app"), QStringLiteral("moebel"));
    }

    // WooCommerce: the key and secret as encoded query values of the
    // import's address, never in the log; refusals and answers without
    // the marker fail with the German text, "[]" passes.
    void wooCommerceTest()
    {
        Env e;
        QVERIFY(e.db);
        g_log.clear();
        // The handler stays in place over both runs, so neither the refused secret nor the
        // accepted one may turn up in a message.
        const QtMessageHandler previous = qInstallMessageHandler(recordLog);
        {
            SetupWooCommerce d(0, nullptr, QStringLiteral("woocommerce"), QString(), true);
            // "falsch+geheim" and the right "cs_+&=geheim" both end in letters that encoding
            // leaves alone. One search for "geheim" below therefore finds either of them in a log
            // line, encoded or not.
            fillNew(d, e.woo.address(), e.woo.consumerKey, QStringLiteral("falsch+geheim"));
            d.accept();
            QCOMPARE(d.result(), 0);
            QCOMPARE(e.boxes.last().text,
                     QStringLiteral("Die Zugangsdaten scheinen nicht richtig zu sein, bitte überprüfen und erneut "
                                    "probieren"));
            QCOMPARE(e.boxes.last().kind, 1);
            QVERIFY(inputsEnabled(d));
            child<QLineEdit>(&d, "ConsumerSecret")->setText(e.woo.consumerSecret);
            d.accept();
            QCOMPARE(d.result(), int(QDialog::Accepted));
        }
        // Put back before the list is read, so that nothing is appended to it while the loop runs.
        qInstallMessageHandler(previous);
        // The last request is that of the passed run; the one before carried the wrong secret.
        const FakeHttpServer::Request request = e.woo.server().requests().last();
        QCOMPARE(request.path, e.woo.path(QStringLiteral("products")));
        QCOMPARE(request.query.queryItemValue(QStringLiteral("per_page")), QStringLiteral("1"));
        QCOMPARE(request.query.queryItemValue(QStringLiteral("page")), QStringLiteral("1"));
        // FullyDecoded turns "%2B%26%3D" back into "+&=", so the value can be compared with the
        // secret as typed.
        QCOMPARE(request.query.queryItemValue(QStringLiteral("consumer_secret"), QUrl::FullyDecoded),
                 e.woo.consumerSecret);
        for (const QString &line : qAsConst(g_log)) {
            QVERIFY2(!line.contains(QLatin1String("geheim")), qPrintable(line));
            QVERIFY2(!line.contains(e.woo.consumerKey), qPrintable(line));
        }
        // One row after two calls of accept(): the refused one stored nothing.
        QCOMPARE(e.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM extapis")), QStringLiteral("1"));

        // A shop without products answers "[]": passed.
        FakeWooCommerce empty;
        SetupWooCommerce d(0, nullptr, QStringLiteral("woocommerce"), QString(), true);
        fillNew(d, empty.address(), empty.consumerKey, empty.consumerSecret);
        d.accept();
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }

    // Refusals of the bridges: the usual text, Gambio's own message.
    void bridgeRefusals_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("reply"); // replaces the first article page; empty: wrong password
        QTest::addColumn<QString>("message");
        const QString usual =
            QStringLiteral("Die Zugangsdaten scheinen nicht richtig zu sein, bitte überprüfen und erneut probieren");
        QTest::newRow("wrong password") << "Gambio" << QByteArray() << usual;
        // "403:" stands in the body here, and no HTTP status is set on the reply. For Gambio such
        // a text is shown as the shop's own message; the eurostocks row sends the same start and
        // gets the usual text.
        QTest::newRow("gambio's 403") << "Gambio" << QByteArray("403: Zugriff verweigert")
                                      << "Meldung von Gambio: 403: Zugriff verweigert";
        QTest::newRow("403 elsewhere is no gambio message") << "eurostocks" << QByteArray("403: nein") << usual;
        QTest::newRow("answer without the marker") << "Gambio" << QByteArray("{\"name\":\"x\"}") << usual;
        QTest::newRow("own script refused") << "" << QByteArray() << usual;
    }

    void bridgeRefusals()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, reply);
        QFETCH(QString, message);
        Env e;
        QVERIFY(e.db);
        // An empty reply leaves the fake to judge the password itself, which is why "anders" is
        // typed below in that case. With a reply set, the credentials are right and only the body
        // decides.
        if (!reply.isEmpty()) {
            FakeHttpServer::Reply r;
            r.body = reply;
            e.bridge.pageReplies.insert(1, r);
        }
        SetupWooCommerce d(0, nullptr, QStringLiteral("individual"), kind, true);
        fillNew(d, kind.isEmpty() ? e.bridge.ownScriptBase() : QStringLiteral("https://laden.example"), e.bridge.user,
                reply.isEmpty() ? QStringLiteral("anders") : e.bridge.password);
        d.accept();
        QCOMPARE(d.result(), 0);
        QCOMPARE(e.boxes.last().text, message);
        QCOMPARE(e.boxes.last().kind, 1);
        QVERIFY(inputsEnabled(d));
        QCOMPARE(e.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM extapis")), QStringLiteral("0"));
    }

    // Only a 2xx answer passes: a refusal, a themed error page or a
    // gateway's page holding the marker word is no success and saves
    // nothing. WooCommerce and the own script pass only their documented
    // shape, a JSON list of products or articles: the same pages with a
    // 200 status (a WordPress front page, an error object) fail as well.
    // A 404 of the shop itself names its address, a 401 the credentials, a
    // 5xx neither; a relay script's answer names no address of the seller's.
    void errorStatusIsNoPass_data()
    {
        // message belongs to the error status, passesWith200 to a second run with the same body
        // and status 200. A row with true there proves that the status alone caused the refusal:
        // the articles sent with 500 are a valid list and pass once the status is 200.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("passesWith200");
        QTest::addColumn<QString>("message"); // of the error status
        QTest::newRow("own script refuses") << "individual" << "" << 401
                                            << QByteArray("{\"error\":\"Benutzername oder Passwort falsch\"}") << false << kWrongCredentials;
        QTest::newRow("own script, themed 404") << "individual" << "" << 404
                                                << QByteArray("<html><meta name=\"theme\">Seite fehlt</html>") << false << kWrongAddress;
        // This 404 comes from the relay and says nothing about the seller's address, so the text
        // speaks of the credentials.
        QTest::newRow("gambio relay, 404") << "individual" << "Gambio" << 404 << QByteArray("<html>fehlt</html>") << false << kWrongCredentials;
        QTest::newRow("own script, 502") << "individual" << "" << 502
                                         << QByteArray("<html><meta name=\"gw\">Bad Gateway</html>") << false << serverFault(502);
        QTest::newRow("own script, articles with 500") << "individual" << "" << 500
                                                       << QByteArray("[{\"id\":\"1\",\"name\":\"Sofa\"}]") << true << serverFault(500);
        QTest::newRow("gambio relay, 500 with the marker") << "individual" << "Gambio" << 500
                                                           << QByteArray("{\"description\":\"Fehler\"}") << true << serverFault(500);
        QTest::newRow("gambio relay, 500 with []") << "individual" << "Gambio" << 500 << QByteArray("[]") << true << serverFault(500);
        // Holds the word permalink but is no JSON list, so it has to fail with status 200 as well.
        QTest::newRow("woocommerce, 503 with the marker") << "woocommerce" << "" << 503
                                                          << QByteArray("<p>permalink</p>") << false << serverFault(503);
        QTest::newRow("woocommerce, WordPress page")
            << "woocommerce" << "" << 404
            << QByteArray("<!DOCTYPE html><html><head><link rel=\"https://api.w.org/\"></head><body>"
                          "<a href=\"/?p=1\" rel=\"bookmark\">permalink</a></body></html>")
            << false << kWrongAddress;
        // Valid JSON with the word permalink in its message, but an object and not a list, so a
        // search for the word alone would let it pass.
        QTest::newRow("woocommerce, error object")
            << "woocommerce" << "" << 401
            << QByteArray("{\"code\":\"woocommerce_rest_cannot_view\",\"message\":\"Keine permalink-Rechte\","
                          "\"data\":{\"status\":401}}")
            << false << kWrongCredentials;
        QTest::newRow("woocommerce, products with 500")
            << "woocommerce" << "" << 500
            << QByteArray("[{\"id\":1,\"name\":\"Sofa\",\"permalink\":\"https://laden.example/p/sofa/\"}]") << true
            << serverFault(500);
    }

    void errorStatusIsNoPass()
    {
        QFETCH(QString, type);
        QFETCH(QString, kind);
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(bool, passesWith200);
        Env e;
        QVERIFY(e.db);
        FakeHttpServer::Reply r;
        r.status = status;
        r.body = reply;
        const bool woo = type == QLatin1String("woocommerce");
        // Key 1 is the first page, the one the connection test asks for.
        if (woo)
            e.woo.products().pageReplies.insert(1, r);
        else
            e.bridge.pageReplies.insert(1, r);
        SetupWooCommerce d(0, nullptr, type, kind, true);
        if (woo)
            fillNew(d, e.woo.address(), e.woo.consumerKey, e.woo.consumerSecret);
        else
            fillNew(d, kind.isEmpty() ? e.bridge.ownScriptBase() : QStringLiteral("https://laden.example"),
                    e.bridge.user, e.bridge.password);
        d.accept();
        QCOMPARE(d.result(), 0);
        // QTEST compares with the named column of the current data row, so message needs no
        // QFETCH.
        QTEST(e.boxes.last().text, "message");
        QCOMPARE(e.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM extapis")), QStringLiteral("0"));
        // The same answer with a 200 status: of the shop itself, no shop's.
        r.status = 200;
        // The failed run left the dialog open and filled, so accept() can simply run again. The
        // reply inserted under the same key takes the place of the one with the error status.
        if (woo)
            e.woo.products().pageReplies.insert(1, r);
        else
            e.bridge.pageReplies.insert(1, r);
        d.accept();
        QCOMPARE(d.result(), passesWith200 ? int(QDialog::Accepted) : 0);
        // An unfit answer with status 200 counts as a wrong address when the shop was asked
        // directly, and as wrong credentials when it came through a relay.
        if (!passesWith200)
            QCOMPARE(e.boxes.last().text, woo || kind.isEmpty() ? kWrongAddress : kWrongCredentials);
        QCOMPARE(e.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM extapis")),
                 passesWith200 ? QStringLiteral("1") : QStringLiteral("0"));
    }

    // An address the import would refuse to send the credentials to
    // (plain http to another machine) is refused by the test with the
    // import's text: nothing is sent, nothing saved.
    void plainHttpTheImportRefuses_data()
    {
        // Only the two kinds that are asked directly. A relay kind with the same address gets a
        // warning and goes on, as plainHttpWarning checks.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("kind");
        QTest::newRow("woocommerce") << "woocommerce" << "";
        QTest::newRow("own script") << "individual" << "";
    }

    void plainHttpTheImportRefuses()
    {
        QFETCH(QString, type);
        QFETCH(QString, kind);
        Env e;
        QVERIFY(e.db);
        SetupWooCommerce d(0, nullptr, type, kind, true);
        fillNew(d, QStringLiteral("http://laden.example"), e.bridge.user, e.bridge.password);
        d.accept();
        QCOMPARE(d.result(), 0);
        QCOMPARE(e.boxes.count(), 1);
        // Start and end of the text are compared apart, so whatever follows the host in the named
        // address is left open by this test.
        QVERIFY2(e.boxes.last().text.startsWith(QLatin1String("Die Adresse http://laden.example")),
                 qPrintable(e.boxes.last().text));
        QVERIFY2(e.boxes.last().text.endsWith(
                     QStringLiteral("ist nicht verschlüsselt (https); die Zugangsdaten werden nicht gesendet")),
                 qPrintable(e.boxes.last().text));
        QVERIFY(inputsEnabled(d));
        QVERIFY(e.bridge.server().requests().isEmpty());
        QVERIFY(e.woo.server().requests().isEmpty());
        QCOMPARE(e.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM extapis")), QStringLiteral("0"));
    }

    // A shop that never answers: the test ends at its bound (shortened
    // here) and says so; the busy dialog of every peer wait sits over the
    // dialog meanwhile, and the inputs take input afterwards.
    void stalledShopIsBounded()
    {
        Env e;
        QVERIFY(e.db);
        bool disabledMeanwhile = false;
        SetupWooCommerce d(0, nullptr, QStringLiteral("woocommerce"), QString(), true);
        FakeHttpServer::Reply stall;
        stall.neverFinish = true;
        e.woo.products().pageReplies.insert(1, stall);
        fillNew(d, e.woo.address(), e.woo.consumerKey, e.woo.consumerSecret);
        // accept() does not return until the test has ended but runs an event loop meanwhile, so
        // the timer fires inside it, at 300 ms and before the bound of 1000 ms. The variables
        // captured by reference are still alive then.
        QTimer::singleShot(300, [&] {
            QProgressDialog *busy = BusyWait::dialogOver(&d);
            disabledMeanwhile = busy && busy->isVisible() && busy->windowModality() == Qt::WindowModal;
        });
        QElapsedTimer clock;
        clock.start();
        d.accept();
        // Far above the bound of one second and below the default of 30, so this fails when the
        // shortened bound is not used.
        QVERIFY(clock.elapsed() < 10000);
        QVERIFY(disabledMeanwhile);
        QCOMPARE(d.result(), 0);
        QCOMPARE(e.boxes.last().text, kNoAnswerInTime);
        QVERIFY(inputsEnabled(d));
    }

    // A shop that takes the connection and never answers: the window
    // answers while the busy dialog names the wait; "Abbrechen" or closing
    // the dialog ends the test at once, nothing is said or stored.
    void silentShopCancelled_data()
    {
        QTest::addColumn<bool>("closeDialog");
        QTest::newRow("Abbrechen") << false;
        QTest::newRow("window closed") << true;
    }
    void silentShopCancelled()
    {
        QFETCH(bool, closeDialog);
        Env e;
        QVERIFY(e.db);
        // Raised from the one second of Env, so that an end within two seconds can come only from
        // the cancelling and not from the bound.
        ServiceEndpoints::instance().setTimeoutMs(QStringLiteral("shopsetuptest"), 30000);
        QTcpServer silent;   // connections wait in the backlog, unanswered
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        SetupWooCommerce d(0, nullptr, QStringLiteral("woocommerce"), QString(), true);
        fillNew(d, QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort()), e.woo.consumerKey,
                e.woo.consumerSecret);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        const int rowsBefore = e.db->selectRows(QStringLiteral("SELECT id FROM extapis")).size();
        // -1 marks a timer function that never ran. longest is then caught by its lower limit;
        // cancelMs would pass its check, but shown is still false and fails first.
        qint64 longest = -1;
        qint64 cancelMs = -1;
        bool shown = false;
        // Runs at the first turn of the event loop inside accept(). It looks at the busy dialog,
        // measures for 500 ms whether the window keeps answering, and then ends the wait in one of
        // the two ways.
        QTimer::singleShot(0, &d, [&] {
            QProgressDialog *busy = BusyWait::dialogOver(&d);
            shown = busy && busy->isVisible()
                && busy->labelText() == QStringLiteral("Die Verbindung zum Shop wird getestet...");
            longest = BusyWait::longestGapWithin(500);
            QElapsedTimer clock;
            clock.start();
            // close() runs while accept() is still on the stack, so the dialog has to break off
            // its own wait and may not be destroyed by the closing.
            if (closeDialog)
                d.close();
            else
                BusyWait::clickCancel(busy);
            cancelMs = clock.elapsed();
        });
        QElapsedTimer clock;
        clock.start();
        d.accept();
        // Includes the 500 ms of measuring, so the limit of 2000 leaves about 1500 for the start
        // and the cancelling.
        const qint64 ms = clock.elapsed();
        ServiceEndpoints::instance().reload();
        QVERIFY(shown);
        QVERIFY2(longest >= 0 && longest < BusyWait::kAnswersWithinMs, qPrintable(QString::number(longest)));
        QVERIFY2(cancelMs < BusyWait::kAnswersWithinMs, qPrintable(QString::number(cancelMs)));
        QVERIFY2(ms < 2000, qPrintable(QString::number(ms)));
        // The cancelled call and its busy dialog may still be winding up when accept() returns, so
        // both are polled instead of compared once.
        QTRY_COMPARE(PeerCall::running(), 0);
        QTRY_VERIFY(!BusyWait::dialogOver(&d));
        QCOMPARE(e.boxes.count(), 0);
        QCOMPARE(e.db->selectRows(QStringLiteral("SELECT id FROM extapis")).size(), rowsBefore);
        // Cancelling keeps the window open for another try, closing hides it. Neither may count as
        // accepted.
        QCOMPARE(d.isVisible(), !closeDialog);
        QCOMPARE(d.result(), int(QDialog::Rejected));
    }

    // Builds no Env, because its constructor would set the bound to one second.
    void testBoundDefaultsToThirtySeconds()
    {
        ServiceEndpoints::instance().reload();
        QCOMPARE(WooCommerceConnectionTest::timeoutSeconds(), 30);
    }

    // Credentials to a plain http:// address of another machine: a warning
    // first, then the test and the save go on. Loopback gets none.
    void plainHttpWarning()
    {
        Env e;
        QVERIFY(e.db);
        SetupWooCommerce d(0, nullptr, QStringLiteral("individual"), QStringLiteral("Gambio"), true);
        fillNew(d, QStringLiteral("http://laden.example"), e.bridge.user, e.bridge.password);
        d.accept();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(e.boxes.count(), 1);
        QCOMPARE(e.boxes.shown.first().kind, 1);
        QVERIFY(e.boxes.shown.first().text.contains(QLatin1String("http://")));
        // The warning is no question to be answered: the one call shows that the test went on
        // after it.
        QCOMPARE(e.bridge.calls.size(), 1);

        SetupWooCommerce w(0, nullptr, QStringLiteral("woocommerce"), QString(), true);
        fillNew(w, e.woo.address(), e.woo.consumerKey, e.woo.consumerSecret);
        w.accept();
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(e.boxes.count(), 1);
    }

    // The question after an update: only with OverwriteData checked and a
    // rule changed; yes resets the interface's own ads only.
    void changeDateQuestion_data()
    {
        // Two conditions have to meet: the overwrite box is checked at the save, and a setting
        // that shapes the ads has changed. Checking the box counts as such a change itself. The
        // name does not, and changed rules without the box ask nothing.
        QTest::addColumn<bool>("overwriteStored");
        QTest::addColumn<QString>("change"); // overwrite, fixtext, properties, desc, name, none
        QTest::addColumn<bool>("asked");
        QTest::newRow("overwrite checked now") << false << "overwrite" << true;
        QTest::newRow("rules edited") << true << "fixtext" << true;
        QTest::newRow("properties") << true << "properties" << true;
        QTest::newRow("description source") << true << "desc" << true;
        QTest::newRow("only the name") << true << "name" << false;
        QTest::newRow("nothing") << true << "none" << false;
        QTest::newRow("rules edited without overwrite") << false << "fixtext" << false;
    }

    void changeDateQuestion()
    {
        QFETCH(bool, overwriteStored);
        QFETCH(QString, change);
        QFETCH(bool, asked);
        Env e;
        QVERIFY(e.db);
        const int id = e.storeRow(QStringLiteral("woocommerce"), e.woo.address(), e.woo.consumerKey,
                                  e.woo.consumerSecret, { { "extapis_overwrite_all", overwriteStored ? 1 : 0 } });
        QVERIFY(id > 0);
        const QString uid = e.row(id).value("extapis_uid").toString();
        const QString old = QStringLiteral("2020-01-01 00:00:00");
        // Three ads: the interface's own, one of an interface whose uid only starts the same, and
        // a foreign one. A reset by the bare uid without "_" would catch the second as well.
        for (const QString &ext : { uid + QStringLiteral("_5"), uid + QStringLiteral("x_5"), QStringLiteral("other_5") })
            e.db->insertRecord({ { "title", "Sofa" }, { "externalid", ext }, { "external_change", old } },
                               QStringLiteral("items"));
        // Yes is prepared for every row, also for those that expect no question. One asked wrongly
        // would then show twice, in the number of boxes and in the date of the ad.
        e.boxes.answerNext(true);
        {
            SetupWooCommerce d(id, nullptr, QStringLiteral("woocommerce"), QString(), true);
            if (change == QLatin1String("overwrite"))
                child<QCheckBox>(&d, "OverwriteData")->setChecked(true);
            else if (change == QLatin1String("fixtext"))
                child<QPlainTextEdit>(&d, "FixText")->appendPlainText(QStringLiteral("REMOVEHTML[]"));
            else if (change == QLatin1String("properties"))
                child<QCheckBox>(&d, "Eigenschaften")->toggle();
            else if (change == QLatin1String("desc"))
                child<QComboBox>(&d, "DescField")->setCurrentIndex(1);
            else if (change == QLatin1String("name"))
                child<QLineEdit>(&d, "InterfaceName")->setText(QStringLiteral("Anders"));
            d.accept();
            QCOMPARE(d.result(), int(QDialog::Accepted));
        }
        QCOMPARE(e.boxes.count(), asked ? 1 : 0);
        // The reset writes this fixed date, which tells the interface's own ad from the two that
        // must keep theirs of 2020.
        const QString changed = QStringLiteral("2001-01-01 14:00:00");
        QCOMPARE(e.db->selectValue(QStringLiteral("SELECT external_change FROM items WHERE externalid='%1_5'").arg(uid)),
                 asked ? changed : old);
        QCOMPARE(e.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM items WHERE external_change='%1'").arg(changed)),
                 QString::number(asked ? 1 : 0));
        if (asked) {
            QCOMPARE(e.boxes.shown.first().type, MessageBoxRequest::Question);
            QCOMPARE(e.boxes.shown.first().title, QStringLiteral("Änderungsabgleich"));
        }
    }

    // A row that vanished while the dialog was open: the update changes
    // nothing, no question, and no item is touched.
    void vanishedRow()
    {
        Env e;
        QVERIFY(e.db);
        e.db->insertRecord({ { "title", "Sofa" }, { "externalid", "abc_5" }, { "external_change", "x" } },
                           QStringLiteral("items"));
        // Yes to whatever is asked, so a question that slipped through would be carried out and
        // not just recorded.
        e.boxes.defaultAnswer = true;
        SetupWooCommerce d(4711, nullptr, QStringLiteral("woocommerce"), QString(), true);
        // A new interface starts with "REMOVEHTML[]". The empty rules show that an unknown id is
        // treated as an edit with nothing loaded.
        QVERIFY(child<QPlainTextEdit>(&d, "FixText")->toPlainText().isEmpty());
        fillNew(d, e.woo.address(), e.woo.consumerKey, e.woo.consumerSecret);
        child<QCheckBox>(&d, "OverwriteData")->setChecked(true);
        d.accept();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(e.boxes.count(), 0);
        QCOMPARE(e.db->selectValue(QStringLiteral("SELECT external_change FROM items")), QStringLiteral("x"));
        // The update of a missing row must not turn into an insert.
        QCOMPARE(e.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM extapis")), QStringLiteral("0"));
    }

    // The reset takes the uid literally, then "_": wildcards in it match
    // only themselves, a longer uid is another interface.
    void resetTouchesOnlyTheInterface()
    {
        Env e;
        QVERIFY(e.db);
        const QString old = QStringLiteral("x");
        // Each value rules out one mistake when "k_7%" goes into a LIKE pattern, where "_" is any
        // one character and "%" any run. "kx7%_1" would match through an open "_" and "k_7xx_1"
        // through an open "%"; "k_7%x_1" belongs to a longer uid, and "k_7%" has no "_" behind the
        // uid. Only "k_7%_1" may change.
        for (const char *ext : { "k_7%_1", "k_7%x_1", "kx7%_1", "k_7xx_1", "k_7%" })
            e.db->insertRecord({ { "title", "Sofa" }, { "externalid", ext }, { "external_change", old } },
                               QStringLiteral("items"));
        QVERIFY(ShopInterface::resetChangeDates(*e.db, QStringLiteral("k_7%"), 0, false));
        QCOMPARE(e.db->selectValue(QStringLiteral("SELECT externalid FROM items WHERE external_change<>'x'")),
                 QStringLiteral("k_7%_1"));
        QCOMPARE(e.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM items WHERE external_change<>'x'")),
                 QStringLiteral("1"));
    }

    // An empty address is no check of its own: the tests that need it fail.
    void emptyAddress_data()
    {
        // The relay kind passes because its call goes to the relay and the fake accepts an empty
        // url; the other two have nowhere to send their request.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("passes");
        QTest::newRow("woocommerce") << "woocommerce" << "" << false;
        QTest::newRow("own script") << "individual" << "" << false;
        QTest::newRow("gambio sends an empty url") << "individual" << "Gambio" << true;
    }

    void emptyAddress()
    {
        QFETCH(QString, type);
        QFETCH(QString, kind);
        QFETCH(bool, passes);
        Env e;
        QVERIFY(e.db);
        SetupWooCommerce d(0, nullptr, type, kind, true);
        fillNew(d, QString(), e.bridge.user, e.bridge.password);
        d.accept();
        QCOMPARE(d.result(), passes ? int(QDialog::Accepted) : 0);
        if (passes)
            QCOMPARE(e.bridge.calls.first().form.value("url"), QString());
        else
            QCOMPARE(e.boxes.last().text, kWrongAddress);
    }

    // A shop address nobody answers at is a wrong address; a 403 of the
    // shop wrong credentials. A time-out, a 503 and a relay script out of
    // reach say nothing of either.
    void wrongAddressOrCredentials_data()
    {
        // fault names what goes wrong: "closed" is a shop address nobody answers at, "relay" the
        // same for the relay server, "slow" an answer after the bound, and a number the HTTP
        // status of the reply.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("woocommerce, nobody listens") << "woocommerce" << "" << "closed" << kWrongAddress;
        QTest::newRow("own script, nobody listens") << "individual" << "" << "closed" << kWrongAddress;
        QTest::newRow("woocommerce, 403") << "woocommerce" << "" << "403" << kWrongCredentials;
        QTest::newRow("woocommerce, time-out") << "woocommerce" << "" << "slow" << kNoAnswerInTime;
        QTest::newRow("woocommerce, 503") << "woocommerce" << "" << "503" << serverFault(503);
        QTest::newRow("own script, time-out") << "individual" << "" << "slow" << kNoAnswerInTime;
        QTest::newRow("own script, 503") << "individual" << "" << "503" << serverFault(503);
        QTest::newRow("relay out of reach") << "individual" << "Gambio" << "relay"
                                            << QStringLiteral("Der Kalvento-Server, über den der Shop erreicht wird, "
                                                              "ist nicht erreichbar, bitte später erneut probieren");
    }

    void wrongAddressOrCredentials()
    {
        QFETCH(QString, type);
        QFETCH(QString, kind);
        QFETCH(QString, fault);
        Env e;
        QVERIFY(e.db);
        const QString closed = QStringLiteral("http://127.0.0.1:%1").arg(closedPort());
        // Has to come after Env, whose constructor points the same property at the fake relay and
        // would overwrite it.
        if (fault == QLatin1String("relay"))
            qApp->setProperty("kvapiurl", closed);
        const bool woo = type == QLatin1String("woocommerce");
        const bool own = !woo && kind.isEmpty();
        FakeHttpServer::Reply r;
        if (fault == QLatin1String("403")) {
            r.status = 403;
            r.body = "{\"code\":\"woocommerce_rest_forbidden\"}";
        } else if (fault == QLatin1String("503")) {
            r.status = 503;
            r.body = "<html>Wartungsarbeiten</html>";
        } else if (fault == QLatin1String("slow")) {
            // Longer than the test's bound of one second.
            r.body = "[]";
            r.delayMs = 2500;
        }
        // For "closed" and "relay" the reply is unchanged and is not inserted, since no request
        // reaches a fake.
        if (r.status != 200 || r.delayMs > 0) {
            if (woo)
                e.woo.products().pageReplies.insert(1, r);
            else
                e.bridge.pageReplies.insert(1, r);
        }
        SetupWooCommerce d(0, nullptr, type, kind, true);
        // "closed" is asked first, so it applies to WooCommerce and the own script alike. A relay
        // kind gets an address that is only passed on.
        const QString address = fault == QLatin1String("closed") ? closed
            : woo                                             ? e.woo.address()
            : own                                             ? e.bridge.ownScriptBase()
                                                              : QStringLiteral("https://laden.example");
        fillNew(d, address, woo ? e.woo.consumerKey : e.bridge.user, woo ? e.woo.consumerSecret : e.bridge.password);
        d.accept();
        QCOMPARE(d.result(), 0);
        QTEST(e.boxes.last().text, "message");
        QCOMPARE(e.boxes.last().kind, 1);
        QCOMPARE(e.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM extapis")), QStringLiteral("0"));
    }

    // Loading: the kind suffix dropped, an open bracket kept, the stored
    // choices shown.
    void loading()
    {
        Env e;
        QVERIFY(e.db);
        // The stored choices differ from those of a new interface, "v2" against "v3" and entry 1
        // against 0, so defaults shown in their place would be noticed.
        const int gambio = e.storeRow(QStringLiteral("individual"), QStringLiteral("https://g.example[Gambio]"),
                                      QStringLiteral("u"), QStringLiteral("p"),
                                      { { "extapis_field9", "1" }, { "extapis_nostockaction", 1 },
                                        { "extapis_field4", "v2" }, { "extapis_add_new_auto", 1 } });
        // The bracket is never closed, so "[b" is no kind suffix and stays part of the address.
        const int open = e.storeRow(QStringLiteral("individual"), QStringLiteral("https://o.example/a[b"),
                                    QStringLiteral("u"), QStringLiteral("p"));
        {
            SetupWooCommerce d(gambio, nullptr, QStringLiteral("individual"), QStringLiteral("Gambio"), true);
            QCOMPARE(child<QLineEdit>(&d, "ShopUrl")->text(), QStringLiteral("https://g.example"));
            QCOMPARE(child<QLineEdit>(&d, "ConsumerSecret")->text(), QStringLiteral("p"));
            QCOMPARE(child<QComboBox>(&d, "DescField")->currentIndex(), 1);
            QCOMPARE(child<QComboBox>(&d, "StockField")->currentIndex(), 1);
            QCOMPARE(child<QComboBox>(&d, "ApiVersion")->currentData().toString(), QStringLiteral("v2"));
            QVERIFY(child<QCheckBox>(&d, "AddNewAuto")->isChecked());
            QCOMPARE(child<QComboBox>(&d, "accountEbayBox")->currentData().toInt(), e.ebay);
            // Filling the field on loading leaves the flag clear, so only a later edit sets it.
            QVERIFY(!child<QPlainTextEdit>(&d, "FixText")->document()->isModified());
        }
        SetupWooCommerce d(open, nullptr, QStringLiteral("individual"), QString(), true);
        QCOMPARE(child<QLineEdit>(&d, "ShopUrl")->text(), QStringLiteral("https://o.example/a[b"));
    }

    // EuroStocks always takes the long description; an address ending in
    // "//" loses only its last slash.
    void savesThatChangeTheRow()
    {
        Env e;
        QVERIFY(e.db);
        // EuroStocks keeps a user name in the address field, so the stored value has no scheme.
        // Field 9 is "0" here and must be "1" after the save, because the description source is
        // fixed for this kind.
        const int id = e.storeRow(QStringLiteral("individual"), QStringLiteral("haendler[eurostocks]"), e.bridge.user,
                                  e.bridge.password, { { "extapis_field9", "0" } });
        {
            SetupWooCommerce d(id, nullptr, QStringLiteral("individual"), QStringLiteral("eurostocks"), true);
            QCOMPARE(child<QComboBox>(&d, "DescField")->currentIndex(), 1);
            child<QLineEdit>(&d, "ShopUrl")->setText(QStringLiteral("https://laden.example//"));
            d.accept();
            QCOMPARE(d.result(), int(QDialog::Accepted));
            // One slash is removed, not all: "//" becomes "/", and the row holds that address with
            // the suffix behind it.
            QCOMPARE(child<QLineEdit>(&d, "ShopUrl")->text(), QStringLiteral("https://laden.example/"));
        }
        QCOMPARE(e.row(id).value("extapis_field9").toString(), QStringLiteral("1"));
        QCOMPARE(e.row(id).value("extapis_field1").toString(), QStringLiteral("https://laden.example/[eurostocks]"));
    }

    // Help pages: from the help address, a plug-in's own page only when it
    // is a web address.
    void help_data()
    {
        // helpProperty is an address set as a property on the dialog, which the plug-in rows use.
        // The other kinds leave it empty and get a page below the help address.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("helpProperty");
        QTest::addColumn<QString>("opened"); // empty: refused
        const QString ind = QStringLiteral("individual");
        QTest::newRow("woocommerce") << "woocommerce" << "" << "" << "https://hilfe.example/help-woocommerce";
        QTest::newRow("own script") << ind << "" << "" << "https://hilfe.example/help-external-api";
        QTest::newRow("eurostocks") << ind << "eurostocks" << "" << "https://hilfe.example/help-external-api";
        QTest::newRow("prestashop") << ind << "PrestaShop" << "" << "https://hilfe.example/help-prestashop";
        QTest::newRow("gambio") << ind << "Gambio" << "" << "https://hilfe.example/help-gambio";
        QTest::newRow("shopify") << ind << "shopify" << "" << "https://hilfe.example/help-shopify";
        QTest::newRow("tricoma") << ind << "tricoma" << "" << "https://hilfe.example/help-tricoma";
        QTest::newRow("shopware 6") << ind << "shopware6" << "" << "https://hilfe.example/help-shopware-6";
        QTest::newRow("plug-in") << ind << "APP_moebel" << "https://plugin.example/hilfe"
                                 << "https://plugin.example/hilfe";
        // A local file must not be opened as a help page; the recorder has to list it as refused
        // instead.
        QTest::newRow("plug-in page no web address") << ind << "APP_moebel" << "file:///etc/passwd" << "";
    }

    void help()
    {
        QFETCH(QString, type);
        QFETCH(QString, kind);
        QFETCH(QString, helpProperty);
        QFETCH(QString, opened);
        Env e;
        QVERIFY(e.db);
        qApp->setProperty("helpurl", QStringLiteral("https://hilfe.example"));
        SetupWooCommerce d(0, nullptr, type, kind, true);
        // Set after the constructor, so the dialog has to read the property when help is asked for
        // and not while it is being built.
        d.setProperty("HELP_URL", helpProperty);
        // Emitting the signal of the button box takes the path of the help button without needing
        // a visible window.
        emit d.findChild<QDialogButtonBox *>()->helpRequested();
        if (opened.isEmpty()) {
            QVERIFY(e.urls.openedUrls().isEmpty());
            QCOMPARE(e.urls.refused.size(), 1);
        } else {
            QCOMPARE(e.urls.openedUrls(), QStringList{ opened });
        }
    }

    // Walks Qt's focus chain, a ring through the widgets of the window, and compares the order of
    // the listed ones. Other widgets in between are passed over, so a new input is not checked
    // until it is added to the list.
    void tabOrder()
    {
        Env e;
        QVERIFY(e.db);
        SetupWooCommerce d(0, nullptr, QStringLiteral("woocommerce"), QString(), true);
        const char *order[] = { "tabWidget",       "InterfaceName",   "ShopUrl",          "ConsumerKey",
                                "ConsumerSecret",  "ApiVersion",      "accountEbayBox",   "accountMarktBox",
                                "accountQuokaBox", "accountShpockBox", "accountWillhabenBox", "DescField",
                                "StockField",      "OverwriteData",   "Eigenschaften",    "FixText" };
        // The listed widgets, in the order the focus chain reaches them.
        QStringList expected;
        for (const char *name : order)
            expected << QLatin1String(name);
        QStringList chain;
        QWidget *w = child<QWidget>(&d, order[0]);
        // The ring has no end, so a listed widget missing from it would keep the loop running
        // without the limit of 500 steps. Each name is taken once, at its first visit.
        for (int steps = 0; steps < 500 && chain.size() < expected.size(); ++steps, w = w->nextInFocusChain()) {
            if (expected.contains(w->objectName()) && !chain.contains(w->objectName()))
                chain << w->objectName();
        }
        QCOMPARE(chain, expected);
        // One cycle: the last of them leads on to the buttons.
        bool buttons = false;
        w = child<QWidget>(&d, "FixText");
        // Starts at the last listed widget and stops at the first child of the button box.
        for (int steps = 0; steps < 500 && !buttons; ++steps, w = w->nextInFocusChain())
            buttons = d.findChild<QDialogButtonBox *>()->isAncestorOf(w);
        QVERIFY(buttons);
    }

    // Pictures of the dialog new and loaded, every tab, for a look by eye:
    // only with KV_SCREENSHOT_DIR set.
    void screenshots()
    {
        const QString dir = qEnvironmentVariable("KV_SCREENSHOT_DIR");
        if (dir.isEmpty())
            QSKIP("KV_SCREENSHOT_DIR not set");
        QDir().mkpath(dir);
        Env e;
        QVERIFY(e.db);
        const int id = e.storeRow(QStringLiteral("woocommerce"), QStringLiteral("https://moebel-laden.example"),
                                  QStringLiteral("ck_1234"), QStringLiteral("cs_5678"),
                                  { { "extapis_name", "Möbel Laden" }, { "extapis_field9", "1" },
                                    { "extapis_nostockaction", 1 }, { "extapis_overwrite_all", 1 },
                                    { "extapis_fixtext", "REMOVEHTML[]\nREPLACE[alt|neu]" } });
        // Parts of the file names, in the order of the tabs. The loop below counts to three, the
        // number of tabs that kinds() checks.
        const char *tabs[] = { "allgemein", "zielkonten", "korrekturen" };
        struct Shot
        {
            const char *name;
            int id;
            const char *type;
            const char *kind;
        };
        // Five dialogs with three tabs each give 15 pictures, such as
        // SetupWooCommerce-loaded-zielkonten.png. An id of 0 opens the form of a new interface.
        const Shot shots[] = { { "new", 0, "woocommerce", "" },
                               { "loaded", id, "woocommerce", "" },
                               { "new-gambio", 0, "individual", "Gambio" },
                               { "new-eurostocks", 0, "individual", "eurostocks" },
                               { "new-tricoma", 0, "individual", "tricoma" } };
        for (const Shot &shot : shots) {
            SetupWooCommerce d(shot.id, nullptr, QLatin1String(shot.type), QLatin1String(shot.kind), true);
            d.show();
            for (int t = 0; t < 3; ++t) {
                child<QTabWidget>(&d, "tabWidget")->setCurrentIndex(t);
                // Gives the window time to lay out and paint the new tab before it is grabbed.
                QTest::qWait(150);
                QVERIFY(d.grab().save(QStringLiteral("%1/SetupWooCommerce-%2-%3.png")
                                          .arg(dir, QLatin1String(shot.name), QLatin1String(tabs[t]))));
            }
        }
    }
};

QTEST_MAIN(TstSetupWooCommerce)
#include "tst_setupwoocommerce.moc"
