/*
 * Runs the SetupShopware dialog without a user, setting its widgets by object name, calling
 * accept() directly and then checking the dialog's result, the recorded message boxes and the
 * database. Each test builds its own ShopSetupTestFixture, and those that save also start a
 * FakeShopware that answers the connection test. The order matters: the fixture comes first,
 * stored rows are written before the dialog that loads them by id, and faults are switched on
 * after the form is filled but before accept(). An id of 0 opens the dialog for a new interface.
 * The endpoint settings are process-wide and are reloaded after each test.
 */
#include "BusyWait.h"
#include "ClosedPort.h"
#include "FakeShopware.h"
#include "NamedChild.h"
#include "ShopSetupTestFixture.h"

#include "common/HttpHelpers.h"
#include "db/FolderSql.h"
#include "shops/setup/SetupShopware.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

// The Shopware interface dialog: its form, the connection test through the
// worker's REST client against the Shopware fake, the stored row and the
// change-date reset.
class TstSetupShopware : public QObject
{
    Q_OBJECT

    // A stored interface of the fake shop, as a save of this dialog writes it.
    static int storeRow(ShopSetupTestFixture &f, const FakeShopware &shop, const QString &address, int stockCode,
                        const QString &name = QStringLiteral("Laden"))
    {
        // Returns the id of the saved row, or 0 when the save fails. Since 0 also means "new
        // interface" to the dialog, a caller that passes the id on would then be testing the wrong
        // case.
        ShopInterface s = shop.interfaceRecord(name);
        s.setField(1, address);
        s.stockCode = stockCode;
        s.accounts.ebay = f.kleinanzeigen;
        // Price flag off and a correction text that is not empty are the starting point for
        // changeDateReset: ticking the box there really changes the flag, and an appended line
        // leaves REMOVEHTML[] as the first line of the edited text.
        s.setField(4, QStringLiteral("0"));
        s.fixText = QStringLiteral("REMOVEHTML[]");
        return s.save(*f.db) ? s.id : 0;
    }

    // Fills in name, address and credentials but selects no target account. A test that wants a
    // new interface to get past the account check has to choose one itself, as targetAccounts
    // shows by leaving it out.
    static void fill(SetupShopware &d, const FakeShopware &shop, const QString &name = QStringLiteral("Mein Shop"))
    {
        child<QLineEdit>(&d, "ExtApiShopName")->setText(name);
        child<QLineEdit>(&d, "ExtapiUrl")->setText(shop.address());
        child<QLineEdit>(&d, "ExtapiUsername")->setText(shop.user);
        child<QLineEdit>(&d, "ExtapiToken")->setText(shop.key);
    }

private slots:
    // Qt Test calls this after every test function and data row, also when a check has failed and
    // returned early. The short timeout of connectionTest and the help address of help() therefore
    // need no clean-up of their own.
    void cleanup() { ServiceEndpoints::instance().reload(); }

    // Opened and saved untouched, a stored row stays as it was (the key is
    // enciphered anew, compared as plain text).
    void roundTrip_data()
    {
        // QFETCH finds these values by name and type, while the rows below supply them by
        // position, so a new column has to be added at the same place in every row.
        QTest::addColumn<QString>("engine");
        QTest::addColumn<int>("stockCode");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("priceFlag");
        QTest::addColumn<QString>("optionalText");
        QTest::addColumn<QString>("fixText");
        // 0 is how older versions stored "ignore stock": it shows as that
        // and is not turned into "pause and resume" (1).
        QTest::newRow("stored 0") << "sqlite" << 0 << "Laden" << "" << "0" << "" << "";
        QTest::newRow("stored 0, mysql") << "mysql" << 0 << "Laden" << "" << "0" << "" << "";
        QTest::newRow("ignore") << "sqlite" << 2 << "O'Brien \"Shop\"" << "/" << "1" << "Zeile 1\nZeile 2 [attr1]"
                                << "REPLACE[a|b]\nREMOVE[%_x]";
        // The quotes, the semicolon and the umlauts have to come back character for character,
        // which fails if a value is pasted into the SQL instead of being bound or if the encoding
        // changes on the way.
        QTest::newRow("pause and resume") << "sqlite" << 1 << "" << "/api" << "" << "äöü ß €" << "'; DROP TABLE x; --";
        QTest::newRow("end") << "sqlite" << 3 << "Laden" << "" << "1" << "" << "";
        QTest::newRow("end inactive, mysql") << "mysql" << 4 << "O'Brien" << "/" << "0" << "a'b" << "c\\d";
        // Code 7 lies outside the codes 0 to 4 used in the rows above. An untouched save must
        // write 7 back and not the code of whatever entry the combo box happens to show.
        QTest::newRow("unknown code") << "sqlite" << 7 << "Laden" << "" << "0" << "" << "";
        // The flag "x" is neither "0" nor "1", so a save that rebuilt it from the tick box alone
        // would change the row.
        QTest::newRow("negative code") << "sqlite" << -10 << "Laden" << "" << "x" << "" << "";
    }

