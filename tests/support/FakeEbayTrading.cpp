/*
 * Imitates the XML calls of eBay's Trading API over HTTP, with accounts, listings and sales
 * supplied by the test. A POST reaches answer(), which reads the call name from a header, records
 * the request, applies any configured failure and otherwise passes the body to the method for that
 * call. Those methods pull fields out with tag() and wrap their result in the common response
 * envelope. Listing pictures come from the GET fallback instead. Sign-in state matters for
 * FetchToken, and GetUser looks up its token; the listing and sales calls do not check the token.
 */
#include "FakeEbayTrading.h"
#include "JpegFixture.h"

#include "common/ServiceEndpoints.h"

#include <QBuffer>
#include <QImage>
#include <QRegularExpression>

namespace {

// Returns the first element of that name, wherever it is nested, and an empty string if there is
// none. The pattern wants a bare opening tag, so an element with attributes is not found.
QString tag(const QByteArray &body, const char *name)
{
    // The lazy match stops at the nearest closing tag, and the option lets a value run over
    // several lines.
    const QRegularExpression re(QStringLiteral("<%1>(.*?)</%1>").arg(QLatin1String(name)),
                                QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = re.match(QString::fromUtf8(body));
    QString value = m.hasMatch() ? m.captured(1) : QString();
    value.replace(QLatin1String("&lt;"), QLatin1String("<"));
    value.replace(QLatin1String("&gt;"), QLatin1String(">"));
    value.replace(QLatin1String("&quot;"), QLatin1String("\""));
    value.replace(QLatin1String("&apos;"), QLatin1String("'"));
    // The ampersand comes last so that nothing is decoded twice: "&amp;lt;" must end as "&lt;",
    // not as "<".
    value.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return value;
}

QByteArray esc(const QString &text)
{
    return text.toHtmlEscaped().toUtf8();
}

QByteArray wrap(const QString &call, const QByteArray &ack, const QByteArray &inner)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><" + call.toUtf8()
        + "Response xmlns=\"urn:ebay:apis:eBLBaseComponents\"><Timestamp>2024-05-02T07:30:00.000Z</Timestamp><Ack>"
        + ack + "</Ack>" + inner + "</" + call.toUtf8() + "Response>";
}

QByteArray failure(const QString &call, const QString &message)
{
    return wrap(call, "Failure",
                "<Errors><ShortMessage>Fehler</ShortMessage><LongMessage>" + esc(message)
                    + "</LongMessage><ErrorCode>931</ErrorCode><SeverityCode>Error</SeverityCode></Errors>");
}

// Puts the error fields straight under the response, without an <Errors> element or a long
// message, so a client has to make do with the short message or, if that is empty, the code alone.
QByteArray failureWithout(const QString &call, const QString &shortMessage)
{
    return wrap(call, "Failure",
                (shortMessage.isEmpty() ? QByteArray() : "<ShortMessage>" + esc(shortMessage) + "</ShortMessage>")
                    + "<ErrorCode>21916</ErrorCode><SeverityCode>Error</SeverityCode>");
}

// The OutputSelectors of a request; eBay returns only what they name (all
// when there is none).
bool selected(const QByteArray &body, const QString &field)
{
    const QRegularExpression re(QStringLiteral("<OutputSelector>(.*?)</OutputSelector>"));
    QRegularExpressionMatchIterator it = re.globalMatch(QString::fromUtf8(body));
    // A prefix is enough, so the selector "PaginationResult.TotalNumberOfEntries" also selects
    // "PaginationResult".
    if (!it.hasNext())
        return true;
    while (it.hasNext())
        if (it.next().captured(1).startsWith(field))
            return true;
    return false;
}

QByteArray smallJpeg()
{
    return plainJpeg(32, 20, Qt::darkCyan, 80);
}

} // namespace

