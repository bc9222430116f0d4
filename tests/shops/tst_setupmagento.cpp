/*
 * Drives the Magento setup dialog the way a user would: a test fills widgets found by object name,
 * calls accept() and then reads the dialog's result, the recorded message boxes, the requests the
 * fake shop received and the row in extapis. Qt Test runs the private slots and feeds a test from
 * the slot of the same name ending in _data; the static helpers are plain functions it does not
 * run. Each test builds its fixture before the dialog, which is given just an id and a parent and
 * so has to reach the database through shared state.
 */
#include "BusyWait.h"
#include "ClosedPort.h"
#include "FakeMagento.h"
#include "NamedChild.h"
#include "ShopSetupTestFixture.h"

#include "common/HttpHelpers.h"
#include "common/PeerCall.h"
#include "db/FolderSql.h"
#include "shops/setup/SetupMagento.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTcpServer>
#include <QTimer>

// The Magento interface dialog: its form, the store-configuration test
// through MagentoClient against the Magento fake and the stored row.
class TstSetupMagento : public QObject
{
    Q_OBJECT

    static int storeRow(ShopSetupTestFixture &f, const FakeMagento &shop, int stockCode, const QString &description,
                        const QString &name = QStringLiteral("Magento-Laden"))
    {
        // Saves one interface through ShopInterface, without the dialog, so that a test can start
        // from stored codes the form does not offer. A failed save gives 0, and 0 is also the id
        // that opens the dialog for a new interface; roundTrip() therefore checks id > 0 before it
        // goes on.
        ShopInterface s = shop.interfaceRecord(name);
        s.stockCode = stockCode;
        // Field 9 holds the description code and field 4 the template text. The template is stored
        // with every code, so it is also there in rows whose descText box comes up disabled.
        s.setField(9, description);
        s.setField(4, QStringLiteral("[[title]]\n[[description]]"));
        s.accounts.ebay = f.kleinanzeigen;
        return s.save(*f.db) ? s.id : 0;
    }

    // Enters what the connection needs but picks no target account. A test that wants accept() to
    // get as far as the shop has to choose one in an account box itself; targetAccounts() relies
    // on none being chosen.
    static void fill(SetupMagento &d, const FakeMagento &shop, const QString &name = QStringLiteral("Mein Magento"))
    {
        child<QLineEdit>(&d, "ExtApiShopName")->setText(name);
        child<QLineEdit>(&d, "ExtapiUrl")->setText(shop.address());
        child<QLineEdit>(&d, "ExtapiToken")->setText(shop.token);
    }

    // Found by type and not by name, so this depends on the dialog having a single button box.
    // Without one the result is null, and the callers dereference it unchecked.
    static QDialogButtonBox *buttons(QDialog &d) { return d.findChild<QDialogButtonBox *>(); }

private slots:
    // connectionTest() shortens a timeout and help() replaces an address on the one shared
    // ServiceEndpoints instance. The reload after each test keeps such a setting from reaching the
    // next one, also when a check has failed and left the test early.
    void cleanup() { ServiceEndpoints::instance().reload(); }

