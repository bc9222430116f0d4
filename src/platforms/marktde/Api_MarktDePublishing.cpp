// Publishing ("createAdvert", "editAdvert", "activateAdvert") and the ad
// pictures ("createTemporaryAdvertImage", "setAdvertImages").
#include "Api_MarktDe.h"

#include "platforms/ItemFields.h"
#include "MarktDePrebookedAdverts.h"
#include "MarktDeReplies.h"
#include "platforms/ApiRequest.h"

#include "common/AppProperties.h"
#include "common/HtmlPlainText.h"
#include "common/HttpHelpers.h"
#include "common/LogFile.h"
#include "db/Dbfunc.h"
#include "db/ItemHelpers.h"
#include "platforms/PicturePreparer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// An item without a "pricetype" reads as 0 through toInt(), so it ends up as "EXT", like each
// number outside 1 to 5. sentText() compares against these strings to decide on the amount, so a
// code changed here must be changed there too.
QString priceTypeCode(int priceType)
{
    switch (priceType) {
    case 1:
        return QStringLiteral("VB");
    case 2:
        return QStringLiteral("ZV");
    case 3:
        return QStringLiteral("TA");
    case 4:
        return QStringLiteral("BA");
    case 5:
        return QStringLiteral("STD");
    default:
        return QStringLiteral("EXT");
    }
}

// The item's price as the whole number the service takes.
QString wholePrice(const QVariant &value)
{
    // A decimal comma becomes a point before parsing, so "12,50" is read as 12.5 and returned as
    // "13". Text that is no number, an empty value included, gives "0", which sentText() treats as
    // no amount.
    bool ok = false;
    const double number = value.toString().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? QString::number(qRound64(number)) : QStringLiteral("0");
}

using ItemFields::text;

// Matched as raw text against the item's "token", not as parsed JSON, so the blank after the colon
// is part of the match.
const QString kCommercialMark = QStringLiteral("isCommercial\": true");

// Whether the form carries a price at all: a category with prices, no flat.
bool takesPrice(const QVariantMap &item)
{
    // The attributes are searched as one raw string, so either name anywhere in it is enough to
    // drop the price. sentText() asks here for the amount and advertForm() for the price type,
    // which keeps the two consistent.
    const QString attributes = text(item, "marktdecatattr");
    return Api_MarktDe::categoryHasPrice(text(item, "marktdecatid")) && !attributes.contains(QLatin1String("numberOfrooms"))
        && !attributes.contains(QLatin1String("attr_floor"));
}

} // namespace

QString Api_MarktDe::plainDescription(const QString &description)
{
    QString desc = description;
    // A closing tag together with a ">", or a bare "<br>", marks the text as HTML. Anything else,
    // such as "size < 40", is returned untouched and keeps its line breaks and signs.
    const bool html = (desc.contains(QLatin1String("</")) && desc.contains(QLatin1Char('>')))
        || desc.contains(QLatin1String("<br>"));
    if (!html)
        return desc;
    // The list tags are parked as bracket words so that they outlast the conversion to plain text,
    // and become line breaks after it. The order matters: line breaks put in before
    // HtmlPlainText::of() would be at the mercy of that conversion. Tags written with attributes
    // do not match here.
    desc.replace(QLatin1String("<ul>"), QLatin1String("[ul]"));
    desc.replace(QLatin1String("</ul>"), QLatin1String("[/ul]"));
    desc.replace(QLatin1String("<li>"), QLatin1String("[li]"));
    desc.replace(QLatin1String("</li>"), QLatin1String("[/li]"));
    // The first link is replaced as a whole, its visible text included, by the double-quoted
    // target of its href: <a href="shop/7">Offers</a> turns into shop/7. A link without such a
    // target leaves nothing behind.
    if (desc.contains(QLatin1String("<a")) && desc.contains(QLatin1String("</a>"))) {
        const int start = desc.indexOf(QLatin1String("<a "));
        const int end = start >= 0 ? desc.indexOf(QLatin1String("</a>"), start) : -1;
        if (start >= 0 && end >= 0) {
            const QString element = desc.mid(start, end + 4 - start);
            QString target;
            const int href = element.indexOf(QLatin1String("href="));
            if (href >= 0) {
                const int open = element.indexOf(QLatin1Char('"'), href);
                const int close = open >= 0 ? element.indexOf(QLatin1Char('"'), open + 1) : -1;
                // With no opening quote both positions are -1, and with no closing one only the
                // second is, so this single comparison covers both cases and leaves the target
                // empty.
                if (close > open)
                    target = element.mid(open + 1, close - open - 1);
            }
            // The target may hold entities, but never markup.
            target.replace(QLatin1Char('<'), QLatin1String("&lt;")).replace(QLatin1Char('>'), QLatin1String("&gt;"));
            desc.replace(start, element.size(), target);
        }
    }
    desc = HtmlPlainText::of(desc);
    desc.replace(QLatin1String("[ul]"), QLatin1String("\n\n"));
    desc.replace(QLatin1String("[/ul]"), QLatin1String("\n\n"));
    desc.replace(QLatin1String("[li]"), QLatin1String("\n"));
    desc.replace(QLatin1String("[/li]"), QLatin1String("\n"));
    return desc;
}

