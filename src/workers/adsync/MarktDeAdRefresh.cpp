/*
 * Reads each account's ads from markt.de and carries them into table items. run() logs in and
 * hands over to refreshAccount(), which pages through the listing and passes every entry to
 * handleAd(); that one either updates the stored rows or calls insertAd(). The outcome travels
 * back up: Stopped and DbFailure end the whole run, Incomplete ends just the account's turn. Ids
 * are taken out of the base's known set along the way, so markVanished() may follow only when all
 * pages were read. Network calls come before an ad's transaction, signals after it.
 */
#include "MarktDeAdRefresh.h"
#include "SecondListing.h"

#include "AdPictures.h"
#include "EbayKl_Ads.h"
#include "SyncRound.h"

#include "common/JsonNumbers.h"
#include "common/WorkerWait.h"
#include "db/AccountDatabase.h"
#include "platforms/ApiFactory.h"
#include "platforms/marktde/Api_MarktDe.h"
#include "workers/OwnAdsReader.h"
#include "platforms/PagedListing.h"
#include "workers/PublicationMatch.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

// A token the account editor marks as not to be renewed.
const QString kKeptToken = QStringLiteral("dfcxjq");
const QString kMarktDe = QStringLiteral("markt.de");

} // namespace

// The base builds its SQL from these names: the LIKE pattern for accounts.platform, then the
// columns of items for the ad's id, the account and the state.
MarktDeAdRefresh::MarktDeAdRefresh(EbayKl_Ads *worker, Dbfunc *db)
    : PlatformAdRefresh(worker, db,
                        { QStringLiteral("markt.de"), QStringLiteral("marktdeid"), QStringLiteral("account_marktde"),
                          QStringLiteral("marktdestate") })
{
}

// Inside the turn, true goes on with the next account and false ends the loop. A failed log-in
// therefore costs one account its turn, while a stop or a database failure ends the run without
// the closing status text.
void MarktDeAdRefresh::run()
{
    const bool whole = eachAccount(m_worker->marktDeRefreshed, [this](const DbRow &row, int position, int total) {
        announceAccount(row, position, total);
        const AccountItem account = AccountDatabase::fromRow(row);
        QString error;
        std::unique_ptr<IApi> api = ApiFactory::create(account, m_sql.db(), &error);
        if (!api) {
            qInfo() << error;
            return true;
        }
        QString reply;
        bool commercial = false;
        if (!api->checkLogin(reply, commercial, false)) {
            qInfo() << "Account can't check! " << account.username << ", error thrown: " << api->lastError();
            return true;
        }
        // The log-in check hands back the token in reply. It is stored only when it is not empty,
        // differs from the stored one and the account does not carry the mark for a token to be
        // kept.
        if (!reply.isEmpty() && account.token != kKeptToken && account.token != reply)
            AccountDatabase::storeToken(*m_sql.db(), account.id, reply);

        // Done and Incomplete are treated alike from here on: the difference, whether vanished ads
        // were marked, has already taken effect inside refreshAccount().
        const Outcome outcome = refreshAccount(row, *api);
        if (outcome == Outcome::Stopped)
            return false;
        if (outcome == Outcome::DbFailure) {
            databaseFailure();
            return false;
        }
        accountDone(row, position, total);
        return true;
    });
    if (whole)
        emit m_worker->getStatus(tr("Anzeigen erfolgreich aktualisiert"), 100, 100);
}

