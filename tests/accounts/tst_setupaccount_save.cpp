/*
 * Presses OK in the account editor under many conditions and checks the messages, the adapter
 * calls and the resulting database rows. A test opens a fresh database, scripts what the platform
 * adapter will answer, fills the form by widget name, lets EditorWait carry the editor through its
 * asynchronous work and reads the accounts back. The scripted factory stands in for the adapters,
 * and replaceable hooks supply the zip lookup, the profile page and the browser window. Hooks and
 * application properties outlive a single test, which is why init and cleanup run around each one.
 */
#include "AccountsOutOfReach.h"
#include "DbTestEngine.h"
#include "MessageBoxRecorder.h"
#include "ScriptedApi.h"
#include "UrlRecorder.h"

#include "EditorWait.h"

#include "accounts/AccountLookups.h"
#include "accounts/BrowserLogin.h"
#include "accounts/ReuploadRequest.h"
#include "accounts/SetupAccount.h"
#include "common/CredentialCipher.h"
#include "common/HttpHelpers.h"
#include "common/PersistentCookieJar.h"
#include "db/AccountDatabase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

#include <memory>

namespace {

// Finds a child widget by object name and stops the whole run with that name when it is missing or
// of another type, so callers can use the result without a null check.
template <class T>
T *field(QObject &dialog, const char *name)
{
    T *found = dialog.findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("missing %s", name);
    return found;
}

void type(QObject &d, const char *name, const QString &text)
{
    field<QLineEdit>(d, name)->setText(text);
}

// Comparing this list checks the number, the order and the wording of the boxes at once.
QStringList texts(const MessageBoxRecorder &boxes)
{
    QStringList list;
    for (const MessageBoxRequest &r : boxes.shown)
        list << r.text;
    return list;
}

// Serves as the log-in answer, as the token expected in the database and as the source of the
// contact data. The location joins postal code and town, and just 10115 is expected from it in the
// postal code field.
const char kEbayReply[] = "{\"id\": 4711, \"accountType\": \"PRIVATE\", \"preferences\": {"
                          "\"contactName\": \"Kim Seller\", \"phoneNumber\": \"030 1234\","
                          "\"imprint\": \"Kim GmbH\", \"address\": {\"street\": \"Hauptstr. 1\","
                          "\"location\": {\"name\": \"10115 Berlin\"}}}}";

} // namespace

// OK in the account editor: checks, duplicates, login test, browser log-in,
// the stored row; and the contact data fetched from the platform.
class TestSetupAccountSave : public QObject
{
    Q_OBJECT

private:
    // m_main is opened from this environment, so it is declared later and destroyed first; cleanup
    // resets the two in the same order.
    std::unique_ptr<DbTestEngine> m_env;
    std::unique_ptr<Dbfunc> m_main;
    int m_zipCalls = 0;

    void openDatabase(const QString &engine)
    {
        m_env = std::make_unique<DbTestEngine>(engine);
        // An engine that could not be set up leaves m_main null, so the tests that run on several
        // engines check isValid before going on.
        if (!m_env->isValid())
            return;
        m_main = m_env->openMain();
        qApp->setProperty("currentDataPath", m_env->dataDir());
    }

    static QString decipher(const QString &text)
    {
        return CredentialCipher(CredentialCipher::Kind::Accounts).decryptText(text);
    }

    // Uses a separately named AccountDatabase, so the rows come from the database and not from the
    // editor's own state. Sorting by id puts the accounts in the order they were added, which
    // matters where a test picks one by index.
    QList<AccountItem> accounts()
    {
        AccountDatabase db(QStringLiteral("check"));
        return db.listAccounts(QStringLiteral("ORDER BY id"));
    }

    // Works on a copy because the id is filled in by the save; the caller's item stays as it was.
    // A failed save gives 0, which callers can tell from a real id.
    int storeAccount(AccountItem account)
    {
        AccountDatabase db(QStringLiteral("fixture"));
        return db.saveAccount(account) ? account.id : 0;
    }

    // A filled eBay Kleinanzeigen form that passes every check.
    static void fillEbay(SetupAccount &d, const QString &user = QStringLiteral(" kim@example.org "))
    {
        // The default address has a space on both sides, to show where it is trimmed and where it
        // is not.
        type(d, "_username", user);
        // Both kinds of quote and a backslash would break a query or a JSON text put together
        // without escaping.
        type(d, "_password", QStringLiteral("pa'ss\"w\\rd"));
        type(d, "_myname", QStringLiteral("Kim"));
        type(d, "_postalcode", QStringLiteral("1011"));
    }

private slots:
    void init()
    {
        m_zipCalls = 0;
        // Answers with one fixed place whatever the postal code, so the result is known and the
        // number of lookups can be counted.
        AccountLookups::setZipLookup([this](const QString &) {
            ++m_zipCalls;
            return QStringLiteral("[{\"id\":1,\"name\":\"Mitte\",\"lat\":1,\"lng\":2}]");
        });
    }

