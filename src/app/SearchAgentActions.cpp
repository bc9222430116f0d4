/*
 * Runs the search-agent commands: it finds the tree node or the selected ads, changes the
 * database, then updates the tree and the ad list and asks for a new search where needed. An agent
 * exists twice, as a searchquery row and as a tree node whose id is 999 lower; its results are the
 * items rows whose folder is that node id. Nodes are changed after their write has succeeded, so a
 * failed write leaves the old state on screen. Watching a seller takes two stages: watchSeller
 * reads the ad pages in the background, watchSellersOf turns them into agents.
 */
#include "SearchAgentActions.h"

#include "AgentResultRemoval.h"
#include "MainWindow.h"
#include "ui_MainWindow.h"

#include "adlist/ItemListRole.h"
#include "adlist/ItemListWidget.h"
#include "common/BrowserOpener.h"
#include "common/HttpHelpers.h"
#include "common/LogFile.h"
#include "common/ServiceEndpoints.h"
#include "common/TextBetween.h"
#include "db/AdWrites.h"
#include "db/BrowserPath.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "db/SearchAgentIds.h"
#include "folders/FolderModel.h"
#include "folders/FolderTreeItem.h"
#include "searchagents/NewSearch.h"
#include "searchagents/SearchAgentSetup.h"
#include "widgets/MessageBoxes.h"
#include "widgets/PeerWait.h"

#include <QApplication>
#include <QUrl>

