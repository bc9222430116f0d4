#include "EditAction.h"

#include "AdActionFrame.h"
#include "AdSql.h"
#include "BrowserAction.h"
#include "Outbox.h"

#include "adlist/ItemListReader.h"
#include "adlist/ItemListRole.h"
#include "adlist/ItemListWidget.h"
#include "common/HttpHelpers.h"
#include "db/AdHold.h"
#include "db/AdWrites.h"
#include "db/DbErrorText.h"
#include "db/Dbfunc.h"
#include "folders/AdListState.h"
#include "db/FolderSql.h"
#include "widgets/ActionProgress.h"
#include "widgets/MessageBoxes.h"

#include <QDebug>
#include <QSet>
#include <QSqlQuery>

#include <memory>

namespace {

// The holds of the ads, read a batch a statement (a free or gone ad has
// none); only the held rows come back.
QHash<qlonglong, AdHold::Kind> holdsOf(Dbfunc *db, const QList<qlonglong> &ids)
{
    QHash<qlonglong, AdHold::Kind> holds;
    for (int begin = 0; begin < ids.size(); begin += AdWrites::kBatch) {
        const QList<QVariantMap> rows =
            FolderSql::selectBound(db,
                                   QStringLiteral("SELECT id, is_edit FROM items WHERE id IN (%1) AND ")
                                           .arg(FolderSql::idList(ids.mid(begin, AdWrites::kBatch)))
                                       + AdHold::heldCondition(),
                                   {});
        for (const QVariantMap &row : rows) {
            const AdHold::Kind kind = AdHold::kindOf(row.value(QStringLiteral("is_edit")).toInt());
            if (kind != AdHold::Kind::None)
                holds.insert(row.value(QStringLiteral("id")).toLongLong(), kind);
        }
    }
    return holds;
}

// Online ads queued a statement: a batch of the door's (its statements cost
// about the same for a few ads as for a full batch); between two, the
// progress is told and its "Abbrechen" heard, several times a second.
constexpr int kQueueSlice = AdWrites::kBatch;

bool isChecked(AdHold::Kind kind)
{
    return kind == AdHold::Kind::Checking || kind == AdHold::Kind::CheckRefused;
}

// What the decision after a save needs of an ad: where it lies and whether
// the save marked a platform as changed.
struct SavedAd
{
    int folder = 0;
    int folderActive = 0;
    bool changed = false;
};

// The saved ads that are still stored, read a few hundred a statement, one
// row each: where the ad lies, and whether the save marked a platform as
// changed (in its own columns or, online, in any of its platform rows: only
// online ads are queued); false when a read failed.
bool readSaved(Dbfunc *db, const QList<qlonglong> &ids, QHash<qlonglong, SavedAd> *saved)
{
    for (int begin = 0; begin < ids.size(); begin += AdWrites::kBatch) {
        const ItemListQuery query{
            QStringLiteral("SELECT id, folder, folderactive, (do_update_ebay = 1 OR do_update_marktde = 1 OR "
                           "do_update_quoka = 1 OR (folder IN (-9, -7) AND EXISTS (SELECT 1 FROM ip_items_platforms WHERE "
                           "ip_parentid = items.id AND ip_do_update = 1))) FROM items WHERE id IN (%1)")
                .arg(FolderSql::idList(ids.mid(begin, AdWrites::kBatch))),
            {}
        };
        const bool read = ItemListReader::run(*db, query, {}, [saved](const QSqlQuery &q) {
            SavedAd &ad = (*saved)[q.value(0).toLongLong()];
            ad.folder = q.value(1).toInt();
            ad.folderActive = q.value(2).toInt();
            ad.changed = q.value(3).toInt() == 1;
        });
        if (!read)
            return false;
    }
    return true;
}

// After a queue whose COMMIT answer was lost: which of the ads stand in the
// outbox now (looked false when that could not be read).
QList<qlonglong> movedToOutbox(Dbfunc *db, const QStringList &queued, bool *looked)
{
    *looked = queued.isEmpty();
    if (queued.isEmpty())
        return {};
    qWarning() << "Queue of edited ads: the answer to its COMMIT was lost, reading what stands";
    return FolderSql::itemIdsWhere(db,
                                   QStringLiteral("id IN (%1) AND folder = -2").arg(FolderSql::idList(AdSql::numericIds(queued)))
                                       + FolderSql::settledRead(db),
                                   {}, looked);
}

} // namespace

