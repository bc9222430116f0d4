/*
 * Brings the stored ads of one platform in line with what its accounts list, one account after
 * another. run() hands the account rows to refreshAccount, which loads the stored ids into
 * m_known, lets the subclass list the ads and passes them to handleAd. That takes the ad's id out
 * of m_known and then inserts, updates or leaves the ad, so the ids remaining after the loop are
 * the ones markVanished sets to DELETED. This relies on the loop having reached its end: a stop or
 * a database failure returns before the marking. News is collected during a transaction and
 * emitted after its commit.
 */
#include "PlatformRowRefresh.h"
#include "SecondListing.h"

#include "AdPictures.h"
#include "EbayKl_Ads.h"
#include "SyncRound.h"

#include "workers/PublicationMatch.h"

#include "common/TimeHelpers.h"
#include "db/FolderSql.h"

#include <QAtomicInt>
#include <QDebug>
#include <QThread>

namespace {

// Static, so one range applies to the refreshes of all platforms. The two values are stored and
// loaded separately; pause() copes with a maximum that is not above the minimum.
QAtomicInt s_pauseMin(200);
QAtomicInt s_pauseMax(1000);

QString timeText(const QDateTime &time)
{
    return time.isValid() ? time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString();
}

// An entry without "http" in it is passed over by insertAd and uses up no picture column.
bool isUsablePicture(const QString &url)
{
    return !url.isEmpty() && url.contains(QLatin1String("http"));
}

} // namespace

PlatformRowRefresh::PlatformRowRefresh(EbayKl_Ads *worker, Dbfunc *db, const Platform &platform)
    : m_worker(worker)
    , m_sql(db)
    , m_platform(platform)
{
}

PlatformRowRefresh::~PlatformRowRefresh() = default;

// Negative minimums become 0 and the maximum is raised to at least the given minimum: (500, 100)
// is stored as 500 and 500, a fixed pause, and (0, 0) switches the pause off.
void PlatformRowRefresh::setPauseRange(int minMs, int maxMs)
{
    s_pauseMin.storeRelaxed(qMax(0, minMs));
    s_pauseMax.storeRelaxed(qMax(minMs, maxMs));
}

// Blocks the calling thread. With equal or reversed bounds the minimum is taken as it is, and 0
// means no sleep at all.
void PlatformRowRefresh::pause(int minMs, int maxMs)
{
    const int ms = maxMs > minMs ? randomBetween(minMs, maxMs) : minMs;
    if (ms > 0)
        QThread::msleep(ulong(ms));
}

void PlatformRowRefresh::run()
{
    // A reference to the worker's own flag, reached through the member pointer in m_platform, so
    // the assignments below change the worker directly. The flag stays false when there is no
    // account.
    bool &refreshed = m_worker->*m_platform.refreshed;
    refreshed = false;
    // Cleared before the account query, so that accounts noted by an earlier round do not count as
    // listed when this one ends early.
    m_worker->platformRowsListed.remove(platformCode());
    const DbRows accounts = m_sql.rows(m_platform.accountQuery);
    if (accounts.isEmpty())
        return;
    m_pictureFolder = m_sql.db()->adImagesPath();
    for (int i = 0; i < accounts.size(); ++i) {
        if (SyncRound::mustStop())
            return;
        // Set as soon as an account is begun, even if its listing then fails. Which accounts were
        // read to the end is told by platformRowsListed.
        refreshed = true;
        const Outcome outcome = refreshAccount(accounts.at(i), i, accounts.size());
        // Called before the outcome is looked at, so the hook also runs after a stop or a failure.
        accountDone();
        // Done also covers an account that was skipped or could not be listed, so the next one
        // still gets its turn. DbFailure and Stopped end the whole refresh without the closing
        // message.
        if (outcome != Outcome::Done)
            return;
    }
    emit m_worker->getStatus(tr("Anzeigen erfolgreich aktualisiert"), 100, 100);
}

// Reads the error at the moment of the call, so it has to run before another database call can
// replace the text.
void PlatformRowRefresh::databaseStatus(bool withStatement)
{
    QString text = m_sql.lastError();
    if (withStatement)
        text += QLatin1Char(' ') + m_sql.lastStatement();
    emit m_worker->getStatus(tr("Datenbankfehler bei %1").arg(text), 0, 0);
}

