/*
 * Queues an account's online ads as updates and reports which ones moved. The SELECT first notes
 * the folder each ad is filed in, then AdWrites queues the same ads inside the same transaction,
 * and the result keeps the ads found in both. Every early return leaves before the commit, so the
 * caller may count on the moves only when *ok is true.
 */
#include "AccountReupload.h"

#include "adops/Outbox.h"
#include "db/AdWrites.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

// The account's eBay Kleinanzeigen ads that are online from "Aktiv".
const char kOnlineAds[] = "folder = -9 AND account = ? AND ebay_active = 1 AND itemid <> '' "
                          "AND (state LIKE 'ACTIVE%' OR state LIKE 'PAUSED%')";

} // namespace

QList<AccountReupload::MovedAd> AccountReupload::queue(Dbfunc *db, int accountId, bool *ok, AdWriteResult *written)
{
    if (ok)
        *ok = false;
    QList<MovedAd> moved;
    if (!db)
        return moved;
    // Without a transaction each move would stand on its own.
    FolderTransaction transaction(db);
    if (!transaction.isOpen())
        return moved;
    QSqlQuery select(db->database);
    if (!FolderSql::execBound(db, select,
                              QStringLiteral("SELECT id, folderactive FROM items WHERE ") + QLatin1String(kOnlineAds),
                              { accountId }))
        return {};
    QList<MovedAd> found;
    while (select.next()) {
        MovedAd ad;
        ad.id = select.value(0).toLongLong();
        const int active = select.value(1).toInt();
        // An ad without a folder below "Aktiv" has folderactive 0 and is reported as -9; one with
        // 12 is reported as 12.
        ad.activeFolder = active > 0 ? active : -9;
        found << ad;
    }
    select.finish();
    QList<qlonglong> ids;
    for (const MovedAd &ad : qAsConst(found))
        ids << ad.id;
    // The ids are passed together with the condition they were read by, so both steps go by one
    // definition of an online ad.
    const AdWriteResult queued =
        AdWrites(db).queue(AdSelection::of(ids).where(QLatin1String(kOnlineAds), { accountId }),
                           { { QStringLiteral("do_update_ebay"), 1 },
                             { QStringLiteral("pcname"), db->workstationName() },
                             { QStringLiteral("folderold"), -9 },
                             { QStringLiteral("lasterror"), Outbox::waitingState(Outbox::Kind::Update) } });
    if (!queued.ok()) {
        db->lastError = queued.error;
        return {};
    }
    for (const MovedAd &ad : qAsConst(found)) {
        if (queued.changed.contains(ad.id))
            moved << ad;
    }
    if (!transaction.commit())
        return {};
    // Set only after the commit: an empty list with *ok true means there was nothing to move, with
    // *ok false that the move failed.
    if (ok)
        *ok = true;
    if (written)
        *written = queued;
    return moved;
}
