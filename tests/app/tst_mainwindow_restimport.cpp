/*
 * Imports two fake shops in a single run of the main window and checks each in a data row of its
 * own. Both fakes are filled and their interface records saved before the window exists. The uid
 * kept for each kind is the key by which the test finds that shop's folders and ads again. The
 * window is started by the first data row and kept for the next, so both rows look at the same
 * database and tree. At the end the window is closed before the importer creators are reset and
 * the peers restored.
 */
#include "MainWindow.h"
#include "NewsListItemModel.h"
#include "ProgramHome.h"
#include "ShopImportWindow.h"
#include "WorkerThreads.h"

#include "FakeShopware.h"
#include "FakeWooCommerce.h"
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

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QTreeView>
#include <QtTest>

using namespace ShopImportWindow;

// A Shopware and a WooCommerce interface in the running program: the shop
// worker the window starts imports both through their real importers
// against the shop fakes; the categories become folders of the tree below
// each interface's root, the articles ads in them (with their first
// picture) and entries of the activity list. Both shops hold the same
// categories ("Möbel" 3 with "Sofas" 5 below it) and three articles.
class TestMainWindowRestImport : public QObject
{
    Q_OBJECT

    ProgramHome m_home;
    // Stays null until the first data row starts the window; later rows reuse it.
    MainWindow *w = nullptr;
    // Both fakes are created as children of the test object, which deletes them, so the clean-up
    // does not.
    FakeShopware *m_shopware = nullptr;
    FakeWooCommerce *m_woo = nullptr;
    QHash<QString, QString> m_uids; // by kind

    FolderTreeItem *folder(const QString &kind, const QString &tail) const
    {
        // The tail is the shop's category id: "5" finds the Sofas folder of the given kind. Both
        // shops use the same ids, and the uid in front keeps them apart.
        return w->folderModel->findFolderByExternalId(m_uids.value(kind) + QLatin1Char('_') + tail);
    }

    void fillShopware()
    {
        m_shopware = new FakeShopware(this);
        // Shopware has a real root category, 1, with -1 as its parent. Möbel and Sofas hang below
        // it, and the import turns it into the interface's root folder.
        m_shopware->addCategory(1, -1, QStringLiteral("Root"));
        m_shopware->addCategory(3, 1, QStringLiteral("Möbel"));
        m_shopware->addCategory(5, 3, QStringLiteral("Sofas"));
        m_shopware->server().on("GET", QStringLiteral("/pics/sofa.jpg"), 200, plainJpeg(40, 30, Qt::red), "image/jpeg");
        // Article 17 names its picture by media id 31, and this entry leads from that id to the
        // address at which the fake serves the file.
        m_shopware->setMedia(31, m_shopware->url(QStringLiteral("/pics/sofa.jpg")));
        const struct
        {
            int id;
            int category;
            const char *name;
        } articles[] = { { 17, 5, "Sofa Eins" }, { 18, 5, "Sofa Zwei" }, { 19, 3, "Tisch" } };
        for (const auto &a : articles) {
            // An article is stored in two parts under the same id: this short entry and the
            // details set at the end of the loop. Id 17 gets the number "SW-17".
            m_shopware->addArticle(QJsonObject { { "id", a.id }, { "active", true }, { "changed", "2024-05-01T10:00:00+0200" },
                                                 { "mainDetail", QJsonObject { { "inStock", 2 } } } });
            QJsonObject details {
                { "name", QString::fromUtf8(a.name) },
                { "tax", QJsonObject { { "tax", "19.00" } } },
                { "categories", QJsonArray { QJsonObject { { "id", a.category } } } },
                { "mainDetail", QJsonObject { { "number", QStringLiteral("SW-%1").arg(a.id) }, { "inStock", 2 },
                                              { "prices", QJsonArray { QJsonObject { { "price", 100 }, { "customerGroupKey", "EK" } } } } } },
            };
            // One article with a picture is enough; the picture check in the test asks for 17 by
            // its external id.
            if (a.id == 17)
                details.insert(QStringLiteral("images"),
                               QJsonArray { QJsonObject { { "mediaId", 31 }, { "path", "sofa" }, { "extension", "jpg" }, { "main", 1 } } });
            m_shopware->setDetails(a.id, details);
        }
    }

