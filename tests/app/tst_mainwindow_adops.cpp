/*
 * Drives pausing, ending, opening and deleting ads through the main window's own shortcuts and
 * actions, and checks the result in the database, the folder tree, the ad list and the recorded
 * adapter calls. The set-up writes accounts and ads to the database before it creates the window,
 * so the window finds them at its start. The tests share that one window and run in the order they
 * are declared: each takes an ad the earlier ones left alone, and the last also finds the ad ended
 * before it among the ended ones.
 */
#include "MainWindow.h"
#include "ProgramHome.h"

#include "ScriptedApi.h"
#include "UrlRecorder.h"

#include "adlist/ItemListRole.h"
#include "adlist/ItemListWidget.h"
#include "adops/EndAd.h"
#include "db/Dbfunc.h"
#include "folders/FolderModel.h"
#include "folders/FolderTreeController.h"
#include "folders/FolderTreeItem.h"
#include "settings/Setup.h"
#include "widgets/MessageBoxes.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QLabel>
#include <QtTest>

// The ad operations as the user reaches them in the real main window: the
// keys of pause and end and the context menu's browser entry on the ads of the active folder,
// against scripted marketplace adapters.
class TestMainWindowAdOps : public QObject
{
    Q_OBJECT

    ProgramHome m_home;
    MainWindow *w = nullptr;
    // Constructed with the test object and so before the window; its script collects the adapter
    // calls as text lines that the tests compare.
    ScriptedApiFactory apis;
    // Ids of the three active markt.de ads in folder -9. Index i has marktdeid 7000 + i and price
    // 90 + i, so ads.at(1) is the one expected in endAd(7001).
    QList<int> ads;
    // Ids of the two ads seeded as ended in folder -8: index 0 costs 45 and is deleted, index 1
    // costs 149 and stays.
    QList<int> endedAds;

