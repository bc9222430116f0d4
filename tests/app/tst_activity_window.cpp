/*
 * Runs one real main window through its activity list and checks what reaches the list model, the
 * database, the sound and notification hooks and the opened links. The window is built once over a
 * prepared database and shared, so the functions depend on their declared order: each inherits the
 * rows, options and entries left before it, and the first needs the untouched history. Those that
 * add entries therefore mostly measure against a row count taken at their start. Button, action
 * and double-click slots are invoked by name with a direct connection, so their effects are
 * complete when the call returns.
 */
#include "MainWindow.h"
#include "ProgramHome.h"
#include "NewsListItemModel.h"
#include "NotificationText.h"
#include "ShownText.h"
#include "UrlRecorder.h"

#include "common/Clock.h"
#include "common/MidActionEvents.h"
#include "db/Dbfunc.h"
#include "messages/Conversations.h"
#include "settings/Setup.h"
#include "widgets/MessageBoxes.h"

#include <QAction>
#include <QDockWidget>
#include <QRegularExpression>
#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QSettings>
#include <QTreeWidget>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QThread>
#include <QtTest>

// Stands for a worker thread: it reaches the window by its signal only.
class NewsSender : public QObject
{
    Q_OBJECT
signals:
    // It is connected through the string form of connect(), so a changed name or parameter type
    // breaks the connection at run time and not at compile time.
    void sendaddNewsItem(NewsItem item);
};

// The activity list of the real main window: the history it starts with,
// the entries it lists, clearing, notifications, the alert bar and where a
// double click leads.
class TstActivityWindow : public QObject
{
    Q_OBJECT

    ProgramHome m_home;
    QString m_dataDir;
    // Created in initTestCase() once the history rows exist, and deliberately never deleted.
    MainWindow *w = nullptr;
    // Paths handed to the sound player hook, in the order they were requested; nothing is really
    // played.
    QStringList m_sounds;

    NewsListItemModel *model() const { return w->newsModel; }
    // The table name is pasted into the statement, so pass fixed names only. The result is the
    // database's text, which is why callers compare with strings such as "150".
    QString count(const QString &table) const
    {
        return w->db->selectValue(QStringLiteral("SELECT COUNT(*) FROM ") + table);
    }
    // Builds an entry that exists in memory only. Id 0 means it has no history row, which keeps it
    // out of the duplicate check; a test of filtering needs a fresh non-zero id instead. The title
    // simply repeats the kind.
    NewsItem entry(int id, const QString &kind, const QString &itemid = QString()) const
    {
        NewsItem n;
        n.id = id;
        n.infotype = kind;
        n.itemid = itemid;
        n.title = kind;
        n.indate = QDateTime::currentDateTime();
        return n;
    }
    // Puts the entry straight into the model, past the filters and duplicate check of
    // addNewsItem(), so it is certain to be row 0 when the slot receives that index.
    void doubleClick(const NewsItem &n)
    {
        w->newsModel->prependItem(new NewsItem(n));
        QMetaObject::invokeMethod(w, "on_newslist_doubleClicked", Qt::DirectConnection,
                                  Q_ARG(QModelIndex, model()->index(0, 0)));
    }

private slots:
    // The order matters: the data directory first, then the hooks, then the history rows, and the
    // window last, because it reads its history while starting. A failed check in here makes Qt
    // Test skip the test functions.
    void initTestCase()
    {
        QVERIFY(m_home.use());
        m_dataDir = m_home.dataDir();
        // Answers each request at once, so that no modal box can halt the run waiting for a click.
        setMessageBoxHandler([](const MessageBoxRequest &) { return true; });
        ProgramHome::rejectSettingsDialogs(this);
        NotificationText::setSoundPlayer([this](const QString &path) { m_sounds << path; });

        m_home.accepted([&](Dbfunc &db) {
            const QDateTime now = QDateTime::currentDateTime();
            const QDate today = now.date();
            // i = 0 gives 00:00:00 and i = 149 gives 00:02:29, so sorting by time gives the same
            // order as sorting by the number in the title.
            for (int i = 0; i < 150; ++i) {
                // Seconds apart, all of today, the last one the newest.
                const QDateTime at(today, QTime(0, 0).addSecs(i));
                db.insertRecord({{"price", 0}, {"pricetype", 0}, {"indate", at.toString("yyyy-MM-dd HH:mm:ss")},
                                 {"title", QStringLiteral("Heute %1").arg(i)}, {"textinfo", "x"},
                                 {"infotype", "newad"}, {"platform", ""}, {"itemid", ""}},
                                QStringLiteral("itemshistory"));
            }
            // The one row that is not from today. It brings the table to 151 rows, and the first
            // test expects to find 150 and no trace of this one in the list.
            db.insertRecord({{"price", 0}, {"pricetype", 0},
                             {"indate", now.addDays(-1).toString("yyyy-MM-dd HH:mm:ss")}, {"title", "Gestern"},
                             {"textinfo", "x"}, {"infotype", "newad"}, {"platform", ""}, {"itemid", ""}},
                            QStringLiteral("itemshistory"));
        });
        w = new MainWindow;
        QVERIFY(!w->startupFailed());
    }

