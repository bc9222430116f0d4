/*
 * Turns one eBay result page into SearchAgentResults. read() fetches just the first page, after a
 * pause, and parsePage() probes it for one of three layouts, whose start and end markers then cut
 * out a block per listing. The markup differs between layouts, so title, price and subtitle are
 * each sought behind one marker and then behind another. rest carries the scan position from
 * listing to listing and must move forward on each way back to the loop head.
 */
#include "EbayResultReader.h"

#include "AgentSites.h"
#include "ResultText.h"

#include "common/Clock.h"
#include "common/HtmlEntities.h"
#include "common/HttpHelpers.h"
#include "common/PriceHelpers.h"
#include "common/WorkerWait.h"

using namespace ResultText;

SearchAgentResults EbayResultReader::read(const QString &address, int pageLimit, bool &blocked)
{
    Q_UNUSED(blocked)
    if (pageLimit <= 1 || isAppDown())
        return {};
    pauseMs(1000);
    const QString page = fetchPage(address);
    notePage(1, page);
    return parsePage(page);
}

SearchAgentResults EbayResultReader::parsePage(const QString &fullPage)
{
    SearchAgentResults results;
    const QString itemPrefix = AgentSites::siteAddress(AgentSites::Site::Ebay) + QStringLiteral("/itm");
    const QString picturePrefix = AgentSites::ebayPicturePrefix();
    QString start = QStringLiteral("data-viewport=");
    QString end = QStringLiteral("</li>");
    if (!fullPage.contains(start)) {
        start = QStringLiteral("class=\"s-item");
        if (!fullPage.contains(start)) {
            start = QStringLiteral("lvresult");
            // Fields of this layout sit in list items of their own, such as lvprice up to the next
            // item end, so the block has to run to the end of the whole list.
            end = QStringLiteral("</ul>");
        }
    }
    const QString page = before(fullPage, QStringLiteral("weniger Suchbegriffe"));
    // The remaining page text starts at rest.
    int rest = 0;
    for (int at = page.indexOf(start); at >= 0; at = page.indexOf(start, rest)) {
        if (isAppDown())
            return results;
        const QString block = between(page, start, end, rest);
        QString link = between(block, itemPrefix, QStringLiteral("?"));
        if (!link.isEmpty())
            link = itemPrefix + link;
        QString title = htmlUnescape(between(block, QStringLiteral("role=heading"), QStringLiteral("</div")));
        if (title.isEmpty())
            title = htmlUnescape(between(block, QStringLiteral("s-item__title"), QStringLiteral("</h3")));
        title = stripTags(innerPart(title));
        title.remove(QStringLiteral("Neues Angebot"));
        if (title.trimmed().isEmpty() || link.isEmpty()) {
            // Nothing usable at this marker: go on right behind it instead of behind an end
            // marker, so no listing in between is jumped over.
            rest = at + start.size();
            continue;
        }
        SearchAgentResult r;
        // The link was cut at "?", so the same listing keeps its id when the query part changes.
        r.adId = md5Hex(link);
        QString price = between(block, QStringLiteral("lvprice"), QStringLiteral("</li"));
        if (price.isEmpty())
            price = between(block, QStringLiteral("s-item__price"), QStringLiteral("</span"));
        QString digits;
        for (const QChar c : innerPart(price)) {
            // Keeps ASCII digits and separators, so "EUR 1.234,50" comes down to "1.234,50".
            if (c.isDigit() && c.unicode() < 128)
                digits += c;
            else if (c == QLatin1Char(',') || c == QLatin1Char('.'))
                digits += c;
        }
        r.price = parsePriceText(digits, true, false).toInt();
        r.priceType = block.contains(QLatin1String(" Gebote")) ? 1 : 0;

        QString subtitle = between(block, QStringLiteral("lvsubtitle"), QStringLiteral("<"));
        if (subtitle.isEmpty())
            subtitle = between(block, QStringLiteral("s-item__subtitle"), QStringLiteral("<"));
        subtitle = htmlUnescape(innerPart(subtitle).trimmed());
        QString shipping = stripTags(innerPart(between(block, QStringLiteral("lvshipping"), QStringLiteral("</li>"))).trimmed());
        for (const char *extra : { "Sofort-Kaufen", "Preisvorschlag", "Kostenloser Versand" }) {
            if (block.contains(QLatin1String(extra)))
                subtitle += QStringLiteral(", ") + QLatin1String(extra);
        }
        subtitle = subtitle.trimmed();
        // With no subtitle the text starts with the separator: ", Sofort-Kaufen, Preisvorschlag"
        // loses its first two characters.
        if (subtitle.startsWith(QLatin1String(", ")))
            subtitle = subtitle.mid(2);
        const QString picture = picturePrefix + between(block, picturePrefix, QStringLiteral(".jpg")) + QStringLiteral(".jpg");
        // No listing date is read from the block; the time of reading stands in, without
        // milliseconds, and endDate is 30 days later.
        const QDateTime now = Clock::now();
        r.date = QDateTime(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second()));
        title = htmlUnescape(title);
        shipping = htmlUnescape(shipping);
        // After a listing the scan goes on behind the first end marker.
        const int cut = page.indexOf(end, rest);
        // Leaves before the listing is added: a block with no end marker behind it gives no
        // result.
        if (cut < 0)
            break;
        rest = cut + end.size();
        if ((title.isEmpty() && shipping.isEmpty()) || title == QLatin1String("{{name}}"))
            continue;
        r.title = htmlUnescape(title).trimmed();
        r.description = htmlUnescape(subtitle).trimmed();
        r.link = markedLink(link, QStringLiteral("e"), QStringLiteral("#ff0000"));
        r.endDate = r.date.addDays(30);
        r.imageUrl = picture.trimmed();
        // location carries the shipping text here.
        r.location = htmlUnescape(shipping).trimmed();
        results << r;
    }
    return results;
}
