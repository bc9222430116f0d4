#pragma once

#include "ItemListFilter.h"
#include "ItemListQuery.h"
#include "ItemRowFiller.h"

#include "folders/AccountList.h"

#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <vector>

struct AdListState;
class AccountList;
class Dbfunc;
class FolderModel;
class ItemListFill;
class ItemListRow;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class ThumbnailQueue;

// The main window's widgets that belong to the ad list but sit in the
// window's form. Any of them may be missing (null).
struct ItemListControlWidgets
{
    QLineEdit *searchEdit = nullptr;        // SearchBarWidgetEdit
    QCheckBox *searchInText = nullptr;      // SearchBarWidgetDescBox "In Text suchen"
    QCheckBox *showUnread = nullptr;
    QCheckBox *showMarkOrQuestion = nullptr;
    QCheckBox *onlyAvail = nullptr;
    QCheckBox *onlyNotAvail = nullptr;
    QComboBox *limitor = nullptr;           // row limit of the search-agent folders
    QWidget *filterWidget = nullptr;        // the line that reports a search
    QLabel *filterWidgetText = nullptr;
    QWidget *accountBar = nullptr;          // widget_3
};

// The list of ads of the main window ("itemlist"). One row per ad, filled
// from one SELECT for the current folder, filters, search and sort.
//
// Wiring: construct it (the form may), then setDatabase(), setState() (the
// state shared with the folder tree), setFolderModel(), setAccountList() and
// setControls(); ItemListSetup then installs the view and its menus. Call
// reloadData() to rebuild the list, reloadIfChanged() after a folder change.
class ItemListWidget : public QTreeWidget
{
    Q_OBJECT

public:
    explicit ItemListWidget(QWidget *parent = nullptr);
    ~ItemListWidget() override;

    void setDatabase(Dbfunc *db);
    void setState(AdListState *state);
    void setFolderModel(FolderModel *model) { folderModel = model; }
    void setAccountList(AccountList *accounts) { accountList = accounts; }
    void setControls(const ItemListControlWidgets &widgets) { controls = widgets; }

    Dbfunc *database() const { return db; }
    AdListState *state() const { return listState; }
    const ItemListControlWidgets &controlWidgets() const { return controls; }
    ItemRowFiller &rowFiller() { return filler; }
    ThumbnailQueue *thumbnailQueue() const { return thumbnails; }
    AccountList *accounts() const { return accountList; }

    // The statement for the current state (also applies the folder group's
    // sort way through sortWayChanged()).
    ItemListQuery getReloadQueryString();
    const ItemListQuery &lastReloadQuery() const { return lastQuery; }
    // The filter values as the controls hold them now.
    ItemListFilter currentFilter() const;

    // Rebuilds the list from staticQuery, or from the current state's query
    // when it is empty; the list is complete when the call returns. A call
    // made while a reload runs (from events handled during it) is remembered
    // and runs once after it.
    void reloadData(const ItemListQuery &staticQuery = ItemListQuery());
    // The same rebuild, but the rows are read on a thread of their own and
    // added in batches while the window keeps answering: the first rows show
    // as soon as the database returns them. The list holds only complete
    // rows at any time (an ad appears with all its platform rows). A reload
    // of any kind during the fill drops it and starts afresh; whatever needs
    // the whole list (findRowById, select all, drag, markers) completes the
    // fill first. fillFinished() follows the last row.
    void startReload(const ItemListQuery &staticQuery = ItemListQuery());
    // Reloads (in batches) when the current state's statement differs from
    // the last one.
    bool reloadIfChanged();
    // True while startReload() is still adding rows.
    bool isFilling() const { return fill != nullptr; }
    // Adds every row still to come before returning.
    void completeFill();
    // Drops a fill in progress and waits for its reader (the list keeps the
    // complete rows it has); before the database connections go.
    void stopFilling();
    // Batches of the fill: at most rows per batch and about budgetMs per
    // turn of the event loop (tests make them small).
    void setFillBatch(int rows, int budgetMs);

    // Single rows: fills a row anew from a record, finds a row by item id.
    void fillItemRow(QTreeWidgetItem *row, const QVariantMap &record);
    void fillItemRowPlatforms(QTreeWidgetItem *row, const QList<QVariantMap> &rows, int start);
    QTreeWidgetItem *findRowById(const QString &id) const;

