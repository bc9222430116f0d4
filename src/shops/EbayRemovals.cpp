#include "Ebay.h"
#include "ShopNotice.h"
#include "StockAction.h"

#include "common/Clock.h"
#include "db/AdWrites.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "platforms/ebay/Api_Ebay.h"

#include <QDebug>

namespace {

// The date of the last sold pass is kept per interface.
QString soldDateOption(const QString &uid)
{
    return QStringLiteral("ebaydaysx_") + uid;
}

bool isOnlineFolder(int folder)
{
    return folder == -9 || folder == -7;
}

} // namespace

bool Ebay::soldPass(Api_Ebay &api, const QString &uid, bool stopSoldAds)
{
    const QString today = Clock::now().date().toString(QStringLiteral("yyyy-MM-dd"));
    const int days = m_db->getOption(soldDateOption(uid), QString()) == today ? 2 : 30;
    QStringList unknownIds;
    const QStringList soldIds = api.getSoldItemIds(days, &unknownIds);
    if (!api.lastError().isEmpty()) {
        writeErrorEntry(tr("Die verkauften eBay-Artikel konnten nicht gelesen werden: %1").arg(api.lastError()));
        qWarning().noquote() << "eBay GetSoldArticles" << api.lastError();
        return false;
    }
    if (isAppDown())
        return true;
    // Only a sold list that was read completely counts as the day's pass.
    m_db->setOption(soldDateOption(uid), today);
    qInfo() << "sold items done without error";

    QList<AdItem> sold;
    for (const QString &id : soldIds) {
        AdItem item;
        item.adid = id;
        item.quantity = 0;
        sold << item;
    }
    getQuantityOnly(sold, uid);
    // Sold, but with the stock left untold: still there as far as we know.
    for (const QString &id : unknownIds)
        seenIds.insert(uid + QLatin1Char('_') + id);
    if (!stopSoldAds)
        return true;
    for (const QString &id : soldIds) {
        if (isAppDown())
            return true;
        const QString externalId = uid + QLatin1Char('_') + id;
        const QList<QVariantMap> rows = FolderSql::selectBound(
            m_db, QStringLiteral("SELECT id, folder FROM items WHERE externalid=?"), { externalId });
        QList<qlonglong> ids;
        for (const QVariantMap &row : rows) {
            // The removal below is meant for items in a folder of the interface only.
            if (row.value(QStringLiteral("folder")).toInt() > 0)
                ids << row.value(QStringLiteral("id")).toLongLong();
            if (isOnlineFolder(row.value(QStringLiteral("folder")).toInt()))
                applyStockAction(m_db, 3, row.value(QStringLiteral("id")).toString());
        }
        if (!ids.isEmpty())
            ShopNotice::leftAlone(*m_db, AdWrites(m_db).remove(AdSelection::of(ids).where(QStringLiteral("folder > 0"))),
                                  [this](const QString &text) { getNotice(text); });
    }
    return true;
}

bool Ebay::listingGone(Api_Ebay &api, const QString &itemId)
{
    // A listing that ends or renews while the pages are read shifts its
    // neighbours across a page edge with the totals unchanged: eBay itself
    // is asked about every listing no page showed before its ad is touched.
    switch (api.checkListing(itemId)) {
    case Api_Ebay::ListingState::Gone:
        return true;
    case Api_Ebay::ListingState::Active:
        qInfo().noquote() << "eBay listing" << itemId << "was on no page, but is still active: kept";
        return false;
    case Api_Ebay::ListingState::Unknown:
        break;
    }
    getNotice(tr("Der eBay-Artikel %1 fehlt in der Angebotsliste, eBay hat sein Ende aber nicht bestätigt (%2); "
                 "die Anzeige bleibt, wie sie ist.")
                  .arg(itemId, api.lastError()));
    return false;
}

void Ebay::vanishedSearch(Api_Ebay &api, const QString &uid)
{
    // In a stable order, so the progress means the same on every run.
    QStringList ids(knownIds.cbegin(), knownIds.cend());
    ids.sort();
    const int total = ids.size();
    int counter = 0;
    for (int i = 0; i < total; ++i) {
        if (isAppDown())
            return;
        if (counter == 0)
            getStatusFromApi(tr("Suche nach gelöschten Artikeln (%1/%2)").arg(i).arg(total), total, i);
        counter = counter > 5 ? 0 : counter + 1;
        const QString &externalId = ids.at(i);
        if (seenIds.contains(externalId))
            continue;
        const QList<QVariantMap> rows = FolderSql::selectBound(
            m_db, QStringLiteral("SELECT title, id, folder FROM items WHERE externalid=?"), { externalId });
        if (rows.isEmpty() || !listingGone(api, externalId.mid(uid.size() + 1)))
            continue;
        for (const QVariantMap &row : rows) {
            const QString id = row.value(QStringLiteral("id")).toString();
            const QString title = row.value(QStringLiteral("title")).toString();
            const int folder = row.value(QStringLiteral("folder")).toInt();
            if (isOnlineFolder(folder)) {
                applyStockAction(m_db, 3, id);
                qInfo().noquote() << title << "from templates delete";
                // An ad that is still online somewhere stays linked, so the
                // next run ends it again instead of losing track of it.
                if (StockAction::onlineSomewhere(*m_db, id)) {
                    qWarning().noquote() << "eBay listing gone, but ad" << id << "could not be ended everywhere";
                    continue;
                }
            }
            if (folder < 1) {
                ShopNotice::leftAlone(
                    *m_db,
                    AdWrites(m_db).setStates(AdSelection::one(id.toLongLong()),
                                             { { QStringLiteral("quantity"), 0 },
                                               { QStringLiteral("externalid"), QStringLiteral("") },
                                               { QStringLiteral("external_change"), QStringLiteral("") } }),
                    [this](const QString &text) { getNotice(text); });
            } else {
                addHistoryNews(m_db, QStringLiteral("removeitem"), title,
                               tr("ist nicht mehr bei eBay aktiv und wurde gelöscht"), id);
                if (AdWrites(m_db).remove(AdSelection::one(id.toLongLong())).changed.contains(id.toLongLong()))
                    emit ChangeFolderCount(folder, -1, false);
            }
        }
    }
    getStatusFromApi(QString(), 100, 100);
}
