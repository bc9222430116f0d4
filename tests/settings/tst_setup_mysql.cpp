/*
 * Drives the settings dialog through its own buttons against a MariaDB server and then reads the
 * databases to see what the click did. Tests begin with startOnMySql, which opens the main
 * connection to the server, with a local SQLite file beside it when rows for one are given.
 * addItems gives the two sides different title prefixes, so a row's origin can be read off its
 * title. The message box recorder has to stand before the click that raises a box, because the
 * click returns only after the boxes were answered. Application properties, flags and the wait
 * sleeper belong to the whole process, so the agent test resets what it changed.
 */
#include "DbTestEngine.h"
#include "FakeRelay.h"
#include "MessageBoxRecorder.h"
#include "NamedChild.h"

#include "common/AppFlags.h"
#include "common/WorkerWait.h"
#include "db/Dbfunc.h"
#include "db/MySqlTransfer.h"
#include "searchagents/EbaySearchAgent.h"
#include "settings/Setup.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <QtTest>

// The settings' MySQL tab against the test MariaDB server: both transfers
// with their progress, the guard that keeps the dialog open while one runs,
// and what the sync-workstation box means to the workers.
class TestSetupMySql : public QObject
{
    Q_OBJECT

private:
    // A local SQLite file with the schema (and fillLocal's rows) in env's
    // data directory, then the program started on the MySQL database.
    static std::unique_ptr<Dbfunc> startOnMySql(DbTestEngine &env, const std::function<void(Dbfunc &)> &fillLocal)
    {
        // qApp is shared by all tests of the process, so this env's path replaces the one an
        // earlier test left, before a database is opened.
        qApp->setProperty("currentDataPath", env.dataDir());
        qApp->setProperty("Country", QStringLiteral("Germany"));
        return env.openMainBesideLocal(fillLocal);
    }

    // Inserts rows titled prefix0 up to prefix(count-1): "Lokal " with 70 ends at "Lokal 69".
    // QVERIFY in a helper returns from the helper alone; the test is marked as failed, but its
    // caller goes on.
    static void addItems(Dbfunc &db, const QString &prefix, int count)
    {
        // One transaction around the loop means one commit for all rows instead of one per insert.
        QVERIFY(db.database.transaction());
        for (int i = 0; i < count; ++i)
            QVERIFY(db.insertRecord({ { QStringLiteral("title"), prefix + QString::number(i) } }, QStringLiteral("items")));
        QVERIFY(db.database.commit());
    }

