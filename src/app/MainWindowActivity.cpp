// Activity list, activity entries, notifications, conversation pop-ups, the
// alert bar and the workstation poll of the main window.

#include "MainWindow.h"

#include "common/MidActionEvents.h"

#include "tools/MakerDownloads.h"
#include "ui_MainWindow.h"

#include "ActivityReactions.h"
#include "NewsListDelegate.h"
#include "NewsListItemModel.h"
#include "NotificationText.h"
#include "SeenNewsIds.h"
#include "WorkstationPoll.h"

#include "adlist/ItemListRole.h"
#include "adlist/ItemListWidget.h"
#include "common/AppFlags.h"
#include "common/BrowserOpener.h"
#include "common/Clock.h"
#include "common/HttpHelpers.h"
#include "common/ServiceEndpoints.h"
#include "common/WorkerWait.h"
#include "db/AdWrites.h"
#include "db/BrowserPath.h"
#include "db/DbErrorText.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "db/WorkstationHeartbeat.h"
#include "widgets/MessageBoxes.h"
#include "folders/FolderModel.h"
#include "folders/FolderTreeItem.h"
#include "messages/ConversationPopUp.h"
#include "messages/Conversations.h"

#include <QApplication>
#include <QCursor>
#include <QDebug>
#include <QDesktopServices>
#include <QHostInfo>
#include <QLineEdit>
#include <QMenu>
#include <QThread>
#include <QDir>
#include <QTimer>
#include <QUrl>

#include <memory>

// Per-window state of the activity list that outlives single calls.
class ActivityState : public QObject
{
public:
    explicit ActivityState(QObject *parent)
        : QObject(parent)
    {
    }
    // addNewsItem() sends each entry's id through here first and drops the entry when
    // markHandled() answers false.
    SeenNewsIds shownIds;
    // Made together with the poll in activityState(), so both are set once that call has returned;
    // the heartbeat stays null until ReCheck() first runs on a MySQL database.
    std::unique_ptr<ActivityReactions> reactions;
    std::unique_ptr<WorkstationPoll> poll;
    // Beside the poll's: the heartbeat from a thread of its own, written
    // while this window is busy too.
    std::unique_ptr<WorkstationHeartbeat> heartbeat;
};

namespace {

// A property that was never set gives an invalid QVariant and counts as false, as does any number
// other than 1.
bool propertyIsOne(const char *name)
{
    const QVariant v = qApp->property(name);
    return v.isValid() && v.toInt() == 1;
}

bool isSecondaryWorkstation()
{
    return AppFlags::syncStation() == AppFlags::SyncStation::Other;
}

} // namespace

// Built on the first call and kept; the window is its QObject parent and deletes it. The pointers
// db and folderModel are taken as they stand at that first call, so one assigned later would not
// reach the reactions. The lambdas read the window's members when they run, so the conversation
// list may be created or dropped afterwards.
ActivityState *MainWindow::activityState()
{
    if (m_activityState)
        return m_activityState;
    m_activityState = new ActivityState(this);

    ActivityReactions::Context c;
    c.adList = ui->itemlist;
    c.db = db;
    c.state = &listState;
    c.folders = folderModel;
    c.searchText = [this] { return searchFieldText(); };
    c.ownOperationRunning = [this] { return ownAdOperationRunning; };
    c.showTotals = [this] { showItemTotals(); };
    // Has to be asked before the two conversation callbacks below, because they use the pointer
    // without testing it. The same holds for the poll's callbacks further down.
    c.hasConversations = [this] { return conversations != nullptr; };
    c.conversationArrived = [this](const QString &id) { conversations->messageArrived(id, true); };
    c.refreshConversation = [this](const QString &id) { conversations->refreshRow(id); };
    m_activityState->reactions = std::make_unique<ActivityReactions>(c);

    WorkstationPoll::Targets t;
    t.adList = ui->itemlist;
    t.hasConversations = [this] { return conversations != nullptr; };
    t.conversationFolder = [this] { return conversations ? conversations->currentFolder : 0; };
    t.refreshConversation = [this](const QString &id) { conversations->refreshRow(id); };
    t.removeConversation = [this](const QString &id) { conversations->removeRow(id); };
    t.updateButtons = [this] { UpdateButtons(); };
    m_activityState->poll = std::make_unique<WorkstationPoll>(db, t);
    return m_activityState;
}

