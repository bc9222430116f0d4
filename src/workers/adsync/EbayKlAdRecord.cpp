/*
 * Turns the JSON of one marketplace ad into plain values that can be compared with a database row
 * and written to it. fromJson() goes through the ad once from id to street, using small helpers
 * for the nested "value" objects and the link lists. Qt's JSON calls give empty values for missing
 * keys, so an incomplete ad yields empty texts or defaults instead of an error. No state is kept
 * between calls.
 */
#include "EbayKlAdRecord.h"

#include "SyncRound.h"

#include "common/Clock.h"
#include "common/HtmlEntities.h"
#include "db/Dbfunc.h"

#include <QJsonArray>
#include <QJsonValue>

namespace {

QJsonValue valueOf(const QJsonObject &o, const char *key)
{
    // A missing key gives an empty object and then an undefined value, which the poster type check
    // in fromJson() relies on.
    return o.value(QLatin1String(key)).toObject().value(QStringLiteral("value"));
}

QString textOf(const QJsonObject &o, const char *key)
{
    const QJsonValue v = valueOf(o, key);
    // A number is written with up to 15 significant digits, so a phone number sent as
    // 4915100000000 keeps its digits and gets no exponent. Null, true and false become the empty
    // text.
    return v.isDouble() ? QString::number(v.toDouble(), 'g', 15) : v.toString();
}

QString linkWithRel(const QJsonArray &links, const QString &rel, bool last)
{
    QString found;
    for (const QJsonValue &l : links) {
        const QJsonObject link = l.toObject();
        if (link.value(QStringLiteral("rel")).toString() == rel) {
            // With last set, a later link of the same kind replaces an earlier one; otherwise the
            // search ends at the first.
            found = link.value(QStringLiteral("href")).toString();
            if (!last)
                break;
        }
    }
    return found;
}

} // namespace

bool EbayKlAdRecord::isUsablePicture(const QString &url)
{
    return !url.isEmpty() && url.contains(QLatin1String("http"));
}

