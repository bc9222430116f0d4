/*
 * Answers the account editor's look-ups in two steps: a replacement function is called when one is
 * set, otherwise the built-in way runs. The replacements live in function-local statics, and the
 * setters assign through the same references the look-ups read, so a change holds for the whole
 * process. The Shpock and willhaben profile look-ups also depend on the class of the adapter they
 * are given.
 */
#include "AccountLookups.h"

#include "common/HttpHelpers.h"
#include "common/ServiceEndpoints.h"
#include "db/FolderSql.h"
#include "platforms/ebaykl/Api_Ebay_Kleinanzeigen.h"
#include "platforms/shpock/Api_Shpock.h"
#include "platforms/willhaben/Api_Willhaben.h"

#include <QDebug>
#include <QUrlQuery>

namespace {

// Built on the first call, so a setter or look-up doesn't depend on the initialisation order of
// other source files.
AccountLookups::ZipLookup &zipLookup()
{
    static AccountLookups::ZipLookup f;
    return f;
}

AccountLookups::WillhabenZipLookup &willhabenZipLookup()
{
    static AccountLookups::WillhabenZipLookup f;
    return f;
}

AccountLookups::AddressSearch &addressSearch()
{
    static AccountLookups::AddressSearch f;
    return f;
}

AccountLookups::ProfilePage &profilePage()
{
    static AccountLookups::ProfilePage f;
    return f;
}

QString getWithQuery(const QString &endpoint, const QString &path, const QUrlQuery &query, int timeoutSeconds)
{
    QUrl url(FolderSql::joinUrl(ServiceEndpoints::instance().url(endpoint), path));
    url.setQuery(query);
    return httpRequest(url.toString(QUrl::FullyEncoded), timeoutSeconds);
}

} // namespace

QString AccountLookups::zipPlaces(const QString &postalCode)
{
    if (zipLookup())
        return zipLookup()(postalCode);
    return lookupZipCode(postalCode);
}

QString AccountLookups::willhabenZipPlaces(const QString &countryCode, const QString &postalCode)
{
    if (willhabenZipLookup())
        return willhabenZipLookup()(countryCode, postalCode);
    QUrlQuery query;
    // The values are percent-encoded beforehand because QUrlQuery leaves a plus sign alone and the
    // PHP script would read it as a space: "10+1" goes out as "10%2B1".
    query.addQueryItem(QStringLiteral("country"), QString::fromLatin1(QUrl::toPercentEncoding(countryCode)));
    query.addQueryItem(QStringLiteral("zip"), QString::fromLatin1(QUrl::toPercentEncoding(postalCode)));
    return getWithQuery(QStringLiteral("makerweb"), QStringLiteral("/kalvento_v2/v2_getwillhaben_zip.php"), query,
                        30);
}

QStringList AccountLookups::shpockAddresses(IApi *api, const QString &search)
{
    if (addressSearch())
        return addressSearch()(api, search);
    // The cast yields null for a null api as well as for another marketplace's adapter, so both
    // end in the empty list.
    if (auto *shpock = dynamic_cast<Api_Shpock *>(api))
        return shpock->resolveAddress(search);
    qInfo() << "Shpock location search is not available";
    return {};
}

QString AccountLookups::willhabenProfilePage(IApi *api)
{
    if (profilePage())
        return profilePage()(api);
    if (auto *willhaben = dynamic_cast<Api_Willhaben *>(api))
        return willhaben->getProfilePage();
    qInfo() << "willhaben profile page is not available";
    return {};
}

void AccountLookups::setZipLookup(ZipLookup lookup)
{
    zipLookup() = std::move(lookup);
}

void AccountLookups::setWillhabenZipLookup(WillhabenZipLookup lookup)
{
    willhabenZipLookup() = std::move(lookup);
}

void AccountLookups::setAddressSearch(AddressSearch search)
{
    addressSearch() = std::move(search);
}

void AccountLookups::setProfilePage(ProfilePage page)
{
    profilePage() = std::move(page);
}