void MainWindow::settlePendingActivity()
{
    // Going through activityState() makes this usable before the first entry has arrived: the
    // state is then built here.
    activityState()->reactions->settlePending();
}

QString MainWindow::searchFieldText() const
{
    return ui && ui->SearchBarWidgetEdit ? ui->SearchBarWidgetEdit->text() : QString();
}

// --- Activity list ---------------------------------------------------------

void MainWindow::InitNewsList()
{
    ui->newslist->setAlternatingRowColors(true);

    newsMenu = new QMenu(this);
    newsMenu->addAction(ui->actionAnfrage_stellen_news);
    newsMenu->addSeparator();
    QAction *toggles[] = { ui->actionNeue_Besucher_anzeigen, ui->actionNeue_Beobachter_anzeigen,
                           ui->actionNeue_Suchergebnisse_anzeigen };
    for (QAction *action : toggles) {
        action->setCheckable(true);
        // The key is the action's object name, the same one storeShowOption() writes, so renaming
        // an action in the form loses the saved choice. Without a database, or with nothing stored
        // yet, the kind is shown. setChecked() does not emit triggered(), so loading the choice
        // does not write it back.
        action->setChecked(!db || db->getOption(action->objectName(), QStringLiteral("1")) == QLatin1String("1"));
        newsMenu->addAction(action);
    }
    newsMenu->addSeparator();
    newsMenu->addAction(ui->actionListe_leeren);

    ui->newslist->setContextMenuPolicy(Qt::CustomContextMenu);
    ui->newslist->setItemDelegate(new NewsListDelegate(ui->newslist));
    newsModel = new NewsListItemModel(ui->newslist);
    ui->newslist->setModel(newsModel);

    if (!db)
        return;
    const QString today = Clock::now().date().toString(QStringLiteral("yyyy-MM-dd"));
    // Only today's rows survive. AddFullNews() writes indate as day, space, time, so today's ten
    // characters followed by % match them all. A row whose indate is NULL stays too, since NOT
    // LIKE then gives NULL and not true.
    db->execSql(QStringLiteral("DELETE FROM itemshistory WHERE indate NOT LIKE ? ESCAPE '!'"),
                { FolderSql::likeEscaped(today) + QStringLiteral("%") });
    // Newest first, so that the limit keeps the latest 100. The loop then walks backwards because
    // placeNewsItem() puts each entry on top: rows read as 9, 8, 7 are added as 7, 8, 9 and end up
    // with 9 at the top. ONLYLOAD lists them without running their reactions a second time.
    const QList<NewsItem> history = db->loadItemHistory(QStringLiteral("ORDER BY datetime(indate) DESC LIMIT 100"));
    for (int i = history.size() - 1; i >= 0; --i)
        addNewsItem(history.at(i), QStringLiteral("ONLYLOAD"));
}

// --- Adding entries ----------------------------------------------------------

void MainWindow::addNewsItem(NewsItem item)
{
    // An empty folder is not the ONLYLOAD marker, so the entry counts as newly arrived and its
    // reactions run.
    addNewsItem(item, QString());
}

// Kinds without a branch here are listed whatever the toggles say. The toggles are read as the
// entry arrives, so switching one off leaves entries already listed where they are. The result is
// the decision alone: it can be true while there is no model to take the entry.
bool MainWindow::placeNewsItem(const NewsItem &item)
{
    bool place = true;
    if (item.infotype == QLatin1String("visitors"))
        place = ui->actionNeue_Besucher_anzeigen->isChecked();
    else if (item.infotype == QLatin1String("watchers"))
        place = ui->actionNeue_Beobachter_anzeigen->isChecked();
    else if (item.infotype == QLatin1String("newsearch"))
        place = ui->actionNeue_Suchergebnisse_anzeigen->isChecked();
    else if (item.infotype == QLatin1String("editad"))
        place = item.textinfo != QLatin1String("NO");
    if (place && newsModel)
        newsModel->prependItem(new NewsItem(item));
    return place;
}

