#include "Outbox.h"

#include "AdSql.h"

#include "common/HttpHelpers.h"
#include "db/AdHold.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"

#include <QSqlQuery>

QString Outbox::waitingState(Kind kind)
{
    return QStringLiteral("WILLSEND")
        + (kind == Kind::Update ? tr("Wird demnächst aktualisiert...") : tr("Wird demnächst inseriert/aktualisiert..."));
}

QString Outbox::heldCondition()
{
    return AdHold::kindCondition(AdHold::Kind::Publishing);
}

QString Outbox::unstoredIdCondition()
{
    return AdHold::kindCondition(AdHold::Kind::UnstoredId);
}

QString Outbox::checkingCondition()
{
    return AdHold::kindCondition(AdHold::Kind::Checking);
}

QString Outbox::refusedCondition()
{
    return AdHold::kindCondition(AdHold::Kind::CheckRefused);
}

QString Outbox::blockedCondition()
{
    return AdHold::heldCondition();
}

QString Outbox::checkingMessage(int count)
{
    return tr("Das Inserieren von %n Anzeige(n) wurde unterbrochen. Es wird gerade geprüft, ob sie schon online "
              "sind; bis dahin werden sie weder erneut inseriert, gespeichert noch abgebrochen.",
              nullptr, count);
}

Outbox::Hold Outbox::holdOf(Dbfunc *db, qlonglong id)
{
    switch (AdHold::of(db, id)) {
    case AdHold::Kind::Publishing:
        return Hold::Worker;
    case AdHold::Kind::UnstoredId:
        return Hold::UnstoredId;
    case AdHold::Kind::Checking:
        return Hold::Checking;
    case AdHold::Kind::CheckRefused:
        return Hold::CheckRefused;
    case AdHold::Kind::None:
        break;
    }
    return Hold::None;
}

QString Outbox::refusedQuestion(Dbfunc *db, const QList<qlonglong> &ids)
{
    return tr("Bei diesen Anzeigen wurde das Inserieren unterbrochen, und die Plattform lässt nicht prüfen, ob sie "
              "schon online sind:\n\n%1\n\nSie können auf der genannten Plattform schon online sein. Prüfe das "
              "dort, bevor Du sie freigibst, sonst sind sie womöglich doppelt online. Trotzdem freigeben?")
        .arg(unstoredIdLines(db, ids));
}

QString Outbox::unstoredIdLines(Dbfunc *db, const QList<qlonglong> &ids)
{
    QStringList lines;
    QSqlQuery query(db->database);
    for (qlonglong id : ids) {
        if (FolderSql::execBound(db, query, QStringLiteral("SELECT title, lasterror FROM items WHERE id = ?"), { id })
            && query.next())
            lines << QStringLiteral("%1: %2").arg(query.value(0).toString(), query.value(1).toString());
        query.finish();
    }
    return lines.join(QLatin1Char('\n'));
}

bool Outbox::queue(Dbfunc *db, const QString &itemId, Kind kind, int folderOld, Hold *hold)
{
    if (hold)
        *hold = Hold::None;
    bool numeric = false;
    const qlonglong id = itemId.trimmed().toLongLong(&numeric);
    if (!db || !numeric)
        return false;
    const QString host = localHostName();
    const QString waiting = waitingState(kind);
    switch (kind) {
    case Kind::NewListing: {
        // The folder is read with a locking read (MySQL) in the caller's
        // transaction, so the platform rows are reset only for an ad that
        // is not online and the items update below finds it so too.
        static const QString offline = QStringLiteral("folder NOT IN (-9, -7, -2)");
        QSqlQuery check(db->database);
        const bool ok = FolderSql::execBound(db, check,
                                             QStringLiteral("SELECT id FROM items WHERE id = ? AND ") + offline
                                                 + (db->isMySql ? QStringLiteral(" FOR UPDATE") : QString()),
                                             { id });
        const bool found = ok && check.next();
        check.finish();
        if (!found)
            return false;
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
                           "lasterror = ?, folder = -2, pcname = ?, is_edit = 0, folderold = ? WHERE id = ? AND ")
                + offline,
            { waiting, host, folderOld, id }, QStringLiteral("folder = -2"));
    }
    case Kind::Update:
        return AdSql::updateItem(db, id,
                                 QStringLiteral("UPDATE items SET lasterror = ?, is_edit = 0, folder = -2, "
                                                "pcname = ?, folderold = ?, do_update_ebay = 1, "
                                                "do_update_quoka = 1, do_update_marktde = 1 WHERE id = ? AND "
                                                "folder IN (-9, -7)"),
                                 { waiting, host, folderOld, id }, QStringLiteral("folder = -2"));
    case Kind::Retry: {
        if (AdSql::updateItem(db, id,
                              QStringLiteral("UPDATE items SET lasterror = ?, is_edit = 0, pcname = ? "
                                             "WHERE id = ? AND NOT ")
                                  + blockedCondition(),
                              { waiting, host, id }, QStringLiteral("NOT ") + blockedCondition()))
            return true;
        if (hold)
            *hold = holdOf(db, id);
        return false;
    }
    }
    return false;
}

bool Outbox::releaseRefused(Dbfunc *db, qlonglong id)
{
    return db
        && AdSql::updateItem(db, id,
                             QStringLiteral("UPDATE items SET lasterror = ?, is_edit = 0, pcname = ? WHERE id = ? AND "
                                            "folder = -2 AND ")
                                 + refusedCondition(),
                             { waitingState(Kind::Retry), localHostName(), id }, QStringLiteral("is_edit = 0"));
}
