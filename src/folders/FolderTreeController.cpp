/*
 * Connects the folder tree view to the database and to the state shared with the ad list.
 * loadFolderStructure() turns the builder's lines into a FolderModel, kept for the controller's
 * lifetime and refilled on later calls. A click on an ad folder is written into AdListState first
 * and announced by signal afterwards, while message folders only raise showConversations(). Left
 * presses are tracked as well, so that a click lost to a popup or modal window can be replayed.
 * The context menu borrows actions that the window may also use, so their state is saved before
 * the menu opens and put back when it closes.
 */
#include "FolderTreeController.h"

#include "AdListState.h"
#include "FolderCategorySet.h"
#include "FolderModel.h"
#include "db/FolderSql.h"
#include "FolderTreeBuilder.h"
#include "FolderTreeItem.h"
#include "db/Dbfunc.h"
#include "widgets/MessageBoxes.h"
#include "widgets/OwnTreeView.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QInputDialog>
#include <QMouseEvent>
#include <QMenu>
#include <QTreeView>
#include <QTreeWidget>

namespace {

// The order here is the menu's order, and a nullptr becomes a separator. Each name must also be a
// key in actionText(), or an action made by the controller has no text.
const char *const kMenuActions[] = {"actionNeuer_Ordner",
                                    "actionNeue_Suche",
                                    nullptr,
                                    "actionSuche_bearbeiten",
                                    "actionSuchagent_aktivieren",
                                    "actionAlle_Agenten_im_Ordner_aktivieren",
                                    "actionAlle_Agenten_im_Ordner_deaktivieren",
                                    "actionDiesen_Agenten_als_gelesen_markieren",
                                    "actionSuche_im_Browser_anzeigen",
                                    nullptr,
                                    "actionUmbenennen",
                                    "actionKategorieL_schen",
                                    "actionPlattformkategorien",
                                    "actionSchnittstelle_synchronisieren",
                                    "actionEinstellungenSuchagent"};

QString actionText(const QString &name)
{
    // QT_TRANSLATE_NOOP only marks the literals for extraction. The table can therefore be static,
    // as the lookup in the current language happens at each call.
    static const QHash<QString, const char *> texts{
        {QStringLiteral("actionNeuer_Ordner"), QT_TRANSLATE_NOOP("MainWindow", "Neuer Ordner")},
        {QStringLiteral("actionNeue_Suche"), QT_TRANSLATE_NOOP("MainWindow", "Neuer Suchagent...")},
        {QStringLiteral("actionSuche_bearbeiten"), QT_TRANSLATE_NOOP("MainWindow", "Suche bearbeiten")},
        {QStringLiteral("actionSuchagent_aktivieren"), QT_TRANSLATE_NOOP("MainWindow", "Suchagent aktivieren")},
        {QStringLiteral("actionAlle_Agenten_im_Ordner_aktivieren"),
         QT_TRANSLATE_NOOP("MainWindow", "Alle Agenten im Ordner aktivieren")},
        {QStringLiteral("actionAlle_Agenten_im_Ordner_deaktivieren"),
         QT_TRANSLATE_NOOP("MainWindow", "Alle Agenten im Ordner deaktivieren")},
        {QStringLiteral("actionDiesen_Agenten_als_gelesen_markieren"),
         QT_TRANSLATE_NOOP("MainWindow", "Diesen Agenten als gesehen markieren")},
        {QStringLiteral("actionSuche_im_Browser_anzeigen"),
         QT_TRANSLATE_NOOP("MainWindow", "Suche im Browser anzeigen")},
        {QStringLiteral("actionUmbenennen"), QT_TRANSLATE_NOOP("MainWindow", "Umbenennen")},
        {QStringLiteral("actionKategorieL_schen"), QT_TRANSLATE_NOOP("MainWindow", "Löschen")},
        {QStringLiteral("actionPlattformkategorien"), QT_TRANSLATE_NOOP("MainWindow", "Plattformkategorien...")},
        {QStringLiteral("actionSchnittstelle_synchronisieren"),
         QT_TRANSLATE_NOOP("MainWindow", "Schnittstelle synchronisieren")},
        {QStringLiteral("actionEinstellungenSuchagent"), QT_TRANSLATE_NOOP("MainWindow", "Einstellungen")},
        {QStringLiteral("actionPrivate_Nachricht_senden"),
         QT_TRANSLATE_NOOP("MainWindow", "Private Nachricht senden")}};
    // An unlisted name yields a null pointer here, which translate() turns into an empty string.
    return QCoreApplication::translate("MainWindow", texts.value(name));
}

// Kinds -5 and -1 both count as the search agent side. Going from -1 to -5 thus keeps the search
// box, while going from -10 to -5 empties it.
bool isAgentsKind(int kind)
{
    return kind == -5 || kind == -1;
}

} // namespace

