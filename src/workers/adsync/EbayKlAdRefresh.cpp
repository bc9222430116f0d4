/*
 * Brings the local ads of the active eBay Kleinanzeigen accounts in line with the marketplace.
 * run() takes the accounts in turn; refreshAccount() reads the listing page by page and gives each
 * ad to handleAd(), which updates the local rows or inserts a new one in a transaction. m_known
 * starts with the stored ids and loses those that are met, so after a complete read the remainder
 * goes to markVanished(). The Outcome passed upwards decides whether the next ad, the next account
 * or nothing follows.
 */
#include "EbayKlAdRefresh.h"
#include "SecondListing.h"

#include "AdPictures.h"
#include "EbayKlAdRecord.h"
#include "EbayKl_Ads.h"
#include "SyncRound.h"

#include "workers/OwnAdsReader.h"
#include "platforms/PagedListing.h"
#include "workers/PublicationMatch.h"

#include "common/HtmlEntities.h"
#include "common/JsonNumbers.h"
#include "db/AccountDatabase.h"
#include "platforms/ApiFactory.h"
#include "platforms/ebaykl/Api_Ebay_Kleinanzeigen.h"

#include <QAtomicInt>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Must stay exactly this text: PublicationMatch compares it with letter case to choose the adapter
// and the columns it searches.
const QString kPlatform = QStringLiteral("eBay Kleinanzeigen");

// Atomic because the limit can be set while a refresh runs; refreshAccount() reads it anew before
// each page.
QAtomicInt s_maxPages(EbayKlAdRefresh::kMaxPages);

} // namespace

void EbayKlAdRefresh::setMaxPages(int pages)
{
    // Zero or a negative number brings back the default limit.
    s_maxPages.storeRelaxed(pages > 0 ? pages : kMaxPages);
}

EbayKlAdRefresh::EbayKlAdRefresh(EbayKl_Ads *worker, Dbfunc *db)
    : m_worker(worker)
    , m_sql(db)
{
}

void EbayKlAdRefresh::run()
{
    // Stays false when there is no active account or the round is stopped before the first one.
    m_worker->ebayKlRefreshed = false;
    const DbRows accounts =
        m_sql.rows(QStringLiteral("SELECT * FROM accounts WHERE platform like 'eBay Kleinanzeigen' AND active=1"));
    if (accounts.isEmpty())
        return;
    m_pictureFolder = m_sql.db()->adImagesPath();
    for (int i = 0; i < accounts.size(); ++i) {
        if (SyncRound::mustStop())
            return;
        // Set before the account is read, so it tells that a refresh was tried, not that it
        // succeeded.
        m_worker->ebayKlRefreshed = true;
        const Outcome outcome = refreshAccount(accounts.at(i), i, accounts.size());
        // A stop leaves at once, without the success message, the export and the update of the
        // conversations below.
        if (outcome == Outcome::Stopped)
            return;
        // A database failure ends the whole round because the accounts share one connection. A
        // failed account, by contrast, is logged and the next one follows.
        if (outcome == Outcome::DbFailure) {
            databaseFailure();
            return;
        }
        if (outcome == Outcome::Failed)
            qWarning() << "Read ads from" << accounts.at(i).value(QStringLiteral("id")).toInt() << "aborted, error";
    }
    emit m_worker->getStatus(tr("Anzeigen erfolgreich aktualisiert"), 100, 100);
    if (m_worker->ebayKlRefreshed)
        exportCurrentAds();
    // Conversations about ads that are no longer active or paused here are marked as deleted. This
    // follows the accounts, so that it sees the folders as the refresh left them.
    m_sql.exec(QStringLiteral(
        "UPDATE conversationsx SET adstatus='DELETED' WHERE platform LIKE 'ebay kleinanzeigen' AND "
        "(adstatus='ACTIVE' OR adstatus='PAUSED') AND adid NOT IN (SELECT itemid FROM items WHERE (folder=-9 OR folder=-7))"));
}