void MainWindow::addNewsItem(NewsItem item, QString folder)
{
    ActivityState *state = activityState();
    // The id is marked before any work is done, so an entry whose reaction throws is not tried
    // again when the same id comes back.
    if (!state->shownIds.markHandled(item.id))
        return;
    const bool onlyLoad = folder == QLatin1String("ONLYLOAD");
    const bool bookkeeping = item.infotype == QLatin1String("sync") || item.infotype == QLatin1String("removeitem");
    // These two kinds carry work and nothing to show, so they end here and are not listed. Read
    // back from the history they are only marked as handled, and their work is not repeated.
    if (bookkeeping) {
        if (!onlyLoad)
            state->reactions->applyBookkeeping(item);
        return;
    }

    // Waits for the flag at most 4 times 100 ms, 400 ms in all, and then goes on whether or not it
    // has cleared. The calling thread sleeps meanwhile and handles no events.
    for (int i = 0; i < 4 && m_newsBusy; ++i)
        QThread::msleep(100);
    m_newsBusy = true;
    // Clears the flag on each way out: the early return for loaded entries, the normal end and an
    // exception.
    struct BusyReset {
        bool &flag;
        ~BusyReset() { flag = false; }
    } reset{ m_newsBusy };

    // Exceptions must not travel on into Qt's event loop, so they end here. Placing comes before
    // the reactions, which means an entry whose reaction throws can already be in the list.
    try {
        placeNewsItem(item);
        if (onlyLoad)
            return;
        // The result of placeNewsItem() is not used: an entry kept off the list by its toggle
        // still has its reactions run.
        state->reactions->apply(item, folder);
    } catch (...) {
        qWarning() << "Exception by adding news, ignore...";
    }
}

bool MainWindow::AddFullNews(QString typ, QString title, QString message, QString id)
{
    if (!db)
        return false;
    // A true result on this path means handed over, not stored: the outcome of the later call is
    // dropped. The texts are captured by value because the caller's copies are gone by then.
    if (db->inTransaction() && MidActionEvents::active()) {
        // Stored once the action between whose steps it came has ended.
        db->writeApart([this, typ, title, message, id] { AddFullNews(typ, title, message, id); });
        return true;
    }
    // The day has to come first in this form, since the clean-up in InitNewsList() compares the
    // start of the text with today.
    const QString now = Clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // The id argument goes into the platform column, while itemid is stored empty.
    const int newsId = db->insertRecord({ { QStringLiteral("price"), 0 },
                                          { QStringLiteral("pricetype"), 0 },
                                          { QStringLiteral("indate"), now },
                                          { QStringLiteral("textinfo"), message },
                                          { QStringLiteral("title"), title },
                                          { QStringLiteral("platform"), id },
                                          { QStringLiteral("infotype"), typ },
                                          { QStringLiteral("itemid"), QString() } },
                                        QStringLiteral("itemshistory"));
    if (newsId <= 0) {
        qWarning() << "Activity entry not stored:" << typ << db->lastError;
        return false;
    }
    // The entry is shown from the stored row and not from the arguments, so that it carries its
    // database id. That id is what addNewsItem() marks as handled, so the same row reaching it
    // again is dropped.
    const QList<NewsItem> rows = db->loadItemHistory(QStringLiteral("id=?"), { newsId });
    if (!rows.isEmpty())
        addNewsItem(rows.first(), QString());
    // Queues the row for the sync workstation. While its id stands in clienttoserver, clearing the
    // activity list leaves the row in the table.
    if (db->isMySql && isSecondaryWorkstation())
        db->execInsert(QStringLiteral("INSERT INTO clienttoserver (newsid) VALUES (?)"), { newsId });
    return true;
}

// --- Notifications and pop-ups ------------------------------------------------