    // Runs after a failed test too. An empty function removes a hook; a hook may capture locals of
    // the test that has just ended, so leaving it set would leave dangling references.
    void cleanup()
    {
        AccountLookups::setZipLookup({});
        AccountLookups::setProfilePage({});
        BrowserLogin::setWindow({});
        // These properties hold re-upload requests, which would otherwise be carried into the next
        // test.
        qApp->setProperty("doupdateebay", QVariant());
        qApp->setProperty("doupdateebayselect", QVariant());
        m_main.reset();
        m_env.reset();
    }

    void newEbayAccountIsTestedAndStored_data() { DbTestEngine::addRows(); }
    void newEbayAccountIsTestedAndStored()
    {
        QFETCH(QString, engine);
        openDatabase(engine);
        if (engine == QLatin1String("mysql"))
            KV_REQUIRE_MARIADB();
        QVERIFY(m_env->isValid());
        MessageBoxRecorder boxes;
        ScriptedApiFactory factory;
        factory.script().succeed(QStringLiteral("checkLogin"), QString::fromLatin1(kEbayReply));

        SetupAccount d(QStringLiteral("eBay Kleinanzeigen"), QString());
        fillEbay(d);
        field<QPlainTextEdit>(d, "_footer")->setPlainText(QStringLiteral("Danke fürs Schauen"));
        QVERIFY(EditorWait::pressOk(d));
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY2(boxes.shown.isEmpty(), qPrintable(texts(boxes).join('|')));

        // The adapter got the trimmed user name and the enciphered trimmed password.
        const QList<ScriptedCall> calls = factory.script().calls();
        // OK logs in once: the answer that proves the password is also the one stored as the
        // token.
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls.first().operation, QStringLiteral("checkLogin"));
        QCOMPARE(calls.first().userName, QStringLiteral("kim@example.org"));

        const QList<AccountItem> stored = accounts();
        QCOMPARE(stored.size(), 1);
        const AccountItem &a = stored.first();
        QCOMPARE(a.id, d.account().id);
        QCOMPARE(a.platform, QStringLiteral("eBay Kleinanzeigen"));
        // The form text is stored as typed. The trimmed name went to the adapter alone, so both
        // spaces are still here.
        QCOMPARE(a.username, QStringLiteral(" kim@example.org "));
        // Derived from the part of the user name before the @ sign, with the leading space kept,
        // because no account name was typed.
        QCOMPARE(a.accountname, QStringLiteral(" kim"));
        // The two checks belong together: the stored password is not the plain text, and
        // deciphering gives it back with its quotes and backslash unharmed.
        QVERIFY(a.password != QStringLiteral("pa'ss\"w\\rd"));
        QCOMPARE(decipher(a.password), QStringLiteral("pa'ss\"w\\rd"));
        QCOMPARE(a.token, QString::fromLatin1(kEbayReply));
        // listAccounts has already deciphered the token, so the column itself is read with plain
        // SQL.
        QVERIFY(AccountDatabase::isEnciphered(
            m_main->selectValue(QStringLiteral("SELECT token FROM accounts WHERE id=%1").arg(a.id))));
        QCOMPARE(a.postalcode, QStringLiteral("1011"));
        QCOMPARE(a.footer, QStringLiteral("Danke fürs Schauen"));
        QVERIFY(a.active);
        QCOMPARE(a.currency, QString());
        QCOMPARE(a.country, QStringLiteral("-137"));
        const QString refresh = m_main->getOption(QStringLiteral("adrefresh_%1").arg(a.id));
        QCOMPARE(refresh.size(), 19);
        QCOMPARE(m_main->getOption(QStringLiteral("adrefreshx_%1").arg(a.id)), refresh);

