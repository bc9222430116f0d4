/*
 * Reads the account's watch list page by page and turns its unsold entries into AdItem records.
 * getAdList drives everything: it logs in, requests a page, has readListPage check it and
 * readListItem convert each entry, and loads the item page only for ids the caller does not know
 * yet. PagedListing collects the totals and ids meanwhile, so that a list that shifted during
 * reading is noticed. Errors travel through errorText, and a list is only to be relied on when
 * that is empty afterwards.
 */
#include "Api_Shpock.h"
#include "ShpockTemplate.h"

#include "platforms/ApiRequest.h"
#include "platforms/PagedListing.h"

#include "common/AppProperties.h"
#include "common/ServiceEndpoints.h"
#include "common/JsonNumbers.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonDocument>
#include <QSet>

// Without the ItemPage definition the result is empty. readItemPage then leaves the ad as it is,
// because empty text does not parse as a JSON object.
QString Api_Shpock::getItemPage(const QString &adId)
{
    const QString document = AppProperties::shpockDefinition(QStringLiteral("ItemPage"));
    if (document.isEmpty())
        return QString();
    return graphQlRequest(apiUrl(), ShpockTemplate::body(document, { { QStringLiteral("ADID"), adId } }));
}

const ListPageShape &Api_Shpock::listPageShape()
{
    // Built once, on the first call, and shared from then on. It names the two paths a page needs:
    // an array of items and a numeric total.
    static const ListPageShape shape{
        { { { QStringLiteral("data"), QStringLiteral("watchList"), QStringLiteral("items") }, QJsonValue::Array },
          { { QStringLiteral("data"), QStringLiteral("watchList"), QStringLiteral("total") }, QJsonValue::Double } }
    };
    return shape;
}

// Both outputs are filled first and emptied again on a mismatch, so a caller that gets false never
// holds half a page. An empty list with total 0 is a valid page, not an error.
bool Api_Shpock::readListPage(const QString &reply, QJsonArray *items, QJsonValue *total)
{
    const QJsonDocument parsed = QJsonDocument::fromJson(reply.toUtf8());
    const QJsonObject watchList =
        parsed.object().value(QStringLiteral("data")).toObject().value(QStringLiteral("watchList")).toObject();
    *items = watchList.value(QStringLiteral("items")).toArray();
    *total = watchList.value(QStringLiteral("total"));
    if (!parsed.isObject() || !listPageShape().matches(parsed.object())) {
        *items = QJsonArray();
        *total = QJsonValue();
        return false;
    }
    return true;
}

// Returns false for an unsold entry without an id. A missing "isSold" counts as unsold.
bool Api_Shpock::readListItem(const QJsonObject &entry, AdItem *ad, bool *sold)
{
    *ad = AdItem();
    // An id may come as text or as a number.
    ad->adid = JsonNumbers::idText(entry.value(QStringLiteral("id")));
    *sold = entry.value(QStringLiteral("isSold")).toBool(false);
    // A sold entry leaves with just its id set, since getAdList records the id and drops the rest.
    if (*sold)
        return true;
    ad->title = entry.value(QStringLiteral("title")).toString();
    ad->description = entry.value(QStringLiteral("description")).toString();
    ad->currency = entry.value(QStringLiteral("currency")).toString();
    ad->price = JsonNumbers::wholeInt(entry.value(QStringLiteral("price")));
    return !ad->adid.isEmpty();
}

// Adds the details of the item page to an ad that readListItem has filled. The parameter images is
// the base address of the picture links.
void Api_Shpock::readItemPage(const QString &page, const QString &images, AdItem *ad)
{
    const QJsonDocument pageDoc = QJsonDocument::fromJson(page.toUtf8());
    if (!pageDoc.isObject())
        return;
    const QJsonObject data = pageDoc.object().value(QStringLiteral("data")).toObject();
    const QJsonObject pageResult = data.value(QStringLiteral("item")).toObject().value(QStringLiteral("result")).toObject();
    // The page text replaces the one from the list, but only if the reply carries an "item"
    // member.
    if (data.contains(QStringLiteral("item")))
        ad->description = pageResult.value(QStringLiteral("description")).toString();
    if (pageResult.contains(QStringLiteral("media"))) {
        for (const QJsonValue &media : pageResult.value(QStringLiteral("media")).toArray()) {
            const QString id = media.toObject().value(QStringLiteral("id")).toString();
            // The id becomes part of a URL path, so reserved characters must be encoded: "a/b"
            // turns into "a%2Fb" and stays one path segment.
            if (!id.isEmpty())
                ad->pictures << ApiRequest::joinUrl(images, QStringLiteral("/w-i-mgi/")
                                                                + QString::fromLatin1(QUrl::toPercentEncoding(id)));
        }
    }
    const QJsonArray category = pageResult.value(QStringLiteral("category")).toArray();
    // The last element is taken, so ["10", "25"] gives "25". The check above is needed because
    // last() must not be called on an empty array.
    if (!category.isEmpty())
        ad->category = category.last().toString();
    ad->watchers = JsonNumbers::wholeInt(pageResult.value(QStringLiteral("numLikes")));
    const QJsonValue start = pageResult.value(QStringLiteral("startDate"));
    QDateTime startTime;
    // The value is in milliseconds: 1700000000500 / 1000 gives 1700000000 seconds, the rest is
    // dropped.
    if (JsonNumbers::fitsInt64(start))
        startTime = QDateTime::fromSecsSinceEpoch(JsonNumbers::toInt64(start) / 1000, Qt::UTC).toLocalTime();
    // Without a start the time stays unknown: it is no "now".
    ad->starttime = startTime;
}