PlatformRowRefresh::Outcome PlatformRowRefresh::refreshAccount(const DbRow &row, int position, int total)
{
    const int accountId = row.value(QStringLiteral("id")).toInt();
    const QString name = row.value(QStringLiteral("accountname")).toString();
    emit m_worker->getStatus(tr("Aktualisiere Anzeigen von %1").arg(name), total, position);

    // The folder, account and platform conditions are those of the lookup in handleAd, so both
    // work on the same set of stored ads.
    const DbRows known = m_sql.rows(
        QStringLiteral("SELECT ip_itemid FROM items LEFT JOIN ip_items_platforms ON items.id=ip_items_platforms.ip_parentid "
                       "WHERE (folder=-9 OR folder=-7 OR folder=-2 OR folder=-8) AND ip_account=? AND ip_platformtype=?"),
        { accountId, platformCode() });
    if (!m_sql.lastError().isEmpty())
        return Outcome::Done;   // without the list nothing could be told vanished
    m_known.fill(known, QStringLiteral("ip_itemid"));

    QList<AdItem> ads;
    QString error;
    const Listing listing = listAds(row, m_known.all(), ads, error);
    if (listing == Listing::Skip)
        return Outcome::Done;
    if (listing == Listing::Failed) {
        emit m_worker->getStatus(error, 0, 0);
        return Outcome::Done;
    }
    // Leaving the loop early skips markVanished on purpose of correctness: if a stop comes before
    // ad 20 of 50, the ids of ads 20 to 50 are still in m_known although the platform lists them,
    // and they would be marked DELETED.
    for (int k = 0; k < ads.size(); ++k) {
        const Outcome outcome = handleAd(accountId, ads.at(k), k + 1, ads.size());
        if (outcome != Outcome::Done)
            return outcome;
    }
    // The account is noted only once the marks are committed, or when there was nothing to mark.
    // After a failed write it is left out, though the refresh goes on.
    if (markVanished(accountId))
        m_worker->platformRowsListed[platformCode()].insert(accountId);
    emit m_worker->getStatus(tr("Anzeigen von %1 wurden aktualisiert").arg(name), total, position);
    return Outcome::Done;
}

PlatformRowRefresh::Outcome PlatformRowRefresh::handleAd(int accountId, const AdItem &ad, int position, int total)
{
    if (SyncRound::mustStop())
        return Outcome::Stopped;
    if (ad.adid.isEmpty())
        return Outcome::Done;
    const DbRows rows = m_sql.rows(
        QStringLiteral("SELECT * FROM items LEFT JOIN ip_items_platforms ON items.id=ip_items_platforms.ip_parentid "
                       "WHERE ip_itemid=? AND (folder=-9 OR folder=-7 OR folder=-2 OR folder=-8) AND ip_account=? "
                       "AND ip_platformtype=?"),
        { ad.adid, accountId, platformCode() });
    // Read right after the query but acted on after the take below: a failed lookup does not
    // change that the platform lists the ad, so its id must leave m_known or markVanished would
    // count it as gone.
    const bool failed = !m_sql.lastError().isEmpty();
    m_known.take(ad.adid);
    if (failed)
        return Outcome::Done;
    // A listing an interrupted publication may have made is left to the publishing worker.
    if (rows.isEmpty()) {
        if (!PublicationMatch::pendingOrigin(m_sql.db(), platformCode(), accountId, ad))
            return insertAd(accountId, ad, position, total);
        SecondListing::tell(m_sql, m_worker, platformCode(), accountId, ad, SecondListing::Fate::KeptOut);
        return Outcome::Done;
    }
    if (rows.first().value(QStringLiteral("folder")).toInt() == -2)
        return Outcome::Done;   // the publishing worker owns it

    // Filled by updateStored and emitted after the commit, so a rollback leaves no news about
    // changes that were not kept.
    QList<NewsItem> news;
    m_sql.begin();
    // Only the first row found is updated. A failure here or at the commit is confined to this ad;
    // Done lets the loop go on with the next.
    if (!updateStored(rows.first(), ad, accountId, news)) {
        m_sql.rollback();
        return Outcome::Done;
    }
    if (!m_sql.commit()) {
        databaseStatus(false);
        return Outcome::Done;
    }
    for (const NewsItem &item : qAsConst(news))
        emit m_worker->sendaddNewsItem(item);
    return Outcome::Done;
}

