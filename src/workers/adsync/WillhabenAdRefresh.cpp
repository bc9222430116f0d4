/*
 * Lists the ads of each willhaben account and carries price, views and state over to the stored
 * rows, as the willhaben part of PlatformRowRefresh. The adapter made in listAds lives until
 * accountDone, while pictures are loaded without it. updateStored treats the price and the
 * platform row separately: a changed price goes to the item, views and state go to the platform
 * row. Visitor entries follow a successful row write, since the stored count is what the next
 * round compares with.
 */
#include "WillhabenAdRefresh.h"

#include "EbayKl_Ads.h"
#include "SyncRound.h"

#include "common/HttpHelpers.h"
#include "db/AccountDatabase.h"
#include "platforms/ApiFactory.h"

#include <QDebug>
#include <QDir>

namespace {

constexpr int kVisitorPauseMs = 30;

} // namespace

WillhabenAdRefresh::WillhabenAdRefresh(EbayKl_Ads *worker, Dbfunc *db)
    : PlatformRowRefresh(worker, db,
                         { QStringLiteral("willhaben.at"),
                           QStringLiteral("SELECT * FROM accounts WHERE platform LIKE 'willhaben.at' AND active=1 AND "
                                          "(extradata IS NULL OR extradata = '')"),
                           &EbayKl_Ads::willhabenRefreshed })
{
}

// Defined here because the header only declares IApi, and unique_ptr needs the complete type to
// delete it.
WillhabenAdRefresh::~WillhabenAdRefresh() = default;

// Folders other than -8 and -7 all give "ACTIVE", unknown ones too; updateStored therefore checks
// the folder itself before it trusts a difference in state.
QString WillhabenAdRefresh::stateOf(int folder)
{
    if (folder == -8)
        return QStringLiteral("DELETED");
    if (folder == -7)
        return QStringLiteral("PAUSED");
    return QStringLiteral("ACTIVE");
}

PlatformRowRefresh::Listing WillhabenAdRefresh::listAds(const DbRow &accountRow, const QStringList &knownIds,
                                                        QList<AdItem> &ads, QString &errorText)
{
    const AccountItem account = AccountDatabase::fromRow(accountRow);
    QString error;
    m_api = ApiFactory::create(account, m_sql.db(), &error);
    if (!m_api) {
        qInfo() << "Read ads of" << account.accountname << "skipped:" << error;
        return Listing::Skip;
    }
    // An adapter that cannot list ads is reported as Failed with a text, while a missing adapter
    // just skips the account.
    if (!m_api->supports(ApiOperation::ListAds)) {
        errorText = IApi::notSupportedText(ApiOperation::ListAds);
        return Listing::Failed;
    }
    const bool ok = m_api->getAdList(knownIds, ads);
    // Either sign of failure is enough, so a partly read list with an error text is not taken as
    // Complete. The fixed text stands in when the adapter gives no reason.
    if (!ok || !m_api->lastError().isEmpty()) {
        errorText = m_api->lastError().isEmpty() ? tr("Die Anzeigen von willhaben konnten nicht gelesen werden")
                                                 : m_api->lastError();
        return Listing::Failed;
    }
    return Listing::Complete;
}

bool WillhabenAdRefresh::fetchPicture(const AdItem &, const QString &url, const QString &folder, const QString &fileName)
{
    return downloadToFile(url, QDir(folder).filePath(fileName), true, QString());
}

void WillhabenAdRefresh::fillNewRows(const AdItem &ad, QVariantMap &item, QVariantMap &platform)
{
    item.insert(QStringLiteral("currency"), QStringLiteral("EUR"));
    // Without a valid end time an empty text is stored.
    item.insert(QStringLiteral("enddate"),
                ad.endtime.isValid() ? ad.endtime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString());
    platform.insert(QStringLiteral("ip_viewcount"), ad.views);
    platform.insert(QStringLiteral("ip_catattr"), ad.attributes);
}

bool WillhabenAdRefresh::updateStored(const DbRow &row, const AdItem &ad, int accountId, QList<NewsItem> &news)
{
    const QString itemId = QString::number(row.value(QStringLiteral("id")).toLongLong());
    // The stored price is rounded before the comparison, as the listing's is a whole number: 19.60
    // stored against 20 listed is no change. An ad active on eBay Kleinanzeigen keeps its price.
    if (SyncRound::wholePrice(row.value(QStringLiteral("price")).toDouble()) != ad.price
        && row.value(QStringLiteral("ebay_active")).toInt() == 0) {
        // An ad a publishing run holds keeps the price the run sends.
        if (!m_sql.writeTexts(AdSelection::one(itemId.toLongLong()), { { QStringLiteral("price"), ad.price } })
                 .changed.isEmpty())
            addEntry(QStringLiteral("refreshad"), tr("Geänderter Preis von willhaben wurde übernommen"), ad.title, itemId,
                     news);
    }
    const int stored = row.value(QStringLiteral("ip_viewcount")).toInt();
    const QString state = stateOf(ad.folder);
    // A folder outside these three says nothing about the state, so on its own it causes no write;
    // a changed view count still does.
    const bool known = ad.folder == -9 || ad.folder == -7 || ad.folder == -8;
    if (stored == ad.views && (!known || row.value(QStringLiteral("ip_state")).toString() == state))
        return true;
    // A failed write returns before the visitor entry. Otherwise the old count would stay stored
    // and the same visitors would be announced again next time.
    if (!setPlatformState(itemId.toLongLong(), ad, accountId, state, { { QStringLiteral("ip_viewcount"), ad.views } }))
        return false;
    // With 40 stored and 43 listed the entry names 3 new visitors. A lower count is stored without
    // an entry.
    if (stored < ad.views) {
        addEntry(QStringLiteral("visitors"),
                 tr("Die Anzeige hat %n neue(n) Besucher auf willhaben", nullptr, ad.views - stored),
                 row.value(QStringLiteral("title")).toString(),
                 QString::number(row.value(QStringLiteral("ip_parentid")).toLongLong()), news);
        // The pause follows visitor entries alone, so ads without new visitors do not slow the
        // round.
        pause(kVisitorPauseMs, kVisitorPauseMs);
    }
    return true;
}

void WillhabenAdRefresh::accountDone()
{
    m_api.reset();
}
