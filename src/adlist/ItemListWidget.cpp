#include "ItemListWidget.h"

#include "ItemListFill.h"
#include "ItemListQueryBuilder.h"
#include "ItemListReader.h"
#include "ItemListRole.h"
#include "ItemListRow.h"
#include "ThumbnailQueue.h"
#include "db/AdWrites.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "db/StoreProblem.h"
#include "folders/AccountList.h"
#include "folders/AdListState.h"
#include "folders/FolderModel.h"
#include "folders/FolderTreeItem.h"
#include "widgets/MessageBoxes.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDrag>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPixmap>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QDebug>
#include <QToolButton>
#include <QUrl>

namespace {
void setVisibleIf(QWidget *widget, bool visible)
{
    if (widget)
        widget->setVisible(visible);
}
// Rows of a fill that go into the list before the rest is read.
constexpr int kFirstRows = 100;

bool checked(const QCheckBox *box)
{
    return box && box->isChecked();
}
} // namespace

ItemListWidget::ItemListWidget(QWidget *parent)
    : QTreeWidget(parent), filler(nullptr), thumbnails(new ThumbnailQueue(this))
{
    setObjectName(QStringLiteral("itemlist"));
    setRootIsDecorated(false);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setTextElideMode(Qt::ElideNone);
    setAutoScroll(true);
    setFrameShape(QFrame::NoFrame);
    setMinimumSize(450, 0);
    // The compact view's rows are all of one height (the detailed view's
    // set-up turns this off): rows read again are not asked one by one.
    setUniformRowHeights(true);

    filler.setThumbnailQueue(thumbnails);
    fillTimer.setSingleShot(false);
    connect(&fillTimer, &QTimer::timeout, this, &ItemListWidget::fillSome);
    totalsTimer.setSingleShot(true);
    totalsTimer.setInterval(0);
    connect(&totalsTimer, &QTimer::timeout, this, [this] {
        if (!reloading && !fill)
            showItemTotals();
    });
    connectionUser = Dbfunc::addConnectionUser([this] { stopFilling(); });
    connect(thumbnails, &ThumbnailQueue::thumbnailReady, this, &ItemListWidget::repaintThumbnail);
    connect(this, &QTreeWidget::itemSelectionChanged, this, &ItemListWidget::on_itemlist_itemSelectionChanged);
    connect(this, &QAbstractItemView::doubleClicked, this, &ItemListWidget::on_itemlist_doubleClicked);

    // Keep the id index in step with rows that others add or remove.
    connect(model(), &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex &parent, int first, int last) {
                if (parent.isValid())
                    return;
                // The price of a row being deleted can no longer be read:
                // the total is summed again from the rows that stay.
                totalsStale = true;
                totalsTimer.start();
                for (int i = first; i <= last; ++i) {
                    QTreeWidgetItem *row = topLevelItem(i);
                    if (!row)
                        continue;
                    const QString id = row->data(0, IdRole).toString();
                    if (rowsById.value(id) == row) {
                        rowsById.remove(id);
                        continue;
                    }
                    // A row being deleted no longer knows its id (its own
                    // data is gone before the tree lets go of it).
                    for (auto it = rowsById.begin(); it != rowsById.end();) {
                        if (it.value() == row)
                            it = rowsById.erase(it);
                        else
                            ++it;
                    }
                }
            });
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &parent, int first, int last) {
        if (parent.isValid())
            return;
        totalsStale = true;
        totalsTimer.start();
        for (int i = first; i <= last; ++i) {
            QTreeWidgetItem *row = topLevelItem(i);
            if (row)
                rowsById.insert(row->data(0, IdRole).toString(), row);
        }
    });
    connect(model(), &QAbstractItemModel::modelAboutToBeReset, this, [this]() { rowsById.clear(); });
}

ItemListWidget::~ItemListWidget()
{
    // The rows go after this object's members; the index must not hear of it.
    model()->disconnect(this);
    Dbfunc::removeConnectionUser(connectionUser);
    stopFilling();
    thumbnails->waitForDone();
}

