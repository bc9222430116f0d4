#include "Outbox.h"

#include "AdSql.h"

#include "common/HttpHelpers.h"
#include "db/Dbfunc.h"
#include "folders/FolderSql.h"
#include "workers/ListerSql.h"

QString Outbox::waitingState(Kind kind)
{
    return QStringLiteral("WILLSEND")
        + (kind == Kind::Update ? tr("Wird demnächst aktualisiert...") : tr("Wird demnächst inseriert/aktualisiert..."));
}

QString Outbox::heldCondition()
{
    return QStringLiteral("(is_edit = %1 OR (is_edit = 1 AND (lasterror IS NULL OR lasterror = '')))")
        .arg(ListerSql::kIdNotStored);
}

bool Outbox::queue(Dbfunc *db, const QString &itemId, Kind kind, int folderOld, bool *held)
{
    if (held)
        *held = false;
    bool numeric = false;
    const qlonglong id = itemId.trimmed().toLongLong(&numeric);
    if (!db || !numeric)
        return false;
    const QString host = localHostName();
    const QString waiting = waitingState(kind);
    switch (kind) {
    case Kind::NewListing: {
        if (FolderSql::execCounted(db,
                                   QStringLiteral("UPDATE ip_items_platforms SET ip_itemid = '', ip_state = '', "
                                                  "ip_itemid_modid = '', ip_enddate = '', ip_starttime = '', "
                                                  "ip_viewcount = 0, ip_watchcount = 0, ip_commentcount = 0 "
                                                  "WHERE ip_parentid = ?"),
                                   { id })
            < 0)
            return false;
        return AdSql::updateItem(
                   db, id,
                   QStringLiteral("UPDATE items SET totalviewcount = 0, totalwatchcount = 0, messagecount = 0, "
                                  "messageunread = 0, watchcount = 0, viewcount = 0, marktdeviewcount = 0, "
                                  "kalaydoviewcount = 0, quokaviewcount = 0, quokawatchcount = 0, planning = '', "
                                  "itemid = '', features = '', state = '', kalaydostate = '', kalaydoid = '', "
                                  "marktdeid = '', marktdestate = '', quokaid = '', quokaidmod = '', quokastate = '', "
                                  "lasterror = ?, folder = -2, pcname = ?, is_edit = 0, folderold = ? WHERE id = ?"),
                   { waiting, host, folderOld, id });
    }
    case Kind::Update:
        return AdSql::updateItem(db, id,
                                 QStringLiteral("UPDATE items SET lasterror = ?, is_edit = 0, folder = -2, "
                                                "pcname = ?, folderold = ?, do_update_ebay = 1, "
                                                "do_update_quoka = 1, do_update_marktde = 1 WHERE id = ?"),
                                 { waiting, host, folderOld, id });
    case Kind::Retry: {
        if (AdSql::updateItem(db, id,
                              QStringLiteral("UPDATE items SET lasterror = ?, is_edit = 0, pcname = ? "
                                             "WHERE id = ? AND NOT ")
                                  + heldCondition(),
                              { waiting, host, id }, QStringLiteral("NOT ") + heldCondition()))
            return true;
        if (held)
            *held = db->countRows(QStringLiteral("SELECT id FROM items WHERE id = %1 AND ").arg(id) + heldCondition())
                > 0;
        return false;
    }
    }
    return false;
}
