/*
 * Runs the plentymarkets setup dialog against a fake shop and a fresh database: log-in, the data
 * its tabs load, and saving. Env bundles database, shop and recorders and is built before the
 * dialog, which takes just an id and a parent. Clicking the log-in button or switching tabs starts
 * a load that returns when it is over but serves events meanwhile, so tests place timers
 * beforehand to act during the wait. The clock, the pause override and the endpoint settings are
 * shared by the process; init() and cleanup() set and reset them around each test. Results are
 * read from widgets, messages, requests and rows.
 */
#include "BusyWait.h"
#include "ClosedPort.h"
#include "DbTestEngine.h"
#include "FakePlentymarkets.h"
#include "MessageBoxRecorder.h"
#include "UrlRecorder.h"

#include "common/Clock.h"
#include "common/PeerCall.h"
#include "common/ServiceEndpoints.h"
#include "db/Dbfunc.h"
#include "db/ShopInterface.h"
#include "shops/setup/PlentySetupSession.h"
#include "shops/setup/PlentySetupWait.h"
#include "shops/setup/SetupPlentymarkets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTcpServer>
#include <QTimer>
#include <QTreeWidget>
#include <QUuid>
#include <QtTest>

#include <memory>

// The plentymarkets interface dialog: log-in, clients, sales prices and
// the category tree through the importer's client against the plentymarkets
// fake on 127.0.0.1, the checks before saving and the stored row.
class TstSetupPlentymarkets : public QObject
{
    Q_OBJECT

private:
    // Ends the whole run when the widget is missing, so callers can use the result without a null
    // check. The message names the widget, which a crash on a null pointer would not.
    template <typename T>
    static T *child(QObject *d, const char *name)
    {
        T *w = d->findChild<T *>(QLatin1String(name));
        if (!w)
            qFatal("no widget %s", name);
        return w;
    }
    static QPushButton *okButton(QDialog &d)
    {
        return child<QDialogButtonBox>(&d, "buttonBox")->button(QDialogButtonBox::Ok);
    }

    // Members are destroyed in reverse order, so the database closes before the engine that opened
    // it goes. Tests declare their Env before the dialog for the same reason: the dialog must be
    // gone first.
    struct Env
    {
        explicit Env(const QString &engine = QStringLiteral("sqlite"))
            : env(engine)
        {
            // Leaves db null when the engine is not available. valid() then is false, and tests
            // have to check it before they touch db.
            if (!env.isValid())
                return;
            // The dialog gets no database handed over, so the data path, the open database and
            // publish() have to be in place before a test constructs one.
            qApp->setProperty("currentDataPath", env.dataDir());
            db = env.openMain();
            env.publish();
            account = db->insertRecord({ { "platform", "eBay Kleinanzeigen" }, { "accountname", "Kleinanzeigen" },
                                         { "active", 1 } },
                                       QStringLiteral("accounts"));
            // Written in capitals and inactive, and still expected among the choices:
            // newInterface() counts two entries in the Shpock box, the first entry and this
            // account.
            shpock = db->insertRecord({ { "platform", "SHPOCK" }, { "accountname", "Shpock" }, { "active", 0 } },
                                      QStringLiteral("accounts"));
            // The ids 5 and 7 are what field 12 stores for the client. storeRow() uses 5, the
            // Hauptshop; newInterface() picks the second entry and expects 7.
            shop.addWebstore(5, QStringLiteral("Hauptshop"));
            shop.addWebstore(7, QStringLiteral("Zweitshop"));
            // The English name comes first, yet the dialog has to show the German "Endkunde".
            // Taking simply the first name of the list would fail there.
            shop.addSalesPrice(1, { FakePlentymarkets::salesPriceName(1, QStringLiteral("en"), QStringLiteral("Retail")),
                                    FakePlentymarkets::salesPriceName(1, QStringLiteral("de"), QStringLiteral("Endkunde")) });
            shop.addSalesPrice(4, { FakePlentymarkets::salesPriceName(4, QStringLiteral("de"), QStringLiteral("Händler")) });
        }
        bool valid() const { return env.isValid() && db && db->isOpen(); }

        // A stored interface of the fake's shop, the token it accepts.
        int storeRow(const QString &login = QStringLiteral("rest-user|||geheim \"1\" &x"))
        {
            // Field 3 keeps user name and password in one string with "|||" between them, fields 4
            // to 6 the access token, the refresh token and the expiry. The access token is the one
            // the fake accepts now, so a test that wants a stale token changes the shop after this
            // call.
            ShopInterface s;
            s.type = QStringLiteral("plentymarkets");
            s.name = QStringLiteral("Plenty Laden");
            s.setField(1, shop.address());
            s.setField(3, login);
            s.setField(4, shop.accessToken);
            s.setField(5, QStringLiteral("refresh-x"));
            s.setField(6, QStringLiteral("2026-01-01 10:00:00"));
            s.setField(7, QStringLiteral("Merkmale:"));
            s.setField(12, QStringLiteral("5"));
            s.accounts.ebay = account;
            QString error;
            // A failed save only leaves a warning in the test output; nothing here stops the test.
            if (!s.save(*db, &error))
                qWarning() << error;
            // The uid is taken over after the save. Tests need it to build the external ids of ads
            // that belong to this interface.
            uid = s.uid;
            return s.id;
        }
        // value(0) gives an empty row when the id is not found, so a missing row shows up as a
        // failed comparison and not as an access past the end of the list.
        DbRow row(int id) { return db->selectRows(QStringLiteral("SELECT * FROM extapis WHERE id=%1").arg(id)).value(0); }

        DbTestEngine env;
        std::unique_ptr<Dbfunc> db;
        FakePlentymarkets shop;
        MessageBoxRecorder boxes;
        UrlRecorder urls;
        int account = 0;
        int shpock = 0;
        QString uid;
    };

    // Categories over three pages: a tree, a category without a German
    // name, one whose parent never comes, and a loop of parent links.
    static void addTree(FakePlentymarkets &shop)
    {
        // The top of the tree comes first, so that it is on page 1 of the 50 entries per page the
        // dialog asks for. The 108 entries fill three pages: 50, 50 and 8.
        shop.addCategory(10, 0, QStringLiteral("Möbel"));
        shop.addCategory(11, 10, QStringLiteral("Stühle"));
        shop.addCategory(12, 10, QStringLiteral("Sofas"));
        shop.addCategory(13, 11, QStringLiteral("Hocker"));
        shop.addCategory(20, 0, QStringLiteral("Deko"));
        // Neither this category nor the one below parent 999 may appear at the top of the tree;
        // categoryTree() lists the expected names without them.
        shop.addCategory(30, 0, QStringLiteral("Only English"), QStringLiteral("en"));
        shop.addCategory(40, 999, QStringLiteral("Waise"));
        // Names from "Vase 000" to "Vase 099", all below 20. They are what makes the load run over
        // several pages.
        for (int i = 0; i < 100; ++i)
            shop.addCategory(100 + i, 20, QStringLiteral("Vase %1").arg(i, 3, 10, QLatin1Char('0')));
        // Category 10 once more, below its own grandchild: the links loop.
        shop.addCategory(10, 13, QStringLiteral("Möbel"));
    }

    static QStringList topLevel(QTreeWidget *tree)
    {
        QStringList names;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            names << tree->topLevelItem(i)->text(0);
        return names;
    }

    // Counts the item itself and everything below it: "Deko" with its 100 vases gives 101, an item
    // without children 1.
    static int countItems(QTreeWidgetItem *item)
    {
        int n = 1;
        for (int i = 0; i < item->childCount(); ++i)
            n += countItems(item->child(i));
        return n;
    }

    // Changing the current tab is what makes the dialog load that tab's data, and the call returns
    // when the load is over. Selecting the tab that is already current changes nothing and loads
    // nothing, so tests go to "tab" first when they want a second visit.
    static void openTab(QDialog &d, const char *name)
    {
        auto *tabs = child<QTabWidget>(&d, "tabWidget");
        tabs->setCurrentWidget(child<QWidget>(&d, name));
    }