    void roundTrip()
    {
        QFETCH(QString, engine);
        if (engine == QStringLiteral("mysql"))
            KV_REQUIRE_MARIADB();
        QFETCH(int, stockCode);
        QFETCH(QString, name);
        QFETCH(QString, suffix);
        QFETCH(QString, priceFlag);
        QFETCH(QString, optionalText);
        QFETCH(QString, fixText);
        ShopSetupTestFixture f(engine);
        QVERIFY(f.isValid());
        FakeShopware shop;
        // The suffix makes the stored address end in "/" or "/api" in some rows, so a save that
        // trims or normalises the address shows up in the comparison below.
        const int id = storeRow(f, shop, shop.address() + suffix, stockCode, name);
        QVERIFY(id > 0);
        // Gives the row values that storeRow does not set: an inactive interface, a last refresh,
        // further account columns and a foreign text in extapis_field7. A save that wrote defaults
        // into such columns would be caught by compareRows.
        QVERIFY(FolderSql::execCounted(f.db.get(), QStringLiteral("UPDATE extapis SET extapis_field4=?, extapis_field5=?, extapis_fixtext=?, "
                                     "extapis_lastrefresh='2026-03-04 05:06:07', extapis_active=0, "
                                     "extapis_overwrite_all=1, extapis_account_kalaydo=9, extapis_account_marktde=?, "
                                     "extapis_field7='fremd', extapis_do_vb=1 WHERE id=?"), { priceFlag, optionalText, fixText, f.marktde, id }) >= 0);
        // An ad belongs to an interface through its externalid, which is the uid, an underscore
        // and a number. This one must keep its change date, because saving without an edit is no
        // reason for a reset.
        f.db->insertRecord({ { "externalid", ShopInterface::fromRow(f.row(id)).uid + QStringLiteral("_1") },
                             { "external_change", "2026-01-01 00:00:00" } },
                           QStringLiteral("items"));
        // Taken after the UPDATE and before the dialog exists, so that any difference found later
        // comes from the dialog.
        const DbRow before = f.row(id);

        SetupShopware d(id, nullptr);
        // accept() is called without exec(), so no modal loop has to be ended. It runs the whole
        // save, and result() becomes Accepted only if the dialog really closes.
        d.accept();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        ShopSetupTestFixture::compareRows(before, f.row(id));
        QCOMPARE(f.db->selectValue(QStringLiteral("SELECT external_change FROM items")),
                 QStringLiteral("2026-01-01 00:00:00"));
    }

