/*
 * Reads the ads of the Quoka accounts and carries them over into the items table. run() gives
 * refreshAccount to the base class's account loop; it loads the known ids, fetches the list and
 * sends the ads through handleAd, which looks up the item rows and leads to insertAd or updateRow.
 * Network work, such as picture downloads and extensions, is done before the ad's transaction, and
 * the pauses come after it. Marking vanished ads comes last and needs both a list read without
 * error and a successful lookup of the ads in it, since an id that was not taken from the known
 * ones would look vanished. m_total, m_counter and m_entryPauses carry progress and pause counts
 * between the methods.
 */
#include "QuokaAdRefresh.h"

#include "AdPictures.h"
#include "EbayKl_Ads.h"
#include "SyncRound.h"

#include "common/WorkerWait.h"
#include "db/AccountDatabase.h"
#include "platforms/ApiFactory.h"
#include "platforms/quoka/Api_Quoka.h"
#include "platforms/quoka/QuokaAdKey.h"

#include <QDebug>

namespace {

const QString kTime = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// An invalid time gives an empty text, which unsetTime counts as not set.
QString timeText(const QDateTime &moment)
{
    return moment.toString(kTime);
}

// Only folder -7 means paused; ads with another folder value are taken as active.
QString stateOf(const AdItem &ad)
{
    return ad.folder == -7 ? QStringLiteral("PAUSED") : QStringLiteral("ACTIVE");
}

// Besides the empty text, the all-zero date stands for a time that was not set.
bool unsetTime(const QString &text)
{
    return text.isEmpty() || text == QLatin1String("0000-00-00 00:00:00");
}

} // namespace

QuokaAdRefresh::QuokaAdRefresh(EbayKl_Ads *worker, Dbfunc *db)
    : PlatformAdRefresh(worker, db,
                        { QStringLiteral("Quoka"), QStringLiteral("quokaid"), QStringLiteral("account_quoka"),
                          QStringLiteral("quokastate") })
{
}

void QuokaAdRefresh::run()
{
    // Only a stop is reported as false; a skipped account is answered like a finished one.
    eachAccount(m_worker->quokaRefreshed, [this](const DbRow &row, int position, int total) {
        return refreshAccount(row, position, total) != Outcome::Stopped;
    });
}

QuokaAdRefresh::Outcome QuokaAdRefresh::refreshAccount(const DbRow &row, int position, int total)
{
    announceAccount(row, position, total);
    const AccountItem account = AccountDatabase::fromRow(row);
    QString error;
    std::unique_ptr<Api_Quoka> api = ApiFactory::createAs<Api_Quoka>(account, m_sql.db(), &error);
    if (!api) {
        qInfo() << error;
        return Outcome::Skipped;
    }
    loadKnownIds(account.id);
    const QList<AdItem> ads = api->getAdList();
    // Both checks are needed, as an answer with status 200 can still leave an error text. Either
    // way the list may be incomplete, and returning here keeps markVanished from taking the
    // missing ads for deleted ones.
    if (api->httpStatus != 200) {
        qInfo() << "HTTP error reading quoka, status code" << api->httpStatus << api->lastError();
        return Outcome::Skipped;
    }
    if (!api->lastError().isEmpty()) {
        qInfo() << "Error by reading Quoka ads" << api->lastError();
        return Outcome::Skipped;
    }

    // One failed lookup does not end the loop; the other ads are still brought up to date, but
    // nothing is marked for this account.
    bool lookupFailed = false;
    m_total = ads.size();
    m_counter = 0;
    for (const AdItem &ad : ads) {
        if (SyncRound::mustStop())
            return Outcome::Stopped;
        // Counted before the check for an empty id, so the progress still reaches m_total when ads
        // are skipped.
        ++m_counter;
        if (ad.adid.isEmpty())
            continue;
        if (!handleAd(account.id, ad, *api))
            lookupFailed = true;
    }
    if (!lookupFailed)
        markVanished(account.id);
    accountDone(row, position, total);
    return Outcome::Done;
}

