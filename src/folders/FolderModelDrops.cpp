// Drag and drop of ads, conversations and folders onto the folder tree.
#include "db/FolderCategories.h"
#include "FolderModel.h"
#include "db/FolderSql.h"
#include "FolderTreeItem.h"
#include "db/AdCopy.h"
#include "db/AdWrites.h"
#include "db/DbErrorText.h"
#include "db/Dbfunc.h"
#include "widgets/ActionProgress.h"
#include "widgets/MessageBoxes.h"

#include <QDataStream>
#include <QHash>
#include <QIODevice>
#include <QListWidget>
#include <QMap>
#include <QMimeData>
#include <QSet>
#include <QSqlQuery>
#include <QTreeView>
#include <QTreeWidget>
#include <exception>
#include <stdexcept>

namespace {

// Serializes dragged folder nodes and carries out drops onto the folder tree. dropMimeData picks
// one handler from the payload's format and the target node. The ad handlers share a pattern:
// parse the id and folder pairs, freeze and index the ad list, write inside one transaction, and
// change rows, counts and workstation notes only once the commit is known to stand. A failed
// statement or a cancel leaves the transaction's scope as an exception; a lost commit answer goes
// to settleLostDrop, which reads back what was stored. indexAdRows must run before hasAdRow or
// takeAdRows rely on adRowsById.
const QString kItemList = QStringLiteral("application/x-itemlist");
const QString kConversationList = QStringLiteral("application/x-conversationlist");
const QString kFolderData = QStringLiteral("FolderModel/Data");
const QString kFolderDataMessages = QStringLiteral("FolderModel/DataMessages");

// Role of the ad id in the ad list rows, and of the conversation id in the
// conversation list rows.
constexpr int kAdIdRole = 269;
constexpr int kConversationIdRole = 262;

// One row of a dropped list: its id and the folder the sending list showed it in, which may be
// older than what is stored.
struct DropEntry
{
    int id = 0;
    int folder = 0;
};

// Splits the payload at commas into entries and each entry at the bar into id and folder. An entry
// without a numeric id is skipped, and a missing or unreadable folder becomes 0: "12|-9,abc|3,15"
// gives {12, -9} and {15, 0}. An empty payload gives an empty list.
QList<DropEntry> parseEntries(const QByteArray &payload)
{
    QList<DropEntry> entries;
    const QStringList parts = QString::fromUtf8(payload).split(QLatin1Char(','));
    for (const QString &part : parts) {
        const QStringList fields = part.split(QLatin1Char('|'));
        bool ok = false;
        const int id = fields.value(0).trimmed().toInt(&ok);
        if (!ok)
            continue;
        entries.append({id, fields.value(1).trimmed().toInt()});
    }
    return entries;
}

// Asked about the source folder as well as the target, because a move between two stages is
// allowed where a move into a stage from most other folders is not.
bool isSaleStage(int folder)
{
    return folder == -6 || folder == -24 || folder == -23 || folder == -22 || folder == -21;
}

// Reads the first folder id of a "FolderModel/Data" stream; false when empty.
bool firstFolderId(const QByteArray &payload, int &id)
{
    QDataStream stream(payload);
    // Must stay the same version that mimeData sets, or the two ends may disagree on the encoding.
    stream.setVersion(QDataStream::Qt_5_15);
    if (stream.atEnd())
        return false;
    qint32 value = 0;
    stream >> value;
    // A stream with fewer bytes than one qint32 ends here; id is left untouched whenever the
    // result is false.
    if (stream.status() != QDataStream::Ok)
        return false;
    id = value;
    return true;
}

// Pauses painting and announces a layout change of the ad list for a drop.
class AdListFreeze
{
public:
    // Painting stops before the layout signal goes out. A null list is allowed and turns both
    // constructor and destructor into no-ops.
    explicit AdListFreeze(QTreeWidget *list)
        : list(list)
    {
        if (list) {
            list->setUpdatesEnabled(false);
            if (list->model())
                emit list->model()->layoutAboutToBeChanged();
        }
    }
    // Being a destructor, this also runs on an exception or early return, so the list cannot stay
    // frozen. The steps mirror the constructor: the layout change is closed first, then painting
    // resumes.
    ~AdListFreeze()
    {
        if (list) {
            if (list->model())
                emit list->model()->layoutChanged();
            list->setUpdatesEnabled(true);
        }
    }

private:
    QTreeWidget *list;
};

} // namespace

