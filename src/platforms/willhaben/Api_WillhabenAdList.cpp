/*
 * Reads the account's ads page by page from the web site's JSON API and turns the entries into
 * AdItems. The paging loop checks a page's shape, converts its entries, and for ads the caller
 * does not know yet sends one more blocking request for their details. Beside the list, a
 * PagedListing gathers the ids and the reported totals, so that a listing which shifted between
 * two pages is noticed. m_error carries the verdict: it is cleared at the start, and if it is
 * still empty at the end the list is complete. A failure in the detail request does not touch it.
 */
#include "Api_Willhaben.h"

#include "common/AppProperties.h"
#include "common/HtmlEntities.h"
#include "common/LogFile.h"
#include "common/ServiceEndpoints.h"
#include "common/JsonNumbers.h"
#include "common/TimeHelpers.h"
#include "platforms/PagedListing.h"

#include <QDebug>

#include <limits>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>

namespace {

// Must equal the "rows=50" written out in the request address: the test for a further page
// multiplies by this value. With kMaxPages it limits a listing to 2500 ads.
constexpr int kRowsPerPage = 50;
constexpr int kMaxPages = 50;

// -9 active, -7 paused, -8 deleted; 0: the entry is left out.
int folderOf(int statusId, bool known)
{
    switch (statusId) {
    case 50:
    case 30:
    case 32:
        return -9;
    case 51:
        return -7;
    case 10:
        // Left out even when the caller knows the ad, unlike the two states below.
        return 0;
    case 60:
    case 80:
        // A known ad is reported as deleted, so the caller can file it; an unknown one is left out
        // rather than brought in as a deleted ad.
        return known ? -8 : 0;
    default:
        // A state not named above counts as deleted, known or not.
        return -8;
    }
}

// Runs twice for an ad not known yet, on the list entry and then on its details. The check for
// duplicates keeps a picture named by both from appearing twice, and the order of first sight
// stays. A missing key reads as an empty array, so nothing is added.
void appendImages(const QJsonObject &record, QStringList &pictures)
{
    const QJsonArray images =
        record.value(QStringLiteral("advertImageList")).toObject().value(QStringLiteral("advertImage")).toArray();
    for (const QJsonValue &image : images) {
        const QString url = image.toObject().value(QStringLiteral("referenceImageUrl")).toString();
        if (!url.isEmpty() && !pictures.contains(url))
            pictures << url;
    }
}

// Every entry of the page counts, also those left out of the list.
void countIds(const QJsonObject &page, PagedListing &read)
{
    // Walks the same two levels as readListPage. That method has run before and refused a page
    // with an entry lacking an id, so the ids counted here are not empty.
    for (const QJsonValue &vertical : page.value(QStringLiteral("verticalList")).toArray())
        for (const QJsonValue &entry : vertical.toObject().value(QStringLiteral("advertDetails")).toArray())
            read.addId(JsonNumbers::idText(entry.toObject().value(QStringLiteral("id"))));
}

} // namespace

// Text that does not parse gives an invalid time, which readListEntry tests before it sets a start
// or an end.
QDateTime Api_Willhaben::parseListDate(const QString &text)
{
    // The offset the list names is kept: a start read an hour off would make
    // a new listing look older than the publication that made it.
    return isoToSqlTime(text, QDateTime());
}

const ListPageShape &Api_Willhaben::firstListPageShape()
{
    // Built at the first call and kept until the program ends, so the reference handed out stays
    // valid.
    static const ListPageShape shape{ { { { QStringLiteral("totalNumberOfAdvertDetails") }, QJsonValue::Double } } };
    return shape;
}

bool Api_Willhaben::getAdList(const QStringList &knownIds, QList<AdItem> &ads)
{
    // On failure the caller still receives the ads read so far; the return value tells whether
    // they may stand for the whole listing.
    ads = getAdList(knownIds);
    return m_error.isEmpty();
}