void ItemListWidget::setDatabase(Dbfunc *database)
{
    db = database;
    if (db)
        filler.setPictureFolders(db->thumbnailsPath(), db->adImagesPath(), db->agentImagesPath());
}

void ItemListWidget::setState(AdListState *state)
{
    listState = state;
    filler = ItemRowFiller(state);
    filler.setThumbnailQueue(thumbnails);
    setDatabase(db);
}

ItemListFilter ItemListWidget::currentFilter() const
{
    ItemListFilter f;
    if (accountList) {
        f.accountFilter = accountList->accountFilter();
        if (QToolButton *button = accountList->filterMenuButton())
            f.markerFilterId = button->property("markerid").toString();
    }
    if (controls.searchEdit)
        f.searchText = controls.searchEdit->text();
    f.searchInDescription = checked(controls.searchInText);
    f.showUnread = checked(controls.showUnread);
    f.showMarkOrQuestion = checked(controls.showMarkOrQuestion);
    f.onlyAvail = checked(controls.onlyAvail);
    f.onlyNotAvail = checked(controls.onlyNotAvail);
    if (controls.limitor && controls.limitor->currentIndex() >= 0)
        f.rowLimit = controls.limitor->currentData(Qt::UserRole).toInt();
    return f;
}

ItemListQuery ItemListWidget::getReloadQueryString()
{
    if (!db || !listState)
        return ItemListQuery();
    FolderIdLookup lookup;
    if (folderModel) {
        FolderModel *m = folderModel;
        lookup.descendants = [m](int id) {
            QList<int> ids;
            if (FolderTreeItem *node = m->findFolder(id)) {
                QStringList list;
                m->collectChildFolderIds(node, list);
                for (const QString &text : qAsConst(list))
                    ids << text.toInt();
            }
            return ids;
        };
        lookup.children = [m](int id) {
            QList<int> ids;
            if (FolderTreeItem *node = m->findFolder(id)) {
                for (int i = 0; i < node->childCount(); ++i)
                    ids << node->child(i)->id;
            }
            return ids;
        };
    }
    const ItemListQuery query = ItemListQueryBuilder::build(*listState, currentFilter(), *db, lookup);
    emit sortWayChanged(listState->sortWay);
    return query;
}

bool ItemListWidget::reloadIfChanged()
{
    const ItemListQuery query = getReloadQueryString();
    if (query == lastQuery)
        return false;
    startReload(query);
    return true;
}

void ItemListWidget::reloadData(const ItemListQuery &staticQuery)
{
    reload(staticQuery, false);
}

void ItemListWidget::startReload(const ItemListQuery &staticQuery)
{
    reload(staticQuery, true);
}

void ItemListWidget::reload(const ItemListQuery &staticQuery, bool inBatches)
{
    if (reloading) {
        // Input handled while the list was empty asked for another reload:
        // run it once, after this one, from the state of that moment.
        reloadAgain = true;
        return;
    }
    if (!db || !listState)
        return;
    reloading = true;
    ItemListQuery query = staticQuery;
    do {
        reloadAgain = false;
        if (!inBatches) {
            runReload(query);
        } else {
            query = beginReload(query);
            if (!reloadAgain) {
                fillQuery = query;
                fill = std::make_unique<ItemListFill>(query);
                fillTimer.start(0);
            }
        }
        query = ItemListQuery();
    } while (reloadAgain);
    reloading = false;
}

void ItemListWidget::updateFolderControls(bool agents)
{
    setVisibleIf(controls.showUnread, agents);
    setVisibleIf(controls.showMarkOrQuestion, agents);
    setVisibleIf(controls.onlyAvail, agents);
    setVisibleIf(controls.onlyNotAvail, agents);
    setVisibleIf(controls.limitor, agents && db && db->isMySql);
    if (accountList) {
        const QList<QToolButton *> buttons = accountList->accountFilterButtons();
        for (QToolButton *button : buttons)
            button->setVisible(!agents);
    }
}

void ItemListWidget::setFillBatch(int rows, int budgetMs)
{
    fillBatchRows = qMax(1, rows);
    fillBudgetMs = qMax(0, budgetMs);
}

