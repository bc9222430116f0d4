/*
 * Puts one ad on eBay Kleinanzeigen or updates it there. run() reads item and account as one row,
 * checks it and then takes one of two ways: an ad that is online is updated, one without an ad id
 * is sent as new. Both send through post(), which tries a second time only when the place was
 * refused. For a new ad the order matters: what goes out is recorded first, then the ad is sent,
 * then its id is stored. The outcome is left in the PublishRun, whose success flag is cleared on
 * failure and whose ebayKl flags tell what was done.
 */
#include "EbayKlPublisher.h"

#include "EbayKl_Lister.h"
#include "ListerSql.h"
#include "PublishedIdStore.h"
#include "TwinGuard.h"

#include "workers/PublicationMatch.h"

#include "common/JsonNumbers.h"
#include "common/ServiceEndpoints.h"
#include "common/TextBetween.h"
#include "db/AccountDatabase.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "db/ItemHelpers.h"
#include "db/FolderCategories.h"
#include "platforms/ApiFactory.h"
#include "platforms/ApiRequest.h"
#include "platforms/ebaykl/Api_Ebay_Kleinanzeigen.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// A missing column and a NULL both come back as an empty string, so the checks in run() need not
// tell them apart.
QString text(const QVariantMap &row, const char *column)
{
    return row.value(QLatin1String(column)).toString();
}

// The postal code the ad is sent from: its own, else the account's.
QString postalText(const QVariantMap &row)
{
    const QString own = text(row, "postalcode");
    return own.trimmed().isEmpty() ? text(row, "accountpostalcode") : own;
}

QString coordinate(const QJsonValue &value)
{
    // Six significant digits without trailing zeros: 52.520008 becomes "52.52". A value that is
    // not a JSON number becomes "0".
    return QString::number(value.toDouble(), 'g', 6);
}

} // namespace

EbayKlPublisher::EbayKlPublisher(EbayKl_Lister &lister, Dbfunc *db)
    : lister(lister)
    , db(db)
{
}

QVariantMap EbayKlPublisher::readRow(const QString &itemId)
{
    // The result becomes a map by column name, so account columns that share a name with an item
    // column need an alias: "id" and "postalcode" are the item's, "aid" and "accountpostalcode"
    // the account's.
    const DbRows rows = db->selectRows(
        QStringLiteral("SELECT accounts.id AS aid, accounts.active, accounts.platform, accounts.accountname, "
                       "accounts.token, accounts.impress, accounts.footer, accounts.username, accounts.password, "
                       "accounts.myname AS accountmyname, accounts.postalcode AS accountpostalcode, "
                       "accounts.myphone AS accountmyphone, accounts.street AS accountstreet, items.* "
                       "FROM accounts, items WHERE items.id = ? AND accounts.id = items.account AND items.ebay_active = 1"),
        { itemId.toLongLong() });
    // Empty when the item or its account is gone or the item is not meant for this marketplace
    // (ebay_active is not 1); run() then ends without an error.
    return rows.isEmpty() ? QVariantMap() : rows.first().toMap();
}

bool EbayKlPublisher::hasEnded(const QVariantMap &row)
{
    return ListerSql::endedListing(text(row, "state"), text(row, "itemid"), row.value(QStringLiteral("folderold")).toInt());
}

// For faults found before anything is sent that the user has to put right. Besides clearing
// success it sets run.stopped, which the other failure paths in run() do not.
void EbayKlPublisher::stop(PublishRun &run, const QString &message)
{
    lister.reportError(message, run.itemId, run.expandedTitle);
    run.success = false;
    run.stopped = true;
}

// True means the refusal is already reported and success cleared, so the caller only has to
// return.
bool EbayKlPublisher::twinRefuses(PublishRun &run, const QVariantMap &row)
{
    const QString reason = TwinGuard::refusal(db, QStringLiteral("eBay Kleinanzeigen"), run.itemId.toLongLong(),
                                              row.value(QStringLiteral("aid")).toLongLong(), row);
    if (reason.isEmpty())
        return false;
    lister.reportError(tr("eBay Kl: %1").arg(reason), run.itemId, text(row, "title"));
    run.success = false;
    return true;
}

