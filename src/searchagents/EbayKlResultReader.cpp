/*
 * Reads the ad lists of eBay Kleinanzeigen into SearchAgentResults. read() walks the pages:
 * fetch() gets the text, from the site itself on a first run and through the relay otherwise,
 * nextPage() finds the address to go on with, and parsePage() cuts the page into ads by text
 * markers. The paging state sits in the shared m_context, where read() sets hasNextPage anew for
 * each page. A failed relay request gives empty text, which holds neither ads nor a next link, so
 * the walk ends there without an error.
 */
#include "EbayKlResultReader.h"

#include "AgentSites.h"
#include "ResultText.h"

#include "common/HtmlEntities.h"
#include "common/ServiceEndpoints.h"
#include "common/HttpHelpers.h"
#include "common/PriceHelpers.h"
#include "common/Clock.h"
#include "common/WorkerWait.h"
#include "db/Dbfunc.h"
#include "platforms/ApiRequest.h"
#include "platforms/FormEncoder.h"

#include <QDebug>

using namespace ResultText;

namespace {

// The marker ends inside the class attribute, so an ad's text starts with its remaining class
// names; that is where parsePage can find "is-topad".
const QString kItemMarker = QStringLiteral("<li class=\"ad-listitem");
const QString kDateFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// Heute/Gestern with a time, else a day; invalid when unreadable.
QDateTime readListDate(const QString &text)
{
    // Read once, so both words count from the same day. "Gestern, 09:05" loses "Gestern,", the
    // rest trims to 09:05 and is set on today minus one.
    const QDate today = Clock::today();
    for (const auto &word : { qMakePair(QStringLiteral("Heute"), 0), qMakePair(QStringLiteral("Gestern"), -1) }) {
        if (!text.contains(word.first))
            continue;
        QString rest = text;
        rest.remove(word.first + QLatin1Char(','));
        const QTime time = QTime::fromString(rest.trimmed(), QStringLiteral("HH:mm"));
        if (time.isValid())
            return QDateTime(today.addDays(word.second), time);
    }
    // Also reached by a Heute or Gestern whose time is unreadable; that text does not fit the day
    // format, so the result is invalid and parsePage drops the ad.
    const QDate day = QDate::fromString(text, QStringLiteral("dd.MM.yyyy"));
    return day.isValid() ? QDateTime(day, QTime(0, 0)) : QDateTime();
}

} // namespace

QByteArray EbayKlResultReader::relayForm(const QString &address, int syncSteps)
{
    // Every value fully percent-encoded: a "+" travels as "%2B".
    return FormEncoder()
        .add(QStringLiteral("agents_url"), address)
        .add(QStringLiteral("agents_hash"), md5Hex(address))
        .add(QStringLiteral("agents_interval"), QString::number(syncSteps))
        .body();
}

QString EbayKlResultReader::fetch(const QString &address) const
{
    if (m_firstRun)
        return fetchPage(address);
    const QString relay = ApiRequest::joinUrl(ServiceEndpoints::instance().url(QStringLiteral("kvapiurl")),
                                              QStringLiteral("agents.php"));
    int status = 0;
    const QString page = httpJsonRequest(relay, QString::fromUtf8(relayForm(address, m_syncSteps)),
                                         { { QStringLiteral("Content-Type"), QStringLiteral("application/x-www-form-urlencoded") } },
                                         30, nullptr, &status);
    // The relay's error page is no result page.
    return status >= 200 && status < 300 ? page : QString();
}

QString EbayKlResultReader::nextPage(const QString &page)
{
    const QString marker = QStringLiteral("class=\"pagination-next\"");
    if (!page.contains(marker))
        return QString();
    QString next = between(between(page, marker, QStringLiteral("</a>")), QStringLiteral("href=\""), QStringLiteral("\""));
    if (!next.contains(QLatin1String("http:")) && !next.contains(QLatin1String("https:")))
        next = AgentSites::ebayKlSite() + next;
    return next;
}

SearchAgentResults EbayKlResultReader::read(const QString &address, int pageLimit, bool &blocked)
{
    Q_UNUSED(blocked)
    SearchAgentResults results;
    QString current = address;
    m_context.hasNextPage = true;
    // pageLimit is exclusive: with 2 only page 1 is read, with 1 none. hasNextPage is set to true
    // above just to let the first page in.
    for (int page = 1; m_context.hasNextPage && page < pageLimit; ++page) {
        if (isAppDown())
            return results;
        m_context.hasNextPage = false;
        const QString text = fetch(current);
        notePage(page, text);
        const QString next = nextPage(text);
        if (!next.isEmpty()) {
            m_context.hasNextPage = true;
            m_context.nextPageUrl = next;
            current = next;
        }
        results += parsePage(text);
        if (isAppDown())
            return results;
    }
    return results;
}