    // What the dialog looks like each time the transfer lets events through,
    // and what the user tries meanwhile: the window's close button, Escape
    // and Cancel.
    struct Watch
    {
        // Counts the timer passes that fell into a running transfer. At 0 the flags below still
        // hold their start values and say nothing.
        int ticks = 0;
        // The flags start true and are ANDed on each counted tick, so a single bad moment turns
        // one false for good.
        bool progressShown = true;
        bool locked = true;
        bool flagSet = true;
        QStringList captions;
        bool stayedOpen = true;
    };
    // Returns a running timer that belongs to setup. Its lambda keeps references to setup and
    // seen, so both must live until the caller stops the timer.
    static QTimer *watch(Setup &setup, QPushButton *button, Watch &seen)
    {
        auto *timer = new QTimer(&setup);
        // An interval of 0 fires on each pass of the event loop, so the timer gets a turn whenever
        // the transfer processes events.
        timer->setInterval(0);
        QObject::connect(timer, &QTimer::timeout, &setup, [&setup, button, &seen] {
            // Before and after the transfer the dialog is rightly unlocked; counting those passes
            // would turn the flags false without cause.
            if (!setup.transferRunning())
                return;
            ++seen.ticks;
            // isHidden() asks for the widget's own state. isVisible() would also depend on its
            // parents being shown.
            seen.progressShown = seen.progressShown && !child<QProgressBar>(&setup, "progressBar")->isHidden();
            seen.locked = seen.locked && !child<QTabWidget>(&setup, "tabWidget")->isEnabled()
                          && !child<QDialogButtonBox>(&setup, "buttonBox")->isEnabled();
            // A dynamic property that does not exist reads as an invalid QVariant, so isValid()
            // tells whether the flag is set at all.
            seen.flagSet = seen.flagSet && qApp->property("datatransfer").isValid();
            seen.captions << button->text();
            // Three ways out: the close event, the key press and a direct reject(), which stands
            // for Cancel because the button box is disabled here.
            setup.close();
            QTest::keyClick(&setup, Qt::Key_Escape);
            setup.reject();
            // QDialog::Rejected is 0 too, so it is isVisible() that shows none of the three closed
            // the dialog; the result rules out an accept.
            seen.stayedOpen = seen.stayedOpen && setup.isVisible() && setup.result() == 0;
        });
        timer->start();
        return timer;
    }

private slots:
    // Both directions run through the same body; the flag picks the button, the texts and the side
    // that is read back.
    void transferThroughTheTab_data()
    {
        QTest::addColumn<bool>("upload");
        QTest::newRow("upload") << true;
        QTest::newRow("download") << false;
    }
    // The two sides start with different counts, 70 local and 40 server rows, so the result tells
    // which side replaced which. An upload must leave 70 rows ending in "Lokal 69" on the server,
    // a download 40 rows ending in "Server 39" in the local file.
    void transferThroughTheTab()
    {
        QFETCH(bool, upload);
        KV_REQUIRE_MARIADB();
        DbTestEngine env(QStringLiteral("mysql"));
        QVERIFY(env.isValid());
        auto mysql = startOnMySql(env, [](Dbfunc &local) { addItems(local, QStringLiteral("Lokal "), 70); });
        QVERIFY(mysql);
        addItems(*mysql, QStringLiteral("Server "), 40);
        const auto direction = upload ? MySqlTransfer::Direction::Upload : MySqlTransfer::Direction::Download;

        MessageBoxRecorder boxes;
        // The yes is for the warning. The second box is the closing notice and needs no queued
        // answer.
        boxes.answerNext(true);
        Setup setup;
        setup.show();
        auto *button = child<QPushButton>(&setup, upload ? "MySQLUploadLocalData" : "MySQLDownloadToLocal");
        const QString caption = button->text();
        QVERIFY(button->isEnabled());
        Watch seen;
        // The timer must run before the click: click() returns when the transfer is over, and the
        // ticks come from the events it lets through.
        QTimer *timer = watch(setup, button, seen);
        button->click();
        timer->stop();

        // Checked first, because without a tick the four flags below would pass on their start
        // values.
        QVERIFY(seen.ticks > 0);
        QVERIFY(seen.progressShown);
        QVERIFY(seen.locked);
        QVERIFY(seen.flagSet);
        QVERIFY2(seen.stayedOpen, "the dialog closed while the transfer ran");
        // filter() keeps the captions that contain the text, so one tick during the items table is
        // enough.
        QVERIFY(!seen.captions.filter(QStringLiteral("Übertrage Tabelle - items - (")).isEmpty());

        // Asked first, then told it is done; the dialog is usable again.
        QCOMPARE(boxes.count(), 2);
        QCOMPARE(boxes.shown.at(0).text, MySqlTransfer::warningText(direction));
        QCOMPARE(boxes.last().text, upload ? QStringLiteral("Übertragung abgeschlossen, bitte neu starten")
                                           : QStringLiteral("Übertragung abgeschlossen, entferne den Aktiv Haken und starte neu"));
        // The notice carries kind 0, while the refusal and error boxes in the tests below carry 2.
        QCOMPARE(boxes.last().kind, 0);
        QVERIFY(setup.isVisible());
        QVERIFY(!setup.transferRunning());
        QVERIFY(child<QProgressBar>(&setup, "progressBar")->isHidden());
        QVERIFY(child<QTabWidget>(&setup, "tabWidget")->isEnabled());
        QVERIFY(child<QDialogButtonBox>(&setup, "buttonBox")->isEnabled());
        // The button served as progress text during the transfer, so its first caption must be
        // back.
        QCOMPARE(button->text(), caption);
        QVERIFY(!qApp->property("datatransfer").isValid());

        // The target holds the source's rows, nothing else.
        const QString select = QStringLiteral("SELECT title FROM items ORDER BY id");
        // After a download the target is the local file, read through the connection the transfer
        // left registered as "convertConnection"; database() opens a closed connection by default.
        const DbRows rows = upload ? mysql->selectRows(select)
                                   : mysql->selectRowsOn(select, QSqlDatabase::database(QStringLiteral("convertConnection")));
        // Rows merely added to the old ones would give 110. The order by id makes last() the row
        // inserted last.
        QCOMPARE(rows.size(), upload ? 70 : 40);
        QCOMPARE(rows.last().value(QStringLiteral("title")).toString(),
                 upload ? QStringLiteral("Lokal 69") : QStringLiteral("Server 39"));
        // Closing works again once it is over.
        setup.reject();
        QVERIFY(!setup.isVisible());
    }