    ItemListWidget *list() const { return w->findChild<ItemListWidget *>(QStringLiteral("itemlist")); }
    // The column name goes into the SQL text unchanged, so pass literal names only. The value is
    // compared as text, for example "-7" for a folder.
    QString column(int id, const char *name) const
    {
        return w->db->selectValue(QStringLiteral("SELECT %1 FROM items WHERE id = %2").arg(QLatin1String(name)).arg(id));
    }
    // Leaves exactly one row selected and the list focused, as the shortcuts are sent to the list.
    // A failed check in here only leaves this helper; the calling test runs on with the failure
    // recorded.
    void select(int id)
    {
        QTreeWidgetItem *row = list()->findRowById(QString::number(id));
        QVERIFY(row);
        list()->setCurrentItem(row);
        // Making a row current can select it as well, so the selection is emptied after that and
        // then set explicitly.
        list()->clearSelection();
        row->setSelected(true);
        list()->setFocus();
        w->UpdateButtons();
        QCOMPARE(list()->selectedItems().size(), 1);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.use());
        const QString dataDir = m_home.dataDir();
        // Message box requests are answered with true, so a confirmation counts as accepted and
        // none waits for a user.
        setMessageBoxHandler([](const MessageBoxRequest &) { return true; });
        ProgramHome::rejectSettingsDialogs(this);
        m_home.accepted([&](Dbfunc &db) {
            const int account = db.insertRecord({ { "platform", "markt.de" }, { "username", "laden" },
                                                  { "accountname", "Laden" }, { "active", 1 } },
                                                QStringLiteral("accounts"));
            // Two ended ads without platform ids, each with an ended platform
            // row; the first is deleted in the last test.
            for (const auto &ended : { qMakePair(QStringLiteral("Lampe"), 45), qMakePair(QStringLiteral("Regal"), 149) }) {
                endedAds << db.insertRecord({ { "title", ended.first }, { "folder", -8 }, { "price", ended.second },
                                              { "ebay_active", 0 } },
                                            QStringLiteral("items"));
                db.insertRecord({ { "ip_parentid", endedAds.last() }, { "ip_platformtype", "shpock" }, { "ip_active", 0 } },
                                QStringLiteral("ip_items_platforms"));
            }
            for (int i = 0; i < 3; ++i)
                ads << db.insertRecord({ { "title", QStringLiteral("Fahrrad %1").arg(i) }, { "folder", -9 },
                                         { "folderactive", 0 }, { "price", 90 + i }, { "ebay_active", 0 },
                                         { "account_marktde", account }, { "marktde_active", 1 },
                                         { "marktdeid", QString::number(7000 + i) }, { "marktdestate", "ACTIVE" } },
                                       QStringLiteral("items"));
        });
        w = new MainWindow;
        QVERIFY(!w->startupFailed());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // Shortcuts need the active window.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        // Three rows mean the list shows folder -9; the two ended ads in -8 are not among them.
        // The check retries because the list may fill after the window is up.
        QTRY_COMPARE(list()->topLevelItemCount(), 3);
    }

    void cleanupTestCase()
    {
        // The window goes before the handler is reset, so a message box raised while it closes
        // still gets an answer.
        delete w;
        setMessageBoxHandler({});
    }

    void pauseByShortcut()
    {
        select(ads.at(0));
        w->UpdateButtons();
        auto *pause = w->findChild<QAction *>(QStringLiteral("actionPausieren"), Qt::FindDirectChildrenOnly);
        QVERIFY(pause->isEnabled());
        QCOMPARE(pause->text(), QStringLiteral("Reservieren"));
        // Taken before the key press, so the test needs the count to rise by one and not a fixed
        // number.
        const int pausedBefore = w->folderModel->findFolder(-7)->count;
        QTest::keyClick(list(), Qt::Key_B, Qt::ControlModifier);
        // Compared without waiting: the adapter call and the database changes must be finished
        // when keyClick returns.
        QCOMPARE(apis.script().callLines(), QStringList{ QStringLiteral("markt.de#1 pauseAd(7000)") });
        QCOMPARE(column(ads.at(0), "folder"), QStringLiteral("-7"));
        QCOMPARE(column(ads.at(0), "marktdestate"), QStringLiteral("PAUSED"));
        // The open folder is still -9, so the row has to leave the list once the ad has moved to
        // -7.
        QVERIFY(!list()->findRowById(QString::number(ads.at(0))));
        QCOMPARE(w->folderModel->findFolder(-7)->count, pausedBefore + 1);
        QCOMPARE(w->db->countRows(QStringLiteral("SELECT * FROM itemshistory WHERE infotype = 'pause'")), 1);
        // The running flag must be cleared and the list usable again, or the next operation could
        // not start from it.
        QVERIFY(!w->ownAdOperationRunning);
        QVERIFY(list()->isEnabled());
    }

    void endWithTheDialog()
    {
        select(ads.at(1));
        // Drops the pause call recorded by the test before, so the comparison below sees this
        // test's calls alone.
        apis.script().clearCalls();
        bool seen = false;
        // The dialog is modal and keeps keyClick from returning, so it is operated from a timer
        // that fires inside the dialog's event loop. The timer has to be started before the key is
        // pressed.
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            auto *dialog = qobject_cast<EndAd *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // Stopped first, because the qWait below processes events and would let the timer
            // enter this code a second time.
            poll.stop();
            seen = true;
            // The seeded ad has marktde_active 1 and ebay_active 0, so only the markt.de box may
            // be offered.
            QVERIFY(!dialog->findChild<QCheckBox *>(QStringLiteral("EndMarkt"))->isHidden());
            QVERIFY(dialog->findChild<QCheckBox *>(QStringLiteral("EndEbay"))->isHidden());
            // A picture is saved only when KV_SCREENSHOT holds a file path. IsSale is checked just
            // for the picture and unchecked again before Ok is clicked.
            const QString shot = qEnvironmentVariable("KV_SCREENSHOT");
            if (!shot.isEmpty()) {
                dialog->findChild<QCheckBox *>(QStringLiteral("IsSale"))->setChecked(true);
                dialog->findChild<QCheckBox *>(QStringLiteral("Verschicken"))->setChecked(true);
                QTest::qWait(200);
                dialog->grab().save(shot);
                dialog->findChild<QCheckBox *>(QStringLiteral("IsSale"))->setChecked(false);
            }
            // Closing the dialog ends its event loop, and only then does the keyClick that opened
            // it return.
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        });
        poll.start(20);
        QVERIFY(w->findChild<QAction *>(QStringLiteral("actionBeenden"), Qt::FindDirectChildrenOnly)->isEnabled());
        QTest::keyClick(list(), Qt::Key_S, Qt::ControlModifier);
        // Without this check a dialog that never appeared could go unnoticed.
        QVERIFY(seen);
        QCOMPARE(apis.script().callLines(), QStringList{ QStringLiteral("markt.de#1 endAd(7001)") });
        QCOMPARE(column(ads.at(1), "folder"), QStringLiteral("-8"));
        QCOMPARE(column(ads.at(1), "marktdestate"), QStringLiteral("DELETED"));
        QVERIFY(!list()->findRowById(QString::number(ads.at(1))));
        QCOMPARE(qApp->property("windowIsOpen").toInt(), 0);
    }

    void browserFromTheContextMenu()
    {
        UrlRecorder urls;
        select(ads.at(2));
        // The ad list's context menu holds it.
        w->findChild<QAction *>(QStringLiteral("actionIm_Browser_anzeigen"), Qt::FindDirectChildrenOnly)->trigger();
        // A failed comparison leaves the test here, so first() below is not reached when nothing
        // was launched.
        QCOMPARE(urls.launches.size(), 1);
        QVERIFY(urls.openedUrls().first().endsWith(QStringLiteral("/x/x/a/7002/")));
    }

    // After a delete the status line sums the ads selected then: the row
    // that took the deleted one's place, not the deleted ad's price.
    void totalsAfterADelete()
    {
        // Folder -8 now holds three ads: the two seeded ones and the one ended by the earlier
        // test, at price 91.
        FolderTreeItem *ended = w->folderModel->findFolder(-8);
        QVERIFY(ended);
        w->folderTree->on_treeView_clicked(w->folderModel->indexForNode(ended));
        QTRY_VERIFY(list()->findRowById(QString::number(endedAds.at(0))));
        select(endedAds.at(0));
        auto *status = w->findChild<QLabel *>(QStringLiteral("statusTotals"));
        QVERIFY(status);
        QVERIFY2(status->text().contains(QStringLiteral("1 markiert")), qPrintable(status->text()));
        QVERIFY2(status->text().endsWith(QStringLiteral("markiert: 45€")), qPrintable(status->text()));

        w->findChild<QAction *>(QStringLiteral("actionL_schen"), Qt::FindDirectChildrenOnly)->trigger();
        QTRY_VERIFY(!list()->findRowById(QString::number(endedAds.at(0))));
        // In the loop below k is both the index and the expected number of platform rows: 0 for
        // the deleted ad, 1 for the one that stays.
        QCOMPARE(w->db->countRows(QStringLiteral("SELECT id FROM items WHERE id = %1").arg(endedAds.at(0))), 0);
        // Its platform row went with it; the other ad keeps its own.
        for (int k : { 0, 1 })
            QCOMPARE(w->db->countRows(QStringLiteral("SELECT ip_id FROM ip_items_platforms WHERE ip_parentid = %1")
                                          .arg(endedAds.at(k))),
                     k);
        const QList<QTreeWidgetItem *> selected = list()->selectedItems();
        QCOMPARE(selected.size(), 1);
        // After the ad for 45 is gone, the row in its place costs 149 or 91 depending on the
        // list's order. The price is therefore read from the selected row and the status text is
        // checked against it.
        const int price = selected.first()->data(0, PriceRole).toString().toInt();
        QVERIFY(price != 45);
        const QString text = status->text();
        QVERIFY2(text.contains(QStringLiteral("1 markiert")), qPrintable(text));
        QVERIFY2(text.endsWith(QStringLiteral("markiert: %1€").arg(price)), qPrintable(text));
    }
};

QTEST_MAIN(TestMainWindowAdOps)
#include "tst_mainwindow_adops.moc"