// The API path has its own POST handler; other requests fall through to the fallback, which knows
// only pictures.
FakeEbayTrading::FakeEbayTrading(QObject *parent)
    : QObject(parent)
{
    server.on("POST", QStringLiteral("/ws/api.dll"),
              [this](const FakeHttpServer::Request &r) { return answer(r); });
    server.setFallback([](const FakeHttpServer::Request &r) {
        FakeHttpServer::Reply reply;
        // A picture address containing "missing" gives a 404, which lets a listing refer to a
        // picture that cannot be loaded.
        if (r.method == "GET" && r.path.startsWith(QLatin1String("/pics/")) && !r.path.contains(QLatin1String("missing"))) {
            // Encoded once and then shared, so every picture address delivers the same bytes.
            static const QByteArray jpeg = smallJpeg();
            reply.body = jpeg;
            reply.headers << qMakePair(QByteArray("Content-Type"), QByteArray("image/jpeg"));
        } else {
            reply.status = 404;
            reply.body = "not found";
        }
        return reply;
    });
}

// The endpoints need the server's address, and the secrets are placeholders that let client code
// find a value under each key.
void FakeEbayTrading::install()
{
    ServiceEndpoints &e = ServiceEndpoints::instance();
    e.setUrl(QStringLiteral("ebaytradingapi"), server.url(QStringLiteral("/ws/api.dll")));
    e.setUrl(QStringLiteral("ebaysignin"), server.url(QStringLiteral("/signin/ws/eBayISAPI.dll")));
    e.setSecret(QStringLiteral("ebay.devid"), QStringLiteral("dev-0000"));
    e.setSecret(QStringLiteral("ebay.appid"), QStringLiteral("app-0000"));
    e.setSecret(QStringLiteral("ebay.certid"), QStringLiteral("cert-0000"));
    e.setSecret(QStringLiteral("ebay.runame"), QStringLiteral("Test_RuName"));
}

FakeHttpServer::Reply FakeEbayTrading::answer(const FakeHttpServer::Request &request)
{
    const QString call = QString::fromLatin1(request.header("X-EBAY-API-CALL-NAME"));
    // Counting and storing come before the failure switches, so stalled and failed calls are
    // recorded too. lastRequest keeps just the latest request per call name.
    ++m_calls[call];
    lastRequest[call] = request;
    FakeHttpServer::Reply reply;
    reply.headers << qMakePair(QByteArray("Content-Type"), QByteArray("text/xml; charset=utf-8"));
    // From here the first matching switch decides the reply: stall, full failure, short or
    // code-only failure, bare failure, then HTML page. A call listed in several shows only the
    // earliest.
    if (call == stallCall) {
        reply.neverFinish = true;
        reply.body = wrap(call, "Success", "<Pending>");
        return reply;
    }
    if (failing.contains(call)) {
        reply.body = failure(call, failing.value(call));
        return reply;
    }
    if (failingShort.contains(call) || failingCodeOnly.contains(call)) {
        // For a call that is only in failingCodeOnly the lookup returns an empty text, and
        // failureWithout() then leaves the short message out.
        reply.body = failureWithout(call, failingShort.value(call));
        return reply;
    }
    if (failingBare.contains(call)) {
        reply.body = wrap(call, "Failure", QByteArray());
        return reply;
    }
    if (htmlPages.contains(call)) {
        // Assigns the list instead of appending, since the XML content type is already in it and
        // the reply should carry one type only.
        reply.headers = { qMakePair(QByteArray("Content-Type"), QByteArray("text/html; charset=utf-8")) };
        reply.body = "<!DOCTYPE html><html><head><title>eBay</title></head><body><h1>Wartungsarbeiten</h1>"
                     "<p>Bitte versuchen Sie es sp&#228;ter noch einmal.</p></body></html>";
        return reply;
    }
    if (call == QLatin1String("FetchToken"))
        reply.body = token(request.body);
    else if (call == QLatin1String("GetUser"))
        reply.body = user(request.body);
    else if (call == QLatin1String("GetSellerList")) {
        // A seller list request without "ReturnAll" anywhere in its body is treated as the
        // counting request that precedes the pages.
        const bool countOnly = !request.body.contains("ReturnAll");
        reply.body = sellerList(request.body, countOnly, &reply.delayMs);
    } else if (call == QLatin1String("GetItem"))
        reply.body = item(request.body);
    else if (call == QLatin1String("GetMyeBaySelling"))
        reply.body = soldList(request.body);
    else
        reply.body = failure(call, QStringLiteral("Unsupported API call"));
    return reply;
}