    // Both sides are emptied and refilled: never while another workstation
    // runs (or that cannot be read), nor while a publishing run of this one
    // holds a claim. Refused in German, nothing touched on either side.
    void transferRefusedWhileAnythingMayPublish_data()
    {
        // The refusal column holds the part of the message that names the reason; the common
        // beginning is checked in the body.
        QTest::addColumn<bool>("upload");
        QTest::addColumn<QString>("blocker");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("another workstation's heartbeat, upload") << true << "other" << "an buero-2 läuft das Programm";
        QTest::newRow("another workstation's heartbeat, download") << false << "other" << "an buero-2 läuft das Programm";
        QTest::newRow("heartbeats unreadable") << true << "unreadable" << "ließ sich nicht lesen";
        QTest::newRow("a claim of this workstation") << false << "claim" << "werden gerade 1 Anzeige(n) veröffentlicht";
    }
    // Puts one obstacle in the way, clicks, and then compares both sides with what they held
    // before: the server by its titles, the local file by its row count.
    void transferRefusedWhileAnythingMayPublish()
    {
        QFETCH(bool, upload);
        QFETCH(QString, blocker);
        QFETCH(QString, refusal);
        KV_REQUIRE_MARIADB();
        DbTestEngine env(QStringLiteral("mysql"));
        QVERIFY(env.isValid());
        auto mysql = startOnMySql(env, [](Dbfunc &local) { addItems(local, QStringLiteral("Lokal "), 2); });
        QVERIFY(mysql);
        addItems(*mysql, QStringLiteral("Server "), 1);
        // A second connection under another workstation name plays the other computer.
        auto other = env.open(QStringLiteral("other"));
        QVERIFY(other->isOpen());
        other->setWorkstationName(QStringLiteral("buero-2"));
        // "unreadable" takes the clients table away under the running program. "claim" marks the
        // server's single row as held under this workstation's own name, hence "1 Anzeige(n)" in
        // the expected text.
        if (blocker == QLatin1String("other"))
            other->touchWorkstation();
        else if (blocker == QLatin1String("unreadable"))
            QVERIFY(other->execSql(QStringLiteral("RENAME TABLE clients TO clients_weg")));
        else
            QVERIFY(mysql->execSql(QStringLiteral("UPDATE items SET folder = -2, is_edit = 4, pcname = ?"),
                                   { mysql->workstationName() }));
        const QString select = QStringLiteral("SELECT title FROM items ORDER BY id");
        // Reads through the main connection each time it is called, so the call after the click
        // sees the server's state then.
        const auto serverTitles = [&] {
            QStringList out;
            const DbRows rows = mysql->selectRows(select);
            for (const DbRow &row : rows)
                out << row.value(QStringLiteral("title")).toString();
            return out;
        };
        const QStringList serverBefore = serverTitles();

        MessageBoxRecorder boxes;
        // The question is answered with yes, so the refusal has to come from the check behind it
        // and arrives as the second box.
        boxes.answerNext(true);
        Setup setup;
        setup.show();
        child<QPushButton>(&setup, upload ? "MySQLUploadLocalData" : "MySQLDownloadToLocal")->click();
        QCOMPARE(boxes.count(), 2);
        QVERIFY2(boxes.last().text.startsWith(QStringLiteral("Die Datenübertragung wurde nicht gestartet: "))
                     && boxes.last().text.contains(refusal),
                 qPrintable(boxes.last().text));
        QCOMPARE(boxes.last().kind, 2);
        QVERIFY(!setup.transferRunning());
        QVERIFY(child<QTabWidget>(&setup, "tabWidget")->isEnabled());
        QCOMPARE(serverTitles(), serverBefore);
        // The name is put back after the comparison, so the obstacle stood during the whole click.
        if (blocker == QLatin1String("unreadable"))
            QVERIFY(other->execSql(QStringLiteral("RENAME TABLE clients_weg TO clients")));
        // A separate connection reads the file itself, independent of any connection the dialog
        // may have used.
        QSqlDatabase file = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("localcheck"));
        file.setDatabaseName(mysql->dataPath() + Dbfunc::databaseFileName());
        QVERIFY(file.open());
        // The 2 are the rows filled in at the start; the server's single row would give 1.
        QCOMPARE(mysql->selectRowsOn(select, file).size(), 2);
        file.close();
        // The handle must be let go before removeDatabase(), otherwise Qt warns that the
        // connection is still in use.
        file = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("localcheck"));
    }

    // No answer is queued, so the recorder's default applies, which counts as a no here.
    void answeringNoChangesNothing()
    {
        KV_REQUIRE_MARIADB();
        DbTestEngine env(QStringLiteral("mysql"));
        QVERIFY(env.isValid());
        auto mysql = startOnMySql(env, [](Dbfunc &local) { addItems(local, QStringLiteral("Lokal "), 2); });
        QVERIFY(mysql);
        addItems(*mysql, QStringLiteral("Server "), 1);
        MessageBoxRecorder boxes;
        // Starts true, so the check below also fails if the box was never shown.
        bool flagWhileAsked = true;
        boxes.whileShown = [&](const MessageBoxRequest &) { flagWhileAsked = qApp->property("datatransfer").isValid(); };
        Setup setup;
        auto *upload = child<QPushButton>(&setup, "MySQLUploadLocalData");
        const QString caption = upload->text();
        upload->click();
        QCOMPARE(boxes.count(), 1);
        QVERIFY(!flagWhileAsked);
        QVERIFY(!qApp->property("datatransfer").isValid());
        QCOMPARE(upload->text(), caption);
        QVERIFY(child<QTabWidget>(&setup, "tabWidget")->isEnabled());
        // An upload would have left "Lokal 0" and "Lokal 1" on the server.
        QCOMPARE(mysql->selectValue(QStringLiteral("SELECT title FROM items")), QStringLiteral("Server 0"));
    }

    // No local file beside the shared database: the error, and the dialog
    // as it was.
    void missingLocalFileIsAnError()
    {
        KV_REQUIRE_MARIADB();
        DbTestEngine env(QStringLiteral("mysql"));
        QVERIFY(env.isValid());
        auto mysql = startOnMySql(env, {});
        QVERIFY(mysql);
        // The precondition: with an empty fill function no local file was made.
        QVERIFY(!QFile::exists(mysql->dataPath() + Dbfunc::databaseFileName()));
        MessageBoxRecorder boxes;
        boxes.answerNext(true);
        Setup setup;
        auto *upload = child<QPushButton>(&setup, "MySQLUploadLocalData");
        const QString caption = upload->text();
        upload->click();
        QCOMPARE(boxes.last().text, QStringLiteral("Kann die lokale Datenbank nicht öffnen"));
        QCOMPARE(boxes.last().kind, 2);
        QVERIFY(!setup.transferRunning());
        QVERIFY(child<QProgressBar>(&setup, "progressBar")->isHidden());
        QVERIFY(child<QTabWidget>(&setup, "tabWidget")->isEnabled());
        QVERIFY(child<QDialogButtonBox>(&setup, "buttonBox")->isEnabled());
        QCOMPARE(upload->text(), caption);
        QVERIFY(!qApp->property("datatransfer").isValid());
        // SQLite creates a missing file when it is opened for writing, so the failed attempt must
        // not leave an empty one behind.
        QVERIFY(!QFile::exists(mysql->dataPath() + Dbfunc::databaseFileName()));
    }

    // "Dieser Arbeitsplatz soll Daten synchronisieren" takes effect at
    // once: unticked, this workstation's search agents skip their pass.
    void syncWorkstationDecidesTheAgentPass_data()
    {
        QTest::addColumn<bool>("synchronising");
        QTest::newRow("ticked") << true;
        QTest::newRow("unticked") << false;
    }
    // Stores one overdue agent, sets the box through the dialog, lets a worker run in its own
    // thread until it is told to stop, and reads from the agent's run time whether it was
    // executed.
    void syncWorkstationDecidesTheAgentPass()
    {
        QFETCH(bool, synchronising);
        KV_REQUIRE_MARIADB();
        DbTestEngine env(QStringLiteral("mysql"));
        QVERIFY(env.isValid());
        auto mysql = startOnMySql(env, {});
        QVERIFY(mysql);
        FakeRelay relay;
        relay.install();
        // Lies far enough back to make the agent due, and serves as the mark: unchanged afterwards
        // means that no run took place.
        const QString never = QStringLiteral("2001-01-01 00:00:00");
        QVERIFY(mysql->insertRecord({ { QStringLiteral("title"), QStringLiteral("Räder") },
                                      { QStringLiteral("ownurl"), QStringLiteral("https://127.0.0.1:1/s-rad") },
                                      { QStringLiteral("lastexecute"), never },
                                      { QStringLiteral("active"), 1 },
                                      { QStringLiteral("syncsteps"), 10 } },
                                    QStringLiteral("searchquery")));
        MessageBoxRecorder boxes;
        {
            Setup setup;
            child<QCheckBox>(&setup, "MySQLSyncWorkstation")->setChecked(synchronising);
            setup.accept();
            QCOMPARE(setup.result(), int(QDialog::Accepted));
        }
        // What the dialog decided, not republished: the worker opens its
        // own connection to the same database.
        QCOMPARE(EbaySearchAgent::dueAgents(*mysql).size(), 1);
        // The agent was due in both data rows, so a skipped run comes from the box and not from
        // the schedule.
        EbaySearchAgent worker;
        int waits = 0;
        // Takes the place of real sleeping. The 101st wait sets the app-down flag, which lets
        // doWork() come to its end.
        setWaitSleeper([&waits](int) {
            if (++waits > 100)
                setAppDown(true);
        });
        std::unique_ptr<QThread> thread(QThread::create([&worker] { worker.doWork(); }));
        thread->start();
        // Keeps this thread's events running while it waits, for at most 20 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(thread->isFinished(), 20000);
        // The sleeper refers to the local variable waits and must be gone before the function
        // returns. The flags after it are process-wide and would reach the next test.
        setWaitSleeper({});
        setAppDown(false);
        AppFlags::setSyncWorkstation(QVariant());
        ServiceEndpoints::instance().reload();
        // A run writes the agent's run time.
        QCOMPARE(mysql->selectValue(QStringLiteral("SELECT lastexecute FROM searchquery")) != never, synchronising);
    }
};

QTEST_MAIN(TestSetupMySql)
#include "tst_setup_mysql.moc"