// The window becomes the QObject parent and so destroys the controller with it. Without a tree
// view the press timer, the event filter and the view's connections are left out, and pressWatch
// stays null.
FolderTreeController::FolderTreeController(Dbfunc *db_, QTreeView *treeView_, QTreeWidget *adList_,
                                           AdListState *state_, QWidget *window_,
                                           const WindowActions &windowActions_)
    : QObject(window_)
    , db(db_)
    , treeView(treeView_)
    , adList(adList_)
    , state(state_)
    , window(window_)
    , windowActions(windowActions_)
{
    // The result tells only whether the dialog was accepted: OK on an empty field returns true
    // with an empty name.
    dlg.askName = [](QWidget *parent, const QString &current, QString &name) {
        bool ok = false;
        // A new folder starts without a name; a folder renamed shows its own.
        const QString title = current.isEmpty() ? QCoreApplication::translate("MainWindow", "Neuer Ordner")
                                                : QCoreApplication::translate("MainWindow", "Ordner umbenennen");
        name = QInputDialog::getText(parent, title, QCoreApplication::translate("MainWindow", "Ordnername:"),
                                     QLineEdit::Normal, current, &ok);
        return ok;
    };
    dlg.confirm = [](QWidget *parent, const QString &title, const QString &question) {
        return askQuestion(parent, title, question);
    };
    dlg.message = [](QWidget *parent, const QString &text, int kind) { showMessage(parent, text, kind); };
    // exec() honours WA_DeleteOnClose by deleting the dialog after its loop and still returns the
    // result, so the heap object needs no delete here.
    dlg.editPresets = [](QWidget *parent, int id, const QString &externalId, const QString &name) {
        auto *dialog = new FolderCategorySet(parent, id, externalId, name);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setWindowModality(Qt::WindowModal);
        return dialog->exec();
    };

    buildMenu();
    if (treeView) {
        pressWatch = new QTimer(this);
        pressWatch->setInterval(100);
        connect(pressWatch, &QTimer::timeout, this, &FolderTreeController::watchPressedNode);
        // An item view receives its mouse events on the viewport, so a filter on the view itself
        // would miss the presses.
        treeView->viewport()->installEventFilter(this);
        connect(treeView, &QTreeView::clicked, this, &FolderTreeController::on_treeView_clicked);
        connect(treeView, &QTreeView::expanded, this, &FolderTreeController::on_treeView_expanded);
        connect(treeView, &QTreeView::collapsed, this, &FolderTreeController::on_treeView_collapsed);
        connect(treeView, &QWidget::customContextMenuRequested, this,
                &FolderTreeController::on_treeView_customContextMenuRequested);
    }
}

FolderTreeController::~FolderTreeController()
{
    // Without a window the menus have no parent to go with.
    if (!window) {
        // With a window, the menus are its children and Qt deletes them.
        delete treeMenu;
        delete communityMenu;
    }
}

// Only observes: the event goes on to the view in either case, so selection, dragging and
// clicked() work as usual.
bool FolderTreeController::eventFilter(QObject *watched, QEvent *event)
{
    const bool press = event->type() == QEvent::MouseButtonPress;
    if (treeView && watched == treeView->viewport() && (press || event->type() == QEvent::MouseButtonRelease)) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (press && mouse->button() == Qt::LeftButton) {
            // Kept as a persistent index, which follows its row when the model changes during the
            // press and turns invalid if the row is removed.
            pressedIndex = treeView->indexAt(mouse->pos());
            pressInterrupted = false;
            if (pressedIndex.isValid())
                pressWatch->start();
        } else if (!press && mouse->button() == Qt::LeftButton) {
            pressWatch->stop();   // the view's own click follows
        }
    }
    return QObject::eventFilter(watched, event);
}

// Runs every 100 ms after a left press on a node. While a modal window or popup is open it only
// notes the interruption; on the first tick after that it replays the click. Without an
// interruption it merely waits for the button to come up.
void FolderTreeController::watchPressedNode()
{
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
        pressInterrupted = true;
        return;
    }
    if (!pressInterrupted) {
        // A drag or a release outside the tree: nothing was taken away.
        if (!(QGuiApplication::mouseButtons() & Qt::LeftButton))
            pressWatch->stop();
        return;
    }
    pressWatch->stop();
    // Copied before the member is cleared, so one press can be replayed only once.
    const QModelIndex index = pressedIndex;
    pressedIndex = QPersistentModelIndex();
    // If the selection has moved on or the row is gone, the old press no longer says what the user
    // wants, and nothing is chosen.
    if (index.isValid() && treeView && treeView->currentIndex() == index)
        on_treeView_clicked(index);
}

