/*
 * Takes one ad through publication or update on one marketplace, reading the differences between
 * marketplaces from a table of column names chosen by kind. run reads the joined row, tells a
 * first publication from an update, has a first one recorded before anything is sent, and calls
 * publish, which talks to the adapter. Success leads to a state write or to storing the new id;
 * failure leads to a hold for a check, a return to the queue or a reported error. publish passes
 * its reason back through lister.errorText and the members maybePublished and madeId, so run must
 * read them after that call.
 */
#include "PlatformPublisher.h"

#include "EbayKl_Lister.h"
#include "ListerSql.h"
#include "PublishedIdStore.h"
#include "TwinGuard.h"

#include "workers/PublicationMatch.h"

#include "common/HttpHelpers.h"
#include "common/ServiceEndpoints.h"
#include "db/AccountDatabase.h"
#include "db/AdHold.h"
#include "db/AdWrites.h"
#include "db/Dbfunc.h"
#include "db/ItemHelpers.h"
#include "platforms/ApiFactory.h"
#include "platforms/ApiRequest.h"

#include <QDebug>
#include <QUrl>

// Names of the row's columns for one marketplace, so that the other methods read a row without
// asking for its kind. A value of 0 in the changed column means there is nothing new to send.
struct PlatformPublisher::Columns
{
    const char *platformType;   // ip_platformtype; empty for markt.de (items columns)
    const char *id;
    const char *state;
    const char *changed;
    const char *active;
    const char *category;
    const char *account;
    const char *counter;        // the counter call's platform letter
    const char *unchangedLog;
};

namespace {

// Shared by both statements of readRow. The aliases keep these account values apart from a column
// of the same name that items.* may bring into the row map.
const char *const kAccountColumns =
    "accounts.platform, accounts.iscompany, accounts.token, accounts.impress, accounts.footer, accounts.username, "
    "accounts.password, accounts.myname AS accountmyname, accounts.postalcode AS accountpostalcode, "
    "accounts.myphone AS accountmyphone, accounts.street AS accountstreet";

} // namespace

PlatformPublisher::PlatformPublisher(EbayKl_Lister &lister, Dbfunc *db, Kind kind)
    : lister(lister)
    , db(db)
    , kind(kind)
{
}

const PlatformPublisher::Columns &PlatformPublisher::columns() const
{
    // The ip_ names belong to the joined ip_items_platforms row, whereas the markt.de names
    // further down are columns of items itself. That difference decides how run writes the state
    // back.
    static const Columns willhaben{ "willhaben.at", "ip_itemid", "ip_state", "ip_do_update", "ip_active", "ip_catid",
                                    "ip_account", "w",
                                    "Willhaben wurde nicht aktualisiert, da sich nichts geändert hat" };
    static const Columns shpock{ "shpock", "ip_itemid", "ip_state", "ip_do_update", "ip_active", "ip_catid",
                                 "ip_account", "s",
                                 "shpock wurde nicht aktualisiert, da sich nichts geändert hat" };
    static const Columns marktDe{ "", "marktdeid", "marktdestate", "do_update_marktde", "marktde_active",
                                  "marktdecatid", "account_marktde", "m",
                                  "markt.de wurde nicht aktualisiert, da sich nichts geändert hat" };
    return kind == Willhaben ? willhaben : kind == Shpock ? shpock : marktDe;
}

PlatformOutcome &PlatformPublisher::outcome(PublishRun &run) const
{
    return kind == Willhaben ? run.willhaben : kind == Shpock ? run.shpock : run.marktDe;
}

QString PlatformPublisher::platformName() const
{
    return kind == MarktDe ? QStringLiteral("markt.de") : QString::fromLatin1(columns().platformType);
}

QString PlatformPublisher::prefixed(const QString &text) const
{
    // Each marketplace has its own literal because tr looks texts up by their full source string.
    // A "%1" inside text stays as it is, since replace does not search what it has just inserted.
    QString prefix = kind == Willhaben ? tr("willhaben: %1") : kind == Shpock ? tr("shpock: %1") : tr("markt.de: %1");
    return prefix.replace(QLatin1String("%1"), text);
}

bool PlatformPublisher::hasEnded(const QVariantMap &row) const
{
    const Columns &c = columns();
    return ListerSql::endedListing(row.value(QLatin1String(c.state)).toString(), row.value(QLatin1String(c.id)).toString(),
                                   row.value(QStringLiteral("folderold")).toInt());
}

