/*
 * Reads an account's own ads from its marketplace and gives them as AdItem values. read picks a
 * reader by platform; that reader creates the adapter, checks the log-in and gathers the ads. The
 * result is all or nothing: complete is set just before a successful return, and a failure returns
 * a new listing without ads. refused marks failures that lie with the account rather than with a
 * page. The paged readers also feed counts and ids to a PagedListing, which judges at the end
 * whether the pages fit together.
 */
#include "OwnAdsReader.h"

#include "adsync/EbayKlAdRecord.h"
#include "adsync/MarktDeAdRecord.h"

#include "common/JsonNumbers.h"
#include "db/Dbfunc.h"
#include "platforms/ApiFactory.h"
#include "platforms/ListPageShape.h"
#include "platforms/PagedListing.h"
#include "platforms/ebaykl/Api_Ebay_Kleinanzeigen.h"
#include "platforms/marktde/Api_MarktDe.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>

namespace {

const QString kDateFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

QDateTime storedTime(const QString &text)
{
    return QDateTime::fromString(text, kDateFormat);
}

OwnAdsListing incomplete(const QString &error)
{
    // Starts from an empty listing, so ads gathered before the failure are dropped and a part is
    // not taken for the whole.
    OwnAdsListing listing;
    listing.error = error;
    return listing;
}

// The marketplace refuses the account until the seller mends it.
OwnAdsListing refused(const QString &error)
{
    OwnAdsListing listing = incomplete(error);
    listing.refused = true;
    return listing;
}

// What both platforms' records name alike.
template <class Record>
AdItem listed(const Record &record)
{
    // Description, postal code and start time are left at their defaults; the callers fill them
    // from where each platform keeps them.
    AdItem ad;
    ad.adid = record.id;
    ad.title = record.title;
    ad.price = record.price;
    ad.pricetype = record.priceType;
    ad.folder = record.folder;
    return ad;
}

} // namespace

// json has to be the entry the record was parsed from, as the start is read from it again; with
// the default empty object the start is invalid.
AdItem OwnAdsReader::fromEbayKl(const EbayKlAdRecord &record, const QJsonObject &json)
{
    AdItem ad = listed(record);
    ad.description = record.description;
    ad.postalcode = record.postalCode;
    // The record fills in the current time for a missing start; here a
    // missing start stays unknown.
    ad.starttime = listedStart(
        json.value(QStringLiteral("start-date-time")).toObject().value(QStringLiteral("value")).toString());
    return ad;
}

// Example: 2024-03-01T10:00:00.000+0100 splits into the date, 10:00:00 and +0100; the fraction is
// dropped, the offset is 3600 seconds, and the moment is 09:00 UTC, returned in local time.
QDateTime OwnAdsReader::listedStart(const QString &text)
{
    static const QRegularExpression form(QStringLiteral(
        "^(\\d{4}-\\d\\d-\\d\\d)[T ](\\d\\d:\\d\\d:\\d\\d)(?:\\.\\d+)?(Z|[+-]\\d\\d:?\\d\\d)?$"));
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch())
        return QDateTime();
    QDateTime moment = storedTime(match.captured(1) + QLatin1Char(' ') + match.captured(2));
    const QString zone = match.captured(3);
    // The pattern checks digits, not the calendar: month 13 matches and ends here as an invalid
    // time.
    if (!moment.isValid() || zone.isEmpty())
        return moment;   // without a zone: local time
    int offset = 0;
    if (zone != QLatin1String("Z")) {
        // The sign is cut off and applied to the finished sum, because toInt would lose it for an
        // hour part of -00: -00:30 gives 1800, then -1800.
        const QString digits = zone.mid(1).remove(QLatin1Char(':'));
        offset = digits.left(2).toInt() * 3600 + digits.mid(2, 2).toInt() * 60;
        if (zone.startsWith(QLatin1Char('-')))
            offset = -offset;
    }
    // Keeps the clock digits and changes only the zone they count in, so the conversion to local
    // time must come after it.
    moment.setOffsetFromUtc(offset);
    return moment.toLocalTime();
}