    void cleanupTestCase()
    {
        // The window is left to the end of the process: tearing it down
        // belongs to the window's own tests.
        w->hide();
        // The player captures this test object, which the window outlives, so the hook has to go
        // before the object does.
        NotificationText::setSoundPlayer({});
        setMessageBoxHandler({});
    }

    // Of 150 rows from today the list takes 100, newest first: row 0 is number 149 and row 99 is
    // number 149 - 99 = 50. The other 50 stay in the table, while yesterday's row is gone from it
    // after the start.
    void startShowsTodaysNewestHundred()
    {
        QVERIFY(model());
        QCOMPARE(model()->rowCount(), 100);
        QCOMPARE(model()->itemAt(model()->index(0, 0))->title, QStringLiteral("Heute 149"));
        QCOMPARE(model()->itemAt(model()->index(99, 0))->title, QStringLiteral("Heute 50"));
        QCOMPARE(count(QStringLiteral("itemshistory")), QStringLiteral("150"));
    }

    void entriesAreListedOnceAndFiltered()
    {
        const int before = model()->rowCount();
        // A copy, because the reference would point into the model, whose contents the following
        // calls change.
        const NewsItem loaded = *model()->itemAt(model()->index(0, 0));
        w->addNewsItem(loaded); // forwarded again by the sync workstation
        QCOMPARE(model()->rowCount(), before);

        // Two identical entries with id 0 must both appear, hence before + 2.
        w->addNewsItem(entry(0, QStringLiteral("newaderror")));
        w->addNewsItem(entry(0, QStringLiteral("newaderror")));
        QCOMPARE(model()->rowCount(), before + 2); // entries without a row are never dropped

        QAction *visitors = w->findChild<QAction *>(QStringLiteral("actionNeue_Besucher_anzeigen"));
        // setChecked() does not emit triggered(), so the slot that stores the choice has to be
        // invoked separately.
        visitors->setChecked(false);
        QMetaObject::invokeMethod(w, "on_actionNeue_Besucher_anzeigen_triggered", Qt::DirectConnection);
        QCOMPARE(w->db->getOption(QStringLiteral("actionNeue_Besucher_anzeigen")), QStringLiteral("0"));
        // This and the next two entries carry ids not used before, so if they stay out of the list
        // it is their kind and text that are filtered and not a repeated id.
        w->addNewsItem(entry(90001, QStringLiteral("visitors")));
        NewsItem edit = entry(90002, QStringLiteral("editad"));
        edit.textinfo = QStringLiteral("NO");
        w->addNewsItem(edit);
        NewsItem sync = entry(90003, QStringLiteral("sync"));
        sync.textinfo = QStringLiteral("(-9,4)");
        w->addNewsItem(sync);
        QCOMPARE(model()->rowCount(), before + 2);
        // Only the check mark is set again, without invoking the slot, and the next visitor entry
        // is already listed. It needs a new id, since 90001 has been through addNewsItem() before.
        visitors->setChecked(true);
        w->addNewsItem(entry(90004, QStringLiteral("visitors")));
        QCOMPARE(model()->rowCount(), before + 3);
    }

