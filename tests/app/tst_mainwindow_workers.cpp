#include "MainWindow.h"
#include "ProgramHome.h"

#include "WorkerThreads.h"
#include "common/WorkerWait.h"
#include "db/Dbfunc.h"
#include "folders/FolderModel.h"
#include "folders/FolderTreeItem.h"
#include "searchagents/EbaySearchAgent.h"
#include "adlist/ItemListWidget.h"
#include "messages/Conversations.h"
#include "settings/SettingsDialogRun.h"
#include "widgets/MessageBoxes.h"

#include <QApplication>
#include <QComboBox>
#include <QTreeView>
#include <QSettings>
#include <QtTest>

// The main window with its workers: the settings dialog (scripted here)
// starts them on a first start without accounts and wakes them after
// changes; a rebuilt folder tree still hears them.
class TestMainWindowWorkers : public QObject
{
    Q_OBJECT

private:
    ProgramHome m_home;
    MainWindow *w = nullptr;
    QList<SettingsOutcome> m_outcomes;
    int m_runs = 0;
    bool m_windowOpenDuringRun = false;
    QList<SettingsDialogPeers> m_asked;
    std::function<void()> m_whileOpen;

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.use());
        const QString dataDir = m_home.dataDir();
        m_home.accepted();
        setMessageBoxHandler([](const MessageBoxRequest &) { return true; });
        setSettingsDialogRunner([this](QWidget *, const SettingsDialogPeers &peers) {
            ++m_runs;
            m_asked << peers;
            m_windowOpenDuringRun = qApp->property("windowIsOpen").toInt() == 1;
            if (m_whileOpen)
                m_whileOpen();
            return m_outcomes.isEmpty() ? SettingsOutcome() : m_outcomes.takeFirst();
        });
    }

    void cleanupTestCase()
    {
        delete w;
        setSettingsDialogRunner({});
        setMessageBoxHandler({});
    }

    void firstStartWithoutAccountsStartsWorkersAfterSettings()
    {
        // The start without accounts opens the settings; the user leaves
        // them without a change: still no worker.
        w = new MainWindow;
        QVERIFY(!w->startupFailed());
        QVERIFY(!w->workersStarted);
        QTRY_COMPARE(m_runs, 1);
        QVERIFY(m_windowOpenDuringRun);
        QCOMPARE(qApp->property("windowIsOpen").toInt(), 0);
        QVERIFY(!w->workersStarted);

        // Now an account was added: the workers start and are woken.
        QSignalSpy ads(w, &MainWindow::DoAdsNow);
        QSignalSpy messages(w, &MainWindow::DoMessagesNow);
        QSignalSpy shop(w, &MainWindow::DoShopwareNow);
        m_outcomes << SettingsOutcome{true, false};
        w->on_actionEinstellungen_triggered();
        QVERIFY(w->workersStarted);
        QVERIFY(w->workerThreads());
        // Six marketplace and shop workers and the community user list.
        QTRY_COMPARE(w->workerThreads()->runningCount(), 7);
        QCOMPARE(ads.count(), 1);
        QCOMPARE(ads.first().first().toBool(), true);
        QCOMPARE(messages.count(), 1);
        QCOMPARE(shop.count(), 0);
    }

    void changedInterfacesWakeRunningWorkers()
    {
        QVERIFY(w && w->workersStarted);
        WorkerThreads *threads = w->workerThreads();
        QSignalSpy ads(w, &MainWindow::DoAdsNow);
        QSignalSpy shop(w, &MainWindow::DoShopwareNow);
        QSignalSpy ebay(w, &MainWindow::DoEbayNow);
        m_outcomes << SettingsOutcome{false, true};
        w->on_actionEinstellungen_triggered();
        // Not started a second time.
        QCOMPARE(w->workerThreads(), threads);
        QCOMPARE(threads->runningCount(), 7);
        QCOMPARE(ads.count(), 0);
        QCOMPARE(shop.count(), 1);
        QCOMPARE(ebay.count(), 1);
    }

    // "Vorlagen bearbeiten" in the message centre's template box: the
    // settings on their reply-template tab without the community client,
    // framed as a modal window; the box then shows what was stored.
    void templateBoxOpensTheTemplateTab()
    {
        QVERIFY(w && w->conversations);
        QVERIFY(!m_asked.isEmpty());
        QVERIFY(!m_asked.last().templatesTab);
        QVERIFY(m_asked.last().community);
        auto *box = w->conversations->findChild<QComboBox *>(QStringLiteral("templateBox"));
        QVERIFY(box);
        QCOMPARE(box->findText(QStringLiteral("Neue Vorlage")), -1);
        QSignalSpy ads(w, &MainWindow::DoAdsNow);
        const int runs = m_runs;
        m_windowOpenDuringRun = false;
        m_whileOpen = [this] {
            QVERIFY(w->db->insertRecord({ { QStringLiteral("messagename"), QStringLiteral("Neue Vorlage") },
                                          { QStringLiteral("messagetext"), QStringLiteral("Hallo") },
                                          { QStringLiteral("account"), 0 } },
                                        QStringLiteral("messagetemplates")));
        };
        box->setCurrentIndex(box->findData(QStringLiteral("edittemplates")));
        m_whileOpen = {};
        QCOMPARE(m_runs, runs + 1);
        QVERIFY(m_asked.last().templatesTab);
        QVERIFY(!m_asked.last().community);
        QVERIFY(m_windowOpenDuringRun);
        QCOMPARE(qApp->property("windowIsOpen").toInt(), 0);
        QVERIFY(box->findText(QStringLiteral("Neue Vorlage")) > 0);
        QCOMPARE(box->currentIndex(), 0);
        // Nothing changed in accounts: nothing is woken.
        QCOMPARE(ads.count(), 0);
    }

    void folderTreeBuiltTwiceStillHearsWorkersAndActivity()
    {
        QVERIFY(w && w->workersStarted);
        FolderModel *model = w->folderModel;
        QVERIFY(model);
        auto *tree = w->findChild<QTreeView *>(QStringLiteral("treeView"));
        w->loadFolderStructure();
        w->loadFolderStructure();
        QCOMPARE(w->folderModel, model);
        QCOMPARE(tree->model(), model);
        QVERIFY(model->findFolder(-9));

        // A worker's count change reaches the tree shown.
        EbaySearchAgent *agent = nullptr;
        for (QObject *o : w->workerThreads()->workers())
            if (auto *a = qobject_cast<EbaySearchAgent *>(o))
                agent = a;
        QVERIFY(agent);
        // The running workers recount the folders from the data too (-8
        // holds none), so the number is caught as it arrives.
        bool shown = false;
        const QMetaObject::Connection seen =
            connect(model, &QAbstractItemModel::dataChanged, this, [&] { shown = shown || model->findFolder(-8)->count == 17; });
        emit agent->ChangeFolderCount(-8, 17, true);
        QTRY_VERIFY(shown);
        disconnect(seen);

        // So does an activity entry's bookkeeping.
        NewsItem sync;
        sync.infotype = QStringLiteral("sync");
        sync.textinfo = QStringLiteral("(-7, 23)");
        w->addNewsItem(sync);
        QCOMPARE(static_cast<FolderModel *>(tree->model())->findFolder(-7)->count, 23);
    }

    // "Vorlagen bearbeiten" while the settings run (the enquiry dialog has
    // no parent and stays usable): no second dialog, and the first one
    // still counts as open.
    void secondSettingsRaiseTheOpenOne()
    {
        QVERIFY(w);
        const int runs = m_runs;
        bool stillOpen = false;
        m_whileOpen = [this, &stillOpen] {
            w->editReplyTemplates();
            w->on_actionEinstellungen_triggered();
            stillOpen = qApp->property("windowIsOpen").toInt() == 1;
        };
        w->on_actionEinstellungen_triggered();
        m_whileOpen = {};
        QCOMPARE(m_runs, runs + 1);
        QVERIFY(stillOpen);
        QCOMPARE(qApp->property("windowIsOpen").toInt(), 0);
        // Once closed, the next one opens.
        w->editReplyTemplates();
        QCOMPARE(m_runs, runs + 2);
    }

    // "Vorlagen bearbeiten" while the settings are open already: the open
    // dialog comes to the front, and the box shows what the seller stores
    // there once it is closed, not what was stored before.
    void templateBoxRefilledWhenTheOpenSettingsClose()
    {
        QVERIFY(w && w->conversations);
        auto *box = w->conversations->findChild<QComboBox *>(QStringLiteral("templateBox"));
        QVERIFY(box);
        const int runs = m_runs;
        int entriesMeanwhile = -1;
        m_whileOpen = [this, box, &entriesMeanwhile] {
            box->setCurrentIndex(box->findData(QStringLiteral("edittemplates")));
            QCOMPARE(box->currentIndex(), 0);
            QVERIFY(w->db->insertRecord({ { QStringLiteral("messagename"), QStringLiteral("Spätere Vorlage") },
                                          { QStringLiteral("messagetext"), QStringLiteral("Servus") },
                                          { QStringLiteral("account"), 0 } },
                                        QStringLiteral("messagetemplates")));
            entriesMeanwhile = box->findText(QStringLiteral("Spätere Vorlage"));
        };
        w->on_actionEinstellungen_triggered();
        m_whileOpen = {};
        QCOMPARE(m_runs, runs + 1);
        QCOMPARE(entriesMeanwhile, -1);
        QVERIFY(box->findText(QStringLiteral("Spätere Vorlage")) > 0);
        QCOMPARE(box->currentIndex(), 0);
    }

    // An account added or removed in the settings: the message centre's
    // account filter offers exactly the accounts stored.
    void accountFilterFollowsTheAccounts()
    {
        QVERIFY(w && w->conversations);
        auto *box = w->conversations->findChild<QComboBox *>(QStringLiteral("accountBox"));
        QVERIFY(box);
        const QString name = QStringLiteral("Filterkonto");
        QCOMPARE(box->findText(name, Qt::MatchStartsWith), -1);
        m_whileOpen = [this] {
            QVERIFY(w->db->execSql(QStringLiteral("INSERT INTO accounts (id, platform, username, accountname, active) "
                                                  "VALUES (77, 'markt.de', 'f@example.org', 'Filterkonto', 0)")));
        };
        w->on_actionEinstellungen_triggered();
        QVERIFY(box->findText(name, Qt::MatchStartsWith) > 0);
        m_whileOpen = [this] { QVERIFY(w->db->execSql(QStringLiteral("DELETE FROM accounts WHERE id=77"))); };
        w->on_actionEinstellungen_triggered();
        m_whileOpen = {};
        QCOMPARE(box->findText(name, Qt::MatchStartsWith), -1);
    }

    // Last: the program going down ends the workers.
    void nothingOpensOnceTheProgramGoesDown()
    {
        QVERIFY(w);
        w->waitingPopUps = QStringList{QStringLiteral("4711")};
        qApp->setProperty("windowIsOpen", 0);
        setAppDown(true);
        const int runs = m_runs;
        w->on_actionEinstellungen_triggered();
        QCOMPARE(m_runs, runs);
        // The waiting conversation windows stay closed.
        w->checkWaitingPopups();
        QCOMPARE(w->waitingPopUps, QStringList{QStringLiteral("4711")});
        w->waitingPopUps.clear();
    }
};

QTEST_MAIN(TestMainWindowWorkers)
#include "tst_mainwindow_workers.moc"