QStringList EditAction::withoutCheckedAds(const QStringList &ids)
{
    // An ad whose cut-off publication is being checked is compared by its
    // texts: a change now could make the check miss its listing.
    QStringList left;
    int checking = 0;
    const QHash<qlonglong, AdHold::Kind> holds = holdsOf(h.db, AdSql::numericIds(ids));
    for (const QString &id : ids) {
        const QList<qlonglong> numeric = AdSql::numericIds({ id });
        if (!numeric.isEmpty() && isChecked(holds.value(numeric.first(), AdHold::Kind::None)))
            ++checking;
        else
            left << id;
    }
    if (checking > 0)
        showMessage(h.window, Outbox::checkingMessage(checking), 1);
    return left;
}

void EditAction::run()
{
    if (!h.db || !h.list || !h.state || !h.runEditor)
        return;
    const QList<QTreeWidgetItem *> selected = h.list->selectedItems();
    if (selected.isEmpty())
        return;
    if (h.state->isSearchAgentFolder()) {
        BrowserAction(h).openPages();
        return;
    }
    QStringList ids;
    for (QTreeWidgetItem *row : selected)
        ids << row->data(0, IdRole).toString();
    ids = withoutCheckedAds(ids);
    if (ids.isEmpty())
        return;
    std::unique_ptr<ActionProgress> progress;
    if (h.runEditor(ids, &progress))
        afterSave(ids, std::move(progress));
}

void EditAction::editAd(const QString &itemId)
{
    if (!h.db || !h.runEditor || AdSql::numericIds({ itemId }).isEmpty())
        return;
    if (withoutCheckedAds({ itemId }).isEmpty())
        return;
    std::unique_ptr<ActionProgress> progress;
    if (h.runEditor({ itemId }, &progress))
        afterSave({ itemId }, std::move(progress));
}