void ItemListWidget::cancelFill()
{
    fillTimer.stop();
    if (fill) {
        fill->stop();
        retiredFills.push_back(std::move(fill));
    }
    // Readers that were told to stop end on their own; the ended ones go.
    for (auto it = retiredFills.begin(); it != retiredFills.end();) {
        if ((*it)->readerEnded())
            it = retiredFills.erase(it);
        else
            ++it;
    }
    qDeleteAll(madeRows);
    madeRows.clear();
    lastMade = nullptr;
    lastMadeId.clear();
}

void ItemListWidget::stopFilling()
{
    // The rows read so far stay out of the list: it is left as it was.
    cancelFill();
    retiredFills.clear();
    filler.endBulk();
}

void ItemListWidget::completeFill()
{
    if (!fill)
        return;
    fill->waitForReader();
    fillSomeOrAll(true);
}

void ItemListWidget::fillSome()
{
    fillSomeOrAll(false);
}

void ItemListWidget::fillSomeOrAll(bool all)
{
    if (!fill) {
        fillTimer.stop();
        return;
    }
    QElapsedTimer clock;
    clock.start();
    bool any = false;
    // Small takes, so that one turn stays near its budget.
    const int take = all ? 4096 : qMin(fillBatchRows, 50);
    int taken = 0;
    do {
        const QVector<ItemRowFiller::Record> records = fill->take(all ? take : qMin(take, fillBatchRows - taken));
        if (records.isEmpty())
            break;
        for (const ItemRowFiller::Record &record : records)
            takeRecord(record);
        taken += records.size();
        any = true;
    } while (all || (clock.elapsed() < fillBudgetMs && taken < fillBatchRows));
    if (!fill->done()) {
        // The first screenful at once; after that the list at least doubles
        // with each addition, as every addition lays out all rows anew.
        if (any && madeRows.size() >= qMax(kFirstRows, topLevelItemCount()))
            addMadeRows(false);
        // Nothing yet: the database is still sorting; look again shortly.
        fillTimer.start(any ? 0 : 2);
        return;
    }
    fillTimer.stop();
    const bool opened = fill->opened();
    const QString error = fill->error();
    fill.reset();
    if (!opened) {
        // No connection of its own: read on the list's connection.
        readOnListConnection(fillQuery);
    } else {
        db->lastError = error;
    }
    reportFailedRead();
    addMadeRows(true);
    endReload();
}

void ItemListWidget::runReload(const ItemListQuery &staticQuery)
{
    if (!db || !listState)
        return;
    const ItemListQuery query = beginReload(staticQuery);
    readOnListConnection(query);
    reportFailedRead();
    addMadeRows(true);
    endReload();
}

void ItemListWidget::readOnListConnection(const ItemListQuery &query)
{
    std::unique_ptr<ItemRowFiller::Columns> columns;
    ItemListReader::run(
        *db, query, [&](const QSqlRecord &record) { columns.reset(new ItemRowFiller::Columns(record)); },
        [&](const QSqlQuery &q) { takeRecord(ItemRowFiller::readRecord(q, *columns)); });
}

ItemListQuery ItemListWidget::beginReload(const ItemListQuery &staticQuery)
{
    cancelFill();
    AdListState &s = *listState;
    saleStage = ItemListFilter::isSaleStageFolder(s.currentFolder);
    s.listPriceTotal = 0;
    s.selectedPriceTotal = 0;
    firstRowsShown = false;
    filler.beginBulk();

    clear();
    rowsById.clear();
    QCoreApplication::processEvents();

    updateFolderControls(s.isSearchAgentFolder());
    const ItemListQuery query = staticQuery.isEmpty() ? getReloadQueryString() : staticQuery;
    lastQuery = query;
    s.lastReloadQuery = query.sql;
    return query;
}

