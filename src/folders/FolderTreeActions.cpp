// The folder actions of the folder tree's context menu: new, rename, delete
// and the category presets of a folder.
#include "AdListState.h"
#include "FolderModel.h"
#include "db/FolderSql.h"
#include "FolderTreeController.h"
#include "FolderTreeItem.h"
#include "db/AdWrites.h"
#include "db/DbErrorText.h"
#include "db/Dbfunc.h"

#include <QCoreApplication>
#include <QDebug>
#include <algorithm>
#include <QTreeView>
#include <QTreeWidget>

namespace {

// The decimal text of the node's id, the form in which deleteShopFolder hands it to
// deleteFolderTree.
QString idText(const FolderTreeItem *node)
{
    return QString::number(node->id);
}

// The ids of the folders of this name below parent in module; *ok is false
// when they could not be read.
QList<int> folderIdsNamed(Dbfunc *db, const QString &name, int parent, int module, bool *ok)
{
    // An empty result is ambiguous: either there is no such folder or the read failed. It counts
    // as read only while lastError is empty, which lets the caller tell "not stored" from
    // "unknown". Parent and module belong to the search because the same name may exist elsewhere
    // in the tree.
    const DbRows rows = db->selectRows(
        QStringLiteral("SELECT id FROM folders WHERE foldername = ? AND folderparentid = ? AND modul = ?")
            + FolderSql::settledRead(db),
        { name, parent, module });
    *ok = !rows.isEmpty() || db->lastError.isEmpty();
    QList<int> ids;
    for (const DbRow &row : rows)
        ids << row.value(QStringLiteral("id")).toInt();
    return ids;
}

// A change of the folder table whose answer was lost and whose reread failed.
QString unknownFolderChange(const QString &reason, const QString &name)
{
    // The name goes into the translated sentence alone: arg binds to the translate call before the
    // strings are joined, so a %1 inside the reason stays as it is.
    return reason + QStringLiteral("\n\n")
        + QCoreApplication::translate("FolderTreeController", "Ob der Ordner „%1“ gespeichert ist, lässt sich gerade nicht nachsehen. Der Ordnerbaum zeigt den "
             "gespeicherten Stand nach einem Neustart; ändere den Ordner erst danach erneut, damit es ihn nicht "
             "doppelt gibt.")
              .arg(name);
}

// A shop's folders are gone: the next shop import reads every interface
// again.
void readEveryInterfaceNextTime(Dbfunc *db)
{
    db->execSql(QStringLiteral("UPDATE extapis SET extapis_lastrefresh = '1999-01-01'"));
}

} // namespace

void FolderTreeController::on_actionNeuer_Ordner_triggered()
{
    FolderTreeItem *parent = actionNode();
    if (!parent)
        return;
    // The dialog runs an event loop in which queued slots may change the tree.
    const QPersistentModelIndex parentIndex(folderModel->indexForNode(parent));
    // Both values are copied before the dialog opens, because parent may no longer be used after
    // it; from then on parentIndex tells whether the parent still exists.
    const int parentId = parent->id;
    // The node "Aktiv" has id -9 but kind -100, so its kind cannot serve as the module of a
    // sub-folder. Other parents pass on their kind: below "Suchagent", with id -5 and kind -1, the
    // row gets folderparentid -5 and modul -1, the pair by which FolderTreeBuilder reads it back.
    const int module = parentId == -9 ? -9 : parent->kind;
    // The flag stays set until the last line of the method, so an early return in between would
    // leave it on.
    setWindowOpen(true);
    QString name;
    const bool ok = dlg.askName(window, QString(), name);
    if (ok && parentIndex.isValid()) {
        QVariantMap record;
        record.insert(QStringLiteral("foldername"), name);
        record.insert(QStringLiteral("folderparentid"), parentId);
        record.insert(QStringLiteral("modul"), module);
        int id = db->insertRecord(record, QStringLiteral("folders"));
        // Copied at once, because the reread below runs another query that can change lastError.
        const QString reason = db->lastError;
        if (id == 0 && DbErrorText::saysAnswerLost(reason)) {
            // Stored after all when a folder of that name is there that the
            // tree does not show yet.
            bool reread = false;
            // Ids the tree already knows belong to older folders of the same name. With 12 and 40
            // stored and 12 in the tree, 40 is left and becomes the id of the new folder; if
            // several are left, the highest is taken. If none is left, id stays 0 and the tree is
            // not touched.
            QList<int> made = folderIdsNamed(db, name, parentId, module, &reread);
            made.erase(std::remove_if(made.begin(), made.end(), [this](int f) { return folderModel->findFolder(f); }),
                       made.end());
            if (!reread)
                dlg.message(window, unknownFolderChange(reason, name), 2);
            else if (!made.isEmpty())
                id = *std::max_element(made.cbegin(), made.cend());
            else
                dlg.message(window,
                            tr("Der Ordner „%1“ wurde nicht angelegt: die Verbindung zum Datenbankserver brach ab, "
                               "nachgesehen: er ist nicht gespeichert. Bitte lege ihn erneut an.")
                                .arg(name),
                            2);
        } else if (id == 0) {
            dlg.message(window,
                        DbErrorText::withDriverText(tr("Der Ordner „%1“ konnte nicht angelegt werden.").arg(name),
                                                    reason),
                        2);
        }
        if (id > 0) {
            folderModel->addUserFolder(name, id, parentIndex, module, true);
            if (treeView)
                treeView->expand(parentIndex);
        }
    }
    setWindowOpen(false);
}

