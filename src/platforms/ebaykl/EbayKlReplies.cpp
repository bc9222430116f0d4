/*
 * Turns reply bodies and web pages into plain values, using text, JSON or XML parsing as the
 * source demands. The methods share no state and do no network work; each depends only on the text
 * handed in and reports through its return value and output parameters. JSON and XML replies pass
 * a shape check before their entries are read, while the two page readers cut text out between
 * fixed markers and have no failure result. Two private helpers decide what counts as an ad id and
 * what counts as a web page.
 */
#include "EbayKlReplies.h"

#include "common/JsonNumbers.h"

#include "common/CategoryMatchItem.h"
#include "common/HtmlEntities.h"
#include "common/TextBetween.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QXmlStreamReader>

#include <cmath>
#include <limits>

namespace {

// Ids may arrive as a JSON string or as a number; 123 and "123" both become the key "123". A
// number that is not exactly whole, or any other JSON type, gives an empty text, which readStats
// takes as no id.
QString idText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    qint64 number = 0;
    return JsonNumbers::exactWhole(value, &number) ? QString::number(number) : QString();
}

// The search covers the whole body and leaves the tag open, so "<HTML lang=" is found as well as
// "<html>".
bool looksLikeHtml(const QString &body)
{
    return body.contains(QLatin1String("<html"), Qt::CaseInsensitive)
        || body.contains(QLatin1String("<!doctype"), Qt::CaseInsensitive);
}

// The text between <b> and </b> of the row between start and end.
QString boldOf(const QString &page, const QString &start, const QString &end, bool trimRow = false)
{
    QString row = textBetween(page, start, end);
    if (trimRow)
        row = row.trimmed();
    return textBetween(row, QStringLiteral("<b>"), QStringLiteral("</b>"));
}

} // namespace

bool EbayKlReplies::readStats(const QString &body, int kind, QMap<QString, int> *found)
{
    // Cleared before any check, so counts of an earlier batch cannot survive a reply that fails.
    found->clear();
    // kind 2 is the extend list; 0 and 1 are counters
    if (kind == 2) {
        if (!body.contains(QLatin1Char('[')))
            return false;
        const QJsonDocument doc = QJsonDocument::fromJson(body.toUtf8());
        if (!doc.isArray())
            return false;
        // An element that is no object turns into an empty one, has no status and is passed over
        // without failing the batch. An ad that cannot be extended is simply absent from the map;
        // it is not entered with 0.
        for (const QJsonValue &v : doc.array()) {
            const QJsonObject entry = v.toObject();
            if (entry.value(QStringLiteral("extendAdStatus")).toString() == QLatin1String("CAN_BE_EXTENDED")) {
                const QString id = idText(entry.value(QStringLiteral("adId")));
                if (!id.isEmpty())
                    found->insert(id, 1);
            }
        }
        return true;
    }
    if (!body.contains(QLatin1String("counters")))
        return false;
    // Broken JSON yields an empty object here and so an undefined value, which the array check
    // below turns into a failure.
    const QJsonValue counters = QJsonDocument::fromJson(body.toUtf8()).object().value(QStringLiteral("counters"));
    if (!counters.isArray())
        return false;
    for (const QJsonValue &v : counters.toArray()) {
        const QJsonObject entry = v.toObject();
        const QString id = idText(entry.value(QStringLiteral("adId")));
        // Read as 64 bits first so the range can be tested before narrowing: 2147483648 is skipped
        // instead of wrapping to a negative count.
        qint64 value = 0;
        // An entry without a usable count is no count: the ad stays
        // missing rather than showing 0.
        if (id.isEmpty() || !JsonNumbers::exactWhole(entry.value(QStringLiteral("value")), &value) 
            || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
            continue;
        // If an ad id occurs twice in the batch, the later count replaces the earlier one.
        found->insert(id, static_cast<int>(value));
    }
    return true;
}

bool EbayKlReplies::readStateChange(const QString &body, QString *error)
{
    // On success *error is left as it was, so the caller must go by the return value.
    if (body == QLatin1String("OK"))
        return true;
    // A body of blanks says as little as an empty one.
    if (body.trimmed().isEmpty())
        *error = tr("eBay Kleinanzeigen hat eine leere Antwort geschickt");
    else if (looksLikeHtml(body))
        *error = tr("eBay Kleinanzeigen hat eine Webseite statt einer Antwort geschickt");
    else
        *error = body;
    return false;
}

bool EbayKlReplies::readValidation(const QString &body, bool *commercial, QString *error)
{
    *commercial = body.contains(QLatin1String("COMMERCIAL"));
    error->clear();
    // Tested before the message element, so a reply that holds both gets the try-again text and
    // not the service's own words. Lower-casing the body lets "Terminated" match too.
    if (body.toLower().contains(QLatin1String("terminated"))) {
        *error = tr("Die Zugangsdaten können gerade nicht geprüft werden, bitte versuche es später noch einmal.");
        return false;
    }
    if (body.contains(QLatin1String("<message>")))
        *error = textBetween(body, QStringLiteral("<message>"), QStringLiteral("</message>")).trimmed();
    // An error text outweighs account data: a reply with both "accountType" and a filled message
    // element is refused. Without a message, "accountType" alone decides.
    const bool valid = error->isEmpty() && body.contains(QLatin1String("accountType"));
    if (!valid && error->isEmpty()) {
        *error = body.trimmed().isEmpty() ? tr("eBay Kleinanzeigen hat eine leere Antwort geschickt")
                                : tr("Die Antwort von eBay Kleinanzeigen enthält keine Kontodaten");
    }
    return valid;
}

QString EbayKlReplies::relayError(const QString &body)
{
    // Plain text, JSON and web pages leave here with an empty result, so only a body that can be
    // an XML document reaches the parser.
    if (!body.trimmed().startsWith(QLatin1Char('<')) || looksLikeHtml(body))
        return QString();
    QXmlStreamReader reader(body);
    QString message;
    QString code;
    // Stops at the first parse error but keeps what was read before it, so a document cut off
    // after its message still gives that message.
    while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::Invalid) {
        if (!reader.isStartElement())
            continue;
        // name() is the local name without a prefix, which is why a namespace makes no difference.
        // The first element with a non-blank text wins, and including child elements keeps nested
        // markup from being a parse error.
        if (message.isEmpty() && reader.name() == QLatin1String("message"))
            message = reader.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        else if (code.isEmpty() && reader.name() == QLatin1String("code"))
            code = reader.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    }
    // A code without a message gives an empty result. The message "Denied" with the code "17"
    // becomes "Denied (17)".
    if (message.isEmpty() || code.isEmpty())
        return message;
    return message + QStringLiteral(" (") + code + QLatin1Char(')');
}

