/*
 * Drives the interface dialog through its real widgets and checks the stored row, the requests
 * sent and the messages shown. Each test builds an Env first, which opens a test database, adds
 * accounts and points the service address at a fake server; the dialog comes after it, with row id
 * 0 for a new interface or the id of a stored one. Calling accept() runs the checks, the
 * credential test and the save in turn, and the test then reads the row back. The service
 * addresses are shared by the whole process, so cleanup() resets them between tests.
 */
#include "BusyWait.h"
#include "DbTestEngine.h"
#include "FakeAfterbuy.h"
#include "FakeHttpServer.h"
#include "MessageBoxRecorder.h"
#include "UrlRecorder.h"

#include "common/CredentialCipher.h"
#include "common/ReplyBody.h"
#include "common/ServiceEndpoints.h"
#include "db/Dbfunc.h"
#include "db/ShopInterface.h"
#include "shops/setup/SetupAfterbuy.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <QtTest>

// The Afterbuy interface dialog: its form, the credential test against the
// Afterbuy fake, the stored row (new, edited, opened and saved untouched),
// failed saves and the reset of the imported articles.
class TstSetupAfterbuy : public QObject
{
    Q_OBJECT

    template <typename T>
    static T *child(QObject *d, const char *name)
    {
        // Looks through all descendants by type and object name. A missing widget ends the whole
        // run with its name in the message, so callers can use the pointer without a check.
        T *w = d->findChild<T *>(QLatin1String(name));
        if (!w)
            qFatal("no widget %s", name);
        return w;
    }
    static QLineEdit *edit(QObject *d, const char *name) { return child<QLineEdit>(d, name); }
    static QComboBox *box(QObject *d, const char *name) { return child<QComboBox>(d, name); }
    // Returns null when the box has no such button, which is what formAsListed() tests for.
    static QPushButton *button(QDialog &d, QDialogButtonBox::StandardButton which)
    {
        return child<QDialogButtonBox>(&d, "buttonBox")->button(which);
    }

    // One test's surroundings: database, accounts, fake server and recorders. It must be built
    // before the dialog and outlive it.
    struct Env
    {
        explicit Env(const QString &engine = QStringLiteral("sqlite"))
            : env(engine)
        {
            // Leaves db null when the engine could not be prepared. Tests that also run on the
            // second engine check for this before they go on.
            if (!env.isValid())
                return;
            qApp->setProperty("currentDataPath", env.dataDir());
            db = env.openMain();
            // Set before any dialog exists, so a credential test reaches the fake. Tests that need
            // another peer override the address after building Env.
            ServiceEndpoints::instance().setUrl(QStringLiteral("afterbuyapi"), fake.address());
            // "Zweiter Laden" is inserted first and so gets the lower id. A list in id order would
            // differ from the list by name that formAsListed() expects.
            ebay = account("eBay Kleinanzeigen", "Zweiter Laden");
            ebayFirst = account("ebay kleinanzeigen", "Erster Laden"); // any case
            quoka = account("quoka", "Quoka klein");
            shpock = account("Shpock", "Shpock Konto");
            account("willhaben.at", "Wien"); // no willhaben box
        }
        // Returns the new row's id, which is both the data of the entry in the account box and the
        // value saved in the extapis_account_ columns.
        int account(const char *platform, const char *name)
        {
            return db->insertRecord({ { "platform", QLatin1String(platform) }, { "accountname", QLatin1String(name) },
                                      { "username", QLatin1String(name) }, { "active", 1 } },
                                    QStringLiteral("accounts"));
        }
        // A stored interface (through the record, passwords enciphered).
        int stored(const QString &uidPrefix = QString())
        {
            // Copies the fake's credentials as they are now. A test that wants another password
            // from the start must change the fake before this call, as roundTrip() does.
            ShopInterface s;
            s.type = QStringLiteral("afterbuy");
            s.name = QStringLiteral("Afterbuy Laden");
            s.setField(1, fake.partnerId);
            s.setField(2, fake.partnerPassword);
            s.setField(3, fake.userId);
            s.setField(4, fake.userPassword);
            // Field 5 is the stock source, field 8 the price and field 9 the description;
            // stockCode ends up in extapis_nostockaction. All are list data, not list positions.
            s.setField(5, QStringLiteral("-9"));
            s.setField(8, QStringLiteral("1"));
            s.setField(9, QStringLiteral("-9"));
            s.stockCode = -9;
            s.accounts.ebay = ebay;
            QString error;
            // QVERIFY returns without a value, so it cannot be used in a function that returns an
            // int; qFatal stops the run instead.
            if (!s.save(*db, &error))
                qFatal("%s", qPrintable(error));
            // Tests for null, not for empty: no argument keeps the uid given by the save, while an
            // empty string that is not null writes an empty uid, as reset() needs.
            if (!uidPrefix.isNull())
                db->execSql(QStringLiteral("UPDATE extapis SET extapis_uid='%1' WHERE id=%2").arg(uidPrefix).arg(s.id));
            return s.id;
        }
        // An id without a row gives an empty DbRow, so a later comparison fails as a test instead
        // of reading past an empty list.
        DbRow row(int id)
        {
            const DbRows rows = db->selectRows(QStringLiteral("SELECT * FROM extapis WHERE id=%1").arg(id));
            return rows.isEmpty() ? DbRow() : rows.first();
        }
        int rowCount() { return db->selectValue(QStringLiteral("SELECT COUNT(*) FROM extapis")).toInt(); }
        // Puts in everything accept() asks for: a name, four credentials the fake accepts and one
        // target account. Index 0 of the account box is the "please choose" entry, so index 1 is
        // "Erster Laden", the account in ebayFirst.
        void fillNew(SetupAfterbuy &d)
        {
            edit(&d, "InterfaceName")->setText(QStringLiteral("Mein Afterbuy"));
            edit(&d, "PartnerID")->setText(fake.partnerId);
            edit(&d, "PartnerPassword")->setText(fake.partnerPassword);
            edit(&d, "Username")->setText(fake.userId);
            edit(&d, "Passwort")->setText(fake.userPassword);
            box(&d, "accountEbayBox")->setCurrentIndex(1);
        }