QStringList FolderModel::mimeTypes() const
{
    return {kFolderData, kFolderDataMessages, QStringLiteral("application/x-qabstractitemmodeldatalist"),
            kItemList, kConversationList};
}

// Writes the ids of the dragged nodes one after another as qint32. The caller receives ownership
// of the returned object.
QMimeData *FolderModel::mimeData(const QModelIndexList &indexes) const
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_5_15);
    bool messages = false;
    for (const QModelIndex &index : indexes) {
        FolderTreeItem *node = nodeFromIndex(index);
        if (!node)
            continue;
        stream << qint32(node->id);
        // Overwritten for each node, so the last valid one decides the format of the whole stream.
        // With no valid node the empty stream goes out as kFolderData.
        messages = node->kind == -4;
    }
    auto *data = new QMimeData;
    data->setData(messages ? kFolderDataMessages : kFolderData, bytes);
    return data;
}

// Row and column are ignored: a drop counts as made onto the node itself, not between its
// children. False means that the drop was refused or did not take effect.
bool FolderModel::dropMimeData(const QMimeData *data, Qt::DropAction action, int, int,
                               const QModelIndex &parentIndex)
{
    if (!data || action == Qt::IgnoreAction || !parentIndex.isValid())
        return false;
    FolderTreeItem *target = nodeFromIndex(parentIndex);
    if (!target || !dbfunc)
        return false;

    // The formats are tried in a fixed order and the first one present settles the drop. Ads on an
    // unsuitable node are therefore refused here and not tried as another format.
    if (data->hasFormat(kItemList)) {
        const QByteArray payload = data->data(kItemList);
        // User folders below "Aktiv" are recognized by their kind, "Aktiv" itself by its id, so
        // the kind has to be looked at first.
        if (target->kind == -9)
            return dropAdsOnActiveSubfolder(payload, target);
        if (target->id == -9)
            return dropAdsOnActive(payload);
        if (target->kind == -10 || target->kind == -20)
            return dropAdsOnTemplateOrSale(payload, target);
        return false;
    }
    if (data->hasFormat(kConversationList)) {
        if (target->kind != -4)
            return false;
        return dropConversations(data->data(kConversationList), target);
    }
    if (data->hasFormat(kFolderDataMessages)) {
        if (target->kind != -4)
            return false;
        return dropFolder(data->data(kFolderDataMessages), target, true);
    }
    // The target's kind also tells dropFolder which table to update: kind -1 takes search agents,
    // kind -10 takes template folders.
    if (data->hasFormat(kFolderData)) {
        if (target->kind != -1 && target->kind != -10)
            return false;
        return dropFolder(data->data(kFolderData), target, false);
    }
    return true;
}

void FolderModel::indexAdRows()
{
    // Cleared even when there is no list, so that no pointers to rows of an earlier drop survive.
    adRowsById.clear();
    if (!adList)
        return;
    // Walks from the bottom up because a later insert replaces an earlier one. If rows 0 and 3
    // both carry id 12, row 3 is entered first and then replaced by row 0.
    for (int i = adList->topLevelItemCount() - 1; i >= 0; --i) {
        QTreeWidgetItem *item = adList->topLevelItem(i);
        adRowsById.insert(item->data(0, kAdIdRole).toString(), item);   // first row wins
    }
}

bool FolderModel::hasAdRow(const QString &adId) const
{
    return adRowsById.contains(adId);
}

// Deletes the rows of the given ads from the list. Ids without an indexed row are ignored, so
// callers may pass ads the list never showed.
void FolderModel::takeAdRows(const QStringList &adIds)
{
    if (!adList || adIds.isEmpty())
        return;
    QSet<QTreeWidgetItem *> doomed;
    for (const QString &id : adIds) {
        // Taking the entry out of the index together with the row keeps adRowsById free of
        // pointers to deleted items; an id given twice finds nothing the second time.
        if (QTreeWidgetItem *item = adRowsById.take(id))
            doomed.insert(item);
    }
    if (doomed.size() < 64) {
        // Deleting a QTreeWidgetItem also removes it from its tree, so no separate take is needed.
        for (QTreeWidgetItem *item : qAsConst(doomed))
            delete item;
        return;
    }
    // Many rows: take all rows out at once and put the others back, which
    // avoids a search through the whole list for every single row.
    const QList<QTreeWidgetItem *> all = adList->invisibleRootItem()->takeChildren();
    // takeChildren handed all rows over to this method: each one must be either deleted or put
    // back, otherwise it is lost from the list and leaks. The remaining rows keep their order.
    QList<QTreeWidgetItem *> kept;
    kept.reserve(all.size());
    for (QTreeWidgetItem *item : all) {
        if (doomed.contains(item))
            delete item;
        else
            kept << item;
    }
    adList->addTopLevelItems(kept);
}

