/*
 * Drives the Setup dialog through its widgets and checks what ends up in the options table, in
 * mysql.setup, in local.setup, in the QSettings store and in application properties. The usual
 * path is to open a database through DbTestEngine, call prepare(), put the starting state in
 * place, build Setup, change widgets found by object name, call accept() and read the stores back.
 * The starting state has to exist before Setup is built, because the tests look at the loaded form
 * right after construction. Tests of the modal route call runSettingsDialog() instead and act from
 * a timer queued beforehand. Application properties, the ServiceEndpoints singleton and the
 * QSettings store outlive a single test, so they are reset or put back around the tests.
 */
#include "AddressSpaceLimit.h"
#include "DbTestEngine.h"
#include "FakeHttpServer.h"
#include "MessageBoxRecorder.h"
#include "NamedChild.h"

#include "common/AppFlags.h"
#include "common/CredentialCipher.h"
#include "common/ServiceEndpoints.h"
#include "db/BrowserPath.h"
#include "db/Dbfunc.h"
#include "db/MySqlSettings.h"
#include "settings/SettingsDialogRun.h"
#include "settings/SettingsPassword.h"
#include "community/Community.h"
#include "settings/Setup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QTcpServer>
#include <QtTest>

// The settings dialog: what it loads into its form, what OK writes back and
// the lock that guards it.
class TestSetupDialog : public QObject
{
    Q_OBJECT

private:
    // Resets the process-wide state that a previous test or data row may have left behind. It is
    // called after openMain() and before a Setup is built, so the dialog loads from this
    // environment's data directory.
    static void prepare(const DbTestEngine &env)
    {
        qApp->setProperty("currentDataPath", env.dataDir());
        qApp->setProperty("Country", QStringLiteral("Germany"));
        ServiceEndpoints::instance().reload();
        // UseScale lives in the user's QSettings and not in the test database, so a new
        // DbTestEngine does not clear it. Without the removal, the scale written by one
        // languageAndScale row would still be there for the next test.
        QSettings(QStringLiteral("Tessarok"), QStringLiteral("KalventoV2")).remove(QStringLiteral("UseScale"));
    }

private slots:
    void initTestCase()
    {
        // Qt Test runs this once before the first test. From here on QStandardPaths hands out its
        // separate test locations for writable data, so it has to happen before a path is asked
        // for.
        QStandardPaths::setTestModeEnabled(true);
    }

    // "Verbinden" asks the relay for the community account: a relay that
    // takes the connection and never answers holds up nothing. The dialog
    // says that it waits, and "Abbrechen" ends the wait with nothing
    // stored.
    void communityCheckWaitsVisiblyAndCanBeCancelled()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto main = env.openMain();
        prepare(env);
        QTcpServer silent;   // connections wait in the backlog, unanswered
        // Port 0 lets the system pick a free port, which serverPort() reports below for the relay
        // address.
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        // The property belongs to the application object and outlives this test, so the old value
        // is kept here and put back on the last line.
        const QVariant relay = qApp->property("kvapiurl");
        qApp->setProperty("kvapiurl", QStringLiteral("http://127.0.0.1:%1/v2/").arg(silent.serverPort()));
        Community community;
        // The client is declared before the dialog, so it is destroyed after it and the pointer
        // stays valid for the dialog's whole life. Passing it is also what makes the community tab
        // usable: loadsDefaultsOfAFreshDatabase() expects the tab disabled without one.
        Setup setup(nullptr, &community);
        setup.show();
        QVERIFY(QTest::qWaitForWindowExposed(&setup));
        child<QTabWidget>(&setup, "tabWidget")->setCurrentWidget(child<QWidget>(&setup, "CommunityTab"));
        child<QLineEdit>(&setup, "communityUsername")->setText(QStringLiteral("anna"));
        child<QLineEdit>(&setup, "communityPassword")->setText(QStringLiteral("geheim"));