namespace {

// Written to lastexecute for a new agent and again on an edit, so an edited agent starts from the
// same value as a new one.
const char kNeverRun[] = "2001-01-01 00:00:00";

// An empty text, never NULL (several text columns are NOT NULL).
QString text(const QString &value)
{
    return value.isNull() ? QStringLiteral("") : value;
}

// The columns of an agent as the editor gives them.
QVariantMap editorValues(const NewSearch &editor)
{
    // newAgent passes this whole map to the insert, while editAgent picks the values out by key. A
    // column added here therefore also needs a place in the UPDATE there, both in the statement
    // and in its bound values.
    return { { QStringLiteral("ignorekeywords"), text(editor.ignoreWords()) },
             { QStringLiteral("emailnotify"), editor.notifyPerEmail() ? 1 : 0 },
             { QStringLiteral("soundfile"), text(editor.soundFile()) },
             { QStringLiteral("pluginhash"), QStringLiteral("") },
             { QStringLiteral("lastexecute"), QString::fromLatin1(kNeverRun) },
             { QStringLiteral("active"), editor.isActive() },
             { QStringLiteral("syncsteps"), editor.syncSteps() },
             { QStringLiteral("hasread"), editor.hasRead() },
             { QStringLiteral("title"), text(editor.searchName()) },
             { QStringLiteral("ownurl"), text(editor.searchUrls()) } };
}

QString likeContains(const QString &text)
{
    // The escape sign itself must be doubled first; done last, it would also double the signs just
    // put before % and _. For example "a_b!" becomes "%a!_b!!%". The query that uses the result
    // has to say ESCAPE '!'.
    QString escaped = text;
    escaped.replace(QLatin1Char('!'), QStringLiteral("!!"));
    escaped.replace(QLatin1Char('%'), QStringLiteral("!%"));
    escaped.replace(QLatin1Char('_'), QStringLiteral("!_"));
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

} // namespace

SearchAgentActions::SearchAgentActions(MainWindow *window)
    : QObject(window)
    , w(window)
{
    setObjectName(QStringLiteral("searchAgentActions"));
}

// The instance is found again by the object name that the constructor sets, among the window's
// direct children. If the two names differed, each call would create another instance, and the
// m_clearing and m_pagesCall guards would no longer be shared.
SearchAgentActions *SearchAgentActions::of(MainWindow *window)
{
    if (auto *actions = window->findChild<SearchAgentActions *>(QStringLiteral("searchAgentActions"),
                                                                Qt::FindDirectChildrenOnly))
        return actions;
    return new SearchAgentActions(window);
}

FolderTreeItem *SearchAgentActions::currentNode() const
{
    if (!w->folderModel)
        return nullptr;
    const QModelIndex index = w->ui->treeView->currentIndex();
    return index.isValid() ? w->folderModel->nodeFromIndex(index) : nullptr;
}

// Also serves as the test for whether a node is an agent: a null node, a missing database or an id
// without a row all give an empty map. Callers that got a non-empty map may therefore use the node
// without a null check.
QVariantMap SearchAgentActions::agentOf(const FolderTreeItem *node) const
{
    if (!node || !w->db)
        return {};
    // Turns the node id back into the row id: node -994 looks up searchquery row 5.
    const QList<QVariantMap> rows = FolderSql::selectBound(w->db, QStringLiteral("SELECT * FROM searchquery WHERE id = ?"),
                                                           { node->id + 999 });
    return rows.isEmpty() ? QVariantMap() : rows.first();
}

void SearchAgentActions::tray(const QString &title, const QString &text, int ms)
{
    Q_UNUSED(ms)
    w->announce(title, text);
}

void SearchAgentActions::newAgent()
{
    if (!w->db)
        return;
    if (w->listState.accountNames.isEmpty()) {
        showMessage(w, tr("Für einen Suchagenten benötigst Du ein aktives Konto auf einer beliebigen Kleinanzeigen "
                          "Plattform"), 0);
        return;
    }
    // In the order editAgent uses, the numbers are syncsteps 5, hasread 1 and active 1, the same
    // starting values that watchSellersOf gives its agents.
    auto *editor = new NewSearch(QString(), QString(), 5, 1, 1, w, false, QString(), QString());
    if (w->runWindowModal(editor) == QDialog::Accepted) {
        FolderTreeItem *node = currentNode();
        // A node of kind -1 is a folder and takes the new agent in; with an agent or nothing
        // selected the agent goes to the top level, 0. The node is read after the editor has
        // closed, so the selection at that moment counts.
        const int parent = node && node->kind == -1 ? node->id : 0;
        QVariantMap record = editorValues(*editor);
        record.insert(QStringLiteral("folder"), parent);
        QString error;
        // The insert comes first because the tree node's id is derived from the new row's id.
        // Without a valid id the tree stays as it is and no search is requested.
        const int id = SearchAgentIds::insertAgent(*w->db, record, &error);
        if (id > 0) {
            w->folderModel->addSearchAgentFolder(editor->searchName(), SearchAgentIds::folderOf(id), parent);
            tray(tr("Neue Suche angelegt"), tr("Die neuen Suchergebnisse folgen mit der nächsten Aktualisierung"), 3000);
            emit w->DoSearchNow(true);
        } else if (!error.isEmpty()) {
            showMessage(w, error, 2);
        }
    }
    editor->deleteLater();
}

void SearchAgentActions::editAgent()
{
    FolderTreeItem *node = currentNode();
    const QVariantMap agent = agentOf(node);
    if (agent.isEmpty())
        return;
    auto *editor = new NewSearch(node->name.trimmed(), agent.value(QStringLiteral("ownurl")).toString(),
                                 agent.value(QStringLiteral("syncsteps")).toInt(),
                                 agent.value(QStringLiteral("hasread")).toInt(), agent.value(QStringLiteral("active")).toInt(),
                                 w, agent.value(QStringLiteral("emailnotify")).toInt() == 1,
                                 agent.value(QStringLiteral("soundfile")).toString(),
                                 agent.value(QStringLiteral("ignorekeywords")).toString());
    if (w->runWindowModal(editor) == QDialog::Accepted) {
        const QVariantMap v = editorValues(*editor);
        // The values are bound by position: the ten columns in the order of the statement, then
        // the row id for the WHERE. Changing one list without the other would write values into
        // the wrong columns.
        const int changed = FolderSql::execCounted(
            w->db,
            QStringLiteral("UPDATE searchquery SET ignorekeywords = ?, emailnotify = ?, soundfile = ?, pluginhash = ?, "
                           "lastexecute = ?, active = ?, syncsteps = ?, hasread = ?, title = ?, ownurl = ? WHERE id = ?"),
            { v.value(QStringLiteral("ignorekeywords")), v.value(QStringLiteral("emailnotify")),
              v.value(QStringLiteral("soundfile")), v.value(QStringLiteral("pluginhash")),
              v.value(QStringLiteral("lastexecute")), v.value(QStringLiteral("active")),
              v.value(QStringLiteral("syncsteps")), v.value(QStringLiteral("hasread")), v.value(QStringLiteral("title")),
              v.value(QStringLiteral("ownurl")), node->id + 999 });
        // A negative count means that the statement failed. Zero changed rows still passes, and
        // the node then takes over the editor's name and active state.
        if (changed >= 0) {
            emit w->folderModel->layoutAboutToBeChanged();
            node->name = editor->searchName();
            node->active = editor->isActive() == 1;
            emit w->folderModel->layoutChanged();
            emit w->DoSearchNow(true);
        }
    }
    delete editor;
}

void SearchAgentActions::openInBrowser()
{
    const QVariantMap agent = agentOf(currentNode());
    if (agent.isEmpty())
        return;
    QString urls = agent.value(QStringLiteral("ownurl")).toString();
    // Addresses may be separated by either line-end character or by both. "a\r\nb" becomes
    // "a\r\rb", which splits into a, an empty part and b; the empty part is skipped below.
    urls.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    const QString browser = ownBrowserPath(w->db);
    for (const QString &part : urls.split(QLatin1Char('\r'))) {
        if (!part.isEmpty())
            openUrlInBrowser(part, browser);
    }
}

void SearchAgentActions::toggleAgent()
{
    FolderTreeItem *node = currentNode();
    if (agentOf(node).isEmpty())
        return;
    // Taken from the node, not from the row that was just read, so the stored value becomes the
    // opposite of what the tree shows. The node itself flips after the write.
    const int value = node->active ? 0 : 1;
    if (FolderSql::execCounted(w->db, QStringLiteral("UPDATE searchquery SET active = ? WHERE id = ?"),
                               { value, node->id + 999 }) < 0)
        return;
    node->active = !node->active;
    w->folderModel->nodeChanged(node);
}

void SearchAgentActions::setFolderAgents(bool active)
{
    FolderTreeItem *node = currentNode();
    if (!node)
        return;
    // Every child that is an agent; sub-folders among them are passed over.
    for (FolderTreeItem *child : node->children) {
        if (agentOf(child).isEmpty())
            continue;
        // A failed write skips this child, which keeps its old state in the tree, and the loop
        // goes on with the others.
        if (FolderSql::execCounted(w->db, QStringLiteral("UPDATE searchquery SET active = ? WHERE id = ?"),
                                   { active ? 1 : 0, child->id + 999 }) < 0)
            continue;
        child->active = active;
        w->folderModel->nodeChanged(child);
    }
}

// Sets the unread counters of one agent's results to zero, first in the database, then in the
// tree's count, then in the visible rows if this folder is the one on screen. A null node or one
// that is no agent is ignored, so markRead can pass in children unchecked.
void SearchAgentActions::markNodeRead(FolderTreeItem *node)
{
    if (agentOf(node).isEmpty())
        return;
    QList<qlonglong> results;
    for (const QVariantMap &row :
         FolderSql::selectBound(w->db, QStringLiteral("SELECT id FROM items WHERE folder = ?"),
                                { node->id }))
        results << row.value(QStringLiteral("id")).toLongLong();
    AdWrites(w->db).writeCounters(AdSelection::seenIn(results, node->id), { { QStringLiteral("messageunread"), 0 } });
    w->folderModel->ChangeFolderCount(node->id, 0, true, false);
    if (node->id == w->listState.currentFolder)
        clearUnreadRows();
}

// The rows on screen hold their own copy of the unread counter, which a database write does not
// reach. Without this step they would keep showing unread results until the list is loaded again.
void SearchAgentActions::clearUnreadRows()
{
    ItemListWidget *list = w->ui->itemlist;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = list->topLevelItem(i);
        if (row->data(0, MessageUnreadRole).toInt() > 0)
            row->setData(0, MessageUnreadRole, 0);
    }
    list->viewport()->update();
}