void MainWindow::announce(const QString &title, const QString &text)
{
    updateStatusBar(text, 100, 100);
    NotificationText::show(trayIcon, title, text, 10000);
}

// True only when the statement gave at least one row. Otherwise the user has already been told
// why, except when there is no database, so callers can simply stop on false.
bool MainWindow::findsAnyOrTells(const QString &statement, const QString &noneText)
{
    if (!db)
        return false;
    const DbRows rows = db->selectRows(statement);
    if (!rows.isEmpty())
        return true;
    // No rows can mean a failed read or an empty result; the error text tells the two apart, so
    // that a failure is not reported as "none found".
    if (!db->lastError.isEmpty())
        showMessage(this, DbErrorText::withDriverText(tr("Die Datenbank konnte nicht gelesen werden."), db->lastError),
                    2);
    else
        showMessage(this, noneText, 0);
    return false;
}

void MainWindow::sendNotification(QString what)
{
    // Switching the option off silences the sound as well, since both come after this test.
    // Without a database the notification is shown.
    if (db && db->getOption(QStringLiteral("ShowDesktopNoti"), QStringLiteral("1")) != QLatin1String("1"))
        return;
    const NotificationText text = NotificationText::parse(what);
    NotificationText::show(trayIcon, text.title, text.message, 5000);
    if (text.soundPath.isEmpty())
        return;
    qInfo() << "Try to play" << text.soundPath;
    // The sounds chosen in the settings (a name in the data directory or a
    // full path) and the search agents' own sounds in the data directory.
    QStringList allowed;
    QStringList folders;
    if (db) {
        // A bare name is completed with the data directory: "ding.wav" becomes dataPath() +
        // "ding.wav", joined without a separator of its own, while a full path is kept as it is.
        // An empty option adds nothing, so it cannot allow the directory itself as a sound.
        for (const char *option : {"MessageSound", "AgentSound"}) {
            const QString sound = db->getOption(QLatin1String(option)).trimmed();
            if (!sound.isEmpty())
                allowed << (QDir::isAbsolutePath(sound) ? sound : db->dataPath() + sound);
        }
        folders << db->dataPath();
    }
    // The path was parsed out of the notification text, so it is played only if it fits the two
    // lists gathered above. Without a database both are empty.
    if (NotificationText::isAllowedSound(text.soundPath, allowed, folders))
        NotificationText::playSound(text.soundPath);
    else
        qInfo() << "Sound file not played, not one of the program's own:" << text.soundPath;
}

bool MainWindow::userIsBusy() const
{
    const QVariant open = qApp->property("windowIsOpen");
    return propertyIsOne("i_write_a_message") || (open.isValid() && open.toInt() != 0);
}

void MainWindow::openOrQueuePopUp(const QString &id)
{
    // A queued id is picked up by checkWaitingPopups(), which looks about every four seconds, so
    // the pop-up can follow the end of the dialog with that delay.
    if (propertyIsOne("windowIsOpen") || propertyIsOne("i_write_a_message"))
        waitingPopUps.append(id);
    else
        openConversationPopUp(db, this, id);
}

void MainWindow::messageRefresh(QString id)
{
    // On MySQL the workstations share one option table, so each needs a key of its own. Hashing
    // the name gives a key of fixed length, "PUC_" and 32 hex digits, whatever characters the name
    // holds.
    QString key = QStringLiteral("PopUpConversations");
    if (db && db->isMySql)
        key = QStringLiteral("PUC_") + md5Hex(db->workstationName());
    // With the option on, a message opens a pop-up unless its conversation is the one already
    // selected in the list. With it off, or without a database, the call goes to
    // refreshConversationPopUp() instead.
    if (db && db->getOption(key, QStringLiteral("0")) == QLatin1String("1")) {
        if (conversations && !conversations->isHidden() && conversations->selectedConversationId() == id)
            return;
        openOrQueuePopUp(id);
        return;
    }
    refreshConversationPopUp(db, this, id);
}

