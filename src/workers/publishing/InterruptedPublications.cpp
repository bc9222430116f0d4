#include "InterruptedPublications.h"

#include "EbayKl_Lister.h"
#include "LinkedPublications.h"
#include "ListerSql.h"
#include "PublicationJournal.h"
#include "PublishedIdStore.h"

#include "workers/OwnAdsReader.h"
#include "workers/PublicationMatch.h"

#include "common/Clock.h"
#include "common/ServiceEndpoints.h"
#include "common/WorkerWait.h"
#include "db/AccountDatabase.h"
#include "db/AdHold.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "db/ItemHelpers.h"
#include "db/TitleKey.h"
#include "platforms/ApiFactory.h"
#include "platforms/ebaykl/EbayKlEndpoints.h"
#include "platforms/marktde/Api_MarktDe.h"
#include "platforms/marktde/MarktDeConnection.h"
#include "platforms/shpock/Api_Shpock.h"

#include <QDebug>
#include <QSqlQuery>

namespace {

const QString kDateFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

bool inPlatformRow(const QString &platform)
{
    return platform == QLatin1String("shpock") || platform == QLatin1String("willhaben.at");
}

} // namespace

InterruptedPublications::InterruptedPublications(EbayKl_Lister &lister, Dbfunc *db, PublicationJournal &journal,
                                                 BackOffs &backOffs)
    : lister(lister)
    , db(db)
    , journal(journal)
    , backOffs(backOffs)
{
}

int InterruptedPublications::backOffSeconds(int attempts)
{
    static const int minutes[] = { 1, 5, 15, 30, 60 };
    const int last = int(sizeof(minutes) / sizeof(minutes[0])) - 1;
    return minutes[qBound(0, attempts, last)] * 60;
}

QSet<qint64> InterruptedPublications::settle()
{
    QSet<qint64> held;
    bool unreadable = false;
    const QList<QJsonObject> entries = journal.entries(QStringLiteral("claim"), nullptr, &unreadable);
    if (unreadable) {
        // The claims are unknown, not gone: every claimed or held ad of this
        // workstation, in whatever folder, stays as it is until the journal
        // reads again.
        for (const DbRow &row : db->selectRows(QStringLiteral("SELECT id FROM items WHERE pcname = ? AND "
                                                              "is_edit IN (?, ?, ?)"),
                                               { db->workstationName(), ListerSql::kPublishing,
                                                 ListerSql::kBeingChecked, ListerSql::kCheckRefused }))
            held << row.value(QStringLiteral("id")).toLongLong();
        return held;
    }
    QList<QJsonObject> gone;
    for (const QJsonObject &entry : entries) {
        // Closing: the claims wait for the next start.
        if (isAppDown())
            break;
        PublicationClaim claim;
        if (!PublicationClaim::fromJson(entry, &claim)) {
            // Kept as it stands: what cannot be read is never thrown away.
            qInfo() << "publication journal: claim without item, time or platforms left alone";
            continue;
        }
        BackOff &backOff = backOffs[claim.itemId];
        // Met for the first time: its answer was lost by now at the latest.
        if (!backOff.lostAt.isValid())
            backOff.lostAt = Clock::now();
        // A held claim reads the account's whole listing: not at every pass.
        if (backOff.next.isValid() && backOff.next > Clock::now()) {
            held << claim.itemId;
            continue;
        }
        const Decision decision = settleClaim(claim, backOff);
        if (decision == Decision::Hold) {
            held << claim.itemId;
            backOff.next = nextCheck(backOff);
            continue;
        }
        backOffs.remove(claim.itemId);
        if (decision != Decision::Keep)
            gone << entry;
    }
    if (!gone.isEmpty())
        journal.remove(gone);
    LinkedPublications(journal).dropLeftOver(db);
    return held;
}

bool InterruptedPublications::secondMiss(BackOff &backOff)
{
    const QDateTime now = Clock::now();
    if (now < backOff.lostAt.addSecs(kFirstMissSeconds))
        return false;   // too early to tell: the marketplace may not show it yet
    if (!backOff.firstMiss.isValid()) {
        backOff.firstMiss = now;
        return false;
    }
    return now >= backOff.firstMiss.addSecs(kSecondMissSeconds) && now >= decidingLook(backOff);
}

QDateTime InterruptedPublications::decidingLook(const BackOff &backOff)
{
    return backOff.lostAt.addSecs(kDecidingMissSeconds);
}