        // Members are destroyed in reverse order, so the connection in db goes before the engine
        // it was opened from.
        DbTestEngine env;
        std::unique_ptr<Dbfunc> db;
        FakeAfterbuy fake;
        // Takes the place of real message boxes: tests read count() and last(), and answerNext()
        // sets the reply to a question in advance.
        MessageBoxRecorder boxes;
        UrlRecorder urls;
        // Account row ids, filled in by the constructor. In the interface row a 0 stands for "no
        // account".
        int ebay = 0;
        int ebayFirst = 0;
        int quoka = 0;
        int shpock = 0;
    };

    // Enciphering the same password twice gives different text, so tests compare passwords only
    // after this step.
    static QString decipher(const QVariant &stored)
    {
        return CredentialCipher(CredentialCipher::Kind::Settings).decryptText(stored.toString());
    }

private slots:
    // Runs after every test and data row. Addresses and timeouts set through the shared instance
    // would otherwise reach the next test.
    void cleanup() { ServiceEndpoints::instance().reload(); }

    // The form as listed: names, texts, echo modes, lists and tab order.
    void formAsListed()
    {
        Env e;
        QVERIFY(e.db);
        // Id 0 opens the form for a new interface, so the lists are seen without any stored value.
        SetupAfterbuy d(0, nullptr);
        QCOMPARE(d.windowTitle(), QStringLiteral("Afterbuy Schnittstelle"));
        QCOMPARE(d.objectName(), QStringLiteral("SetupAfterbuy"));
        QVERIFY(d.width() >= 500);
        // Equal minimum and maximum size means the user cannot resize the dialog.
        QCOMPARE(d.minimumSize(), d.maximumSize());
        QCOMPARE(child<QLabel>(&d, "label_16")->text(),
                 QStringLiteral("Welchem Standardkonto sollen neue Artikel zugewiesen werden"));
        QVERIFY(child<QLabel>(&d, "label_17")->font().underline());
        QCOMPARE(child<QFrame>(&d, "line")->maximumHeight(), 1);
        QCOMPARE(child<QFrame>(&d, "line_2")->maximumHeight(), 1);
        QCOMPARE(edit(&d, "PartnerPassword")->echoMode(), QLineEdit::Password);
        QCOMPARE(edit(&d, "Passwort")->echoMode(), QLineEdit::Password);
        QCOMPARE(edit(&d, "PartnerID")->echoMode(), QLineEdit::Normal);
        for (auto b : { QDialogButtonBox::Ok, QDialogButtonBox::Cancel, QDialogButtonBox::Help, QDialogButtonBox::Reset })
            QVERIFY(button(d, b));

        // Writes each list as "text=data" joined by bars, so one comparison covers the texts, the
        // stored values and their order.
        auto items = [&d](const char *name) {
            QStringList texts;
            QComboBox *b = box(&d, name);
            for (int i = 0; i < b->count(); ++i)
                texts << b->itemText(i) + QLatin1Char('=') + b->itemData(i).toString();
            return texts.join(QLatin1Char('|'));
        };
        // The data is what gets saved: "Beschreibung" sits at index 1 but is stored as -9.
        QCOMPARE(items("DescField"), QStringLiteral("Kurzbeschreibung=-10|Beschreibung=-9"));
        QCOMPARE(items("StockField"), QStringLiteral("Bestände ignorieren=-10|Abhängig vom Bestand pausieren oder "
                                                     "fortsetzen=-9|Anzeigen ohne Bestand beenden=-8"));
        QCOMPARE(items("UseStockQuantityFrom"), QStringLiteral("Lagerbestand=-10|Auktionsbestand=-9"));
        QCOMPARE(items("PriceField"), QStringLiteral("Verkaufspreis=0|Händlerpreis=1|Einkaufspreis=2"));
        // Platforms in lower case, by account name; no willhaben box.
        QCOMPARE(items("accountEbayBox"), QStringLiteral("- Bitte auswählen -=0|Erster Laden=%1|Zweiter Laden=%2")
                                              .arg(e.ebayFirst)
                                              .arg(e.ebay));
        QCOMPARE(items("accountQuokaBox"), QStringLiteral("- Bitte auswählen -=0|Quoka klein=%1").arg(e.quoka));
        QCOMPARE(items("accountShpockBox"), QStringLiteral("- Bitte auswählen -=0|Shpock Konto=%1").arg(e.shpock));
        // Env creates no markt.de account, so the box holds only its "please choose" entry and is
        // disabled.
        QCOMPARE(box(&d, "accountMarktBox")->count(), 1);
        QVERIFY(!box(&d, "accountMarktBox")->isEnabled());
        QVERIFY(box(&d, "accountEbayBox")->isEnabled());
        QVERIFY(!d.findChild<QComboBox *>(QStringLiteral("accountWillhabenBox")));

        const QStringList order{ "InterfaceName",   "PartnerID",       "PartnerPassword", "Username",
                                 "Passwort",        "accountEbayBox",  "accountMarktBox", "accountQuokaBox",
                                 "accountShpockBox", "DescField",      "StockField",      "UseStockQuantityFrom" };
        // The focus chain also runs through widgets that do not take the Tab key, such as labels,
        // so those are stepped over. The step comes before the test because the starting widget
        // takes Tab itself and would end the loop at once.
        for (int i = 0; i + 1 < order.size(); ++i) {
            QWidget *w = d.findChild<QWidget *>(order.at(i));
            do
                w = w->nextInFocusChain();
            while (!(w->focusPolicy() & Qt::TabFocus));
            QCOMPARE(w->objectName(), order.at(i + 1));
        }
    }

