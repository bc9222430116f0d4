// Archive, restore, permanent delete and block: the actions that walk over
// the selected conversations and reach their marketplaces.
#include "Conversations.h"
#include "ui_Conversations.h"

#include "ConversationListRole.h"
#include "ConversationPlatform.h"
#include "common/HttpHelpers.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "widgets/MessageBoxes.h"
#include "widgets/PeerBatch.h"
#include "widgets/WidgetHelpers.h"

#include <QScrollBar>

using namespace ConversationListRole;

namespace {

// Conversations that are blocked get this folder number. Archiving, restoring and deleting compare
// a row's folder with it, because only for this folder do they emit folderCountChange themselves.
constexpr int kBlockedFolder = -50;

} // namespace

// The selection is taken as ids: an item may be deleted and made anew
// while a platform call or a question waits (a new message, the workstation
// poll, the end of a send), so every step looks its row up again.
QStringList Conversations::selectedIds() const
{
    QStringList ids;
    for (QListWidgetItem *item : ui->messagelist->selectedItems())
        ids << item->data(Id).toString();
    return ids;
}

// Freezes the selection and the view before a loop that takes rows out. Each call needs a matching
// endWalk, otherwise the list's auto scroll stays off. firstRow is the row of the first item the
// list reports, or -1 when nothing is selected.
Conversations::SelectionWalk Conversations::beginWalk()
{
    SelectionWalk walk;
    const QList<QListWidgetItem *> selected = ui->messagelist->selectedItems();
    walk.ids = selectedIds();
    if (!selected.isEmpty())
        walk.firstRow = ui->messagelist->row(selected.first());
    walk.scroll = ui->messagelist->verticalScrollBar()->value();
    ui->messagelist->setAutoScroll(false);
    return walk;
}

// Puts the view back after the loop. firstRow is a position and not a conversation: if rows 3 and
// 4 were removed and 3 was reported first, row 3 now holds what was row 5, so the selection moves
// on to the next conversation.
void Conversations::endWalk(const SelectionWalk &walk)
{
    ui->messagelist->verticalScrollBar()->setValue(walk.scroll);
    selectListRow(ui->messagelist, walk.firstRow);
    // Auto scroll comes back last, so that a change of the current row above cannot move the
    // scroll position just restored.
    ui->messagelist->setAutoScroll(true);
}

// Removes one row from the list only; the database is the caller's business. An id without a row
// is ignored, as the row may have vanished during a platform call. Item pointers to this row are
// dangling afterwards.
void Conversations::takeOutRow(const QString &id)
{
    QListWidgetItem *item = rowById(id);
    if (!item)
        return;
    QAbstractItemModel *model = ui->messagelist->model();
    emit model->layoutAboutToBeChanged();
    // takeItem hands the item's ownership to the caller, so it has to be deleted here.
    delete ui->messagelist->takeItem(ui->messagelist->row(item));
    emit model->layoutChanged();
}

// Copies the values out of the item instead of keeping a pointer, so they stay usable after the
// item is deleted. Without a row, found is false, the texts are empty and the numbers are 0.
Conversations::RowFacts Conversations::factsOf(const QString &id) const
{
    RowFacts facts;
    if (QListWidgetItem *item = rowById(id)) {
        facts.found = true;
        facts.title = item->data(Title).toString();
        facts.dateText = item->data(DateText).toString();
        facts.unread = item->data(Unread).toInt();
        facts.folder = item->data(Folder).toInt();
        facts.account = item->data(Account).toString();
        facts.cid = item->data(Cid).toString();
    }
    return facts;
}

// One message for the whole walk, with a line per conversation. It fits only callers that go on
// with the local change after a failed call, since the text says so.
void Conversations::reportFailedCalls(const QStringList &lines)
{
    if (lines.isEmpty())
        return;
    showMessage(this,
                tr("Bei diesen Konversationen konnte die Plattform nicht erreicht werden oder hat abgelehnt; "
                   "sie wurden nur im Programm geändert:\n\n%1")
                    .arg(lines.join(QLatin1Char('\n'))),
                1);
}

// Callers skip the row on true but keep looping, so after a cancel the rest of the loop just
// gathers the titles of the untouched conversations.
bool Conversations::CancelledWalk::passOver(const PeerBatch &calls, const RowFacts &facts)
{
    if (!calls.stopped())
        return false;
    untouched << rowTitle(facts);
    return true;
}