    // A new interface and then the same one edited: the columns of the
    // dialog, the key enciphered in the table and plain in the form.
    void newAndEdited()
    {
        ShopSetupTestFixture f;
        QVERIFY(f.isValid());
        FakeShopware shop;
        SetupShopware d(0, nullptr);
        // The combo index is not the stored code. The first entry, index 0, is saved as 2 further
        // down, and index 2 is saved as 3 in the edit.
        QCOMPARE(child<QComboBox>(&d, "QuantityInfo")->currentText(), QStringLiteral("Bestände ignorieren"));
        QVERIFY(!child<QCheckBox>(&d, "priceUpdate")->isChecked());
        QCOMPARE(child<QLineEdit>(&d, "ExtapiToken")->echoMode(), QLineEdit::Password);
        // Exact platform for kleinanzeigen, any case for shpock; no willhaben account.
        QCOMPARE(child<QComboBox>(&d, "accountEbayBox")->count(), 2);
        // Two entries are the "please choose" placeholder at index 0 and one matching account,
        // which is why the tests pick an account with index 1.
        QCOMPARE(child<QComboBox>(&d, "accountShpockBox")->count(), 2);
        QVERIFY(!child<QComboBox>(&d, "accountWillhabenBox")->isEnabled());
        fill(d, shop);
        // One account on any of the platforms is enough for the save; the Kleinanzeigen box stays
        // on its placeholder and is stored as 0.
        child<QComboBox>(&d, "accountShpockBox")->setCurrentIndex(1);
        d.accept();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(f.boxes.count(), 0);
        // HTTP Basic authentication sends user and key joined by a colon in Base64. Comparing the
        // header shows that the key typed into the form reached the shop unchanged.
        QCOMPARE(shop.authorizations().last(), "Basic " + QByteArray("api-user:api-key").toBase64());

        const DbRow row = f.db->selectRows(QStringLiteral("SELECT * FROM extapis")).first();
        const int id = row.value("id").toInt();
        // The uid is the MD5 of the address at creation time. Ads carry it as the prefix of their
        // externalid, so it has to outlive later changes of the address: the edit below adds a "/"
        // and still expects the old hash.
        QCOMPARE(row.value("extapis_uid").toString(), md5Hex(shop.address()));
        QCOMPARE(row.value("extapis_type").toString(), QStringLiteral("shopware"));
        QCOMPARE(row.value("extapis_name").toString(), QStringLiteral("Mein Shop"));
        QCOMPARE(row.value("extapis_field1").toString(), shop.address());
        QCOMPARE(row.value("extapis_field2").toString(), shop.user);
        // Only "not empty" and "not the plain key" are checked here, since enciphering the same
        // key again need not give the same text. That it can be read back is shown by the second
        // dialog.
        QVERIFY(!row.value("extapis_field3").toString().isEmpty());
        QVERIFY(row.value("extapis_field3").toString() != shop.key);
        QCOMPARE(row.value("extapis_field4").toString(), QStringLiteral("0"));
        QCOMPARE(row.value("extapis_field6").toString(), QStringLiteral("5"));
        QCOMPARE(row.value("extapis_nostockaction").toInt(), 2);
        QCOMPARE(row.value("extapis_account_shpock").toInt(), f.shpock);
        QCOMPARE(row.value("extapis_account_ebay").toInt(), 0);
        QCOMPARE(row.value("extapis_active").toInt(), 1);
        // A NULL column and an empty text both become an empty QString here, so this accepts
        // either as "not refreshed yet".
        QCOMPARE(row.value("extapis_lastrefresh").toString(), QString());

        // Opens the row just written under its real id, so from here on accept() has to update it;
        // the row count at the end would be 2 if it inserted instead.
        SetupShopware e(id, nullptr);
        QCOMPARE(child<QLineEdit>(&e, "ExtapiToken")->text(), shop.key);
        QCOMPARE(child<QLineEdit>(&e, "ExtapiToken")->echoMode(), QLineEdit::Password);
        // The item data of an account entry is the account's id, which is compared instead of the
        // visible text.
        QCOMPARE(child<QComboBox>(&e, "accountShpockBox")->currentData().toInt(), f.shpock);
        child<QLineEdit>(&e, "ExtApiShopName")->setText(QStringLiteral("Umbenannt"));
        child<QLineEdit>(&e, "ExtapiUrl")->setText(shop.address() + QStringLiteral("/"));
        child<QComboBox>(&e, "QuantityInfo")->setCurrentIndex(2);
        child<QCheckBox>(&e, "priceUpdate")->setChecked(true);
        e.accept();
        QCOMPARE(e.result(), int(QDialog::Accepted));
        const DbRow edited = f.row(id);
        QCOMPARE(edited.value("extapis_uid").toString(), md5Hex(shop.address())); // kept
        QCOMPARE(edited.value("extapis_name").toString(), QStringLiteral("Umbenannt"));
        QCOMPARE(edited.value("extapis_field1").toString(), shop.address() + QStringLiteral("/"));
        QCOMPARE(edited.value("extapis_nostockaction").toInt(), 3);
        QCOMPARE(edited.value("extapis_field4").toString(), QStringLiteral("1"));
        QCOMPARE(f.rowCount(), 1);
    }