    void fillWooCommerce()
    {
        m_woo = new FakeWooCommerce(QStringLiteral("v3"), this);
        // Parent 0 marks a top category here. Unlike in the Shopware fake no root category is
        // added, which is why the expected root folder ends in "_0".
        m_woo->addCategory(3, 0, QStringLiteral("Möbel"));
        m_woo->addCategory(5, 3, QStringLiteral("Sofas"));
        m_woo->server().on("GET", QStringLiteral("/pics/sofa.jpg"), 200, plainJpeg(40, 30, Qt::blue), "image/jpeg");
        const struct
        {
            int id;
            int category;
            const char *name;
        } products[] = { { 17, 5, "Sofa Eins" }, { 18, 5, "Sofa Zwei" }, { 19, 3, "Tisch" } };
        for (const auto &p : products) {
            QJsonObject product { { "id", p.id }, { "name", QString::fromUtf8(p.name) }, { "price", "119" },
                                  { "status", "publish" }, { "manage_stock", true }, { "stock_quantity", 2 },
                                  { "date_modified", "2024-05-01T10:00:00" },
                                  { "categories", QJsonArray { QJsonObject { { "id", p.category } } } } };
            // The picture is named in the product itself, so no separate media entry is needed.
            if (p.id == 17)
                product.insert(QStringLiteral("images"), QJsonArray { QJsonObject { { "src", "/pics/sofa.jpg" } } });
            m_woo->addProduct(product);
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.use());
        fillShopware();
        fillWooCommerce();
        m_home.accepted([&](Dbfunc &db) {
            ShopInterface shopware = m_shopware->interfaceRecord(QStringLiteral("Sofaladen"));
            ShopInterface woo = m_woo->interfaceRecord(QStringLiteral("Möbelhaus"));
            // The loop runs over pointers so that save works on the two records themselves; a list
            // of values would hold copies. The uid is read after a successful save and filed under
            // the shop's type, the same word the data rows use as kind.
            for (ShopInterface *shop : { &shopware, &woo }) {
                QString error;
                QVERIFY2(shop->save(db, &error), qPrintable(error));
                m_uids.insert(shop->type, shop->uid);
            }
        });
        // A failed save leaves just the lambda, so a missing uid is caught here before any window
        // starts.
        QVERIFY(!m_uids.value(QStringLiteral("shopware")).isEmpty());
        QVERIFY(!m_uids.value(QStringLiteral("woocommerce")).isEmpty());
        ShopImportWindow::quietPeers();
    }

    void cleanupTestCase()
    {
        QVERIFY(ShopImportWindow::close(w));
        // Cleared after the window is closed, since its shop worker imports through the importers
        // of these kinds.
        ShopImporter::setCreator(QStringLiteral("shopware"), {});
        ShopImporter::setCreator(QStringLiteral("woocommerce"), {});
        ShopImportWindow::restorePeers();
    }

