// Publishing and updating an ad ("/listad.php").
#include "Api_Ebay_Kleinanzeigen.h"

#include "platforms/ItemFields.h"
#include "EbayKlEndpoints.h"

#include "common/AppProperties.h"
#include "common/LogFile.h"
#include "common/TextBetween.h"
#include "db/Dbfunc.h"
#include "db/ItemHelpers.h"
#include "platforms/XmlText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include "common/JsonNumbers.h"

#include <cmath>

namespace {

using ItemFields::ownOrAccount;
using ItemFields::text;

// The content goes in unescaped, because it is often made of further elements. Plain text must be
// passed through XmlText::escaped or XmlText::cdata first.
QString element(const QString &name, const QString &content)
{
    return QLatin1Char('<') + name + QLatin1Char('>') + content + QStringLiteral("</") + name + QLatin1Char('>');
}

// The first count characters; a character outside the basic plane is never cut in two.
QString leftCharacters(const QString &text, int count)
{
    // The count is in UTF-16 units, where an emoji takes two. Cutting "ab" plus an emoji to 3
    // units would leave half of it at the end, so the result is "ab". A negative count gives an
    // empty text.
    QString left = text.left(qMax(0, count));
    if (left.size() < text.size() && !left.isEmpty() && left.at(left.size() - 1).isHighSurrogate())
        left.chop(1);
    return left;
}

// The flag separates a missing or empty property from one that is set to 0; both return 0. Text
// that is not a number also gives 0, with the flag set.
int applicationInt(const char *name, bool *set)
{
    const QVariant value = AppProperties::value(name);
    *set = value.isValid() && !value.toString().isEmpty();
    return value.toInt();
}

// A picture name of the item as a path inside the ads' picture folder;
// empty for a name that would leave it.
QString pictureInFolder(const QString &folder, const QString &name)
{
    // cleanPath resolves ".." in the text of the path: with the folder "/a/b/", the name
    // "../x.jpg" becomes "/a/x.jpg" and is turned down.
    const QString path = QDir::cleanPath(folder + name);
    // cleanPath drops a slash at the end, so it is added back. Without it, "/a/bc/x.jpg" would
    // pass as lying inside "/a/b".
    const QString root = QDir::cleanPath(folder) + QLatin1Char('/');
    return path.startsWith(root) ? path : QString();
}

} // namespace

QString Api_Ebay_Kleinanzeigen::limitReachedText()
{
    return tr("Du hast Dein Limit von 50 Anzeigen in 30 Tagen erreicht, jede weitere ist kostenpflichtig");
}

// Produces description, title and price in the form in which they go out. buildAdXml takes them
// from here, so changes to shortening or cleaning belong in this method.
SentAdText Api_Ebay_Kleinanzeigen::sentText(const QVariantMap &item, Dbfunc *db)
{
    SentAdText sent;
    QString desc = text(item, "desc");
    expandTextShortcuts(item, desc, db);
    const QString footer = text(item, "footer");
    // The footer is compared with the description after its shortcuts have been expanded, so a
    // text that already carries the footer does not get it twice.
    if (!footer.isEmpty() && !desc.contains(footer)) {
        desc += QStringLiteral("\r\n\r\n") + footer;
        // The second expansion is for shortcuts inside the footer, which was not part of the text
        // the first time.
        expandTextShortcuts(item, desc, db);
    }
    // Cleaning comes last, so that HTML brought in by a shortcut or the footer is removed too.
    cleanDescription(desc);
    sent.description = desc;

    QString title = text(item, "title");
    expandTextShortcuts(item, title, db);
    bool limitSet = false;
    const int limit = applicationInt("ebaymaxlegth", &limitSet);
    // The title is cut after its shortcuts are expanded, so the limit applies to the text that is
    // sent. Without a setting it is 65.
    sent.title = leftCharacters(title, limitSet ? limit : 65);

    // "Zu verschenken" and a "VB" without an amount go out without one.
    const int priceType = item.value(QStringLiteral("pricetype")).toInt();
    const qint64 price = item.value(QStringLiteral("price")).toLongLong();
    // Type 0 sends its amount even when it is 0, type 1 from 1 upwards, and other types send none.
    // An empty price is how buildAdXml learns to leave the amount out.
    if (priceType == 0 || (priceType == 1 && price >= 1))
        sent.price = QString::number(price);
    return sent;
}