void FolderTreeController::buildMenu()
{
    treeMenu = new QMenu(window);
    for (const char *name : kMenuActions) {
        if (!name) {
            treeMenu->addSeparator();
            continue;
        }
        // The text and the parent menu serve for an action the window did not hand over.
        treeMenu->addAction(windowActions.take(QLatin1String(name), actionText(QLatin1String(name)), treeMenu));
    }
    // action() finds only what windowActions knows, so these connections have to follow the loop
    // that takes the actions.
    connect(action(QStringLiteral("actionNeuer_Ordner")), &QAction::triggered, this,
            &FolderTreeController::on_actionNeuer_Ordner_triggered);
    connect(action(QStringLiteral("actionUmbenennen")), &QAction::triggered, this,
            &FolderTreeController::on_actionUmbenennen_triggered);
    connect(action(QStringLiteral("actionKategorieL_schen")), &QAction::triggered, this,
            &FolderTreeController::on_actionKategorieL_schen_triggered);
    connect(action(QStringLiteral("actionPlattformkategorien")), &QAction::triggered, this,
            &FolderTreeController::on_actionPlattformkategorien_triggered);

    // This action is not in kMenuActions, so prepareContextMenu() never changes its visibility or
    // enabled state.
    communityMenu = new QMenu(window);
    communityMenu->addAction(windowActions.take(QStringLiteral("actionPrivate_Nachricht_senden"),
                                                actionText(QStringLiteral("actionPrivate_Nachricht_senden")),
                                                communityMenu));
}

QAction *FolderTreeController::action(const QString &objectName) const
{
    return windowActions.find(objectName);
}

// May be called again to refresh the tree; the view settings are simply applied once more.
void FolderTreeController::loadFolderStructure()
{
    FolderTreeBuilder builder(db);
    const QStringList lines = builder.buildLines();

    if (treeView) {
        // Icons grow with the font but are not set smaller: a height of 20 gives 20x20 icons, a
        // height of 14 leaves the size alone.
        const int h = QFontMetrics(treeView->font()).height();
        if (h > 16)
            treeView->setIconSize(QSize(h, h));
        treeView->setDragDropMode(QAbstractItemView::DragDrop);
        treeView->setDragEnabled(true);
        treeView->setAcceptDrops(true);
        treeView->setDropIndicatorShown(true);
        applyTreeBackground(treeView);
        treeView->setContextMenuPolicy(Qt::CustomContextMenu);
    }

    // A second build rebuilds the same model: the ad list, the activity
    // reactions, the message centre's hand-off and the workers hold it.
    if (folderModel) {
        folderModel->rebuild(lines.join(QLatin1Char('\n')));
    } else {
        // The model's parent is the window if there is one, otherwise the controller.
        folderModel = new FolderModel(lines.join(QLatin1Char('\n')), db, adList,
                                      window ? static_cast<QObject *>(window) : this, treeView);
        connect(folderModel, &FolderModel::getStatus, this, &FolderTreeController::getStatus);
        // A direct connection passes the signal on in the emitting thread, before the model's emit
        // returns.
        connect(folderModel, &FolderModel::showEndWindowForDeleted, this,
                &FolderTreeController::showEndWindowForDeleted, Qt::DirectConnection);
        if (treeView)
            treeView->setModel(folderModel);
    }

    // Needs the model on the view already. expand() also emits expanded(), so
    // on_treeView_expanded() runs for these nodes and its own checks decide whether a row is
    // written.
    if (treeView) {
        for (int row = 0; row < folderModel->rowCount(); ++row) {
            const QModelIndex top = folderModel->index(row, 0);
            treeView->expand(top);
            for (int c = 0; c < folderModel->rowCount(top); ++c)
                treeView->expand(folderModel->index(c, 0, top));
        }
    }
    folderModel->expandStoredFolders();
    folderModel->ChangeFolderCount(-5, builder.unseenSearchResults(), true, false);
    // Selects the first child of the first top node. Setting the current index does not emit
    // clicked(), so the shared state is untouched until on_treeView_clicked() runs.
    if (treeView)
        treeView->setCurrentIndex(folderModel->index(0, 0, folderModel->index(0, 0)));
}