// Joins the ad, its account and, except for markt.de, its platform row. An ad that is not active
// on this marketplace, or whose account is gone, comes back as an empty map, on which run ends
// without a report.
QVariantMap PlatformPublisher::readRow(const QString &itemId)
{
    QString statement;
    QVariantList values { itemId.toLongLong() };
    if (kind == MarktDe) {
        statement = QStringLiteral("SELECT %1, items.* FROM accounts, items WHERE items.id = ? AND "
                                   "accounts.id = items.account_marktde AND items.marktde_active = 1")
                        .arg(QLatin1String(kAccountColumns));
    } else {
        statement = QStringLiteral("SELECT %1, accounts.extradata, accounts.citylong, accounts.currency AS accountcurrency")
                        .arg(QLatin1String(kAccountColumns));
        if (kind == Willhaben)
            statement += QStringLiteral(", accounts.country AS accountcountry");
        statement += QStringLiteral(", items.*, ip_items_platforms.* FROM accounts, items, ip_items_platforms WHERE "
                                    "ip_items_platforms.ip_parentid = items.id AND ip_items_platforms.ip_platformtype = ? "
                                    "AND items.id = ? AND accounts.id = ip_items_platforms.ip_account AND "
                                    "ip_items_platforms.ip_active = 1");
        // The order follows the question marks in the statement: the platform type first, then the
        // ad's id.
        values = { QString::fromLatin1(columns().platformType), itemId.toLongLong() };
        // A willhaben account with a value in extradata yields no row here, so run sends nothing
        // for it.
        if (kind == Willhaben)
            statement += QStringLiteral(" AND (accounts.extradata IS NULL OR accounts.extradata = '')");
    }
    const DbRows rows = db->selectRows(statement, values);
    return rows.isEmpty() ? QVariantMap() : rows.first().toMap();
}

// An empty reason from TwinGuard means no objection. Otherwise the refusal is reported and the run
// marked as failed, before a claim is recorded or the adapter is created.
bool PlatformPublisher::twinRefuses(PublishRun &run, qint64 account, const QVariantMap &row)
{
    const QString reason = TwinGuard::refusal(db, platformName(), run.itemId.toLongLong(), account, row);
    if (reason.isEmpty())
        return false;
    lister.reportError(prefixed(reason), run.itemId, run.expandedTitle);
    run.success = false;
    return true;
}