// Builds the whole request body from the item, the finished picture elements and the location. The
// optional description receives the cleaned text as sent; postAd uses its length for the error
// message.
QString Api_Ebay_Kleinanzeigen::buildAdXml(const QVariantMap &item, const QString &locationId,
                                           const QString &pictureXml, QString *description)
{
    const QString contactName = ownOrAccount(item, "myname", "accountmyname", false);
    const QString street = ownOrAccount(item, "street", "accountstreet", false);
    const QString phone = ownOrAccount(item, "myphone", "accountmyphone", true);

    const SentAdText sent = sentText(item, database());
    const QString &desc = sent.description;
    const QString &title = sent.title;
    if (description)
        *description = desc;

    const int priceType = item.value(QStringLiteral("pricetype")).toInt();
    // Type 1 asks for contact, type 2 is free, and other values count as a fixed price. A type 1
    // item with a price of 50 goes out as PLEASE_CONTACT together with the amount 50.
    QString priceXml = element(QStringLiteral("types:price-type"),
                               element(QStringLiteral("types:value"),
                                       priceType == 1   ? QStringLiteral("PLEASE_CONTACT")
                                       : priceType == 2 ? QStringLiteral("FREE")
                                                        : QStringLiteral("SPECIFIED_AMOUNT")));
    if (!sent.price.isEmpty())
        priceXml += element(QStringLiteral("types:amount"), sent.price);

    const QString impress = text(item, "impress");
    // There is no separate flag for commercial sellers: an imprint text makes the ad COMMERCIAL,
    // and without one it is PRIVATE.
    const bool commercial = !impress.isEmpty();

    const QString base = EbayKlEndpoints::schemaBase();
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><ad:ad");
    // Most prefixes double as the path of their schema, and four are spelled out: "cat" leads to
    // "/schema/category/v1" behind the base, while "types" leads to "/schema/types/v1". The
    // elements below rely on these prefixes being declared here.
    for (const char *prefix : { "types", "cat", "loc", "ad", "attr", "pic" }) {
        const QString path = QLatin1String(prefix) == QLatin1String("cat")   ? QStringLiteral("category")
                           : QLatin1String(prefix) == QLatin1String("loc")   ? QStringLiteral("location")
                           : QLatin1String(prefix) == QLatin1String("attr")  ? QStringLiteral("attribute")
                           : QLatin1String(prefix) == QLatin1String("pic")   ? QStringLiteral("picture")
                                                                            : QLatin1String(prefix);
        xml += QStringLiteral(" xmlns:%1=\"%2\"")
                   .arg(QLatin1String(prefix), XmlText::escaped(base + QStringLiteral("/schema/") + path + QStringLiteral("/v1")));
    }
    // The id is 0 for new and existing ads alike; an existing ad is named by the ITEMID element at
    // the end.
    xml += QStringLiteral(" locale=\"en_US\" id=\"0\">");
    // Text typed by the seller goes into CDATA sections, while ids are escaped as ordinary content
    // or attribute values.
    xml += element(QStringLiteral("ad:title"), XmlText::cdata(title));
    xml += element(QStringLiteral("ad:description"), XmlText::cdata(desc));
    xml += element(QStringLiteral("ad:email"), XmlText::cdata(userName));
    xml += element(QStringLiteral("ad:contact-name"), XmlText::cdata(contactName));
    xml += element(QStringLiteral("ad:phone"), XmlText::cdata(phone));
    xml += QStringLiteral("<cat:category id=\"%1\"/>").arg(XmlText::escaped(text(item, "categoryid")));
    xml += element(QStringLiteral("loc:locations"),
                   QStringLiteral("<loc:location id=\"%1\"/>").arg(XmlText::escaped(locationId)));
    xml += element(QStringLiteral("ad:price"), priceXml);
    xml += element(QStringLiteral("ad:ad-type"),
                   element(QStringLiteral("ad:value"), item.value(QStringLiteral("adtype")).toInt() == 0
                                                           ? QStringLiteral("OFFERED")
                                                           : QStringLiteral("WANTED")));
    xml += element(QStringLiteral("ad:poster-type"),
                   element(QStringLiteral("ad:value"), commercial ? QStringLiteral("COMMERCIAL")
                                                                  : QStringLiteral("PRIVATE")));
    if (commercial)
        xml += element(QStringLiteral("ad:imprint"), XmlText::cdata(impress));
    // Contact name and phone repeat what stands further up, and the street follows once more in
    // the address. They come from the same variables, so the copies agree.
    xml += element(QStringLiteral("ad:user-profile"),
                   element(QStringLiteral("ad:contactName"), XmlText::cdata(contactName))
                       + element(QStringLiteral("ad:locationId"), XmlText::escaped(locationId))
                       + element(QStringLiteral("ad:phone"), XmlText::cdata(phone))
                       + element(QStringLiteral("ad:street"), XmlText::cdata(street)));
    xml += element(QStringLiteral("ad:ad-address"), element(QStringLiteral("types:street"), XmlText::cdata(street)));
    xml += element(QStringLiteral("pic:pictures"), pictureXml);

    QString attributes = text(item, "attribute");
    // These two rules fill in accessory attributes that the item lacks, and do not override
    // existing ones. "zubehoer.art=pferde" alone becomes
    // "zubehoer.art=pferde|zubehoer.type=zubehoer|zubehoer.versand=ja".
    if (attributes.contains(QLatin1String("zubehoer.art=pferde")) && !attributes.contains(QLatin1String("zubehoer.type")))
        attributes += QStringLiteral("|zubehoer.type=zubehoer");
    if (attributes.contains(QLatin1String("zubehoer.art")) && !attributes.contains(QLatin1String("zubehoer.versand")))
        attributes += QStringLiteral("|zubehoer.versand=ja");
    QString attributeXml;
    buildAttributeXml(attributes.split(QLatin1Char('|')), attributeXml);
    xml += element(QStringLiteral("attr:attributes"), attributeXml);
    xml += QStringLiteral("</ad:ad>");

    const QString itemId = text(item, "itemid");
    // This element follows the closed ad element as a sibling, so the body of an update has two
    // elements at the top level. Parsing it as one XML document would fail.
    if (!itemId.isEmpty())
        xml += element(QStringLiteral("ITEMID"), XmlText::escaped(itemId));
    return xml;
}

