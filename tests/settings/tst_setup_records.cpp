/*
 * Seeds tables, clicks through the settings dialog and reads the rows back over a connection of
 * the test's own. The seeds come before Setup is built, since the tests expect its lists filled
 * right after construction. A click that opens a modal dialog returns only once that dialog is
 * closed, so whenOpen queues the code that fills it in before the click, and a MessageBoxRecorder
 * answers the questions. WindowWatch uses the same nested event loop to measure how long a large
 * deletion blocks the window. Some failure tests drop a table so that a late statement fails, then
 * check that the earlier ones were undone.
 */
#include "AnswerDropRelay.h"
#include "BusyWait.h"
#include "DbTestEngine.h"
#include "MessageBoxRecorder.h"
#include "NamedChild.h"

#include "common/AccountCookieFile.h"
#include "accounts/BrowserLogin.h"
#include "db/AccountRemoval.h"
#include "db/AdHold.h"
#include "db/Dbfunc.h"
#include "db/MySqlSettings.h"
#include "db/InterfaceRemoval.h"
#include "db/ShopInterface.h"
#include "folders/FolderModel.h"
#include "folders/FolderTreeBuilder.h"
#include "folders/FolderTreeItem.h"
#include "settings/InterfaceDialogs.h"
#include "settings/SetupMessageTemplate.h"
#include "settings/SetupShortCuts.h"
#include "settings/Setup.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <cstdio>

// Stands in for an interface dialog: stores a row of the asked type, the
// shop kind in brackets after the address, as the real dialogs do.
class StoringInterfaceDialog : public QDialog
{
public:
    // The request is kept as a copy, because accept() needs it after the constructor has returned.
    StoringInterfaceDialog(const InterfaceDialogRequest &request, QWidget *parent)
        : QDialog(parent)
        , m_request(request)
    {
    }
    // Closes only when the row was saved; after a failed save the dialog stays open.
    void accept() override
    {
        Dbfunc db(QStringLiteral("StoringInterfaceDialog"));
        ShopInterface row;
        row.type = m_request.type;
        row.name = QStringLiteral("Mein Laden");
        // Kind "shopware6" is stored as the address followed by [shopware6]; an empty kind adds no
        // brackets. The list reads the kind back from there.
        row.setField(1, QStringLiteral("https://shop.example.org")
                            + (m_request.shopKind.isEmpty() ? QString() : QLatin1Char('[') + m_request.shopKind + QLatin1Char(']')));
        if (row.save(db))
            QDialog::accept();
    }

private:
    InterfaceDialogRequest m_request;
};

// The rows the settings dialog deletes and its small editors store: accounts,
// shop interfaces, reply templates and text shortcuts.
class TestSetupRecords : public QObject
{
    Q_OBJECT

private:
    // Points the process-wide properties at this test's directory; has to run before Setup is
    // built.
    static void prepare(const DbTestEngine &env)
    {
        qApp->setProperty("currentDataPath", env.dataDir());
        qApp->setProperty("Country", QStringLiteral("Germany"));
    }

    // Used for folder, quantity and flag columns as well as for COUNT(*). toInt() yields 0 for
    // anything that is not a number, so a 0 does not tell an empty value from a stored one.
    static int count(Dbfunc &db, const QString &sql)
    {
        return db.selectValue(sql).toInt();
    }

    // Runs fill on the modal dialog of type T as soon as it is shown.
    template <typename T>
    static void whenOpen(std::function<void(T *)> fill)
    {
        // The zero timer fires on the next pass of an event loop, which is the one the modal
        // dialog starts. So this must be called before the click; called after it, the click would
        // wait for a dialog nobody closes.
        QTimer::singleShot(0, [fill] {
            T *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
            // The active modal widget may be of another type or missing. Then the first visible
            // top-level window of type T is taken.
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (!dialog && qobject_cast<T *>(w) && w->isVisible())
                    dialog = qobject_cast<T *>(w);
            }
            // Without a match this returns from the lambda, and fill is not called with a null
            // pointer.
            QVERIFY(dialog);
            fill(dialog);
        });
    }

    // ads ads of the eBay Kleinanzeigen account 4 (of accounts() below):
    // two of three live only there, the third in a template folder.
    static bool fillAccountAds(Dbfunc &db, int ads)
    {
        if (!db.execSql(QStringLiteral("INSERT INTO accounts (id, platform, username, accountname, active) VALUES "
                                       "(4, 'eBay Kleinanzeigen', 'kim@example.org', 'Kim', 1)")))
            return false;
        // Writes up to 1000 rows per INSERT. With 2000 ads the batches are 1 to 1000 and 1001 to
        // 2000; with 30 the bound qMin(1001, 31) ends the only batch at 30.
        for (int from = 1; from <= ads; from += 1000) {
            QStringList rows;
            // Ids that divide by 3 go to folder 5, the others to -9: of 30 ads, 20 are live and 10
            // are templates. The %1 occurs twice and gets the id both times.
            for (int id = from; id < qMin(from + 1000, ads + 1); ++id)
                rows << QStringLiteral("(%1, %2, 4, 'e%1', 'ACTIVE', '', '')").arg(id).arg(id % 3 ? -9 : 5);
            if (!db.execSql(QStringLiteral("INSERT INTO items (id, folder, account, itemid, state, marktdestate, "
                                           "quokastate) VALUES ")
                            + rows.join(QLatin1Char(','))))
                return false;
        }
        return true;
    }

    // The web session file of kim@example.org on site, written: its path
    // (empty when it could not be written).
    static QString writtenSession(BrowserLogin::Site site)
    {
        const QString path = AccountCookieFile::path(BrowserLogin::cookieFileName(site, QStringLiteral("kim@example.org")));
        QFile file(path);
        // The path is returned only if the file opened and all 7 bytes were taken, so callers can
        // test for an empty string.
        return file.open(QIODevice::WriteOnly) && file.write("session") == 7 ? path : QString();
    }

    // A snapshot of both tables, items first and accounts appended. The order by id makes two
    // snapshots comparable row by row with ==.
    static DbRows accountState(Dbfunc &db)
    {
        return db.selectRows(QStringLiteral("SELECT id, folder, account, itemid, state, ebay_active FROM items ORDER BY id"))
            + db.selectRows(QStringLiteral("SELECT * FROM accounts ORDER BY id"));
    }

    // The window's thread while the settings dialog deletes an account: the
    // longest time it was away from its events and whether the busy dialog
    // stood; with cancel, its "Abbrechen" is clicked once it counts ads
    // written.
    struct WindowWatch : QObject
    {
        QWidget *window;
        bool cancel;
        QElapsedTimer clock;
        qint64 last = 0;
        // The longest stretch between two ticks in milliseconds, so the longest time the window
        // could not react.
        qint64 longestGap = 0;
        bool busySeen = false;
        // Kept here as the highest value seen, since the busy dialog is no longer at hand when the
        // test checks it.
        int progressMaximum = 0;
        // The timer belongs to the thread that builds the object, here the window's. While that
        // thread is busy its events wait, and the wait shows up as a gap.
        WindowWatch(QWidget *window, bool cancel)
            : window(window)
            , cancel(cancel)
        {
            clock.start();
            startTimer(10);
        }
        // Ticks at 10, 20 and 95 ms give a longest gap of 75. The test also calls it once after
        // the click, to count the stretch since the last timer event.
        void tick()
        {
            const qint64 now = clock.elapsed();
            longestGap = qMax(longestGap, now - last);
            last = now;
        }
        void timerEvent(QTimerEvent *) override
        {
            tick();
            // A busy dialog with another text is not the removal's, and is left alone.
            QProgressDialog *busy = BusyWait::dialogOver(window);
            if (!busy || !busy->isVisible() || !busy->labelText().contains(QStringLiteral("Das Konto wird gelöscht")))
                return;
            busySeen = true;
            progressMaximum = qMax(progressMaximum, busy->maximum());
            // Half-way: some batches are written.
            if (cancel && busy->value() > 0)
                BusyWait::clickCancel(busy);
        }
    };