void SearchAgentActions::markRead()
{
    FolderTreeItem *node = currentNode();
    if (!node)
        return;
    // An agent is marked by itself. A folder covers the agents directly in it and those in its
    // direct sub-folders.
    if (node->kind != -1) {
        markNodeRead(node);
        return;
    }
    for (FolderTreeItem *child : node->children) {
        if (child->kind == -1) {
            for (FolderTreeItem *grandChild : child->children)
                markNodeRead(grandChild);
        } else {
            markNodeRead(child);
        }
    }
    // markNodeRead clears the visible rows just for an agent's own folder. When the list shows the
    // parent folder itself, its rows have to be cleared here.
    if (node->id == w->listState.currentFolder)
        clearUnreadRows();
}

void SearchAgentActions::clearAll()
{
    // The loop below processes events, so the user could trigger this again while it runs. The
    // flag turns such a call away and clearing() lets others ask for it; each way out after this
    // point must reset the flag and enable the action again.
    if (m_clearing || !w->db)
        return;
    m_clearing = true;
    QAction *action = w->ui->actionAlle_Suchagenten_leeren;
    action->setEnabled(false);
    if (!w->findsAnyOrTells(QStringLiteral("SELECT id FROM searchquery LIMIT 1"),
                            tr("Es gibt keinen Suchagenten, der geleert werden könnte."))) {
        m_clearing = false;
        action->setEnabled(true);
        return;
    }
    AgentResultRemoval removal(w->db);
    // The list of agents is read in full before the first removal, so the events handled between
    // two agents do not change which ones are visited.
    const DbRows agents = w->db->selectRows(QStringLiteral("SELECT id, title FROM searchquery"));
    for (const DbRow &agent : agents) {
        const int folder = SearchAgentIds::folderOf(agent.value(QStringLiteral("id")).toInt());
        const QString title = agent.value(QStringLiteral("title")).toString();
        const QList<QVariantMap> rows = FolderSql::selectBound(
            w->db, QStringLiteral("SELECT ") + AgentResultRemoval::columns() + QStringLiteral(" FROM items WHERE folder = ?"),
            { folder });
        removal.remove(rows, [&](int index) { w->updateStatusBar(tr("Räume %1 auf").arg(title), rows.size(), index); });
        // The first error ends the whole run. Agents emptied before it stay empty, the failed one
        // keeps its count in the tree, and the success notice after the loop is left out.
        if (!removal.error().isEmpty()) {
            qWarning() << "Emptying the search agents stopped:" << removal.error();
            showMessage(w, removal.error(), 2);
            break;
        }
        w->folderModel->ChangeFolderCount(folder, 0, true, false);
        // Between two agents no transaction is open: the window repaints.
        QCoreApplication::processEvents();
    }
    if (removal.error().isEmpty())
        tray(tr("Suchagent aufräumen"), tr("Die Suchagenten wurden geleert"), 10000);
    // Done after an error too, since earlier agents may already have lost results that the list
    // still shows.
    if (w->listState.isSearchAgentFolder())
        w->reloadData();
    m_clearing = false;
    action->setEnabled(true);
    w->UpdateButtons();
}

