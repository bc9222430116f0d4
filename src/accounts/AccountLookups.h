#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class IApi;

// The platform look-ups of the account editor that are no operation of the
// marketplace interface: the eBay Kleinanzeigen place look-up by postal code,
// the willhaben postal-code script, the Shpock location search and the
// willhaben profile page. Each goes through a replaceable function so that
// tests (and adapters as they arrive) can stand in.
class AccountLookups
{
public:
    // The places of a postal code as the relay's "/ebay_zip.php" gives them:
    // a JSON array of objects with "id", "name", "lat" and "lng"; empty on
    // failure.
    using ZipLookup = std::function<QString(const QString &postalCode)>;
    // The reply of the willhaben postal-code script for a willhaben country
    // code and a postal code: "id=name" pairs joined by "||".
    using WillhabenZipLookup = std::function<QString(const QString &countryCode, const QString &postalCode)>;
    // Shpock locations for a search text, asked of the account's adapter:
    // "lat, lng|display name" entries.
    using AddressSearch = std::function<QStringList(IApi *api, const QString &search)>;
    // The text of the profile page of a willhaben adapter that just logged in.
    using ProfilePage = std::function<QString(IApi *api)>;

    static QString zipPlaces(const QString &postalCode);
    static QString willhabenZipPlaces(const QString &countryCode, const QString &postalCode);
    static QStringList shpockAddresses(IApi *api, const QString &search);
    static QString willhabenProfilePage(IApi *api);

    // Replace one look-up; an empty function restores the built-in one.
    static void setZipLookup(ZipLookup lookup);
    static void setWillhabenZipLookup(WillhabenZipLookup lookup);
    static void setAddressSearch(AddressSearch search);
    static void setProfilePage(ProfilePage page);
};
