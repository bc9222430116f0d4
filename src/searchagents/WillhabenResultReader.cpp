/*
 * Turns a willhaben search address into a list of results. One adapter fetches the pages, and the
 * page text decides the route: a page with the page-data script is read as JSON and ends the
 * search, while another page is cut into advert blocks and may name a next page. That link goes
 * through m_context.hasNextPage, which carries the loop on. Page text arrives with one character
 * per byte, so both routes turn it into UTF-8 before they read an advert's texts.
 */
#include "WillhabenResultReader.h"

#include "AgentSites.h"
#include "ResultText.h"

#include "common/Clock.h"
#include "common/HtmlEntities.h"
#include "common/HttpHelpers.h"
#include "common/PriceHelpers.h"
#include "common/TimeHelpers.h"
#include "common/WorkerWait.h"
#include "platforms/willhaben/Api_Willhaben.h"

#include <QJsonArray>
#include <QJsonObject>

#include <memory>

using namespace ResultText;

namespace {

// Matched literally, attribute order and blanks included; a page that writes the tag differently
// is read as a plain result list.
const QString kWillhabenScript = QStringLiteral("<script id=\"__NEXT_DATA__\" type=\"application/json\">");

QString utf8OfLatin1(const QString &latin1)
{
    // toLatin1() gives back the bytes as they were received: an "ö" that came in as the two
    // characters C3 and B6 becomes one letter again.
    return QString::fromUtf8(latin1.toLatin1());
}

QString cleanText(QString text)
{
    // The tags go before unescaping, so a "&lt;b&gt;" that belongs to the text itself stays in it.
    text.remove(QStringLiteral("<b>"));
    text.remove(QStringLiteral("</b>"));
    return htmlUnescape(oneLine(text)).trimmed();
}

// The price a block publishes only inside its Base64 placeholder script.
QString scriptPrice(const QString &block)
{
    const QString script = between(block, QStringLiteral("&lt;Platzhalter&gt;"), QStringLiteral("</script>"));
    const QString variable = between(script, QStringLiteral("var "), QStringLiteral(" = "));
    // With an empty name the next search would be for "('" alone and could match another call in
    // the script.
    if (variable.isEmpty())
        return QString();
    // The price markup is the quoted argument of a call on the variable just found: after "var abc
    // = " the text between "abc('" and the next "'" is decoded.
    const QString encoded = between(script, variable + QStringLiteral("('"), QStringLiteral("'"));
    // Decoded markup such as "<span>1.250,-</span>" gives "1.250,-", and the two removals below
    // leave "1250".
    QString price = between(QString::fromUtf8(QByteArray::fromBase64(encoded.toLatin1())), QStringLiteral(">"), QStringLiteral("<"));
    price.remove(QStringLiteral(",-"));
    price.remove(QLatin1Char('.'));
    return price.trimmed();
}

} // namespace

QString WillhabenResultReader::withRowCount(const QString &address)
{
    if (address.contains(QLatin1String("rows=")))
        return address;
    // "…/list?keyword=rad" becomes "…/list?keyword=rad&rows=25", and "…/list" becomes
    // "…/list?rows=25".
    return address + (address.contains(QLatin1Char('?')) ? QStringLiteral("&rows=25") : QStringLiteral("?rows=25"));
}

SearchAgentResults WillhabenResultReader::read(const QString &address, int pageLimit, bool &blocked)
{
    SearchAgentResults results;
    const QString site = AgentSites::siteAddress(AgentSites::Site::Willhaben);
    const QString entry = site + QStringLiteral("/iad/kaufen-und-verkaufen");
    auto adapter = std::make_unique<Api_Willhaben>(QString(), QString(), QString(), QString(), m_context.db);
    // The entry page is fetched before the search and its text is dropped; the same adapter then
    // makes the search calls, with the entry address passed along.
    adapter->getPage(entry, site + QStringLiteral("/iad"), true);
    QString current = withRowCount(address);
    // Taken from the address as given and kept for all pages; it picks the marker by which
    // parseList finds its blocks.
    const bool usedCars = address.contains(QLatin1String("gebrauchtwagen"));
    m_context.hasNextPage = true;
    // pageLimit itself is not reached: 4 allows pages 1 to 3. hasNextPage is true at the start to
    // let the first page in, and each round clears it until a next link turns up.
    for (int page = 1; m_context.hasNextPage && page < pageLimit; ++page) {
        // Ending here keeps what earlier pages gave and leaves blocked as it was, so a shutdown
        // does not count as a refusal.
        if (isAppDown() || waitDown(1))
            return results;
        m_context.hasNextPage = false;
        const QString text = adapter->getPage(current, entry, true);
        notePage(page, text);
        // A refusal on a later page still returns the results of the pages before it, together
        // with blocked.
        if (text.isEmpty()) {
            waitDown(2);
            blocked = true;
            return results;
        }
        // hasNextPage is still false at this point, so the caller sees a search without further
        // pages.
        if (text.contains(kWillhabenScript)) {
            bool ok = true;
            // Converted before parsing: the unconverted text could still be valid JSON, but its
            // umlauts would end up garbled in the results.
            results += parseJson(utf8OfLatin1(between(text, kWillhabenScript, QStringLiteral("</script>"))), ok);
            if (!ok)
                blocked = true;
            return results;
        }
        QString next;
        results += parseList(text, usedCars, &next);
        // Without a next link hasNextPage stays false and the loop ends; nextPageUrl then keeps
        // the address last followed.
        if (!next.isEmpty()) {
            m_context.hasNextPage = true;
            m_context.nextPageUrl = next;
            current = next;
        }
        if (isAppDown())
            return results;
    }
    return results;
}