void Api_MarktDe::forgetPrebooked(const QString &itemId)
{
    // Without an id no key can be formed. The id is trimmed just as postAd() trims it, since both
    // must arrive at the same key to meet the same entry.
    if (itemId.trimmed().isEmpty())
        return;
    MarktDePrebookedAdverts(dataFolder())
        .forget(MarktDePrebookedAdverts::key(m_connection.baseUrl(), m_connection.userName(), itemId.trimmed()));
}

SentAdText Api_MarktDe::sentText(const QVariantMap &item, Dbfunc *db)
{
    SentAdText sent;
    QString title = text(item, "title");
    // Shortcuts are expanded before the cut, so the 255 characters count the text that is really
    // sent.
    expandTextShortcuts(item, title, db);
    sent.title = title.left(255);

    QString body = plainDescription(text(item, "desc"));
    // The body is expanded before the footer is looked for, so a footer that a shortcut already
    // brought in is not added twice. The second pass below then resolves the shortcuts in an
    // appended footer.
    expandTextShortcuts(item, body, db);
    const QString footer = text(item, "footer");
    if (!footer.isEmpty() && !body.contains(footer))
        body += QStringLiteral("\r\n\r\n") + footer;
    expandTextShortcuts(item, body, db);
    sent.description = body;

    // An amount only with the price types that take one.
    if (takesPrice(item)) {
        // When the type takes no amount or the amount is "0", the price stays empty. For
        // "pricetype" 2 and a price of 50, advertForm() therefore sends "ZV" alone.
        const QString code = priceTypeCode(item.value(QStringLiteral("pricetype")).toInt());
        const QString price = wholePrice(item.value(QStringLiteral("price")));
        if ((code == QLatin1String("EXT") || code == QLatin1String("VB") || code == QLatin1String("STD"))
            && price != QLatin1String("0"))
            sent.price = price;
    }
    return sent;
}