// The database comes first: the node gets the new name only after the update succeeded or a reread
// found the name stored. Since dialogs run in between, the node is fetched again through index
// instead of being kept as a pointer.
void FolderTreeController::on_actionUmbenennen_triggered()
{
    FolderTreeItem *node = actionNode();
    if (!node)
        return;
    const QPersistentModelIndex index(folderModel->indexForNode(node));
    setWindowOpen(true);
    QString name;
    const bool ok = dlg.askName(window, node->name, name);
    // A null node means that the row vanished while the dialog was open; then nothing is written.
    node = folderModel->nodeFromIndex(index);
    if (ok && node) {
        QVariantMap record;
        record.insert(QStringLiteral("foldername"), name);
        bool renamed = db->updateRecord(record, QStringLiteral("folders"), QStringLiteral("id=?"), { node->id });
        const QString reason = db->lastError;
        if (!renamed && DbErrorText::saysAnswerLost(reason)) {
            // The rename may have stood: the stored name tells.
            const DbRows rows =
                db->selectRows(QStringLiteral("SELECT foldername FROM folders WHERE id = ?") + FolderSql::settledRead(db),
                               { node->id });
            // There are three outcomes. If the reread failed, nothing is claimed about the name.
            // If the row is gone or holds another name, the rename is reported as not saved. If
            // the names match, the assignment inside the condition sets renamed, and the tree is
            // updated below as after an ordinary success.
            if (rows.isEmpty() && !db->lastError.isEmpty())
                dlg.message(window, unknownFolderChange(reason, name), 2);
            else if (!(renamed = !rows.isEmpty() && rows.first().value(QStringLiteral("foldername")).toString() == name))
                dlg.message(window,
                            tr("Der Ordner „%1“ wurde nicht umbenannt: die Verbindung zum Datenbankserver brach ab, "
                               "nachgesehen: der Name ist nicht gespeichert. Bitte benenne ihn erneut um.")
                                .arg(node->name),
                            2);
        } else if (!renamed) {
            dlg.message(window,
                        DbErrorText::withDriverText(tr("Der Ordner „%1“ konnte nicht umbenannt werden.").arg(node->name),
                                                    reason),
                        2);
        }
        // A message box above may have let queued slots run, so the pointer is fetched once more
        // before it is written to.
        node = folderModel->nodeFromIndex(index);
        if (renamed && node) {
            node->name = name;
            folderModel->renameFolderNode(index);
        }
    }
    setWindowOpen(false);
}

// Returns true when the deletion has to stop, after naming the agents in the way. The agent
// removals clear a results folder by its id alone, so an agent that shares this id with another
// folder must not get that far.
bool FolderTreeController::refuseCollidingAgents(FolderTreeItem *node)
{
    QStringList colliding;
    if (node->isCollidingSearchAgent())
        colliding << node->name;
    // A folder of agents is checked agent by agent, because deleteSearchAgentFolder empties the
    // results folder of each one.
    if (node->kind == -1) {
        const DbRows agents = db->selectRows(QStringLiteral("SELECT id, title FROM searchquery WHERE folder=?"), { node->id });
        // The results of agent n lie in folder n - 999. Agent 12 gives -987, well below the limit;
        // agent 949 gives -50, the id of the node "Spam", and agent 1000 gives 1, an id a stored
        // folder can have. From -50 upwards an agent therefore counts as colliding.
        for (const QVariantMap &agent : agents)
            if (agent.value(QStringLiteral("id")).toInt() - 999 >= -50)
                colliding << agent.value(QStringLiteral("title")).toString();
    }
    if (colliding.isEmpty())
        return false;
    dlg.message(window,
                QCoreApplication::translate("MainWindow",
                    "Die Ergebnisse dieser Suchagenten liegen in einem bereits belegten Ordner und können "
                    "nicht gelöscht werden, ohne andere Anzeigen zu löschen:\n%1")
                    .arg(colliding.join(QLatin1Char('\n'))),
                1);
    return true;
}