// Reads one account's listing to its end. Each early return skips markVanished(), because ads on
// the pages not read would still be in the known set and would be marked deleted although they are
// online.
MarktDeAdRefresh::Outcome MarktDeAdRefresh::refreshAccount(const DbRow &row, IApi &api)
{
    const int accountId = row.value(QStringLiteral("id")).toInt();
    // Has to come before the first page, since handleAd() takes the listed ids out of this set. It
    // also replaces what the previous account left there.
    loadKnownIds(accountId);
    m_announced = 0;
    m_counter = 0;
    PagedListing read;
    for (int page = 1;; ++page) {
        if (SyncRound::mustStop())
            return Outcome::Stopped;
        if (page > kMaxPages) {
            qWarning() << "markt.de ads of" << accountId << "stopped after" << kMaxPages << "pages";
            return Outcome::Incomplete;
        }
        const QString reply = api.getMyAdverts(page);
        // An empty reply without an error text passes this test, but then fails as JSON below, so
        // it ends as Incomplete too.
        if (reply.isEmpty() && !api.lastError().isEmpty()) {
            emit m_worker->getStatus(api.lastError(), 0, 0);
            qInfo() << api.lastError();
            return Outcome::Incomplete;
        }
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(reply.toUtf8(), &parseError);
        if (parseError.error != QJsonParseError::NoError) {
            qInfo() << "Reading GetMyAds Json failed";
            return Outcome::Incomplete;
        }
        const QJsonObject result = document.object().value(QStringLiteral("result")).toObject();
        const QJsonValue list = result.value(QStringLiteral("myAdverts"));
        const QJsonValue count = result.value(QStringLiteral("totalResultsCount"));
        // Without this check a well-formed reply that lacks the list, such as an error object,
        // would read as an account with no ads, and all its known ads would be marked deleted.
        if (!document.isObject() || !ListPageShape::matchesAny(Api_MarktDe::myAdvertsPageShapes(), document.object())) {
            qInfo() << "markt.de listing without its ads on page" << page;
            return Outcome::Incomplete;
        }
        // A count that is no whole number within range cannot end the paging.
        const int total = JsonNumbers::wholeInt(count, -1);
        if (total < 0) {
            qInfo() << "markt.de listing with an unreadable count on page" << page;
            return Outcome::Incomplete;
        }
        // The first count above 0 stays the total for the status texts of this account, even if
        // later pages report another one.
        if (m_announced == 0)
            m_announced = total;
        read.addPage(total);
        for (const QJsonValue &entry : list.toArray()) {
            // Every entry's id is noted before the ad is handled, so the check after the loop
            // covers the listing itself and not what became of the single ads.
            read.addId(MarktDeAdRecord::fromListing(entry.toObject()).id);
            const Outcome outcome = handleAd(accountId, entry.toObject(), api);
            if (outcome != Outcome::Done)
                return outcome;
        }
        // With 450 ads the loop goes on after pages 1 and 2 (200 and 400) and ends after page 3
        // (600). With exactly 200 ads, or none, it ends after page 1.
        if (page * kPageSize >= total)
            break;
    }
    // An ad that ended or started between two pages shifted the list: the
    // ads not met may still be online.
    if (!read.complete()) {
        qInfo() << "markt.de listing of" << accountId << "changed while read:" << read.distinctIds() << "ads of"
                << read.reportedCount();
        return Outcome::Incomplete;
    }
    markVanished(accountId);
    return Outcome::Done;
}

// Handles one listed ad. Done also stands for an ad that was skipped, so that one odd entry does
// not hold up the others; only a stop or a failed write is passed up as something else.
MarktDeAdRefresh::Outcome MarktDeAdRefresh::handleAd(int accountId, const QJsonObject &entry, IApi &api)
{
    if (SyncRound::mustStop())
        return Outcome::Stopped;
    const MarktDeAdRecord ad = MarktDeAdRecord::fromListing(entry);
    ++m_counter;
    if (ad.id.isEmpty())
        return Outcome::Done;
    // Taken out before any of the returns below: an ad that is listed but skipped, because of a
    // failed query or the outbox, must not count as vanished.
    takeKnown(ad.id);
    const DbRows rows =
        m_sql.rows(QStringLiteral("SELECT * FROM items WHERE account_marktde=? AND marktdeid=?"), { accountId, ad.id });
    // A failed query must not be mistaken for an empty result, or an ad already stored would be
    // inserted a second time.
    if (!m_sql.lastError().isEmpty())
        return Outcome::Done;
    if (!rows.isEmpty() && rows.first().value(QStringLiteral("folder")).toInt() == -2)
        return Outcome::Done;   // waits in the outbox
    // A listing an interrupted publication may have made is left to the publishing worker.
    if (rows.isEmpty()) {
        const AdItem listed = OwnAdsReader::fromMarktDe(ad);
        // Only without a matching pending publication is the ad read in as new. Otherwise no row
        // is written here and the listing is just reported as kept out.
        if (!PublicationMatch::pendingOrigin(m_sql.db(), kMarktDe, accountId, listed))
            return insertAd(accountId, ad, api);
        SecondListing::tell(m_sql, m_worker, kMarktDe, accountId, listed, SecondListing::Fate::KeptOut);
        return Outcome::Done;
    }
    // More than one row can carry the same ad id; each gets a transaction of its own.
    for (const DbRow &row : rows) {
        QString newEnd;
        // A network call, so it runs before the transaction opens. A refusal leaves extended false
        // and the row is updated from the listing as usual.
        const bool extended = extend(row, ad.extendable, api, row.value(QStringLiteral("marktdeid")).toString(), newEnd);
        if (!inTransaction([&] { return updateRow(row, ad, extended, newEnd); }))
            return Outcome::DbFailure;
    }
    return Outcome::Done;
}

