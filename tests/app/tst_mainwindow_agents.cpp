/*
 * Exercises search agents, enquiries to sellers, seller watching and the shop interface actions
 * through the main window's actions, with local fakes in place of the marketplace sites. An agent
 * with id n owns the tree node and the results folder n - 999, and much of the code moves between
 * the two numbers. The tests run in declaration order on one window and one database: agents made
 * by one test are still there in the next, so tests that change shared rows, settings or addresses
 * put them back where later ones depend on them. Modal dialogs are handled from a timer, since the
 * action that opens one returns only after it is closed.
 */
#include "MainWindow.h"
#include "NotificationText.h"
#include "ProgramHome.h"

#include "BusyWait.h"
#include "EbayKlFixture.h"
#include "FakeHttpServer.h"
#include "MessageBoxRecorder.h"
#include "StoredAccount.h"
#include "UrlRecorder.h"

#include "adlist/ItemListRole.h"
#include "adlist/ItemListWidget.h"
#include "common/PeerCall.h"
#include "db/Dbfunc.h"
#include "folders/FolderModel.h"
#include "folders/FolderTreeItem.h"
#include "messages/QuestionDialog.h"
#include "searchagents/NewSearch.h"
#include "searchagents/SearchAgentSetup.h"

#include <QApplication>
#include <QLabel>
#include <QTreeView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

// The search-agent and enquiry actions as a user reaches them in the real
// main window: the folder tree's agents, the ad list's results, the
// enquiry through the fake relay and the seller's page on a fake site.
class TestMainWindowAgents : public QObject
{
    Q_OBJECT

    ProgramHome m_home;
    MainWindow *w = nullptr;
    // Supplies the stored account and counts the enquiries sent. It is created before the window
    // and deleted after it.
    EbayKlFixture *relay = nullptr;
    // Plays the marketplace's web site; each watchSeller row gives it a different ad page.
    FakeHttpServer *site = nullptr;
    QString dataDir;
    // Holds agents 2 and 3 and the sub-folder; agent 1 lies outside it, as the control for the
    // folder-wide actions.
    int userFolder = 0;
    int subFolder = 0;
    // Ids of agent 1's three results, told apart by seourl: index 0 has a relative path and counts
    // as eBay Kleinanzeigen, index 1 is a Quoka address and index 2 a markt.de address.
    QList<int> results;

    ItemListWidget *list() const { return w->findChild<ItemListWidget *>(QStringLiteral("itemlist")); }
    QTreeView *tree() const { return w->findChild<QTreeView *>(QStringLiteral("treeView")); }
    // Searches the window's direct children only, so an action of the same name deeper down is not
    // picked up. Callers use the result without a null check, so the name has to exist.
    QAction *act(const char *name) const
    {
        return w->findChild<QAction *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    }
    // Takes a folder number, not an agent id: agent 1 is node(1 - 999), that is -998.
    FolderTreeItem *node(int id) const { return w->folderModel->findFolder(id); }
    QString agentColumn(int id, const char *name) const
    {
        return w->db->selectValue(QStringLiteral("SELECT %1 FROM searchquery WHERE id = %2").arg(QLatin1String(name)).arg(id));
    }
    // Opens a folder the way a click does and waits until the window reports it as current. The
    // rows may arrive later, so callers that need them wait for the row count themselves.
    void openFolder(int id)
    {
        FolderTreeItem *n = node(id);
        QVERIFY2(n, qPrintable(QString::number(id)));
        const QModelIndex index = w->folderModel->indexForNode(n);
        tree()->setCurrentIndex(index);
        // setCurrentIndex alone does not emit clicked, and the window is expected to react to the
        // click.
        emit tree()->clicked(index);
        QTRY_COMPARE(w->listState.currentFolder, id);
        w->UpdateButtons();
    }
    // Replaces the selection with the given rows; the folder that holds them must already be open
    // and filled.
    void selectRows(const QList<int> &ids)
    {
        list()->clearSelection();
        for (int id : ids) {
            QTreeWidgetItem *row = list()->findRowById(QString::number(id));
            QVERIFY2(row, qPrintable(QString::number(id)));
            row->setSelected(true);
            // The Select flag only adds to the selection, so making the second row current does
            // not drop the first.
            list()->setCurrentItem(row, 0, QItemSelectionModel::Select);
        }
        w->UpdateButtons();
    }
    // The first result of the agents' results folder selected.
    void selectFirstResult()
    {
        openFolder(1 - 999);
        QTRY_COMPARE(list()->topLevelItemCount(), 3);
        selectRows({ results.at(0) });
    }
    // Runs code on the next modal dialog of the type once it is up.
    template <class Dialog>
    void onModal(std::function<void(Dialog *)> handle)
    {
        // The timer belongs to the test object and fires inside the dialog's own event loop. Call
        // onModal before the action that opens the dialog, because the trigger does not return
        // until the dialog is closed. A modal window of another type is left alone and the polling
        // goes on.
        auto *timer = new QTimer(this);
        // Timer and handler are captured by value, as onModal has long returned when the lambda
        // runs.
        connect(timer, &QTimer::timeout, this, [timer, handle] {
            if (auto *d = qobject_cast<Dialog *>(QApplication::activeModalWidget())) {
                // The timer is ended before the handler runs, so a handler that processes events
                // cannot be entered twice. deleteLater keeps the timer and this lambda alive until
                // control is back in an event loop.
                timer->deleteLater();
                timer->stop();
                handle(d);
            }
        });
        timer->start(10);
    }
    // Stores an ad as an agent's result: folder is agent - 999, so -998 for agent 1, and folderold
    // -5 is the mark by which emptyAllAgents counts results. It writes through the window's
    // database, so the window must exist.
    int addResult(int agent, const QString &itemId, const QString &seo, const QString &readIn, int unread = 1)
    {
        return w->db->insertRecord({ { "title", "Ergebnis " + itemId }, { "itemid", itemId }, { "folder", agent - 999 },
                                     { "folderold", -5 }, { "ebay_active", 1 }, { "seourl", seo },
                                     { "messageunread", unread }, { "readin", readIn } },
                                   QStringLiteral("items"));
    }