// Checks and asks, but deletes nothing itself. Refusals come before the question, so the user is
// not asked to confirm something that is then turned down; deleteNode runs only after a yes.
void FolderTreeController::on_actionKategorieL_schen_triggered()
{
    FolderTreeItem *node = actionNode();
    // Node -50 carries kind -4 like the user's message folders, so by its kind alone it would pass
    // the switch below. Its id is what keeps it.
    if (!node || node->id == -50)
        return;
    const int kind = node->kind;

    // A folder whose content could not be counted is not known to be empty.
    const auto countFailed = [this](int count) {
        if (count >= 0)
            return false;
        dlg.message(window,
                    DbErrorText::withDriverText(
                        tr("Ob der Ordner leer ist, lässt sich gerade nicht lesen; er wurde nicht gelöscht."),
                        db->lastError),
                    2);
        return true;
    };
    if (kind == -4) {
        const int all = db->countRows(QStringLiteral("SELECT id FROM conversationsx WHERE folder=?"), { node->id });
        const int archived =
            db->countRows(QStringLiteral("SELECT id FROM conversationsx WHERE folder=? AND archiv=1"), { node->id });
        // qMin tests both counts at once: with -1 and 4 the minimum is -1 and the deletion stops.
        // This has to come before the test for > 0, which would take a negative count for an empty
        // folder.
        if (countFailed(qMin(all, archived)))
            return;
        if (all > 0 || archived > 0) {
            dlg.message(window,
                        QCoreApplication::translate("MainWindow",
                            "Der Ordner ist nicht leer\nEnthaltene Nachrichten: %1, davon archiviert: %2\n"
                            "Bitte zuvor verschieben oder löschen")
                            .arg(all)
                            .arg(archived),
                        1);
            return;
        }
    }
    if (kind == -4 || kind == -10) {
        // The folder row alone would leave its sub-folders and ads unreachable.
        const int subFolders = db->countRows(QStringLiteral("SELECT id FROM folders WHERE folderparentid=?"), { node->id });
        // Ads are not counted for kind -4; the 0 in their place cannot trigger countFailed and
        // adds nothing to the test for content.
        const int ads = kind == -10 ? db->countRows(QStringLiteral("SELECT id FROM items WHERE folder=?"), { node->id }) : 0;
        if (countFailed(qMin(subFolders, ads)))
            return;
        if (subFolders > 0 || ads > 0) {
            dlg.message(window,
                        QCoreApplication::translate("MainWindow",
                            "Der Ordner ist nicht leer\nEnthaltene Unterordner: %1, Anzeigen: %2\n"
                            "Bitte zuvor verschieben oder löschen")
                            .arg(subFolders)
                            .arg(ads),
                        1);
            return;
        }
    }
    // These two kinds need not be empty, as their results are deleted along with them. What
    // matters is whether that would reach ads of another folder.
    if ((kind == -5 || kind == -1) && refuseCollidingAgents(node))
        return;

    QString title = QCoreApplication::translate("MainWindow", "Löschen bestätigen");
    QString question;
    switch (kind) {
    case -5:
        question = QCoreApplication::translate("MainWindow",
                       "Soll die ausgewählte Suche wirklich gelöscht werden? Alle Suchergebnisse werden "
                       "ebenfalls gelöscht!");
        break;
    case -1:
        question = QCoreApplication::translate("MainWindow",
                       "Soll der ausgewählte Order wirklich gelöscht werden? Alle Suchagenten sowie "
                       "Suchergebnisse, die sich in diesem Ordner befinden, werden ebenfalls gelöscht!");
        break;
    case -9:
        question = QCoreApplication::translate("MainWindow",
                       "Die darin liegenden Anzeigen werden zurück in die Aktiven geschoben, willst Du den "
                       "Ordner wirklich löschen?");
        break;
    case -33: {
        // An external id of exactly two parts shows the second one in the title: "12_345" gives
        // 345. Without an underscore, or with more than one, the whole id is shown.
        const QStringList parts = node->externalId.split(QLatin1Char('_'));
        title = QCoreApplication::translate("MainWindow",
                    "Löschen bestätigen (%1)").arg(parts.size() == 2 ? parts.at(1) : node->externalId);
        question = QCoreApplication::translate("MainWindow",
                       "Nach dem Löschen eines Ordners innerhalb der Schnittstellen kann dieser ggf. erneut "
                       "eingelesen werden, sofern in den Einstellungen ausgewählt. Fortsetzen?");
        break;
    }
    case -10:
    case -4:
        question = QCoreApplication::translate("MainWindow", "Soll der ausgewählte Ordner wirklich gelöscht werden?");
        break;
    // Fixed nodes such as "Aktiv" with kind -100 or "Abgeschlossen" with kind -20 end here without
    // a question.
    default:
        return;
    }
    // The tree may change while the question is open, so the node is looked up again afterwards;
    // if its row is gone, there is nothing left to delete.
    const QPersistentModelIndex index(folderModel->indexForNode(node));
    if (!dlg.confirm(window, title, question))
        return;
    node = folderModel->nodeFromIndex(index);
    if (!node)
        return;
    deleteNode(node);
}

