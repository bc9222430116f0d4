/*
 * Reads the first result page of a Shpock search from the JSON that the page carries in a script
 * element, not from its visible markup. read() checks for shutdown, fetches the page and reports
 * an empty one as blocked; parsePage() picks the item summaries out of the JSON and turns each
 * into a result. Paging is told to the caller through the shared context.
 */
#include "ShpockResultReader.h"

#include "AgentSites.h"
#include "ResultText.h"

#include "common/Clock.h"
#include "common/HtmlEntities.h"
#include "common/JsonNumbers.h"
#include "common/PriceHelpers.h"
#include "common/WorkerWait.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace ResultText;

namespace {

// Searched for as exact text: with another order or spacing of the attributes, parsePage() returns
// no results.
const QString kShpockScript = QStringLiteral("<script id=\"__NEXT_DATA__\" type=\"application/json\">");

} // namespace

// hasNextPage stays true when the method leaves before fetching, and is false once the page was
// requested. blocked is only ever set to true here, so the caller has to initialise it.
SearchAgentResults ShpockResultReader::read(const QString &address, int pageLimit, bool &blocked)
{
    m_context.hasNextPage = true;
    if (pageLimit <= 1)
        return {};
    if (isAppDown() || waitDown(1))
        return {};
    m_context.hasNextPage = false;
    const QString page = fetchPage(address);
    notePage(1, page);
    if (page.isEmpty()) {
        waitDown(2);
        blocked = true;
        return {};
    }
    return parsePage(page);
}

SearchAgentResults ShpockResultReader::parsePage(const QString &page)
{
    SearchAgentResults results;
    const int at = page.indexOf(kShpockScript);
    if (at < 0)
        return results;
    // The script's text goes to the parser without a copy of the page.
    const int begin = at + kShpockScript.size();
    const int end = page.indexOf(QLatin1String("</script>"), begin);
    // Without a closing tag the text is empty, which the parser reports as an error, and the page
    // gives no results.
    const QStringRef json = end < 0 ? QStringRef() : page.midRef(begin, end - begin);
    if (isAppDown())
        return results;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        qWarning().noquote() << "Json error :( " + error.errorString();
        return results;
    }
    // A missing level yields an empty object, so the loop below simply finds nothing.
    const QJsonObject state = document.object().value(QStringLiteral("props")).toObject()
                                  .value(QStringLiteral("pageProps")).toObject()
                                  .value(QStringLiteral("apolloState")).toObject();
    const QString picturePrefix = AgentSites::shpockPicturePrefix();
    // QJsonObject keeps its keys in ascending order.
    for (auto it = state.constBegin(); it != state.constEnd(); ++it) {
        const QJsonObject entry = it.value().toObject();
        if (entry.value(QStringLiteral("__typename")).toString() != QLatin1String("ItemSummary"))
            continue;
        SearchAgentResult r;
        const QString title = entry.value(QStringLiteral("title")).toString();
        const QString distance = entry.value(QStringLiteral("distance")).toString();
        r.price = parsePriceText(QString::number(JsonNumbers::wholeInt(entry.value(QStringLiteral("price"))))).toInt();
        r.description = htmlUnescape(oneLine(entry.value(QStringLiteral("description")).toString())).trimmed();
        // Each medium overwrites the one before, so the last in the list supplies the picture.
        for (const QJsonValue &media : entry.value(QStringLiteral("media")).toArray())
            r.imageUrl = picturePrefix + after(media.toObject().value(QStringLiteral("__ref")).toString(), QStringLiteral(":"));
        // An entry with only a title or only a distance is kept; without both, or with an unfilled
        // template title, it is dropped.
        if ((title.isEmpty() && distance.isEmpty()) || title == QLatin1String("{{name}}"))
            continue;
        r.adId = entry.value(QStringLiteral("id")).toString();
        r.title = htmlUnescape(title);
        r.description = htmlUnescape(r.description);
        r.link = markedLink(entry.value(QStringLiteral("canonicalURL")).toString(), QStringLiteral("sh"), QStringLiteral("#45b862"));
        const QDateTime now = Clock::now();
        // The time of reading, cut to whole seconds, stands in as the start. Read on 1 March, the
        // result ends on 15 April.
        r.date = QDateTime(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second()));
        r.endDate = r.date.addDays(45);
        r.location = htmlUnescape(distance);
        r.priceType = 0;
        results << r;
    }
    return results;
}