void PlatformPublisher::run(PublishRun &run)
{
    const QVariantMap row = readRow(run.itemId);
    if (row.isEmpty() || hasEnded(row))
        return;
    const Columns &c = columns();
    QString adId = row.value(QLatin1String(c.id)).toString();
    // Has to be settled here: publish writes the new id into adId, so testing it for emptiness
    // afterwards would turn a first publication into an update.
    const bool firstPublication = adId.isEmpty();
    const int folderOld = row.value(QStringLiteral("folderold")).toInt();
    // An update needs all three: an active state, an id and an ad queued from -9 or -7. With id
    // "123", state "ACTIVE" and folderOld 5 this is false, and run leaves the ad alone.
    const bool online = row.value(QLatin1String(c.state)).toString().contains(QLatin1String("ACTIVE")) && !firstPublication
        && (folderOld == -9 || folderOld == -7);

    const qint64 account = row.value(QLatin1String(c.account)).toLongLong();
    if (firstPublication && twinRefuses(run, account, row))
        return;
    if (!online && !firstPublication)
        return;   // an ad that is not online there is left alone

    // The claim learns what goes out from the row read here, which may
    // differ from the claim's.
    SentAdText sent;
    if (firstPublication)
        sent = PublicationMatch::sentText(db, platformName(), row);
    // Recorded before publish is called, so that a publication cut off midway can still be matched
    // with what was sent. If the record fails, nothing goes out.
    if (firstPublication && !lister.recordSent(run, platformName(), account, sent)) {
        lister.reportError(prefixed(EbayKl_Lister::claimNotNotedText()), run.itemId, run.expandedTitle);
        run.success = false;
        return;
    }
    PlatformOutcome &result = outcome(run);
    if (publish(row, adId)) {
        // publish also returns true when it skipped an unchanged ad. An update that was skipped
        // this way ends up with both unchanged and updated set.
        if (row.value(QLatin1String(c.changed)).toInt() == 0)
            result.unchanged = true;
        if (!firstPublication) {
            // Only -7 and -9 get this far, because an update had to pass the online test above: -7
            // becomes PAUSED and -9 becomes ACTIVE.
            const QString state = folderOld == -7 ? QStringLiteral("PAUSED") : QStringLiteral("ACTIVE");
            // The markt.de state sits in items and is written as an item value. The other two
            // write only the platform row with the ip_id read at the start, so the ad's rows for
            // other marketplaces stay untouched.
            if (kind == MarktDe)
                ListerSql::ownRun(db, run.itemId.toLongLong(),
                                  { { QStringLiteral("marktdestate"), state }, { QStringLiteral("do_update_marktde"), 0 } });
            else if (!AdWrites(db)
                          .writeOwnRun(AdSelection::one(run.itemId.toLongLong())
                                           .wherePlatformRows(QStringLiteral("ip_id = ?"),
                                                              { row.value(QStringLiteral("ip_id")).toLongLong() }),
                                       {}, { { QStringLiteral("ip_state"), state }, { QStringLiteral("ip_do_update"), 0 } })
                          .complete())
                qWarning() << "Publishing: the updated platform row of" << run.itemId << "is no longer this run's";
            result.updated = true;
        } else {
            // The id goes into the journal and the row before the counter
            // call, which may take its time.
            storeFirstPublication(run, row, adId);
            announceFirstPublication(row, adId);
        }
        return;
    }

    // Only a first publication can leave a listing online whose id is unknown here. A failed
    // update already has its id and goes on to the error handling below.
    if (firstPublication && maybePublished) {
        // The check asks for the ad by the id it was given, where the
        // platform named one; a claim that cannot take it checks the texts.
        if (!madeId.isEmpty()) {
            sent.madeId = madeId;
            if (!lister.recordSent(run, platformName(), account, sent))
                qWarning() << "publication journal: the id" << madeId << "of ad" << run.itemId << "not kept";
        }
        // lister.errorText still holds the reason set by publish. Returning here keeps the ad away
        // from the requeue below, which could send it a second time.
        lister.holdForCheck(run, prefixed(lister.errorText));
        return;
    }
    if (kind == Shpock) {
        // The login text replaces the adapter's answer before the captcha test, so an answer that
        // names both is treated as an expired login and not put back into the queue.
        if (lister.errorText.toLower().contains(QLatin1String("a session is")))
            lister.errorText = tr("Login abgelaufen, Konto in den Einstellungen bearbeiten und speichern");
        if (lister.errorText.contains(QLatin1String("recaptcha"))) {
            lister.reportError(tr("CAPTCHA! Ich warte 2 Minuten und inseriere dann..."), run.itemId, run.expandedTitle);
            // Back into the queue, held back for a while; the other ads go on.
            // (Not when an earlier platform's id could not be stored.)
            AdHold::requeueAfterCaptcha(db, run.itemId.toLongLong(), db->workstationName(), ListerSql::queuedText());
            lister.holdBack(run.itemId.toLongLong(), EbayKl_Lister::kCaptchaHoldSeconds);
            // Only stopped is set; unlike the error path below, success keeps the value it had.
            run.stopped = true;
            return;
        }
    }
    lister.reportError(prefixed(lister.errorText), run.itemId, run.expandedTitle);
    run.success = false;
}

// Hands the new id to the lister for storing. The outcome counts as inserted only when that
// worked; otherwise the run is marked as failed and idUnstored tells the later steps that a
// listing exists without a stored id.
void PlatformPublisher::storeFirstPublication(PublishRun &run, const QVariantMap &row, const QString &adId)
{
    const Columns &c = columns();
    PublishedId published;
    published.itemId = run.itemId.toLongLong();
    published.platform = platformName();
    published.account = row.value(QLatin1String(c.account)).toLongLong();
    // markt.de has no platform row, so platformRow keeps its default there.
    if (kind != MarktDe)
        published.platformRow = row.value(QStringLiteral("ip_id")).toLongLong();
    published.adId = adId;
    if (!lister.storePublishedId(published)) {
        // Online, but the id is not stored: never queue it again, a second
        // upload would publish it twice.
        lister.reportUnstoredId(prefixed(tr("Die Anzeige ist online (AnzNr: %1), ihre Nummer konnte aber nicht gespeichert "
                                       "werden: %2")
                                        .arg(adId, db->lastError)),
                           run.itemId, run.expandedTitle);
        run.success = false;
        run.idUnstored = true;
        return;
    }
    outcome(run).inserted = true;
}