FolderTreeItem *FolderTreeController::actionNode() const
{
    // The node under an open context menu has priority; the view's current node is used otherwise,
    // for instance when the action comes from a tool bar.
    if (!folderModel)
        return nullptr;
    if (menuIndex.isValid())
        return folderModel->nodeFromIndex(menuIndex);
    return treeView ? folderModel->nodeFromIndex(treeView->currentIndex()) : nullptr;
}

void FolderTreeController::setWindowOpen(bool open)
{
    // The flag lives on the application object, readable without a pointer to this controller. It
    // is set before the signal so that receivers see the new value.
    qApp->setProperty("windowIsOpen", open ? 1 : 0);
    emit updateButtonsRequested();
}

// --- Choosing folders -------------------------------------------------------

void FolderTreeController::on_treeView_clicked(const QModelIndex &index)
{
    // The real click has arrived, so the watch must not replay it.
    if (pressWatch)
        pressWatch->stop();
    FolderTreeItem *node = folderModel ? folderModel->nodeFromIndex(index) : nullptr;
    if (!node)
        return;
    // Message folders leave the current ad folder in the state as it is. The module's own node, id
    // -4, is reported as 0; a folder with id 12 is reported as 12.
    if (node->kind == -4) {
        conversationsShown = true;
        emit showConversations(true, node->id == -4 ? 0 : node->id);
        return;
    }
    // These nodes hold no ads of their own to show: the click changes neither the state nor the
    // window.
    if (node->id == 0 || node->id == -33)
        return;
    // Has to come before the assignments below, which overwrite the kind it compares with.
    if (isAgentsKind(state->currentFolderKind) != isAgentsKind(node->kind))
        emit clearSearchRequested();
    // The same folder still counts as a change if the message centre or the template copies were
    // covering its list, since the list has to come back.
    if (node->externalId == state->currentFolderExternalId && node->id == state->currentFolder
        && node->kind == state->currentFolderKind && !conversationsShown && !state->templateCopiesShown) {
        emit currentFolderReselected();
        return;
    }
    state->templateCopiesShown = false;
    state->currentFolder = node->id;
    state->currentFolderKind = node->kind;
    state->currentFolderExternalId = node->externalId;
    // A node of kind -9 is stored as a pair: id 12 gives currentFolder -9 and currentActiveFolder
    // 12.
    if (node->kind == -9) {
        state->currentActiveFolder = node->id;
        state->currentFolder = -9;
    }
    conversationsShown = false;
    // Emitted last, because receivers read the new folder from the state.
    emit currentFolderChanged();
}

void FolderTreeController::on_treeView_expanded(const QModelIndex &index)
{
    FolderTreeItem *node = folderModel ? folderModel->nodeFromIndex(index) : nullptr;
    // Only rows with a positive id store their expansion, and changes made while the interface is
    // being rebuilt are not the user's.
    if (!node || state->uiRebuilding || node->id <= 0)
        return;
    db->execSql(QStringLiteral("UPDATE folders SET expand=1 WHERE id=?"), { node->id });
}

void FolderTreeController::on_treeView_collapsed(const QModelIndex &index)
{
    FolderTreeItem *node = folderModel ? folderModel->nodeFromIndex(index) : nullptr;
    // Same conditions as for expanding, so that a rebuild cannot overwrite the stored expansion.
    if (!node || state->uiRebuilding || node->id <= 0)
        return;
    db->execSql(QStringLiteral("UPDATE folders SET expand=0 WHERE id=?"), { node->id });
}

void FolderTreeController::reopenCurrentFolder()
{
    if (treeView)
        on_treeView_clicked(treeView->currentIndex());
    // Restores the same pair that a click on a node of kind -9 leaves in the state.
    if (state->currentActiveFolder > 0)
        state->currentFolder = -9;
    if (adList)
        adList->setFocus(Qt::OtherFocusReason);
    emit updateButtonsRequested();
}

// --- Context menu -----------------------------------------------------------