FormPairs Api_MarktDe::advertForm(const QVariantMap &item, bool edit)
{
    FormPairs form;
    // For a taken-over ad postAd() has put the kept id under "marktdeid", so this line serves a
    // real edit and a takeover alike.
    if (edit)
        form.append({ QStringLiteral("advertId"), text(item, "marktdeid") });

    const SentAdText sent = sentText(item, db);
    form.append({ QStringLiteral("subject"), sent.title });
    form.append({ QStringLiteral("body"), sent.description });

    const int adType = item.value(QStringLiteral("adtype")).toInt();
    const bool commercial = text(item, "token").contains(kCommercialMark);
    // Type 1 gives "G" whatever the account is. Type 0, which is also what a missing value reads
    // as, gives "GW" for a commercial account and "P" otherwise; any other number gives "P".
    form.append({ QStringLiteral("advertType"),
                  adType == 1 ? QStringLiteral("G") : (adType == 0 && commercial ? QStringLiteral("GW") : QStringLiteral("P")) });

    const QString categoryId = text(item, "marktdecatid");
    form.append({ QStringLiteral("categoryId"), categoryId });

    const QString attributes = text(item, "marktdecatattr");
    if (takesPrice(item)) {
        if (!sent.price.isEmpty())
            form.append({ QStringLiteral("price"), sent.price });
        form.append({ QStringLiteral("priceType"), priceTypeCode(item.value(QStringLiteral("pricetype")).toInt()) });
    }

    QString postalCode = text(item, "postalcode");
    if (postalCode.trimmed().isEmpty())
        postalCode = text(item, "accountpostalcode");
    // A postal code may carry the location id in brackets: "12345 [678]" is sent as locationId
    // "678" and zipcode "12345". This also holds for the account's postal code, which steps in
    // when the item's own is blank.
    const int bracket = postalCode.indexOf(QLatin1Char('['));
    if (bracket >= 0) {
        const int close = postalCode.indexOf(QLatin1Char(']'), bracket + 1);
        form.append({ QStringLiteral("locationId"),
                      close > bracket ? postalCode.mid(bracket + 1, close - bracket - 1) : QString() });
        postalCode = postalCode.left(bracket).trimmed();
    }
    form.append({ QStringLiteral("zipcode"), postalCode });
    form.append({ QStringLiteral("street"), ItemFields::ownOrAccount(item, "street", "accountstreet") });
    form.append({ QStringLiteral("phone"), ItemFields::ownOrAccount(item, "myphone", "accountmyphone") });

    QStringList health;
    // The attributes are a list like "attr_a=x|attr_health_7=1|attr_health_9=1". Ordinary entries
    // become pairs of their own, while the health entries set to "1" are gathered by their last
    // name part into a single attr_health pair, here "7,9". Entries without "=" are skipped, which
    // includes the one empty entry an empty string splits into.
    for (const QString &entry : attributes.split(QLatin1Char('|'))) {
        const QStringList pieces = entry.split(QLatin1Char('='));
        if (pieces.size() < 2)
            continue;
        if (pieces.at(0).contains(QLatin1String("attr_health_"))) {
            if (pieces.at(1) == QLatin1String("1"))
                health << pieces.at(0).split(QLatin1Char('_')).last();
            continue;
        }
        form.append({ pieces.at(0), pieces.at(1) });
    }
    if (!health.isEmpty())
        form.append({ QStringLiteral("attr_health"), health.join(QLatin1Char(',')) });

    form.append({ QStringLiteral("email"), m_connection.userName() });
    // The same value goes out with a creation and an edit. A new ad goes on to activateAdvert() in
    // postAd() once its pictures are set.
    form.append({ QStringLiteral("activation"), QStringLiteral("prebooked") });
    form.append({ QStringLiteral("omitActivationCheck"), QStringLiteral("false") });
    return form;
}

bool Api_MarktDe::serviceLacksAdvert(const QString &advertId)
{
    // A read-back the service answers with a fault: it has no such ad. A
    // failed or unreadable read-back proves nothing.
    const QString kept = errorText;
    MarktDeReplies::Shape shape;
    const QJsonObject reply = MarktDeReplies::object(getAdvert(advertId).toUtf8(), &shape);
    // getAdvert() may put its own failure into errorText. Restoring the text keeps this side
    // question from changing what the caller reports.
    errorText = kept;
    return shape == MarktDeReplies::Shape::Object && MarktDeReplies::hasFault(reply);
}

