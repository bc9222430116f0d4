/*
 * Reads MarktDe result pages into SearchAgentResults. read() leaves the walk over the pages to
 * readLinkedPages() and gives it parsePage(), which returns one page's listings and reports back
 * through next and endOfResults. Fields are cut out of each block by text markers, and listDate()
 * turns the shown date into a time, falling back to now so that a listing is kept even when its
 * date is unreadable.
 */
#include "MarktDeResultReader.h"

#include "ResultText.h"

#include "common/Clock.h"
#include "common/HtmlEntities.h"
#include "common/PriceHelpers.h"
#include "common/WorkerWait.h"

#include <QDebug>

using namespace ResultText;

namespace {

QDateTime nowToSecond()
{
    const QDateTime now = Clock::now();
    return QDateTime(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second()));
}

} // namespace

QDateTime MarktDeResultReader::listDate(const QString &text)
{
    // Both words take the present time of day, not midnight.
    if (text.contains(QLatin1String("Heute")))
        return nowToSecond();
    if (text.contains(QLatin1String("Gestern")))
        return nowToSecond().addDays(-1);
    QString day = text;
    // Eight characters mean a two-digit year: "05.03.24" gets "20" at index 6 and reads
    // 05.03.2024.
    if (day.size() == 8)
        day.insert(6, QStringLiteral("20"));
    const QDateTime date = QDateTime::fromString(day + QStringLiteral(" 00:00:00"), QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    if (date.isValid())
        return date;
    qWarning().noquote() << "No valid StartTime: " + text;
    return nowToSecond();
}

SearchAgentResults MarktDeResultReader::read(const QString &address, int pageLimit, bool &blocked)
{
    Q_UNUSED(blocked)
    return readLinkedPages(address, pageLimit, &MarktDeResultReader::parsePage);
}

// next and endOfResults may be null. next is written only when the page has a next link, and
// endOfResults only on the two nothing-found texts, so the caller has to set both beforehand.
SearchAgentResults MarktDeResultReader::parsePage(const QString &fullPage, QString *next, bool *endOfResults)
{
    SearchAgentResults results;
    if (fullPage.contains(QLatin1String("Leider konnten wir keine Anzeige finden"))
        || fullPage.contains(QLatin1String("Leider wurden keine Anzeigen gefunden"))) {
        if (endOfResults)
            *endOfResults = true;
        return results;
    }
    // Cut first, so neither listings nor the next link are taken from behind this heading.
    const QString page = before(fullPage, QStringLiteral("Passende Anzeigen in wei"));
    if (next && page.contains(QLatin1String("markt_pagination_pageLinkNext")))
        *next = between(between(page, QStringLiteral("markt_pagination_pageLinkNext"), QStringLiteral("</li>")),
                        QStringLiteral("href=\""), QStringLiteral("\""));
    const QString start = QStringLiteral("markt_result_");
    for (int at = page.indexOf(start); at >= 0; at = page.indexOf(start, at + start.size())) {
        if (isAppDown())
            return results;
        const QString block = between(page, start, QStringLiteral("</li>"), at);
        SearchAgentResult r;
        const QString link = between(block, QStringLiteral("href=\""), QStringLiteral("\""));
        // The block starts right behind "markt_result_", so its text up to the first quote is the
        // id: markt_result_12345 gives 12345.
        r.adId = before(block, QStringLiteral("\""));
        QString title = between(block, QStringLiteral("alt=\""), QStringLiteral("\""));
        if (title.trimmed().isEmpty())
            continue;
        QString price = innerPart(between(block, QStringLiteral("item__price-amount"), QStringLiteral("</"))).trimmed();
        price.remove(QStringLiteral("&nbsp;"));
        price.remove(QStringLiteral("&euro;"));
        // Dots group thousands: 1.250 has to reach parsePriceText as 1250.
        price.remove(QLatin1Char('.'));
        // The brackets make VB match only as the whole text of an element, not inside a word.
        r.priceType = block.contains(QLatin1String(">VB<")) ? 1 : 0;
        r.price = parsePriceText(price).toInt();
        QString description = innerPart(between(block, QStringLiteral("list-item__description"), QStringLiteral("</div"))).trimmed();
        // The tags go before the cut to 150 characters, so they neither use up the length nor get
        // split by it.
        description.remove(QStringLiteral("<em>"));
        description.remove(QStringLiteral("</em>"));
        description = collapseSpaces(description).left(150);
        QString location = innerPart(between(block, QStringLiteral("result-list-item__location"), QStringLiteral("</div>"))).trimmed();
        location.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
        location.remove(QStringLiteral("<span>"));
        location.replace(QStringLiteral("</span>"), QStringLiteral(" "));
        r.imageUrl = between(block, QStringLiteral("data-src=\""), QStringLiteral("\"")).trimmed();
        r.date = listDate(innerPart(between(block, QStringLiteral("result-list-item__date"), QStringLiteral("</div>"))));
        title = htmlUnescape(title);
        location = htmlUnescape(location);
        if ((title.isEmpty() && location.isEmpty()) || title == QLatin1String("{{name}}"))
            continue;
        r.adId = r.adId.trimmed();
        r.title = htmlUnescape(title).trimmed();
        r.description = htmlUnescape(description).trimmed();
        r.link = markedLink(link.trimmed(), QStringLiteral("m"), QStringLiteral("#ffce8e"));
        r.endDate = r.date.addDays(30);
        r.location = htmlUnescape(location).trimmed();
        results << r;
    }
    return results;
}