// An unknown outcome is not a failure: a refused call still leads to the local change, while an
// unknown one must leave database and row alone. Callers therefore test this before they look at
// outcome.ok.
bool Conversations::CancelledWalk::leftOpen(const ConversationPlatform::Outcome &outcome, const RowFacts &facts)
{
    if (!outcome.unknown)
        return false;
    unknown << rowTitle(facts);
    return true;
}

void Conversations::CancelledWalk::tell(Conversations *window) const
{
    if (unknown.isEmpty() && untouched.isEmpty())
        return;
    ConversationPlatform::tellCancelled(window, unknown, untouched);
    // The message round shows what the platforms did.
    if (!unknown.isEmpty())
        emit window->DoMessagesNow(true);
}

// The fallback also covers facts of a row that was not found, whose title is empty.
QString Conversations::rowTitle(const RowFacts &facts)
{
    return facts.title.isEmpty() ? tr("Konversation") : facts.title;
}

QString Conversations::failureLine(const RowFacts &facts, const QString &error)
{
    return rowTitle(facts) + QStringLiteral(": ") + error;
}

// Works in both directions: with ShowArchiv checked it restores, otherwise it archives. The widget
// is disabled during the loop so that the user cannot change the list or the view while a platform
// call waits.
void Conversations::on_convActionArchivieren_triggered()
{
    setEnabled(false);
    const SelectionWalk walk = beginWalk();
    QStringList failed;
    CancelledWalk cancelled;
    PeerBatch calls(this);
    for (int i = 0; i < walk.ids.size(); ++i) {
        const QString &id = walk.ids.at(i);
        // Read before the call: the row may be gone when it returns.
        const RowFacts before = factsOf(id);
        if (!before.found)
            continue;
        if (cancelled.passOver(calls, before))
            continue;
        calls.setProgress(i, walk.ids.size());
        // Restoring is purely local, no platform is called. The count mirrors archiving: an unread
        // conversation in folder -50 gives -1 when archived and +1 when restored.
        if (ui->ShowArchiv->isChecked()) {
            FolderSql::execCounted(db, QStringLiteral("UPDATE conversationsx SET archiv = 0 WHERE id = ?"), { id.toLongLong() });
            if (before.folder == kBlockedFolder && before.unread == 1)
                emit folderCountChange(kBlockedFolder, 1);
        } else {
            const ConversationPlatform::Outcome outcome = ConversationPlatform::run(
                calls, db, id, before.account, before.cid, ConversationPlatform::Action::Archive);
            if (cancelled.leftOpen(outcome, before))
                continue;
            // A refusal is only noted; the conversation is archived here all the same.
            if (!outcome.ok)
                failed << failureLine(before, outcome.error);
            FolderSql::execCounted(db, QStringLiteral("UPDATE conversationsx SET archiv = 1 WHERE id = ?"), { id.toLongLong() });
            if (before.folder == kBlockedFolder && before.unread == 1)
                emit folderCountChange(kBlockedFolder, -1);
        }
        // The row goes in either direction, since its conversation no longer belongs to the view
        // shown.
        takeOutRow(id);
    }
    setEnabled(true);
    endWalk(walk);
    reportFailedCalls(failed);
    cancelled.tell(this);
}

void Conversations::archiveSelected()
{
    on_convActionArchivieren_triggered();
}

// Deletes the local record even when the platform refuses; only a cancelled or cut-off call spares
// it. Nothing is touched before the question is confirmed.
void Conversations::on_convActionKonversation_dauerhaft_l_schen_triggered()
{
    if (!askQuestion(this, tr("Bestätigung"),
                     tr("Dauerhaft löschen heißt, sowohl im Kalvento als auch auf der jeweiligen Plattform. Die "
                        "Konversation ist damit nicht wieder herstellbar, bist Du sicher?")))
        return;
    const SelectionWalk walk = beginWalk();
    setEnabled(false);
    QStringList failed;
    CancelledWalk cancelled;
    PeerBatch calls(this);
    for (int i = 0; i < walk.ids.size(); ++i) {
        const QString &id = walk.ids.at(i);
        const RowFacts before = factsOf(id);
        if (!before.found)
            continue;
        if (cancelled.passOver(calls, before))
            continue;
        calls.setProgress(i, walk.ids.size());
        const bool archive = ui->ShowArchiv->isChecked();
        // In the archive view the platform's copy went when it was archived.
        const ConversationPlatform::Outcome outcome = archive
            ? ConversationPlatform::resolve(db, id, before.account, before.cid, ConversationPlatform::Action::Archive)
            : ConversationPlatform::run(calls, db, id, before.account, before.cid, ConversationPlatform::Action::Archive);
        if (cancelled.leftOpen(outcome, before))
            continue;
        if (!outcome.ok)
            failed << failureLine(before, outcome.error);
        // The key hashes both values joined without a separator: platform id "123" and date text
        // "x" give the MD5 of "123x". Whoever looks an entry up must build the same string.
        // Without an account no entry is written.
        if (outcome.accountFound)
            db->insertRecord({ { QStringLiteral("messageid"), md5Hex(outcome.platformId + before.dateText) } },
                             QStringLiteral("message_trash"));
        // Archiving lowered the count already: only the normal view lowers it.
        if (!archive && before.folder == kBlockedFolder && before.unread == 1)
            emit folderCountChange(kBlockedFolder, -1);
        FolderSql::execCounted(db, QStringLiteral("DELETE FROM conversationsx WHERE id = ?"), { id.toLongLong() });
        // For id 42 the other workstations receive "convremove:42:0".
        db->notifyWorkstations(QStringLiteral("convremove:") + id + QStringLiteral(":0"));
        takeOutRow(id);
    }
    setEnabled(true);
    endWalk(walk);
    reportFailedCalls(failed);
    cancelled.tell(this);
}