// Writes the listed values to one row and must run inside inTransaction(): returning false there
// undoes the writes made so far and drops the entries queued by addEntry().
bool MarktDeAdRefresh::updateRow(const DbRow &row, const MarktDeAdRecord &ad, bool extended, const QString &newEnd)
{
    const QString id = QString::number(row.value(QStringLiteral("id")).toLongLong());
    const AdSelection byId = AdSelection::one(id.toLongLong());
    const int views = row.value(QStringLiteral("marktdeviewcount")).toInt();
    // After an extension the listing's end date is out of date, as the page was read before; the
    // end the platform returned takes its place.
    const QString end = extended ? newEnd : ad.endText;
    if (extended)
        addEntry(QStringLiteral("extend"), tr("Die Anzeige wurde auf markt.de verlängert"),
                         row.value(QStringLiteral("title")).toString(), id);
    // Spares unchanged ads the writes and the status text. An extended ad goes past this in any
    // case, because its new end date has to be stored.
    if (!extended && row.value(QStringLiteral("marktdestate")).toString() == ad.state
        && row.value(QStringLiteral("marktde_active")).toInt() == 1 && views == ad.views)
        return true;

    emit m_worker->getStatus(tr("Aktualisiere Anzeige %1").arg(ad.title), m_announced, m_counter);
    // Any difference is stored, also a lower count. With 40 stored and 47 listed, 47 is written
    // and the entry below speaks of 7 visitors; with 5 listed, 5 is written without an entry.
    if (views != ad.views && !m_sql.writeCounters(byId, { { QStringLiteral("marktdeviewcount"), ad.views } }).ok())
        return false;
    if (!m_sql.setStates(byId, { { QStringLiteral("marktdestate"), ad.state },
                                 { QStringLiteral("marktde_active"), 1 },
                                 { QStringLiteral("marktdeenddate"), end } })
             .ok())
        return false;
    // Conversations are found by the platform's ad id, not by the row id of items. An ad without
    // conversations simply changes no rows.
    m_sql.changeRows(QStringLiteral("UPDATE conversationsx SET price=?, pricetype=? WHERE adid=?"),
                     { ad.price, ad.priceType, ad.id });
    // Must follow the counter write: addEntry() reads the item's row back for this kind of entry,
    // and the row should already hold the new count.
    if (views < ad.views)
        addEntry(QStringLiteral("visitors"),
                         tr("Die Anzeige hat %n neue(n) Besucher auf markt.de", nullptr, ad.views - views), ad.title,
                         id);
    return true;
}