void ItemListWidget::takeRecord(const ItemRowFiller::Record &record)
{
    const QString id = record.text(0);
    ItemListRow *row = nullptr;
    if (lastMade && id == lastMadeId) {
        row = lastMade;
    } else if (QTreeWidgetItem *seen = rowsById.value(id)) {
        // A platform row of an ad listed earlier: the ad keeps one row.
        row = static_cast<ItemListRow *>(seen);
    } else {
        row = new ItemListRow;
        filler.fill(row, record);
        madeRows << row;
        rowsById.insert(id, row);
        listState->listPriceTotal += rowPrice(row, saleStage);
    }
    filler.fillPlatform(row, record);
    lastMade = row;
    lastMadeId = id;
}

void ItemListWidget::addMadeRows(bool all)
{
    QList<QTreeWidgetItem *> batch;
    batch.swap(madeRows);
    // The last ad made may still get platform rows: it waits for the next
    // batch, so the list never shows an incomplete row.
    if (!all && !batch.isEmpty() && batch.last() == lastMade)
        madeRows << batch.takeLast();
    if (batch.isEmpty())
        return;
    setUpdatesEnabled(false);
    setAnimated(false);
    addTopLevelItems(batch);
    setUpdatesEnabled(true);
    if (!firstRowsShown && topLevelItemCount() > 0) {
        firstRowsShown = true;
        setCurrentIndex(model()->index(0, 0));
        setFocus(Qt::OtherFocusReason);
    }
}

void ItemListWidget::reportFailedRead()
{
    // Any failed read, not only a damaged file: an empty or cut list would
    // look like ads that are gone.
    const QString error = db->lastError;
    lastReadFailed = !error.isEmpty();
    if (error.isEmpty() || failedReadShown)
        return;
    failedReadShown = true;
    if (StoreProblem::classify(error) == StoreProblem::Kind::Damaged) {
        showMessage(nullptr, StoreProblem::damagedText(), 2);
        QDesktopServices::openUrl(QUrl::fromLocalFile(db->dataPath()));
    } else {
        showMessage(nullptr,
                    tr("Die Anzeigen konnten nicht aus der Datenbank gelesen werden, die Liste ist deshalb leer oder "
                       "unvollständig. Es wurde nichts gelöscht.\n\nMeldung der Datenbank: %1")
                        .arg(error),
                    2);
    }
    failedReadShown = false;
}

void ItemListWidget::endReload()
{
    filler.endBulk();
    lastMade = nullptr;
    lastMadeId.clear();
    setDragDropMode(QAbstractItemView::DragOnly);
    setDragEnabled(true);
    setAcceptDrops(false);
    emit updateButtonsRequested();
    // The reload summed the prices of exactly the rows it added.
    totalsStale = false;
    showItemTotals();

    if (controls.searchEdit && !controls.searchEdit->text().isEmpty()) {
        if (controls.filterWidgetText)
            controls.filterWidgetText->setText(tr("Die Ansicht wurde nach %1 gefiltert und ergab %2 Treffer")
                                                   .arg(controls.searchEdit->text().trimmed(),
                                                        QString::number(topLevelItemCount())));
        setVisibleIf(controls.filterWidget, true);
    } else {
        setVisibleIf(controls.filterWidget, false);
    }
    const int buttons = accountList ? accountList->accountFilterButtons().size() : 0;
    setVisibleIf(controls.accountBar, buttons > 1 || (listState && listState->isSearchAgentFolder()));
    emit fillFinished();
}

void ItemListWidget::fillItemRow(QTreeWidgetItem *row, const QVariantMap &record)
{
    filler.fillItemRow(row, record);
    // A row read again may carry another price.
    totalsStale = true;
}

void ItemListWidget::fillItemRowPlatforms(QTreeWidgetItem *row, const QList<QVariantMap> &rows, int start)
{
    filler.fillItemRowPlatforms(row, rows, start);
}

QTreeWidgetItem *ItemListWidget::findRowById(const QString &id) const
{
    // Callers look for an ad of the whole list.
    const_cast<ItemListWidget *>(this)->completeFill();
    QTreeWidgetItem *row = rowsById.value(id);
    if (row && row->data(0, IdRole).toString() == id)
        return row;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        if (topLevelItem(i)->data(0, IdRole).toString() == id)
            return topLevelItem(i);
    }
    return nullptr;
}