namespace {

// What an ad leaving the marketplaces for a template or sale folder loses
// beyond its marketplace ids, states and counters (AdCopy::freshListing).
AdValues offlineValues(int targetFolder)
{
    // The target folder is part of these values, so ads reset with them change folder in the same
    // write.
    return { { QStringLiteral("hasonlinesince"), QString() }, { QStringLiteral("enddate"), QString() },
             { QStringLiteral("starttime"), QString() },      { QStringLiteral("planning"), QString() },
             { QStringLiteral("seourl"), QString() },         { QStringLiteral("externalid"), QString() },
             { QStringLiteral("parentad"), 0 },               { QStringLiteral("hasonline"), 0 },
             { QStringLiteral("sale_price"), 0 },             { QStringLiteral("quantity"), 0 },
             { QStringLiteral("readin"), FolderSql::nowText() }, { QStringLiteral("folder"), targetFolder } };
}

} // namespace

// Turns ads last seen in seenFolder into fresh offline ads in targetFolder. The merged values
// combine the general reset of AdCopy with the drop's own, and the result's changed list tells the
// caller which ads were really written.
AdWriteResult FolderModel::resetAds(const QList<qlonglong> &ids, int seenFolder, int targetFolder)
{
    if (ids.isEmpty())
        return AdWriteResult();
    return AdWrites(dbfunc).clearIds(AdSelection::seenIn(ids, seenFolder),
                                     AdCopy::merged(AdCopy::freshListing(), offlineValues(targetFolder)),
                                     AdCopy::freshPlatformRows());
}

namespace {

// A statement of a drop failed: the whole move is undone.
struct DropFailed : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// The seller pressed "Abbrechen": the whole move is undone.
struct DropCancelled : std::exception
{
};

// The progress of a long drop with its "Abbrechen"; a cancel stops the
// drop at its next step.
class DropProgress
{
public:
    DropProgress(QWidget *parent, int total)
        : progress(parent, FolderModel::tr("Verschiebe Anzeigen..."), total)
    {
    }
    // count more ads done; stops the drop when the seller cancelled.
    void advance(int count)
    {
        // Throwing from here unwinds through the open transaction to the handler's catch, so
        // callers need no check of their own after each step.
        if (!progress.advance(count))
            throw DropCancelled();
    }

private:
    ActionProgress progress;
};

// The ads a step writes together, so that the progress moves between them.
constexpr int kDropSlice = AdWrites::kBatch;

// Stops the drop when any statement of its transaction failed so far.
void stopOnFailure(Dbfunc *db)
{
    if (db->failedInTransaction())
        throw DropFailed(db->lastError.toStdString());
}

// Stops the drop when a write through AdWrites failed.
void stopOnFailure(Dbfunc *db, const AdWriteResult &result)
{
    // The database's own error text is preferred; the result's text fills in when there is none.
    if (!result.ok())
        throw DropFailed((db->lastError.isEmpty() ? result.error : db->lastError).toStdString());
    // An intact result is not enough: an earlier statement of the same transaction may have
    // failed, and then nothing may be committed.
    stopOnFailure(db);
}

// Order and length are kept. Text that is not a number becomes 0, so callers should pass ids that
// came from numbers.
QList<qlonglong> idsOf(const QStringList &ids)
{
    QList<qlonglong> numbers;
    for (const QString &id : ids)
        numbers << id.toLongLong();
    return numbers;
}

// The counts of a drop, one change per folder: on MySQL each change is a
// note for the other workstations.
void changeFolderCounts(FolderModel &model, const QMap<int, int> &deltas)
{
    // The map holds each folder once, so callers sum their changes first and a folder gets a
    // single call with its net change.
    for (auto it = deltas.constBegin(); it != deltas.constEnd(); ++it)
        model.ChangeFolderCount(it.key(), it.value(), false, false);
}

QStringList textsOf(const QList<qlonglong> &ids)
{
    QStringList texts;
    for (qlonglong id : ids)
        texts << QString::number(id);
    return texts;
}

} // namespace

