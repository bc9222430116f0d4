#pragma once

#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QHash>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QTimer>

#include <functional>

#include "widgets/WindowActions.h"

struct AdListState;
class AdWriteResult;
class Dbfunc;
class FolderModel;
class FolderTreeItem;
class QAction;
class QMenu;
class QTreeView;
class QTreeWidget;
class QWidget;

// Everything the main window does with its folder tree short of painting the
// ad list: building the tree at start-up, choosing folders, remembering
// expansion, the context menu and the folder actions (new, rename, delete,
// category presets). The main window owns it, hands it its tree view, ad list
// and shared state, and connects its signals to the window's own slots.
class FolderTreeController : public QObject
{
    Q_OBJECT

public:
    // The dialogs the folder actions open. The defaults use the shared
    // message boxes and plain input dialogs; the main window installs the
    // name dialog and the preset dialog of the upper layers, tests install
    // scripted answers.
    struct Dialogs
    {
        // Asks for a folder name; false on cancel.
        std::function<bool(QWidget *parent, const QString &current, QString &name)> askName;
        std::function<bool(QWidget *parent, const QString &title, const QString &question)> confirm;
        // kind 0 information, 1 warning, 2 error.
        std::function<void(QWidget *parent, const QString &text, int kind)> message;
        // Runs the category preset dialog of a folder; returns its result
        // (1 stored, 3 reset, 0 cancelled).
        std::function<int(QWidget *parent, int id, const QString &externalId, const QString &name)>
            editPresets;
    };

    // The context menu is built from windowActions (the window's own
    // actions, connected here); missing ones are made by the controller.
    FolderTreeController(Dbfunc *db, QTreeView *treeView, QTreeWidget *adList, AdListState *state,
                         QWidget *window, const WindowActions &windowActions = WindowActions());
    ~FolderTreeController() override;

    // Builds the tree from the database, sets the model on the view, expands
    // the first two levels and the stored folders, sets the unseen total on
    // "Suchagent", makes "Aktiv" current and builds the context menu.
    void loadFolderStructure();

    FolderModel *model() const { return folderModel; }
    QMenu *folderTreeMenu() const { return treeMenu; }
    Dialogs &dialogs() { return dlg; }

    // Actions of the context menu, by their object names (the window's own
    // when it handed them over). The folder actions are connected here;
    // those of the search agents and shop interfaces are only shown here,
    // their subsystems (or the window's slots) connect triggered().
    QAction *action(const QString &objectName) const;

    // The message centre replaces the ad list while a message folder is shown.
    void setConversationsShown(bool shown) { conversationsShown = shown; }
    bool isConversationsShown() const { return conversationsShown; }

    // The node the context menu and the folder actions work on.
    FolderTreeItem *actionNode() const;

    // Sets visibility, enabled state and texts of the menu entries for a node.
    // The actions are shared with the window's menus and tool bar:
    // restoreContextMenu() gives them back the state they had before.
    void prepareContextMenu(FolderTreeItem *node);
    void restoreContextMenu();

public slots:
    void on_treeView_clicked(const QModelIndex &index);
    void on_treeView_expanded(const QModelIndex &index);
    void on_treeView_collapsed(const QModelIndex &index);
    void on_treeView_customContextMenuRequested(const QPoint &pos);
    void reopenCurrentFolder();

    void on_actionNeuer_Ordner_triggered();
    void on_actionUmbenennen_triggered();
    void on_actionKategorieL_schen_triggered();
    void on_actionPlattformkategorien_triggered();

signals:
    // A node of the message module was clicked: the window shows the message
    // centre and loads the folder (0 for "Nachrichten", else the node's id).
    void showConversations(bool load, int folder);
    // Moving into or out of the search agents empties the search box; the
    // window sets clearingSearch while it does.
    void clearSearchRequested();
    // The current folder changed (the state holds it): the window hides the
    // message centre, shows the ad area, builds the query and reloads when it
    // differs from lastReloadQuery.
    void currentFolderChanged();
    // The current folder was clicked again: only the focus rule applies.
    void currentFolderReselected();
    // The window runs UpdateButtons (around dialogs, after re-selection).
    void updateButtonsRequested();
    // Status bar progress of drops, passed on from the model.
    void getStatus(QString text, int totalStat, int detailStat);
    void showEndWindowForDeleted(QString internalId, int targetFolder);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A left press makes a node current; the folder is chosen with the
    // release. When a window opens meanwhile (a message after a database
    // time-out, say) it takes that release, the click never comes, and the
    // tree would show a folder the list does not: once that window is gone
    // and the button is up, the press counts as the click.
    void watchPressedNode();
    void buildMenu();
    void setWindowOpen(bool open);
    void deleteNode(FolderTreeItem *node);
    void afterRemoval();
    // After a removal whose COMMIT answer was lost: tells what stands.
    void settleLostRemoval(FolderTreeItem *node, const QString &reason);
    // Removes the ads of a folder through AdWrites (held ones stay, added
    // to leftAlone); false when a statement failed.
    bool removeAdsOf(int folder, AdWriteResult *leftAlone);
    // Names the ads a removal left alone, if any.
    void tellLeftAlone(const AdWriteResult &result);
    bool deleteSearchAgent(FolderTreeItem *node);
    bool deleteSearchAgentFolder(FolderTreeItem *node);
    bool deleteActiveSubfolder(FolderTreeItem *node);
    bool deleteTemplateOrMessageFolder(FolderTreeItem *node);
    bool deleteShopFolder(FolderTreeItem *node);
    bool refuseCollidingAgents(FolderTreeItem *node);

    Dbfunc *db;
    QTreeView *treeView;
    QTreeWidget *adList;
    AdListState *state;
    QWidget *window;
    FolderModel *folderModel = nullptr;
    QMenu *treeMenu = nullptr;
    QMenu *communityMenu = nullptr;
    WindowActions windowActions;
    struct SavedState { bool visible; bool enabled; bool restoreEnabled; };
    QHash<QAction *, SavedState> savedStates;
    QPersistentModelIndex menuIndex;
    bool conversationsShown = false;
    QPersistentModelIndex pressedIndex;
    bool pressInterrupted = false;
    QTimer *pressWatch = nullptr;
    Dialogs dlg;
};
