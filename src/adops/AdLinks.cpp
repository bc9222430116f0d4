/*
 * Builds web addresses from the columns of an ad's database row. The page methods for stored ads
 * check an active flag and a stored id first and give an empty string when either fails; otherwise
 * page() joins a configured base address and a path holding the encoded id. marketplacePages()
 * gathers the non-empty results, while searchAgentAddress() works from seourl and falls back to
 * the item id.
 */
#include "AdLinks.h"

#include "common/ServiceEndpoints.h"

#include <QUrl>

namespace {

QString columnText(const DbRow &row, const char *column)
{
    return row.value(QLatin1String(column)).toString();
}

bool isOne(const DbRow &row, const char *column)
{
    return row.value(QLatin1String(column)).toInt() == 1;
}

QString withoutS(QString id)
{
    // Takes out "S_" wherever it stands, not just in front: "S_123" becomes "123", and an id
    // without it stays as it is.
    return id.remove(QStringLiteral("S_"));
}

} // namespace

QString AdLinks::page(const char *endpoint, const QString &path)
{
    QString base = ServiceEndpoints::instance().url(QLatin1String(endpoint));
    // The paths begin with a slash, so a base ending in "//" is cut back first; otherwise the
    // address would hold doubled slashes.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + path;
}

QString AdLinks::id(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QString AdLinks::ebayKleinanzeigenPage(const DbRow &item)
{
    if (!isOne(item, "ebay_active") || columnText(item, "itemid").isEmpty())
        return QString();
    return page("ebayklweb", QStringLiteral("/s-anzeige/adId/") + id(withoutS(columnText(item, "itemid"))));
}

QString AdLinks::marktDePage(const DbRow &item)
{
    if (!isOne(item, "marktde_active") || columnText(item, "marktdeid").isEmpty())
        return QString();
    return page("marktdeweb", QStringLiteral("/x/x/a/") + id(withoutS(columnText(item, "marktdeid"))) + QLatin1Char('/'));
}

QString AdLinks::quokaPage(const DbRow &item)
{
    if (!isOne(item, "quoka_active") || columnText(item, "quokaid").isEmpty())
        return QString();
    return page("quokaweb", QStringLiteral("/a/a/c0a") + id(columnText(item, "quokaid")) + QStringLiteral("/seite.html"));
}

QString AdLinks::platformRowPage(const DbRow &row)
{
    // The row belongs to one platform, so the flag and id are checked once and the type then picks
    // the address form. An unlisted type gives an empty string.
    if (!isOne(row, "ip_active") || columnText(row, "ip_itemid").isEmpty())
        return QString();
    const QString type = columnText(row, "ip_platformtype");
    const QString adId = id(columnText(row, "ip_itemid"));
    if (type == QLatin1String("gebraucht.de"))
        return page("gebrauchtweb", QStringLiteral("/x/x-") + adId);
    if (type == QLatin1String("shpock"))
        return page("shpockweb", QStringLiteral("/i/") + adId + QLatin1Char('/'));
    if (type == QLatin1String("willhaben.at"))
        return page("willhabenweb", QStringLiteral("/iad/object?adId=") + adId);
    return QString();
}

QString AdLinks::ebayItemPage(const QString &itemNumber)
{
    return page("ebayweb", QStringLiteral("/itm/") + id(itemNumber));
}

QString AdLinks::searchAgentAddress(const DbRow &item)
{
    const QString seo = columnText(item, "seourl");
    // The text before the first "||" wins over the rules below, whatever ebay_active says; "a||b"
    // gives "a".
    if (seo.contains(QLatin1String("||")))
        return seo.left(seo.indexOf(QLatin1String("||")));
    const bool ebay = isOne(item, "ebay_active");
    if (!seo.isEmpty() && !ebay)
        return seo;
    if (!ebay)
        return QString();
    if (seo.isEmpty())
        return page("ebayklweb", QStringLiteral("/s-anzeige/adId/") + id(withoutS(columnText(item, "itemid"))));
    // From here the ad is active and seourl is filled. A full https address is used unchanged,
    // while "s-anzeige/5" gets a leading slash and the site's base address.
    if (seo.contains(QLatin1String("https://")))
        return seo;
    // A path on the eBay Kleinanzeigen site.
    return page("ebayklweb", seo.startsWith(QLatin1Char('/')) ? seo : QLatin1Char('/') + seo);
}

QStringList AdLinks::marketplacePages(const DbRow &item, const DbRows &platformRows)
{
    QStringList pages;
    for (const QString &p : { ebayKleinanzeigenPage(item), marktDePage(item), quokaPage(item) }) {
        if (!p.isEmpty())
            pages << p;
    }
    for (const DbRow &row : platformRows) {
        const QString p = platformRowPage(row);
        if (!p.isEmpty())
            pages << p;
    }
    return pages;
}