    // Opened and saved untouched, a stored row stays as it was (the token is
    // enciphered anew, compared as plain text); the choices show what the
    // import does with the stored codes.
    void roundTrip_data()
    {
        // stockCode and description are what the row holds, stockShown and descShown what the
        // dialog must display for them. The last one is the object name of the radio button
        // expected to be checked, not its label.
        QTest::addColumn<QString>("engine");
        QTest::addColumn<int>("stockCode");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stockShown");
        QTest::addColumn<QString>("descShown");
        QTest::newRow("defaults of older versions") << "sqlite" << 0 << "0" << "Laden" << "Bestände ignorieren"
                                                     << "descShort";
        // The names with quotes, a backslash and "--" go through a save on MySQL as well as SQLite
        // rows with umlauts, so a value that is not passed on literally shows up as a changed row.
        QTest::newRow("ignore, short, mysql") << "mysql" << -10 << "-10" << "O'Brien \"M2\"" << "Bestände ignorieren"
                                              << "descShort";
        QTest::newRow("pause, long") << "sqlite" << -9 << "-9" << "äöü ß €"
                                     << "Abhängig vom Bestand pausieren oder fortsetzen" << "descLong";
        QTest::newRow("end, template, mysql") << "mysql" << -8 << "-8" << "a\\b'; --" << "Anzeigen ohne Bestand beenden"
                                              << "descIndividual";
        // A code of no choice is listed as unknown while the box stays on
        // "Bestände ignorieren" (saved so without a choice: below).
        QTest::newRow("negative code of no choice") << "sqlite" << -4 << "-10" << "Laden" << "Bestände ignorieren"
                                                    << "descShort";
        QTest::newRow("negative unknown code") << "sqlite" << -5 << "-10" << "Laden" << "Bestände ignorieren"
                                               << "descShort";
        // The import reads any other description code as the short one.
        QTest::newRow("description 5") << "sqlite" << -10 << "5" << "Laden" << "Bestände ignorieren" << "descShort";
        QTest::newRow("empty description") << "sqlite" << -10 << "" << "" << "Bestände ignorieren" << "descShort";
    }

    void roundTrip()
    {
        QFETCH(QString, engine);
        // The MariaDB requirement is asked for in the mysql rows alone; the sqlite rows run
        // without a server.
        if (engine == QStringLiteral("mysql"))
            KV_REQUIRE_MARIADB();
        QFETCH(int, stockCode);
        QFETCH(QString, description);
        QFETCH(QString, name);
        QFETCH(QString, stockShown);
        QFETCH(QString, descShown);
        ShopSetupTestFixture f(engine);
        QVERIFY(f.isValid());
        FakeMagento shop;
        const int id = storeRow(f, shop, stockCode, description, name);
        QVERIFY(id > 0);
        // Puts values into columns beside those storeRow() fills, by plain SQL, so that the later
        // comparison also notices a save that resets or drops them. extapis_active is set to 0
        // here, while newAndEdited() finds 1 in the row of a new interface.
        QVERIFY(FolderSql::execCounted(f.db.get(),
                                       QStringLiteral("UPDATE extapis SET extapis_fixtext=?, extapis_lastrefresh='2026-03-04 "
                                                      "05:06:07', extapis_active=0, extapis_overwrite_all=1, "
                                                      "extapis_account_kalaydo=9, extapis_account_shpock=?, "
                                                      "extapis_field2='fremd', extapis_field7='x' WHERE id=?"),
                                       { QStringLiteral("REPLACE[%_|'\"]"), f.shpock, id })
                >= 0);
        // Read after the UPDATE and before the dialog opens, so it is the state the untouched save
        // is measured against. Taken any earlier it would lack the values just written.
        const DbRow before = f.row(id);

        SetupMagento d(id, nullptr);
        QCOMPARE(child<QComboBox>(&d, "StockField")->currentText(), stockShown);
        QVERIFY(child<QRadioButton>(&d, qPrintable(descShown))->isChecked());
        // The template box can be edited only while "descIndividual" is the checked choice, so a
        // row with -8 expects it enabled and the rows with other codes expect it disabled.
        QCOMPARE(child<QPlainTextEdit>(&d, "descText")->isEnabled(), descShown == QStringLiteral("descIndividual"));
        d.accept();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        ShopSetupTestFixture::compareRows(before, f.row(id));
    }

    // A stored positive code of no choice gets an entry "Unbekanntes Feld"
    // at the end, while "Bestände ignorieren" stays current; saving without
    // a choice writes its code.
    void unknownStockCodeShowsIgnore()
    {
        ShopSetupTestFixture f(QStringLiteral("sqlite"));
        QVERIFY(f.isValid());
        FakeMagento shop;
        // 3 is stored as the stock code. The dialog then has to keep two things apart: the entry
        // it adds for the 3, and the entry that is current, whose code -10 is what the save
        // writes.
        const int id = storeRow(f, shop, 3, QStringLiteral("-10"), QStringLiteral("Laden"));
        QVERIFY(id > 0);
        SetupMagento d(id, nullptr);
        auto *box = child<QComboBox>(&d, "StockField");
        QCOMPARE(box->currentText(), QStringLiteral("Bestände ignorieren"));
        QCOMPARE(box->itemText(box->count() - 1), QStringLiteral("Unbekanntes Feld"));
        // The added entry carries the stored code as its item data, so choosing it would still
        // stand for 3. It is merely not the current one.
        QCOMPARE(box->itemData(box->count() - 1).toInt(), 3);
        d.accept();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(f.row(id).value(QStringLiteral("extapis_nostockaction")).toInt(), -10);
    }

