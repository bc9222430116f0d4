#pragma once

#include <QString>
#include <QUrl>

// Where the marketplaces of the search agents live. Every address comes
// from ServiceEndpoints, so tests give each site a fake of its own.
class AgentSites
{
public:
    enum class Site { None, EbayKleinanzeigen, Willhaben, Quoka, MarktDe, Shpock, Ebay };

    // The site an agent's search address belongs to: the first of eBay
    // Kleinanzeigen, willhaben, Quoka, markt.de, Shpock and eBay whose host
    // the lower-cased address contains.
    static Site siteOf(const QString &address);

    // Scheme and host of a site's web address, without a trailing "/".
    static QString siteAddress(Site site);
    // The eBay Kleinanzeigen web site, put in front of relative links.
    static QString ebayKlSite() { return siteAddress(Site::EbayKleinanzeigen); }
    // The address used for the links of a result: its link before the
    // first "||", made absolute on the eBay Kleinanzeigen site.
    static QString linkAddress(const QString &link);
    // Picture server prefixes: eBay ".../thumbs/", Shpock ".../w-i-m/".
    static QString ebayPicturePrefix();
    static QString shpockPicturePrefix();

    // The relay may only have pages fetched that lie on one of the
    // marketplaces' web hosts, over https.
    static bool isMarketplacePage(const QUrl &url);

private:
    static QString endpointName(Site site);
    // What an address must contain to belong to the site: the host without
    // "www." (which also matches a longer former host ending in it), with
    // ":port/" when the address names a port.
    static QString hostKey(Site site);
};