    // Rows of many ads after a bulk action, read by id a few hundred a
    // statement with the columns a reload reads and every platform row of
    // each ad (never one read per ad). readRows makes new rows, in the order
    // of ids (a gone ad has none); refillRows fills the rows shown anew (a
    // row whose ad is gone stays as it was). batchDone is told after each
    // batch how many ids it read; false from it stops the read before the
    // next batch. False when a read failed or was stopped before its end.
    using BatchDone = std::function<bool(int ids)>;
    QList<QTreeWidgetItem *> readRows(const QList<qlonglong> &ids, bool *ok = nullptr,
                                      const BatchDone &batchDone = BatchDone());
    bool refillRows(const QList<qlonglong> &ids, const BatchDone &batchDone = BatchDone());
    // Adds rows where the list's own statement orders them; the rows shown
    // keep their order. Without that order (a failed read) they go last.
    void insertInOrder(const QList<QTreeWidgetItem *> &rows);

    // Totals of the status bar. The list's total is the last reload's sum,
    // summed again from the rows shown once rows came, went or were read
    // again.
    QString totalsText() const;
    void showItemTotals();

    // Gives every selected ad the marker (one batched update); rows whose
    // update failed keep their old marker.
    bool setSelectionMarker(int marker);

signals:
    // The window adjusts its actions (UpdateButtons) and shows the totals.
    void updateButtonsRequested();
    void totalsChanged(const QString &text);
    // A double click: the window runs its edit action.
    void editRequested();
    // An unread search-agent result was selected.
    void doSetReaded(QString id, int fromFolder);
    // The build of a query set the sort way of the folder group.
    void sortWayChanged(int way);
    // A marker was written: other workstations are told by the window's
    // Dbfunc; emitted once per marked ad.
    void markerChanged(const QString &id, int marker);
    // The last row of a reload was added (startReload() and reloadData()).
    void fillFinished();

public slots:
    void on_itemlist_itemSelectionChanged();
    void on_itemlist_doubleClicked(const QModelIndex &index);
    void selectAllRows();

protected:
    void startDrag(Qt::DropActions supportedActions) override;

private:
    void reload(const ItemListQuery &staticQuery, bool inBatches);
    void runReload(const ItemListQuery &staticQuery);
    void readOnListConnection(const ItemListQuery &query);
    // The steps of a reload: before the statement runs, one result record,
    // the rows made so far into the list, and the end.
    ItemListQuery beginReload(const ItemListQuery &staticQuery);
    void takeRecord(const ItemRowFiller::Record &record);
    void addMadeRows(bool all);
    void endReload();
    void cancelFill();
    void fillSome();
    void fillSomeOrAll(bool all);
    void reportFailedRead();
    // Reads the ads' list records in batches; rowFor gives the row an ad's
    // record fills (null: none), each of its platform rows is added to it.
    bool readById(const QList<qlonglong> &ids, const std::function<QTreeWidgetItem *(qlonglong)> &rowFor,
                  const BatchDone &batchDone);
    // One batch: the ads, then their platform rows, in one snapshot.
    bool readBatch(const QList<qlonglong> &ids, const std::function<QTreeWidgetItem *(qlonglong)> &rowFor);
    // The ids of the last reload's statement, in its order.
    QList<qlonglong> orderedIds(bool *ok);
    void updateFolderControls(bool agents);
    void repaintThumbnail(const QString &path);
    static int rowPrice(const QTreeWidgetItem *row, bool saleStage);
    void refreshListTotal() const;
    int selectedTotal() const;

    Dbfunc *db = nullptr;
    AdListState *listState = nullptr;
    FolderModel *folderModel = nullptr;
    QPointer<AccountList> accountList;
    ItemListControlWidgets controls;
    ItemRowFiller filler;
    ThumbnailQueue *thumbnails;
    ItemListQuery lastQuery;
    QHash<QString, QTreeWidgetItem *> rowsById;
    bool reloading = false;
    bool reloadAgain = false;

    // The rows of the reload in progress: made but not yet in the list, the
    // last one made (more platform rows of its ad may follow).
    QList<QTreeWidgetItem *> madeRows;
    ItemListRow *lastMade = nullptr;
    QString lastMadeId;
    bool saleStage = false;
    bool firstRowsShown = false;
    // A failed read's message is open: reloads meanwhile add no second one.
    bool failedReadShown = false;
    // The last reload's read failed: the counts would tell of ads that are
    // not shown, so the status line stays empty until a read succeeds.
    bool lastReadFailed = false;
    mutable bool totalsStale = false;
    std::unique_ptr<ItemListFill> fill;
    std::vector<std::unique_ptr<ItemListFill>> retiredFills;
    ItemListQuery fillQuery;
    QTimer fillTimer;
    // Rows added or taken out outside a reload (a drop, a new ad of the
    // editor) show the new totals once the change is done.
    QTimer totalsTimer;
    int connectionUser = 0;
    int fillBatchRows = 500;
    int fillBudgetMs = 12;
};
