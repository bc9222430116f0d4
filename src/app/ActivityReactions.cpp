/*
 * Keeps the ad list on screen in step with news items. applyBookkeeping() handles the row and
 * folder count messages and tells whether the item was one of them; apply() sorts the others by
 * infotype and inserts, removes or refills rows, mostly after reading the ad from the database
 * again. Pause and resume news can arrive before the database shows the new folder, so such ids
 * wait in pendingIds until settlePending() looks once more. The list, the database and the
 * callbacks come from the context, and most of them are tested before use.
 */
#include "ActivityReactions.h"

#include "adlist/ItemListRole.h"
#include "adlist/ItemListRow.h"
#include "adlist/ItemListWidget.h"
#include "common/AppFlags.h"
#include "common/TextBetween.h"
#include "db/Dbfunc.h"
#include "db/ItemHelpers.h"
#include "folders/AdListState.h"
#include "folders/FolderModel.h"

#include <QCoreApplication>
#include <QDebug>
#include <QScrollBar>

namespace {

// Blanks around the number are accepted; an empty or non-numeric id is not.
bool isNumber(const QString &id)
{
    bool ok = false;
    id.trimmed().toLongLong(&ok);
    return ok;
}

const char kNotFound[] = "Can't find item for news in insertNews, it's ok";

} // namespace

ActivityReactions::ActivityReactions(Context context)
    : c(std::move(context))
{
}

QTreeWidgetItem *ActivityReactions::row(const QString &id) const
{
    return c.adList ? c.adList->findRowById(id.trimmed()) : nullptr;
}

// Joined, the result has one record per platform entry with the ad's columns repeated; the LEFT
// JOIN still gives one record for an ad without entries. An id that is not a number gives an empty
// list, which callers can't tell from an ad that is gone.
QList<QVariantMap> ActivityReactions::readAd(const QString &id, bool joined) const
{
    if (!c.db || !isNumber(id))
        return {};
    QString sql = QStringLiteral("SELECT *, ") + itemStatColumns();
    if (joined)
        sql += QStringLiteral(", ip_items_platforms.* FROM items LEFT JOIN ip_items_platforms "
                              "ON items.id = ip_items_platforms.ip_parentid WHERE items.id = ?");
    else
        sql += QStringLiteral(" FROM items WHERE items.id = ?");
    return c.db->selectRows(sql, { id.trimmed().toLongLong() });
}

// Fills the row completely before it enters the list, which owns it from then on. withPlatforms
// needs records from a joined read.
void ActivityReactions::insertTop(const QList<QVariantMap> &records, bool withPlatforms, bool keepScroll)
{
    if (!c.adList || records.isEmpty())
        return;
    QScrollBar *bar = c.adList->verticalScrollBar();
    const int v = keepScroll ? bar->value() : 0;
    // Automatic scrolling is off during the insert, so that the list doesn't move by itself before
    // the position is corrected below.
    if (v > 0)
        c.adList->setAutoScroll(false);
    auto *item = new ItemListRow;
    c.adList->fillItemRow(item, records.first());
    if (withPlatforms)
        c.adList->fillItemRowPlatforms(item, records, 0);
    c.adList->setUpdatesEnabled(false);
    c.adList->insertTopLevelItem(0, item);
    c.adList->setUpdatesEnabled(true);
    if (v > 0) {
        // The new row pushes the others down, so the bar moves on by its height: position 300 and
        // a height of 40 give 340. At the very top nothing is corrected and the new row comes into
        // view.
        bar->setValue(v + c.adList->sizeHintForRow(0));
        c.adList->setAutoScroll(true);
    }
}

void ActivityReactions::removeRow(const QString &id)
{
    QTreeWidgetItem *item = row(id);
    if (!item || !c.adList)
        return;
    // takeTopLevelItem() hands the row to the caller, so it must be deleted here. Pointers to it
    // are invalid afterwards.
    delete c.adList->takeTopLevelItem(c.adList->indexOfTopLevelItem(item));
}