QList<CategoryMatchItem *> EbayKlReplies::readCategoryMatches(const QString &body)
{
    QList<CategoryMatchItem *> items;
    const QJsonDocument doc = QJsonDocument::fromJson(body.toUtf8());
    if (!doc.isArray())
        return items;
    for (const QJsonValue &v : doc.array()) {
        const QJsonObject entry = v.toObject();
        QStringList pairs;
        const QJsonValue attributes = entry.value(QStringLiteral("attributes"));
        if (attributes.isObject()) {
            const QJsonObject object = attributes.toObject();
            // Sorted names make the joined text independent of the order in the reply:
            // {"b":"y","a":"x"} becomes "a=x|b=y".
            QStringList names = object.keys();
            std::sort(names.begin(), names.end());
            for (const QString &name : names)
                pairs << name + QLatin1Char('=') + object.value(name).toString();
        }
        // A suggestion whose id cannot be read as a whole number is kept with the id "0", so the
        // list has one item for each array entry.
        qint64 id = 0;
        if (!JsonNumbers::exactWhole(entry.value(QStringLiteral("categoryId")), &id))
            id = 0;
        items.append(new CategoryMatchItem(QString::number(id),
                                           htmlUnescape(entry.value(QStringLiteral("subtitle")).toString()),
                                           pairs.join(QLatin1Char('|'))));
    }
    return items;
}

void EbayKlReplies::readSellerPage(const QString &page, QString &activeSince, QString &rowText,
                                   QString &sellerType, QString &rating, QString &replyTime, QString &followers)
{
    activeSince = boldOf(page, QStringLiteral("icon-calendar-gray"), QStringLiteral("</li"), true);
    rowText = boldOf(page, QStringLiteral("icon-tag-gray"), QStringLiteral("</li"), true).trimmed();
    // This value is never empty: a page without the word, even an empty one, counts as private.
    sellerType = page.contains(QLatin1String("Gewerblicher")) ? tr("Gewerblich") : tr("Privat");
    rating = boldOf(page, QStringLiteral("data-rating"), QStringLiteral("</li>"));
    // Cutting out the follower row first keeps a data-value attribute elsewhere on the page from
    // being taken for the follower count.
    followers = textBetween(textBetween(page, QStringLiteral("icon-follower-gray"), QStringLiteral("</li>")),
                            QStringLiteral("data-value=\""), QStringLiteral("\""));
    replyTime = boldOf(page, QStringLiteral("icon-reply-gray"), QStringLiteral("</li>"));
}

void EbayKlReplies::readAdPage(const QString &page, QString &activeSince, QString &sellerName, QString &sellerType,
                               QString &description, QString &rating, QString &replyTime)
{
    activeSince = textBetween(page, QStringLiteral("Aktiv seit"), QStringLiteral("<")).trimmed();
    // The marker lies inside a tag and the cut runs to the next "<", so the rest of that tag comes
    // along. From ShowUserInventoryList" class="x">Shop A< the part after the first ">" is kept,
    // which is "Shop A".
    const QString seller = textBetween(page, QStringLiteral("ShowUserInventoryList"), QStringLiteral("<")).trimmed();
    const int gt = seller.indexOf(QLatin1Char('>'));
    sellerName = gt >= 0 ? seller.mid(gt + 1).trimmed() : QString();
    // The quotes and the single space after the colon are part of the match. A page with neither
    // form is reported as unknown, whereas readSellerPage falls back to private.
    if (page.contains(QLatin1String("\"Verkaeufer\": \"privat\"")))
        sellerType = tr("Privater Anbieter");
    else if (page.contains(QLatin1String("\"Verkaeufer\": \"gewerblich\"")))
        sellerType = tr("Gewerblicher Anbieter");
    else
        sellerType = tr("Anbietertyp unbekannt");
    // The block begins in the middle of the opening tag, so the text starts after its first ">".
    // Inner markup such as <br> stays in the description, which is neither trimmed nor unescaped
    // here.
    const QString block = textBetween(page, QStringLiteral("itemprop=\"description\""), QStringLiteral("</div"));
    const int start = block.indexOf(QLatin1Char('>'));
    description = start >= 0 ? block.mid(start + 1) : QString();
    rating = boldOf(page, QStringLiteral("data-rating"), QStringLiteral("</li>"));
    replyTime = boldOf(page, QStringLiteral("icon-reply-gray"), QStringLiteral("</li>"));
}