    void cycleFillsTreeAdsAndActivity_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("rootTail"); // the root folder's external id after the uid
        QTest::addColumn<QString>("rootName");
        // Shopware's root category is the root folder, named after the
        // interface; WooCommerce's categories hang below a root of its own.
        QTest::newRow("shopware") << "shopware" << "1" << "Sofaladen";
        QTest::newRow("woocommerce") << "woocommerce" << "0" << "Möbelhaus";
    }

    void cycleFillsTreeAdsAndActivity()
    {
        QFETCH(QString, kind);
        QFETCH(QString, rootTail);
        // Started once for both data rows. Whichever row runs first does it, so a single row can
        // also be run by itself.
        if (!w) {
            QVERIFY(ShopImportWindow::start(w));
        }
        const QStringList all { QStringLiteral("Sofa Eins"), QStringLiteral("Sofa Zwei"), QStringLiteral("Tisch") };
        // The kind is part of the entry type, "newshopware" for instance, so each row sees its own
        // shop's articles. The import runs in a worker and gets up to 30 seconds.
        QTRY_COMPARE_WITH_TIMEOUT(entries(w, QStringLiteral("new") + kind), all, 30000);
        QVERIFY2(failures(w).isEmpty(), qPrintable(failures(w)));

        // The categories below the interface's root folder, under -33.
        FolderTreeItem *root = folder(kind, rootTail);
        QVERIFY(root);
        // QTEST compares with the rootName column of the current data row.
        QTEST(root->name, "rootName");
        QVERIFY(root->parentItem() && root->parentItem()->id == -33);
        FolderTreeItem *furniture = folder(kind, QStringLiteral("3"));
        FolderTreeItem *sofas = folder(kind, QStringLiteral("5"));
        QVERIFY(furniture && sofas);
        QCOMPARE(furniture->name, QStringLiteral("Möbel"));
        QCOMPARE(sofas->name, QStringLiteral("Sofas"));
        QCOMPARE(furniture->parentItem(), root);
        QCOMPARE(sofas->parentItem(), furniture);
        // Imported folders get positive ids, in contrast to the fixed folder -33 above them.
        QVERIFY(furniture->id > 0 && sofas->id > 0);
        QVERIFY(w->folderModel->indexForNode(sofas).isValid());

        // The ads in their folders, with the shop's external ids, counted in
        // the tree and listed when the folder is opened.
        const QString uid = m_uids.value(kind);
        // In LIKE a bare underscore matches any character, so it is escaped to stand for itself.
        // The pattern then matches the uid followed by "_17", "_18" and "_19", which makes three.
        QCOMPARE(w->db->selectValue(QStringLiteral("SELECT COUNT(*) FROM items WHERE externalid LIKE ? ESCAPE '\\'"),
                                    { uid + QStringLiteral("\\_%") }),
                 QStringLiteral("3"));
        QCOMPARE(titlesIn(w, sofas->id), (QStringList { "Sofa Eins", "Sofa Zwei" }));
        QCOMPARE(titlesIn(w, furniture->id), QStringList { "Tisch" });
        QTRY_COMPARE(sofas->count, 2);
        QTRY_COMPARE(furniture->count, 1);
        const QString picture =
            w->db->selectValue(QStringLiteral("SELECT image FROM items WHERE externalid=?"), { uid + QStringLiteral("_17") });
        // The emptiness check is needed as well: an empty name would lead to the picture folder
        // itself, and exists is true for a folder too.
        QVERIFY2(!picture.isEmpty() && QFile::exists(QDir(w->db->adImagesPath()).filePath(picture)), qPrintable(picture));

        auto *tree = w->findChild<QTreeView *>(QStringLiteral("treeView"));
        auto *list = w->findChild<ItemListWidget *>(QStringLiteral("itemlist"));
        QVERIFY(tree && list);
        const QModelIndex index = w->folderModel->indexForNode(sofas);
        tree->setCurrentIndex(index);
        // The view emits clicked for mouse input, not for a change of the current index, so the
        // test emits it.
        emit tree->clicked(index);
        QTRY_COMPARE(w->listState.currentFolder, sofas->id);
        // Brings the fill to its end, so that the count below is not taken from a partly filled
        // list.
        list->completeFill();
        QCOMPARE(list->topLevelItemCount(), 2);
        // Two rows in the list and each database id found among them together show that the list
        // holds the folder's ads and no others.
        for (const DbRow &row : w->db->selectRows(QStringLiteral("SELECT id FROM items WHERE folder=") + QString::number(sofas->id)))
            QVERIFY(list->findRowById(row.value(QStringLiteral("id")).toString()));
    }
};

// QTEST_MAIN creates the application object the window needs. The moc file included after it is
// required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestMainWindowRestImport)
#include "tst_mainwindow_restimport.moc"
