/*
 * Runs one import from a fake Afterbuy server through the started main window and follows the data
 * from the server into folders, ads, activity entries and the visible list. The set-up fills the
 * fake, points the service address at it and saves the interface before the window is started,
 * because the import begins with the start. The uid that saving yields is the link between the
 * interface and its folders, whose external ids begin with it.
 */
#include "MainWindow.h"
#include "NewsListItemModel.h"
#include "ProgramHome.h"
#include "ShopImportWindow.h"
#include "WorkerThreads.h"

#include "FakeAfterbuy.h"

#include "adlist/ItemListWidget.h"
#include "common/ServiceEndpoints.h"
#include "common/WorkerWait.h"
#include "db/Dbfunc.h"
#include "db/ShopInterface.h"
#include "folders/FolderModel.h"
#include "folders/FolderTreeItem.h"
#include "settings/SettingsDialogRun.h"
#include "widgets/MessageBoxes.h"

#include <QTreeView>
#include <QtTest>

using namespace ShopImportWindow;

// An Afterbuy interface in the running program: the shop worker the window
// starts reads the catalogs and products from the Afterbuy fake, the
// catalogs become folders of the tree, the products ads in them and entries
// of the activity list.
class TestMainWindowAfterbuyImport : public QObject
{
    Q_OBJECT

    ProgramHome m_home;
    // Lives as long as the test object, so it still answers while the window is being closed in
    // the clean-up.
    FakeAfterbuy m_afterbuy;
    MainWindow *w = nullptr;
    // Filled from the saved interface; stays empty if saving fails.
    QString m_uid;

    // Finds the folder by uid, underscore and catalog id, so catalog "10" is looked up as the uid
    // followed by "_10".
    FolderTreeItem *folder(const QString &catalog) const
    {
        return w->folderModel->findFolderByExternalId(m_uid + QLatin1Char('_') + catalog);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.use());
        m_afterbuy.addCatalog(QStringLiteral("10"), QStringLiteral("Möbel"));
        // Added with "0" as third argument, while the catalog above has none; both are expected
        // directly below the root folder.
        m_afterbuy.addCatalog(QStringLiteral("11"), QStringLiteral("Lampen"), QStringLiteral("0"));
        // Two products share catalog 10, one is in 11, and "Rest" has catalog 0, which stands for
        // no catalog and must lead to the folder "xxx".
        const struct
        {
            const char *id;
            const char *catalog;
            const char *name;
        } products[] = { { "1", "10", "Stuhl" }, { "2", "10", "Tisch" }, { "3", "11", "Leuchte" }, { "4", "0", "Rest" } };
        for (const auto &p : products) {
            FakeAfterbuy::Product product;
            product.id = QLatin1String(p.id);
            product.name = QString::fromUtf8(p.name);
            product.catalogs = QStringList{ QLatin1String(p.catalog) };
            m_afterbuy.addProduct(product);
        }
        // Has to be set before the window starts, since the import asks this address.
        ServiceEndpoints::instance().setUrl(QStringLiteral("afterbuyapi"), m_afterbuy.address());
        m_home.accepted([&](Dbfunc &db) {
            ShopInterface shop;
            shop.type = QStringLiteral("afterbuy");
            shop.name = QStringLiteral("Afterbuy");
            // The numbered fields carry the fake's own credentials: 1 and 2 for the partner, 3 and
            // 4 for the user.
            shop.setField(1, m_afterbuy.partnerId);
            shop.setField(2, m_afterbuy.partnerPassword);
            shop.setField(3, m_afterbuy.userId);
            shop.setField(4, m_afterbuy.userPassword);
            QString error;
            // A failure here leaves only the lambda. The check of m_uid after it is what stops the
            // set-up.
            QVERIFY2(shop.save(db, &error), qPrintable(error));
            m_uid = shop.uid;
        });
        QVERIFY(!m_uid.isEmpty());
        ShopImportWindow::quietPeers();
    }

    void cleanupTestCase()
    {
        // The window is closed while the fake's address is still set; the addresses are reloaded
        // only afterwards.
        QVERIFY(ShopImportWindow::close(w));
        ServiceEndpoints::instance().reload();
        ShopImportWindow::restorePeers();
    }

    void cycleFillsTreeAdsAndActivity()
    {
        QVERIFY(ShopImportWindow::start(w));

        // The expected titles are in alphabetical order, not in the order the products were added.
        // The long limit covers the whole import, which runs beside the test.
        QTRY_COMPARE_WITH_TIMEOUT(entries(w, QStringLiteral("newafterbuy")), (QStringList{ "Leuchte", "Rest", "Stuhl", "Tisch" }), 30000);
        QVERIFY2(failures(w).isEmpty(), qPrintable(failures(w)));
        // One catalog request and page 1 alone show that a single pass fetched everything.
        QCOMPARE(m_afterbuy.catalogCalls, 1);
        QCOMPARE(m_afterbuy.pagesAsked, QList<int>{ 1 });

        // The catalogs and the folder for products without one, below the
        // interface's root folder.
        FolderTreeItem *root = w->folderModel->findFolderByExternalId(m_uid + QStringLiteral("_0"));
        QVERIFY(root);
        FolderTreeItem *furniture = folder(QStringLiteral("10"));
        FolderTreeItem *lamps = folder(QStringLiteral("11"));
        FolderTreeItem *rest = folder(QStringLiteral("xxx"));
        QVERIFY(furniture && lamps && rest);
        QCOMPARE(furniture->name, QStringLiteral("Möbel"));
        QCOMPARE(furniture->parentItem(), root);
        QCOMPARE(lamps->parentItem(), root);
        QCOMPARE(rest->parentItem(), root);
        QVERIFY(furniture->id > 0 && lamps->id > 0 && rest->id > 0);

        // The ads in their folders, counted in the tree and listed when the
        // folder is opened.
        QCOMPARE(titlesIn(w, furniture->id), (QStringList{ "Stuhl", "Tisch" }));
        QCOMPARE(titlesIn(w, lamps->id), QStringList{ "Leuchte" });
        QCOMPARE(titlesIn(w, rest->id), QStringList{ "Rest" });
        // Retried, because the tree's counts may follow the stored ads with a delay.
        QTRY_COMPARE(furniture->count, 2);
        QTRY_COMPARE(lamps->count, 1);

        auto *tree = w->findChild<QTreeView *>(QStringLiteral("treeView"));
        auto *list = w->findChild<ItemListWidget *>(QStringLiteral("itemlist"));
        QVERIFY(tree && list);
        const QModelIndex index = w->folderModel->indexForNode(furniture);
        QVERIFY(index.isValid());
        tree->setCurrentIndex(index);
        // Setting the current index does not emit clicked, so the signal a mouse click would send
        // is emitted by hand.
        emit tree->clicked(index);
        QTRY_COMPARE(w->listState.currentFolder, furniture->id);
        // Finishes the filling of the list first, so the row count does not depend on how far it
        // has got.
        list->completeFill();
        QCOMPARE(list->topLevelItemCount(), 2);
    }
};

QTEST_MAIN(TestMainWindowAfterbuyImport)
#include "tst_mainwindow_afterbuyimport.moc"