SearchAgentResults WillhabenResultReader::parseJson(const QString &json, bool &ok)
{
    SearchAgentResults results;
    QString error;
    const QJsonObject root = parseJsonReply(json, &error);
    // ok speaks for the JSON syntax alone. Data without adverts gives an empty list with ok true,
    // which read() does not take for a refusal.
    ok = error.isEmpty();
    if (!ok)
        return results;
    const QString site = AgentSites::siteAddress(AgentSites::Site::Willhaben);
    const QJsonObject props = root.value(QStringLiteral("props")).toObject();
    if (!props.contains(QStringLiteral("pageProps")))
        return results;
    // Qt turns a missing or differently typed level into an empty object or array, so the chain
    // needs no checks and ends in zero adverts.
    const QJsonArray adverts = props.value(QStringLiteral("pageProps")).toObject()
                                   .value(QStringLiteral("searchResult")).toObject()
                                   .value(QStringLiteral("advertSummaryList")).toObject()
                                   .value(QStringLiteral("advertSummary")).toArray();
    for (const QJsonValue &value : adverts) {
        const QJsonObject advert = value.toObject();
        SearchAgentResult r;
        // Read before the attributes, because the link built from SEO_URL ends with this id.
        r.adId = advert.value(QStringLiteral("id")).toString();
        r.title = htmlUnescape(advert.value(QStringLiteral("description")).toString());
        // Places and car details are collected in the order in which the advert lists its
        // attributes.
        QStringList places;
        QStringList carDetails;
        QString body;
        for (const QJsonValue &attributeValue : advert.value(QStringLiteral("attributes")).toObject()
                                                     .value(QStringLiteral("attribute")).toArray()) {
            const QJsonObject attribute = attributeValue.toObject();
            const QString name = attribute.value(QStringLiteral("name")).toString();
            // An attribute without values gives an empty text, as first() of an empty QJsonArray
            // is an undefined value.
            const QString first = attribute.value(QStringLiteral("values")).toArray().first().toString();
            if (name == QLatin1String("PRICE/AMOUNT"))
                r.price = parsePriceText(first).toInt();
            else if (name == QLatin1String("PUBLISHED_String"))
                r.date = isoToSqlTime(first, QDateTime());
            else if (name == QLatin1String("BODY_DYN"))
                body = first;
            else if (name == QLatin1String("POSTCODE") || name == QLatin1String("LOCATION"))
                places << first;
            else if (name == QLatin1String("YEAR_MODEL"))
                carDetails << QStringLiteral("EZ: ") + first;
            else if (name == QLatin1String("MILEAGE"))
                carDetails << QStringLiteral("km: ") + first;
            else if (name == QLatin1String("ENGINE/EFFECT"))
                carDetails << QStringLiteral("kW: ") + first;
            else if (name == QLatin1String("SEO_URL"))
                r.link = markedLink(site + QStringLiteral("/iad/") + first, QStringLiteral("w"), QStringLiteral("#00a4e8"))
                    + QStringLiteral("||") + r.adId;
        }
        // For a car this reads like "EZ: 2015, km: 90000, kW: 81", a blank and then the body text.
        r.description = carDetails.join(QStringLiteral(", ")) + QLatin1Char(' ') + body;
        const QJsonArray images = advert.value(QStringLiteral("advertImageList")).toObject()
                                      .value(QStringLiteral("advertImage")).toArray();
        if (!images.isEmpty())
            r.imageUrl = images.last().toObject().value(QStringLiteral("thumbnailImageUrl")).toString();
        r.location = htmlUnescape(places.join(QLatin1Char(' ')));
        // An advert published on 1 March ends on 15 April; without a valid publishing date the end
        // stays invalid too.
        r.endDate = r.date.isValid() ? r.date.addDays(45) : QDateTime();
        r.priceType = 0;
        results << r;
    }
    return results;
}