// Builds the listing address from text found in a web page and then checks the parsed result, not
// the raw text. Scheme, host and port must equal those of the configured site and no user name may
// be present; otherwise the result is empty, which the caller treats as "not found".
QString SearchAgentActions::listingAddress(const QString &key, bool commercial)
{
    const QUrl site(ServiceEndpoints::instance().url(QStringLiteral("ebayklweb")));
    const QString path = commercial ? QStringLiteral("/pro/") : QStringLiteral("/s-bestandsliste.html");
    const QString address = FolderSql::joinUrl(site.toString(), path + key);
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != site.scheme() || url.host() != site.host() || url.port() != site.port()
        || !url.userInfo().isEmpty())
        return QString();
    const QString shown = url.path();
    if (commercial) {
        // Five characters are the length of "/pro/", so "/pro/shop" leaves "shop". A further slash
        // or ".." is refused, because the address must name one shop directly below /pro/.
        const QString name = shown.mid(5);
        if (!shown.startsWith(QLatin1String("/pro/")) || name.isEmpty() || name.contains(QLatin1Char('/'))
            || name.contains(QLatin1String("..")))
            return QString();
    } else if (shown != QLatin1String("/s-bestandsliste.html")) {
        return QString();
    }
    return url.toString();
}

void SearchAgentActions::watchSeller()
{
    // A set m_pagesCall means that the pages of an earlier call are still being read; a second
    // read is not started beside it.
    if (!w->db || m_pagesCall)
        return;
    if (!askQuestion(w, tr("Überwachen"), tr("Möchtest Du eine Überwachung für die ausgewählten Käufer einrichten?")))
        return;
    const QList<QTreeWidgetItem *> selected = w->ui->itemlist->selectedItems();
    const bool results = w->listState.currentFolderKind == -5 || w->listState.currentFolderKind == -1;
    QStringList pageUrls;
    for (QTreeWidgetItem *row : selected) {
        const QList<QVariantMap> items = FolderSql::selectBound(w->db, QStringLiteral("SELECT * FROM items WHERE id = ?"),
                                                                { row->data(0, IdRole).toString().toLongLong() });
        if (items.isEmpty())
            continue;
        const QVariantMap item = items.first();
        const QString seo = item.value(QStringLiteral("seourl")).toString();
        const bool ebay = item.value(QStringLiteral("ebay_active")).toInt() == 1;
        // In folders of kind -5 or -1, a seourl with "||" or one on a row without ebay_active = 1
        // brings the message. Other rows without ebay_active = 1 are passed over silently below.
        if (results && (seo.contains(QLatin1String("||")) || (!seo.isEmpty() && !ebay))) {
            showMessage(w, tr("Dieser Marktplatz wird noch nicht unterstützt"), 0);
            continue;
        }
        if (!ebay)
            continue;
        QString adId = item.value(QStringLiteral("itemid")).toString();
        // The stored id can carry an "S_" mark that does not belong in the address: "S_123" is
        // requested as 123.
        adId.remove(QStringLiteral("S_"));
        pageUrls << FolderSql::joinUrl(ServiceEndpoints::instance().url(QStringLiteral("ebayklweb")),
                                       QStringLiteral("/s-anzeige/adId/")
                                           + QString::fromLatin1(QUrl::toPercentEncoding(adId)));
    }
    if (pageUrls.isEmpty())
        return;
    // The ad pages are read off the window's thread, in a busy dialog whose
    // Abbrechen ends the read with no agent made.
    m_pagesCall = PeerWait::start<QStringList>(
        w, tr("Die Anzeigen der Anbieter werden abgefragt..."),
        [pageUrls] {
            // Works on its own copy of the addresses and touches no widget or database, as it runs
            // outside the GUI thread. A cancel is noticed between two pages, so a request already
            // under way is finished first.
            QStringList pages;
            for (const QString &url : pageUrls) {
                if (PeerCall::cancelledHere())
                    break;
                pages << httpRequest(url, 30, false);
            }
            return pages;
        },
        [this](const QStringList &pages) {
            // Cleared before the agents are made, and in the cancel handler as well; while it is
            // set, watchSeller returns at once.
            m_pagesCall = nullptr;
            watchSellersOf(pages);
        },
        [this] { m_pagesCall = nullptr; });
}

