// Drag and drop of ads, conversations and folders onto the folder tree.
#include "db/FolderCategories.h"
#include "FolderModel.h"
#include "db/FolderSql.h"
#include "FolderTreeItem.h"
#include "db/DbErrorText.h"
#include "db/Dbfunc.h"
#include "widgets/MessageBoxes.h"

#include <QDataStream>
#include <QIODevice>
#include <QListWidget>
#include <QMap>
#include <QMimeData>
#include <QSqlQuery>
#include <QTreeView>
#include <QTreeWidget>
#include <exception>
#include <stdexcept>

namespace {

const QString kItemList = QStringLiteral("application/x-itemlist");
const QString kConversationList = QStringLiteral("application/x-conversationlist");
const QString kFolderData = QStringLiteral("FolderModel/Data");
const QString kFolderDataMessages = QStringLiteral("FolderModel/DataMessages");

// Role of the ad id in the ad list rows, and of the conversation id in the
// conversation list rows.
constexpr int kAdIdRole = 269;
constexpr int kConversationIdRole = 262;

struct DropEntry
{
    int id = 0;
    int folder = 0;
};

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

bool isSaleStage(int folder)
{
    return folder == -6 || folder == -24 || folder == -23 || folder == -22 || folder == -21;
}

// Reads the first folder id of a "FolderModel/Data" stream; false when empty.
bool firstFolderId(const QByteArray &payload, int &id)
{
    QDataStream stream(payload);
    stream.setVersion(QDataStream::Qt_5_15);
    if (stream.atEnd())
        return false;
    qint32 value = 0;
    stream >> value;
    if (stream.status() != QDataStream::Ok)
        return false;
    id = value;
    return true;
}

struct PresetPair
{
    const char *category;
    const char *attribute;
};

// eBay Kleinanzeigen, markt.de, Quoka, kalaydo, Shpock, gebraucht.de, willhaben.
const PresetPair kAllPresets[] = {{"cat_ebay", "attr_ebay"},         {"cat_markt", "attr_markt"},
                                  {"cat_quoka", "attr_quoka"},       {"cat_kalaydo", "attr_kalaydo"},
                                  {"cat_shpock", "attr_shpock"},     {"cat_gebraucht", "attr_gebraucht"},
                                  {"cat_willhaben", "attr_willhaben"}};

void applyPresets(Dbfunc *db, int folder, int adId, bool withGebraucht)
{
    for (const PresetPair &p : kAllPresets) {
        if (!withGebraucht && qstrcmp(p.category, "cat_gebraucht") == 0)
            continue;
        applyFolderCategories(QLatin1String(p.category), QLatin1String(p.attribute),
                              QString::number(folder), db, QString::number(adId));
    }
}

// Pauses painting and announces a layout change of the ad list for a drop.
class AdListFreeze
{
public:
    explicit AdListFreeze(QTreeWidget *list)
        : list(list)
    {
        if (list) {
            list->setUpdatesEnabled(false);
            if (list->model())
                emit list->model()->layoutAboutToBeChanged();
        }
    }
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
        messages = node->kind == -4;
    }
    auto *data = new QMimeData;
    data->setData(messages ? kFolderDataMessages : kFolderData, bytes);
    return data;
}