bool QuokaAdRefresh::handleAd(int accountId, const AdItem &ad, Api_Quoka &api)
{
    const DbRows rows = m_sql.rows(QStringLiteral("SELECT * FROM items WHERE (folder=-9 OR folder=-7 OR folder=-2 OR "
                                                  "folder=-8) AND account_quoka=? AND quokaid=?"),
                                   { accountId, ad.adid });
    if (!m_sql.lastError().isEmpty()) {
        qInfo() << "Database error while reading existing ads from Quoka" << m_sql.lastError();
        return false;   // the id stays known: nothing of the account is marked
    }
    // Taken before anything is written: an ad whose insert or update fails is still listed by
    // Quoka and must not be marked as vanished.
    takeKnown(ad.adid);

    if (rows.isEmpty()) {
        // Downloads first: the transaction holds only the writes.
        const QVariantMap pictures = fetchPictures(ad);
        bool inserted = false;
        // The lambda's result tells inTransaction whether the writes succeeded; the outer variable
        // carries the same answer to the notification below.
        inTransaction([&] {
            inserted = insertAd(accountId, ad, pictures);
            return inserted;
        });
        if (inserted)
            m_worker->pendingNotifications << SyncRound::notification(tr("Neue Anzeige eingelesen"), ad.title);
        // The return value speaks of the lookup alone, so a failed insert still allows the marking
        // of vanished ads.
        return true;
    }
    // More than one item row can carry the same Quoka id, and each gets its own transaction.
    for (const DbRow &row : rows) {
        QString newEnd;
        const bool extended =
            extend(row, ad.extendable, api, QuokaAdKey::extensionKey(ad.adid, ad.adref), newEnd);
        // Reset per row and counted up by updateRow. New visitors and new watchers together give
        // 2, so 60 ms of pause; a row without such entries gives 0.
        m_entryPauses = 0;
        if (!inTransaction([&] { return updateRow(row, ad, extended, newEnd); }))
            databaseFailure();
        // The pause after each visitor and watcher entry, outside the transaction.
        pauseMs(kEntryPauseMs * m_entryPauses);
    }
    return true;
}

// A failed download just leaves its column out; the ad is inserted all the same with the pictures
// that did arrive.
QVariantMap QuokaAdRefresh::fetchPictures(const AdItem &ad)
{
    QVariantMap columns;
    for (int position = 0; position < ad.pictures.size(); ++position) {
        const QString column = AdPictures::pictureColumn(position + 1);
        if (column.isEmpty())
            break;   // no picture column left
        const QString thumbnail = ad.pictures.at(position);
        QString big = thumbnail;
        // The list names the thumbnails; the big picture's address is made by turning "/t" into
        // "/b", so "/img/t5.jpg" becomes "/img/b5.jpg".
        big.replace(QStringLiteral("/t"), QStringLiteral("/b"));
        const QString name = AdPictures::pictureFileName(ad.adid, position);
        if (AdPictures::download(big, m_pictureFolder, name))
            columns.insert(column, name);
        // The first picture is also stored as thumbnail under a name of its own, so the two files
        // do not overwrite each other. It is tried even if the big one failed.
        if (position == 0) {
            const QString thumbName = AdPictures::safeStem(ad.adid) + QStringLiteral("_0_thumb.jpg");
            if (AdPictures::download(thumbnail, m_pictureFolder, thumbName))
                columns.insert(QStringLiteral("image_thumb"), thumbName);
        }
    }
    return columns;
}

// Starts from the picture columns and adds the ad's values. It runs inside the transaction opened
// by handleAd, where false stands for a row that was not written. The item's own start and end
// times begin as copies of Quoka's, and adtype is 0 for an offer and 1 otherwise.
bool QuokaAdRefresh::insertAd(int accountId, const AdItem &ad, const QVariantMap &pictures)
{
    QVariantMap r = pictures;
    r.insert(QStringLiteral("ebay_active"), 0);
    r.insert(QStringLiteral("folder"), ad.folder);
    r.insert(QStringLiteral("quokaid"), ad.adid);
    r.insert(QStringLiteral("quokaidmod"), ad.adref);
    r.insert(QStringLiteral("quokastate"), stateOf(ad));
    r.insert(QStringLiteral("quoka_active"), 1);
    r.insert(QStringLiteral("account_quoka"), accountId);
    r.insert(QStringLiteral("title"), ad.title);
    r.insert(QStringLiteral("desc"), ad.description);
    r.insert(QStringLiteral("postalcode"), ad.postalcode);
    r.insert(QStringLiteral("price"), ad.price);
    r.insert(QStringLiteral("pricetype"), ad.pricetype);
    r.insert(QStringLiteral("quokaviewcount"), ad.views);
    r.insert(QStringLiteral("quokawatchcount"), ad.watchers);
    r.insert(QStringLiteral("quokacatid"), ad.category);
    r.insert(QStringLiteral("readin"), SyncRound::nowText());
    r.insert(QStringLiteral("quokastarttime"), timeText(ad.starttime));
    r.insert(QStringLiteral("quokaenddate"), timeText(ad.endtime));
    r.insert(QStringLiteral("starttime"), timeText(ad.starttime));
    r.insert(QStringLiteral("enddate"), timeText(ad.endtime));
    r.insert(QStringLiteral("adtype"), ad.offer ? 0 : 1);
    const int itemId = m_sql.insert(r, QStringLiteral("items"));
    if (itemId <= 0)
        return false;
    addEntry(QStringLiteral("newad"), tr("Die Anzeige wurde neu eingelesen"), ad.title, QString::number(itemId));
    emit m_worker->getStatus(tr("Aktualisiere Anzeige %1").arg(ad.title), m_total, m_counter);
    return true;
}