SearchAgentResults WillhabenResultReader::parseList(const QString &page, bool usedCars, QString *next)
{
    SearchAgentResults results;
    const QString site = AgentSites::siteAddress(AgentSites::Site::Willhaben);
    // The marker is plain ASCII, so it matches although the page is not yet converted to UTF-8.
    // The link must follow it before the closing "</a>".
    if (next && page.contains(QLatin1String("Weiter zur n"))) {
        QString link = between(between(page, QStringLiteral("Weiter zur n"), QStringLiteral("</a>")), QStringLiteral("href=\""),
                               QStringLiteral("\""));
        if (!link.isEmpty()) {
            if (!link.contains(QLatin1String("http:")) && !link.contains(QLatin1String("https:")))
                link = site + link;
            // The address comes from an HTML attribute: "?rows=25&amp;page=2" has to be requested
            // as "?rows=25&page=2".
            link.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        }
        *next = link;
    }
    // The two kinds of list mark their adverts differently. If the marker is not on the page the
    // result is empty, and read() does not report that as a refusal.
    const QString start = usedCars ? QStringLiteral("Box-wfmb7k-0 iuVNlz") : QStringLiteral("article itemscope");
    for (int at = page.indexOf(start); at >= 0; at = page.indexOf(start, at + start.size())) {
        if (isAppDown())
            return results;
        // A block ends at "</article>", failing that at the next start marker, and failing that,
        // as for a last block, at the end of the page.
        QString block = utf8OfLatin1(between(page, start, QStringLiteral("</article>"), at));
        if (block.isEmpty())
            block = utf8OfLatin1(between(page, start, start, at));
        if (block.isEmpty())
            block = utf8OfLatin1(page.mid(at + start.size()));
        // Adverts marked as top ads are left out of the results.
        if (block.contains(QLatin1String("is-topad")))
            continue;
        SearchAgentResult r;
        r.link = markedLink(site + between(block, QStringLiteral("href=\""), QStringLiteral("\"")), QStringLiteral("w"),
                            QStringLiteral("#00a4e8"));
        // The id stands in the name of one of two page elements, whichever the block carries.
        r.adId = between(block, QStringLiteral("watchlist-error-"), QStringLiteral("\""));
        if (r.adId.isEmpty())
            r.adId = between(block, QStringLiteral("save-ad-"), QStringLiteral("\""));
        QString title = between(block, QStringLiteral("<span itemprop='name'>"), QStringLiteral("</span")).trimmed();
        // "<h3" is left open so that attributes in the tag do not prevent the match.
        if (title.isEmpty())
            title = innerPart(between(block, QStringLiteral("<h3"), QStringLiteral("</h3>")));
        title = htmlUnescape(title);
        // "{{name}}" is a template field that was not filled in, so such a block describes no
        // advert.
        if (title.trimmed().isEmpty() || title.trimmed() == QLatin1String("{{name}}"))
            continue;
        QString price = scriptPrice(block);
        if (price.isEmpty()) {
            // The visible price is used when the script gives none: "€ 1.250,-" loses ",-", the
            // dot and the sign, and the text after the blank is "1250". The "€" can match because
            // the block is already UTF-8.
            price = innerPart(between(block, QStringLiteral("-price-"), QStringLiteral("</")));
            price.remove(QStringLiteral(",-"));
            price.remove(QLatin1Char('.'));
            price.remove(QStringLiteral("€"));
            if (price.contains(QLatin1Char(' ')))
                price = after(price, QStringLiteral(" "));
        }
        r.price = parsePriceText(price).toInt();
        QString description = cleanText(innerPart(between(block, QStringLiteral("itemprop='description'"), QStringLiteral("</div>"))));
        if (description.isEmpty()) {
            description = innerPart(between(block, QStringLiteral("-subheader-"), QStringLiteral("</")));
            const QString marker = QStringLiteral("search-result-entry-teaser-attributes");
            static const char *const units[] = { " EZ", " km", " PS" };
            int index = 0;
            // Units go by position: the values 2015, 90000 and 110 are added as ", 2015 EZ, 90000
            // km, 110 PS". A fourth value gets no unit, and the index check keeps the access
            // inside the array.
            for (int t = block.indexOf(marker); t >= 0; t = block.indexOf(marker, t + marker.size()), ++index) {
                QString value = innerPart(between(between(block, marker, QStringLiteral("</div>"), t), QStringLiteral("<span"),
                                                  QStringLiteral("</span")));
                if (index < 3)
                    value += QLatin1String(units[index]);
                description += QStringLiteral(", ") + value;
            }
        }
        QString location = innerPart(between(block, QStringLiteral("address-lg"), QStringLiteral("</div>")));
        if (location.isEmpty())
            location = innerPart(between(block, QStringLiteral("-seller-information-"), QStringLiteral("</"))) + QLatin1Char(' ')
                + innerPart(between(block, QStringLiteral("-location-"), QStringLiteral("</")));
        // The fallback holds at least the blank between its two parts; cleanText trims it, so the
        // location can still end up empty.
        if (!location.isEmpty())
            location = cleanText(location);
        r.imageUrl = between(block, QStringLiteral("src=\""), QStringLiteral("\""));
        const QDateTime now = Clock::now();
        // This route reads no publishing date, so the time of reading stands in, cut to whole
        // seconds, and the end date counts from it.
        r.date = QDateTime(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second()));
        if ((title.isEmpty() && location.isEmpty()) || title == QLatin1String("{{name}}"))
            continue;
        r.title = htmlUnescape(title);
        r.description = htmlUnescape(description);
        r.endDate = r.date.addDays(45);
        r.location = htmlUnescape(location);
        r.priceType = 0;
        results << r;
    }
    return results;
}
