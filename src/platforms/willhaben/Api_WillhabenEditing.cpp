/*
 * Prepares an ad's texts and form fields for the web site and carries out the edit of an online
 * ad. The description and heading are put into their sent form first, then joined with category,
 * contact and location into one encoded form. Publication and edit share that form, and a flag
 * selects the wording of the description. The edit is a chain of requests in which the Location
 * header of one answer gives the address of the next, so its steps cannot change places.
 */
#include "Api_Willhaben.h"

#include "platforms/ItemFields.h"
#include "common/HtmlEntities.h"
#include "common/HttpHelpers.h"
#include "common/LogFile.h"
#include "common/ServiceEndpoints.h"
#include "common/TextBetween.h"
#include "db/ItemHelpers.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QUrlQuery>

namespace {

using ItemFields::text;
using ItemFields::ownOrAccount;

// Compared as text with the item's "accountcountry". Only for this country does basicDataForm send
// a location id.
const QString kAustria = QStringLiteral("-141");

} // namespace

// Turns "Farbe=123|2536=1" into "123,2536": normally the value is the id, but in a piece ending in
// "=1" the name is. Pieces without "=" are skipped, so an empty text gives an empty result.
QString Api_Willhaben::treeAttributeIds(const QString &attributes)
{
    QStringList ids;
    for (const QString &piece : attributes.split(QLatin1Char('|'))) {
        const QStringList parts = piece.split(QLatin1Char('='));
        if (parts.size() < 2)
            continue;
        // The length test keeps a bare "=1" from yielding its empty name; it gives "1" instead.
        ids << (piece.size() > 2 && piece.endsWith(QLatin1String("=1")) ? parts.at(0) : parts.at(1));
    }
    return ids.join(QLatin1Char(','));
}

QString Api_Willhaben::formDescription(const QVariantMap &item, bool publishing)
{
    return formDescription(item, publishing, m_db);
}

SentAdText Api_Willhaben::sentText(const QVariantMap &item, Dbfunc *db)
{
    SentAdText sent;
    sent.title = text(item, "title");
    sent.title.remove(QLatin1Char('\n'));
    sent.title.remove(QLatin1Char('\r'));
    sent.title.remove(QLatin1Char('\t'));
    // Takes the publishing wording in every case, which is why basicDataForm builds the
    // description of an edit separately.
    sent.description = formDescription(item, true, db);
    sent.price = text(item, "price");
    return sent;
}

QString Api_Willhaben::formDescription(const QVariantMap &item, bool publishing, Dbfunc *db)
{
    QString description = text(item, "desc");
    // Expanded before the footer is looked for, so a footer that a shortcut brings in is found
    // below and not added a second time.
    expandTextShortcuts(item, description, db);
    // Done before the footer is joined on, so an added footer keeps its wording.
    if (publishing)
        description.replace(QStringLiteral("Doveraz"), QStringLiteral("Eigenschaften"));
    const QString footer = text(item, "footer");
    if (!footer.isEmpty() && !description.contains(footer))
        description += QStringLiteral("\r\n\r\n") + footer;
    // The second pass expands shortcuts that came in with the footer.
    expandTextShortcuts(item, description, db);
    description = umlautsToEntities(description);
    // A copy for the search only, so that "<BR>" is found too; the description keeps its letter
    // case.
    const QString lower = description.toLower();
    // Text without any of these tags is taken as plain, and its line feeds become "<br>": "a\nb"
    // gives "a<br>b". One such tag anywhere, even in the footer, leaves all line feeds as they
    // are.
    if (!lower.contains(QLatin1String("<br/>")) && !lower.contains(QLatin1String("<br>"))
        && !lower.contains(QLatin1String("<br />")) && !lower.contains(QLatin1String("<p>")))
        description.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return description;
}

// Asks a web service for the location id of a postcode and takes the first match: "12=a||13=b"
// gives "12". An empty answer, or a first piece without exactly one "=", gives an empty id.
QString Api_Willhaben::locationIdFor(const QString &country, const QString &postcode)
{
    const QString address = ApiRequest::joinUrl(ServiceEndpoints::instance().url(QStringLiteral("makerweb")),
                                                QStringLiteral("/kalvento_v2/v2_getwillhaben_zip.php"))
        + QLatin1Char('?') + ApiRequest::queryPair(QStringLiteral("country"), country) + QLatin1Char('&')
        + ApiRequest::queryPair(QStringLiteral("zip"), postcode);
    const QStringList pieces = httpRequest(address, 30).split(QStringLiteral("||"), Qt::SkipEmptyParts);
    if (pieces.isEmpty())
        return QString();
    const QStringList pair = pieces.first().split(QLatin1Char('='));
    return pair.size() == 2 ? pair.first().trimmed() : QString();
}

