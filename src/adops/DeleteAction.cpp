/*
 * Deletes the selected ads, or takes them out of planning or publishing, as the folder shown
 * decides; a second entry point drops ads or conversations so that a later synchronisation can
 * read them in again. The main path asks the seller first, then works in slices: database writes
 * come first, while count changes, row ids and picture files are gathered as pending and added to
 * the totals by the commit callback. Files, list rows and folder counts are touched after the
 * database pass, from those totals. The re-read of ads uses one transaction for the whole
 * selection instead, and the re-read of conversations deletes row by row.
 */
#include "DeleteAction.h"

#include "AdActionFrame.h"
#include "AdSql.h"
#include "ChunkedTransaction.h"
#include "HoldRelease.h"
#include "Outbox.h"
#include "PictureFiles.h"
#include "UploadAction.h"

#include "adlist/ItemListRole.h"
#include "adlist/ItemListWidget.h"
#include "db/AdWrites.h"
#include "db/DbErrorText.h"
#include "db/Dbfunc.h"
#include "folders/AdListState.h"
#include "db/FolderSql.h"
#include "messages/Conversations.h"
#include "widgets/ActionProgress.h"
#include "widgets/MessageBoxes.h"
#include "widgets/WidgetHelpers.h"

#include <QListWidget>
#include <QMap>
#include <QScrollBar>
#include <QSet>

#include <algorithm>
#include <QSqlQuery>

namespace {

enum class Mode { CancelPlanning, CancelPublishing, Delete };

// What one selected row carries, read once before the work.
struct Target
{
    QString id;
    QVariantMap ad;   // the items row (empty: gone)
};

// A column left out of the SELECT, a NULL and an empty text all come back as an empty string. A
// column newly read through this helper therefore has to be added to the column list in run() as
// well, or it silently reads as empty.
QString text(const QVariantMap &row, const char *column)
{
    return row.value(QLatin1String(column)).toString();
}

// The ad's thumbnail is made from its first picture (or its own thumbnail
// picture when it has none).
QString thumbnailSource(const QVariantMap &ad)
{
    const QString image = text(ad, "image");
    return image.isEmpty() ? text(ad, "image_thumb") : image;
}

// Quoka and kalaydo ads are not read in again in full by the next
// synchronisation: removing an ad that is online only there would lose its
// texts, pictures and platform data for good.
bool onlyOnQuokaOrKalaydo(Dbfunc *db, qlonglong id, const QVariantMap &ad)
{
    // The row itself is tested first, so the query below runs only for ads that have a Quoka or
    // kalaydo id. Example: quokaid set, itemid and marktdeid empty, no platform row with an
    // ip_itemid gives true and the ad is kept; one such platform row gives false.
    if (text(ad, "quokaid").isEmpty() && text(ad, "kalaydoid").isEmpty())
        return false;
    if (!text(ad, "itemid").isEmpty() || !text(ad, "marktdeid").isEmpty())
        return false;
    return db->countRows(QStringLiteral("SELECT ip_id FROM ip_items_platforms WHERE ip_parentid = ")
                         + QString::number(id) + QStringLiteral(" AND ip_itemid IS NOT NULL AND ip_itemid <> ''"))
        <= 0;   // a failed count keeps the ad as well
}

// A cancel's write left the ad alone as held and the seller released the
// hold: it leaves the hold for the folder target as the cancel would have
// written it. Whether the ad is cancelled, by the write or the release.
bool releasedTo(const HoldRelease &holds, qlonglong id, int target, AdWriteResult &result)
{
    // Columns and values are two lists paired by position, so an entry added to one needs its
    // partner at the same place in the other.
    return holds.releaseHeld(id, result,
                             { QStringLiteral("planning"), QStringLiteral("lasterror"), QStringLiteral("folder") },
                             { QString(), QString(), target });
}

} // namespace