// For drops known to have left nothing behind, since the text promises that nothing was moved. A
// lost commit answer must go through settleLostDrop instead.
void FolderModel::reportFailedDrop(const QString &reason)
{
    qWarning() << "Drop of ads failed:" << reason;
    showMessage(adList, DbErrorText::withDriverText(
                            tr("Die Anzeigen konnten nicht verschoben werden. Es wurde nichts verschoben; "
                               "Liste und Ordner zeigen den gespeicherten Stand."),
                            reason),
                2);
}

// Decides whether a drop stands when the commit's answer never arrived. It looks for the ids in
// moved whose column now holds value. On true, moved is narrowed to the ads found and the caller
// carries on as after a normal commit; on false the seller has already been told, so the caller
// must not report again.
bool FolderModel::settleLostDrop(const QString &reason, QStringList *moved, const QString &column, int value)
{
    qWarning() << "Drop of ads: the answer to its COMMIT was lost, reading what stands";
    // With no ids there is nothing to query: this counts as a successful read that found nothing
    // and ends in the "not moved" message below.
    bool read = moved->isEmpty();
    QList<qlonglong> stood;
    if (!moved->isEmpty())
        stood = FolderSql::itemIdsWhere(dbfunc,
                                        QStringLiteral("id IN (%1) AND %2 = ?").arg(FolderSql::idList(idsOf(*moved)), column)
                                            + FolderSql::settledRead(dbfunc),
                                        { value }, &read);
    // The outcome stays unknown here, so the message asks for a reload before another attempt
    // instead of claiming success or failure.
    if (!read) {
        showMessage(adList,
                    reason + QStringLiteral("\n\n")
                        + tr("Ob die Anzeigen verschoben wurden, lässt sich gerade nicht nachsehen. Liste und Ordner "
                             "zeigen den Stand vor dem Verschieben, bis sie neu geladen werden; bitte verschiebe erst "
                             "danach erneut."),
                2);
        return false;
    }
    if (stood.isEmpty()) {
        // Looked up: nothing of it stands, which is all the seller needs to
        // read (the lost answer's "unknown" no longer holds).
        showMessage(adList,
                    tr("Die Anzeigen wurden nicht verschoben: die Verbindung zum Datenbankserver brach ab, bevor er "
                       "das Verschieben bestätigt hat; nachgesehen: nichts davon ist gespeichert. Liste und Ordner "
                       "zeigen den gespeicherten Stand, bitte verschiebe die Anzeigen erneut."),
                    2);
        return false;
    }
    *moved = textsOf(stood);
    return true;
}

// Tells the seller about ads the write passed over; an empty text means there were none and no
// message appears.
void FolderModel::tellLeftAlone(const AdWriteResult &result)
{
    const QString text = result.leftAloneText();
    if (!text.isEmpty())
        showMessage(adList, text, 1);
}