// Without details the description, postal code and start stay unset, which means not read, not
// empty on the marketplace.
AdItem OwnAdsReader::fromMarktDe(const MarktDeAdRecord &record, const QJsonObject *details)
{
    AdItem ad = listed(record);
    if (details) {
        const MarktDeAdRecord::Details d = MarktDeAdRecord::detailsOf(*details);
        ad.description = d.description;
        ad.postalcode = d.postalCode;
        ad.starttime = storedTime(d.startText);
    }
    return ad;
}

OwnAdsListing OwnAdsReader::read(const AccountItem &account, Dbfunc *db, const QStringList &knownIds)
{
    const QString platform = ApiFactory::platformKey(account.platform);
    if (platform == QLatin1String("ebay kleinanzeigen"))
        return readEbayKl(account, db);
    if (platform == QLatin1String("markt.de"))
        return readMarktDe(account, db, knownIds);
    if (platform == QLatin1String("shpock"))
        return readAdList(account, db, knownIds, true);
    if (platform == QLatin1String("willhaben.at"))
        return readAdList(account, db, knownIds, false);
    return incomplete(IApi::notSupportedText(ApiOperation::ListAds));
}

OwnAdsListing OwnAdsReader::readEbayKl(const AccountItem &account, Dbfunc *db)
{
    QString error;
    std::unique_ptr<Api_Ebay_Kleinanzeigen> api = ApiFactory::createAs<Api_Ebay_Kleinanzeigen>(account, db, &error);
    if (!api)
        return incomplete(error);
    // Tested before the first request: a token without this text counts as not signed in.
    if (!account.token.contains(QLatin1String("accountType")))
        return refused(tr("Das Konto ist nicht angemeldet"));
    OwnAdsListing listing;
    PagedListing read;
    for (int page = 0; page < kMaxPages; ++page) {
        const QString reply = api->getAds(page);
        const QJsonDocument doc = QJsonDocument::fromJson(reply.toUtf8());
        // Every page, not only the first, must be a list page of the relay.
        if (!doc.isObject() || !ListPageShape::matchesAny(Api_Ebay_Kleinanzeigen::adListPageShapes(), doc.object())) {
            const QString error = api->lastError().isEmpty() ? tr("Die Anzeigenliste ist unvollständig") : api->lastError();
            // The relay answered with an error status or its own error
            // document: it refuses the list.
            if ((reply.isEmpty() && api->httpStatus >= 400) || api->relayRefused())
                return refused(error);
            return incomplete(error);
        }
        const QJsonValue list = ListPageShape::at(doc.object(), { QStringLiteral("ads"), QStringLiteral("value"),
                                                                  QStringLiteral("ad") });
        // Each page reports the total again, so a count that changes between pages can be noticed;
        // -1 stands for a count that is missing or not a whole number.
        read.addPage(JsonNumbers::wholeInt(ListPageShape::at(doc.object(), { QStringLiteral("ads"), QStringLiteral("value"),
                                                                             QStringLiteral("paging"),
                                                                             QStringLiteral("numFound") }),
                                           -1));
        for (const QJsonValue &entry : list.toArray()) {
            listing.ads << fromEbayKl(EbayKlAdRecord::fromJson(entry.toObject()), entry.toObject());
            read.addId(listing.ads.last().adid);
        }
        // The reply's own link to the next page decides whether to go on: page 0 is followed by
        // another if its text holds ads.json?page=1.
        if (!reply.contains(QStringLiteral("ads.json?page=") + QString::number(page + 1))) {
            // The last page: whole only when no listing moved meanwhile.
            if (!read.complete())
                return incomplete(tr("Die Anzeigenliste ist unvollständig"));
            listing.complete = true;
            listing.clockOffset = api->clockOffsetSeconds();
            return listing;
        }
    }
    return incomplete(tr("Die Anzeigenliste ist unvollständig"));
}