void MainWindow::checkWaitingPopups()
{
    // The check re-arms itself; it ends, opening nothing, once the program
    // goes down.
    if (isAppDown())
        return;
    if (!userIsBusy()) {
        // Opens the waiting ids in the order they came. takeFirst() removes the id before the
        // pop-up is made, so it cannot be opened twice. The next check is armed only after this
        // loop, which keeps two checks from overlapping.
        while (!waitingPopUps.isEmpty()) {
            openConversationPopUp(db, this, waitingPopUps.takeFirst());
            qInfo() << "open waiting popup";
        }
    }
    QTimer::singleShot(4000, this, &MainWindow::checkWaitingPopups);
}

void MainWindow::mainAlert(QString messageid, QString message)
{
    // Repeats of the last id are ignored, so a bar that was closed does not come back with each
    // report. The id -1 hides the bar and becomes the last id itself. The sequence 7, 7, -1, 7
    // shows, ignores, hides and shows again; if 7 was closed with the button in between, the
    // stored option stops the last step.
    if (messageid == m_lastAlertId)
        return;
    m_lastAlertId = messageid;
    if (db && db->getOption(QStringLiteral("messageread") + messageid) == QLatin1String("1"))
        return;
    if (messageid == QLatin1String("-1")) {
        ui->MainAlertWidget->hide();
        return;
    }
    ui->MainAlertLabel->setText(message);
    // The button carries the id of the alert on display, from which its click handler builds the
    // name of the "messageread" option.
    ui->MainAlertAbortButton->setProperty("messageid", messageid);
    ui->MainAlertWidget->show();
}

void MainWindow::on_MainAlertAbortButton_clicked()
{
    if (db)
        db->setOption(QStringLiteral("messageread") + ui->MainAlertAbortButton->property("messageid").toString(),
                      QStringLiteral("1"));
    ui->MainAlertWidget->hide();
}

void MainWindow::messageClickedOnBaloon()
{
    QString url;
    if (db) {
        url = db->getOption(QStringLiteral("lastsearchagenturl"));
        // The address is good for one click: it is cleared as it is read, so the next click on a
        // notification only brings the window back.
        db->setOption(QStringLiteral("lastsearchagenturl"), QString());
    }
    if (!url.isEmpty()) {
        // The address was written by the search agent from a marketplace page.
        openUrlInBrowser(QUrl(url, QUrl::TolerantMode).toString(), ownBrowserPath(db));
        return;
    }
    // Only the minimized flag is taken away, so a window that was maximized before comes back
    // maximized.
    if (windowState() & Qt::WindowMinimized)
        setWindowState(windowState() & ~Qt::WindowMinimized);
}

void MainWindow::doUpdateAMessage(QString id)
{
    if (conversations)
        conversations->refreshRow(id);
}

void MainWindow::doRemoveAMessage(QString id)
{
    if (conversations)
        conversations->removeRow(id);
}

// --- Activity list actions ------------------------------------------------------

void MainWindow::on_newslist_customContextMenuRequested(const QPoint &pos)
{
    Q_UNUSED(pos)
    ui->actionAnfrage_stellen_news->setEnabled(false);
    // The current entry decides, not the one under the mouse, and without a current entry no menu
    // opens. The request action was disabled first, so it stays off for kinds other than
    // "newsearch".
    const QModelIndex current = ui->newslist->currentIndex();
    if (!current.isValid())
        return;
    const NewsItem *item = newsModel ? newsModel->itemAt(current) : nullptr;
    if (item && item->infotype == QLatin1String("newsearch")) {
        ui->actionAnfrage_stellen_news->setProperty("currentid", item->itemid);
        ui->actionAnfrage_stellen_news->setEnabled(true);
    }
    if (newsMenu)
        newsMenu->exec(QCursor::pos());
}

// The view is emptied only after the delete has succeeded. It loses every entry, including those
// whose rows stay in the table, and such rows can appear again when InitNewsList() next loads
// today's history.
void MainWindow::on_actionListe_leeren_triggered()
{
    if (!db)
        return;
    // Rows still waiting for the sync workstation stay until it has read them.
    if (db->execSql(QStringLiteral("DELETE FROM itemshistory WHERE NOT EXISTS (SELECT 1 FROM clienttoserver "
                                   "WHERE clienttoserver.newsid = itemshistory.id)"))
        && newsModel)
        newsModel->clear();
}