QDateTime InterruptedPublications::nextCheck(BackOff &backOff)
{
    const QDateTime now = Clock::now();
    const QDateTime next = now.addSecs(backOffSeconds(backOff.attempts++));
    const QDateTime deciding = decidingLook(backOff);
    // A post that failed goes out soon after the deciding look is allowed.
    if (backOff.firstMiss.isValid() && deciding > now && deciding < next)
        return deciding;
    return next;
}

bool InterruptedPublications::beyondBound(const PublicationClaim &claim, const BackOff &backOff)
{
    QDateTime since = QDateTime::fromString(claim.at, kDateFormat);
    if (!since.isValid())
        since = backOff.lostAt;
    return since.isValid() && Clock::now() >= since.addSecs(kCheckBoundSeconds);
}

InterruptedPublications::Decision InterruptedPublications::settleClaim(const PublicationClaim &claim, BackOff &backOff)
{
    const DbRows rows = db->selectRows(
        QStringLiteral("SELECT id, title, folder, is_edit, lasterror, pcname FROM items WHERE id = ?"), { claim.itemId });
    if (rows.isEmpty())
        return Decision::Done;
    const DbRow &row = rows.first();
    const int state = row.value(QStringLiteral("is_edit")).toInt();
    const bool checking = state == ListerSql::kBeingChecked || state == ListerSql::kCheckRefused;
    // The ad moved on since (released, queued again, its run ended): the
    // claim tells nothing any more. A run cut off holds it whatever error
    // an earlier platform left, and a held ad is held in any folder.
    if (!(checking || state == ListerSql::kPublishing))
        return Decision::Done;
    // Claimed by another workstation (a data folder they share): its worker settles it.
    if (row.value(QStringLiteral("pcname")).toString() != db->workstationName())
        return Decision::Keep;

    Decision decision = Decision::Queue;
    bool missed = false;
    QString refusal;
    QString undecided;
    QString holdingPlatform;
    for (const PublicationClaim::Target &target : claim.targets) {
        QString forSeller;
        const Decision found = findPublication(claim, target, &refusal, &undecided, &forSeller);
        if (found == Decision::Unstored)
            return Decision::Done;   // held for good, never sent again
        if (found == Decision::Seller) {
            // The seller decides; no later look releases it meanwhile. A
            // hold that could not be written keeps the claim for the next
            // look.
            return holdRefused(row, forSeller) ? Decision::Done : Decision::Hold;
        }
        if (found == Decision::Hold) {
            decision = Decision::Hold;
            holdingPlatform = target.platform;
            break;
        }
        if (found == Decision::Queue)
            missed = true;
    }
    if (decision == Decision::Hold) {
        if (!refusal.isEmpty())
            holdRefused(row, refusedText(holdingPlatform, refusal));
        else if (beyondBound(claim, backOff))
            holdRefused(row, boundText(holdingPlatform, claim, undecided));
        else if (state != ListerSql::kCheckRefused)
            holdUndecided(row, holdingPlatform, undecided);
        return Decision::Hold;
    }
    // Not shown yet: a second look some minutes later decides.
    if (missed && !secondMiss(backOff)) {
        if (!checking)
            holdUndecided(row, QString(), QString());
        return Decision::Hold;
    }
    // Ids found are stored; the platforms without one are published anew.
    settleHold(row);
    return Decision::Queue;
}

QString InterruptedPublications::refusedText(const QString &platform, const QString &reason)
{
    return tr("Veröffentlichung unterbrochen: auf %1 kann nicht geprüft werden, ob die Anzeige schon online ist (%2). "
              "Bearbeite das Konto in den Einstellungen, oder gib die Anzeige mit \"Erneut probieren\" oder "
              "\"Inserieren abbrechen\" frei.")
        .arg(platform, reason);
}

QString InterruptedPublications::boundText(const QString &platform, const PublicationClaim &claim,
                                           const QString &reason)
{
    const QDateTime since = QDateTime::fromString(claim.at, kDateFormat);
    return tr("Veröffentlichung unterbrochen: seit %1 konnte nicht geklärt werden, ob die Anzeige auf %2 schon online "
              "ist, denn %3. Prüfe das dort und gib die Anzeige dann mit \"Erneut probieren\" oder \"Inserieren "
              "abbrechen\" frei.")
        .arg(since.isValid() ? since.toString(QStringLiteral("dd.MM.yyyy HH:mm")) : claim.at, platform,
             reason.isEmpty() ? tr("die Prüfung kam zu keinem Ergebnis") : reason);
}

