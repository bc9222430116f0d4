/*
 * Runs an import cycle and follows the data from the source database to the screen. initTestCase
 * lays out two categories and three articles, stores the interface and keeps its uid; the single
 * test then starts the window and waits for the worker's activity entries before it looks at
 * folders, ads and the opened list. The uid links these stages, since folders and ads are found by
 * external ids built from it. Without an ODBC driver manager the run is skipped.
 */
#include "MainWindow.h"
#include "NewsListItemModel.h"
#include "ProgramHome.h"
#include "ShopImportWindow.h"
#include "WorkerThreads.h"

#include "JtlFixture.h"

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
#include <QTreeView>
#include <QtTest>

using namespace ShopImportWindow;

// A JTL-Wawi interface in the running program: the shop worker the window
// starts reads the JTL-Wawi database through the program's own ODBC path
// (the interface's own connection text names the SQLite ODBC driver), the
// categories become folders of the tree, the articles ads in them and
// entries of the activity list.
class TestMainWindowJtlImport : public QObject
{
    Q_OBJECT

    ProgramHome m_home;
    MainWindow *w = nullptr;
    QString m_uid;

    // External ids are the interface's uid, an underscore and the shop's category id: category 2
    // is looked up as uid_2, the interface's root folder as uid_0.
    FolderTreeItem *category(int id) const { return w->folderModel->findFolderByExternalId(m_uid + QLatin1Char('_') + QString::number(id)); }

private slots:
    void initTestCase()
    {
        if (!JtlFixture::odbcAvailable())
            QSKIP("no ODBC driver manager");
        QVERIFY(m_home.use());
        const QString folder = m_home.filePath(QStringLiteral("jtl"));
        QVERIFY(QDir().mkpath(folder));
        QString odbcText;
        {
            // The fixture lives only in this block and is destroyed before the window starts, so
            // its connection text is copied out first.
            JtlFixture f(folder);
            f.category(1, 0, QStringLiteral("Möbel"));
            f.category(2, 0, QStringLiteral("Lampen"));
            // Two articles in category 1 and one in category 2 give the folder counts 2 and 1
            // checked later.
            const struct
            {
                int id;
                int category;
                const char *name;
            } articles[] = { { 10, 1, "Stuhl" }, { 11, 1, "Tisch" }, { 12, 2, "Leuchte" } };
            for (const auto &a : articles) {
                f.article(a.id, {}, QString::fromUtf8(a.name));
                f.link(a.id, a.category);
                f.stock(a.id, 3);
            }
            odbcText = f.odbcText();
        }
        m_home.accepted([&](Dbfunc &db) {
            ShopInterface shop;
            shop.type = QStringLiteral("jtl");
            shop.name = QStringLiteral("Wawi");
            shop.setField(7, odbcText);
            QString error;
            // A failure here leaves only the lambda; the uid then stays empty, and the check after
            // the call is what stops initTestCase.
            QVERIFY2(shop.save(db, &error), qPrintable(error));
            m_uid = shop.uid;
        });
        QVERIFY(!m_uid.isEmpty());
        ShopImportWindow::quietPeers();
    }

    void cleanupTestCase()
    {
        QVERIFY(ShopImportWindow::close(w));
        ShopImporter::setCreator(QStringLiteral("jtl"), {});
        ShopImportWindow::restorePeers();
    }

    void cycleFillsTreeAdsAndActivity()
    {
        QVERIFY(ShopImportWindow::start(w));

        // The import runs in a worker, so the test polls for up to 30 seconds until all three
        // titles are in. They are expected in alphabetical order, not in the id order 10, 11, 12.
        QTRY_COMPARE_WITH_TIMEOUT(entries(w, QStringLiteral("newjtl")), (QStringList{ "Leuchte", "Stuhl", "Tisch" }), 30000);
        QVERIFY2(failures(w).isEmpty(), qPrintable(failures(w)));

        // Both categories under the interface's root folder.
        FolderTreeItem *root = w->folderModel->findFolderByExternalId(m_uid + QStringLiteral("_0"));
        QVERIFY(root);
        FolderTreeItem *furniture = category(1);
        FolderTreeItem *lamps = category(2);
        QVERIFY(furniture && lamps);
        QCOMPARE(furniture->name, QStringLiteral("Möbel"));
        QCOMPARE(lamps->name, QStringLiteral("Lampen"));
        QCOMPARE(furniture->parentItem(), root);
        QCOMPARE(lamps->parentItem(), root);
        QVERIFY(furniture->id > 0 && lamps->id > 0);
        QVERIFY(w->folderModel->indexForNode(furniture).isValid());

        // The ads in their folders, counted in the tree and listed when the
        // folder is opened.
        QCOMPARE(w->db->selectValue(QStringLiteral("SELECT COUNT(*) FROM items WHERE externalid LIKE ?"),
                                    { m_uid + QStringLiteral("_%") }),
                 QStringLiteral("3"));
        QCOMPARE(titlesIn(w, furniture->id), (QStringList{ "Stuhl", "Tisch" }));
        QCOMPARE(titlesIn(w, lamps->id), QStringList{ "Leuchte" });
        QTRY_COMPARE(furniture->count, 2);
        QTRY_COMPARE(lamps->count, 1);

        auto *tree = w->findChild<QTreeView *>(QStringLiteral("treeView"));
        auto *list = w->findChild<ItemListWidget *>(QStringLiteral("itemlist"));
        QVERIFY(tree && list);
        const QModelIndex index = w->folderModel->indexForNode(furniture);
        tree->setCurrentIndex(index);
        // setCurrentIndex alone does not emit clicked, so the signal of a user's click is sent by
        // hand; the wait below shows that the window took the folder over.
        emit tree->clicked(index);
        QTRY_COMPARE(w->listState.currentFolder, furniture->id);
        list->completeFill();
        QCOMPARE(list->topLevelItemCount(), 2);
        // Together with the count of 2 above, a row found for each stored id shows that the list
        // holds just this folder's ads.
        for (const DbRow &row : w->db->selectRows(QStringLiteral("SELECT id FROM items WHERE folder=") + QString::number(furniture->id)))
            QVERIFY(list->findRowById(row.value(QStringLiteral("id")).toString()));
    }
};

QTEST_MAIN(TestMainWindowJtlImport)
#include "tst_mainwindow_jtlimport.moc"