FormEncoder Api_Willhaben::basicDataForm(const QVariantMap &item, bool publishing)
{
    const SentAdText sent = sentText(item, m_db);
    const QString &heading = sent.title;

    QString postcodeText = text(item, "postalcode");
    if (postcodeText.trimmed().isEmpty())
        postcodeText = text(item, "accountpostalcode");
    // The postcode field may carry the location id in brackets: "1010 [12]" gives the id "12" and
    // the postcode "1010".
    QString locationId = textBetween(postcodeText, QStringLiteral("["), QStringLiteral("]")).trimmed();
    QString postcode = postcodeText;
    if (postcodeText.contains(QLatin1Char('[')))
        postcode = postcodeText.left(postcodeText.indexOf(QLatin1Char('['))).trimmed();
    const QString country = text(item, "accountcountry");
    // Outside kAustria even an id given in brackets is dropped. Within it, a missing id costs a
    // blocking lookup, which needs the postcode already cut free of its brackets.
    if (country != kAustria)
        locationId.clear();
    else if (locationId.isEmpty())
        locationId = locationIdFor(country, postcode);

    const QString category = text(item, "ip_catid");
    FormEncoder form(FormEncoder::Charset::Latin1);
    form.add(QStringLiteral("price"), sent.price)
        .add(QStringLiteral("heading"), heading)
        .add(QStringLiteral("description"), publishing ? sent.description : formDescription(item, false))
        .add(QStringLiteral("categoryTreeId"), category)
        .add(QStringLiteral("treeAttributeIds"), treeAttributeIds(text(item, "ip_catattr")))
        .add(QStringLiteral("contactFullName"), ownOrAccount(item, "myname", "accountmyname"))
        .add(QStringLiteral("contactPhone"), ownOrAccount(item, "myphone", "accountmyphone"))
        .add(QStringLiteral("contactPhone2"), QString())
        .add(QStringLiteral("showPhoneNumberInAd"), QStringLiteral("true"))
        .add(QStringLiteral("contactEmail"), text(item, "username"))
        .add(QStringLiteral("adAddressBean.address1"), ownOrAccount(item, "street", "accountstreet"))
        .add(QStringLiteral("adAddressBean.countryId"), country)
        .add(QStringLiteral("adAddressBean.addressPostcode"), postcode);
    // Without an id the field is left out altogether, not sent empty.
    if (!locationId.isEmpty())
        form.add(QStringLiteral("adAddressBean.locationId"), locationId);
    form.add(QStringLiteral("address2"), QString())
        .add(QStringLiteral("showPointOfSale"), QStringLiteral("true"))
        .add(QStringLiteral("_showPointOfSale"), QStringLiteral("on"))
        .add(QStringLiteral("suggestionsCount"), QStringLiteral("0"))
        .add(QStringLiteral("suggestionTreeId"), category)
        .add(QStringLiteral("position"), QStringLiteral("0"))
        .add(QStringLiteral("_eventId_proceed"), QString());
    return form;
}

// Opens the edit with the ad's id, loads the form step the site names, posts the complete form to
// it and follows the redirect. Each post needs a usable Location in its answer; without one the
// edit ends with an error.
bool Api_Willhaben::editAdText(const QVariantMap &item)
{
    if (!ensureLogin())
        return false;
    const QString adId = text(item, "ip_itemid");
    const QString editReferer = webUrl(QStringLiteral("/iad/myprofile/editad?adId=")
                                       + ApiRequest::pathSegment(adId)
                                       + QStringLiteral("&page=1"));
    const int timeout = ServiceEndpoints::instance().timeoutMs(QStringLiteral("api"), 30000);

    QNetworkRequest open = browserRequest(webUrl(QStringLiteral("/iad/adinput/bap/editText")), editReferer);
    open.setRawHeader("Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
    open.setRawHeader("Content-Type", "application/x-www-form-urlencoded");
    FormEncoder opening;
    opening.add(QStringLiteral("adId"), adId);
    const ApiReply opened = ApiRequest::post(*m_manager, open, opening.body(), timeout);
    // A failed request, a time-out, a missing header and an address on another host all end as an
    // empty step address, so the one check below covers them.
    const QString stepAddress = opened.error == QNetworkReply::NoError && !opened.timedOut
        ? siteAddress(headerValue(opened, "location"))
        : QString();
    if (stepAddress.isEmpty()) {
        qWarning() << "willhaben edit: no form step for ad" << adId << opened.httpStatus << opened.errorText;
        m_error = tr("Unbekannter Fehler");
        return false;
    }
    // Requested for the visit alone; the text of the page is not used.
    getPage(stepAddress, editReferer, true);

    QNetworkRequest submit = browserRequest(stepAddress, stepAddress);
    submit.setRawHeader("Accept", "*/*");
    submit.setRawHeader("Content-Type", "application/x-www-form-urlencoded");
    const ApiReply submitted = ApiRequest::post(*m_manager, submit, basicDataForm(item, false).body(), timeout);
    const QString location = headerValue(submitted, "location");
    // Acceptance is read from the redirect, not from the status: an answer that shows a page again
    // without a Location counts as refused, and so does a target a GET may not follow.
    const QString next = redirectTarget(stepAddress, location);
    if (location.isEmpty() || next.isEmpty()) {
        qWarning() << "willhaben edit refused for ad" << adId << submitted.httpStatus << submitted.errorText;
        m_error = tr("Unbekannter Fehler");
        return false;
    }
    // The change already counts as accepted here, so the result of this last page does not alter
    // the return value.
    getPage(next, stepAddress, true);
    return true;
}
