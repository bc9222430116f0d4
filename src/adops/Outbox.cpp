/*
 * Puts ads into the outbox state by building a set of column values and handing it, with a folder
 * condition for the chosen kind, to AdWrites. The single-ad queue parses an id and goes through
 * the batch queue, then asks holdOf why an ad was refused. The conditions, holdOf and
 * releaseRefused translate between this class and AdHold, so the rules for holds stay in one
 * place. Nothing is kept between calls; the state lives in the items rows.
 */
#include "Outbox.h"

#include "common/HttpHelpers.h"
#include "db/AdCopy.h"
#include "db/AdHold.h"
#include "db/AdWrites.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"

#include <QSqlQuery>

// A retry gets the same text as a new listing; only an update has its own.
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

// The lines are put in by a single arg() call, so a "%1" inside an ad title stays as it is.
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
        // An ad that is gone, or whose query fails, gives no line, so there can be fewer lines
        // than ids. The two-argument arg() fills both places in one pass, which keeps a "%2" in a
        // title from being replaced.
        if (FolderSql::execBound(db, query, QStringLiteral("SELECT title, lasterror FROM items WHERE id = ?"), { id })
            && query.next())
            lines << QStringLiteral("%1: %2").arg(query.value(0).toString(), query.value(1).toString());
        // Ends the result set before the same query object is used for the next id.
        query.finish();
    }
    return lines.join(QLatin1Char('\n'));
}

AdWriteResult Outbox::queue(Dbfunc *db, AdSelection ads, Kind kind, int folderOld)
{
    if (!db)
        return AdWriteResult();
    // Written for each kind, a retry included: the waiting text replaces the last error, and the
    // ad is marked with this computer's name.
    AdValues values{ { QStringLiteral("lasterror"), waitingState(kind) }, { QStringLiteral("is_edit"), 0 },
                     { QStringLiteral("pcname"), localHostName() } };
    AdWrites writes(db);
    switch (kind) {
    case Kind::NewListing:
        // Never an ad that is online or queued already: its marketplace ids
        // would be lost and it would be listed twice. Its platform rows start
        // afresh only when the ad itself was written.
        ads.where(QStringLiteral("folder NOT IN (-9, -7, -2)"));
        values += AdCopy::freshListing();
        values += AdValues{ { QStringLiteral("planning"), QString() }, { QStringLiteral("folder"), -2 },
                            { QStringLiteral("folderold"), folderOld } };
        return writes.setStates(ads, values, AdCopy::freshPlatformRows());
    case Kind::Update:
        // The opposite of the new listing's condition: only ads in -9 or -7 pass, and their
        // marketplace ids are not touched here.
        ads.where(QStringLiteral("folder IN (-9, -7)"));
        values += AdValues{ { QStringLiteral("folder"), -2 },           { QStringLiteral("folderold"), folderOld },
                            { QStringLiteral("do_update_ebay"), 1 },    { QStringLiteral("do_update_quoka"), 1 },
                            { QStringLiteral("do_update_marktde"), 1 } };
        return writes.setStates(ads, values);
    case Kind::Retry:
        // Taken again only while it waits in the outbox.
        if (ads.seenFolders.isEmpty())
            ads.seenFolders = { -2 };
        return writes.setStates(ads, values);
    }
    return AdWriteResult();
}

bool Outbox::queue(Dbfunc *db, const QString &itemId, Kind kind, int folderOld, Hold *hold)
{
    if (hold)
        *hold = Hold::None;
    bool numeric = false;
    // Surrounding blanks are accepted, but "12a" or an empty id fails the conversion and nothing
    // is written.
    const qlonglong id = itemId.trimmed().toLongLong(&numeric);
    if (!db || !numeric)
        return false;
    const AdWriteResult result = queue(db, AdSelection::one(id), kind, folderOld);
    if (result.ok() && result.changed.contains(id))
        return true;
    // Looked up after the write, so *hold can still be None when the hold ended in between. It
    // also stays None when the ad was refused for another reason, such as its folder.
    if (hold && result.held.contains(id))
        *hold = holdOf(db, id);
    return false;
}

bool Outbox::releaseRefused(Dbfunc *db, qlonglong id)
{
    // The column list and the value list belong together by position.
    return AdHold::releaseBySeller(db, id, -2, { AdHold::kCheckRefused }, QString(),
                                   { QStringLiteral("lasterror"), QStringLiteral("pcname") },
                                   { waitingState(Kind::Retry), localHostName() })
        > 0;
}