// Hands the node to the removal for its kind and sorts the outcome into three: removed, answer of
// the server lost, or failed. Only a lost answer requires a look at what is stored.
void FolderTreeController::deleteNode(FolderTreeItem *node)
{
    // Cleared so that an error left over from an earlier query is not given as the reason for this
    // failure. A removal can also return false without a database error, in which case the general
    // text further down stands in.
    db->lastError.clear();
    bool removed = false;
    switch (node->kind) {
    case -33:
        removed = deleteShopFolder(node);
        break;
    case -5:
        removed = deleteSearchAgent(node);
        break;
    case -1:
        removed = deleteSearchAgentFolder(node);
        break;
    case -9:
        removed = deleteActiveSubfolder(node);
        break;
    case -10:
    case -4:
        removed = deleteTemplateOrMessageFolder(node);
        break;
    default:
        return;
    }
    if (removed) {
        afterRemoval();
        return;
    }
    // Asked before the general message, because that one states that the folder is still there,
    // which is not known after a lost answer.
    if (DbErrorText::saysAnswerLost(db->lastError)) {
        settleLostRemoval(node, db->lastError);
        return;
    }
    // A full disk or a lost connection: the database rolled back, the tree
    // still shows the folder.
    const QString reason = db->lastError.isEmpty()
                               ? QCoreApplication::translate("MainWindow", "die Änderung wurde zurückgenommen")
                               : db->lastError;
    dlg.message(window,
                DbErrorText::withDriverText(
                    tr("Der Ordner „%1“ konnte nicht gelöscht werden, er bleibt unverändert erhalten.").arg(node->name),
                    reason),
                2);
}

void FolderTreeController::settleLostRemoval(FolderTreeItem *node, const QString &reason)
{
    // The server may have deleted the folder before its answer got lost:
    // what stands is looked up before the seller is told anything.
    qWarning() << "Folder removal: the answer to its COMMIT was lost, reading what stands";
    // An agent is a row of searchquery, not of folders, and its node id is 999 lower than its row
    // id: node -987 is looked up as 12. Looking at one row is enough for agents and their folders,
    // since each is deleted in one transaction with what belongs to it.
    const bool agent = node->kind == -5;
    const QString name = node->name;
    bool read = false;
    const auto stands = FolderSql::selectBound(
        db,
        (agent ? QStringLiteral("SELECT id FROM searchquery WHERE id = ?") : QStringLiteral("SELECT id FROM folders WHERE id = ?"))
            + FolderSql::settledRead(db),
        { agent ? node->id + 999 : node->id }, &read);
    // Tested before the list is looked at: an empty list means "deleted" only when the read itself
    // worked.
    if (!read) {
        dlg.message(window,
                    reason + QStringLiteral("\n\n")
                        + tr("Ob der Ordner „%1“ gelöscht wurde, lässt sich gerade nicht nachsehen. Der Ordnerbaum "
                             "zeigt ihn, bis er neu geladen wird; bitte lösche ihn erst danach erneut.")
                              .arg(name),
                    2);
        return;
    }
    if (!stands.isEmpty()) {
        dlg.message(window,
                    tr("Der Ordner „%1“ wurde nicht gelöscht: die Verbindung zum Datenbankserver brach ab, bevor er "
                       "das Löschen bestätigt hat; nachgesehen: er ist unverändert erhalten.")
                        .arg(name),
                    2);
        return;
    }
    // It stood: the tree and its counts are read again as stored.
    if (node->kind == -33)
        readEveryInterfaceNextTime(db);
    // Worked out before the reload, like the copy of the name above, so that node is not touched
    // once loadFolderStructure has run.
    const bool shown = node->id == state->currentFolder;
    loadFolderStructure();
    if (shown && adList)
        adList->clear();
    dlg.message(window,
                tr("Der Ordner „%1“ ist gelöscht: die Verbindung zum Datenbankserver brach ab, bevor er das Löschen "
                   "bestätigt hat; nachgesehen: das Löschen ist gespeichert.")
                    .arg(name),
                1);
}

