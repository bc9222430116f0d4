#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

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
// The actions are made here under the object names the main window's form
// would give them (action("actionRot") ...); the window adds the form's own
// ad operations to the context menu with setupItemList(formActions).
class ItemListControls : public QObject
{
    Q_OBJECT

public:
    explicit ItemListControls(ItemListWidget *list, QObject *parent = nullptr);
    ~ItemListControls() override;

    QAction *action(const QString &objectName) const { return actions.value(objectName); }
    QMenu *sortMenu() const { return sort; }
    QMenu *filterMenu() const { return filter; }
    QMenu *markerFilterMenu() const { return markerFilter; }
    QMenu *markerMenu() const { return marker; }
    QMenu *itemListMenu() const { return itemMenu; }
    ItemListDelegate *compactDelegate() const { return compact; }

    // Prepares the list once at start-up for the view of option "viewstyle"
    // and builds the sort menu and the ad context menu. formActions are the
    // window's ad operations by object name (missing ones are left out).
    void setupItemList(const QList<QAction *> &formActions);
    void setItemListHeaders();

    void setSort(int way, bool doSave = true);
    // Rebuild the own-marker entries and "markerColors_0".
    void loadMarkerMenu();
    void loadMarkerFilterMenu();

signals:
    // The window shows the filter button's new text and enables its reset.
    void viewFilterChosen(const QString &text);
    // The marker editor entry: the window runs the marker editor, then calls
    // loadMarkerMenu() and loadMarkerFilterMenu().
    void markerEditRequested();
    // The view switch: the window tells the user to restart.
    void restartNeeded(const QString &text);
    void askReinsert(QString platformId, QString platform);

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
    QAction *makeAction(const QString &name, const QString &text, bool checkable = false);
    void buildFilterMenu();
    void buildSortActions();
    void buildMarkerActions();
    void connectControls();
    void rebuildOwnMarkers(QMenu *menu, QAction *anchor, bool filterEntries);
    void reloadUnlessRebuilding();

    ItemListWidget *list;
    QHash<QString, QAction *> actions;
    QMenu *sort = nullptr;
    QMenu *filter = nullptr;
    QMenu *markerFilter = nullptr;
    QMenu *marker = nullptr;
    QMenu *itemMenu = nullptr;
    ItemListDelegate *compact = nullptr;
    ItemDetailDelegate *detailed = nullptr;
};