        // The token's account id shows when the account is opened again.
        SetupAccount again(a.platform, QString::number(a.id));
        // 4711 is the id in the stored reply, so the label proves that the token was read and
        // parsed on opening.
        QCOMPARE(field<QLabel>(again, "label_11")->text(), QStringLiteral("Zugangsdaten (Id: 4711)"));
    }

    // Each press of OK reports the first check that fails and nothing else. Once that field is
    // filled, the next press gets one check further.
    void checksReportOneAtATime()
    {
        openDatabase(QStringLiteral("sqlite"));
        MessageBoxRecorder boxes;
        ScriptedApiFactory factory;
        SetupAccount d(QStringLiteral("eBay Kleinanzeigen"), QString());
        const QStringList expected {
            QStringLiteral("Bitte einen Benutzernamen oder E-Mailadresse angeben"),
            QStringLiteral("Bitte Passwort angeben"),
            QStringLiteral("Bitte einen Namen angeben"),
            QStringLiteral("Bitte eine Postleitzahl angeben"),
        };
        // Runs parallel to the expected messages. With i = 1 the user name is already there, so OK
        // asks for the password, and _password is filled before the round with i = 2. The last
        // field is filled without another press, so no log-in is tried.
        const char *fields[] = { "_username", "_password", "_myname", "_postalcode" };
        for (int i = 0; i < expected.size(); ++i) {
            boxes.shown.clear();
            QVERIFY(EditorWait::pressOk(d));
            QCOMPARE(texts(boxes), QStringList { expected.at(i) });
            // A refused check must leave the buttons usable, or the user could not try again.
            QVERIFY(field<QWidget>(d, "buttonBox")->isEnabled());
            type(d, fields[i], QStringLiteral("x1234"));
        }
        QCOMPARE(factory.script().count(QStringLiteral("checkLogin")), 0);
        QVERIFY(accounts().isEmpty());
    }

    // The checks of this group are collected and reported in one press, unlike the ones that stop
    // at the first failure.
    void firstGroupChecksAllShown()
    {
        openDatabase(QStringLiteral("sqlite"));
        MessageBoxRecorder boxes;
        SetupAccount d(QStringLiteral("shpock"), QString());
        QVERIFY(EditorWait::pressOk(d));
        QCOMPARE(texts(boxes),
                 (QStringList { QStringLiteral("Die Angabe eines ungefähren Standorts ist Pflicht, versuche ihn über "
                                               "Deine Strasse zu finden"),
                                QStringLiteral("Wähle bitte eine Währung aus, die als Standard für Deine Anzeigen gilt") }));
        boxes.shown.clear();
        SetupAccount ebay(QStringLiteral("eBay Kleinanzeigen"), QString());
        fillEbay(ebay);
        // The form is otherwise complete, so the address in the footer is the one thing left to
        // complain about.
        field<QPlainTextEdit>(ebay, "_footer")->setPlainText(QStringLiteral("Mail: a@b.de"));
        QVERIFY(EditorWait::pressOk(ebay));
        QCOMPARE(boxes.count(), 1);
        QVERIFY(boxes.last().text.startsWith(QStringLiteral("Die Fußzeile darf keine E-Mailadresse enthalten")));
        QVERIFY(accounts().isEmpty());
    }

    void duplicateAccountRefused()
    {
        openDatabase(QStringLiteral("sqlite"));
        AccountItem a;
        a.platform = QStringLiteral("markt.de");
        a.username = QStringLiteral("Kim_Seller@example.org");
        const int id = storeAccount(a);
        MessageBoxRecorder boxes;
        ScriptedApiFactory factory;
        // For markt.de an empty answer counts as a check that could not be made, as refusedLogin
        // shows, so the scripted success comes with a result.
        factory.script().succeed(QStringLiteral("checkLogin"), QStringLiteral("{\"result\":{\"userId\":1}}"));
        // Clears the recorder first, so afterwards it holds the messages of this attempt alone.
        // The result is true just when the editor ended as accepted.
        const auto tryAdd = [&](const QString &user) {
            boxes.shown.clear();
            SetupAccount d(QStringLiteral("markt.de"), QString());
            fillEbay(d, user);
            return EditorWait::pressOk(d) && d.result() == QDialog::Accepted;
        };
        // Addresses are compared without regard to case. The next one differs from the stored
        // address in a single letter position, an X in place of the underscore; a LIKE pattern
        // would take the underscore as a wildcard and find a duplicate there.
        QVERIFY(!tryAdd(QStringLiteral("kim_seller@EXAMPLE.org")));
        QCOMPARE(texts(boxes), QStringList { QStringLiteral("Ein Konto mit gleichen Daten existiert bereits") });
        // "_" matches only itself.
        QVERIFY(tryAdd(QStringLiteral("kimXseller@example.org")));
        // Editing the account itself is no duplicate.
        SetupAccount edit(QStringLiteral("markt.de"), QString::number(id));
        fillEbay(edit, a.username);
        QVERIFY(EditorWait::pressOk(edit));
        QCOMPARE(edit.result(), int(QDialog::Accepted));
        // The stored account, edited in place, and kimXseller make two; the refused attempt left
        // no row.
        QCOMPARE(accounts().size(), 2);
    }

    // An account that could not be read is no new account: the form stays
    // empty, OK logs nothing in and stores nothing.
    void unreadAccountIsNotStoredAsNew_data() { DbTestEngine::addRows(); }
    void unreadAccountIsNotStoredAsNew()
    {
        QFETCH(QString, engine);
        if (engine == QLatin1String("mysql"))
            KV_REQUIRE_MARIADB();
        openDatabase(engine);
        QVERIFY(m_env->isValid());
        AccountItem a;
        a.platform = QStringLiteral("eBay Kleinanzeigen");
        a.username = QStringLiteral("kim@example.org");
        // Stored before the accounts are cut off, so the editor is given the id of a row that
        // exists but cannot be read.
        const int id = storeAccount(a);
        QVERIFY(id > 0);
        AccountsOutOfReach reach(*m_env);
        QVERIFY(reach.isReady());
        QVERIFY(reach.cutOff());
        MessageBoxRecorder boxes;
        ScriptedApiFactory factory;
        // The log-in would succeed if it were tried, so a missing row cannot be put down to a
        // refused password.
        factory.script().succeed(QStringLiteral("checkLogin"), QString::fromLatin1(kEbayReply));
        const QString unread = QStringLiteral("Das Konto konnte nicht gelesen werden, darum lässt es sich hier nicht "
                                              "speichern. Es ist unverändert gespeichert; öffne es später noch einmal.\n");

        SetupAccount d(a.platform, QString::number(id));
        QCOMPARE(field<QLineEdit>(d, "_username")->text(), QString());
        // The empty form is filled with another, complete account. Saving it would either add a
        // second row or overwrite the unread one.
        fillEbay(d, QStringLiteral("ole@example.org"));
        QVERIFY(EditorWait::pressOk(d));
        QVERIFY(factory.script().calls().isEmpty());
        if (m_env->isMySql())
            QCOMPARE(m_main->selectValue(QStringLiteral("SELECT COUNT(*) FROM accounts")), QStringLiteral("1"));
        QVERIFY(d.result() != QDialog::Accepted);
        // Told when the editor opens and again at OK.
        QCOMPARE(boxes.count(), 2);
        for (const MessageBoxRequest &told : boxes.shown)
            QVERIFY2(told.text.startsWith(unread), qPrintable(told.text));
    }

    void inactiveAccountStoredWithoutLogin()
    {
        openDatabase(QStringLiteral("sqlite"));
        MessageBoxRecorder boxes;
        ScriptedApiFactory factory;
        int windows = 0;
        // Accepts at once, so a window opened by mistake is counted and does not block the test.
        BrowserLogin::setWindow([&](BrowserLogin::Site, QWidget *, PersistentCookieJar *, const QString &,
                                    const QString &) {
            ++windows;
            return int(QDialog::Accepted);
        });
        // One platform with a log-in test and one with a browser log-in, since an inactive account
        // must skip both.
        for (const QString &platform : { QStringLiteral("eBay Kleinanzeigen"), QStringLiteral("willhaben.at") }) {
            SetupAccount d(platform, QString());
            fillEbay(d);
            type(d, "_myphone", QStringLiteral("0664"));
            field<QCheckBox>(d, "IsActive")->setChecked(false);
            QVERIFY(EditorWait::pressOk(d));
            QCOMPARE(d.result(), int(QDialog::Accepted));
        }
        QCOMPARE(factory.script().calls().size(), 0);
        QCOMPARE(windows, 0);
        for (const AccountItem &a : accounts()) {
            QVERIFY(!a.active);
            QCOMPARE(a.token, QString());
        }
    }

    // The columns ok, reply and error become the scripted outcome of checkLogin; message is how
    // the box has to begin. A call that succeeds can still end in a refusal, as the row without
    // status shows.
    void refusedLogin_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("message");
        // The phrase for an unknown user is replaced by a German text, while the error in the next
        // row is passed on as it came.
        QTest::newRow("ebay unknown user") << "eBay Kleinanzeigen" << false << "<message>Unknown user</message>"
                                           << "Unknown user"
                                           << "Benutzername oder Passwort falsch, bitte prüfe Deine Eingaben";
        QTest::newRow("ebay other") << "eBay Kleinanzeigen" << false << "" << "Netzwerkfehler" << "Netzwerkfehler";
        // The reply holds the phrase that is translated for eBay, yet Quoka's error text must be
        // shown, so the translation is bound to the platform.
        QTest::newRow("quoka keeps own text") << "Quoka" << false << "Unknown user" << "Konto gesperrt"
                                              << "Konto gesperrt";
        QTest::newRow("marktde captcha") << "markt.de" << false << "" << "Please solve the CAPTCHA"
                                         << "Du musst Dich zuerst über den Browser bei markt.de einloggen, ansonsten "
                                            "blockiert das Captcha.";
        QTest::newRow("marktde without status") << "markt.de" << true << "" << ""
                                                << "Die Zugangsdaten können gerade nicht geprüft werden, bitte "
                                                   "versuche es später noch einmal.";
        // The error repeats the password that fillEbay types; the two texts have to stay the same
        // for the masking to be tested.
        QTest::newRow("password not shown") << "markt.de" << false << "" << "Falsch: pa'ss\"w\\rd"
                                            << "Falsch: ***";
    }

    void refusedLogin()
    {
        QFETCH(QString, platform);
        QFETCH(bool, ok);
        QFETCH(QString, reply);
        QFETCH(QString, error);
        QFETCH(QString, message);
        openDatabase(QStringLiteral("sqlite"));
        MessageBoxRecorder boxes;
        ScriptedApiFactory factory;
        ApiScript::Outcome outcome;
        outcome.ok = ok;
        outcome.out = reply;
        outcome.error = error;
        factory.script().setOutcome(QStringLiteral("checkLogin"), outcome);
        SetupAccount d(platform, QString());
        fillEbay(d);
        field<QCheckBox>(d, "CompanyAccount")->setChecked(false);
        QVERIFY(EditorWait::pressOk(d));
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(boxes.count(), 1);
        QVERIFY2(boxes.last().text.startsWith(message + QStringLiteral("\n\n")), qPrintable(boxes.last().text));
        // How the account can be stored all the same.
        QVERIFY2(boxes.last().text.contains(QStringLiteral("Haken bei „Konto ist aktiv“ heraus")), qPrintable(boxes.last().text));
        QCOMPARE(boxes.last().kind, 1);
        QVERIFY(field<QWidget>(d, "tabWidget")->isEnabled());
        QVERIFY(accounts().isEmpty());
    }

    // After three refusals of the same entries the editor answers on its own, so four presses lead
    // to three requests.
    void unchangedRejectedEbayCredentials()
    {
        openDatabase(QStringLiteral("sqlite"));
        MessageBoxRecorder boxes;
        ScriptedApiFactory factory;
        factory.script().fail(QStringLiteral("checkLogin"), QStringLiteral("Unknown user"));
        SetupAccount d(QStringLiteral("eBay Kleinanzeigen"), QString());
        fillEbay(d);
        for (int i = 0; i < 4; ++i)
            QVERIFY(EditorWait::pressOk(d));
        QCOMPARE(factory.script().count(QStringLiteral("checkLogin")), 3);
        QCOMPARE(boxes.last().text, QStringLiteral("Die Zugangsdaten wurden nicht verändert und bereits als ungültig "
                                                   "zurückgewiesen. Prüfe Deine Eingabe."));
        QCOMPARE(boxes.last().kind, 2);
        // Changed entries are sent again. The two further presses both reach the adapter, which
        // brings the total from 3 to 5.
        type(d, "_password", QStringLiteral("neu"));
        QVERIFY(EditorWait::pressOk(d));
        QVERIFY(EditorWait::pressOk(d));
        QCOMPARE(factory.script().count(QStringLiteral("checkLogin")), 5);
    }

    void platformsWithoutLoginTest()
    {
        openDatabase(QStringLiteral("sqlite"));
        MessageBoxRecorder boxes;
        ScriptedApiFactory factory;
        SetupAccount d(QStringLiteral("gebraucht.de"), QString());
        fillEbay(d);
        QVERIFY(EditorWait::pressOk(d));
        QCOMPARE(texts(boxes), QStringList { QStringLiteral("Ungültiger Kontentyp") });
        QCOMPARE(boxes.last().kind, 2);
        // Refused before an adapter is made, in contrast to the case below, where the factory has
        // none to give.
        QCOMPARE(factory.script().adaptersCreated(), 0);
        QVERIFY(accounts().isEmpty());

        // A platform the program has no adapter for says so.
        boxes.shown.clear();
        factory.script().refusePlatform(QStringLiteral("markt.de"));
        SetupAccount m(QStringLiteral("markt.de"), QString());
        fillEbay(m);
        QVERIFY(EditorWait::pressOk(m));
        QCOMPARE(boxes.count(), 1);
        QVERIFY(boxes.last().text.contains(QStringLiteral("markt.de")));
        QVERIFY(accounts().isEmpty());
    }

    void shpockBrowserLogin_data()
    {
        QTest::addColumn<int>("result");
        QTest::newRow("logged in") << int(QDialog::Accepted);
        QTest::newRow("closed") << int(QDialog::Rejected);
    }

    void shpockBrowserLogin()
    {
        QFETCH(int, result);
        openDatabase(QStringLiteral("sqlite"));
        MessageBoxRecorder boxes;
        ScriptedApiFactory factory;
        // The name is built from a prefix and the trimmed user name, so the address with and
        // without surrounding spaces leads to one file, and the password has no part in it.
        const QString cookieFile = md5Hex(QStringLiteral("shpock_s@example.org")) + QStringLiteral("_cookie");
        QCOMPARE(BrowserLogin::cookieFileName(BrowserLogin::Site::Shpock, QStringLiteral(" s@example.org ")),
                 cookieFile);
        // A session saved under the former name (made with the password).
        const QString formerFile = md5Hex(QStringLiteral("shpock_s@example.orgpw")) + QStringLiteral("_cookie");
        {
            QFile old(m_env->dataDir() + formerFile);
            QVERIFY(old.open(QIODevice::WriteOnly));
            // Puts a session under the former name. The closed row later finds it under the new
            // one, so the editor carries the old file over.
            old.write("old=1; domain=.shpock.com; path=/\n");
        }
        // QVERIFY returns without a value and so cannot be used in the window function, which
        // returns an int. What the function sees is collected here instead; irregular findings add
        // entries and make the one comparison after OK fail.
        QStringList seen;
        BrowserLogin::setWindow([&](BrowserLogin::Site site, QWidget *parent, PersistentCookieJar *jar,
                                    const QString &user, const QString &password) {
            seen << QString::number(int(site)) << user << password;
            // The editor's log-in starts without the old session.
            if (!jar->cookiesForUrl(QUrl(QStringLiteral("https://www.shpock.com/"))).isEmpty())
                seen << QStringLiteral("old cookies");
            if (!qobject_cast<SetupAccount *>(parent))
                seen << QStringLiteral("no editor");
            QNetworkCookie session("sid", "new");
            session.setDomain(QStringLiteral(".shpock.com"));
            session.setPath(QStringLiteral("/"));
            // The cookie goes in whatever the result, so the closed row shows that the cookies of
            // a cancelled window are thrown away.
            jar->insertCookie(session);
            return result;
        });
        // Two hits make a real choice possible: the entry at index 1 is Graz, and that text has to
        // arrive in citylong.
        AccountLookups::setAddressSearch([](IApi *, const QString &) {
            return QStringList { QStringLiteral("48.2, 16.3|Wien"), QStringLiteral("47.0, 15.4|Graz") };
        });
        SetupAccount d(QStringLiteral("shpock"), QString());
        type(d, "_username", QStringLiteral(" s@example.org "));
        type(d, "_password", QStringLiteral("pw"));
        type(d, "_street", QStringLiteral("Ring"));
        // The typed street starts the address search, and the town list has to be filled before an
        // entry can be chosen.
        QVERIFY(EditorWait::settled(d));
        field<QComboBox>(d, "_city")->setCurrentIndex(1);
        field<QComboBox>(d, "CurrencyBox")->setCurrentIndex(1);
        QVERIFY(EditorWait::pressOk(d));
        // Removed before the checks, because a failing one leaves the function at once.
        AccountLookups::setAddressSearch({});

        QCOMPARE(seen, (QStringList { QString::number(int(BrowserLogin::Site::Shpock)), QStringLiteral("s@example.org"),
                                      QStringLiteral("pw") }));
        QCOMPARE(factory.script().count(QStringLiteral("checkLogin")), 0);
        QVERIFY(boxes.shown.first().text.startsWith(QStringLiteral("Es öffnet sich nun der Browser, logge Dich bei shpock ein")));
        QFile file(m_env->dataDir() + cookieFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        // Holds for both rows: no file with the .login ending may be left beside the cookie file,
        // whether the window was accepted or closed.
        QVERIFY(!QFile::exists(m_env->dataDir() + cookieFile + QStringLiteral(".login")));
        if (result == QDialog::Accepted) {
            QCOMPARE(d.result(), int(QDialog::Accepted));
            QVERIFY(content.contains("sid=new"));
            QVERIFY(!content.contains("old=1"));
            const QList<AccountItem> stored = accounts();
            QCOMPARE(stored.size(), 1);
            QCOMPARE(stored.first().citylong, QStringLiteral("47.0, 15.4|Graz"));
            QCOMPARE(stored.first().postalcode, QString());
            QCOMPARE(stored.first().currency, QStringLiteral("eur"));
            QCOMPARE(stored.first().country, QStringLiteral("Deutschland"));
            // The session is kept in the cookie file, so the token column stays empty.
            QCOMPARE(stored.first().token, QString());
        } else {
            // Closing the window keeps the old session and stores nothing.
            QCOMPARE(d.result(), int(QDialog::Rejected));
            QVERIFY(content.contains("old=1"));
            QVERIFY(!content.contains("sid=new"));
            QVERIFY(accounts().isEmpty());
            QVERIFY(field<QWidget>(d, "buttonBox")->isEnabled());
        }
    }

    void willhabenLogins()
    {
        openDatabase(QStringLiteral("sqlite"));
        MessageBoxRecorder boxes;
        UrlRecorder urls;
        ScriptedApiFactory factory;
        QList<BrowserLogin::Site> sites;
        BrowserLogin::setWindow([&](BrowserLogin::Site site, QWidget *, PersistentCookieJar *, const QString &,
                                    const QString &) {
            sites << site;
            return int(QDialog::Rejected); // the result does not matter here
        });
        {
            SetupAccount d(QStringLiteral("willhaben.at"), QString());
            fillEbay(d, QStringLiteral("wh-user"));
            type(d, "_myphone", QStringLiteral("0664"));
            QVERIFY(EditorWait::pressOk(d));
            // Accepted although the window function answered with a rejection; the shpock editor
            // refuses to store in that case.
            QCOMPARE(d.result(), int(QDialog::Accepted));
            QCOMPARE(sites, QList<BrowserLogin::Site> { BrowserLogin::Site::Willhaben });
        }
        // A marketplace shop: no password, no browser, no login test.
        sites.clear();
        boxes.shown.clear();
        SetupAccount shop(QStringLiteral("willhaben.at"), QString());
        // The partner id is what sets this account apart as a shop. No password is typed, and the
        // editor must not ask for one.
        type(shop, "PartnerId", QStringLiteral("P-77"));
        type(shop, "_username", QStringLiteral("shop@example.org"));
        type(shop, "_myname", QStringLiteral("Shop"));
        type(shop, "_myphone", QStringLiteral("01"));
        type(shop, "_postalcode", QStringLiteral("1010"));
        QVERIFY(EditorWait::pressOk(shop));
        QCOMPARE(shop.result(), int(QDialog::Accepted));
        QVERIFY2(boxes.shown.isEmpty(), qPrintable(texts(boxes).join('|')));
        QVERIFY(sites.isEmpty());
        QCOMPARE(factory.script().calls().size(), 0);
        const QList<AccountItem> stored = accounts();
        QCOMPARE(stored.size(), 2);
        // The partner id is kept in extradata and also becomes the account name, which is taken
        // from the user name elsewhere.
        QCOMPARE(stored.at(1).extradata, QStringLiteral("P-77"));
        QCOMPARE(stored.at(1).accountname, QStringLiteral("P-77"));
        QCOMPARE(stored.at(1).country, QStringLiteral("-141"));
        // The recorder covers both saves, so a single URL means that just one of them opened a
        // page; its ending carries the md5 of the shop's partner id.
        QCOMPARE(urls.openedUrls().size(), 1);
        QVERIFY(urls.openedUrls().first().endsWith(QStringLiteral("/help-willhaben-shops?tk=")
                                                   + md5Hex(QStringLiteral("P-77"))));
    }

    void changedEbayFooterQueuesReupload_data()
    {
        QTest::addColumn<bool>("agree");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }

    void changedEbayFooterQueuesReupload()
    {
        QFETCH(bool, agree);
        openDatabase(QStringLiteral("sqlite"));
        AccountItem a;
        a.active = true;
        a.platform = QStringLiteral("eBay Kleinanzeigen");
        a.username = QStringLiteral("kim@example.org");
        // This row bypasses the editor, so the password has to be enciphered here for the editor
        // to read it back.
        a.password = CredentialCipher(CredentialCipher::Kind::Accounts).encryptText(QStringLiteral("pw"));
        a.myname = QStringLiteral("Kim");
        a.postalcode = QStringLiteral("10115");
        const int id = storeAccount(a);
        MessageBoxRecorder boxes;
        // The answer is queued before the question comes up, since the box is answered while
        // pressOk is still running.
        boxes.answerNext(agree);
        ScriptedApiFactory factory;
        SetupAccount d(a.platform, QString::number(id));
        // Inserted at the cursor, as typed text would be. The stored row has no footer, so this is
        // a real change.
        field<QPlainTextEdit>(d, "_footer")->insertPlainText(QStringLiteral("Neue Fußzeile"));
        QVERIFY(EditorWait::pressOk(d));
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(boxes.last().title, QStringLiteral("Änderungen übernehmen"));
        // Only the account is named; the main window makes the statements
        // when the settings close.
        QCOMPARE(qApp->property("doupdateebay").toString(), agree ? QString::number(id) : QString());
        QCOMPARE(qApp->property("doupdateebayselect").toString(), QString());
        if (!agree)
            return;
        // A second edit of the same account asks for it once; another
        // account is added.
        ReuploadRequest::add(id);
        ReuploadRequest::add(id + 5);
        // The editor has already queued id, so add(id) changes nothing and the list grows by id +
        // 5 alone. Taking the list also empties it, which the second take confirms.
        QCOMPARE(ReuploadRequest::take(), QList<int>({ id, id + 5 }));
        QCOMPARE(qApp->property("doupdateebay").toString(), QString());
        QCOMPARE(ReuploadRequest::take(), QList<int>());
    }

    void ebayContactData()
    {
        openDatabase(QStringLiteral("sqlite"));
        ScriptedApiFactory factory;
        factory.script().succeed(QStringLiteral("checkLogin"), QString::fromLatin1(kEbayReply));
        SetupAccount d(QStringLiteral("eBay Kleinanzeigen"), QString());
        type(d, "_username", QStringLiteral("kim@example.org"));
        // A field the user has filled must survive the fetch, while the empty ones take the
        // platform's data.
        type(d, "_myname", QStringLiteral("Schon da"));
        type(d, "_password", QStringLiteral("pw"));
        QMetaObject::invokeMethod(&d, "on__password_editingFinished");
        QVERIFY(EditorWait::settled(d));
        QCOMPARE(factory.script().callLines(),
                 QStringList { QStringLiteral("ebay kleinanzeigen#0 checkLogin(1)") });
        QCOMPARE(field<QLineEdit>(d, "_myname")->text(), QStringLiteral("Schon da"));
        QCOMPARE(field<QLineEdit>(d, "_myphone")->text(), QStringLiteral("030 1234"));
        QCOMPARE(field<QPlainTextEdit>(d, "_impress")->toPlainText(), QStringLiteral("Kim GmbH"));
        QCOMPARE(field<QLineEdit>(d, "_street")->text(), QStringLiteral("Hauptstr. 1"));
        QCOMPARE(field<QLineEdit>(d, "_postalcode")->text(), QStringLiteral("10115"));
        QCOMPARE(m_zipCalls, 1);
        // With a postal code nobody is asked again.
        QMetaObject::invokeMethod(&d, "on__password_editingFinished");
        QVERIFY(EditorWait::settled(d));
        QCOMPARE(factory.script().calls().size(), 1);
    }

    void ebayContactDataEdgeReplies_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("reply");
        // Without a number in front there is no postal code to split off, and the town must not
        // end up in that field.
        QTest::newRow("single word location")
            << true << "{\"preferences\":{\"address\":{\"location\":{\"name\":\"Berlin\"}}}}";
        QTest::newRow("not json") << true << "<html>";
        QTest::newRow("no preferences") << true << "{\"accountType\":\"PRIVATE\"}";
        // The text is complete and usable, but the call failed, so nothing of it may be taken
        // over.
        QTest::newRow("refused") << false << QString::fromLatin1(kEbayReply);
    }

    void ebayContactDataEdgeReplies()
    {
        QFETCH(bool, ok);
        QFETCH(QString, reply);
        openDatabase(QStringLiteral("sqlite"));
        ScriptedApiFactory factory;
        ApiScript::Outcome outcome;
        outcome.ok = ok;
        outcome.out = reply;
        outcome.error = QStringLiteral("nein");
        factory.script().setOutcome(QStringLiteral("checkLogin"), outcome);
        MessageBoxRecorder boxes;
        SetupAccount d(QStringLiteral("eBay Kleinanzeigen"), QString());
        type(d, "_username", QStringLiteral("kim@example.org"));
        type(d, "_password", QStringLiteral("pw"));
        QMetaObject::invokeMethod(&d, "on__password_editingFinished");
        QVERIFY(EditorWait::settled(d));
        QCOMPARE(factory.script().count(QStringLiteral("checkLogin")), 1);
        QCOMPARE(field<QLineEdit>(d, "_postalcode")->text(), QString());
        QCOMPARE(field<QLineEdit>(d, "_myname")->text(), QString());
        // A failed fetch of contact data stays silent, whereas a refusal at OK brings up a box.
        QVERIFY(boxes.shown.isEmpty());
    }

    void willhabenProfile()
    {
        openDatabase(QStringLiteral("sqlite"));
        const QString user = QStringLiteral("wh-user");
        // The key contains the md5 of the user name, so the tokens of this account can be told
        // from an option such as keep_t.
        m_main->setOption(md5Hex(user) + QStringLiteral("_token"), QStringLiteral("alt"));
        m_main->setOption(QStringLiteral("keep_t"), QStringLiteral("1"));
        ScriptedApiFactory factory;
        int pages = 0;
        AccountLookups::setProfilePage([&pages](IApi *api) {
            ++pages;
            if (!api)
                return QString();
            // The tags vary: one input closes with a slash, the postal code has spaces around it,
            // and the country is the option marked as selected instead of the first.
            return QStringLiteral("<input name=\"firstName\" value=\"Kim\" /><input name=\"lastName\" value=\"Berg\">"
                                  "<input name=\"addressPostcode\" value=\" 8010 \"><input name=\"telephone\" "
                                  "value=\"0664 1\"><select name=\"countryId\"><option value=\"-141\">AT</option>"
                                  "<option value=\"-137\" selected>DE</option></select>");
        });
        QStringList zips;
        // Notes country and postal code of each lookup, so the order in which the form was filled
        // can be told afterwards.
        AccountLookups::setWillhabenZipLookup([&zips](const QString &country, const QString &zip) {
            zips << country + QLatin1Char('/') + zip;
            return QStringLiteral("8010=Graz");
        });
        SetupAccount d(QStringLiteral("willhaben.at"), QString());
        type(d, "_myname", QStringLiteral("Alt"));
        type(d, "_username", user);
        type(d, "_password", QStringLiteral("pw"));
        // For willhaben the fetch starts when the user name is left; the eBay tests trigger it
        // through the password field.
        QMetaObject::invokeMethod(&d, "on__username_editingFinished");
        QVERIFY(EditorWait::settled(d));
        AccountLookups::setWillhabenZipLookup({});
        QCOMPARE(pages, 1);
        QCOMPARE(factory.script().callLines(), QStringList { QStringLiteral("willhaben.at#0 checkLogin(1)") });
        // First and last name are joined with a space and replace the name already typed, whereas
        // eBay's data leaves a filled field alone.
        QCOMPARE(field<QLineEdit>(d, "_myname")->text(), QStringLiteral("Kim Berg"));
        QCOMPARE(field<QLineEdit>(d, "_myphone")->text(), QStringLiteral("0664 1"));
        QCOMPARE(field<QLineEdit>(d, "_postalcode")->text(), QStringLiteral("8010"));
        // The first lookup still carries -141 while the form ends up on -137, so the postal code
        // was set before the country from the page.
        QCOMPARE(zips.first(), QStringLiteral("-141/8010"));
        QCOMPARE(field<QComboBox>(d, "_city")->currentText(), QStringLiteral("Graz"));
        QCOMPARE(field<QComboBox>(d, "_country")->currentData().toString(), QStringLiteral("-137"));
        // Without an @ sign the whole user name becomes the account name.
        QCOMPARE(field<QLineEdit>(d, "_accountname")->text(), user);
        // The account's stale willhaben tokens are gone, other options stay.
        QCOMPARE(m_main->getOption(md5Hex(user) + QStringLiteral("_token")), QString());
        QCOMPARE(m_main->getOption(QStringLiteral("keep_t")), QStringLiteral("1"));
    }

    void contactDataOnlyWhereThePlatformHasIt()
    {
        openDatabase(QStringLiteral("sqlite"));
        ScriptedApiFactory factory;
        // Leaving the password field must start nothing for these two, although user name and
        // password are both filled in.
        for (const QString &platform : { QStringLiteral("markt.de"), QStringLiteral("Quoka") }) {
            SetupAccount d(platform, QString());
            type(d, "_username", QStringLiteral("kim@example.org"));
            type(d, "_password", QStringLiteral("pw"));
            QMetaObject::invokeMethod(&d, "on__password_editingFinished");
            QVERIFY(EditorWait::settled(d));
        }
        // Counts adapters and not calls, so building one without using it would fail as well.
        QCOMPARE(factory.script().adaptersCreated(), 0);
    }
};

QTEST_MAIN(TestSetupAccountSave)
#include "tst_setupaccount_save.moc"