// Succeeds only when the user name belongs to an account and the secret is in signedIn, which
// stands for a completed browser sign-in. An unknown name and an unfinished sign-in end in the
// same failure.
QByteArray FakeEbayTrading::token(const QByteArray &body)
{
    const QString name = tag(body, "Username");
    const QString secret = tag(body, "SecretID");
    for (const Account &a : accounts) {
        if (a.userName != name)
            continue;
        if (!signedIn.contains(secret))
            break;
        const QByteArray inner = "<eBayAuthToken>" + esc(a.token) + "</eBayAuthToken><HardExpirationTime>"
            + esc(a.expiration) + "</HardExpirationTime>";
        // The token is still delivered in full; only the acknowledgement changes and an error text
        // is added, so a client must not treat "Warning" as a refusal.
        if (tokenAckWarning)
            return wrap(QStringLiteral("FetchToken"), "Warning",
                        inner + "<Errors><LongMessage>Token nur eingeschränkt gültig</LongMessage></Errors>");
        return wrap(QStringLiteral("FetchToken"), "Success", inner);
    }
    return failure(QStringLiteral("FetchToken"), QStringLiteral("Die Anmeldung wurde nicht abgeschlossen."));
}

QByteArray FakeEbayTrading::user(const QByteArray &body)
{
    const QString t = tag(body, "eBayAuthToken");
    for (const Account &a : accounts)
        if (a.token == t)
            return wrap(QStringLiteral("GetUser"), "Success",
                        "<User><UserID>" + esc(a.userId) + "</UserID><Site>" + esc(a.site) + "</Site></User>");
    return failure(QStringLiteral("GetUser"), QStringLiteral("Ungültiges Token."));
}