    QString statusLine() const
    {
        auto *label = w->findChild<QLabel *>(QStringLiteral("StatusInfoLabel"));
        return label ? label->text() : QString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.use());
        dataDir = m_home.dataDir();
        relay = new EbayKlFixture;
        site = new FakeHttpServer;
        // Set before the window is created, so that it starts with the fake site's address.
        ServiceEndpoints::instance().setUrl(QStringLiteral("ebayklweb"), site->url(QStringLiteral("/")));
        m_home.accepted([&](Dbfunc &db) {
            // Not active: the workers leave it alone, the enquiry may use it.
            AccountItem account = relay->account;
            account.id = 0;
            account.myname = QStringLiteral("Erika");
            AccountDatabase(QStringLiteral("test")).saveAccount(account);
            // Runs without a condition because this is the only account. Its name comes back in
            // the enquiry test as "vom Konto Haupt".
            db.execSql(QStringLiteral("UPDATE accounts SET accountname = 'Haupt', active = 0"));
            userFolder = db.insertRecord({ { "foldername", "Fahrzeuge" }, { "modul", -1 }, { "folderparentid", -5 } },
                                         QStringLiteral("folders"));
            subFolder = db.insertRecord({ { "foldername", "Aaa" }, { "modul", -1 }, { "folderparentid", userFolder } },
                                        QStringLiteral("folders"));
            // Each agent gets two addresses separated by a carriage return and line feed. The
            // browser test expects both to open, and the edit test expects the separator to become
            // a plain line feed.
            const auto agent = [&](int id, const QString &title, int folder) {
                db.insertRecord({ { "id", id }, { "title", title }, { "ownurl", "https://x.example/s\r\nhttps://y.example/t" },
                                  { "lastexecute", "2026-12-01 10:00:00" }, { "active", 1 }, { "syncsteps", 10 },
                                  { "hasread", 1 }, { "folder", folder } },
                                QStringLiteral("searchquery"));
            };
            agent(1, QStringLiteral("Räder"), 0);
            agent(2, QStringLiteral("Autos"), userFolder);
            agent(3, QStringLiteral("Roller"), userFolder);
        });
        w = new MainWindow;
        QVERIFY(!w->startupFailed());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        // Added after the window is up, straight into the database; opening the agent's folder
        // brings them into the list.
        results << addResult(1, QStringLiteral("S_101"), QStringLiteral("/s-anzeige/rad/101"), now)
                << addResult(1, QStringLiteral("S_102"), QStringLiteral("https://www.quoka.de/a/102||Q||#7cabdd"), now)
                << addResult(1, QStringLiteral("S_103"), QStringLiteral("https://www.markt.de/a/103||m||#ffce8e"), now);
    }

    void cleanupTestCase()
    {
        // The window goes first, since its requests are addressed to the two fakes deleted after
        // it.
        delete w;
        delete site;
        delete relay;
    }

    // Creates an agent while a folder of the user is open, so the new agent must land in that
    // folder. Ids 1 to 3 are taken, which gives 4 and the tree node 4 - 999 = -995.
    void newAgentInTheUserFolder()
    {
        openFolder(userFolder);
        QVERIFY(act("actionNeue_Suche")->isEnabled());
        // The spy must exist before the trigger, as it records only the signals emitted after its
        // construction.
        QSignalSpy wake(w, &MainWindow::DoSearchNow);
        bool framed = false;
        onModal<NewSearch>([&](NewSearch *editor) {
            // Read from inside the dialog, because the property is 1 only while the dialog is
            // open. Writing to the local variable by reference works since trigger() returns after
            // the dialog has closed.
            framed = qApp->property("windowIsOpen").toInt() == 1;
            editor->findChild<QLineEdit *>(QStringLiteral("searchname"))->setText(QStringLiteral("Mopeds"));
            editor->findChild<QPlainTextEdit *>(QStringLiteral("searchurl"))
                ->setPlainText(QStringLiteral("https://www.kleinanzeigen.de/s-moped"));
            editor->accept();
        });
        act("actionNeue_Suche")->trigger();
        QVERIFY(framed);
        QCOMPARE(qApp->property("windowIsOpen").toInt(), 0);
        const int id = w->db->selectValue(QStringLiteral("SELECT id FROM searchquery WHERE title = 'Mopeds'")).toInt();
        // The lowest free number, never one from 949 on.
        QCOMPARE(id, 4);
        QCOMPARE(agentColumn(id, "folder"), QString::number(userFolder));
        // The early time marks an agent that has not run yet; together with the single DoSearchNow
        // it makes the new search start without waiting for its turn.
        QCOMPARE(agentColumn(id, "lastexecute"), QStringLiteral("2001-01-01 00:00:00"));
        FolderTreeItem *agentNode = node(id - 999);
        QVERIFY(agentNode);
        QCOMPARE(agentNode->parent, node(userFolder));
        QCOMPARE(agentNode->kind, -5);
        QCOMPARE(wake.size(), 1);
    }

    // Renames agent 1 through the edit dialog. Saving must also set its last run back to the early
    // time and wake the search once, so that changed terms take effect at once.
    void editAgentRunsItAgain()
    {
        openFolder(1 - 999);
        // Confirms that the tree's current node is the agent before the edit action is used on it.
        QCOMPARE(w->folderModel->nodeFromIndex(tree()->currentIndex())->id, 1 - 999);
        QVERIFY(act("actionSuche_bearbeiten")->isEnabled());
        QSignalSpy wake(w, &MainWindow::DoSearchNow);
        bool shown = false;
        onModal<NewSearch>([&shown](NewSearch *editor) {
            shown = true;
            QCOMPARE(editor->searchName(), QStringLiteral("Räder"));
            editor->findChild<QLineEdit *>(QStringLiteral("searchname"))->setText(QStringLiteral("Fahrräder"));
            editor->accept();
        });
        act("actionSuche_bearbeiten")->trigger();
        QVERIFY(shown);
        QCOMPARE(agentColumn(1, "title"), QStringLiteral("Fahrräder"));
        QCOMPARE(agentColumn(1, "lastexecute"), QStringLiteral("2001-01-01 00:00:00"));
        // The edit field keeps one break per line.
        QCOMPARE(agentColumn(1, "ownurl"), QStringLiteral("https://x.example/s\nhttps://y.example/t"));
        QCOMPARE(node(1 - 999)->name, QStringLiteral("Fahrräder"));
        QCOMPARE(wake.size(), 1);
    }

    // Covers opening an agent's addresses, switching one agent off and on, and switching the
    // agents of a whole folder.
    void openSwitchAndFolderSwitch()
    {
        openFolder(1 - 999);
        {
            // The recorder lives in this block only and so covers just the one trigger.
            UrlRecorder urls;
            act("actionSuche_im_Browser_anzeigen")->trigger();
            QCOMPARE(urls.openedUrls(), QStringList({ "https://x.example/s", "https://y.example/t" }));
        }
        // One action serves both directions: the first trigger takes active from 1 to 0, the
        // second back to 1. Row and tree node must agree.
        act("actionSuchagent_aktivieren")->trigger();
        QCOMPARE(agentColumn(1, "active"), QStringLiteral("0"));
        QVERIFY(!node(1 - 999)->active);
        act("actionSuchagent_aktivieren")->trigger();
        QCOMPARE(agentColumn(1, "active"), QStringLiteral("1"));

        // The folder's first child is a sub-folder: its agents are switched all the same.
        FolderTreeItem *folder = node(userFolder);
        // Moving agent 2 into the sub-folder and back changes the order of the children, which
        // leaves the sub-folder in front. The comparison below makes sure of that before the
        // action is tried.
        w->folderModel->moveFolderNode(node(2 - 999), node(subFolder));
        w->folderModel->moveFolderNode(node(2 - 999), folder);
        QCOMPARE(folder->children.first()->id, subFolder);
        openFolder(userFolder);
        act("actionAlle_Agenten_im_Ordner_deaktivieren")->trigger();
        QCOMPARE(agentColumn(2, "active"), QStringLiteral("0"));
        QCOMPARE(agentColumn(3, "active"), QStringLiteral("0"));
        QVERIFY(!node(2 - 999)->active);
        // Agent 1 is not in this folder, so the folder-wide switch must leave it on.
        QCOMPARE(agentColumn(1, "active"), QStringLiteral("1"));
        act("actionAlle_Agenten_im_Ordner_aktivieren")->trigger();
        QCOMPARE(agentColumn(2, "active"), QStringLiteral("1"));
        QCOMPARE(agentColumn(3, "active"), QStringLiteral("1"));
    }

    void markRead()
    {
        openFolder(1 - 999);
        QTRY_COMPARE(list()->topLevelItemCount(), 3);
        act("actionDiesen_Agenten_als_gelesen_markieren")->trigger();
        // Folder -998 is agent 1's results folder, 1 - 999.
        QCOMPARE(w->db->countRows(QStringLiteral("SELECT id FROM items WHERE folder = -998 AND messageunread = 1")), 0);
        QCOMPARE(node(1 - 999)->count, 0);
        // The open list has to follow too, not just the rows in the database and the tree's count.
        for (int i = 0; i < list()->topLevelItemCount(); ++i)
            QCOMPARE(list()->topLevelItem(i)->data(0, MessageUnreadRole).toInt(), 0);
        // Puts the results back to unread in the database, the state in which this test found
        // them.
        w->db->execSql(QStringLiteral("UPDATE items SET messageunread = 1 WHERE folder = -998"));
    }

    // Goes through the refusals first, each with its own message, and then sends one enquiry from
    // the list to the relay. The refusals are two ads at once, an unsupported platform and a
    // platform without an account.
    void enquiryFromTheAdList()
    {
        openFolder(1 - 999);
        QTRY_COMPARE(list()->topLevelItemCount(), 3);
        MessageBoxRecorder boxes;
        selectRows({ results.at(0), results.at(1) });
        act("actionAnfrage_stellen")->trigger();
        QCOMPARE(boxes.last().text, QStringLiteral("Aus Spamschutzgründen kann nur eine Anfrage gleichzeitig gestellt werden."));

        // A markt.de result is no eBay Kleinanzeigen ad, whatever its flag says.
        selectRows({ results.at(2) });
        act("actionAnfrage_stellen")->trigger();
        QCOMPARE(boxes.last().text, QStringLiteral("Anfragen für diese Plattform werden derzeit noch nicht unterstüzt"));
        // The Quoka result is of a supported platform, but the only stored account is one for eBay
        // Kleinanzeigen.
        selectRows({ results.at(1) });
        act("actionAnfrage_stellen")->trigger();
        QCOMPARE(boxes.last().text, QStringLiteral("Du benötigst ein Quoka Konto, um Anfragen zu stellen. Klicke auf "
                                                   "Einstellungen und füges eins hinzu"));
        // Remembers the number of messages so far; the accepted enquiry must not add one.
        const int shown = boxes.count();

        selectRows({ results.at(0) });
        const int windowsBefore = w->openWindows.size();
        act("actionAnfrage_stellen")->trigger();
        QCOMPARE(boxes.count(), shown);
        QCOMPARE(w->openWindows.size(), windowsBefore + 1);
        auto *dialog = qobject_cast<QuestionDialog *>(w->openWindows.last().data());
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        // Unlike the agent editor the dialog is not modal, so the trigger returns while it is open
        // and the test can work on it directly.
        QVERIFY(!dialog->isModal());
        QCOMPARE(dialog->platform(), QStringLiteral("eBay Kleinanzeigen"));
        QCOMPARE(dialog->adUrl, QStringLiteral("/s-anzeige/rad/101"));
        dialog->findChild<QPlainTextEdit *>(QStringLiteral("MessageField"))->setPlainText(QStringLiteral("Noch da?"));
        QSignalSpy wake(w, &MainWindow::DoMessagesNow);
        // Becomes null when the dialog is destroyed, which is how the wait below knows that
        // sending has finished and the window is gone.
        QPointer<QuestionDialog> guard(dialog);
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        dialog->findChild<QPlainTextEdit *>(QStringLiteral("MessageField"))->setFocus();
        // Ctrl+Return in the message field sends the enquiry; it needs the dialog active and the
        // field focused.
        QTest::keyClick(dialog->findChild<QPlainTextEdit *>(QStringLiteral("MessageField")), Qt::Key_Return,
                        Qt::ControlModifier);
        QTRY_VERIFY(!guard);
        QCOMPARE(relay->relay.requests(QStringLiteral("/sendquestion.php")).size(), 1);
        // The closed dialog must also leave the window's list of open windows, which is back at
        // its earlier size.
        QCOMPARE(w->openWindows.size(), windowsBefore);
        QCOMPARE(wake.size(), 1);
        QTreeWidgetItem *row = list()->findRowById(QString::number(results.at(0)));
        QVERIFY(row);
        bool found = false;
        // Looks through the data roles 0 to 419 of the first column and stops at the first match,
        // so the test does not depend on which role holds the text.
        for (int r = 0; r < 420 && !found; ++r)
            found = row->data(0, r).toString().contains(QLatin1String("vom Konto Haupt"));
        QVERIFY2(found, "the row shows the enquiry");
        QCOMPARE(w->db->countRows(QStringLiteral("SELECT id FROM itemshistory WHERE infotype = 'isendmessage'")), 1);
    }

    // Here the ad comes from the action's currentid property and not from a selection in the list,
    // so the ad may be gone by the time the action is used.
    void enquiryFromTheActivityList()
    {
        MessageBoxRecorder boxes;
        // No ad has this id, which stands for an entry whose ad was deleted meanwhile.
        act("actionAnfrage_stellen_news")->setProperty("currentid", 987654);
        // An action that is disabled may ignore trigger(), so it is enabled before use.
        act("actionAnfrage_stellen_news")->setEnabled(true);
        act("actionAnfrage_stellen_news")->trigger();
        QCOMPARE(boxes.last().text, QStringLiteral("Diese Anzeige wurde bereits gelöscht (ID: 987654)"));
        act("actionAnfrage_stellen_news")->setProperty("currentid", results.at(2));
        act("actionAnfrage_stellen_news")->trigger();
        QCOMPARE(boxes.last().text, QStringLiteral("Anfragen für diese Plattform werden derzeit noch nicht unterstüzt"));
        const int before = w->openWindows.size();
        act("actionAnfrage_stellen_news")->setProperty("currentid", results.at(0));
        act("actionAnfrage_stellen_news")->trigger();
        QCOMPARE(w->openWindows.size(), before + 1);
        auto *dialog = qobject_cast<QuestionDialog *>(w->openWindows.last().data());
        QVERIFY(dialog);
        QPointer<QuestionDialog> guard(dialog);
        // Leaving without sending must also destroy the dialog and take it off the list of open
        // windows.
        dialog->reject();
        QTRY_VERIFY(!guard);
        QCOMPARE(w->openWindows.size(), before);
    }

    void watchSeller_data()
    {
        // An empty shown means that an agent must be created, with ownurl as the part after the
        // site's base address. Otherwise shown is the message expected and ownurl is not looked
        // at. The order of the rows counts: "again" repeats the page of "private" and relies on
        // the agent made there.
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("ownurl");
        QTest::newRow("private") << QByteArray("<a href=\"/s-bestandsliste.html?userId=42\">x</a> Nachricht an Paul und")
                                 << "" << "s-bestandsliste.html?userId=42";
        QTest::newRow("again") << QByteArray("<a href=\"/s-bestandsliste.html?userId=42\">x</a> Nachricht an Paul und")
                               << "Den Nutzer Paul überwachen wir bereits" << "";
        QTest::newRow("commercial") << QByteArray("<a href=\"/pro/laden-mueller\">x</a> Nachricht an Müller und")
                                    << "" << "pro/laden-mueller";
        // The link goes to /pro/ but what follows is not a plain shop name, so it must not be
        // taken as the seller's list.
        QTest::newRow("elsewhere") << QByteArray("<a href=\"/pro/@evil.example/\">x</a> Nachricht an Eve und")
                                   << "Dieser Nutzer kann nicht überwacht werden, Bestandsliste nicht gefunden" << "";
        // Here the link is usable, but the page has no "Nachricht an ... und" from which a name
        // could be read.
        QTest::newRow("no name") << QByteArray("<a href=\"/pro/x\">x</a>")
                                 << "Dieser Nutzer kann nicht überwacht werden, Bestandsliste nicht gefunden" << "";
    }

    // Watches the seller of the first result: the question is accepted, the ad page is fetched
    // from the fake site and either an agent or a message comes out.
    void watchSeller()
    {
        QFETCH(QByteArray, page);
        QFETCH(QString, shown);
        QFETCH(QString, ownurl);
        site->clearRoutes();
        // The page is asked for by ad number, 101 from the result S_101, and not by the path
        // stored in its seourl.
        site->on("GET", QStringLiteral("/s-anzeige/adId/101"), 200, page);
        selectFirstResult();
        MessageBoxRecorder boxes;
        // Prepares the answer to the question before the trigger, because the question comes up
        // during it.
        boxes.answerNext(true);
        const int agentsBefore = w->db->countRows(QStringLiteral("SELECT id FROM searchquery"));
        act("actionDiesen_Anbieter_berwachen")->trigger();
        QCOMPARE(boxes.shown.first().text, QStringLiteral("Möchtest Du eine Überwachung für die ausgewählten Käufer einrichten?"));
        // The page is fetched after the trigger has returned, so the outcome is checked only when
        // no call is running.
        QTRY_COMPARE(PeerCall::running(), 0);
        if (!shown.isEmpty()) {
            QCOMPARE(boxes.last().text, shown);
            QCOMPARE(w->db->countRows(QStringLiteral("SELECT id FROM searchquery")), agentsBefore);
            return;
        }
        // The question is the only box; success is not announced by a message box.
        QCOMPARE(boxes.count(), 1);
        // Ids 1 to 4 are taken, so "private" gets 5 and "commercial" 6, and the highest id is the
        // newest agent.
        const DbRows rows = w->db->selectRows(QStringLiteral("SELECT * FROM searchquery ORDER BY id DESC"));
        const int id = rows.first().value(QStringLiteral("id")).toInt();
        // The upper limit keeps agent nodes off the fixed folder numbers: 948 gives -51, whereas
        // 994 would give -5, the number the user folder hangs below.
        QVERIFY(id > 0 && id <= 948);
        QCOMPARE(rows.first().value(QStringLiteral("ownurl")).toString(), site->url(QStringLiteral("/")) + ownurl);
        QVERIFY(rows.first().value(QStringLiteral("title")).toString().startsWith(QLatin1String("Anzeigen von ")));
        QVERIFY(node(id - 999));
    }

    // A marketplace that takes the ad page's request and never answers: the
    // busy dialog names the wait, the window answers, and Abbrechen ends it
    // with no agent made and nothing told.
    void watchSellerWaitCanBeCancelled()
    {
        // The system completes connections to a listening socket, but nothing here reads or
        // answers them, so the request stays open until it is cancelled.
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        ServiceEndpoints::instance().setUrl(QStringLiteral("ebayklweb"),
                                            QStringLiteral("http://127.0.0.1:%1/").arg(silent.serverPort()));
        selectFirstResult();
        MessageBoxRecorder boxes;
        boxes.answerNext(true);
        const int agentsBefore = w->db->countRows(QStringLiteral("SELECT id FROM searchquery"));
        QElapsedTimer clock;
        clock.start();
        act("actionDiesen_Anbieter_berwachen")->trigger();
        // The trigger itself must return quickly; the waiting has to happen in the event loop and
        // not inside the action.
        QVERIFY2(clock.elapsed() < BusyWait::kAnswersWithinMs, qPrintable(QString::number(clock.elapsed())));
        QProgressDialog *wait = BusyWait::dialogOver(w);
        QVERIFY(wait && wait->isVisible());
        QCOMPARE(wait->labelText(), QStringLiteral("Die Anzeigen der Anbieter werden abgefragt..."));
        // Measures for half a second how long the event loop goes without a turn while the request
        // is pending.
        const qint64 longest = BusyWait::longestGapWithin(500);
        QVERIFY2(longest < BusyWait::kAnswersWithinMs, qPrintable(QString::number(longest)));
        // Shows that the request had reached the server, so the cancel below ends a real wait.
        QVERIFY(silent.hasPendingConnections());
        QVERIFY(BusyWait::clickCancel(wait));
        QTRY_VERIFY(!BusyWait::dialogOver(w));
        QTRY_COMPARE(PeerCall::running(), 0);
        // The address is set back while the silent server still exists, before its port is given
        // up at the end of the test.
        ServiceEndpoints::instance().setUrl(QStringLiteral("ebayklweb"), site->url(QStringLiteral("/")));
        QCOMPARE(boxes.count(), 1);   // the question alone
        QCOMPARE(w->db->countRows(QStringLiteral("SELECT id FROM searchquery")), agentsBefore);
    }

    // Checks that the windowIsOpen property is 1 while the settings dialog is open and 0 after it
    // is closed.
    void settingsAreFramed()
    {
        bool framed = false;
        onModal<SearchAgentSetup>([&](SearchAgentSetup *settings) {
            framed = qApp->property("windowIsOpen").toInt() == 1;
            settings->accept();
        });
        act("actionEinstellungenSuchagent")->setEnabled(true);
        act("actionEinstellungenSuchagent")->trigger();
        QVERIFY(framed);
        QCOMPARE(qApp->property("windowIsOpen").toInt(), 0);
    }

    // Emptying moves the results of the agents to the trash table, deletes their pictures and
    // resets count and list, while the agents themselves remain.
    void emptyAllAgents()
    {
        QDir().mkpath(w->db->agentImagesPath());
        // A real file, tied to the first result by its image column below, so that its removal can
        // be seen on disk.
        const QString picture = w->db->agentImagesPath() + QStringLiteral("S_1_101.jpg");
        QFile file(picture);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("jpeg");
        file.close();
        w->db->execSql(QStringLiteral("UPDATE items SET image = 'S_1_101.jpg' WHERE id = %1").arg(results.at(0)));
        const int trashBefore = w->db->countRows(QStringLiteral("SELECT id FROM items_trash"));
        openFolder(1 - 999);
        QTRY_COMPARE(list()->topLevelItemCount(), 3);
        act("actionAlle_Suchagenten_leeren")->trigger();
        QCOMPARE(w->db->countRows(QStringLiteral("SELECT id FROM items WHERE folderold = -5")), 0);
        // Agent 1's three results are the only ones, hence a rise of exactly three; the copies
        // keep their itemid and folder.
        QCOMPARE(w->db->countRows(QStringLiteral("SELECT id FROM items_trash")), trashBefore + 3);
        QCOMPARE(w->db->countRows(QStringLiteral("SELECT id FROM items_trash WHERE itemid = 'S_102' AND folder = -998")), 1);
        QVERIFY(!QFile::exists(picture));
        QCOMPARE(node(1 - 999)->count, 0);
        QTRY_COMPARE(list()->topLevelItemCount(), 0);
        QVERIFY(act("actionAlle_Suchagenten_leeren")->isEnabled());
        // Said where the seller looks, not only in a tray balloon.
        QVERIFY2(statusLine().contains(QStringLiteral("Die Suchagenten wurden geleert")), qPrintable(statusLine()));
    }

    // Actions with nothing to do say so; an action that starts work says
    // it in the status line (many desktops have no tray).
    void feedbackWithoutATray()
    {
        MessageBoxRecorder boxes;
        // The spies show whether a worker was woken, which must not happen when there is nothing
        // to do.
        QSignalSpy ads(w, &MainWindow::DoAdsNow);
        QSignalSpy shops(w, &MainWindow::DoShopwareNow);
        // The workers' sync state may grey these out for a moment.
        act("actionAlle_Konten_aktualisieren")->setEnabled(true);
        act("actionSchnittstelle_synchronisieren")->setEnabled(true);
        // The only account of this window is inactive.
        act("actionAlle_Konten_aktualisieren")->trigger();
        QCOMPARE(boxes.count(), 1);
        QVERIFY2(boxes.last().text.startsWith(QStringLiteral("Es gibt kein aktives Konto")), qPrintable(boxes.last().text));
        QCOMPARE(ads.count(), 0);
        QVERIFY(act("actionAlle_Konten_aktualisieren")->isEnabled());

        act("actionSchnittstelle_synchronisieren")->trigger();
        QCOMPARE(boxes.count(), 2);
        QVERIFY2(boxes.last().text.startsWith(QStringLiteral("Es ist keine aktive Schnittstelle eingerichtet")),
                 qPrintable(boxes.last().text));
        QCOMPARE(shops.count(), 0);

        // With one active interface the same action has work: no further box appears, the signal
        // comes once and the status line reports it.
        const int shop = w->db->insertRecord({ { "extapis_uid", "S1" }, { "extapis_name", "Shop" },
                                               { "extapis_type", "shopware" }, { "extapis_active", 1 } },
                                             QStringLiteral("extapis"));
        act("actionSchnittstelle_synchronisieren")->setEnabled(true);
        act("actionSchnittstelle_synchronisieren")->trigger();
        QCOMPARE(boxes.count(), 2);
        QCOMPARE(shops.count(), 1);
        QVERIFY2(statusLine().contains(QStringLiteral("Die Schnittstelle wird nun synchronisiert")), qPrintable(statusLine()));
        w->db->execSql(QStringLiteral("DELETE FROM extapis WHERE id = %1").arg(shop));

        // The account is active only for this trigger and is switched off again before the checks,
        // so a failing one cannot leave it on.
        w->db->execSql(QStringLiteral("UPDATE accounts SET active = 1"));
        act("actionAlle_Konten_aktualisieren")->setEnabled(true);
        act("actionAlle_Konten_aktualisieren")->trigger();
        w->db->execSql(QStringLiteral("UPDATE accounts SET active = 0"));
        QCOMPARE(boxes.count(), 2);
        QCOMPARE(ads.count(), 1);
        QVERIFY2(statusLine().contains(QStringLiteral("Alle Konten werden jetzt vollständig aktualisiert")),
                 qPrintable(statusLine()));

        // No search agent left to empty.
        const DbRows agents = w->db->selectRows(QStringLiteral("SELECT * FROM searchquery"));
        w->db->execSql(QStringLiteral("DELETE FROM searchquery"));
        act("actionAlle_Suchagenten_leeren")->trigger();
        for (const DbRow &agent : agents)
            w->db->insertRecord(agent, QStringLiteral("searchquery"));
        QCOMPARE(boxes.count(), 3);
        QVERIFY2(boxes.last().text.startsWith(QStringLiteral("Es gibt keinen Suchagenten")), qPrintable(boxes.last().text));
        QVERIFY(act("actionAlle_Suchagenten_leeren")->isEnabled());
    }

    // The interface actions' balloon is a plain notification that follows
    // the seller's setting, the status line says it all the same; a reset
    // the database refuses wakes no import and says why.
    void interfaceActionsNotifyAsSet()
    {
        MessageBoxRecorder boxes;
        QSignalSpy shops(w, &MainWindow::DoShopwareNow);
        QSignalSpy ebay(w, &MainWindow::DoEbayNow);
        // The shower below writes to this local list by reference, so it has to be taken away
        // again before the test ends.
        QStringList shown;
        NotificationText::setShower(
            [&shown](const QString &title, const QString &message) { shown << title + QStringLiteral(" / ") + message; });
        const int shop = w->db->insertRecord({ { "extapis_uid", "S1" }, { "extapis_name", "Shop" },
                                               { "extapis_type", "shopware" }, { "extapis_active", 1 },
                                               { "extapis_lastrefresh", "2026-12-01" } },
                                             QStringLiteral("extapis"));
        // Reads the stored value anew at each call, so it can be compared before and after a
        // reset.
        const auto refreshed = [&] {
            return w->db->selectValue(QStringLiteral("SELECT extapis_lastrefresh FROM extapis WHERE id = %1").arg(shop));
        };
        const QString said = QStringLiteral("Die Schnittstelle wird nun synchronisiert");

        w->db->setOption(QStringLiteral("ShowDesktopNoti"), QStringLiteral("0"));
        // Clears the status line. The earlier test left the same sentence there, and the check
        // below would otherwise pass on the old text.
        w->updateStatusBar(QString(), 100, 100);
        act("actionSchnittstellen_zur_cksetzen")->trigger();
        // The reset puts the last refresh far into the past and wakes both the shop and the eBay
        // worker.
        QCOMPARE(refreshed(), QStringLiteral("1981-01-01"));
        QCOMPARE(shops.count(), 1);
        QCOMPARE(ebay.count(), 1);
        QCOMPARE(shown, QStringList());
        QVERIFY2(statusLine().contains(said), qPrintable(statusLine()));
        w->db->setOption(QStringLiteral("ShowDesktopNoti"), QStringLiteral("1"));
        act("actionSchnittstelle_synchronisieren")->setEnabled(true);
        act("actionSchnittstelle_synchronisieren")->trigger();
        QCOMPARE(shown, QStringList{ QStringLiteral("Kalvento / ") + said });
        // One signal from the reset and one from the synchronisation make two.
        QCOMPARE(shops.count(), 2);

        // The database refuses the write.
        QVERIFY(w->db->execSql(QStringLiteral("UPDATE extapis SET extapis_lastrefresh = '2026-12-01'")));
        // The trigger makes SQLite abort each update of the table with this text, which must reach
        // the user in the message box.
        QVERIFY(w->db->execSql(QStringLiteral("CREATE TRIGGER refuse_refresh BEFORE UPDATE ON extapis "
                                              "BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END")));
        shown.clear();
        w->updateStatusBar(QString(), 100, 100);
        act("actionSchnittstellen_zur_cksetzen")->trigger();
        // Dropped right after the action and before the checks, since a failing check leaves the
        // test and the trigger would stay in the database.
        QVERIFY(w->db->execSql(QStringLiteral("DROP TRIGGER refuse_refresh")));
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().kind, 2);
        QVERIFY2(boxes.last().text.startsWith(QStringLiteral("Die Schnittstellen konnten nicht zurückgesetzt werden.")),
                 qPrintable(boxes.last().text));
        QVERIFY2(boxes.last().text.contains(QStringLiteral("disk I/O error")), qPrintable(boxes.last().text));
        // The refused write leaves the value set just before the trigger was created.
        QCOMPARE(refreshed(), QStringLiteral("2026-12-01"));
        // Both counters stand at 2 from the two actions that worked, so the refused reset has
        // added nothing.
        QCOMPARE(shops.count(), 2);
        QCOMPARE(ebay.count(), 2);
        QCOMPARE(shown, QStringList());
        // The line was cleared before the action, so the sentence would be there only if the
        // refused reset had reported success.
        QVERIFY2(!statusLine().contains(said), qPrintable(statusLine()));
        NotificationText::setShower({});
        w->db->execSql(QStringLiteral("DELETE FROM extapis WHERE id = %1").arg(shop));
    }
};

QTEST_MAIN(TestMainWindowAgents)
#include "tst_mainwindow_agents.moc"
