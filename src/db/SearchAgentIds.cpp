/*
 * Hands out search agent ids from 1 to kMaxId and keeps an agent's id and its results folder in
 * step. takenIds() gathers the ids in use, from the agents themselves and from folders that still
 * hold items, and firstFree() picks the lowest gap. insertAgent() uses it for a new agent,
 * renumberHighAgents() for agents above the limit; both empty the trash of the new folder before
 * the id is used.
 */
#include "SearchAgentIds.h"

#include "AdWrites.h"
#include "Dbfunc.h"
#include "FolderSql.h"

#include <QDebug>
#include <QSet>

namespace {

// ok is true only if both reads succeeded; after a failed one the set may lack ids, and a used
// number would look free. A folder that still holds items blocks its id even when the agent is
// gone.
QSet<int> takenIds(Dbfunc &db, bool &ok)
{
    QSet<int> taken;
    const DbRows agents = db.selectRows(QStringLiteral("SELECT id FROM searchquery"));
    ok = db.lastError.isEmpty();
    for (const DbRow &row : agents)
        taken.insert(row.value(QStringLiteral("id")).toInt());
    // Folders -998 (agent 1) up to -51 (agent 948) that still hold items.
    const DbRows folders = db.selectRows(QStringLiteral("SELECT DISTINCT folder FROM items WHERE folder >= ? AND folder <= ?"),
                                         { SearchAgentIds::folderOf(1), SearchAgentIds::folderOf(SearchAgentIds::kMaxId) });
    ok = ok && db.lastError.isEmpty();
    // Turns the folder back into the id: -998 + 999 = 1, -51 + 999 = 948.
    for (const DbRow &row : folders)
        taken.insert(row.value(QStringLiteral("folder")).toInt() + 999);
    return taken;
}

// Gaps are filled first: with 1, 2 and 4 taken it gives 3. 0 means that no number is left.
int firstFree(const QSet<int> &taken)
{
    for (int id = 1; id <= SearchAgentIds::kMaxId; ++id) {
        if (!taken.contains(id))
            return id;
    }
    return 0;
}

bool clearTrashOf(Dbfunc &db, int id)
{
    return db.execSql(QStringLiteral("DELETE FROM items_trash WHERE folder = ?"), { SearchAgentIds::folderOf(id) });
}

// The agent's results (ids "S_...") follow it into its new folder.
bool moveResults(Dbfunc &db, int oldFolder, int newFolder)
{
    // Serves twice, to pick the ids and again as a condition on the selection to move; other items
    // in the old folder stay there.
    const QString results = QStringLiteral("folderold = -5 AND SUBSTR(itemid, 1, 2) = 'S_'");
    bool ok = false;
    QList<qlonglong> ids;
    for (const QVariantMap &row : FolderSql::selectBound(
             &db, QStringLiteral("SELECT id FROM items WHERE folder = ? AND ") + results, { oldFolder }, &ok))
        ids << row.value(QStringLiteral("id")).toLongLong();
    return ok && AdWrites(&db).moveToFolder(AdSelection::seenIn(ids, oldFolder).where(results), newFolder).ok();
}

} // namespace

int SearchAgentIds::lowestFreeId(Dbfunc &db)
{
    bool ok = false;
    const QSet<int> taken = takenIds(db, ok);
    return ok ? firstFree(taken) : 0;
}

int SearchAgentIds::insertAgent(Dbfunc &db, const QVariantMap &record, QString *error)
{
    const int id = lowestFreeId(db);
    if (id == 0) {
        if (error)
            *error = tr("Es können keine weiteren Suchagenten angelegt werden: alle %1 Plätze sind belegt. "
                        "Lösche zuerst einen Suchagenten, den Du nicht mehr brauchst.").arg(kMaxId);
        return 0;
    }
    QVariantMap row = record;
    row.insert(QStringLiteral("id"), id);
    // The count confirms that exactly one row stands under the chosen id, beyond what
    // insertRecord() reports.
    if (!clearTrashOf(db, id) || db.insertRecord(row, QStringLiteral("searchquery")) <= 0
        || db.countRows(QStringLiteral("SELECT id FROM searchquery WHERE id = ?"), { id }) != 1) {
        if (error)
            *error = tr("Der Suchagent konnte nicht gespeichert werden: %1").arg(db.lastError);
        return 0;
    }
    return id;
}

bool SearchAgentIds::renumberHighAgents(Dbfunc &db)
{
    // In ascending order, so with agents 1, 2, 950 and 960 and no other folder in use, 950 becomes
    // 3 and 960 becomes 4.
    const DbRows high = db.selectRows(QStringLiteral("SELECT id FROM searchquery WHERE id > ? ORDER BY id"), { kMaxId });
    if (!db.lastError.isEmpty())
        return false;
    if (high.isEmpty())
        return true;
    bool ok = false;
    QSet<int> taken = takenIds(db, ok);
    if (!ok)
        return false;
    for (const DbRow &row : high) {
        const int oldId = row.value(QStringLiteral("id")).toInt();
        const int newId = firstFree(taken);
        if (newId == 0) {
            qWarning() << "No free search agent number left for agent" << oldId;
            return false;
        }
        // Reserved by hand, since taken is read only once before the loop; without this the next
        // agent would get the same number.
        taken.insert(newId);
        const int oldFolder = folderOf(oldId);
        const int newFolder = folderOf(newId);
        qInfo() << "Search agent" << oldId << "renumbered to" << newId;
        // Clearing must come before the last UPDATE, which brings the agent's own trash into the
        // new folder.
        if (!clearTrashOf(db, newId)
            || !db.execSql(QStringLiteral("UPDATE searchquery SET id = ? WHERE id = ?"), { newId, oldId })
            || !moveResults(db, oldFolder, newFolder)
            || !db.execSql(QStringLiteral("UPDATE items_trash SET folder = ? WHERE folder = ? "
                                          "AND SUBSTR(itemid, 1, 2) = 'S_'"),
                           { newFolder, oldFolder }))
            return false;
    }
    return true;
}