    // A new interface and then the same one edited.
    void newAndEdited()
    {
        ShopSetupTestFixture f;
        QVERIFY(f.isValid());
        FakeMagento shop;
        SetupMagento d(0, nullptr);
        QCOMPARE(child<QComboBox>(&d, "StockField")->currentText(), QStringLiteral("Bestände ignorieren"));
        QVERIFY(child<QRadioButton>(&d, "descShort")->isChecked());
        QVERIFY(!child<QPlainTextEdit>(&d, "descText")->isEnabled());
        QCOMPARE(child<QLineEdit>(&d, "ExtapiToken")->echoMode(), QLineEdit::Password);
        // The platforms in any letter case.
        QCOMPARE(child<QComboBox>(&d, "accountEbayBox")->count(), 3);
        // The fixture has no account for this platform to offer, and an account box without a
        // choice is disabled.
        QVERIFY(!child<QComboBox>(&d, "accountQuokaBox")->isEnabled());
        fill(d, shop);
        // Index 0 is the entry "- Bitte auswählen -", so index 1 is the first real account. The
        // row is later compared with f.marktde, the id of that account.
        child<QComboBox>(&d, "accountMarktBox")->setCurrentIndex(1);
        d.accept();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(f.boxes.count(), 0);
        // accept() tests the connection before it stores anything, and it asks for the store
        // configuration once, not once per check.
        QCOMPARE(shop.requestsTo(QStringLiteral("/rest/V1/store/storeConfigs")), 1);

        // The table held no interface before, so the first row is the one just saved. Its id is
        // needed to open the same interface again below.
        const DbRow row = f.db->selectRows(QStringLiteral("SELECT * FROM extapis")).first();
        const int id = row.value("id").toInt();
        // The uid is the MD5 of the shop address. The edit below types the address with a "/" at
        // the end and still expects this same uid, so the slash has to go before the hash is made.
        QCOMPARE(row.value("extapis_uid").toString(), md5Hex(shop.address()));
        QCOMPARE(row.value("extapis_type").toString(), QStringLiteral("magento"));
        QCOMPARE(row.value("extapis_name").toString(), QStringLiteral("Mein Magento"));
        QCOMPARE(row.value("extapis_field1").toString(), shop.address());
        // Two checks together: the token was stored at all, and not as plain text. An empty column
        // alone would pass the second one.
        QVERIFY(!row.value("extapis_field3").toString().isEmpty());
        QVERIFY(row.value("extapis_field3").toString() != shop.token);
        QCOMPARE(row.value("extapis_nostockaction").toInt(), -10);
        QCOMPARE(row.value("extapis_field9").toString(), QStringLiteral("-10"));
        QCOMPARE(row.value("extapis_account_marktde").toInt(), f.marktde);
        QCOMPARE(row.value("extapis_active").toInt(), 1);

        // A second dialog on the stored id. It shows the token in plain text again, so loading
        // reverses what saving did to field 3.
        SetupMagento e(id, nullptr);
        QCOMPARE(child<QLineEdit>(&e, "ExtapiToken")->text(), shop.token);
        // The template is typed while "descIndividual" is checked and the choice then moves to
        // "descLong". The box is disabled by that, yet its text is still saved: field 4 holds the
        // new template below although field 9 says -9.
        child<QRadioButton>(&e, "descIndividual")->setChecked(true);
        QVERIFY(child<QPlainTextEdit>(&e, "descText")->isEnabled());
        child<QPlainTextEdit>(&e, "descText")->setPlainText(QStringLiteral("[[title]] – [[short_description]]"));
        child<QRadioButton>(&e, "descLong")->setChecked(true);
        QVERIFY(!child<QPlainTextEdit>(&e, "descText")->isEnabled());
        // Index 2 is the entry for ending ads without stock and is stored as -8. The index is a
        // position in the box; the stored code comes from the entry.
        child<QComboBox>(&e, "StockField")->setCurrentIndex(2);
        child<QLineEdit>(&e, "ExtapiUrl")->setText(shop.address() + QStringLiteral("/"));
        child<QPlainTextEdit>(&e, "FixText")->setPlainText(QStringLiteral("REMOVEHTML[]"));
        e.accept();
        QCOMPARE(e.result(), int(QDialog::Accepted));
        const DbRow edited = f.row(id);
        QCOMPARE(edited.value("extapis_uid").toString(), md5Hex(shop.address()));
        QCOMPARE(edited.value("extapis_field9").toString(), QStringLiteral("-9"));
        QCOMPARE(edited.value("extapis_field4").toString(), QStringLiteral("[[title]] – [[short_description]]"));
        QCOMPARE(edited.value("extapis_nostockaction").toInt(), -8);
        QCOMPARE(edited.value("extapis_fixtext").toString(), QStringLiteral("REMOVEHTML[]"));
        QCOMPARE(edited.value("extapis_lastrefresh").toString(), QString()); // no change-date reset
        QCOMPARE(f.boxes.count(), 0);
    }