// A. Active ads into a user folder below "Aktiv": only folderactive changes.
bool FolderModel::dropAdsOnActiveSubfolder(const QByteArray &payload, FolderTreeItem *target)
{
    const QList<DropEntry> entries = parseEntries(payload);
    QMap<int, int> deltas;
    QStringList moved;
    // The subfolder each ad was in before the write, needed afterwards to take it off the right
    // folder's count.
    QHash<qlonglong, int> previous;
    AdWriteResult leftAlone;
    int refused = 0;
    bool committed = false;
    bool lost = false;
    QString failure;
    {
        AdListFreeze freeze(adList);
        indexAdRows();
        try {
            FolderTransaction transaction(dbfunc);
            if (!transaction.isOpen())
                throw DropFailed(transaction.reason().toStdString());
            // As the list showed them: active ads only, and only those still
            // active and free are filed.
            QList<qlonglong> ids;
            for (const DropEntry &e : entries) {
                // Ads already shown in the target are passed over silently, while ads from any
                // folder other than -9 are counted as refused for the message at the end.
                if (e.folder == target->id)
                    continue;
                if (e.folder != -9) {
                    ++refused;
                    continue;
                }
                ids << e.id;
            }
            emit getStatus(tr("Verschiebe Anzeigen"), entries.size(), 0);
            if (!ids.isEmpty()) {
                bool read = false;
                for (const QVariantMap &row : FolderSql::selectBound(
                         dbfunc,
                         QStringLiteral("SELECT id, folderactive FROM items WHERE id IN (%1)")
                             .arg(FolderSql::idList(ids)),
                         {}, &read)) {
                    const int from = row.value(QStringLiteral("folderactive")).toInt();
                    // A folderactive of 0 means the ad lies directly in "Aktiv", so it is entered
                    // as -9, the folder whose count has to drop. This must be read before
                    // setStates overwrites the column.
                    previous.insert(row.value(QStringLiteral("id")).toLongLong(), from != 0 ? from : -9);
                }
                if (!read)
                    throw DropFailed(dbfunc->lastError.toStdString());
                // The selection is tied to folder -9, so an ad that has left it since the list was
                // loaded is not filed. Only the ids in changed go on to the rows and counts.
                leftAlone = AdWrites(dbfunc).setStates(AdSelection::seenIn(ids, -9),
                                                       { { QStringLiteral("folderactive"), target->id } });
                stopOnFailure(dbfunc, leftAlone);
                moved = textsOf(leftAlone.changed);
            }
            // Reached even when no ad qualified; the transaction then commits without a write and
            // the refusals are still reported below.
            committed = transaction.commit();
            if (!committed) {
                failure = transaction.reason();
                lost = transaction.answerLost();
            }
        } catch (const std::exception &ex) {
            failure = QString::fromStdString(ex.what());
            committed = false;
        }
        emit getStatus(tr("Erledigt"), 100, 100);
        // The transaction object is gone by now, so the lookup runs outside it. Its answer
        // replaces committed, and moved shrinks to the ads that stand.
        if (lost)
            committed = settleLostDrop(failure, &moved, QStringLiteral("folderactive"), target->id);
        if (committed)
            takeAdRows(moved);
    }
    if (!committed) {
        if (!lost)
            reportFailedDrop(failure);
        return false;
    }
    // Adds up one net change per folder. Two ads going to folder 7, one from folder 5 and one
    // directly from "Aktiv", give 7: +2, 5: -1 and -9: -1.
    for (const QString &id : qAsConst(moved)) {
        deltas[target->id] += 1;
        deltas[previous.value(id.toLongLong(), -9)] -= 1;
    }
    changeFolderCounts(*this, deltas);
    tellLeftAlone(leftAlone);
    if (refused > 0) {
        // Only active ads can be filed below "Aktiv"; the others stay where they are.
        showMessage(adList,
                    tr("Nur aktive Anzeigen können in einen Ordner unter „Aktiv“ verschoben werden. %n Anzeige(n) "
                       "wurden deshalb nicht verschoben.",
                       nullptr, refused),
                    1);
        // A mixed drop still counts as done if at least one ad was filed; with refusals and
        // nothing moved it counts as refused.
        return !moved.isEmpty();
    }
    return true;
}

// B. Active ads back out of their user folders into "Aktiv".
bool FolderModel::dropAdsOnActive(const QByteArray &payload)
{
    const QList<DropEntry> entries = parseEntries(payload);
    QHash<qlonglong, int> previous;
    QStringList moved;
    AdWriteResult leftAlone;
    bool committed = false;
    bool lost = false;
    QString failure;
    {
        AdListFreeze freeze(adList);
        indexAdRows();
        try {
            FolderTransaction transaction(dbfunc);
            if (!transaction.isOpen())
                throw DropFailed(transaction.reason().toStdString());
            QList<qlonglong> ids;
            for (const DropEntry &e : entries) {
                // Entries from other folders are dropped without a message, unlike in
                // dropAdsOnActiveSubfolder.
                if (e.folder == -9)
                    ids << e.id;
            }
            if (!ids.isEmpty()) {
                bool read = false;
                for (const QVariantMap &row : FolderSql::selectBound(
                         dbfunc,
                         QStringLiteral("SELECT id, folderactive FROM items WHERE id IN (%1)")
                             .arg(FolderSql::idList(ids)),
                         {}, &read)) {
                    const int from = row.value(QStringLiteral("folderactive")).toInt();
                    previous.insert(row.value(QStringLiteral("id")).toLongLong(), from != 0 ? from : -9);
                }
                if (!read)
                    throw DropFailed(dbfunc->lastError.toStdString());
                // Writing 0 is what puts an ad directly into "Aktiv"; its folder does not change,
                // since it was -9 all along.
                leftAlone =
                    AdWrites(dbfunc).setStates(AdSelection::seenIn(ids, -9), { { QStringLiteral("folderactive"), 0 } });
                stopOnFailure(dbfunc, leftAlone);
                moved = textsOf(leftAlone.changed);
            }
            committed = transaction.commit();
            if (!committed) {
                failure = transaction.reason();
                lost = transaction.answerLost();
            }
        } catch (const std::exception &ex) {
            failure = QString::fromStdString(ex.what());
        }
        // A folderactive of 0 is the mark of success here, matching the value written above.
        if (lost)
            committed = settleLostDrop(failure, &moved, QStringLiteral("folderactive"), 0);
        if (committed)
            takeAdRows(moved);
    }
    if (!committed) {
        if (!lost)
            reportFailedDrop(failure);
        return false;
    }
    QMap<int, int> deltas;
    // An ad from folder 5 gives -9: +1 and 5: -1. One that already lay directly in "Aktiv" adds
    // and subtracts on -9, so its net change is 0.
    for (const QString &id : qAsConst(moved)) {
        deltas[-9] += 1;
        deltas[previous.value(id.toLongLong(), -9)] -= 1;
    }
    changeFolderCounts(*this, deltas);
    tellLeftAlone(leftAlone);
    return true;
}

