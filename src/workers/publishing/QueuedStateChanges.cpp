/*
 * Carries out a pause, resume or end that was queued on an ad as a number in items.canextend.
 * run() first claims the request by clearing that number, then gathers the ad's active listings
 * and passes each to serve(), which asks the platform and records the outcome. serve() reports
 * back through the shared anySuccess flag, and one success is enough for run() to move the ad to
 * the folder of its new state. The claim comes before the platform calls, so a request is used up
 * even when they all fail.
 */
#include "QueuedStateChanges.h"

#include "EbayKl_Lister.h"
#include "ListerSql.h"

#include "db/AccountDatabase.h"
#include "db/AdWrites.h"
#include "db/Dbfunc.h"
#include "platforms/ApiFactory.h"

#include <QCoreApplication>
#include <QMap>
#include <QStringList>

namespace {

// What differs between the modes. The success and failure words are history kinds that entryText()
// turns into sentences; folder is where the ad goes after a success.
struct ModeInfo
{
    ApiOperation operation;
    const char *success;
    const char *failure;
    const char *workAction;
    const char *newState;
    int folder;
};

// The default branch is End. An unknown mode would land here as well, but run() turns it away
// earlier because requestCode() gives 0 for it.
ModeInfo modeInfo(int mode)
{
    switch (mode) {
    case QueuedStateChanges::Pause:
        return { ApiOperation::Pause, "pause", "pausefail", "pause", "PAUSED", -7 };
    case QueuedStateChanges::Resume:
        return { ApiOperation::Resume, "resume", "resumefail", "resume", "ACTIVE", -9 };
    default:
        return { ApiOperation::End, "end", "endfail", "stop", "DELETED", -8 };
    }
}

// Kinds that match none of the names fall through to the text for a failed end, so a new kind
// needs its own branch.
QString entryText(const QString &kind, const QString &platform)
{
    QString text;
    if (kind == QLatin1String("pause"))
        text = QueuedStateChanges::tr("Die Anzeige wurde auf %1 pausiert");
    else if (kind == QLatin1String("pausefail"))
        text = QueuedStateChanges::tr("Die Anzeige konnte auf %1 nicht pausiert werden");
    else if (kind == QLatin1String("resume"))
        text = QueuedStateChanges::tr("Die Anzeige wurde auf %1 fortgesetzt");
    else if (kind == QLatin1String("resumefail"))
        text = QueuedStateChanges::tr("Die Anzeige konnte auf %1 nicht fortgesetzt werden");
    else if (kind == QLatin1String("end"))
        text = QueuedStateChanges::tr("Die Anzeige wurde auf %1 beendet");
    else
        text = QueuedStateChanges::tr("Die Anzeige konnte auf %1 nicht beendet werden");
    return text.replace(QLatin1String("%1"), platform);
}

// Whether the state allows the mode's operation.
bool stateAllows(int mode, const QString &state)
{
    // An empty state can be paused or ended but not resumed, since resuming needs PAUSED exactly.
    // A paused ad can still be ended.
    switch (mode) {
    case QueuedStateChanges::Pause:
        return state != QLatin1String("PAUSED");
    case QueuedStateChanges::Resume:
        return state == QLatin1String("PAUSED");
    default:
        return state != QLatin1String("DELETED");
    }
}

// The items column that holds the state on the account's platform; empty
// for platforms this worker does not serve.
QString stateColumn(const QString &platform)
{
    if (platform == QLatin1String("eBay Kleinanzeigen"))
        return QStringLiteral("state");
    const QString key = ApiFactory::platformKey(platform);
    if (key == QLatin1String("markt.de"))
        return QStringLiteral("marktdestate");
    if (key == QLatin1String("quoka"))
        return QStringLiteral("quokastate");
    return QString();
}

bool call(IApi &api, int mode, const QString &adId)
{
    switch (mode) {
    case QueuedStateChanges::Pause:
        return api.pauseAd(adId);
    case QueuedStateChanges::Resume:
        return api.resumeAd(adId);
    default:
        return api.endAd(adId);
    }
}

} // namespace