    // Stores a row, overwrites the given columns, saves it untouched through the dialog and
    // compares every column. The check macros return from this helper only; a failure still fails
    // the running test, but the caller carries on after the call.
    static void checkRoundTrip(Env &e, QVariantMap columns)
    {
        const int id = e.storeRow(columns.value(QStringLiteral("login"), QStringLiteral("rest-user|||pw")).toString());
        // "login" is not a column. It travels in the same map to choose the text for field 3 and
        // has to be taken out before the map is written to the table.
        columns.remove(QStringLiteral("login"));
        // Given a value on purpose of the check below: had the column been empty from the start,
        // one could not see that the save emptied it.
        columns.insert(QStringLiteral("extapis_lastrefresh"), QStringLiteral("2025-05-01 10:00:00"));
        QVERIFY(e.db->updateRecord(columns, QStringLiteral("extapis"), QStringLiteral("id=%1").arg(id)));
        const DbRow before = e.row(id);
        // The raw row is not enough for the credentials, as their stored text differs after every
        // save. The loaded record has them in the clear, before and after.
        ShopInterface plainBefore;
        QVERIFY(ShopInterface::load(*e.db, id, plainBefore));

        SetupPlentymarkets d(id, nullptr);
        d.accept();
        QCOMPARE(d.result(), int(QDialog::Accepted));

        const DbRow after = e.row(id);
        ShopInterface plainAfter;
        QVERIFY(ShopInterface::load(*e.db, id, plainAfter));
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            const QString column = it.key();
            if (column == QLatin1String("extapis_lastrefresh")) {
                QCOMPARE(after.value(column).toString(), QString());
                continue;
            }
            // "extapis_field" has 13 characters, so what follows is the number: "extapis_field12"
            // gives 12. Columns with other names give 0, which stands for no field.
            const int n = column.startsWith(QLatin1String("extapis_field")) ? column.mid(13).toInt() : 0;
            if (ShopInterface::isCredentialField(QStringLiteral("plentymarkets"), n)) {
                // Enciphered anew on every save: compared in the clear.
                QCOMPARE(plainAfter.field(n), plainBefore.field(n));
                continue;
            }
            // Compared as text, so that a number and its written form count as equal; the message
            // names the column with the old and the new value.
            QVERIFY2(after.value(column).toString() == it.value().toString(),
                     qPrintable(column + QStringLiteral(": ") + it.value().toString() + QStringLiteral(" -> ")
                                + after.value(column).toString()));
        }
    }