void Conversations::on_ButtonBlock_clicked()
{
    on_convActionBlockieren_triggered();
}

// Unlike the other walks this one reads the full database record, because role, platform and user
// ids are not among the row facts. The report question is asked once and its answer holds for
// every selected conversation.
void Conversations::on_convActionBlockieren_triggered()
{
    if (!askQuestion(this, tr("Blockieren bestätigen"),
                     tr("Diese Aktion kann nicht rückgängig gemacht werden, bist Du Dir sicher?")))
        return;
    const bool report = askQuestion(this, tr("Nutzer melden"),
                                    tr("Möchtest Du diesen Benutzer zusätzlich der jeweiligen Plattform melden?"));
    const SelectionWalk walk = beginWalk();
    CancelledWalk cancelled;
    PeerBatch calls(this);
    for (int i = 0; i < walk.ids.size(); ++i) {
        const QString &id = walk.ids.at(i);
        const QList<QVariantMap> rows =
            FolderSql::selectBound(db, QStringLiteral("SELECT * FROM conversationsx WHERE id = ?"), { id.toLongLong() });
        // The database record decides whether the conversation is handled. A missing list row does
        // not stop it; its title then falls back to the general word.
        if (rows.isEmpty())
            continue;
        const RowFacts before = factsOf(id);
        if (cancelled.passOver(calls, before))
            continue;
        calls.setProgress(i, walk.ids.size());
        const QVariantMap row = rows.first();
        // The lambda refers to this iteration's row and yields an empty string for a column that
        // is absent.
        auto column = [&row](const char *name) { return row.value(QLatin1String(name)).toString(); };
        const ConversationPlatform::Outcome outcome = ConversationPlatform::run(
            calls, db, id, column("account"), column("cid"), ConversationPlatform::Action::Block, report);
        if (cancelled.leftOpen(outcome, before))
            continue;
        // A refusal is settled per conversation rather than collected for the end: declining
        // leaves this one unchanged and the loop goes on with the next.
        if (!outcome.ok) {
            QString question = tr("Die Nachricht kann nicht blockiert werden (%1), soll ich sie hier dennoch archivieren?");
            question.replace(QStringLiteral("%1"), outcome.error);
            if (!askQuestion(this, tr("Nachricht blockieren"), question))
                continue;
        }
        // The blacklist needs the other party. With the role "Seller" in any case that is the
        // buyer; every other value, an empty one included, selects the seller's columns.
        const bool seller = column("role").toLower() == QLatin1String("seller");
        QString userId = seller ? column("useridbuyer") : column("useridseller");
        const QString userName = seller ? column("buyername") : column("sellername");
        // For this platform the entry is keyed by cidlong instead of a user id; the name stays as
        // chosen above.
        if (column("platform") == QLatin1String("Quoka"))
            userId = column("cidlong");
        db->addBlacklistEntry(userId, column("platform"), userName);
        FolderSql::execCounted(db, QStringLiteral("UPDATE conversationsx SET folder = ? WHERE id = ?"),
                               { kBlockedFolder, id.toLongLong() });
        // The folder is written out in the text and must agree with kBlockedFolder: id 42 is sent
        // as "convmove:42:-50".
        db->notifyWorkstations(QStringLiteral("convmove:") + id + QStringLiteral(":-50"));
        takeOutRow(id);
    }
    endWalk(walk);
    cancelled.tell(this);
}