// Runs after the commit, with the ids whose writes stand. The cancels use it too, since a
// cancelled ad also leaves the folder shown; they gather no pictures, so the file step then has
// nothing to do.
void DeleteAction::takeOut(AdActionFrame &frame, const QStringList &removed, PictureFiles &pictures)
{
    pictures.removeUnused();
    for (const QString &id : removed)
        frame.removeRow(id);
    // The remembered copy and cut lists lose the removed ads in one pass each.
    const QSet<QString> gone(removed.cbegin(), removed.cend());
    // Both lists belong to the host and are edited in place; either pointer may be null.
    for (QStringList *remembered : { h.copiedItems, h.cutItems }) {
        if (remembered)
            remembered->erase(std::remove_if(remembered->begin(), remembered->end(),
                                             [&gone](const QString &id) { return gone.contains(id); }),
                              remembered->end());
    }
}

void DeleteAction::run()
{
    if (!h.db || !h.list || !h.state)
        return;
    Conversations *centre = h.conversations ? h.conversations() : nullptr;
    // While the message centre is visible the command belongs to it. The return ends the run even
    // when the centre has no such slot, so the ads selected behind it are not deleted by mistake.
    if (centre && !centre->isHidden()) {
        // The message centre archives its selected conversations.
        if (centre->metaObject()->indexOfMethod("on_actionArchivieren_triggered()") >= 0)
            QMetaObject::invokeMethod(centre, "on_actionArchivieren_triggered");
        return;
    }
    const int folder = h.state->currentFolder;
    const bool agents = h.state->isSearchAgentFolder();
    // Example: folder -3 cancels the planning, -2 cancels the publishing, and a folder such as 5
    // deletes. The mode holds for the whole run, whatever folder a single row turns out to lie in.
    const Mode mode = folder == -3 ? Mode::CancelPlanning : folder == -2 ? Mode::CancelPublishing : Mode::Delete;
    // Ads in a search agent folder go without a question.
    if (!agents) {
        bool yes = false;
        if (mode == Mode::CancelPlanning)
            yes = askQuestion(h.window, tr("Planung löschen bestätigen"),
                              tr("Die Anzeigen werden wieder zurück in die ursprünglichen Ordner geschoben und die "
                                 "Planung gelöscht. Soll ich das machen?"));
        else if (mode == Mode::CancelPublishing)
            yes = askQuestion(h.window, tr("Inserieren abbrechen"),
                              tr("Die Anzeigen werden wieder zurück in die ursprünglichen Ordner geschoben und nicht "
                                 "inseriert. Soll ich das machen?"));
        else
            yes = askQuestion(h.window, tr("Löschen bestätigen"),
                              tr("Sollen die ausgewählten Anzeigen wirklich endgültig gelöscht werden?"));
        if (!yes)
            return;
    }
    AdActionFrame frame(h);
    // Taken after the question is answered, so the work covers what is selected at that moment.
    // Past the empty check n is at least 1.
    const QList<AdActionFrame::SelectedAd> selected = frame.selection();
    if (selected.isEmpty())
        return;
    const int n = selected.size();
    Dbfunc *db = h.db;

    // Held ads are released where they lie, in the outbox and among the
    // planned ones (a restore holds those too), each kind of hold only when
    // the seller says so once more after a question naming it.
    HoldRelease holds(h.window, db, HoldRelease::Then::BackToFolder);
    // Asked before the first chunk opens its transaction, so no transaction waits open while the
    // seller thinks.
    if (mode == Mode::CancelPublishing || mode == Mode::CancelPlanning) {
        QStringList texts;
        for (const AdActionFrame::SelectedAd &row : selected)
            texts << row.id;
        holds.ask(AdSql::numericIds(texts), folder,
                  mode == Mode::CancelPlanning ? tr("Planung aufheben") : tr("Inserieren abbrechen"));
    }

    const QString status = tr("Löschen...");
    if (h.updateStatusBar)
        h.updateStatusBar(status, n, 0);
    // Up until the list and the folders show the result; the last step is
    // that settling. "Abbrechen" stops after the chunk being written: the
    // chunks committed stay done and are shown, the other ads unchanged.
    ActionProgress progress(h.list, status, n + 1);
    bool stopped = false;
    frame.begin();

    // What the current chunk did; it counts once the chunk is committed.
    struct Work
    {
        // Change of the ad count by folder id. Two planned ads going back to folder 5 give -2 for
        // -3 and +2 for 5.
        QMap<int, int> counts;
        // Ids of the rows that leave the list, which means deleted ads as well as cancelled ones.
        QStringList removed;
        QList<QPair<PictureFiles::Kind, QString>> pictures;
        int withoutFolder = 0;
    };
    Work pending, done;
    // k counts the rows looked at, including those skipped or left alone, so it reaches n even
    // when some ads stay where they are.
    int held = 0, checking = 0, k = 0;
    // What the writes left alone (moved meanwhile, gone, held otherwise).
    AdWriteResult leftAlone;
    // Starts empty, so an external id without an underscore, whose uid is empty too, never
    // triggers the update below.
    QString lastInterface;
    int shown = 0;   // ads the progress counts as done
    // The callback holds references to the locals above, which is why they are declared before it.
    ChunkedTransaction chunks(db, [&] {
        for (auto it = pending.counts.cbegin(); it != pending.counts.cend(); ++it)
            done.counts[it.key()] += it.value();
        done.removed << pending.removed;
        done.pictures << pending.pictures;
        done.withoutFolder += pending.withoutFolder;
        // Emptied for the next chunk; otherwise its ads would be added to the totals a second
        // time.
        pending = Work();
        // The progress takes steps, not a position: with 50 ads shown and k at 120 it advances by
        // 70. A false answer means the seller cancelled, and the loop then starts no further
        // slice.
        stopped = !progress.advance(k - shown);
        shown = k;
    });
    AdWrites writes(db);
    bool complete = chunks.begin();
    // Each slice begins where the last one ended, and the final one may be shorter: 130 ads in
    // slices of 50 run as 0 to 50, 50 to 100 and 100 to 130. A failed begin or commit clears
    // complete and ends the loop.
    for (int begin = 0, end = 0; complete && !stopped && begin < n; begin = end) {
        end = qMin(begin + chunks.slice(), n);
        // The columns the delete and its cancels read, not the whole row.
        static const QStringList columns{
            QStringLiteral("id"),          QStringLiteral("folder"),     QStringLiteral("folderold"),
            QStringLiteral("folderactive"), QStringLiteral("externalid"), QStringLiteral("itemid"),
            QStringLiteral("image"),       QStringLiteral("image_thumb"), QStringLiteral("messageunread"),
            QStringLiteral("marktdeid"),   QStringLiteral("quokaid"),    QStringLiteral("kalaydoid")
        };
        // Runs parallel to the selection from begin to end and is read by i - begin below. Both
        // branches must therefore append exactly one entry per ad, an empty map when there is no
        // row.
        QList<QVariantMap> rows;
        QSet<qlonglong> deleted;
        if (mode == Mode::Delete) {
            // Deleted together, one statement per folder the list showed
            // them in, and only while no publishing run holds them; the door
            // gives back the rows of the ads it deleted as it took them.
            QMap<QList<int>, QList<qlonglong>> byFolder;
            for (int i = begin; i < end; ++i) {
                const AdSelection seen = AdActionFrame::seen(selected.at(i));
                // Grouped by the folders the row was seen in: ads 11 and 12 seen in folder 5 and
                // ad 13 seen in folder 7 make two calls, not three.
                if (!seen.ids.isEmpty())
                    byFolder[seen.seenFolders] << seen.ids.first();
            }
            QHash<qlonglong, QVariantMap> taken;
            for (auto it = byFolder.cbegin(); it != byFolder.cend(); ++it) {
                const AdWriteResult result = writes.remove(AdSelection::seenIn(it.value(), it.key()), columns, &taken);
                deleted.unite(QSet<qlonglong>(result.changed.cbegin(), result.changed.cend()));
                leftAlone.add(result);
            }
            // The removed rows come back keyed by id, so they are put into the order of the
            // selection again here. An ad that was not deleted gets an empty map.
            for (int i = begin; i < end; ++i) {
                const QList<qlonglong> ids = AdSql::numericIds({ selected.at(i).id });
                rows << (ids.isEmpty() ? QVariantMap() : taken.value(ids.first()));
            }
            // Only ads really deleted lose their picture rows; those left alone keep theirs. The
            // test also avoids an empty IN (), which MySQL rejects as a syntax error.
            if (!deleted.isEmpty())
                FolderSql::execCounted(db,
                                       QStringLiteral("DELETE FROM items_images WHERE itemid IN (%1)")
                                           .arg(FolderSql::idList(QList<qlonglong>(deleted.cbegin(), deleted.cend()))));
        } else {
            // The slice's rows, read before anything of it is written.
            QList<qlonglong> sliceIds;
            for (int i = begin; i < end; ++i)
                sliceIds << AdSql::numericIds({ selected.at(i).id });
            const QHash<qlonglong, QVariantMap> read = AdSql::itemRows(db, sliceIds, columns);
            for (int i = begin; i < end; ++i) {
                const QList<qlonglong> ids = AdSql::numericIds({ selected.at(i).id });
                rows << (ids.isEmpty() ? QVariantMap() : read.value(ids.first()));
                // Only an id that is a valid number but has no row counts as gone.
                if (rows.last().isEmpty() && !ids.isEmpty())
                    leftAlone.gone << ids.first();
            }
        }
        for (int i = begin; i < end; ++i) {
            const AdActionFrame::SelectedAd &row = selected.at(i);
            ++k;
            if (h.updateStatusBar)
                h.updateStatusBar(status, n, k);
            const QVariantMap &ad = rows.at(i - begin);
            // Already accounted for when the rows were gathered. k was raised before this, so the
            // progress still passes over the ad.
            if (ad.isEmpty())
                continue;
            const qlonglong id = ad.value(QStringLiteral("id")).toLongLong();
            // Only as the list showed it, and only while no publishing run holds it.
            const AdSelection seen = AdActionFrame::seen(row);
            const int folderOld = ad.value(QStringLiteral("folderold")).toInt();
            if (mode == Mode::CancelPlanning) {
                const bool exists =
                    db->countRows(QStringLiteral("SELECT id FROM folders WHERE id = ?"), { folderOld }) > 0;
                // If folderold is 5 and folder 5 no longer exists, the ad goes to -10, the main
                // template folder named in the message at the end.
                const int target = exists ? folderOld : -10;
                AdWriteResult result =
                    writes.setStates(seen, { { QStringLiteral("planning"), QString() }, { QStringLiteral("folder"), target } });
                // True for a plain successful write as well as for a released hold. On false the
                // ad keeps its row and changes no count.
                if (!releasedTo(holds, id, target, result)) {
                    leftAlone.add(result);
                    continue;
                }
                pending.counts[-3] -= 1;
                pending.counts[target] += 1;
                if (!exists)
                    ++pending.withoutFolder;
            } else if (mode == Mode::CancelPublishing) {
                // An ad whose remembered folder is the outbox itself would be put straight back
                // into it, so it goes to -10 instead; a folderold of 5 is used as it stands.
                const int target = folderOld == -2 ? -10 : folderOld;
                const AdValues values{ { QStringLiteral("planning"), QString() },
                                       { QStringLiteral("lasterror"), QString() },
                                       { QStringLiteral("folder"), target } };
                // is_edit is the column an ad's hold is read from; it is set to 0 in the same
                // write as the move.
                AdWriteResult result = writes.setStates(seen, values + AdValues{ { QStringLiteral("is_edit"), 0 } });
                if (!releasedTo(holds, id, target, result)) {
                    // The publishing worker's ad stays with it until it is done.
                    const Outbox::Hold hold = result.held.contains(id) ? Outbox::holdOf(db, id) : Outbox::Hold::None;
                    if (hold == Outbox::Hold::Worker)
                        ++held;
                    else if (hold == Outbox::Hold::Checking || hold == Outbox::Hold::CheckRefused)
                        ++checking;
                    // Those are told by their own texts below; an unstored id
                    // was asked about before.
                    result.held.clear();
                    leftAlone.add(result);
                    continue;
                }
                const int folderActive = ad.value(QStringLiteral("folderactive")).toInt();
                pending.counts[-2] -= 1;
                // The ad is stored in target but counted under folderactive when that is set:
                // folderactive 7 with folderold -9 raises 7, folderactive 0 with folderold 5
                // raises 5.
                pending.counts[folderActive != 0 ? folderActive : target] += 1;
            } else {
                if (!deleted.contains(id))
                    continue;   // told by the slice's result
                const QString external = text(ad, "externalid");
                if (h.state->currentFolderKind == -33 && !external.isEmpty()) {
                    // The part before the first underscore names the interface: "abc_12_3" gives
                    // "abc".
                    const QString uid = external.contains(QLatin1Char('_')) ? external.section(QLatin1Char('_'), 0, 0)
                                                                            : QString();
                    // Neighbouring ads of the same interface cause one update. Ads of two
                    // interfaces in turn cause repeated ones, which write the same value again.
                    if (uid != lastInterface) {
                        lastInterface = uid;
                        FolderSql::execCounted(db,
                                               QStringLiteral("UPDATE extapis SET extapis_lastrefresh = '' "
                                                              "WHERE extapis_uid = ?"),
                                               { uid });
                    }
                }
                // The folder stored in the row when it was deleted, which can differ from the
                // folder shown.
                const int adFolder = ad.value(QStringLiteral("folder")).toInt();
                if (!agents) {
                    // Files are only noted here and removed after the commit, because a rollback
                    // brings back rows but not files.
                    pending.pictures << qMakePair(PictureFiles::Kind::Thumbnail, thumbnailSource(ad));
                    pending.counts[adFolder] -= 1;
                    // An ad with an external id may be linked to further folders, and each of them
                    // loses one. The links must be read before they are deleted: an ad in folder 4
                    // linked to 8 and 9 lowers 4, 8 and 9 by 1 each.
                    if (!external.isEmpty()) {
                        QSqlQuery linked(db->database);
                        if (FolderSql::execBound(db, linked,
                                                 QStringLiteral("SELECT folders.id FROM folders, itemstofolders WHERE "
                                                                "folders.externalid = itemstofolders.folder_id AND "
                                                                "itemstofolders.item_id = ?"),
                                                 { external })) {
                            while (linked.next())
                                pending.counts[linked.value(0).toInt()] -= 1;
                        }
                        // Frees the result of the read before the same table is written to.
                        linked.finish();
                        FolderSql::execCounted(db, QStringLiteral("DELETE FROM itemstofolders WHERE item_id = ?"),
                                               { external });
                    }
                } else {
                    FolderSql::execCounted(db, QStringLiteral("INSERT INTO items_trash (itemid, folder) VALUES (?, ?)"),
                                           { text(ad, "itemid"), adFolder });
                    // Here the picture file goes along with the thumbnail; for the seller's own
                    // ads above only the thumbnail is noted.
                    pending.pictures << qMakePair(PictureFiles::Kind::AgentPicture, text(ad, "image"));
                    pending.pictures << qMakePair(PictureFiles::Kind::Thumbnail, thumbnailSource(ad));
                    // Search agent folders count unread ads, so deleting one already read leaves
                    // the number as it is.
                    if (ad.value(QStringLiteral("messageunread")).toInt() == 1)
                        pending.counts[adFolder] -= 1;
                }
            }
            // Reached only when the write took hold, as the cases that leave an ad alone continue
            // before this. The id is the list's own text, which removeRow needs to find the row.
            pending.removed << row.id;
        }
        // The chunks count ads; a chunk is committed only after its writes.
        for (int i = begin; complete && i < end; ++i)
            complete = chunks.next();
    }
    // Commits what the last, partly filled chunk still holds. The callback can run here too and
    // report a cancel when k is already n, which is why stopped is corrected further down.
    if (complete)
        complete = chunks.finish();

    // Filled from the committed totals only, so pictures of ads in a chunk that failed keep their
    // files.
    PictureFiles pictures(db);
    for (const auto &picture : qAsConst(done.pictures))
        pictures.add(picture.first, picture.second);
    takeOut(frame, done.removed, pictures);
    if (mode == Mode::Delete)
        db->addRemovedItemsNews(folder, done.removed);
    for (auto it = done.counts.cbegin(); it != done.counts.cend(); ++it) {
        // Moves that cancel each other out leave 0 and need no update.
        if (it.value() != 0)
            frame.folderCount(it.key(), it.value());
    }
    frame.end();
    progress.advance(1);
    // Every ad was written when the seller cancelled at the last chunk.
    stopped = stopped && k < n;
    const bool whole = complete && !stopped;
    if (h.updateStatusBar)
        h.updateStatusBar(tr("Fertig"), n, whole ? n : done.removed.size());
    h.list->setFocus();
    // A cancel and a failure are told separately, and both give the number of ads really handled,
    // not the number looked at.
    if (complete && stopped)
        showMessage(h.window,
                    tr("Abgebrochen: %1 von %2 Anzeigen wurden bearbeitet, die übrigen sind unverändert.")
                        .arg(done.removed.size())
                        .arg(n),
                    1);
    if (!complete)
        showMessage(h.window,
                    tr("Es wurden nur %1 von %2 Anzeigen bearbeitet, die übrigen sind unverändert. %3")
                        .arg(done.removed.size())
                        .arg(n)
                        .arg(chunks.error()),
                    1);

    const int withoutFolder = done.withoutFolder;
    if (withoutFolder == 1)
        showMessage(h.window,
                    tr("Bei einer Anzeige ist der ursprüngliche Ordner nicht mehr vorhanden, diese wurden in den "
                       "Vorlagenhauptordner verschoben"),
                    1);
    else if (withoutFolder > 1)
        showMessage(h.window,
                    tr("Bei %1 Anzeigen ist der ursprüngliche Ordner nicht mehr vorhanden, diese wurden in den "
                       "Vorlagenhauptordner verschoben")
                        .arg(withoutFolder),
                    1);
    if (held == 1)
        showMessage(h.window, tr("Eine Anzeige wird gerade inseriert, das Inserieren kann nicht mehr abgebrochen "
                                 "werden"),
                    1);
    else if (held > 1)
        showMessage(h.window,
                    tr("%1 Anzeigen werden gerade inseriert, das Inserieren kann nicht mehr abgebrochen werden")
                        .arg(held),
                    1);
    if (checking > 0)
        showMessage(h.window, Outbox::checkingMessage(checking), 1);
    AdActionFrame::tellLeftAlone(h.window, leftAlone);
}

