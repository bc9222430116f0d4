/*
 * Links addresses to the marketplaces the search agents know, using the web addresses that
 * ServiceEndpoints holds for them. endpointName turns a site into the name of its entry, and the
 * other lookups build on that. There are two kinds of match: siteOf does a loose text search to
 * sort an agent's address, while isMarketplacePage compares scheme, host and port exactly before a
 * page may be fetched. Nothing is cached, so every call asks ServiceEndpoints again.
 */
#include "AgentSites.h"

#include "common/ServiceEndpoints.h"

namespace {

// Removes every trailing slash, not just one, so a path starting with "/" can be appended without
// doubling it.
QString withoutSlash(QString text)
{
    while (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    return text;
}

QString withoutWww(const QString &host)
{
    return host.startsWith(QLatin1String("www.")) ? host.mid(4) : host;
}

// The order counts in siteOf: if an address contains the keys of two sites, the earlier one wins.
// Site::None is left out because it has no endpoint.
const AgentSites::Site kOrder[] = { AgentSites::Site::EbayKleinanzeigen, AgentSites::Site::Willhaben,
                                    AgentSites::Site::Quoka, AgentSites::Site::MarktDe,
                                    AgentSites::Site::Shpock, AgentSites::Site::Ebay };

} // namespace

QString AgentSites::endpointName(Site site)
{
    switch (site) {
    case Site::EbayKleinanzeigen: return QStringLiteral("ebayklweb");
    case Site::Willhaben: return QStringLiteral("willhabenweb");
    case Site::Quoka: return QStringLiteral("quokaweb");
    case Site::MarktDe: return QStringLiteral("marktdeweb");
    case Site::Shpock: return QStringLiteral("shpockweb");
    case Site::Ebay: return QStringLiteral("ebayweb");
    case Site::None: break;
    }
    return QString();
}

QString AgentSites::siteAddress(Site site)
{
    const QUrl url(ServiceEndpoints::instance().url(endpointName(site)));
    if (url.host().isEmpty())
        return QString();
    // A port named in the endpoint stays in the result; path, query, fragment and user info are
    // removed.
    return withoutSlash(url.toString(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo));
}

QString AgentSites::hostKey(Site site)
{
    const QUrl url(ServiceEndpoints::instance().url(endpointName(site)));
    const QString host = withoutWww(url.host().toLower());
    if (host.isEmpty())
        return QString();
    // port() is -1 when the address names none, and the bare host is then the key. The closing "/"
    // keeps port 8081 from matching an address with port 80811.
    return url.port() > 0 ? host + QLatin1Char(':') + QString::number(url.port()) + QLatin1Char('/') : host;
}

AgentSites::Site AgentSites::siteOf(const QString &address)
{
    const QString lower = address.toLower();
    for (Site site : kOrder) {
        const QString key = hostKey(site);
        // An empty key has to be skipped, because every text contains the empty string and the
        // first site without a host would match everything.
        if (!key.isEmpty() && lower.contains(key))
            return site;
    }
    return Site::None;
}

QString AgentSites::linkAddress(const QString &link)
{
    // "/x/1||abc" is cut to "/x/1" and then put behind the site address; "x/1" gets the missing
    // slash first. A link without "||" is used whole.
    const QString address = link.left(link.indexOf(QLatin1String("||")) < 0 ? link.size() : link.indexOf(QLatin1String("||")));
    if (address.contains(QLatin1String("http:")) || address.contains(QLatin1String("https:")))
        return address;
    return ebayKlSite() + (address.startsWith(QLatin1Char('/')) ? address : QLatin1Char('/') + address);
}

QString AgentSites::ebayPicturePrefix()
{
    return withoutSlash(ServiceEndpoints::instance().url(QStringLiteral("ebaypictures"))) + QStringLiteral("/thumbs/");
}

QString AgentSites::shpockPicturePrefix()
{
    return withoutSlash(ServiceEndpoints::instance().url(QStringLiteral("shpockimages"))) + QStringLiteral("/w-i-m/");
}

bool AgentSites::isMarketplacePage(const QUrl &url)
{
    if (!url.isValid() || url.scheme().toLower() != QLatin1String("https") || url.host().isEmpty()
        || !url.userInfo().isEmpty())
        return false;
    const QString host = withoutWww(url.host().toLower());
    for (Site site : kOrder) {
        const QUrl known(ServiceEndpoints::instance().url(endpointName(site)));
        if (known.host().isEmpty() || withoutWww(known.host().toLower()) != host)
            continue;
        // A missing port counts as 443, so an address with ":443" equals one without. On a
        // different port the search goes on, since another site may share the host.
        if (known.port(443) == url.port(443))
            return true;
    }
    return false;
}