private slots:
    void deletingAnAccountIsOneTransaction_data() { DbTestEngine::addRows(); }
    // Ad 1 is live through the deleted account alone, ad 2 also on markt.de. After the click ad 1
    // must be in -8, ad 2 still in -9, and whatever referred to account 4 must be cleared: the
    // platform rows, the interface's account column and the session file.
    void deletingAnAccountIsOneTransaction()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        prepare(env);
        QVERIFY(db->execSql(QStringLiteral("INSERT INTO accounts (id, platform, username, accountname, active) VALUES "
                                           "(4, 'willhaben.at', 'kim@example.org', 'Kim', 1)")));
        // Live only on willhaben through the account: ends up ended. Also on
        // markt.de: stays.
        QVERIFY(db->execSql(QStringLiteral("INSERT INTO items (id, folder, state, marktdestate, quokastate) VALUES "
                                           "(1, -9, '', '', ''), (2, -9, '', 'ACTIVE', '')")));
        QVERIFY(db->execSql(QStringLiteral("INSERT INTO ip_items_platforms (ip_parentid, ip_account, ip_active, ip_state, "
                                           "ip_itemid) VALUES (1, 4, 1, 'ACTIVE', 'w1'), (2, 4, 1, 'ACTIVE', 'w2')")));
        QVERIFY(db->execSql(QStringLiteral("INSERT INTO extapis (id, extapis_uid, extapis_name, extapis_account_willhabenat) "
                                           "VALUES (1, 'k7', 'Shop', 4)")));
        // The file has to exist first, or its absence at the end would prove nothing.
        const QString cookie = writtenSession(BrowserLogin::Site::Willhaben);
        QVERIFY(!cookie.isEmpty());

        MessageBoxRecorder boxes;
        // Both questions before a deletion get a yes.
        boxes.defaultAnswer = true;
        Setup setup;
        auto *tree = child<QTreeWidget>(&setup, "treeWidget");
        QCOMPARE(tree->topLevelItemCount(), 1);
        // The dialog selects its first row by itself, which is why the tests here can click the
        // delete button straight away.
        QVERIFY(tree->topLevelItem(0)->isSelected());
        child<QPushButton>(&setup, "deleteButton")->click();
        QCOMPARE(tree->topLevelItemCount(), 0);
        QVERIFY(setup.accountsChanged());
        // With the list empty there is nothing left to delete, so the button is off.
        QVERIFY(!child<QPushButton>(&setup, "deleteButton")->isEnabled());
        QCOMPARE(count(*db, QStringLiteral("SELECT folder FROM items WHERE id=1")), -8);
        QCOMPARE(count(*db, QStringLiteral("SELECT folder FROM items WHERE id=2")), -9);
        QCOMPARE(count(*db, QStringLiteral("SELECT COUNT(*) FROM ip_items_platforms WHERE ip_account=4")), 0);
        QCOMPARE(count(*db, QStringLiteral("SELECT extapis_account_willhabenat FROM extapis WHERE id=1")), 0);
        // The session of the deleted account is gone.
        QVERIFY(!QFile::exists(cookie));
        // Counted from the tables after the deletion: ad 2 is the active one, ad 1 the ended one.
        const AccountRemoval::Counts counts = AccountRemoval::liveFolderCounts(*db);
        QCOMPARE(counts.active, 1);
        QCOMPARE(counts.ended, 1);
    }

    // Deleting an account removes its own platform's session only: an
    // account of the same user name on another platform stays logged in.
    void deletingAnAccountKeepsOtherPlatformsSessions_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<int>("removed"); // BrowserLogin::Site, -1 none
        QTest::newRow("willhaben") << "willhaben.at" << int(BrowserLogin::Site::Willhaben);
        QTest::newRow("shpock") << "shpock" << int(BrowserLogin::Site::Shpock);
        QTest::newRow("ebay kleinanzeigen") << "eBay Kleinanzeigen" << int(BrowserLogin::Site::Ebay);
        QTest::newRow("markt.de") << "markt.de" << -1;
    }
    // Writes a session for the same user name on all three sites, deletes the one account and
    // looks at which files are left.
    void deletingAnAccountKeepsOtherPlatformsSessions()
    {
        QFETCH(QString, platform);
        QFETCH(int, removed);
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        prepare(env);
        QVERIFY(db->insertRecord({ { QStringLiteral("platform"), platform },
                                   { QStringLiteral("username"), QStringLiteral("kim@example.org") },
                                   { QStringLiteral("accountname"), QStringLiteral("Kim") },
                                   { QStringLiteral("active"), 1 } },
                                 QStringLiteral("accounts"))
                > 0);
        const BrowserLogin::Site sites[] = { BrowserLogin::Site::Willhaben, BrowserLogin::Site::Shpock,
                                             BrowserLogin::Site::Ebay };
        for (BrowserLogin::Site site : sites)
            QVERIFY(!writtenSession(site).isEmpty());
        MessageBoxRecorder boxes;
        boxes.defaultAnswer = true;
        Setup setup;
        child<QPushButton>(&setup, "deleteButton")->click();
        QCOMPARE(count(*db, QStringLiteral("SELECT COUNT(*) FROM accounts")), 0);
        // A file must be there exactly when its site is not the removed one. For markt.de the -1
        // equals no site, so all three files stay.
        for (BrowserLogin::Site site : sites) {
            const QString cookie =
                AccountCookieFile::path(BrowserLogin::cookieFileName(site, QStringLiteral("kim@example.org")));
            QCOMPARE(QFile::exists(cookie), int(site) != removed);
        }
    }

    // An account whose state lives in the ad's own columns: its live ads
    // are detached and, live nowhere else, ended; the others keep their folder.
    void deletingAnEbayAccountEndsWhatIsLiveNowhereElse_data() { DbTestEngine::addRows(); }
    // Ad 1 is live here alone, ad 2 also on markt.de, ad 3 is paused but live through account 9,
    // and ad 4 is a template with no item id.
    void deletingAnEbayAccountEndsWhatIsLiveNowhereElse()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        prepare(env);
        QVERIFY(db->execSql(QStringLiteral("INSERT INTO accounts (id, platform, username, accountname, active) VALUES "
                                           "(4, 'eBay Kleinanzeigen', 'kim@example.org', 'Kim', 1)")));
        QVERIFY(db->execSql(QStringLiteral("INSERT INTO items (id, folder, account, itemid, state, marktdestate, quokastate) VALUES "
                                           "(1, -9, 4, 'e1', 'ACTIVE', '', ''), (2, -9, 4, 'e2', 'ACTIVE', 'ACTIVE', ''), "
                                           "(3, -7, 4, 'e3', 'PAUSED', '', ''), (4, 5, 4, '', '', '', '')")));
        QVERIFY(db->execSql(QStringLiteral("INSERT INTO ip_items_platforms (ip_parentid, ip_account, ip_active, ip_state, "
                                           "ip_itemid) VALUES (3, 9, 1, 'ACTIVE', 's3')")));
        MessageBoxRecorder boxes;
        boxes.defaultAnswer = true;
        Setup setup;
        child<QPushButton>(&setup, "deleteButton")->click();
        QCOMPARE(count(*db, QStringLiteral("SELECT COUNT(*) FROM accounts")), 0);
        const DbRows rows = db->selectRows(QStringLiteral("SELECT id, folder, account, itemid, state FROM items ORDER BY id"));
        QCOMPARE(rows.size(), 4);
        // Only ad 1 moves, from -9 to -8. All four lose the account, the template too.
        const int folders[] = { -8, -9, -7, 5 };
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(rows.at(i).value(QStringLiteral("folder")).toInt(), folders[i]);
            QCOMPARE(rows.at(i).value(QStringLiteral("account")).toInt(), 0);
        }
        // The state column speaks for this account's platform alone: ad 2 gets DELETED as well,
        // although it stays in the live folder because of markt.de.
        QCOMPARE(rows.at(0).value(QStringLiteral("state")).toString(), QStringLiteral("DELETED"));
        QCOMPARE(rows.at(0).value(QStringLiteral("itemid")).toString(), QString());
        QCOMPARE(rows.at(1).value(QStringLiteral("state")).toString(), QStringLiteral("DELETED"));
    }

    // Ads a publishing run holds keep the account they are sent with; the
    // seller is told which stayed.
    void deletingAnAccountLeavesHeldAdsAlone_data() { DbTestEngine::addRows(); }
    // Ads 1, 2 and 4 are held and ad 3 is free, so one deletion shows both treatments side by
    // side.
    void deletingAnAccountLeavesHeldAdsAlone()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        prepare(env);
        QVERIFY(db->execSql(QStringLiteral("INSERT INTO accounts (id, platform, username, accountname, active) VALUES "
                                           "(4, 'eBay Kleinanzeigen', 'kim@example.org', 'Kim', 1)")));
        // The first arg() fills both %1, for ads 1 and 4; the second fills %2 for ad 2.
        QVERIFY(db->execSql(QStringLiteral("INSERT INTO items (id, folder, account, itemid, state, marktdestate, quokastate, "
                                           "is_edit) VALUES (1, -9, 4, 'e1', 'ACTIVE', '', '', %1), "
                                           "(2, -2, 4, '', '', '', '', %2), (3, -9, 4, 'e3', 'ACTIVE', '', '', 0), "
                                           "(4, -9, 4, 'e4', 'DELETED', '', '', %1)")
                                .arg(AdHold::kBeingChecked)
                                .arg(AdHold::kPublishing)));
        MessageBoxRecorder boxes;
        boxes.defaultAnswer = true;
        Setup setup;
        child<QPushButton>(&setup, "deleteButton")->click();
        // Held ads do not stop the deletion: the account row goes, while they go on carrying its
        // id.
        QCOMPARE(count(*db, QStringLiteral("SELECT COUNT(*) FROM accounts")), 0);
        // Held ad 4 is live nowhere: both the detaching and the ending leave it alone.
        QCOMPARE(boxes.last().text, AdHold::leftAloneMessage(3));
        for (int held : { 1, 2, 4 })
            QCOMPARE(count(*db, QStringLiteral("SELECT account FROM items WHERE id=%1").arg(held)), 4);
        QCOMPARE(db->selectValue(QStringLiteral("SELECT state FROM items WHERE id=1")), QStringLiteral("ACTIVE"));
        QCOMPARE(count(*db, QStringLiteral("SELECT folder FROM items WHERE id=1")), -9);
        // The free ad is treated as usual, ended and detached.
        QCOMPARE(count(*db, QStringLiteral("SELECT folder FROM items WHERE id=3")), -8);
        QCOMPARE(count(*db, QStringLiteral("SELECT account FROM items WHERE id=3")), 0);
    }

    // The ad in -9 has no live state anywhere, which is what the ending step moves to -8. Finding
    // it still in -9 shows that the work done before the failing statement was rolled back.
    void failedAccountDeletionChangesNothing()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        prepare(env);
        QVERIFY(db->execSql(QStringLiteral("INSERT INTO accounts (id, platform, username, accountname, active) VALUES "
                                           "(5, 'Kijiji.it', 'k', 'K', 1)")));
        QVERIFY(db->execSql(QStringLiteral("INSERT INTO items (id, folder, state) VALUES (1, -9, '')")));
        // The last statement fails: the shop interfaces table is gone.
        QVERIFY(db->execSql(QStringLiteral("DROP TABLE extapis")));
        MessageBoxRecorder boxes;
        boxes.defaultAnswer = true;
        Setup setup;
        child<QPushButton>(&setup, "deleteButton")->click();
        // Only the beginning is compared, since the database's own error text follows it.
        QVERIFY2(boxes.last().text.startsWith(QStringLiteral("Konto wurde nicht gelöscht: ")), qPrintable(boxes.last().text));
        QCOMPARE(count(*db, QStringLiteral("SELECT COUNT(*) FROM accounts")), 1);
        QCOMPARE(count(*db, QStringLiteral("SELECT folder FROM items WHERE id=1")), -9);
        // A failed deletion must not report a change, and the account stays in the list.
        QVERIFY(!setup.accountsChanged());
        QCOMPARE(child<QTreeWidget>(&setup, "treeWidget")->topLevelItemCount(), 1);
    }

    // Tens of thousands of ads: the window's thread answers all along, the
    // busy dialog counts the ads, and the account is deleted as before.
    void deletingManyAdsLeavesTheWindowFree_data() { DbTestEngine::addRows(); }
    // Deletes an account with 20000 ads while the watch measures, then checks the outcome as for a
    // small one.
    void deletingManyAdsLeavesTheWindowFree()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        prepare(env);
        const int ads = 20000;
        QVERIFY(fillAccountAds(*db, ads));
        MessageBoxRecorder boxes;
        boxes.defaultAnswer = true;
        Setup setup;
        // Built before the click and in the same thread, so its timer runs in the loop that serves
        // the window during the removal.
        WindowWatch watch(&setup, false);
        child<QPushButton>(&setup, "deleteButton")->click();
        // Closes the last gap: without it a block at the very end of the click would go
        // unmeasured.
        watch.tick();
        // The times go to stderr on success too, so a slowdown can be seen before it passes the
        // limit.
        std::fprintf(stderr, "deleting %d ads took %lld ms, the window's longest gap %lld ms\n", ads,
                     static_cast<long long>(watch.clock.elapsed()), static_cast<long long>(watch.longestGap));
        QVERIFY2(watch.longestGap < BusyWait::kAnswersWithinMs, qPrintable(QString::number(watch.longestGap)));
        QVERIFY(watch.busySeen);
        // The dialog counted the ads.
        QCOMPARE(watch.progressMaximum, ads);
        QCOMPARE(count(*db, QStringLiteral("SELECT COUNT(*) FROM accounts")), 0);
        QCOMPARE(child<QTreeWidget>(&setup, "treeWidget")->topLevelItemCount(), 0);
        QVERIFY(setup.accountsChanged());
        // 20000 / 3 is 6666 in whole numbers, so 13334 ads are live and 6666 stay in folder 5.
        const int live = ads - ads / 3;
        QCOMPARE(count(*db, QStringLiteral("SELECT COUNT(*) FROM items WHERE folder=-8 AND state='DELETED'")), live);
        QCOMPARE(count(*db, QStringLiteral("SELECT COUNT(*) FROM items WHERE folder=5")), ads / 3);
        QCOMPARE(count(*db, QStringLiteral("SELECT COUNT(*) FROM items WHERE account<>0")), 0);
    }

    // "Abbrechen" during the removal, or a statement that fails after the
    // ads were written: account and ads stay exactly as they were.
    void removalThatDoesNotEndChangesNothing_data()
    {
        // The engine column is added by hand here, because each engine is combined with both ways
        // of not finishing.
        QTest::addColumn<QString>("engine");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("told");
        for (const char *engine : { "sqlite", "mysql" }) {
            QTest::addRow("%s cancelled", engine)
                << engine << true << QStringLiteral("Das Löschen wurde abgebrochen, es wurde nichts gelöscht.");
            QTest::addRow("%s failed", engine) << engine << false << QStringLiteral("Konto wurde nicht gelöscht: ");
        }
    }
    // Two ways to stop halfway, one expectation: the snapshots before and after are equal.
    void removalThatDoesNotEndChangesNothing()
    {
        KV_DB_ENGINE(env);
        QFETCH(bool, cancel);
        QFETCH(QString, told);
        auto db = env.openMain();
        prepare(env);
        // The cancelled run needs many ads, so that the dialog counts some as written while others
        // are still to come. The failing run reaches its last statement by itself, and 2000 are
        // enough.
        QVERIFY(fillAccountAds(*db, cancel ? 20000 : 2000));
        // The last statement fails: the shop interfaces table is gone.
        if (!cancel)
            QVERIFY(db->execSql(QStringLiteral("DROP TABLE extapis")));
        // Taken after all seeding and right before the dialog is built, so any difference later
        // comes from the removal.
        const DbRows before = accountState(*db);
        MessageBoxRecorder boxes;
        boxes.defaultAnswer = true;
        Setup setup;
        WindowWatch watch(&setup, cancel);
        child<QPushButton>(&setup, "deleteButton")->click();
        // Shows that the removal was really under way; a refusal at the start would leave the data
        // unchanged as well.
        QVERIFY(watch.busySeen);
        if (cancel)
            QVERIFY(watch.progressMaximum > 0);
        QVERIFY2(boxes.last().text.startsWith(told), qPrintable(boxes.last().text));
        QVERIFY(accountState(*db) == before);
        QVERIFY(!setup.accountsChanged());
        QCOMPARE(child<QTreeWidget>(&setup, "treeWidget")->topLevelItemCount(), 1);
    }

    // The commit went out and its answer was lost: the account is looked up
    // on the dialog's own connection. Gone: deleted, with the clean-up;
    // still there: not deleted, nothing changed; the look-up lost too:
    // unknown, taken as deleted, and no count that could not be read.
    void lostCommitAnswerOfARemovalIsLookedUp_data()
    {
        // commit: its answer lost after the server committed; withheld: it
        // never reached the server; unreachable: its answer lost and the
        // server out of reach for every connection with it
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QStringList>("told");   // how the window's messages begin
        // The message for the one held ad. It belongs to a deletion that took place, so the
        // withheld case does not expect it.
        const QString held = AdHold::leftAloneMessage(1);
        QTest::newRow("answer lost after the commit") << "commit" << QStringList{ held };
        QTest::newRow("commit withheld") << "withheld" << QStringList{ QStringLiteral("Konto wurde nicht gelöscht: ") };
        // The list read after it fails as well, and says so.
        QTest::newRow("look-up fails too")
            << "unreachable" << QStringList{ QStringLiteral("Ob das Konto gelöscht wurde, ist unbekannt: "), held,
                                             QStringLiteral("Die Konten konnten nicht gelesen werden. ") };
    }
    // Puts a relay between dialog and server, spoils the answer to one commit and compares three
    // views: the server's tables, the folder counts shown, and the messages.
    void lostCommitAnswerOfARemovalIsLookedUp()
    {
        QFETCH(QString, fault);
        QFETCH(QStringList, told);
        KV_REQUIRE_MARIADB();
        DbTestEngine env(QStringLiteral("mysql"));
        QVERIFY(env.isValid());
        auto db = env.openMain();
        prepare(env);
        // Gives 20 live ads in -9 and 10 templates in folder 5.
        QVERIFY(fillAccountAds(*db, 30));
        // A publishing run holds one of the live ads: it stays, and is named.
        QVERIFY(db->execSql(QStringLiteral("UPDATE items SET is_edit=%1 WHERE id=1").arg(AdHold::kPublishing)));
        const QString cookie = writtenSession(BrowserLogin::Site::Ebay);
        QVERIFY(!cookie.isEmpty());
        // The folder tree is built over the direct connection before the deletion, so its counts
        // are the old ones until the dialog changes them.
        FolderTreeBuilder builder(db.get());
        FolderModel folders(builder.buildLines().join(QLatin1Char('\n')), db.get(), nullptr, nullptr, nullptr);
        const QList<int> shownBefore{ folders.findFolder(-9)->count, folders.findFolder(-8)->count };
        QCOMPARE(shownBefore, QList<int>({ 20, 0 }));
        const DbRows before = accountState(*db);

        // The dialog and the removal's thread reach the server through the relay.
        AnswerDropRelay relay(env.mysqlSettings().port);
        QVERIFY(relay.port() > 0);
        // Only the port differs. It must be published before Setup is built, so that connections
        // opened from then on go through the relay. The earlier one in db goes straight to the
        // server and can read its true state even when the relay is cut.
        MySqlSettings relayed = env.mysqlSettings();
        relayed.port = relay.port();
        relayed.publish();
        MessageBoxRecorder boxes;
        boxes.defaultAnswer = true;
        Setup setup;
        // Gives the dialog the tree whose counts are compared below.
        setup.setFolderModel(&folders);
        QSignalSpy detached(&setup, &Setup::adsDetached);
        auto *tree = child<QTreeWidget>(&setup, "treeWidget");
        QCOMPARE(tree->topLevelItemCount(), 1);
        // Armed right before the click, so that it hits the removal's commit and not an earlier
        // one. Exactly one of the two faults is set.
        if (fault == "withheld") {
            relay.withholdNextCommit();
        } else {
            relay.dropNextCommit();
            // Cutting the clients at the drop makes the look-up on the dialog's own connection
            // fail too.
            if (fault == "unreachable")
                relay.cutEveryClientAtTheDrop();
        }
        child<QPushButton>(&setup, "deleteButton")->click();
        // The fault must have struck exactly once; otherwise the checks below would describe an
        // ordinary deletion.
        QCOMPARE(relay.dropped(), 1);

        // After the two questions.
        QStringList shown;
        // Boxes 0 and 1 are the questions before the deletion.
        for (int i = 2; i < boxes.count(); ++i)
            shown << boxes.shown.at(i).text;
        // The number must match as well, so an extra message fails the test just as a missing one
        // does.
        QCOMPARE(shown.size(), told.size());
        for (int i = 0; i < told.size(); ++i)
            QVERIFY2(shown.at(i).startsWith(told.at(i)), qPrintable(shown.at(i)));
        // In both "commit" and "unreachable" the server had committed, so the account is gone in
        // both, whatever the dialog could find out.
        const bool gone = fault != "withheld";
        QCOMPARE(count(*db, QStringLiteral("SELECT COUNT(*) FROM accounts")), gone ? 0 : 1);
        // Taken as deleted whenever it may be: the window cleans up.
        QCOMPARE(setup.accountsChanged(), gone);
        QCOMPARE(detached.count(), gone ? 1 : 0);
        QCOMPARE(QFile::exists(cookie), !gone);
        const QList<int> shownAfter{ folders.findFolder(-9)->count, folders.findFolder(-8)->count };
        // Of the 20 live ads 19 are ended. The held one stays, hence 1 and 19.
        if (fault == "commit") {
            QCOMPARE(tree->topLevelItemCount(), 0);
            QCOMPARE(shownAfter, QList<int>({ 1, 19 }));
        } else {
            // With "unreachable" the tables have changed but could not be read, so the tree keeps
            // its old counts instead of showing invented ones.
            QCOMPARE(shownAfter, shownBefore);
        }
        // Only a commit that never reached the server leaves both tables as the snapshot has them.
        if (fault == "withheld") {
            QCOMPARE(tree->topLevelItemCount(), 1);
            QVERIFY(accountState(*db) == before);
        }
    }

    // A yes to the first question and a no to the second: both are needed before anything is
    // deleted.
    void answeringNoKeepsTheAccount()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        prepare(env);
        QVERIFY(db->execSql(QStringLiteral("INSERT INTO accounts (id, platform, username, accountname, active) VALUES "
                                           "(5, 'markt.de', 'k', 'K', 1)")));
        MessageBoxRecorder boxes;
        boxes.answerNext(true);
        boxes.answerNext(false);
        Setup setup;
        child<QPushButton>(&setup, "deleteButton")->click();
        QCOMPARE(boxes.count(), 2);
        QCOMPARE(count(*db, QStringLiteral("SELECT COUNT(*) FROM accounts")), 1);
    }

    void interfaceDeletionMatchesItsUidLiterally_data() { DbTestEngine::addRows(); }
    // The uids are chosen to catch loose matching: "k7" is the beginning of "k70", and the
    // underscore in "k_" is a wildcard in LIKE. Deleting "k7" must touch neither.
    void interfaceDeletionMatchesItsUidLiterally()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        prepare(env);
        QVERIFY(db->execSql(QStringLiteral("INSERT INTO extapis (id, extapis_uid, extapis_name, extapis_type, "
                                           "extapis_active) VALUES (1, 'k7', 'Sieben', 'shopware', 1), "
                                           "(2, 'k70', 'Siebzig', 'shopware', 1), (3, 'k_', 'Strich', 'jtl', 1)")));
        // Ad 1 is a template of "k7" and goes with it. Ad 3 is live, so it is kept and loses just
        // its link to the shop. "kx1" belongs to no interface.
        QVERIFY(db->execSql(QStringLiteral("INSERT INTO items (id, folder, externalid, quantity) VALUES "
                                           "(1, 5, 'k7_1', 1), (2, 5, 'k70_1', 1), (3, -9, 'k7_2', 4), (4, -9, 'k70_2', 4), "
                                           "(5, 5, 'kx1', 1)")));
        QVERIFY(db->execSql(QStringLiteral("INSERT INTO folders (id, modul, folderparentid, externalid, foldername) VALUES "
                                           "(50, -33, -33, 'k7_root', 'Sieben'), (51, -33, -33, 'k70_root', 'Siebzig'), "
                                           "(52, -33, -33, 'k70', 'Siebzig eBay')")));
        QVERIFY(db->execSql(QStringLiteral("INSERT INTO itemstofolders (item_id, folder_id) VALUES "
                                           "('1', 'k7_a'), ('2', 'k70_a')")));
        MessageBoxRecorder boxes;
        boxes.defaultAnswer = true;
        Setup setup;
        QSignalSpy removed(&setup, &Setup::removeExtFolder);
        auto *list = child<QTreeWidget>(&setup, "ApiExtList");
        QCOMPARE(list->topLevelItemCount(), 3);
        // The dialog preselects a row, so the selection is cleared first. The row is then found by
        // name, which keeps the test free of the list's order.
        list->clearSelection();
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            if (list->topLevelItem(i)->text(0) == QLatin1String("Sieben"))
                list->topLevelItem(i)->setSelected(true);
        }
        child<QPushButton>(&setup, "DeleteExtApiButton")->click();
        QCOMPARE(removed.size(), 1);
        // The signal carries the uid, not the row's id or its name.
        QCOMPARE(removed.first().first().toString(), QStringLiteral("k7"));
        QVERIFY(setup.interfacesChanged());
        QCOMPARE(count(*db, QStringLiteral("SELECT COUNT(*) FROM extapis")), 2);
        // Only "k7" lost its articles, folders and links; "k70" keeps all.
        QCOMPARE(count(*db, QStringLiteral("SELECT COUNT(*) FROM items WHERE id=1")), 0);
        QCOMPARE(count(*db, QStringLiteral("SELECT COUNT(*) FROM items WHERE id IN (2,4,5)")), 3);
        // An empty external id means the live ad stays without belonging to a shop any more.
        QCOMPARE(db->selectValue(QStringLiteral("SELECT externalid FROM items WHERE id=3")), QString());
        QCOMPARE(count(*db, QStringLiteral("SELECT quantity FROM items WHERE id=4")), 4);
        // Of the three folders only "k7_root" is gone; both folders of "k70" are left.
        QCOMPARE(count(*db, QStringLiteral("SELECT COUNT(*) FROM folders WHERE modul=-33")), 2);
        QCOMPARE(count(*db, QStringLiteral("SELECT COUNT(*) FROM itemstofolders")), 1);
        // The eBay interface's root folder is the uid itself.
        QCOMPARE(InterfaceRemoval::rootFolderExternalId(*db, QStringLiteral("k70")), QStringLiteral("k70_root"));
        // As a LIKE pattern "k_" followed by anything would match "k70_root"; taken literally it
        // has no folder.
        QCOMPARE(InterfaceRemoval::rootFolderExternalId(*db, QStringLiteral("k_")), QString());
        // With "k70_root" gone the look-up falls back to the folder whose external id is the bare
        // uid, so the _root form comes first when both exist.
        QVERIFY(db->execSql(QStringLiteral("DELETE FROM folders WHERE id=51")));
        QCOMPARE(InterfaceRemoval::rootFolderExternalId(*db, QStringLiteral("k70")), QStringLiteral("k70"));
    }

    // The missing link table makes the deletion stop midway; the article and the interface must
    // both still be there.
    void failedInterfaceDeletionRollsBack()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        prepare(env);
        QVERIFY(db->execSql(QStringLiteral("INSERT INTO extapis (id, extapis_uid, extapis_name, extapis_type) "
                                           "VALUES (1, 'k7', 'Sieben', 'jtl')")));
        QVERIFY(db->execSql(QStringLiteral("INSERT INTO items (id, folder, externalid) VALUES (1, 5, 'k7_1')")));
        QVERIFY(db->execSql(QStringLiteral("DROP TABLE itemstofolders")));
        MessageBoxRecorder boxes;
        boxes.defaultAnswer = true;
        Setup setup;
        QSignalSpy removed(&setup, &Setup::removeExtFolder);
        child<QPushButton>(&setup, "DeleteExtApiButton")->click();
        QVERIFY(boxes.last().text.startsWith(QStringLiteral("Konnte die Ordnermappings nicht löschen, ich breche ab: ")));
        QCOMPARE(count(*db, QStringLiteral("SELECT COUNT(*) FROM items")), 1);
        QCOMPARE(count(*db, QStringLiteral("SELECT COUNT(*) FROM extapis")), 1);
        // Without this signal nobody is told to take the shop's folder away, which fits the
        // interface still being stored.
        QVERIFY(removed.isEmpty());
        QVERIFY(!setup.interfacesChanged());
    }

    // Switches an interface off and on again and follows the change through the table, the list's
    // font, the button and the signal.
    void switchingAnInterface()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        prepare(env);
        QVERIFY(db->execSql(QStringLiteral("INSERT INTO extapis (id, extapis_uid, extapis_name, extapis_type, extapis_field1, "
                                           "extapis_active) VALUES (1, 'u1', 'Laden', 'individual', 'https://x[APP_lg]', 1)")));
        QVERIFY(db->execSql(QStringLiteral("INSERT INTO folders (id, modul, folderparentid, externalid, foldername) VALUES "
                                           "(50, -33, -33, 'u1_root', 'Laden')")));
        MessageBoxRecorder boxes;
        Setup setup;
        QSignalSpy renamed(&setup, &Setup::renameExtFolder);
        auto *list = child<QTreeWidget>(&setup, "ApiExtList");
        // Column 1 shows the kind in brackets from the address, not the stored type "individual".
        QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("APP_lg"));
        auto *state = child<QPushButton>(&setup, "ExtStateButton");
        // The caption names what a click will do, so an active interface shows "Deaktivieren".
        QCOMPARE(state->text(), QStringLiteral("Deaktivieren"));
        state->click();
        QCOMPARE(count(*db, QStringLiteral("SELECT extapis_active FROM extapis")), 0);
        QVERIFY(list->topLevelItem(0)->font(0).strikeOut());
        // The signal names the folder by its external id and carries the full new caption, with
        // "(Inaktiv)" appended while the interface is off.
        QCOMPARE(renamed.last().at(0).toString(), QStringLiteral("u1_root"));
        QCOMPARE(renamed.last().at(1).toString(), QStringLiteral("Laden (Inaktiv)"));
        QCOMPARE(state->text(), QStringLiteral("Aktivieren"));
        state->click();
        QCOMPARE(renamed.last().at(1).toString(), QStringLiteral("Laden"));
        QVERIFY(!list->topLevelItem(0)->font(0).strikeOut());
        // Switching does not count as a change of the interfaces, unlike adding or deleting one.
        QVERIFY(!setup.interfacesChanged());
        // A relay kind that did not arrive opens nothing.
        bool opened = false;
        // The flag tells whether a dialog was asked for at all; the returned nullptr means that
        // nothing could open in any case.
        InterfaceDialogs::setFactory([&opened](const InterfaceDialogRequest &, QWidget *) {
            opened = true;
            return nullptr;
        });
        child<QPushButton>(&setup, "EditExtApiButton")->click();
        QVERIFY(!opened);
        // The factory refers to the local variable opened and outlives this function unless it is
        // taken out.
        InterfaceDialogs::setFactory({});
    }

    // Several shops share the type "individual" and are told apart by the kind. "own" has that
    // type with an empty kind.
    void interfaceKindsReachTheirDialog_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("kind");
        QTest::newRow("jtl") << "AddExtApi_Jtl" << "jtl" << "";
        QTest::newRow("tricoma") << "AddExtApi_Tricoma" << "individual" << "tricoma";
        QTest::newRow("ebay") << "AddExtApi_Ebay" << "eBay" << "";
        QTest::newRow("shopware 6") << "AddExtApi_Shopware_6" << "individual" << "shopware6";
        QTest::newRow("woocommerce") << "AddExtApi_WooCommerce" << "woocommerce" << "";
        QTest::newRow("own") << "AddExtApi_Own" << "individual" << "";
    }
    // Replaces the real dialogs with one that stores at once, so the request, the stored row and
    // the refreshed list can be compared.
    void interfaceKindsReachTheirDialog()
    {
        QFETCH(QString, button);
        QFETCH(QString, type);
        QFETCH(QString, kind);
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        prepare(env);
        InterfaceDialogRequest seen;
        // The request is copied into seen, because the reference is good only during the call.
        InterfaceDialogs::setFactory([&seen](const InterfaceDialogRequest &request, QWidget *parent) -> QDialog * {
            seen = request;
            return new StoringInterfaceDialog(request, parent);
        });
        MessageBoxRecorder boxes;
        Setup setup;
        // Any QDialog will do as the type, since the click opens just the factory's. Accepting it
        // stores the row.
        whenOpen<QDialog>([](QDialog *d) { d->accept(); });
        child<QPushButton>(&setup, button.toLatin1().constData())->click();
        QCOMPARE(seen.type, type);
        QCOMPARE(seen.shopKind, kind);
        QVERIFY(setup.interfacesChanged());
        auto *list = child<QTreeWidget>(&setup, "ApiExtList");
        QCOMPARE(list->topLevelItemCount(), 1);
        QCOMPARE(db->selectValue(QStringLiteral("SELECT extapis_type FROM extapis")), type);
        // The list falls back to the type when no kind was stored: "jtl" for the first row,
        // "tricoma" for the second.
        QCOMPARE(list->topLevelItem(0)->text(1), kind.isEmpty() ? type : kind);
        // Takes out the lambda that refers to seen before seen goes out of scope.
        InterfaceDialogs::setFactory({});
    }

    // Without a scripted factory every add button and every stored kind
    // opens the kind's own dialog.
    void interfaceKindsOpenTheirOwnDialog_data()
    {
        // The first column holds object names, by which the buttons are looked up. Two begin with
        // AddExApi_, without the t, and have to be written that way.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("storedType");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("woocommerce") << "AddExtApi_WooCommerce" << "woocommerce" << "SetupWooCommerce";
        QTest::newRow("own bridge") << "AddExtApi_Own" << "individual" << "SetupWooCommerce";
        QTest::newRow("gambio") << "AddExtApi_Gambio" << "individual" << "SetupWooCommerce";
        QTest::newRow("prestashop") << "AddExtApi_Prestashop" << "individual" << "SetupWooCommerce";
        QTest::newRow("shopify") << "AddExApi_Shopify" << "individual" << "SetupWooCommerce";
        QTest::newRow("tricoma") << "AddExtApi_Tricoma" << "individual" << "SetupWooCommerce";
        QTest::newRow("shopware 6") << "AddExtApi_Shopware_6" << "individual" << "SetupWooCommerce";
        QTest::newRow("eurostocks") << "AddExApi_EuroStocks" << "individual" << "SetupWooCommerce";
        QTest::newRow("shopware") << "AddExtApi_Shopware" << "shopware" << "SetupShopware";
        QTest::newRow("magento") << "AddExtApi_Magento" << "magento" << "SetupMagento";
        QTest::newRow("jtl") << "AddExtApi_Jtl" << "jtl" << "SetupJtl";
        QTest::newRow("plentymarkets") << "AddExtApi_Plenty" << "plentymarkets" << "SetupPlentymarkets";
        QTest::newRow("afterbuy") << "AddExtApi_Afterbuy" << "afterbuy" << "SetupAfterbuy";
        QTest::newRow("ebay") << "AddExtApi_Ebay" << "eBay" << "SetupEbay";
    }
    // Two rounds: first the add button, whose dialog is rejected so that nothing is stored, then
    // the edit button on a row of the stored type.
    void interfaceKindsOpenTheirOwnDialog()
    {
        QFETCH(QString, button);
        QFETCH(QString, storedType);
        QFETCH(QString, dialog);
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        prepare(env);
        // An empty factory means the program builds its own dialogs.
        InterfaceDialogs::setFactory({});
        MessageBoxRecorder boxes;
        {
            Setup setup;
            QString opened;
            whenOpen<QDialog>([&opened](QDialog *d) {
                // The class name comes from the meta object, so the test needs no header of the
                // single dialogs.
                opened = QString::fromLatin1(d->metaObject()->className());
                d->reject();
            });
            child<QPushButton>(&setup, button.toLatin1().constData())->click();
            QCOMPARE(opened, dialog);
            QVERIFY(!setup.interfacesChanged());
        }
        // Inserted after the first Setup is gone; the second one reads it when it is built.
        QVERIFY(db->execSql(QStringLiteral("INSERT INTO extapis (id, extapis_uid, extapis_name, extapis_type, "
                                           "extapis_active) VALUES (7, 'u7', 'Laden', '%1', 1)")
                                .arg(storedType)));
        Setup setup;
        auto *list = child<QTreeWidget>(&setup, "ApiExtList");
        QCOMPARE(list->topLevelItemCount(), 1);
        list->setCurrentItem(list->topLevelItem(0));
        // A stored interface's dialog may first test its connection behind
        // a busy dialog: closed is the interface's own dialog once it shows.
        QString opened;
        QTimer closer;
        closer.setInterval(20);
        // The timer repeats until the awaited class is the active modal widget, so a busy dialog
        // before it is passed over without being closed. whenOpen has a single shot and could hit
        // that one instead.
        connect(&closer, &QTimer::timeout, [&opened, &dialog] {
            QWidget *modal = QApplication::activeModalWidget();
            if (modal && QString::fromLatin1(modal->metaObject()->className()) == dialog) {
                opened = dialog;
                qobject_cast<QDialog *>(modal)->reject();
            }
        });
        closer.start();
        child<QPushButton>(&setup, "EditExtApiButton")->click();
        // Stopped right after the click, so it cannot close a later dialog.
        closer.stop();
        QCOMPARE(opened, dialog);
    }

    // One template's life: created, an empty one refused, edited after its row was deleted, then
    // deleted through the list.
    void templates()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        prepare(env);
        QVERIFY(db->execSql(QStringLiteral("INSERT INTO accounts (id, platform, username, accountname, active) VALUES "
                                           "(3, 'markt.de', 'kim', '', 1)")));
        MessageBoxRecorder boxes;
        Setup setup;
        auto *list = child<QTreeWidget>(&setup, "messageList");
        whenOpen<SetupMessageTemplate>([](SetupMessageTemplate *d) {
            // The name is stored trimmed and its quotes must survive the SQL; the text below keeps
            // its outer blanks and breaks.
            d->findChild<QLineEdit *>(QStringLiteral("messagename"))->setText(QStringLiteral("  Dank 'an' Dich "));
            d->findChild<QPlainTextEdit *>(QStringLiteral("messagetext"))->setPlainText(QStringLiteral("\nHallo\nDu "));
            auto *accounts = d->findChild<QComboBox *>(QStringLiteral("accountComboBox"));
            // One entry stands before the account. An account without a name is listed by its user
            // name, here "kim".
            QCOMPARE(accounts->count(), 2);
            QCOMPARE(accounts->itemText(1), QStringLiteral("kim"));
            accounts->setCurrentIndex(1);
            d->accept();
        });
        child<QPushButton>(&setup, "messageButtonNew")->click();
        QCOMPARE(list->topLevelItemCount(), 1);
        QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("Dank 'an' Dich"));
        // The list shows line breaks as blanks, so "\nHallo\nDu " becomes " Hallo Du ".
        QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral(" Hallo Du "));
        QCOMPARE(db->selectValue(QStringLiteral("SELECT messagetext FROM messagetemplates")), QStringLiteral("\nHallo\nDu "));
        // What is stored is the account's id 3, not the position 1 in the box.
        QCOMPARE(db->selectValue(QStringLiteral("SELECT account FROM messagetemplates")), QStringLiteral("3"));

        // Only blanks and breaks: refused, the dialog stays open.
        whenOpen<SetupMessageTemplate>([&boxes](SetupMessageTemplate *d) {
            d->findChild<QLineEdit *>(QStringLiteral("messagename"))->setText(QStringLiteral("Leer"));
            d->findChild<QPlainTextEdit *>(QStringLiteral("messagetext"))->setPlainText(QStringLiteral("  \n "));
            d->accept();
            // Checked inside the lambda, while the dialog is still open. The reject() after it
            // ends the modal loop; without it the click would not return.
            QCOMPARE(boxes.last().text, QStringLiteral("Bitte einen Text für die Vorlage angeben"));
            d->reject();
        });
        child<QPushButton>(&setup, "messageButtonNew")->click();
        QCOMPARE(list->topLevelItemCount(), 1);

        // Deleted by another window while being edited: saved as a new one.
        whenOpen<SetupMessageTemplate>([&db](SetupMessageTemplate *d) {
            // Removes the row after the dialog has loaded it, so there is nothing left to update
            // when it is accepted.
            QVERIFY(db->execSql(QStringLiteral("DELETE FROM messagetemplates")));
            d->findChild<QLineEdit *>(QStringLiteral("messagename"))->setText(QStringLiteral("Neu"));
            d->accept();
        });
        // The test selects nothing here, so it relies on the list keeping the new template
        // selected after the first round.
        child<QPushButton>(&setup, "messageButtonEdit")->click();
        QCOMPARE(db->selectValue(QStringLiteral("SELECT messagename FROM messagetemplates")), QStringLiteral("Neu"));
        QCOMPARE(list->topLevelItemCount(), 1);

        // The list has a new row after the edit, so the selection is set again before the delete
        // button is used.
        list->topLevelItem(0)->setSelected(true);
        boxes.answerNext(true);
        child<QPushButton>(&setup, "messageButtonDelete")->click();
        QCOMPARE(list->topLevelItemCount(), 0);
        // With no template left there is nothing to edit.
        QVERIFY(!child<QPushButton>(&setup, "messageButtonEdit")->isEnabled());
    }

    // Checks the list's order, the rules for the OK button and what an edit leaves selected.
    void shortcuts()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        prepare(env);
        // The ids run against the alphabet, so "a" in the first row shows that the list is sorted
        // by shortcut and not by id.
        QVERIFY(db->execSql(QStringLiteral("INSERT INTO textshortcuts (id, shortcut, mtext) VALUES (1, 'b', 'zwei'), "
                                           "(2, 'a', 'eins\nmehr')")));
        MessageBoxRecorder boxes;
        Setup setup;
        auto *list = child<QTreeWidget>(&setup, "MakroList");
        QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("a"));
        QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("eins mehr"));
        QVERIFY(list->topLevelItem(0)->isSelected());
        list->clearSelection();
        // Selects "b", the row with id 1, for the edit further down.
        list->topLevelItem(1)->setSelected(true);

        // Built directly with id 0, which is none of the seeded rows, so its fields start empty.
        SetupShortCuts fresh(&setup, db.get(), 0);
        auto *ok = fresh.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
        QVERIFY(!ok->isEnabled());
        auto *name = fresh.findChild<QLineEdit *>(QStringLiteral("ShortCutName"));
        name->setText(QString(256, QLatin1Char('x')));
        // The field cuts the name at 255 characters: of 256 typed, one is dropped.
        QCOMPARE(name->text().size(), 255);
        // A name alone is not enough. Once the text has content too, OK comes on, and a single
        // blank counts as content for both, unlike in the template editor.
        name->setText(QStringLiteral(" "));
        QVERIFY(!ok->isEnabled());
        fresh.findChild<QPlainTextEdit *>()->setPlainText(QStringLiteral(" "));
        QVERIFY(ok->isEnabled());

        // An edit keeps its row selected.
        whenOpen<SetupShortCuts>([](SetupShortCuts *d) {
            // The quote must reach the table unharmed.
            d->findChild<QLineEdit *>(QStringLiteral("ShortCutName"))->setText(QStringLiteral("o'k"));
            d->accept();
        });
        child<QPushButton>(&setup, "MakroEditButton")->click();
        QCOMPARE(db->selectValue(QStringLiteral("SELECT shortcut FROM textshortcuts WHERE id=1")), QStringLiteral("o'k"));
        // The list is refilled after an edit, so the selection has to be found again by the id,
        // which column 2 holds.
        QCOMPARE(list->selectedItems().size(), 1);
        QCOMPARE(list->selectedItems().first()->text(2), QStringLiteral("1"));
    }

    // Typed texts with "%" are stored as typed, on insert and on update.
    void percentTexts_data()
    {
        // The samples contain what QString::arg() takes for placeholders: %1, %2, and the %3, %2
        // and %5 within encoded characters. Text pasted into a statement and then run through
        // arg() would come out changed.
        QTest::addColumn<QString>("text");
        QTest::newRow("%1") << QStringLiteral("Preis %1 und %2");
        QTest::newRow("%2F") << QStringLiteral("https%3A%2F%2Fexample.org%5B");
        QTest::newRow("%%") << QStringLiteral("50%% Rabatt");
        QTest::newRow("100 %") << QStringLiteral("100 % sicher");
    }
    // Each text goes through both editors twice, first as an insert and then as an update of the
    // same row.
    void percentTexts()
    {
        QFETCH(QString, text);
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        prepare(env);
        MessageBoxRecorder boxes;
        Setup setup;

        auto *templates = child<QTreeWidget>(&setup, "messageList");
        auto *shortcuts = child<QTreeWidget>(&setup, "MakroList");
        for (const QString &button : { QStringLiteral("messageButtonNew"), QStringLiteral("messageButtonEdit") }) {
            // On the first pass both lists are empty. On the second the stored row is selected, so
            // that the edit button has something to work on.
            if (templates->topLevelItemCount() > 0)
                templates->topLevelItem(0)->setSelected(true);
            if (shortcuts->topLevelItemCount() > 0)
                shortcuts->topLevelItem(0)->setSelected(true);
            // The edit adds " %3", so the value read back proves that the update was written and
            // not just the earlier insert.
            const QString typed = button.endsWith(QLatin1String("New")) ? text : text + QStringLiteral(" %3");
            whenOpen<SetupMessageTemplate>([typed](SetupMessageTemplate *d) {
                d->findChild<QLineEdit *>(QStringLiteral("messagename"))->setText(typed);
                d->findChild<QPlainTextEdit *>(QStringLiteral("messagetext"))->setPlainText(typed);
                d->accept();
                // Noted before the check: if accept() was refused, the dialog is rejected first,
                // because QVERIFY would leave the lambda with the modal loop still running.
                const bool closed = !d->isVisible();
                if (!closed)
                    d->reject();
                QVERIFY(closed);
            });
            child<QPushButton>(&setup, qPrintable(button))->click();
            // Still 1 after the second pass, so the edit changed the row instead of adding
            // another.
            QCOMPARE(db->selectValue(QStringLiteral("SELECT COUNT(*) FROM messagetemplates")), QStringLiteral("1"));
            QCOMPARE(db->selectValue(QStringLiteral("SELECT messagename FROM messagetemplates")), typed);
            QCOMPARE(db->selectValue(QStringLiteral("SELECT messagetext FROM messagetemplates")), typed);

            whenOpen<SetupShortCuts>([typed](SetupShortCuts *d) {
                d->findChild<QLineEdit *>(QStringLiteral("ShortCutName"))->setText(typed);
                d->findChild<QPlainTextEdit *>(QStringLiteral("ShortCutText"))->setPlainText(typed);
                d->accept();
                const bool closed = !d->isVisible();
                if (!closed)
                    d->reject();
                QVERIFY(closed);
            });
            // The same pass for shortcuts, with the matching button of the pair.
            child<QPushButton>(&setup, button.endsWith(QLatin1String("New")) ? "MakroNewButton" : "MakroEditButton")
                ->click();
            QCOMPARE(db->selectValue(QStringLiteral("SELECT COUNT(*) FROM textshortcuts")), QStringLiteral("1"));
            QCOMPARE(db->selectValue(QStringLiteral("SELECT shortcut FROM textshortcuts")), typed);
            QCOMPARE(db->selectValue(QStringLiteral("SELECT mtext FROM textshortcuts")), typed);
        }
        // An editor that refused a text or failed to save it would have raised a box.
        QVERIFY(boxes.shown.isEmpty());
    }
};

QTEST_MAIN(TestSetupRecords)
#include "tst_setup_records.moc"
