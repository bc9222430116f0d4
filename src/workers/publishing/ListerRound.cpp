/*
 * Does the database work around publishing one ad: it queues due planned ads, hands requests to
 * the lister, picks outbox rows and reports folder counts through the lister's signal.
 * movePlannedAds writes this workstation's name into the ads it queues, and pickOutbox selects by
 * that name. The pick is then passed to waitAfterAd, which uses its second row to choose the
 * pause. The methods that write do not ask runsWorkstationWide or transferRunning themselves, so
 * the caller has to.
 */
#include "ListerRound.h"

#include "EbayKl_Lister.h"
#include "ListerSql.h"

#include "common/AppFlags.h"
#include "db/AdWrites.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"

#include <QCoreApplication>
#include <QStringList>

ListerRound::ListerRound(EbayKl_Lister &lister, Dbfunc *db)
    : lister(lister)
    , db(db)
{
}

bool ListerRound::runsWorkstationWide()
{
    return AppFlags::runsDatabaseWide();
}

bool ListerRound::transferRunning()
{
    return AppFlags::dataTransfer();
}

int ListerRound::movePlannedAds()
{
    // planning is stored as text and must be parsed before it is compared. SQLite's 'now' is UTC,
    // so without 'localtime' ads would start off by the zone's offset.
    const QString due = db->isMySql
        ? QStringLiteral("SELECT id FROM items WHERE folder = -3 AND STR_TO_DATE(planning, '%Y-%m-%d %H:%i:%s') < NOW()")
        : QStringLiteral("SELECT id FROM items WHERE folder = -3 AND datetime(planning) < DATETIME('now','localtime')");
    int moved = 0;
    for (const DbRow &row : db->selectRows(due)) {
        // Only the row still planned moves, so a second worker cannot move
        // it twice; a held ad (its publication being checked) stays held.
        const AdWriteResult result =
            AdWrites(db).queue(AdSelection::seenIn({ row.value(QStringLiteral("id")).toLongLong() }, -3),
                               { { QStringLiteral("planning"), QStringLiteral("") }, { QStringLiteral("pcname"), db->workstationName() } });
        if (!result.changed.isEmpty())
            ++moved;
    }
    // With false the signal carries differences, with true (emitFolderCounts) totals: three moved
    // ads send +3 for folder -2 and -3 for folder -3.
    if (moved > 0) {
        emit lister.ChangeFolderCount(-2, moved, false);
        emit lister.ChangeFolderCount(-3, -moved, false);
    }
    return moved;
}

void ListerRound::serveRequests()
{
    const DbRows requests = db->selectRows(QStringLiteral(
        "SELECT id,canextend FROM items WHERE (canextend=55 OR canextend=10 OR canextend=11) AND (folder = -9 OR folder = -7)"));
    for (const DbRow &row : requests) {
        const int code = row.value(QStringLiteral("canextend")).toInt();
        // The query admits only 55, 10 and 11, so the last branch stands for 11; another code
        // added there would also become mode 2.
        const int mode = code == 55 ? 3 : code == 10 ? 1 : 2;
        lister.changeAdState(db, mode, row.value(QStringLiteral("id")).toString());
    }
}

DbRows ListerRound::pickOutbox()
{
    // Left-out ads are named by their numeric ids only.
    const QList<qint64> excluded = lister.excludedFromPick();
    // is_edit = 0 keeps held ads out of the pick.
    QString statement = QStringLiteral("SELECT * FROM items WHERE folder = -2 AND is_edit = 0 AND pcname = ?");
    // An empty list must add nothing, because MySQL rejects NOT IN ().
    if (!excluded.isEmpty())
        statement += QStringLiteral(" AND id NOT IN (") + FolderSql::idList(excluded) + QLatin1Char(')');
    // Within a marker, ads of one account come together, those with an itemid ahead of those
    // without. The second row is there for waitAfterAd.
    statement += QStringLiteral(" ORDER BY marker ASC, account DESC, itemid DESC LIMIT 2");
    return db->selectRows(statement, { db->workstationName() });
}

void ListerRound::emitFolderCounts()
{
    const DbRows counts = db->selectRows(QStringLiteral(
        "SELECT folder,count(id) AS M FROM items WHERE (folder=-9 AND folderactive=0) OR folder=-8 OR folder=-7 "
        "OR folder=-2 GROUP BY folder"));
    for (const DbRow &row : counts) {
        const int folder = row.value(QStringLiteral("folder")).toInt();
        if (folder == -9 || folder == -8 || folder == -7 || folder == -2)
            emit lister.ChangeFolderCount(folder, row.value(QStringLiteral("M")).toInt(), true);
    }
}

int ListerRound::waitAfterAd(const DbRows &pick)
{
    if (pick.size() < 2)
        return 15;
    const DbRow &next = pick.at(1);
    const bool hasId = !next.value(QStringLiteral("itemid")).toString().isEmpty()
        || !next.value(QStringLiteral("marktdeid")).toString().isEmpty()
        || !next.value(QStringLiteral("quokaid")).toString().isEmpty();
    const int folderOld = next.value(QStringLiteral("folderold")).toInt();
    // The short wait needs both an id and an old folder of -9 or -7: an ad with an itemid from -9
    // gives 1, the same ad with folderold 0 gives 5.
    return hasId && (folderOld == -9 || folderOld == -7) ? 1 : 5;
}