// The question text also serves as the title of the confirmation. Unlike run(), the ads are
// removed all together or not at all, so one failed write leaves the whole selection in place.
void DeleteAction::reread(const QString &question)
{
    if (!h.db || !h.list || !h.state)
        return;
    Conversations *centre = h.conversations ? h.conversations() : nullptr;
    if (centre && !centre->isHidden()) {
        rereadConversations(centre, question);
        return;
    }
    if (!askQuestion(h.window, question,
                     tr("Die Anzeigen werden aus der Datenbank entfernt, aktive und reservierte Anzeigen werden beim "
                        "nächsten Sync neu eingelesen. Diese Aktion kann nicht rückgängig gemacht werden, "
                        "fortfahren?")))
        return;
    AdActionFrame frame(h);
    const QList<AdActionFrame::SelectedAd> selected = frame.selection();
    if (selected.isEmpty())
        return;
    Dbfunc *db = h.db;
    frame.begin();
    QStringList removed;
    int kept = 0;
    PictureFiles pictures(db);
    bool committed = false;
    QString failure;
    AdWriteResult leftAlone;
    {
        // The inner block ends the transaction before files are removed or messages are shown.
        FolderTransaction transaction(db);
        AdWrites writes(db);
        for (const AdActionFrame::SelectedAd &row : selected) {
            if (!transaction.isOpen())
                break;
            const QList<qlonglong> ids = AdSql::numericIds({ row.id });
            if (ids.isEmpty())
                continue;
            // Read before the removal, because the platform check and the thumbnail's name need
            // columns that are gone with the row. When no row is found, the removal below still
            // runs and its result decides what is told.
            const QVariantMap ad = AdSql::itemRow(db, ids.first());
            if (!ad.isEmpty() && onlyOnQuokaOrKalaydo(db, ids.first(), ad)) {
                ++kept;
                continue;
            }
            const AdWriteResult result = writes.remove(AdActionFrame::seen(row));
            // A database error undoes the ads removed so far and stops. An ad that was merely not
            // removed, a few lines down, is only noted and the loop goes on.
            if (!result.ok()) {
                failure = result.error;
                transaction.rollback();
                break;
            }
            if (!result.changed.contains(ids.first())) {
                leftAlone.add(result);
                continue;
            }
            FolderSql::execCounted(db, QStringLiteral("DELETE FROM items_images WHERE itemid = ?"), { ids.first() });
            if (!ad.isEmpty())
                pictures.add(PictureFiles::Kind::Thumbnail, thumbnailSource(ad));
            removed << row.id;
        }
        committed = transaction.commit();
        // The error of a failed write came first and is kept; the transaction's own text is used
        // only when there is none.
        if (failure.isEmpty())
            failure = transaction.error();
    }
    if (!committed) {
        // Every return after frame.begin() has to pass through frame.end(), here as well, where no
        // row was changed.
        frame.end();
        showMessage(h.window, failure, 1);
        return;
    }
    takeOut(frame, removed, pictures);
    // One change for the whole selection: three removed ads lower the shown folder's count by 3.
    frame.folderCount(UploadAction::shownSourceFolder(*h.state), -removed.size());
    if (db->isMySql) {
        for (const QString &id : qAsConst(removed))
            db->addRemovedItemNews(h.state->currentFolder, id);
    }
    frame.end();
    if (kept == 1)
        showMessage(h.window,
                    tr("Eine Anzeige ist nur auf Quoka oder kalaydo online und wurde nicht entfernt, da sie beim "
                       "nächsten Sync nicht vollständig neu eingelesen wird"),
                    1);
    else if (kept > 1)
        showMessage(h.window,
                    tr("%1 Anzeigen sind nur auf Quoka oder kalaydo online und wurden nicht entfernt, da sie beim "
                       "nächsten Sync nicht vollständig neu eingelesen werden")
                        .arg(kept),
                    1);
    AdActionFrame::tellLeftAlone(h.window, leftAlone);
}