bool Api_MarktDe::postAd(const QVariantMap &original, QString &adId, const QString &locationId, const QString &unused)
{
    Q_UNUSED(locationId);
    Q_UNUSED(unused);
    errorText.clear();
    m_refusal = PublishRefusal::None;
    const QString marktdeId = text(original, "marktdeid").trimmed();
    const bool edit = !marktdeId.isEmpty();

    // A new ad that an earlier attempt (of this run or before a restart)
    // already created is taken over: it is edited, gets its pictures and is
    // activated.
    const QString itemId = text(original, "id").trimmed();
    // An edit already knows its ad, and an item without an id could not be recognised again, so
    // both get an empty key. That empty key switches off the lookup, the keeping and the
    // forgetting further down.
    const QString prebookKey = edit || itemId.isEmpty()
        ? QString()
        : MarktDePrebookedAdverts::key(m_connection.baseUrl(), m_connection.userName(), itemId);
    MarktDePrebookedAdverts prebookedAdverts(dataFolder());
    const QString prebooked = prebookKey.isEmpty() ? QString() : prebookedAdverts.find(prebookKey);
    // The kept id goes into a copy only. The original stays without it, so the repeated call below
    // can start again as a plain creation.
    QVariantMap item = original;
    if (!prebooked.isEmpty())
        item.insert(QStringLiteral("marktdeid"), prebooked);
    // Decides between editing and creating on the service, whereas "edit" alone decides later
    // about the activation. A taken-over ad is edited and still has to be activated.
    const bool sendsId = edit || !prebooked.isEmpty();

    const ApiReply reply = m_connection.post(sendsId ? QStringLiteral("editAdvert") : QStringLiteral("createAdvert"),
                                             advertForm(item, sendsId));
    QJsonObject object;
    if (!MarktDeConnection::objectOf(reply, tr("Anzeige konnte nicht gesendet werden, Antwort ungültig"), object,
                                     errorText)) {
        // Only a creation can leave an unknown new ad behind. reply.ok means here that an answer
        // came but was no JSON object, so the service may have carried the action out.
        if (!sendsId && (reply.ok || ApiRequest::outcomeUnknown(reply)))
            m_refusal = PublishRefusal::MaybePublished;
        return false;
    }
    if (MarktDeReplies::hasFault(object)) {
        qWarning() << "markt.de refused the ad:" << reply.body;
        if (!prebooked.isEmpty()) {
            // Only when the service no longer knows the ad kept from the
            // earlier attempt does a new one replace it; any other refusal
            // keeps it for the next attempt, so no second ad is left behind.
            if (serviceLacksAdvert(prebooked)) {
                // The entry has to go before the repeated call: that call then finds no kept ad,
                // sends "createAdvert" and cannot reach this branch again.
                prebookedAdverts.forget(prebookKey);
                return postAd(original, adId);
            }
            errorText = MarktDeReplies::publishFault(object);
            return false;
        }
        // An ad the service will not let be edited counts as done when reading it back shows no
        // fault, meaning that it still exists. The method returns at this point, before any
        // picture is uploaded.
        if (edit && reply.body.contains(QLatin1String("cannot be edited"))) {
            const QString current = getAdvert(marktdeId);
            if (current.contains(QLatin1String("fault\": null")) || current.contains(QLatin1String("fault\":null"))) {
                errorText.clear();
                lastAdvertId = marktdeId;
                adId = marktdeId;
                return true;
            }
        }
        errorText = MarktDeReplies::publishFault(object);
        return false;
    }

    // The id is accepted only as a non-empty JSON string. A reply to an edit may lack it, as the
    // id sent is known; after a creation a missing id means there may be an ad that cannot be
    // named, hence MaybePublished.
    const QJsonValue newId = object.value(QStringLiteral("result")).toObject().value(QStringLiteral("advertId"));
    QString advertId;
    if (newId.isString() && !newId.toString().isEmpty())
        advertId = newId.toString();
    else if (sendsId)
        advertId = text(item, "marktdeid");
    if (advertId.isEmpty()) {
        errorText = tr("Keine Anzeigennummer gefunden");
        m_refusal = PublishRefusal::MaybePublished;
        return false;
    }
    // Kept before the pictures and the activation, so that a failure in either lets the next
    // attempt continue with this ad instead of creating a second one.
    if (!edit && !prebookKey.isEmpty())
        prebookedAdverts.keep(prebookKey, advertId);

    QStringList imageIds;
    if (!uploadPictures(item, imageIds))
        return false;
    if (!imageIds.isEmpty() && !setAdvertImages(advertId, imageIds)) {
        errorText = tr("Bilder konnten nicht hochgeladen werden: %1").arg(errorText);
        return false;
    }
    // The entry is dropped only after a successful activation. Until then a retry needs it to find
    // the ad.
    if (!edit) {
        if (!activateAdvert(advertId)) {
            if (errorText.isEmpty())
                errorText = tr("Anzeige konnte nicht aktiviert werden");
            return false;
        }
        if (!prebookKey.isEmpty())
            prebookedAdverts.forget(prebookKey);
    }
    lastAdvertId = advertId;
    adId = advertId;
    return true;
}

bool Api_MarktDe::uploadPictures(const QVariantMap &item, QStringList &ids)
{
    // The first slot is called "image" and the others "image2" to "image12"; there is no "image1".
    // Empty slots and missing files are passed over, so the ids close up in slot order: "image"
    // and "image3" alone give two ids.
    for (int slot = 1; slot <= 12; ++slot) {
        const QString key = slot == 1 ? QStringLiteral("image") : QStringLiteral("image%1").arg(slot);
        QString path = item.value(key).toString();
        resolveImagePath(path, db, false, false);
        if (path.isEmpty() || !QFileInfo(path).isFile())
            continue;
        const QString id = createTemporaryAdvertImage(path);
        // An empty id with a text in errorText ends the publication, while one without a text only
        // leaves this picture out. The distinction relies on errorText being empty on entry, which
        // postAd() ensures by clearing it at its start.
        if (!id.isEmpty()) {
            ids << id;
        } else if (!errorText.isEmpty()) {
            errorText = tr("Bilder konnten nicht hochgeladen werden: %1").arg(errorText);
            return false;
        }
    }
    return true;
}