// Uploads the pictures, sends the ad and reads its id from the answer. An item with an "itemid" is
// updated, one without is published anew. On failure lastErrorText holds the reason and
// lastRefusal its kind, where one was recognised.
bool Api_Ebay_Kleinanzeigen::postAd(const QVariantMap &item, QString &adId, const QString &locationId,
                                    const QString &unused)
{
    Q_UNUSED(unused)
    lastErrorText.clear();
    lastPostedAdId.clear();
    // The results of the previous ad are cleared first, so that an early return does not leave an
    // old id or refusal behind.
    lastRefusal = PublishRefusal::None;

    Dbfunc *dbf = database();
    bool folderOk = false;
    const QString folder = dbf ? dbf->adImagesPath(&folderOk) : QString();
    // The folder is required even for an item without pictures, so without a database nothing is
    // published.
    if (!folderOk || folder.isEmpty()) {
        lastErrorText = tr("Der Ordner der Anzeigenbilder kann nicht angelegt werden");
        return false;
    }

    bool limitSet = false;
    const int titleLimit = applicationInt("ebaymaxlegth", &limitSet);
    // One slot more than the number of pictures allowed: 21 slots are the keys image and image1 to
    // image20, for at most 20 pictures. A title limit of 200 or more doubles that to 40.
    const int pictureSlots = limitSet && titleLimit >= 200 ? 41 : 21;
    QString pictureXml;
    int pictures = 0;
    for (int n = 0; n < pictureSlots; ++n) {
        const QString key = n == 0 ? QStringLiteral("image") : QStringLiteral("image%1").arg(n);
        const QString name = text(item, key.toLatin1().constData());
        if (name.isEmpty())
            continue;
        const QString path = pictureInFolder(folder, name);
        if (path.isEmpty()) {
            qWarning() << "postAd: picture name leaves the picture folder, skipped:" << name;
            continue;
        }
        // A file that is gone is passed over and the ad goes out without it. A failed upload, in
        // contrast, ends the whole attempt.
        if (!QFileInfo(path).isFile())
            continue;
        QString thumbnail;
        QString canonical;
        if (!uploadWithRetry(path, thumbnail, canonical)) {
            qWarning() << "postAd: picture upload failed:" << path << lastErrorText;
            // Nothing has been sent to "/listad.php" yet, so no ad with missing pictures comes
            // into being.
            return false;
        }
        // Both links must be filled in by one call of arg. With two calls in a row, a "%20" inside
        // the first link would be taken for the placeholder %2.
        pictureXml += QStringLiteral("<pic:picture><pic:link rel=\"thumbnail\" href=\"%1\"/>"
                                     "<pic:link rel=\"canonicalUrl\" href=\"%2\"/></pic:picture>")
                          .arg(XmlText::escaped(thumbnail), XmlText::escaped(canonical));
        // Counts uploaded pictures rather than slots, so empty slots in between do not use up the
        // allowance.
        if (++pictures == pictureSlots - 1)
            break;
    }

    QString description;
    const QByteArray body = buildAdXml(item, locationId, pictureXml, &description).toUtf8();
    const ApiReply reply = relayCall(QStringLiteral("/listad.php"), &body, EbayKlEndpoints::uploadTimeoutMs());

    const QString itemId = text(item, "itemid");
    // An update is confirmed by the bare text "OK", without an id, so the known id is handed back.
    // A new ad is confirmed by a JSON object, which is read below.
    if (reply.ok && !itemId.isEmpty() && reply.body == QLatin1String("OK")) {
        adId = itemId;
        lastPostedAdId = itemId;
        return true;
    }
    const QJsonDocument doc = QJsonDocument::fromJson(reply.body.toUtf8());
    // Whether the relay may have made the ad all the same: its answer was
    // lost, or it answered without a readable id or reason.
    bool outcomeUnknown = ApiRequest::outcomeUnknown(reply);
    if (reply.ok && doc.isObject()) {
        const QJsonObject root = doc.object();
        // An object without a readable id is no proof that the ad was refused, so the outcome
        // stays open until an id is found.
        outcomeUnknown = true;
        if (!root.contains(QStringLiteral("ad"))) {
            lastErrorText = tr("Ad Container nicht gefunden");
        } else {
            const QJsonValue id =
                root.value(QStringLiteral("ad")).toObject().value(QStringLiteral("value")).toObject().value(QStringLiteral("id"));
            // The id is a JSON string; a whole number is taken as well, since
            // the ad is online then and a retry would publish it twice.
            QString idText = id.toString();
            // The range is tested before the number is used as an id, and the comparison with its
            // truncated value turns down fractions: 12 is taken, 12.5 is not.
            if (idText.isEmpty() && JsonNumbers::fitsInt64(id) && id.toDouble() == std::trunc(id.toDouble()))
                idText = JsonNumbers::idText(id);
            if (!idText.isEmpty()) {
                adId = idText;
                lastPostedAdId = idText;
                return true;
            }
            lastErrorText = tr("Ad Id konnte nicht ermittelt werden");
        }
    } else {
        lastErrorText = tr("Die Antwort beim Upload scheint fehlerhaft zu sein, reply: %1").arg(reply.errorText);
        // An answer with one of these two tags states a reason and counts as a refusal. One that
        // came through with neither leaves open what happened.
        outcomeUnknown = outcomeUnknown
            || (reply.ok && !reply.body.contains(QLatin1String("<message>"))
                && !reply.body.contains(QLatin1String("<debug-message>")));
    }
    // Has to run before the check below, which looks at lastRefusal and must not replace a reason
    // that was recognised.
    judgePublishFailure(reply.ok ? reply.body : QString::fromUtf8(reply.rawBody), description.size());
    // Limited to new ads: repeating an update changes the same ad again, while repeating a new one
    // could put it online twice.
    if (outcomeUnknown && itemId.isEmpty() && lastRefusal == PublishRefusal::None)
        lastRefusal = PublishRefusal::MaybePublished;
    qWarning() << "postAd failed:" << lastErrorText;
    return false;
}

