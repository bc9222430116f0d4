/*
 * Creates templates from selected ads and brings newly stored ads into view. run() sends one
 * selected ad through the editor and copies several directly in one transaction. After that
 * listMode() decides: either the new ads are appended as rows to the list shown, or the counts and
 * a notice have to tell of them, and for a single ad the list switches to its folder. Where an ad
 * went is read back from the database, as the editor may store it elsewhere than asked.
 */
#include "TemplateAction.h"

#include "AdActionFrame.h"
#include "AdSql.h"
#include "ClipboardAction.h"

#include "adlist/ItemListRole.h"
#include "adlist/ItemListWidget.h"
#include "db/AdWrites.h"
#include "db/Dbfunc.h"
#include "folders/AdListState.h"
#include "db/FolderSql.h"
#include "widgets/MessageBoxes.h"

int TemplateAction::targetFolder(const AdListState &state)
{
    // A shown folder above 0 takes the templates itself; all others lead to -10. Folder 12 gives
    // 12, folder -9 gives -10.
    return state.currentFolder > 0 ? state.currentFolder : -10;
}

bool TemplateAction::listMode(const AdListState &state)
{
    const int folder = state.currentFolder;
    // In these views a new template does not belong among the rows shown, since targetFolder()
    // files it elsewhere. Both the folder and the kind of its node must allow it.
    return state.currentFolderKind != -20 && folder != -9 && folder != -8 && folder != -7 && folder != -2;
}

QTreeWidgetItem *TemplateAction::appendRow(qlonglong id)
{
    AdActionFrame frame(h);
    // One ad can give several joined rows. The first fills the ad's own columns; the whole set,
    // from index 0, fills the platforms. With no rows nothing is added and the caller gets
    // nullptr.
    const DbRows rows = frame.joinedRows(QString::number(id), true);
    if (rows.isEmpty())
        return nullptr;
    auto *row = new QTreeWidgetItem;
    h.list->fillItemRow(row, rows.first());
    h.list->fillItemRowPlatforms(row, rows, 0);
    // From here on the list owns the row; callers must not delete it.
    h.list->addTopLevelItem(row);
    return row;
}

void TemplateAction::run()
{
    if (!h.db || !h.list || !h.state)
        return;
    const QList<QTreeWidgetItem *> selected = h.list->selectedItems();
    if (selected.size() == 1)
        fromOne(selected.first());
    else if (selected.size() > 1)
        fromSeveral(selected);
}

void TemplateAction::fromOne(QTreeWidgetItem *row)
{
    if (!h.runTemplateEditor)
        return;
    // Everything needed from the row is read before the editor opens. The row is not touched
    // afterwards, so it does not matter if the list is rebuilt meanwhile.
    const QString source = row->data(0, IdRole).toString();
    const QVariant marker = row->data(0, MarkerRole);
    const int target = targetFolder(*h.state);
    // The id the editor inserted, never the highest id of the table: a
    // worker may insert ads meanwhile.
    const qlonglong made = h.runTemplateEditor(source, target);
    if (made < 1)
        return;
    AdActionFrame frame(h);
    if (listMode(*h.state)) {
        // The marker is written before appendRow() reads the ad, so that the new row already shows
        // it.
        AdWrites(h.db).setStates(AdSelection::one(made), { { QStringLiteral("marker"), marker.toInt() } });
        h.list->clearSelection();
        if (QTreeWidgetItem *added = appendRow(made)) {
            added->setSelected(true);
            h.list->scrollToItem(added, QAbstractItemView::PositionAtCenter);
        }
    }
    // The editor may have stored the ad in another folder than target. The count must go up where
    // the ad really lies; target serves only when the folder cannot be read.
    const QString stored = h.db->selectValue(QStringLiteral("SELECT folder FROM items WHERE id = ?"), { made });
    const int storedFolder = stored.isNull() ? target : stored.toInt();
    frame.folderCount(storedFolder, 1);
    if (!listMode(*h.state))
        showSavedIn(storedFolder, made);
}

void TemplateAction::showSavedIn(int folder, qlonglong id)
{
    // The list goes where the ad went; the status line says so too.
    if (h.trayMessage && folder == -10)
        h.trayMessage(tr("Neue Anzeige erstellt"), tr("Die Anzeige wurde in den Vorlagen gespeichert"));
    // Ends here when the folder could not be shown, since the search below would then run on the
    // rows of another folder.
    if (!h.showFolder || !h.showFolder(folder) || !h.list)
        return;
    if (QTreeWidgetItem *row = h.list->findRowById(QString::number(id))) {
        h.list->clearSelection();
        row->setSelected(true);
        h.list->scrollToItem(row, QAbstractItemView::PositionAtCenter);
    }
}

void TemplateAction::fromSeveral(const QList<QTreeWidgetItem *> &rows)
{
    const bool inList = listMode(*h.state);
    const int target = targetFolder(*h.state);
    QStringList sources;
    for (QTreeWidgetItem *row : rows)
        sources << row->data(0, IdRole).toString();
    QList<qlonglong> made;
    {
        FolderTransaction transaction(h.db);
        for (const QString &source : transaction.isOpen() ? sources : QStringList()) {
            const qlonglong copy = ClipboardAction::copyAd(h.db, source, target, ClipboardAction::Copy::Template);
            // A source that cannot be copied is passed over; the others still become templates.
            if (copy >= 1)
                made << copy;
        }
        if (!transaction.commit()) {
            // After a failed commit these ids do not exist in the database, so no rows may be
            // added and the count must not rise.
            made.clear();
            showMessage(h.window, transaction.error(), 1);
        }
    }
    if (inList) {
        h.list->setUpdatesEnabled(false);
        // Without the block each added and selected row would send its own selection signal. The
        // earlier state is kept and restored, in case a caller had already blocked the list. As no
        // signal tells of the new selection, updateButtons is called by hand at the end.
        const bool blocked = h.list->blockSignals(true);
        h.list->clearSelection();
        QTreeWidgetItem *firstNew = nullptr;
        for (qlonglong id : qAsConst(made)) {
            if (QTreeWidgetItem *row = appendRow(id)) {
                row->setSelected(true);
                if (!firstNew)
                    firstNew = row;
            }
        }
        h.list->blockSignals(blocked);
        h.list->setUpdatesEnabled(true);
        if (firstNew)
            h.list->scrollToItem(firstNew, QAbstractItemView::PositionAtCenter);
    }
    AdActionFrame(h).folderCount(target, made.size());
    if (!inList && h.trayMessage)
        h.trayMessage(tr("Neue Vorlagen"),
                      tr("Es wurden %n neue Vorlagen aus den gewählten Anzeigen erstellt", nullptr, made.size()));
    if (h.updateButtons)
        h.updateButtons();
}

void TemplateAction::newAdSaved(int id, int folder)
{
    if (!h.db)
        return;
    const QString stored = h.db->selectValue(QStringLiteral("SELECT folder FROM items WHERE id = ?"), { id });
    // No such ad any more: neither the count nor the list may change.
    if (stored.isNull())
        return;
    const int storedFolder = stored.toInt();
    AdActionFrame(h).folderCount(storedFolder, 1);
    // Saved into another folder than the one shown (the editor was opened
    // where new ads cannot go): the list shows where it is.
    if (h.state && h.list && folder == h.state->currentFolder) {
        // Reached only if the seller still looks at the folder the editor was opened in; otherwise
        // only the count changes. Opened in -9 and stored in 5, the ad is shown by switching to 5.
        if (storedFolder == h.state->currentFolder)
            appendRow(id);
        else
            showSavedIn(storedFolder, id);
    }
}
