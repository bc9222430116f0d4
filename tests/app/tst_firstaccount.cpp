/*
 * Starts the main window in a fresh home under three conditions: a MySQL user without one right,
 * an account table that cannot be read, and a database with no accounts. Each case prepares its
 * data first, then installs a message box handler that collects the texts, and only then builds
 * the window. Modal dialogs block the code that opens them, so whatever should happen in one is
 * arranged beforehand with whenModal(). The handler belongs to the whole process, and each case
 * resets it at its end.
 */
#include "MainWindow.h"
#include "ProgramHome.h"
#include "ScriptedApi.h"

#include "AccountsOutOfReach.h"

#include "DbTestEngine.h"

#include "accounts/SetupAccount.h"
#include "db/AccountDatabase.h"
#include "db/Dbfunc.h"
#include "db/MySqlSettings.h"
#include "settings/Setup.h"
#include "widgets/MessageBoxes.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Runs act on the first modal dialog of type D that opens.
template <class D>
void whenModal(QObject *owner, std::function<void(D *)> act)
{
    // Timer events are still delivered inside a modal dialog's own event loop, so polling gets in
    // where the code that opened the dialog is stuck.
    auto *poll = new QTimer(owner);
    QObject::connect(poll, &QTimer::timeout, owner, [poll, act] {
        // The cast gives null when no modal dialog is open or it has another type, and the timer
        // simply tries again 10 ms later. It is stopped before act runs, because act may open a
        // further dialog whose event loop would fire it again. deleteLater() is used since the
        // timer is still emitting its signal.
        if (auto *dialog = qobject_cast<D *>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            act(dialog);
        }
    });
    poll->start(10);
}

// name is the object name of a line edit below d. It has to exist, because the result of the
// lookup is used directly.
void type(QObject *d, const char *name, const QString &text)
{
    d->findChild<QLineEdit *>(QLatin1String(name))->setText(text);
}

} // namespace

