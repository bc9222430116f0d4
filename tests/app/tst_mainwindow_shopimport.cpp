/*
 * Runs the main window with its workers and follows the shop import through several cycles. A
 * scripted importer takes the magento type: one interface fails, the other succeeds at once until
 * the last method makes it loop. The importer reports to the test through two atomic integers and
 * reads an application property; the test polls with timeouts. The methods build on each other:
 * the first creates the window and starts the workers, the second triggers another cycle, and the
 * last closes the window in the middle of one.
 */
#include "FakeFeedServer.h"
#include "MainWindow.h"
#include "ProgramHome.h"
#include "NewsListItemModel.h"
#include "WorkerThreads.h"

#include "common/HttpHelpers.h"
#include "common/ServiceEndpoints.h"
#include "common/WorkerWait.h"
#include "db/Dbfunc.h"
#include "folders/FolderModel.h"
#include "folders/FolderTreeItem.h"
#include "settings/SettingsDialogRun.h"
#include "shops/ShopImporter.h"
#include "shops/Shopware.h"
#include "widgets/MessageBoxes.h"

#include <QAction>
#include <QAtomicInt>
#include <QMenu>
#include <QElapsedTimer>
#include <QSettings>
#include <QThread>
#include <QtTest>

namespace {

// Goes up by one whenever "Kaputt" is imported, which tells one cycle from the next. It changes
// while the cycle is still running, so it does not mark the end.
QAtomicInt g_cycles;
// Set to 1 once the endless import is under way and not cleared again.
QAtomicInt g_inLongImport;

// A scripted magento import: the root folder, then interface "Kaputt"
// fails, and interface "Lang" keeps announcing entries until the program
// goes down.
class ScriptedMagento : public ShopImporter
{
public:
    bool importCategories(Shopware &w, Dbfunc &db) override
    {
        w.ensureRootFolder(db, QStringLiteral("magento"));
        return true;
    }
    bool importArticles(Shopware &w, Dbfunc &db, const ShopTargetAccounts &) override
    {
        // One importer class serves both interfaces, so the name of the current one picks the
        // behaviour.
        if (w.current.interfaceName == QLatin1String("Kaputt")) {
            g_cycles.ref();
            // This text has to reach the activity list as the textinfo of an "xfail" entry, where
            // the first test method looks for it.
            w.lastError = QStringLiteral("Shop antwortet nicht");
            return false;
        }
        // An unset property reads as 0, so "Lang" succeeds at once until closingDuringCycleEnds
        // sets it to 1.
        if (qApp->property("kvLongImport").toInt() != 1)
            return true;
        g_inLongImport.storeRelease(1);
        // Nothing but the program going down ends this loop, so the closing test hangs or fails if
        // that flag is not raised.
        while (!isAppDown()) {
            w.addHistoryNews(db, QStringLiteral("info"), QStringLiteral("Lang"), QStringLiteral("läuft"), QString());
            // A real sleep, not the shortened one, which keeps the loop to about 50 entries a
            // second at most.
            QThread::msleep(20);
        }
        return true;
    }
};

} // namespace

// The shop import worker in the program: started with the other workers,
// reachable through "Schnittstelle synchronisieren", shown in the tree and
// the activity list, and ended with the program.
class TestMainWindowShopImport : public QObject
{
    Q_OBJECT

    ProgramHome m_home;
    // Stays null until the first test method creates it; the later ones check it, and deleting
    // null in cleanupTestCase does nothing.
    MainWindow *w = nullptr;
    FakeFeedServer m_feeds;

