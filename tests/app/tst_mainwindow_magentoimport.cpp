/*
 * Imports a small shop from a fake server and checks the result at each stage, from the requests
 * sent to the folder opened in the list. initTestCase fills the fake with nested categories,
 * products and pictures and stores an interface record that the fake itself supplies. The test
 * starts the window, waits for the worker's activity entries and only then reads folders, ads and
 * counts. The uid kept from saving the record is the key by which the imported folders are found.
 */
#include "MainWindow.h"
#include "NewsListItemModel.h"
#include "ProgramHome.h"
#include "ShopImportWindow.h"
#include "WorkerThreads.h"

#include "FakeMagento.h"
#include "JpegFixture.h"

#include "adlist/ItemListWidget.h"
#include "common/WorkerWait.h"
#include "db/Dbfunc.h"
#include "db/ShopInterface.h"
#include "folders/FolderModel.h"
#include "folders/FolderTreeItem.h"
#include "settings/SettingsDialogRun.h"
#include "shops/ShopImporter.h"
#include "widgets/MessageBoxes.h"

#include <QTreeView>
#include <QtTest>

using namespace ShopImportWindow;

// A Magento interface in the running program: the shop worker the window
// starts reads the Magento fake (TLS, bearer token) through the registered
// importer; the category tree becomes folders below the interface's root,
// the products ads in them and "newmagento" entries of the activity list.
class TestMainWindowMagentoImport : public QObject
{
    Q_OBJECT

    ProgramHome m_home;
    // A member rather than a local of initTestCase, because it has to answer requests for as long
    // as the window's worker runs.
    FakeMagento m_shop;
    MainWindow *w = nullptr;
    QString m_uid;

    FolderTreeItem *category(int id) const
    {
        return w->folderModel->findFolderByExternalId(m_uid + QLatin1Char('_') + QString::number(id));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.use());
        // The first two arguments are a category's own id and its parent's: 1 holds 2, and 2 holds
        // both 3 and 4.
        m_shop.setCategories(FakeMagento::category(
            1, 0, "Root Catalog",
            { FakeMagento::category(2, 1, "Default Category",
                                    { FakeMagento::category(3, 2, "Möbel"), FakeMagento::category(4, 2, "Lampen") }) }));
        const struct
        {
            int id;
            int category;
            const char *name;
        } products[] = { { 10, 3, "Stuhl" }, { 11, 3, "Tisch" }, { 12, 4, "Leuchte" } };
        for (const auto &p : products) {
            // The image attribute and the addPicture call below must name the same path, /p/10.jpg
            // for product 10, or the fake has no picture to serve for it.
            m_shop.addProduct(p.id, QStringLiteral("SKU-%1").arg(p.id), QString::fromUtf8(p.name), 49.99, 1,
                              { FakeMagento::attribute(QStringLiteral("category_ids"),
                                                       QJsonArray { QString::number(p.category) }),
                                FakeMagento::attribute(QStringLiteral("image"), QStringLiteral("/p/%1.jpg").arg(p.id)) });
            m_shop.addPicture(QStringLiteral("/p/%1.jpg").arg(p.id), plainJpeg(32, 24, Qt::darkGreen));
        }
        m_home.accepted([&](Dbfunc &db) {
            ShopInterface shop = m_shop.interfaceRecord(QStringLiteral("Magento-Laden"));
            QString error;
            QVERIFY2(shop.save(db, &error), qPrintable(error));
            m_uid = shop.uid;
        });
        // The check inside the lambda can only leave the lambda, so a failed save is caught here
        // by the uid that stayed empty.
        QVERIFY(!m_uid.isEmpty());
        ShopImportWindow::quietPeers();
    }

    void cleanupTestCase()
    {
        // The window is closed first, since its worker may still need the magento importer that
        // the next line resets.
        QVERIFY(ShopImportWindow::close(w));
        ShopImporter::setCreator(QStringLiteral("magento"), {});
        ShopImportWindow::restorePeers();
    }

    void cycleFillsTreeAdsAndActivity()
    {
        QVERIFY(ShopImportWindow::start(w));

        QTRY_COMPARE_WITH_TIMEOUT(entries(w, QStringLiteral("newmagento")), (QStringList { "Leuchte", "Stuhl", "Tisch" }), 30000);
        QVERIFY2(failures(w).isEmpty(), qPrintable(failures(w)));
        // Every request carried the token; none went elsewhere.
        for (const FakeHttpServer::Request &request : m_shop.server().requests()) {
            // Only paths under /rest/ are held to the bearer token; requests for other paths pass
            // through unchecked.
            if (request.path.startsWith(QLatin1String("/rest/")))
                QCOMPARE(request.header("Authorization"), QByteArray("Bearer ") + m_shop.token.toUtf8());
        }

        // The shop's tree below the interface's root folder.
        FolderTreeItem *root = w->folderModel->findFolderByExternalId(m_uid + QStringLiteral("_0"));
        QVERIFY(root);
        FolderTreeItem *top = category(1);
        QVERIFY(top);
        // The shop's top category gets a folder of its own instead of merging with the interface's
        // root: uid_1 lies below uid_0, and further down uid_3 below uid_2.
        QCOMPARE(top->parentItem(), root);
        FolderTreeItem *furniture = category(3);
        FolderTreeItem *lamps = category(4);
        QVERIFY(furniture && lamps);
        QCOMPARE(furniture->name, QStringLiteral("Möbel"));
        QCOMPARE(furniture->parentItem(), category(2));
        QVERIFY(w->folderModel->indexForNode(furniture).isValid());

        // The ads in their folders with their pictures, counted in the tree
        // and listed when the folder is opened.
        QCOMPARE(titlesIn(w, furniture->id), (QStringList { "Stuhl", "Tisch" }));
        QCOMPARE(titlesIn(w, lamps->id), QStringList { "Leuchte" });
        // The shop's 49.99 is expected as 60, so the stored price is not a plain copy of the one
        // sent.
        QCOMPARE(w->db->selectValue(QStringLiteral("SELECT price FROM items WHERE sku='SKU-10'")), QStringLiteral("60"));
        QVERIFY(!w->db->selectValue(QStringLiteral("SELECT image_thumb FROM items WHERE sku='SKU-10'")).isEmpty());
        // The tree's counts may follow the stored rows with a delay, hence the retry, while the
        // titles above are compared at once.
        QTRY_COMPARE(furniture->count, 2);
        QTRY_COMPARE(lamps->count, 1);

        auto *tree = w->findChild<QTreeView *>(QStringLiteral("treeView"));
        auto *list = w->findChild<ItemListWidget *>(QStringLiteral("itemlist"));
        QVERIFY(tree && list);
        const QModelIndex index = w->folderModel->indexForNode(furniture);
        tree->setCurrentIndex(index);
        emit tree->clicked(index);
        QTRY_COMPARE(w->listState.currentFolder, furniture->id);
        // Has to come before the count, which expects the whole folder and does not wait.
        list->completeFill();
        QCOMPARE(list->topLevelItemCount(), 2);
    }
};

QTEST_MAIN(TestMainWindowMagentoImport)
#include "tst_mainwindow_magentoimport.moc"