// The first start without accounts: the settings open on their account page
// and the seller adds an eBay Kleinanzeigen account there, as a user would.
class TestFirstAccount : public QObject
{
    Q_OBJECT

private slots:
    // A MySQL user without the TRIGGER right: the seller reads it at the
    // first start, while setting up, not only once an account starts the
    // workers.
    void missingTriggerRightIsToldAtTheFirstStart()
    {
        KV_REQUIRE_MARIADB();
        DbTestEngine env(QStringLiteral("mysql"));
        QVERIFY(env.isValid());
        MySqlSettings settings = env.mysqlSettings();
        {
            // A separate connection with the test server's own user creates the restricted one.
            // Dropping it first lets the test run again when an earlier run has left the user
            // behind.
            auto admin = env.open(QStringLiteral("admin"));
            const QString user = QStringLiteral("'kv_ohne_trigger'@'%'");
            admin->execSql(QStringLiteral("DROP USER IF EXISTS ") + user);
            QVERIFY2(admin->execSql(QStringLiteral("CREATE USER %1 IDENTIFIED BY 'geheim'").arg(user)),
                     qPrintable(admin->lastError));
            // TRIGGER is absent from this list, which is the condition being tested. The rights
            // cover only the test's own database.
            QVERIFY2(admin->execSql(QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE, CREATE, DROP, INDEX, ALTER, "
                                                   "CREATE TEMPORARY TABLES, LOCK TABLES ON `%1`.* TO %2")
                                        .arg(settings.databaseName, user)),
                     qPrintable(admin->lastError));
        }
        Dbfunc::removeAllConnections();
        // Only user and password change; server, port and database name stay those of the test
        // environment, so the window opens the same database with fewer rights.
        settings.userName = QStringLiteral("kv_ohne_trigger");
        settings.password = QStringLiteral("geheim");
        ProgramHome home;
        QVERIFY(home.use());
        QVERIFY(settings.write(home.dataDir() + QStringLiteral("mysql.setup")));
        home.accepted();
        QStringList messages;
        setMessageBoxHandler([&messages](const MessageBoxRequest &r) {
            messages << r.text;
            return true;
        });
        QObject whileStarting;   // the settings dialog closed for this start only
        ProgramHome::rejectSettingsDialogs(&whileStarting);
        auto *w = new MainWindow;
        QVERIFY(!w->startupFailed());
        QVERIFY(w->db->isMySql);
        // With no account stored, the message checked next cannot depend on one being there.
        QCOMPARE(w->db->countRows(QStringLiteral("SELECT id FROM accounts")), 0);
        QVERIFY2(messages.join('\n').contains(QStringLiteral("das Recht TRIGGER fehlt")), qPrintable(messages.join('\n')));
        // The window uses the database, so it goes before the connections are removed.
        delete w;
        Dbfunc::removeAllConnections();
        setMessageBoxHandler({});
    }

    // A start whose accounts cannot be read (a damaged page of the file) is
    // no first start: the settings do not open as if there were none, the
    // seller reads why.
    void unreadAccountsAreNoFirstStart()
    {
        ProgramHome home;
        QVERIFY(home.use());
        // The account is stored while the file is still intact. The damage has to come after that
        // and before the window opens the file.
        home.accepted([](Dbfunc &db) {
            db.insertRecord({ { "platform", "eBay Kleinanzeigen" }, { "username", "kim@example.org" } },
                            QStringLiteral("accounts"));
        });
        QVERIFY(AccountsOutOfReach::damagePage(home.dataDir() + Dbfunc::databaseFileName(), QStringLiteral("accounts")));
        QStringList messages;
        setMessageBoxHandler([&messages](const MessageBoxRequest &r) {
            messages << r.text;
            return true;
        });
        bool settingsShown = false;
        // Arranged before the window is built, so that a settings dialog opening against
        // expectation is recorded and closed instead of holding up the test.
        whenModal<Setup>(this, [&settingsShown](Setup *setup) {
            settingsShown = true;
            setup->reject();
        });
        auto *w = new MainWindow;
        QVERIFY(!w->startupFailed());
        QVERIFY(QTest::qWaitFor(
            [&] { return messages.join('\n').contains(QStringLiteral("Die Konten konnten beim Start nicht gelesen werden")); },
            5000));
        // That a dialog stays away can only be shown by waiting: at 10 ms a look, 800 ms gives the
        // poll up to about 80 chances to see one.
        QTest::qWait(800);
        QVERIFY(!settingsShown);
        delete w;
        Dbfunc::removeAllConnections();
        setMessageBoxHandler({});
    }

    void firstStartAddsAnAccount()
    {
        QTemporaryDir home;
        // Both the data and the configuration location have to be moved before anything in this
        // test opens them, or it would work on the real user's files.
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("share"))));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.filePath(QStringLiteral("config")));
        const QString dataDir = home.filePath(QStringLiteral("share/Kalvento/"));
        QDir().mkpath(dataDir);
        {
            // The option has to be in the file before the window starts. The block ends this
            // handle before the connections are removed.
            Dbfunc db(dataDir, nullptr);
            db.setOption(QStringLiteral("acceptpriv"), QStringLiteral("1"));
        }
        Dbfunc::removeAllConnections();
        qApp->setProperty("Country", QStringLiteral("Germany")); // as main() sets it
        QStringList messages;
        setMessageBoxHandler([&messages](const MessageBoxRequest &r) {
            messages << r.text;
            return true;
        });
        // Answers the login check from a script instead of a server. It has to be in place before
        // the account dialog is confirmed, and the count at the end proves that exactly one check
        // was made.
        ScriptedApiFactory factory;
        factory.script().succeed(QStringLiteral("checkLogin"),
                                 QStringLiteral("{\"id\": 31, \"accountType\": \"PRIVATE\"}"));

        bool settingsShown = false;
        // -1 means that the settings step has not finished. The wait below accepts 0 as well, so
        // an account that was not added fails at once in the comparison with 1 rather than after
        // the full 10 seconds.
        int rowsAfterAdding = -1;
        whenModal<Setup>(this, [&](Setup *setup) {
            settingsShown = true;
            // Unlike the folder used by the screenshot tests, KV_SCREENSHOT names the picture file
            // itself; without it no picture is taken.
            const QString shot = qEnvironmentVariable("KV_SCREENSHOT");
            if (!shot.isEmpty())
                setup->grab().save(shot);
            // Has to be arranged before the click on the button below, which returns only after
            // the account dialog has closed.
            whenModal<SetupAccount>(this, [](SetupAccount *editor) {
                type(editor, "_username", QStringLiteral("kim@example.org"));
                type(editor, "_password", QStringLiteral("pw"));
                type(editor, "_myname", QStringLiteral("Kim"));
                type(editor, "_postalcode", QStringLiteral("1011"));
                QTest::mouseClick(editor->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
                                      ->button(QDialogButtonBox::Ok),
                                  Qt::LeftButton);
            });
            auto *ebay = setup->findChild<QPushButton *>(QStringLiteral("pushButton_2"));
            QVERIFY(ebay->isVisible());
            QTest::mouseClick(ebay, Qt::LeftButton);
            // Read straight after the click, while the settings are still open; accept() then
            // closes them and lets the start go on.
            rowsAfterAdding = setup->findChild<QTreeWidget *>(QStringLiteral("treeWidget"))->topLevelItemCount();
            setup->accept();
        });

        auto *w = new MainWindow;
        QVERIFY(!w->startupFailed());
        QVERIFY(QTest::qWaitFor([&] { return rowsAfterAdding >= 0; }, 10000));
        QVERIFY(settingsShown);
        QCOMPARE(rowsAfterAdding, 1);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('|')));
        QCOMPARE(factory.script().count(QStringLiteral("checkLogin")), 1);
        {
            // Reads the accounts back over a connection of its own, so the check covers what was
            // stored and not just what the tree shows.
            AccountDatabase db(QStringLiteral("check"));
            const QList<AccountItem> accounts = db.listAccounts();
            QCOMPARE(accounts.size(), 1);
            QCOMPARE(accounts.first().platform, QStringLiteral("eBay Kleinanzeigen"));
            QCOMPARE(accounts.first().accountname, QStringLiteral("kim"));
        }
        delete w;
        setMessageBoxHandler({});
    }
};

QTEST_MAIN(TestFirstAccount)
#include "tst_firstaccount.moc"