void InterruptedPublications::settleHold(const DbRow &row)
{
    const qint64 itemId = row.value(QStringLiteral("id")).toLongLong();
    const QString title = row.value(QStringLiteral("title")).toString();
    const QString workstation = db->workstationName();
    if (row.value(QStringLiteral("folder")).toInt() == -2) {
        // The next run skips the platforms with an id and moves the ad on.
        AdHold::settle(db, itemId, workstation, true, ListerSql::queuedText());
        qInfo() << "interrupted publication of ad" << itemId << "settled, queued again";
        return;
    }
    // Moved out of the outbox while it was held: it stays where it is, no
    // run takes it; the seller hears how the check ended.
    const QStringList linked = LinkedPublications(journal).platforms(db, itemId);
    const QString text = linked.isEmpty()
        ? tr("Geprüft: die Anzeige ist nicht online; sie liegt nicht im Postausgang und wurde nicht erneut gesendet.")
        : tr("Geprüft: die Anzeige ist auf %1 online, ihre Nummer ist gespeichert.").arg(linked.join(QStringLiteral(", ")));
    if (AdHold::settle(db, itemId, workstation, false, text) == 1)
        lister.tell(text, QString::number(itemId), title);
    qInfo() << "interrupted publication of ad" << itemId << "outside the outbox settled";
}

QStringList InterruptedPublications::storedIds(const PublicationClaim::Target &target, qint64 upToAd)
{
    QString statement;
    QVariantList values{ target.account };
    if (target.platform == QLatin1String("eBay Kleinanzeigen")) {
        statement = QStringLiteral("SELECT itemid FROM items WHERE account = ? AND itemid <> ''");
    } else if (target.platform == QLatin1String("markt.de")) {
        statement = QStringLiteral("SELECT marktdeid FROM items WHERE account_marktde = ? AND marktdeid <> ''");
    } else {
        statement = QStringLiteral("SELECT ip_itemid FROM ip_items_platforms WHERE ip_account = ? AND "
                                   "ip_itemid <> '' AND ip_platformtype = ?");
        values << target.platform;
    }
    if (upToAd > 0) {
        // Also the copies a publication of one of them made since (its
        // template the ad of the backup): that listing is the template's.
        statement += statement.contains(QLatin1String("ip_itemid"))
            ? QStringLiteral(" AND (ip_parentid <= ? OR ip_parentid IN (SELECT id FROM items WHERE parentad > 0 AND "
                             "parentad <= ?))")
            : QStringLiteral(" AND (id <= ? OR (parentad > 0 AND parentad <= ?))");
        values << upToAd << upToAd;
    }
    QStringList ids;
    QSqlQuery query(db->database);
    if (FolderSql::execBound(db, query, statement, values)) {
        while (query.next())
            ids << query.value(0).toString();
    }
    return ids;
}