// Gives the lowest stored place id of the code that is not the refused one. With places 10 and 20
// stored and 10 refused it gives 20; with only 10 stored it gives an empty string.
QString EbayKlPublisher::cachedLocation(Dbfunc *db, const QString &postalCode, const QString &refused)
{
    const QString code = postalCode.trimmed();
    if (code.isEmpty())
        return QString();
    for (const DbRow &row :
         db->selectRows(QStringLiteral("SELECT zipid FROM ziplist WHERE zipcode = ? ORDER BY zipid"), { code })) {
        const QString id = row.value(QStringLiteral("zipid")).toString();
        if (id != refused)
            return id;
    }
    return QString();
}

void EbayKlPublisher::loadZipLocations(Dbfunc *db, const QString &postalCode)
{
    const QString code = postalCode.trimmed();
    if (code.isEmpty())
        return;
    const QString reply = lookupZipCode(code);
    const QJsonDocument doc = QJsonDocument::fromJson(reply.toUtf8());
    // An empty or unreadable reply leaves the places stored so far as they are.
    if (!doc.isArray())
        return;
    for (const QJsonValue &value : doc.array()) {
        const QJsonObject place = value.toObject();
        const qint64 id = JsonNumbers::toInt64OrText(place.value(QStringLiteral("id")));
        // The order serves both statements below: name, latitude and longitude first, then the
        // place id and the code, which are the UPDATE's condition and the INSERT's last two
        // columns.
        const QVariantList values{ place.value(QStringLiteral("name")).toString(),
                                   coordinate(place.value(QStringLiteral("lat"))),
                                   coordinate(place.value(QStringLiteral("lng"))), id, code };
        const int updated = ListerSql::exec(
            db, QStringLiteral("UPDATE ziplist SET zipname = ?, ziplat = ?, ziplng = ? WHERE zipid = ? AND zipcode = ?"),
            values);
        // Inserts only when the update ran and met no row, so a place already stored for this code
        // is not doubled.
        if (updated == 0)
            ListerSql::exec(db,
                            QStringLiteral("INSERT INTO ziplist (zipname, ziplat, ziplng, zipid, zipcode) VALUES (?, ?, ?, ?, ?)"),
                            values);
    }
}

// adId is passed on by reference: run() hands in an empty one for a new ad and afterwards reads
// the new ad's number from it.
bool EbayKlPublisher::post(IApi &api, const QVariantMap &row, QString &adId)
{
    const QString postal = postalText(row);
    // A postal code may carry its place id in brackets: "10115 [77]" gives "77" without a look at
    // the stored places. A plain "10115" is looked up, and the result may be empty.
    const QString location = postal.contains(QLatin1Char('['))
        ? textBetween(postal, QStringLiteral("["), QStringLiteral("]")).trimmed()
        : cachedLocation(db, postal);
    bool ok = api.postAd(row, adId, location, QString());
    // Only a refused place is tried again. After other failures, such as MaybePublished, the first
    // sending may have worked and a second could put the ad online twice.
    if (ok || api.publishRefusal() != PublishRefusal::UnknownLocation)
        return ok;
    // The marketplace does not know the place: refresh the places of the code and try once more.
    const QString code = postal.contains(QLatin1Char('[')) ? postal.left(postal.indexOf(QLatin1Char('['))) : postal;
    loadZipLocations(db, code);
    // A place other than the one just refused.
    const QString refreshed = cachedLocation(db, code, location);
    // With no other place to offer nothing is sent again, so the error and refusal the caller
    // reads are still those of the first try.
    if (refreshed.isEmpty())
        return false;
    return api.postAd(row, adId, refreshed, QString());
}

// Keeps the api's reason from appearing twice. With the reason "X" the message is cleared and the
// result is "X"; without one the default text is left. For a missing shipping entry the hint comes
// first and the reason follows it.
QString EbayKlPublisher::failureMessage(const IApi &api, const QString &defaultText) const
{
    const QString reason = api.lastError();
    QString message = reason.isEmpty() ? defaultText : reason;
    qWarning() << message;
    if (message == reason)
        message.clear();
    if (api.publishRefusal() == PublishRefusal::ShippingMissing)
        message = tr("Versandangabe fehlt, Anzeige bearbeiten, eBay Kl. und Merkmal auswählen");
    return (message + QLatin1Char(' ') + reason).trimmed();
}