// The option "getmejson" names a file or an address that receives the
// current ads (active, paused, outbox) after every refresh.
void EbayKlAdRefresh::exportCurrentAds()
{
    // An empty option switches the export off.
    const QString target = m_sql.db()->getOption(QStringLiteral("getmejson"));
    if (target.isEmpty())
        return;
    QList<int> ids;
    for (const DbRow &r : m_sql.rows(QStringLiteral("SELECT id FROM items WHERE (folder=-9 OR folder=-7 OR folder=-2)")))
        ids << r.value(QStringLiteral("id")).toInt();
    QString message;
    const bool ok = m_sql.db()->exportData(1, target, ids, message, false);
    bool written = false;
    // Success and failure are both entered as news, under different kinds; the window is told only
    // when the entry was really written.
    const NewsItem item = SyncRound::writeEntry(m_sql, ok ? QStringLiteral("info") : QStringLiteral("xfail"), message,
                                                QStringLiteral("JSON Export"), QString(), &written);
    if (written)
        emit m_worker->sendaddNewsItem(item);
}

void EbayKlAdRefresh::databaseFailure()
{
    // Reads the error and the statement last remembered by m_sql, so no other statement may run
    // between the failure and this call.
    emit m_worker->getStatus(tr("Datenbankfehler bei %1").arg(m_sql.lastError() + QLatin1Char(' ') + m_sql.lastStatement()),
                             0, 0);
}

EbayKlAdRefresh::Outcome EbayKlAdRefresh::refreshAccount(const DbRow &row, int position, int total)
{
    const AccountItem account = AccountDatabase::fromRow(row);
    emit m_worker->getStatus(tr("Aktualisiere Anzeigen von %1").arg(account.username), total, position);
    QString error;
    std::unique_ptr<Api_Ebay_Kleinanzeigen> api =
        ApiFactory::createAs<Api_Ebay_Kleinanzeigen>(account, m_sql.db(), &error);
    if (!api) {
        qInfo() << error;
        return Outcome::Failed;
    }
    const QString display = (account.accountname.trimmed().isEmpty() ? account.username : account.accountname)
        + QStringLiteral(" - eBay Kl.");
    // Ends as Done, not as a failure: the listing is not read and no ad is marked as vanished.
    if (!account.token.contains(QLatin1String("accountType"))) {
        qInfo() << "Ignore ads because no token exists";
        return Outcome::Done;
    }

    // Has to be filled before the first page, as handleAd() takes out the ids it meets. Whatever
    // is left after the last page was not in the listing.
    m_known.fill(m_sql.rows(QStringLiteral("SELECT itemid FROM items WHERE account=? AND "
                                           "(folder=-9 OR folder=-7 OR folder=-2 OR folder=-8)"),
                            { account.id }),
                 QStringLiteral("itemid"));

    m_announced = 0;
    m_counter = 0;
    PagedListing read;
    int page = 0;
    for (int fetched = 0;; ++fetched) {
        if (SyncRound::mustStop())
            return Outcome::Stopped;
        const int maxPages = s_maxPages.loadRelaxed();
        // Reaching the limit counts as a failure, since the listing was read in part and the ads
        // on later pages must not be taken for vanished. With a limit of 3, pages 0, 1 and 2 are
        // read and the fourth pass ends here.
        if (fetched >= maxPages) {
            qWarning() << "Read ads from" << account.id << "stopped after" << maxPages << "pages";
            return Outcome::Failed;
        }
        const QString reply = api->getAds(page);
        const QJsonDocument doc = QJsonDocument::fromJson(reply.toUtf8());
        const QJsonObject value = doc.object().value(QStringLiteral("ads")).toObject().value(QStringLiteral("value")).toObject();
        const QJsonValue list = value.value(QStringLiteral("ad"));
        const int found =
            JsonNumbers::wholeInt(value.value(QStringLiteral("paging")).toObject().value(QStringLiteral("numFound")), -1);
        // An error reply must not pass for an empty page: with no ads in it, the stored ads would
        // look as if they had vanished.
        if (!doc.isObject() || !ListPageShape::matchesAny(Api_Ebay_Kleinanzeigen::adListPageShapes(), doc.object())) {
            if (reply.contains(QLatin1String("Unknown user"))) {
                // The marketplace does not know the user, so the account is reported with status 0
                // and a note about invalid access.
                emit m_worker->SendAccountStatus(account.id, 0, display + QLatin1Char(' ') + tr("(Zugang ungültig)"));
            } else if (reply.isEmpty() && !api->lastError().isEmpty()) {
                emit m_worker->getStatus(api->lastError(), 0, 0);
                qInfo() << api->lastError();
            } else {
                qInfo() << "Reading GetMyAds Json failed";
            }
            return Outcome::Failed;
        }
        // Another page exists when the reply contains its address: after page 0 the text
        // "ads.json?page=1" is looked for.
        const bool further = reply.contains(QStringLiteral("ads.json?page=") + QString::number(page + 1));
        // The first count above 0 is kept as the total for the progress display, even if later
        // pages name another.
        if (m_announced == 0 && found > 0)
            m_announced = found;
        read.addPage(found);
        for (const QJsonValue &ad : list.toArray()) {
            const EbayKlAdRecord record = EbayKlAdRecord::fromJson(ad.toObject());
            // Noted before the ad is handled, so an ad that handleAd() passes over still counts as
            // read when completeness is checked.
            read.addId(record.id);
            const Outcome outcome = handleAd(account.id, record, ad.toObject());
            // A stop or a database failure leaves the listing at once, which also keeps
            // markVanished() from running on a partial read.
            if (outcome != Outcome::Done)
                return outcome;
        }
        if (!further)
            break;
        ++page;
    }
    // An ad that ended or started between two pages shifted the list: the
    // ads not met may still be online.
    if (!read.complete()) {
        qInfo() << "eBay Kleinanzeigen listing of" << account.id << "changed while read:" << read.distinctIds()
                << "ads of" << read.reportedCount();
        return Outcome::Failed;
    }
    // Reached only after the last page of a listing that proved complete.
    markVanished(account.id);
    return Outcome::Done;
}