// Reads in an ad that has no row yet: fetch the details, fetch the pictures, then insert the row
// and its entry in one transaction. Everything slow lies before the transaction, and the notices
// to the user come only after it succeeded.
MarktDeAdRefresh::Outcome MarktDeAdRefresh::insertAd(int accountId, const MarktDeAdRecord &ad, IApi &api)
{
    const QString reply = api.getAdvert(ad.id);
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(reply.toUtf8(), &parseError);
    // No row is written, so the next refresh meets the ad as new again. Done lets the rest of the
    // listing go on.
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        qInfo() << "Reading GetMyAdsDetail Json failed";
        return Outcome::Done;   // tried again next time
    }
    const MarktDeAdRecord::Details d =
        MarktDeAdRecord::detailsOf(document.object().value(QStringLiteral("result")).toObject());

    QVariantMap r;
    r.insert(QStringLiteral("marktde_active"), 1);
    r.insert(QStringLiteral("ebay_active"), 0);
    r.insert(QStringLiteral("account_marktde"), accountId);
    r.insert(QStringLiteral("marktdeid"), ad.id);
    r.insert(QStringLiteral("title"), ad.title);
    r.insert(QStringLiteral("marktdecatattr"), d.attributes);
    r.insert(QStringLiteral("desc"), d.description);
    r.insert(QStringLiteral("marktdecatid"), d.categoryId);
    r.insert(QStringLiteral("marktdecattext"), d.categoryName);
    r.insert(QStringLiteral("marktdestarttime"), d.startText);
    r.insert(QStringLiteral("marktdeenddate"), ad.endText);
    r.insert(QStringLiteral("marktdestate"), ad.state);
    r.insert(QStringLiteral("marktdeviewcount"), ad.views);
    r.insert(QStringLiteral("myname"), ad.contactName);
    r.insert(QStringLiteral("myphone"), ad.phone);
    r.insert(QStringLiteral("price"), ad.price);
    r.insert(QStringLiteral("pricetype"), ad.priceType);
    r.insert(QStringLiteral("adtype"), d.adType);
    r.insert(QStringLiteral("company"), d.company);
    r.insert(QStringLiteral("postalcode"), d.postalCode);
    r.insert(QStringLiteral("street"), d.street);
    r.insert(QStringLiteral("folder"), ad.folder);
    r.insert(QStringLiteral("seourl"), d.publicUrl);

    // Pictures before the transaction; a failed fetch keeps its column (a
    // later refresh of the editor finds the file missing).
    int n = 0;
    // Two numbers run side by side: n counts usable pictures and picks the column, position counts
    // all and goes into the file name. For the addresses "", A, B, picture A gets column number 1
    // with position 1, and B column number 2 with position 2.
    for (int position = 0; position < d.pictures.size(); ++position) {
        const QString &url = d.pictures.at(position);
        if (url.isEmpty() || !url.contains(QLatin1String("http")))
            continue;
        const QString column = AdPictures::pictureColumn(++n);
        // An empty name means that there is no column for this number, so further pictures are
        // left out.
        if (column.isEmpty())
            break;
        const QString name = AdPictures::pictureFileName(ad.id, position);
        AdPictures::download(url, m_pictureFolder, name);
        r.insert(column, name);
    }
    r.insert(QStringLiteral("image_thumb"), AdPictures::fetchThumbnail(d.thumbnail, m_pictureFolder, ad.id));

    const bool inserted = inTransaction([&] {
        const int itemId = m_sql.insert(r, QStringLiteral("items"));
        if (itemId <= 0)
            return false;
        // The work log is keyed by account and platform ad id, the activity entry below by the new
        // row's id.
        m_sql.db()->logWorkAction(QString::number(accountId), ad.id, QStringLiteral("insert"), SyncRound::nowText());
        addEntry(QStringLiteral("newad"), tr("Die Anzeige wurde neu eingelesen"), ad.title, QString::number(itemId));
        return true;
    });
    if (!inserted)
        return Outcome::DbFailure;
    emit m_worker->getStatus(tr("Aktualisiere Anzeige %1").arg(ad.title), m_announced, m_counter);
    m_worker->pendingNotifications << SyncRound::notification(tr("Neue Anzeige eingelesen"), ad.title);
    SecondListing::tell(m_sql, m_worker, kMarktDe, accountId, OwnAdsReader::fromMarktDe(ad),
                        SecondListing::Fate::ReadIn);
    pauseMs(kNewAdPauseMs);
    return Outcome::Done;
}