// The row is a snapshot read before the transaction. Comparisons below therefore see the old
// values, even for columns this method has just written. False is returned when the counters or
// the final states could not be written.
bool QuokaAdRefresh::updateRow(const DbRow &row, const AdItem &ad, bool extended, const QString &newEnd)
{
    const QString id = QString::number(row.value(QStringLiteral("id")).toLongLong());
    const AdSelection byId = AdSelection::one(id.toLongLong());
    auto text = [&row](const char *name) { return row.value(QLatin1String(name)).toString(); };
    const QString title = text("title");

    // As the snapshot keeps the old key, a changed key also fails the comparison below and leads
    // to the full update.
    if (text("quokaidmod") != ad.adref)
        m_sql.setStates(byId, { { QStringLiteral("quokaidmod"), ad.adref } });

    if (extended) {
        m_sql.setStates(byId, { { QStringLiteral("quokaenddate"), newEnd } });
        addEntry(QStringLiteral("extend"), tr("Die Anzeige wurde auf Quoka verlängert"), title, id);
    }

    const int views = row.value(QStringLiteral("quokaviewcount")).toInt();
    const int watchers = row.value(QStringLiteral("quokawatchcount")).toInt();
    const QString state = stateOf(ad);
    // With state, counts, key and both dates unchanged there is nothing more to write, which
    // spares the row a write in each round.
    if (text("quokastate") == state && views == ad.views && watchers == ad.watchers && text("quokaidmod") == ad.adref
        && text("quokaenddate") == timeText(ad.endtime) && text("quokastarttime") == timeText(ad.starttime))
        return true;

    // Entries are made for rising counts only: 10 stored and 14 listed reports 4 new visitors. A
    // fall from 14 to 10 gives no entry, yet the lower count is stored below.
    if (views < ad.views) {
        addEntry(QStringLiteral("visitors"),
                         tr("Die Anzeige hat %n neue(n) Besucher auf Quoka", nullptr, ad.views - views), title, id);
        ++m_entryPauses;
    }
    if (watchers < ad.watchers) {
        addEntry(QStringLiteral("watchers"),
                         tr("Die Anzeige hat %n neue(n) Beobachter auf Quoka", nullptr, ad.watchers - watchers),
                         title, id);
        ++m_entryPauses;
    }

    // Counters go through their own write, apart from the states that follow; if it fails, the
    // states are not attempted.
    if (views != ad.views || watchers != ad.watchers) {
        if (!m_sql.writeCounters(byId, { { QStringLiteral("quokaviewcount"), ad.views },
                                         { QStringLiteral("quokawatchcount"), ad.watchers } })
                 .ok())
            return false;
    }
    AdValues states{ { QStringLiteral("quokastarttime"), timeText(ad.starttime) },
                     { QStringLiteral("quokaenddate"), timeText(ad.endtime) },
                     { QStringLiteral("quokastate"), state },
                     { QStringLiteral("quoka_active"), 1 },
                     { QStringLiteral("quokaidmod"), ad.adref } };
    // An ad without its own times takes Quoka's.
    if (unsetTime(text("starttime")))
        states << qMakePair(QStringLiteral("starttime"), QVariant(timeText(ad.starttime)));
    // A date the item already has is kept; just the Quoka columns follow the marketplace in that
    // case.
    if (unsetTime(text("enddate")))
        states << qMakePair(QStringLiteral("enddate"), QVariant(timeText(ad.endtime)));
    return m_sql.setStates(byId, states).ok();
}