EbayKlAdRefresh::Outcome EbayKlAdRefresh::handleAd(int accountId, const EbayKlAdRecord &ad, const QJsonObject &json)
{
    // Checked between ads, before a transaction is open, so a stop does not leave one half done.
    if (SyncRound::mustStop())
        return Outcome::Stopped;
    ++m_counter;
    if (ad.id.isEmpty())
        return Outcome::Done;   // nothing to match it with
    // More than one local row may carry the same id; they are all updated below.
    const DbRows rows = m_sql.rows(QStringLiteral("SELECT * FROM items WHERE itemid=? AND account=?"), { ad.id, accountId });
    // Taken out before the error check, so an ad whose rows could not be read is not marked as
    // vanished later.
    m_known.take(ad.id);
    // After a failed read the rows are empty as well, and the ad would be inserted a second time.
    // It is skipped and left to the next refresh.
    if (!m_sql.lastError().isEmpty())
        return Outcome::Done;
    if (!ad.knownStatus)
        qInfo() << "Unbekannter Anzeigenstatus:" << ad.status;
    // A listing an interrupted publication may have made is left to the
    // publishing worker, which links it to its ad.
    // A listing without a local ad, as the publishing worker reads it.
    const AdItem listed = rows.isEmpty() ? OwnAdsReader::fromEbayKl(ad, json) : AdItem();
    // Has to come before the insert, or the listing would get a second row next to the ad it came
    // from. The query behind it is run only for listings without a local row.
    if (rows.isEmpty() && PublicationMatch::pendingOrigin(m_sql.db(), kPlatform, accountId, listed)) {
        SecondListing::tell(m_sql, m_worker, kPlatform, accountId, listed, SecondListing::Fate::KeptOut);
        return Outcome::Done;
    }

    // Downloads first: the transaction holds only the writes.
    QList<QVariantMap> pictures;
    // The entries stand in the order of the rows, as updateRow() gets row and pictures by the same
    // index. A new ad has a single entry.
    for (const DbRow &row : rows)
        pictures << fetchMissingPictures(row, ad);
    if (rows.isEmpty())
        pictures << fetchNewAdPictures(ad);

    QList<NewsItem> news;
    m_sql.begin();
    // The condition spares rows that already have the state. NULL needs its own test, because a
    // comparison with NULL is not true in SQL.
    m_sql.exec(QStringLiteral("UPDATE conversationsx SET adstatus=? WHERE adid=? AND (adstatus IS NULL OR adstatus<>?)"),
               { ad.state, ad.id, ad.state });
    bool ok = true;
    if (rows.isEmpty()) {
        ok = insertAd(accountId, ad, pictures.first(), news);
    } else {
        // Stops at the first row that fails, as the rollback takes back the earlier ones too.
        for (int i = 0; ok && i < rows.size(); ++i)
            ok = updateRow(rows.at(i), ad, pictures.at(i), news);
    }
    if (!ok) {
        // The rollback may change the connection's last error, so the text is saved first and put
        // back for databaseFailure().
        const QString error = m_sql.lastError();
        m_sql.rollback();
        m_sql.db()->lastError = error;
        return Outcome::DbFailure;
    }
    if (!m_sql.commit())
        return Outcome::DbFailure;
    // Sent only after the commit, so the window hears nothing of entries that were rolled back.
    for (const NewsItem &item : news)
        emit m_worker->sendaddNewsItem(item);
    if (rows.isEmpty()) {
        m_worker->pendingNotifications << SyncRound::notification(tr("Neue Anzeige eingelesen"), ad.title);
        SecondListing::tell(m_sql, m_worker, kPlatform, accountId, listed, SecondListing::Fate::ReadIn);
    }
    return Outcome::Done;
}

