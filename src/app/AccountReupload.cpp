#include "AccountReupload.h"

#include "adops/Outbox.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

// The account's eBay Kleinanzeigen ads that are online from "Aktiv".
const char kOnlineAds[] = "folder = -9 AND account = ? AND ebay_active = 1 AND itemid <> '' "
                          "AND (state LIKE 'ACTIVE%' OR state LIKE 'PAUSED%')";

} // namespace

QList<AccountReupload::MovedAd> AccountReupload::queue(Dbfunc *db, int accountId, bool *ok)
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
        ad.activeFolder = active > 0 ? active : -9;
        found << ad;
    }
    select.finish();
    const QString waiting = Outbox::waitingState(Outbox::Kind::Update);
    const QString host = db->workstationName();
    for (const MovedAd &ad : qAsConst(found)) {
        const int changed = FolderSql::execCounted(
            db,
            QStringLiteral("UPDATE items SET do_update_ebay = 1, folder = -2, pcname = ?, folderold = -9, "
                           "is_edit = 0, lasterror = ? WHERE id = ? AND ")
                + QLatin1String(kOnlineAds),
            { host, waiting, ad.id, accountId });
        if (changed < 0)
            return {};
        if (changed > 0)
            moved << ad;
    }
    if (!transaction.commit())
        return {};
    if (ok)
        *ok = true;
    return moved;
}
