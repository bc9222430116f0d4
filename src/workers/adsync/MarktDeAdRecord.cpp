/*
 * Turns markt.de's JSON into plain values in two steps that touch neither network nor database.
 * fromListing() maps an entry of the ad list and serves known and new ads alike, while detailsOf()
 * maps the detail reply, which the refresh fetches just for an ad it is about to insert. Missing
 * or wrongly typed fields do not fail; they become empty texts or defaults, so the caller has to
 * test the id itself.
 */
#include "MarktDeAdRecord.h"

#include "SyncRound.h"

#include "common/HtmlEntities.h"
#include "common/JsonNumbers.h"

#include <QDateTime>
#include <QJsonArray>

namespace {

QString text(const QJsonValue &value)
{
    return value.isString() ? value.toString() : QString();
}

} // namespace

QString MarktDeAdRecord::timeText(const QJsonValue &milliseconds)
{
    // The whole-number division drops the milliseconds: 86400999 becomes 86400 seconds. A missing
    // time counts as 0 and so gives the start of 1970 in local time, not an empty text.
    const qint64 seconds = JsonNumbers::toInt64(milliseconds) / 1000;
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

MarktDeAdRecord MarktDeAdRecord::fromListing(const QJsonObject &entry)
{
    MarktDeAdRecord ad;
    ad.id = text(entry.value(QStringLiteral("advertId")));
    ad.title = htmlUnescape(text(entry.value(QStringLiteral("subject"))));
    const QString status = text(entry.value(QStringLiteral("status")));
    if (status == QLatin1String("ACTIVE") || status == QLatin1String("DELAYED")) {
        ad.folder = -9;
        ad.state = QStringLiteral("ACTIVE");
    } else if (status == QLatin1String("PAUSED")) {
        ad.folder = -7;
        ad.state = QStringLiteral("PAUSED");
    } else {
        // Any other status, a missing one included, ends up here and keeps the folder's default of
        // -8.
        ad.state = QStringLiteral("DELETED");
    }
    bool number = false;
    // The price is expected as a string of cents: "1200" gives 12.0 before wholePrice(). A JSON
    // number comes out of text() empty, fails the conversion and leaves 0.
    const double cents = text(entry.value(QStringLiteral("price"))).toDouble(&number);
    ad.price = number ? SyncRound::wholePrice(cents / 100.0) : 0;
    static const QStringList types = { QStringLiteral("EXT"), QStringLiteral("VB"), QStringLiteral("ZV"),
                                       QStringLiteral("TA"), QStringLiteral("BA") };
    // The position in the list is the stored number, so the order of the codes must not change:
    // "VB" gives 1, "BA" gives 4. An unknown code gives -1, which qMax lifts to 0.
    ad.priceType = qMax(0, types.indexOf(text(entry.value(QStringLiteral("priceType")))));
    for (const QJsonValue &action : entry.value(QStringLiteral("availableActions")).toArray()) {
        if (action.toString() == QLatin1String("EXTEND"))
            ad.extendable = true;
    }
    ad.endText = timeText(entry.value(QStringLiteral("expiresOn")));
    ad.views = JsonNumbers::wholeInt(entry.value(QStringLiteral("viewCount")));
    ad.contactName = htmlUnescape(text(entry.value(QStringLiteral("contact-name")).toObject().value(QStringLiteral("value"))));
    ad.phone = text(entry.value(QStringLiteral("phone")).toObject().value(QStringLiteral("value")));
    return ad;
}

MarktDeAdRecord::Details MarktDeAdRecord::detailsOf(const QJsonObject &result)
{
    Details d;
    d.startText = timeText(result.value(QStringLiteral("activatedOn")));
    QStringList attributes;
    for (const QJsonValue &a : result.value(QStringLiteral("attributes")).toArray()) {
        const QJsonObject attribute = a.toObject();
        attributes << text(attribute.value(QStringLiteral("id"))) + QLatin1Char('=')
                + text(attribute.value(QStringLiteral("paramValue")));
    }
    d.attributes = attributes.join(QLatin1Char('|'));
    QString body = text(result.value(QStringLiteral("body")));
    // Line breaks are replaced before the entities are decoded; the other way round, a
    // "&lt;br&gt;" written as text would turn into a line break too.
    body.replace(QStringLiteral("<br />"), QStringLiteral("\n"));
    body.replace(QStringLiteral("<br/>"), QStringLiteral("\n"));
    body.replace(QStringLiteral("<br>"), QStringLiteral("\n"));
    d.description = htmlUnescape(body);
    const QJsonObject category = result.value(QStringLiteral("category")).toObject();
    d.categoryId = QString::number(JsonNumbers::toInt64OrText(category.value(QStringLiteral("categoryId"))));
    d.categoryName = htmlUnescape(text(category.value(QStringLiteral("name"))));
    // "P" gives 0/0 for adType and company, "GW" gives 0/1, any other type 1/0. Without the field
    // both keep their default 0.
    if (result.contains(QStringLiteral("advertType"))) {
        const QString type = text(result.value(QStringLiteral("advertType")));
        d.adType = type == QLatin1String("P") || type == QLatin1String("GW") ? 0 : 1;
        d.company = type == QLatin1String("GW") ? 1 : 0;
    }
    d.postalCode = text(result.value(QStringLiteral("zipcode")));
    d.street = text(result.value(QStringLiteral("street")));
    d.publicUrl = text(result.value(QStringLiteral("statelessUrl")));
    for (const QJsonValue &i : result.value(QStringLiteral("images")).toArray()) {
        const QJsonObject image = i.toObject();
        if (!image.contains(QStringLiteral("formats")))
            continue;
        const QJsonObject formats = image.value(QStringLiteral("formats")).toObject();
        const QString thumb = text(formats.value(QStringLiteral("THUMBNAIL")).toObject().value(QStringLiteral("url")));
        if (d.thumbnail.isEmpty())
            d.thumbnail = thumb;
        // Added even when empty, so that later pictures keep their position. An image without
        // "formats" was skipped above and takes no position.
        d.pictures << text(formats.value(QStringLiteral("LARGE")).toObject().value(QStringLiteral("url")));
    }
    return d;
}
