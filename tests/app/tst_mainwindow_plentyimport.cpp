/*
 * Fills a fake shop with three categories and three articles, saves its interface record in the
 * program's database, then starts the main window and waits for the import to arrive. The uid of
 * the saved record links both halves, since the imported folders are looked up by it. The checks
 * follow the data: first the activity list, which shows that the articles came through, then
 * folders, ads and counts, and last the ad list after a folder click. The window is closed before
 * the replaced peers are restored.
 */
#include "MainWindow.h"
#include "NewsListItemModel.h"
#include "ProgramHome.h"
#include "ShopImportWindow.h"
#include "WorkerThreads.h"

#include "FakePlentymarkets.h"

#include "adlist/ItemListWidget.h"
#include "common/WorkerWait.h"
#include "db/Dbfunc.h"
#include "db/ShopInterface.h"
#include "folders/FolderModel.h"
#include "folders/FolderTreeItem.h"
#include "settings/SettingsDialogRun.h"
#include "widgets/MessageBoxes.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTreeView>
#include <QtTest>

using namespace ShopImportWindow;

// A plentymarkets interface in the running program: the shop worker the
// window starts logs in to the shop (a local fake over TLS), its categories
// become folders of the tree, its articles' variations ads in them and
// entries of the activity list.
class TestMainWindowPlentyImport : public QObject
{
    Q_OBJECT

    ProgramHome m_home;
    FakePlentymarkets m_shop;
    // Null until ShopImportWindow::start sets it in the test; the clean-up passes it to close.
    MainWindow *w = nullptr;
    QString m_uid;

    FolderTreeItem *category(int id) const
    {
        // A folder's external id is the uid, an underscore and the shop's category id, so category
        // 2 is found as the uid followed by "_2".
        return w->folderModel->findFolderByExternalId(m_uid + QLatin1Char('_') + QString::number(id));
    }
    static QJsonObject article(int id, const QString &name)
    {
        return QJsonObject{ { "id", id },
                            { "texts", QJsonArray{ QJsonObject{ { "lang", "de" }, { "name1", name },
                                                                { "description", "<p>Guter Zustand</p>" } } } } };
    }
    static QJsonObject variation(int id, bool main, double price, int category)
    {
        // The number is derived from the id: 100 gives "A-100". Price and category each go in as a
        // list with one entry, and the net stock is fixed at 3.
        return QJsonObject{ { "id", id },
                            { "isMain", main },
                            { "isActive", true },
                            { "number", QStringLiteral("A-%1").arg(id) },
                            { "variationSalesPrices", QJsonArray{ QJsonObject{ { "salesPriceId", 1 }, { "price", price } } } },
                            { "variationCategories", QJsonArray{ QJsonObject{ { "categoryId", category } } } },
                            { "stock", QJsonArray{ QJsonObject{ { "netStock", 3 } } } } };
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.use());
        // The second argument is the parent's id: Stühle (2) hangs below Möbel (1), while parent 0
        // puts a category directly below the interface's root folder.
        m_shop.addCategory(1, 0, QStringLiteral("Möbel"));
        m_shop.addCategory(2, 1, QStringLiteral("Stühle"));
        m_shop.addCategory(3, 0, QStringLiteral("Lampen"));
        m_shop.addItem(article(10, QStringLiteral("Stuhl")), { variation(100, true, 49.9, 2) });
        m_shop.addItem(article(11, QStringLiteral("Tisch")), { variation(110, true, 120, 1) });
        m_shop.addItem(article(12, QStringLiteral("Leuchte")), { variation(120, true, 30, 3) });
        m_home.accepted([&](Dbfunc &db) {
            ShopInterface shop = m_shop.interfaceRecord(QStringLiteral("Plenty"));
            QString error;
            QVERIFY2(shop.save(db, &error), qPrintable(error));
            m_uid = shop.uid;
        });
        // A failed check inside the lambda returns from the lambda alone, so the uid stays empty
        // and this line stops the set-up.
        QVERIFY(!m_uid.isEmpty());
        ShopImportWindow::quietPeers();
    }

    void cleanupTestCase()
    {
        QVERIFY(ShopImportWindow::close(w));
        ShopImportWindow::restorePeers();
    }

    void cycleFillsTreeAdsAndActivity()
    {
        QVERIFY(ShopImportWindow::start(w));

        // The import runs in a worker, so the entries are polled for up to 30 seconds. They are
        // expected by title, not in the order the articles were added.
        QTRY_COMPARE_WITH_TIMEOUT(entries(w, QStringLiteral("newplentymarkets")), (QStringList{ "Leuchte", "Stuhl", "Tisch" }), 30000);
        QVERIFY2(failures(w).isEmpty(), qPrintable(failures(w)));
        // Logged in, then the article import's refresh.
        QCOMPARE(m_shop.tokensIssued, 2);

        // No category 0 was added to the shop: this folder stands for the interface itself and
        // bears its name.
        FolderTreeItem *root = w->folderModel->findFolderByExternalId(m_uid + QStringLiteral("_0"));
        QVERIFY(root);
        QCOMPARE(root->name, QStringLiteral("Plenty"));
        FolderTreeItem *furniture = category(1);
        FolderTreeItem *chairs = category(2);
        FolderTreeItem *lamps = category(3);
        QVERIFY(furniture && chairs && lamps);
        QCOMPARE(chairs->name, QStringLiteral("Stühle"));
        QCOMPARE(furniture->parentItem(), root);
        QCOMPARE(chairs->parentItem(), furniture);
        QCOMPARE(lamps->parentItem(), root);

        QCOMPARE(titlesIn(w, chairs->id), QStringList{ "Stuhl" });
        QCOMPARE(titlesIn(w, furniture->id), QStringList{ "Tisch" });
        QCOMPARE(titlesIn(w, lamps->id), QStringList{ "Leuchte" });
        // The shop's 49.9 is expected as 49: the fraction is cut off, where rounding would give
        // 50.
        QCOMPARE(w->db->selectValue(QStringLiteral("SELECT price FROM items WHERE title='Stuhl'")), QStringLiteral("49"));
        // The tree's counts may follow later than the rows in the database, so they are polled.
        QTRY_COMPARE(furniture->count, 1);
        QTRY_COMPARE(lamps->count, 1);

        auto *tree = w->findChild<QTreeView *>(QStringLiteral("treeView"));
        auto *list = w->findChild<ItemListWidget *>(QStringLiteral("itemlist"));
        QVERIFY(tree && list);
        const QModelIndex index = w->folderModel->indexForNode(lamps);
        tree->setCurrentIndex(index);
        // Setting the current index does not emit clicked, so the signal is sent by hand.
        emit tree->clicked(index);
        QTRY_COMPARE(w->listState.currentFolder, lamps->id);
        list->completeFill();
        QCOMPARE(list->topLevelItemCount(), 1);
    }
};

QTEST_MAIN(TestMainWindowPlentyImport)
#include "tst_mainwindow_plentyimport.moc"
