/*
 * Drives the SetupJtl dialog as a seller would: widgets are found by object name, typed into and
 * clicked, and the outcome is read from the widgets, the recorded message boxes and the rows of
 * the main database. initTestCase first points ODBC at the SQLite driver, so that connection tests
 * started from the dialog really open the fixture. A test that needs a dialog then builds an Env,
 * which opens the main database, adds target accounts and fills the JTL-Wawi fixture. Tests of
 * stored interfaces go from storeRow through the dialog's constructor, an edit and accept() back
 * to storedRow, and compare. The fixture's folder is shared by the whole process, so a test that
 * moves or locks it has to undo that.
 */
#include "BusyWait.h"
#include "DbTestEngine.h"
#include "JtlFixture.h"
#include "MessageBoxRecorder.h"
#include "NamedChild.h"
#include "UrlRecorder.h"

#include "common/PeerCall.h"
#include "db/Dbfunc.h"
#include "db/ShopInterface.h"
#include "shops/JtlConnection.h"
#include "shops/setup/SetupJtl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

using Fields = QMap<int, QString>;

namespace {

// The SQLite ODBC driver, registered under the name of the Windows SQL
// Server driver, so the connection text the dialog builds reaches the
// fixture. Only this test process sees it (ODBCSYSINI).
QString sqliteOdbcDriver()
{
    // Tried in order, the first file that exists wins.
    for (const char *path : { "/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so", "/usr/lib/aarch64-linux-gnu/odbc/libsqlite3odbc.so",
                              "/usr/lib/odbc/libsqlite3odbc.so", "/usr/local/lib/libsqlite3odbc.so" }) {
        if (QFile::exists(QLatin1String(path)))
            return QLatin1String(path);
    }
    // None of the known places has the driver: the bare file name leaves the search to the
    // system's library loader. If that fails too, the connection tests fail with the driver
    // manager's message.
    return QStringLiteral("libsqlite3odbc.so");
}

// Takes the column names from the keys of a real row, so a column added to extapis later is
// compared without a change here. With an empty table the list is empty and a loop over it checks
// nothing; callers need at least one stored row.
QStringList extapisColumns(Dbfunc &db)
{
    QStringList columns;
    const DbRows rows = db.selectRows(QStringLiteral("SELECT * FROM extapis"));
    if (!rows.isEmpty())
        columns = rows.first().keys();
    return columns;
}

// A missing id gives an empty row, whose values read as "" or 0 instead of failing. A test that
// expects an empty value should therefore know that the row exists.
DbRow storedRow(Dbfunc &db, int id)
{
    const DbRows rows = db.selectRows(QStringLiteral("SELECT * FROM extapis WHERE id=") + QString::number(id));
    return rows.isEmpty() ? DbRow() : rows.first();
}

QComboBox *combo(QObject *d, const char *name)
{
    return child<QComboBox>(d, name);
}

} // namespace

// The JTL-Wawi interface dialog: the connection and its test through the
// JTL-Wawi readers against the SQLite fixture (reached through QODBC with a
// driver registered as "SQL Server"), the source lists, the category tree
// and what saving writes into the extapis row.
class TstSetupJtl : public QObject
{
    Q_OBJECT

    struct Env
    {
        // Build this before the dialog and let it outlive it: SetupJtl is handed only a row id and
        // a parent, so it works on the main database opened here. The accounts are added before
        // any dialog fills its boxes. Each of the three platforms gets one account, which is why
        // index 1 of an account box is that account and index 0 the "please choose" entry.
        explicit Env(const QString &engineName = QStringLiteral("sqlite"))
            : engine(engineName)
            , wawi(wawiDir())
        {
            qApp->setProperty("currentDataPath", engine.dataDir());
            db = engine.openMain();
            ebay = account(QStringLiteral("eBay Kleinanzeigen"), QStringLiteral("Kleinanzeigen Laden"));
            markt = account(QStringLiteral("markt.de"), QStringLiteral("Markt Laden"));
            shpock = account(QStringLiteral("Shpock"), QStringLiteral("Shpock Laden"));
            fill();
        }

        // One folder for the whole process, usable without an Env, because addRoundTripRows needs
        // the path while the data rows are built. It is a subfolder of the temporary directory so
        // that roundTrip can rename it and still stay inside. Each call also creates the folder
        // when it is missing.
        static QString wawiDir()
        {
            static QTemporaryDir dir;
            QDir(dir.path()).mkpath(QStringLiteral("wawi"));
            return dir.filePath(QStringLiteral("wawi"));
        }

        // Returns the new row's id, the number that the extapis account columns store.
        int account(const QString &platform, const QString &name)
        {
            return db->insertRecord({ { "platform", platform }, { "accountname", name }, { "username", name },
                                      { "active", 1 } },
                                    QStringLiteral("accounts"));
        }

        // The numbers and the order of insertion matter to the tests: rows go in unsorted where a
        // list is expected sorted, and ids such as 500003's group 3 or eBay user 7 come back as
        // stored codes in the round-trip rows.
        void fill()
        {
            // The multi flag and the language of the name belong together in this data: attribute
            // 12 has the flag 1 and its name under kSprache 1, while 13 and 20 have 0 and their
            // names under kSprache 0.
            auto attribute = [this](int id, int multi, int type, const QString &group, int sort) {
                wawi.insert(QStringLiteral("tAttribut"),
                            { { "kAttribut", id }, { "nIstMehrsprachig", multi }, { "cBeschreibung", "" },
                              { "kFeldTyp", type }, { "cGruppeName", group }, { "nIstFreifeld", 1 },
                              { "nReadOnly", 0 }, { "nSortierung", sort } });
            };
            // Attributes 12, 13 and 14 end the description list in the order of group and then
            // sort number: A/1, A/2, B/1. Attribute 20 with field type 10 turns up in the price
            // list instead, and its own number is the stored code: a price field of "20" shows as
            // Aktionspreis.
            attribute(12, 1, 12, QStringLiteral("A"), 1);
            wawi.insert(QStringLiteral("tAttributSprache"), { { "kAttribut", 12 }, { "kSprache", 1 }, { "cName", "Untertitel" } });
            attribute(13, 0, 3, QStringLiteral("A"), 2);
            wawi.insert(QStringLiteral("tAttributSprache"), { { "kAttribut", 13 }, { "kSprache", 0 }, { "cName", "Pflegehinweis" } });
            attribute(14, 1, 12, QStringLiteral("B"), 1); // without a name
            attribute(20, 0, 10, QStringLiteral("A"), 1);
            wawi.insert(QStringLiteral("tAttributSprache"), { { "kAttribut", 20 }, { "kSprache", 0 }, { "cName", "Aktionspreis" } });
            wawi.insert(QStringLiteral("tKundenGruppe"), { { "kKundenGruppe", 1 }, { "cName", "Endkunden" } });
            wawi.insert(QStringLiteral("tKundenGruppe"), { { "kKundenGruppe", 3 }, { "cName", "Händler" } });
            // Platform 30 goes in before 5, yet the dialog's list is expected as 1, 2, 5, 30, so
            // the test notices when the sorting by number is lost. Platform 1 appears there as
            // "Alle Bilder", not under its name from this table.
            const QList<QPair<int, QString>> platforms{ { 1, "JTL-Wawi" }, { 2, "JTL-Shop" }, { 30, "eBay" }, { 5, "Amazon" } };
            int picture = 1;
            for (const auto &p : platforms) {
                wawi.insert(QStringLiteral("tPlattform"), { { "nPlattform", p.first }, { "cName", p.second } });
                wawi.insert(QStringLiteral("tArtikelbildPlattform"),
                            { { "kBild", picture++ }, { "kArtikel", 1 }, { "kPlattform", p.first }, { "nNr", 1 } });
            }
            // Shops and eBay users are inserted with the higher number first. The account list
            // must still show shop 4 (Hauptshop) before 6 (Outlet), and user 7 before 9.
            wawi.insert(QStringLiteral("tShop"), { { "kShop", 6 }, { "cName", "Outlet" } });
            wawi.insert(QStringLiteral("tShop"), { { "kShop", 4 }, { "cName", "Hauptshop" } });
            wawi.insert(QStringLiteral("ebay_user"), { { "kEbayuser", 9 }, { "Name", "zweiter" } });
            wawi.insert(QStringLiteral("ebay_user"), { { "kEbayuser", 7 }, { "Name", "ebay-haendler" } });
            // The second number is the parent, 0 for a top category: Stühle and Tische hang below
            // Möbel. Garten has the highest number but is expected before Möbel in the tree, which
            // tells sorting by name from sorting by number.
            wawi.category(1, 0, QStringLiteral("Möbel"));
            wawi.category(2, 1, QStringLiteral("Stühle"));
            wawi.category(3, 1, QStringLiteral("Tische"));
            wawi.category(4, 0, QStringLiteral("Garten"));
        }