// Works in two steps: the relay's message, if there is one, replaces lastErrorText, and then that
// text is searched for known phrases. Without a message the text set by the caller is searched
// instead.
void Api_Ebay_Kleinanzeigen::judgePublishFailure(const QString &body, int descriptionLength)
{
    // The two searches do not get in each other's way, because "<debug-message>" does not contain
    // the string "<message>".
    const QString debugMessage = textBetween(body, QStringLiteral("<debug-message>"), QStringLiteral("</debug-message>"));
    const QString message = textBetween(body, QStringLiteral("<message>"), QStringLiteral("</message>"));
    // The debug message takes precedence over the general one. The latter is shown with its code
    // behind it, in the form "message (code)".
    if (!debugMessage.isEmpty())
        lastErrorText = debugMessage;
    else if (!message.isEmpty())
        lastErrorText = message + QStringLiteral(" (")
            + textBetween(body, QStringLiteral("<code>"), QStringLiteral("</code>")) + QLatin1Char(')');

    // The first match wins, so the order of the branches decides when a text contains several of
    // the phrases. This one leaves lastRefusal unchanged, and the caller learns of the stale
    // log-in from the text.
    if (lastErrorText.contains(QLatin1String("INVALID_TOKEN"))
        || lastErrorText.contains(QLatin1String("invalid token"), Qt::CaseInsensitive)) {
        // The account's log-in is stale: the seller's next step first, the
        // relay's own words after it.
        lastErrorText = tr("Die Anmeldung des Kontos ist abgelaufen. Bearbeite das Konto in den Einstellungen und "
                           "speichere es, damit es neu angemeldet wird (%1)")
                            .arg(lastErrorText);
    } else if (lastErrorText.contains(QLatin1String("ADMIN_DELETED"))) {
        lastErrorText = tr("Die Anzeige wurde auf eBay Kl. gelöscht und kann nicht aktualisiert werden");
        lastRefusal = PublishRefusal::AdDeleted;
    } else if (lastErrorText.contains(QLatin1String("maxlength"))) {
        // The limit appears just in the message and is not checked here. A description of 4213
        // characters that was turned down is reported as "4213 Zeichen, 4000 erlaubt".
        lastErrorText = tr("Anzeigentext zu lang, %1 Zeichen, 4000 erlaubt").arg(descriptionLength);
        lastRefusal = PublishRefusal::DescriptionTooLong;
    } else if (lastErrorText.contains(QLatin1String("fallen Kosten an"))) {
        // The original notice about costs is replaced by the same wording that limitReachedText
        // gives elsewhere, so the seller sees one text for this limit.
        lastErrorText = limitReachedText();
        lastRefusal = PublishRefusal::LimitReached;
    } else if (lastErrorText.contains(QLatin1String("Limit erreicht"))) {
        // The relay's own refusal of the same limit; its text is German already.
        lastRefusal = PublishRefusal::LimitReached;
    } else if (lastErrorText.contains(QLatin1String("UNKNOWN_ID"))) {
        // The relay's text is kept as it is here and in the next branch; just the kind of refusal
        // is added for the caller.
        lastRefusal = PublishRefusal::UnknownLocation;
    } else if (lastErrorText.contains(QLatin1String("attribute")) && lastErrorText.contains(QLatin1String("versand"))) {
        // Both words are required, since "attribute" alone would also match complaints about other
        // attributes.
        lastRefusal = PublishRefusal::ShippingMissing;
    }
}