QueuedStateChanges::QueuedStateChanges(EbayKl_Lister &lister, Dbfunc *db)
    : lister(lister)
    , db(db)
{
}

// The number a queued request carries in canextend; 0 stands for no such mode. run(Pause, "42")
// therefore claims ad 42 only while its canextend is 10, and leaves a queued end (55) alone.
int QueuedStateChanges::requestCode(int mode)
{
    switch (mode) {
    case Pause:
        return 10;
    case Resume:
        return 11;
    case End:
        return 55;
    default:
        return 0;
    }
}

// True means that the request was claimed and worked through, not that a platform agreed: it is
// also returned when each call failed. False means nothing was asked of any platform.
bool QueuedStateChanges::run(int mode, const QString &itemId)
{
    bool numeric = false;
    const qint64 id = itemId.toLongLong(&numeric);
    const int code = requestCode(mode);
    if (!numeric || code == 0)
        return false;

    // Claim the request: only the worker whose update changed the row
    // serves it. A held ad keeps its request until the hold ends.
    const AdWriteResult claimed = AdWrites(db).setStates(AdSelection::one(id).where(QStringLiteral("canextend = ?"), { code }),
                                                         { { QStringLiteral("canextend"), 0 } });
    // An ad that is gone is reported; one that was not changed for another reason, such as a
    // request already taken, is passed over silently.
    if (!claimed.changed.contains(id)) {
        if (claimed.gone.contains(id))
            emit lister.SendError(tr("Die gesuchte Anzeige konnte nicht gefunden werden"));
        return false;
    }

    // The left join gives one row per platform entry and still one row for an ad without any, so
    // the columns of items repeat in each row.
    const DbRows rows = db->selectRows(QStringLiteral("SELECT * FROM items left join ip_items_platforms ON "
                                                      "items.id = ip_items_platforms.ip_parentid WHERE id=?"),
                                       { id });
    if (rows.isEmpty()) {
        emit lister.SendError(tr("Die gesuchte Anzeige konnte nicht gefunden werden"));
        return false;
    }

    struct Set
    {
        const char *account;
        const char *active;
        const char *adId;
    };
    static const Set sets[] = {
        { "account", "ebay_active", "itemid" },
        { "account_marktde", "marktde_active", "marktdeid" },
        { "account_quoka", "quoka_active", "quokaid" },
        { "ip_account", "ip_active", "ip_itemid" },
    };
    // Keeps a listing from being served twice, because the account columns of items come back with
    // each joined row. With two platform rows, account 7 and ad 123 give the key "7-123" both
    // times, and the second is skipped.
    QStringList handled;
    bool anySuccess = false;
    for (const DbRow &row : rows) {
        const QVariantMap joined = row.toMap();
        QMap<int, Pair> pairs;
        for (const Set &s : sets) {
            const int account = joined.value(QLatin1String(s.account)).toInt();
            const QString adId = joined.value(QLatin1String(s.adId)).toString();
            // A listing needs an account, its active flag and a marketplace id; without the id
            // there is nothing to name in the call.
            if (account <= 0 || joined.value(QLatin1String(s.active)).toInt() != 1 || adId.isEmpty())
                continue;
            const QString key = QString::number(account) + QLatin1Char('-') + adId;
            if (handled.contains(key))
                continue;
            handled << key;
            pairs.insert(account, Pair{ account, adId });
        }
        // The pair does not say which platform it is for; serve() finds that out from the account.
        for (const Pair &pair : qAsConst(pairs))
            serve(mode, pair, joined, itemId, anySuccess);
    }

    // Without a success the ad stays in its folder, although the request is already cleared.
    if (anySuccess) {
        const ModeInfo info = modeInfo(mode);
        // An online ad counts in its user folder when it is shown in one.
        const int folderActive = rows.first().value(QStringLiteral("folderactive")).toInt();
        // Example: an ad in -9 with folderactive 3 is paused, so folder 3 loses one and -7 gains
        // one. With folderactive 0 the loss falls on -9 itself.
        auto counted = [folderActive](int folder) { return folder == -9 && folderActive >= 1 ? folderActive : folder; };
        // The count falls in the folder the ad was read from (a paused ad
        // that ends leaves -7, not the online folder).
        const int readFolder = rows.first().value(QStringLiteral("folder")).toInt();
        const int from = counted(readFolder);
        const int to = counted(info.folder);
        // Only from the folder it was read in: an ad the seller moved meanwhile stays there.
        const AdWriteResult moved = AdWrites(db).moveToFolder(AdSelection::seenIn({ id }, readFolder), info.folder);
        // The platform did its part but the ad was not moved, so the reason goes into the history
        // as an entry of the failure kind.
        if (moved.leftAlone() > 0)
            lister.addPlatformHistoryEntry(db, QLatin1String(info.failure), rows.first().value(QStringLiteral("title")).toString(),
                                           moved.leftAloneText(), itemId);
        // The counts follow the row that really moved, and stay as they are when the ad is counted
        // in the same folder before and after.
        if (moved.changed.contains(id) && from != to) {
            emit lister.ChangeFolderCount(from, -1, false);
            emit lister.ChangeFolderCount(to, 1, false);
        }
    }
    return true;
}