PlatformRowRefresh::Outcome PlatformRowRefresh::insertAd(int accountId, const AdItem &ad, int position, int total)
{
    // Pictures first, outside the transaction; one that fails leaves the ad
    // for the next cycle.
    QVariantMap pictures;
    int n = 0;
    for (int i = 0; i < ad.pictures.size(); ++i) {
        const QString &url = ad.pictures.at(i);
        if (!isUsablePicture(url))
            continue;
        // Columns count the usable pictures, file names the position in the list. With an unusable
        // entry first and two good ones after it, the columns are numbers 1 and 2 while the names
        // are built from positions 1 and 2 counted from 0, so the columns have no gap. An empty
        // column name means that no further picture can be stored.
        const QString column = AdPictures::pictureColumn(++n);
        if (column.isEmpty())
            break;
        const QString fileName = AdPictures::pictureFileName(ad.adid, i);
        // Nothing has been written to the database yet, so returning here leaves no half ad
        // behind, and the next lookup again finds no row and retries.
        if (!fetchPicture(ad, url, m_pictureFolder, fileName)) {
            qInfo() << "Skip ad" << ad.adid << "because image" << url << "is broken";
            return Outcome::Done;
        }
        pictures.insert(column, fileName);
    }

    const QString start = timeText(ad.starttime);
    // Defaults that fillNewRows may replace. The pricetype is 0 for a price other than 0 and 2 for
    // a price of 0. An invalid start time gives empty texts for both start and end, as adding 30
    // days keeps it invalid.
    QVariantMap item{ { QStringLiteral("title"), ad.title },
                      { QStringLiteral("desc"), ad.description },
                      { QStringLiteral("currency"), ad.currency },
                      { QStringLiteral("price"), ad.price },
                      { QStringLiteral("pricetype"), ad.price != 0 ? 0 : 2 },
                      { QStringLiteral("sku"), QString() },
                      { QStringLiteral("myname"), QString() },
                      { QStringLiteral("postalcode"), QString() },
                      { QStringLiteral("adtype"), 0 },
                      { QStringLiteral("company"), 0 },
                      { QStringLiteral("folder"), -9 },
                      { QStringLiteral("image_thumb"), QString() },
                      { QStringLiteral("starttime"), start },
                      { QStringLiteral("enddate"), timeText(ad.starttime.addDays(30)) },
                      { QStringLiteral("ebay_active"), 0 } };
    QVariantMap platform{ { QStringLiteral("ip_platformtype"), platformCode() },
                          { QStringLiteral("ip_account"), accountId },
                          { QStringLiteral("ip_itemid"), ad.adid },
                          { QStringLiteral("ip_state"), QStringLiteral("ACTIVE") },
                          { QStringLiteral("ip_active"), 1 },
                          { QStringLiteral("ip_viewcount"), 0 },
                          { QStringLiteral("ip_watchcount"), ad.watchers },
                          { QStringLiteral("ip_commentcount"), 0 },
                          { QStringLiteral("ip_catid"), ad.category },
                          { QStringLiteral("ip_catattr"), QString() },
                          { QStringLiteral("ip_starttime"), start } };
    // The order matters: the platform's values replace the defaults first, then the end date is
    // copied from the item row, so an end date set by the subclass reaches both rows. The picture
    // columns come last and win over the subclass's values.
    fillNewRows(ad, item, platform);
    platform.insert(QStringLiteral("ip_enddate"), item.value(QStringLiteral("enddate")));
    for (auto it = pictures.cbegin(); it != pictures.cend(); ++it)
        item.insert(it.key(), it.value());

    m_sql.begin();
    const int itemId = m_sql.insert(item, QStringLiteral("items"));
    // The error text is kept across the rollback and written back, because the rollback may
    // replace it before databaseStatus reads it. DbFailure ends the refresh of the platform,
    // whereas the failed platform row below gives up just this ad.
    if (itemId <= 0) {
        const QString error = m_sql.lastError();
        m_sql.rollback();
        m_sql.db()->lastError = error;
        databaseStatus(false);
        return Outcome::DbFailure;
    }
    // The parent id exists only after the item row has been inserted, which fixes the order of the
    // two inserts.
    platform.insert(QStringLiteral("ip_parentid"), itemId);
    if (m_sql.insert(platform, QStringLiteral("ip_items_platforms")) <= 0) {
        const QString error = m_sql.lastError();
        m_sql.rollback();   // takes the new item row with it
        m_sql.db()->lastError = error;
        databaseStatus(false);
        return Outcome::Done;
    }
    m_sql.db()->logWorkAction(QString::number(accountId), ad.adid, QStringLiteral("insert"), SyncRound::nowText());
    QList<NewsItem> news;
    addEntry(QStringLiteral("newad"), tr("Die Anzeige wurde neu eingelesen"), ad.title, QString::number(itemId), news);
    if (!m_sql.commit()) {
        databaseStatus(false);
        return Outcome::DbFailure;
    }
    // From here on the ad is committed; the signals, the notification and the second listing
    // message therefore speak of stored data.
    for (const NewsItem &entry : qAsConst(news))
        emit m_worker->sendaddNewsItem(entry);
    emit m_worker->getStatus(tr("Aktualisiere Anzeige %1").arg(ad.title), total, position);
    m_worker->pendingNotifications << SyncRound::notification(tr("Neue Anzeige eingelesen"), ad.title);
    SecondListing::tell(m_sql, m_worker, platformCode(), accountId, ad, SecondListing::Fate::ReadIn);
    // Sleeps after the commit, so no transaction is held open meanwhile. Ads that were updated or
    // left alone cause no pause here.
    pause(s_pauseMin.loadRelaxed(), s_pauseMax.loadRelaxed());
    return Outcome::Done;
}