    // The quote would end an SQL string literal and the backslash could be swallowed by escaping,
    // so the title is compared both in the list and in the table. The C++ literal's double
    // backslash is a single one in the text.
    void addFullNewsStoresTheTitleUnchanged()
    {
        const int before = model()->rowCount();
        w->AddFullNews(QStringLiteral("pause"), QStringLiteral("Omas 'Sofa' \\ neu"), QStringLiteral("pausiert"),
                       QStringLiteral("12"));
        QCOMPARE(model()->rowCount(), before + 1);
        QCOMPARE(model()->itemAt(model()->index(0, 0))->title, QStringLiteral("Omas 'Sofa' \\ neu"));
        // Selects by kind alone, which works while this is the only "pause" row; the next function
        // adds another one.
        QCOMPARE(w->db->selectValue(QStringLiteral("SELECT title FROM itemshistory WHERE infotype='pause'")),
                 QStringLiteral("Omas 'Sofa' \\ neu"));
    }

    // An entry a worker sends while an action serves events between its
    // steps outlives the action's rollback, and is listed.
    void entryBetweenAnActionsStepsOutlivesItsRollback()
    {
        const int before = model()->rowCount();
        // Stands for the action whose steps are later undone.
        QVERIFY(w->db->beginTransaction());
        {
            // Marks the time in which the action serves events. The block ends it before the
            // rollback, so only the entry falls into that time.
            const MidActionEvents::Scope between;
            QVERIFY(w->AddFullNews(QStringLiteral("pause"), QStringLiteral("Lampe"), QStringLiteral("pausiert"),
                                   QStringLiteral("12")));
        }
        w->db->rollbackTransaction();
        // Exactly one row: 0 would mean the rollback took the entry along, 2 that it was stored
        // twice.
        QCOMPARE(w->db->selectValue(QStringLiteral("SELECT count(*) FROM itemshistory WHERE title='Lampe'")),
                 QStringLiteral("1"));
        QCOMPARE(model()->rowCount(), before + 1);
    }

    void clearingKeepsRowsWaitingForRelay()
    {
        // A row whose id stands in clienttoserver still has to be passed on, so clearing must
        // spare it. The newest row is marked here, and it is the 1 left of the whole table below.
        const QString waiting = w->db->selectValue(QStringLiteral("SELECT MAX(id) FROM itemshistory"));
        QVERIFY(w->db->execSql(QStringLiteral("INSERT INTO clienttoserver (newsid) VALUES (%1)").arg(waiting)));
        // Copied before the clearing empties the model that owns the entry.
        const NewsItem listed = *model()->itemAt(model()->index(0, 0));
        QMetaObject::invokeMethod(w, "on_actionListe_leeren_triggered", Qt::DirectConnection);
        QCOMPARE(model()->rowCount(), 0);
        QCOMPARE(count(QStringLiteral("itemshistory")), QStringLiteral("1"));
        w->addNewsItem(listed); // handled before: stays away
        QCOMPARE(model()->rowCount(), 0);
        // Takes away the waiting mark again, so it does not affect later functions.
        w->db->execSql(QStringLiteral("DELETE FROM clienttoserver"));
    }