        // The connection fields as the seller types them for the fixture.
        void typeConnection(SetupJtl &d, const QString &password = QStringLiteral("geheim"))
        {
            // Only fills in the fields; the caller still has to click the test button, and to give
            // a name and an account before saving. The database field carries the path of the
            // SQLite file, since the driver opens whatever DATABASE names. AuthType index 1 is the
            // user and password login, without which Uid and Pwd would not be in the connection
            // text.
            child<QLineEdit>(&d, "Hostname")->setText(QStringLiteral("SRV\\JTL"));
            child<QLineEdit>(&d, "Databasename")->setText(wawi.path());
            combo(&d, "AuthType")->setCurrentIndex(1);
            child<QLineEdit>(&d, "Username")->setText(QStringLiteral("sa"));
            child<QLineEdit>(&d, "Password")->setText(password);
        }

        // A stored row as the dialog would write it (credentials enciphered).
        int storeRow(const QMap<int, QString> &fields, int stock = -10, int overwrite = 0, const QString &fix = {},
                     int ebayAccount = -1)
        {
            // Writes through ShopInterface and not by plain SQL, so that the password and the
            // manual connection text are stored in the form the dialog reads back. Returns 0 when
            // saving fails; 0 is also the id that opens a dialog for a new interface, so a test
            // should check it where that would mislead.
            ShopInterface s;
            s.type = QStringLiteral("jtl");
            s.name = QStringLiteral("Wawi");
            s.stockCode = stock;
            s.overwriteAll = overwrite;
            s.fixText = fix;
            // A negative number stands for the Env's own eBay account, so that 0 or the id of a
            // deleted account can still be passed on purpose.
            s.accounts.ebay = ebayAccount < 0 ? ebay : ebayAccount;
            // A complete interface that passes the checks on saving. By number, as the tests use
            // them: 1 host, 2 port, 3 database, 4 user, 5 password, 6 login kind, 7 manual
            // connection text, 8 price source, 10 category, 13 picture set and 14 the account
            // within that set.
            const QMap<int, QString> defaults{ { 1, "SRV\\JTL" }, { 2, "1433" }, { 3, wawi.path() }, { 4, "sa" },
                                               { 5, "geheim" }, { 6, "1" }, { 7, "" }, { 8, "-10" }, { 9, "-10" },
                                               { 10, "0" }, { 11, "0" }, { 12, "" }, { 13, "1" }, { 14, "0" },
                                               { 15, "1" }, { 16, "0" } };
            // A test names only the fields it cares about: { { 10, "3" } } changes the category
            // and leaves the other fifteen at their defaults. A field given as an empty string
            // counts as given and replaces the default.
            for (int n = 1; n <= 16; ++n)
                s.setField(n, fields.value(n, defaults.value(n)));
            return s.save(*db) ? s.id : 0;
        }

        // Ads of an interface carry this uid, an underscore and a number as externalid, so tests
        // build their items rows from it.
        QString uidOf(int id) { return storedRow(*db, id).value(QStringLiteral("extapis_uid")).toString(); }

        // Members are destroyed from the last to the first: db closes its connection before the
        // engine below it goes away. Keep db declared after engine.
        DbTestEngine engine;
        std::unique_ptr<Dbfunc> db;
        JtlFixture wawi;
        MessageBoxRecorder boxes;
        UrlRecorder urls;
        int ebay = 0;
        int markt = 0;
        int shpock = 0;
    };