void DeleteAction::rereadConversations(Conversations *centre, const QString &question)
{
    if (!askQuestion(h.window, question,
                     tr("Die Nachrichten werden aus der Datenbank entfernt und ggf. beim nächsten Sync neu "
                        "eingelesen. Diese Aktion kann nicht rückgängig gemacht werden, fortfahren?")))
        return;
    QListWidget *list = centre->messageList();
    const QList<QListWidgetItem *> selected = list->selectedItems();
    if (selected.isEmpty())
        return;
    // The loop below lets events run, so the list is disabled to keep the seller from clicking in
    // it while its entries are being deleted.
    list->setEnabled(false);
    // Row number to select afterwards. With rows 4 and 5 selected and 4 listed first, row 4 is
    // then the former row 6.
    const int first = list->row(selected.first());
    const int scroll = list->verticalScrollBar()->value();
    list->setAutoScroll(false);
    PictureFiles pictures(h.db);
    for (QListWidgetItem *entry : selected) {
        const QList<qlonglong> ids = AdSql::numericIds({ entry->data(Qt::UserRole + 6).toString() });
        // Taken before the row goes: a list row may read its columns only
        // when first asked.
        const QString picture = entry->data(Qt::DecorationRole).toString();
        // Each deletion stands on its own, without a surrounding transaction. Only a negative
        // result is a failure; 0 means the conversation was already gone, and its entry leaves the
        // list as well.
        if (ids.isEmpty() || FolderSql::execCounted(h.db, QStringLiteral("DELETE FROM conversationsx WHERE id = ?"),
                                                    { ids.first() })
                < 0) {
            showMessage(h.window,
                        DbErrorText::withDriverText(
                            tr("Die Unterhaltung konnte nicht aus der Datenbank entfernt werden."),
                            ids.isEmpty() ? QString() : h.db->lastError),
                        0);
            // The entry stays in the list and the others are still worked through, so several
            // failures show several messages.
            continue;
        }
        pictures.add(PictureFiles::Kind::MessagePicture, picture);
        // Deleting a QListWidgetItem also takes it out of its list, so the row numbers after it
        // move up by one.
        delete entry;
        QCoreApplication::processEvents();
    }
    // Done once after the loop: a picture shared by two removed conversations is unused only when
    // both rows are gone.
    pictures.removeUnused();
    list->verticalScrollBar()->setValue(scroll);
    selectListRow(list, first);
    // Switched back on only after the scroll position and the selection are set, so that neither
    // the deletions nor the new selection make the list jump.
    list->setAutoScroll(true);
    list->setEnabled(true);
    if (h.wakeMessages)
        h.wakeMessages();
}