// Refills a row in place. An ad that is not listed, or no longer in the database, changes nothing.
void ActivityReactions::rereadRow(const QString &id)
{
    QTreeWidgetItem *item = row(id);
    if (!item)
        return;
    const QList<QVariantMap> rows = readAd(id, false);
    if (rows.isEmpty())
        return;
    c.adList->fillItemRow(item, rows.first());
    c.adList->fillItemRowPlatforms(item, rows, 0);
    totals(); // the price may have changed
}

void ActivityReactions::totals()
{
    // The callback takes precedence; the list's own totals are the fallback.
    if (c.showTotals)
        c.showTotals();
    else if (c.adList)
        c.adList->showItemTotals();
}

bool ActivityReactions::applyBookkeeping(const NewsItem &item)
{
    if (item.infotype == QLatin1String("removeitem")) {
        qInfo() << "rec removeitem";
        const QStringList parts = textBetween(item.textinfo, QStringLiteral("("), QStringLiteral(")"))
                                      .split(QLatin1Char(','));
        // The text carries folder and ad in brackets: "(-9,4711)" removes row 4711 only while
        // folder -9 is shown.
        if (parts.size() == 2 && c.state && parts.at(0).trimmed().toInt() == c.state->currentFolder
            && row(parts.at(1))) {
            removeRow(parts.at(1));
            totals();
        }
        // True means the item was of this kind, even if it was malformed or concerned another
        // folder.
        return true;
    }
    if (item.infotype == QLatin1String("sync")) {
        const QStringList parts = textBetween(item.textinfo, QStringLiteral("("), QStringLiteral(")"))
                                      .split(QLatin1Char(','));
        if (parts.size() == 2 && c.folders)
            c.folders->ChangeFolderCount(parts.at(0).trimmed().toInt(), parts.at(1).trimmed().toInt(), true, true);
        return true;
    }
    return false;
}

void ActivityReactions::pauseOrResume(const NewsItem &item)
{
    // The user's own action takes its rows out itself.
    if (!c.state || (c.ownOperationRunning && c.ownOperationRunning()))
        return;
    if (AppFlags::syncStation() == AppFlags::SyncStation::Other) {
        syncWorkstationReactions(item);
        return;
    }
    // Elsewhere (SQLite, the sync workstation) the list shows what the
    // database holds.
    for (const QString &id : item.platform.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // False from followDatabase() means the database doesn't show the move yet. The id is kept
        // once, trimmed, for settlePending().
        if (!followDatabase(id) && !pendingIds.contains(id.trimmed()))
            pendingIds << id.trimmed();
    }
}

void ActivityReactions::settlePending()
{
    // The list is copied and emptied first, and the results are ignored: each id gets one second
    // look and is not queued again.
    const QStringList ids = pendingIds;
    pendingIds.clear();
    for (const QString &id : ids)
        followDatabase(id);
}

// Whether the list shown holds an ad of this row: "Aktiv" (or one of its
// folders) and "Reserviert", the folders pause and resume move ads between.
bool ActivityReactions::listShows(const QVariantMap &ad) const
{
    const int folder = ad.value(QStringLiteral("folder")).toInt();
    // Reads the state without a test, so callers must have checked it, as followDatabase() does.
    if (c.state->currentFolder == -7)
        return folder == -7;
    if (folder != -9)
        return false;
    // folderactive 0 means directly in "Aktiv". With folder 12 open only ads with 12 match; in
    // "Aktiv" itself they appear only if the option AllFoldersActive is "1".
    const int active = ad.value(QStringLiteral("folderactive")).toInt();
    if (c.state->currentFolderKind == -9 && c.state->currentActiveFolder != -9)
        return active == c.state->currentActiveFolder; // one of the folders below "Aktiv"
    return active == 0
        || (c.db && c.db->getOption(QStringLiteral("AllFoldersActive"), QStringLiteral("0")) == QLatin1String("1"));
}

