/*
 * Drives the real main window through the settings dialog it opens, with a scripted runner that
 * edits an account's footer and answers the question that follows. The test methods steer the
 * runner through m_account and m_agree; with account 0 it returns at once without an editor.
 * initTestCase builds the window, the relay and the runner that the later methods share. The
 * second method reads the account the first one stored, so the order of the slots matters. Results
 * are read from the items table, the folder counts, the list and the DoListNow signal.
 */
#include "MainWindow.h"
#include "ProgramHome.h"

#include "EbayKlFixture.h"
#include "MessageBoxRecorder.h"
#include "StoredAccount.h"
#include "TestTls.h"

#include "accounts/SetupAccount.h"
#include "adlist/ItemListWidget.h"
#include "db/Dbfunc.h"
#include "folders/FolderModel.h"
#include "folders/FolderTreeItem.h"
#include "settings/SettingsDialogRun.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QSettings>
#include <QStatusBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QLabel>
#include <QtTest>

// The account editor's offer to update every active ad after the footer of
// an eBay Kleinanzeigen account changed, as the main window carries it out
// once the settings close: the real editor (its log-in test against the
// fake relay) inside a scripted settings dialog.
class TestMainWindowReupload : public QObject
{
    Q_OBJECT

    ProgramHome m_home;
    MainWindow *w = nullptr;
    std::unique_ptr<EbayKlFixture> relay;
    // Id of the account the scripted dialog edits; 0 lets the dialog open and close without
    // touching an account.
    int m_account = 0;
    bool m_agree = true;
    // Counts the runner's calls, so that initTestCase can wait for the settings the window opens
    // by itself.
    int m_runs = 0;