    void failedSave_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::newRow("new") << false;
        QTest::newRow("edited") << true;
    }

    void failedSave()
    {
        QFETCH(bool, existing);
        ShopSetupTestFixture f;
        QVERIFY(f.isValid());
        FakeMagento shop;
        // Id 0 opens the dialog for a new interface, which is saved by an insert; any stored id
        // leads to an update. The two report different messages on failure.
        const int id = existing ? storeRow(f, shop, -10, QStringLiteral("-10")) : 0;
        SetupMagento d(id, nullptr);
        fill(d, shop, QStringLiteral("Behalten"));
        child<QComboBox>(&d, "accountEbayBox")->setCurrentIndex(1);
        // The table is broken after the dialog has loaded and been filled. Done earlier, it would
        // disturb the loading and the save would not be what fails.
        f.breakTable();
        d.accept();
        // 0 is both the starting value of a dialog's result and QDialog::Rejected, so it only
        // proves that accept() did not go through. That the form keeps its input and stays usable
        // is checked separately below.
        QCOMPARE(d.result(), 0);
        QVERIFY(f.boxes.last().text.startsWith(existing ? QStringLiteral("Schnittstelle konnte nicht aktualisiert werden: ")
                                                        : QStringLiteral("Schnittstelle konnte nicht angelegt werden: ")));
        // The phrase may occur once. A second one would mean that the failure text was wrapped in
        // another message of the same kind.
        QCOMPARE(f.boxes.last().text.count(QStringLiteral("konnte nicht")), 1);
        QCOMPARE(child<QLineEdit>(&d, "ExtApiShopName")->text(), QStringLiteral("Behalten"));
        QVERIFY(child<QLineEdit>(&d, "ExtApiShopName")->isEnabled());
        QVERIFY(buttons(d)->button(QDialogButtonBox::Ok)->isEnabled());
    }

    // The store-configuration test: a refused token, a reply without the
    // media address, a body that is no JSON and a shop that never answers
    // (bounded) keep the dialog open, usable, and write nothing. A refused
    // token names the credentials; an address nobody answers at, a 404 or
    // an answer that is no Magento's the address.
    void connectionTest_data()
    {
        // fault selects the branch in connectionTest() that spoils the shop or the form, lead is
        // how the message has to begin and text is what it has to contain besides.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("lead");
        QTest::addColumn<QString>("text");
        const QString account = QStringLiteral("Das Konto scheint nicht gültig zu sein: ");
        const QString credentials = QStringLiteral("Die Zugangsdaten scheinen nicht richtig zu sein");
        const QString address = QStringLiteral("Unter dieser Adresse wurde kein Shop gefunden");
        QTest::newRow("wrong token") << "token" << credentials << "";
        QTest::newRow("no media address") << "media" << address << "Der Standardbildpfad konnte nicht ermittelt werden";
        QTest::newRow("no JSON") << "garbled" << address << "Die Rückgabe konnte nicht gelesen werden";
        QTest::newRow("no such page") << "missing" << address << "";
        QTest::newRow("nobody listens") << "closed" << address << "";
        QTest::newRow("never answers") << "stalled" << account << "";
    }

    void connectionTest()
    {
        QFETCH(QString, fault);
        QFETCH(QString, text);
        ShopSetupTestFixture f;
        QVERIFY(f.isValid());
        FakeMagento shop;
        // Bounds the case in which the reply never ends: with 400 ms the test is over long before
        // the 10 seconds allowed below.
        ServiceEndpoints::instance().setTimeoutMs(QStringLiteral("shoprequest"), 400);
        SetupMagento d(0, nullptr);
        fill(d, shop);
        child<QComboBox>(&d, "accountEbayBox")->setCurrentIndex(1);
        const QString path = QStringLiteral("/rest/V1/store/storeConfigs");
        FakeHttpServer::Reply reply;
        if (fault == QStringLiteral("token")) {
            child<QLineEdit>(&d, "ExtapiToken")->setText(QStringLiteral("falsch"));
        } else if (fault == QStringLiteral("media")) {
            // Valid JSON with a store in it, but without a media address. The request itself
            // succeeds, so this case reaches the check of the content.
            reply.body = "[{\"id\":1,\"code\":\"default\"}]";
            shop.pathReplies.insert(path, reply);
        } else if (fault == QStringLiteral("garbled")) {
            reply.body = "<html>Fehler";
            shop.pathReplies.insert(path, reply);
        } else if (fault == QStringLiteral("missing")) {
            reply.status = 404;
            reply.body = "<html>Seite nicht gefunden</html>";
            shop.pathReplies.insert(path, reply);
        } else if (fault == QStringLiteral("closed")) {
            child<QLineEdit>(&d, "ExtapiUrl")->setText(QStringLiteral("http://127.0.0.1:%1").arg(closedPort()));
        } else {
            // The reply starts as JSON and is never completed, so neither an error nor an end of
            // the connection comes from the shop and the timeout is what ends the wait.
            reply.neverFinish = true;
            reply.body = "[{";
            shop.pathReplies.insert(path, reply);
        }
        bool blockedMeanwhile = false;
        // accept() does not return until the test of the shop is over, but it serves events
        // meanwhile, which is how this timer can fire inside it. With d as the context object it
        // cannot fire once the dialog is gone.
        QTimer::singleShot(100, &d, [&] {
            // The busy dialog of every peer wait sits over the dialog.
            QProgressDialog *busy = BusyWait::dialogOver(&d);
            blockedMeanwhile = busy && busy->isVisible() && busy->windowModality() == Qt::WindowModal;
        });
        QElapsedTimer clock;
        clock.start();
        d.accept();
        QVERIFY(clock.elapsed() < 10000);
        QCOMPARE(d.result(), 0);
        QCOMPARE(f.rowCount(), 0);
        QFETCH(QString, lead);
        QVERIFY2(f.boxes.last().text.startsWith(lead), qPrintable(f.boxes.last().text));
        QVERIFY2(f.boxes.last().text.contains(text), qPrintable(f.boxes.last().text));
        // Messages about a failed connection must not repeat the token the user entered.
        QVERIFY(!f.boxes.last().text.contains(shop.token));
        // Only the stalled shop is sure to keep the dialog waiting past the 100 ms of the timer.
        // The other replies may already be in by then, so the flag says nothing about them.
        if (fault == QStringLiteral("stalled"))
            QVERIFY(blockedMeanwhile);
        QVERIFY(child<QLineEdit>(&d, "ExtapiUrl")->isEnabled());
        QVERIFY(child<QRadioButton>(&d, "descShort")->isEnabled());
        QVERIFY(!child<QPlainTextEdit>(&d, "descText")->isEnabled()); // follows descIndividual
        QVERIFY(buttons(d)->button(QDialogButtonBox::Ok)->isEnabled());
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
        ShopSetupTestFixture f;
        QVERIFY(f.isValid());
        FakeMagento shop;
        QTcpServer silent;   // connections wait in the backlog, unanswered
        // Port 0 lets the system pick a free port, which serverPort() then gives for the address
        // typed below.
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        SetupMagento d(0, nullptr);
        fill(d, shop);
        child<QLineEdit>(&d, "ExtapiUrl")->setText(QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort()));
        child<QComboBox>(&d, "accountEbayBox")->setCurrentIndex(1);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // -1 marks a timer callback that did not run; a real measurement is 0 or more. Without
        // that start value a callback that was skipped could pass as a very quick answer.
        qint64 longest = -1;
        qint64 cancelMs = -1;
        bool shown = false;
        // Due at once, but it runs only when accept() begins to serve events, so it finds the busy
        // dialog already in place. All of it happens inside the accept() call below.
        QTimer::singleShot(0, &d, [&] {
            QProgressDialog *busy = BusyWait::dialogOver(&d);
            shown = busy && busy->isVisible()
                && busy->labelText() == QStringLiteral("Die Verbindung zum Shop wird getestet...");
            // Watches the event loop for 500 ms while the shop stays silent; the longest gap shows
            // whether the wait holds up the window.
            longest = BusyWait::longestGapWithin(500);
            QElapsedTimer clock;
            clock.start();
            if (closeDialog)
                d.close();
            else
                BusyWait::clickCancel(busy);
            cancelMs = clock.elapsed();
        });
        QElapsedTimer clock;
        clock.start();
        d.accept();
        const qint64 ms = clock.elapsed();
        QVERIFY(shown);
        QVERIFY2(longest >= 0 && longest < BusyWait::kAnswersWithinMs, qPrintable(QString::number(longest)));
        QVERIFY2(cancelMs < BusyWait::kAnswersWithinMs, qPrintable(QString::number(cancelMs)));
        // Covers the 500 ms of watching and the cancelling. No timeout is shortened in this test,
        // so a prompt return has to come from the cancel.
        QVERIFY2(ms < 2000, qPrintable(QString::number(ms)));
        // The call to the shop runs apart from the window and may wind up shortly after accept()
        // has returned, so this waits for it instead of checking once.
        QTRY_COMPARE(PeerCall::running(), 0);
        QTRY_VERIFY(!BusyWait::dialogOver(&d));
        QCOMPARE(f.boxes.count(), 0);
        QCOMPARE(f.rowCount(), 0);
        QCOMPARE(d.isVisible(), !closeDialog);
        // Rejected is 0 and therefore also the result of a dialog that was never finished; it fits
        // both rows. The visibility check above is what tells them apart.
        QCOMPARE(d.result(), int(QDialog::Rejected));
    }

    void targetAccounts()
    {
        ShopSetupTestFixture f;
        QVERIFY(f.isValid());
        FakeMagento shop;
        SetupMagento d(0, nullptr);
        fill(d, shop);
        d.accept();
        QCOMPARE(d.result(), 0);
        QCOMPARE(f.boxes.last().text,
                 QStringLiteral("Du musst unter \"Zielkonten und Datenquellen\" mindestens ein Zielkonto festlegen"));
        // The target account is checked before the shop is asked, so a form without one causes no
        // request.
        QCOMPARE(shop.requestsTo(QStringLiteral("/rest/V1/")), 0);

        const int id = storeRow(f, shop, -10, QStringLiteral("-10"));
        // The deleted account is the one storeRow() put into the row, so the stored id now points
        // nowhere. The box falls back to its first entry, and an untouched save is refused like a
        // new form without an account.
        QVERIFY(FolderSql::execCounted(f.db.get(), QStringLiteral("DELETE FROM accounts WHERE id=?"), { f.kleinanzeigen })
                >= 0);
        SetupMagento e(id, nullptr);
        QCOMPARE(child<QComboBox>(&e, "accountEbayBox")->currentText(), QStringLiteral("- Bitte auswählen -"));
        e.accept();
        QCOMPARE(e.result(), 0);
        QCOMPARE(f.boxes.last().text,
                 QStringLiteral("Du musst unter \"Zielkonten und Datenquellen\" mindestens ein Zielkonto festlegen"));
    }

    // The token to a plain http:// address of another machine: the warning
    // first; the client then refuses to send it, so nothing leaves.
    void plainHttpWarning()
    {
        ShopSetupTestFixture f;
        QVERIFY(f.isValid());
        FakeMagento shop;
        SetupMagento d(0, nullptr);
        fill(d, shop);
        // Names under .invalid are reserved and never resolve, so even a request that did go out
        // could not reach a machine.
        child<QLineEdit>(&d, "ExtapiUrl")->setText(QStringLiteral("http://shop.example.invalid"));
        child<QComboBox>(&d, "accountEbayBox")->setCurrentIndex(1);
        d.accept();
        // First the warning about the plain address, then the message of the test that follows it.
        // The warning by itself does not stop accept().
        QCOMPARE(f.boxes.count(), 2);
        QCOMPARE(f.boxes.shown.first().kind, 1);
        QVERIFY(f.boxes.shown.first().text.contains(QStringLiteral("http://")));
        QVERIFY(f.boxes.last().text.startsWith(QStringLiteral("Das Konto scheint nicht gültig zu sein: ")));
        QCOMPARE(d.result(), 0);
    }

    void help()
    {
        ShopSetupTestFixture f;
        // Set before the click, as the dialog puts the page name behind this base: ".../hilfe"
        // becomes ".../hilfe/help-magento". The recorder in the fixture keeps the address instead
        // of a browser opening it.
        ServiceEndpoints::instance().setUrl(QStringLiteral("helpurl"), QStringLiteral("https://127.0.0.1:9/hilfe"));
        SetupMagento d(0, nullptr);
        buttons(d)->button(QDialogButtonBox::Help)->click();
        QCOMPARE(f.urls.openedUrls(), QStringList{ QStringLiteral("https://127.0.0.1:9/hilfe/help-magento") });
    }

    void tabOrder()
    {
        ShopSetupTestFixture f;
        SetupMagento d(0, nullptr);
        const char *order[] = { "tabWidget", "ExtApiShopName", "ExtapiUrl", "ExtapiToken" };
        // The next widget of the list in the focus chain is the next one listed.
        QList<QWidget *> listed;
        for (const char *name : order)
            listed << child<QWidget>(&d, name);
        for (int i = 0; i + 1 < listed.size(); ++i) {
            // The focus chain is a ring that also holds widgets not listed here, such as labels
            // and inner parts of others. The loop skips those until it meets a listed widget; back
            // at the start it stops, so a broken order fails the comparison and does not loop for
            // ever.
            QWidget *next = listed[i]->nextInFocusChain();
            while (!listed.contains(next) && next != listed[i])
                next = next->nextInFocusChain();
            QCOMPARE(next->objectName(), listed[i + 1]->objectName());
        }
    }

    void screenshots()
    {
        // Writing pictures is no check, so without the variable this counts as skipped.
        if (qEnvironmentVariableIsEmpty("KV_SCREENSHOT_DIR"))
            QSKIP("KV_SCREENSHOT_DIR not set");
        ShopSetupTestFixture f;
        QVERIFY(f.isValid());
        FakeMagento shop;
        SetupMagento fresh(0, nullptr);
        ShopSetupTestFixture::saveTabs(fresh, QStringLiteral("SetupMagento"), QStringLiteral("new"));
        const int id = storeRow(f, shop, -9, QStringLiteral("-8"), QStringLiteral("Möbel Müller Magento"));
        SetupMagento loaded(id, nullptr);
        ShopSetupTestFixture::saveTabs(loaded, QStringLiteral("SetupMagento"), QStringLiteral("loaded"));
    }
};

// Supplies main() with the application object the widgets need. The class with Q_OBJECT is defined
// in this .cpp, so the moc output has to be included after it.
QTEST_MAIN(TstSetupMagento)
#include "tst_setupmagento.moc"