// Serves both the count and the item pages. The count reply changes state: it moves
// addedAfterCount into the listings, so the order of calls affects what later pages contain.
QByteArray FakeEbayTrading::sellerList(const QByteArray &body, bool countOnly, int *delay)
{
    // A missing or unreadable number parses as 0 and is raised to 1, which also keeps the division
    // below from dividing by zero.
    const int perPage = qMax(1, tag(body, "EntriesPerPage").toInt());
    const int page = qMax(1, tag(body, "PageNumber").toInt());
    // Rounds up: 5 listings at 2 per page give (5 + 1) / 2 = 3 pages. With no listings it is 0.
    const int pages = (listings.size() + perPage - 1) / perPage;
    QByteArray pagination = "<PaginationResult>"
        + (countWithoutTotal && countOnly ? QByteArray() : "<TotalNumberOfPages>" + QByteArray::number(pages) + "</TotalNumberOfPages>")
        + "<TotalNumberOfEntries>" + QByteArray::number(listings.size()) + "</TotalNumberOfEntries></PaginationResult>";
    // The totals disappear when the selectors don't ask for them, or on item pages when
    // pagesWithoutTotals is set; the count reply ignores that switch.
    if (!selected(body, QStringLiteral("PaginationResult")) || (pagesWithoutTotals && !countOnly))
        pagination.clear();
    if (countOnly) {
        const QByteArray reply = wrap(QStringLiteral("GetSellerList"), "Success", pagination);
        // Happens after the reply is built, so the client was told the old total. New listings go
        // to the front: with 2 per page and one added, the former second listing moves to page 2.
        listings = addedAfterCount + listings;
        addedAfterCount.clear();
        return reply;
    }
    *delay = pageDelayMs;
    // The delay is already set at this point, so a failing page arrives as late as a good one.
    if (failingPages.contains(page))
        return failure(QStringLiteral("GetSellerList"), QStringLiteral("Seite %1 nicht verfügbar").arg(page));
    QByteArray items;
    // Page 3 at 2 per page covers indexes 4 and 5, cut off at the list's end; a page beyond the
    // end comes back with an empty item array.
    for (int i = (page - 1) * perPage; i < qMin(listings.size(), page * perPage); ++i) {
        const Listing &l = listings.at(i);
        // Leaves a gap instead of pulling up the next listing, so the page is shorter while the
        // totals still count the entry.
        if (shiftedOffPages.contains(l.itemId))
            continue;
        items += "<Item><ItemID>" + esc(l.itemId) + "</ItemID><ListingDetails><StartTime>" + esc(l.startTime)
            + "</StartTime></ListingDetails><ListingDuration>" + esc(l.duration) + "</ListingDuration>"
            + "<PrimaryCategory><CategoryID>" + esc(l.categoryId) + "</CategoryID></PrimaryCategory><Quantity>"
            + QByteArray::number(l.quantity) + "</Quantity><SellingStatus><QuantitySold>"
            + QByteArray::number(l.quantitySold) + "</QuantitySold></SellingStatus><Site>" + esc(l.site)
            + "</Site>"
            + (l.startPrice.isEmpty() ? QByteArray()
                                      : "<StartPrice currencyID=\"" + esc(l.currency) + "\">" + esc(l.startPrice) + "</StartPrice>")
            + (l.currentPriceOnPage ? "<SellingStatus><CurrentPrice currencyID=\"" + esc(l.currency) + "\">" + esc(l.price)
                       + "</CurrentPrice></SellingStatus>"
                                    : QByteArray())
            + "</Item>";
    }
    QByteArray reply = wrap(QStringLiteral("GetSellerList"), "Success",
                            pagination + "<ItemArray>" + items + "</ItemArray>");
    if (truncatedPages.contains(page)) {
        // Keeps the earlier items whole and breaks off inside the last one: 20 bytes cover
        // "<Item><ItemID>" (14) and 6 more. A page without items is cut in half.
        const int cut = reply.lastIndexOf("<Item>");
        reply = reply.left(cut >= 0 ? cut + 20 : reply.size() / 2);
    }
    return reply;
}