        QElapsedTimer clock;
        clock.start();
        child<QPushButton>(&setup, "ConnectCommunityUser")->click();
        // click() runs the connected slot before it returns, so the elapsed time is the time the
        // handler holds up the user interface. A handler that waited for the silent relay would
        // exceed the 1000 ms; on failure the measured time is printed.
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(community.isCheckingAccount());
        QProgressDialog *wait = nullptr;
        // The search is repeated while events are processed, since the progress dialog need not
        // exist or be visible when click() returns. The assignment inside the condition leaves the
        // pointer found last in wait.
        QTRY_VERIFY((wait = setup.findChild<QProgressDialog *>()) && wait->isVisible());
        QCOMPARE(wait->labelText(), QStringLiteral("Das Chat-Konto wird geprüft..."));
        // The form is disabled during the check, so nothing in it can be edited until the wait is
        // over. After the cancel it has to be enabled again.
        QVERIFY(!child<QWidget>(&setup, "tabWidget")->isEnabled());
        auto *cancel = wait->findChild<QPushButton *>();
        QVERIFY(cancel);
        QCOMPARE(cancel->text(), QStringLiteral("Abbrechen"));
        cancel->click();
        // Looks for the object to be gone and not just hidden. From here on wait and cancel point
        // to deleted objects and must not be used.
        QTRY_VERIFY(!setup.findChild<QProgressDialog *>());
        QVERIFY(child<QWidget>(&setup, "tabWidget")->isEnabled());
        QVERIFY(!community.isCheckingAccount());
        // Reads the option with an empty default, so a name stored despite the cancel would show
        // up here.
        QCOMPARE(main->getOption(QStringLiteral("CommunityName"), QString()), QString());
        QVERIFY(setup.isVisible());
        qApp->setProperty("kvapiurl", relay);
    }

    // The expected indexes describe the two lists. Language: 0 for an empty or unknown code, 1 for
    // German (also taken by nl_NL), 2 for English, 3 for Italian. Scale: 1.0 is entry 0, 0.95
    // entry 1 and 0.5 entry 6; zero and negative values fall back to entry 0, while a positive
    // value that is not in the list, such as 0.7, selects nothing (-1).
    void languageAndScale_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QVariant>("scale");
        QTest::addColumn<int>("languageIndex");
        QTest::addColumn<int>("scaleIndex");
        QTest::newRow("english us") << "en_US" << QVariant(1.0) << 2 << 0;
        QTest::newRow("unknown code") << "fr_FR" << QVariant(0.95) << 0 << 1;
        QTest::newRow("dutch (runs in German), zero scale") << "nl_NL" << QVariant(0.0) << 1 << 0;
        QTest::newRow("italian") << "it_IT" << QVariant(1.0) << 3 << 0;
        QTest::newRow("negative scale") << "de_DE" << QVariant(-2.0) << 1 << 0;
        QTest::newRow("system scale") << "" << QVariant(0.5) << 0 << 6;
        QTest::newRow("scale not offered") << "" << QVariant(0.7) << 0 << -1;
    }
    // Checks that showing a value does not change it. The row with fr_FR selects entry 0 because
    // the code is not offered, yet after accept() the option must still read fr_FR; likewise nl_NL
    // is shown as entry 1 and stays nl_NL.
    void languageAndScale()
    {
        QFETCH(QString, language);
        QFETCH(QVariant, scale);
        QFETCH(int, languageIndex);
        QFETCH(int, scaleIndex);
        DbTestEngine env(QStringLiteral("sqlite"));
        auto main = env.openMain();
        prepare(env);
        main->setOption(QStringLiteral("currentLanguage"), language);
        // The temporary QSettings is destroyed at the end of the statement, so the value is in the
        // store before Setup reads it. It must follow prepare(), which removes this key.
        QSettings(QStringLiteral("Tessarok"), QStringLiteral("KalventoV2")).setValue(QStringLiteral("UseScale"), scale);
        MessageBoxRecorder boxes;
        Setup setup;
        QCOMPARE(child<QComboBox>(&setup, "SelectLanguage")->currentIndex(), languageIndex);
        QCOMPARE(child<QComboBox>(&setup, "UseScale")->currentIndex(), scaleIndex);
        // Saved without a new choice, the language starts as before.
        setup.accept();
        QCOMPARE(main->getOption(QStringLiteral("currentLanguage")), language);
    }

    void loadsDefaultsOfAFreshDatabase()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto main = env.openMain();
        prepare(env);
        Setup setup;
        // No "local.setup": follow the system's light or dark setting.
        QCOMPARE(child<QCheckBox>(&setup, "DarkStyle")->checkState(), Qt::PartiallyChecked);
        // The main window's default: no pop-up windows.
        QVERIFY(!child<QCheckBox>(&setup, "PopUpConversations")->isChecked());
        // The second pop-up box starts disabled while the first one is unticked.
        QVERIFY(!child<QCheckBox>(&setup, "PopUpConversationsOld")->isEnabled());
        QVERIFY(child<QCheckBox>(&setup, "ShowAccounts")->isChecked());
        QVERIFY(child<QCheckBox>(&setup, "ExtendAds")->isChecked());
        QVERIFY(!child<QCheckBox>(&setup, "eBayPremium")->isChecked());
        // The dialog is never shown in this test, so isVisible() would be false for all its
        // widgets. isHidden() still tells whether the frame itself is hidden, as it must be when
        // no settings password is stored.
        QVERIFY(child<QFrame>(&setup, "PasswordFrame")->isHidden());
        // Opened without a community client.
        QVERIFY(!child<QWidget>(&setup, "CommunityTab")->isEnabled());
        // Uploading local data needs a MySQL database; syncWorkstationOnSharedDatabase() expects
        // the same widget enabled there.
        QVERIFY(!child<QWidget>(&setup, "MySQLUploadLocalData")->isEnabled());
        QVERIFY(setup.findChild<QWidget *>(QStringLiteral("progressBar"))->isHidden());
    }

    // The stored length is reduced to a yes or no: 200 and 255 tick the box, 65 and 100 do not.
    // Saving then writes one of two values, so a stored 255 becomes 200 and a stored 100 becomes
    // 65.
    void titleLength_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("checked");
        QTest::newRow("255") << "255" << true;
        QTest::newRow("200") << "200" << true;
        QTest::newRow("65") << "65" << false;
        QTest::newRow("100") << "100" << false;
    }
    void titleLength()
    {
        QFETCH(QString, stored);
        QFETCH(bool, checked);
        DbTestEngine env(QStringLiteral("sqlite"));
        auto main = env.openMain();
        prepare(env);
        main->setOption(QStringLiteral("ebaymaxlegth"), stored);
        MessageBoxRecorder boxes;
        Setup setup;
        QCOMPARE(child<QCheckBox>(&setup, "eBayPremium")->isChecked(), checked);
        setup.accept();
        QCOMPARE(setup.result(), int(QDialog::Accepted));
        // Premium is always written as 200.
        QCOMPARE(main->getOption(QStringLiteral("ebaymaxlegth")), checked ? QStringLiteral("200") : QStringLiteral("65"));
        // The new length must also reach the application property, as a number, so that the
        // running program uses it without a restart.
        QCOMPARE(qApp->property("ebaymaxlegth").toInt(), checked ? 200 : 65);
    }

    // The check asks for an at sign and a dot but not for their order: "kim@example" is refused
    // for its missing dot, while "kim.example@org" passes. With the notification switched off the
    // address is not checked, and "nonsense" is stored as typed.
    void emailCheck_data()
    {
        QTest::addColumn<bool>("notify");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("at without dot") << true << "kim@example" << false;
        QTest::newRow("empty") << true << "" << false;
        QTest::newRow("dot before at") << true << "kim.example@org" << true;
        QTest::newRow("off, invalid kept") << false << "nonsense" << true;
    }
    void emailCheck()
    {
        QFETCH(bool, notify);
        QFETCH(QString, address);
        QFETCH(bool, accepted);
        DbTestEngine env(QStringLiteral("sqlite"));
        auto main = env.openMain();
        prepare(env);
        MessageBoxRecorder boxes;
        Setup setup;
        child<QCheckBox>(&setup, "EmailNotify")->setChecked(notify);
        child<QLineEdit>(&setup, "EmailTarget")->setText(address);
        // An unrelated option is changed along with the address. If OK is refused, its absence
        // from the database shows that nothing was written before the check.
        child<QCheckBox>(&setup, "KillTemplate")->setChecked(true);
        setup.accept();
        QCOMPARE(setup.result() == QDialog::Accepted, accepted);
        if (accepted) {
            QCOMPARE(main->getOption(QStringLiteral("EmailTarget")), address);
            QCOMPARE(main->getOption(QStringLiteral("KillTemplate")), QStringLiteral("1"));
        } else {
            QCOMPARE(boxes.last().text,
                     QStringLiteral("Du musst eine gültige E-Mail-Adresse für E-Mailbenachrichtigungen angeben"));
            // Both checks come before the first write.
            QCOMPARE(main->getOption(QStringLiteral("KillTemplate"), QStringLiteral("unset")), QStringLiteral("unset"));
        }
    }

    // Changes one value for several stores in a single OK and reads them all back. The TLS values
    // are written to mysql.setup beforehand and never touched through the form, so they survive
    // only if the dialog carries over what it loaded.
    void writesEveryStoreAndKeepsHiddenMySqlKeys()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto main = env.openMain();
        prepare(env);
        // The file name is appended directly, so dataPath() has to end with a separator.
        const QString mysqlFile = main->dataPath() + QStringLiteral("mysql.setup");
        MySqlSettings before;
        before.hostName = QStringLiteral("db.example.org");
        before.tls = true;
        before.tlsCaFile = QStringLiteral("/etc/ca.pem");
        QVERIFY(before.write(mysqlFile));

        MessageBoxRecorder boxes;
        Setup setup;
        child<QLineEdit>(&setup, "MySQLPassword")->setText(QStringLiteral("s3cret"));
        child<QCheckBox>(&setup, "DarkStyle")->setCheckState(Qt::Checked);
        // Entry 2 of the scale list stands for 0.9, which is the number expected in the QSettings
        // store below; the list index itself is not stored.
        child<QComboBox>(&setup, "UseScale")->setCurrentIndex(2);
        child<QComboBox>(&setup, "SelectLanguage")->setCurrentIndex(2);
        child<QCheckBox>(&setup, "PopUpConversations")->setChecked(true);
        child<QCheckBox>(&setup, "PopUpConversationsOld")->setChecked(true);
        setup.accept();
        QCOMPARE(setup.result(), int(QDialog::Accepted));

        const MySqlSettings after = MySqlSettings::read(mysqlFile);
        QCOMPARE(after.hostName, QStringLiteral("db.example.org"));
        QCOMPARE(after.password, QStringLiteral("s3cret"));
        QVERIFY(after.tls);
        QCOMPARE(after.tlsCaFile, QStringLiteral("/etc/ca.pem"));
        // Opens the file past MySqlSettings, which returns the password in plain text. The raw
        // value must differ from "s3cret", or the password would lie readable on disk.
        QSettings raw(mysqlFile, QSettings::IniFormat);
        QVERIFY(raw.value(QStringLiteral("password")).toString() != QLatin1String("s3cret"));
        // The stored number is not the Qt check state: Qt::Checked has the value 2, but a ticked
        // box is written as 1.
        QCOMPARE(QSettings(main->dataPath() + QStringLiteral("local.setup"), QSettings::IniFormat)
                     .value(QStringLiteral("darkmode")).toInt(),
                 1);
        QCOMPARE(QSettings(QStringLiteral("Tessarok"), QStringLiteral("KalventoV2"))
                     .value(QStringLiteral("UseScale")).toDouble(),
                 0.9);
        // Choosing entry 2 writes en_EN. A stored en_US is shown at the same entry but stays en_US
        // when the choice is not touched, as languageAndScale() checks, so index and code do not
        // map one to one.
        QCOMPARE(main->getOption(QStringLiteral("currentLanguage")), QStringLiteral("en_EN"));
        QCOMPARE(main->getOption(QStringLiteral("PopUpConversations")), QStringLiteral("1"));
        QCOMPARE(main->getOption(QStringLiteral("PopUpConversationsOld")), QStringLiteral("1"));
        // The language notice, nothing about the database.
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().text, QStringLiteral("Die Sprache wird beim nächsten Neustart geändert"));
        // On a database of its own there is no sync-workstation value.
        QCOMPARE(AppFlags::syncStation(), AppFlags::SyncStation::Single);
    }

    // The password file: a password that does not decipher is plain text
    // (shown, and stored enciphered at the next OK, never emptied); after
    // every write only its owner may read it. A former address of the
    // hosted service shows as the current one as soon as the dialog opens.
    void mysqlSetupFile_data()
    {
        QTest::addColumn<QString>("storedPassword");
        QTest::addColumn<QString>("storedHost");
        QTest::addColumn<QString>("shownHost");
        // The password has to be shown and read back exactly as given here, also in the second
        // row, where it looks like base64 and could be mistaken for an enciphered one.
        QTest::newRow("plain password") << "klartext" << "db.example.org" << "db.example.org";
        QTest::newRow("base64 lookalike") << "c2VjcmV0" << "mysqlhosted.former1" << "mysqlhosted.current";
        QTest::newRow("former host name") << "" << "mysqlhosted.former2" << "mysqlhosted.current";
    }
    void mysqlSetupFile()
    {
        QFETCH(QString, storedPassword);
        QFETCH(QString, storedHost);
        QFETCH(QString, shownHost);
        DbTestEngine env(QStringLiteral("sqlite"));
        auto main = env.openMain();
        prepare(env);
        // Names beginning with "mysqlhosted." are keys that ServiceEndpoints turns into the real
        // host; other names pass through unchanged. The data rows hold just the keys because they
        // are built before prepare() reloads the endpoints. For "mysqlhosted.former1" the file
        // thus gets the former address, and the form has to show the one of "mysqlhosted.current".
        const auto host = [](const QString &name) {
            return name.startsWith(QLatin1String("mysqlhosted.")) ? ServiceEndpoints::instance().url(name) : name;
        };
        const QString mysqlFile = main->dataPath() + QStringLiteral("mysql.setup");
        {
            // The block ends the life of this QSettings, and its destructor writes the file.
            // Otherwise the file might not exist yet when its permissions are set and the dialog
            // reads it.
            QSettings raw(mysqlFile, QSettings::IniFormat);
            raw.setValue(QStringLiteral("hostname"), host(storedHost));
            raw.setValue(QStringLiteral("password"), storedPassword);
        }
        // Group and others are given read access on purpose, so the check at the end proves that
        // saving took it away and did not just find a file that was private already.
        QFile::setPermissions(mysqlFile, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::ReadGroup);
        MessageBoxRecorder boxes;
        Setup setup;
        QCOMPARE(child<QLineEdit>(&setup, "MySQLPassword")->text(), storedPassword);
        QCOMPARE(child<QLineEdit>(&setup, "MySQLHostName")->text(), host(shownHost));
        // Shown only: the file changes on OK.
        QCOMPARE(QSettings(mysqlFile, QSettings::IniFormat).value(QStringLiteral("hostname")).toString(),
                 host(storedHost));
        setup.accept();
        QCOMPARE(setup.result(), int(QDialog::Accepted));
        const MySqlSettings after = MySqlSettings::read(mysqlFile);
        QCOMPARE(after.password, storedPassword);
        QCOMPARE(after.hostName, host(shownHost));
        // The row without a password has no plain text that could be found in the file, so the
        // comparison is left out for it.
        if (!storedPassword.isEmpty())
            QVERIFY(QSettings(mysqlFile, QSettings::IniFormat).value(QStringLiteral("password")).toString()
                    != storedPassword);
        // Masks out the bits of the owner, whose access is not judged here. What remains has to be
        // empty: no reading and no writing for group or others.
        QCOMPARE(QFile::permissions(mysqlFile) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup
                                                  | QFile::WriteOther),
                 QFile::Permissions());
    }

    // Back to the default browser also where an older installation keeps
    // its browser in the options table.
    void defaultBrowserReplacesAnOlderOption()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto main = env.openMain();
        prepare(env);
        const QString program = main->dataPath() + QStringLiteral("browser");
        {
            // The inner block closes the file, so its content is on disk before the permissions
            // are changed and the dialog looks at it.
            QFile file(program);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("#!/bin/sh\n");
        }
        // A file created through QFile is not executable on Unix, so the right to run it is added
        // here.
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Puts the path into the options table, the older place. The dialog must show it from
        // there, and resetting must clear it there too.
        QVERIFY(main->setOption(QStringLiteral("ownbrowserpath"), program));
        MessageBoxRecorder boxes;
        {
            // This dialog is destroyed before the second one is built, so the empty field seen
            // later comes from the stores and not from a form that is still open.
            Setup setup;
            QCOMPARE(child<QLineEdit>(&setup, "OwnBrowserPath")->text(), program);
            auto *useDefault = child<QAbstractButton>(&setup, "UseDefaultBrowser");
            QVERIFY(useDefault->isEnabled());
            useDefault->click();
            setup.accept();
            QCOMPARE(setup.result(), int(QDialog::Accepted));
        }
        // Asks the lookup function itself, since the old option would still win here if the reset
        // had cleared just the newer place.
        QCOMPARE(ownBrowserPath(main.get()), QString());
        Setup again;
        QCOMPARE(child<QLineEdit>(&again, "OwnBrowserPath")->text(), QString());
        QVERIFY(!child<QAbstractButton>(&again, "UseDefaultBrowser")->isEnabled());
    }

    // One settings dialog at a time: asking again while one runs brings it
    // forward (on the template tab when asked) and leaves it working.
    void secondOpeningRaisesTheOpenDialog()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto main = env.openMain();
        prepare(env);
        MessageBoxRecorder boxes;
        // The lambda below runs inside the dialog's event loop, where a failed QVERIFY leaves just
        // the lambda. Results are therefore handed out through these variables, whose starting
        // values make the checks after runSettingsDialog() fail if the lambda stops early.
        int dialogs = -1;
        bool onTemplates = false;
        int result = -1;
        // Has to be queued before runSettingsDialog(), which does not return until the dialog is
        // closed. The timer fires once the modal event loop runs.
        QTimer::singleShot(0, [&] {
            auto *setup = qobject_cast<Setup *>(QApplication::activeModalWidget());
            QVERIFY(setup);
            SettingsDialogPeers peers;
            peers.templatesTab = true;
            // Returns whether there was an open dialog to bring forward. The dialog is rejected
            // before the test fails, because otherwise the outer runSettingsDialog() would never
            // return.
            if (!raiseOpenSettingsDialog(true)) {
                setup->reject();
                QFAIL("the open dialog is not known");
            }
            // With a dialog already open this call has to come back at once instead of starting a
            // second modal loop; the lines after it would otherwise wait for that one to close.
            runSettingsDialog(nullptr, peers);
            // Counts the Setup windows among the top-level widgets. Exactly one means that the
            // second request did not leave another dialog behind.
            dialogs = 0;
            for (QWidget *w : QApplication::topLevelWidgets())
                dialogs += qobject_cast<Setup *>(w) ? 1 : 0;
            onTemplates = child<QTabWidget>(setup, "tabWidget")->currentWidget() == child<QWidget>(setup, "MessageTab");
            // Its own connection still writes.
            child<QCheckBox>(setup, "KillTemplate")->setChecked(true);
            setup->accept();
            // Read while the dialog surely still exists; the pointer is not used after the outer
            // call returns.
            result = setup->result();
        });
        runSettingsDialog(nullptr);
        QCOMPARE(dialogs, 1);
        QVERIFY(onTemplates);
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(main->getOption(QStringLiteral("KillTemplate")), QStringLiteral("1"));
        // With the dialog closed there must be nothing left to raise, or a later request would be
        // swallowed and no dialog would open.
        QVERIFY(!raiseOpenSettingsDialog());
    }

    // The table is dropped after the dialog has loaded, so loading succeeds and the first write of
    // an option is what fails.
    void failedWriteKeepsTheDialogOpen()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto main = env.openMain();
        prepare(env);
        MessageBoxRecorder boxes;
        Setup setup;
        child<QComboBox>(&setup, "SelectLanguage")->setCurrentIndex(3);
        QVERIFY(main->execSql(QStringLiteral("DROP TABLE options")));
        setup.accept();
        // A QDialog's result starts as Rejected, so this value means that accept() did not
        // complete, not that somebody cancelled.
        QCOMPARE(setup.result(), int(QDialog::Rejected));
        QVERIFY(setup.findChild<QWidget *>() != nullptr);
        QCOMPARE(boxes.count(), 1);
        // A single box that names EmailNotify: saving stops at the first option that fails and
        // does not raise one box for each of the others.
        QVERIFY(boxes.last().text.contains(QLatin1String("EmailNotify")));
        QCOMPARE(boxes.last().kind, 1);
    }

    // Covers the two states that need a shared database. Unticked gives Other and ticked gives
    // Synchronising; the SQLite case, Single, is checked in
    // writesEveryStoreAndKeepsHiddenMySqlKeys().
    void syncWorkstationOnSharedDatabase()
    {
        KV_REQUIRE_MARIADB();
        DbTestEngine env(QStringLiteral("mysql"));
        QVERIFY(env.isValid());
        auto main = env.openMain();
        prepare(env);
        QVERIFY(main->isMySql);
        MessageBoxRecorder boxes;
        {
            // The dialogs live in separate blocks, so the second one is built from what the first
            // one saved.
            Setup setup;
            QVERIFY(child<QWidget>(&setup, "MySQLUploadLocalData")->isEnabled());
            child<QCheckBox>(&setup, "MySQLSyncWorkstation")->setChecked(false);
            setup.accept();
            QCOMPARE(setup.result(), int(QDialog::Accepted));
        }
        // Unticked is "another workstation", never "no shared database".
        QCOMPARE(AppFlags::syncStation(), AppFlags::SyncStation::Other);
        // A workstation that is not the synchronising one must not take on work for the whole
        // database.
        QVERIFY(!AppFlags::runsDatabaseWide());
        // The choice is kept in this machine's mysql.setup. In the shared database it would hold
        // for all workstations at once.
        QVERIFY(!MySqlSettings::read(main->dataPath() + QStringLiteral("mysql.setup")).syncWorkstation);
        {
            Setup setup;
            child<QCheckBox>(&setup, "MySQLSyncWorkstation")->setChecked(true);
            setup.accept();
        }
        QCOMPARE(AppFlags::syncStation(), AppFlags::SyncStation::Synchronising);
        // The pop-up option is this workstation's own.
        QVERIFY(main->getOption(QStringLiteral("PopUpConversations"), QStringLiteral("unset")) == QLatin1String("unset"));
    }

    // Rows with an empty cell get their value in passwordDigest(). The two rows with a digest
    // typed in make sure that the stored text itself does not open the lock, which it would if the
    // input were compared directly with the option.
    void passwordDigest_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("unlocks");
        const QString digest = SettingsPassword::digest(QStringLiteral("geheim"));
        QTest::newRow("right") << digest << "geheim" << true;
        QTest::newRow("wrong") << digest << "Geheim" << false;
        QTest::newRow("legacy md5") << QString() << "geheim" << true;
        QTest::newRow("digest typed in") << digest << digest << false;
        QTest::newRow("legacy digest typed in") << QString() << QString() << false;
    }
    void passwordDigest()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(bool, unlocks);
        // Empty cells stand for the older unsalted MD5 of "geheim".
        const QString md5 = QString::fromLatin1(
            QCryptographicHash::hash(QByteArrayLiteral("geheim"), QCryptographicHash::Md5).toHex());
        // QFETCH makes local copies, so filling in the cell here leaves the data table unchanged.
        if (stored.isEmpty())
            stored = md5;
        // An empty typed cell is told apart by the row's name, so just this row types the old
        // digest in place of the password.
        if (QByteArray(QTest::currentDataTag()) == "legacy digest typed in")
            typed = md5;

        DbTestEngine env(QStringLiteral("sqlite"));
        auto main = env.openMain();
        prepare(env);
        // Must be stored before Setup is built: the next lines expect the dialog to be locked
        // straight after construction.
        main->setOption(QStringLiteral("setuppw"), stored);
        MessageBoxRecorder boxes;
        Setup setup;
        QVERIFY(!child<QTabWidget>(&setup, "tabWidget")->isEnabled());
        QVERIFY(!child<QDialogButtonBox>(&setup, "buttonBox")->isEnabled());
        QVERIFY(!child<QFrame>(&setup, "PasswordFrame")->isHidden());
        // The boxes are filled behind the lock.
        QVERIFY(child<QCheckBox>(&setup, "ProtectWithPassword")->isChecked());
        child<QLineEdit>(&setup, "UnlockPassword")->setText(typed);
        child<QPushButton>(&setup, "UnlockButton")->click();
        QCOMPARE(child<QTabWidget>(&setup, "tabWidget")->isEnabled(), unlocks);
        if (!unlocks) {
            // The result is still the initial Rejected, and the tabs stay disabled, so a wrong
            // password leaves the dialog locked.
            QCOMPARE(setup.result(), int(QDialog::Rejected));
            QCOMPARE(boxes.last().text, QStringLiteral("Das eingegegebene Passwort war leider nicht richtig"));
            return;
        }
        setup.accept();
        const QString now = main->getOption(QStringLiteral("setuppw"));
        // Stored salted, an older digest rewritten in the new form.
        QVERIFY(now.startsWith(QLatin1String("pbkdf2$")));
        // The salt makes the stored text differ from one digest of the same password to the next,
        // so it cannot be compared with a fixed value. Matching the password against it is the way
        // to check it.
        QVERIFY(SettingsPassword::matches(QStringLiteral("geheim"), now));
    }

    // Two digests of the same password must differ, and the password must still match its digest,
    // so the salt has to be recoverable from the stored text.
    void digestsAreSalted()
    {
        const QString a = SettingsPassword::digest(QStringLiteral("x"));
        const QString b = SettingsPassword::digest(QStringLiteral("x"));
        QVERIFY(a != b);
        QVERIFY(SettingsPassword::matches(QStringLiteral("x"), a));
        // The prefix alone is not enough: a digest with nothing but zeros in its fields is
        // refused, and so is an empty stored value. Neither may count as a match for a password.
        QVERIFY(!SettingsPassword::matches(QStringLiteral("x"), QStringLiteral("pbkdf2$0$00$00")));
        QVERIFY(!SettingsPassword::matches(QStringLiteral("x"), QString()));
    }

    void uncheckingTheLockRemovesIt()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto main = env.openMain();
        prepare(env);
        main->setOption(QStringLiteral("setuppw"), SettingsPassword::digest(QStringLiteral("pw")));
        MessageBoxRecorder boxes;
        Setup setup;
        // The lock has to be opened first, since the tabs are disabled until the right password is
        // entered. Clearing the box and saving then leaves the option empty, so the next dialog
        // opens unlocked.
        child<QLineEdit>(&setup, "UnlockPassword")->setText(QStringLiteral("pw"));
        child<QPushButton>(&setup, "UnlockButton")->click();
        child<QCheckBox>(&setup, "ProtectWithPassword")->setChecked(false);
        setup.accept();
        QCOMPARE(main->getOption(QStringLiteral("setuppw")), QString());
    }

    // From a template box: on the reply templates' tab, no community.
    void templateBoxesOpenOnTheTemplateTab()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto main = env.openMain();
        prepare(env);
        bool shown = false;
        bool onTemplates = false;
        bool communityOff = false;
        // Queued before the modal call for the same reason as in
        // secondOpeningRaisesTheOpenDialog(). If no Setup is the active modal widget, shown stays
        // false and the check after the call reports it.
        QTimer::singleShot(0, [&] {
            auto *setup = qobject_cast<Setup *>(QApplication::activeModalWidget());
            if (!setup)
                return;
            shown = true;
            onTemplates = child<QTabWidget>(setup, "tabWidget")->currentWidget() == child<QWidget>(setup, "MessageTab");
            communityOff = !child<QWidget>(setup, "CommunityTab")->isEnabled();
            // Ends the modal loop, so that runSettingsDialog() returns and the collected values
            // can be checked.
            setup->reject();
        });
        SettingsDialogPeers peers;
        peers.templatesTab = true;
        runSettingsDialog(nullptr, peers);
        QVERIFY(shown);
        QVERIFY(onTemplates);
        QVERIFY(communityOff);
    }

    void relayListDoesNotBlockOpening()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto main = env.openMain();
        prepare(env);
        FakeHttpServer relay;
        FakeHttpServer::Reply slow;
        // The reply is held back for 400 ms, while the constructor below gets less than 300 ms. A
        // constructor that waited for the list could not finish in time.
        slow.delayMs = 400;
        // The two entries differ in type and in how NEED_API_URL is given: as the text "true" for
        // Lager and as a JSON boolean for Kasse. The latter is expected to read as empty further
        // down.
        slow.body = "[{\"APP_NAME\":\"Lager\",\"APP_CODE\":\"lg\",\"APP_TYPE\":\"WAWI\",\"NEED_API_URL\":\"true\","
                    "\"HELP_URL\":\"https://help.example.org/lg\"},"
                    "{\"APP_NAME\":\"Kasse\",\"APP_CODE\":\"ks\",\"APP_TYPE\":\"POS\",\"NEED_API_URL\":true}]";
        relay.on("GET", QStringLiteral("/v2/interface/list.php"), slow);
        // Set before Setup is built, because the dialog asks for the list on its own. The
        // singleton keeps the address after the test, hence the reload() at the end.
        ServiceEndpoints::instance().setUrl(QStringLiteral("kvapiurl"), relay.url(QStringLiteral("/v2/")));

        QElapsedTimer clock;
        clock.start();
        // Created on the heap so that the test decides when the dialog goes away.
        auto *setup = new Setup;
        QVERIFY(clock.elapsed() < 300);
        // No events have been processed since the constructor returned, so the reply cannot have
        // been handled yet and the list has to be empty.
        QVERIFY(setup->dynamicExtApiButtons().isEmpty());
        QTRY_COMPARE(setup->dynamicExtApiButtons().size(), 2);
        QPushButton *lager = setup->dynamicExtApiButtons().at(0);
        QCOMPARE(lager->text(), QStringLiteral("Lager"));
        // The code from the list gets a prefix: "lg" becomes "APP_lg".
        QCOMPARE(lager->property("APP_CODE").toString(), QStringLiteral("APP_lg"));
        // WAWI goes to the second column, just above "Eigene".
        auto *own = child<QPushButton>(setup, "AddExtApi_Own");
        auto *shopColumn = setup->findChild<QVBoxLayout *>(QStringLiteral("verticalLayout_6"));
        QVERIFY(shopColumn);
        QCOMPARE(shopColumn->indexOf(lager), shopColumn->indexOf(own) - 1);
        // Kasse, which is not of type WAWI, goes to the other column, directly below the Tricoma
        // button: if that button is at index 3, Kasse has to be at 4.
        auto *wawiColumn = setup->findChild<QVBoxLayout *>(QStringLiteral("verticalLayout_4"));
        QCOMPARE(wawiColumn->indexOf(setup->dynamicExtApiButtons().at(1)),
                 wawiColumn->indexOf(child<QPushButton>(setup, "AddExtApi_Tricoma")) + 1);
        // A member that is no JSON text counts as empty.
        QCOMPARE(setup->dynamicExtApiButtons().at(1)->property("NEED_API_URL").toString(), QString());
        delete setup;

        // Closed before the list arrived: nothing happens when it does.
        QPointer<Setup> early = new Setup;
        delete early;
        // 600 ms outlast the reply's delay of 400 ms, so events keep running past the time the
        // list is due. A handler that still reached for the deleted dialog would show itself here.
        QTest::qWait(600);
        ServiceEndpoints::instance().reload();
    }

    // The list of interfaces packed: read when it unpacks within the limit;
    // 8 MB that inflate to 8 GB (announced or chunked) are given up while
    // no gigabyte more can be mapped, and the dialog shows no entry of it.
    void packedRelayList_data()
    {
        QTest::addColumn<int>("bomb");   // 0: a packed list, 1: 8 GB announced, 2: 8 GB chunked
        QTest::newRow("packed list") << 0;
        QTest::newRow("8 MB of gzip to 8 GB") << 1;
        QTest::newRow("8 MB of gzip to 8 GB, chunked") << 2;
    }
    void packedRelayList()
    {
        QFETCH(int, bomb);
        DbTestEngine env(QStringLiteral("sqlite"));
        auto main = env.openMain();
        prepare(env);
        FakeHttpServer relay;
        // The size is given in megabytes: 8192 MB are the 8 GB of the row names. The second
        // argument asks for the chunked form, which row 2 uses; row 0 starts from an empty reply
        // and is filled below.
        FakeHttpServer::Reply list = bomb > 0 ? FakeHttpServer::inflatingReply(8192, bomb == 2) : FakeHttpServer::Reply();
        if (bomb == 0) {
            list.body = "[{\"APP_NAME\":\"Lager\",\"APP_CODE\":\"lg\",\"APP_TYPE\":\"WAWI\"}]";
            list.gzip = true;
        }
        relay.on("GET", QStringLiteral("/v2/interface/list.php"), list);
        ServiceEndpoints::instance().setUrl(QStringLiteral("kvapiurl"), relay.url(QStringLiteral("/v2/")));
        // 1024 * 1024 * 1024 bytes are 1 GB, computed in 64 bits through the qint64 factor. The
        // object is created after the reply has been built and holds to the end of the function,
        // so it covers the whole life of the dialog.
        const AddressSpaceLimit memory(qint64(1024) * 1024 * 1024);
        auto *setup = new Setup;
        if (bomb == 0) {
            QTRY_COMPARE(setup->dynamicExtApiButtons().size(), 1);
            QCOMPARE(setup->dynamicExtApiButtons().at(0)->text(), QStringLiteral("Lager"));
        } else {
            // An empty list proves nothing while the request is still on its way. So the test
            // first waits until the relay has seen it, then gives the dialog a second to receive
            // the reply and give it up.
            QTRY_COMPARE(relay.requestCount(QStringLiteral("/v2/interface/list.php")), 1);
            QTest::qWait(1000);
            QVERIFY(setup->dynamicExtApiButtons().isEmpty());
        }
        delete setup;
        ServiceEndpoints::instance().reload();
    }
};

// Supplies main() with a QApplication, which the widgets need, and runs the private slots as
// tests. The moc file is included below because the Q_OBJECT class is defined in this source file
// and not in a header.
QTEST_MAIN(TestSetupDialog)
#include "tst_setup_dialog.moc"