bool Api_MarktDe::activateAdvert(const QString &advertId)
{
    const ApiReply reply = m_connection.post(QStringLiteral("activateAdvert"), { { QStringLiteral("advertId"), advertId } });
    QJsonObject object;
    if (!MarktDeConnection::objectOf(reply, tr("Anzeige konnte nicht aktiviert werden, Antwort ungültig"), object,
                                     errorText)) {
        // The ad may be online although the answer is lost or garbled.
        if (reply.ok || ApiRequest::outcomeUnknown(reply))
            m_refusal = PublishRefusal::MaybePublished;
        return false;
    }
    if (object.contains(QStringLiteral("result")))
        return true;
    // A named fault is a clear refusal, so m_refusal stays as it is. An object with neither
    // "result" nor a fault leaves the outcome open; errorText is not set for it, and postAd()
    // fills in a general text.
    if (MarktDeReplies::hasFault(object))
        errorText = MarktDeReplies::faultMessage(object);
    else
        m_refusal = PublishRefusal::MaybePublished;
    return false;
}

QString Api_MarktDe::temporaryPicturesFolder()
{
    bool ok = false;
    const QString folder = db ? db->tmpImagesPath(&ok) : QString();
    // The database's folder counts only when it reports success and a non-empty path; without a
    // database the system's temporary folder is used.
    return ok && !folder.isEmpty() ? folder : QDir::tempPath() + QLatin1Char('/');
}

QString Api_MarktDe::dataFolder()
{
    // postAd() and forgetPrebooked() both locate the kept ads through this folder, so they have to
    // get the same answer to see the same entries.
    if (db)
        return db->dataPath();
    return AppProperties::currentDataPath();
}

QString Api_MarktDe::createTemporaryAdvertImage(const QString &path)
{
    PictureOptions options;
    options.maxWidth = 1500;
    options.box = QSize(1500, 1500);
    options.quality = -1;
    PicturePreparer preparer(temporaryPicturesFolder(), options);
    // The name handed over is the md5 of the path, not of the content, so one path gives the same
    // name each time.
    const auto prepared = preparer.prepare(path, md5Hex(path));
    if (!prepared) {
        errorText = preparer.lastError();
        return QString();
    }
    const QByteArray bytes = prepared->bytes(&errorText);
    if (bytes.isEmpty())
        return QString();
    const ApiReply reply = m_connection.upload(QStringLiteral("createTemporaryAdvertImage"),
                                               QFileInfo(prepared->path()).fileName(), "image/jpeg", bytes, false);
    if (!reply.ok) {
        errorText = reply.errorText;
        return QString();
    }
    return MarktDeReplies::readAdvertImageId(reply.rawBody, &errorText);
}   // the prepared file is removed here

bool Api_MarktDe::setAdvertImages(const QString &advertId, const QStringList &imageIds)
{
    // The pairs form a list and not a map because "imageUUID" occurs once for each picture; the
    // ids go out in the order given.
    FormPairs pairs{ { QStringLiteral("advertId"), advertId } };
    for (const QString &id : imageIds)
        pairs.append({ QStringLiteral("imageUUID"), id });
    const ApiReply reply = m_connection.post(QStringLiteral("setAdvertImages"), pairs);
    QJsonObject object;
    if (!MarktDeConnection::objectOf(reply, tr("Bilder konnten nicht gesetzt werden, Antwort ungültig"), object,
                                     errorText))
        return false;
    // The fault is tested first, so a reply that holds both a fault and a "result" counts as
    // failed. A reply with neither fails as well, with a general text.
    if (MarktDeReplies::hasFault(object)) {
        errorText = MarktDeReplies::faultMessage(object);
        return false;
    }
    if (object.contains(QStringLiteral("result")))
        return true;
    errorText = tr("Unbekannter Fehler beim setzen der Bilder");
    return false;
}
