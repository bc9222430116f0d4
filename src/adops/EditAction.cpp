#include "EditAction.h"

#include "AdActionFrame.h"
#include "AdSql.h"
#include "BrowserAction.h"
#include "Outbox.h"

#include "adlist/ItemListRole.h"
#include "adlist/ItemListWidget.h"
#include "common/HttpHelpers.h"
#include "db/AdWrites.h"
#include "db/DbErrorText.h"
#include "db/Dbfunc.h"
#include "folders/AdListState.h"
#include "db/FolderSql.h"
#include "widgets/MessageBoxes.h"

QStringList EditAction::withoutCheckedAds(const QStringList &ids)
{
    // An ad whose cut-off publication is being checked is compared by its
    // texts: a change now could make the check miss its listing.
    QStringList left;
    int checking = 0;
    for (const QString &id : ids) {
        const QList<qlonglong> numeric = AdSql::numericIds({ id });
        const Outbox::Hold hold = numeric.isEmpty() ? Outbox::Hold::None : Outbox::holdOf(h.db, numeric.first());
        if (hold == Outbox::Hold::Checking || hold == Outbox::Hold::CheckRefused)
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
    if (h.runEditor(ids))
        afterSave(ids);
}

void EditAction::editAd(const QString &itemId)
{
    if (!h.db || !h.runEditor || AdSql::numericIds({ itemId }).isEmpty())
        return;
    if (withoutCheckedAds({ itemId }).isEmpty())
        return;
    if (h.runEditor({ itemId }))
        afterSave({ itemId });
}

void EditAction::afterSave(const QStringList &ids)
{
    Dbfunc *db = h.db;
    const QString waiting = Outbox::waitingState(Outbox::Kind::NewListing);
    AdActionFrame frame(h);
    if (h.list)
        frame.begin();
    int moved = 0, requeued = 0, held = 0, checking = 0;
    QStringList refresh, leaving, waitingRows;
    QList<qlonglong> unstored;
    QString failure;
    bool failed = false;
    QMap<int, int> counts;
    // Moved meanwhile, gone, or held while online: told once.
    AdWriteResult leftAlone;
    // A held ad keeps its place; the seller is told by the kind of hold.
    const auto countHold = [&](qlonglong id) {
        const Outbox::Hold hold = Outbox::holdOf(db, id);
        if (hold == Outbox::Hold::UnstoredId)
            unstored << id;
        else if (hold == Outbox::Hold::Checking || hold == Outbox::Hold::CheckRefused)
            ++checking;
        else
            ++held;
    };
    {
        FolderTransaction transaction(db);
        AdWrites writes(db);
        for (const QString &text : transaction.isOpen() ? ids : QStringList()) {
            const DbRows rows = frame.joinedRows(text, true);
            // A failed read (a lost connection) is no vanished ad: the step
            // stops and nothing of it stays.
            if (db->failedInTransaction())
                break;
            if (rows.isEmpty())
                continue;
            const qlonglong id = text.trimmed().toLongLong();
            const DbRow &first = rows.first();
            // The ad's own folder decides, not the folder shown.
            const int folder = first.value(QStringLiteral("folder")).toInt();
            if (folder == -9 || folder == -7) {
                bool changed = false;
                for (const DbRow &row : rows) {
                    for (const char *flag : { "ip_do_update", "do_update_ebay", "do_update_marktde", "do_update_quoka" })
                        changed = changed || row.value(QLatin1String(flag)).toInt() == 1;
                }
                if (!changed) {
                    refresh << text;
                    continue;
                }
                const AdWriteResult result = writes.queue(
                    AdSelection::seenIn({ id }, folder),
                    { { QStringLiteral("folderold"), folder }, { QStringLiteral("pcname"), localHostName() },
                      { QStringLiteral("lasterror"), waiting }, { QStringLiteral("do_update"), 0 } });
                if (!result.changed.contains(id)) {
                    if (result.held.isEmpty())
                        leftAlone.add(result);
                    else
                        countHold(id);
                    refresh << text;
                    continue;
                }
                const int folderActive = first.value(QStringLiteral("folderactive")).toInt();
                counts[folder == -9 && folderActive >= 1 ? folderActive : folder] -= 1;
                counts[-2] += 1;
                leaving << text;
                ++moved;
            } else if (folder == -2) {
                refresh << text;
                const AdWriteResult result = writes.setStates(
                    AdSelection::seenIn({ id }, -2),
                    { { QStringLiteral("lasterror"), waiting }, { QStringLiteral("is_edit"), 0 } });
                if (result.changed.contains(id)) {
                    waitingRows << text;
                    ++requeued;
                } else if (result.held.isEmpty()) {
                    leftAlone.add(result);
                } else {
                    countHold(id);
                }
            } else {
                refresh << text;
            }
        }
        const QString readFailure = db->failedInTransaction() ? db->lastError : QString();
        if (!readFailure.isEmpty())
            transaction.rollback();
        if (!readFailure.isEmpty() || !transaction.commit()) {
            moved = requeued = held = checking = 0;
            counts.clear();
            leaving.clear();
            waitingRows.clear();
            unstored.clear();
            leftAlone = AdWriteResult();
            failed = true;
            failure = readFailure.isEmpty() ? transaction.reason() : readFailure;
        }
    }
    if (h.list) {
        for (const QString &id : qAsConst(refresh))
            frame.refreshRow(id, true);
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
    if (failed)
        showMessage(h.window,
                    DbErrorText::withDriverText(
                        tr("Die Änderung konnte nicht in den Anzeigenausgang übernommen werden; keine der Anzeigen "
                           "wurde verschoben."),
                        failure),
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