// The inner call clears errorText first, so an old error cannot make this return false. On false,
// ads may still hold the entries read before the failure.
bool Api_Shpock::getAdList(const QStringList &knownIds, QList<AdItem> &ads)
{
    ads = getAdList(knownIds);
    return errorText.isEmpty();
}

// Known ads are returned as well, just without the details from their item page.
QList<AdItem> Api_Shpock::getAdList(const QStringList &knownIds)
{
    QList<AdItem> result;
    errorText.clear();
    if (!ensureLoggedIn()) {
        // A message already set during the login is kept; the general one only fills the gap.
        if (errorText.isEmpty())
            errorText = tr("Die Anmeldung bei shpock ist fehlgeschlagen");
        return result;
    }
    const QString document = AppProperties::shpockDefinition(QStringLiteral("WatchList"));
    if (document.isEmpty()) {
        errorText = tr("Die Abfragedefinitionen für shpock sind nicht vorhanden");
        return result;
    }
    const QSet<QString> known(knownIds.cbegin(), knownIds.cend());
    const QString images = ServiceEndpoints::instance().url(QStringLiteral("shpockimages"));
    // The total counts the sold items too: they are counted, not returned.
    PagedListing read;
    int offset = 0;
    for (int page = 0;; ++page) {
        // Ends the loop even if the reported total stays above the offset on every page.
        if (page >= kMaxPages) {
            errorText = tr("Die Artikelliste von shpock hat mehr als %1 Seiten und wurde abgebrochen").arg(kMaxPages);
            return result;
        }
        const QString reply = graphQlRequest(
            apiUrl(), ShpockTemplate::body(document, { { QStringLiteral("OFFSET"), offset }, { QStringLiteral("LIMIT"), kPageSize } }));
        // Moves by the requested size, not by the number of entries received. With a page size of
        // 20 the offsets are 0, 20, 40.
        offset += kPageSize;
        QJsonArray items;
        QJsonValue total;
        // A page counts only with its list and its total (the first one too).
        if (!readListPage(reply, &items, &total)) {
            errorText = tr("Die Antwort beim Artikel abrufen scheint fehlerhaft zu sein, reply: %1").arg(reply.left(2000));
            return result;
        }
        // A total that is no whole number is passed on as -1, which differs from a real total of
        // 0.
        read.addPage(JsonNumbers::wholeInt(total, -1));
        for (const QJsonValue &value : qAsConst(items)) {
            AdItem ad;
            bool sold = false;
            if (!readListItem(value.toObject(), &ad, &sold)) {
                // An item without id cannot be matched: the listing is not usable.
                errorText = tr("Die Antwort beim Artikel abrufen scheint fehlerhaft zu sein, reply: %1").arg(reply.left(2000));
                return result;
            }
            read.addId(ad.adid);
            if (sold)
                continue;
            // One extra request per new ad; known ids save it.
            if (!known.contains(ad.adid))
                readItemPage(getItemPage(ad.adid), images, &ad);
            result << ad;
        }
        // The offset already points behind this page. With a total of 45 and a page size of 20 the
        // loop goes on at 20 and 40 and ends at 60.
        if (JsonNumbers::wholeInt(total) <= offset) {
            // An item that moved between two pages was read twice or not at
            // all: nothing may be taken as gone from such a list.
            if (!read.complete())
                errorText = tr("Die Artikelliste von shpock ist unvollständig, sie hat sich beim Lesen geändert oder "
                               "eine Seite fehlt");
            return result;
        }
    }
}