InterruptedPublications::Decision InterruptedPublications::findPublication(const PublicationClaim &claim,
                                                                           const PublicationClaim::Target &target,
                                                                           QString *refusal, QString *undecided,
                                                                           QString *forSeller)
{
    QVariantMap item = PublicationMatch::claimedAd(db, target.platform, target.account, claim.itemId);
    // An id stored there: the cut-off run got that far, or another
    // workstation published the ad meanwhile (the seller released its
    // claim), and then this run's own listing may stand beside it.
    QString storedId;
    if (item.isEmpty() && !claim.restored) {
        item = PublicationMatch::claimedAdWithId(db, target.platform, target.account, claim.itemId);
        storedId = item.value(QStringLiteral("storedid")).toString();
    }
    if (item.isEmpty()) {
        // Its id is stored (the cut-off run got that far), or the platform is off.
        LinkedPublications(journal).noteStored(db, claim.itemId, target.platform);
        return Decision::Done;
    }
    const DbRows accounts = db->selectRows(QStringLiteral("SELECT * FROM accounts WHERE id = ?"), { target.account });
    if (accounts.isEmpty())
        return Decision::Queue;   // the publication itself reports the missing account
    // A restored claim: the listings the backup's ads hold.
    const QStringList known = storedIds(target, claim.restored ? claim.newestAd : 0);
    const OwnAdsListing listing = OwnAdsReader::read(AccountDatabase::fromRow(accounts.first()), db, known);
    if (!listing.complete) {
        qInfo() << "interrupted publication of ad" << claim.itemId << "on" << target.platform
                << "not decided, listing incomplete:" << listing.error;
        if (listing.refused)
            *refusal = listing.error.trimmed().isEmpty() ? tr("Anmeldung fehlgeschlagen") : listing.error.trimmed();
        *undecided = listing.error.trimmed().isEmpty()
            ? tr("die Liste der eigenen Anzeigen dort war unvollständig")
            : tr("die Liste der eigenen Anzeigen dort konnte nicht gelesen werden: %1").arg(listing.error.trimmed());
        return Decision::Hold;
    }
    if (claim.restored)
        return restoredDecision(claim, target, item, accounts.first(), listing, known, undecided, forSeller);
    if (!claim.earlier.isEmpty())
        return takenOverDecision(claim, target, item, accounts.first(), listing, { known, storedId }, undecided,
                                 forSeller);
    // The marketplace's own time where its answers named it.
    const QDateTime since =
        PublicationMatch::earliestStart(QDateTime::fromString(claim.at, kDateFormat), listing.clockOffset);
    if (!storedId.isEmpty() && !storedBefore(listing, storedId, since)) {
        LinkedPublications(journal).noteStored(db, claim.itemId, target.platform);
        return Decision::Done;
    }
    // What went out; a claim of an older version only names the platform.
    const SentAdText sent = target.sent ? *target.sent : PublicationMatch::sentText(db, target.platform, item);
    QList<const AdItem *> found;
    for (const AdItem &ad : listing.ads) {
        if (ad.adid.isEmpty() || known.contains(ad.adid) || !PublicationMatch::onOffer(ad))
            continue;
        // The platform named the ad before the answer was lost: that id, and no other, is it.
        if (!sent.madeId.isEmpty()) {
            if (ad.adid == sent.madeId)
                found << &ad;
            continue;
        }
        if (!PublicationMatch::matches(sent, item, ad))
            continue;
        if (!ad.starttime.isValid()) {
            *undecided = tr("eine passende Anzeige dort nennt keine Startzeit und ist so nicht von einer älteren zu "
                            "unterscheiden");
            return Decision::Hold;   // cannot tell it from an older listing
        }
        if (ad.starttime >= since)
            found << &ad;
    }
    if (found.isEmpty())
        return Decision::Queue;
    const AdItem *taken = found.first();
    // Which listing is whose cannot be told: several for the claim, or one
    // that another claimed ad of the account matches as well.
    QList<qint64> others = PublicationMatch::matchingClaims(db, target.platform, target.account, *taken);
    others.removeAll(claim.itemId);
    if (found.size() > 1 || (sent.madeId.isEmpty() && !others.isEmpty())) {
        qInfo() << "interrupted publication of ad" << claim.itemId << "on" << target.platform << "not decided:"
                << found.size() << "listings match, other claimed ads" << others;
        QStringList ids;
        for (const AdItem *ad : qAsConst(found))
            ids << ad->adid;
        *undecided = found.size() > 1
            ? tr("dort passen mehrere Anzeigen zu ihr (AnzNr: %1)").arg(ids.join(QStringLiteral(", ")))
            : tr("die passende Anzeige dort (AnzNr: %1) passt ebenso zu einer anderen Anzeige, deren "
                 "Veröffentlichung geprüft wird")
                  .arg(taken->adid);
        return Decision::Hold;
    }

    return linkListing(claim, target, item, accounts.first(), *taken);
}