QVariantMap EbayKlAdRefresh::fetchMissingPictures(const DbRow &row, const EbayKlAdRecord &ad)
{
    QVariantMap changes;
    forEachPictureSlot(ad, [&](const QString &column, int position, const QString &url) {
        const QString stored = row.value(column).toString();
        // A plain file name whose file exists needs no download. Anything else, such as an address
        // or an empty column, is fetched.
        if (AdPictures::isBareFileName(stored) && QFileInfo::exists(QDir(m_pictureFolder).filePath(stored)))
            return;
        // A known file name is kept, so a lost file comes back under the name the row already
        // holds.
        const QString name = AdPictures::isBareFileName(stored) ? stored : AdPictures::pictureFileName(ad.id, position);
        // The column changes only when the download worked; after a failure the row keeps its old
        // value and the next refresh tries again.
        if (AdPictures::download(url, m_pictureFolder, name))
            changes.insert(column, name);
    });
    return changes;
}

QVariantMap EbayKlAdRefresh::fetchNewAdPictures(const EbayKlAdRecord &ad)
{
    // The column names its file whether or not the download worked; a later
    // refresh fetches a missing file again.
    QVariantMap columns;
    forEachPictureSlot(ad, [&](const QString &column, int position, const QString &url) {
        const QString name = AdPictures::pictureFileName(ad.id, position);
        AdPictures::download(url, m_pictureFolder, name);
        columns.insert(column, name);
    });
    // The thumbnail comes from the teaser address, not from the picture list, so it has no slot
    // there.
    columns.insert(QStringLiteral("image_thumb"), AdPictures::fetchThumbnail(ad.teaser, m_pictureFolder, ad.id));
    return columns;
}

void EbayKlAdRefresh::forEachPictureSlot(const EbayKlAdRecord &ad,
                                         const std::function<void(const QString &, int, const QString &)> &fn)
{
    // Two counts run side by side: n counts usable pictures and chooses the column, position
    // counts list entries and goes into the file name. If the first of three addresses is empty,
    // the second gets column 1 with position 1 and the third column 2 with position 2.
    int n = 0;
    for (int position = 0; position < ad.pictures.size(); ++position) {
        const QString &url = ad.pictures.at(position);
        if (!EbayKlAdRecord::isUsablePicture(url))
            continue;
        const QString column = AdPictures::pictureColumn(++n);
        // An empty column name means that there are no more picture columns; further pictures are
        // left out.
        if (column.isEmpty())
            break;
        fn(column, position, url);
    }
}