    // A notification is one string with title, text and sound path separated by "§§§". A path from
    // the program's resources plays, an absolute path elsewhere does not, and with
    // "ShowDesktopNoti" at "0" even the allowed sound stays silent, so the count remains 1.
    void notificationsPlayOnlyOwnSounds()
    {
        m_sounds.clear();
        w->sendNotification(QStringLiteral("Titel§§§Text§§§:/sounds/ping.wav"));
        w->sendNotification(QStringLiteral("Titel§§§Text§§§/etc/passwd"));
        QCOMPARE(m_sounds, QStringList{QStringLiteral(":/sounds/ping.wav")});
        w->db->setOption(QStringLiteral("ShowDesktopNoti"), QStringLiteral("0"));
        w->sendNotification(QStringLiteral("Titel§§§Text§§§:/sounds/ping.wav"));
        QCOMPARE(m_sounds.size(), 1);
        w->db->setOption(QStringLiteral("ShowDesktopNoti"), QStringLiteral("1"));

        // A search agent's own sound and the one chosen in "AgentSound" lie
        // in the data directory and play; the same name outside does not.
        m_sounds.clear();
        // Deletes itself and its file at the end of the function; the file in the data directory
        // has to be removed by hand.
        QTemporaryDir outside;
        const QString agentSound = w->db->dataPath() + QStringLiteral("agent_7.wav");
        // Both files really exist, so the outside one is refused for its place and not because it
        // is missing.
        for (const QString &file : {agentSound, outside.filePath(QStringLiteral("agent_7.wav"))}) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        w->db->setOption(QStringLiteral("AgentSound"), QStringLiteral("gong.wav"));
        w->sendNotification(QStringLiteral("Suchagent§§§3 neue Treffer§§§") + agentSound);
        w->sendNotification(QStringLiteral("Suchagent§§§3 neue Treffer§§§") + w->db->dataPath() + QStringLiteral("gong.wav"));
        w->sendNotification(QStringLiteral("Suchagent§§§3 neue Treffer§§§") + outside.filePath(QStringLiteral("agent_7.wav")));
        // The first two requests in the order sent; the third has the same file name as the first
        // but lies in the other directory.
        QCOMPARE(m_sounds, QStringList({agentSound, w->db->dataPath() + QStringLiteral("gong.wav")}));
        w->db->setOption(QStringLiteral("AgentSound"), QString());
        QFile::remove(agentSound);
    }

    // Outside text never arrives as markup: a desktop notification's title
    // and body reach the desktop's notification service escaped (it may
    // read markup), and the activity list's tool tip shows its entry's
    // title as it is.
    void hostileTitlesStayText_data() { addHostileTextRows("text"); }
    void hostileTitlesStayText()
    {
        QFETCH(QString, text);
        QStringList shown;
        // The hook holds a reference to the local list, so it must not stay installed beyond this
        // function.
        NotificationText::setShower([&shown](const QString &title, const QString &message) { shown << title << message; });
        w->sendNotification(NotificationText::compose(text, QStringLiteral("Erste Zeile: ") + text));
        // Removed before the first comparison, because a failing QCOMPARE returns at once and
        // would leave the hook with a dangling reference.
        NotificationText::setShower({});
        // One title and one message, so exactly one notification was shown.
        QCOMPARE(shown.size(), 2);
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
        // Balloons of plain text: the texts as they are.
        QCOMPARE(shown, (QStringList{ text, QStringLiteral("Erste Zeile: ") + text }));
#else
        // Read as rich text, the escaped strings have to give the original text again; markup that
        // got through would be interpreted and its tags would be missing.
        QCOMPARE(shownText(shown.at(0), Qt::RichText), text);
        QCOMPARE(shownText(shown.at(1), Qt::RichText), QStringLiteral("Erste Zeile: ") + text);
#endif

        // Id 0 keeps the entry from being dropped as a duplicate when the function runs again for
        // the next data row.
        NewsItem news = entry(0, QStringLiteral("newaderror"));
        news.title = text;
        w->addNewsItem(news);
        const QString tip = model()->data(model()->index(0, 0), Qt::ToolTipRole).toString();
        // The model keeps the raw title; only what the tool tip role returns is prepared for
        // display.
        QCOMPARE(model()->itemAt(model()->index(0, 0))->title, text);
        QCOMPARE(shownText(tip), text);
    }