    QAction *action() const { return w->findChild<QAction *>(QStringLiteral("actionSchnittstelle_synchronisieren")); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.use());
        const QString dataDir = m_home.dataDir();
        // The rows are written before a window exists, so the worker finds both interfaces in its
        // first cycle.
        m_home.accepted([&](Dbfunc &db) {
            for (const char *name : { "Kaputt", "Lang" })
                db.insertRecord({ { "extapis_type", "magento" }, { "extapis_name", name },
                                  { "extapis_uid", QStringLiteral("uid") + QLatin1String(name) }, { "extapis_active", 1 } },
                                QStringLiteral("extapis"));
            // The cycle ends with the data feed of a user folder.
            const int folder = db.insertRecord({ { "foldername", "Feed" }, { "folderparentid", 0 } },
                                               QStringLiteral("folders"));
            db.setOption(QStringLiteral("createfeed"), QStringLiteral("1"));
            db.setOption(QStringLiteral("createfeed_folder"), QString::number(folder));
            db.insertRecord({ { "title", "Sofa" }, { "folder", folder } }, QStringLiteral("items"));
        });
        ServiceEndpoints::instance().setUrl(QStringLiteral("feedserver"), m_feeds.address());
        ShopImporter::setCreator(QStringLiteral("magento"), [] { return std::make_unique<ScriptedMagento>(); });
        // Waits of one millisecond per second: the first wait of the worker
        // passes in a moment.
        setWaitSleeper([](int ms) { QThread::msleep(ms > 0 ? 1 : 0); });
        // Answers each box with yes, so that none waits for a user.
        setMessageBoxHandler([](const MessageBoxRequest &) { return true; });
        setSettingsDialogRunner([](QWidget *, const SettingsDialogPeers &) { return SettingsOutcome{ true, false }; });
    }

    void cleanupTestCase()
    {
        // The window goes first, so that its workers do not meet the real endpoints, importer or
        // waits once the replacements are taken back.
        delete w;
        ServiceEndpoints::instance().reload();
        ShopImporter::setCreator(QStringLiteral("magento"), {});
        setWaitSleeper({});
        setSettingsDialogRunner({});
        setMessageBoxHandler({});
    }

    void cycleShowsItsStateFoldersAndErrors()
    {
        w = new MainWindow;
        QVERIFY(!w->startupFailed());
        QAction *sync = action();
        QVERIFY(sync);
        // Reachable from the menu bar, not only from an interface's node.
        auto *menu = w->findChild<QMenu *>(QStringLiteral("menuWartung"));
        QVERIFY(menu && menu->actions().contains(sync));
        QStringList texts;
        // The running text may show too briefly for polling, so each change is recorded. The
        // signal also fires for other properties of the action, hence the comparison with the last
        // text.
        const QMetaObject::Connection watch = connect(sync, &QAction::changed, this, [sync, &texts] {
            if (texts.isEmpty() || texts.last() != sync->text())
                texts << sync->text();
        });
        w->on_actionEinstellungen_triggered();
        QVERIFY(w->workersStarted);
        // Waits for the import first: the action's idle text alone could also be seen before the
        // cycle has begun.
        QTRY_VERIFY_WITH_TIMEOUT(g_cycles.loadAcquire() >= 1, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(sync->text(), QStringLiteral("Schnittstelle synchronisieren"), 10000);
        disconnect(watch);
        QVERIFY(texts.contains(QStringLiteral("Schnittstelle synchronisieren (läuft...)")));
        QVERIFY(sync->isEnabled());

        FolderModel *model = w->folderModel;
        QVERIFY(model->findFolder(-33));
        for (const char *name : { "Kaputt", "Lang" }) {
            // For example "uidKaputt_0" for the first interface.
            const QString ext = QStringLiteral("uid") + QLatin1String(name) + QStringLiteral("_0");
            FolderTreeItem *node = model->findFolderByExternalId(ext);
            QVERIFY2(node, qPrintable(ext));
            // The node in the tree must carry the id of its database row, so that both mean the
            // same folder.
            QCOMPARE(node->id, w->db->selectValue(QStringLiteral("SELECT id FROM folders WHERE externalid='") + ext
                                                  + QLatin1Char('\'')).toInt());
            QVERIFY(node->id > 0);
        }
        bool failure = false;
        for (int row = 0; row < w->newsModel->rowCount(); ++row) {
            const NewsItem *n = w->newsModel->itemAt(w->newsModel->index(row, 0));
            // All three fields must match in the same entry; matches spread over several entries
            // do not count.
            failure = failure || (n->infotype == QLatin1String("xfail") && n->title == QLatin1String("Kaputt")
                                  && n->textinfo == QLatin1String("Shop antwortet nicht"));
        }
        QVERIFY(failure);

        // The cycle's end: the data feed on the feed server, and its entry.
        QTRY_VERIFY_WITH_TIMEOUT(m_feeds.feedUploads >= 1, 10000);
        // The server files the upload under the MD5 of the installation id, so the key is worked
        // out here in the same way.
        const QString key = md5Hex(w->db->getOption(QStringLiteral("feedinstallationid")));
        QVERIFY(m_feeds.feeds.value(key).contains("<TITLE><![CDATA[Sofa]]></TITLE>"));
        // The macro evaluates its expression again at each poll, so the lambda called in place
        // searches the list from the first row each time.
        QTRY_VERIFY_WITH_TIMEOUT(
            [this] {
                for (int row = 0; row < w->newsModel->rowCount(); ++row) {
                    const NewsItem *n = w->newsModel->itemAt(w->newsModel->index(row, 0));
                    if (n->title == QLatin1String("Datenfeed") && n->infotype == QLatin1String("info"))
                        return true;
                }
                return false;
            }(),
            10000);
    }

    // The action starts the next cycle at once (the pause is an hour).
    void actionStartsCycleAtOnce()
    {
        QVERIFY(w);
        // Earlier cycles have already raised the counter, so only a rise over this value proves a
        // new one.
        const int before = g_cycles.loadAcquire();
        action()->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(g_cycles.loadAcquire() > before, 10000);
    }

    // Closing during a cycle whose importer waits in blocking emits ends
    // within seconds, with no thread left.
    void closingDuringCycleEnds()
    {
        QVERIFY(w);
        // Set before the trigger, so that the cycle it starts already finds the property.
        qApp->setProperty("kvLongImport", 1);
        action()->trigger();
        // Closing any earlier could hit a worker that is not importing yet.
        QTRY_VERIFY_WITH_TIMEOUT(g_inLongImport.loadAcquire() == 1, 10000);
        QElapsedTimer clock;
        clock.start();
        w->close();
        QVERIFY(clock.elapsed() < 8000);
        // Checked without polling: the threads must have ended by the time close() returns.
        QCOMPARE(w->workerThreads()->runningCount(), 0);
    }
};

QTEST_MAIN(TestMainWindowShopImport)
#include "tst_mainwindow_shopimport.moc"