OwnAdsListing OwnAdsReader::readMarktDe(const AccountItem &account, Dbfunc *db, const QStringList &knownIds)
{
    QString error;
    std::unique_ptr<IApi> api = ApiFactory::create(account, db, &error);
    if (!api)
        return incomplete(error);
    QString reply;
    bool commercial = false;
    if (!api->checkLogin(reply, commercial, false))
        return refused(api->lastError());
    const QSet<QString> known(knownIds.cbegin(), knownIds.cend());
    OwnAdsListing listing;
    PagedListing read;
    constexpr int kPageSize = 200;
    for (int page = 1; page <= kMaxPages; ++page) {
        const QJsonDocument doc = QJsonDocument::fromJson(api->getMyAdverts(page).toUtf8());
        const QJsonObject result = doc.object().value(QStringLiteral("result")).toObject();
        const QJsonValue list = result.value(QStringLiteral("myAdverts"));
        // A page without its list and count (a whole number) ends nothing.
        const int count = JsonNumbers::wholeInt(result.value(QStringLiteral("totalResultsCount")), -1);
        // Without this test an error reply would give an empty list and a count of -1; the
        // last-page test below would then hold, and the loop would end as if the list had been
        // read.
        if (!doc.isObject() || !ListPageShape::matchesAny(Api_MarktDe::myAdvertsPageShapes(), doc.object()) || count < 0)
            return incomplete(api->lastError().isEmpty() ? tr("Die Anzeigenliste ist unvollständig") : api->lastError());
        read.addPage(count);
        for (const QJsonValue &entry : list.toArray()) {
            const MarktDeAdRecord record = MarktDeAdRecord::fromListing(entry.toObject());
            read.addId(record.id);
            // Stored ads save a request each; an entry without an id cannot be asked for its
            // details.
            if (record.id.isEmpty() || known.contains(record.id)) {
                listing.ads << fromMarktDe(record);
                continue;
            }
            // An ad not stored here: its details tell its start and text.
            const QJsonObject details = QJsonDocument::fromJson(api->getAdvert(record.id).toUtf8())
                                            .object()
                                            .value(QStringLiteral("result"))
                                            .toObject();
            // One missing detail reply fails the whole listing, as the ad would otherwise be
            // listed with no start or text.
            if (details.isEmpty())
                return incomplete(api->lastError().isEmpty() ? tr("Die Anzeigenliste ist unvollständig") : api->lastError());
            listing.ads << fromMarktDe(record, &details);
        }
        // With a count of 450 the products are 200, 400 and 600, so page 3 is the last; a count of
        // 0 ends after page 1. kPageSize has to match the page length getMyAdverts works with, or
        // the loop stops too early or runs on.
        if (page * kPageSize >= count) {
            // The last page: whole only when no listing moved meanwhile.
            if (!read.complete())
                return incomplete(tr("Die Anzeigenliste ist unvollständig"));
            listing.complete = true;
            listing.clockOffset = api->clockOffsetSeconds();
            return listing;
        }
    }
    return incomplete(tr("Die Anzeigenliste ist unvollständig"));
}

OwnAdsListing OwnAdsReader::readAdList(const AccountItem &account, Dbfunc *db, const QStringList &knownIds,
                                       bool everyItemOnline)
{
    QString error;
    std::unique_ptr<IApi> api = ApiFactory::create(account, db, &error);
    if (!api)
        return incomplete(error);
    // Asked before the log-in, so a platform without a list call is not reported as a refused
    // account.
    if (!api->supports(ApiOperation::ListAds))
        return incomplete(IApi::notSupportedText(ApiOperation::ListAds));
    // A failed log-in lasts until the seller mends the account.
    QString token;
    bool commercial = false;
    if (!api->checkLogin(token, commercial))
        return refused(api->lastError());
    OwnAdsListing listing;
    // An error text counts as failure even when getAdList returns true, since the list may then
    // lack ads.
    if (!api->getAdList(knownIds, listing.ads) || !api->lastError().isEmpty())
        return incomplete(api->lastError().isEmpty() ? tr("Die Anzeigenliste ist unvollständig") : api->lastError());
    // For willhaben the folder stays as the adapter set it.
    if (everyItemOnline) {
        // Shpock lists the items on offer; sold ones are left out.
        for (AdItem &ad : listing.ads)
            ad.folder = -9;
    }
    listing.complete = true;
    listing.clockOffset = api->clockOffsetSeconds();
    return listing;
}