void FolderTreeController::prepareContextMenu(FolderTreeItem *node)
{
    if (!node)
        return;
    const int id = node->id;
    const int kind = node->kind;
    // Undoes an earlier call first; otherwise the changed values would be saved as the original
    // ones.
    restoreContextMenu();
    // The first saved state wins, so changing an action again later does not lose its original.
    auto remember = [this](QAction *a, bool enabledToo = true) {
        if (!savedStates.contains(a))
            savedStates.insert(a, {a->isVisible(), a->isEnabled(), enabledToo});
    };
    // The name must be known to windowActions, as the result is used unchecked. In the conditions
    // below, id != kind excludes a module's own node: id 12 of kind -10 can be renamed and
    // deleted, id -10 of kind -10 cannot.
    auto set = [this, remember](const char *name, bool on) {
        QAction *a = action(QLatin1String(name));
        remember(a);
        a->setVisible(on);
        a->setEnabled(on);
    };
    set("actionNeuer_Ordner", kind == -10 || id == -10 || kind == -4 || id == -9 || id == -5);
    set("actionNeue_Suche", id == -5 || kind == -1);
    set("actionSuche_bearbeiten", kind == -5);
    set("actionSuchagent_aktivieren", kind == -5);
    set("actionAlle_Agenten_im_Ordner_aktivieren", kind == -1 && id != -5);
    set("actionAlle_Agenten_im_Ordner_deaktivieren", kind == -1 && id != -5);
    set("actionDiesen_Agenten_als_gelesen_markieren", kind == -5 || kind == -1);
    set("actionSuche_im_Browser_anzeigen", kind == -5);
    set("actionUmbenennen", kind == -9 || ((kind == -10 || kind == -4) && id != kind) || (kind == -1 && id != -5));
    set("actionKategorieL_schen", kind == -9 || kind == -5
                                      || ((kind == -10 || kind == -4 || kind == -33) && id != kind)
                                      || (kind == -1 && id != -5));
    set("actionPlattformkategorien", id > 0 && (kind == -10 || kind == -33));
    // Only the visibility is changed here, and passing false keeps restoreContextMenu() from
    // resetting the enabled state.
    QAction *sync = action(QStringLiteral("actionSchnittstelle_synchronisieren"));
    remember(sync, false);
    sync->setVisible(kind == -33 && id != -33);
    set("actionEinstellungenSuchagent", id == -5);

    // Texts are not among the saved states. This one is therefore chosen anew on every call: one
    // agent, all agents, or those of one folder.
    QAction *seen = action(QStringLiteral("actionDiesen_Agenten_als_gelesen_markieren"));
    if (kind == -5)
        seen->setText(QCoreApplication::translate("MainWindow", "Diesen Agenten als gesehen markieren"));
    else if (id == -5)
        seen->setText(QCoreApplication::translate("MainWindow", "Alle Agenten als gesehen markieren"));
    else
        seen->setText(QCoreApplication::translate("MainWindow", "Alle Agenten im Ordner als gesehen markieren"));
    // The text names what a click will do, so an active agent offers deactivation. It relies on
    // the visibility set above.
    QAction *activate = action(QStringLiteral("actionSuchagent_aktivieren"));
    if (activate->isVisible())
        activate->setText(node->active ? QCoreApplication::translate("MainWindow", "Suchagent deaktivieren")
                                       : QCoreApplication::translate("MainWindow", "Suchagent aktivieren"));

    // Must follow the set() calls, which would enable the entries again. Visibility is left alone,
    // so entries shown for this node appear greyed out.
    if (id == -50) {
        action(QStringLiteral("actionNeuer_Ordner"))->setEnabled(false);
        action(QStringLiteral("actionUmbenennen"))->setEnabled(false);
        action(QStringLiteral("actionKategorieL_schen"))->setEnabled(false);
    }
}

void FolderTreeController::on_treeView_customContextMenuRequested(const QPoint &pos)
{
    if (!treeView || !folderModel)
        return;
    const QModelIndex index = treeView->indexAt(pos);
    FolderTreeItem *node = folderModel->nodeFromIndex(index);
    if (!node)
        return;
    // The menu's actions work on the node under the cursor.
    treeView->setCurrentIndex(index);
    // The actions' slots run inside exec() and get their node through actionNode(), so the index
    // is set before and cleared after. Being persistent, it survives row changes made by such a
    // slot.
    menuIndex = index;
    prepareContextMenu(node);
    treeMenu->exec(QCursor::pos());
    menuIndex = QPersistentModelIndex();
    // Needed after every showing, since entries hidden for this node would otherwise stay hidden
    // in the window's own menus.
    restoreContextMenu();
}

void FolderTreeController::restoreContextMenu()
{
    // Only what prepareContextMenu() changed; the running state of
    // "Schnittstelle synchronisieren" (enabled, text) belongs to the window.
    for (auto it = savedStates.cbegin(); it != savedStates.cend(); ++it) {
        it.key()->setVisible(it.value().visible);
        if (it.value().restoreEnabled)
            it.key()->setEnabled(it.value().enabled);
    }
    // An empty set makes a second call harmless and lets the next prepareContextMenu() save fresh
    // states.
    savedStates.clear();
}