// Handles one listing on one account. anySuccess is only ever set to true here, so a later failure
// does not undo an earlier success.
void QueuedStateChanges::serve(int mode, const Pair &pair, const QVariantMap &joined, const QString &itemId,
                               bool &anySuccess)
{
    const QString title = joined.value(QStringLiteral("title")).toString();
    const DbRows accounts = db->selectRows(QStringLiteral("SELECT * FROM accounts WHERE id=?"), { pair.accountId });
    // Without the account neither the platform nor its login is known, so the listing ends with a
    // history entry and no call.
    if (accounts.isEmpty()) {
        lister.addPlatformHistoryEntry(db, QStringLiteral("xfail"), title,
                                       tr("Das Konto zur Anzeige ist nicht mehr vorhanden"), pair.adId);
        return;
    }
    const AccountItem account = AccountDatabase::fromRow(accounts.first());
    const QString column = stateColumn(account.platform);
    if (column.isEmpty())
        return;
    // This is the state run() read after its claim. When it rules the operation out, for example a
    // pause of an ad already PAUSED, the listing is skipped without a history entry and does not
    // count as a success.
    const QString state = joined.value(column).toString();
    if (!stateAllows(mode, state))
        return;

    const ModeInfo info = modeInfo(mode);
    QString reason;
    bool ok = false;
    // When no api comes back, both branches below are passed over: ok stays false and the reason
    // is whatever the factory filled in.
    std::unique_ptr<IApi> api = ApiFactory::create(account, db, &reason);
    if (api && !api->supports(info.operation)) {
        // Never counted as done: the platform was not asked at all.
        reason = IApi::notSupportedText(info.operation);
    } else if (api) {
        ok = call(*api, mode, pair.adId);
        // Has to be read before the api is released below.
        reason = api->lastError();
    }
    api.reset();

    const QString kind = QLatin1String(ok ? info.success : info.failure);
    QString text = entryText(kind, account.platform);
    if (!ok && !reason.isEmpty())
        text += QStringLiteral(": ") + reason;
    lister.addPlatformHistoryEntry(db, kind, title, text, itemId);
    // After a failure the state column keeps its old value, so a new request for the same
    // operation still passes stateAllows().
    if (!ok)
        return;
    // The work log has its own word for the action: an end is "stop" here but "end" in the
    // history.
    db->logWorkAction(QString::number(pair.accountId), pair.adId, QLatin1String(info.workAction), ListerSql::nowText());
    anySuccess = true;
    // The new state goes under the column chosen from the account's platform, so pausing on
    // markt.de passes PAUSED for marktdestate and does not name the state columns of the other
    // platforms.
    ListerSql::freeAd(db, itemId.toLongLong(), { { column, QLatin1String(info.newState) } });
}