void EbayKlPublisher::holdBackNewAdsOfAccount(const QVariantMap &row, const QString &reason)
{
    // Only the waiting ads of this workstation: another one's worker may be
    // publishing its ads of the account right now, and a hold stays as it is.
    static const QString waiting = QStringLiteral("account = ? AND (itemid = '' OR itemid IS NULL) AND is_edit = 0 AND "
                                                  "pcname = ?");
    // Bound to the two placeholders of the waiting condition in this order, in the SELECT as well
    // as in the write below.
    const QVariantList values{ row.value(QStringLiteral("aid")).toLongLong(), db->workstationName() };
    QList<qlonglong> ids;
    for (const QVariantMap &ad : FolderSql::selectBound(
             db, QStringLiteral("SELECT id FROM items WHERE folder = -2 AND ") + waiting, values))
        ids << ad.value(QStringLiteral("id")).toLongLong();
    // Setting is_edit to 1 takes the ads out of the waiting condition, so a later call no longer
    // selects them and their reason stays.
    AdWrites(db).setStates(AdSelection::seenIn(ids, -2).where(waiting, values),
                           { { QStringLiteral("is_edit"), 1 }, { QStringLiteral("lasterror"), reason } });
    // The ad itself keeps its claim to the end of the run.
    ListerSql::ownRun(db, row.value(QStringLiteral("id")).toLongLong(), { { QStringLiteral("lasterror"), reason } });
}