bool EbayKlAdRefresh::updateRow(const DbRow &row, const EbayKlAdRecord &ad, const QVariantMap &pictures,
                                QList<NewsItem> &news)
{
    const QString id = row.value(QStringLiteral("id")).toString();
    const AdSelection byId = AdSelection::one(id.toLongLong());
    const int folder = row.value(QStringLiteral("folder")).toInt();
    auto text = [&row](const char *name) { return row.value(QLatin1String(name)).toString(); };

    // Written apart from the texts below, so the features are brought up to date for an ad in the
    // outbox as well.
    if (text("features") != ad.featuresText())
        m_sql.setStates(byId, { { QStringLiteral("features"), ad.featuresText() } });

    QVariantMap changes = pictures;
    QStringList changed;
    const QString localTitle = text("title");
    // A local title of more than 70 characters or with a "$" is kept, even if the marketplace
    // shows another one. With 70 characters and no "$" it is replaced.
    if (localTitle != ad.title && localTitle.size() <= 70 && !localTitle.contains(QLatin1Char('$'))) {
        changes.insert(QStringLiteral("title"), ad.title);
        changed << tr("Titel");
    }
    // The stored price is rounded by the same function as the listed one. A stored 19.5 therefore
    // equals a listed 19.5 and is not reported as a change.
    if (SyncRound::wholePrice(row.value(QStringLiteral("price")).toDouble()) != ad.price) {
        changes.insert(QStringLiteral("price"), ad.price);
        changed << tr("Preis");
    }
    if (text("pricetype") != QString::number(ad.priceType)) {
        changes.insert(QStringLiteral("pricetype"), ad.priceType);
        changed << tr("Preistyp");
    }
    // A new category name is saved without being mentioned in the news; a new category id is what
    // counts as a change there.
    if (text("category") != ad.categoryName)
        changes.insert(QStringLiteral("category"), ad.categoryName);
    if (text("categoryid") != ad.categoryId) {
        changes.insert(QStringLiteral("categoryid"), ad.categoryId);
        changed << tr("Kategorie");
    }

    // Comes before the folder check, so the picture rows are matched for ads in the outbox too.
    AdPictures::syncImageRows(m_sql, id.toLongLong(), ad.pictures, kPlatform, false);

    // An ad in the outbox keeps its local texts, price and picture columns, as they are still to
    // be sent.
    if (!changes.isEmpty() && folder != -2) {
        // An ad a publishing run holds keeps what the run sends.
        const AdWriteResult written = m_sql.writeTexts(byId, SyncSql::values(changes));
        // An entry needs both a row that was really changed and a change worth naming; refetched
        // pictures alone produce none.
        if (!written.changed.isEmpty() && !changed.isEmpty()) {
            bool shown = false;
            const NewsItem item = SyncRound::writeEntry(
                m_sql, QStringLiteral("refreshad"),
                tr("Änderungen von eBay Kl. übernommen") + QStringLiteral(" (") + changed.join(QStringLiteral(", "))
                    + QLatin1Char(')'),
                ad.title, id, &shown);
            if (shown)
                news << item;
        }
    }

    // When start, state and the active mark agree, there is nothing left to write and the progress
    // message is skipped as well.
    if (text("starttime") == ad.startText && text("state") == ad.state
        && row.value(QStringLiteral("ebay_active")).toInt() == 1)
        return true;
    emit m_worker->getStatus(tr("Aktualisiere Anzeige %1").arg(ad.title), m_announced, m_counter);
    if (folder == -2) {
        // For an ad in the outbox only the state follows the marketplace; its dates and active
        // mark stay as they are.
        if (text("state") == ad.state)
            return true;
        return m_sql.setStates(byId, { { QStringLiteral("state"), ad.state } }).ok();
    }
    return m_sql.setStates(byId, { { QStringLiteral("state"), ad.state },
                                   { QStringLiteral("ebay_active"), 1 },
                                   { QStringLiteral("starttime"), ad.startText },
                                   { QStringLiteral("enddate"), ad.endText } })
        .ok();
}