bool FolderModel::dropMimeData(const QMimeData *data, Qt::DropAction action, int, int,
                               const QModelIndex &parentIndex)
{
    if (!data || action == Qt::IgnoreAction || !parentIndex.isValid())
        return false;
    FolderTreeItem *target = nodeFromIndex(parentIndex);
    if (!target || !dbfunc)
        return false;

    if (data->hasFormat(kItemList)) {
        const QByteArray payload = data->data(kItemList);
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
    if (data->hasFormat(kFolderData)) {
        if (target->kind != -1 && target->kind != -10)
            return false;
        return dropFolder(data->data(kFolderData), target, false);
    }
    return true;
}

void FolderModel::indexAdRows()
{
    adRowsById.clear();
    if (!adList)
        return;
    for (int i = adList->topLevelItemCount() - 1; i >= 0; --i) {
        QTreeWidgetItem *item = adList->topLevelItem(i);
        adRowsById.insert(item->data(0, kAdIdRole).toString(), item);   // first row wins
    }
}

bool FolderModel::hasAdRow(const QString &adId) const
{
    return adRowsById.contains(adId);
}

void FolderModel::takeAdRows(const QStringList &adIds)
{
    if (!adList || adIds.isEmpty())
        return;
    QSet<QTreeWidgetItem *> doomed;
    for (const QString &id : adIds) {
        if (QTreeWidgetItem *item = adRowsById.take(id))
            doomed.insert(item);
    }
    if (doomed.size() < 64) {
        for (QTreeWidgetItem *item : qAsConst(doomed))
            delete item;
        return;
    }
    // Many rows: take all rows out at once and put the others back, which
    // avoids a search through the whole list for every single row.
    const QList<QTreeWidgetItem *> all = adList->invisibleRootItem()->takeChildren();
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

bool FolderModel::resetAd(int adId, int targetFolder)
{
    if (!dbfunc->execSql(QStringLiteral(
                             "UPDATE ip_items_platforms SET ip_enddate='', ip_starttime='', ip_state='', "
                             "ip_itemid='', ip_itemid_modid='', ip_watchcount=0, ip_commentcount=0, "
                             "ip_viewcount=0 WHERE ip_parentid=%1")
                             .arg(adId)))
        return false;
    return FolderSql::execCounted(dbfunc,
        QStringLiteral("UPDATE items SET features='', state='', marktdestate='', quokastate='', "
                       "kalaydostate='', marktdeid='', itemid='', kalaydoid='', quokaid='', "
                       "quokaidmod='', hasonlinesince='', enddate='', starttime='', planning='', "
                       "seourl='', externalid='', totalviewcount=0, totalwatchcount=0, watchcount=0, "
                       "viewcount=0, marktdeviewcount=0, quokaviewcount=0, quokawatchcount=0, "
                       "kalaydoviewcount=0, parentad=0, messagecount=0, messageunread=0, hasonline=0, "
                       "sale_price=0, quantity=0, readin=?, folder=? WHERE id=?"),
        {FolderSql::nowText(), targetFolder, adId})
        >= 1;
}

namespace {

// A statement of a drop failed: the whole move is undone.
struct DropFailed : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// Stops the drop when any statement of its transaction failed so far.
void stopOnFailure(Dbfunc *db)
{
    if (db->failedInTransaction())
        throw DropFailed(db->lastError.toStdString());
}

} // namespace

void FolderModel::reportFailedDrop(const QString &reason)
{
    qWarning() << "Drop of ads failed:" << reason;
    showMessage(adList, DbErrorText::withDriverText(
                            tr("Die Anzeigen konnten nicht verschoben werden. Es wurde nichts verschoben; "
                               "Liste und Ordner zeigen den gespeicherten Stand."),
                            reason),
                2);
}

// A. Active ads into a user folder below "Aktiv": only folderactive changes.
bool FolderModel::dropAdsOnActiveSubfolder(const QByteArray &payload, FolderTreeItem *target)
{
    const QList<DropEntry> entries = parseEntries(payload);
    const int n = entries.size();
    QMap<int, int> deltas;
    QStringList moved;
    int refused = 0;
    bool committed = false;
    QString failure;
    {
        AdListFreeze freeze(adList);
        indexAdRows();
        try {
            FolderTransaction transaction(dbfunc);
            if (!transaction.isOpen())
                throw DropFailed(transaction.reason().toStdString());
            for (int i = 0; i < n; ++i) {
                const DropEntry &e = entries.at(i);
                emit getStatus(tr("Verschiebe Anzeigen"), n, i);
                if (e.folder == target->id)
                    continue;
                if (e.folder != -9) {
                    ++refused;
                    continue;
                }
                bool read = false;
                const QList<QVariantMap> rows =
                    FolderSql::selectBound(dbfunc, QStringLiteral("SELECT folderactive FROM items WHERE id=?"), {e.id}, &read);
                stopOnFailure(dbfunc);
                int previous = -9;
                if (!rows.isEmpty() && rows.first().value(QStringLiteral("folderactive")).toInt() != 0)
                    previous = rows.first().value(QStringLiteral("folderactive")).toInt();
                const int written = FolderSql::execCounted(
                    dbfunc, QStringLiteral("UPDATE items SET folderactive=? WHERE id=?"), {target->id, e.id});
                stopOnFailure(dbfunc);
                if (!read || written < 1)
                    continue;
                deltas[target->id] += 1;
                deltas[previous] -= 1;
                moved << QString::number(e.id);
            }
            committed = transaction.commit();
            if (!committed)
                failure = transaction.reason();
        } catch (const std::exception &ex) {
            failure = QString::fromStdString(ex.what());
            committed = false;
        }
        emit getStatus(tr("Erledigt"), 100, 100);
        if (committed)
            takeAdRows(moved);
    }
    if (!committed) {
        reportFailedDrop(failure);
        return false;
    }
    for (auto it = deltas.constBegin(); it != deltas.constEnd(); ++it)
        ChangeFolderCount(it.key(), it.value(), false, false);
    if (refused > 0) {
        // Only active ads can be filed below "Aktiv"; the others stay where they are.
        showMessage(adList,
                    tr("Nur aktive Anzeigen können in einen Ordner unter „Aktiv“ verschoben werden. %n Anzeige(n) "
                       "wurden deshalb nicht verschoben.",
                       nullptr, refused),
                    1);
        return !moved.isEmpty();
    }
    return true;
}

// B. Active ads back out of their user folders into "Aktiv".
bool FolderModel::dropAdsOnActive(const QByteArray &payload)
{
    const QList<DropEntry> entries = parseEntries(payload);
    QList<int> previous;
    QStringList moved;
    bool committed = false;
    QString failure;
    {
        AdListFreeze freeze(adList);
        indexAdRows();
        try {
            FolderTransaction transaction(dbfunc);
            if (!transaction.isOpen())
                throw DropFailed(transaction.reason().toStdString());
            for (const DropEntry &e : entries) {
                if (e.folder != -9)
                    continue;
                int prev = dbfunc->selectValue(
                                     QStringLiteral("SELECT folderactive FROM items WHERE id=%1").arg(e.id))
                               .toInt();
                stopOnFailure(dbfunc);
                if (prev == 0)
                    prev = -9;
                const int written =
                    FolderSql::execCounted(dbfunc, QStringLiteral("UPDATE items SET folderactive=0 WHERE id=?"), {e.id});
                stopOnFailure(dbfunc);
                if (written < 1)
                    continue;
                previous << prev;
                moved << QString::number(e.id);
            }
            committed = transaction.commit();
            if (!committed)
                failure = transaction.reason();
        } catch (const std::exception &ex) {
            failure = QString::fromStdString(ex.what());
        }
        if (committed)
            takeAdRows(moved);
    }
    if (!committed) {
        reportFailedDrop(failure);
        return false;
    }
    for (int prev : qAsConst(previous)) {
        ChangeFolderCount(-9, 1, false, false);
        ChangeFolderCount(prev, -1, false, false);
    }
    return true;
}

// C. Ads onto a template folder or a sale stage.
bool FolderModel::dropAdsOnTemplateOrSale(const QByteArray &payload, FolderTreeItem *target)
{
    const int t = target->id;
    const QList<DropEntry> entries = parseEntries(payload);
    QList<QPair<int, int>> counts;            // folder, change
    QStringList moved;
    QList<QPair<int, QString>> removedNews;   // folder, ad id
    bool committed = false;
    QString failure;
    {
        AdListFreeze freeze(adList);
        indexAdRows();
        try {
            FolderTransaction transaction(dbfunc);
            if (!transaction.isOpen())
                throw DropFailed(transaction.reason().toStdString());
            for (const DropEntry &e : entries) {
                const int f = e.folder;
                const QString adId = QString::number(e.id);
                if (f == -8 && isSaleStage(t)) {
                    const bool reset = resetAd(e.id, t);
                    stopOnFailure(dbfunc);
                    if (!reset)
                        continue;
                    counts << qMakePair(t, 1) << qMakePair(-8, -1);
                    moved << adId;
                    if (hasAdRow(adId))
                        removedNews << qMakePair(-8, adId);
                    continue;
                }
                if (f != -8 && !isSaleStage(f) && isSaleStage(t))
                    continue;
                if (f == t)
                    continue;
                if (f == -9 || f == -7) {
                    const int copy = dbfunc->copyRow(QStringLiteral("items"), QStringLiteral("id"), adId);
                    stopOnFailure(dbfunc);
                    if (copy > 0) {
                        counts << qMakePair(t, 1);
                        resetAd(copy, t);
                        applyPresets(dbfunc, t, copy, true);
                        stopOnFailure(dbfunc);
                    }
                    continue;
                }
                const QString d = dbfunc->selectValue(QStringLiteral("SELECT folder FROM items WHERE id=%1").arg(e.id));
                stopOnFailure(dbfunc);
                if (d.isNull())
                    continue;
                const int written =
                    FolderSql::execCounted(dbfunc, QStringLiteral("UPDATE items SET folder=? WHERE id=?"), {t, e.id});
                stopOnFailure(dbfunc);
                if (written < 1)
                    continue;
                if (t == -21) {
                    dbfunc->execSql(QStringLiteral("UPDATE items SET sale_ship_datetime='', "
                                                   "sale_pay_datetime='%1' WHERE id=%2")
                                        .arg(FolderSql::nowText())
                                        .arg(e.id));
                } else if (t == -22) {
                    dbfunc->execSql(QStringLiteral("UPDATE items SET sale_ship_datetime='%1' WHERE id=%2")
                                        .arg(FolderSql::nowText())
                                        .arg(e.id));
                } else if (t == -6 || t == -23 || t == -24) {
                    dbfunc->execSql(QStringLiteral("UPDATE items SET sale_ship_datetime='', "
                                                   "sale_pay_datetime='' WHERE id=%1")
                                        .arg(e.id));
                }
                if (d.toInt() == -8)
                    resetAd(e.id, t);
                applyPresets(dbfunc, t, e.id, false);
                stopOnFailure(dbfunc);
                counts << qMakePair(t, 1) << qMakePair(d.toInt(), -1);
                moved << adId;
                if (hasAdRow(adId))
                    removedNews << qMakePair(d.toInt(), adId);
            }
            committed = transaction.commit();
            if (!committed)
                failure = transaction.reason();
        } catch (const std::exception &ex) {
            failure = QString::fromStdString(ex.what());
        }
        if (committed)
            takeAdRows(moved);
    }
    if (!committed) {
        reportFailedDrop(failure);
        return false;
    }
    for (const auto &c : qAsConst(counts))
        ChangeFolderCount(c.first, c.second, false, false);
    for (const auto &news : qAsConst(removedNews))
        dbfunc->addRemovedItemNews(news.first, news.second);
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
                if (FolderSql::execCounted(dbfunc, QStringLiteral("UPDATE conversationsx SET folder=? WHERE id=?"),
                                           {target->id, e.id})
                    >= 1)
                    movedIds << QString::number(e.id);
            }
            if (!transaction.commit())
                return false;
        }
        for (const QString &id : qAsConst(movedIds)) {
            dbfunc->notifyWorkstations(QStringLiteral("convmove:") + id + QLatin1Char(':')
                                       + QString::number(target->id));
            if (!conversationList)
                continue;
            for (int row = 0; row < conversationList->count(); ++row) {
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
        if (dragged->kind != -5 || dragged->isCollidingSearchAgent())
            return false;
    } else {
        if (dragged->kind == -5 || dragged->id <= 0)
            return false;
    }
    if (subtreeContainsFolder(target->id, dragged)) {
        qDebug() << "In mir drin";
        return false;
    }
    if (dragged->parent == target) {
        qDebug() << "Wozu?";
        return false;
    }
    const int updated = agents
        ? FolderSql::execCounted(dbfunc, QStringLiteral("UPDATE searchquery SET folder=? WHERE id=?"),
                                 {target->id, dragged->id + 999})
        : FolderSql::execCounted(dbfunc, QStringLiteral("UPDATE folders SET folderparentid=? WHERE id=?"),
                                 {target->id, dragged->id});
    if (updated < 1)
        return false;
    moveFolderNode(dragged, target);
    if (!messages) {
        expandNode(target);
        selectFolder(dragged->id);
    }
    return true;
}