    // Ok follows the four credentials; the name is not one of them.
    void okFollowsTheCredentials()
    {
        Env e;
        SetupAfterbuy d(0, nullptr);
        QPushButton *ok = button(d, QDialogButtonBox::Ok);
        QVERIFY(!ok->isEnabled());
        const char *fields[] = { "PartnerID", "PartnerPassword", "Username", "Passwort" };
        // The check at the top of each pass covers the state after the fields before it, so Ok
        // must stay off with 0, 1, 2 and 3 credentials filled. The fourth is checked after the
        // loop.
        for (const char *f : fields) {
            QVERIFY(!ok->isEnabled());
            // A single letter is enough: Ok depends on the fields being filled, not on whether the
            // values are right.
            edit(&d, f)->setText(QStringLiteral("x"));
        }
        QVERIFY(ok->isEnabled());
        QVERIFY(edit(&d, "InterfaceName")->text().isEmpty());
        // Emptying one field must switch Ok off again, so the state follows later changes too.
        edit(&d, "Username")->clear();
        QVERIFY(!ok->isEnabled());
    }

    void saveNewInterface()
    {
        Env e;
        SetupAfterbuy d(0, nullptr);
        e.fillNew(d);
        // Moves the lists away from their first entry, so the values expected below cannot come
        // from an untouched form. By the list data, DescField index 1 is -9, StockField index 2 is
        // -8, UseStockQuantityFrom index 1 is -9 and PriceField index 2 is 2.
        box(&d, "accountShpockBox")->setCurrentIndex(1);
        box(&d, "DescField")->setCurrentIndex(1);
        box(&d, "StockField")->setCurrentIndex(2);
        box(&d, "UseStockQuantityFrom")->setCurrentIndex(1);
        box(&d, "PriceField")->setCurrentIndex(2);
        // Called directly instead of through the Ok button. The credential test and the save are
        // both finished when it returns.
        d.accept();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(e.boxes.count(), 0);
        // Exactly one request goes out: a short catalog query that serves as the credential test.
        QCOMPARE(e.fake.catalogCalls, 1);
        QVERIFY(e.fake.documents.first().contains("<CallName>GetShopCatalogs</CallName>"));
        QVERIFY(e.fake.documents.first().contains("<MaxCatalogs>200</MaxCatalogs> </Request>"));

        QCOMPARE(e.rowCount(), 1);
        const DbRow row = e.db->selectRows(QStringLiteral("SELECT * FROM extapis")).first();
        // A new interface gets a uid of 32 lower-case hexadecimal digits. Article ids begin with
        // it, which is how the reset finds its own articles.
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(row.value("extapis_uid").toString()).hasMatch());
        QCOMPARE(row.value("extapis_type").toString(), QStringLiteral("afterbuy"));
        QCOMPARE(row.value("extapis_name").toString(), QStringLiteral("Mein Afterbuy"));
        QCOMPARE(row.value("extapis_field1").toString(), e.fake.partnerId);
        QCOMPARE(row.value("extapis_field3").toString(), e.fake.userId);
        // Both passwords enciphered under the general-settings key.
        QVERIFY(row.value("extapis_field2").toString() != e.fake.partnerPassword);
        QVERIFY(row.value("extapis_field4").toString() != e.fake.userPassword);
        QCOMPARE(decipher(row.value("extapis_field2")), e.fake.partnerPassword);
        QCOMPARE(decipher(row.value("extapis_field4")), e.fake.userPassword);
        QCOMPARE(row.value("extapis_field9").toString(), QStringLiteral("-9"));
        QCOMPARE(row.value("extapis_nostockaction").toInt(), -8);
        QCOMPARE(row.value("extapis_field5").toString(), QStringLiteral("-9"));
        QCOMPARE(row.value("extapis_field8").toString(), QStringLiteral("2"));
        // Index 1 is the first account by name, so the id saved is ebayFirst although that account
        // was inserted second.
        QCOMPARE(row.value("extapis_account_ebay").toInt(), e.ebayFirst);
        // Boxes left at "please choose" are stored as 0, and so is willhaben.at, which has no box
        // in this form.
        QCOMPARE(row.value("extapis_account_marktde").toInt(), 0);
        QCOMPARE(row.value("extapis_account_quoka").toInt(), 0);
        QCOMPARE(row.value("extapis_account_shpock").toInt(), e.shpock);
        QCOMPARE(row.value("extapis_account_willhabenat").toInt(), 0);
        QCOMPARE(row.value("extapis_active").toInt(), 1);
        QCOMPARE(row.value("extapis_lastrefresh").toString(), QString());
        QCOMPARE(row.value("extapis_fixtext").toString(), QString());
    }

    // An edited interface keeps its uid and every column it does not own.
    void saveEditedInterface()
    {
        Env e;
        const int id = e.stored();
        // Gives the columns without a field in the form values a fresh row would not have, for
        // example active 0 where a new interface gets 1. A save that rewrote the whole row would
        // show up here.
        e.db->execSql(QStringLiteral("UPDATE extapis SET extapis_lastrefresh='2026-12-01 10:00:00', "
                                     "extapis_fixtext='REMOVEHTML[]', extapis_account_willhabenat=77, "
                                     "extapis_active=0, extapis_field6='x' WHERE id=%1")
                          .arg(id));
        // Read after the UPDATE above, so it is the state the dialog loads.
        const DbRow before = e.row(id);
        SetupAfterbuy d(id, nullptr);
        QCOMPARE(edit(&d, "PartnerPassword")->text(), e.fake.partnerPassword); // plain in the form
        QCOMPARE(edit(&d, "Passwort")->text(), e.fake.userPassword);
        edit(&d, "InterfaceName")->setText(QStringLiteral("Umbenannt"));
        // The fake must learn the new password first, because accept() tests the typed credentials
        // and would refuse to save otherwise.
        e.fake.userPassword = QStringLiteral("neues Passwort");
        edit(&d, "Passwort")->setText(e.fake.userPassword);
        box(&d, "StockField")->setCurrentIndex(2);
        box(&d, "accountQuokaBox")->setCurrentIndex(1);
        d.accept();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        const DbRow after = e.row(id);
        QCOMPARE(e.rowCount(), 1);
        QCOMPARE(after.value("extapis_uid"), before.value("extapis_uid"));
        QCOMPARE(after.value("extapis_name").toString(), QStringLiteral("Umbenannt"));
        QCOMPARE(decipher(after.value("extapis_field4")), QStringLiteral("neues Passwort"));
        // The partner password was not touched, yet its stored text changes, since a save
        // enciphers both passwords anew.
        QVERIFY(after.value("extapis_field2") != before.value("extapis_field2")); // fresh encipherment
        QCOMPARE(decipher(after.value("extapis_field2")), e.fake.partnerPassword);
        QCOMPARE(after.value("extapis_nostockaction").toInt(), -8);
        QCOMPARE(after.value("extapis_account_quoka").toInt(), e.quoka);
        // The last column in this list does have a box, but it was left alone and so must keep its
        // account.
        for (const char *kept : { "extapis_lastrefresh", "extapis_fixtext", "extapis_account_willhabenat",
                                  "extapis_active", "extapis_field6", "extapis_account_ebay" })
            QCOMPARE(after.value(QLatin1String(kept)).toString(), before.value(QLatin1String(kept)).toString());
    }

    // Opened and saved untouched, a row comes back as it was; only values
    // the import reads the same way are written in their one form (0 and
    // empty as -10) and a deleted target account as 0.
    void roundTrip_data()
    {
        // The Stored columns are written straight into the row before the dialog opens; the Saved
        // ones are expected after it. stockFrom is field 5, price field 8, desc field 9.
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("descStored");
        QTest::addColumn<QString>("stockFromStored");
        QTest::addColumn<QString>("priceStored");
        QTest::addColumn<int>("stockCode");
        QTest::addColumn<bool>("deletedAccount");
        QTest::addColumn<QString>("password");
        // What comes back where it differs ("" = as stored).
        QTest::addColumn<QString>("descSaved");
        QTest::addColumn<QString>("stockFromSaved");
        QTest::addColumn<int>("stockCodeSaved");

        // Both engines get the same seven cases, so a new line here is tested on each of them.
        for (const char *engine : { "sqlite", "mysql" }) {
            // Starts a data row named like "sqlite: as chosen" and fills its first column. Each
            // line below must supply the remaining nine values in column order.
            auto row = [engine](const char *name) -> QTestData & {
                return QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(engine), QLatin1String(name))))
                    << QString::fromLatin1(engine);
            };
            row("as chosen") << "-9" << "-9" << "1" << -9 << false << "geheim" << "" << "" << -9;
            row("end without stock shows as itself") << "-10" << "-10" << "0" << -8 << false << "geheim" << "" << ""
                                                     << -8;
            // The empty price has no Saved column of its own; roundTrip() expects "0" for it.
            row("zero and empty read as -10") << "" << "0" << "" << 0 << false << "geheim" << "-10" << "-10" << -10;
            // None of these values is in its list. They must survive the save instead of falling
            // back to the first entry.
            row("values the lists lack") << "5" << "-3" << "7" << -4 << false << "geheim" << "" << "" << -4;
            // "abc" cannot be read as a number and becomes -10, while " -9 " still counts as -9
            // and comes back without the spaces.
            row("no number") << "abc" << " -9 " << "0" << -10 << false << "geheim" << "-10" << "-9" << -10;
            row("deleted target account") << "-9" << "-10" << "2" << -10 << true << "geheim" << "" << "" << -10;
            // Passwords travel in a CDATA section, which "]]>" would end early. The fake accepts
            // the login only if the whole text arrives unchanged.
            row("password with markup") << "-10" << "-10" << "0" << -10 << false << "a]]>b<&\"' c" << "" << ""
                                        << -10;
        }
    }
    void roundTrip()
    {
        QFETCH(QString, engine);
        // Checked before Env, which would otherwise try to open that engine; the sqlite rows go on
        // without it.
        if (engine == QLatin1String("mysql"))
            KV_REQUIRE_MARIADB();
        Env e(engine);
        QVERIFY2(e.env.isValid() && e.db, "could not prepare the test database");
        QFETCH(QString, descStored);
        QFETCH(QString, stockFromStored);
        QFETCH(QString, priceStored);
        QFETCH(int, stockCode);
        QFETCH(bool, deletedAccount);
        QFETCH(QString, password);
        QFETCH(QString, descSaved);
        QFETCH(QString, stockFromSaved);
        QFETCH(int, stockCodeSaved);

        // Must come before stored(), which copies this password into the row. The dialog then
        // sends it back to the same fake, so both sides agree.
        e.fake.partnerPassword = password;
        const int id = e.stored();
        // Created and deleted at once, which gives an id that was once real but now belongs to no
        // account.
        const int gone = e.account("markt.de", "Gelöscht");
        e.db->execSql(QStringLiteral("DELETE FROM accounts WHERE id=%1").arg(gone));
        // Writes past the record and the dialog, since values such as "abc" could not be picked in
        // the form. The values are bound by position, in the order of the question marks.
        QSqlQuery q(e.db->database);
        q.prepare(QStringLiteral("UPDATE extapis SET extapis_field9=?, extapis_field5=?, extapis_field8=?, "
                                 "extapis_nostockaction=?, extapis_account_marktde=?, extapis_account_quoka=?, "
                                 "extapis_account_kalaydo=5, extapis_lastrefresh='2026-11-30 08:00:00', "
                                 "extapis_fixtext='FIX', extapis_field7='frei' WHERE id=?"));
        q.addBindValue(descStored);
        q.addBindValue(stockFromStored);
        q.addBindValue(priceStored);
        q.addBindValue(stockCode);
        // Only the row with a deleted account stores the dangling id; the others store 0, meaning
        // none was chosen.
        q.addBindValue(deletedAccount ? gone : 0);
        q.addBindValue(e.quoka);
        q.addBindValue(id);
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        // The reference for the comparison, so it is read after the UPDATE and before the dialog
        // opens.
        const DbRow before = e.row(id);

        SetupAfterbuy d(id, nullptr);
        if (deletedAccount)
            QCOMPARE(box(&d, "accountMarktBox")->currentText(), QStringLiteral("- Bitte auswählen -"));
        if (stockCode == -8)
            QCOMPARE(box(&d, "StockField")->currentText(), QStringLiteral("Anzeigen ohne Bestand beenden"));
        // A price code outside the list gets an entry of its own, and this lets the save write 7
        // back.
        if (priceStored == QLatin1String("7"))
            QCOMPARE(box(&d, "PriceField")->currentText(), QStringLiteral("Unbekanntes Feld"));
        // Nothing was changed in the form. The eBay and Quoka accounts are still valid, so the
        // rule of at least one target account holds even in the row with the deleted one.
        d.accept();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(e.boxes.count(), 0);

        const DbRow after = e.row(id);
        // With equal keys the loop below reaches every column of the table, including ones added
        // later.
        QCOMPARE(after.keys(), before.keys());
        for (const QString &column : before.keys()) {
            // A column is expected to come back as stored unless one of the conditions below
            // replaces the value.
            QString expected = before.value(column).toString();
            if (column == QLatin1String("extapis_field2") || column == QLatin1String("extapis_field4")) {
                QCOMPARE(decipher(after.value(column)), decipher(before.value(column)));
                continue;
            }
            // An empty descSaved means "as stored". For the stored "abc" it is "-10", so that is
            // expected instead.
            if (column == QLatin1String("extapis_field9") && !descSaved.isEmpty())
                expected = descSaved;
            if (column == QLatin1String("extapis_field5") && !stockFromSaved.isEmpty())
                expected = stockFromSaved;
            if (column == QLatin1String("extapis_field8") && priceStored.isEmpty())
                expected = QStringLiteral("0");
            // A number has no empty form to say "as stored", so every data row spells out the code
            // it expects.
            if (column == QLatin1String("extapis_nostockaction"))
                expected = QString::number(stockCodeSaved);
            if (column == QLatin1String("extapis_account_marktde") && deletedAccount)
                expected = QStringLiteral("0");
            QVERIFY2(after.value(column).toString() == expected,
                     qPrintable(QStringLiteral("%1: %2 became %3")
                                    .arg(column, before.value(column).toString(), after.value(column).toString())));
        }
        // The loop only shows that both texts decipher alike, which would also hold if both came
        // out empty. This compares with the real password.
        QCOMPARE(decipher(after.value("extapis_field2")), password);
    }

    // A failed INSERT or UPDATE keeps the dialog open with the input and
    // the database's reason, shown once.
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
        // The row has to be stored before the trigger exists, or the trigger could stop this
        // preparation instead of the dialog's save.
        const int id = existing ? e.stored() : 0;
        const QString when = existing ? QStringLiteral("UPDATE") : QStringLiteral("INSERT");
        // Lets the database itself refuse the statement with a known reason. The credential test
        // is not affected, so accept() gets as far as the write.
        QVERIFY(e.db->execSql(QStringLiteral("CREATE TRIGGER full_disk BEFORE %1 ON extapis "
                                             "BEGIN SELECT RAISE(ABORT, 'Datenträger voll'); END")
                                  .arg(when)));
        const DbRow before = existing ? e.row(id) : DbRow();
        SetupAfterbuy d(id, nullptr);
        e.fillNew(d);
        d.accept();
        // Rejected is also the result a dialog has before it is ever closed, so here it only says
        // that accept() did not go through.
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(e.boxes.count(), 1);
        const QString prefix = existing ? QStringLiteral("Schnittstelle konnte nicht aktualisiert werden: ")
                                        : QStringLiteral("Schnittstelle konnte nicht angelegt werden: ");
        QVERIFY2(e.boxes.last().text.startsWith(prefix), qPrintable(e.boxes.last().text));
        // The prefix must appear once; a second one would mean the reason was wrapped twice on its
        // way to the box.
        QCOMPARE(e.boxes.last().text.count(prefix), 1);
        QVERIFY2(e.boxes.last().text.contains(QStringLiteral("Datenträger voll")), qPrintable(e.boxes.last().text));
        QCOMPARE(edit(&d, "InterfaceName")->text(), QStringLiteral("Mein Afterbuy"));
        QCOMPARE(edit(&d, "Passwort")->text(), e.fake.userPassword);
        QVERIFY(button(d, QDialogButtonBox::Ok)->isEnabled());
        QCOMPARE(e.rowCount(), existing ? 1 : 0);
        // The refused update must leave the whole row as it was, with no column written ahead of
        // the others.
        if (existing)
            QVERIFY(e.row(id) == before);

        // Once the disk has room again the same input is saved.
        QVERIFY(e.db->execSql(QStringLiteral("DROP TRIGGER full_disk")));
        // The second accept() works on the same dialog without any new input, so the failed
        // attempt must not have changed the form or its idea of whether to insert or update.
        d.accept();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(e.db->selectValue(QStringLiteral("SELECT extapis_name FROM extapis")), QStringLiteral("Mein Afterbuy"));
    }

    // Refusals of the credential test: nothing is stored, the dialog stays.
    void refusedTest_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("warning");
        // The part after the line break is the fake's own error text, set in refusedTest(), so the
        // user also sees the reason the service gives.
        QTest::newRow("wrong password") << "password"
                                        << "Die Zugangsdaten sind ungültig.\rDer Partner ist gesperrt.";
        QTest::newRow("no https") << "http"
                                  << "Die Afterbuy-Adresse ist nicht verschlüsselt (https), die Zugangsdaten werden "
                                     "nicht gesendet.";
        QTest::newRow("no answer") << "silent" << "Afterbuy antwortet nicht (keine Verbindung oder Zeitüberschreitung).";
        QTest::newRow("answer past the reply limit")
            << "huge" << "Die Antwort von 127.0.0.1 ist zu groß (mehr als 64 MB) und wurde verworfen";
    }
    void refusedTest()
    {
        QFETCH(QString, fault);
        QFETCH(QString, warning);
        Env e;
        // These two servers exist in every row but are reached only when the matching fault points
        // the address at them.
        FakeHttpServer silent;
        FakeHttpServer::Reply stall;
        // The request is accepted but its reply never ends, so only the timeout can end the wait.
        stall.neverFinish = true;
        silent.on("POST", QStringLiteral("/afterbuy/ABInterface.aspx"), stall);
        FakeHttpServer huge;
        FakeHttpServer::Reply flood;
        // One byte over the limit, the smallest reply that has to be thrown away.
        flood.body = QByteArray(int(kMaxReplyBytes) + 1, ' ');
        huge.on("POST", QStringLiteral("/afterbuy/ABInterface.aspx"), flood);
        e.fake.errorTexts << QStringLiteral("Der Partner ist gesperrt.");
        // The host need not exist, because the dialog refuses an unencrypted address before it
        // sends anything.
        if (fault == QLatin1String("http"))
            ServiceEndpoints::instance().setUrl(QStringLiteral("afterbuyapi"),
                                                QStringLiteral("http://afterbuy.example/afterbuy/ABInterface.aspx"));
        else if (fault == QLatin1String("silent")) {
            ServiceEndpoints::instance().setUrl(QStringLiteral("afterbuyapi"),
                                                silent.url(QStringLiteral("/afterbuy/ABInterface.aspx")));
            // Shortens the timeout to one second, far below the ten seconds allowed for accept()
            // further down.
            ServiceEndpoints::instance().setTimeoutMs(QStringLiteral("afterbuy"), 1000);
        } else if (fault == QLatin1String("huge")) {
            ServiceEndpoints::instance().setUrl(QStringLiteral("afterbuyapi"),
                                                huge.url(QStringLiteral("/afterbuy/ABInterface.aspx")));
        }

        SetupAfterbuy d(0, nullptr);
        // The dialog has to be on screen, since the test later checks that it is still visible and
        // looks for the busy dialog over it.
        d.show();
        e.fillNew(d);
        // Changed after fillNew(), which had put in the right password, so this one field is the
        // only reason for the refusal.
        if (fault == QLatin1String("password"))
            edit(&d, "PartnerPassword")->setText(QStringLiteral("falsch"));
        // While the test waits the busy dialog of every peer wait sits
        // over the dialog.
        bool blocked = false;
        if (fault == QLatin1String("silent")) {
            // accept() blocks here but keeps the event loop running, so the timer fires inside it.
            // 300 ms falls within the one-second timeout, while the busy dialog should still be
            // up.
            QTimer::singleShot(300, &d, [&] {
                QProgressDialog *busy = BusyWait::dialogOver(&d);
                blocked = busy && busy->isVisible() && busy->windowModality() == Qt::WindowModal;
            });
        }
        QElapsedTimer clock;
        clock.start();
        d.accept();
        QVERIFY(clock.elapsed() < 10000);
        // Stays false if the timer never fired during the wait or found no visible, window-modal
        // busy dialog.
        if (fault == QLatin1String("silent"))
            QVERIFY(blocked);
        QVERIFY(d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(e.boxes.count(), 1);
        QCOMPARE(e.boxes.last().text, warning);
        QCOMPARE(e.boxes.last().kind, 1);
        QCOMPARE(e.rowCount(), 0);
        // Usable again: inputs and Ok back as they were.
        QVERIFY(edit(&d, "PartnerID")->isEnabled());
        QVERIFY(box(&d, "accountEbayBox")->isEnabled());
        // This box was disabled before the test for lack of accounts. The dialog must restore the
        // earlier state and not simply enable every input.
        QVERIFY(!box(&d, "accountMarktBox")->isEnabled());
        QVERIFY(button(d, QDialogButtonBox::Ok)->isEnabled());
        QVERIFY(button(d, QDialogButtonBox::Cancel)->isEnabled());
        if (fault == QLatin1String("password")) {
            // The fake's error reply named the typed values, never the stored ones.
            QVERIFY(e.fake.documents.last().contains("<PartnerPassword><![CDATA[falsch]]></PartnerPassword>"));
        }
    }

    // The checks before the test: no request is sent.
    void checksBeforeTheTest()
    {
        Env e;
        SetupAfterbuy d(0, nullptr);
        // Starts from a complete form, so each refusal below comes from the one thing taken away.
        e.fillNew(d);
        box(&d, "accountEbayBox")->setCurrentIndex(0);
        d.accept();
        QCOMPARE(e.boxes.last().text,
                 QStringLiteral("Du musst unter \"Zielkonten und Datenquellen\" mindestens ein Zielkonto festlegen"));
        // Any target account will do: with Quoka chosen and eBay still empty, the next refusal is
        // about the missing name.
        box(&d, "accountQuokaBox")->setCurrentIndex(1);
        edit(&d, "InterfaceName")->clear();
        d.accept();
        QCOMPARE(e.boxes.last().text, QStringLiteral("Bitte gebe Deiner Schnittstelle eine Bezeichnung"));
        QCOMPARE(d.result(), int(QDialog::Rejected));
        // Neither refusal led to a request, so the credentials were not sent for a form that could
        // not be saved.
        QVERIFY(e.fake.documents.isEmpty());
        QCOMPARE(e.rowCount(), 0);
    }

    // A stored target account that was deleted shows "- Bitte auswählen -";
    // when it was the only one, saving is refused.
    void deletedOnlyTargetAccount()
    {
        Env e;
        const int id = e.stored();
        // stored() sets no other target account, so the interface has none left after this.
        e.db->execSql(QStringLiteral("DELETE FROM accounts WHERE id=%1").arg(e.ebay));
        const DbRow before = e.row(id);
        SetupAfterbuy d(id, nullptr);
        QCOMPARE(box(&d, "accountEbayBox")->currentText(), QStringLiteral("- Bitte auswählen -"));
        d.accept();
        QCOMPARE(e.boxes.last().text,
                 QStringLiteral("Du musst unter \"Zielkonten und Datenquellen\" mindestens ein Zielkonto festlegen"));
        QCOMPARE(d.result(), int(QDialog::Rejected));
        // The refusal must not clean up the row on the side: it still holds the id of the deleted
        // account.
        QVERIFY(e.row(id) == before);
    }

    // Reset deletes only the interface's own articles in user folders.
    void reset_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("remaining");
        // In sorted order, because reset() sorts what it finds: "0" comes before the underscore,
        // and that before "x", so k70_4 leads.
        const QStringList all{ "k70_4", "k7_1", "k7_2", "k7x_3", "other_5" };
        const QString done = QStringLiteral("Alle Artikel der Schnittstelle wurden gelöscht, bitte starte das "
                                            "Programm neu und warte den nächsten Sync ab");
        // Only k7_1 may go. In an SQL LIKE pattern the underscore matches any character, so a
        // plain 'k7_%' would also take k70_4 and k7x_3.
        const QStringList afterReset{ "k70_4", "k7_2", "k7x_3", "other_5" };
        QTest::newRow("new interface") << "sqlite" << "new"
                                       << "Diese Funktion ist nur für bereits gespeicherte Schnittstellen verfügbar"
                                       << all;
        // With an empty uid there is no prefix to tell the interface's articles from others, so it
        // is treated like an unsaved one.
        QTest::newRow("empty uid") << "sqlite" << "empty uid"
                                   << "Diese Funktion ist nur für bereits gespeicherte Schnittstellen verfügbar" << all;
        // The empty message means that no box follows the question.
        QTest::newRow("declined") << "sqlite" << "declined" << "" << all;
        QTest::newRow("confirmed") << "sqlite" << "confirmed" << done << afterReset;
        QTest::newRow("mysql: confirmed") << "mysql" << "confirmed" << done << afterReset;
        // Only the start of the message is given; the reason from the database follows it.
        QTest::newRow("delete fails") << "sqlite" << "fails"
                                      << "Die Artikel der Schnittstelle konnten nicht gelöscht werden: " << all;
    }
    void reset()
    {
        QFETCH(QString, engine);
        QFETCH(QString, situation);
        QFETCH(QString, message);
        QFETCH(QStringList, remaining);
        if (engine == QLatin1String("mysql"))
            KV_REQUIRE_MARIADB();
        Env e(engine);
        QVERIFY2(e.env.isValid() && e.db, "could not prepare the test database");
        // The uid is set to k7, so the article ids below can be made to match it or just miss it.
        const int id = situation == QLatin1String("new") ? 0
            : e.stored(situation == QLatin1String("empty uid") ? QString(QLatin1String("")) : QStringLiteral("k7"));
        // k7_2 is online (a virtual folder) and stays.
        const QList<QPair<QString, int>> items{ { "k7_1", 5 }, { "k7_2", -9 }, { "k7x_3", 5 }, { "k70_4", 5 }, { "other_5", 5 } };
        // Folder 5 stands for a user folder and -9 for a virtual one. k7_1 is the only article
        // with both the right prefix and a user folder.
        for (const auto &item : items)
            e.db->insertRecord({ { "title", "Sofa" }, { "externalid", item.first }, { "folder", item.second } },
                               QStringLiteral("items"));
        if (situation == QLatin1String("fails"))
            QVERIFY(e.db->execSql(QStringLiteral(
                "CREATE TRIGGER keep_items BEFORE DELETE ON items BEGIN SELECT RAISE(ABORT, 'gesperrt'); END")));
        // Has to be set before the click, because the question is asked and answered inside it.
        e.boxes.answerNext(situation != QLatin1String("declined"));

        SetupAfterbuy d(id, nullptr);
        // An unsaved change that must not reach the row, since a reset is not a save.
        edit(&d, "InterfaceName")->setText(QStringLiteral("Nicht gespeichert"));
        button(d, QDialogButtonBox::Reset)->click();

        // Without a usable uid the dialog shows its notice and never asks the question.
        const bool asked = situation != QLatin1String("new") && situation != QLatin1String("empty uid");
        if (asked) {
            QCOMPARE(e.boxes.shown.first().type, MessageBoxRequest::Question);
            QCOMPARE(e.boxes.shown.first().title, QStringLiteral("Zurücksetzen aller Artikel"));
        }
        // When declined, the question stays the only box; in the other cases the last box carries
        // the outcome.
        if (message.isEmpty()) {
            QCOMPARE(e.boxes.count(), 1);
        } else {
            QVERIFY2(e.boxes.last().text.startsWith(message), qPrintable(e.boxes.last().text));
        }
        if (situation == QLatin1String("fails")) {
            QVERIFY(e.boxes.last().text.contains(QLatin1String("gesperrt")));
            QCOMPARE(e.boxes.last().kind, 2);
        }
        QStringList left;
        for (const DbRow &r : e.db->selectRows(QStringLiteral("SELECT externalid FROM items")))
            left << r.value("externalid").toString();
        // The query sets no order, so the list is sorted before it is compared.
        left.sort();
        QCOMPARE(left, remaining);
        // Holds in every situation, since a reset never ends in Accepted; it does not tell a
        // closed dialog from an open one.
        QCOMPARE(d.result(), int(QDialog::Rejected));
        // Only a carried-out reset closes the dialog; it never saves the form.
        if (situation == QLatin1String("confirmed"))
            QVERIFY(e.db->selectValue(QStringLiteral("SELECT extapis_name FROM extapis")) != QLatin1String("Nicht gespeichert"));
        // The reset works on the database alone and sends no credential test.
        QCOMPARE(e.fake.documents.size(), 0);
    }

    void helpOpensTheAfterbuyPage()
    {
        Env e;
        // Set after Env and before the click, so the page name is appended to this base address.
        ServiceEndpoints::instance().setUrl(QStringLiteral("helpurl"), QStringLiteral("https://hilfe.example/"));
        SetupAfterbuy d(0, nullptr);
        button(d, QDialogButtonBox::Help)->click();
        // The recorder catches the address instead of a browser, and the whole list is compared,
        // so a second opening would fail too.
        QCOMPARE(e.urls.openedUrls(), QStringList{ QStringLiteral("https://hilfe.example/hilfe-zur-afterbuy-schnittstelle") });
    }

    // Pictures of the dialog, new and loaded, for a look by eye.
    void screenshots()
    {
        // Runs only when the variable names a target folder; an ordinary run skips it. There is
        // nothing to compare, only files to look at.
        const QString dir = qEnvironmentVariable("KV_SCREENSHOT_DIR");
        if (dir.isEmpty())
            QSKIP("KV_SCREENSHOT_DIR not set");
        QDir().mkpath(dir);
        Env e;
        const int id = e.stored();
        // Picks values that differ from an empty form. 7 is not in the price list, so the picture
        // also shows the entry for an unknown field.
        e.db->execSql(QStringLiteral("UPDATE extapis SET extapis_nostockaction=-8, extapis_field8='7' WHERE id=%1").arg(id));
        // Id 0 gives the picture named "new", the stored id the one named "loaded".
        for (const int rowId : { 0, id }) {
            SetupAfterbuy d(rowId, nullptr);
            d.show();
            // A grab before the window is exposed could catch an unfinished form; the short wait
            // after it leaves time for painting.
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            QTest::qWait(150);
            QVERIFY(d.grab().save(QStringLiteral("%1/SetupAfterbuy-%2-form.png").arg(dir, rowId ? "loaded" : "new")));
        }
    }
};

// Provides main() with a widget application, which the dialog needs. The moc output is included
// below because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TstSetupAfterbuy)
#include "tst_setupafterbuy.moc"
