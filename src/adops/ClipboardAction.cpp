/*
 * Remembers the ids of the selected ads on a cut or a copy and later writes those ads into the
 * open folder. The two id lists belong to the host and exclude each other: cut() empties the copy
 * list and copy() the cut list, so paste() takes an empty copy list to mean a move. paste() splits
 * the sources into ads that change folder in bulk and ads that go through copyAd() one by one.
 * What a chunk of writes did is gathered apart and counts only after its commit; list, folder
 * counts and the remaining cut list follow from the committed results.
 */
#include "ClipboardAction.h"

#include "AdActionFrame.h"
#include "AdSql.h"
#include "BrowserAction.h"
#include "ChunkedTransaction.h"

#include "adlist/ItemListRole.h"
#include "adlist/ItemListWidget.h"
#include "db/AdCopy.h"
#include "db/AdWrites.h"
#include "db/Dbfunc.h"
#include "db/ItemHelpers.h"
#include "folders/AdListState.h"
#include "db/FolderSql.h"
#include "widgets/ActionProgress.h"
#include "widgets/MessageBoxes.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QItemSelectionModel>
#include <QSet>


QStringList ClipboardAction::selectedIds() const
{
    return AdActionFrame::selectedIds(h.list);
}

void ClipboardAction::cut()
{
    // Both lists must be there before either is touched, or one could be filled while the other
    // still holds an older choice.
    if (!h.copiedItems || !h.cutItems)
        return;
    h.copiedItems->clear();
    *h.cutItems = selectedIds();
    // paste() moves or deletes a source only while it still lies in this folder. copy() leaves the
    // value alone, as it matters only for a move.
    if (h.cutSourceFolder && h.state)
        *h.cutSourceFolder = h.state->currentFolder;
    if (h.updateButtons)
        h.updateButtons();
}

void ClipboardAction::copy()
{
    QWidget *focus = QApplication::focusWidget();
    // The exact class is compared, so a subclass of QLabel does not count. Selected label text
    // goes before the ads, and returning here leaves an earlier cut or copy of ads ready to paste.
    if (focus && focus->metaObject() == &QLabel::staticMetaObject) {
        const QString text = static_cast<QLabel *>(focus)->selectedText();
        if (!text.isEmpty()) {
            QApplication::clipboard()->setText(text);
            return;
        }
    }
    if (h.state && h.state->isSearchAgentFolder()) {
        BrowserAction(h).copyLinks();
        return;
    }
    if (!h.copiedItems || !h.cutItems)
        return;
    h.cutItems->clear();
    *h.copiedItems = selectedIds();
    if (h.updateButtons)
        h.updateButtons();
}

// Builds the column values that must differ from the source and hands them to AdCopy::make, which
// writes the new row. An id that yields no number and a failed copy both give 0.
qlonglong ClipboardAction::copyAd(Dbfunc *db, const QString &sourceId, int folder, Copy kind)
{
    const QList<qlonglong> ids = AdSql::numericIds({ sourceId });
    if (!db || ids.isEmpty())
        return 0;
    const QString source = QString::number(ids.first());
    // A sold ad carries the buyer's shipping address in its contact columns.
    // A sale elsewhere ("Anderweitig verkauft") names no platform: the sale
    // time or a sale folder tell it.
    const bool sold =
        db->countRows(QStringLiteral("SELECT id FROM items WHERE id = ? AND ((sale_datetime IS NOT NULL AND "
                                     "sale_datetime <> '') OR (sale_on IS NOT NULL AND sale_on <> '') OR "
                                     "folder IN (-6, -21, -22, -23, -24))"),
                      { ids.first() })
        != 0;   // a failed look-up blanks them as well
    // These replace the source's values: listing dates, sale data and the parent are emptied or
    // set to 0, while the read-in time becomes now and the folder the target.
    AdValues fresh{
        { QStringLiteral("keywords"), QString() },  { QStringLiteral("hasonlinesince"), QString() },
        { QStringLiteral("enddate"), QString() },   { QStringLiteral("starttime"), QString() },
        { QStringLiteral("planning"), QString() },  { QStringLiteral("seourl"), QString() },
        { QStringLiteral("sale_on"), QString() },   { QStringLiteral("sale_datetime"), QString() },
        { QStringLiteral("sale_pay_datetime"), QString() }, { QStringLiteral("sale_ship_datetime"), QString() },
        { QStringLiteral("sale_ship_country"), QString() }, { QStringLiteral("parentad"), 0 },
        { QStringLiteral("hasonline"), 0 },         { QStringLiteral("sale_convid"), 0 },
        { QStringLiteral("sale_price"), 0 },        { QStringLiteral("readin"), FolderSql::nowText() },
        { QStringLiteral("folder"), folder },
    };
    // Copy::Template skips this, so both columns stay as the source has them.
    if (kind == Copy::Pasted)
        fresh += AdValues{ { QStringLiteral("externalid"), QString() }, { QStringLiteral("quantity"), 0 } };
    // The copy of a sold ad loses the buyer's address.
    if (sold)
        fresh += AdValues{ { QStringLiteral("myname"), QString() }, { QStringLiteral("street"), QString() },
                           { QStringLiteral("myphone"), QString() }, { QStringLiteral("postalcode"), QString() } };
    const qlonglong copy = AdCopy::make(db, ids.first(), fresh);
    if (copy < 1)
        return 0;
    // The entry goes to the new ad and names the old one: copying 41 into a new 57 logs "ID 41" on
    // 57.
    logItemAction(db, QString::number(copy), QCoreApplication::translate("ClipboardAction", "wurde aus Datensatz ID %1 dupliziert").arg(source));
    return copy;
}