    // The change-date reset after an edit: only with an edited correction
    // text, or a changed added text while the price flag is set; only the
    // interface's own ads.
    void changeDateReset_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<bool>("priceFlag");
        QTest::addColumn<bool>("editOptional");
        QTest::addColumn<bool>("editFixText");
        QTest::addColumn<bool>("reset");
        // storeRow saves the flag as "0" and the test ticks the box, so this row also shows that
        // switching the flag on does not cause a reset by itself.
        QTest::newRow("untouched, flag set") << "sqlite" << true << false << false << false;
        QTest::newRow("added text, no flag") << "sqlite" << false << true << false << false;
        QTest::newRow("added text with flag") << "sqlite" << true << true << false << true;
        QTest::newRow("correction text, no flag") << "sqlite" << false << false << true << true;
        QTest::newRow("correction text, mysql") << "mysql" << false << false << true << true;
    }

    void changeDateReset()
    {
        QFETCH(QString, engine);
        if (engine == QStringLiteral("mysql"))
            KV_REQUIRE_MARIADB();
        QFETCH(bool, priceFlag);
        QFETCH(bool, editOptional);
        QFETCH(bool, editFixText);
        QFETCH(bool, reset);
        ShopSetupTestFixture f(engine);
        QVERIFY(f.isValid());
        FakeShopware shop;
        const int id = storeRow(f, shop, shop.address(), 2);
        const QString uid = ShopInterface::fromRow(f.row(id)).uid;
        const char *old = "2026-01-01 00:00:00";
        // Three ads test how exactly the reset picks its targets: uid_17 is the interface's own,
        // uidx_17 only begins with the same uid, and other_17 is foreign. In SQL LIKE an unescaped
        // "_" stands for any one character, so a pattern of uid, "_" and "%" would wrongly take
        // uidx_17 as well.
        f.db->insertRecord({ { "externalid", uid + QStringLiteral("_17") }, { "external_change", old } },
                           QStringLiteral("items"));
        f.db->insertRecord({ { "externalid", uid + QStringLiteral("x_17") }, { "external_change", old } },
                           QStringLiteral("items"));
        f.db->insertRecord({ { "externalid", QStringLiteral("other_17") }, { "external_change", old } },
                           QStringLiteral("items"));

        SetupShopware d(id, nullptr);
        child<QCheckBox>(&d, "priceUpdate")->setChecked(priceFlag);
        if (editOptional)
            child<QPlainTextEdit>(&d, "OptionalText")->setPlainText(QStringLiteral("neu"));
        // Appending keeps the stored line, so the text grows from one line to two and differs from
        // what was loaded.
        if (editFixText)
            child<QPlainTextEdit>(&d, "FixText")->appendPlainText(QStringLiteral("REMOVE[x]"));
        d.accept();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // A reset announces itself with exactly one message. Without a reset the save is silent.
        QCOMPARE(f.boxes.count(), reset ? 1 : 0);
        if (reset)
            QVERIFY(f.boxes.last().text.startsWith(QStringLiteral("Ich setze das Änderungsdatum")));
        // Counts over all three ads, so 1 means that the two neighbours were left alone; the query
        // after it confirms that the changed ad is the right one.
        QCOMPARE(f.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM items WHERE external_change='2001-01-01 "
                                                  "14:00:00'")),
                 reset ? QStringLiteral("1") : QStringLiteral("0"));
        QCOMPARE(FolderSql::selectBound(f.db.get(), QStringLiteral("SELECT external_change FROM items WHERE externalid=?"),
                                        { uid + QStringLiteral("_17") })
                     .value(0)
                     .value(QStringLiteral("external_change"))
                     .toString(),
                 reset ? QStringLiteral("2001-01-01 14:00:00") : QString::fromLatin1(old));
        // The reset also puts the interface's own last refresh back to 1981-01-01. Without a reset
        // it stays empty, as storeRow left it.
        QCOMPARE(f.row(id).value("extapis_lastrefresh").toString(), reset ? QStringLiteral("1981-01-01") : QString());
    }

    // A row without uid (written by hand or damaged) resets nothing.
    void resetWithoutUid()
    {
        ShopSetupTestFixture f;
        QVERIFY(f.isValid());
        FakeShopware shop;
        const int id = storeRow(f, shop, shop.address(), 2);
        // With no uid to put in front, a prefix search would shrink to "_" and "%" and match
        // nearly every ad in the table, among them abc_1 below.
        QVERIFY(FolderSql::execCounted(f.db.get(), QStringLiteral("UPDATE extapis SET extapis_uid='' WHERE id=?"), { id }) >= 0);
        f.db->insertRecord({ { "externalid", "abc_1" }, { "external_change", "x" } }, QStringLiteral("items"));
        SetupShopware d(id, nullptr);
        // The same edit triggers a reset in changeDateReset, so here only the absent uid can be
        // what prevents it.
        child<QPlainTextEdit>(&d, "FixText")->appendPlainText(QStringLiteral("REMOVE[x]"));
        d.accept();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(f.db->selectValue(QStringLiteral("SELECT external_change FROM items")), QStringLiteral("x"));
        QCOMPARE(f.row(id).value("extapis_lastrefresh").toString(), QString());
    }

    // A failed INSERT or UPDATE keeps the dialog open with the input and
    // its message.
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
        FakeShopware shop;
        // The id decides which statement is going to fail: 0 leads to the INSERT, a stored row to
        // the UPDATE.
        const int id = existing ? storeRow(f, shop, shop.address(), 2) : 0;
        SetupShopware d(id, nullptr);
        fill(d, shop, QStringLiteral("Behalten"));
        child<QComboBox>(&d, "accountEbayBox")->setCurrentIndex(1);
        // The table is broken only after the dialog has loaded and been filled, so that loading
        // succeeds and the failure falls on the write at the end of accept().
        f.breakTable();
        d.accept();
        // 0 is the result of a dialog that has not been accepted, so the user's input is still
        // there to be saved again.
        QCOMPARE(d.result(), 0);
        QVERIFY(f.boxes.last().text.startsWith(existing ? QStringLiteral("Schnittstelle konnte nicht aktualisiert werden: ")
                                                        : QStringLiteral("Schnittstelle konnte nicht angelegt werden: ")));
        // Guards against the message being wrapped twice, once where the save fails and once more
        // where the dialog shows it.
        QCOMPARE(f.boxes.last().text.count(QStringLiteral("konnte nicht")), 1);
        QCOMPARE(child<QLineEdit>(&d, "ExtApiShopName")->text(), QStringLiteral("Behalten"));
        QVERIFY(child<QLineEdit>(&d, "ExtApiShopName")->isEnabled());
        QVERIFY(d.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->isEnabled());
    }

    // The connection test through the worker's client: a refusal, an error
    // of the shop, a reply without success mark, a page that is no JSON and
    // a shop that never answers (bounded) keep the dialog open, usable, and
    // write nothing. The text says what happened: a refused key names the
    // credentials, an address nobody answers at or an answer that is no
    // Shopware's names the address; a page's markup never gets into it.
    void connectionTest_data()
    {
        // "lead" is how the last message has to begin and "text" is a part it has to contain, so a
        // row can check the general cause and the detail separately.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("lead");
        QTest::addColumn<QString>("text");
        const QString account = QStringLiteral("Das Konto scheint nicht gültig zu sein: ");
        const QString credentials = QStringLiteral("Die Zugangsdaten scheinen nicht richtig zu sein");
        const QString address = QStringLiteral("Unter dieser Adresse wurde kein Shop gefunden");
        QTest::newRow("wrong key") << "key" << credentials << "Invalid or missing auth";
        // The status decides the wording: 503 comes from a shop that exists and is reported as an
        // account problem, while the 404 further down means that no shop was found at the address.
        QTest::newRow("maintenance page") << "broken" << account << "HTTP 503";
        QTest::newRow("no success mark") << "garbled" << address << "kein Erfolgselement vorhanden";
        QTest::newRow("HTML page with status 200") << "html" << address << "Die Rückgabe konnte nicht gelesen werden: ";
        QTest::newRow("error object with status 200") << "refused" << account << "Kein Zugriff auf Kategorien";
        QTest::newRow("no such page") << "missing" << address << "404";
        QTest::newRow("nobody listens") << "closed" << address << "";
        QTest::newRow("never answers") << "stalled" << account << "";
    }

    void connectionTest()
    {
        QFETCH(QString, fault);
        QFETCH(QString, text);
        ShopSetupTestFixture f;
        QVERIFY(f.isValid());
        FakeShopware shop;
        // Shortens the wait for a shop that does not answer to 400 ms. It has to be set before
        // accept() starts the request.
        ServiceEndpoints::instance().setTimeoutMs(QStringLiteral("shoprequest"), 400);
        SetupShopware d(0, nullptr);
        fill(d, shop);
        child<QComboBox>(&d, "accountEbayBox")->setCurrentIndex(1);
        // "key" and "closed" change the form, the others change how the fake replies. Any name not
        // listed ends in the last branch and stalls the shop, so a new fault needs its own branch
        // here or its row will test the wrong thing.
        if (fault == QStringLiteral("key"))
            child<QLineEdit>(&d, "ExtapiToken")->setText(QStringLiteral("falsch"));
        else if (fault == QStringLiteral("broken"))
            shop.broken(503, "<html><body><h1>Wartungsmodus</h1></body></html>");
        else if (fault == QStringLiteral("garbled"))
            shop.setCategoriesReply(200, "{\"data\":[]}");
        else if (fault == QStringLiteral("html"))
            shop.setCategoriesReply(200, "<!DOCTYPE html><html><body><p>Willkommen</p></body></html>");
        else if (fault == QStringLiteral("refused"))
            shop.setCategoriesReply(200, "{\"success\":false,\"message\":\"Kein Zugriff auf Kategorien\"}");
        else if (fault == QStringLiteral("missing"))
            shop.setCategoriesReply(404, "<html><body>Seite nicht gefunden</body></html>");
        else if (fault == QStringLiteral("closed"))
            child<QLineEdit>(&d, "ExtapiUrl")->setText(QStringLiteral("http://127.0.0.1:%1").arg(closedPort()));
        else
            shop.stalled();
        bool blockedMeanwhile = false;
        // accept() blocks this function, so the look at the busy dialog has to come from a timer
        // that fires while accept() is waiting. 100 ms is well inside the 400 ms timeout. With d
        // as context the shot is dropped when the dialog is destroyed and cannot reach into the
        // next row.
        QTimer::singleShot(100, &d, [&] {
            // The busy dialog of every peer wait sits over the dialog.
            QProgressDialog *busy = BusyWait::dialogOver(&d);
            // Window modality is part of the check: it is what blocks input to the form while the
            // request runs.
            blockedMeanwhile = busy && busy->isVisible() && busy->windowModality() == Qt::WindowModal;
        });
        QElapsedTimer clock;
        clock.start();
        d.accept();
        // Far above the 400 ms of a single request, so a slow machine passes, but a wait without
        // an end does not.
        QVERIFY(clock.elapsed() < 10000);
        QCOMPARE(d.result(), 0);
        QCOMPARE(f.rowCount(), 0);
        QFETCH(QString, lead);
        QVERIFY2(f.boxes.last().text.startsWith(lead), qPrintable(f.boxes.last().text));
        QVERIFY2(f.boxes.last().text.contains(text), qPrintable(f.boxes.last().text));
        // Messages get copied and passed on, so the key must not appear in them, whatever the shop
        // replied.
        QVERIFY(!f.boxes.last().text.contains(shop.key));
        QVERIFY2(!f.boxes.last().text.contains(QLatin1Char('<')), qPrintable(f.boxes.last().text));
        // Only the valid JSON without a success mark may be described this way; for the other
        // faults that text would hide the real cause.
        if (fault != QStringLiteral("garbled"))
            QVERIFY2(!f.boxes.last().text.contains(QLatin1String("kein Erfolgselement")), qPrintable(f.boxes.last().text));
        // Checked for the stalled shop alone, because the other faults can be answered before the
        // timer fires.
        if (fault == QStringLiteral("stalled"))
            QVERIFY(blockedMeanwhile);
        // The form has to be usable again after the wait, so that the user can correct the address
        // or account and press OK once more.
        QVERIFY(child<QLineEdit>(&d, "ExtapiUrl")->isEnabled());
        QVERIFY(child<QComboBox>(&d, "accountEbayBox")->isEnabled());
        QVERIFY(d.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->isEnabled());
        QCOMPARE(child<QLineEdit>(&d, "ExtapiToken")->text(),
                 fault == QStringLiteral("key") ? QStringLiteral("falsch") : shop.key);
    }

    // No target account: the message, nothing tested; a stored account that
    // was deleted shows the placeholder and, alone, refuses the save.
    // A second interface on the same address would share the first one's
    // ads and folders: refused, the dialog stays open.
    void sameAddressTwice()
    {
        ShopSetupTestFixture f;
        QVERIFY(f.isValid());
        FakeShopware shop;
        // The first interface already holds the uid made from this address, so a second one would
        // get the same uid and with it the same externalid prefix.
        QVERIFY(storeRow(f, shop, shop.address(), 2) > 0);
        SetupShopware d(0, nullptr);
        fill(d, shop);
        child<QComboBox>(&d, "accountEbayBox")->setCurrentIndex(1);
        d.accept();
        QCOMPARE(d.result(), 0);
        // The opening words are those of a failed INSERT in failedSave; the words after the colon
        // tell the two cases apart.
        QVERIFY(f.boxes.last().text.startsWith(QStringLiteral("Schnittstelle konnte nicht angelegt werden: Eine Schnittstelle")));
        QCOMPARE(f.rowCount(), 1);
    }

    void targetAccounts()
    {
        ShopSetupTestFixture f;
        QVERIFY(f.isValid());
        FakeShopware shop;
        SetupShopware d(0, nullptr);
        fill(d, shop);
        d.accept();
        QCOMPARE(d.result(), 0);
        QCOMPARE(f.boxes.last().text, QStringLiteral("Du musst mindestens ein Zielkonto festlegen"));
        // No request reached the fake, so the account check comes before the connection test.
        QCOMPARE(shop.authorizations().size(), 0);

        const int id = storeRow(f, shop, shop.address(), 2);
        // storeRow entered this account as the row's only target. Deleting it leaves its id in the
        // interface row with nothing to point to.
        QVERIFY(FolderSql::execCounted(f.db.get(), QStringLiteral("DELETE FROM accounts WHERE id=?"), { f.kleinanzeigen }) >= 0);
        SetupShopware e(id, nullptr);
        // The lost account falls back to the placeholder, so the save is refused although the row
        // still holds an id.
        QCOMPARE(child<QComboBox>(&e, "accountEbayBox")->currentIndex(), 0);
        QCOMPARE(child<QComboBox>(&e, "accountEbayBox")->currentText(), QStringLiteral("- Bitte auswählen -"));
        e.accept();
        QCOMPARE(e.result(), 0);
        QCOMPARE(f.boxes.last().text, QStringLiteral("Du musst mindestens ein Zielkonto festlegen"));
    }

    // Credentials to a plain http:// address of another machine: the warning
    // first; the client then refuses to send them, so nothing leaves.
    void plainHttpWarning_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("warned");
        // The top-level domain .invalid is reserved and does not resolve, so the test cannot reach
        // a real machine even if a request were attempted.
        QTest::newRow("other machine") << "http://shop.example.invalid" << true;
        QTest::newRow("this machine") << "" << false;
    }

    void plainHttpWarning()
    {
        QFETCH(QString, address);
        QFETCH(bool, warned);
        ShopSetupTestFixture f;
        QVERIFY(f.isValid());
        FakeShopware shop;
        SetupShopware d(0, nullptr);
        fill(d, shop);
        // The "this machine" row keeps the fake's own address from fill(), which is plain HTTP as
        // well but must not cause a warning.
        if (!address.isEmpty())
            child<QLineEdit>(&d, "ExtapiUrl")->setText(address);
        child<QComboBox>(&d, "accountEbayBox")->setCurrentIndex(1);
        d.accept();
        // The warning is looked for in the first box and the refusal in the last, since both
        // belong to the same save. Testing the count first keeps first() from being called on an
        // empty list when nothing was shown.
        QCOMPARE(f.boxes.count() > 0 && f.boxes.shown.first().text.contains(QStringLiteral("http://")), warned);
        if (warned) {
            QCOMPARE(f.boxes.shown.first().kind, 1);
            QCOMPARE(d.result(), 0);
            QVERIFY(f.boxes.last().text.startsWith(QStringLiteral("Das Konto scheint nicht gültig zu sein: ")));
        } else {
            QCOMPARE(d.result(), int(QDialog::Accepted));
        }
    }

    void help()
    {
        ShopSetupTestFixture f;
        // The dialog adds "/help-shopware" to this base address. The fixture records the opened
        // address, which is what gets compared.
        ServiceEndpoints::instance().setUrl(QStringLiteral("helpurl"), QStringLiteral("https://127.0.0.1:9/hilfe"));
        SetupShopware d(0, nullptr);
        d.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Help)->click();
        QCOMPARE(f.urls.openedUrls(), QStringList{ QStringLiteral("https://127.0.0.1:9/hilfe/help-shopware") });
    }

    // Tab order as the form lists it.
    void tabOrder()
    {
        ShopSetupTestFixture f;
        SetupShopware d(0, nullptr);
        // The order of this array is the expectation itself; a field that is added to or moved in
        // the form has to be placed here accordingly.
        const char *order[] = { "ExtApiShopName", "ExtapiUrl",       "ExtapiUsername",   "ExtapiToken", "accountEbayBox",
                                "accountMarktBox", "accountQuokaBox", "accountShpockBox", "QuantityInfo", "priceUpdate" };
        // The next widget of the list in the focus chain is the next one listed.
        QList<QWidget *> listed;
        for (const char *name : order)
            listed << child<QWidget>(&d, name);
        // Ten names give nine pairs to compare. The focus chain also holds widgets that are not
        // listed, such as containers, and these are skipped. It is a ring, so the walk ends at the
        // latest when it comes back to its starting widget, and the comparison then fails instead
        // of looping forever.
        for (int i = 0; i + 1 < listed.size(); ++i) {
            QWidget *next = listed[i]->nextInFocusChain();
            while (!listed.contains(next) && next != listed[i])
                next = next->nextInFocusChain();
            QCOMPARE(next->objectName(), listed[i + 1]->objectName());
        }
    }

    void screenshots()
    {
        // Produces pictures and compares nothing, so it runs only when a target directory is
        // given.
        if (qEnvironmentVariableIsEmpty("KV_SCREENSHOT_DIR"))
            QSKIP("KV_SCREENSHOT_DIR not set");
        ShopSetupTestFixture f;
        QVERIFY(f.isValid());
        FakeShopware shop;
        SetupShopware fresh(0, nullptr);
        ShopSetupTestFixture::saveTabs(fresh, QStringLiteral("SetupShopware"), QStringLiteral("new"));
        const int id = storeRow(f, shop, shop.address(), 3, QStringLiteral("Möbel Müller"));
        // Fills the added text and sets the price flag, so that the picture of the loaded dialog
        // shows these fields in use.
        QVERIFY(FolderSql::execCounted(f.db.get(), QStringLiteral("UPDATE extapis SET extapis_field5='Versand innerhalb 24 h [attr1]', "
                                     "extapis_field4='1' WHERE id=?"), { id }) >= 0);
        SetupShopware loaded(id, nullptr);
        ShopSetupTestFixture::saveTabs(loaded, QStringLiteral("SetupShopware"), QStringLiteral("loaded"));
    }
};

// Supplies main() with the application object that widgets need. The .moc include has to follow
// the class, because a Q_OBJECT class defined in a .cpp file gets its meta-object code from there.
QTEST_MAIN(TstSetupShopware)
#include "tst_setupshopware.moc"