bool ItemListWidget::readById(const QList<qlonglong> &ids, const std::function<QTreeWidgetItem *(qlonglong)> &rowFor,
                              const BatchDone &batchDone)
{
    if (!db || !listState || ids.isEmpty())
        return db && listState;
    const bool bulk = !isFilling();
    if (bulk)
        filler.beginBulk();
    bool ok = true;
    for (int begin = 0; ok && begin < ids.size(); begin += AdWrites::kBatch) {
        ok = readBatch(ids.mid(begin, AdWrites::kBatch), rowFor);
        const int read = qMin(int(AdWrites::kBatch), ids.size() - begin);
        if (ok && batchDone && !batchDone(read) && begin + read < ids.size())
            ok = false;
    }
    if (bulk)
        filler.endBulk();
    // Rows read again may carry other prices.
    totalsStale = true;
    totalsTimer.start();
    return ok;
}

bool ItemListWidget::readBatch(const QList<qlonglong> &ids, const std::function<QTreeWidgetItem *(qlonglong)> &rowFor)
{
    const ItemListQuery ads = ItemListQueryBuilder::adsById(ids, db->isMySql, listState->viewStyle == QLatin1String("1"));
    const ItemListQuery platforms = ItemListQueryBuilder::platformRowsById(ids);
    for (int attempt = 0;; ++attempt) {
        // The ads and their platform rows as they stood together: both
        // reads in one transaction (or in the caller's).
        const bool own = !db->inTransaction() && db->beginTransaction();
        QHash<qlonglong, QTreeWidgetItem *> filled;
        std::unique_ptr<ItemRowFiller::Columns> header;
        const auto takeHeader = [&header](const QSqlRecord &record) { header.reset(new ItemRowFiller::Columns(record)); };
        bool ok = ItemListReader::run(*db, ads, takeHeader, [&](const QSqlQuery &q) {
            const ItemRowFiller::Record record = ItemRowFiller::readRecord(q, *header);
            const qlonglong id = record.text(0).toLongLong();
            QTreeWidgetItem *row = rowFor(id);
            if (!row)
                return;
            filler.fill(row, record);
            // The platform states come from the rows read next, as a new
            // row gets them: a platform row gone since leaves none behind.
            row->setData(0, ExtraPlatformStatesRole, QVariant());
            filled.insert(id, row);
        });
        ok = ok && ItemListReader::run(*db, platforms, takeHeader, [&](const QSqlQuery &q) {
            if (QTreeWidgetItem *row = filled.value(q.value(0).toLongLong()))
                filler.fillPlatform(row, ItemRowFiller::readRecord(q, *header));
        });
        if (own)
            db->rollbackTransaction();   // nothing written: only the reads end
        // A connection lost in the reads' own transaction is opened anew
        // for one more try, as a read outside of one would be.
        if (ok || !own || attempt > 0 || db->database.isOpen())
            return ok;
    }
}

QList<QTreeWidgetItem *> ItemListWidget::readRows(const QList<qlonglong> &ids, bool *ok, const BatchDone &batchDone)
{
    QHash<qlonglong, QTreeWidgetItem *> made;
    const bool read = readById(
        ids,
        [&made](qlonglong id) {
            QTreeWidgetItem *&row = made[id];
            if (!row)
                row = new ItemListRow;
            return row;
        },
        batchDone);
    if (ok)
        *ok = read;
    QList<QTreeWidgetItem *> rows;
    for (qlonglong id : ids) {
        if (QTreeWidgetItem *row = made.take(id))
            rows << row;
    }
    return rows;
}

bool ItemListWidget::refillRows(const QList<qlonglong> &ids, const BatchDone &batchDone)
{
    completeFill();
    // Each changed role of each row would tell the view on its own: the
    // view hears of the whole list once instead.
    QAbstractItemModel *rows = model();
    const bool blocked = rows->blockSignals(true);
    const bool read = readById(ids, [this](qlonglong id) { return rowsById.value(QString::number(id)); }, batchDone);
    rows->blockSignals(blocked);
    if (!blocked && topLevelItemCount() > 0)
        emit rows->dataChanged(rows->index(0, 0), rows->index(topLevelItemCount() - 1, columnCount() - 1));
    return read;
}