void MainWindow::on_actionNeue_Besucher_anzeigen_triggered()
{
    storeShowOption(ui->actionNeue_Besucher_anzeigen);
}

void MainWindow::on_actionNeue_Beobachter_anzeigen_triggered()
{
    storeShowOption(ui->actionNeue_Beobachter_anzeigen);
}

void MainWindow::on_actionNeue_Suchergebnisse_anzeigen_triggered()
{
    storeShowOption(ui->actionNeue_Suchergebnisse_anzeigen);
}

// Qt changes the check mark before it emits triggered(), so isChecked() already gives the new
// choice here.
void MainWindow::storeShowOption(QAction *action)
{
    // The option is named like the action; it applies to the next entries.
    if (db)
        db->setOption(action->objectName(), action->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

// True means the folder is the current one afterwards; if it was so before, nothing is reloaded.
// An unknown folder leaves the list state untouched.
bool MainWindow::showFolder(int folder)
{
    if (folder == listState.currentFolder)
        return true;
    FolderTreeItem *node = folderModel ? folderModel->findFolder(folder) : nullptr;
    if (!node) {
        qInfo() << "folder" << folder << "not found";
        return false;
    }
    conversationAdFilter.clear();
    // The number, the sub-folder and the kind belong together and are all set before the selection
    // and the reload, so that neither runs with the old folder's kind.
    listState.currentFolder = folder;
    listState.currentActiveFolder = -9; // no sub-folder chosen
    listState.currentFolderKind = node->kind;
    folderModel->selectFolder(folder);
    reloadData(QString());
    return true;
}

// Accepts null, so callers can pass on the result of a search that found nothing.
void MainWindow::selectAdRow(QTreeWidgetItem *row)
{
    if (!row)
        return;
    ui->itemlist->clearSelection();
    // Select without Clear adds to the selection, which is why clearSelection() has to come first.
    // Rows marks the whole line and not just column 0.
    ui->itemlist->setCurrentItem(row, 0, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    ui->itemlist->scrollToItem(row, QAbstractItemView::PositionAtCenter);
    ui->itemlist->setFocus(Qt::OtherFocusReason);
}

void MainWindow::on_newslist_doubleClicked(const QModelIndex &index)
{
    if (!index.isValid() || !index.model() || !newsModel)
        return;
    const NewsItem *found = newsModel->itemAt(index);
    if (!found)
        return;
    const NewsItem item = *found; // the list may change below
    const QString &kind = item.infotype;
    ItemListWidget *list = ui->itemlist;
    bool numeric = false;
    // An empty id or one like "S_12" leaves numeric false. The branches that look up the items
    // table test it before they use adId.
    const qlonglong adId = item.itemid.trimmed().toLongLong(&numeric);

    if (kind == QLatin1String("visitors") || kind == QLatin1String("watchers") || kind == QLatin1String("extend")) {
        // These kinds look only among the ads now in the list and do not change the folder.
        selectAdRow(list->findRowById(item.itemid));
        return;
    }

    static const QStringList adKinds = { QStringLiteral("newad"), QStringLiteral("newplentymarkets"),
                                         QStringLiteral("newshopware"), QStringLiteral("newmagento"),
                                         QStringLiteral("newebay"), QStringLiteral("newwoocommerce") };
    if (adKinds.contains(kind)) {
        if (!numeric || !db)
            return;
        // Taken as text so that an empty answer can be told from a folder number; toInt() would
        // turn it into folder 0.
        const QString folderText = db->selectValue(QStringLiteral("SELECT folder FROM items WHERE id = ?"), { adId });
        if (folderText.isEmpty())
            return;
        // The folder has to be shown first, because the searches below go through the rows of the
        // list.
        if (!showFolder(folderText.toInt()))
            return;
        const bool byId = kind == QLatin1String("newebay") || kind == QLatin1String("newad");
        // The other four kinds are matched by the text in ItemIdRole, over the top-level rows
        // only, and the first match is taken.
        if (byId) {
            selectAdRow(list->findRowById(item.itemid));
            return;
        }
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            QTreeWidgetItem *row = list->topLevelItem(i);
            if (row->data(0, ItemIdRole).toString() == item.itemid) {
                selectAdRow(row);
                return;
            }
        }
        return;
    }

    const QString web = ServiceEndpoints::instance().url(QStringLiteral("ebayklweb"));
    // Avoids a doubled slash: a base "B/" and a path "/s" give "B/s". No slash is added when
    // neither side has one.
    auto onWebSite = [&web](const QString &path) {
        QString base = web;
        if (base.endsWith(QLatin1Char('/')) && path.startsWith(QLatin1Char('/')))
            base.chop(1);
        return base + path;
    };

    if (kind == QLatin1String("newsearch")) {
        if (!numeric || !db)
            return;
        const DbRows rows = db->selectRows(QStringLiteral("SELECT seourl,folder FROM items WHERE id = ?"), { adId });
        if (rows.isEmpty())
            return;
        const QString seourl = rows.first().value(QStringLiteral("seourl")).toString().trimmed();
        if (seourl.isEmpty())
            return;
        // Opening the result counts as reading it. The unread mark lives in the stored counter,
        // the folder's count and the visible row, so all three are changed here.
        AdWrites(db).writeCounters(AdSelection::one(adId), { { QStringLiteral("messageunread"), 0 } });
        if (folderModel)
            folderModel->ChangeFolderCount(rows.first().value(QStringLiteral("folder")).toInt(), -1, false, false);
        if (QTreeWidgetItem *row = list->findRowById(item.itemid))
            row->setData(0, MessageUnreadRole, 0);
        QString url = seourl;
        // With "||" in it, only the first part is used: "a||b" opens "a". Without it, a value
        // holding neither "http:" nor "https" is taken as a path on the web site.
        if (seourl.contains(QLatin1String("||")))
            url = seourl.section(QStringLiteral("||"), 0, 0);
        else if (!seourl.contains(QLatin1String("http:")) && !seourl.contains(QLatin1String("https")))
            url = onWebSite(seourl);
        openUrlInBrowser(url, ownBrowserPath(db));
        return;
    }
    if (kind == QLatin1String("update")) {
        openUrlInBrowser(MakerDownloads::downloadPageUrl(), ownBrowserPath(db));
        return;
    }
    if (kind == QLatin1String("isendmessage")) {
        QString id = item.itemid;
        // "S_12" becomes "12". The encoding below keeps characters such as a slash or a question
        // mark in the id from changing the address.
        id.remove(QStringLiteral("S_"));
        openUrlInBrowser(onWebSite(QStringLiteral("/s-anzeige/x/") + QString::fromLatin1(QUrl::toPercentEncoding(id))),
                         ownBrowserPath(db));
        return;
    }
    // For these kinds itemid names the conversation. Any kind not handled up to here does nothing
    // on a double click.
    if (kind == QLatin1String("newmessage") || kind == QLatin1String("answer"))
        openOrQueuePopUp(item.itemid);
}

// --- Workstation poll -----------------------------------------------------------

void MainWindow::ReCheck()
{
    // The timer below is the only thing here that keeps the poll going, so returning at this point
    // ends it. On a database other than MySQL it goes on ticking without polling.
    if (isAppDown())
        return;
    if (db && db->isMySql) {
        ActivityState *state = activityState();
        if (!state->heartbeat)
            state->heartbeat = std::make_unique<WorkstationHeartbeat>(db->workstationName(), WorkstationPoll::intervalMs);
        // Taken up again after the connections were closed and reopened.
        state->heartbeat->start();
        // The timer is armed after the poll, so the interval counts from the end of one poll to
        // the start of the next.
        state->poll->pollOnce();
    }
    QTimer::singleShot(WorkstationPoll::intervalMs, this, &MainWindow::ReCheck);
}