QList<AdItem> Api_Willhaben::getAdList(const QStringList &knownIds)
{
    m_error.clear();
    QList<AdItem> ads;
    if (!ensureLogin()) {
        // Without a session there is no list; never an empty complete one.
        if (m_error.isEmpty())
            m_error = tr("Die Anmeldung bei willhaben ist fehlgeschlagen");
        return ads;
    }
    PagedListing read;
    for (int page = 1; page <= kMaxPages; ++page) {
        // Read again for each page and handed down to the detail requests of that page's new ads.
        const QByteArray csrf = csrfToken(webUrl(QString()));
        const QString referer = webUrl(QStringLiteral("/iad/myprofile/myadverts"));
        const QString address = webUrl(QStringLiteral("/webapi/myatz/atverz/showpagedadsfromuser?page=")
                                       + QString::number(page)
                                       + QStringLiteral("&rows=50&vertical=estate&vertical=motor&vertical=bap"));
        const QString reply = apiRequest(address, referer);
        const QJsonDocument document = QJsonDocument::fromJson(reply.toUtf8());
        if (reply.isEmpty() || !document.isObject()) {
            // Saved before the general message overwrites it; it is then added in brackets, so the
            // user sees the cause as well.
            const QString failure = m_error;
            m_error = tr("Die Rückgabe konnte nicht gelesen werden");
            if (!failure.isEmpty())
                m_error += QStringLiteral(" (") + failure + QLatin1Char(')');
            qWarning() << "willhaben ad list:" << reply.left(1000);
            return ads;
        }
        const QJsonObject object = document.object();
        // The first page must carry its total as a number ("{}" or an error
        // object is no empty list), and a page that should list ads its list:
        // the caller must not take the ads missing from it as gone.
        if (page == 1 && !firstListPageShape().matches(object)) {
            m_error = tr("Die Rückgabe konnte nicht gelesen werden");
            qWarning() << "willhaben ad list without its total:" << reply.left(1000);
            return ads;
        }
        const int total = JsonNumbers::wholeIntOrText(object.value(QStringLiteral("totalNumberOfAdvertDetails")));
        // An account without ads may omit the list on page 1, where the total is 0. A later page
        // is asked for only because ads were still due, so there the list is required whatever the
        // total says.
        if (!object.value(QStringLiteral("verticalList")).isArray() && (total > 0 || page > 1)) {
            m_error = tr("Die Rückgabe konnte nicht gelesen werden");
            qWarning() << "willhaben ad list without verticalList:" << reply.left(1000);
            return ads;
        }
        // Comes before the page is counted. On false, m_error is already set, and the page's own
        // address serves as the referer of the detail requests.
        if (!readListPage(object, knownIds, address, csrf, ads))
            return ads;
        // A total missing from a later page is unknown, not 0.
        read.addPage(JsonNumbers::wholeIntOrText(object.value(QStringLiteral("totalNumberOfAdvertDetails")), -1));
        countIds(object, read);
        // With 120 ads, pages 1 and 2 give 50 and 100, both below 120, and page 3 gives 150 and is
        // the last. With exactly 100 ads page 2 is the last, so no empty page is requested; with 0
        // ads the loop ends after page 1.
        const bool more = page * kRowsPerPage < total;
        if (!more) {
            // An ad that moved between two pages was read twice or not at
            // all: nothing may be taken as gone from such a list.
            if (!read.complete()) {
                m_error = tr("Die Anzeigenliste von willhaben ist unvollständig, sie hat sich beim Lesen geändert "
                             "oder eine Seite fehlt");
                qWarning() << "willhaben ad list incomplete:" << read.distinctIds() << "ids of" << read.reportedCount();
            }
            return ads;
        }
        // Reached only while ads are still due: exactly 2500 ads end in the return above, 2501 end
        // here. The loop then runs out by itself, and the error marks the list as cut.
        if (page == kMaxPages) {
            m_error = tr("Das willhaben-Konto hat mehr als %1 Anzeigen; die Liste wurde nach %2 Seiten abgebrochen "
                         "und nicht übernommen")
                          .arg(kMaxPages * kRowsPerPage)
                          .arg(kMaxPages);
            qWarning() << "willhaben ad list cut at" << kMaxPages << "pages of" << total << "ads";
        }
    }
    return ads;
}