    ItemListWidget *list() const { return w->findChild<ItemListWidget *>(QStringLiteral("itemlist")); }
    // The value comes back as text, so numbers are compared as strings such as "-9". The name is
    // pasted into the SQL and must be a plain column name.
    QString column(int id, const char *name) const
    {
        return w->db->selectValue(QStringLiteral("SELECT %1 FROM items WHERE id = %2").arg(QLatin1String(name)).arg(id));
    }
    // Reads the count the folder model holds, not the database, so it also shows whether the
    // window refreshed its tree. The folder must exist in the model, as the result of findFolder
    // is used unchecked.
    int count(int folder) const { return w->folderModel->findFolder(folder)->count; }
    int addAd(int account, int folder, int folderActive, const char *itemId, const char *state, int ebayActive = 1)
    {
        return w->db->insertRecord({ { "title", "Fahrrad" }, { "folder", folder }, { "folderactive", folderActive },
                                     { "price", 50 }, { "account", account }, { "ebay_active", ebayActive },
                                     { "itemid", itemId }, { "state", state }, { "pcname", "" } },
                                   QStringLiteral("items"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.use());
        const QString dataDir = m_home.dataDir();
        m_home.accepted();
        TestTls::trustTestCa();
        relay = std::make_unique<EbayKlFixture>();
        // The settings dialog: the user edits the account's footer and
        // answers the question; no worker is started by this script.
        setSettingsDialogRunner([this](QWidget *parent, const SettingsDialogPeers &) {
            // Counted before the early return, so that the opening without an account counts too.
            ++m_runs;
            if (m_account == 0)
                return SettingsOutcome();
            // The recorder lives as long as this call, so the answer has to be queued before the
            // editor gets to its question.
            MessageBoxRecorder boxes;
            boxes.answerNext(m_agree);
            SetupAccount editor(QStringLiteral("eBay Kleinanzeigen"), QString::number(m_account), parent);
            // Inserts at the cursor and keeps the footer that was loaded, so the text differs from
            // the stored one whatever that was.
            editor.findChild<QPlainTextEdit *>(QStringLiteral("_footer"))->insertPlainText(QStringLiteral("Neu: "));
            // The log-in check runs off the window's thread: OK, then the
            // wait for what it started.
            editor.accept();
            // Keeps the event loop running while it waits; the result is read only afterwards,
            // since the check may still be open when accept() returns.
            QTest::qWaitFor([&editor] { return !editor.isWaiting(); }, 20000);
            // A refusal is only logged, because QVERIFY returns without a value and cannot stand
            // in a lambda that returns an outcome. The checks in the test method then fail with
            // this line as the hint.
            if (editor.result() != QDialog::Accepted)
                qWarning() << "account editor refused:" << (boxes.shown.isEmpty() ? QString() : boxes.last().text);
            return SettingsOutcome();
        });
        // No account yet: no worker runs.
        w = new MainWindow;
        QVERIFY(!w->startupFailed());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // The start without accounts opens the settings once.
        QTRY_COMPARE(m_runs, 1);
        qApp->setProperty("currentDataPath", dataDir);
    }

    void cleanupTestCase()
    {
        delete w;
        // The runner captures this object, so it is taken out before the object goes.
        setSettingsDialogRunner({});
    }

    void changedFooterQueuesTheAccountsOnlineAds()
    {
        AccountItem seller = relay->account;
        seller.myname = QStringLiteral("Erika");
        seller.postalcode = QStringLiteral("10115");
        m_account = storeActiveAccount(seller, QStringLiteral("Erika"));
        QVERIFY(m_account > 0);
        // Just a number that differs from m_account; no account is stored for it here.
        const int other = m_account + 100;
        QVERIFY(w->db->execSql(QStringLiteral(
            "INSERT INTO folders (id, foldername, folderparentid, modul) VALUES (50, 'Räder', -9, -9)")));
        // The first two ads are to move. The other five each miss one condition: the state, the
        // item id, the eBay flag, the account and the folder.
        const int active = addAd(m_account, -9, 0, "1001", "ACTIVE");
        const int inFolder = addAd(m_account, -9, 50, "1002", "PAUSED");
        const int ended = addAd(m_account, -9, 0, "1003", "DELETED");
        const int offline = addAd(m_account, -9, 0, "", "ACTIVE");
        const int notOnEbay = addAd(m_account, -9, 0, "1004", "ACTIVE", 0);
        const int otherAccount = addAd(other, -9, 0, "1005", "ACTIVE");
        const int reserved = addAd(m_account, -7, 0, "1006", "ACTIVE");
        // The folder and the ads went in through the database alone, so the tree must be reloaded
        // before count(50) can find its folder.
        w->loadFolderStructure();
        list()->reloadData();
        QCOMPARE(w->listState.currentFolder, -9);
        QCOMPARE(list()->topLevelItemCount(), 5);
        // Six ads have folder -9, but the one with folderactive 50 is counted there instead: 6 - 1
        // = 5.
        QCOMPARE(count(-9), 5);
        QCOMPARE(count(50), 1);
        QCOMPARE(count(-2), 0);

        // Set up before the settings open, as the signal is sent during that call. Two ads move,
        // yet one signal is expected.
        QSignalSpy wake(w, &MainWindow::DoListNow);
        w->on_actionEinstellungen_triggered();
        QCOMPARE(relay->relay.requests(QStringLiteral("/validate_account.php")).size(), 1);

        for (int id : { active, inFolder }) {
            QCOMPARE(column(id, "folder"), QStringLiteral("-2"));
            QCOMPARE(column(id, "folderold"), QStringLiteral("-9"));
            QCOMPARE(column(id, "do_update_ebay"), QStringLiteral("1"));
            QCOMPARE(column(id, "is_edit"), QStringLiteral("0"));
            QCOMPARE(column(id, "pcname"), w->db->workstationName());
            QCOMPARE(column(id, "itemid").isEmpty(), false); // an update, never a new listing
        }
        QCOMPARE(column(inFolder, "folderactive"), QStringLiteral("50"));
        for (int id : { ended, offline, notOnEbay, otherAccount })
            QCOMPARE(column(id, "folder"), QStringLiteral("-9"));
        QCOMPARE(column(reserved, "folder"), QStringLiteral("-7"));

        // One of the two moved ads was counted under -9 and the other under 50: 5 - 1 = 4 and 1 -
        // 1 = 0, while -2 gains both.
        QCOMPARE(count(-9), 4);
        QCOMPARE(count(50), 0);
        QCOMPARE(count(-2), 2);
        QVERIFY(!list()->findRowById(QString::number(active)));
        QCOMPARE(list()->topLevelItemCount(), 4);
        QCOMPARE(wake.count(), 1);
        QCOMPARE(qApp->property("doupdateebay").toString(), QString());
        QCOMPARE(qApp->property("doupdateebayselect").toString(), QString());
        // The status bar counts the rows left and their prices.
        auto *totals = w->findChild<QLabel *>(QStringLiteral("statusTotals"));
        QVERIFY2(!totals || !totals->text().contains(QStringLiteral("5 Anzeige(n)")),
                 qPrintable(totals ? totals->text() : QString()));
        QVERIFY2(list()->totalsText().startsWith(QStringLiteral("4 Anzeige(n)")), qPrintable(list()->totalsText()));
        // Four ads at 50 each are left in the list.
        QVERIFY2(list()->totalsText().contains(QStringLiteral("Gesamtwert: 200€")), qPrintable(list()->totalsText()));
        const QString picture = qEnvironmentVariable("KV_SCREENSHOT");
        if (!picture.isEmpty())
            QVERIFY(w->grab().save(picture));

        // Opening the settings again moves nothing more.
        m_account = 0;
        w->on_actionEinstellungen_triggered();
        QCOMPARE(count(-2), 2);
        QCOMPARE(wake.count(), 1);
    }

    void refusedOfferMovesNothing()
    {
        const DbRows before = w->db->selectRows(QStringLiteral("SELECT id FROM accounts"));
        QVERIFY(!before.isEmpty());
        m_account = before.first().value(QStringLiteral("id")).toInt();
        m_agree = false;
        // The ads moved by the method before may still lie in -2, so the count is compared with
        // this value and not with 0.
        const int folderBefore = count(-2);
        // Meets the same conditions as the ads that moved before, so that the refusal alone keeps
        // it in place.
        const int ad = addAd(m_account, -9, 0, "1010", "ACTIVE");
        w->on_actionEinstellungen_triggered();
        QCOMPARE(column(ad, "folder"), QStringLiteral("-9"));
        QCOMPARE(count(-2), folderBefore);
        m_agree = true;
        m_account = 0;
    }
};

QTEST_MAIN(TestMainWindowReupload)
#include "tst_mainwindow_reupload.moc"
