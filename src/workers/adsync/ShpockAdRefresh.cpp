/*
 * Lists the ads of each Shpock account and brings the stored rows in line with them, as the Shpock
 * part of PlatformRowRefresh. listAds creates the adapter, logs in and reads the list;
 * fetchPicture uses the same adapter, so it has to run before accountDone releases it. Stored ads
 * are changed as little as possible, and rows that are already right cause no write.
 */
#include "ShpockAdRefresh.h"

#include "EbayKl_Ads.h"

#include "common/ServiceEndpoints.h"
#include "db/AccountDatabase.h"
#include "platforms/ApiFactory.h"
#include "platforms/ApiRequest.h"
#include "platforms/shpock/Api_Shpock.h"

#include <QDebug>
#include <QDir>
#include <QUrl>

ShpockAdRefresh::ShpockAdRefresh(EbayKl_Ads *worker, Dbfunc *db)
    : PlatformRowRefresh(worker, db,
                         { QStringLiteral("shpock"),
                           QStringLiteral("SELECT * FROM accounts WHERE platform LIKE 'shpock' AND active=1"),
                           &EbayKl_Ads::shpockRefreshed })
{
}

// Defined here because the header only declares Api_Shpock, and unique_ptr needs the complete type
// to delete it.
ShpockAdRefresh::~ShpockAdRefresh() = default;

PlatformRowRefresh::Listing ShpockAdRefresh::listAds(const DbRow &accountRow, const QStringList &knownIds,
                                                     QList<AdItem> &ads, QString &errorText)
{
    const AccountItem account = AccountDatabase::fromRow(accountRow);
    QString error;
    m_api = ApiFactory::createAs<Api_Shpock>(account, nullptr, &error);
    // An account without an adapter or login is skipped with a log line and leaves errorText
    // untouched, unlike a list that fails after the login.
    if (!m_api) {
        qInfo() << "Account can't check! " << account.accountname << ", error thrown: " << error;
        return Listing::Skip;
    }
    QString token;
    bool commercial = false;
    if (!m_api->checkLogin(token, commercial)) {
        qInfo() << "Account can't check! " << account.accountname << ", error thrown: " << m_api->lastError();
        return Listing::Skip;
    }
    // Shpock keeps no token: a token stored for the account is cleared.
    if (token != account.token) {
        // Reached just when the login changed the token, so an unchanged one costs no write.
        if (token.isEmpty())
            AccountDatabase::clearToken(*m_sql.db(), account.id);
        else
            AccountDatabase::storeToken(*m_sql.db(), account.id, token);
    }
    ads = m_api->getAdList(knownIds);
    // The list comes back by value, so an empty one can mean no ads or an error; lastError tells
    // the two apart. An account without ads counts as Complete.
    if (!m_api->lastError().isEmpty()) {
        errorText = m_api->lastError();
        return Listing::Failed;
    }
    return Listing::Complete;
}

bool ShpockAdRefresh::fetchPicture(const AdItem &ad, const QString &url, const QString &folder, const QString &fileName)
{
    // The ad's own page is sent as referer. The id is percent-encoded to stay one path segment:
    // "a/b" becomes "a%2Fb".
    const QString referer = ApiRequest::joinUrl(ServiceEndpoints::instance().url(QStringLiteral("shpockweb")),
                                                QStringLiteral("/i/") + QString::fromLatin1(QUrl::toPercentEncoding(ad.adid))
                                                    + QLatin1Char('/'));
    return m_api && m_api->downloadFile(url, referer, QDir(folder).filePath(fileName));
}

void ShpockAdRefresh::fillNewRows(const AdItem &, QVariantMap &, QVariantMap &)
{
}

bool ShpockAdRefresh::updateStored(const DbRow &row, const AdItem &ad, int accountId, QList<NewsItem> &)
{
    // A currency already stored is kept, even when the listing names another.
    if (row.value(QStringLiteral("currency")).toString().isEmpty() && !ad.currency.isEmpty())
        m_sql.writeTexts(AdSelection::one(row.value(QStringLiteral("id")).toLongLong()),
                         { { QStringLiteral("currency"), ad.currency } });
    // Both the state text and the active mark must be right before the write is left out; a row
    // "ACTIVE" with ip_active 0 is still written.
    if (row.value(QStringLiteral("ip_state")).toString() == QLatin1String("ACTIVE")
        && row.value(QStringLiteral("ip_active")).toInt() == 1)
        return true;
    return setPlatformState(row.value(QStringLiteral("id")).toLongLong(), ad, accountId, QStringLiteral("ACTIVE"));
}

void ShpockAdRefresh::accountDone()
{
    m_api.reset();
}