void EbayKlPublisher::run(PublishRun &run)
{
    QVariantMap row = readRow(run.itemId);
    // No row or an ended listing is not a failure: the run is left as it came in and nothing is
    // reported.
    if (row.isEmpty() || hasEnded(row))
        return;
    if (row.value(QStringLiteral("active")).toInt() == 0) {
        stop(run, tr("Das eBay Kl. Konto ist deaktiviert. Prüfe in den Einstellungen den Status des Kontos."));
        return;
    }
    const QString token = AccountDatabase::decipherToken(text(row, "token"));
    if (token.contains(QLatin1String("COMMERCIAL")) && text(row, "impress").isEmpty()) {
        stop(run, tr("Du besitzt ein gewerbliches Konto und hast kein Impressum hinterlegt. Gehe bitte in die "
                     "Einstellungen, bearbeite Dein Konto und füge ein Impressum hinzu."));
        return;
    }
    // The folder's category fills in for a missing one. applyFolderCategories() works on the
    // stored item, not on this map, so the row has to be read again before the second check.
    if (text(row, "categoryid").isEmpty() || row.value(QStringLiteral("categoryid")).toInt() == 0) {
        applyFolderCategories(QStringLiteral("cat_ebay"), QStringLiteral("attr_ebay"), text(row, "folderold"), db,
                              run.itemId);
        row = readRow(run.itemId);
        if (row.isEmpty() || text(row, "categoryid").isEmpty() || text(row, "categoryid") == QLatin1String("0")) {
            stop(run, tr("Du hast keine Kategorie ausgewählt. Bitte korrigiere Deine Eingabe"));
            return;
        }
    }
    // The api gets the row with the readable token. This must stay behind the second readRow(),
    // which brings back the stored, enciphered form.
    row.insert(QStringLiteral("token"), token);

    QString adId = text(row, "itemid");
    const QString state = text(row, "state");
    const int folderOld = row.value(QStringLiteral("folderold")).toInt();
    // An ad counts as online only if state, ad id and folder agree; the folder must be -9 or -7,
    // where -7 is the one for paused ads.
    const bool online = (state.contains(QLatin1String("ACTIVE")) || state.contains(QLatin1String("PAUSED")))
        && !adId.isEmpty() && (folderOld == -9 || folderOld == -7);

    if (adId.isEmpty() && twinRefuses(run, row))
        return;
    // An ad that has an id but is not online is neither updated nor sent as new. From here on an
    // empty adId means a new ad and a filled one an update.
    if (!adId.isEmpty() && !online)
        return;

    // Without a pending change the marketplace is not contacted; the run counts as updated and is
    // marked unchanged.
    if (online && row.value(QStringLiteral("do_update_ebay")).toInt() == 0) {
        run.ebayKl.updated = true;
        run.ebayKl.unchanged = true;
        return;
    }

    // readRow() brings only some of the account's columns, so the whole account row is read for
    // the factory.
    const DbRows accounts =
        db->selectRows(QStringLiteral("SELECT * FROM accounts WHERE id=?"), { row.value(QStringLiteral("aid")).toLongLong() });
    // Stands for the case that the account is gone; when the account is there, create() gets the
    // variable to put in its own reason.
    QString reason = tr("Das Konto zur Anzeige ist nicht mehr vorhanden");
    std::unique_ptr<IApi> api;
    if (!accounts.isEmpty())
        api = ApiFactory::create(AccountDatabase::fromRow(accounts.first()), db, &reason);
    if (!api) {
        lister.reportError(tr("eBay Kl: ") + reason, run.itemId, run.expandedTitle);
        run.success = false;
        return;
    }

    const qint64 id = run.itemId.toLongLong();
    if (online) {
        if (post(*api, row, adId)) {
            // The update mark is only cleared after the ad went through, so a failed update stays
            // pending. Folder -7 keeps the state PAUSED; the only other folder possible here is
            // -9, which gets ACTIVE.
            ListerSql::ownRun(db, id,
                              { { QStringLiteral("do_update_ebay"), 0 },
                                { QStringLiteral("state"), folderOld == -7 ? QStringLiteral("PAUSED") : QStringLiteral("ACTIVE") } });
            run.ebayKl.updated = true;
            logItemAction(db, run.itemId, tr("wurde auf eBay Kleinanzeigen aktualisiert (AnzNr: %1)").arg(adId));
        } else {
            lister.reportError(failureMessage(*api, tr("Anzeige konnte nicht aktualisiert werden, irgendwas ging schief")),
                               run.itemId, run.expandedTitle);
            run.success = false;
        }
        return;
    }

    // The claim learns what goes out from the row read here, which may
    // differ from the claim's.
    const QString platform = QStringLiteral("eBay Kleinanzeigen");
    // Has to succeed before the sending: if it fails, the run ends while nothing of the ad is
    // online yet.
    if (!lister.recordSent(run, platform, row.value(QStringLiteral("aid")).toLongLong(),
                           PublicationMatch::sentText(db, platform, row))) {
        lister.reportError(tr("eBay Kl: %1").arg(EbayKl_Lister::claimNotNotedText()), run.itemId, run.expandedTitle);
        run.success = false;
        return;
    }
    if (!post(*api, row, adId)) {
        QString message = failureMessage(*api, tr("Anzeige konnte nicht inseriert werden, irgendwas ging schief"));
        // The ad may be online despite the failure, so it is held for a check instead of being
        // reported as an ordinary error that could lead to a second sending.
        if (api->publishRefusal() == PublishRefusal::MaybePublished) {
            lister.holdForCheck(run, QStringLiteral("eBay Kl: ") + message);
            return;
        }
        lister.reportError(QStringLiteral("eBay Kl: ") + message, run.itemId, run.expandedTitle);
        run.success = false;
        // When the account's limit is reached, its other waiting ads would be refused too, so they
        // are held back with the same reason, less any empty brackets.
        if (api->publishRefusal() == PublishRefusal::LimitReached)
            holdBackNewAdsOfAccount(row, message.remove(QStringLiteral("()")).trimmed());
        return;
    }
    // The id first of all (through the journal): an ad that is online must never be sent as new again.
    PublishedId published;
    published.itemId = id;
    published.platform = platform;
    published.account = row.value(QStringLiteral("aid")).toLongLong();
    published.adId = adId;
    const bool stored = lister.storePublishedId(published);
    // Logged whether or not the id was stored, since the ad is online either way and the entry
    // then still names its number.
    logItemAction(db, run.itemId, tr("wurde auf eBay Kleinanzeigen inseriert (AnzNr: %1)").arg(adId));
    if (!stored) {
        lister.reportUnstoredId(tr("eBay Kl: %1").arg(tr("Die Anzeige ist online (AnzNr: %1), ihre Nummer konnte aber "
                                                         "nicht gespeichert werden: %2")
                                                          .arg(adId, db->lastError)),
                                run.itemId, run.expandedTitle);
        // The run counts as failed although the ad is online; idUnstored tells this case from a
        // failure where nothing was published, and ebayKl.inserted stays unset.
        run.success = false;
        run.idUnstored = true;
        return;
    }
    run.ebayKl.inserted = true;
}