bool PlatformRowRefresh::setPlatformState(qlonglong itemId, const AdItem &ad, int accountId, const QString &state,
                                          const QVariantMap &extra)
{
    // The extra columns go in first, so they cannot override ip_state or ip_active: inserting an
    // existing key replaces its value.
    QVariantMap changes = extra;
    changes.insert(QStringLiteral("ip_state"), state);
    changes.insert(QStringLiteral("ip_active"), 1);
    // A held ad is left alone: the publishing worker owns its rows.
    const AdWriteResult written =
        m_sql.setStates(AdSelection::one(itemId).wherePlatformRows(
                            QStringLiteral("ip_itemid = ? AND ip_account = ? AND ip_platformtype = ?"),
                            { ad.adid, accountId, platformCode() }),
                        {}, SyncSql::values(changes));
    if (!written.held.isEmpty())
        qInfo() << "State of held ad" << itemId << "on" << platformCode() << "left for the publishing worker";
    if (written.ok())
        return true;
    databaseStatus(true);
    return false;
}

// The entry is written through m_sql and so belongs to the transaction the caller has open. The
// caller owns the news list and emits it after the commit.
void PlatformRowRefresh::addEntry(const QString &infotype, const QString &text, const QString &title,
                                  const QString &itemId, QList<NewsItem> &news)
{
    bool shown = false;
    const NewsItem item = SyncRound::writeEntry(m_sql, infotype, text, title, itemId, &shown);
    if (shown)
        news << item;
}

// Either the marks of all chunks are committed or none are. In the state filter the underscore of
// LIKE stands for one character, so "ACTIVE_3" is spared while plain "ACTIVE", with nothing after
// it, is marked. Rows already DELETED are not written again.
bool PlatformRowRefresh::markVanished(int accountId)
{
    const QStringList left = m_known.left();
    if (left.isEmpty())
        return true;
    // Some hundred ids per statement, all in one transaction.
    constexpr int kIdsPerWrite = 400;
    m_sql.begin();
    // 950 ids make chunks of 400, 400 and 150; the first statement binds 402 values, as account
    // and platform come before the ids.
    for (int start = 0; start < left.size(); start += kIdsPerWrite) {
        const QStringList chunk = left.mid(start, kIdsPerWrite);
        // The order must follow the question marks in the condition below: account, platform, then
        // the ids. The same list serves the query and the write.
        QVariantList values{ accountId, platformCode() };
        for (const QString &id : chunk)
            values << id;
        // Within the account listed; a first publication ("ACTIVE_<n>") is spared.
        const QString rows = QStringLiteral("ip_account = ? AND ip_platformtype = ? AND ip_itemid IN (")
            + FolderSql::bindMarks(int(chunk.size())) + QLatin1Char(')');
        bool read = false;
        QList<qlonglong> items;
        for (const QVariantMap &row : FolderSql::selectBound(
                 m_sql.db(), QStringLiteral("SELECT DISTINCT ip_parentid FROM ip_items_platforms WHERE ") + rows, values,
                 &read))
            items << row.value(QStringLiteral("ip_parentid")).toLongLong();
        // An empty result alone would not tell a failed query from ids without rows, hence the
        // separate flag. The rollback also undoes the chunks before this one.
        if (!read) {
            m_sql.rollback();
            return false;
        }
        if (items.isEmpty())
            continue;
        // Through the door: an ad a publishing run holds or that waits for
        // its check keeps its state.
        const AdWriteResult marked = m_sql.setStates(
            AdSelection::of(items).wherePlatformRows(
                rows + QStringLiteral(" AND ip_state NOT LIKE 'ACTIVE_%' AND ip_state<>'DELETED'"), values),
            {}, { { QStringLiteral("ip_state"), QStringLiteral("DELETED") } });
        if (!marked.ok()) {
            m_sql.rollback();
            return false;
        }
        // Held ads do not count as a failure: the account is still reported as marked.
        if (!marked.held.isEmpty())
            qInfo() << "Vanished" << platformCode() << "ads held by the publishing worker left alone:" << marked.held;
    }
    return m_sql.commit();
}