QList<qlonglong> ItemListWidget::orderedIds(bool *ok)
{
    // The statement of the rows shown with the id as its only column: the
    // order the database gives the rows is the list's.
    QList<qlonglong> ids;
    *ok = false;
    const ItemListQuery query = ItemListQueryBuilder::idsOnly(lastQuery);
    if (!db || query.isEmpty())
        return ids;
    qlonglong last = -1;
    *ok = ItemListReader::run(*db, query, [](const QSqlRecord &) {}, [&](const QSqlQuery &q) {
        const qlonglong id = q.value(0).toLongLong();
        if (id != last)
            ids << id;
        last = id;
    });
    return ids;
}

void ItemListWidget::insertInOrder(const QList<QTreeWidgetItem *> &rows)
{
    if (rows.isEmpty())
        return;
    completeFill();
    bool ok = false;
    const QList<qlonglong> order = orderedIds(&ok);
    QHash<qlonglong, int> rank;
    for (int i = 0; i < order.size(); ++i)
        rank.insert(order.at(i), i);
    const auto rankOf = [&rank](const QTreeWidgetItem *row) {
        return rank.value(row->data(0, IdRole).toLongLong(), -1);
    };
    QList<QTreeWidgetItem *> added = rows;
    std::stable_sort(added.begin(), added.end(), [&](const QTreeWidgetItem *a, const QTreeWidgetItem *b) {
        return rankOf(a) < rankOf(b);
    });
    bool ordered = ok;
    for (const QTreeWidgetItem *row : qAsConst(added))
        ordered = ordered && rankOf(row) >= 0;
    if (!ordered) {
        addTopLevelItems(rows);
        return;
    }
    // One merge of the shown rows with the new ones, put back in one step
    // (a row inserted one by one would move every row after it).
    const QList<QTreeWidgetItem *> shown = invisibleRootItem()->takeChildren();
    QList<QTreeWidgetItem *> merged;
    merged.reserve(shown.size() + added.size());
    int next = 0;
    for (QTreeWidgetItem *row : shown) {
        const int at = rankOf(row);
        while (at >= 0 && next < added.size() && rankOf(added.at(next)) < at)
            merged << added.at(next++);
        merged << row;
    }
    while (next < added.size())
        merged << added.at(next++);
    addTopLevelItems(merged);
}

int ItemListWidget::rowPrice(const QTreeWidgetItem *row, bool saleStage)
{
    return saleStage ? row->data(0, SalePriceRole).toInt() : row->data(0, PriceRole).toString().trimmed().toInt();
}

// Rows that activity entries and ad operations insert, remove or read
// again change the sum the last reload made: it follows the rows shown.
// While a fill adds rows, the sum of the rows read so far stands.
void ItemListWidget::refreshListTotal() const
{
    if (!totalsStale || !listState || reloading || fill)
        return;
    totalsStale = false;
    const bool sale = ItemListFilter::isSaleStageFolder(listState->currentFolder);
    int total = 0;
    for (int i = 0; i < topLevelItemCount(); ++i)
        total += rowPrice(topLevelItem(i), sale);
    listState->listPriceTotal = total;
}

// The sum of the rows selected now. Not kept from the last selection
// signal: rows taken out or selected while the list's signals are blocked
// (an ad operation freezes the list) change the selection without one.
int ItemListWidget::selectedTotal() const
{
    if (!listState)
        return 0;
    const bool saleStage = ItemListFilter::isSaleStageFolder(listState->currentFolder);
    int total = 0;
    for (const QTreeWidgetItem *row : selectedItems())
        total += rowPrice(row, saleStage);
    listState->selectedPriceTotal = total;
    return total;
}

QString ItemListWidget::totalsText() const
{
    refreshListTotal();
    const int listTotal = listState ? listState->listPriceTotal : 0;
    const int selectedSum = selectedTotal();
    return tr("%1 Anzeige(n), %2 markiert  |  Gesamtwert: %3€, markiert: %4€")
        .arg(topLevelItemCount())
        .arg(selectedItems().size())
        .arg(listTotal)
        .arg(selectedSum);
}

