#include "QuokaResultReader.h"

#include "AgentSites.h"
#include "MarktDeResultReader.h"
#include "ResultText.h"

#include "common/Clock.h"
#include "common/HtmlEntities.h"
#include "common/PriceHelpers.h"
#include "common/WorkerWait.h"

using namespace ResultText;

int QuokaResultReader::priceOf(const QString &text)
{
    QString price = text;
    price.remove(QStringLiteral(".-"));
    // The decimals must not join the whole amount.
    const int comma = price.indexOf(QLatin1Char(','));
    if (comma >= 0)
        price.truncate(comma);
    QString digits;
    for (const QChar c : price) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    }
    return parsePriceText(digits.isEmpty() ? QStringLiteral("0") : digits).toInt();
}

SearchAgentResults QuokaResultReader::read(const QString &address, int pageLimit, bool &blocked)
{
    Q_UNUSED(blocked)
    return readLinkedPages(address, pageLimit, &QuokaResultReader::parsePage);
}

SearchAgentResults QuokaResultReader::parsePage(const QString &page, QString *next, bool *endOfResults)
{
    SearchAgentResults results;
    if (page.contains(QLatin1String("Leider konnten wir keine Anzeige finden"))) {
        if (endOfResults)
            *endOfResults = true;
        return results;
    }
    const QString site = AgentSites::siteAddress(AgentSites::Site::Quoka);
    const QString nextMarker = QStringLiteral("arr-rgt active\"");
    if (next && page.contains(nextMarker)) {
        QString link = between(between(page, nextMarker, QStringLiteral("</li>")), QStringLiteral("href=\""), QStringLiteral("\""));
        if (!link.contains(QLatin1String("http:")) && !link.contains(QLatin1String("https:")))
            link = site + link;
        *next = link;
    }
    const QString start = QStringLiteral("q-ln hlisting");
    for (int at = page.indexOf(start); at >= 0; at = page.indexOf(start, at + start.size())) {
        if (isAppDown())
            return results;
        const QString block = between(page, start, QStringLiteral("</li>"), at);
        SearchAgentResult r;
        const QString link = site + QLatin1Char('/') + between(block, QStringLiteral("href=\"/"), QStringLiteral("\""));
        r.adId = between(block, QStringLiteral("data-qng-submit=\""), QStringLiteral("\"")).remove(QLatin1Char('|')).trimmed();
        QString title = innerPart(between(block, QStringLiteral("<h2"), QStringLiteral("</")));
        if (title.trimmed().isEmpty())
            continue;
        r.price = priceOf(innerPart(between(block, QStringLiteral("price\""), QStringLiteral("<"))).trimmed());
        r.priceType = 1;
        const QString description = innerPart(between(block, QStringLiteral("description"), QStringLiteral("<"))).trimmed();
        QString location = innerPart(between(block, QStringLiteral("postal-code"), QStringLiteral("<"))).trimmed() + QLatin1Char(' ')
            + between(block, QStringLiteral("<span class=\"locality\">"), QStringLiteral("<")).trimmed();
        r.imageUrl = between(block, QStringLiteral("data-src=\""), QStringLiteral("\"")).trimmed();
        QString dateText = between(block, QStringLiteral("date\">"), QStringLiteral("</"));
        dateText.remove(QStringLiteral("Uhr"));
        dateText = dateText.trimmed();
        if (dateText.contains(QLatin1String("Heute"))) {
            QString time = dateText;
            time.remove(QStringLiteral("Heute,"));
            const QTime clock = QTime::fromString(time.trimmed() + QStringLiteral(":00"), QStringLiteral("HH:mm:ss"));
            r.date = clock.isValid() ? QDateTime(Clock::today(), clock) : MarktDeResultReader::listDate(dateText);
        } else {
            r.date = MarktDeResultReader::listDate(dateText);
        }
        title = htmlUnescape(title);
        location = htmlUnescape(location);
        if ((title.trimmed().isEmpty() && location.trimmed().isEmpty()) || title.trimmed() == QLatin1String("{{name}}"))
            continue;
        r.title = htmlUnescape(title).trimmed();
        r.description = htmlUnescape(description).trimmed();
        r.link = markedLink(link.trimmed(), QStringLiteral("Q"), QStringLiteral("#7cabdd"));
        r.endDate = r.date.addDays(30);
        r.location = htmlUnescape(location).trimmed();
        results << r;
    }
    return results;
}
