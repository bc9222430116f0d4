/*
 * Takes three ads through the update, reinsert, search and replace, retry and cancel operations in
 * one main window. The slots build on each other: the first three each move one ad from folder -9
 * to folder -2, and the last expects to find three ads there, so it cannot run alone and the order
 * must stay. A test picks its ad with select or opens a folder with openFolder, acts by key,
 * signal or menu, and then reads the result from the items table, the list and the folder counts.
 * Message boxes are answered yes by the recorder.
 */
#include "MainWindow.h"
#include "ProgramHome.h"

#include "MessageBoxRecorder.h"

#include "adlist/ItemListControls.h"
#include "adlist/ItemListRole.h"
#include "adlist/ItemListWidget.h"
#include "adops/SearchAndReplace.h"
#include "db/Dbfunc.h"
#include "folders/FolderModel.h"
#include "folders/FolderTreeItem.h"
#include "settings/Setup.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

// The queued and local ad operations as the user reaches them in the real
// main window: keys, the ad list's context menu, folder clicks and the
// badge's re-insertion offer.
class TestMainWindowQueued : public QObject
{
    Q_OBJECT

    ProgramHome m_home;
    MainWindow *w = nullptr;
    MessageBoxRecorder *boxes = nullptr;
    // Ids in the order of insertion; the tests address the ads by position, and position 2 is the
    // one whose state is DELETED.
    QList<int> ads;

