/*
 * Starts the program's main window against a fake Trading API that holds four listings of one
 * seller, then checks the folder tree, the items table and the activity entries the import leaves.
 * The order of the setup matters: the fake, the seller and the listings have to exist, and the
 * interface has to be saved in the database, before the window is started. The uid the saved
 * interface gets is kept in a member, because its folder and the external ids of its ads are
 * looked up by it. The window is started by the test and closed in the clean-up, before the peers
 * and endpoints are put back.
 */
#include "MainWindow.h"
#include "NewsListItemModel.h"
#include "ProgramHome.h"
#include "ShopImportWindow.h"
#include "WorkerThreads.h"

#include "FakeEbayTrading.h"

#include "common/ServiceEndpoints.h"
#include "db/Dbfunc.h"
#include "db/ShopInterface.h"
#include "folders/FolderModel.h"
#include "folders/FolderTreeItem.h"

#include <QtTest>

using namespace ShopImportWindow;

// An eBay interface in the running program: the eBay import worker the
// window starts in its own thread reads the seller's listings from the
// Trading API fake; the categories become folders below the interface's
// node, the listings ads in them and entries of the activity list, and a
// listing eBay prices in dollars leaves an entry instead of an ad.
class TestMainWindowEbayImport : public QObject
{
    Q_OBJECT

    ProgramHome m_home;
    FakeEbayTrading m_trading;
    MainWindow *w = nullptr;
    QString m_uid;

    FakeEbayTrading::Listing listing(const QString &id, const QString &category, const QString &categoryName)
    {
        FakeEbayTrading::Listing l;
        l.itemId = id;
        l.title = QStringLiteral("Artikel ") + id;
        // The entity is expected to be decoded on the way into the database while the tags stay:
        // the test compares the stored text with "<p>Schön</p>".
        l.description = QStringLiteral("<p>Sch&ouml;n</p>");
        l.categoryId = category;
        l.categoryName = categoryName;
        l.quantity = 2;
        return l;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.use());
        m_trading.install();
        FakeEbayTrading::Account seller;
        seller.userName = QStringLiteral("moebelhaus");
        seller.userId = QStringLiteral("moebelhaus");
        seller.token = QStringLiteral("AgAAAA**token-w");
        m_trading.addAccount(seller);
        // Two listings share category 100, so the import has to reuse one folder for both. The
        // colon separates the levels of the category path.
        m_trading.listings << listing(QStringLiteral("501"), QStringLiteral("100"), QStringLiteral("Möbel:Sofas"))
                           << listing(QStringLiteral("502"), QStringLiteral("100"), QStringLiteral("Möbel:Sofas"))
                           << listing(QStringLiteral("503"), QStringLiteral("200"), QStringLiteral("Lampen"));
        // This listing shares category 200 with 503, so a wrongly imported ad would show up in the
        // lamps folder as a second title and a count of 2.
        FakeEbayTrading::Listing dollars = listing(QStringLiteral("504"), QStringLiteral("200"), QStringLiteral("Lampen"));
        dollars.startPrice.clear();
        dollars.currency = QStringLiteral("USD");
        dollars.currentPriceOnPage = true;
        dollars.site = QStringLiteral("US");
        m_trading.listings << dollars;

        m_home.accepted([&](Dbfunc &db) {
            ShopInterface shop;
            shop.type = QStringLiteral("eBay");
            shop.name = QStringLiteral("Möbelhaus");
            shop.setField(1, seller.token);
            shop.setField(5, QStringLiteral("0"));
            QString error;
            QVERIFY2(shop.save(db, &error), qPrintable(error));
            m_uid = shop.uid;
        });
        // A QVERIFY2 that fails inside the lambda only leaves the lambda. The uid then stays
        // empty, and this check ends the setup.
        QVERIFY(!m_uid.isEmpty());
        ShopImportWindow::quietPeers();
    }

    void cleanupTestCase()
    {
        QVERIFY(ShopImportWindow::close(w));
        ShopImportWindow::restorePeers();
        ServiceEndpoints::instance().reload();
    }

    void cycleFillsTreeAdsAndActivity()
    {
        QVERIFY(ShopImportWindow::start(w));

        // The worker runs in its own thread, hence the long wait. The lookups below that do not
        // poll rely on this one having seen all three ads.
        QTRY_COMPARE_WITH_TIMEOUT(entries(w, QStringLiteral("newebay")),
                                  (QStringList{ "Artikel 501", "Artikel 502", "Artikel 503" }), 30000);

        // Both categories below the interface's node, named by their path.
        FolderTreeItem *root = w->folderModel->findFolderByExternalId(m_uid);
        FolderTreeItem *sofas = folder(w, m_uid, QStringLiteral("100"));
        FolderTreeItem *lamps = folder(w, m_uid, QStringLiteral("200"));
        QVERIFY(root && sofas && lamps);
        // The path "Möbel:Sofas" becomes one folder directly below the interface's node, not a
        // "Sofas" inside a "Möbel".
        QCOMPARE(sofas->name, QStringLiteral("Möbel / Sofas"));
        QCOMPARE(sofas->parentItem(), root);
        QCOMPARE(lamps->parentItem(), root);
        QCOMPARE(titlesIn(w, sofas->id), (QStringList{ "Artikel 501", "Artikel 502" }));
        QCOMPARE(titlesIn(w, lamps->id), QStringList{ "Artikel 503" });
        QTRY_COMPARE(sofas->count, 2);
        QTRY_COMPARE(lamps->count, 1);
        // An ad's external id is the interface's uid, an underscore and the listing's number.
        QCOMPARE(w->db->selectValue(QStringLiteral("SELECT `desc` FROM items WHERE externalid=?"),
                                    { m_uid + QStringLiteral("_501") }),
                 QStringLiteral("<p>Schön</p>"));

        // The dollar listing: no ad, an entry that names it.
        QCOMPARE(w->db->selectValue(QStringLiteral("SELECT COUNT(*) FROM items WHERE externalid=?"),
                                    { m_uid + QStringLiteral("_504") }),
                 QStringLiteral("0"));
        // The pattern needs the listing's number before the currency in the text.
        QTRY_VERIFY(!w->db->selectValue(QStringLiteral("SELECT id FROM itemshistory WHERE infotype='newaderror' AND "
                                                       "textinfo LIKE '%504%USD%'"))
                         .isEmpty());
    }
};

QTEST_MAIN(TestMainWindowEbayImport)
#include "tst_mainwindow_ebayimport.moc"
