/*
 * Runs one real main window through the switch from the ad list to the message centre and back.
 * initTestCase stores one ad in each of two folders before the window opens and keeps their ids in
 * m_adOfFolder. The four data rows share that window and pair each folder with each way back, so
 * every row first clicks its folder and sets the selection itself.
 */
#include "MainWindow.h"
#include "ProgramHome.h"

#include "adlist/ItemListWidget.h"
#include "db/Dbfunc.h"
#include "folders/FolderModel.h"
#include "folders/FolderTreeController.h"
#include "folders/FolderTreeItem.h"
#include "messages/Conversations.h"
#include "widgets/MessageBoxes.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QtTest>

// "Konversationen zur Anzeige..." on an ad of the active or the reserved
// folder puts the message centre in place of the ad list; "Zurück zur
// Anzeige", or a click on the folder, brings the ad list back, in the real
// main window.
class TestMainWindowBackToAd : public QObject
{
    Q_OBJECT

    ProgramHome m_home;
    // Null until initTestCase has stored the ads; the helpers below dereference it unchecked.
    MainWindow *w = nullptr;
    // Folder id to the database id of the ad stored there; findRowById takes that id as a string.
    QMap<int, int> m_adOfFolder;

    ItemListWidget *list() const { return w->findChild<ItemListWidget *>(QStringLiteral("itemlist")); }
    QWidget *adArea() const { return w->findChild<QWidget *>(QStringLiteral("splitter")); }
    Conversations *centre() const { return w->findChild<Conversations *>(); }
    // Calls the tree's click slot directly with the node's index, without a mouse event. A failed
    // QVERIFY leaves only this helper, so the calling test runs on.
    void clickFolder(int folder)
    {
        FolderTreeItem *node = w->folderModel->findFolder(folder);
        QVERIFY(node);
        w->folderTree->on_treeView_clicked(w->folderModel->indexForNode(node));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.use());
        // Installed before the window exists, so a message box raised while it starts is answered
        // with true instead of waiting for a user.
        setMessageBoxHandler([](const MessageBoxRequest &) { return true; });
        ProgramHome::rejectSettingsDialogs(this);
        m_home.accepted([this](Dbfunc &db) {
            const int account = db.insertRecord({ { "platform", "markt.de" }, { "username", "laden" },
                                                  { "accountname", "Laden" }, { "active", 1 } },
                                                QStringLiteral("accounts"));
            // The folder number also keeps the two ads apart: -9 gives marktdeid 7000 - (-9) =
            // 7009, and -7 gives 7007.
            for (const auto &ad : { qMakePair(-9, QStringLiteral("ACTIVE")), qMakePair(-7, QStringLiteral("PAUSED")) })
                m_adOfFolder.insert(ad.first,
                                    db.insertRecord({ { "title", QStringLiteral("Sofa %1").arg(ad.first) },
                                                      { "folder", ad.first }, { "folderactive", 0 }, { "price", 90 },
                                                      { "ebay_active", 0 }, { "account_marktde", account },
                                                      { "marktde_active", 1 },
                                                      { "marktdeid", QString::number(7000 - ad.first) },
                                                      { "marktdestate", ad.second } },
                                                    QStringLiteral("items")));
        });
        w = new MainWindow;
        QVERIFY(!w->startupFailed());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(centre());
    }

    void cleanupTestCase()
    {
        // The window goes first, so the handler still answers a box raised while it is destroyed.
        // Deleting null is harmless if initTestCase stopped early.
        delete w;
        setMessageBoxHandler({});
    }

    void adListComesBack_data()
    {
        QTest::addColumn<int>("folder");
        QTest::addColumn<bool>("byButton");
        QTest::newRow("Aktiv, Zurück zur Anzeige") << -9 << true;
        QTest::newRow("Reserviert, Zurück zur Anzeige") << -7 << true;
        QTest::newRow("Aktiv, folder clicked") << -9 << false;
        QTest::newRow("Reserviert, folder clicked") << -7 << false;
    }
    void adListComesBack()
    {
        QFETCH(int, folder);
        QFETCH(bool, byButton);
        const QString id = QString::number(m_adOfFolder.value(folder));
        clickFolder(folder);
        // Polls because the row may appear only after events have been processed.
        QTRY_VERIFY(list()->findRowById(id));
        QTreeWidgetItem *row = list()->findRowById(id);
        list()->setCurrentItem(row);
        // Making a row current can also change the selection; clearing it and then selecting the
        // row leaves exactly this ad selected.
        list()->clearSelection();
        row->setSelected(true);
        w->UpdateButtons();
        auto *show = w->findChild<QAction *>(QStringLiteral("actionKonversationen_zur_Anzeige"),
                                             Qt::FindDirectChildrenOnly);
        QVERIFY(show->isEnabled());
        show->trigger();
        QVERIFY(centre()->isVisible());
        // isHidden() asks whether the widget itself was hidden, whereas isVisible() would also be
        // false because of a hidden parent.
        QVERIFY(adArea()->isHidden());
        auto *back = centre()->findChild<QAbstractButton *>(QStringLiteral("BackToAd"));
        QVERIFY(back && back->isVisible());

        if (byButton)
            back->click();
        else
            clickFolder(folder);
        QTRY_VERIFY(centre()->isHidden());
        QVERIFY(adArea()->isVisible());
        QCOMPARE(w->listState.currentFolder, folder);
        QTRY_VERIFY(list()->findRowById(id));
        // back was found inside the message centre, so it must be out of sight once the centre is
        // hidden.
        QVERIFY(!back->isVisible());
    }
};

QTEST_MAIN(TestMainWindowBackToAd)
#include "tst_mainwindow_backtoad.moc"
