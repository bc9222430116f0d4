/*
 * Lets a real main window import a small fake shop and compares the resulting folders, ads and
 * activity entries with what the fake was given. initTestCase points the relay URL at the fake,
 * fills it and stores the interface record before any window exists; the test then starts the
 * window and waits for the import. m_uid, taken from the saved record, links the two steps, since
 * the imported folders are looked up by it.
 */
#include "MainWindow.h"
#include "NewsListItemModel.h"
#include "ProgramHome.h"
#include "ShopImportWindow.h"
#include "WorkerThreads.h"

#include "FakeBridge.h"

#include "common/ServiceEndpoints.h"
#include "common/WorkerWait.h"
#include "db/Dbfunc.h"
#include "db/ShopInterface.h"
#include "folders/FolderModel.h"
#include "folders/FolderTreeItem.h"
#include "settings/SettingsDialogRun.h"
#include "widgets/MessageBoxes.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

using namespace ShopImportWindow;

// An "individual" interface in the running program: the shop worker the
// window starts reads a Gambio shop through the relay's bridge script (the
// bridge fake as "kvapiurl"), the categories become folders of the tree,
// the articles ads in them and entries of the activity list.
class TestMainWindowBridgeImport : public QObject
{
    Q_OBJECT

    ProgramHome m_home;
    FakeBridge m_bridge;
    // Filled in by ShopImportWindow::start, so category() may be used only after that call.
    MainWindow *w = nullptr;
    QString m_uid;

    // External ids join the interface's uid and the shop's category id with an underscore:
    // category 2 is found as m_uid followed by "_2".
    FolderTreeItem *category(int id) const
    {
        return w->folderModel->findFolderByExternalId(m_uid + QLatin1Char('_') + QString::number(id));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.use());
        // Set before the window starts, so that its worker already asks the fake.
        ServiceEndpoints::instance().setUrl(QStringLiteral("kvapiurl"), m_bridge.relayUrl());
        // The second argument is the parent's id: 1 sits at the top (parent 0), and 2 lies inside
        // 1.
        m_bridge.addCategory(1, 0, QStringLiteral("Möbel"));
        m_bridge.addCategory(2, 1, QStringLiteral("Stühle"));
        const struct { int id; int category; const char *name; } articles[] = {
            { 10, 2, "Stuhl" }, { 11, 1, "Tisch" }, { 12, 1, "Schrank" } };
        // One article goes into the inner category and two into the outer one, so an article filed
        // in the wrong folder shows up in the title lists.
        for (const auto &a : articles)
            m_bridge.addArticle(QJsonObject{ { "id", a.id }, { "status", "publish" }, { "name", QString::fromUtf8(a.name) },
                                             { "price", 50 }, { "quantity", 1 }, { "manage_stock", true },
                                             { "categories", QJsonArray{ QJsonObject{ { "id", a.category } } } } });
        m_home.accepted([&](Dbfunc &db) {
            ShopInterface shop = m_bridge.interfaceRecord(QStringLiteral("Gambio-Laden"), QStringLiteral("[GAMBIO]"));
            QString error;
            QVERIFY2(shop.save(db, &error), qPrintable(error));
            m_uid = shop.uid;
        });
        // A QVERIFY2 that fails inside the lambda leaves only the lambda; the uid is then still
        // empty, and this check stops the setup.
        QVERIFY(!m_uid.isEmpty());
        ShopImportWindow::quietPeers();
    }

    void cleanupTestCase()
    {
        // The window is closed before the peers and the endpoints are restored, so it does not run
        // on with changed settings.
        QVERIFY(ShopImportWindow::close(w));
        ShopImportWindow::restorePeers();
        ServiceEndpoints::instance().reload();
    }

    void cycleFillsTreeAdsAndActivity()
    {
        QVERIFY(ShopImportWindow::start(w));
        // The import runs in a worker, so the entries are polled for up to 30 seconds; the checks
        // after this line rely on them having arrived.
        QTRY_COMPARE_WITH_TIMEOUT(entries(w, QStringLiteral("newindividual")), (QStringList{ "Schrank", "Stuhl", "Tisch" }), 30000);
        QVERIFY2(failures(w).isEmpty(), qPrintable(failures(w)));
        // Suffix 0 is the shop's own folder, named after the interface; categories with parent 0
        // hang below it.
        FolderTreeItem *root = w->folderModel->findFolderByExternalId(m_uid + QStringLiteral("_0"));
        QVERIFY(root);
        QCOMPARE(root->name, QStringLiteral("Gambio-Laden"));
        FolderTreeItem *furniture = category(1);
        FolderTreeItem *chairs = category(2);
        QVERIFY(furniture && chairs);
        QCOMPARE(furniture->parentItem(), root);
        QCOMPARE(chairs->parentItem(), furniture);
        QCOMPARE(chairs->name, QStringLiteral("Stühle"));
        QCOMPARE(titlesIn(w, furniture->id), (QStringList{ "Schrank", "Tisch" }));
        QCOMPARE(titlesIn(w, chairs->id), QStringList{ "Stuhl" });
        // Counts cover a folder's own ads only: the outer folder expects 2, not 3, although the
        // inner one holds another. They are polled because they may be updated after the ads are
        // stored.
        QTRY_COMPARE(furniture->count, 2);
        QTRY_COMPARE(chairs->count, 1);
        // The relay was asked with the shop's address and credentials.
        const QList<FakeBridge::Call> calls = m_bridge.callsTo(QStringLiteral("api_gambio.php"));
        // Also guards the next line, since first() must not be called on an empty list.
        QVERIFY(calls.size() >= 3);
        QCOMPARE(calls.first().form.value(QStringLiteral("url")),
                 QStringLiteral("https://laden.example/"));
    }
};

QTEST_MAIN(TestMainWindowBridgeImport)
#include "tst_mainwindow_bridgeimport.moc"
