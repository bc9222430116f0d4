#pragma once

#include <functional>

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include "widgets/WindowActions.h"

class ItemDetailDelegate;
class ItemListDelegate;
class ItemListWidget;
class QAction;
class QMenu;

// The controls of the ad list: the view filters of the filter menu, the sort
// menu and the detailed view's header clicks, the search field and the boxes
// of the search-agent folders, the row limit, the marker menus and the view
// set-up. Each control changes the shared state and reloads the list.
//
// The sort, view-filter, marker, view-style and "Alles markieren" actions are
// the window's own (handed over as WindowActions and connected here; the
// window has no slots of its own for them). Without a window the controls
// make their own under the same object names (action("actionRot") ...). The
// window's ad operations join the context menu with setupItemList().
class ItemListControls : public QObject
{
    Q_OBJECT

public:
    explicit ItemListControls(ItemListWidget *list, const WindowActions &windowActions = WindowActions(),
                              QObject *parent = nullptr);
    ~ItemListControls() override;

    QAction *action(const QString &objectName) const { return actions.value(objectName); }
    QMenu *sortMenu() const { return sort; }
    QMenu *filterMenu() const { return filter; }
    QMenu *markerFilterMenu() const { return markerFilter; }
    QMenu *markerMenu() const { return marker; }
    QMenu *itemListMenu() const { return itemMenu; }
    ItemListDelegate *compactDelegate() const { return compact; }

    // Prepares the list once at start-up for the view of option "viewstyle"
    // and builds the sort menu and the ad context menu from the window's
    // actions (ad operations missing there are left out).
    void setupItemList();
    void setItemListHeaders();
    // Stores the detailed view's column order and widths in the program's
    // settings (where setupItemList reads them); nothing in the compact view.
    void saveColumns();

    void setSort(int way, bool doSave = true);
    // Rebuild the own-marker entries and "markerColors_0".
    void loadMarkerMenu();
    void loadMarkerFilterMenu();

    // "Alles markieren" asks this first; true when another list (the message
    // centre's, while it is shown) took the action.
    std::function<bool()> selectAllElsewhere;

signals:
    // The window shows the filter button's new text and enables its reset.
    void viewFilterChosen(const QString &text);
    // The marker editor entry: the window runs the marker editor, then calls
    // loadMarkerMenu() and loadMarkerFilterMenu().
    void markerEditRequested();
    // The view switch: the window tells the user to restart.
    void restartNeeded(const QString &text);
    void askReinsert(QString platformId, QString platform, QString itemId);

public slots:
    void applyViewFilter(int filter, const QString &text, const QString &markerId = QString());
    void chooseSortKey(int descendingWay);
    void on_actionAufsteigend_triggered();
    void on_actionAbsteigend_triggered();
    void doSortItemList(int section);
    void showHeaderContextMenu(int section);
    void searchby_returnPressed();
    void searchby_textChanged(const QString &text);
    void on_OnlyAvail_clicked(bool checked);
    void on_OnlyNotAvail_stateChanged(int state);
    void on_Limitor_currentIndexChanged(int index);
    void on_itemlist_customContextMenuRequested(const QPoint &pos);
    void on_actionAnzeigen_detaillert_darstellen_triggered();
    void on_actionAnzeigen_kompakt_darstellen_triggered();

private:
    // The window's action of that name (or an own one), connected by the caller.
    QAction *makeAction(const QString &name, const QString &text, bool checkable = false);
    void buildFilterMenu();
    void buildSortActions();
    void buildMarkerActions();
    void connectControls();
    void rebuildOwnMarkers(QMenu *menu, QAction *anchor, bool filterEntries);
    void reloadUnlessRebuilding();

    ItemListWidget *list;
    WindowActions windowActions;
    QHash<QString, QAction *> actions;
    QMenu *sort = nullptr;
    QMenu *filter = nullptr;
    QMenu *markerFilter = nullptr;
    QMenu *marker = nullptr;
    QMenu *itemMenu = nullptr;
    ItemListDelegate *compact = nullptr;
    ItemDetailDelegate *detailed = nullptr;
};