    // Dismissing is remembered per message id in an option: closing message 17 sets
    // "messageread17" to "1". Message 17 is then ignored even while the bar shows 18, and the id
    // "-1" hides the bar without dismissing anything.
    void alertBarShowsOnceUntilDismissed()
    {
        QWidget *bar = w->findChild<QWidget *>(QStringLiteral("MainAlertWidget"));
        auto *label = w->findChild<QLabel *>(QStringLiteral("MainAlertLabel"));
        bar->hide();
        w->mainAlert(QStringLiteral("17"), QStringLiteral("Wartung heute Nacht"));
        // isHidden() tells the bar's own state, whereas isVisible() would also depend on the
        // window around it being shown.
        QVERIFY(!bar->isHidden());
        QCOMPARE(label->text(), QStringLiteral("Wartung heute Nacht"));
        QMetaObject::invokeMethod(w, "on_MainAlertAbortButton_clicked", Qt::DirectConnection);
        QVERIFY(bar->isHidden());
        QCOMPARE(w->db->getOption(QStringLiteral("messageread17")), QStringLiteral("1"));
        w->mainAlert(QStringLiteral("18"), QStringLiteral("x"));
        w->mainAlert(QStringLiteral("17"), QStringLiteral("Wartung heute Nacht"));
        QVERIFY(!bar->isHidden());
        QCOMPARE(label->text(), QStringLiteral("x")); // dismissed one stays away
        w->mainAlert(QStringLiteral("-1"), QString());
        QVERIFY(bar->isHidden());
    }

    // The status line and the alert bar carry ad titles and the relay's
    // texts: they show them as they are, never as markup.
    void statusLineAndAlertArePlainText()
    {
        auto *status = w->findChild<QLabel *>(QStringLiteral("StatusInfoLabel"));
        auto *alert = w->findChild<QLabel *>(QStringLiteral("MainAlertLabel"));
        QVERIFY(status && alert);
        // A picture and a link that a label with automatic format detection would render.
        const QString title = QStringLiteral("Beende <img src=\"https://x.example/p.png\"><a href=\"file:///etc\">Sofa</a>…");
        w->updateStatusBar(title, 3, 1);
        QCOMPARE(status->textFormat(), Qt::PlainText);
        // Only the end is compared, since the status line may put its own text before the title.
        QVERIFY(status->text().endsWith(title));
        // The id must be one that no earlier function has dismissed, otherwise the label would
        // keep its old text.
        w->mainAlert(QStringLiteral("42"), QStringLiteral("<b>Wartung</b>"));
        QCOMPARE(alert->textFormat(), Qt::PlainText);
        QCOMPARE(alert->text(), QStringLiteral("<b>Wartung</b>"));
        w->mainAlert(QStringLiteral("-1"), QString());
        w->updateStatusBar(QString(), 0, 0);
    }