// Takes the ad's row out of the list or puts it in as the ad's folder in
// the database says; false when the ad is still where the list has it (its
// folder may change right after).
bool ActivityReactions::followDatabase(const QString &id)
{
    if (!c.state)
        return true;
    const int folder = c.state->currentFolder;
    const bool activeList = folder == -9 || c.state->currentFolderKind == -9;
    // The list shown can't hold ads that pause or resume, so there is nothing to follow and
    // nothing to wait for.
    if (!c.adList || (!activeList && folder != -7))
        return true;
    const bool listed = row(id) != nullptr;
    const QList<QVariantMap> rows = readAd(id, true);
    // Compares what the list has with what it should have; only a difference leads to a change.
    const bool shown = !rows.isEmpty() && listShows(rows.first());
    if (listed && !shown) {
        removeRow(id);
        totals();
        return true;
    }
    if (!listed && shown) {
        if (c.searchText && !c.searchText().isEmpty())
            return true; // a search shows only what it found
        insertTop(rows, true, false);
        totals();
        return true;
    }
    // List and database agree here. If the ad exists, its move may still be coming: a paused ad
    // still stored in -9 is listed and rightly shown, so false asks for another look. A missing ad
    // needs none.
    return rows.isEmpty();
}

// A workstation of a shared database that is not the sync workstation
// hears of the other workstations' pauses and resumes and moves the rows.
void ActivityReactions::syncWorkstationReactions(const NewsItem &item)
{
    const int folder = c.state->currentFolder;
    const QStringList ids = item.platform.split(QLatin1Char(','), Qt::SkipEmptyParts);
    const bool pause = item.infotype == QLatin1String("pause");
    const bool resume = item.infotype == QLatin1String("resume");
    // Goes by the message and not by the database: a pause takes rows out of "Aktiv", a resume
    // takes them out of "Reserviert".
    if ((pause && (folder == -9 || c.state->currentFolderKind == -9)) || (resume && folder == -7)) {
        for (const QString &id : ids) {
            if (row(id)) {
                removeRow(id);
                totals();
            }
        }
    } else if (resume && folder == -9) {
        for (const QString &id : ids) {
            if (row(id))
                continue;
            // Read without the join, therefore inserted without platform data.
            const QList<QVariantMap> rows = readAd(id, false);
            if (!rows.isEmpty()) {
                insertTop(rows, false, false);
                totals();
            }
        }
    }
}

void ActivityReactions::searchResult(const NewsItem &item, const QString &folder)
{
    if (item.infotype != QLatin1String("newsearch") || !c.state || item.extra.isEmpty())
        return;
    const int current = c.state->currentFolder;
    // Folder -5 takes every search result. A node of kind -1 takes those of the folders it
    // contains, and any other folder only its own.
    bool show = folder == QString::number(current) || current == -5;
    if (!show && c.state->currentFolderKind == -1 && c.folders)
        show = c.folders->folderContains(current, folder.toInt());
    if (!show)
        return;
    const QString id = item.extra.value(QStringLiteral("id")).toString();
    if (!id.isEmpty() && row(id))
        return; // already listed
    // The row is built from the values in the message, without reading the database.
    insertTop({ item.extra }, false, true);
    totals();
}

void ActivityReactions::adsChanged(const NewsItem &item, bool edit)
{
    if (!c.state)
        return;
    const int current = c.state->currentFolder;
    const bool searching = c.searchText && !c.searchText().isEmpty();
    for (const QString &id : item.itemid.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        QTreeWidgetItem *existing = row(id);
        const QList<QVariantMap> rows = readAd(id, true);
        if (rows.isEmpty()) {
            if (existing)
                removeRow(id);
            continue;
        }
        const QVariantMap &ad = rows.first();
        const int adFolder = ad.value(QStringLiteral("folder")).toInt();
        // During a search no row is added, because the list then holds only what was found.
        bool insert = adFolder == current && !existing && !searching;
        if (edit) {
            int active = ad.value(QStringLiteral("folderactive")).toInt();
            // An edited ad must also match the folder below "Aktiv". 0 is replaced by the current
            // folder, so in -9 an ad with 0 becomes -9 and matches currentActiveFolder -9, while
            // one with 12 does not.
            if (active == 0)
                active = current;
            insert = insert && active == c.state->currentActiveFolder;
        }
        // New ads keep the scroll position, edited ones don't.
        if (insert)
            insertTop(rows, true, !edit);
        else if (existing && adFolder != current)
            removeRow(id);
        totals();
    }
}