// Adds its result to *leftAlone instead of replacing it, so that one message can cover several
// agents. Callers run it inside their transaction and give up without a commit when it returns
// false. If the ids cannot be read, it ends before any ad is touched.
bool FolderTreeController::removeAdsOf(int folder, AdWriteResult *leftAlone)
{
    bool read = false;
    const QList<qlonglong> ads = FolderSql::itemIdsWhere(db, QStringLiteral("folder = ?"), { folder }, &read);
    if (!read)
        return false;
    const AdWriteResult removed = AdWrites(db).remove(AdSelection::seenIn(ads, folder));
    leftAlone->add(removed);
    return removed.ok();
}

// Called after the commit: a message box waits for the user, and an open transaction would have to
// wait with it. An empty text means that there is nothing to tell.
void FolderTreeController::tellLeftAlone(const AdWriteResult &result)
{
    const QString text = result.leftAloneText();
    if (!text.isEmpty())
        dlg.message(window, text, 1);
}

// Hands the row that is current after the removal to the click handler, so that what depends on
// the selection follows the tree. Without a view or a valid row nothing happens.
void FolderTreeController::afterRemoval()
{
    if (treeView && treeView->currentIndex().isValid())
        on_treeView_clicked(treeView->currentIndex());
}

bool FolderTreeController::deleteShopFolder(FolderTreeItem *node)
{
    if (!db->deleteFolderTree(idText(node)))
        return false;
    // The interfaces are marked for rereading even if the row cannot be taken out of the tree,
    // because the stored folders are already gone at this point.
    const bool removed = folderModel->removeFolderRow(folderModel->indexForNode(node));
    readEveryInterfaceNextTime(db);
    return removed;
}

bool FolderTreeController::deleteSearchAgent(FolderTreeItem *node)
{
    const int id = node->id;
    AdWriteResult leftAlone;
    {
        // The inner block ends the transaction object before the message and the tree changes
        // below. Each return inside it comes before a successful commit, so the agent and its ads
        // are not deleted one without the other.
        FolderTransaction transaction(db);
        if (!transaction.isOpen())
            return false;
        // From node id back to row id: -987 + 999 = 12. The ads, in contrast, are filed under the
        // node id itself.
        if (!db->execSql(QStringLiteral("DELETE FROM searchquery WHERE id=?"), { id + 999 }))
            return false;
        if (!removeAdsOf(id, &leftAlone))
            return false;
        if (!transaction.commit())
            return false;
    }
    tellLeftAlone(leftAlone);
    if (id == state->currentFolder && adList)
        adList->clear();
    // The count is set to 0 while the node is still in the tree, so this must stay ahead of
    // removeFolderRow.
    folderModel->ChangeFolderCount(id, 0, true, false);
    return folderModel->removeFolderRow(folderModel->indexForNode(node));
}