    void searchResultsOpenThroughTheCheckedBrowser_data()
    {
        // "seourl" is the value stored with the result, "opened" the link expected in the browser;
        // empty means that nothing may open.
        QTest::addColumn<QString>("seourl");
        QTest::addColumn<QString>("opened");
        // A path without a host belongs to Kleinanzeigen and gets its address put in front.
        QTest::newRow("relative") << "/s-anzeige/sofa/123" << "https://www.kleinanzeigen.de/s-anzeige/sofa/123";
        QTest::newRow("before ||") << "https://www.markt.de/a/1||extra" << "https://www.markt.de/a/1";
        QTest::newRow("full") << "https://www.quoka.de/x/2" << "https://www.quoka.de/x/2";
        // Cutting at "||" leaves a script link, which is not passed on.
        QTest::newRow("no web link") << "javascript:alert(1)||x" << "";
    }
    void searchResultsOpenThroughTheCheckedBrowser()
    {
        QFETCH(QString, seourl);
        QFETCH(QString, opened);
        UrlRecorder urls;
        // The entry's itemid for a "newsearch" is this row's id in the items table, not the
        // platform's ad number.
        const int id = w->db->insertRecord({{"title", "Fund"}, {"folder", -5}, {"seourl", seourl},
                                            {"messageunread", 1}}, QStringLiteral("items"));
        doubleClick(entry(0, QStringLiteral("newsearch"), QString::number(id)));
        QCOMPARE(urls.openedUrls(), opened.isEmpty() ? QStringList() : QStringList{opened});
        // The result counts as read after the double click in each data row, also in the one where
        // no link opens.
        QCOMPARE(w->db->selectValue(QStringLiteral("SELECT messageunread FROM items WHERE id=%1").arg(id)),
                 QStringLiteral("0"));
    }

    void otherEntriesLeadToTheirPages()
    {
        UrlRecorder urls;
        // The "S_" prefix is dropped, so S_998877 leads to the ad page of 998877.
        doubleClick(entry(0, QStringLiteral("isendmessage"), QStringLiteral("S_998877")));
        doubleClick(entry(0, QStringLiteral("update")));
        QCOMPARE(urls.openedUrls(), (QStringList{QStringLiteral("https://www.kleinanzeigen.de/s-anzeige/x/998877"),
                                                QStringLiteral("http://127.0.0.1:9/maker/kalvento-download/")}));

        // A new message while a modal window is open waits for it.
        qApp->setProperty("windowIsOpen", 1);
        doubleClick(entry(0, QStringLiteral("newmessage"), QStringLiteral("55")));
        QCOMPARE(w->waitingPopUps, QStringList{QStringLiteral("55")});
        // An invalid QVariant removes the dynamic property. Conversation 55 stays in the waiting
        // list, which is why the next function clears it first.
        qApp->setProperty("windowIsOpen", QVariant());
    }

    // With "windowIsOpen" at 1 messageRefresh() only queues the ids, in order of arrival, and
    // checkWaitingPopups() leaves the queue alone. Once the property is 0 the same call empties
    // the queue and opens one dock per id.
    void popUpsWaitWhileTheUserIsBusy()
    {
        w->waitingPopUps.clear();
        w->db->setOption(QStringLiteral("PopUpConversations"), QStringLiteral("1"));
        qApp->setProperty("windowIsOpen", 1);
        w->messageRefresh(QStringLiteral("61"));
        w->messageRefresh(QStringLiteral("62"));
        QCOMPARE(w->waitingPopUps, (QStringList{QStringLiteral("61"), QStringLiteral("62")}));
        w->checkWaitingPopups();
        QCOMPARE(w->waitingPopUps.size(), 2); // still busy
        qApp->setProperty("windowIsOpen", 0);
        w->checkWaitingPopups();
        QVERIFY(w->waitingPopUps.isEmpty());
        // The pattern is matched against object names, so it finds the docks whose names end in 61
        // or 62.
        QCOMPARE(w->findChildren<QDockWidget *>(QRegularExpression(QStringLiteral("6[12]$"))).size(), 2);
        w->db->setOption(QStringLiteral("PopUpConversations"), QStringLiteral("0"));
        qApp->setProperty("windowIsOpen", QVariant());
    }

    // The first click uses up the stored link, so the second one opens nothing.
    void balloonClickOpensTheNewestResultOnce()
    {
        UrlRecorder urls;
        w->db->setOption(QStringLiteral("lastsearchagenturl"), QStringLiteral("https://www.kleinanzeigen.de/s-anzeige/a/1"));
        w->messageClickedOnBaloon();
        w->messageClickedOnBaloon();
        QCOMPARE(urls.openedUrls(), QStringList{QStringLiteral("https://www.kleinanzeigen.de/s-anzeige/a/1")});
    }