void ActivityReactions::importedAds(const NewsItem &item)
{
    if (!c.state)
        return;
    for (const QString &id : item.itemid.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (row(id))
            continue;
        const QList<QVariantMap> rows = readAd(id, true);
        if (!rows.isEmpty() && rows.first().value(QStringLiteral("folder")).toInt() == c.state->currentFolder)
            insertTop(rows, true, true);
    }
    // Once after the loop, since an import can bring many ads.
    totals();
}

void ActivityReactions::apply(const NewsItem &item, const QString &folder)
{
    const QString &kind = item.infotype;
    // Without a state this is 0, which matches none of the folder tests below.
    const int current = c.state ? c.state->currentFolder : 0;
    const bool centre = c.hasConversations && c.hasConversations();

    if (kind == QLatin1String("pause") || kind == QLatin1String("resume"))
        pauseOrResume(item);
    // Called for every item; it returns at once unless the infotype is "newsearch".
    searchResult(item, folder);

    static const QStringList imports = { QStringLiteral("newwoocommerce"), QStringLiteral("newshopware"),
                                         QStringLiteral("newmagento"), QStringLiteral("newplentymarkets"),
                                         QStringLiteral("newebay"), QStringLiteral("newjtl"),
                                         QStringLiteral("newafterbuy"), QStringLiteral("newindividual") };
    if (kind == QLatin1String("newad")) {
        adsChanged(item, false);
    } else if (kind == QLatin1String("editad")) {
        adsChanged(item, true);
    } else if (imports.contains(kind)) {
        importedAds(item);
    } else if (kind == QLatin1String("newmessage") || kind == QLatin1String("answer")) {
        // The callbacks run only if the message centre exists and the conversation is already
        // stored under this id.
        if (centre && c.db && isNumber(item.itemid)
            && !c.db->selectRows(QStringLiteral("SELECT * FROM conversationsx WHERE id = ?"), { item.itemid.trimmed().toLongLong() }).isEmpty()) {
            if (kind == QLatin1String("newmessage") && c.conversationArrived)
                c.conversationArrived(item.itemid);
            else if (kind == QLatin1String("answer") && c.refreshConversation)
                c.refreshConversation(item.itemid);
        }
    } else if ((kind == QLatin1String("newaderror") && current == -2)
               || ((kind == QLatin1String("refreshad") || kind == QLatin1String("extend"))
                   && (current == -9 || current == -7))) {
        // A missing row is normal, for example when the ad lies in another folder; rereadRow()
        // then does nothing.
        if (!row(item.itemid))
            qInfo() << kNotFound;
        rereadRow(item.itemid);
    } else if (kind == QLatin1String("progress") && current == -2) {
        // For progress news the ad's id is in platform, not in itemid.
        if (QTreeWidgetItem *r = row(item.platform))
            r->setData(0, Qt::UserRole + 20,
                       QStringLiteral("PROGRESS")
                           + QCoreApplication::translate("MainWindow", "Anzeige wird gerade bearbeitet..."));
    } else if ((kind == QLatin1String("visitors") || kind.startsWith(QLatin1String("watchers")))
               && (current == -9 || current == -7)) {
        QTreeWidgetItem *r = row(item.itemid);
        if (!r)
            return;
        // Without figures in the message the whole row is read again; with them the database is
        // spared.
        if (item.extra.isEmpty()) {
            rereadRow(item.itemid);
            return;
        }
        const int views = item.extra.value(QStringLiteral("totalviewcount")).toInt();
        const int watches = item.extra.value(QStringLiteral("totalwatchcount")).toInt();
        // Role and text are set together so that the stored number and the one displayed agree. A
        // missing figure counts as 0.
        r->setData(0, TotalViewCountRole, views);
        r->setData(0, TotalWatchCountRole, watches);
        r->setText(3, QString::number(views));
        r->setText(4, QString::number(watches));
    }
}