void EditAction::afterSave(const QStringList &ids, std::unique_ptr<ActionProgress> progress)
{
    Dbfunc *db = h.db;
    const QString waiting = Outbox::waitingState(Outbox::Kind::NewListing);
    AdActionFrame frame(h);
    if (h.list)
        frame.begin();
    // Over the outbox's writes and the list's refresh, opened once the
    // saved ads are read (or the editor's, going on): each ad is a step of
    // the one or the other (an ad queued again of both). "Abbrechen" while
    // the outbox is written undoes all of that (the editor's save stands)
    // and loads the list anew; during the refresh it stops that
    // (refreshRows).
    bool cancelled = false;
    int moved = 0, requeued = 0, held = 0, checking = 0;
    QStringList refresh, leaving, waitingRows;
    QList<qlonglong> unstored;
    QString failure;
    bool failed = false;
    bool lostLookedUp = false;   // the COMMIT's answer was lost, what stands looked up
    QMap<int, int> counts;
    // Moved meanwhile, gone, or held while online: told once.
    AdWriteResult leftAlone;
    {
        FolderTransaction transaction(db);
        AdWrites writes(db);
        // The ads by their own folder (not the folder shown), read a few
        // hundred a statement.
        QHash<qlonglong, SavedAd> saved;
        bool read = transaction.isOpen() && readSaved(db, AdSql::numericIds(ids), &saved);
        QMap<int, QList<qlonglong>> toQueue;   // online ads the save changed, by folder
        QList<qlonglong> inOutbox;
        for (const QString &text : transaction.isOpen() ? ids : QStringList()) {
            const QList<qlonglong> numeric = AdSql::numericIds({ text });
            if (numeric.isEmpty() || !saved.contains(numeric.first()))
                continue;
            const SavedAd &ad = saved.value(numeric.first());
            if ((ad.folder == -9 || ad.folder == -7) && ad.changed)
                toQueue[ad.folder] << numeric.first();
            else if (ad.folder == -2)
                inOutbox << numeric.first();
        }
        const int steps = int(ids.size() + inOutbox.size());
        if (progress)
            progress->goOn(tr("Anzeigen werden aktualisiert..."), steps);
        else
            progress = std::make_unique<ActionProgress>(h.list ? static_cast<QWidget *>(h.list) : h.window,
                                                        tr("Anzeigen werden aktualisiert..."), steps);
        AdWriteResult written;
        for (auto it = toQueue.cbegin(); read && !cancelled && written.ok() && it != toQueue.cend(); ++it) {
            for (int begin = 0; !cancelled && written.ok() && begin < it.value().size(); begin += kQueueSlice) {
                const QList<qlonglong> slice = it.value().mid(begin, kQueueSlice);
                const AdWriteResult result = writes.queue(
                    AdSelection::seenIn(slice, it.key()),
                    { { QStringLiteral("folderold"), it.key() }, { QStringLiteral("pcname"), localHostName() },
                      { QStringLiteral("lasterror"), waiting }, { QStringLiteral("do_update"), 0 } });
                written.add(result);
                for (qlonglong id : result.changed) {
                    const SavedAd &ad = saved.value(id);
                    counts[ad.folder == -9 && ad.folderActive >= 1 ? ad.folderActive : ad.folder] -= 1;
                    counts[-2] += 1;
                    leaving << QString::number(id);
                    ++moved;
                }
                cancelled = !progress->advance(int(slice.size()));
            }
        }
        if (read && !cancelled && written.ok() && !inOutbox.isEmpty()) {
            const AdWriteResult result = writes.setStates(
                AdSelection::seenIn(inOutbox, -2),
                { { QStringLiteral("lasterror"), waiting }, { QStringLiteral("is_edit"), 0 } });
            written.add(result);
            for (qlonglong id : result.changed)
                waitingRows << QString::number(id);
            requeued = int(result.changed.size());
            cancelled = !progress->advance(int(inOutbox.size()));
        }
        // A held ad keeps its place; the seller is told by the kind of hold.
        const QHash<qlonglong, AdHold::Kind> holds = holdsOf(db, written.held);
        for (qlonglong id : qAsConst(written.held)) {
            const AdHold::Kind kind = holds.value(id, AdHold::Kind::Publishing);
            if (kind == AdHold::Kind::UnstoredId)
                unstored << id;
            else if (isChecked(kind))
                ++checking;
            else
                ++held;
        }
        leftAlone.moved = written.moved;
        leftAlone.gone = written.gone;
        const QSet<QString> leave(leaving.cbegin(), leaving.cend());
        for (const QString &text : transaction.isOpen() ? ids : QStringList()) {
            const QList<qlonglong> numeric = AdSql::numericIds({ text });
            if (!numeric.isEmpty() && saved.contains(numeric.first()) && !leave.contains(QString::number(numeric.first())))
                refresh << text;
        }
        // A failed read or write (a lost connection) is no vanished ad: the
        // step stops and nothing of it stays.
        QString stepFailure;
        if (transaction.isOpen() && !read)
            stepFailure = db->lastError;
        else if (!written.ok())
            stepFailure = written.error;
        if (!stepFailure.isEmpty() || cancelled)
            transaction.rollback();
        if (cancelled || !stepFailure.isEmpty() || !transaction.commit()) {
            // The COMMIT's answer lost: the moves may stand, looked up
            // before anything is told.
            const bool lost = !cancelled && stepFailure.isEmpty() && transaction.answerLost();
            bool looked = false;
            const QList<qlonglong> stood = lost ? movedToOutbox(db, leaving, &looked) : QList<qlonglong>();
            moved = requeued = held = checking = 0;
            counts.clear();
            leaving.clear();
            waitingRows.clear();
            unstored.clear();
            leftAlone = AdWriteResult();
            // The editor's own save stands: every row shows it.
            refresh = ids;
            failed = !cancelled;
            if (failed)
                failure = stepFailure.isEmpty() ? transaction.reason() : stepFailure;
            if (looked) {
                failed = false;
                lostLookedUp = true;
                for (qlonglong id : stood) {
                    const SavedAd &ad = saved.value(id);
                    counts[ad.folder == -9 && ad.folderActive >= 1 ? ad.folderActive : ad.folder] -= 1;
                    counts[-2] += 1;
                    leaving << QString::number(id);
                    refresh.removeAll(QString::number(id));
                    ++moved;
                }
            }
        }
    }
    if (cancelled) {
        // The editor's save stands; the rows show it with a reload.
        frame.reloadList();
    } else if (h.list) {
        if (frame.refreshRows(refresh, progress.get()) == AdActionFrame::Refresh::Reloaded) {
            // The reload shows them where they are stored, as they are.
            waitingRows.clear();
            leaving.clear();
        }
        for (const QString &id : qAsConst(waitingRows)) {
            if (QTreeWidgetItem *row = h.list->findRowById(id))
                row->setData(0, LastErrorRole, waiting);
        }
        for (const QString &id : qAsConst(leaving))
            frame.removeRow(id);
    }
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        frame.folderCount(it.key(), it.value());
    if (h.list)
        frame.end();
    if (h.trayMessage) {
        if (moved > 0)
            h.trayMessage(tr("Anzeigen jetzt im Ausgang"),
                          tr("Die ausgewählen Anzeigen wurden zur Aktualisierung in den Anzeigenausgang verschoben"));
        else if (requeued > 0)
            h.trayMessage(tr("Anzeigen werden aktualisiert"),
                          tr("Die ausgewählen Anzeigen wurden erneut zur Aktualisierung hinzugefügt"));
    }
    if (cancelled)
        showMessage(h.window,
                    tr("Abgebrochen: Die Änderungen sind gespeichert, aber keine der Anzeigen wurde zur "
                       "Aktualisierung in den Anzeigenausgang übernommen; die Liste wird neu geladen."),
                    0);
    if (failed && DbErrorText::saysAnswerLost(failure))
        showMessage(h.window,
                    failure + QStringLiteral("\n\n")
                        + tr("Ob die Anzeigen in den Anzeigenausgang übernommen wurden, lässt sich gerade nicht "
                             "nachsehen; die Liste zeigt sie wie vor dem Speichern, bis sie neu geladen wird."),
                    1);
    else if (failed)
        showMessage(h.window,
                    DbErrorText::withDriverText(
                        tr("Die Änderung konnte nicht in den Anzeigenausgang übernommen werden; keine der Anzeigen "
                           "wurde verschoben."),
                        failure),
                    1);
    if (lostLookedUp)
        showMessage(h.window,
                    tr("Die Verbindung zum Datenbankserver brach ab, bevor er die Übernahme in den Anzeigenausgang "
                       "bestätigt hat; nachgesehen: %n Anzeige(n) sind im Anzeigenausgang, die Liste zeigt den "
                       "gespeicherten Stand.",
                       nullptr, moved),
                    1);
    if (held > 0)
        showMessage(h.window,
                    tr("%n Anzeige(n) werden gerade inseriert und wurden nicht erneut hinzugefügt", nullptr, held), 1);
    if (checking > 0)
        showMessage(h.window, Outbox::checkingMessage(checking), 1);
    AdActionFrame::tellLeftAlone(h.window, leftAlone);
    if (!unstored.isEmpty())
        showMessage(h.window,
                    tr("Die Änderungen sind gespeichert, gehen aber nicht auf die Plattform: diese Anzeigen hat die "
                       "Plattform schon angenommen, ihre Anzeigen-ID konnte aber nicht gespeichert werden, und sie "
                       "werden nicht erneut inseriert, damit sie nicht doppelt online gehen:\n\n%1\n\nPrüfe auf der "
                       "Plattform, ob die Anzeige dort online ist. Mit \"Inserieren abbrechen\" gibst Du sie frei und "
                       "legst sie in ihren Ordner zurück.")
                        .arg(Outbox::unstoredIdLines(db, unstored)),
                    1);
    if (h.wakePublisher)
        h.wakePublisher();
}