void ItemListWidget::showItemTotals()
{
    emit totalsChanged(lastReadFailed ? QString() : totalsText());
}

void ItemListWidget::on_itemlist_itemSelectionChanged()
{
    if (!listState)
        return;
    const QList<QTreeWidgetItem *> selected = selectedItems();
    if (listState->isSearchAgentFolder() && !selected.isEmpty()) {
        QTreeWidgetItem *first = selected.first();
        if (first->data(0, MessageUnreadRole).toInt() >= 1) {
            first->setData(0, MessageUnreadRole, 0);
            emit doSetReaded(first->data(0, IdRole).toString(), first->data(0, FolderRole).toInt());
        }
    }
    selectedTotal();
    emit updateButtonsRequested();
    showItemTotals();
}

void ItemListWidget::on_itemlist_doubleClicked(const QModelIndex &)
{
    emit editRequested();
}

void ItemListWidget::selectAllRows()
{
    completeFill();
    selectAll();
}

void ItemListWidget::startDrag(Qt::DropActions)
{
    QTreeWidgetItem *current = currentItem();
    if (!current)
        return;
    const int shownKind = current->data(0, ShownFolderKindRole).toInt();
    const int shown = current->data(0, ShownFolderRole).toInt();
    // Search-agent results (an agent, the root or a group of agents), the
    // outbox and the planned ads stay where they are.
    if (shownKind == -5 || shownKind == -1 || shown == -5 || shown == -2 || shown == -3)
        return;
    QStringList entries;
    const QList<QTreeWidgetItem *> selected = selectedItems();
    for (QTreeWidgetItem *row : selected)
        entries << row->data(0, IdRole).toString() + QLatin1Char('|') + row->data(0, FolderRole).toString();
    auto *mime = new QMimeData;
    mime->setData(QStringLiteral("application/x-itemlist"), entries.join(QLatin1Char(',')).toUtf8());
    auto *drag = new QDrag(this);
    drag->setMimeData(mime);
    const QPixmap picture(QStringLiteral(":/smallimages/images/Unit.png"));
    drag->setPixmap(picture);
    drag->setHotSpot(QPoint(picture.width() / 2, picture.height() / 2));
    drag->exec(Qt::CopyAction | Qt::MoveAction);
}

bool ItemListWidget::setSelectionMarker(int marker)
{
    if (!db)
        return false;
    completeFill();
    const QList<QTreeWidgetItem *> selected = selectedItems();
    if (selected.isEmpty())
        return true;
    QList<qlonglong> ids;
    for (QTreeWidgetItem *row : selected)
        ids << row->data(0, IdRole).toString().toLongLong();

    // One statement per batch of ids, all in one transaction: a session lost
    // on the way takes every batch with it.
    FolderTransaction transaction(db);
    AdWriteResult written;
    bool ok = transaction.isOpen();
    if (ok) {
        written = AdWrites(db).setStates(AdSelection::of(ids), { { QStringLiteral("marker"), marker } });
        ok = written.ok();
        if (!ok)
            db->lastError = written.error;
    }
    if (ok)
        ok = transaction.commit();
    else
        transaction.rollback();
    if (!ok) {
        qWarning() << "SQL Error: " << db->lastError << " from query: marker update";
        return false;
    }

    QList<QTreeWidgetItem *> marked;
    for (QTreeWidgetItem *row : selected) {
        if (written.changed.contains(row->data(0, IdRole).toString().toLongLong()))
            marked << row;
    }
    setUpdatesEnabled(false);
    const bool blocked = blockSignals(true);
    for (QTreeWidgetItem *row : qAsConst(marked))
        row->setData(0, MarkerRole, marker);
    blockSignals(blocked);
    setUpdatesEnabled(true);
    for (QTreeWidgetItem *row : qAsConst(marked))
        emit markerChanged(row->data(0, IdRole).toString(), marker);
    if (written.leftAlone() > 0)
        showMessage(this, written.leftAloneText());
    return true;
}

void ItemListWidget::repaintThumbnail(const QString &)
{
    viewport()->update();
}