private slots:
    void init()
    {
        // Midday on 1 March 2026 is "now" for every test. An expiry of 2026-03-02 12:00:00 is thus
        // one day after the log-in, and one of 2026-03-01 12:00:00 is the moment of the log-in
        // itself.
        Clock::setFixed(QDateTime(QDate(2026, 3, 1), QTime(12, 0, 0)));
    }
    void cleanup()
    {
        Clock::reset();
        // Some overrides hold references to variables of a test that has returned by now. They are
        // dropped here before another test could call them.
        PlentySetupWait::setOverride({});
        ServiceEndpoints::instance().reload();
    }

    // The address is read as a URL: https only, one trailing "/" less.
    void shopAddress_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("taken");
        QTest::newRow("no scheme") << "shop.example.de" << "https://shop.example.de";
        QTest::newRow("http") << "http://shop.example.de" << "https://shop.example.de";
        QTest::newRow("http upper case") << "HTTP://shop.example.de/" << "https://shop.example.de";
        QTest::newRow("https kept") << "https://shop.example.de" << "https://shop.example.de";
        // The host itself begins with "http". Only a scheme may be replaced, so a plain search for
        // that word would spoil this address.
        QTest::newRow("host named http") << "https://http.example.de" << "https://http.example.de";
        QTest::newRow("port, no scheme") << "shop.example.de:8443/" << "https://shop.example.de:8443";
        // Just one "/" is taken off the end, so of two the first stays.
        QTest::newRow("two slashes keep one") << "https://shop.example.de//" << "https://shop.example.de/";
        QTest::newRow("blanks") << "  shop.example.de  " << "https://shop.example.de";
        QTest::newRow("empty") << "" << "";
    }
    void shopAddress()
    {
        QFETCH(QString, typed);
        QFETCH(QString, taken);
        // A static function, so this test needs no dialog, database or shop.
        QCOMPARE(PlentySetupSession::shopAddress(typed), taken);
    }

    // A new interface: log-in over https (typed with http://), the
    // clients, the sales prices, the checks and the stored row.
    void newInterface()
    {
        Env e;
        QVERIFY(e.valid());
        SetupPlentymarkets d(0, nullptr);
        // Without a token nothing can be saved by the button, and the two tabs that load from the
        // shop are closed.
        QVERIFY(!okButton(d)->isEnabled());
        QVERIFY(!child<QPushButton>(&d, "GetTokenButton")->isEnabled());
        QVERIFY(!child<QTabWidget>(&d, "tabWidget")->isTabEnabled(1));
        QVERIFY(!child<QTabWidget>(&d, "tabWidget")->isTabEnabled(2));
        QCOMPARE(child<QLineEdit>(&d, "Password")->echoMode(), QLineEdit::Password);
        QCOMPARE(child<QLineEdit>(&d, "Token")->echoMode(), QLineEdit::Password);
        QCOMPARE(child<QLineEdit>(&d, "AttrName")->text(), QStringLiteral("Merkmale:"));
        QCOMPARE(child<QComboBox>(&d, "accountShpockBox")->count(), 2); // "SHPOCK" in lower case matches

        child<QLineEdit>(&d, "InterfaceName")->setText(QStringLiteral("Mein Plenty"));
        child<QLineEdit>(&d, "DomainName")->setText(QString(e.shop.address()).replace(QLatin1String("https://"), QLatin1String("http://")) + QLatin1Char('/'));
        child<QLineEdit>(&d, "Username")->setText(e.shop.username);
        // The user name alone is not enough; the log-in button waits for the password as well.
        QVERIFY(!child<QPushButton>(&d, "GetTokenButton")->isEnabled());
        child<QLineEdit>(&d, "Password")->setText(e.shop.password);
        QVERIFY(child<QPushButton>(&d, "GetTokenButton")->isEnabled());
        // click() returns after the log-in and the reading of the clients, so the checks can
        // follow directly.
        child<QPushButton>(&d, "GetTokenButton")->click();

        QCOMPARE(e.boxes.count(), 0);
        QCOMPARE(child<QLineEdit>(&d, "DomainName")->text(), e.shop.address());
        // The first token the fake hands out is "access-1"; "access-0" is the one it accepts from
        // the start. Seeing the 1 therefore proves that a log-in took place.
        QCOMPARE(child<QLineEdit>(&d, "Token")->text(), QStringLiteral("access-1"));
        QCOMPARE(child<QLineEdit>(&d, "TokenExp")->text(), QStringLiteral("2026-03-02 12:00:00"));
        QVERIFY(okButton(d)->isEnabled());
        // Once the log-in has succeeded the address and the button are locked, so the token and
        // the address it belongs to cannot drift apart by further typing.
        QVERIFY(!child<QLineEdit>(&d, "DomainName")->isEnabled());
        QVERIFY(!child<QPushButton>(&d, "GetTokenButton")->isEnabled());
        auto *clients = child<QComboBox>(&d, "Mandant");
        QCOMPARE(clients->count(), 2);
        QVERIFY(clients->isEnabled());
        QVERIFY(child<QTabWidget>(&d, "tabWidget")->isTabEnabled(1));
        // The second client, id 7; the row is checked for that id below, not for the position.
        clients->setCurrentIndex(1);

        openTab(d, "OptTab");
        auto *prices = child<QComboBox>(&d, "PriceField");
        // One entry of the dialog's own and the two prices of the shop. Index 2 is "Händler" with
        // the id 4, which is not the same as its position; field 8 must hold the 4.
        QCOMPARE(prices->count(), 3);
        QCOMPARE(prices->itemText(1), QStringLiteral("Endkunde"));
        QCOMPARE(prices->itemData(2).toInt(), 4);
        prices->setCurrentIndex(2);

        // No target account: refused, the dialog stays open.
        d.accept();
        QCOMPARE(e.boxes.last().text,
                 QStringLiteral("Du musst unter \"Zielkonten und Datenquellen\" mindestens ein Zielkonto festlegen"));
        QCOMPARE(d.result(), 0);
        child<QComboBox>(&d, "accountEbayBox")->setCurrentIndex(1);
        d.accept();
        QCOMPARE(d.result(), int(QDialog::Accepted));

        // The table was empty before, so the first row is the new one.
        const DbRow row = e.db->selectRows(QStringLiteral("SELECT * FROM extapis")).first();
        QCOMPARE(row.value("extapis_type").toString(), QStringLiteral("plentymarkets"));
        QCOMPARE(row.value("extapis_name").toString(), QStringLiteral("Mein Plenty"));
        QCOMPARE(row.value("extapis_uid").toString().size(), 32);
        QCOMPARE(row.value("extapis_field1").toString(), e.shop.address());
        QCOMPARE(row.value("extapis_field2").toString(), QString());
        QCOMPARE(row.value("extapis_field6").toString(), QStringLiteral("2026-03-02 12:00:00"));
        QCOMPARE(row.value("extapis_field7").toString(), QStringLiteral("Merkmale:"));
        QCOMPARE(row.value("extapis_field8").toString(), QStringLiteral("4"));
        // -10 is the code of the untouched first choices, here for fields 9 and 10 and for the
        // stock action below.
        QCOMPARE(row.value("extapis_field9").toString(), QStringLiteral("-10"));
        QCOMPARE(row.value("extapis_field10").toString(), QStringLiteral("-10"));
        QCOMPARE(row.value("extapis_field12").toString(), QStringLiteral("7"));
        QCOMPARE(row.value("extapis_field15").toString(), QStringLiteral("0"));
        QCOMPARE(row.value("extapis_nostockaction").toInt(), -10);
        QCOMPARE(row.value("extapis_account_ebay").toInt(), e.account);
        QCOMPARE(row.value("extapis_active").toInt(), 1);
        QCOMPARE(row.value("extapis_lastrefresh").toString(), QString());
        // Credentials enciphered in the row, plain through the record.
        QVERIFY(!row.value("extapis_field3").toString().contains(QLatin1String("rest-user")));
        QVERIFY(row.value("extapis_field4").toString() != QLatin1String("access-1"));
        ShopInterface s;
        QVERIFY(ShopInterface::load(*e.db, row.value("id").toInt(), s));
        // The log-in is put together again from the two inputs, with the separator that storeRow()
        // uses.
        QCOMPARE(s.field(3), e.shop.username + QStringLiteral("|||") + e.shop.password);
        QCOMPARE(s.field(4), QStringLiteral("access-1"));
        QCOMPARE(s.field(5), QStringLiteral("refresh-1"));
    }

    // An edited interface: new source fields reset the change dates of the
    // interface's own ads only.
    void editedInterfaceResetsItsOwnAds()
    {
        Env e;
        QVERIFY(e.valid());
        const int id = e.storeRow();
        // Another uid of the same length, made by changing the first character: "a" becomes "b",
        // anything else becomes "a". It is different whatever the uid starts with.
        const QString other = QString(e.uid).replace(0, 1, QLatin1Char(e.uid.at(0) == QLatin1Char('a') ? 'b' : 'a'));
        // Of the three ads only uid + "_1" belongs to the interface. uid + "5" is the tricky one:
        // in an SQL LIKE pattern an unescaped "_" matches any one character, so such a pattern
        // would reach this ad too.
        for (const QString &ext : { e.uid + QStringLiteral("_1"), e.uid + QStringLiteral("5"), other + QStringLiteral("_1") })
            e.db->insertRecord({ { "externalid", ext }, { "external_change", "x" } }, QStringLiteral("items"));
        SetupPlentymarkets d(id, nullptr);
        QCOMPARE(child<QComboBox>(&d, "Mandant")->currentText(), QStringLiteral("Hauptshop"));
        child<QCheckBox>(&d, "extapis_overwrite_all")->setChecked(true);
        // Index 1 is stored as -9. A changed source for the description means that ads already
        // imported are out of date, so their change dates have to be reset.
        child<QComboBox>(&d, "DescField")->setCurrentIndex(1);
        d.accept();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // The count is asked first because last() needs at least one message. The text goes into
        // the output when it is not the expected one.
        QVERIFY2(e.boxes.count() && e.boxes.last().text.startsWith(QStringLiteral("Ich setze das Änderungsdatum")),
                 qPrintable(e.boxes.count() ? e.boxes.last().text : QString()));
        // The reset writes an old date into external_change. One ad has it, the other two still
        // hold the "x" they were given.
        QCOMPARE(e.db->selectValue(QStringLiteral("SELECT externalid FROM items WHERE external_change='2001-01-01 14:00:00'")),
                 e.uid + QStringLiteral("_1"));
        QCOMPARE(e.db->countRows(QStringLiteral("SELECT * FROM items WHERE external_change='x'")), 2);
        // An edit that changes the sources leaves this early date as the last refresh.
        QCOMPARE(e.row(id).value("extapis_lastrefresh").toString(), QStringLiteral("1981-01-01"));
        QCOMPARE(e.row(id).value("extapis_field9").toString(), QStringLiteral("-9"));
        QCOMPARE(e.row(id).value("extapis_overwrite_all").toInt(), 1);
    }

    // A row without a uid resets nothing (its pattern would reach every ad).
    void emptyUidResetsNothing()
    {
        Env e;
        QVERIFY(e.valid());
        const int id = e.storeRow();
        e.db->execSql(QStringLiteral("UPDATE extapis SET extapis_uid='' WHERE id=%1").arg(id));
        e.db->insertRecord({ { "externalid", "abc_1" }, { "external_change", "x" } }, QStringLiteral("items"));
        SetupPlentymarkets d(id, nullptr);
        child<QPlainTextEdit>(&d, "FixText")->setPlainText(QStringLiteral("REMOVEHTML[]"));
        d.accept();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // The ad keeps its mark while the changed text is still saved, so leaving out the reset
        // does not stop the save.
        QCOMPARE(e.db->countRows(QStringLiteral("SELECT * FROM items WHERE external_change='x'")), 1);
        QCOMPARE(e.row(id).value("extapis_fixtext").toString(), QStringLiteral("REMOVEHTML[]"));
    }

    // Opening a stored row and saving it untouched writes it back as it
    // was, odd values included. The one column that changes is
    // extapis_lastrefresh: every save of this kind empties it so that the
    // next import reads everything.
    void roundTrip_data()
    {
        // Each map gives column names with the values to store before the dialog opens; "login" is
        // the one key that is no column. checkRoundTrip() expects them back unchanged.
        QTest::addColumn<QVariantMap>("columns");
        QTest::newRow("usual") << QVariantMap{ { "extapis_field8", "4" }, { "extapis_field9", "-9" },
                                               { "extapis_field10", "-8" }, { "extapis_field15", "1" },
                                               { "extapis_nostockaction", -9 }, { "extapis_overwrite_all", 1 },
                                               { "extapis_do_vb", 1 }, { "extapis_fixtext", "REMOVEHTML[]" },
                                               { "extapis_field2", "12" } };
        QTest::newRow("zeros and blanks")
            << QVariantMap{ { "extapis_field8", "0" },       { "extapis_field9", "" },        { "extapis_field10", "0" },
                            { "extapis_field12", "" },       { "extapis_field15", "" },       { "extapis_nostockaction", 0 },
                            { "extapis_overwrite_all", 0 },  { "extapis_do_vb", 0 },          { "extapis_fixtext", "" },
                            { "extapis_field7", "" },        { "extapis_field6", "" } };
        // Codes and ids that match no entry of their boxes, such as price 77 and client 99. A
        // dialog that saved the entry it happens to show would replace them. The text has "\r\n"
        // line ends, which a QPlainTextEdit gives back as "\n", so reading the box alone would
        // change it too.
        QTest::newRow("unknown values")
            << QVariantMap{ { "extapis_field8", "77" },      { "extapis_field9", "3" },       { "extapis_field10", "-3" },
                            { "extapis_field12", "99" },     { "extapis_field15", "2" },      { "extapis_nostockaction", 5 },
                            { "extapis_overwrite_all", 2 },  { "extapis_do_vb", 3 },
                            { "extapis_fixtext", "a\r\nb\tc\r\n" }, { "extapis_field11", "rot, blau" },
                            { "extapis_field13", "'; DROP TABLE items; --" } };
        // Columns that have to come through a save as they were found, whatever the dialog makes
        // of the rest of the row.
        QTest::newRow("columns of others")
            << QVariantMap{ { "extapis_active", 0 }, { "extapis_field14", "x" }, { "extapis_field16", "y" },
                            { "extapis_account_kalaydo", 9 }, { "extapis_account_willhabenat", 8 },
                            { "extapis_add_new_auto", 1 } };
        // No "|||" in it, so there is no password part to split off; the save must not add a
        // separator.
        QTest::newRow("login oddities") << QVariantMap{ { "login", "nur-name" } };
        // The separator occurs twice, so the password contains it. However the text is split for
        // the two inputs, joining them has to give the same string.
        QTest::newRow("password with separator") << QVariantMap{ { "login", "u|||p|||q" } };
        QTest::newRow("empty login") << QVariantMap{ { "login", "" } };
    }
    void roundTrip()
    {
        QFETCH(QVariantMap, columns);
        Env e;
        QVERIFY(e.valid());
        checkRoundTrip(e, columns);
    }

    // The same on both engines, with the odd values of one row.
    void roundTripOnBothEngines_data() { DbTestEngine::addRows(); }
    void roundTripOnBothEngines()
    {
        // The macro brings the engine name that the next line uses. The test works with the
        // database of its own Env, so env0 itself stays unused.
        KV_DB_ENGINE(env0);
        Q_UNUSED(env0)
        Env e(engine);
        QVERIFY(e.valid());
        // MySQL reads a backslash in a string literal as an escape and SQLite does not. A text
        // with quote, double quote and backslash therefore tells whether values get through alike
        // on both.
        checkRoundTrip(e, QVariantMap{ { "extapis_field8", "77" },
                                       { "extapis_field9", "" },
                                       { "extapis_field12", "99" },
                                       { "extapis_nostockaction", 0 },
                                       { "extapis_fixtext", "ä\r\n'\"\\" },
                                       { "extapis_field14", "x" },
                                       { "login", "u|||p|||q" } });
    }

    // A failed statement keeps the dialog open with its input and the
    // message.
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
        QVERIFY(e.valid());
        const int id = existing ? e.storeRow() : 0;
        SetupPlentymarkets d(id, nullptr);
        // Changed before the save so that there is an input to lose; it must still be in the field
        // after the failure.
        child<QLineEdit>(&d, "InterfaceName")->setText(QStringLiteral("Neuer Name"));
        child<QComboBox>(&d, "accountEbayBox")->setCurrentIndex(1);
        // Renamed only when the dialog has loaded. From then on insert and update both fail, while
        // the dialog's own data is complete.
        QVERIFY(e.db->execSql(QStringLiteral("ALTER TABLE extapis RENAME TO extapis_weg")));
        d.accept();
        // 0 is the result of a dialog that was not finished, so accept() has returned without
        // closing it.
        QCOMPARE(d.result(), 0);
        QVERIFY(e.boxes.last().text.startsWith(existing ? QLatin1String("Schnittstelle konnte nicht aktualisiert werden: ")
                                                        : QLatin1String("Schnittstelle konnte nicht angelegt werden: ")));
        QCOMPARE(child<QLineEdit>(&d, "InterfaceName")->text(), QStringLiteral("Neuer Name"));
        QVERIFY(e.db->execSql(QStringLiteral("ALTER TABLE extapis_weg RENAME TO extapis")));
    }

    void nameRequired()
    {
        Env e;
        QVERIFY(e.valid());
        SetupPlentymarkets d(0, nullptr);
        child<QComboBox>(&d, "accountEbayBox")->setCurrentIndex(1);
        // accept() is called directly and so gets past the OK button, which is disabled without a
        // token. The target account is set, so the missing name is what the message is about.
        d.accept();
        QCOMPARE(e.boxes.last().text, QStringLiteral("Bitte gebe Deiner Schnittstelle eine Bezeichnung"));
        QCOMPARE(d.result(), 0);
        QCOMPARE(e.db->countRows(QStringLiteral("SELECT * FROM extapis")), 0);
    }

    // A stored target account that was deleted shows the first entry; as
    // the only one it blocks the save.
    void deletedTargetAccount()
    {
        Env e;
        QVERIFY(e.valid());
        const int id = e.storeRow();
        // The account the stored row refers to goes, and it was the only one for this platform.
        // The box is left without a choice and is therefore disabled as well.
        e.db->execSql(QStringLiteral("DELETE FROM accounts WHERE id=%1").arg(e.account));
        SetupPlentymarkets d(id, nullptr);
        QCOMPARE(child<QComboBox>(&d, "accountEbayBox")->currentText(), QStringLiteral("- Bitte auswählen -"));
        QVERIFY(!child<QComboBox>(&d, "accountEbayBox")->isEnabled());
        d.accept();
        QCOMPARE(d.result(), 0);
        QCOMPARE(e.boxes.last().text,
                 QStringLiteral("Du musst unter \"Zielkonten und Datenquellen\" mindestens ein Zielkonto festlegen"));
    }

    // Refusals of the log-in keep OK disabled and the form usable. The
    // shop's 401 names the credentials; a 404, an answer that is no JSON
    // and an address nobody answers at name the address.
    void loginRefused_data()
    {
        // password replaces the stored one when it is given, fault selects how the shop
        // misbehaves, and message is the complete text expected, not just its start.
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        const QString address = QStringLiteral("Unter dieser Adresse wurde kein Shop gefunden, bitte die Adresse "
                                               "überprüfen und erneut probieren");
        QTest::newRow("wrong password") << "falsch" << ""
                                        << "Die Zugangsdaten scheinen nicht richtig zu sein, bitte überprüfen und "
                                           "erneut probieren";
        // The answer is valid JSON and comes with success, but holds no token. It is told apart
        // from an answer that is no JSON at all, which counts as a wrong address.
        QTest::newRow("answer without token") << "" << "notoken" << "Der Token wurde nicht zurückgegeben";
        QTest::newRow("never answers") << "" << "stall" << "Prüfung war nicht erfolgreich, bitte Angaben überprüfen";
        QTest::newRow("no such page") << "" << "404" << address;
        QTest::newRow("no shop's answer") << "" << "html" << address;
        QTest::newRow("nobody listens") << "" << "closed" << address;
    }
    void loginRefused()
    {
        QFETCH(QString, password);
        QFETCH(QString, fault);
        QFETCH(QString, message);
        Env e;
        QVERIFY(e.valid());
        FakeHttpServer::Reply reply;
        // The reply is never completed, so the shortened timeout of 300 ms decides when the log-in
        // gives up.
        if (fault == QLatin1String("stall")) {
            reply.neverFinish = true;
            ServiceEndpoints::instance().setTimeoutMs(QStringLiteral("plentylogin"), 300);
        } else if (fault == QLatin1String("notoken")) {
            reply.body = "{\"error\":\"keiner\"}";
        } else if (fault == QLatin1String("404")) {
            reply.status = 404;
            reply.body = "<html>Seite nicht gefunden</html>";
        } else if (fault == QLatin1String("html")) {
            reply.body = "<!DOCTYPE html><html><body>Willkommen</body></html>";
        }
        // Only the cases that spoil the answer replace the fake's log-in. With a wrong password,
        // or with nobody listening, the reply is left untouched and no replacement is registered.
        if (!reply.body.isEmpty() || reply.neverFinish)
            e.shop.server().on("POST", QStringLiteral("/rest/login"), reply);
        // A stored row is used because it starts with a token and so with OK enabled. That OK is
        // disabled afterwards is then the effect of the refused log-in.
        const int id = e.storeRow();
        SetupPlentymarkets d(id, nullptr);
        QVERIFY(okButton(d)->isEnabled()); // the stored token
        if (!password.isEmpty())
            child<QLineEdit>(&d, "Password")->setText(password);
        // A port nobody listens on, so the connection itself fails and no HTTP answer exists to
        // judge.
        if (fault == QLatin1String("closed"))
            child<QLineEdit>(&d, "DomainName")->setText(QStringLiteral("https://127.0.0.1:%1").arg(closedPort()));
        QElapsedTimer clock;
        clock.start();
        child<QPushButton>(&d, "GetTokenButton")->click();
        QVERIFY(clock.elapsed() < 10000);
        QCOMPARE(e.boxes.last().text, message);
        QCOMPARE(e.boxes.last().kind, 1);
        QVERIFY(!okButton(d)->isEnabled());
        QVERIFY(child<QPushButton>(&d, "GetTokenButton")->isEnabled());
        QVERIFY(child<QLineEdit>(&d, "Password")->isEnabled());
        // The old token stays visible although OK is disabled: after a refused log-in the text in
        // the field alone does not allow saving by the button.
        QCOMPARE(child<QLineEdit>(&d, "Token")->text(), QStringLiteral("access-0"));
    }

    // A log-in answer without "expiresIn" gives the current time; a shop
    // without clients leaves the box and the two tabs closed.
    void loginWithoutExpiryNorClients()
    {
        Env e;
        QVERIFY(e.valid());
        // A second fake without clients. The Env is still needed for the database and the
        // recorders, but its own shop has two clients and would not show this case.
        FakePlentymarkets bare;
        // The answer has an access token only, neither an expiry nor a refresh token. It is
        // "access-0", which the fake accepts for the client list that follows.
        bare.server().on("POST", QStringLiteral("/rest/login"), 200, QByteArray("{\"accessToken\":\"access-0\"}"),
                         "application/json");
        SetupPlentymarkets d(0, nullptr);
        child<QLineEdit>(&d, "DomainName")->setText(bare.address());
        child<QLineEdit>(&d, "Username")->setText(QStringLiteral("u"));
        child<QLineEdit>(&d, "Password")->setText(QStringLiteral("p"));
        // Typing touches neither token, expiry nor client.
        QCOMPARE(child<QLineEdit>(&d, "Token")->text(), QString());
        child<QPushButton>(&d, "GetTokenButton")->click();
        QCOMPARE(e.boxes.count(), 0);
        // With no expiry given the fixed clock's time is used as it is, without any addition.
        QCOMPARE(child<QLineEdit>(&d, "TokenExp")->text(), QStringLiteral("2026-03-01 12:00:00"));
        QVERIFY(child<QLabel>(&d, "ErrorLabel")->isHidden());
        QCOMPARE(child<QComboBox>(&d, "Mandant")->count(), 0);
        QVERIFY(!child<QComboBox>(&d, "Mandant")->isEnabled());
        QVERIFY(!child<QTabWidget>(&d, "tabWidget")->isTabEnabled(1));
        QVERIFY(!child<QTabWidget>(&d, "tabWidget")->isTabEnabled(2));
        // A log-in without clients still counts: the token is there, so saving is possible even
        // though the client box is empty.
        QVERIFY(okButton(d)->isEnabled());
        child<QLineEdit>(&d, "InterfaceName")->setText(QStringLiteral("Ohne Mandant"));
    }

    // The tabs that load from the shop need an address and a token.
    void loadsNeedAToken_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("message");
        QTest::newRow("categories") << "CatTab"
                                    << "Für die Kategorienauswahl wird ein aktiver Account benötigt. Fordere zuerst einen Token an";
        QTest::newRow("options") << "OptTab"
                                 << "Für die Optionsauswahl wird ein aktiver Account benötigt. Fordere zuerst einen Token an";
    }
    void loadsNeedAToken()
    {
        QFETCH(QString, tab);
        QFETCH(QString, message);
        Env e;
        QVERIFY(e.valid());
        SetupPlentymarkets d(0, nullptr);
        // Selected in code, so the tab opens although the bar has it disabled for the user. The
        // load itself has to check for the token as well.
        openTab(d, qPrintable(tab));
        QCOMPARE(e.boxes.last().text, message);
        // The check comes before the network: the message appears and the shop sees no call.
        QCOMPARE(e.shop.restRequests(), 0);
    }

    // A stored token the shop no longer takes: the error label, the tabs
    // stay closed, OK stays usable.
    void storedTokenRefused()
    {
        Env e;
        QVERIFY(e.valid());
        const int id = e.storeRow();
        // Changed after the row was stored and before the dialog opens. The row still has the old
        // token, so the first call of the dialog is refused.
        e.shop.accessToken = QStringLiteral("access-neu");
        SetupPlentymarkets d(id, nullptr);
        // Visible right after construction: opening a stored interface already asks the shop for
        // its clients.
        QVERIFY(!child<QLabel>(&d, "ErrorLabel")->isHidden());
        QCOMPARE(child<QLabel>(&d, "ErrorLabel")->text(),
                 QStringLiteral("Der hinterlegte Token ist nicht mehr gültig. Autorisiere das Konto neu"));
        QVERIFY(!child<QTabWidget>(&d, "tabWidget")->isTabEnabled(1));
        QVERIFY(okButton(d)->isEnabled());
        // The list of clients could not be read, so the stored id 5 has no name to show. It gets a
        // placeholder entry and is not dropped.
        QCOMPARE(child<QComboBox>(&d, "Mandant")->currentText(), QStringLiteral("Unbekannter Mandant"));
    }

    void helpOpensThePage()
    {
        Env e;
        QVERIFY(e.valid());
        SetupPlentymarkets d(0, nullptr);
        // Emits the signal of the button box directly, so this tests the connection behind it and
        // not the button.
        QMetaObject::invokeMethod(child<QDialogButtonBox>(&d, "buttonBox"), "helpRequested");
        QCOMPARE(e.urls.openedUrls().size(), 1);
        QVERIFY(e.urls.openedUrls().first().endsWith(QLatin1String("/help-plenty")));
    }

    // The tree over three pages with call-limit pauses: every page once
    // (no new start after a pause), loops cut, the pass's rows removed,
    // other passes' rows kept, logs without credentials.
    void categoryTree_data() { DbTestEngine::addRows(); }
    void categoryTree()
    {
        KV_DB_ENGINE(env0);
        Q_UNUSED(env0)
        Env e(engine);
        QVERIFY(e.valid());
        addTree(e.shop);
        // n is the number of the call. In cancelDuringPause() a limit at call 2 follows the first
        // category page, so 3 and 4 are the pages after it. The remaining calls reported there
        // force the pauses that are checked below.
        e.shop.callLimits = [](int n) {
            FakePlentymarkets::Limits l;
            if (n == 3)
                l.shortLeft = QStringLiteral("5");      // 60 s + 2
            if (n == 4) {
                l.shortLeft = QStringLiteral("0");      // the decay, then 60 s + 2
                l.decay = QStringLiteral("100000");     // capped
            }
            return l;
        };
        // Collects the seconds asked for and returns at once, so the test sees each pause without
        // waiting for it. The list lives in this function and the override refers to it; cleanup()
        // removes the override.
        QList<int> pauses;
        PlentySetupWait::setOverride([&pauses](int s) { pauses << s; });
        const int id = e.storeRow();
        // A row with another key in the shared temporary table, standing for a load from
        // elsewhere. Removing the rows of this load must not touch it.
        e.db->insertRecord({ { "catid", 1 }, { "catname", "fremd" }, { "catparentid", 0 }, { "cattry", "andere-station" } },
                           QStringLiteral("cat_tree_temp"));
        SetupPlentymarkets d(id, nullptr);
        openTab(d, "CatTab");
        auto *tree = child<QTreeWidget>(&d, "CatTree");
        // The entry for all categories comes first, the rest follows by name: "Deko" stands before
        // "Möbel" although Möbel was added first and has the lower id.
        QCOMPARE(topLevel(tree), QStringList({ "Alle Kategorien synchronisieren", "Deko", "Möbel" }));
        QCOMPARE(tree->topLevelItem(0)->data(0, Qt::UserRole).toString(), QString());
        QVERIFY(tree->topLevelItem(0)->isSelected());
        QTreeWidgetItem *moebel = tree->topLevelItem(2);
        // Each item carries its category id in Qt::UserRole; this is what saving writes to field
        // 2.
        QCOMPARE(moebel->data(0, Qt::UserRole).toString(), QStringLiteral("10"));
        QCOMPARE(moebel->childCount(), 2);
        QCOMPARE(moebel->child(0)->text(0), QStringLiteral("Sofas"));
        QCOMPARE(moebel->child(1)->child(0)->text(0), QStringLiteral("Hocker"));
        QCOMPARE(moebel->child(1)->child(0)->childCount(), 0); // the loop back to 10 is cut
        QCOMPARE(countItems(tree->topLevelItem(1)), 101);
        QVERIFY(child<QProgressBar>(&d, "progressBar")->isHidden());

        QStringList pages;
        // section() is case-sensitive, so it splits at "page=" and not at the "Page=" inside
        // "itemsPerPage=50". What follows is the page number alone.
        for (const QString &line : e.shop.requestLines())
            if (line.contains(QLatin1String("/rest/categories")))
                pages << line.section(QLatin1String("page="), 1);
        QCOMPARE(pages, QStringList({ "1", "2", "3" }));
        QVERIFY(e.shop.requestLines().contains(QStringLiteral(
            "GET /rest/categories?plentyId=5&type=item&lang=de&itemsPerPage=50&page=1")));
        // Page 2 leaves 5 calls and costs 60 + 2 seconds. Page 3 leaves none: first the reported
        // 100000 seconds, cut down to kMaxSeconds, then the same 62 again.
        QCOMPARE(pauses, QList<int>({ 62, PlentySetupWait::kMaxSeconds, 62 }));

        // The load marks its rows with a key of its own, a valid UUID. That key is what lets it
        // delete its rows and leave the foreign one.
        QVERIFY(!QUuid::fromString(d.lastCategoryKey()).isNull());
        QCOMPARE(e.db->countRows(QStringLiteral("SELECT * FROM cat_tree_temp")), 1);
        QCOMPARE(e.db->selectValue(QStringLiteral("SELECT cattry FROM cat_tree_temp")), QStringLiteral("andere-station"));

        const QString logs = e.db->logsPath();
        // The log of page 2, whose 50 entries are all vases. It must show the content of the
        // answer but not the token sent with the request.
        QFile log(logs + QStringLiteral("plenty_categories_2.json"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray text = log.readAll();
        QVERIFY(text.contains("Vase"));
        QVERIFY(!text.contains(e.shop.accessToken.toUtf8()));

        // Picking a category, and the root entry again.
        tree->setCurrentItem(moebel->child(0));
        // The dialog object outlives accept(), so the test can go on with it, choose something
        // else and save again.
        d.accept();
        QCOMPARE(e.row(id).value("extapis_field2").toString(), QStringLiteral("12"));
        // The root entry stands for all categories.
        tree->setCurrentItem(tree->topLevelItem(0));
        d.accept();
        QCOMPARE(e.row(id).value("extapis_field2").toString(), QString());
        // Opening the tab again loads nothing.
        const int requests = e.shop.restRequests();
        // Away and back, since only a change of the tab could start another load. The tree has
        // been read once and the number of calls stays the same.
        openTab(d, "tab");
        openTab(d, "CatTab");
        QCOMPARE(e.shop.restRequests(), requests);
    }

    // The day's calls used up, a page that never answers, a broken page:
    // the tree is built from the pages read so far and the dialog is usable.
    void categoryLoadCutShort_data()
    {
        // cut selects what goes wrong after page 1, message is how the text shown has to begin.
        QTest::addColumn<QString>("cut");
        QTest::addColumn<QString>("message");
        QTest::newRow("calls used up") << "limit" << "Du hast die max. Anzahl an plentymarkets API Calls für heute überschritten";
        QTest::newRow("never answers") << "stall" << "JSON error: ";
        QTest::newRow("broken page") << "broken" << "JSON error: ";
    }
    void categoryLoadCutShort()
    {
        QFETCH(QString, cut);
        QFETCH(QString, message);
        Env e;
        QVERIFY(e.valid());
        addTree(e.shop);
        PlentySetupWait::setOverride([](int) {});
        if (cut == QLatin1String("limit")) {
            e.shop.callLimits = [](int n) {
                FakePlentymarkets::Limits l;
                // Call 2 is the first category page. It is answered in full but reports no calls
                // left, neither for the moment nor for the day, so a pause would not help and the
                // load ends.
                if (n == 2) {
                    l.shortLeft = QStringLiteral("0");
                    l.longLeft = QStringLiteral("0");
                }
                return l;
            };
        } else {
            FakeHttpServer::Reply reply;
            // Both cases send the same text, which is no JSON, for page 2. They differ in whether
            // the reply is completed; the message begins alike.
            reply.neverFinish = cut == QLatin1String("stall");
            reply.body = "<html>kaputt";
            e.shop.pageReplies[QStringLiteral("/rest/categories")].insert(2, reply);
            // Keeps the page that never ends from holding up the test; the broken page is complete
            // and does not depend on it.
            ServiceEndpoints::instance().setTimeoutMs(QStringLiteral("plentyrequest"), 300);
        }
        const int id = e.storeRow();
        SetupPlentymarkets d(id, nullptr);
        openTab(d, "CatTab");
        QVERIFY(e.boxes.last().text.startsWith(message));
        auto *tree = child<QTreeWidget>(&d, "CatTree");
        // Page 1 holds the top of the tree and the first vases.
        QCOMPARE(topLevel(tree), QStringList({ "Alle Kategorien synchronisieren", "Deko", "Möbel" }));
        // "Deko" and all its vases would be 101. Page 1 has 50 entries in total, so some vases
        // must be missing, which proves that the load did stop early.
        QVERIFY(countItems(tree->topLevelItem(1)) < 101);
        QVERIFY(okButton(d)->isEnabled());
        QVERIFY(child<QLineEdit>(&d, "MarkerList")->isEnabled());
        // The temporary rows are removed after a load that broke off, too, not only after a
        // complete one.
        QCOMPARE(e.db->countRows(QStringLiteral("SELECT * FROM cat_tree_temp")), 0);
    }

    // Cancel during a pause ends the load and the dialog; the pass's rows go.
    void cancelDuringPause()
    {
        Env e;
        QVERIFY(e.valid());
        addTree(e.shop);
        e.shop.callLimits = [](int n) {
            FakePlentymarkets::Limits l;
            // Few calls left after the first category page, so the load pauses there before it
            // would ask for page 2.
            if (n == 2)
                l.shortLeft = QStringLiteral("3");
            return l;
        };
        const int id = e.storeRow();
        SetupPlentymarkets d(id, nullptr);
        d.show();
        // Called in place of the pause, deep inside openTab(). Clicking Cancel here is the same as
        // a user pressing it during the wait. A failing check in this function returns from it
        // alone, but still marks the test as failed.
        PlentySetupWait::setOverride([&d](int) {
            QVERIFY(child<QDialogButtonBox>(&d, "buttonBox")->button(QDialogButtonBox::Cancel)->isEnabled());
            child<QDialogButtonBox>(&d, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
        });
        openTab(d, "CatTab");
        QCOMPARE(d.result(), int(QDialog::Rejected));
        // Page 1 only: after the pause the load has to notice the cancel before it sends the next
        // request.
        QCOMPARE(e.shop.requestCount(QStringLiteral("/rest/categories")), 1);
        QCOMPARE(e.db->countRows(QStringLiteral("SELECT * FROM cat_tree_temp")), 0);
    }

    // A category page the shop does not answer is awaited off the window's
    // thread: the window answers, and Cancel ends the load and the dialog
    // at once, the pass's rows removed.
    void cancelWhileAPageGetsNoAnswer()
    {
        Env e;
        QVERIFY(e.valid());
        addTree(e.shop);
        // The answer would take 5 seconds. The limit of 1.5 seconds below is far less, so the load
        // can only have ended through the cancel.
        e.shop.delays.insert(QStringLiteral("/rest/categories"), 5000);
        const int id = e.storeRow();
        SetupPlentymarkets d(id, nullptr);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        qint64 gap = -1;
        // Fires while openTab() is waiting. It first measures for 300 ms how promptly events are
        // served and then cancels, so the click comes after some 400 ms.
        QTimer::singleShot(100, &d, [&] {
            gap = BusyWait::longestGapWithin(300);
            child<QDialogButtonBox>(&d, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
        });
        QElapsedTimer clock;
        clock.start();
        openTab(d, "CatTab");
        QVERIFY2(clock.elapsed() < 1500, qPrintable(QString::number(clock.elapsed())));
        // -1 means that the timer did not run at all, which must not pass as a short gap.
        QVERIFY2(gap >= 0 && gap < BusyWait::kAnswersWithinMs, qPrintable(QString::number(gap)));
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QVERIFY(!d.isVisible());
        QCOMPARE(e.boxes.count(), 0);
        QCOMPARE(e.db->countRows(QStringLiteral("SELECT * FROM cat_tree_temp")), 0);
        // The thread that waited for the page may take a moment longer than the dialog, so its end
        // is awaited.
        QTRY_COMPARE(PeerCall::liveThreads(), 0);
    }

    // The real pause serves events: the window repaints and a Cancel
    // pressed meanwhile ends it at once.
    void pauseServesEvents()
    {
        // The flag is read by reference during the pause. Setting it from a timer works only if
        // the pause serves events, so the early return already proves half of the test.
        bool cancelled = false;
        QWidget w;
        w.show();
        int ticks = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
        timer.start(20);
        QTimer::singleShot(300, [&cancelled] { cancelled = true; });
        QElapsedTimer clock;
        clock.start();
        // 60 seconds are asked for, the flag is set after 300 ms, and false is the answer of a
        // pause that was cancelled.
        QVERIFY(!PlentySetupWait::pause(60, cancelled));
        QVERIFY(clock.elapsed() < 3000);
        // At 20 ms each, about 15 ticks fit into the 300 ms. Five are enough to show that other
        // timers ran, with room for a slow machine.
        QVERIFY(ticks >= 5);
    }

    // A stored price type the shop no longer lists stays as "Unbekanntes
    // Feld"; once the shop lists it, its name takes the place.
    // An untouched OK keeps the tokens the row holds now: the import
    // renews them while the dialog is open and has spent the refresh token
    // the dialog loaded. Only a log-in in the dialog writes its own.
    void okKeepsTokensRenewedMeanwhile_data()
    {
        QTest::addColumn<bool>("logIn");
        QTest::newRow("untouched") << false;
        QTest::newRow("logged in here") << true;
    }

    void okKeepsTokensRenewedMeanwhile()
    {
        QFETCH(bool, logIn);
        Env e;
        QVERIFY(e.valid());
        // Uses the fake's real password, so that a log-in with the stored data succeeds in the
        // second row.
        const int id = e.storeRow(QStringLiteral("rest-user|||") + e.shop.password);
        SetupPlentymarkets d(id, nullptr);
        // Writes fields 4 to 6 behind the back of the open dialog, as an import would when it
        // renews the tokens. The dialog still shows the older ones it loaded.
        QVERIFY(ShopInterface::storeFields(*e.db, QStringLiteral("plentymarkets"), e.uid,
                                           { { 4, QStringLiteral("access-import") },
                                             { 5, QStringLiteral("refresh-import") },
                                             { 6, QStringLiteral("2026-03-02 11:00:00") } }));
        if (logIn) {
            QVERIFY(child<QPushButton>(&d, "GetTokenButton")->isEnabled());
            child<QPushButton>(&d, "GetTokenButton")->click();
            QCOMPARE(child<QLineEdit>(&d, "Token")->text(), QStringLiteral("access-1"));
        }
        // A change that must arrive in both rows. It shows that the save really took place and did
        // not just leave the whole row alone.
        child<QLineEdit>(&d, "InterfaceName")->setText(QStringLiteral("Umbenannt"));
        d.accept();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        ShopInterface after;
        QVERIFY(ShopInterface::load(*e.db, id, after));
        QCOMPARE(after.name, QStringLiteral("Umbenannt"));
        // The three values belong together: a refresh token from one side with an access token
        // from the other would be a mixed pair. Either all come from the import or all from the
        // log-in in the dialog.
        QCOMPARE(after.field(4), logIn ? QStringLiteral("access-1") : QStringLiteral("access-import"));
        QCOMPARE(after.field(5), logIn ? QStringLiteral("refresh-1") : QStringLiteral("refresh-import"));
        QCOMPARE(after.field(6), logIn ? QStringLiteral("2026-03-02 12:00:00") : QStringLiteral("2026-03-02 11:00:00"));
    }

    // While the dialog waits for the shop's log-in, client list or sales
    // prices, the busy dialog of every peer wait sits over it: Escape there
    // ends the wait and leaves the dialog, closing the dialog ends both.
    void escapeWhileTheShopIsAsked_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("log-in") << "/rest/login";
        QTest::newRow("client list") << "/rest/webstores";
        QTest::newRow("sales prices") << "/rest/items/sales_prices";
    }

    void escapeWhileTheShopIsAsked()
    {
        QFETCH(QString, path);
        Env e;
        QVERIFY(e.valid());
        const int id = e.storeRow(QStringLiteral("rest-user|||") + e.shop.password);
        SetupPlentymarkets d(id, nullptr);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // Set after the dialog has opened. The constructor reads the client list as well, and with
        // an earlier delay that call would be the one to wait.
        e.shop.delays.insert(path, 600);
        bool escapeLeftTheDialog = false;
        bool busyShown = false;
        // At 200 ms the request is under way and its answer, delayed by 600 ms, is still to come.
        QTimer::singleShot(200, &d, [&] {
            QProgressDialog *busy = BusyWait::dialogOver(&d);
            busyShown = busy && busy->isVisible();
            // The key goes to the busy dialog if there is one. Sent to the setup dialog instead,
            // Escape would close it, which is the outcome the checks below rule out.
            QTest::keyClick(busy ? static_cast<QWidget *>(busy) : &d, Qt::Key_Escape);
            escapeLeftTheDialog = d.isVisible();
        });
        // Counts how often the dialog is finished. It must stay at 0 through the Escape and be 1
        // after the close() at the end, so closing is reported once.
        QSignalSpy finished(&d, &QDialog::finished);
        // The prices are asked for by the tab; log-in and client list both start with the button,
        // as the clients are read after a successful log-in.
        const bool prices = path == QLatin1String("/rest/items/sales_prices");
        if (prices)
            openTab(d, "OptTab");
        else
            child<QPushButton>(&d, "GetTokenButton")->click();
        QVERIFY(escapeLeftTheDialog);
        QVERIFY(busyShown);
        QCOMPARE(finished.count(), 0);
        QVERIFY(d.isVisible());
        QCOMPARE(e.boxes.count(), 0);
        // The busy dialog may go a little later than the wait it belongs to, so this check is
        // repeated for a while.
        QTRY_VERIFY(!BusyWait::dialogOver(&d));
        // Nothing of the cancelled answer is taken.
        if (path == QLatin1String("/rest/login"))
            QVERIFY(child<QLineEdit>(&d, "Token")->text() != QStringLiteral("access-1"));
        else if (prices)
            QCOMPARE(child<QComboBox>(&d, "PriceField")->count(), 1);
        else
            QCOMPARE(child<QComboBox>(&d, "Mandant")->count(), 0);
        if (prices) {
            // The next visit of the tab asks again, and takes the answer.
            e.shop.delays.remove(path);
            // The cancelled load does not count as done. Leaving the tab and coming back starts it
            // again, and with the delay removed all three entries arrive.
            openTab(d, "tab");
            openTab(d, "OptTab");
            QCOMPARE(child<QComboBox>(&d, "PriceField")->count(), 3);
        }
        d.close();
        QCOMPARE(finished.count(), 1);
    }

    // Closing the dialog while the log-in or the sales prices wait for a
    // silent shop ends the wait at once; the window answers meanwhile.
    void closedWhileTheShopIsSilent_data()
    {
        QTest::addColumn<QString>("wait");
        QTest::newRow("log-in") << "log-in";
        QTest::newRow("sales prices") << "sales prices";
    }

    void closedWhileTheShopIsSilent()
    {
        QFETCH(QString, wait);
        Env e;
        QVERIFY(e.valid());
        const int id = e.storeRow(QStringLiteral("rest-user|||") + e.shop.password);
        QTcpServer silent;   // connections wait in the backlog, unanswered
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        SetupPlentymarkets d(id, nullptr);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // The address is changed after the dialog has opened, so reading the clients still went to
        // the fake and only the load under test meets the silent server.
        child<QLineEdit>(&d, "DomainName")->setText(QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort()));
        qint64 closeMs = -1;
        qint64 longestGap = -1;
        // Runs inside the wait: 300 ms of measuring, then close(). The time of close() alone is
        // kept as well, since it should not block until the network call is over.
        QTimer::singleShot(100, &d, [&] {
            longestGap = BusyWait::longestGapWithin(300);
            QElapsedTimer clock;
            clock.start();
            d.close();
            closeMs = clock.elapsed();
        });
        QElapsedTimer clock;
        clock.start();
        if (wait == QLatin1String("log-in"))
            child<QPushButton>(&d, "GetTokenButton")->click();
        else
            openTab(d, "OptTab");
        // The waits in the timer add up to about 400 ms. The rest of the 2 seconds is reserve, and
        // no timeout is shortened that could end the wait instead.
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY2(longestGap >= 0 && longestGap < BusyWait::kAnswersWithinMs, qPrintable(QString::number(longestGap)));
        QVERIFY2(closeMs >= 0 && closeMs < BusyWait::kAnswersWithinMs, qPrintable(QString::number(closeMs)));
        QVERIFY(!d.isVisible());
        QCOMPARE(e.boxes.count(), 0);
        QTRY_COMPARE(PeerCall::running(), 0);
    }

    // A sales price load that fails says why and keeps what it read before;
    // the next visit of the tab asks again.
    void salesPricesFailureSaysWhy_data()
    {
        // kept is the number of entries in the price box after the failure, the dialog's own first
        // entry included.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("kept");
        QTest::newRow("no answer") << "stall" << "Es kam keine Antwort in der vorgesehenen Zeit" << 1;
        QTest::newRow("server fault") << "500" << "Der Server meldet einen Fehler (HTTP 500)" << 1;
        QTest::newRow("token refused") << "token" << "Die Zugangsdaten scheinen nicht richtig zu sein" << 1;
        // The list of prices arrives and price 1 gets its name; the names of price 4 are broken.
        // So the own entry and price 1 remain, which makes 2, while the other cases fail before
        // any price and keep 1.
        QTest::newRow("names broken") << "names" << "JSON error: " << 2;
    }

    void salesPricesFailureSaysWhy()
    {
        QFETCH(QString, fault);
        QFETCH(QString, reason);
        QFETCH(int, kept);
        Env e;
        QVERIFY(e.valid());
        const int id = e.storeRow();
        SetupPlentymarkets d(id, nullptr);
        FakeHttpServer::Reply reply;
        reply.body = "<html>kaputt";
        if (fault == QLatin1String("stall")) {
            ServiceEndpoints::instance().setTimeoutMs(QStringLiteral("plentyrequest"), 300);
            // The delay of 3 seconds is ten times the timeout, so the call gives up long before
            // the answer.
            e.shop.delays.insert(QStringLiteral("/rest/items/sales_prices"), 3000);
        } else if (fault == QLatin1String("500")) {
            reply.status = 500;
            reply.body = "{\"error\":\"server\"}";
            e.shop.pageReplies[QStringLiteral("/rest/items/sales_prices")].insert(1, reply);
        } else if (fault == QLatin1String("token")) {
            // The dialog was opened with the token still accepted; only the request for the prices
            // is refused.
            e.shop.accessToken = QStringLiteral("access-neu");
        } else {
            e.shop.pathReplies.insert(QStringLiteral("/rest/items/sales_prices/4/names"), reply);
        }
        openTab(d, "OptTab");
        QCOMPARE(e.boxes.count(), 1);
        QVERIFY2(e.boxes.last().text.contains(reason), qPrintable(e.boxes.last().text));
        auto *prices = child<QComboBox>(&d, "PriceField");
        QCOMPARE(prices->count(), kept);
        QVERIFY(okButton(d)->isEnabled());
        // Puts the shop back in order, including the token the row holds, so that the second visit
        // can succeed. The short timeout stays but no longer matters without the delay.
        e.shop.delays.clear();
        e.shop.pageReplies.clear();
        e.shop.pathReplies.clear();
        e.shop.accessToken = QStringLiteral("access-0");
        openTab(d, "tab");
        openTab(d, "OptTab");
        QCOMPARE(prices->count(), 3);
        // Still the one message of the first visit: the repeated load worked without a further
        // report.
        QCOMPARE(e.boxes.count(), 1);
    }

    void priceTypes()
    {
        Env e;
        QVERIFY(e.valid());
        const int id = e.storeRow();
        // Stores price id 4 before the dialog opens. The prices are not read until the tab is
        // visited, so at first the dialog knows the id but no name for it.
        e.db->execSql(QStringLiteral("UPDATE extapis SET extapis_field8='4' WHERE id=%1").arg(id));
        SetupPlentymarkets d(id, nullptr);
        auto *prices = child<QComboBox>(&d, "PriceField");
        QCOMPARE(prices->currentText(), QStringLiteral("Unbekanntes Feld"));
        openTab(d, "OptTab");
        // Three entries and not four: the placeholder for the 4 is replaced by the real entry, and
        // the selection stays on it.
        QCOMPARE(prices->count(), 3);
        QCOMPARE(prices->currentText(), QStringLiteral("Händler"));
        QCOMPARE(prices->currentData().toInt(), 4);
    }

    // Every tab of the dialog, new and loaded, as pictures (only with
    // KV_SCREENSHOT_DIR).
    void screenshots()
    {
        const QString dir = qEnvironmentVariable("KV_SCREENSHOT_DIR");
        if (dir.isEmpty())
            QSKIP("KV_SCREENSHOT_DIR not set");
        QDir().mkpath(dir);
        Env e;
        QVERIFY(e.valid());
        addTree(e.shop);
        // No call here should wait for a real pause; the pictures need the loaded tree, not the
        // timing.
        PlentySetupWait::setOverride([](int) {});
        const int id = e.storeRow();
        const char *tabs[] = { "tab", "OptTab", "CatTab", "tab_2" };
        // For "new" the id is 0 and there is no token, so the tabs that load only show a message,
        // which the recorder takes. The tree is therefore expanded just for the stored interface.
        for (const QString &kind : { QStringLiteral("new"), QStringLiteral("loaded") }) {
            SetupPlentymarkets d(kind == QLatin1String("new") ? 0 : id, nullptr);
            d.show();
            QTest::qWait(100);
            for (const char *tab : tabs) {
                openTab(d, tab);
                if (kind == QLatin1String("loaded") && QLatin1String(tab) == QLatin1String("CatTab"))
                    child<QTreeWidget>(&d, "CatTree")->expandAll();
                // Gives the window time to lay out and paint the tab before it is grabbed.
                QTest::qWait(100);
                QVERIFY(d.grab().save(dir + QStringLiteral("/SetupPlentymarkets-%1-%2.png").arg(kind, QLatin1String(tab))));
            }
        }
    }

};

// Creates the application and runs the slots. The include of the moc output belongs after the
// class, which is declared in this .cpp and not in a header.
QTEST_MAIN(TstSetupPlentymarkets)
#include "tst_setupplentymarkets.moc"