void SearchAgentActions::watchSellersOf(const QStringList &pages)
{
    for (const QString &page : pages) {
        if (!page.contains(QLatin1String("/s-bestandsliste.html")) && !page.contains(QLatin1String("/pro/")))
            continue;
        bool commercial = false;
        // The text from the path up to the closing quote is the key:
        // "/s-bestandsliste.html?userId=7" followed by a quote gives "?userId=7". If nothing is
        // found there, the /pro/ form is tried and the seller counts as commercial.
        QString key = textBetween(page, QStringLiteral("/s-bestandsliste.html"), QStringLiteral("\""));
        if (key.isEmpty()) {
            key = textBetween(page, QStringLiteral("/pro/"), QStringLiteral("\""));
            commercial = true;
        }
        const QString name = textBetween(page, QStringLiteral("Nachricht an "), QStringLiteral(" und"));
        const QString address = key.isEmpty() ? QString() : listingAddress(key, commercial);
        // Ends the run, so the remaining pages are not looked at, while agents made from earlier
        // pages stay. A seller already watched or a failed insert skips just its own page.
        if (address.isEmpty() || name.isEmpty()) {
            showMessage(w, tr("Dieser Nutzer kann nicht überwacht werden, Bestandsliste nicht gefunden"), 1);
            return;
        }
        // Searches inside ownurl because one agent can hold several addresses. Agents added
        // earlier in this loop are found as well, so two selected ads of the same seller give one
        // agent and one "already watched" message.
        const int count = FolderSql::selectBound(w->db,
                                                 QStringLiteral("SELECT id FROM searchquery WHERE ownurl LIKE ? ESCAPE '!'"),
                                                 { likeContains(address) })
                              .size();
        qInfo() << "Validate" << urlForLog(address) << name << count;
        if (count > 0) {
            showMessage(w, tr("Den Nutzer %1 überwachen wir bereits").arg(name), 0);
            continue;
        }
        const QString title = tr("Anzeigen von %1").arg(name);
        // No folder is given here, unlike in newAgent; the node is added at the top level, 0, to
        // match.
        const QVariantMap record{ { QStringLiteral("ignorekeywords"), QStringLiteral("") },
                                  { QStringLiteral("emailnotify"), 0 },
                                  { QStringLiteral("pluginhash"), QStringLiteral("") },
                                  { QStringLiteral("lastexecute"), QString::fromLatin1(kNeverRun) },
                                  { QStringLiteral("active"), 1 },
                                  { QStringLiteral("syncsteps"), 5 },
                                  { QStringLiteral("hasread"), 1 },
                                  { QStringLiteral("title"), title },
                                  { QStringLiteral("ownurl"), address },
                                  { QStringLiteral("soundfile"), QStringLiteral("") } };
        QString error;
        const int id = SearchAgentIds::insertAgent(*w->db, record, &error);
        if (id <= 0) {
            if (!error.isEmpty())
                showMessage(w, error, 2);
            continue;
        }
        w->folderModel->addSearchAgentFolder(title, SearchAgentIds::folderOf(id), 0);
        tray(tr("Der Nutzer %1 wird überwacht").arg(name),
             tr("Die neuen Suchergebnisse folgen mit der nächsten Aktualisierung"), 3000);
        emit w->DoSearchNow(true);
    }
}

void SearchAgentActions::openSettings()
{
    auto *settings = new SearchAgentSetup(w);
    // The dialog frees itself on closing, so the pointer must not be used after the modal run.
    settings->setAttribute(Qt::WA_DeleteOnClose);
    w->runWindowModal(settings);
}

void SearchAgentActions::cleanUpOld()
{
    if (!w->db)
        return;
    AgentResultRemoval removal(w->db);
    const int removed = removal.remove(removal.oldResults());
    // An error is logged without a message box. The notice below still follows if some ads were
    // removed before the error.
    if (!removal.error().isEmpty())
        qWarning() << "Clean-up of old search results stopped:" << removal.error();
    if (removed > 0)
        tray(tr("Suchagent aufräumen"), tr("Es wurden %n alte Anzeigen aus dem Suchagenten gelöscht", nullptr, removed),
             10000);
}