InterruptedPublications::Decision
InterruptedPublications::takenOverDecision(const PublicationClaim &claim, const PublicationClaim::Target &target,
                                           const QVariantMap &item, const DbRow &account, const OwnAdsListing &listing,
                                           const StoredIds &stored, QString *undecided, QString *forSeller)
{
    // Listings since the earliest of the claims, matching what any of them sent.
    QDateTime earliest = QDateTime::fromString(claim.at, kDateFormat);
    QList<SentAdText> sent{ target.sent ? *target.sent : PublicationMatch::sentText(db, target.platform, item) };
    for (const PublicationClaim::Earlier &before : claim.earlier) {
        const QDateTime at = QDateTime::fromString(before.at, kDateFormat);
        if (at.isValid() && (!earliest.isValid() || at < earliest))
            earliest = at;
        for (const PublicationClaim::Target &t : before.targets)
            if (t.platform == target.platform && t.account == target.account)
                sent << (t.sent ? *t.sent : sent.first());
    }
    const QDateTime since = PublicationMatch::earliestStart(earliest, listing.clockOffset);
    QList<const AdItem *> found;
    bool storedListed = false;
    for (const AdItem &ad : listing.ads) {
        if (ad.adid.isEmpty())
            continue;
        // The ad's stored id: one of its listings, whoever made it.
        if (ad.adid == stored.ofTheAd) {
            found.prepend(&ad);
            storedListed = true;
            continue;
        }
        if (stored.ofTheAccount.contains(ad.adid) || !PublicationMatch::onOffer(ad))
            continue;
        bool named = false;
        bool matching = false;
        for (const SentAdText &one : qAsConst(sent)) {
            named = named || (!one.madeId.isEmpty() && ad.adid == one.madeId);
            matching = matching || (one.madeId.isEmpty() && PublicationMatch::matches(one, item, ad));
        }
        if (named) {
            found << &ad;
            continue;
        }
        if (!matching)
            continue;
        if (!ad.starttime.isValid()) {
            *undecided = tr("eine passende Anzeige dort nennt keine Startzeit und ist so nicht von einer älteren zu "
                            "unterscheiden");
            return Decision::Hold;
        }
        if (ad.starttime >= since)
            found << &ad;
    }
    const int listings = found.size() + (stored.ofTheAd.isEmpty() || storedListed ? 0 : 1);
    const QDateTime until = othersSendUntil(claim, target.platform);
    const bool othersMaySend = Clock::now() < until;
    QStringList workstations;
    for (const PublicationClaim::Earlier &before : claim.earlier)
        if (!workstations.contains(before.workstation))
            workstations << before.workstation;
    const QString elsewhere = workstations.join(QStringLiteral(", "));
    if (listings == 0) {
        if (!othersMaySend)
            return Decision::Queue;
        // Not shown yet is no absence while the other run may still list it.
        *undecided = tr("der Arbeitsplatz \"%1\" hatte sie vorher übernommen und kann sie bis %2 noch inserieren")
                         .arg(elsewhere, until.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
        return Decision::Hold;
    }
    if (listings > 1 || othersMaySend) {
        qInfo() << "interrupted publication of ad" << claim.itemId << "on" << target.platform << "taken over from"
                << workstations << "held for the seller:" << listings << "listings, the other run may still send"
                << othersMaySend;
        QString named = listingLines(found);
        if (!stored.ofTheAd.isEmpty() && !storedListed)
            named = tr("AnzNr %1: hier gespeichert, dort nicht in der Liste").arg(stored.ofTheAd)
                + (named.isEmpty() ? QString() : QStringLiteral("; ") + named);
        *forSeller = tr("Veröffentlichung unterbrochen: der Arbeitsplatz \"%1\" hatte die Anzeige vorher zum Inserieren "
                        "übernommen (%2) und vielleicht schon gesendet. Auf %3 kann jede dieser Anzeigen ihre sein: %4. "
                        "Prüfe das dort, beende eine überzählige und gib die Anzeige dann mit \"Erneut probieren\" oder "
                        "\"Inserieren abbrechen\" frei.")
                         .arg(elsewhere, earliest.toString(QStringLiteral("dd.MM.yyyy HH:mm")), target.platform, named);
        return Decision::Seller;
    }
    // One listing, wherever it came from: the ad's, listed once.
    if (!stored.ofTheAd.isEmpty()) {
        LinkedPublications(journal).noteStored(db, claim.itemId, target.platform);
        return Decision::Done;
    }
    QList<qint64> others = PublicationMatch::matchingClaims(db, target.platform, target.account, *found.first());
    others.removeAll(claim.itemId);
    if (!others.isEmpty()) {
        *undecided = tr("die passende Anzeige dort (AnzNr: %1) passt ebenso zu einer anderen Anzeige, deren "
                        "Veröffentlichung geprüft wird")
                         .arg(found.first()->adid);
        return Decision::Hold;
    }
    qInfo() << "interrupted publication of ad" << claim.itemId << "taken over from" << workstations
            << "is the one listing" << found.first()->adid;
    return linkListing(claim, target, item, account, *found.first());
}

QDateTime InterruptedPublications::othersSendUntil(const PublicationClaim &claim, const QString &platform)
{
    // A request in flight at the release lands within its time-out (the
    // longest of the requests that can make the listing); a release whose
    // time is unknown came before this claim at the latest.
    const int timeoutMs = platform == QLatin1String("eBay Kleinanzeigen") ? EbayKlEndpoints::uploadTimeoutMs()
        : platform == QLatin1String("markt.de")                          ? MarktDeConnection::publishingTimeoutMs()
        : platform == QLatin1String("shpock")                            ? Api_Shpock::publishingTimeoutMs()
                                              : ServiceEndpoints::instance().timeoutMs(QStringLiteral("api"), 30000);
    QDateTime until;
    for (const PublicationClaim::Earlier &before : claim.earlier) {
        QDateTime released = QDateTime::fromString(before.releasedAt, kDateFormat);
        if (!released.isValid())
            released = QDateTime::fromString(claim.at, kDateFormat);
        // Stored to the second: the release may lie up to a second later.
        const QDateTime end = released.addSecs(1).addMSecs(timeoutMs);
        if (!until.isValid() || end > until)
            until = end;
    }
    return until;
}

bool InterruptedPublications::storedBefore(const OwnAdsListing &listing, const QString &storedId, const QDateTime &since)
{
    for (const AdItem &ad : listing.ads) {
        if (ad.adid == storedId)
            return ad.starttime.isValid() && since.isValid() && ad.starttime < since;
    }
    return false;
}

InterruptedPublications::Decision
InterruptedPublications::restoredDecision(const PublicationClaim &claim, const PublicationClaim::Target &target,
                                          const QVariantMap &item, const DbRow &account, const OwnAdsListing &listing,
                                          const QStringList &known, QString *undecided, QString *forSeller)
{
    const QDateTime backup = QDateTime::fromString(claim.at, kDateFormat);
    // Its text, price and state may all have changed since, and the
    // backup's time came from a workstation's clock: every listing no ad of
    // the backup holds may be it, on its account or on another account of
    // the seller there, where it may have moved since.
    QList<AccountListings> accounts{ { account, unheldListings(listing, known) } };
    if (!readOtherAccounts(claim, target, &accounts, undecided))
        return Decision::Hold;
    QStringList ids;
    QList<QPair<int, const AdItem *>> matching;
    for (int i = 0; i < accounts.size(); ++i) {
        for (const AdItem *ad : qAsConst(accounts.at(i).candidates))
            ids << ad->adid;
        for (const AdItem *ad : sentMatches(claim, target, item, accounts.at(i).candidates))
            matching << qMakePair(i, ad);
    }
    if (ids.isEmpty())
        return Decision::Queue;
    if (matching.size() == 1) {
        const DbRow &where = accounts.at(matching.first().first).account;
        PublicationClaim::Target listedOn = target;
        listedOn.account = where.value(QStringLiteral("id")).toLongLong();
        const AdItem &exact = *matching.first().second;
        if (oneToOne(claim, target, listedOn.account, exact)) {
            qInfo() << "restored ad" << claim.itemId << "on" << target.platform << "is the one listing" << exact.adid
                    << "that matches it and no other ad, on account" << listedOn.account;
            return linkListing(claim, listedOn, item, where, exact);
        }
    }
    qInfo() << "restored ad" << claim.itemId << "on" << target.platform << "held for the seller, listings no ad of the"
            << "backup holds:" << ids;
    QStringList named;
    for (int i = 0; i < accounts.size(); ++i) {
        if (accounts.at(i).candidates.isEmpty())
            continue;
        const QString lines = listingLines(accounts.at(i).candidates);
        named << (i == 0 ? lines
                         : tr("auf dem Konto %1: %2")
                               .arg(accounts.at(i).account.value(QStringLiteral("username")).toString(), lines));
    }
    *forSeller = restoredText(target.platform, backup.isValid() ? backup.toString(QStringLiteral("dd.MM.yyyy HH:mm"))
                                                                : claim.at,
                              named.join(QStringLiteral("; ")));
    return Decision::Seller;
}

QList<const AdItem *> InterruptedPublications::unheldListings(const OwnAdsListing &listing, const QStringList &known)
{
    QStringList ids;
    QList<const AdItem *> candidates;
    for (const AdItem &ad : listing.ads) {
        if (ad.adid.isEmpty() || known.contains(ad.adid) || ids.contains(ad.adid))
            continue;
        ids << ad.adid;
        candidates << &ad;
    }
    return candidates;
}

bool InterruptedPublications::readOtherAccounts(const PublicationClaim &claim, const PublicationClaim::Target &target,
                                                QList<AccountListings> *accounts, QString *undecided)
{
    db->lastError.clear();
    const DbRows rows = db->selectRows(QStringLiteral("SELECT * FROM accounts WHERE id <> ? AND active = 1 ORDER BY id"),
                                       { target.account });
    if (!db->lastError.isEmpty()) {
        *undecided = tr("die Konten dort konnten nicht gelesen werden: %1").arg(db->lastError);
        return false;
    }
    for (const DbRow &row : rows) {
        if (ApiFactory::platformKey(row.value(QStringLiteral("platform")).toString())
            != ApiFactory::platformKey(target.platform))
            continue;
        PublicationClaim::Target there = target;
        there.account = row.value(QStringLiteral("id")).toLongLong();
        const QStringList known = storedIds(there, claim.newestAd);
        // Read once a pass: every restored ad of the backup asks for them.
        auto read = otherListings.find(there.account);
        if (read == otherListings.end())
            read = otherListings.emplace(there.account, OwnAdsReader::read(AccountDatabase::fromRow(row), db, known)).first;
        const OwnAdsListing &listing = read->second;
        if (!listing.complete) {
            const QString user = row.value(QStringLiteral("username")).toString();
            *undecided = listing.error.trimmed().isEmpty()
                ? tr("die Liste der eigenen Anzeigen des Kontos %1 dort war unvollständig").arg(user)
                : tr("die Liste der eigenen Anzeigen des Kontos %1 dort konnte nicht gelesen werden: %2")
                      .arg(user, listing.error.trimmed());
            return false;
        }
        *accounts << AccountListings{ row, unheldListings(listing, known) };
    }
    return true;
}

InterruptedPublications::Decision InterruptedPublications::linkListing(const PublicationClaim &claim,
                                                                      const PublicationClaim::Target &target,
                                                                      const QVariantMap &item, const DbRow &account,
                                                                      const AdItem &listed)
{
    PublishedId published;
    published.itemId = claim.itemId;
    published.platform = target.platform;
    published.account = target.account;
    published.adId = listed.adid;
    if (inPlatformRow(target.platform))
        published.platformRow = item.value(QStringLiteral("ip_id")).toLongLong();
    const QString title = item.value(QStringLiteral("title")).toString();
    if (!lister.storePublishedId(published)) {
        lister.reportUnstoredId(tr("Die Anzeige ist online (AnzNr: %1), ihre Nummer konnte aber nicht gespeichert "
                                   "werden: %2")
                                    .arg(listed.adid, db->lastError),
                                QString::number(claim.itemId), title);
        return Decision::Unstored;
    }
    if (target.platform == QLatin1String("markt.de")) {
        // The adapter kept the ad for a retry of the cut-off run; it is the
        // ad's listing now and no later publication may take it over.
        QString reason;
        if (std::unique_ptr<Api_MarktDe> api =
                ApiFactory::createAs<Api_MarktDe>(AccountDatabase::fromRow(account), db, &reason))
            api->forgetPrebooked(QString::number(claim.itemId));
    }
    logItemAction(db, QString::number(claim.itemId),
                  tr("wurde auf %1 inseriert (AnzNr: %2)").arg(target.platform, listed.adid));
    // The run that takes the ad out of the outbox reports it as published.
    LinkedPublications(journal).note(claim.itemId, target.platform, listed.adid);
    qInfo() << "interrupted publication of ad" << claim.itemId << "found on" << target.platform << "as" << listed.adid;
    return Decision::Done;
}

QList<const AdItem *> InterruptedPublications::sentMatches(const PublicationClaim &claim,
                                                           const PublicationClaim::Target &target,
                                                           const QVariantMap &item,
                                                           const QList<const AdItem *> &candidates)
{
    // What the marketplace received; a listing started before the ad can
    // have gone out (where both times are known) is not it.
    const SentAdText sent = target.sent ? *target.sent : PublicationMatch::sentText(db, target.platform, item);
    const QDateTime since =
        PublicationMatch::earliestStart(QDateTime::fromString(claim.at, kDateFormat), std::nullopt);
    QList<const AdItem *> matching;
    for (const AdItem *ad : candidates) {
        if (!PublicationMatch::matches(sent, item, *ad))
            continue;
        if (ad->starttime.isValid() && since.isValid() && ad->starttime < since)
            continue;
        matching << ad;
    }
    return matching;
}

bool InterruptedPublications::oneToOne(const PublicationClaim &claim, const PublicationClaim::Target &target,
                                       qint64 listedOn, const AdItem &listed)
{
    // No other held ad of the listing's account matches it, and no other
    // ad without a listing has its title there or on the ad's own account.
    QList<qint64> others = PublicationMatch::matchingClaims(db, target.platform, listedOn, listed);
    others.removeAll(claim.itemId);
    if (!others.isEmpty() || anotherAdOfTheTitle(target, claim.itemId, listed))
        return false;
    PublicationClaim::Target there = target;
    there.account = listedOn;
    return listedOn == target.account || !anotherAdOfTheTitle(there, claim.itemId, listed);
}

bool InterruptedPublications::anotherAdOfTheTitle(const PublicationClaim::Target &target, qint64 itemId,
                                                  const AdItem &listed)
{
    // Ads written without their key are keyed first; not keyed: it may be there.
    if (!TitleKey::fillMissing(db))
        return true;
    QString statement;
    QVariantList values{ TitleKey::stored(listed.title), itemId, target.account };
    if (target.platform == QLatin1String("eBay Kleinanzeigen")) {
        statement = QStringLiteral("SELECT id FROM items WHERE titlekey = ? AND id <> ? AND account = ? AND "
                                   "(itemid IS NULL OR itemid = '')");
    } else if (target.platform == QLatin1String("markt.de")) {
        statement = QStringLiteral("SELECT id FROM items WHERE titlekey = ? AND id <> ? AND account_marktde = ? AND "
                                   "(marktdeid IS NULL OR marktdeid = '')");
    } else {
        statement = QStringLiteral("SELECT items.id FROM items JOIN ip_items_platforms ON ip_parentid = items.id "
                                   "WHERE items.titlekey = ? AND items.id <> ? AND ip_account = ? AND "
                                   "ip_platformtype = ? AND (ip_itemid IS NULL OR ip_itemid = '')");
        values << target.platform;
    }
    db->lastError.clear();
    const DbRows rows = db->selectRows(statement + QStringLiteral(" LIMIT 1"), values);
    // Not read: it may be there.
    return !rows.isEmpty() || !db->lastError.isEmpty();
}

QString InterruptedPublications::listingLines(const QList<const AdItem *> &listings)
{
    // Each listing the seller compares, by its number, title, price and
    // start; the marketplace's titles cut to a line.
    constexpr int kNamed = 100;
    constexpr int kTitle = 80;
    QStringList lines;
    for (const AdItem *ad : listings.mid(0, kNamed)) {
        const QString start = ad->starttime.isValid() ? ad->starttime.toString(QStringLiteral("dd.MM.yyyy HH:mm"))
                                                      : tr("Start unbekannt");
        const QString price = ad->priceKnown ? tr("%1 €").arg(ad->price) : tr("Preis unbekannt");
        lines << tr("AnzNr %1: \"%2\", %3, %4").arg(ad->adid, ad->title.simplified().left(kTitle), price, start);
    }
    QString named = lines.join(QStringLiteral("; "));
    if (listings.size() > kNamed)
        named += tr(" und %n weitere", nullptr, listings.size() - kNamed);
    return named;
}

QString InterruptedPublications::restoredText(const QString &platform, const QString &since, const QString &named)
{
    return tr("Aus einer Sicherung wiederhergestellt (%2): auf %1 hat dieses Konto Anzeigen, die keiner Anzeige "
              "hier gehören (%3). Eine davon kann diese Anzeige sein, auch mit anderem Titel, Preis oder Text oder "
              "pausiert. Prüfe das dort und gib die Anzeige dann mit \"Erneut probieren\" oder \"Inserieren "
              "abbrechen\" frei.")
        .arg(platform, since, named);
}

void InterruptedPublications::holdUndecided(const DbRow &row, const QString &platform, const QString &reason)
{
    const qint64 itemId = row.value(QStringLiteral("id")).toLongLong();
    const QString text = reason.isEmpty()
        ? PublicationMatch::checkingText()
        : tr("%1 (zuletzt auf %2: %3)").arg(PublicationMatch::checkingText(), platform, reason);
    const int state = row.value(QStringLiteral("is_edit")).toInt();
    if (state == ListerSql::kBeingChecked && row.value(QStringLiteral("lasterror")).toString() == text)
        return;
    // The state holds the ad; the text only tells the seller why.
    if (AdHold::holdForCheck(db, itemId, db->workstationName(), text) == 1 && state == ListerSql::kPublishing)
        lister.tell(text, QString::number(itemId), row.value(QStringLiteral("title")).toString());
}

bool InterruptedPublications::holdRefused(const DbRow &row, const QString &text)
{
    const qint64 itemId = row.value(QStringLiteral("id")).toLongLong();
    // Checked again at every back-off: the activity list hears of a reason once.
    if (row.value(QStringLiteral("is_edit")).toInt() == ListerSql::kCheckRefused
        && row.value(QStringLiteral("lasterror")).toString() == text)
        return true;
    const QString title = row.value(QStringLiteral("title")).toString();
    const int written = AdHold::refuse(db, itemId, db->workstationName(), text);
    if (written < 0) {
        qWarning() << "hold of ad" << itemId << "for the seller not written:" << db->lastError;
        lister.tell(tr("Die Anzeige konnte nicht für Deine Entscheidung zurückgehalten werden (%1). Sie bleibt "
                       "zurückgehalten und wird später erneut geprüft.")
                        .arg(db->lastError),
                    QString::number(itemId), title);
        return false;
    }
    // Not held any more (released or taken meanwhile): nothing to tell.
    if (written == 1)
        lister.tell(text, QString::number(itemId), title);
    return true;
}