QByteArray FakeEbayTrading::item(const QByteArray &body)
{
    const QString id = tag(body, "ItemID");
    // Notes each id in the order asked, including those that fail, so repeated requests are
    // visible to the test.
    itemsAsked << id;
    if (failingItems.contains(id))
        return failure(QStringLiteral("GetItem"), QStringLiteral("Artikel %1 ist nicht verfügbar").arg(id));
    // Checked before the listings, so an id present in both is reported as ended. The reply has
    // only the id and the status from endedListings, without title, price or pictures.
    if (endedListings.contains(id))
        return wrap(QStringLiteral("GetItem"), "Success",
                    "<Item><ItemID>" + esc(id) + "</ItemID><SellingStatus><ListingStatus>"
                        + esc(endedListings.value(id)) + "</ListingStatus></SellingStatus></Item>");
    for (const Listing &l : listings) {
        if (l.itemId != id)
            continue;
        QByteArray pictures, specifics;
        for (const QString &p : l.pictures)
            pictures += "<PictureURL>" + esc(p) + "</PictureURL>";
        for (const auto &s : l.specifics)
            specifics += "<NameValueList><Name>" + esc(s.first) + "</Name><Value>" + esc(s.second)
                + "</Value></NameValueList>";
        // Several <Value> elements share one name here, in contrast to the single-value specifics
        // above; they are appended after those.
        for (const auto &s : l.multiSpecifics) {
            specifics += "<NameValueList><Name>" + esc(s.first) + "</Name>";
            for (const QString &v : s.second)
                specifics += "<Value>" + esc(v) + "</Value>";
            specifics += "<Source>ItemSpecific</Source></NameValueList>";
        }
        return wrap(QStringLiteral("GetItem"), "Success",
                    "<Item><Description>" + esc(l.description) + "</Description><ItemID>" + esc(l.itemId)
                        + "</ItemID><PrimaryCategory><CategoryID>" + esc(l.categoryId) + "</CategoryID><CategoryName>"
                        + esc(l.categoryName) + "</CategoryName></PrimaryCategory><SellingStatus>"
                        + "<CurrentPrice currencyID=\"" + esc(l.currency) + "\">" + esc(l.price)
                        + "</CurrentPrice><ListingStatus>Active</ListingStatus></SellingStatus><Site>" + esc(l.site)
                        + "</Site><Title>"
                        + esc(l.title) + "</Title><SKU>" + esc(l.sku) + "</SKU><PictureDetails>" + pictures
                        + "</PictureDetails><ItemSpecifics>" + specifics + "</ItemSpecifics><ConditionDisplayName>"
                        + esc(l.condition) + "</ConditionDisplayName><ProductListingDetails><EAN>" + esc(l.ean)
                        + "</EAN></ProductListingDetails></Item>");
    }
    // Built by hand because failure() has a fixed short message and error code, while an unknown
    // item needs its own.
    return wrap(QStringLiteral("GetItem"), "Failure",
                "<Errors><ShortMessage>Artikel nicht gefunden.</ShortMessage><LongMessage>"
                    + esc(QStringLiteral("Artikel \"%1\" ist ungültig, nicht aktiviert oder nicht mehr in unserer "
                                         "Datenbank.").arg(id))
                    + "</LongMessage><ErrorCode>17</ErrorCode><SeverityCode>Error</SeverityCode>"
                      "<ErrorClassification>RequestError</ErrorClassification></Errors>");
}

QByteArray FakeEbayTrading::soldList(const QByteArray &body)
{
    const int page = qMax(1, tag(body, "PageNumber").toInt());
    // At least one page is reported even without sales, unlike the seller list. soldPageSize must
    // be positive, as it is the divisor.
    const int pages = qMax(1, (sales.size() + soldPageSize - 1) / soldPageSize);
    QByteArray transactions;
    for (int i = (page - 1) * soldPageSize; i < qMin(sales.size(), page * soldPageSize); ++i) {
        const Sale &s = sales.at(i);
        // This shape leaves out the item's quantity and selling status and gives quantitySold as
        // <QuantityPurchased>, so the client has to read the number from the transaction itself.
        if (s.purchasedOnly) {
            transactions += "<OrderTransaction><Transaction><Item><ItemID>" + esc(s.itemId)
                + "</ItemID></Item><QuantityPurchased>" + QByteArray::number(s.quantitySold)
                + "</QuantityPurchased></Transaction></OrderTransaction>";
            continue;
        }
        transactions += "<OrderTransaction><Transaction><Item><ItemID>" + esc(s.itemId) + "</ItemID><Quantity>"
            + QByteArray::number(s.quantity) + "</Quantity><SellingStatus><QuantitySold>"
            + QByteArray::number(s.quantitySold) + "</QuantitySold></SellingStatus></Item></Transaction>"
            + "</OrderTransaction>";
    }
    const QByteArray reply = wrap(QStringLiteral("GetMyeBaySelling"), "Success",
                                  "<SoldList><OrderTransactionArray>" + transactions
                                      + "</OrderTransactionArray><PaginationResult><TotalNumberOfPages>"
                                      + QByteArray::number(pages) + "</TotalNumberOfPages></PaginationResult></SoldList>");
    if (truncatedSold) {
        // Cuts at the first transaction, not the last, so no sale in the reply is complete: after
        // "<Transaction>" (13 bytes) only 7 bytes remain.
        const int cut = reply.indexOf("<Transaction>");
        return reply.left(cut >= 0 ? cut + 20 : reply.size() / 2);
    }
    return reply;
}