bool FolderTreeController::deleteSearchAgentFolder(FolderTreeItem *node)
{
    AdWriteResult leftAlone;
    {
        FolderTransaction transaction(db);
        if (!transaction.isOpen())
            return false;
        const DbRows agents = db->selectRows(QStringLiteral("SELECT id FROM searchquery WHERE folder=?"), { node->id });
        // A folder without agents gives an empty list too, so only lastError shows a failed read.
        // Going on after one would delete the folder and leave its agents pointing to a parent
        // that no longer exists.
        if (!db->lastError.isEmpty())
            return false;
        for (const QVariantMap &agent : agents) {
            // Here the id comes from searchquery, so the shift runs the other way than in
            // deleteSearchAgent: row 12 is deleted and folder -987 is emptied.
            const int agentId = agent.value(QStringLiteral("id")).toInt();
            if (!db->execSql(QStringLiteral("DELETE FROM searchquery WHERE id=?"), { agentId })
                || !removeAdsOf(agentId - 999, &leftAlone))
                return false;
        }
        if (!db->execSql(QStringLiteral("DELETE FROM folders WHERE id=?"), { node->id }))
            return false;
        if (!transaction.commit())
            return false;
    }
    tellLeftAlone(leftAlone);
    return folderModel->removeFolderRow(folderModel->indexForNode(node));
}

bool FolderTreeController::deleteActiveSubfolder(FolderTreeItem *node)
{
    AdWriteResult leftAlone;
    {
        FolderTransaction transaction(db);
        if (!transaction.isOpen())
            return false;
        // Its ads go back to "Aktiv" itself.
        bool read = false;
        const QString inFolder = QStringLiteral("folderactive = ?");
        const QList<qlonglong> ads = FolderSql::itemIdsWhere(db, inFolder, { node->id }, &read);
        if (!read)
            return false;
        // The ads keep folder -9 and lose only their sub-folder. This shares a transaction with
        // the deletion of the folder row, since ads still carrying the id of a deleted sub-folder
        // would be counted neither under "Aktiv" nor under a visible folder.
        leftAlone = AdWrites(db).setStates(AdSelection::of(ads).where(inFolder, { node->id }),
                                           { { QStringLiteral("folderactive"), 0 } });
        if (!leftAlone.ok())
            return false;
        if (!db->execSql(QStringLiteral("DELETE FROM folders WHERE id=?"), { node->id }))
            return false;
        if (!transaction.commit())
            return false;
    }
    tellLeftAlone(leftAlone);
    // Counted anew instead of adding the number of moved ads, because some may have been left
    // alone. The condition matches what AdCount::PerFolder counts for -9, so the next full build
    // shows the same number.
    const int count =
        db->selectValue(QStringLiteral("SELECT count(id) FROM items WHERE folder=-9 AND folderactive=0")).toInt();
    folderModel->ChangeFolderCount(-9, count, true, false);
    return folderModel->removeFolderRow(folderModel->indexForNode(node));
}

// A single statement needs no transaction around it. Content is not checked here:
// on_actionKategorieL_schen_triggered has already refused folders that hold sub-folders, ads or
// messages.
bool FolderTreeController::deleteTemplateOrMessageFolder(FolderTreeItem *node)
{
    if (!db->execSql(QStringLiteral("DELETE FROM folders WHERE id=?"), { node->id }))
        return false;
    return folderModel->removeFolderRow(folderModel->indexForNode(node));
}

void FolderTreeController::on_actionPlattformkategorien_triggered()
{
    FolderTreeItem *node = actionNode();
    if (!node)
        return;
    const QPersistentModelIndex index(folderModel->indexForNode(node));
    setWindowOpen(true);
    // The result decides about the node: 1 reads its presets from the database again, 3 empties
    // them, and any other value leaves it as it is.
    const int result = dlg.editPresets(window, node->id, node->externalId, node->name);
    // Reset ahead of the returns below, so that a vanished node or an empty read does not leave
    // the flag set.
    setWindowOpen(false);
    node = folderModel->nodeFromIndex(index);
    if (!node)
        return;
    if (result == 1) {
        const DbRows rows = db->selectRows(QStringLiteral("SELECT * FROM folders WHERE id=?"), { node->id });
        if (rows.isEmpty())
            return;
        QStringList presets;
        // The presets are told apart by their position alone, so this order has to stay the same
        // as that of the columns in FolderTreeBuilder::appendUserFoldersRec.
        for (const char *column : {"cat_ebay", "cat_markt", "cat_quoka", "cat_kalaydo", "cat_gebraucht",
                                   "cat_shpock", "cat_willhaben"})
            presets << rows.first().value(QLatin1String(column)).toString();
        node->setPresets(presets);
        folderModel->nodeChanged(node);
    } else if (result == 3) {
        node->setPresets({});
        folderModel->nodeChanged(node);
    }
}