// Has three outcomes: false for an entry without id, true with *listed false for one to be
// skipped, and true with *listed true for a filled ad. Both outputs are reset first, so nothing of
// an earlier entry remains in them.
bool Api_Willhaben::readListEntry(const QJsonObject &record, bool known, AdItem *ad, bool *listed)
{
    *ad = AdItem();
    *listed = false;
    const QString id = JsonNumbers::idText(record.value(QStringLiteral("id")));
    if (id.isEmpty())
        return false;
    const int folder = folderOf(
        JsonNumbers::wholeIntOrText(record.value(QStringLiteral("advertStatus")).toObject().value(QStringLiteral("statusId"))), known);
    // Leaves before the ad is filled: *ad is then a blank item without its id.
    if (folder == 0)
        return true;
    *listed = true;
    ad->adid = id;
    ad->folder = folder;
    // Sums of counts a page may hold many of: held to what an int holds.
    const auto added = [](int sum, const QJsonValue &value) {
        // Added in 64 bits and then clamped, because overflow of a signed int is undefined:
        // 2147483647 plus 1 stays 2147483647.
        return int(qBound<qint64>(std::numeric_limits<int>::min(), qint64(sum) + JsonNumbers::wholeIntOrText(value),
                                  std::numeric_limits<int>::max()));
    };
    const QJsonArray attributes =
        record.value(QStringLiteral("attributes")).toObject().value(QStringLiteral("attribute")).toArray();
    for (const QJsonValue &attributeValue : attributes) {
        const QJsonObject attribute = attributeValue.toObject();
        const QString name = attribute.value(QStringLiteral("name")).toString();
        const QJsonArray values = attribute.value(QStringLiteral("values")).toArray();
        // Views and watchers are summed over an attribute's values, so 10 and 5 give 15. The price
        // is no sum: the last value counts.
        for (const QJsonValue &value : values) {
            if (name == QLatin1String("PAGEVIEWS"))
                ad->views = added(ad->views, value);
            else if (name == QLatin1String("SEEN_BY_USER_FOLDER_MEMBERS"))
                ad->watchers = added(ad->watchers, value);
            else if (name == QLatin1String("PRICE"))
                ad->price = JsonNumbers::wholeIntOrText(value);
        }
    }
    const QDateTime start = parseListDate(record.value(QStringLiteral("startDate")).toString());
    // The end is first assumed 45 days after the start, so a start on 1 March gives 15 April. A
    // readable "endDate" below replaces it.
    if (start.isValid()) {
        ad->starttime = start;
        ad->endtime = start.addDays(45);
    }
    const QDateTime end = parseListDate(record.value(QStringLiteral("endDate")).toString());
    if (end.isValid())
        ad->endtime = end;
    // The entry's "description" is the heading. For an ad not known yet, readAdDetails replaces it
    // with the unescaped text of the details.
    ad->title = record.value(QStringLiteral("description")).toString();
    appendImages(record, ad->pictures);
    return true;
}

// One entry without an id stops the whole listing, since an ad that cannot be named could
// otherwise pass for gone. The ads appended before it stay in the list.
bool Api_Willhaben::readListPage(const QJsonObject &page, const QStringList &knownIds, const QString &referer,
                                 const QByteArray &csrf, QList<AdItem> &ads)
{
    for (const QJsonValue &vertical : page.value(QStringLiteral("verticalList")).toArray()) {
        for (const QJsonValue &entry : vertical.toObject().value(QStringLiteral("advertDetails")).toArray()) {
            const QJsonObject record = entry.toObject();
            // Settled before the entry is read, because the folder of some states depends on it.
            const bool known = knownIds.contains(JsonNumbers::idText(record.value(QStringLiteral("id"))));
            AdItem ad;
            bool listed = false;
            if (!readListEntry(record, known, &ad, &listed)) {
                m_error = tr("Die Rückgabe konnte nicht gelesen werden");
                qWarning() << "willhaben ad list entry without id";
                return false;
            }
            if (!listed)
                continue;
            // Needs the id that readListEntry has filled in. Known ads skip this, which saves a
            // blocking request for each of them.
            if (!known)
                readAdDetails(ad, referer, csrf);
            ads.append(ad);
        }
    }
    return true;
}