    ItemListWidget *list() const { return w->findChild<ItemListWidget *>(QStringLiteral("itemlist")); }
    // The column name is put into the SQL text as it stands, so callers pass literals. Values come
    // back as text, which is why numbers are compared with strings such as "-2".
    QString column(int id, const char *name) const
    {
        return w->db->selectValue(QStringLiteral("SELECT %1 FROM items WHERE id = %2").arg(QLatin1String(name)).arg(id));
    }
    QAction *action(const char *name) const
    {
        // Looks at the window's own children alone, so an action of the same name deeper in the
        // object tree is not picked up.
        return w->findChild<QAction *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    }
    void select(int id)
    {
        QTreeWidgetItem *row = list()->findRowById(QString::number(id));
        QVERIFY(row);
        list()->setCurrentItem(row);
        // Making a row current can select it or leave earlier rows selected; clearing first and
        // then selecting leaves exactly this one row chosen.
        list()->clearSelection();
        row->setSelected(true);
        // Shortcuts reach only the active window; a dialog closed before
        // may have left none active.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        list()->setFocus();
        // Brings the actions' texts and states in line with the new selection, since the tests
        // read them or press their shortcuts right afterwards.
        w->UpdateButtons();
    }
    void openFolder(int id)
    {
        FolderTreeItem *node = w->folderModel->findFolder(id);
        QVERIFY(node);
        const QModelIndex index = w->folderModel->indexForNode(node);
        auto *tree = w->findChild<QTreeView *>(QStringLiteral("treeView"));
        // scrollTo also expands the parents. Without it the row's rectangle could be empty or
        // outside the viewport, and the click would miss the folder.
        tree->scrollTo(index);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(index).center());
        // The folder must have changed before the fill is waited for; otherwise the idle list of
        // the previous folder would pass the second check.
        QTRY_COMPARE(w->listState.currentFolder, id);
        QTRY_VERIFY(!list()->isFilling());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.use());
        const QString dataDir = m_home.dataDir();
        // Recorder and dialog rejection are in place before the window is built, so that nothing
        // shown during its start blocks the test.
        boxes = new MessageBoxRecorder;
        boxes->defaultAnswer = true;
        ProgramHome::rejectSettingsDialogs(this);
        m_home.accepted([&](Dbfunc &db) {
            const int account = db.insertRecord({ { "platform", "markt.de" }, { "username", "laden" },
                                                  { "accountname", "Laden" }, { "active", 1 } },
                                                QStringLiteral("accounts"));
            // For i = 2 this gives "Fahrrad 2", price 92, id 7002 and the state DELETED; the other
            // two ads are ACTIVE.
            for (int i = 0; i < 3; ++i)
                ads << db.insertRecord({ { "title", QStringLiteral("Fahrrad %1").arg(i) }, { "folder", -9 },
                                         { "folderactive", 0 }, { "price", 90 + i }, { "account_marktde", account },
                                         { "marktde_active", 1 }, { "marktdeid", QString::number(7000 + i) },
                                         { "marktdestate", i == 2 ? "DELETED" : "ACTIVE" } },
                                       QStringLiteral("items"));
        });
        w = new MainWindow;
        QVERIFY(!w->startupFailed());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTRY_COMPARE(list()->topLevelItemCount(), 3);
    }

    void cleanupTestCase()
    {
        // The window goes first, so a box shown while it is destroyed still meets the recorder.
        delete w;
        delete boxes;
    }

    void updateByShortcutWakesThePublisher()
    {
        select(ads.at(0));
        QCOMPARE(action("actionHochladen")->text(), QStringLiteral("Aktualisieren"));
        // The spy must exist before the key press, as it counts only what is emitted after its
        // creation. The checks below do not poll: the shortcut has to finish its work before
        // keyClick returns.
        QSignalSpy wake(w, &MainWindow::DoListNow);
        const int outbox = w->folderModel->findFolder(-2)->count;
        QTest::keyClick(list(), Qt::Key_U, Qt::ControlModifier);
        QCOMPARE(column(ads.at(0), "folder"), QStringLiteral("-2"));
        QCOMPARE(column(ads.at(0), "do_update_marktde"), QStringLiteral("1"));
        QCOMPARE(wake.count(), 1);
        QVERIFY(!list()->findRowById(QString::number(ads.at(0))));
        QCOMPARE(w->folderModel->findFolder(-2)->count, outbox + 1);
    }

    void reinsertFromTheBadge()
    {
        auto *controls = w->findChild<ItemListControls *>();
        QVERIFY(controls);
        const int outbox = w->folderModel->findFolder(-2)->count;
        // Stands for the click on the badge and passes the id on the platform, the platform and
        // the ad's own id; 7002 belongs to the third ad. The recorder's yes lets the reinsertion
        // go on.
        emit controls->askReinsert(QStringLiteral("7002"), QStringLiteral("markt.de"), QString::number(ads.at(2)));
        QCOMPARE(boxes->shown.last().title, QStringLiteral("Neu inserieren"));
        QCOMPARE(column(ads.at(2), "folder"), QStringLiteral("-2"));
        // The old platform id has to be gone once the ad waits to be inserted anew.
        QCOMPARE(column(ads.at(2), "marktdeid"), QString());
        QCOMPARE(w->folderModel->findFolder(-2)->count, outbox + 1);
    }

    void searchAndReplaceFromTheContextMenu()
    {
        select(ads.at(1));
        QMenu *menu = w->findChild<ItemListControls *>()->itemListMenu();
        QAction *entry = nullptr;
        for (QAction *a : menu->actions())
            if (a->objectName() == QLatin1String("actionSuchen_und_ersetzen"))
                entry = a;
        QVERIFY(entry && entry->isEnabled());
        // Set before the dialog opens, because the test chooses no field in the dialog itself.
        QSettings().setValue(QStringLiteral("SearchAndReplace/lastsel"), QStringList{ QStringLiteral("Titel") });
        bool seen = false;
        QTimer poll;
        // The trigger below does not return while the modal dialog is open. The timer keeps firing
        // in the dialog's own event loop, fills in the fields and presses Ok, which lets the
        // trigger return.
        connect(&poll, &QTimer::timeout, this, [&] {
            auto *dialog = qobject_cast<SearchAndReplace *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // Stopped before Ok is pressed, so that no further tick works on the same dialog.
            poll.stop();
            seen = true;
            dialog->findChild<QPlainTextEdit *>(QStringLiteral("SearchTextField"))->setPlainText(QStringLiteral("Fahrrad"));
            dialog->findChild<QPlainTextEdit *>(QStringLiteral("ReplaceTextField"))->setPlainText(QStringLiteral("Rad"));
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        });
        poll.start(20);
        entry->trigger();
        QVERIFY(seen);
        QCOMPARE(column(ads.at(1), "title"), QStringLiteral("Rad 1"));
        QCOMPARE(column(ads.at(1), "folder"), QStringLiteral("-2"));
        QCOMPARE(qApp->property("windowIsOpen").toInt(), 0);
    }

    void retryAndCancelInTheOutbox()
    {
        openFolder(-2);
        // One ad each from the update, the reinsertion and the replacement.
        QCOMPARE(list()->topLevelItemCount(), 3);
        select(ads.at(0));
        QCOMPARE(action("actionHochladen")->text(), QStringLiteral("Erneut probieren"));
        // Puts the ad into a failed state directly in the database, so that the same Ctrl+U now
        // has something to retry.
        w->db->execSql(QStringLiteral("UPDATE items SET is_edit = 1, lasterror = 'Fehler' WHERE id = %1").arg(ads.at(0)));
        QTest::keyClick(list(), Qt::Key_U, Qt::ControlModifier);
        QCOMPARE(column(ads.at(0), "is_edit"), QStringLiteral("0"));
        // The row in the list has to show the retry as well, not just the table.
        QVERIFY(list()->findRowById(QString::number(ads.at(0)))->data(0, LastErrorRole).toString().startsWith("WILLSEND"));

        QCOMPARE(action("actionL_schen")->text(), QStringLiteral("Inserieren abbrechen"));
        QTest::keyClick(list(), Qt::Key_Delete);
        QCOMPARE(boxes->shown.last().title, QStringLiteral("Inserieren abbrechen"));
        // Cancelling returns the ad to folder -9, and the open list drops from three rows to two.
        QCOMPARE(column(ads.at(0), "folder"), QStringLiteral("-9"));
        QCOMPARE(list()->topLevelItemCount(), 2);
    }
};

QTEST_MAIN(TestMainWindowQueued)
#include "tst_mainwindow_queued.moc"