// C. Ads onto a template folder or a sale stage.
bool FolderModel::dropAdsOnTemplateOrSale(const QByteArray &payload, FolderTreeItem *target)
{
    const int t = target->id;
    const QList<DropEntry> entries = parseEntries(payload);
    // The ads by the folder the list showed them in: each write goes only
    // to ads still there (a list may be older than what is stored).
    QMap<int, QList<qlonglong>> endedToSale, copied, movedFrom;
    for (const DropEntry &e : entries) {
        const int f = e.folder;
        // The order of these tests matters. For a sale stage, ads from -8 are reset, ads from
        // another stage are moved and the rest are skipped. For a template folder, ads from -9 or
        // -7 are copied and the others moved. So -9 to -6 does nothing, -9 to template 40 makes a
        // copy, and -21 to -22 is a move.
        if (f == -8 && isSaleStage(t))
            endedToSale[f] << e.id;
        else if (f != -8 && !isSaleStage(f) && isSaleStage(t))
            continue;
        else if (f == t)
            continue;
        else if (f == -9 || f == -7)
            copied[f] << e.id;
        else
            movedFrom[f] << e.id;
    }
    // The sale stages keep the dates of payment and shipping.
    AdValues saleDates;
    // Entering -21 stamps the payment and clears the shipping date; -22 stamps the shipping and
    // leaves the payment date alone; the remaining stages clear both. For a template folder the
    // values stay empty, so moveToFolder gets no dates to set.
    if (t == -21)
        saleDates = { { QStringLiteral("sale_ship_datetime"), QString() },
                      { QStringLiteral("sale_pay_datetime"), FolderSql::nowText() } };
    else if (t == -22)
        saleDates = { { QStringLiteral("sale_ship_datetime"), FolderSql::nowText() } };
    else if (t == -6 || t == -23 || t == -24)
        saleDates = { { QStringLiteral("sale_ship_datetime"), QString() },
                      { QStringLiteral("sale_pay_datetime"), QString() } };

    // Collected while writing but applied only after the commit, so a rolled back drop leaves the
    // counts in the tree untouched.
    QList<QPair<int, int>> counts;            // folder, change
    QStringList moved;
    QList<qlonglong> copies;
    QList<QPair<int, QString>> removedNews;   // folder, ad id
    AdWriteResult leftAlone;
    bool committed = false;
    bool lost = false;
    QString failure;
    bool cancelled = false;
    {
        AdListFreeze freeze(adList);
        indexAdRows();
        try {
            FolderTransaction transaction(dbfunc);
            if (!transaction.isOpen())
                throw DropFailed(transaction.reason().toStdString());
            DropProgress progress(adList, int(entries.size()));
            // Books ads that really left folder f. Whether an ad has a row must be asked now,
            // because takeAdRows later removes the entries from the index.
            const auto tookFrom = [&](int f, const QList<qlonglong> &ids) {
                for (qlonglong id : ids) {
                    const QString adId = QString::number(id);
                    counts << qMakePair(t, 1) << qMakePair(f, -1);
                    moved << adId;
                    if (hasAdRow(adId))
                        removedNews << qMakePair(f, adId);
                }
            };
            for (auto it = endedToSale.constBegin(); it != endedToSale.constEnd(); ++it) {
                const AdWriteResult reset = resetAds(it.value(), it.key(), t);
                stopOnFailure(dbfunc, reset);
                leftAlone.add(reset);
                tookFrom(it.key(), reset.changed);
            }
            for (auto it = copied.constBegin(); it != copied.constEnd(); ++it) {
                // Active and paused ads stay; a copy of each goes.
                bool read = false;
                // Checks which sources are still in the folder the list showed, since AdCopy::make
                // below is given only an id and no expected folder.
                const QList<qlonglong> found = FolderSql::itemIdsWhere(
                    dbfunc, QStringLiteral("id IN (%1) AND folder = ?").arg(textsOf(it.value()).join(QLatin1Char(','))),
                    { it.key() }, &read);
                if (!read)
                    throw DropFailed(dbfunc->lastError.toStdString());
                const QSet<qlonglong> still(found.cbegin(), found.cend());
                for (qlonglong id : it.value()) {
                    progress.advance(1);
                    // Such an ad is reported as moved by someone else and not copied; the drop
                    // goes on with the rest.
                    if (!still.contains(id)) {
                        leftAlone.moved << id;
                        continue;
                    }
                    // A new free ad, whatever holds its source.
                    QString error;
                    const qlonglong copy = AdCopy::make(dbfunc, id, offlineValues(t), &error);
                    // A missing copy has two meanings: if a statement failed the whole drop must
                    // stop, otherwise the source no longer exists and only this ad is passed over.
                    if (copy <= 0 && dbfunc->failedInTransaction())
                        throw DropFailed(error.toStdString());
                    if (copy <= 0) {
                        leftAlone.gone << id;   // deleted since the look
                        continue;
                    }
                    copies << copy;
                    // Only the target gains: the source stays in its folder, so there is no
                    // matching -1 and its row is not put into moved.
                    counts << qMakePair(t, 1);
                }
            }
            // The target's presets, read once, into all copies together.
            stopOnFailure(dbfunc, applyFolderPresets(dbfunc, t, copies, true));
            for (auto it = movedFrom.constBegin(); it != movedFrom.constEnd(); ++it) {
                const int f = it.key();
                for (int begin = 0; begin < it.value().size(); begin += kDropSlice) {
                    const QList<qlonglong> slice = it.value().mid(begin, kDropSlice);
                    // Each slice names the folder the ads were seen in, so ads moved elsewhere in
                    // the meantime come back as left alone and are missing from changed.
                    const AdWriteResult into = AdWrites(dbfunc).moveToFolder(AdSelection::seenIn(slice, f), t, saleDates);
                    stopOnFailure(dbfunc, into);
                    leftAlone.add(into);
                    if (f == -8) {
                        // The move has already happened, so the reset must look for the ads in t,
                        // not in f. With -8 as the seen folder it would find none of them.
                        const AdWriteResult reset = resetAds(into.changed, t, t);
                        stopOnFailure(dbfunc, reset);
                    }
                    // The presets come after the reset; in the other order the reset could wipe
                    // out values the presets had just set.
                    stopOnFailure(dbfunc, applyFolderPresets(dbfunc, t, into.changed, false));
                    tookFrom(f, into.changed);
                    // Advances by the size of the slice, including ads left alone, so the progress
                    // follows the work done. A cancel here also undoes the slices before it.
                    progress.advance(int(slice.size()));
                }
            }
            committed = transaction.commit();
            if (!committed) {
                failure = transaction.reason();
                lost = transaction.answerLost();
            }
        } catch (const DropCancelled &) {
            // This catch has to stand before the one for std::exception, from which DropCancelled
            // derives; otherwise a cancel would be reported as a failed drop.
            cancelled = true;
        } catch (const std::exception &ex) {
            failure = QString::fromStdString(ex.what());
        }
        if (lost) {
            // Copies and moved ads both end up with folder t, so a single lookup covers them. It
            // works on a joined list and leaves moved as it is.
            QStringList made = textsOf(copies) + moved;
            committed = settleLostDrop(failure, &made, QStringLiteral("folder"), t);
            if (committed && made.size() < copies.size() + moved.size()) {
                // A transaction stands whole or not at all: anything else
                // is a change by someone else since, shown at the next load.
                qWarning() << "Drop of ads: only part of it stands after the lost answer";
            }
        }
        if (committed)
            takeAdRows(moved);
    }
    if (cancelled) {
        showMessage(adList, tr("Abgebrochen: keine der Anzeigen wurde verschoben; Liste und Ordner zeigen den gespeicherten "
                               "Stand."),
                    1);
        return false;
    }
    if (!committed) {
        if (!lost)
            reportFailedDrop(failure);
        return false;
    }
    // Three ads moved from folder 40 to 50 left six entries in counts; summed they become 50: +3
    // and 40: -3, one change per folder.
    QMap<int, int> summed;
    for (const auto &c : qAsConst(counts))
        summed[c.first] += c.second;
    changeFolderCounts(*this, summed);
    // The other workstations' notes, a few hundred a statement per folder.
    QMap<int, QStringList> newsByFolder;
    for (const auto &news : qAsConst(removedNews))
        newsByFolder[news.first] << news.second;
    for (auto it = newsByFolder.cbegin(); it != newsByFolder.cend(); ++it)
        dbfunc->addRemovedItemsNews(it.key(), it.value());
    tellLeftAlone(leftAlone);
    return true;
}