    // A new message that a worker thread announces redraws the shown
    // conversation in the message centre; the reply being typed stays.
    void newMessageFromAWorkerReachesThePane()
    {
        // Builds the stored form of a conversation: a JSON object whose "messages" array has one
        // inbound message per text, all with the same date.
        auto messages = [](const QStringList &texts) {
            QJsonArray a;
            for (const QString &t : texts)
                a.append(QJsonObject{{QStringLiteral("boundness"), QStringLiteral("INBOUND")},
                                     {QStringLiteral("type"), QStringLiteral("MESSAGE")},
                                     {QStringLiteral("textShort"), t},
                                     {QStringLiteral("receivedDate"), QStringLiteral("2023-03-04 10:00:00")}});
            return QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("messages"), a}}).toJson());
        };
        const int account = w->db->insertRecord({{QStringLiteral("accountname"), QStringLiteral("Laden")},
                                                 {QStringLiteral("platform"), QStringLiteral("eBay Kleinanzeigen")}},
                                                QStringLiteral("accounts"));
        const int id = w->db->insertRecord({{QStringLiteral("account"), account},
                                            {QStringLiteral("adtitle"), QStringLiteral("Lampe")},
                                            {QStringLiteral("platform"), QStringLiteral("eBay Kleinanzeigen")},
                                            {QStringLiteral("receiveddate"), QStringLiteral("2023-03-04 10:00:00")},
                                            {QStringLiteral("jsontextdata"), messages({QStringLiteral("erste")})}},
                                           QStringLiteral("conversationsx"));
        Conversations *c = w->conversations;
        QVERIFY(c);
        // The conversation has to be selected before the news arrives, since the redraw under test
        // concerns the one being shown.
        c->reloadList(0, QString(), true);
        QCOMPARE(c->selectedConversationId(), QString::number(id));
        auto *field = c->findChild<QPlainTextEdit *>(QStringLiteral("messageField"));
        field->setPlainText(QStringLiteral("meine Antwort"));
        // Changes the row behind the pane's back. The pane still shows one message, so the second
        // can only come from the redraw that the worker's signal sets off.
        w->db->execSql(QStringLiteral("UPDATE conversationsx SET jsontextdata = ? WHERE id = ?"),
                       { messages({ QStringLiteral("erste"), QStringLiteral("zweite") }), id });

        QThread thread;
        NewsSender sender;
        sender.moveToThread(&thread);
        // The worker stays blocked in emit until the slot has finished in the window's thread.
        // This form needs two different threads; within one it would deadlock.
        connect(&sender, SIGNAL(sendaddNewsItem(NewsItem)), w, SLOT(addNewsItem(NewsItem)), Qt::BlockingQueuedConnection);
        thread.start();
        // The sender lives in the worker thread, so this call is queued there and the signal is
        // really emitted from the worker.
        QMetaObject::invokeMethod(&sender, [&sender, id, this] {
            emit sender.sendaddNewsItem(entry(0, QStringLiteral("newmessage"), QString::number(id)));
        });
        // Runs the event loop while it waits, which the blocked worker needs for its call to be
        // delivered. Two stored messages make two widgets.
        QTRY_VERIFY(c->paneWidgets.size() == 2);
        thread.quit();
        // The thread must have ended before the local objects go: destroying a running QThread
        // aborts the program.
        thread.wait();
        QVERIFY(qobject_cast<QLabel *>(c->paneWidgets.last())->text().contains(QStringLiteral("zweite")));
        QCOMPARE(field->toPlainText(), QStringLiteral("meine Antwort"));
    }
};

// Creates the QApplication the widgets need. The .moc include below belongs to it, because
// Q_OBJECT classes are declared in this source file.
QTEST_MAIN(TstActivityWindow)
#include "tst_activity_window.moc"