namespace {

// The folder's category presets (a special folder has none).
AdValues folderPresets(Dbfunc *db, int folder)
{
    AdValues presets;
    const DbRows folderRows =
        db->selectRows(QStringLiteral("SELECT cat_ebay, cat_markt, cat_quoka FROM folders WHERE id = ?"), { folder });
    if (folderRows.isEmpty())
        return presets;
    // Pairs a column of folders with the column of items it fills: a folder whose cat_markt is "7"
    // gives marktdecatid = "7".
    const struct { const char *preset; const char *column; } map[] = {
        { "cat_ebay", "categoryid" }, { "cat_markt", "marktdecatid" }, { "cat_quoka", "quokacatid" } };
    for (const auto &m : map) {
        // An empty preset adds no pair, so the ad keeps the category it brought along.
        const QString value = folderRows.first().value(QLatin1String(m.preset)).toString();
        if (!value.isEmpty())
            presets << qMakePair(QString::fromLatin1(m.column), QVariant(value));
    }
    return presets;
}

// Folder 0 and the negative ids other than -10 do not count. paste() uses 0 when no cut folder is
// known, which rules out the bulk move.
bool isTemplatesFolder(int folder)
{
    return folder == -10 || folder > 0;
}

} // namespace

// Works in four steps: sort the sources into moves and copies, write them in chunks, bring list
// and counts up to date, then tell the seller what went differently. The later steps also run
// after a failure or a cancel, for the part already committed.
void ClipboardAction::paste()
{
    if (!h.db || !h.list || !h.state || !h.copiedItems || !h.cutItems)
        return;
    const bool move = h.copiedItems->isEmpty();
    const QStringList sources = move ? *h.cutItems : *h.copiedItems;
    if (sources.isEmpty())
        return;
    Dbfunc *db = h.db;
    const int folder = h.state->currentFolder;
    const QString status = tr("Füge Datensätze aus Zwischenablage ein...");
    const int n = sources.size();
    if (h.updateStatusBar)
        h.updateStatusBar(status, n, 0);
    // Read once before the writes, as moved and copied ads get the same categories.
    const AdValues presets = folderPresets(db, folder);
    const int cutFolder = h.cutSourceFolder ? *h.cutSourceFolder : 0;

    // Cut templates still lying in the templates folder they were cut from
    // move, a few hundred in one statement: they keep their id, history and
    // pictures, and their copies online keep their template. Everything
    // else is copied one by one (an ended ad becomes a new offline ad) and
    // a cut source deleted after its copy.
    QList<qlonglong> movable;
    QStringList copied;
    if (move && isTemplatesFolder(cutFolder) && isTemplatesFolder(folder)) {
        const QList<qlonglong> ids = AdSql::numericIds(sources);
        const QHash<qlonglong, QVariantMap> read = AdSql::itemRows(db, ids, { QStringLiteral("id"), QStringLiteral("folder") });
        // A source that has vanished or left the cut folder falls to the copy path. With cut
        // folder 5, ad 11 still in 5 and ad 12 now in -9, movable gets 11 and copied gets "12".
        for (const QString &source : sources) {
            const QList<qlonglong> id = AdSql::numericIds({ source });
            if (!id.isEmpty() && read.contains(id.first())
                && read.value(id.first()).value(QStringLiteral("folder")).toInt() == cutFolder)
                movable << id.first();
            else
                copied << source;
        }
    } else {
        copied = sources;
    }

    // Over the writes and the list's refresh. "Abbrechen" stops the writes
    // after the chunk being written, or the refresh (the list is then
    // loaded anew).
    ActionProgress progress(h.list, status, 2 * n);

    // What the current chunk did; it counts once the chunk is committed.
    struct Work
    {
        QList<qlonglong> shown;   // moved or made here, in their order
        QMap<int, int> counts;
        QStringList handled;      // sources done with
        QStringList kept;
        AdWriteResult leftAlone;
    };
    Work pending, done;
    // The callback holds references to pending, done and progress, so these have to be declared
    // before chunks and outlive it.
    ChunkedTransaction chunks(db, [&pending, &done, &progress] {
        done.shown << pending.shown;
        for (auto it = pending.counts.cbegin(); it != pending.counts.cend(); ++it)
            done.counts[it.key()] += it.value();
        done.handled << pending.handled;
        done.kept << pending.kept;
        done.leftAlone.held << pending.leftAlone.held;
        done.leftAlone.moved << pending.leftAlone.moved;
        done.leftAlone.gone << pending.leftAlone.gone;
        // Without the reset the next commit would add the same ads and counts again.
        pending = Work();
        // The bar runs to 2 * n and the writes fill at most its first half: with 300 sources it
        // ends at 600, and they bring it to 300.
        progress.advanceTo(int(done.handled.size()));
    });
    AdWrites writes(db);
    bool complete = chunks.begin();
    QString failure = chunks.error();
    bool cancelled = false;
    // Each later write asks for complete first, so the first error stops the work and is the one
    // shown at the end.
    const auto fail = [&](const QString &error) {
        complete = false;
        failure = error;
    };
    // A moved slice counts as that many single steps for the chunk. The status bar also includes
    // sources whose chunk is not committed yet.
    const auto advance = [&](int count) {
        for (int i = 0; complete && i < count; ++i) {
            if (!chunks.next())
                fail(chunks.error());
        }
        if (h.updateStatusBar)
            h.updateStatusBar(status, n, int(done.handled.size() + pending.handled.size()));
    };
    for (int begin = 0, end = 0; complete && begin < movable.size(); begin = end) {
        if (progress.cancelled()) {
            cancelled = true;
            break;
        }
        // The last slice is cut to what is left: if slice() gave 200 each time, 450 ads would go
        // as 0 to 199, 200 to 399 and 400 to 449.
        end = qMin(begin + chunks.slice(), int(movable.size()));
        const QList<qlonglong> slice = movable.mid(begin, end - begin);
        const AdWriteResult into = writes.moveToFolder(AdSelection::seenIn(slice, cutFolder), folder);
        if (!into.ok()) {
            fail(into.error);
            break;
        }
        // Only ads that really moved get the folder's categories; those left alone keep their own.
        if (!into.changed.isEmpty() && !presets.isEmpty()) {
            const AdWriteResult preset = writes.writeTexts(AdSelection::of(into.changed), presets);
            // Leaving here, before pending is filled, keeps the slice out of the results, so its
            // sources stay on the cut list.
            if (!preset.ok()) {
                fail(preset.error);
                break;
            }
        }
        pending.shown << into.changed;
        pending.counts[cutFolder] -= int(into.changed.size());
        pending.counts[folder] += int(into.changed.size());
        pending.leftAlone.held << into.held;
        pending.leftAlone.moved << into.moved;
        pending.leftAlone.gone << into.gone;
        // The whole slice is done with, including ads that were left alone; they are reported at
        // the end and not offered to the next paste.
        for (qlonglong id : slice)
            pending.handled << QString::number(id);
        advance(int(slice.size()));
    }
    for (int i = 0; complete && !cancelled && i < copied.size(); ++i) {
        if (progress.cancelled()) {
            cancelled = true;
            break;
        }
        const QString source = copied.at(i);
        // Read before the removal below, because the folder's count has to drop for the place
        // where the source lay.
        const QString sourceFolder = db->selectValue(QStringLiteral("SELECT folder FROM items WHERE id = ?"), { source.toLongLong() });
        const qlonglong copy = sourceFolder.isNull() ? 0 : copyAd(db, source, folder);
        if (copy >= 1 && !presets.isEmpty())
            writes.writeTexts(AdSelection::one(copy), presets);
        if (copy >= 1) {
            pending.shown << copy;
            pending.counts[folder] += 1;
            // A cut source goes only while it still lies where it was cut
            // and is not online or in the outbox meanwhile.
            if (move) {
                const AdWriteResult removed = writes.remove(
                    AdSelection::seenIn({ source.toLongLong() }, cutFolder).where(QStringLiteral("folder NOT IN (-9, -7, -2)")));
                // Three outcomes: a removed source lowers its folder's count, a held one goes into
                // the closing message on ads left alone, and one that no longer met the conditions
                // is kept and reported as merely copied.
                if (!removed.changed.isEmpty())
                    pending.counts[sourceFolder.toInt()] -= 1;
                else if (!removed.held.isEmpty())
                    pending.leftAlone.held << removed.held;
                else
                    pending.kept << source;
            }
        }
        pending.handled << source;
        advance(1);
    }
    // Also runs after a cancel, which leaves complete true, so the ads written before it are kept.
    // After a failure it is skipped.
    if (complete && !chunks.finish())
        fail(chunks.error());
    if (h.updateStatusBar)
        h.updateStatusBar(status, n, n);

    h.list->clearSelection();
    h.list->setUpdatesEnabled(false);
    // Inserting and selecting rows then triggers no slots of the list, which is why updateButtons
    // is called by hand afterwards. The former state is put back at the end, in case the caller
    // had blocked signals already.
    const bool blocked = h.list->blockSignals(true);
    AdActionFrame frame(h);
    // Read a few hundred at a time, each ad with all its platform rows, and
    // put where the list's sort puts them. Cancelled while writing: the
    // list is loaded anew, the seller told below how many were pasted.
    const QList<QTreeWidgetItem *> rows = cancelled ? QList<QTreeWidgetItem *>() : frame.newRows(done.shown, progress);
    if (cancelled)
        frame.reloadList();
    else
        h.list->insertInOrder(rows);
    // Changes are summed per folder, so cutting three ads and pasting them into the same folder
    // gives -3 + 3 = 0 and no update.
    for (auto it = done.counts.cbegin(); it != done.counts.cend(); ++it) {
        if (it.value() != 0)
            frame.folderCount(it.key(), it.value());
    }
    // The cut sources not yet pasted stay for the next paste.
    if (move) {
        // Sources from a chunk that was never committed are missing from done.handled and so stay
        // on the list, in their old order. Copied ids are not used up and can be pasted again.
        QStringList left;
        const QSet<QString> handled(done.handled.cbegin(), done.handled.cend());
        for (const QString &source : sources) {
            if (!handled.contains(source))
                left << source;
        }
        *h.cutItems = left;
    }
    // The new rows are selected in one step, neighbours as one range.
    if (!rows.isEmpty()) {
        const QSet<QTreeWidgetItem *> made(rows.cbegin(), rows.cend());
        QList<int> at;
        for (int i = 0; i < h.list->topLevelItemCount(); ++i) {
            if (made.contains(h.list->topLevelItem(i)))
                at << i;
        }
        QAbstractItemModel *model = h.list->model();
        QItemSelection selection;
        // Rows 3, 4, 5 and 9 become the ranges 3 to 5 and 9 to 9. This relies on at being
        // ascending, which the scan from top to bottom gives. Column 0 is enough, since the Rows
        // flag widens the selection to whole rows.
        for (int first = 0, last = 0; first < at.size(); first = last + 1) {
            last = first;
            while (last + 1 < at.size() && at.at(last + 1) == at.at(last) + 1)
                ++last;
            selection.select(model->index(at.at(first), 0), model->index(at.at(last), 0));
        }
        h.list->selectionModel()->select(selection, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    h.list->setUpdatesEnabled(true);
    h.list->blockSignals(blocked);
    if (!rows.isEmpty())
        h.list->scrollToItem(rows.last(), QAbstractItemView::PositionAtCenter);
    if (h.updateButtons)
        h.updateButtons();
    // A failure goes before a cancel, so just one of the two is told. The messages on kept and
    // left-alone ads follow in either case.
    if (!complete)
        showMessage(h.window, failure, 1);
    else if (cancelled)
        showMessage(h.window,
                    tr("Abgebrochen: %1 von %2 Anzeigen wurden eingefügt, die übrigen sind unverändert.")
                        .arg(done.handled.size())
                        .arg(n),
                    1);
    const QStringList &kept = done.kept;
    if (kept.size() == 1)
        showMessage(h.window,
                    tr("Eine ausgeschnittene Anzeige liegt nicht mehr in dem Ordner, aus dem sie ausgeschnitten "
                       "wurde, oder ist inzwischen online. Sie wurde deshalb nur kopiert und bleibt erhalten."),
                    1);
    else if (kept.size() > 1)
        showMessage(h.window,
                    tr("%1 ausgeschnittene Anzeigen liegen nicht mehr in dem Ordner, aus dem sie ausgeschnitten "
                       "wurden, oder sind inzwischen online. Sie wurden deshalb nur kopiert und bleiben erhalten.")
                        .arg(kept.size()),
                    1);
    AdActionFrame::tellLeftAlone(h.window, done.leftAlone);
}