EbayKlAdRecord EbayKlAdRecord::fromJson(const QJsonObject &ad)
{
    EbayKlAdRecord r;
    const QJsonValue idValue = ad.value(QStringLiteral("id"));
    // A numeric id is written without decimals or exponent, so it equals the same id sent as text.
    // The refresh looks up its rows by this text.
    r.id = idValue.isDouble() ? QString::number(idValue.toDouble(), 'f', 0) : idValue.toString();
    r.title = htmlUnescapeMarkup(textOf(ad, "title"));

    r.status = textOf(ad, "ad-status");
    if (r.status == QLatin1String("ACTIVE") || r.status == QLatin1String("DELAYED")
        || r.status == QLatin1String("PENDING")) {
        // An ad that is delayed or pending is treated like one online, so it stays among the
        // active ads.
        r.folder = -9;
        r.state = QStringLiteral("ACTIVE");
        r.knownStatus = true;
    } else if (r.status == QLatin1String("PAUSED")) {
        r.folder = -7;
        r.state = QStringLiteral("PAUSED");
        r.knownStatus = true;
    } else {
        r.folder = -8;
        r.state = QStringLiteral("DELETED");
        // An unknown status is also filed as deleted, but knownStatus stays false and the refresh
        // logs it. A missing status is not reported.
        r.knownStatus = r.status == QLatin1String("DELETED") || r.status.isEmpty();
    }

    const QJsonValue features = ad.value(QStringLiteral("features-active")).toObject().value(QStringLiteral("feature-active"));
    if (features.isArray())
        for (const QJsonValue &f : features.toArray())
            r.features << f.toObject().value(QStringLiteral("name")).toString();

    const QJsonObject price = ad.value(QStringLiteral("price")).toObject();
    const QJsonValue amount = price.value(QStringLiteral("amount")).toObject().value(QStringLiteral("value"));
    // The amount may come as text or as a number; text that is no number gives 0.
    r.amount = amount.isString() ? amount.toString().toDouble() : amount.toDouble();
    r.price = SyncRound::wholePrice(r.amount);
    const QString priceType = price.value(QStringLiteral("price-type")).toObject().value(QStringLiteral("value")).toString();
    r.priceType = priceType == QLatin1String("PLEASE_CONTACT") ? 1 : priceType == QLatin1String("FREE") ? 2 : 0;

    const QJsonObject attributes = ad.value(QStringLiteral("attributes")).toObject();
    if (attributes.contains(QStringLiteral("attribute"))) {
        QStringList parts;
        // An attribute "farbe" with the values "rot" and "blau" becomes "farbe=rot§§blau"; several
        // attributes are joined by "|".
        for (const QJsonValue &a : attributes.value(QStringLiteral("attribute")).toArray()) {
            const QJsonObject attribute = a.toObject();
            QStringList values;
            for (const QJsonValue &v : attribute.value(QStringLiteral("value")).toArray())
                values << v.toObject().value(QStringLiteral("value")).toString();
            parts << attribute.value(QStringLiteral("name")).toString() + QLatin1Char('=')
                    + values.join(QStringLiteral("§§"));
        }
        r.attributes = parts.join(QLatin1Char('|'));
    }

    r.publicUrl = linkWithRel(ad.value(QStringLiteral("link")).toArray(), QStringLiteral("self-public-website"), true);

    for (const QJsonValue &p : ad.value(QStringLiteral("pictures")).toObject().value(QStringLiteral("picture")).toArray()) {
        const QJsonArray links = p.toObject().value(QStringLiteral("link")).toArray();
        for (const QJsonValue &l : links) {
            const QJsonObject link = l.toObject();
            const QString rel = link.value(QStringLiteral("rel")).toString();
            // Addresses are kept even when empty, so the place in the list stays the same. The
            // refresh sorts out unusable ones later and builds file names from the place.
            if (rel == QLatin1String("XXL"))
                r.pictures << link.value(QStringLiteral("href")).toString();
            else if (rel == QLatin1String("teaser") && r.teaser.isEmpty())
                r.teaser = link.value(QStringLiteral("href")).toString();
        }
    }

    const QString start = textOf(ad, "start-date-time");
    const QDateTime now = Clock::now();
    // Without a start time the ad counts as started now and ending in 60 days.
    r.startText = start.isEmpty() ? SyncRound::nowText() : Dbfunc::fixDateTime(start);
    r.endText = start.isEmpty() ? now.addDays(60).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                                : Dbfunc::calcEbayEndTime(start);

    const QJsonObject category = ad.value(QStringLiteral("category")).toObject();
    const QJsonValue categoryId = category.value(QStringLiteral("id"));
    r.categoryId = categoryId.isDouble() ? QString::number(categoryId.toDouble(), 'f', 0) : categoryId.toString();
    // Decoded for insert and comparison alike, so an unchanged name never
    // flips between its two forms.
    r.categoryName = htmlUnescape(
        category.value(QStringLiteral("localized-name")).toObject().value(QStringLiteral("value")).toString());

    QString description = textOf(ad, "description");
    // Replaced before the entities are decoded: a "&lt;br&gt;" the seller typed as text stays text
    // and does not become a line break.
    description.replace(QLatin1String("<br />"), QLatin1String("\n"));
    description.replace(QLatin1String("<br/>"), QLatin1String("\n"));
    description.replace(QLatin1String("<br>"), QLatin1String("\n"));
    r.description = htmlUnescape(description);
    r.contactName = htmlUnescape(textOf(ad, "contact-name"));
    r.phone = textOf(ad, "phone");
    const QString adType = textOf(ad, "ad-type");
    r.adType = adType.isEmpty() || adType == QLatin1String("OFFERED") ? 0 : 1;
    const QJsonValue poster = valueOf(ad, "poster-type");
    // A missing poster type counts as private. Without the two checks its empty text would differ
    // from "PRIVATE" and mark the ad as commercial.
    r.company = !poster.isUndefined() && !poster.isNull() && poster.toString() != QLatin1String("PRIVATE") ? 1 : 0;

    const QJsonObject address = ad.value(QStringLiteral("ad-address")).toObject();
    const QString zip = address.value(QStringLiteral("zip-code")).toObject().value(QStringLiteral("value")).toString();
    // The location id is added only behind a postal code: "12345" with location 678 gives
    // "12345[678]". Only the first location is used, and without a postal code the location is
    // dropped too.
    if (!zip.isEmpty()) {
        r.postalCode = zip;
        const QJsonArray locations = ad.value(QStringLiteral("locations")).toObject().value(QStringLiteral("location")).toArray();
        if (!locations.isEmpty()) {
            const QJsonValue lid = locations.first().toObject().value(QStringLiteral("id"));
            r.postalCode += QLatin1Char('[') + (lid.isDouble() ? QString::number(lid.toDouble(), 'f', 0) : lid.toString())
                + QLatin1Char(']');
        }
    }
    r.street = address.value(QStringLiteral("street")).toObject().value(QStringLiteral("value")).toString();
    return r;
}