// Completes an ad from its detail page. If the reply is no JSON object, the ad keeps what the list
// gave and m_error stays as it was, so the listing goes on.
void Api_Willhaben::readAdDetails(AdItem &ad, const QString &referer, const QByteArray &csrf)
{
    QNetworkRequest request{ QUrl(webUrl(QStringLiteral("/webapi/iad/atverz/")
                                         + ApiRequest::pathSegment(ad.adid))) };
    request.setRawHeader("User-Agent", AppProperties::browserAgent().toUtf8());
    request.setRawHeader("Accept", "application/json");
    request.setRawHeader("Accept-Language", "de-DE,de;q=0.9,en-US;q=0.8,en;q=0.7");
    request.setRawHeader("Content-Type", "application/json;charset=UTF-8");
    request.setRawHeader("Referer", referer.toUtf8());
    // A null value would make Qt drop the header; the empty, non-null array sends it without a
    // value.
    request.setRawHeader("x-bbx-csrf-token", csrf.isNull() ? QByteArray("") : csrf);
    request.setRawHeader("X-WH-Client", clientIdentification());
    const ApiReply reply =
        ApiRequest::get(*m_manager, request, ServiceEndpoints::instance().timeoutMs(QStringLiteral("api"), 30000));
    const QJsonDocument document = QJsonDocument::fromJson(reply.rawBody);
    if (!document.isObject()) {
        qInfo() << "willhaben: can't read ad details for" << ad.title << ", ignore...";
        return;
    }
    const QJsonObject detail = document.object();
    ad.title = htmlUnescape(detail.value(QStringLiteral("description")).toString());
    // A first value from the tree id; a CATEGORIES widget further down overrides it.
    ad.category = QString::number(JsonNumbers::wholeInt(detail.value(QStringLiteral("categoryTreeId"))));
    const QJsonArray attributes =
        detail.value(QStringLiteral("attributes")).toObject().value(QStringLiteral("attribute")).toArray();
    for (const QJsonValue &attributeValue : attributes) {
        const QJsonObject attribute = attributeValue.toObject();
        if (attribute.value(QStringLiteral("name")).toString() == QLatin1String("DESCRIPTION")) {
            // Taking element 0 of an empty array yields an undefined value in Qt, and so an empty
            // description.
            ad.description = attribute.value(QStringLiteral("values")).toArray().at(0).toString();
            break;
        }
    }
    for (const QJsonValue &widgetValue : detail.value(QStringLiteral("widgets")).toArray()) {
        const QJsonObject widget = widgetValue.toObject();
        if (widget.value(QStringLiteral("type")).toString() != QLatin1String("CATEGORIES"))
            continue;
        const QString uri = widget.value(QStringLiteral("contextLinkList"))
                                .toArray()
                                .at(0)
                                .toObject()
                                .value(QStringLiteral("uri"))
                                .toString();
        const int at = uri.indexOf(QLatin1String("ATTRIBUTE_TREE="));
        // Keeps all that follows the 15 characters of the marker: "x?ATTRIBUTE_TREE=77" gives
        // "77". A link without the marker leaves the category empty.
        ad.category = at < 0 ? QString() : uri.mid(at + int(qstrlen("ATTRIBUTE_TREE=")));
    }
    appendImages(detail, ad.pictures);

    // Collects "name=value" pieces in the form that treeAttributeIds reads back when the ad is
    // sent: "2536=1" yields 2536 there, "Farbe=123" yields 123.
    QStringList entries;
    for (const QJsonValue &elementValue : detail.value(QStringLiteral("attributeInformation")).toArray()) {
        const QJsonObject element = elementValue.toObject();
        const QString elementLabel =
            element.value(QStringLiteral("treeAttributeElement")).toObject().value(QStringLiteral("label")).toString();
        for (const QJsonValue &valueValue : element.value(QStringLiteral("values")).toArray()) {
            const QJsonObject value = valueValue.toObject();
            const QString label = value.value(QStringLiteral("label")).toString();
            // The tests do not exclude one another: a label naming both ways of handover gives
            // both fixed entries. Values under "Übergabe" give just these, while other elements
            // also add their label with the value's tree id.
            if (label.contains(QLatin1String("Versand")))
                entries << QStringLiteral("2536=1");
            if (label.contains(QLatin1String("Selbstabholung")))
                entries << QStringLiteral("2537=1");
            if (!elementLabel.isEmpty() && !label.isEmpty() && elementLabel != QStringLiteral("Übergabe"))
                entries << elementLabel + QLatin1Char('=') + QString::number(JsonNumbers::wholeInt(value.value(QStringLiteral("treeId"))));
        }
    }
    ad.attributes = entries.join(QLatin1Char('|'));
}