// Checks everything that can fail locally before the adapter is called: category, account, adapter
// and its support for publishing. Each of these returns leaves a reason in lister.errorText and
// does not touch maybePublished, since nothing has been sent yet.
bool PlatformPublisher::publish(const QVariantMap &row, QString &adId)
{
    const Columns &c = columns();
    const QString existing = row.value(QLatin1String(c.id)).toString();
    // With id "123", active 1 and changed 0 the adapter is not called and adId keeps the value the
    // caller passed in. An empty id never takes this shortcut, so a first publication is sent even
    // if its changed flag is 0.
    if (!existing.isEmpty() && row.value(QLatin1String(c.active)).toInt() == 1
        && row.value(QLatin1String(c.changed)).toInt() == 0) {
        qInfo() << c.unchangedLog;
        return true;
    }
    if (row.value(QLatin1String(c.category)).toString().isEmpty()) {
        lister.errorText = kind == Willhaben ? tr("Für willhaben wurde keine Kategorie hinterlegt")
            : kind == Shpock                 ? tr("Für shpock wurde keine Kategorie hinterlegt")
                                             : tr("Für markt.de wurde keine Kategorie hinterlegt");
        return false;
    }
    // The row from readRow carries only some account columns, while AccountDatabase::fromRow is
    // given the complete account row.
    const DbRows accounts = db->selectRows(QStringLiteral("SELECT * FROM accounts WHERE id=?"),
                                           { row.value(QLatin1String(c.account)).toLongLong() });
    if (accounts.isEmpty()) {
        lister.errorText = tr("Das Konto zur Anzeige ist nicht mehr vorhanden");
        return false;
    }
    const AccountItem account = AccountDatabase::fromRow(accounts.first());
    QString reason;
    std::unique_ptr<IApi> api = ApiFactory::create(account, db, &reason);
    if (!api) {
        lister.errorText = reason;
        return false;
    }
    if (!api->supports(ApiOperation::Publish)) {
        lister.errorText = IApi::notSupportedText(ApiOperation::Publish);
        return false;
    }
    // The adapters read the account's token in its plain form.
    QVariantMap item = row;
    item.insert(QStringLiteral("token"), account.token);
    QString posted = existing;
    const bool ok = api->postAd(item, posted);
    if (!ok) {
        // Separates a plain refusal from a failure after which the ad may be online. run holds a
        // first publication for a check in the second case, and passes on madeId when the adapter
        // knows an id.
        maybePublished = api->publishRefusal() == PublishRefusal::MaybePublished;
        if (maybePublished)
            madeId = api->postedAdId();
        lister.errorText = api->lastError();
        if (lister.errorText.isEmpty())
            lister.errorText = tr("Anzeige konnte nicht inseriert werden, irgendwas ging schief");
        return false;
    }
    // The id the adapter reports comes first. When it reports none, posted counts, which started
    // as the existing id and was handed to postAd.
    adId = api->postedAdId().isEmpty() ? posted : api->postedAdId();
    // The adapter ends here, so its ids have to be read before this line.
    api.reset();

    // Only updates are logged here. A first publication gets its log line from
    // announceFirstPublication, after run has tried to store the id.
    if (!existing.isEmpty())
        logItemAction(db, row.value(QStringLiteral("id")).toString(),
                      tr("wurde auf %1 aktualisiert (AnzNr: %2)")
                          .arg(row.value(QStringLiteral("platform")).toString(), existing));
    return true;
}

void PlatformPublisher::announceFirstPublication(const QVariantMap &row, const QString &adId)
{
    const QString base = ServiceEndpoints::instance().url(QStringLiteral("kvapiurl"));
    const QString counter = ApiRequest::joinUrl(base, QStringLiteral("/peek.php?p=")) + QLatin1String(columns().counter);
    // For willhaben the address ends in "/peek.php?p=w". Without a usable web address the call is
    // skipped, and its result is not looked at, so the log line is written in either case.
    if (isWebUrl(QUrl(counter)))
        httpRequest(counter, 30, false);
    logItemAction(db, row.value(QStringLiteral("id")).toString(),
                  tr("wurde auf %1 inseriert (AnzNr: %2)").arg(row.value(QStringLiteral("platform")).toString(), adId));
}
