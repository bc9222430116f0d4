/*
 * Leads from selected ads to their conversations, and clears the unread marks of search-agent ads.
 * For templates, show() turns the list into a view of their published copies; for other ads it
 * builds a filter from the ad's platform ids and opens the message centre with it. markSeen()
 * writes the marks in one transaction and takes rows out of the list after the commit. Both work
 * on the list state shared through the host, so the order of state changes and reloads matters.
 */
#include "AdConversationsAction.h"

#include "AdActionFrame.h"
#include "AdSql.h"

#include "adlist/ItemListRole.h"
#include "adlist/ItemListWidget.h"
#include "db/AdWrites.h"
#include "db/Dbfunc.h"
#include "folders/AdListState.h"
#include "db/FolderSql.h"
#include "messages/Conversations.h"
#include "widgets/MessageBoxes.h"
#include "widgets/WidgetHelpers.h"

#include <QScrollBar>

// Templates use the whole selection, other ads just the first selected row. Nothing happens
// without a selection or when the ad is gone from the database.
void AdConversationsAction::show()
{
    if (!h.db || !h.list || !h.state)
        return;
    const QList<QTreeWidgetItem *> selected = h.list->selectedItems();
    if (selected.isEmpty())
        return;
    AdListState *state = h.state;
    const int folder = state->currentFolder;
    if (folder == -10 || folder > 0) {
        // The published copies of the templates, wherever they are filed.
        state->parentAdFilter.clear();
        for (QTreeWidgetItem *row : selected)
            state->parentAdFilter << row->data(0, IdRole).toString();
        // The list shows the active folder now, and acts as it does there:
        // its ads are online (updates, no cut or paste).
        state->currentFolder = -9;
        state->currentFolderKind = -100;
        state->currentFolderExternalId.clear();
        state->currentActiveFolder = -9;
        state->templateCopiesShown = true;
        if (h.selectFolder)
            h.selectFolder(-9);
        if (h.reloadList)
            h.reloadList();
        return;
    }
    // An id that is no number gives an empty list, hence an empty ad, and the method returns
    // before the view changes.
    const QList<qlonglong> ids = AdSql::numericIds({ selected.first()->data(0, IdRole).toString() });
    const QVariantMap ad = ids.isEmpty() ? QVariantMap() : AdSql::itemRow(h.db, ids.first());
    if (ad.isEmpty())
        return;
    ConversationFilter filter;
    filter.active = true;
    // The filter takes the id without its prefix: "S_123" is looked up as "123".
    const QString ebay = ad.value(QStringLiteral("itemid")).toString().remove(QStringLiteral("S_"));
    for (const QString &id : { ebay, ad.value(QStringLiteral("kalaydoid")).toString(),
                               ad.value(QStringLiteral("marktdeid")).toString(),
                               ad.value(QStringLiteral("quokaid")).toString() }) {
        if (!id.isEmpty())
            filter.adIds << id;
    }
    // Adds the ids from the platform rows to those stored in the ad itself, so one filter covers
    // the ad on its various platforms.
    for (const DbRow &row : h.db->selectRows(QStringLiteral("SELECT ip_itemid FROM ip_items_platforms WHERE "
                                                            "ip_parentid = ? AND ip_itemid IS NOT NULL AND "
                                                            "ip_itemid <> '' ORDER BY ip_id"),
                                             { ids.first() }))
        filter.adIds << row.value(QStringLiteral("ip_itemid")).toString();

    Conversations *centre = h.conversations ? h.conversations() : nullptr;
    if (h.showMessageCentre)
        h.showMessageCentre();
    const int sub = state->currentActiveFolder;
    // Where the way back leads. In the active folder with subfolder 12 open it is 12, without a
    // subfolder -9; from another folder it is that folder. Read before currentActiveFolder is
    // reset below.
    const int back = folder == -9 && state->currentFolderKind == -9 && sub > 0 ? sub : folder;
    if (folder != -9)
        state->currentActiveFolder = 0;
    const qlonglong sale = ad.value(QStringLiteral("sale_convid")).toLongLong();
    // In a sale stage the ad stands for one buyer's deal, so the filter is narrowed to the
    // conversation stored with the sale.
    if (state->isSaleStageFolder() && sale > 0)
        filter.conversationId = sale;
    if (centre) {
        centre->showBackToAd(back);
        centre->reloadList(0, filter);
    }
    if (h.selectFolder)
        h.selectFolder(-4);
}

// Outside a search-agent folder, or without a selection, it just brings the buttons up to date.
void AdConversationsAction::markSeen()
{
    if (!h.db || !h.list || !h.state || !h.state->isSearchAgentFolder() || h.list->selectedItems().isEmpty()) {
        if (h.updateButtons)
            h.updateButtons();
        return;
    }
    const int scroll = h.list->verticalScrollBar()->value();
    const QList<QTreeWidgetItem *> selected = h.list->selectedItems();
    const int first = h.list->indexOfTopLevelItem(selected.first());
    h.list->setAutoScroll(false);
    const bool unreadOnly = h.showsUnreadOnly && h.showsUnreadOnly();
    // Used for folderCount() alone. begin() is not called, so its destructor leaves list and
    // window untouched.
    AdActionFrame frame(h);
    // Rows are collected here and deleted after the commit; a failed commit still needs them to
    // show their marks again.
    QList<QTreeWidgetItem *> leaving;
    {
        FolderTransaction transaction(h.db);
        if (!transaction.isOpen()) {
            // Each early return from here on has to switch auto scroll back on.
            h.list->setAutoScroll(true);
            showMessage(h.window, transaction.error(), 1);
            return;
        }
        for (QTreeWidgetItem *row : selected) {
            if (row->data(0, MessageUnreadRole).toInt() > 0) {
                row->setData(0, MessageUnreadRole, 0);
                AdWrites(h.db).writeCounters(AdSelection::one(row->data(0, IdRole).toLongLong()),
                                             { { QStringLiteral("messageunread"), 0 } });
                // The folder counts ads, not messages: an ad with 3 unread messages lowers it by
                // 1, and one already read does not change it.
                frame.folderCount(row->data(0, FolderRole).toInt(), -1);
            }
            // Outside the test above, so a selected row that was already read leaves the unread
            // view as well.
            if (unreadOnly)
                leaving << row;
        }
        if (!transaction.commit()) {
            // The marks stay in the database: the list shows them again.
            for (QTreeWidgetItem *row : selected)
                row->setData(0, MessageUnreadRole, AdSql::numericIds({ row->data(0, IdRole).toString() }).isEmpty()
                                                       ? 0
                                                       : h.db->selectValue(QStringLiteral("SELECT messageunread FROM "
                                                                                          "items WHERE id = ?"),
                                                                           { row->data(0, IdRole).toLongLong() })
                                                             .toInt());
            h.list->setAutoScroll(true);
            showMessage(h.window, transaction.error(), 1);
            return;
        }
    }
    if (unreadOnly) {
        h.list->setUpdatesEnabled(false);
        // Deleting a tree item also takes it out of the list. Updates are off meanwhile, so the
        // list repaints once instead of after each row.
        qDeleteAll(leaving);
        h.list->setUpdatesEnabled(true);
        h.list->verticalScrollBar()->setValue(scroll);
        // The index now holds the row that moved up into the place of the first selected one.
        selectTreeRow(h.list, first);
    }
    h.list->setAutoScroll(true);
    if (h.updateButtons)
        h.updateButtons();
}