SearchAgentResults EbayKlResultReader::parsePage(const QString &fullPage)
{
    SearchAgentResults results;
    const QString page = before(before(fullPage, QStringLiteral("Alternative Anzeigen in der Umgebung")),
                                QStringLiteral("Ergebnisse für weniger Suchbegriffe"));
    for (int at = page.indexOf(kItemMarker); at >= 0; at = page.indexOf(kItemMarker, at + kItemMarker.size())) {
        if (isAppDown())
            return results;
        const QString item = between(page, kItemMarker, QStringLiteral("</li>"), at);
        if (item.contains(QLatin1String("is-topad")))
            continue;
        SearchAgentResult r;
        r.link = between(item, QStringLiteral("href=\""), QStringLiteral("\""));
        // For s-anzeige/rotes-rad/123456-217-99 the first cut gives rotes-rad/123456-217-99 and
        // the second the part between slash and hyphen, 123456. The slash is sought first, so
        // hyphens in the title part do no harm.
        QString number = between(item, QStringLiteral("s-anzeige/"), QStringLiteral("\""));
        if (!number.isEmpty())
            number = between(number, QStringLiteral("/"), QStringLiteral("-"));
        // More than 30 characters is taken as no ad number; the ad itself stays, with an empty
        // adId.
        if (number.size() > 30)
            number.clear();
        const QString title = innerPart(between(between(item, QStringLiteral("<h2 class=\"text-module-begin"), QStringLiteral("</h2")),
                                                QStringLiteral("<a"), QStringLiteral("</")));
        if (title.trimmed().isEmpty() || title.trimmed() == QLatin1String("{{name}}"))
            continue;

        QString price = innerPart(between(item, QStringLiteral("middle--price"), QStringLiteral("</p>"))).trimmed();
        // The dot groups thousands in German prices: "1.250 € VB" becomes "1250 € VB".
        price.remove(QLatin1Char('.'));
        // VB makes type 1 with or without an amount, and a plain euro price type 0. Text with
        // neither, such as "Zu verschenken", is stored as price 0 with type 2.
        if (price.contains(QLatin1String("VB")) && price.contains(QStringLiteral("€")))
            r.priceType = 1;
        else if (price.contains(QStringLiteral("€")))
            r.priceType = 0;
        else if (price.contains(QLatin1String("VB")))
            r.priceType = 1;
        else {
            price = QStringLiteral("0");
            r.priceType = 2;
        }
        r.price = parsePriceText(price).toInt();

        QString description = innerPart(between(item, QStringLiteral("middle--description"), QStringLiteral("</")));
        description.replace(QLatin1String("<p>"), QLatin1String("\n"));
        description.replace(QLatin1String("</p>"), QLatin1String("\n"));
        description = description.trimmed();
        const QString tagMarker = QStringLiteral("simpletag tag-small");
        for (int t = item.indexOf(tagMarker); t >= 0; t = item.indexOf(tagMarker, t + tagMarker.size())) {
            const QString tag = innerPart(between(item, tagMarker, QStringLiteral("</"), t));
            if (!tag.isEmpty())
                description += QStringLiteral(", ") + tag;
        }

        QString location = between(item, QStringLiteral("<i class=\"icon icon-small icon-pin\"></i>"), QStringLiteral("</div>")).trimmed();
        if (location.isEmpty())
            location = between(item, QStringLiteral("<i class=\"icon icon-small icon-pin-gray\"></i>"), QStringLiteral("</div>")).trimmed();
        if (!location.isEmpty()) {
            location.remove(QStringLiteral("&#8203"));
            location.remove(QStringLiteral("&#8202"));
            location = location.trimmed();
        }

        QString picture = between(item, QStringLiteral("data-imgsrc=\""), QStringLiteral("\""));
        const QString retina = between(item, QStringLiteral("data-imgsrcretina=\""), QStringLiteral("\""));
        // The retina picture wins over data-imgsrc. Its attribute may carry a size after the
        // address, so "a.jpg 2x" is cut at the blank to "a.jpg".
        if (!retina.isEmpty())
            picture = retina.contains(QLatin1Char(' ')) ? retina.left(retina.indexOf(QLatin1Char(' '))) : retina;
        if (picture.trimmed().isEmpty())
            picture = between(between(item, QStringLiteral("aditem-image"), QStringLiteral("</div>")), QStringLiteral("src=\""), QStringLiteral("\""));

        const QString dateText = between(item, QStringLiteral("<i class=\"icon icon-small icon-calendar-open\"></i>"), QStringLiteral("</")).trimmed();
        const QDateTime date = readListDate(dateText);
        // An ad without a readable date is logged and left out, as date and endDate both build on
        // it.
        if (!date.isValid()) {
            qWarning().noquote() << "SearchAgent: Error parsing " + dateText + " to datetime";
            continue;
        }
        r.adId = number;
        r.title = htmlUnescape(title);
        r.description = htmlUnescape(description);
        r.location = htmlUnescape(location);
        r.imageUrl = picture;
        r.date = date;
        // calcEbayEndTime works on text, so the date goes out and comes back in the same format;
        // text in another format would give an invalid endDate.
        r.endDate = QDateTime::fromString(Dbfunc::calcEbayEndTime(date.toString(kDateFormat)), kDateFormat);
        results << r;
    }
    return results;
}