bool EbayKlAdRefresh::insertAd(int accountId, const EbayKlAdRecord &ad, const QVariantMap &pictures,
                               QList<NewsItem> &news)
{
    // Starts from the columns fetchNewAdPictures() filled, so pictures and texts go into one
    // insert.
    QVariantMap r = pictures;
    r.insert(QStringLiteral("ebay_active"), 1);
    r.insert(QStringLiteral("account"), accountId);
    r.insert(QStringLiteral("itemid"), ad.id);
    r.insert(QStringLiteral("title"), ad.title);
    r.insert(QStringLiteral("attribute"), ad.attributes);
    r.insert(QStringLiteral("desc"), ad.description);
    r.insert(QStringLiteral("categoryid"), ad.categoryId);
    r.insert(QStringLiteral("category"), ad.categoryName);
    r.insert(QStringLiteral("starttime"), ad.startText);
    r.insert(QStringLiteral("enddate"), ad.endText);
    r.insert(QStringLiteral("state"), ad.state);
    r.insert(QStringLiteral("features"), ad.featuresText());
    r.insert(QStringLiteral("myname"), ad.contactName);
    r.insert(QStringLiteral("myphone"), ad.phone);
    r.insert(QStringLiteral("price"), ad.price);
    r.insert(QStringLiteral("pricetype"), ad.priceType);
    r.insert(QStringLiteral("adtype"), ad.adType);
    r.insert(QStringLiteral("company"), ad.company);
    r.insert(QStringLiteral("postalcode"), ad.postalCode);
    r.insert(QStringLiteral("street"), ad.street);
    // The folder follows from the status, so a paused ad is read into -7 and a deleted one into
    // -8.
    r.insert(QStringLiteral("folder"), ad.folder);
    r.insert(QStringLiteral("seourl"), ad.publicUrl);

    const int itemId = m_sql.insert(r, QStringLiteral("items"));
    // Without a valid id nothing further can refer to the row; handleAd() then rolls back the
    // whole ad.
    if (itemId <= 0)
        return false;
    // The picture rows need the id of the new ad, so they can only follow the insert.
    AdPictures::syncImageRows(m_sql, itemId, ad.pictures, kPlatform, true);
    m_sql.db()->logWorkAction(QString::number(accountId), ad.id, QStringLiteral("insert"), SyncRound::nowText());
    bool shown = false;
    const NewsItem item = SyncRound::writeEntry(m_sql, QStringLiteral("newad"), tr("Die Anzeige wurde neu eingelesen"),
                                                ad.title, QString::number(itemId), &shown);
    // Collected here and sent by handleAd() once the commit has succeeded.
    if (shown)
        news << item;
    emit m_worker->getStatus(tr("Aktualisiere Anzeige %1").arg(ad.title), m_announced, m_counter);
    return true;
}

void EbayKlAdRefresh::markVanished(int accountId)
{
    // Within the account listed; an ad already marked keeps the time it vanished.
    const QList<qlonglong> ids = m_sql.itemIdsOf(QStringLiteral("itemid"), m_known.left(), QStringLiteral("account=?"),
                                                 { accountId });
    // Nothing has vanished, so no transaction is opened.
    if (ids.isEmpty())
        return;
    m_sql.begin();
    // The "_" in the pattern stands for one character, so plain "ACTIVE" does not fit it and is
    // marked, while a state that goes on after "ACTIVE" is left alone. Rows already deleted are
    // excluded, or their end date would move with each refresh.
    m_sql.setStates(AdSelection::of(ids).where(QStringLiteral("state NOT LIKE 'ACTIVE_%' AND state<>'DELETED'")),
                    { { QStringLiteral("state"), QStringLiteral("DELETED") },
                      { QStringLiteral("enddate"), SyncRound::nowText() } });
    m_sql.commit();
}