// D. Conversations into a message folder.
bool FolderModel::dropConversations(const QByteArray &payload, FolderTreeItem *target)
{
    try {
        const QList<DropEntry> entries = parseEntries(payload);
        QStringList movedIds;
        {
            FolderTransaction transaction(dbfunc);
            if (!transaction.isOpen())
                throw std::runtime_error(transaction.error().toStdString());
            for (const DropEntry &e : entries) {
                // Only conversations whose row was actually updated are remembered, so an id that
                // no longer exists causes no note and no change in the list.
                if (FolderSql::execCounted(dbfunc, QStringLiteral("UPDATE conversationsx SET folder=? WHERE id=?"),
                                           {target->id, e.id})
                    >= 1)
                    movedIds << QString::number(e.id);
            }
            // Leaving here skips the notes and the list, which then still match the state before
            // the drop.
            if (!transaction.commit())
                return false;
        }
        for (const QString &id : qAsConst(movedIds)) {
            dbfunc->notifyWorkstations(QStringLiteral("convmove:") + id + QLatin1Char(':')
                                       + QString::number(target->id));
            if (!conversationList)
                continue;
            for (int row = 0; row < conversationList->count(); ++row) {
                // Rows are matched by the id's text, the form the list data is compared in. The
                // loop must end after the removal, because the following rows have moved up by
                // one.
                if (conversationList->item(row)->data(kConversationIdRole).toString() == id) {
                    delete conversationList->takeItem(row);
                    break;
                }
            }
        }
    } catch (...) {
        qDebug() << "dropMimeData in conversations catch exception";
    }
    return true;
}