    static void addRoundTripRows(const QString &engine)
    {
        // The engine becomes part of the row name, since the rows are added once per engine and
        // would otherwise have the same names in the test output. The streamed values must follow
        // the column order of roundTrip_data: fields, stock, unreachable, price text, engine.
        auto row = [&engine](const char *name) -> QTestData & { return QTest::newRow(qPrintable(QLatin1String(name) + ' ' + engine)); };

        // Blanks around user and password have to survive, and the password's semicolon and braces
        // must not break the connection text apart. Price 500003 is customer group 3, and picture
        // account 7 the user ebay-haendler of set 30.
        row("built, database entries")
            << Fields{ { 2, "1444" }, { 4, " sa " }, { 5, " p;w{d} " }, { 8, "500003" }, { 9, "13" },
                                   { 10, "3" }, { 11, "1" }, { 12, "Kopf\nzeile" }, { 13, "30" }, { 14, "7" },
                                   { 15, "0" }, { 16, "12" } }
            << -9 << false << "Gruppe: Händler" << engine;
        // Login kind 0 leaves the typed user and password out of the connection text, but the
        // stored ones must still be there after saving. Account 4 of picture set 2 is the
        // Hauptshop.
        row("windows account, shop pictures")
            << Fields{ { 6, "0" }, { 8, "-7" }, { 9, "-10001" }, { 13, "2" }, { 14, "4" } } << -8 << false
            << "Amazon Standard Preis" << engine;
        // No list has these codes. The dialog shows a placeholder, and saving must write back 4711
        // and the others, not the code of the first entry.
        row("values the lists lack")
            << Fields{ { 8, "4711" }, { 9, "4712" }, { 16, "4713" }, { 13, "99" }, { 14, "3" } } << -7
            << false << "Unbekanntes Feld" << engine;
        // The set exists but has only the users 7 and 9; account 8 must be kept all the same.
        row("picture account the database lacks")
            << Fields{ { 13, "30" }, { 14, "8" } } << -10 << false << "Standard Endkundenpreis" << engine;
        // The true makes roundTrip hide the fixture while the dialog opens. The stored codes must
        // outlast that failed connection and be matched with the lists once the test succeeds.
        row("connection failed at opening, then tested")
            << Fields{ { 8, "500003" }, { 9, "12" }, { 16, "13" }, { 13, "30" }, { 14, "7" }, { 10, "2" } }
            << -9 << true << "Gruppe: Händler" << engine;
        // A filled field 7 makes the dialog use the manual text, while the host "alt", which is
        // not used, has to stay in the row. The path is put together from wawiDir() because no Env
        // exists yet to ask for wawi.path().
        row("manual connection text")
            << Fields{ { 7, "DRIVER={SQL Server};DATABASE=" + Env::wawiDir() + "/jtlwawi.sqlite;Pwd=x;" },
                                   { 1, "alt" }, { 6, "1" }, { 8, "20" } }
            << -10 << false << "Aktionspreis" << engine;
    }
    // A member, so that the folder with the ODBC settings lasts until the last test has run; the
    // driver manager looks there when a connection is opened.
    QTemporaryDir m_odbcDir;

private slots:
    void initTestCase()
    {
        // A skip in initTestCase skips the whole class, including the tests that would not need
        // ODBC.
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC")))
            QSKIP("no Qt ODBC driver");
        // The section name has to equal the name in DRIVER={SQL Server} of the dialog's connection
        // text, as that is how the driver manager finds the library.
        QFile ini(m_odbcDir.filePath(QStringLiteral("odbcinst.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[SQL Server]\nDescription=SQLite3 as SQL Server for tests\nDriver=%1\n"
                                 "[SQLite3]\nDriver=%1\n")
                      .arg(sqliteOdbcDriver())
                      .toUtf8());
        // Closed here so that the text is on disk before a connection reads it.
        ini.close();
        // Opening for writing is enough to create the empty file, and the temporary object closes
        // it at once. The folder then has both files that the driver manager expects in it.
        QFile(m_odbcDir.filePath(QStringLiteral("odbc.ini"))).open(QIODevice::WriteOnly);
        // Set before the first test opens a connection: from here on the driver manager takes its
        // drivers from this folder and not from the system's settings.
        qputenv("ODBCSYSINI", m_odbcDir.path().toLocal8Bit());
    }

    void buildsTheConnectionText_data()
    {
        QTest::addColumn<int>("access");
        QTest::addColumn<QString>("manual");
        QTest::addColumn<QString>("expected");
        // The test types neither database nor port, so eazybusiness and 1433 are the dialog's own
        // defaults. User and password are typed in this row too and must not appear.
        QTest::newRow("windows account")
            << 0 << QString() << "DRIVER={SQL Server};SERVER=SRV\\JTL;DATABASE=eazybusiness;Trusted_Connection=True;Port=1433";
        QTest::newRow("user and password as typed")
            << 1 << QString() << "DRIVER={SQL Server};SERVER=SRV\\JTL;DATABASE=eazybusiness;Uid= sa ;Pwd= pw ;Port=1433";
        // The line breaks, with or without a carriage return, vanish and the ends are trimmed.
        // What is left is used as it is, with no server or port from the other fields added.
        QTest::newRow("manual on three lines")
            << 0 << "  DRIVER={SQL Server};\r\nSERVER=x;\nDATABASE=y;  \n" << "DRIVER={SQL Server};SERVER=x;DATABASE=y;";
    }
    void buildsTheConnectionText()
    {
        QFETCH(int, access);
        QFETCH(QString, manual);
        QFETCH(QString, expected);
        Env e;
        SetupJtl d(0, nullptr);
        child<QLineEdit>(&d, "Hostname")->setText(QStringLiteral("SRV\\JTL"));
        combo(&d, "AuthType")->setCurrentIndex(access);
        child<QLineEdit>(&d, "Username")->setText(QStringLiteral(" sa "));
        child<QLineEdit>(&d, "Password")->setText(QStringLiteral(" pw "));
        // A null string means "built from the fields"; an empty but non-null text would select the
        // manual kind.
        if (!manual.isNull()) {
            child<QRadioButton>(&d, "ConnectionType_2")->setChecked(true);
            child<QPlainTextEdit>(&d, "ConnectionString")->setPlainText(manual);
        }
        QCOMPARE(d.buildConnectionString(), expected);
    }

    // The keyboard passes the inputs in the order of the tabs' rows.
    void tabOrder()
    {
        Env e;
        SetupJtl d(0, nullptr);
        // Object names in the expected order, across the pages of the tab widget. A new input has
        // to be added at its place here to be checked; widgets not named are passed over.
        const QStringList order{ "ConnectionType_1", "InstanceName", "Hostname", "Port", "Databasename", "AuthType",
                                 "Username", "Password", "ConnectionType_2", "ConnectionString",
                                 "ConnectionTestButton", "accountEbayBox", "accountMarktBox", "accountQuokaBox",
                                 "accountShpockBox", "accountWillhabenBox", "PriceField", "ImagesFrom",
                                 "ImagesFromAccount", "TitleField", "DescField", "AutoHeaderText", "StockField",
                                 "AutoRoundDown", "Overwrite", "AddNewAuto", "NoVariants", "CatTree", "FixText" };
        QStringList seen;
        // From the tab bar on, as the keyboard goes.
        QWidget *w = child<QWidget>(&d, "tabWidget");
        // The focus chain is a ring, so a missing widget would keep the loop going forever; 5000
        // steps end it and the comparison then shows the gap. Hidden and disabled widgets are part
        // of the chain as well, so pages need not be opened or enabled first.
        for (int i = 0; i < 5000 && seen.size() < order.size(); ++i) {
            w = w->nextInFocusChain();
            if (order.contains(w->objectName()) && !seen.contains(w->objectName()))
                seen << w->objectName();
        }
        QCOMPARE(seen, order);
    }

    void connectionKindSwitchesTheFields()
    {
        Env e;
        SetupJtl d(0, nullptr);
        auto *user = child<QLineEdit>(&d, "Username");
        // A new interface starts with the Windows account, which needs no user name.
        QVERIFY(!user->isEnabled());
        child<QRadioButton>(&d, "ConnectionType_2")->setChecked(true);
        QVERIFY(!child<QLineEdit>(&d, "Hostname")->isEnabled());
        QVERIFY(child<QPlainTextEdit>(&d, "ConnectionString")->isEnabled());
        child<QRadioButton>(&d, "ConnectionType_1")->setChecked(true);
        QVERIFY(child<QLineEdit>(&d, "Hostname")->isEnabled());
        // Going back to the built connection must not simply enable all its fields: user and
        // password also depend on AuthType, which is still at the Windows account. Only the change
        // to index 1 below frees them.
        QVERIFY(!user->isEnabled());
        QVERIFY(!child<QLineEdit>(&d, "Password")->isEnabled());
        combo(&d, "AuthType")->setCurrentIndex(1);
        QVERIFY(user->isEnabled());
        QCOMPARE(child<QLineEdit>(&d, "Password")->echoMode(), QLineEdit::Password);
    }

    // A successful test fills the lists from the database, each entry once
    // however often it runs.
    void testFillsTheLists()
    {
        Env e;
        SetupJtl d(0, nullptr);
        auto *ok = d.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
        // A new interface has no tested connection, so saving and the pages that need lists from
        // the database are locked.
        QVERIFY(!ok->isEnabled());
        QVERIFY(!child<QWidget>(&d, "tab_2")->isEnabled());
        e.typeConnection(d);
        // click() returns only after the connection test is over, so the results can be checked on
        // the next line without waiting.
        child<QPushButton>(&d, "ConnectionTestButton")->click();
        QCOMPARE(e.boxes.count(), 1);
        QCOMPARE(e.boxes.last().text, QStringLiteral("Die Verbindung zur SQL Datenbank wurde erfolgreich hergestellt"));
        // The second run is there for the counts below: lists that were added to and not rebuilt
        // would have their database entries twice.
        child<QPushButton>(&d, "ConnectionTestButton")->click();
        QVERIFY(ok->isEnabled());
        QVERIFY(child<QWidget>(&d, "tab_2")->isEnabled());
        QVERIFY(child<QWidget>(&d, "tabCat")->isEnabled());
        // isHidden() and not isVisible(): the dialog is never shown in this test, so isVisible()
        // would be false for every widget in it.
        QVERIFY(child<QLabel>(&d, "ErrorLabel")->isHidden());

        QComboBox *price = combo(&d, "PriceField");
        // The last two of the six entries come from the fixture: attribute 20 at index 4 and
        // customer group 3 at index 5. Other tests choose index 5 to get the code 500003.
        QCOMPARE(price->count(), 6);
        QCOMPARE(price->itemText(4), QStringLiteral("Aktionspreis"));
        QCOMPARE(price->itemData(5).toString(), QStringLiteral("500003"));
        QCOMPARE(price->itemText(5), QStringLiteral("Gruppe: Händler"));
        QComboBox *desc = combo(&d, "DescField");
        QCOMPARE(desc->count(), 11);
        QCOMPARE(desc->itemText(8), QStringLiteral("Untertitel"));
        QCOMPARE(desc->itemText(9), QStringLiteral("Pflegehinweis"));
        // Attribute 14 has no row in tAttributSprache; it must be offered with its number and not
        // be dropped.
        QCOMPARE(desc->itemText(10), QStringLiteral("14 - Feldname nicht erkannt"));
        QCOMPARE(combo(&d, "TitleField")->count(), 4);
        QComboBox *pictures = combo(&d, "ImagesFrom");
        QStringList names;
        for (int i = 0; i < pictures->count(); ++i)
            names << pictures->itemText(i) + QLatin1Char('=') + pictures->itemData(i).toString();
        // Text and stored code together, so that a right name with a wrong code is noticed.
        QCOMPARE(names, QStringList({ "Alle Bilder=1", "JTL-Shop=2", "Amazon=5", "eBay=30" }));

        // The shops of picture set 2 by number, the eBay users of 30.
        pictures->setCurrentIndex(1);
        QComboBox *accounts = combo(&d, "ImagesFromAccount");
        // The first entry, which stands for no particular account, and the two shops.
        QCOMPARE(accounts->count(), 3);
        QCOMPARE(accounts->itemText(1), QStringLiteral("Hauptshop"));
        accounts->setCurrentIndex(2);
        // The dialog keeps the chosen account's number as a property on the picture-set box. Index
        // 2 is shop 6, so number and position differ and cannot be mixed up.
        QCOMPARE(pictures->property("account").toInt(), 6);
        pictures->setCurrentIndex(3);
        QCOMPARE(accounts->itemText(1), QStringLiteral("ebay-haendler"));
        // Choosing another set drops the account to 0; shop 6 would mean nothing among the eBay
        // users.
        QCOMPARE(pictures->property("account").toInt(), 0);
        pictures->setCurrentIndex(0);
        // Set 1, all pictures, has no accounts to choose from.
        QVERIFY(accounts->isHidden());
    }

    // A failed test shows the driver's text with the tried connection, its
    // password masked, and leaves the dialog usable.
    void failedTestShowsTheMaskedText_data()
    {
        QTest::addColumn<QString>("manual");
        QTest::newRow("built") << QString();
        // The password has a semicolon inside braces, and the driver name is not registered, so
        // this text fails before any file is opened.
        QTest::newRow("manual") << "DRIVER={Kein Treiber};SERVER=x;UID=sa;PWD={ge;heim};";
    }
    void failedTestShowsTheMaskedText()
    {
        QFETCH(QString, manual);
        Env e;
        SetupJtl d(0, nullptr);
        // The semicolon is deliberate: masking that stopped at the first one would leave "heim" in
        // the shown text, which is searched for below.
        e.typeConnection(d, QStringLiteral("ge;heim"));
        // The path continues below the database file as if that were a folder. A plain wrong file
        // name would not do, because SQLite creates a missing file and the connection would
        // succeed.
        child<QLineEdit>(&d, "Databasename")->setText(e.wawi.path() + QStringLiteral("/fehlt/nicht.sqlite"));
        if (!manual.isNull()) {
            child<QRadioButton>(&d, "ConnectionType_2")->setChecked(true);
            child<QPlainTextEdit>(&d, "ConnectionString")->setPlainText(manual);
        }
        child<QPushButton>(&d, "ConnectionTestButton")->click();
        auto *error = child<QLabel>(&d, "ErrorLabel");
        QVERIFY(!error->isHidden());
        QCOMPARE(error->textFormat(), Qt::PlainText);   // the database's own words
        QVERIFY2(error->text().startsWith(QStringLiteral("Es konnte keine Verbindung zur Sql Datenbank hergestellt werden: ")),
                 qPrintable(error->text()));
        QVERIFY(error->text().contains(QLatin1String("***")));
        QVERIFY(!error->text().contains(QLatin1String("heim")));
        // A failure is told in the label only; the message box belongs to success.
        QCOMPARE(e.boxes.count(), 0);
        QVERIFY(!d.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->isEnabled());
        QVERIFY(!child<QWidget>(&d, "tab_2")->isEnabled());
        // Usable again: the inputs are back and a corrected test succeeds.
        QVERIFY(child<QPushButton>(&d, "ConnectionTestButton")->isEnabled());
        QVERIFY(child<QLineEdit>(&d, "InstanceName")->isEnabled());
        // Needed for the manual row, where the unusable text would otherwise be tried again. For
        // the built row it changes nothing.
        child<QRadioButton>(&d, "ConnectionType_1")->setChecked(true);
        child<QLineEdit>(&d, "Databasename")->setText(e.wawi.path());
        child<QPushButton>(&d, "ConnectionTestButton")->click();
        QVERIFY(error->isHidden());
        QVERIFY(d.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->isEnabled());
    }

    void masksThePassword_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << "DRIVER={SQL Server};Uid=sa;Pwd=abc;Port=1" << "DRIVER={SQL Server};Uid=sa;Pwd=***;Port=1";
        // Within braces a doubled }} is one literal brace, so the value ends at the single }
        // before ";X=1". Both the semicolon and the }} belong to the password.
        QTest::newRow("braced with ;") << "Uid=sa;PWD={a;b}}c};X=1" << "Uid=sa;PWD=***;X=1";
        // The key is found in any case and with blanks around it. The blanks stay as typed, and
        // the value may end with the text, without a semicolon.
        QTest::newRow("blanks, lower case, last") << "uid=sa; pwd = geheim" << "uid=sa; pwd = ***";
        QTest::newRow("first key") << "Pwd=x;Uid=y" << "Pwd=***;Uid=y";
        QTest::newRow("password key") << "DSN=wawi;Password=x" << "DSN=wawi;Password=***";
        QTest::newRow("no password") << "DSN=wawi" << "DSN=wawi";
        // "pwd=" counts only as a whole key, at the start or after a semicolon. Here it is the
        // tail of another key's value and stays readable.
        QTest::newRow("not a key") << "DSN=mypwd=1" << "DSN=mypwd=1";
    }
    void masksThePassword()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        // A static function working on text alone, so this test needs neither Env nor dialog.
        QCOMPARE(JtlConnection::masked(text), shown);
    }

    // Opening a stored row and saving it untouched gives the same row. (A
    // save does change: a 0 in the price, description, picture-set and stock
    // columns, which the import reads as the first entry, to that entry's
    // code; a manual connection text to one trimmed line; a target account
    // that was deleted to 0.)
    void roundTrip_data()
    {
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<int>("stock");
        QTest::addColumn<bool>("unreachableAtOpening");
        QTest::addColumn<QString>("priceText");
        QTest::addColumn<QString>("engine");
        // Each row on both engines (MySQL keeps extapis_field1 to 3 as text).
        for (const char *engine : { "sqlite", "mysql" })
            addRoundTripRows(QLatin1String(engine));
    }
    void roundTrip()
    {
        QFETCH(Fields, fields);
        QFETCH(int, stock);
        QFETCH(bool, unreachableAtOpening);
        QFETCH(QString, priceText);
        QFETCH(QString, engine);
        // Asked before Env is built, since Env opens the engine in its constructor.
        if (engine == QLatin1String("mysql"))
            KV_REQUIRE_MARIADB();
        Env e(engine);
        QVERIFY(e.engine.isValid() && e.db && e.db->isOpen());
        // Overwrite is 0 and the corrections have a text, so an unchanged save has no reason to
        // reset anything; the checks on message boxes and external_change below depend on that.
        const int id = e.storeRow(fields, stock, 0, QStringLiteral("REPLACE[alt|neu]"));
        QVERIFY(id > 0);
        // An ad of this very interface, as its externalid starts with the uid: a wrongly triggered
        // reset would change its date.
        e.db->insertRecord({ { "externalid", e.uidOf(id) + "_1" }, { "external_change", "2024-01-01 00:00:00" } },
                           QStringLiteral("items"));
        const DbRow before = storedRow(*e.db, id);
        // Kept in a variable because wawiDir() creates the folder whenever it is called, which
        // would bring it back while it is meant to be missing.
        const QString folder = Env::wawiDir();
        // The whole folder is moved, not just the file: SQLite would create a missing file in an
        // existing folder, but cannot open one in a folder that does not exist.
        if (unreachableAtOpening)
            QVERIFY(QDir().rename(folder, folder + ".weg"));

        SetupJtl d(id, nullptr);
        if (unreachableAtOpening) {
            QVERIFY(!child<QLabel>(&d, "ErrorLabel")->isHidden());
            // Without the database the codes 500003 and 7 have no names. The placeholders show
            // that the dialog still holds them.
            QCOMPARE(combo(&d, "PriceField")->currentText(), QStringLiteral("Unbekanntes Feld"));
            QCOMPARE(combo(&d, "ImagesFromAccount")->currentText(), QStringLiteral("Unbekannter Eintrag"));
            QVERIFY(QDir().rename(folder + ".weg", folder));
            // The same dialog, tested again after the folder is back: account 7 now has to get its
            // name, without the user choosing it anew.
            child<QPushButton>(&d, "ConnectionTestButton")->click();
            QCOMPARE(combo(&d, "ImagesFromAccount")->currentText(), QStringLiteral("ebay-haendler"));
        }
        QVERIFY2(child<QLabel>(&d, "ErrorLabel")->isHidden(), qPrintable(child<QLabel>(&d, "ErrorLabel")->text()));
        QCOMPARE(combo(&d, "PriceField")->currentText(), priceText);
        // Customer group 3 keeps its place as the sixth entry, even in the rows where a
        // placeholder stands for an unknown code and after a second filling of the lists.
        QCOMPARE(combo(&d, "PriceField")->findText(QStringLiteral("Gruppe: Händler")), 5);
        // The test click above may have left the success message; only what accept() says is to be
        // counted.
        e.boxes.shown.clear();
        d.accept();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(e.boxes.count(), 0); // nothing to reset: Overwrite off, corrections untouched

        const DbRow after = storedRow(*e.db, id);
        for (const QString &column : extapisColumns(*e.db)) {
            if (column == QLatin1String("extapis_field5") || column == QLatin1String("extapis_field7"))
                continue; // enciphered anew on every save: compared in the clear below
            // The column name is part of both strings so that a failed comparison tells which
            // column differs.
            QCOMPARE(column + '=' + after.value(column).toString(), column + '=' + before.value(column).toString());
        }
        // load() deciphers, so the password is compared with the text that storeRow was given: the
        // row's own field 5, or "geheim" from the defaults.
        ShopInterface reread;
        QVERIFY(ShopInterface::load(*e.db, id, reread));
        QCOMPARE(reread.field(5), fields.value(5, QStringLiteral("geheim")));
        ShopInterface stored = ShopInterface::fromRow(before);
        QCOMPARE(reread.field(7), stored.field(7));
        QCOMPARE(e.db->selectValue(QStringLiteral("SELECT external_change FROM items")), QStringLiteral("2024-01-01 00:00:00"));
    }

    // A new interface with the defaults, then the same row edited.
    void savesNewAndEdited_data() { DbTestEngine::addRows(); }
    void savesNewAndEdited()
    {
        QFETCH(QString, engine);
        if (engine == QLatin1String("mysql"))
            KV_REQUIRE_MARIADB();
        Env e(engine);
        QVERIFY(e.engine.isValid() && e.db && e.db->isOpen());
        int id = 0;
        {
            // The block ends the first dialog before the second one opens the same row.
            SetupJtl d(0, nullptr);
            child<QLineEdit>(&d, "InstanceName")->setText(QStringLiteral("Lager"));
            e.typeConnection(d);
            child<QPushButton>(&d, "ConnectionTestButton")->click();
            combo(&d, "accountMarktBox")->setCurrentIndex(1);
            d.accept();
            QCOMPARE(d.result(), int(QDialog::Accepted));
            // The dialog does not hand out the new id; the newest row is the one just saved.
            id = e.db->selectValue(QStringLiteral("SELECT MAX(id) FROM extapis")).toInt();
        }
        const DbRow row = storedRow(*e.db, id);
        // Columns the test fixes by typing are mixed with the dialog's defaults.
        // extapis_overwrite_all is one of these defaults, 1, and the edit further down needs it
        // for the reset. A NULL in the row reads as "" and so equals an empty expected value.
        const QMap<QString, QString> expected{
            { "extapis_type", "jtl" },           { "extapis_name", "Lager" },         { "extapis_field1", "SRV\\JTL" },
            { "extapis_field2", "1433" },        { "extapis_field3", e.wawi.path() }, { "extapis_field4", "sa" },
            { "extapis_field6", "1" },           { "extapis_field7", "" },            { "extapis_field8", "-10" },
            { "extapis_field9", "-10" },         { "extapis_field10", "0" },          { "extapis_field11", "0" },
            { "extapis_field12", "" },           { "extapis_field13", "1" },          { "extapis_field14", "0" },
            { "extapis_field15", "1" },          { "extapis_field16", "0" },          { "extapis_nostockaction", "-10" },
            { "extapis_overwrite_all", "1" },    { "extapis_add_new_auto", "0" },     { "extapis_active", "1" },
            { "extapis_account_ebay", "0" },     { "extapis_account_marktde", QString::number(e.markt) },
            { "extapis_account_kalaydo", "0" },  { "extapis_fixtext", "" },           { "extapis_lastrefresh", "" },
        };
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(it.key() + '=' + row.value(it.key()).toString(), it.key() + '=' + it.value());
        const QString uid = row.value(QStringLiteral("extapis_uid")).toString();
        // 32 lower-case hex digits. The uid is what ties ads to the interface, so it has to be
        // there from the first save on.
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(uid).hasMatch());
        QVERIFY(row.value(QStringLiteral("extapis_field5")).toString() != QLatin1String("geheim"));
        ShopInterface stored;
        QVERIFY(ShopInterface::load(*e.db, id, stored));
        QCOMPARE(stored.field(5), QStringLiteral("geheim"));

        // Edited: a manual text on two lines is stored as one line, as tried.
        e.db->insertRecord({ { "externalid", uid + "_5" }, { "external_change", "x" } }, QStringLiteral("items"));
        SetupJtl d(id, nullptr);
        QCOMPARE(child<QLineEdit>(&d, "Password")->text(), QStringLiteral("geheim"));
        QCOMPARE(child<QLineEdit>(&d, "Password")->echoMode(), QLineEdit::Password);
        child<QLineEdit>(&d, "InstanceName")->setText(QStringLiteral("Lager 2"));
        child<QRadioButton>(&d, "ConnectionType_2")->setChecked(true);
        child<QPlainTextEdit>(&d, "ConnectionString")
            ->setPlainText(QStringLiteral("  DRIVER={SQL Server};\r\nDATABASE=") + e.wawi.path() + QStringLiteral(";\n"));
        child<QPushButton>(&d, "ConnectionTestButton")->click();
        QVERIFY(child<QLabel>(&d, "ErrorLabel")->isHidden());
        // From the stored -10 to 500003, the customer group. With Overwrite ticked by default this
        // is the change that sets off the reset.
        combo(&d, "PriceField")->setCurrentIndex(5);
        e.boxes.shown.clear();
        d.accept();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        const DbRow edited = storedRow(*e.db, id);
        // An edit must keep the uid; with a new one the existing ads would no longer be found by
        // their externalid.
        QCOMPARE(edited.value(QStringLiteral("extapis_uid")).toString(), uid);
        QCOMPARE(edited.value(QStringLiteral("extapis_name")).toString(), QStringLiteral("Lager 2"));
        // The typed connection text may hold a password: stored enciphered.
        QVERIFY(!edited.value(QStringLiteral("extapis_field7")).toString().contains(QLatin1String("DATABASE=")));
        ShopInterface editedRecord;
        QVERIFY(ShopInterface::load(*e.db, id, editedRecord));
        QCOMPARE(editedRecord.field(7), QStringLiteral("DRIVER={SQL Server};DATABASE=") + e.wawi.path() + QLatin1Char(';'));
        QCOMPARE(edited.value(QStringLiteral("extapis_field8")).toString(), QStringLiteral("500003"));
        // The price source changed with Overwrite ticked: the ads are read anew.
        QCOMPARE(e.boxes.count(), 1);
        QVERIFY(e.boxes.last().text.startsWith(QStringLiteral("Ich setze das Änderungsdatum der Anzeigen zurück")));
        QCOMPARE(edited.value(QStringLiteral("extapis_lastrefresh")).toString(), QStringLiteral("1981-01-01"));
        // The "x" put in above is gone: the ad's change date was set back together with the
        // interface's last refresh.
        QCOMPARE(e.db->selectValue(QStringLiteral("SELECT external_change FROM items")), QStringLiteral("2001-01-01 14:00:00"));
    }

    // Which edits reset the change dates, and that only this interface's
    // own ads are touched.
    void changeDateReset_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<bool>("overwrite");
        QTest::addColumn<bool>("reset");
        QTest::newRow("price source") << "price" << true << true;
        // The same edit as in the row before, differing only in Overwrite, which decides here.
        QTest::newRow("price source without overwrite") << "price" << false << false;
        QTest::newRow("title source only") << "title" << true << false;
        QTest::newRow("target account only") << "account" << true << false;
        // New corrections reset the dates even though Overwrite is off.
        QTest::newRow("corrections, overwrite off") << "fixtext" << false << true;
        QTest::newRow("header text") << "header" << true << true;
    }
    void changeDateReset()
    {
        QFETCH(QString, edit);
        QFETCH(bool, overwrite);
        QFETCH(bool, reset);
        Env e;
        const int id = e.storeRow({}, -10, overwrite ? 1 : 0);
        const QString uid = e.uidOf(id);
        // Only the first two belong to the interface. The third would slip in if the underscore
        // were left as a LIKE wildcard, since it then also matches the X. The bare uid has no
        // number, and the last one has the uid in the middle and not at the start.
        const QStringList ids{ uid + "_1", uid + "_22", uid + "X_3", uid, "other_" + uid + "_1" };
        for (const QString &x : ids)
            e.db->insertRecord({ { "externalid", x }, { "external_change", "x" } }, QStringLiteral("items"));
        // The stored row's connection is good, so the dialog can be saved without a click on the
        // test button.
        SetupJtl d(id, nullptr);
        if (edit == QLatin1String("price"))
            combo(&d, "PriceField")->setCurrentIndex(1);
        else if (edit == QLatin1String("title"))
            combo(&d, "TitleField")->setCurrentIndex(1);
        else if (edit == QLatin1String("account"))
            combo(&d, "accountShpockBox")->setCurrentIndex(1);
        else if (edit == QLatin1String("fixtext"))
            child<QPlainTextEdit>(&d, "FixText")->insertPlainText(QStringLiteral("REMOVEHTML[]"));
        else
            child<QPlainTextEdit>(&d, "AutoHeaderText")->setPlainText(QStringLiteral("Neu"));
        d.accept();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(e.boxes.count(), reset ? 1 : 0);
        QStringList changed;
        // The rows are picked by the date a reset writes and sorted, so that the comparison does
        // not depend on the order the database returns them in.
        for (const DbRow &r : e.db->selectRows(QStringLiteral("SELECT externalid FROM items WHERE external_change "
                                                              "= '2001-01-01 14:00:00' ORDER BY externalid")))
            changed << r.value(QStringLiteral("externalid")).toString();
        QCOMPARE(changed, reset ? QStringList({ uid + "_1", uid + "_22" }) : QStringList());
        QCOMPARE(storedRow(*e.db, id).value(QStringLiteral("extapis_lastrefresh")).toString(),
                 reset ? QStringLiteral("1981-01-01") : QString());
    }

    // A row without uid (written by hand or damaged) resets nothing.
    void emptyUidResetsNothing()
    {
        Env e;
        // Overwrite is on and the price source changes below, which would reset the ads of an
        // interface with a uid.
        const int id = e.storeRow({}, -10, 1);
        QVERIFY(e.db->execSql(QStringLiteral("UPDATE extapis SET extapis_uid='' WHERE id=") + QString::number(id)));
        // With an empty uid the search for "uid, underscore, anything" shrinks to a pattern that
        // could match ads of any interface. This ad must keep its "x".
        e.db->insertRecord({ { "externalid", "abc_1" }, { "external_change", "x" } }, QStringLiteral("items"));
        SetupJtl d(id, nullptr);
        combo(&d, "PriceField")->setCurrentIndex(1);
        d.accept();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(e.db->selectValue(QStringLiteral("SELECT external_change FROM items")), QStringLiteral("x"));
    }

    // The checks before saving, in their order; each keeps the dialog open.
    void refusesIncompleteInput()
    {
        Env e;
        SetupJtl d(0, nullptr);
        // Shown, because the check at the end that the dialog is still open needs it to have been
        // visible.
        d.show();
        // Name, account and connection test are all missing. Just the first is reported, so each
        // step below mends one thing and gets the next message.
        d.accept();
        QCOMPARE(e.boxes.last().text, QStringLiteral("Du musst eine Schnittstellenbezeichnung angeben"));
        QCOMPARE(e.boxes.last().kind, 1);
        child<QLineEdit>(&d, "InstanceName")->setText(QStringLiteral("   ")); // blanks pass the name check
        d.accept();
        QCOMPARE(e.boxes.last().text,
                 QStringLiteral("Du musst unter \"Zielkonten und Datenquellen\" mindestens ein Zielkonto festlegen"));
        combo(&d, "accountEbayBox")->setCurrentIndex(1);
        d.accept();
        QCOMPARE(e.boxes.last().text,
                 QStringLiteral("Vor dem speichern muss ein erfolgreicher Verbindungstest durchgeführt werden"));
        QVERIFY(d.isVisible());
        // None of the refused attempts may have written a row.
        QCOMPARE(e.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM extapis")), QStringLiteral("0"));
    }

    // The only chosen account was deleted: the box shows the first entry
    // and saving is refused until another is chosen.
    void deletedTargetAccount()
    {
        Env e;
        // A second eBay account next to the Env's own, so that one is left to choose after this
        // one is deleted.
        const int gone = e.account(QStringLiteral("eBay Kleinanzeigen"), QStringLiteral("Alt"));
        const int id = e.storeRow({}, -10, 0, {}, gone);
        QVERIFY(e.db->execSql(QStringLiteral("DELETE FROM accounts WHERE id=") + QString::number(gone)));
        SetupJtl d(id, nullptr);
        d.show();
        QCOMPARE(combo(&d, "accountEbayBox")->currentText(), QStringLiteral("- Bitte auswählen -"));
        d.accept();
        QCOMPARE(e.boxes.last().text,
                 QStringLiteral("Du musst unter \"Zielkonten und Datenquellen\" mindestens ein Zielkonto festlegen"));
        QVERIFY(d.isVisible());
        // With the other account deleted, index 1 is the Env's eBay account again.
        combo(&d, "accountEbayBox")->setCurrentIndex(1);
        d.accept();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(storedRow(*e.db, id).value(QStringLiteral("extapis_account_ebay")).toInt(), e.ebay);
    }

    // A failed INSERT or UPDATE shows the database's text and keeps the
    // dialog open with the input.
    void failedSaveStaysOpen_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::newRow("insert") << false;
        QTest::newRow("update") << true;
    }
    void failedSaveStaysOpen()
    {
        QFETCH(bool, existing);
        Env e;
        const int id = existing ? e.storeRow({}) : 0;
        // The trigger makes SQLite abort the statement with the text "gesperrt", a failure that
        // comes from the database itself. Both %1 are replaced by the same word, giving for
        // instance refuse_UPDATE and BEFORE UPDATE. It is created after storeRow so that the row
        // to edit is already there.
        QVERIFY(e.db->execSql(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE %1 ON extapis BEGIN SELECT "
                                             "RAISE(ABORT, 'gesperrt'); END")
                                  .arg(existing ? "UPDATE" : "INSERT")));
        SetupJtl d(id, nullptr);
        d.show();
        child<QLineEdit>(&d, "InstanceName")->setText(QStringLiteral("Neu"));
        // A new interface has to pass the checks for account and connection first, otherwise
        // accept() would stop before it reaches the INSERT. The stored row already meets them.
        if (!existing) {
            e.typeConnection(d);
            child<QPushButton>(&d, "ConnectionTestButton")->click();
            combo(&d, "accountEbayBox")->setCurrentIndex(1);
        }
        e.boxes.shown.clear();
        d.accept();
        QCOMPARE(e.boxes.count(), 1);
        QVERIFY2(e.boxes.last().text.startsWith(existing ? QStringLiteral("Schnittstelle konnte nicht aktualisiert werden: ")
                                                         : QStringLiteral("Schnittstelle konnte nicht angelegt werden: ")),
                 qPrintable(e.boxes.last().text));
        QVERIFY(e.boxes.last().text.contains(QLatin1String("gesperrt")));
        QVERIFY(d.isVisible());
        QVERIFY(d.result() != QDialog::Accepted);
        QCOMPARE(child<QLineEdit>(&d, "InstanceName")->text(), QStringLiteral("Neu"));
        QVERIFY(d.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->isEnabled());
    }

    // The category tab reads the tree once and selects the stored category.
    void categoryTree()
    {
        Env e;
        const int id = e.storeRow({ { 10, "3" } });
        SetupJtl d(id, nullptr);
        auto *tree = child<QTreeWidget>(&d, "CatTree");
        // Opening the dialog does not read the categories, even with a category stored; that waits
        // until the tab is shown.
        QCOMPARE(tree->topLevelItemCount(), 0);
        auto *tabs = child<QTabWidget>(&d, "tabWidget");
        tabs->setCurrentWidget(child<QWidget>(&d, "tabCat"));
        // The entry for all categories, then Garten and Möbel.
        QCOMPARE(tree->topLevelItemCount(), 3);
        QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("Alle Kategorien synchronisieren"));
        QCOMPARE(tree->topLevelItem(1)->text(0), QStringLiteral("Garten"));
        QTreeWidgetItem *moebel = tree->topLevelItem(2);
        QCOMPARE(moebel->childCount(), 2);
        QVERIFY(moebel->isExpanded());
        QCOMPARE(moebel->child(1)->text(0), QStringLiteral("Tische"));
        QCOMPARE(moebel->child(1)->data(0, Qt::UserRole + 1).toInt(), 1);
        // Category 3 from the stored field 10, selected inside its parent.
        QCOMPARE(tree->selectedItems(), QList<QTreeWidgetItem *>{ moebel->child(1) });
        tabs->setCurrentIndex(0);
        tabs->setCurrentWidget(child<QWidget>(&d, "tabCat"));
        // Still three after leaving and returning: the tree is not appended to a second time.
        QCOMPARE(tree->topLevelItemCount(), 3);

        tree->clearSelection();
        tree->topLevelItem(0)->setSelected(true);
        // Selecting an item by code sends no click, so the signal a mouse click would cause is
        // sent by hand. The entry for all categories is stored as 0.
        QMetaObject::invokeMethod(tree, "clicked", Q_ARG(QModelIndex, tree->model()->index(0, 0)));
        d.accept();
        QCOMPARE(storedRow(*e.db, id).value(QStringLiteral("extapis_field10")).toString(), QStringLiteral("0"));
    }

    void pictureAccountsWithoutDatabase()
    {
        Env e;
        SetupJtl d(0, nullptr);
        e.typeConnection(d);
        child<QPushButton>(&d, "ConnectionTestButton")->click();
        // The path is spoiled after the lists were filled. Choosing a set then reads its accounts
        // with the connection fields as they are now, so that this read alone fails.
        child<QLineEdit>(&d, "Databasename")->setText(e.wawi.path() + QStringLiteral("/fehlt/x.sqlite"));
        combo(&d, "ImagesFrom")->setCurrentIndex(combo(&d, "ImagesFrom")->findData(30));
        QCOMPARE(combo(&d, "ImagesFromAccount")->currentText(), QStringLiteral("Unbekannter Eintrag"));
        // Said with the driver's reason and the tried text, its password masked.
        QCOMPARE(e.boxes.count(), 2);
        const QString said = e.boxes.last().text;
        QVERIFY2(said.startsWith(QStringLiteral("Die Konten des Bilder-Sets konnten nicht gelesen werden: ")), qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("Pwd=***")) && !said.contains(QStringLiteral("geheim")), qPrintable(said));
    }

    // The picture set's accounts and the category tree are read off the
    // window's thread behind the busy dialog: while the database keeps the
    // read waiting (a lock held elsewhere) the window answers, and
    // Abbrechen ends the wait at once; afterwards they read again.
    void readsOffTheWindowsThread_data()
    {
        QTest::addColumn<QString>("read");
        QTest::newRow("picture set accounts") << "accounts";
        QTest::newRow("category tree") << "categories";
    }

    void readsOffTheWindowsThread()
    {
        QFETCH(QString, read);
        Env e;
        // Shop 6 of picture set 2, so that the dialog starts with a known account (Outlet) and
        // choosing set 30 is a real change.
        const int id = e.storeRow({ { 13, "2" }, { 14, "6" } });
        SetupJtl d(id, nullptr);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QComboBox *accounts = combo(&d, "ImagesFromAccount");
        QCOMPARE(accounts->currentText(), QStringLiteral("Outlet"));
        auto *tree = child<QTreeWidget>(&d, "CatTree");
        auto *tabs = child<QTabWidget>(&d, "tabWidget");
        const bool categories = read == QLatin1String("categories");
        // Starts one of the two reads. The call comes back only when the read has ended or was
        // given up, so whatever should happen during the wait has to be scheduled before it.
        auto start = [&] {
            if (categories)
                tabs->setCurrentWidget(child<QWidget>(&d, "tabCat"));
            else
                combo(&d, "ImagesFrom")->setCurrentIndex(combo(&d, "ImagesFrom")->findData(30));
        };
        // An exclusive transaction on the fixture's own connection keeps the dialog's connection
        // from reading until it is rolled back.
        QVERIFY(e.wawi.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        bool busyShown = false;
        // Stays -1 if the timer never ran, which the check below counts as failed.
        qint64 longestGap = -1;
        // Runs in the event loop that start() keeps going while it waits. First it looks for the
        // busy dialog, then it measures for 300 ms how long the window goes without answering, and
        // only then cancels, since that ends the wait.
        QTimer::singleShot(100, &d, [&] {
            QProgressDialog *busy = BusyWait::dialogOver(&d);
            busyShown = busy && busy->isVisible();
            longestGap = BusyWait::longestGapWithin(300);
            BusyWait::clickCancel(busy);
        });
        QElapsedTimer clock;
        clock.start();
        start();
        // About 100 ms for the timer plus 300 ms of measuring are expected. A cancel that still
        // waited for the locked database would go well beyond that.
        const qint64 waited = clock.elapsed();
        // Frees the abandoned read, which is still waiting in its thread, so that it can end.
        QVERIFY(e.wawi.exec(QStringLiteral("ROLLBACK")));
        QVERIFY(busyShown);
        QVERIFY2(longestGap >= 0 && longestGap < BusyWait::kAnswersWithinMs, qPrintable(QString::number(longestGap)));
        QVERIFY2(waited < 2000, qPrintable(QString::number(waited)));
        // The user cancelled, so no error message may follow.
        QCOMPARE(e.boxes.count(), 0);
        QVERIFY(d.isVisible());
        if (categories)
            QCOMPARE(tree->topLevelItemCount(), 0);
        else
            QCOMPARE(accounts->currentText(), QStringLiteral("Unbekannter Eintrag"));
        // Cancelling ends only the waiting, not the thread. The next steps read and lock the same
        // file, so the old reader has to be gone first.
        QTRY_COMPARE_WITH_TIMEOUT(PeerCall::liveThreads(), 0, 10000);
        if (categories) {
            // The cancelled read left the tree unread, so coming back to the tab has to try again
            // and not take the empty tree as finished.
            tabs->setCurrentIndex(0);
            tabs->setCurrentWidget(child<QWidget>(&d, "tabCat"));
            QCOMPARE(tree->topLevelItemCount(), 3);
        } else {
            combo(&d, "ImagesFrom")->setCurrentIndex(combo(&d, "ImagesFrom")->findData(2));
            QCOMPARE(accounts->count(), 3);
            QCOMPARE(accounts->itemText(1), QStringLiteral("Hauptshop"));
        }
        // The dialog closes at once while a read waits.
        QVERIFY(e.wawi.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        qint64 closeMs = -1;
        // This time the dialog is closed in the middle of the wait, from inside the event loop
        // that start() runs. Only the duration of close() itself is measured.
        QTimer::singleShot(100, &d, [&] {
            QElapsedTimer closing;
            closing.start();
            d.close();
            closeMs = closing.elapsed();
        });
        // Puts the dialog back to where start() causes a read again: an empty tree with another
        // tab in front, or a different picture set than the one start() chooses.
        if (categories) {
            tree->clear();
            tabs->setCurrentIndex(0);
        } else {
            combo(&d, "ImagesFrom")->setCurrentIndex(0);
        }
        start();
        QVERIFY(e.wawi.exec(QStringLiteral("ROLLBACK")));
        QVERIFY2(closeMs >= 0 && closeMs < BusyWait::kAnswersWithinMs, qPrintable(QString::number(closeMs)));
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Rejected));
        // Wait for the thread before leaving, as Env then takes the fixture away that it reads
        // from.
        QTRY_COMPARE_WITH_TIMEOUT(PeerCall::liveThreads(), 0, 10000);
    }

    void helpOpensThroughTheBrowserOpener()
    {
        Env e;
        SetupJtl d(0, nullptr);
        // The signal is sent directly, as the Help button would do.
        QMetaObject::invokeMethod(d.findChild<QDialogButtonBox *>(), "helpRequested");
        QCOMPARE(e.urls.openedUrls().size(), 1);
        QVERIFY(e.urls.openedUrls().first().endsWith(QLatin1String("/help-jtl")));
    }

    void screenshots()
    {
        // Runs only when a folder is named, so a normal test run writes no pictures.
        const QString dir = qEnvironmentVariable("KV_SCREENSHOT_DIR");
        if (dir.isEmpty())
            QSKIP("KV_SCREENSHOT_DIR not set");
        QDir().mkpath(dir);
        Env e;
        const int id = e.storeRow({ { 8, "500003" }, { 13, "30" }, { 14, "7" }, { 10, "2" }, { 12, "Kopfzeile" } }, -9, 1,
                                  QStringLiteral("REMOVEHTML[]"));
        // In the order of the tabs, as the index is used to look up the name. A further tab
        // without a name here would be saved with an empty one.
        const QStringList tabNames{ "allgemein", "zielkonten", "kategorie", "korrekturen" };
        for (const QString &kind : { QStringLiteral("new"), QStringLiteral("loaded") }) {
            SetupJtl d(kind == QLatin1String("new") ? 0 : id, nullptr);
            d.show();
            auto *tabs = child<QTabWidget>(&d, "tabWidget");
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                // Gives the page time to be laid out and painted before it is grabbed. The second
                // tab of the stored interface, for example, becomes
                // SetupJtl-loaded-zielkonten.png.
                QTest::qWait(150);
                QVERIFY(d.grab().save(QStringLiteral("%1/SetupJtl-%2-%3.png").arg(dir, kind, tabNames.value(i))));
            }
        }
    }
};

// Creates the application object before any test runs, which the widgets and qApp need. The moc
// include has to stay below the class, because a Q_OBJECT class defined in a .cpp file gets its
// meta-object code from there.
QTEST_MAIN(TstSetupJtl)
#include "tst_setupjtl.moc"