// E, F, G. A folder node onto a message folder, a search-agent folder or a
// template folder.
bool FolderModel::dropFolder(const QByteArray &payload, FolderTreeItem *target, bool messages)
{
    // Only the first folder of the stream is moved, even if several were dragged.
    int draggedId = 0;
    if (!firstFolderId(payload, draggedId))
        return messages;   // an empty message-folder stream is taken without effect
    if (draggedId == target->id)
        return false;
    FolderTreeItem *dragged = findFolder(draggedId);
    if (!dragged)
        return false;
    const bool agents = !messages && target->kind == -1;
    // Fixed folders never move; only user folders and search agents do.
    if (agents) {
        // Search agents are nodes of kind -5, and one whose id collides is refused because its id
        // would not identify it reliably.
        if (dragged->kind != -5 || dragged->isCollidingSearchAgent())
            return false;
    } else {
        // A search agent must not land in the folders table, and user folders are recognized by a
        // positive id.
        if (dragged->kind == -5 || dragged->id <= 0)
            return false;
    }
    // Putting a folder below one of its own descendants would close a ring in the tree and cut the
    // branch off from the root.
    if (subtreeContainsFolder(target->id, dragged)) {
        qDebug() << "In mir drin";
        return false;
    }
    if (dragged->parent == target) {
        qDebug() << "Wozu?";
        return false;
    }
    // A search agent's row id is its node id plus 999, so node 1 updates row 1000 of searchquery;
    // other folders use their id unchanged.
    const int updated = agents
        ? FolderSql::execCounted(dbfunc, QStringLiteral("UPDATE searchquery SET folder=? WHERE id=?"),
                                 {target->id, dragged->id + 999})
        : FolderSql::execCounted(dbfunc, QStringLiteral("UPDATE folders SET folderparentid=? WHERE id=?"),
                                 {target->id, dragged->id});
    if (updated < 1)
        return false;
    // The tree follows only after the database has confirmed a changed row, so a failed update
    // leaves the node in its old place.
    moveFolderNode(dragged, target);
    if (!messages) {
        expandNode(target);
        selectFolder(dragged->id);
    }
    return true;
}
